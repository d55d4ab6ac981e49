// The hint particle description: an XML property list whose dict carries every key the particle
// system reads, with values that make a looping sparkle.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <optional>
#include <regex>
#include <string>

#include "asset_test_support.h"
#include "platform/files/whole_file.h"

namespace {

// Reads the built hint particle description with a small reader based on regular expressions, then
// checks its keys, types and values. loadHintParticle finds the file and passes its text to
// parseFlatPlist, which yields a map from key to type and raw text. The number helper turns that
// text into a double for the range checks. Both helpers record non-fatal failures, so a test goes
// on with an empty dict or a 0. The reader has a test of its own on literal strings.
struct PlistValue {
  std::string type;  // "real", "integer" or "string"
  std::string text;
};

using PlistDict = std::map<std::string, PlistValue>;

// Accepts exactly <plist><dict>(<key/> followed by one <real/>, <integer/> or <string/>)*</dict>
// </plist>; anything else in the dict makes it unreadable (empty result, reason in `error`).
std::optional<PlistDict> parseFlatPlist(std::string text, std::string& error) {
  // The declaration, comments and doctype go first, so the two patterns below need to know nothing
  // but the tags themselves.
  text =
      std::regex_replace(text, std::regex(R"(<\?xml[^>]*\?>|<!--[\s\S]*?-->|<!DOCTYPE[^>]*>)"), "");
  std::smatch outer;
  // The match must cover the whole text, so content after </plist> is refused. The body group is
  // greedy and runs to the last </dict>, which leaves a nested dict inside the body for the entry
  // loop to reject.
  if (!std::regex_match(text, outer,
                        std::regex(R"(\s*<plist[^>]*>\s*<dict>([\s\S]*)</dict>\s*</plist>\s*)"))) {
    error = "not a <plist> holding one <dict>";
    return std::nullopt;
  }
  // The body needs a named copy because the loop's iterators and match results point into it.
  const std::string body = outer[1].str();
  // The \2 makes the closing tag repeat the opening one, so <real>1</integer> does not match. A
  // key needs at least one character, while a value may be empty and keeps its inner spaces.
  const std::regex pair(R"(\s*<key>([^<]+)</key>\s*<(real|integer|string)>([^<]*)</\2>\s*)");
  PlistDict dict;
  auto it = body.cbegin();
  std::smatch m;
  while (it != body.cend()) {
    // match_continuous pins the match to the current position. Without it the search would jump
    // over an unreadable entry and accept the next good pair.
    if (!std::regex_search(it, body.cend(), m, pair, std::regex_constants::match_continuous)) {
      // A pair takes in the blanks on both sides of it, so this case serves a dict that holds
      // nothing but whitespace, which counts as empty and not as an error.
      if (std::all_of(it, body.cend(),
                      [](char c) { return std::isspace(static_cast<unsigned char>(c)); }))
        break;
      error = "unreadable dict entry near: " + std::string(it, std::min(it + 40, body.cend()));
      return std::nullopt;
    }
    // emplace keeps the first value and returns false in second when the key exists, so a repeated
    // key is reported instead of silently dropped.
    if (!dict.emplace(m[1].str(), PlistValue{m[2].str(), m[3].str()}).second) {
      error = "duplicate key " + m[1].str();
      return std::nullopt;
    }
    // Moves on to just past the pair and its trailing blanks. A match is never empty, so the loop
    // makes progress on every round.
    it = m[0].second;
  }
  return dict;
}

// Uses EXPECT rather than ASSERT because the fatal macros need a function that returns void. If
// parsing fails the caller still gets a dict, an empty one, and its own key checks then fail too.
PlistDict loadHintParticle() {
  const auto path = assets_test::builtAssetDir() / "hideen_obj_hint_partical.plist";
  const std::optional<std::string> read = engine::readWholeFile(path);
  EXPECT_TRUE(read) << path << " is missing";
  const std::string text = read.value_or("");
  std::string error;
  auto dict = parseFlatPlist(text, error);
  EXPECT_TRUE(dict.has_value()) << path << ": " << error;
  return dict.value_or(PlistDict{});
}

// A missing key is recorded as a failure and gives 0, so the caller's comparison still runs. Text
// that does not start with a number makes std::stod throw, which also fails the test.
double number(const PlistDict& dict, const std::string& key) {
  const auto it = dict.find(key);
  if (it == dict.end()) {
    ADD_FAILURE() << "missing key " << key;
    return 0;
  }
  return std::stod(it->second.text);
}

TEST(FlatPlistReader, RejectsWhatTheParticleSystemCouldNotRead) {
  struct Case {
    const char* what;
    const char* text;
  };
  const Case cases[] = {
      {"no plist root", "<dict><key>a</key><real>1</real></dict>"},
      {"array instead of dict", "<plist><array></array></plist>"},
      {"key without value", "<plist><dict><key>a</key></dict></plist>"},
      {"nested dict", "<plist><dict><key>a</key><dict></dict></dict></plist>"},
      {"duplicate key",
       "<plist><dict><key>a</key><real>1</real><key>a</key><real>2</real></dict></plist>"},
  };
  // Each bad text must give both an empty result and a reason. The first two fail the outer match,
  // the next two fail in the entry loop, and the last fails on inserting the second "a".
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(parseFlatPlist(c.text, error).has_value()) << c.what;
    EXPECT_FALSE(error.empty()) << c.what;
  }
  std::string error;
  const auto ok = parseFlatPlist(
      "<?xml version=\"1.0\"?><!-- x --><plist version=\"1.0\"><dict>"
      "<key>a</key><integer>4</integer></dict></plist>",
      error);
  ASSERT_TRUE(ok.has_value()) << error;
  EXPECT_EQ(ok->at("a").type, "integer");
}

