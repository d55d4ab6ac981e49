/*
 * Opens the map at chosen progress values and checks what it shows before any icon is tapped. A
 * table with one row per number of finished cases drives the icon, lock and arrow tests, and
 * single tests cover music, ad hook, log lines, shutter, label and back key. Progress goes into
 * state() before the map is created, because the map builds its look from it at that point.
 */
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "app/game_state.h"
#include "map_test_support.h"
#include "title/hello_world.h"

namespace {

// One row of expected looks. Icons and locks have separate limits because they do not always
// complement each other: after case 10, icon 12 is lit while lock 12 is still drawn.
struct LookCase {
  const char* name;
  int level;
  int currentLevel;
  int lastLitIcon;     // icons 1..lastLitIcon lit, the rest locked-looking
  int firstShownLock;  // locks firstShownLock..12 drawn; 13 = none
  bool arrowShown;
  engine::Point bobA, bobB;  // design points the arrow bobs between
};

// googletest finds this by its name and argument types and prints the row's name instead of its
// raw bytes when a test fails.
void PrintTo(const LookCase& c, std::ostream* out) {
  *out << c.name;
}

// Becomes the suffix of the test name, so row names must be unique and hold only letters and
// digits.
std::string lookName(const testing::TestParamInfo<LookCase>& info) {
  return info.param.name;
}

// What the player sees after each number of cases done in order.
const LookCase kLooks[] = {
    {"NoCaseDone", 0, 1, 1, 2, true, {758, 341}, {757, 348}},
    {"Case1Done", 1, 2, 2, 3, true, {620, 420}, {620, 412}},
    {"Case2Done", 2, 3, 3, 4, true, {436, 515}, {436, 507}},
    {"Case3Done", 3, 4, 4, 5, true, {642, 575}, {642, 600}},
    {"Case4Done", 4, 5, 5, 6, true, {337, 590}, {337, 600}},
    {"Case5Done", 5, 6, 6, 7, true, {141, 610}, {141, 620}},
    {"Case6Done", 6, 7, 7, 8, true, {45, 510}, {45, 520}},
    {"Case7Done", 7, 8, 8, 9, true, {185, 340}, {185, 350}},
    {"Case8Done", 8, 9, 9, 10, true, {300, 240}, {300, 250}},
    {"Case9Done", 9, 10, 10, 11, true, {85, 130}, {85, 140}},
    {"Case10Done", 10, 11, 12, 12, true, {440, 125}, {440, 115}},
    {"Case11Done", 11, 12, 12, 13, false, {}, {}},
    {"Case12Done", 12, 1, 1, 2, true, {758, 341}, {757, 348}},
};

class MapLookTest : public MapTest, public testing::WithParamInterface<LookCase> {
 protected:
  Map_View* openMap() { return openMapAt(GetParam().level, GetParam().currentLevel); }
  // A node can be hidden by its own or a parent's visibility or by a zero scale, so each of these
  // counts as not drawn.
  static bool drawn(const engine::Node& node) {
    return node.isVisibleInTree() && node.scaleX() != 0 && node.scaleY() != 0;
  }
  // The arrow is sampled once a frame and may turn between two samples, so an end point counts as
  // reached within 0.75 units on each axis.
  static bool near(engine::Point a, engine::Point b) {
    return std::fabs(a.x - b.x) <= 0.75f && std::fabs(a.y - b.y) <= 0.75f;
  }
};

TEST_P(MapLookTest, LightsTheOpenCasesAndLocksTheRest) {
  ASSERT_NE(openMap(), nullptr);
  const LookCase& look = GetParam();
  for (int n = 1; n <= 12; ++n) {
    EXPECT_EQ(map->caseIcon(n)->opacity(), n <= look.lastLitIcon ? 255 : 200) << "icon " << n;
  }
  // Case 1 has no lock node at all, which is why the lock loop starts at 2.
  EXPECT_EQ(map->lock(1), nullptr);
  for (int n = 2; n <= 12; ++n) {
    EXPECT_EQ(drawn(*map->lock(n)), n >= look.firstShownLock) << "lock " << n;
  }
}

TEST_P(MapLookTest, ArrowBobsOverTheNextCase) {
  ASSERT_NE(openMap(), nullptr);
  const LookCase& look = GetParam();
  EXPECT_EQ(drawn(*map->arrow()), look.arrowShown);
  // The row without an arrow has empty bob points, so there is nothing to compare.
  if (!look.arrowShown) return;
  // Let the arrow glide in, then watch two full bobs.
  advance(2.6);
  bool reachedA = false, reachedB = false;
  // One unit of slack on each side, so for the 341 to 348 bob the arrow must stay within 340 to
  // 349.
  const float lowY = std::min(look.bobA.y, look.bobB.y) - 1,
              highY = std::max(look.bobA.y, look.bobB.y) + 1;
  for (int frame = 0; frame < 300; ++frame) {
    const engine::Point at = designPosition(*map->arrow());
    reachedA = reachedA || near(at, look.bobA);
    reachedB = reachedB || near(at, look.bobB);
    EXPECT_GE(at.y, lowY);
    EXPECT_LE(at.y, highY);
    // The loop counter hides the fixture's frame(), so the call needs this->.
    this->frame();
  }
  EXPECT_TRUE(reachedA);
  EXPECT_TRUE(reachedB);
}

// Thirteen rows through two tests give 26 runs.
INSTANTIATE_TEST_SUITE_P(CasesDone, MapLookTest, testing::ValuesIn(kLooks), lookName);

class MapScreenTest : public MapTest {};

TEST_F(MapScreenTest, EveryMapCallsTheAdHookAndPlaysTheMapMusic) {
  ASSERT_NE(runScreen<Map_View>(), nullptr);
  ASSERT_EQ(urls().size(), 1u);
  EXPECT_NE(urls()[0], "more");
  EXPECT_EQ(ctx().audio().backgroundMusic(), "BG_music.mp3");
  // A second map, made while the first is running, must call the hook again.
  runScene(Map_View::scene());
  EXPECT_EQ(urls().size(), 2u);
}

TEST_F(MapScreenTest, FirstCaseDoneGlidesTheArrowInOneAndAHalfSeconds) {
  state().Level = 1;
  state().Current_Level_Int = 2;
  map = runScreen<Map_View>();
  // A two-second glide would still be some 15 units short here.
  advance(1.52);
  const engine::Point at = designPosition(*map->arrow());
  EXPECT_NEAR(at.x, 620.0f, 1.0f);
  EXPECT_NEAR(at.y, 420.0f, 1.0f);
}

TEST_F(MapScreenTest, AllCasesButTheLastDoneLogsComplete) {
  state().Level = 11;
  state().Current_Level_Int = 12;
  ASSERT_NE(runScreen<Map_View>(), nullptr);
  EXPECT_TRUE(logged("COMPLITE"));
}

TEST_F(MapScreenTest, RowsWithARewardHintLogIt) {
  const struct {
    int level;
    const char* line;
  } rows[] = {{4, "Get More then 10 Rewords......"}, {7, "Get More then 15 Rewords......"}};
  ctx();  // the map's creation step reads the window
  for (const auto& row : rows) {
    // Each row needs a new map, since the hint is logged while the map is being made. Clearing the
    // records first leaves only that map's lines.
    state().Level = row.level;
    state().Current_Level_Int = row.level + 1;
    clearRecords();
    runScene(Map_View::scene());
    EXPECT_TRUE(logged(row.line)) << row.level;
  }
}

TEST_F(MapScreenTest, SoundOffKeepsTheMapSilentThoughItsMusicStarts) {
  state().sound = 0;
  ASSERT_NE(runScreen<Map_View>(), nullptr);
  // Silence comes from the volumes, not from skipping playback: the track is still the current
  // music while both volumes are 0.
  EXPECT_EQ(ctx().audio().backgroundMusic(), "BG_music.mp3");
  EXPECT_FLOAT_EQ(ctx().audio().backgroundMusicVolume(), 0.0f);
  EXPECT_FLOAT_EQ(ctx().audio().effectsVolume(), 0.0f);
}

TEST_F(MapScreenTest, ShutterOpensInPointEightSeconds) {
  ASSERT_NE(runScreen<Map_View>(), nullptr);
  const struct {
    const char* picture;
    engine::Point closed, open;
  } panels[] = {{"Down_Panal.png", {512, 575}, {512, 1236}},
                {"Up_panal.png", {512, 193}, {512, -193}},
                {"Please-wait.png", {512, 348}, {512, -348}}};
  for (const auto& panel : panels) {
    const engine::Point at = designPosition(*find(panel.picture));
    // The longest trip is 696 units in 0.8 s, about 870 units a second at even speed, so 25 units
    // allow roughly 0.03 s of movement.
    EXPECT_NEAR(at.y, panel.closed.y, 25.0f) << panel.picture;  // at most one frame of movement
  }
  advance(0.85);
  for (const auto& panel : panels) {
    const engine::Point at = designPosition(*find(panel.picture));
    EXPECT_FLOAT_EQ(at.y, panel.open.y) << panel.picture;
  }
}

TEST_F(MapScreenTest, ProgressLabelWaitsAtTheOriginWithTheFirstCopy) {
  // The two copies differ so that the text shows which one was used: 4 comes from the first, and 7
  // would come from the second.
  state().getRewords_1 = 4;
  state().getRewords_2 = 7;
  map = runScreen<Map_View>();
  EXPECT_EQ(map->rewardLabel()->string(), "4 / 3");
  EXPECT_EQ(map->rewardLabel()->position(), (engine::Point{0, 0}));
  EXPECT_EQ(map->rewardLabel()->zOrder(), 10000);
}

TEST_F(MapScreenTest, PopupsNoticesAndRewardSpotsStartOutOfSight) {
  map = runScreen<Map_View>();
  for (int n = 1; n <= 12; ++n) {
    // Popups are hidden by zero scale and reward spots by a z-order of -1, behind the map. Notices
    // use both.
    EXPECT_EQ(map->casePopup(n)->scaleX(), 0.0f) << n;
    EXPECT_EQ(map->rewardSpot(n)->zOrder(), -1) << n;
    // Notices are checked from case 5 on, the first case with a reward gate.
    if (n >= 5) {
      EXPECT_EQ(map->notice(n)->scaleX(), 0.0f) << n;
      EXPECT_EQ(map->notice(n)->zOrder(), -1) << n;
    }
  }
  EXPECT_EQ(map->notice(10)->opacity(), 232);
}

TEST_F(MapScreenTest, BackKeyReturnsToTheTitleWithoutAFade) {
  ASSERT_NE(runScreen<Map_View>(), nullptr);
  back();
  frame();
  EXPECT_NE(running<HelloWorld>(), nullptr);
  EXPECT_FALSE(ctx().director().isInTransition());
}

}  // namespace
