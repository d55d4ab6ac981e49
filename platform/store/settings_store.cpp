/*
 * Loads one settings file into an in-memory document, answers typed reads from it and writes it
 * back whole. Construction resolves links and loads at once; after that, getters and setters touch
 * only the document, and a changed value raises dirty_. flush() and writePending() both go through
 * writeFile(), which lowers dirty_ again on success. notSaved_, set by the claim or by a failed
 * move aside, stops writing while reads and changes carry on in memory.
 */
#include "platform/store/settings_store.h"

#include <exception>
#include <new>

#include "platform/log/log.h"
#include "platform/log/visible_text.h"
#include "platform/store/store_file.h"
#include "platform/store/store_path.h"

namespace engine {

SettingsStore::SettingsStore(std::filesystem::path file, const Logger& log, StoreClaim claim)
    : file_(std::move(file)),
      target_(followLinks(file_)),
      log_(log),
      lock_(std::move(claim.lock)),
      notSaved_(std::move(claim.notSaved)) {
  load();
}

void SettingsStore::load() {
  if (notSaved_) log_.printf("settings: %s; progress is not saved", notSaved_->c_str());
  if (file_.empty()) return;
  // Without the lock another copy may be writing one of them this moment.
  if (!notSaved_) removeLeftoverTemporaryFiles();
  // A folder or a device named by mistake holds someone's things: never move or replace it.
  if (const auto problem = notASettingsFile(target_)) {
    log_.printf("settings: %s; it is left as it is and progress is not saved", problem->c_str());
    // notSaved_ stays unset on this path; replaceFileAtomically() repeats the check at each write
    // and refuses there.
    return;
  }
  std::error_code ec;
  if (!std::filesystem::exists(target_, ec)) return;

  std::string reason;
  if (auto parsed = readDocument(&reason)) {
    document_ = std::move(*parsed);
    return;
  }
  setCorruptFileAside(reason);
}

void SettingsStore::setCorruptFileAside(const std::string& reason) {
  // Only the claim can have set notSaved_ by now, and without it the file is not this store's to
  // move.
  if (notSaved_) {
    log_.printf(
        "settings: %s could not be used (%s); it is left as it is, starting with no settings",
        quotedPath(file_.native()).c_str(), reason.c_str());
    return;
  }
  // Kept, never deleted: a person may want to look at what went wrong, or rescue the progress.
  std::string moveError;
  setAside_ = moveAside(target_, &moveError);
  if (setAside_) {
    log_.printf("settings: %s could not be used (%s); moved to %s, starting with no settings",
                quotedPath(file_.native()).c_str(), reason.c_str(),
                quotedPath(setAside_->native()).c_str());
    return;
  }
  log_.printf(
      "settings: %s could not be used (%s) nor moved aside (%s); it is kept as it is, starting "
      "with no settings, and progress is not saved",
      quotedPath(file_.native()).c_str(), reason.c_str(), moveError.c_str());
  notSaved_ = "the corrupt file could not be moved aside (" + moveError + ")";
}

// std::bad_alloc derives from std::exception, so it has to be caught first to keep its own reason.
std::optional<SettingsDocument> SettingsStore::readDocument(std::string* reason) const {
  // Whatever a file holds, the game starts: a file it cannot load is one more corrupt file.
  try {
    const std::optional<std::string> text = readSettingsFile(target_, reason);
    if (!text) return std::nullopt;
    return parseSettings(*text, reason);
  } catch (const std::bad_alloc&) {
    *reason = "not enough memory to load it";
  } catch (const std::exception&) {
    *reason = "it could not be parsed";
  }
  return std::nullopt;
}

void SettingsStore::removeLeftoverTemporaryFiles() {
  for (const std::filesystem::path& temp : leftoverTemporaryFiles(target_)) {
    std::error_code ec;
    // remove() also returns false for a file already gone, so the log names only files this call
    // deleted.
    if (std::filesystem::remove(temp, ec)) {
      log_.printf("settings: removed %s, left by a write that was cut short",
                  quotedPath(temp.string()).c_str());
    }
  }
}

bool SettingsStore::readsOdd(const std::string& key) const {
  const auto found = document_.odd.find(key);
  if (found == document_.odd.end()) return false;
  // insert() reports true just for a new key, so a getter called every frame logs once; the set is
  // mutable because getters are const.
  if (oddReported_.insert(key).second) {
    log_.printf("settings: %s holds %s, which the game does not read; it reads as absent",
                quotedText(key).c_str(), found->second.kind.c_str());
  }
  return true;
}

bool SettingsStore::getBool(const std::string& key) const {
  if (readsOdd(key)) return false;
  auto found = document_.values.find(key);
  if (found == document_.values.end()) return false;
  if (const bool* b = std::get_if<bool>(&found->second)) return *b;
  // A whole number reads as a bool: 0 is false, 5 or -1 is true. getInt() does the reverse, giving
  // 1 for true.
  return std::get<int>(found->second) != 0;
}

int SettingsStore::getInt(const std::string& key) const {
  if (readsOdd(key)) return 0;
  auto found = document_.values.find(key);
  if (found == document_.values.end()) return 0;
  if (const int* i = std::get_if<int>(&found->second)) return *i;
  return std::get<bool>(found->second) ? 1 : 0;
}

void SettingsStore::setBool(const std::string& key, bool value) {
  set(key, value);
}

void SettingsStore::setInt(const std::string& key, int value) {
  set(key, value);
}

void SettingsStore::keepKeys(const std::vector<std::string>& keys) {
  ownKeys_.insert(keys.begin(), keys.end());
}

void SettingsStore::set(const std::string& key, Value value) {
  // Done even when the value turns out unchanged, so that serialiseWithin() will not drop the key.
  ownKeys_.insert(key);
  if (document_.odd.erase(key) > 0) dirty_ = true;
  // try_emplace leaves an existing value in place, so it can still be compared: 3 over 3 changes
  // nothing, 4 over 3 raises dirty_. The variant compares its type too, so true over 1 counts as a
  // change.
  auto [it, inserted] = document_.values.try_emplace(key, value);
  if (!inserted && it->second == value) return;
  it->second = value;
  dirty_ = true;
}

bool SettingsStore::contains(const std::string& key) const {
  return document_.values.count(key) > 0;
}

bool SettingsStore::flush() {
  // Writes even when dirty_ is false. The observer runs afterwards, when dirty_ and writeError_
  // already show the outcome.
  const bool written = writeFile();
  if (onFlush_) onFlush_(written);
  return written;
}

bool SettingsStore::writePending() {
  // True here means nothing was waiting, even in a store that cannot save.
  if (!dirty_) return true;
  return writeFile();
}

bool SettingsStore::writeFile() {
  if (notSaved_) {
    // Said in the log once, when the store opened; the hosts still report the save as failed.
    writeError_ = *notSaved_;
    return false;
  }
  if (file_.empty()) {
    dirty_ = false;  // a store without a file (tools) keeps its values in memory only
    return true;
  }
  std::string reason;
  std::optional<FittedSettings> fitted = serialiseWithin(document_, kMostSettingsBytes, ownKeys_);
  if (!fitted) {
    reason = "the game's own values alone would pass the size limit";
  } else if (replaceFileAtomically(target_, fitted->text, &reason)) {
    if (fitted->trimmed) {
      log_.printf(
          "settings: %zu keys the game does not use were left out of %s, to keep it "
          "within the size limit",
          fitted->leftOut, quotedPath(file_.native()).c_str());
      // Dropped from memory only once the file is in place, so a failed write loses no entry. From
      // here on the left-out keys read as absent.
      document_ = std::move(*fitted->trimmed);
    }
    writeError_.clear();
    dirty_ = false;
    return true;
  }
  log_.printf("settings: could not write %s (%s); the previous file is kept",
              quotedPath(file_.native()).c_str(), reason.c_str());
  // dirty_ keeps its value, so changes still waiting are tried again by the next writePending().
  writeError_ = reason;
  return false;
}

}  // namespace engine
