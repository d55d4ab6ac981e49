// Case 9: objects 3 and 10 stand elsewhere than in the first search.

#include "cases/followup/followup_table.h"

namespace followup {
namespace {

using search::StartState;

// "Real_Obj_9_12.png" is a shown decoy. Object 5 was placed against a 788-high screen, hence
// the odd y.
constexpr search::Row kObjects[] = {
    {"Real_Obj_9_1.png", 875, 550},     {"Real_Obj_9_2.png", 109, 272, StartState::ScaleZero, true},
    {"Real_Obj_9_3.png", 425, 200},     {"Real_Obj_9_4.png", 765, 142},
    {"Real_Obj_9_5.png", 622, 560.41f}, {"Real_Obj_9_6.png", 188, 443},
    {"Real_Obj_9_7.png", 429, 355},     {"Real_Obj_9_8.png", 604, 344},
    {"Real_Obj_9_9.png", 770, 435},     {"Real_Obj_9_10.png", 45, 325},
    {"Real_Obj_9_11.png", 958, 268},    {"Real_Obj_9_12.png", 465, 401, StartState::Shown, true},
};

constexpr search::Row kIcons[] = {
    {"Panel_Object_9_1.png", 249, 51, StartState::ScaleZero, true},
    {"Panel_Object_9_2.png", 378, 53},
    {"Panel_Object_9_3.png", 249, 54},
    {"Panel_Object_9_4.png", 508, 58},
    {"Panel_Object_9_5.png", 639, 58},
    {"Panel_Object_9_6.png", 771, 51},
    {"Panel_Object_9_7.png", 250, 60, StartState::ScaleZero},
    {"Panel_Object_9_8.png", 381, 54, StartState::ScaleZero},
    {"Panel_Object_9_9.png", 510, 55, StartState::ScaleZero},
    {"Panel_Object_9_10.png", 637, 49, StartState::ScaleZero},
    {"Panel_Object_9_11.png", 771, 51, StartState::ScaleZero},
};

}  // namespace

extern const FollowupRows kFollowupRows9;
const FollowupRows kFollowupRows9{
    .objects = kObjects,
    .icons = kIcons,
    // first object, first icon, follow-up object, follow-up icon; slots left to right
    .chains = {{
        {"Real_Obj_9_3.png", "Panel_Object_9_3.png", "Real_Obj_9_4.png", "Panel_Object_9_7.png"},
        {"Real_Obj_9_5.png", "Panel_Object_9_2.png", "Real_Obj_9_10.png", "Panel_Object_9_8.png"},
        {"Real_Obj_9_7.png", "Panel_Object_9_4.png", "Real_Obj_9_9.png", "Panel_Object_9_9.png"},
        {"Real_Obj_9_6.png", "Panel_Object_9_5.png", "Real_Obj_9_1.png", "Panel_Object_9_10.png"},
        {"Real_Obj_9_8.png", "Panel_Object_9_6.png", "Real_Obj_9_11.png", "Panel_Object_9_11.png"},
    }},
};

}  // namespace followup
