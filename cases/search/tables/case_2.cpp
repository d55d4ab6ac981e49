// Case 2: named pictures and no shutter; the crime picture shows at once.

#include "cases/object_search/search_table.h"

namespace search {
namespace {

// Created 5 to 12, then 3, then 2. No spares.
constexpr Row kObjects[] = {
    {"Real_Obj_2_5.png", 906, 293},  {"Real_Obj_2_6.png", 44, 263},
    {"Real_Obj_2_7.png", 474, 259},  {"Real_Obj_2_8.png", 1015, 339},
    {"Real_Obj_2_9.png", 889, 539},  {"Real_Obj_2_10.png", 972, 166},
    {"Real_Obj_2_11.png", 698, 218}, {"Real_Obj_2_12.png", 351, 181},
    {"Real_Obj_2_3.png", 877, 185},  {"Real_Obj_2_2.png", 610, 155},
};

// Rows run parallel to kObjects, so an object's icon has the same index. Two icons share each
// slot: at x 250 "Panel_Obj_2_3.png" shows first and "Panel_Obj_2_8.png" waits at scale zero, the
// order slot 1 has in chains.cpp.
constexpr Row kIcons[] = {
    {"Panel_Obj_2_5.png", 514, 54},
    {"Panel_Obj_2_6.png", 642, 54},
    {"Panel_Obj_2_7.png", 771, 54},
    {"Panel_Obj_2_8.png", 250, 54, StartState::ScaleZero},
    {"Panel_Obj_2_9.png", 382, 54, StartState::ScaleZero},
    {"Panel_Obj_2_10.png", 514, 54, StartState::ScaleZero},
    {"Panel_Obj_2_11.png", 642, 54, StartState::ScaleZero},
    {"Panel_Obj_2_12.png", 771, 54, StartState::ScaleZero},
    {"Panel_Obj_2_3.png", 250, 54},
    {"Panel_Obj_2_2.png", 382, 54},
};

}  // namespace

// Gives the const table external linkage; otherwise it would stay local to this file.
extern const SearchTable kSearchCase2;
// A whole count above nine is at least ten, which equals the rows in kObjects and the objects in
// the five chains, so adding or dropping an object touches the win rule too.
const SearchTable kSearchCase2{
    .caseNumber = 2,
    .background = "Case_2_Bg.png",
    .overlay = "Case_2_Decorate.png",
    .overlayZ = 4,
    .objectZ = 3,
    .iconZ = 5,
    .winRule = WinRule::RightCountAboveNine,
    .evidenceA = "Real_Crew_Object_2.png",
    .evidenceB = "Real_Crew_Object_1.png",
    .inertItem = "Knife.png",
    .activeItem = "Dead-Body.png",
    .casePicture = "case_body_1.png",
    .objects = kObjects,
    .icons = kIcons,
};

}  // namespace search
