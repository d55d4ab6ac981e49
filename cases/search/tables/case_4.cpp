// Case 4's first scene.

#include "cases/object_search/search_table.h"

namespace search {
namespace {

// "Real_Obj_4_4.png" is a shown decoy: a tap on it alone is a miss.
constexpr Row kObjects[] = {
    {"Real_Obj_4_1.png", 975, 131},  {"Real_Obj_4_2.png", 636, 153},
    {"Real_Obj_4_3.png", 943, 393},  {"Real_Obj_4_4.png", 51, 400, StartState::Shown, true},
    {"Real_Obj_4_5.png", 757, 316},  {"Real_Obj_4_6.png", 645, 335},
    {"Real_Obj_4_7.png", 978, 299},  {"Real_Obj_4_8.png", 411, 147},
    {"Real_Obj_4_9.png", 431, 470},  {"Real_Obj_4_10.png", 102, 183},
    {"Real_Obj_4_11.png", 324, 282},
};

// Two spare icons lie on used slots.
constexpr Row kIcons[] = {
    {"Panel_Object_4_1.png", 249, 51},
    {"Panel_Object_4_2.png", 378, 53, StartState::ScaleZero},
    {"Panel_Object_4_3.png", 508, 58},
    {"Panel_Object_4_4.png", 508, 58, StartState::ScaleZero, true},
    {"Panel_Object_4_5.png", 639, 58, StartState::ScaleZero},
    {"Panel_Object_4_6.png", 771, 51, StartState::ScaleZero, true},
    {"Panel_Object_4_7.png", 250, 62, StartState::ScaleZero},
    {"Panel_Object_4_8.png", 381, 54},
    {"Panel_Object_4_9.png", 503, 55, StartState::ScaleZero},
    {"Panel_Object_4_10.png", 637, 49},
    {"Panel_Object_4_11.png", 772, 53, StartState::ScaleZero},
    {"Panel_Object_4_12.png", 772, 53},
};

}  // namespace

// The const definition below takes its external linkage from this line, so the two have to stay in
// this order.
extern const SearchTable kSearchCase4;
// Object and icon numbers do not pair up here; only the chains tie them together. Slot 1, for
// example, lists object 2 with icon 1, then object 9 with icon 7. Eleven object rows less the
// decoy leave ten to find, and twelve icon rows less the two spares leave ten icons for them.
// Renumbering either list therefore means updating the case 4 block in chains.cpp. One picture
// file serves as both evidenceB and the case picture.
const SearchTable kSearchCase4{
    .caseNumber = 4,
    .background = "Phase_4_Bg.png",
    .overlay = "Phase_4_Decorate.png",
    .overlayZ = 0,
    .objectZ = 0,
    .iconZ = 3,
    .shutter = {.opens = true},
    .objectFamily = "Real_Obj_4_%d.png",
    .iconFamily = "Panel_Object_4_%d.png",
    .evidenceA = "Objects_0002_Belt-copy-3.png",
    .evidenceB = "Objects_0003_Body-copy-2.png",
    .inertItem = "Belt_icon.png",
    .activeItem = "Dead-Body.png",
    .casePicture = "Objects_0003_Body-copy-2.png",
    .objects = kObjects,
    .icons = kIcons,
};

}  // namespace search
