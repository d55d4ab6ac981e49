#include "platform/store/settings_document.h"

#include <climits>
#include <nlohmann/json.hpp>

namespace engine {

namespace {

using nlohmann::json;

constexpr int kFormatVersion = 1;
// Writing a value back walks it recursively: a file of nothing but brackets must not run the stack
// out. Nothing the game writes is nested at all.
constexpr int kMostDepth = 64;

std::optional<SettingsValue> gameValue(const json& value) {
  if (value.is_boolean()) return value.get<bool>();
  if (value.is_number_unsigned()) {
    const auto number = value.get<std::uint64_t>();
    if (number <= static_cast<std::uint64_t>(INT_MAX)) return static_cast<int>(number);
  } else if (value.is_number_integer()) {
    const auto number = value.get<std::int64_t>();
    if (number >= INT_MIN && number <= INT_MAX) return static_cast<int>(number);
  }
  return std::nullopt;
}

const char* kindOf(const json& value) {
  switch (value.type()) {
    case json::value_t::number_float:
      return "a number with a fraction";
    case json::value_t::number_integer:
    case json::value_t::number_unsigned:
      return "a number beyond 32 bits";
    case json::value_t::string:
      return "text";
    case json::value_t::array:
      return "a list";
    case json::value_t::object:
      return "an object";
    case json::value_t::null:
      return "null";
    default:
      return "an unknown kind of value";
  }
}

}  // namespace

std::optional<SettingsDocument> parseSettings(const std::string& text, std::string* reason) {
  bool tooDeep = false;
  const json doc = json::parse(
      text,
      [&tooDeep](int depth, json::parse_event_t, json&) {
        if (depth > kMostDepth) tooDeep = true;
        return true;
      },
      /*allow_exceptions=*/false);
  if (doc.is_discarded()) {
    *reason = "not valid JSON";
    return std::nullopt;
  }
  if (tooDeep) {
    *reason = "nested deeper than " + std::to_string(kMostDepth) + " levels";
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
  SettingsDocument document;
  for (const auto& [key, value] : doc["values"].items()) {
    if (const auto usable = gameValue(value)) {
      document.values[key] = *usable;
    } else {
      document.odd[key] = {value.dump(), kindOf(value)};
    }
  }
  return document;
}

std::string serialiseSettings(const SettingsDocument& document) {
  json entries = json::object();
  for (const auto& entry : document.values) {
    const std::string& key = entry.first;
    std::visit([&entries, &key](auto v) { entries[key] = v; }, entry.second);
  }
  for (const auto& [key, value] : document.odd) entries[key] = json::parse(value.json);
  const json doc = {{"version", kFormatVersion}, {"values", entries}};
  return doc.dump(2) + "\n";
}

}  // namespace engine
