// Case 6's second scene.

#include "cases/followup/followup_table.h"

namespace followup {
namespace {

using search::StartState;

// Objects 2 and 12 share one point; 12, made later, draws on top. "Real_Obj_6_6.png" is a
// shown decoy.
constexpr search::Row kObjects[] = {
    {"Real_Obj_6_1.png", 658, 173, StartState::ScaleZero, true},
    {"Real_Obj_6_2.png", 742, 254},
    {"Real_Obj_6_3.png", 764, 161},
    {"Real_Obj_6_4.png", 872, 110},
    {"Real_Obj_6_5.png", 565, 345},
    {"Real_Obj_6_6.png", 655, 369, StartState::Shown, true},
    {"Real_Obj_6_7.png", 167, 310},
    {"Real_Obj_6_8.png", 466, 290},
    {"Real_Obj_6_9.png", 277, 200},
    {"Real_Obj_6_10.png", 628, 255},
    {"Real_Obj_6_11.png", 502, 204},
    {"Real_Obj_6_12.png", 742, 254},
};

// The rows marked true, icons 1 and 5 here and objects 1 and 6 above, are the ones no chain names.
// The five first icons carry no start state, while the five follow-up icons start at scale zero
// almost on top of them. In slot 4, icon 10 at (639, 58) shrinks away when object 4 is found, and
// icon 11 grows at (639, 51).
constexpr search::Row kIcons[] = {
    {"Panel_Object_6_1.png", 249, 51, StartState::ScaleZero, true},
    {"Panel_Object_6_2.png", 378, 53},
    {"Panel_Object_6_3.png", 771, 50},
    {"Panel_Object_6_4.png", 508, 58},
    {"Panel_Object_6_5.png", 639, 58, StartState::ScaleZero, true},
    {"Panel_Object_6_6.png", 771, 51, StartState::ScaleZero},
    {"Panel_Object_6_7.png", 250, 62, StartState::ScaleZero},
    {"Panel_Object_6_8.png", 381, 54, StartState::ScaleZero},
    {"Panel_Object_6_9.png", 510, 55, StartState::ScaleZero},
    {"Panel_Object_6_10.png", 639, 58},
    {"Panel_Object_6_11.png", 639, 51, StartState::ScaleZero},
    {"Panel_Object_6_12.png", 249, 51},
};

}  // namespace

// A const at namespace scope is local to its file, so this extern declaration has to come first
// for other files to link to the table.
extern const FollowupRows kFollowupRows6;
// Objects 12 and 2 share a point but belong to slots 1 and 2. Once object 5 has opened slot 2, one
// touch inside both boxes finds both.
const FollowupRows kFollowupRows6{
    .objects = kObjects,
    .icons = kIcons,
    // first object, first icon, follow-up object, follow-up icon; slots left to right
    .chains = {{
        {"Real_Obj_6_12.png", "Panel_Object_6_12.png", "Real_Obj_6_9.png", "Panel_Object_6_7.png"},
        {"Real_Obj_6_5.png", "Panel_Object_6_2.png", "Real_Obj_6_2.png", "Panel_Object_6_8.png"},
        {"Real_Obj_6_7.png", "Panel_Object_6_4.png", "Real_Obj_6_11.png", "Panel_Object_6_9.png"},
        {"Real_Obj_6_4.png", "Panel_Object_6_10.png", "Real_Obj_6_10.png", "Panel_Object_6_11.png"},
        {"Real_Obj_6_8.png", "Panel_Object_6_3.png", "Real_Obj_6_3.png", "Panel_Object_6_6.png"},
    }},
};

}  // namespace followup
