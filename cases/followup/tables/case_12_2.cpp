// Case 12's second scene.

#include "cases/followup/followup_table.h"

namespace followup {
namespace {

using search::StartState;

// "Real_Obj_12_2.png" is a shown decoy.
constexpr search::Row kObjects[] = {
    {"Real_Obj_12_1.png", 563, 220}, {"Real_Obj_12_2.png", 425, 394, StartState::Shown, true},
    {"Real_Obj_12_3.png", 181, 181}, {"Real_Obj_12_4.png", 184, 259},
    {"Real_Obj_12_5.png", 656, 204}, {"Real_Obj_12_6.png", 1000, 212},
    {"Real_Obj_12_7.png", 700, 142}, {"Real_Obj_12_8.png", 743, 219},
    {"Real_Obj_12_9.png", 947, 301}, {"Real_Obj_12_10.png", 358, 182},
    {"Real_Obj_12_11.png", 19, 273}, {"Real_Obj_12_12.png", 342, 306, StartState::ScaleZero, true},
};

// Positions, start states and spares equal those of case 11's icons row by row; only the picture
// names differ. The two lists are separate, so a change to the panel layout in one does not reach
// the other. In the middle slot icon 3 shows first at x 508 and icon 9 waits at scale zero at x
// 503.
constexpr search::Row kIcons[] = {
    {"Panel_Object_12_1.png", 249, 51, StartState::ScaleZero},
    {"Panel_Object_12_2.png", 378, 53, StartState::ScaleZero, true},
    {"Panel_Object_12_3.png", 508, 58},
    {"Panel_Object_12_4.png", 381, 54, StartState::ScaleZero},
    {"Panel_Object_12_5.png", 639, 58, StartState::ScaleZero},
    {"Panel_Object_12_6.png", 771, 51},
    {"Panel_Object_12_7.png", 250, 62},
    {"Panel_Object_12_8.png", 381, 54},
    {"Panel_Object_12_9.png", 503, 55, StartState::ScaleZero},
    {"Panel_Object_12_10.png", 637, 49},
    {"Panel_Object_12_11.png", 772, 53, StartState::ScaleZero},
    {"Panel_Object_12_12.png", 772, 53, StartState::ScaleZero, true},
};

}  // namespace

// Gives the const object external linkage, so that the declaration in all_rows.cpp refers to this
// definition.
extern const FollowupRows kFollowupRows12;
// The number pattern is the same as in case 11: 7 to 1, 8 to 4, 3 to 9, 10 to 5, 6 to 11, with
// equal object and icon numbers. Numbers 2 and 12 are in no chain, which matches the spare rows in
// both lists.
const FollowupRows kFollowupRows12{
    .objects = kObjects,
    .icons = kIcons,
    // first object, first icon, follow-up object, follow-up icon; slots left to right
    .chains = {{
        {"Real_Obj_12_7.png", "Panel_Object_12_7.png", "Real_Obj_12_1.png",
         "Panel_Object_12_1.png"},
        {"Real_Obj_12_8.png", "Panel_Object_12_8.png", "Real_Obj_12_4.png",
         "Panel_Object_12_4.png"},
        {"Real_Obj_12_3.png", "Panel_Object_12_3.png", "Real_Obj_12_9.png",
         "Panel_Object_12_9.png"},
        {"Real_Obj_12_10.png", "Panel_Object_12_10.png", "Real_Obj_12_5.png",
         "Panel_Object_12_5.png"},
        {"Real_Obj_12_6.png", "Panel_Object_12_6.png", "Real_Obj_12_11.png",
         "Panel_Object_12_11.png"},
    }},
};

}  // namespace followup
