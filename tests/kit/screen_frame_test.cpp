/*
 * Checks what a probe scene takes from the shared frame: the factory that wraps a layer in a named
 * scene, the stored touch point with its log line, and the back key. Tests that build the scene by
 * hand call ctx() first, while the others let runProbe() start it.
 */
#include <gtest/gtest.h>

#include "kit/frame_log.h"
#include "tests/kit/probe_test.h"

namespace kit_test {
namespace {

TEST_F(ProbeTest, SceneFactoryWrapsTheLayerInASceneNamedLikeTheClass) {
  ctx();
  std::unique_ptr<engine::Scene> made = ProbeScene::scene();
  EXPECT_EQ(made->name(), "ProbeScene");
  ASSERT_EQ(made->children().size(), 1u);
  EXPECT_EQ(made->children()[0]->zOrder(), 0);
  EXPECT_NE(dynamic_cast<ProbeScene*>(made->children()[0].get()), nullptr);
}

TEST_F(ProbeTest, FailedCreationStepGivesNoLayer) {
  ctx();
  probeOptions().failInit = true;
  EXPECT_EQ(ProbeScene::create(), nullptr);
  // create() gives null here, yet scene() still returns a named scene, only without a child.
  std::unique_ptr<engine::Scene> made = ProbeScene::scene();
  EXPECT_EQ(made->name(), "ProbeScene");
  EXPECT_TRUE(made->children().empty());
}

TEST_F(ProbeTest, TouchMovedAndEndedStoreTheGlPointAndEndedLogsIt) {
  useWindow(2048, 1536);
  ProbeScene* probe = runProbe();
  EXPECT_EQ(probe->touchPoint, (engine::Point{0, 0}));
  touchDown(700, 20);  // below the play band: only captured
  touchMove(300, 40);
  // The 2048 by 1536 window doubles design points, so (300, 40) is stored as (600, 80).
  EXPECT_EQ(probe->touchPoint, (engine::Point{600, 80}));
  clearRecords();
  touchUp(250, 30);
  EXPECT_EQ(probe->touchPoint, (engine::Point{500, 60}));
  EXPECT_EQ(logLines(), std::vector<std::string>{"x==>500.000000,y==>60.000000"});
}

TEST_F(ProbeTest, TitleAndMapLogTheirOwnTouchEndText) {
  ctx();
  kit::logTouchEnded({1.5f, 2}, kit::FrameLog::TitleAndMap);
  kit::logTouchEnded({1.5f, 2}, kit::FrameLog::CaseScene);
  EXPECT_EQ(logLines(),
            (std::vector<std::string>{"X==>1.500000,Y==2.000000", "x==>1.500000,y==>2.000000"}));
}

TEST_F(ProbeTest, BackKeyDoesNothingInACaseScene) {
  ProbeScene* probe = runProbe();
  back();
  // One frame runs so that a scene change asked for by the key would show.
  frame();
  EXPECT_EQ(running<ProbeScene>(), probe);
  EXPECT_FALSE(ctx().director().hasEnded());
}

}  // namespace
}  // namespace kit_test
