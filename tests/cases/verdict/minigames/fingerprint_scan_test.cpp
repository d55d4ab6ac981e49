// The fingerprint scan of cases 2, 4, 6, 8, 10, 11 and 12, through the real third scenes: its nine
// nodes, the pulse and the sweep, the end 5.0 s of running time after creation (done mark, resting
// bar, first Next, click only in cases 6, 8 and 10), taps and pauses during the scan, and the park
// when the line-up opens.

#include "cases/verdict/minigames/mini_game_tables.h"
#include "tests/cases/verdict/minigames/mini_game_test_support.h"

namespace minigame_test {
namespace {

using Part = verdict::FingerprintScan::Part;

struct ExpectedNode {
  Part part;
  const char* picture;  // nullptr: the case's own picture
  engine::Point point;
};

constexpr ExpectedNode kNodes[] = {
    {Part::Outline, "Puzzle_1_Stroke.png", {512, 384}},
    {Part::Panel, "Popup_panal.png", {512, 384}},
    {Part::Screen, "Scan_Image.png", {512, 384}},
    {Part::Print, nullptr, {409, 386}},
    {Part::PrintSet, "Finger-prints_3.png", {646, 419}},
    {Part::DoneMark, "Done.png", {642, 315}},
    {Part::Stand, "Pana.png", {512, 134}},
    {Part::Object, nullptr, {512, 134}},
    {Part::Bar, "Scan_White-Part.png", {642, 483}},
};

int clicks(const std::vector<std::string>& effects) {
  return verdict_test::count(effects, "other button.mp3");
}

class FingerprintScanTest : public MiniGameTest, public ::testing::WithParamInterface<int> {
 protected:
  void SetUp() override {
    ASSERT_NE(startCase(GetParam()), nullptr);
    created = now() - 1.0 / 60;  // runScreen steps one frame after the scene was made
    scan = game<verdict::FingerprintScan>();
    ASSERT_NE(scan, nullptr);
  }

  // Advances until `seconds` of engine time have passed since the scene was made.
  void advanceTo(double seconds) { advance(seconds - (now() - created)); }
  bool done() { return scan->node(Part::DoneMark)->isVisible(); }

