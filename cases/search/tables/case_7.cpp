// Case 7, the reference first scene.

#include "cases/object_search/search_table.h"

namespace search {
namespace {

// Objects 1 and 4 are both spares outside the chains, but they start differently: 1 is shown at
// once, while 4 starts at scale zero.
constexpr Row kObjects[] = {
    {"Real_Obj_7_1.png", 625, 246, StartState::Shown, true},
    {"Real_Obj_7_2.png", 210, 165},
    {"Real_Obj_7_3.png", 966, 391},
    {"Real_Obj_7_4.png", 63, 206, StartState::ScaleZero, true},
    {"Real_Obj_7_5.png", 565, 311.88f},
    {"Real_Obj_7_6.png", 840, 300},
    {"Real_Obj_7_7.png", 36, 334},
    {"Real_Obj_7_8.png", 325, 531},
    {"Real_Obj_7_9.png", 995, 215},
    {"Real_Obj_7_10.png", 688, 247},
    {"Real_Obj_7_11.png", 66, 120},
    {"Real_Obj_7_12.png", 148, 234},
};

// "Panel_Object_7_1.png" keeps 0.8 on every window, while the other icons follow the window scale.
constexpr Row kIcons[] = {
    {"Panel_Object_7_1.png", 249, 51, StartState::UniformScale, false, 0.8f},
    {"Panel_Object_7_2.png", 378, 53},
    {"Panel_Object_7_3.png", 511, 54, StartState::ScaleZero, true},
    {"Panel_Object_7_4.png", 508, 58},
    {"Panel_Object_7_5.png", 639, 58},
    {"Panel_Object_7_6.png", 771, 51, StartState::ScaleZero},
    {"Panel_Object_7_7.png", 250, 60, StartState::ScaleZero},
    {"Panel_Object_7_8.png", 381, 54, StartState::ScaleZero},
    {"Panel_Object_7_9.png", 510, 55, StartState::ScaleZero},
    {"Panel_Object_7_10.png", 637, 49, StartState::ScaleZero},
    {"Panel_Object_7_11.png", 771, 51},
};

}  // namespace

// Gives the const table external linkage, so other files can refer to it.
extern const SearchTable kSearchCase7;
// In slot 5 the higher icon number comes first: icon 11 starts shown for object 11, and icon 6
// waits at scale zero for object 6. The other four slots go from a lower number to a higher one,
// so the start states cannot be derived from numbering and must be checked against the chains. One
// picture file is both evidenceB and the case picture.
const SearchTable kSearchCase7{
    .caseNumber = 7,
    .background = "Phase_7_Bg.png",
    .overlay = "Phase_7_Decorate.png",
    .overlayZ = 0,
    .objectZ = 0,
    .iconZ = 3,
    .shutter = {.opens = true},
    .objectFamily = "Real_Obj_7_%d.png",
    .iconFamily = "Panel_Object_7_%d.png",
    .evidenceA = "Pop_obj_7_3.png",
    .evidenceB = "Pop_obj_7_4.png",
    .inertItem = "Bat.png",
    .activeItem = "Dead-Body.png",
    .clickOnEvidence = true,
    .casePicture = "Pop_obj_7_4.png",
    .objects = kObjects,
    .icons = kIcons,
};

}  // namespace search
