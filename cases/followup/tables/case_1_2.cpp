// Case 1: the two crew objects that stay hidden in the first search are the first finds here.

#include "cases/followup/followup_table.h"

namespace followup {
namespace {

using search::StartState;

// There are no spares: the ten rows fill the five chains with two objects each. The crew pictures
// are created last although they head slots 1 and 2, so row order says nothing about the order of
// finds.
constexpr search::Row kObjects[] = {
    {"Real_Object_1.png", 358, 309},      {"Real_Object_2.png", 955, 418},
    {"Real_Object_3.png", 793, 574},      {"Real_Object_4.png", 301, 376},
    {"Real_Object_5.png", 875, 349},      {"Real_Object_6.png", 158, 262},
    {"Real_Object_7.png", 180, 178},      {"Real_Object_8.png", 938, 264},
    {"Real_Crew_Object_3.png", 300, 188}, {"Real_Crew_Object_4.png", 916, 148},
};

// Five x positions serve ten icons. At x 250, for example, "Crew_Object_3.png" is the first icon
// and "Panel_Object_4.png" starts at scale zero in the same spot, so the two do not show together
// at the start.
constexpr search::Row kIcons[] = {
    {"Panel_Object_1.png", 514, 54},
    {"Panel_Object_2.png", 642, 54},
    {"Panel_Object_3.png", 771, 54},
    {"Panel_Object_4.png", 250, 54, StartState::ScaleZero},
    {"Panel_Object_5.png", 382, 54, StartState::ScaleZero},
    {"Panel_Object_6.png", 514, 54, StartState::ScaleZero},
    {"Panel_Object_7.png", 642, 54, StartState::ScaleZero},
    {"Panel_Object_8.png", 771, 54, StartState::ScaleZero},
    {"Crew_Object_3.png", 250, 54},
    {"Crew_Object_4.png", 382, 54},
};

}  // namespace

// Without this line the const definition below would be invisible to all_rows.cpp.
extern const FollowupRows kFollowupRows1;
// The order of the blocks is also the hint order, so swapping two of them changes more than the
// panel slot.
const FollowupRows kFollowupRows1{
    .objects = kObjects,
    .icons = kIcons,
    // first object, first icon, follow-up object, follow-up icon; slots left to right
    .chains = {{
        {"Real_Crew_Object_3.png", "Crew_Object_3.png", "Real_Object_4.png", "Panel_Object_4.png"},
        {"Real_Crew_Object_4.png", "Crew_Object_4.png", "Real_Object_5.png", "Panel_Object_5.png"},
        {"Real_Object_1.png", "Panel_Object_1.png", "Real_Object_6.png", "Panel_Object_6.png"},
        {"Real_Object_2.png", "Panel_Object_2.png", "Real_Object_7.png", "Panel_Object_7.png"},
        {"Real_Object_3.png", "Panel_Object_3.png", "Real_Object_8.png", "Panel_Object_8.png"},
    }},
};

}  // namespace followup
