/*
 * Checks the text of the trace: first the time and scene-change formatters alone, then a whole
 * session. There the trace's sinks go into the context's configuration, attach() adds the
 * session's own events, and the lines land in one vector. The test steps the director's clock by
 * hand, so the expected times are fixed and the entire vector can be compared.
 */
#include "platform/headless/trace.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/engine/context.h"
#include "platform/headless/temp_folder.h"
#include "platform/host/host_session.h"
#include "platform/host/scene_change_text.h"
#include "tests/platform/host/probe_app.h"

namespace {

TEST(TraceFormat, TimeHasThreeDecimalsRoundedToTheMillisecond) {
  // Times round to the nearest millisecond, not down: 16667 us prints as 0.017, and 999999 us
  // carries over into the seconds as 1.000.
  const std::pair<engine::Micros, const char*> cases[] = {
      {0, "0.000"},         {16667, "0.017"},     {500010, "0.500"},        {999999, "1.000"},
      {12350000, "12.350"}, {40000000, "40.000"}, {1234567890, "1234.568"},
  };
  for (const auto& [micros, text] : cases) EXPECT_EQ(engine::formatTraceTime(micros), text);
}

TEST(TraceFormat, SceneChanges) {
  EXPECT_EQ(engine::formatSceneChange("", "HelloWorld", std::nullopt), "scene -> HelloWorld");
  EXPECT_EQ(engine::formatSceneChange("Crime_Scene_7", "Crime_Scene_7_2", 1.0f),
            "scene Crime_Scene_7 -> Crime_Scene_7_2 fade=1.0");
  EXPECT_EQ(engine::formatSceneChange("HelloWorld", "Map_View", 0.5f),
            "scene HelloWorld -> Map_View fade=0.5");
  EXPECT_EQ(engine::formatSceneChange("Map_View", "HelloWorld", std::nullopt),
            "scene Map_View -> HelloWorld");
}

// A session whose every observable event goes to one trace, as in the headless host.
TEST(Trace, PutsEveryEventOnItsOwnLineWithTheDirectorsTime) {
  engine::TempFolder folder("trace-test");
  std::vector<std::string> lines;
  // The callback writes into lines by reference, so lines is declared first and outlives the
  // trace.
  engine::Trace trace([&lines](std::string_view line) { lines.emplace_back(line); });
  engine::ContextConfig config;
  config.storeFile = folder.path() / "data" / "settings.json";
  config.logSink = trace.logSink();
  config.openURL = trace.urlSink();
  engine::HostSession session(std::move(config), [] {
    return std::make_unique<host_test::ProbeApp>(std::make_shared<host_test::ProbeRecord>());
  });
  // Attached before the first scene runs, so that its line at 0.000 is caught.
  trace.attach(session);
  engine::Context& context = session.context();

  context.director().runWithScene(engine::Scene::create("HelloWorld"));
  context.director().step(16667);
  engine::log("Get_Level=======%d", 0);
  context.host().openURL("more");
  const unsigned id = context.audio().playEffect("Correct.mp3");
  context.audio().setBackgroundMusicVolume(0);
  context.store().flush();
  context.director().replaceSceneWithFade(engine::Scene::create("Map_View"), 1.0f);
  // The clock reaches 33334 us here; the fade asked for at 0.017 is traced at 0.033.
  context.director().step(16667);
  // The data folder is replaced by a plain file: the next flush cannot write, nor can the host's
  // pending write, which is no flush of the game's and is not traced.
  std::filesystem::remove_all(folder.path() / "data");
  std::ofstream(folder.path() / "data") << "not a folder";
  // This failed flush leaves two lines, the logged error and "store flush failed"; the failed
  // write in quit() leaves only the logged error.
  context.store().flush();
  context.store().setInt("Level", 1);
  session.quit();
  // The expected lines hold no "after the end": nothing logged after close() may reach the vector.
  trace.close();
  engine::log("after the end");

  // Drops the tail of the error message from the comparison. Lines without that text stay whole,
  // since substr with npos takes everything.
  for (std::string& line : lines) line = line.substr(0, line.find(" could not write"));
  EXPECT_EQ(lines, (std::vector<std::string>{
                       "0.000 scene -> HelloWorld",
                       "0.017 log Get_Level=======0",
                       "0.017 url more",
                       "0.017 audio effect-play \"Correct.mp3\" once id=" + std::to_string(id),
                       "0.017 audio music-volume 0.0",
                       "0.017 store flush",
                       "0.033 scene HelloWorld -> Map_View fade=1.0",
                       "0.033 log settings:",
                       "0.033 store flush failed",
                       "0.033 log settings:",
                   }));
  EXPECT_TRUE(session.saveFailed());
}

}  // namespace
