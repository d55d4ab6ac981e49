#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <variant>

namespace engine {

// The settings file's text: {"version":1,"values":{...}}.

// A value the game reads: true/false or a whole number that fits 32 bits.
using SettingsValue = std::variant<bool, int>;

// A value of another kind (a fraction, a number beyond 32 bits, text, ...). It is kept as its JSON
// text, so a later flush writes it back as it was, until the game writes that key.
struct OddSettingsValue {
  std::string json;
  std::string kind;  // what it is, for the log: "a number with a fraction", "text", ...
  bool operator==(const OddSettingsValue&) const = default;
};

struct SettingsDocument {
  std::map<std::string, SettingsValue> values;
  std::map<std::string, OddSettingsValue> odd;  // never a key of `values`
  bool operator==(const SettingsDocument&) const = default;
};

// The document, or none with the reason when the text is not JSON of the settings shape.
std::optional<SettingsDocument> parseSettings(const std::string& text, std::string* reason);

// The file's text for the document, compact JSON: every value, odd ones included, keys in order.
std::string serialiseSettings(const SettingsDocument& document);

// The file's text, at most `most` bytes.
struct FittedSettings {
  std::string text;
  std::size_t leftOut = 0;                  // entries left out to make it fit
  std::optional<SettingsDocument> trimmed;  // the document without them, when any went
};

// serialiseSettings(), or when that passes `most` bytes, the text without some entries: the
// largest first, as few as will make it fit. Never left out: a value the game reads (true/false,
// a whole number) under a key of `kept`. None when even those alone do not fit.
std::optional<FittedSettings> serialiseWithin(const SettingsDocument& document, std::size_t most,
                                              const std::set<std::string>& kept);

}  // namespace engine