  verdict::FingerprintScan* scan = nullptr;
  double created = 0;
};

TEST_P(FingerprintScanTest, CreationBuildsTheNineNodesInDrawOrder) {
  const engine::Node& layer = *current();
  const verdict::ScanTable* table = verdict::scanTable(GetParam());
  ASSERT_NE(table, nullptr);
  std::ptrdiff_t previous = -1;
  for (const ExpectedNode& expected : kNodes) {
    const engine::Sprite* node = scan->node(expected.part);
    std::string picture = expected.picture ? expected.picture : "";
    if (expected.part == Part::Print) picture = std::string(table->printPicture);
    if (expected.part == Part::Object)
      picture = std::string(current()->table().miniGame.centrePicture);
    SCOPED_TRACE(picture);
    EXPECT_EQ(node->pictureName(), picture);
    EXPECT_TRUE(near(designOf(node), expected.point));
    EXPECT_EQ(node->zOrder(), 0);
    EXPECT_EQ(node->isVisible(), expected.part != Part::DoneMark);
    const auto index = drawIndex(layer, node);
    EXPECT_GT(index, previous) << "drawn out of order";
    previous = index;
  }
  EXPECT_GT(drawIndex(layer, scan->node(Part::Outline)),
            drawIndex(layer, current()->stageBackground()));
  EXPECT_TRUE(firstNextWaiting());
}

TEST(FingerprintScanTable, Case4ShowsTheBandAsPrintAndAsObject) {
  const verdict::ScanTable* table = verdict::scanTable(4);
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->printPicture, "Objects_0000_Band-copy-3.png");
}

TEST_P(FingerprintScanTest, TheScanEndsFiveSecondsAfterCreation) {
  clearRecords();
  advanceTo(4.95);
  EXPECT_FALSE(done());
  EXPECT_TRUE(firstNextWaiting());
  EXPECT_GT(scan->node(Part::Bar)->numberOfRunningActions(), 0);

  advanceTo(5.02);
  EXPECT_TRUE(done());
  EXPECT_TRUE(firstNextPlaced());
  EXPECT_EQ(scan->node(Part::Bar)->numberOfRunningActions(), 0);
  // It has just finished its second pass up.
  EXPECT_NEAR(designOf(scan->node(Part::Bar)).y, 483, 3);
  EXPECT_GT(scan->node(Part::Object)->numberOfRunningActions(), 0) << "the pulse stopped";

  const bool clicks6810 = GetParam() == 6 || GetParam() == 8 || GetParam() == 10;
  EXPECT_EQ(clicks(effectsPlayed()), clicks6810 ? 1 : 0);

  // The bar rests and the done mark stays while the object goes on pulsing.
  const engine::Point rest = scan->node(Part::Bar)->position();
  advanceTo(9);
  EXPECT_EQ(scan->node(Part::Bar)->position(), rest);
  EXPECT_TRUE(done());
  EXPECT_GT(scan->node(Part::Object)->numberOfRunningActions(), 0);
  EXPECT_EQ(clicks(effectsPlayed()), clicks6810 ? 1 : 0) << "the scan ends once";
}

// Holds at the top for the first second, then one pass a second between y 483 and y 360.
TEST_P(FingerprintScanTest, TheBarSweepsDownAndUpOnePassASecond) {
  const engine::Sprite* bar = scan->node(Part::Bar);
  const struct {
    double at;
    float y;
  } kSteps[] = {{0.5, 483}, {1.0, 483}, {1.5, 421.5f}, {2.0, 360}, {3.0, 483}, {4.0, 360}};
  for (const auto& step : kSteps) {
    advanceTo(step.at);
    EXPECT_NEAR(designOf(bar).y, step.y, 3) << "at " << step.at << " s";
    EXPECT_NEAR(designOf(bar).x, 642, 0.1);
  }
}

TEST_P(FingerprintScanTest, TheObjectPulsesUpToOnePointTwoTimesTheDesignScale) {
  const engine::Sprite* object = scan->node(Part::Object);
  advanceTo(1.05);
  EXPECT_NEAR(object->scaleX(), 1.2, 0.02);
  advanceTo(2.15);
  EXPECT_NEAR(object->scaleX(), 1.0, 0.02);
  advanceTo(3.2);
  EXPECT_NEAR(object->scaleX(), 1.2, 0.02);
}

TEST_P(FingerprintScanTest, TapsDuringTheScanChangeNothing) {
  advanceTo(1);
  for (engine::Point p : {kNextDesignPoint, engine::Point{512, 384}, engine::Point{642, 315},
                          engine::Point{512, 134}}) {
    tap(p);
    frame();
  }
  EXPECT_FALSE(done());
  EXPECT_TRUE(firstNextWaiting());
  EXPECT_FALSE(current()->lineUp().background->isVisible());
  advanceTo(5.1);
  EXPECT_TRUE(done());
}

// Pausing at 3 s and resuming 10 s later ends the scan 2 s after the resume.
TEST_P(FingerprintScanTest, PausedTimeDoesNotCount) {
  advanceTo(3);
  tap(kit::kPauseButtonPoint);
  frame();
  ASSERT_TRUE(ctx().director().isPaused());
  advance(10);
  EXPECT_FALSE(done());
  tap({512, 440});  // Resume
  frame();
  ASSERT_FALSE(ctx().director().isPaused());
  advance(1.9);
  EXPECT_FALSE(done());
  EXPECT_TRUE(firstNextWaiting());
  advance(0.2);
  EXPECT_TRUE(done());
  EXPECT_TRUE(firstNextPlaced());
}

TEST_P(FingerprintScanTest, TheFirstNextParksEveryScanNodeAndThePulseGoesOn) {
  advanceTo(5.1);
  tap(kNextDesignPoint);
  frame();
  for (const ExpectedNode& expected : kNodes) {
    EXPECT_EQ(scan->node(expected.part)->position(), verdict::kMiniGameParkPoint)
        << scan->node(expected.part)->pictureName();
  }
  EXPECT_GT(scan->node(Part::Object)->numberOfRunningActions(), 0);
}

INSTANTIATE_TEST_SUITE_P(Scans, FingerprintScanTest, ::testing::ValuesIn(kScanCases), caseName);

// On a window whose scales differ the pulse takes the x scale on both axes.
class FingerprintScanWideWindowTest : public MiniGameTest {};

TEST_F(FingerprintScanWideWindowTest, ThePulseFollowsTheXScaleOnBothAxes) {
  useWindow(2048, 768);
  ASSERT_NE(startCase(2), nullptr);
  auto* scan = game<verdict::FingerprintScan>();
  ASSERT_NE(scan, nullptr);
  const engine::Sprite* object = scan->node(Part::Object);
  // startCase ran one frame of the pulse already.
  EXPECT_NEAR(object->scaleY(), 1, 0.05) << "not built at the design scale";
  advance(1.05 - 1.0 / 60);
  EXPECT_NEAR(object->scaleX(), 2.4, 0.05);
  EXPECT_NEAR(object->scaleY(), 2.4, 0.05);
  advance(1.1);  // shrunk back: both axes now at the x scale
  EXPECT_NEAR(object->scaleX(), 2, 0.05);
  EXPECT_NEAR(object->scaleY(), 2, 0.05);
}

TEST_F(FingerprintScanWideWindowTest, TheBarSweepsBetweenItsDesignPoints) {
  useWindow(2048, 768);
  ASSERT_NE(startCase(2), nullptr);
  auto* scan = game<verdict::FingerprintScan>();
  ASSERT_NE(scan, nullptr);
  advance(2.0 - 1.0 / 60);  // the bottom of the first pass
  EXPECT_NEAR(designOf(scan->node(Part::Bar)).y, 360, 1);
  EXPECT_NEAR(designOf(scan->node(Part::Bar)).x, 642, 0.1);
}

}  // namespace
}  // namespace minigame_test
