// Case 7: twelve objects, eleven icons.

#include "cases/followup/followup_table.h"

namespace followup {
namespace {

using search::StartState;

// "Real_Obj_7_1.png" is a shown decoy. Object 5 was placed against a 788-high screen, hence
// the odd y.
constexpr search::Row kObjects[] = {
    {"Real_Obj_7_1.png", 625, 246, StartState::Shown, true},
    {"Real_Obj_7_2.png", 210, 165, StartState::ScaleZero, true},
    {"Real_Obj_7_3.png", 966, 391},
    {"Real_Obj_7_4.png", 63, 206},
    {"Real_Obj_7_5.png", 565, 311.88f},
    {"Real_Obj_7_6.png", 840, 300},
    {"Real_Obj_7_7.png", 36, 334},
    {"Real_Obj_7_8.png", 325, 531},
    {"Real_Obj_7_9.png", 995, 215},
    {"Real_Obj_7_10.png", 688, 247},
    {"Real_Obj_7_11.png", 66, 120},
    {"Real_Obj_7_12.png", 148, 234},
};

// Row order is not slot order, so a row's place says nothing about its chain: slot 5 starts with
// icon 11, the last row, and goes on to icon 6. Icon 1 stands where slot 1's icons do, but no
// chain names it.
constexpr search::Row kIcons[] = {
    {"Panel_Object_7_1.png", 249, 51, StartState::ScaleZero, true},
    {"Panel_Object_7_2.png", 378, 53},
    {"Panel_Object_7_3.png", 249, 54},
    {"Panel_Object_7_4.png", 508, 58},
    {"Panel_Object_7_5.png", 639, 58},
    {"Panel_Object_7_6.png", 771, 51, StartState::ScaleZero},
    {"Panel_Object_7_7.png", 250, 60, StartState::ScaleZero},
    {"Panel_Object_7_8.png", 381, 54, StartState::ScaleZero},
    {"Panel_Object_7_9.png", 510, 55, StartState::ScaleZero},
    {"Panel_Object_7_10.png", 637, 49, StartState::ScaleZero},
    {"Panel_Object_7_11.png", 771, 51},
};

}  // namespace

// Gives the const table external linkage; without this line the definition below would be visible
// in this file only.
extern const FollowupRows kFollowupRows7;
// Names tie a chain to its rows, so a renamed picture must change in both places. Numbers need not
// agree within a chain: object 4 goes with icon 3, and its follow-up object 8 with icon 7. Ten of
// the twelve objects are used; decoy 1 and object 2 are left out.
const FollowupRows kFollowupRows7{
    .objects = kObjects,
    .icons = kIcons,
    // first object, first icon, follow-up object, follow-up icon; slots left to right
    .chains = {{
        {"Real_Obj_7_4.png", "Panel_Object_7_3.png", "Real_Obj_7_8.png", "Panel_Object_7_7.png"},
        {"Real_Obj_7_5.png", "Panel_Object_7_2.png", "Real_Obj_7_3.png", "Panel_Object_7_8.png"},
        {"Real_Obj_7_7.png", "Panel_Object_7_4.png", "Real_Obj_7_10.png", "Panel_Object_7_9.png"},
        {"Real_Obj_7_9.png", "Panel_Object_7_5.png", "Real_Obj_7_12.png", "Panel_Object_7_10.png"},
        {"Real_Obj_7_11.png", "Panel_Object_7_11.png", "Real_Obj_7_6.png", "Panel_Object_7_6.png"},
    }},
};

}  // namespace followup
