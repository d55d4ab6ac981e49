#include "platform/store/settings_store.h"

#include <climits>
#include <nlohmann/json.hpp>

#include "platform/files/whole_file.h"
#include "platform/log/log.h"
#include "platform/store/store_file.h"

namespace engine {

namespace {

constexpr int kFormatVersion = 1;

// Parses the file's text; on failure says why in *reason.
std::optional<std::map<std::string, SettingsStore::Value>> parseValues(const std::string& text,
                                                                       std::string* reason) {
  const nlohmann::json doc = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (doc.is_discarded()) {
    *reason = "not valid JSON";
    return std::nullopt;
  }
  if (!doc.is_object() || !doc.contains("version") || doc["version"] != kFormatVersion) {
    *reason = "not a version " + std::to_string(kFormatVersion) + " settings file";
    return std::nullopt;
  }
  if (!doc.contains("values") || !doc["values"].is_object()) {
    *reason = "no \"values\" object";
    return std::nullopt;
  }
  std::map<std::string, SettingsStore::Value> values;
  for (const auto& [key, value] : doc["values"].items()) {
    if (value.is_boolean()) {
      values[key] = value.get<bool>();
    } else if (value.is_number_integer() && value.get<long long>() >= INT_MIN &&
               value.get<long long>() <= INT_MAX) {
      values[key] = static_cast<int>(value.get<long long>());
    } else {
      *reason = "value of \"" + key + "\" is neither true/false nor a whole number";
      return std::nullopt;
    }
  }
  return values;
}

std::string serialise(const std::map<std::string, SettingsStore::Value>& values) {
  nlohmann::json entries = nlohmann::json::object();
  for (const auto& entry : values) {
    const std::string& key = entry.first;
    std::visit([&entries, &key](auto v) { entries[key] = v; }, entry.second);
  }
  nlohmann::json doc = {{"version", kFormatVersion}, {"values", entries}};
  return doc.dump(2) + "\n";
}

}  // namespace

SettingsStore::SettingsStore(std::filesystem::path file, const Logger& log)
    : file_(std::move(file)), log_(log) {
  load();
}

void SettingsStore::load() {
  if (file_.empty()) return;
  std::error_code ec;
  const auto status = std::filesystem::status(file_, ec);
  if (status.type() == std::filesystem::file_type::not_found) return;

  std::string reason;
  std::optional<std::string> text = readWholeFile(file_, &reason);
  if (text) {
    if (auto parsed = parseValues(*text, &reason)) {
      values_ = std::move(*parsed);
      return;
    }
  }
  // Kept, never deleted: a person may want to look at what went wrong, or rescue the progress.
  std::string moveError;
  setAside_ = moveAside(file_, &moveError);
  if (setAside_) {
    log_.printf(
        "settings: \"%s\" could not be used (%s); moved to \"%s\", starting with no settings",
        file_.c_str(), reason.c_str(), setAside_->c_str());
  } else {
    log_.printf(
        "settings: \"%s\" could not be used (%s) nor moved aside (%s); starting with no settings",
        file_.c_str(), reason.c_str(), moveError.c_str());
  }
}

bool SettingsStore::getBool(const std::string& key) const {
  auto found = values_.find(key);
  if (found == values_.end()) return false;
  if (const bool* b = std::get_if<bool>(&found->second)) return *b;
  return std::get<int>(found->second) != 0;
}

int SettingsStore::getInt(const std::string& key) const {
  auto found = values_.find(key);
  if (found == values_.end()) return 0;
  if (const int* i = std::get_if<int>(&found->second)) return *i;
  return std::get<bool>(found->second) ? 1 : 0;
}

void SettingsStore::setBool(const std::string& key, bool value) {
  set(key, value);
}

void SettingsStore::setInt(const std::string& key, int value) {
  set(key, value);
}

void SettingsStore::set(const std::string& key, Value value) {
  auto [it, inserted] = values_.try_emplace(key, value);
  if (!inserted && it->second == value) return;
  it->second = value;
  dirty_ = true;
}

bool SettingsStore::contains(const std::string& key) const {
  return values_.count(key) > 0;
}

bool SettingsStore::flush() {
  if (onFlush_) onFlush_();
  return writeFile();
}

bool SettingsStore::writePending() {
  if (!dirty_) return true;
  return writeFile();
}

bool SettingsStore::writeFile() {
  if (file_.empty()) {
    dirty_ = false;  // a store without a file (tools) keeps its values in memory only
    return true;
  }
  std::string reason;
  if (!replaceFileAtomically(file_, serialise(values_), &reason)) {
    log_.printf("settings: could not write \"%s\" (%s); the previous file is kept", file_.c_str(),
                reason.c_str());
    return false;
  }
  dirty_ = false;
  return true;
}

}  // namespace engine
