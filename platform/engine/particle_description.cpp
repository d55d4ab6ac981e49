#include <cmath>
#include <cstdlib>
#include <string_view>

#include "platform/engine/particles.h"
#include "platform/log/visible_text.h"

namespace engine {

namespace {

using Setter = void (*)(ParticleDescription&, double);

// The range a key's number must lie in. A value outside it (or not finite) makes the whole
// description unusable, so the built-in look is kept: converting it could overflow, and a huge
// particle count would take the machine's memory.
struct Range {
  double lowest;
  double highest;
  bool whole = false;
};

// Seconds, design units and degrees beyond a million are no look anyone designs; the bound keeps
// every later product of them finite.
constexpr Range kAnyMeasure{-1e6, 1e6};
constexpr Range kUnit{0, 1};  // colour channels
constexpr Range kParticleCount{0, ParticleDescription::kMostParticles, true};

struct KeySetter {
  std::string_view key;
  Range range;
  Setter set;
};

float asFloat(double v) {
  return static_cast<float>(v);
}

// The keys of the description file and where each lands. Unknown keys are ignored.
constexpr KeySetter kNumberKeys[] = {
    {"maxParticles", kParticleCount,
     [](ParticleDescription& d, double v) { d.maxParticles = static_cast<int>(v); }},
    {"duration", kAnyMeasure, [](ParticleDescription& d, double v) { d.duration = asFloat(v); }},
    {"particleLifespan", kAnyMeasure,
     [](ParticleDescription& d, double v) { d.lifespan = asFloat(v); }},
    {"particleLifespanVariance", kAnyMeasure,
     [](ParticleDescription& d, double v) { d.lifespanVariance = asFloat(v); }},
    {"speed", kAnyMeasure, [](ParticleDescription& d, double v) { d.speed = asFloat(v); }},
    {"speedVariance", kAnyMeasure,
     [](ParticleDescription& d, double v) { d.speedVariance = asFloat(v); }},
    {"angle", kAnyMeasure, [](ParticleDescription& d, double v) { d.angle = asFloat(v); }},
    {"angleVariance", kAnyMeasure,
     [](ParticleDescription& d, double v) { d.angleVariance = asFloat(v); }},
    {"startParticleSize", kAnyMeasure,
     [](ParticleDescription& d, double v) { d.startSize = asFloat(v); }},
    {"finishParticleSize", kAnyMeasure,
     [](ParticleDescription& d, double v) { d.finishSize = asFloat(v); }},
    {"startColorRed", kUnit, [](ParticleDescription& d, double v) { d.startColor.r = asFloat(v); }},
    {"startColorGreen", kUnit,
     [](ParticleDescription& d, double v) { d.startColor.g = asFloat(v); }},
    {"startColorBlue", kUnit,
     [](ParticleDescription& d, double v) { d.startColor.b = asFloat(v); }},
    {"startColorAlpha", kUnit,
     [](ParticleDescription& d, double v) { d.startColor.a = asFloat(v); }},
    {"finishColorRed", kUnit,
     [](ParticleDescription& d, double v) { d.finishColor.r = asFloat(v); }},
    {"finishColorGreen", kUnit,
     [](ParticleDescription& d, double v) { d.finishColor.g = asFloat(v); }},
    {"finishColorBlue", kUnit,
     [](ParticleDescription& d, double v) { d.finishColor.b = asFloat(v); }},
    {"finishColorAlpha", kUnit,
     [](ParticleDescription& d, double v) { d.finishColor.a = asFloat(v); }},
    {"sourcePositionVariancex", kAnyMeasure,
     [](ParticleDescription& d, double v) { d.sourceVariance.x = asFloat(v); }},
    {"sourcePositionVariancey", kAnyMeasure,
     [](ParticleDescription& d, double v) { d.sourceVariance.y = asFloat(v); }},
    {"gravityx", kAnyMeasure, [](ParticleDescription& d, double v) { d.gravity.x = asFloat(v); }},
    {"gravityy", kAnyMeasure, [](ParticleDescription& d, double v) { d.gravity.y = asFloat(v); }},
};

// "from 0 to 5000" / "a whole number from 0 to 5000", as the error names the range.
std::string rangeText(const Range& range) {
  const auto bound = [](double v) { return std::to_string(static_cast<long long>(v)); };
  return std::string(range.whole ? "a whole number " : "") + "from " + bound(range.lowest) +
         " to " + bound(range.highest);
}

bool inRange(double v, const Range& range) {
  // Written so that NaN fails too.
  return v >= range.lowest && v <= range.highest && (!range.whole || v == std::floor(v));
}

// A tiny reader for the property-list subset the description uses: <key>, <real>, <integer>,
// <string>, <true/> and <false/> inside one <dict>.
class PlistReader {
 public:
  explicit PlistReader(std::string_view text) : text_(text) {}

