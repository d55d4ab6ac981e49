// Case 3: no shutter, and the objects live in a plain child layer at the origin.

#include "cases/object_search/search_table.h"

namespace search {
namespace {

// "Real_Obj_3_3.png" (y 87) and "Real_Obj_3_5.png" (y 600) have their centres outside the
// play band; only the parts that reach into it can be tapped.
constexpr Row kObjects[] = {
    {"Real_Obj_3_1.png", 200, 257},  {"Real_Obj_3_2.png", 1002, 146, StartState::Shown, true},
    {"Real_Obj_3_3.png", 836, 87},   {"Real_Obj_3_4.png", 16, 137},
    {"Real_Obj_3_5.png", 1023, 600}, {"Real_Obj_3_6.png", 371, 495},
    {"Real_Obj_3_7.png", 698, 213},  {"Real_Obj_3_8.png", 383, 391, StartState::Shown, true},
    {"Real_Obj_3_9.png", 120, 133},  {"Real_Obj_3_10.png", 299, 392},
    {"Real_Obj_3_11.png", 619, 538}, {"Real_Obj_3_12.png", 414, 301},
};

constexpr Row kIcons[] = {
    {"Panel_Object_3_1.png", 250, 54},
    {"Panel_Object_3_2.png", 382, 54},
    {"Panel_Object_3_3.png", 514, 54},
    {"Panel_Object_3_4.png", 514, 54, StartState::ScaleZero},
    {"Panel_Object_3_5.png", 250, 54, StartState::ScaleZero},
    {"Panel_Object_3_6.png", 514, 54, StartState::ScaleZero, true},
    {"Panel_Object_3_7.png", 642, 54},
    {"Panel_Object_3_8.png", 642, 54, StartState::ScaleZero},
    {"Panel_Object_3_9.png", 771, 54},
    {"Panel_Object_3_10.png", 771, 54, StartState::ScaleZero},
    {"Panel_Object_3_11.png", 642, 53, StartState::ScaleZero, true},
    {"Panel_Object_3_12.png", 382, 53, StartState::ScaleZero},
};

}  // namespace

extern const SearchTable kSearchCase3;
const SearchTable kSearchCase3{
    .caseNumber = 3,
    .background = "Case_3_Bg.png",
    .overlay = "Case_3_Decorate.png",
    .overlayZ = 0,
    .objectZ = 0,
    .iconZ = 3,
    .objectFamily = "Real_Obj_3_%d.png",
    .iconFamily = "Panel_Object_3_%d.png",
    .logObjectIndex = false,
    .objectsInChildLayer = true,
    .evidenceA = "Panel_Copy_Object_3_4.png",
    .evidenceB = "Panel_Copy_Object_3_3.png",
    .inertItem = "Dead-Body.png",
    .activeItem = "Hammer.png",
    .casePicture = "Panel_Copy_Object_3_4.png",
    .objects = kObjects,
    .icons = kIcons,
};

}  // namespace search
