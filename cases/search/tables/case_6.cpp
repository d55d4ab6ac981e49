// Case 6: the HUD bars are built before the objects, so the objects draw over them.

#include "cases/object_search/search_table.h"

namespace search {
namespace {

// "Real_Obj_6_2.png" and "Real_Obj_6_12.png" share one point; the later one draws on top.
constexpr Row kObjects[] = {
    {"Real_Obj_6_1.png", 658, 173},
    {"Real_Obj_6_2.png", 742, 254},
    {"Real_Obj_6_3.png", 764, 161, StartState::Shown, true},
    {"Real_Obj_6_4.png", 872, 110, StartState::Shown, true},
    {"Real_Obj_6_5.png", 565, 345},
    {"Real_Obj_6_6.png", 655, 369},
    {"Real_Obj_6_7.png", 167, 310},
    {"Real_Obj_6_8.png", 466, 290},
    {"Real_Obj_6_9.png", 277, 200},
    {"Real_Obj_6_10.png", 628, 255},
    {"Real_Obj_6_11.png", 502, 204},
    {"Real_Obj_6_12.png", 742, 254},
};

// "Panel_Object_6_3.png" is the fifth slot's first-tier icon.
constexpr Row kIcons[] = {
    {"Panel_Object_6_1.png", 249, 51},
    {"Panel_Object_6_2.png", 378, 53},
    {"Panel_Object_6_3.png", 771, 50},
    {"Panel_Object_6_4.png", 508, 58},
    {"Panel_Object_6_5.png", 639, 58},
    {"Panel_Object_6_6.png", 771, 51, StartState::ScaleZero, true},
    {"Panel_Object_6_7.png", 250, 62, StartState::ScaleZero},
    {"Panel_Object_6_8.png", 381, 54, StartState::ScaleZero},
    {"Panel_Object_6_9.png", 510, 55, StartState::ScaleZero},
    {"Panel_Object_6_10.png", 637, 49, StartState::ScaleZero, true},
    {"Panel_Object_6_11.png", 639, 51, StartState::ScaleZero},
    {"Panel_Object_6_12.png", 771, 50, StartState::ScaleZero},
};

}  // namespace

// A namespace-scope const is local to its file unless it is first declared extern, as here.
extern const SearchTable kSearchCase6;
// Objects 2 and 12, which share a point, are the second objects of slots 2 and 5. Row order puts
// 12 on top, while the judge tests the blocks in slot order and so comes to slot 2 first; moving a
// row changes the drawing, moving a chain changes the judging. Objects 3 and 4 and icons 6 and 10
// are spares, which leaves ten of each for the chains. The overlay is the file case 5 uses, so a
// change to that picture shows in both cases.
const SearchTable kSearchCase6{
    .caseNumber = 6,
    .background = "Phase_6_Bg.png",
    .overlay = "Phase_5_Decorate.png",
    .overlayZ = 0,
    .objectZ = 0,
    .iconZ = 3,
    .shutter = {.opens = true},
    .objectFamily = "Real_Obj_6_%d.png",
    .iconFamily = "Panel_Object_6_%d.png",
    .hudBarsBeforeObjects = true,
    .evidenceA = "Pop_obj_6_4.png",
    .evidenceB = "Pop_obj_6_3.png",
    .inertItem = "Cap.png",
    .activeItem = "Dead-Body.png",
    .casePicture = "Pop_obj_6_3.png",
    .objects = kObjects,
    .icons = kIcons,
};

}  // namespace search