  // Moves past the next tag and returns its name ("key", "/key", "true/", ...); "" at the end.
  std::string_view nextTag() {
    for (;;) {
      const std::size_t open = text_.find('<', pos_);
      if (open == std::string_view::npos) return {};
      if (text_.substr(open, 4) == "<!--") {  // a comment may hold any text, even '>'
        const std::size_t end = text_.find("-->", open + 4);
        if (end == std::string_view::npos) return {};
        pos_ = end + 3;
        continue;
      }
      const std::size_t close = text_.find('>', open);
      if (close == std::string_view::npos) return {};
      pos_ = close + 1;
      std::string_view tag = text_.substr(open + 1, close - open - 1);
      if (tag.starts_with('?') || tag.starts_with('!')) continue;  // declaration, doctype
      const std::size_t space = tag.find(' ');
      if (space != std::string_view::npos && !tag.ends_with('/')) tag = tag.substr(0, space);
      return tag;
    }
  }

  // Text up to the closing tag of `name`; false when it is missing.
  bool textUntilClose(std::string_view name, std::string_view& out) {
    const std::string closing = "</" + std::string(name) + ">";
    const std::size_t end = text_.find(closing, pos_);
    if (end == std::string_view::npos) return false;
    out = text_.substr(pos_, end - pos_);
    pos_ = end + closing.size();
    return true;
  }

 private:
  std::string_view text_;
  std::size_t pos_ = 0;
};

std::string_view trimmed(std::string_view s) {
  const auto first = s.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  const auto last = s.find_last_not_of(" \t\r\n");
  return s.substr(first, last - first + 1);
}

bool fail(std::string* error, const std::string& message) {
  if (error) *error = message;
  return false;
}

}  // namespace

bool parseParticleDescription(const std::string& text, ParticleDescription& out,
                              std::string* error) {
  PlistReader reader(text);
  std::string_view tag;
  while (!(tag = reader.nextTag()).empty() && tag != "dict") {
  }
  if (tag != "dict") return fail(error, "no <dict> in the particle description");

  ParticleDescription parsed = out;
  for (;;) {
    tag = reader.nextTag();
    if (tag.empty()) return fail(error, "the <dict> is not closed");
    if (tag == "/dict") break;
    if (tag != "key") return fail(error, "expected <key>, found <" + visibleText(tag) + ">");
    std::string_view key;
    if (!reader.textUntilClose("key", key)) return fail(error, "a <key> is not closed");
    key = trimmed(key);

    const std::string_view valueTag = reader.nextTag();
    std::string_view value;
    if (valueTag == "true/" || valueTag == "false/") continue;
    if (valueTag != "real" && valueTag != "integer" && valueTag != "string") {
      return fail(error,
                  "unsupported value <" + visibleText(valueTag) + "> for key " + quotedText(key));
    }
    if (!reader.textUntilClose(valueTag, value)) {
      return fail(error, "the value of key " + quotedText(key) + " is not closed");
    }
    value = trimmed(value);
    if (valueTag == "string") {
      if (key == "textureFileName") parsed.textureName = std::string(value);
      continue;
    }
    const std::string number(value);
    char* end = nullptr;
    const double v = std::strtod(number.c_str(), &end);
    if (number.empty() || end != number.c_str() + number.size()) {
      return fail(error, "key " + quotedText(key) + " has no number: " + quotedText(number));
    }
    for (const KeySetter& entry : kNumberKeys) {
      if (entry.key != key) continue;
      if (!inRange(v, entry.range)) {
        return fail(error, "key " + quotedText(key) + " is " + quotedText(number) + ", not " +
                               rangeText(entry.range));
      }
      entry.set(parsed, v);
    }
  }
  out = parsed;
  return true;
}

}  // namespace engine
