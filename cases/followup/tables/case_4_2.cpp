// Case 4: eleven objects, twelve icons.

#include "cases/followup/followup_table.h"

namespace followup {
namespace {

using search::StartState;

// "Real_Obj_4_2.png" is the only spare.
constexpr search::Row kObjects[] = {
    {"Real_Obj_4_1.png", 975, 131},  {"Real_Obj_4_2.png", 636, 153, StartState::ScaleZero, true},
    {"Real_Obj_4_3.png", 943, 393},  {"Real_Obj_4_4.png", 51, 400},
    {"Real_Obj_4_5.png", 757, 316},  {"Real_Obj_4_6.png", 645, 335},
    {"Real_Obj_4_7.png", 978, 299},  {"Real_Obj_4_8.png", 411, 147},
    {"Real_Obj_4_9.png", 431, 470},  {"Real_Obj_4_10.png", 102, 183},
    {"Real_Obj_4_11.png", 324, 282},
};

// Icon 1 lies transparent under icon 6 in the first slot: it is there but never seen.
constexpr search::Row kIcons[] = {
    {"Panel_Object_4_1.png", 249, 51, StartState::Transparent, true},
    {"Panel_Object_4_2.png", 378, 53, StartState::ScaleZero},
    {"Panel_Object_4_3.png", 508, 58},
    {"Panel_Object_4_4.png", 639, 58, StartState::ScaleZero, true},
    {"Panel_Object_4_5.png", 639, 58, StartState::ScaleZero},
    {"Panel_Object_4_6.png", 249, 51},
    {"Panel_Object_4_7.png", 250, 62, StartState::ScaleZero},
    {"Panel_Object_4_8.png", 381, 54},
    {"Panel_Object_4_9.png", 503, 55, StartState::ScaleZero},
    {"Panel_Object_4_10.png", 637, 49},
    {"Panel_Object_4_11.png", 772, 53, StartState::ScaleZero},
    {"Panel_Object_4_12.png", 772, 53},
};

}  // namespace

extern const FollowupRows kFollowupRows4;
const FollowupRows kFollowupRows4{
    .objects = kObjects,
    .icons = kIcons,
    // first object, first icon, follow-up object, follow-up icon; slots left to right
    .chains = {{
        {"Real_Obj_4_4.png", "Panel_Object_4_6.png", "Real_Obj_4_9.png", "Panel_Object_4_7.png"},
        {"Real_Obj_4_8.png", "Panel_Object_4_8.png", "Real_Obj_4_6.png", "Panel_Object_4_2.png"},
        {"Real_Obj_4_5.png", "Panel_Object_4_3.png", "Real_Obj_4_10.png", "Panel_Object_4_9.png"},
        {"Real_Obj_4_1.png", "Panel_Object_4_10.png", "Real_Obj_4_7.png", "Panel_Object_4_5.png"},
        {"Real_Obj_4_3.png", "Panel_Object_4_12.png", "Real_Obj_4_11.png", "Panel_Object_4_11.png"},
    }},
};

}  // namespace followup
