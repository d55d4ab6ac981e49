// Case 3's second scene.

#include "cases/followup/followup_table.h"

namespace followup {
namespace {

using search::StartState;

// "Real_Obj_3_8.png" is a shown decoy. "Real_Obj_3_5.png" sits above the play band, so only
// the lower edge of its picture can be tapped.
constexpr search::Row kObjects[] = {
    {"Real_Obj_3_1.png", 200, 257, StartState::ScaleZero, true},
    {"Real_Obj_3_2.png", 1002, 146},
    {"Real_Obj_3_3.png", 836, 87},
    {"Real_Obj_3_4.png", 16, 137},
    {"Real_Obj_3_5.png", 1023, 600},
    {"Real_Obj_3_6.png", 371, 495},
    {"Real_Obj_3_7.png", 698, 213},
    {"Real_Obj_3_8.png", 383, 391, StartState::Shown, true},
    {"Real_Obj_3_9.png", 120, 133},
    {"Real_Obj_3_10.png", 299, 392},
    {"Real_Obj_3_11.png", 619, 538},
    {"Real_Obj_3_12.png", 414, 301},
};

// Two spare icons lie in used slots and never grow.
constexpr search::Row kIcons[] = {
    {"Panel_Object_3_1.png", 250, 54},
    {"Panel_Object_3_2.png", 382, 54, StartState::ScaleZero, true},
    {"Panel_Object_3_3.png", 514, 54},
    {"Panel_Object_3_4.png", 514, 54, StartState::ScaleZero},
    {"Panel_Object_3_5.png", 250, 54, StartState::ScaleZero},
    {"Panel_Object_3_6.png", 514, 54, StartState::ScaleZero, true},
    {"Panel_Object_3_7.png", 642, 54},
    {"Panel_Object_3_8.png", 642, 54, StartState::ScaleZero},
    {"Panel_Object_3_9.png", 771, 54},
    {"Panel_Object_3_10.png", 771, 54, StartState::ScaleZero},
    {"Panel_Object_3_11.png", 382, 53},
    {"Panel_Object_3_12.png", 382, 53, StartState::ScaleZero},
};

}  // namespace

extern const FollowupRows kFollowupRows3;
const FollowupRows kFollowupRows3{
    .objects = kObjects,
    .icons = kIcons,
    // first object, first icon, follow-up object, follow-up icon; slots left to right
    .chains = {{
        {"Real_Obj_3_4.png", "Panel_Object_3_1.png", "Real_Obj_3_3.png", "Panel_Object_3_5.png"},
        {"Real_Obj_3_2.png", "Panel_Object_3_11.png", "Real_Obj_3_5.png", "Panel_Object_3_12.png"},
        {"Real_Obj_3_7.png", "Panel_Object_3_3.png", "Real_Obj_3_6.png", "Panel_Object_3_4.png"},
        {"Real_Obj_3_10.png", "Panel_Object_3_7.png", "Real_Obj_3_9.png", "Panel_Object_3_8.png"},
        {"Real_Obj_3_12.png", "Panel_Object_3_9.png", "Real_Obj_3_11.png", "Panel_Object_3_10.png"},
    }},
};

}  // namespace followup
