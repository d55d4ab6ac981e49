// Case 10: object 4 stands lower than in the first search.

#include "cases/followup/followup_table.h"

namespace followup {
namespace {

using search::StartState;

// "Real_Obj_10_10.png" is a shown decoy. Object 5 was placed against a 788-high screen, hence
// the odd y.
constexpr search::Row kObjects[] = {
    {"Real_Obj_10_1.png", 48, 240},
    {"Real_Obj_10_2.png", 741, 345, StartState::ScaleZero, true},
    {"Real_Obj_10_3.png", 213, 482},
    {"Real_Obj_10_4.png", 896, 525},
    {"Real_Obj_10_5.png", 437, 507.78f},
    {"Real_Obj_10_6.png", 550, 465},
    {"Real_Obj_10_7.png", 960, 207},
    {"Real_Obj_10_8.png", 171, 427},
    {"Real_Obj_10_9.png", 334, 417},
    {"Real_Obj_10_10.png", 940, 337, StartState::Shown, true},
    {"Real_Obj_10_11.png", 338, 146},
    {"Real_Obj_10_12.png", 709, 575},
};

// Rows with no start state are the five first icons, one per panel slot. Icons 7 to 11 start at
// scale zero in nearly the same places, since each replaces nothing until its chain gets that far:
// icon 3 at x 249 and icon 7 at x 250 share the leftmost slot. Icon 1 lies there too, but as a
// spare it is in no chain.
constexpr search::Row kIcons[] = {
    {"Panel_Object_10_1.png", 249, 51, StartState::ScaleZero, true},
    {"Panel_Object_10_2.png", 378, 53},
    {"Panel_Object_10_3.png", 249, 54},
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

// A const object at namespace scope has internal linkage by default. This declaration gives it
// external linkage; without it all_rows.cpp could not link to the rows.
extern const FollowupRows kFollowupRows10;
// Object and icon numbers mostly differ in this case, so pairs must be read from the chains:
// object 5 goes with icon 3, and only 9 and 11 go with icons of their own number.
const FollowupRows kFollowupRows10{
    .objects = kObjects,
    .icons = kIcons,
    // first object, first icon, follow-up object, follow-up icon; slots left to right
    .chains = {{
        {"Real_Obj_10_5.png", "Panel_Object_10_3.png", "Real_Obj_10_3.png",
         "Panel_Object_10_7.png"},
        {"Real_Obj_10_6.png", "Panel_Object_10_2.png", "Real_Obj_10_1.png",
         "Panel_Object_10_8.png"},
        {"Real_Obj_10_8.png", "Panel_Object_10_4.png", "Real_Obj_10_9.png",
         "Panel_Object_10_9.png"},
        {"Real_Obj_10_7.png", "Panel_Object_10_5.png", "Real_Obj_10_12.png",
         "Panel_Object_10_10.png"},
        {"Real_Obj_10_4.png", "Panel_Object_10_6.png", "Real_Obj_10_11.png",
         "Panel_Object_10_11.png"},
    }},
};

}  // namespace followup
