// Case_Play in every second scene: the briefing gives way to the search with the case's opening,
// draw order and z values, a clock that counts from 00:00 however long the briefing lasted, and the
// time limit (none in cases 4 and 7).

#include "app/game_state.h"
#include "tests/cases/followup/followup_test_support.h"

namespace followup_test {
namespace {

// Presses Case_Play in the second scenes and compares what the search builds with a table of
// expected values per case. The tests cover the hidden briefing, the clock, the opening's shutter
// and banners, the draw order, the HUD, the sprites' start states and the time limit. Draw order
// is checked by z value and also by index among the layer's children, since nodes with equal z are
// told apart by the order they were added. A second suite pins details that belong to single
// cases.
enum class Open { Banners, BannersThenShutter, ShutterThenBanners, Nothing };

struct StartCase {
  int caseNumber;
  Open opening;
  int objectZ;
  int iconZ;
  int overlayZ;
  // Kept apart from the z values because they don't settle a tie: in case 3 objects and overlay
  // both have z 0, and the objects must still come out underneath.
  bool objectsOverOverlay;
  bool objectsOverBars;
  int timeLimit;  // 0: none
  const char* font;
  int zeroOverlayZ;
  float bottomBarY;
};

// Entries must stay in case order, since the fixture indexes them by case number minus one. In
// case 1 the objects (3) lie under the overlay (4) and the icons (5) above it; in case 9 the
// objects (3) lie over an overlay at 0.
constexpr StartCase kStarts[] = {
    {1, Open::Banners, 3, 5, 4, false, true, 130, "SnowForSanta", 1000, 64},
    {2, Open::Banners, 3, 5, 4, false, true, 130, "AlphaMaleModern", 1000, 64},
    {3, Open::Banners, 0, 3, 0, false, false, 130, "AlphaMaleModern", 1000, 64},
    {4, Open::Nothing, 0, 2, 0, false, false, 0, "AlphaMaleModern", 10, 64},
    {5, Open::BannersThenShutter, 0, 3, 0, false, false, 130, "AlphaMaleModern", 1000, 64},
    {6, Open::ShutterThenBanners, 0, 3, 0, false, false, 130, "AlphaMaleModern", 1000, 64},
    {7, Open::Nothing, 0, 3, 0, false, false, 0, "AlphaMaleModern", 10, 64},
    {8, Open::Banners, 0, 3, 0, false, false, 130, "AlphaMaleModern", 1000, 64},
    {9, Open::ShutterThenBanners, 3, 3, 0, true, true, 130, "AlphaMaleModern", 1000, 64},
    {10, Open::ShutterThenBanners, 3, 3, 0, true, true, 130, "AlphaMaleModern", 1000, 64},
    {11, Open::BannersThenShutter, 0, 4, 0, false, false, 130, "AlphaMaleModern", 1000, 60},
    {12, Open::BannersThenShutter, 0, 4, 0, false, false, 130, "AlphaMaleModern", 1000, 60},
};

class SearchStart : public EverySecondScene {
 protected:
  const StartCase& expected() const { return kStarts[static_cast<std::size_t>(GetParam() - 1)]; }
};

TEST_P(SearchStart, HidesTheBriefingAndSwitchesTouchOn) {
  FollowupScene* scene = startSecond(GetParam());
  advance(2);
  pressCasePlay();
  EXPECT_TRUE(scene->isTouchEnabled());
  EXPECT_FALSE(scene->talkBar()->isVisible());
  EXPECT_FALSE(scene->briefingMenu()->isVisible());
  EXPECT_FALSE(scene->officerTalk.character()->isVisible());
  EXPECT_TRUE(scene->soundToggle.menu()->isVisible());
  // The briefing pictures stay; the background, added later at the same z, covers them.
  ASSERT_NE(scene->background(), nullptr);
  EXPECT_EQ(scene->background()->zOrder(), 0);
  EXPECT_GT(drawIndex(scene->background()), drawIndex(scene->crimePicture()));
  EXPECT_GT(drawIndex(scene->background()), drawIndex(scene->briefingPanel()));
  // A second tap where Case_Play was reaches the hint button, not a second search.
  const auto objects = scene->objectSprites().size();
  pressCasePlay();
  EXPECT_EQ(scene->objectSprites().size(), objects);
}

TEST_P(SearchStart, TheClockCountsOnlyTheSearch) {
  FollowupScene* scene = startSecond(GetParam());
  // A long briefing makes the check meaningful: a clock running since the scene's entry would show
  // 00:47 here instead of 00:00.
  advance(47.5);
  pressCasePlay();
  EXPECT_EQ(scene->hud.timerLabel()->string(), "00:00");
  EXPECT_EQ(scene->clock.seconds(), 0);
  EXPECT_EQ(scene->hud.hintCountLabel()->string(), std::to_string(state().HINTS));
  // Slightly more than a second, so the clock has surely passed its first full second when the
  // label is read.
  advance(1.02);
  EXPECT_EQ(scene->hud.timerLabel()->string(), "00:01");
}

TEST_P(SearchStart, OpensWithTheCasesShutterAndBannersInItsOrder) {
  FollowupScene* scene = startSearchOf(GetParam());
  const Open opening = expected().opening;
  const bool banners = opening != Open::Nothing;
  const bool shutter = opening == Open::BannersThenShutter || opening == Open::ShutterThenBanners;
  EXPECT_EQ(scene->banners().first != nullptr, banners);
  EXPECT_EQ(scene->banners().second != nullptr, banners);
  EXPECT_EQ(scene->shutter().down != nullptr, shutter);
  // The order of shutter and banners can be compared only when the case has both, so cases 1 to 4,
  // 7 and 8 end here.
  if (!shutter || !banners) return;
  ASSERT_EQ(scene->banners().second->pictureName(), "Label_2.png");
  // The z values must match first. With equal z, the draw index shows which of the two was added
  // later.
  ASSERT_EQ(scene->banners().second->zOrder(), scene->shutter().down->zOrder());
  const int label2 = drawIndex(scene->banners().second);
  // All three shutter pictures must lie on the same side of the second banner, so a shutter split
  // around it fails.
  for (const engine::Sprite* panel :
       {scene->shutter().down, scene->shutter().up, scene->shutter().wait}) {
    if (opening == Open::BannersThenShutter) {
      EXPECT_GT(drawIndex(panel), label2) << panel->pictureName() << " under Label_2.png";
    } else {
      EXPECT_LT(drawIndex(panel), label2) << panel->pictureName() << " over Label_2.png";
    }
  }
}

TEST_P(SearchStart, LayersObjectsIconsOverlayAndBarsAsTheCaseWants) {
  FollowupScene* scene = startSearchOf(GetParam());
  const StartCase& want = expected();
  ASSERT_NE(scene->overlay(), nullptr);
  EXPECT_EQ(scene->overlay()->zOrder(), want.overlayZ);
  EXPECT_EQ(designPosition(*scene->overlay()), (engine::Point{512, 384}));
  const int overlay = drawIndex(scene->overlay());
  const int top = drawIndex(scene->hud.topBar());
  const int bottom = drawIndex(scene->hud.bottomBar());
  for (const engine::Sprite* object : scene->objectSprites()) {
    EXPECT_EQ(object->zOrder(), want.objectZ) << object->pictureName();
    // Comparing two booleans checks both directions: an object over the overlay fails where the
    // case wants it under, and the reverse.
    EXPECT_EQ(drawIndex(object) > overlay, want.objectsOverOverlay) << object->pictureName();
    EXPECT_EQ(drawIndex(object) > top, want.objectsOverBars) << object->pictureName();
    EXPECT_EQ(drawIndex(object) > bottom, want.objectsOverBars) << object->pictureName();
    EXPECT_GT(drawIndex(object), drawIndex(scene->background())) << object->pictureName();
  }
  for (const engine::Sprite* icon : scene->iconSprites()) {
    EXPECT_EQ(icon->zOrder(), want.iconZ) << icon->pictureName();
  }
}

TEST_P(SearchStart, BuildsTheHudOfTheCase) {
  FollowupScene* scene = startSearchOf(GetParam());
  const StartCase& want = expected();
  for (const engine::Label* label : {scene->hud.timerLabel(), scene->hud.scoreLabel(),
                                     scene->hud.zeroOverlay(), scene->hud.hintCountLabel()}) {
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->fontFamily(), want.font);
  }
  // The z value is 10 in cases 4 and 7, the two without a time limit, and 1000 in the others.
  EXPECT_EQ(scene->hud.zeroOverlay()->zOrder(), want.zeroOverlayZ);
  EXPECT_FALSE(scene->hud.zeroOverlay()->isVisible());
  EXPECT_EQ(designPosition(*scene->hud.bottomBar()), (engine::Point{510, want.bottomBarY}));
  EXPECT_EQ(scene->hud.timerLabel()->string(), "00:00");
  EXPECT_EQ(scene->hud.scoreLabel()->string(), "0");
}

TEST_P(SearchStart, GivesEverySpriteItsStartState) {
  FollowupScene* scene = startSearchOf(GetParam());
  const auto& table = scene->table();
  // A fatal check inside this lambda leaves only the lambda, so a missing sprite ends the check of
  // its own row and the loops go on with the next.
  auto check = [&](const search::Row& row, const engine::Sprite* sprite) {
    ASSERT_NE(sprite, nullptr) << row.picture;
    EXPECT_EQ(sprite->pictureName(), row.picture);
    EXPECT_EQ(designPosition(*sprite), (engine::Point{row.x, row.y})) << row.picture;
    switch (row.start) {
      case search::StartState::ScaleZero:
        EXPECT_EQ(sprite->scaleX(), 0.0f) << row.picture;
        break;
      case search::StartState::Transparent:
        EXPECT_EQ(sprite->opacity(), 0) << row.picture;
        EXPECT_EQ(sprite->scaleX(), 1.0f) << row.picture;
        break;
      // Covers the shown state and any state not named above: full size and fully opaque.
      default:
        EXPECT_EQ(sprite->scaleX(), 1.0f) << row.picture;
        EXPECT_EQ(sprite->opacity(), 255) << row.picture;
        break;
    }
  };
  // The sizes must match before the loops, which use one index for both the table rows and the
  // sprites. This also requires sprites to be kept in table order.
  ASSERT_EQ(scene->objectSprites().size(), table.objects.size());
  ASSERT_EQ(scene->iconSprites().size(), table.icons.size());
  for (std::size_t i = 0; i < table.objects.size(); ++i) {
    check(table.objects[i], scene->objectSprites()[i]);
  }
  for (std::size_t i = 0; i < table.icons.size(); ++i) {
    check(table.icons[i], scene->iconSprites()[i]);
  }
}

TEST_P(SearchStart, TheTimeLimitShowsTheWrongPanelWithoutAnAdHook) {
  FollowupScene* scene = startSecond(GetParam());
  // Spending time on the briefing separates the search clock from the scene's age. A limit counted
  // from entry would strike 5 s early and fail the parked check at 129.5 s.
  advance(5);
  pressCasePlay();
  const int limit = expected().timeLimit;
  if (limit == 0) {
    // One second beyond the 130 s limit of the other cases, so the panel would have appeared by
    // now if this case had one. The clock reads 02:11 and touch stays on.
    advance(131);
    EXPECT_TRUE(isParked(*scene->wrongPanel.panel()));
    EXPECT_TRUE(scene->isTouchEnabled());
    EXPECT_EQ(scene->hud.timerLabel()->string(), "02:11");
    return;
  }
  // Brackets the limit from both sides: at 129.5 s the panel is still parked far off the screen,
  // and at 130.1 s it stands in the centre with the clock at 02:10.
  advance(limit - 0.5);
  EXPECT_TRUE(isParked(*scene->wrongPanel.panel()));
  advance(0.6);
  EXPECT_EQ(scene->hud.timerLabel()->string(), "02:10");
  EXPECT_EQ(designPosition(*scene->wrongPanel.panel()), (engine::Point{512, 384}));
  EXPECT_EQ(designPosition(*scene->wrongPanel.menu()), (engine::Point{512, 300}));
  EXPECT_FALSE(scene->isTouchEnabled());
  EXPECT_TRUE(urls().empty());
}

INSTANTIATE_TEST_SUITE_P(AllCases, SearchStart, ::testing::Range(1, 13), caseName);

// Facts that hold for one case only, kept out of the parameterized suite.
class SearchStartQuirks : public FollowupTest {};

TEST_F(SearchStartQuirks, CaseFourHidesIconOneUnderIconSix) {
  FollowupScene* scene = startSearchOf(4);
  const engine::Sprite* one = scene->icon("Panel_Object_4_1.png");
  const engine::Sprite* six = scene->icon("Panel_Object_4_6.png");
  ASSERT_NE(one, nullptr);
  ASSERT_NE(six, nullptr);
  // Icon one is hidden by opacity and keeps its full scale, unlike the waiting icons, which start
  // at scale zero. It shares its position with icon six and is drawn before it.
  EXPECT_EQ(one->opacity(), 0);
  EXPECT_EQ(one->scaleX(), 1.0f);
  EXPECT_EQ(designPosition(*one), designPosition(*six));
  EXPECT_LT(drawIndex(one), drawIndex(six));
  EXPECT_EQ(six->opacity(), 255);
}

TEST_F(SearchStartQuirks, CaseSixDrawsObjectTwelveOverObjectTwo) {
  FollowupScene* scene = startSearchOf(6);
  const engine::Sprite* two = scene->object("Real_Obj_6_2.png");
  const engine::Sprite* twelve = scene->object("Real_Obj_6_12.png");
  EXPECT_EQ(designPosition(*two), (engine::Point{742, 254}));
  // Both objects sit on the same point, so the draw order alone decides which picture is on top.
  EXPECT_EQ(designPosition(*twelve), designPosition(*two));
  EXPECT_GT(drawIndex(twelve), drawIndex(two));
}

TEST_F(SearchStartQuirks, NumberedFamiliesLogEachIndexAndNamedOnesDoNot) {
  startSecond(10);
  // Drops the lines logged while the briefing was set up, leaving those that follow the press.
  clearRecords();
  pressCasePlay();
  // Twelve object indices, then eleven icon indices.
  std::vector<std::string> indices;
  for (const auto& line : logLines()) {
    // Keeps only lines made up entirely of digits, which is the form the logged indices take.
    if (!line.empty() && line.find_first_not_of("0123456789") == std::string::npos) {
      indices.push_back(line);
    }
  }
  // Case 10 has 12 objects and 11 icons, 23 in all. Entry 11 is therefore the last object, entry
  // 12 starts the icons again at 1, and entry 22 is the last icon.
  ASSERT_EQ(indices.size(), 23u);
  EXPECT_EQ(indices[11], "12");
  EXPECT_EQ(indices[12], "1");
  EXPECT_EQ(indices[22], "11");

  startSecond(1);
  // Needed because case 10's indices are still recorded and would fail the loop below.
  clearRecords();
  pressCasePlay();
  for (const auto& line : logLines()) {
    EXPECT_NE(line.find_first_not_of("0123456789"), std::string::npos) << line;
  }
}

}  // namespace
}  // namespace followup_test
