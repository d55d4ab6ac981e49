// Case 2: "Real_Obj_2_3.png" moves and "Real_Obj_2_4.png" joins the search.

#include "cases/followup/followup_table.h"

namespace followup {
namespace {

using search::StartState;

// Pictures 3 and 4 come last, after 5 to 12, so a row's index does not give its picture number:
// row 0 is picture 5. Names here have to be written out, not derived from the index.
constexpr search::Row kObjects[] = {
    {"Real_Obj_2_5.png", 906, 293},  {"Real_Obj_2_6.png", 44, 263},
    {"Real_Obj_2_7.png", 474, 259},  {"Real_Obj_2_8.png", 1015, 339},
    {"Real_Obj_2_9.png", 889, 539},  {"Real_Obj_2_10.png", 972, 166},
    {"Real_Obj_2_11.png", 698, 218}, {"Real_Obj_2_12.png", 351, 181},
    {"Real_Obj_2_3.png", 920, 152},  {"Real_Obj_2_4.png", 985, 409},
};

// The icon prefix is "Panel_Obj_2_", unlike the "Panel_Object_" of the other cases. Icons 3 to 7
// start in view, and icons 8 to 12 start at scale zero on the same five positions.
constexpr search::Row kIcons[] = {
    {"Panel_Obj_2_5.png", 514, 54},
    {"Panel_Obj_2_6.png", 642, 54},
    {"Panel_Obj_2_7.png", 771, 54},
    {"Panel_Obj_2_8.png", 250, 54, StartState::ScaleZero},
    {"Panel_Obj_2_9.png", 382, 54, StartState::ScaleZero},
    {"Panel_Obj_2_10.png", 514, 54, StartState::ScaleZero},
    {"Panel_Obj_2_11.png", 642, 54, StartState::ScaleZero},
    {"Panel_Obj_2_12.png", 771, 54, StartState::ScaleZero},
    {"Panel_Obj_2_3.png", 250, 54},
    {"Panel_Obj_2_4.png", 382, 54},
};

}  // namespace

// Makes the const object visible to other source files, which const would otherwise prevent.
extern const FollowupRows kFollowupRows2;
// Each follow-up number is the first number plus 5, for both object and icon: slot 1 goes from 3
// to 8, slot 5 from 7 to 12.
const FollowupRows kFollowupRows2{
    .objects = kObjects,
    .icons = kIcons,
    // first object, first icon, follow-up object, follow-up icon; slots left to right
    .chains = {{
        {"Real_Obj_2_3.png", "Panel_Obj_2_3.png", "Real_Obj_2_8.png", "Panel_Obj_2_8.png"},
        {"Real_Obj_2_4.png", "Panel_Obj_2_4.png", "Real_Obj_2_9.png", "Panel_Obj_2_9.png"},
        {"Real_Obj_2_5.png", "Panel_Obj_2_5.png", "Real_Obj_2_10.png", "Panel_Obj_2_10.png"},
        {"Real_Obj_2_6.png", "Panel_Obj_2_6.png", "Real_Obj_2_11.png", "Panel_Obj_2_11.png"},
        {"Real_Obj_2_7.png", "Panel_Obj_2_7.png", "Real_Obj_2_12.png", "Panel_Obj_2_12.png"},
    }},
};

}  // namespace followup
