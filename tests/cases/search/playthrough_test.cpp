// Every first scene can be won by tapping its ten targets at their table points in chain order, and
// the win leads through the evidence popup and the investigation screen to the case's second scene.
// A table slip that makes a case unwinnable (a wrong point, a chain naming the wrong picture, a
// target hidden or at scale 0) fails here.

#include "tests/cases/search/search_test_support.h"

namespace search_test {
namespace {

class PlayThrough : public EveryCase {};

TEST_P(PlayThrough, TenTapsInChainOrderWinAndLeadToTheSecondScene) {
  const int caseNumber = GetParam();
  SearchScene* scene = startCase(caseNumber);
  ASSERT_NE(scene, nullptr);
  ASSERT_EQ(this->scene()->name(), firstSceneName(caseNumber));
  advance(1.0);  // shutter and banners out of the way

  const search::ChainTable chains = scene->chainTable();
  int slotNumber = 0;
  for (const auto& slot : chains) {
    ++slotNumber;
    for (auto picture : {slot.firstObject, slot.followObject}) {
      if (scene->chains().isFound(indexOf(picture))) continue;  // found by an earlier tap
      const int before = scene->rightCount();
      tapObject(picture);
      EXPECT_TRUE(scene->chains().isFound(indexOf(picture)))
          << "slot " << slotNumber << ": a tap on " << picture << " did not find it";
      EXPECT_GT(scene->rightCount(), before) << picture;
    }
  }
  EXPECT_EQ(scene->rightCount(), 10);
  EXPECT_EQ(state().score, 100);
  EXPECT_EQ(scene->chains().foundCount(), 10);

  advance(1.1);  // case 1 opens the popup a second after the tenth find
  ASSERT_TRUE(scene->evidencePopup().isBuilt());

  tap(kActiveItem);
  ASSERT_NE(scene->investigation().casePicture, nullptr);
  advance(5.1);
  ASSERT_NE(scene->nextButton(), nullptr);

  tap(kNextButton);
  advance(1.1);
  EXPECT_EQ(this->scene()->name(), secondSceneName(caseNumber));
}

INSTANTIATE_TEST_SUITE_P(AllCases, PlayThrough, ::testing::Range(1, 13), caseName);

// Boxes, the play band and the find pop all scale with the window; a slip in any of them shows on a
// window that is neither 1024 x 768 nor 4:3.
class WideWindow : public EveryCase {};

TEST_P(WideWindow, TenTapsInChainOrderWin) {
  useWindow(1280, 720);
  SearchScene* scene = startCase(GetParam());
  ASSERT_NE(scene, nullptr);
  findAllTargets();
  EXPECT_EQ(scene->rightCount(), 10);
  EXPECT_EQ(state().score, 100);
}

// The child layer, the drag case, the reference and a case with the lowered bottom bar.
INSTANTIATE_TEST_SUITE_P(SomeCases, WideWindow, ::testing::Values(3, 5, 7, 11), caseName);

}  // namespace
}  // namespace search_test
