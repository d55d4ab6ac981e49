// Case 5's second scene.

#include "cases/followup/followup_table.h"

namespace followup {
namespace {

using search::StartState;

// "Real_Obj_5_2.png" is the only spare.
constexpr search::Row kObjects[] = {
    {"Real_Obj_5_1.png", 838, 110},  {"Real_Obj_5_2.png", 634, 171, StartState::ScaleZero, true},
    {"Real_Obj_5_3.png", 454, 425},  {"Real_Obj_5_4.png", 924, 215},
    {"Real_Obj_5_5.png", 175, 364},  {"Real_Obj_5_6.png", 378, 174},
    {"Real_Obj_5_7.png", 732, 438},  {"Real_Obj_5_8.png", 777, 233},
    {"Real_Obj_5_9.png", 234, 187},  {"Real_Obj_5_10.png", 761, 266},
    {"Real_Obj_5_11.png", 614, 315},
};

// Icons 3 and 4 share the exact position (508, 58). Only icon 4 is in a chain; icon 3 is a spare
// at scale zero, so it does not cover the other. The first icons, from left to right, are 7, 8, 4,
// 10 and 6.
constexpr search::Row kIcons[] = {
    {"Panel_Object_5_1.png", 249, 51, StartState::ScaleZero},
    {"Panel_Object_5_2.png", 378, 53, StartState::ScaleZero},
    {"Panel_Object_5_3.png", 508, 58, StartState::ScaleZero, true},
    {"Panel_Object_5_4.png", 508, 58},
    {"Panel_Object_5_5.png", 639, 58, StartState::ScaleZero},
    {"Panel_Object_5_6.png", 771, 51},
    {"Panel_Object_5_7.png", 250, 62},
    {"Panel_Object_5_8.png", 381, 54},
    {"Panel_Object_5_9.png", 503, 55, StartState::ScaleZero},
    {"Panel_Object_5_10.png", 637, 49},
    {"Panel_Object_5_11.png", 772, 53, StartState::ScaleZero},
};

}  // namespace

// External linkage has to be stated, since all_rows.cpp takes the address of this const object.
extern const FollowupRows kFollowupRows5;
// In none of the ten pairs do object and icon share a number: slot 1 pairs object 8 with icon 7,
// then object 6 with icon 1. Matching them by number would light the wrong icon. The spans only
// refer to the arrays above, which have static storage and so outlive every use of the rows.
const FollowupRows kFollowupRows5{
    .objects = kObjects,
    .icons = kIcons,
    // first object, first icon, follow-up object, follow-up icon; slots left to right
    .chains = {{
        {"Real_Obj_5_8.png", "Panel_Object_5_7.png", "Real_Obj_5_6.png", "Panel_Object_5_1.png"},
        {"Real_Obj_5_1.png", "Panel_Object_5_8.png", "Real_Obj_5_5.png", "Panel_Object_5_2.png"},
        {"Real_Obj_5_7.png", "Panel_Object_5_4.png", "Real_Obj_5_10.png", "Panel_Object_5_9.png"},
        {"Real_Obj_5_11.png", "Panel_Object_5_10.png", "Real_Obj_5_4.png", "Panel_Object_5_5.png"},
        {"Real_Obj_5_9.png", "Panel_Object_5_6.png", "Real_Obj_5_3.png", "Panel_Object_5_11.png"},
    }},
};

}  // namespace followup