// Types must match exactly: a duration written as <integer> fails even though its number would be
// usable. Further keys, such as textureFileName, are allowed.
TEST(HintParticle, HasEveryKeyWithItsType) {
  const PlistDict dict = loadHintParticle();
  const std::map<std::string, std::string> expected = {{"maxParticles", "integer"},
                                                       {"duration", "real"},
                                                       {"particleLifespan", "real"},
                                                       {"particleLifespanVariance", "real"},
                                                       {"speed", "real"},
                                                       {"speedVariance", "real"},
                                                       {"angle", "real"},
                                                       {"angleVariance", "real"},
                                                       {"startParticleSize", "real"},
                                                       {"finishParticleSize", "real"},
                                                       {"startColorRed", "real"},
                                                       {"startColorGreen", "real"},
                                                       {"startColorBlue", "real"},
                                                       {"startColorAlpha", "real"},
                                                       {"finishColorRed", "real"},
                                                       {"finishColorGreen", "real"},
                                                       {"finishColorBlue", "real"},
                                                       {"finishColorAlpha", "real"},
                                                       {"sourcePositionVariancex", "real"},
                                                       {"sourcePositionVariancey", "real"},
                                                       {"gravityx", "real"},
                                                       {"gravityy", "real"}};
  for (const auto& [key, type] : expected) {
    const auto it = dict.find(key);
    // Fatal, because the next lines dereference the iterator.
    ASSERT_NE(it, dict.end()) << "missing key " << key;
    EXPECT_EQ(it->second.type, type) << key;
    EXPECT_NO_THROW((void)std::stod(it->second.text)) << key << " = " << it->second.text;
  }
}

TEST(HintParticle, LoopsForeverWithAboutFortySparksThatFadeOut) {
  const PlistDict dict = loadHintParticle();
  EXPECT_EQ(number(dict, "duration"), -1);
  EXPECT_GE(number(dict, "maxParticles"), 30);
  EXPECT_LE(number(dict, "maxParticles"), 50);
  EXPECT_GT(number(dict, "particleLifespan"), 0);
  // A variance below the lifespan keeps the shortest life, lifespan minus variance, above zero.
  EXPECT_LT(number(dict, "particleLifespanVariance"), number(dict, "particleLifespan"));
  EXPECT_GT(number(dict, "startParticleSize"), number(dict, "finishParticleSize"));
  // Colour channels are fractions from 0 to 1, so a value on the 0 to 255 scale, such as 128,
  // fails.
  for (const char* key :
       {"startColorRed", "startColorGreen", "startColorBlue", "startColorAlpha", "finishColorRed",
        "finishColorGreen", "finishColorBlue", "finishColorAlpha"}) {
    EXPECT_GE(number(dict, key), 0) << key;
    EXPECT_LE(number(dict, key), 1) << key;
  }
  EXPECT_EQ(number(dict, "finishColorAlpha"), 0);
}

TEST(HintParticle, TextureIsAPictureOfThePack) {
  const PlistDict dict = loadHintParticle();
  const auto it = dict.find("textureFileName");
  // The texture name is optional, so its absence skips the test instead of failing it.
  if (it == dict.end()) GTEST_SKIP() << "no texture named";
  EXPECT_EQ(it->second.type, "string");
  EXPECT_NE(assets_test::findEntry(it->second.text), nullptr)
      << it->second.text << " is not in the manifest";
}

}  // namespace
