// Case 8: three objects stand elsewhere than in the first search.

#include "cases/followup/followup_table.h"

namespace followup {
namespace {

using search::StartState;

// Object 5 was placed against a 788-high screen, hence the odd y.
constexpr search::Row kObjects[] = {
    {"Real_Obj_8_1.png", 952, 406, StartState::ScaleZero, true},
    {"Real_Obj_8_2.png", 795, 165},
    {"Real_Obj_8_3.png", 893, 220},
    {"Real_Obj_8_4.png", 626, 400},
    {"Real_Obj_8_5.png", 657, 199.8f},
    {"Real_Obj_8_6.png", 966, 486},
    {"Real_Obj_8_7.png", 529, 380},
    {"Real_Obj_8_8.png", 625, 522},
    {"Real_Obj_8_9.png", 379, 550},
    {"Real_Obj_8_10.png", 170, 345},
    {"Real_Obj_8_11.png", 338, 384},
};

// Here the follow-up icon of slot n is number n + 6, so slots 1 to 5 use icons 7 to 11, and these
// start at scale zero. Icon 3 stands in slot 3's place at (511, 54) but is in no chain; that slot
// starts with icon 4.
constexpr search::Row kIcons[] = {
    {"Panel_Object_8_1.png", 249, 51},
    {"Panel_Object_8_2.png", 378, 53},
    {"Panel_Object_8_3.png", 511, 54, StartState::ScaleZero, true},
    {"Panel_Object_8_4.png", 508, 58},
    {"Panel_Object_8_5.png", 639, 58},
    {"Panel_Object_8_6.png", 771, 51},
    {"Panel_Object_8_7.png", 250, 60, StartState::ScaleZero},
    {"Panel_Object_8_8.png", 381, 54, StartState::ScaleZero},
    {"Panel_Object_8_9.png", 510, 55, StartState::ScaleZero},
    {"Panel_Object_8_10.png", 637, 49, StartState::ScaleZero},
    {"Panel_Object_8_11.png", 771, 51, StartState::ScaleZero},
};

}  // namespace

// Needed before the definition, because a const object would otherwise have internal linkage.
extern const FollowupRows kFollowupRows8;
// Slot order also sets the order of the found marks: objects 6, 5, 3, 7, 4 take indices 0 to 4,
// and their follow-ups 8, 2, 9, 11, 10 take 5 to 9. Moving a chain to another line therefore moves
// both of its marks.
const FollowupRows kFollowupRows8{
    .objects = kObjects,
    .icons = kIcons,
    // first object, first icon, follow-up object, follow-up icon; slots left to right
    .chains = {{
        {"Real_Obj_8_6.png", "Panel_Object_8_1.png", "Real_Obj_8_8.png", "Panel_Object_8_7.png"},
        {"Real_Obj_8_5.png", "Panel_Object_8_2.png", "Real_Obj_8_2.png", "Panel_Object_8_8.png"},
        {"Real_Obj_8_3.png", "Panel_Object_8_4.png", "Real_Obj_8_9.png", "Panel_Object_8_9.png"},
        {"Real_Obj_8_7.png", "Panel_Object_8_5.png", "Real_Obj_8_11.png", "Panel_Object_8_10.png"},
        {"Real_Obj_8_4.png", "Panel_Object_8_6.png", "Real_Obj_8_10.png", "Panel_Object_8_11.png"},
    }},
};

}  // namespace followup
