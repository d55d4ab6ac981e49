// Case 1: every picture is named, the overlay draws over the objects, and the search ends a
// second after the tenth find.

#include "cases/object_search/search_table.h"

namespace search {
namespace {

// The two crew spares stay hidden for good; "Real_Crew_Object_3.png" shares the point of
// "Real_Crew_Object_1.png" without ever counting.
constexpr Row kObjects[] = {
    {"Real_Object_1.png", 358, 309},
    {"Real_Object_2.png", 955, 418},
    {"Real_Object_3.png", 793, 574},
    {"Real_Object_4.png", 301, 376},
    {"Real_Object_5.png", 875, 349},
    {"Real_Object_6.png", 158, 262},
    {"Real_Object_7.png", 180, 178},
    {"Real_Object_8.png", 938, 264},
    {"Real_Crew_Object_1.png", 640, 209},
    {"Real_Crew_Object_2.png", 915, 144},
    {"Real_Crew_Object_3.png", 640, 209, StartState::Hidden, true},
    {"Real_Crew_Object_4.png", 507, 151, StartState::Hidden, true},
};

// The hidden crew spares sit on the slots of the two crew icons.
constexpr Row kIcons[] = {
    {"Panel_Object_1.png", 514, 54},
    {"Panel_Object_2.png", 642, 54},
    {"Panel_Object_3.png", 771, 54},
    {"Panel_Object_4.png", 250, 54, StartState::ScaleZero},
    {"Panel_Object_5.png", 382, 54, StartState::ScaleZero},
    {"Panel_Object_6.png", 514, 54, StartState::ScaleZero},
    {"Panel_Object_7.png", 642, 54, StartState::ScaleZero},
    {"Panel_Object_8.png", 771, 54, StartState::ScaleZero},
    {"Crew_Object_1.png", 250, 54},
    {"Crew_Object_2.png", 382, 54},
    {"Crew_Object_3.png", 250, 54, StartState::Hidden, true},
    {"Crew_Object_4.png", 382, 54, StartState::Hidden, true},
};

}  // namespace

extern const SearchTable kSearchCase1;
const SearchTable kSearchCase1{
    .caseNumber = 1,
    .background = "Case_1_Bg.png",
    .overlay = "Case_1_Decorate_Object.png",
    .overlayZ = 4,
    .objectZ = 3,
    .iconZ = 5,
    .shutter = {.opens = true, .downSeconds = 0.2f, .upSeconds = 0.5f, .waitSeconds = 0.5f},
    .hudFont = "SnowForSanta",
    .timeLimitSeconds = 60,
    .clickBeforeHint = true,
    .globalRightCount = true,
    .rightCountLog = "right count is=",
    .winDelaySeconds = 1.0f,
    .evidenceA = "Real_Crew_Object_2.png",
    .evidenceB = "Real_Crew_Object_1.png",
    .inertItem = "Knife.png",
    .activeItem = "Dead-Body.png",
    .clickOnEvidence = true,
    .casePicture = "case_body_1.png",
    .objects = kObjects,
    .icons = kIcons,
};

}  // namespace search
