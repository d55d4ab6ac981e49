// Plays the whole way from the title into the first case through the headless host and reads its
// trace.
#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/ad_hook.h"

namespace {

struct TraceLine {
  double time;
  std::string event;
};

std::vector<TraceLine> runHeadless(const std::string& script, int* exitCode) {
  const std::string command =
      std::string("'") + DETECTIVE_BIN_DIR "/detective-headless' --script '" + script + "' 2>&1";
  std::vector<TraceLine> lines;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return lines;
  std::string text;
  char buffer[4096];
  while (std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) text.append(buffer, n);
  *exitCode = pclose(pipe);
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    const std::size_t blank = line.find(' ');
    if (blank == std::string::npos) continue;
    try {
      std::size_t used = 0;
      const double time = std::stod(line.substr(0, blank), &used);
      if (used == blank) lines.push_back({time, line.substr(blank + 1)});
    } catch (const std::exception&) {
    }
  }
  return lines;
}

std::optional<TraceLine> first(const std::vector<TraceLine>& lines, const std::string& prefix,
                               double after = -1) {
  for (const TraceLine& line : lines) {
    if (line.time >= after && line.event.rfind(prefix, 0) == 0) return line;
  }
  return std::nullopt;
}

int count(const std::vector<TraceLine>& lines, const std::string& prefix) {
  int n = 0;
  for (const TraceLine& line : lines) n += line.event.rfind(prefix, 0) == 0;
  return n;
}

TEST(TitleToCaseScript, PlaysFromTheTitleIntoTheFirstCase) {
  int exitCode = -1;
  const std::vector<TraceLine> trace =
      runHeadless(DETECTIVE_SOURCE_DIR "/tests/map/scripts/title_to_case1.txt", &exitCode);
  ASSERT_EQ(exitCode, 0);
  ASSERT_FALSE(trace.empty());

  const auto title = first(trace, "scene -> HelloWorld");
  ASSERT_TRUE(title);
  EXPECT_TRUE(first(trace, "audio music-play \"BG_music.mp3\" loop"));

  // Play is tapped at 5 s; the map replaces the title 2.1 s later, without a fade.
  const auto toMap = first(trace, "scene HelloWorld -> Map_View");
  ASSERT_TRUE(toMap);
  EXPECT_EQ(toMap->event, "scene HelloWorld -> Map_View");
  EXPECT_NEAR(toMap->time, 7.1, 0.1);

  // The start event and the map each call the ad hook.
  const std::string adHook = "url " + adUnitId();
  EXPECT_EQ(count(trace, adHook), 2);
  const auto mapAd = first(trace, adHook, title->time + 1.0);
  ASSERT_TRUE(mapAd);
  EXPECT_NEAR(mapAd->time, toMap->time, 0.05);

  // Clicks: Play, the case icon, Case_Play.
  EXPECT_EQ(count(trace, "audio effect-play \"other button.mp3\" once"), 3);

  // The greeting starts 0.7 s after the popup tap (about 8.25 s) with its looped sound.
  const auto talk = first(trace, "audio effect-play \"alphabet.mp3\" loop");
  ASSERT_TRUE(talk);
  EXPECT_NEAR(talk->time, 7.55 + 0.7 + 0.7, 0.15);

  // Case_Play at 10.3 s stops the talk at once and the first scene follows 1 s later.
  const auto caseScene = first(trace, "scene Map_View -> Crime_Scene_1");
  ASSERT_TRUE(caseScene);
  EXPECT_EQ(caseScene->event, "scene Map_View -> Crime_Scene_1");
  const std::size_t idAt = talk->event.find("id=");
  ASSERT_NE(idAt, std::string::npos);
  const auto talkStop = first(trace, "audio effect-stop " + talk->event.substr(idAt), talk->time);
  ASSERT_TRUE(talkStop);
  EXPECT_NEAR(caseScene->time - talkStop->time, 1.0, 0.05);
}

}  // namespace
