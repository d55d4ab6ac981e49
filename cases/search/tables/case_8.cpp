// Case 8's first scene.

#include "cases/object_search/search_table.h"

namespace search {
namespace {

// "Real_Obj_8_3.png" is a shown decoy: a tap on it alone is a miss.
constexpr Row kObjects[] = {
    {"Real_Obj_8_1.png", 952, 406},
    {"Real_Obj_8_2.png", 210, 165},
    {"Real_Obj_8_3.png", 893, 220, StartState::Shown, true},
    {"Real_Obj_8_4.png", 626, 400},
    {"Real_Obj_8_5.png", 657, 199.80f},
    {"Real_Obj_8_6.png", 966, 525},
    {"Real_Obj_8_7.png", 529, 350},
    {"Real_Obj_8_8.png", 625, 522},
    {"Real_Obj_8_9.png", 379, 550},
    {"Real_Obj_8_10.png", 170, 345},
    {"Real_Obj_8_11.png", 338, 384},
};

// Icons 1, 2, 3, 5 and 6 start shown for the first objects of the five slots; 7 to 11 start at
// scale zero for the second ones. Icon 4 is a spare close to slot 3's point.
constexpr Row kIcons[] = {
    {"Panel_Object_8_1.png", 249, 51},
    {"Panel_Object_8_2.png", 378, 53},
    {"Panel_Object_8_3.png", 511, 54},
    {"Panel_Object_8_4.png", 508, 58, StartState::ScaleZero, true},
    {"Panel_Object_8_5.png", 639, 58},
    {"Panel_Object_8_6.png", 771, 51},
    {"Panel_Object_8_7.png", 250, 60, StartState::ScaleZero},
    {"Panel_Object_8_8.png", 381, 54, StartState::ScaleZero},
    {"Panel_Object_8_9.png", 510, 55, StartState::ScaleZero},
    {"Panel_Object_8_10.png", 637, 49, StartState::ScaleZero},
    {"Panel_Object_8_11.png", 771, 51, StartState::ScaleZero},
};

}  // namespace

// Gives the const table external linkage; a plain const would be local to this file.
extern const SearchTable kSearchCase8;
// The same number in both families does not mean a pair: icon 1 belongs to object 6, and object 1
// has icon 3. The ten objects left after the decoy fill the five chains exactly, so none can be
// dropped without a replacement in chains.cpp.
const SearchTable kSearchCase8{
    .caseNumber = 8,
    .background = "Phase_8_Bg.png",
    .overlay = "Phase_8_Decorate.png",
    .overlayZ = 0,
    .objectZ = 0,
    .iconZ = 3,
    .shutter = {.opens = true},
    .objectFamily = "Real_Obj_8_%d.png",
    .iconFamily = "Panel_Object_8_%d.png",
    .resumeClicks = false,
    .evidenceA = "Pop_obj_8_4.png",
    .evidenceB = "Pop_obj_8_3.png",
    .inertItem = "Book.png",
    .activeItem = "Dead-Body.png",
    .casePicture = "case_body_1.png",
    .objects = kObjects,
    .icons = kIcons,
};

}  // namespace search
