// Case 11's second scene.

#include "cases/followup/followup_table.h"

namespace followup {
namespace {

using search::StartState;

// "Real_Obj_11_12.png" is a shown decoy.
constexpr search::Row kObjects[] = {
    {"Real_Obj_11_1.png", 589, 262},  {"Real_Obj_11_2.png", 755, 141, StartState::ScaleZero, true},
    {"Real_Obj_11_3.png", 212, 179},  {"Real_Obj_11_4.png", 940, 310},
    {"Real_Obj_11_5.png", 470, 310},  {"Real_Obj_11_6.png", 576, 271},
    {"Real_Obj_11_7.png", 872, 108},  {"Real_Obj_11_8.png", 240, 260},
    {"Real_Obj_11_9.png", 866, 95},   {"Real_Obj_11_10.png", 70, 281},
    {"Real_Obj_11_11.png", 495, 550}, {"Real_Obj_11_12.png", 70, 155, StartState::Shown, true},
};

// Creation order is not slot order here. Icons 7 and 8 open the two leftmost slots, while their
// follow-up icons 1 and 4 come earlier in the list and start at scale zero. Five first icons, five
// follow-up icons and the spares 2 and 12 make up the twelve rows.
constexpr search::Row kIcons[] = {
    {"Panel_Object_11_1.png", 249, 51, StartState::ScaleZero},
    {"Panel_Object_11_2.png", 378, 53, StartState::ScaleZero, true},
    {"Panel_Object_11_3.png", 508, 58},
    {"Panel_Object_11_4.png", 381, 54, StartState::ScaleZero},
    {"Panel_Object_11_5.png", 639, 58, StartState::ScaleZero},
    {"Panel_Object_11_6.png", 771, 51},
    {"Panel_Object_11_7.png", 250, 62},
    {"Panel_Object_11_8.png", 381, 54},
    {"Panel_Object_11_9.png", 503, 55, StartState::ScaleZero},
    {"Panel_Object_11_10.png", 637, 49},
    {"Panel_Object_11_11.png", 772, 53, StartState::ScaleZero},
    {"Panel_Object_11_12.png", 772, 53, StartState::ScaleZero, true},
};

}  // namespace

// Needed ahead of the definition, because const alone would keep the object private to this source
// file.
extern const FollowupRows kFollowupRows11;
// Each object goes with the icon of its own number, so slot 1 runs from object 7 and icon 7 to
// object 1 and icon 1. Objects 7 and 9 belong to different slots but stand only 6 by 13 units
// apart, at (872, 108) and (866, 95), so moving either one changes how the two pictures overlap or
// part.
const FollowupRows kFollowupRows11{
    .objects = kObjects,
    .icons = kIcons,
    // first object, first icon, follow-up object, follow-up icon; slots left to right
    .chains = {{
        {"Real_Obj_11_7.png", "Panel_Object_11_7.png", "Real_Obj_11_1.png",
         "Panel_Object_11_1.png"},
        {"Real_Obj_11_8.png", "Panel_Object_11_8.png", "Real_Obj_11_4.png",
         "Panel_Object_11_4.png"},
        {"Real_Obj_11_3.png", "Panel_Object_11_3.png", "Real_Obj_11_9.png",
         "Panel_Object_11_9.png"},
        {"Real_Obj_11_10.png", "Panel_Object_11_10.png", "Real_Obj_11_5.png",
         "Panel_Object_11_5.png"},
        {"Real_Obj_11_6.png", "Panel_Object_11_6.png", "Real_Obj_11_11.png",
         "Panel_Object_11_11.png"},
    }},
};

}  // namespace followup
