// Case 11: icons above the object box, which moves to z 3, and a lower bottom bar.

#include "cases/object_search/search_table.h"

namespace search {
namespace {

// The closing true marks a spare: objects 4 and 12 are shown from the start, but no chain in
// chains.cpp names them, so the ten unmarked rows are the ones to find. Renaming a picture here
// means renaming it in the case 11 chains as well.
constexpr Row kObjects[] = {
    {"Real_Obj_11_1.png", 589, 262},  {"Real_Obj_11_2.png", 755, 141},
    {"Real_Obj_11_3.png", 212, 179},  {"Real_Obj_11_4.png", 940, 310, StartState::Shown, true},
    {"Real_Obj_11_5.png", 470, 310},  {"Real_Obj_11_6.png", 576, 271},
    {"Real_Obj_11_7.png", 872, 108},  {"Real_Obj_11_8.png", 240, 260},
    {"Real_Obj_11_9.png", 866, 95},   {"Real_Obj_11_10.png", 70, 281},
    {"Real_Obj_11_11.png", 495, 550}, {"Real_Obj_11_12.png", 70, 155, StartState::Shown, true},
};

// "Panel_Object_11_4.png" and "Panel_Object_11_12.png" are spares on used slots.
constexpr Row kIcons[] = {
    {"Panel_Object_11_1.png", 249, 51, StartState::ScaleZero},
    {"Panel_Object_11_2.png", 378, 53, StartState::ScaleZero},
    {"Panel_Object_11_3.png", 508, 58},
    {"Panel_Object_11_4.png", 508, 58, StartState::ScaleZero, true},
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

// A const at namespace scope is local to its file by default; this declaration gives the table
// external linkage.
extern const SearchTable kSearchCase11;
// Object and icon numbers agree in this case: 7 gives slot 1's first pair, "Real_Obj_11_7.png" and
// "Panel_Object_11_7.png", and 1 gives its second pair, whose icon starts at scale zero on nearly
// the same point. "Real_Obj_11_2.png" has three uses: evidenceB, case picture and slot 2's second
// object.
const SearchTable kSearchCase11{
    .caseNumber = 11,
    .background = "Case_11_Bg.png",
    .overlay = "Case_8_Decorat.png",
    .overlayZ = 0,
    .objectZ = 0,
    .iconZ = 5,
    .shutter = {.opens = true},
    .objectFamily = "Real_Obj_11_%d.png",
    .iconFamily = "Panel_Object_11_%d.png",
    .bottomBarY = 60,
    .boxZ = 3,
    .evidenceA = "Real_Obj_11_1.png",
    .evidenceB = "Real_Obj_11_2.png",
    .evidenceBScale = 0.7f,
    .inertItem = "Bat.png",
    .activeItem = "Dead-Body.png",
    .casePicture = "Real_Obj_11_2.png",
    .objects = kObjects,
    .icons = kIcons,
};

}  // namespace search
