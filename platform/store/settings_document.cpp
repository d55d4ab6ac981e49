#include "platform/store/settings_document.h"

#include <algorithm>
#include <climits>
#include <nlohmann/json.hpp>
#include <sstream>
#include <vector>

namespace engine {

namespace {

using nlohmann::json;

constexpr int kFormatVersion = 1;
// Writing a value back walks it recursively: a file of nothing but brackets must not run the stack
// out. Nothing the game writes is nested at all.
constexpr int kMostDepth = 64;

// A first reading of the text that builds nothing: whether it is JSON at all and whether anything
// in it lies deeper than kMostDepth. A million brackets cost a bit each here, where the tree would
// cost tens of bytes each.
class NestingCheck : public nlohmann::json_sax<json> {
 public:
  bool tooDeep() const { return tooDeep_; }

  bool null() override { return value(); }
  bool boolean(bool) override { return value(); }
  bool number_integer(number_integer_t) override { return value(); }
  bool number_unsigned(number_unsigned_t) override { return value(); }
  bool number_float(number_float_t, const string_t&) override { return value(); }
  bool string(string_t&) override { return value(); }
  bool binary(binary_t&) override { return value(); }
  bool start_object(std::size_t) override { return open(); }
  bool key(string_t&) override { return value(); }
  bool end_object() override { return close(); }
  bool start_array(std::size_t) override { return open(); }
  bool end_array() override { return close(); }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
    return false;
  }

 private:
  // Each event is judged by the lists and objects around it, as a parse callback sees its depth.
  bool value() {
    if (open_ > kMostDepth) tooDeep_ = true;
    return true;
  }
  bool open() {
    value();
    ++open_;
    return true;
  }
  bool close() {
    --open_;
    return true;
  }

  int open_ = 0;
  bool tooDeep_ = false;
};

// Empties every list and object of the tree from the bottom up. The library's own teardown first
// moves a list's items to a new stack, which needs memory just when loading may have run out of it;
// emptied bottom-up, it has nothing to move. Called on trees no deeper than kMostDepth + 1.
void dismantle(json& value) {
  if (value.is_array()) {
    auto& items = value.get_ref<json::array_t&>();
    for (json& item : items) dismantle(item);
    items.clear();
  } else if (value.is_object()) {
    auto& members = value.get_ref<json::object_t&>();
    for (auto& member : members) dismantle(member.second);
    members.clear();
  }
}

// A parsed tree that is dismantled when it goes, on every path out, a thrown std::bad_alloc
// included.
struct DismantledTree {
  DismantledTree() = default;
  DismantledTree(const DismantledTree&) = delete;
  DismantledTree& operator=(const DismantledTree&) = delete;
  ~DismantledTree() { dismantle(root); }
  json root;
};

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
  NestingCheck nesting;
  if (!json::sax_parse(text, &nesting)) {
    *reason = "not valid JSON";
    return std::nullopt;
  }
  if (nesting.tooDeep()) {
    *reason = "nested deeper than " + std::to_string(kMostDepth) + " levels";
    return std::nullopt;
  }
  // Parsed into a tree of our own, so that the partial tree of a parse that ran out of memory is
  // dismantled too.
  DismantledTree tree;
  std::istringstream in(text);
  in >> tree.root;
  const json& doc = tree.root;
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
  return doc.dump() + "\n";
}

std::optional<FittedSettings> serialiseWithin(const SettingsDocument& document, std::size_t most,
                                              const std::set<std::string>& kept) {
  FittedSettings fitted;
  fitted.text = serialiseSettings(document);
  if (fitted.text.size() <= most) return fitted;
  // What each entry may give back: "key":value and its comma, exactly as compact JSON writes it.
  struct Entry {
    std::size_t bytes;
    std::string key;
    bool odd;
  };
  std::vector<Entry> spare;
  for (const auto& [key, value] : document.values) {
    if (kept.count(key) > 0) continue;
    const std::size_t valueBytes = std::holds_alternative<bool>(value)
                                       ? (std::get<bool>(value) ? 4 : 5)
                                       : std::to_string(std::get<int>(value)).size();
    spare.push_back({json(key).dump().size() + 2 + valueBytes, key, false});
  }
  for (const auto& [key, value] : document.odd) {
    spare.push_back({json(key).dump().size() + 2 + value.json.size(), key, true});
  }
  std::sort(spare.begin(), spare.end(), [](const Entry& a, const Entry& b) {
    return a.bytes != b.bytes ? a.bytes > b.bytes : a.key < b.key;
  });
  SettingsDocument trimmed = document;
  std::size_t size = fitted.text.size();
  auto next = spare.begin();
  const auto leaveOutNext = [&] {
    if (next->odd) {
      trimmed.odd.erase(next->key);
    } else {
      trimmed.values.erase(next->key);
    }
    size -= std::min(size, next->bytes);
    ++next;
    ++fitted.leftOut;
  };
  while (size > most && next != spare.end()) leaveOutNext();
  // The sum can be a comma out when the last entry goes; the text itself has the last word.
  fitted.text = serialiseSettings(trimmed);
  while (fitted.text.size() > most && next != spare.end()) {
    leaveOutNext();
    fitted.text = serialiseSettings(trimmed);
  }
  if (fitted.text.size() > most) return std::nullopt;
  fitted.trimmed = std::move(trimmed);
  return fitted;
}

}  // namespace engine
