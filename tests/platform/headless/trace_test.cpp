#include "platform/headless/trace.h"

#include <gtest/gtest.h>

#include "platform/engine/context.h"
#include "platform/headless/temp_folder.h"
#include "platform/host/scene_change_text.h"

namespace {

TEST(TraceFormat, TimeHasThreeDecimalsRoundedToTheMillisecond) {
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

// A context whose every observable event goes to one trace, as in the headless host.
TEST(Trace, PutsEveryEventOnItsOwnLineWithTheDirectorsTime) {
  engine::TempFolder folder("trace-test");
  std::vector<std::string> lines;
  engine::Trace trace([&lines](std::string_view line) { lines.emplace_back(line); });
  engine::ContextConfig config;
  config.storeFile = folder.path() / "settings.json";
  config.logSink = trace.logSink();
  config.openURL = trace.urlSink();
  engine::Context context(std::move(config));
  trace.attach(context);

  context.director().runWithScene(engine::Scene::create("HelloWorld"));
  context.director().step(16667);
  engine::log("Get_Level=======%d", 0);
  context.host().openURL("more");
  const unsigned id = context.audio().playEffect("Correct.mp3");
  context.audio().setBackgroundMusicVolume(0);
  context.store().flush();
  context.director().replaceSceneWithFade(engine::Scene::create("Map_View"), 1.0f);
  context.director().step(16667);
  trace.close();
  engine::log("after the end");

  EXPECT_EQ(lines, (std::vector<std::string>{
                       "0.000 scene -> HelloWorld",
                       "0.017 log Get_Level=======0",
                       "0.017 url more",
                       "0.017 audio effect-play \"Correct.mp3\" once id=" + std::to_string(id),
                       "0.017 audio music-volume 0.0",
                       "0.017 store flush",
                       "0.033 scene HelloWorld -> Map_View fade=1.0",
                   }));
}

}  // namespace
