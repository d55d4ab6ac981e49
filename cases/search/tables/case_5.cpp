// Case 5: touch moved drags "Real_Obj_5_11.png" to the finger.

#include "cases/object_search/search_table.h"

namespace search {
namespace {

// Object 7 is a shown spare. The row of object 11 sets only where it starts, since a drag moves
// it.
constexpr Row kObjects[] = {
    {"Real_Obj_5_1.png", 838, 110},
    {"Real_Obj_5_2.png", 634, 171},
    {"Real_Obj_5_3.png", 454, 425},
    {"Real_Obj_5_4.png", 924, 215},
    {"Real_Obj_5_5.png", 175, 364},
    {"Real_Obj_5_6.png", 378, 174},
    {"Real_Obj_5_7.png", 732, 438, StartState::Shown, true},
    {"Real_Obj_5_8.png", 777, 233},
    {"Real_Obj_5_9.png", 234, 187},
    {"Real_Obj_5_10.png", 761, 266},
    {"Real_Obj_5_11.png", 614, 315},
};

// Icons 3, 6, 7, 8 and 10 start shown, one per slot; the others start at scale zero. Icon 4 is a
// spare on slot 3's point.
constexpr Row kIcons[] = {
    {"Panel_Object_5_1.png", 249, 51, StartState::ScaleZero},
    {"Panel_Object_5_2.png", 378, 53, StartState::ScaleZero},
    {"Panel_Object_5_3.png", 508, 58},
    {"Panel_Object_5_4.png", 508, 58, StartState::ScaleZero, true},
    {"Panel_Object_5_5.png", 639, 58, StartState::ScaleZero},
    {"Panel_Object_5_6.png", 771, 51},
    {"Panel_Object_5_7.png", 250, 62},
    {"Panel_Object_5_8.png", 381, 54},
    {"Panel_Object_5_9.png", 503, 55, StartState::ScaleZero},
    {"Panel_Object_5_10.png", 637, 49},
    {"Panel_Object_5_11.png", 772, 53, StartState::ScaleZero},
};

}  // namespace

// Gives the const table external linkage, so other files can refer to it.
extern const SearchTable kSearchCase5;
// The dragged object is also slot 4's first object, so its name has to stay the same in three
// places: kObjects, dragObject and the chains. Numbers differ between the lists: icon 7 belongs to
// object 8.
const SearchTable kSearchCase5{
    .caseNumber = 5,
    .background = "Phase_5_Bg.png",
    .overlay = "Phase_5_Decorate.png",
    .overlayZ = 0,
    .objectZ = 0,
    .iconZ = 3,
    .shutter = {.opens = true},
    .objectFamily = "Real_Obj_5_%d.png",
    .iconFamily = "Panel_Object_5_%d.png",
    .dragObject = "Real_Obj_5_11.png",
    .evidenceA = "Objects_p5_03_belt-roll-copy-2.png",
    .evidenceB = "Objects_p5_04_belt-roll-copy-2.png",
    .inertItem = "Tin.png",
    .activeItem = "Dead-Body.png",
    .adHookOnEvidence = false,
    .casePicture = "case_body_1.png",
    .objects = kObjects,
    .icons = kIcons,
};

}  // namespace search
