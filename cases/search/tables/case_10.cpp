// Case 10: the objects sit above the overlay's z, so the overlay never covers them.

#include "cases/object_search/search_table.h"

namespace search {
namespace {

// Ten of the twelve rows can be found, matching five chain slots of two objects each. Rows 5 and
// 10 are visible decoys: they look like the rest but are never tested.
constexpr Row kObjects[] = {
    {"Real_Obj_10_1.png", 48, 240},
    {"Real_Obj_10_2.png", 741, 345},
    {"Real_Obj_10_3.png", 213, 482},
    {"Real_Obj_10_4.png", 896, 500},
    {"Real_Obj_10_5.png", 437, 507.78f, StartState::Shown, true},
    {"Real_Obj_10_6.png", 550, 465},
    {"Real_Obj_10_7.png", 960, 207},
    {"Real_Obj_10_8.png", 171, 427},
    {"Real_Obj_10_9.png", 334, 417},
    {"Real_Obj_10_10.png", 940, 337, StartState::Shown, true},
    {"Real_Obj_10_11.png", 338, 146},
    {"Real_Obj_10_12.png", 709, 575},
};

// The five visible icons and the five later ones at scale 0 share the same five places, such as
// icon 1 at x 249 and icon 7 at x 250. Row 3 is a spare that starts at scale 0, so it does not
// cover icon 4 in the middle place.
constexpr Row kIcons[] = {
    {"Panel_Object_10_1.png", 249, 51},
    {"Panel_Object_10_2.png", 378, 53},
    {"Panel_Object_10_3.png", 511, 54, StartState::ScaleZero, true},
    {"Panel_Object_10_4.png", 508, 58},
    {"Panel_Object_10_5.png", 639, 58},
    {"Panel_Object_10_6.png", 771, 51},
    {"Panel_Object_10_7.png", 250, 60, StartState::ScaleZero},
    {"Panel_Object_10_8.png", 381, 54, StartState::ScaleZero},
    {"Panel_Object_10_9.png", 510, 55, StartState::ScaleZero},
    {"Panel_Object_10_10.png", 637, 49, StartState::ScaleZero},
    {"Panel_Object_10_11.png", 771, 51, StartState::ScaleZero},
};

}  // namespace

// A const at namespace scope is private to its source file by default; this declaration gives it
// external linkage so all_tables.cpp can refer to it.
extern const SearchTable kSearchCase10;
// The overlay shares z 0 with the background and shows because it is added later.
const SearchTable kSearchCase10{
    .caseNumber = 10,
    .background = "Phase_10_Bg.png",
    .overlay = "Phase_5_Decorate.png",
    .overlayZ = 0,
    .objectZ = 3,
    .iconZ = 3,
    .shutter = {.opens = true},
    .objectFamily = "Real_Obj_10_%d.png",
    .iconFamily = "Panel_Object_10_%d.png",
    .evidenceA = "Real_Crew_Object_2.png",
    .evidenceB = "Pop_obj_10_4.png",
    .inertItem = "Knife.png",
    .activeItem = "Dead-Body.png",
    .casePicture = "Pop_obj_10_4.png",
    .objects = kObjects,
    .icons = kIcons,
};

}  // namespace search
