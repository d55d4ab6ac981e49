// The committed manifest fixes every picture's size, and so every hit box of the game. These
// tests hold the sizes to the screen layout the game places them in (design space 1024 x 768).
#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>
#include <vector>

#include "asset_test_support.h"
#include "cases/followup/followup_search_table.h"
#include "cases/search/first_scene_tables.h"
#include "generator/role_palette.h"

namespace {

using assets_test::committedManifest;
using assets_test::findEntry;
using assets_test::overlaps;
using assets_test::Placed;
using assets_test::Size;
using assets_test::sizeOf;

double halfHeight(const std::string& name) {
  return sizeOf(name).height / 2;
}

TEST(ManifestContent, EveryPictureIsAPngWithAKnownRole) {
  ASSERT_FALSE(committedManifest().empty());
  for (const auto& entry : committedManifest()) {
    EXPECT_TRUE(entry.name.ends_with(".png")) << entry.name;
    EXPECT_TRUE(assets::isKnownRole(entry.role)) << entry.name << " has role " << entry.role;
  }
}

TEST(ManifestContent, FullScreenPicturesCoverTheDesignSpace) {
  const std::set<std::string> named = {"Tra_Bg.png",    "inv_bg.png",   "Puzzle_Bg.png",
                                       "Guilty_Bg.png", "Crime_Bg.png", "Main_Bg.png",
                                       "Map.png",       "Wrong_Bg.png"};
  // Scene backgrounds and their decoration overlays, whatever their case number.
  const std::regex sceneLayer(R"((Case|Phase)_\d+_(Bg|Decorate|Decorat|Decorate_Object)\.png)");
  int sceneLayers = 0;
  for (const auto& entry : committedManifest()) {
    const bool isSceneLayer = std::regex_match(entry.name, sceneLayer);
    sceneLayers += isSceneLayer ? 1 : 0;
    if (isSceneLayer || named.contains(entry.name)) {
      EXPECT_EQ(entry.width, 1024) << entry.name;
      EXPECT_EQ(entry.height, 768) << entry.name;
    }
  }
  for (const auto& name : named) EXPECT_NE(findEntry(name), nullptr) << name;
  // 12 scene backgrounds and 12 decoration overlays appear across the case scenes.
  EXPECT_EQ(sceneLayers, 24);
}

TEST(ManifestContent, OverlaysAreSeeThrough) {
  for (const auto& entry : committedManifest()) {
    if (entry.name.find("_Decorat") != std::string::npos) {
      EXPECT_EQ(entry.role, "overlay") << entry.name;
    }
  }
}

// One constrained picture: where the game puts it and the rule its size must keep there.
struct SizeRule {
  const char* picture;
  const char* rule;
  bool (*holds)(Size);
};

// Vertical extents follow from the design point the game gives each picture (its centre).
constexpr SizeRule kSizeRules[] = {
    {"Up_panal.png", "spans the window width", [](Size s) { return s.width >= 1024; }},
    {"Down_Panal.png", "spans the window width", [](Size s) { return s.width >= 1024; }},
    {"Up_panal.png", "closed at y 193 reaches the bottom edge",
     [](Size s) { return 193 - s.height / 2 <= 0; }},
    {"Down_Panal.png", "closed at y 575 reaches the top edge",
     [](Size s) { return 575 + s.height / 2 >= 768; }},
    {"Up_panal.png", "open at y -193 is wholly below the window",
     [](Size s) { return -193 + s.height / 2 <= 0; }},
    {"Down_Panal.png", "open at y 1236 is wholly above the window",
     [](Size s) { return 1236 - s.height / 2 >= 768; }},
    {"Please-wait.png", "at most 690 high, so open at y -348 it has left the window",
     [](Size s) { return s.height <= 690; }},
    {"Play.png", "waiting at y -285 is wholly below the window",
     [](Size s) { return s.height / 2 < 285; }},
    {"More.png", "waiting at y -198 is wholly below the window",
     [](Size s) { return s.height / 2 < 198; }},
    {"Type_1.png", "waiting at y 820 is wholly above the window",
     [](Size s) { return 820 - s.height / 2 > 768; }},
    {"Top_Panal.png", "at y 625 starts at or above the play band's top (y 590)",
     [](Size s) { return 625 - s.height / 2 <= 590; }},
    // The top bar lies above the band: a strip of it inside the band would look like HUD but be
    // judged as a find or a miss.
    {"Top_Panal.png", "at y 625 reaches no lower than the play band's top (y 590)",
     [](Size s) { return 625 - s.height / 2 >= 590; }},
    {"Label_1.png", "flown to x -512 is wholly off the left edge",
     [](Size s) { return -512 + s.width / 2 <= 0; }},
    {"Label_2.png", "flown to x 1536 is wholly off the right edge",
     [](Size s) { return 1536 - s.width / 2 >= 1024; }},
    {"Real_Obj_3_5.png", "centred at y 600 reaches down into the play band",
     [](Size s) { return 600 - s.height / 2 < 590; }},
    {"Real_Obj_3_3.png", "centred at y 87 reaches up into the play band",
     [](Size s) { return 87 + s.height / 2 > 90; }},
};

TEST(ManifestLayout, ConstrainedPicturesKeepTheirRules) {
  for (const SizeRule& rule : kSizeRules) {
    const Size size = sizeOf(rule.picture);
    EXPECT_TRUE(rule.holds(size)) << rule.picture << " (" << size.width << " x " << size.height
                                  << ") breaks: " << rule.rule;
  }
}

// The bottom bar's pictures at every design y the screens give them. Each must end below the play
// band (y 90), or what lies at the band's foot (the line-up's clues at y 130, say) hides under it,
// and a button's strip inside the band would also count as a tap in the band (the jigsaw's pick).
struct BottomBarStand {
  const char* picture;
  std::vector<float> ys;
};

const BottomBarStand kBottomBarStands[] = {
    // Cases 11 and 12, the third scenes, the two briefings, every other search.
    {"Bottom-Panel.png", {60, 62, 63, 64}},
    {"Box.png", {57}},
    {"Hint-Button.png", {64}},
    {"Pause_Button.png", {63}},
    // The investigation screen's Next, then the third scenes' two.
    {"Next_button.png", {64, 63}},
    // The briefing's two buttons, in its bottom bar.
    {"Case_Map.png", {62}},
    {"Case_Play.png", {62}},
};

TEST(ManifestLayout, BottomBarPicturesEndBelowThePlayBandWhereverTheyStand) {
  for (const BottomBarStand& stand : kBottomBarStands) {
    const double top = sizeOf(stand.picture).height / 2;
    for (const float y : stand.ys)
      EXPECT_LT(y + top, 90) << stand.picture << " at y " << y << " reaches y " << y + top
                             << ", into the play band";
  }
}

TEST(ManifestLayout, PairedPicturesMeetWhereTheGameNeedsThem) {
  // The closed shutter leaves no gap between its halves at y 193 and y 575.
  EXPECT_GE(193 + halfHeight("Up_panal.png"), 575 - halfHeight("Down_Panal.png"));
  // Play at (512, 270) and More at (512, 180) touch, so one tap can hit both.
  EXPECT_GT(halfHeight("Play.png") + halfHeight("More.png"), 270 - 180);
}

TEST(ManifestLayout, SearchObjectsAreComfortablyTappable) {
  const std::regex searchObject(R"((Real_Obj_\d+_\d+|Real_Object_\d+|Real_Crew_Object_\d+)\.png)");
  int objects = 0;
  for (const auto& entry : committedManifest()) {
    if (!std::regex_match(entry.name, searchObject)) continue;
    ++objects;
    EXPECT_GE(entry.width, 50) << entry.name;
    EXPECT_LE(entry.width, 110) << entry.name;
    EXPECT_GE(entry.height, 50) << entry.name;
    EXPECT_LE(entry.height, 110) << entry.name;
  }
  EXPECT_GT(objects, 100);
}

TEST(ManifestLayout, PanelIconsFitTheirSlots) {
  // Slots in the object box sit about 130 units apart, from x 250 to 771; the icon tables put
  // them between y 49 and 62.
  const std::regex panelIcon(R"((Panel_Object_\d+(_\d+)?|Panel_Obj_2_\d+|Crew_Object_\d+)\.png)");
  const Placed box{"Box.png", 512, 57};
  for (const auto& entry : committedManifest()) {
    if (!std::regex_match(entry.name, panelIcon)) continue;
    EXPECT_LT(entry.width, 128) << entry.name;
    for (const Placed& slot : {Placed{entry.name, 250, 49}, Placed{entry.name, 771, 62}})
      EXPECT_TRUE(assets_test::contains(box, slot))
          << entry.name << " at (" << slot.x << ", " << slot.y << ") sticks out of Box.png";
  }
}

struct ScreenGroup {
  const char* screen;
  std::vector<Placed> nodes;  // pictures shown together that must not overlap
};

// Every evidence popup as the game builds it: the first and the second scenes of cases 1 to 12,
// each from its own table, with its pictures at the table's scales. The pictures stand above the
// items, all on the panel under the title.
std::vector<std::vector<Placed>> evidencePopups() {
  std::vector<std::vector<Placed>> popups;
  for (int n = 1; n <= 12; ++n) {
    for (const search::SearchTable* table :
         {&search::searchTable(n), &followup::followupSearchTable(n)}) {
      popups.push_back(
          {{"Evidence.png", 514, 528},
           {std::string(table->evidenceA), 376, 381, table->evidenceScale},
           {std::string(table->evidenceB), 648, 381, table->evidenceScale * table->evidenceBScale},
           {std::string(table->inertItem), 374, 245},
           {std::string(table->activeItem), 664, 239}});
    }
  }
  return popups;
}

std::vector<ScreenGroup> screenGroups() {
  std::vector<ScreenGroup> groups = {
      {"title screen",
       {{"Type_1.png", 512, 600},
        {"Type_2.png", 532, 420},
        {"Play.png", 512, 270},
        {"Sound_On.png", 536, 74},
        {"Officer-new-1.png", 190, 284},
        {"Officer-New-2.png", 825, 294}}},
      {"title screen, lower button", {{"More.png", 512, 180}, {"Sound_On.png", 536, 74}}},
      {"case map icons",
       {{"Invest_1.png", 756, 284},
        {"Invest_2.png", 618, 351},
        {"Invest_3.png", 437, 445},
        {"Invest_4.png", 618, 530},
        {"Invest_5.png", 330, 530},
        {"Invest_6.png", 144, 545},
        {"Invest_7.png", 42, 444},
        {"Invest_8.png", 186, 296},
        {"Invest_9.png", 299, 170},
        {"Invest_10.png", 82, 100},
        {"Invest_11.png", 231, 45},
        {"Invest_12.png", 440, 73}}},
      {"pause popup",
       {{"Pause_Title.png", 512, 545},
        {"Pause_Resume.png", 512, 440},
        {"Pause_Restart.png", 512, 340},
        {"Pause_Home.png", 512, 240}}},
      {"wrong panel", {{"Wrong_Type.png", 512, 384}, {"Wrong_Button.png", 512, 300}}},
      {"first-scene HUD",
       {{"Box.png", 512, 57},
        {"Hint-Button.png", 961, 64},
        {"Pause_Button.png", 60, 63},
        {"Time-Icon.png", 451, 625},
        {"Points.png", 865, 625}}},
      {"case briefing from the map",
       {{"Officer-new-1.png", 247, 361},
        {"Case_1.png", 679, 321},
        {"Talk_Bar.png", 625, 585},
        {"Case_Map.png", 61, 62},
        {"Case_Play.png", 961, 62}}},
      {"second-scene briefing",
       {{"Officer-new-1.png", 247, 361},
        {"Case_1.png", 730, 350},
        {"Talk_Bar.png", 670, 625},
        {"Case_Map.png", 61, 62},
        {"Case_Play.png", 961, 62}}},
      {"investigation screen",
       {{"Popup_panal.png", 512, 450}, {"Pana.png", 515, 172}, {"Next_button.png", 960, 64}}},
      {"fingerprint scan",
       {{"Popup_panal.png", 512, 384}, {"Pana.png", 512, 134}, {"Next_button.png", 962, 63}}},
      {"suspect line-up",
       {{"Guilty_Men_1.png", 327, 326},
        {"Guilty_Men_2.png", 729, 309},
        {"Guilty_Left_Hand.png", 360, 130},
        {"Guilty_Tattoo.png", 515, 130},
        {"Guilty_Belt_icon.png", 665, 130},
        {"Belt_img_icon.png", 717, 75},
        {"Next_button.png", 962, 63}}},
      {"arrest buttons and clues",
       {{"Arrest-Button.png", 330, 240},
        {"Arrest-Button.png", 730, 240},
        {"Guilty_Left_Hand.png", 360, 130},
        {"Guilty_Tattoo.png", 515, 130},
        {"Guilty_Cap.png", 665, 130}}},
      {"score board",
       {{"Star.png", 457, 348},
        {"Star.png", 558, 348},
        {"Star.png", 658, 348},
        {"Star.png", 759, 348},
        {"Star.png", 859, 348},
        {"Share.png", 855, 55},
        {"Next_button.png", 962, 63}}},
  };
  for (std::vector<Placed>& popup : evidencePopups())
    groups.push_back({"evidence popup", std::move(popup)});
  return groups;
}

TEST(ManifestLayout, PicturesShownTogetherDoNotOverlap) {
  for (const ScreenGroup& group : screenGroups()) {
    for (std::size_t i = 0; i < group.nodes.size(); ++i) {
      for (std::size_t j = i + 1; j < group.nodes.size(); ++j) {
        const Placed& a = group.nodes[i];
        const Placed& b = group.nodes[j];
        EXPECT_FALSE(overlaps(a, b))
            << group.screen << ": " << a.name << " at (" << a.x << ", " << a.y << ") overlaps "
            << b.name << " at (" << b.x << ", " << b.y << ")";
      }
    }
  }
}

struct Holder {
  Placed panel;
  Placed content;
};

// Every frame of a talk animation, shown one after another on one sprite at (x, y).
void addTalkFrames(std::vector<Holder>& holders, const Placed& bar, const std::string& prefix,
                   int frames, double x, double y) {
  for (int i = 1; i <= frames; ++i)
    holders.push_back({bar, {prefix + std::to_string(i) + ".png", x, y}});
}

TEST(ManifestLayout, PanelsHoldWhatIsShownOnThem) {
  std::vector<Holder> holders = {
      {{"Pause_Panal.png", 512, 384}, {"Pause_Title.png", 512, 545}},
      {{"Pause_Panal.png", 512, 384}, {"Pause_Resume.png", 512, 440}},
      {{"Pause_Panal.png", 512, 384}, {"Pause_Restart.png", 512, 340}},
      {{"Pause_Panal.png", 512, 384}, {"Pause_Home.png", 512, 240}},
      {{"Wrong_Panal.png", 512, 384}, {"Wrong_Type.png", 512, 384}},
      {{"Wrong_Panal.png", 512, 384}, {"Wrong_Button.png", 512, 300}},
      {{"ScrorBord_1.png", 512, 384}, {"Star.png", 859, 348}},
      // The top bar's pictures; with the bar above the play band, none reaches into it.
      {{"Top_Panal.png", 512, 625}, {"Time-Icon.png", 451, 625}},
      {{"Top_Panal.png", 512, 625}, {"Small_panal.png", 511, 625}},
      {{"Top_Panal.png", 512, 625}, {"Points.png", 865, 625}},
      {{"Top_Panal.png", 512, 625}, {"Small_panal.png", 970, 625}},
      {{"Top_Panal.png", 512, 625}, {"Small_panal.png", 48, 625}},
      {{"Small_panal.png", 48, 625}, {"Level_Sound.png", 45, 625}},
      {{"Small_panal.png", 48, 625}, {"Level_Mute.png", 45, 625}},
      {{"Box.png", 512, 57}, {"Panel_Object_1.png", 250, 54}},
      {{"Box.png", 512, 57}, {"Panel_Object_3.png", 771, 54}},
  };
  // The arrested suspect stands in the centre behind the jail, the left one at y 326, the right
  // one at y 309.
  for (int i = 1; i <= 4; ++i) {
    const std::string suspect = "Guilty_Men_" + std::to_string(i) + ".png";
    for (const double y : {326.0, 309.0})
      holders.push_back({{"Guilty_Jail.png", 491, 343}, {suspect, 512, y}});
  }
  const Placed panel{"Pop-up_Panal.png", 512, 384};
  for (const std::vector<Placed>& popup : evidencePopups())
    for (const Placed& node : popup) holders.push_back({panel, node});
  // The officer talks inside the talk bar: on the map's briefing in three parts, in the second
  // scenes' with the bar at y 600 or 625.
  const Placed mapBar{"Talk_Bar.png", 625, 585};
  addTalkFrames(holders, mapBar, "Hello-Officer_", 15, 625, 600);
  addTalkFrames(holders, mapBar, "Char_", 58, 625, 600);
  addTalkFrames(holders, mapBar, "ch_", 11, 625, 600);
  for (const double barY : {600.0, 625.0})
    addTalkFrames(holders, {"Talk_Bar.png", 670, barY}, "Char_", 58, 670, 620);
  for (const Holder& h : holders) {
    EXPECT_TRUE(assets_test::contains(h.panel, h.content))
        << h.content.name << " at (" << h.content.x << ", " << h.content.y << ") sticks out of "
        << h.panel.name;
  }
}

}  // namespace
