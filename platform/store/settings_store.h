#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/store/settings_document.h"
#include "platform/store/store_lock.h"

namespace engine {

class Logger;

// Key-value progress store backed by one JSON file. Reads of an absent key give false / 0 and
// create nothing. Writes stay in memory until flush(), which replaces the file atomically (temp
// file of a fresh name in the same folder, fsync, rename, fsync of the folder), in compact JSON
// that always loads again: past 1 MiB, keys that are not the game's own are left out (see
// keepKeys). A failed flush keeps the previous file and logs one line. Loading: a missing file is
// an empty store; an unreadable regular file, one above 1 MiB or one that is not of the settings
// shape is moved aside (kept) with a log line and the store starts empty. A value of a kind the
// game does not read (a fraction, text, ...) is kept as it is and reads as absent. A path that is
// not a regular file (a folder, a device) is never moved nor replaced; a link is read and written
// through to the file it points at. A corrupt file that cannot be moved aside is never written
// over: the store plays on without saving (every flush returns false).
//
// Every host holds a StoreClaim for the file (the lock, one process per file) and gives it to the
// store, which keeps it for its life; leftovers are removed only under that lock. A store made
// without a claim (tools, tests) takes it that nothing else uses the file.
class SettingsStore {
 public:
  using Value = SettingsValue;

  SettingsStore(std::filesystem::path file, const Logger& log, StoreClaim claim = {});

  // A key holding an odd value reads as absent, with one log line naming the key the first time.
  bool getBool(const std::string& key) const;
  int getInt(const std::string& key) const;
  // Writing a key replaces an odd value it held.
  void setBool(const std::string& key, bool value);
  void setInt(const std::string& key, int value);
  // True for a key holding a value the game reads; an odd value does not count.
  bool contains(const std::string& key) const;
  bool holdsOddValue(const std::string& key) const { return document_.odd.count(key) > 0; }

  // The game's own keys: never left out of a write to keep the file within its limit. A key the
  // game writes in this run counts as its own too.
  void keepKeys(const std::vector<std::string>& keys);

  // The game's flush: writes every value now, then tells the flush observer whether the file was
  // written. Returns false when nothing was saved: the write failed, or the store plays without
  // saving (the game ignores it; the hosts report it).
  bool flush();
  // The host's safety net on background and quit: writes only when something changed since the last
  // successful write. Not reported to the flush observer.
  bool writePending();
  bool hasPendingWrites() const { return dirty_; }
  // Why the last write failed (or why this store saves nothing); empty after one that succeeded.
  const std::string& writeError() const { return writeError_; }

  const std::map<std::string, Value>& values() const { return document_.values; }
  const std::map<std::string, OddSettingsValue>& oddValues() const { return document_.odd; }
  const std::filesystem::path& file() const { return file_; }
  // Where a corrupt file was moved on load, if that happened.
  const std::optional<std::filesystem::path>& setAside() const { return setAside_; }
  // Why this store saves nothing, if it does not.
  const std::optional<std::string>& notSaved() const { return notSaved_; }
  void setFlushObserver(std::function<void(bool written)> observer) {
    onFlush_ = std::move(observer);
  }

 private:
  void load();
  // The file's document, or none with the reason.
  std::optional<SettingsDocument> readDocument(std::string* reason) const;
  void removeLeftoverTemporaryFiles();
  // Whether the key holds an odd value; logs that once per key.
  bool readsOdd(const std::string& key) const;
  // Marks the store changed only when the value differs from what the key holds.
  void set(const std::string& key, Value value);
  bool writeFile();
  // Moves a corrupt file aside, or, when it cannot be, stops saving: it is never written over.
  void setCorruptFileAside(const std::string& reason);

  std::filesystem::path file_;
  std::filesystem::path target_;  // the file itself, or what the link at file_ points at
  const Logger& log_;
  StoreLock lock_;
  std::optional<std::string> notSaved_;
  std::set<std::string> ownKeys_;
  SettingsDocument document_;
  mutable std::set<std::string> oddReported_;
  std::optional<std::filesystem::path> setAside_;
  bool dirty_ = false;
  std::string writeError_;
  std::function<void(bool written)> onFlush_;
};

}  // namespace engine
