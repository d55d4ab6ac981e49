// Plays the whole way from the title into the first case through the headless host and reads its
// trace.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/ad_hook.h"
#include "tests/harness/headless_process.h"

namespace {

int count(const std::vector<harness::TraceLine>& lines, const std::string& prefix) {
  int n = 0;
  for (const harness::TraceLine& line : lines) n += line.event.rfind(prefix, 0) == 0;
  return n;
}

TEST(TitleToCaseScript, PlaysFromTheTitleIntoTheFirstCase) {
  const harness::HeadlessRun run = harness::runHeadlessBinary(
      "--script '" DETECTIVE_SOURCE_DIR "/tests/map/scripts/title_to_case1.txt'");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const std::vector<harness::TraceLine> trace = run.trace();
  ASSERT_FALSE(trace.empty());

  const auto title = run.first("scene -> HelloWorld");
  ASSERT_TRUE(title);
  EXPECT_TRUE(run.first("audio music-play \"BG_music.mp3\" loop"));

  // Play is tapped at 5 s; the map replaces the title 2.1 s later, without a fade.
  const auto toMap = run.first("scene HelloWorld -> Map_View");
  ASSERT_TRUE(toMap);
  EXPECT_EQ(toMap->event, "scene HelloWorld -> Map_View");
  EXPECT_NEAR(toMap->time, 7.1, 0.1);

  // The start event and the map each call the ad hook.
  const std::string adHook = "url " + adUnitId();
  EXPECT_EQ(count(trace, adHook), 2);
  const auto mapAd = run.first(adHook, title->time + 1.0);
  ASSERT_TRUE(mapAd);
  EXPECT_NEAR(mapAd->time, toMap->time, 0.05);

  // Clicks: Play, the case icon, Case_Play.
  EXPECT_EQ(count(trace, "audio effect-play \"other button.mp3\" once"), 3);

  // The greeting starts 0.7 s after the popup tap (about 8.25 s) with its looped sound.
  const auto talk = run.first("audio effect-play \"alphabet.mp3\" loop");
  ASSERT_TRUE(talk);
  EXPECT_NEAR(talk->time, 7.55 + 0.7 + 0.7, 0.15);

  // Case_Play at 10.3 s stops the talk at once and the first scene follows 1 s later.
  const auto caseScene = run.first("scene Map_View -> Crime_Scene_1");
  ASSERT_TRUE(caseScene);
  EXPECT_EQ(caseScene->event, "scene Map_View -> Crime_Scene_1");
  const std::size_t idAt = talk->event.find("id=");
  ASSERT_NE(idAt, std::string::npos);
  const auto talkStop = run.first("audio effect-stop " + talk->event.substr(idAt), talk->time);
  ASSERT_TRUE(talkStop);
  EXPECT_NEAR(caseScene->time - talkStop->time, 1.0, 0.05);
}

}  // namespace
