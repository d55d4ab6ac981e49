#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <variant>

namespace engine {

class Logger;

// Key-value progress store backed by one JSON file. Reads of an absent key give false / 0 and
// create nothing. Writes stay in memory until flush(), which replaces the file atomically (temp
// file in the same folder, fsync, rename, fsync of the folder). A failed flush keeps the previous
// file and logs one line. Loading: a missing file is an empty store; an unreadable or corrupt file
// is moved aside (kept) with a log line and the store starts empty.
class SettingsStore {
 public:
  using Value = std::variant<bool, int>;

  SettingsStore(std::filesystem::path file, const Logger& log);

  bool getBool(const std::string& key) const;
  int getInt(const std::string& key) const;
  void setBool(const std::string& key, bool value);
  void setInt(const std::string& key, int value);
  bool contains(const std::string& key) const;

  // The game's flush: writes every value now. Returns false when the write failed (the game ignores
  // it).
  bool flush();
  // The host's safety net on background and quit: writes only when something changed since the last
  // successful write. Not reported to the flush observer.
  bool writePending();
  bool hasPendingWrites() const { return dirty_; }

  const std::map<std::string, Value>& values() const { return values_; }
  const std::filesystem::path& file() const { return file_; }
  // Where a corrupt file was moved on load, if that happened.
  const std::optional<std::filesystem::path>& setAside() const { return setAside_; }
  void setFlushObserver(std::function<void()> observer) { onFlush_ = std::move(observer); }

 private:
  void load();
  // Marks the store changed only when the value differs from what the key holds.
  void set(const std::string& key, Value value);
  bool writeFile();

  std::filesystem::path file_;
  const Logger& log_;
  std::map<std::string, Value> values_;
  std::optional<std::filesystem::path> setAside_;
  bool dirty_ = false;
  std::function<void()> onFlush_;
};

}  // namespace engine
