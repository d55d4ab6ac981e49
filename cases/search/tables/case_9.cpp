// Case 9's first scene; its overlay is the picture of case 10.

#include "cases/object_search/search_table.h"

namespace search {
namespace {

// Two spares stay out of the chains: object 3 starts at scale zero, while object 12 is on show
// from the start.
constexpr Row kObjects[] = {
    {"Real_Obj_9_1.png", 875, 550},
    {"Real_Obj_9_2.png", 109, 272},
    {"Real_Obj_9_3.png", 878, 293, StartState::ScaleZero, true},
    {"Real_Obj_9_4.png", 765, 142},
    {"Real_Obj_9_5.png", 622, 560.41f},
    {"Real_Obj_9_6.png", 188, 443},
    {"Real_Obj_9_7.png", 429, 355},
    {"Real_Obj_9_8.png", 604, 344},
    {"Real_Obj_9_9.png", 770, 435},
    {"Real_Obj_9_10.png", 853, 332},
    {"Real_Obj_9_11.png", 958, 268},
    {"Real_Obj_9_12.png", 465, 401, StartState::Shown, true},
};

// "Panel_Object_9_1.png" starts at 0.6 times the design scale, per axis.
constexpr Row kIcons[] = {
    {"Panel_Object_9_1.png", 249, 51, StartState::DesignTimes, false, 0.6f},
    {"Panel_Object_9_2.png", 378, 53},
    {"Panel_Object_9_3.png", 511, 54, StartState::ScaleZero, true},
    {"Panel_Object_9_4.png", 508, 58},
    {"Panel_Object_9_5.png", 639, 58},
    {"Panel_Object_9_6.png", 771, 51},
    {"Panel_Object_9_7.png", 250, 60, StartState::ScaleZero},
    {"Panel_Object_9_8.png", 381, 54, StartState::ScaleZero},
    {"Panel_Object_9_9.png", 510, 55, StartState::ScaleZero},
    {"Panel_Object_9_10.png", 637, 49, StartState::ScaleZero},
    {"Panel_Object_9_11.png", 771, 51, StartState::ScaleZero},
};

}  // namespace

// Gives the const table external linkage, so other files can refer to it.
extern const SearchTable kSearchCase9;
// The case picture reuses "Real_Obj_9_2.png", which is also slot 1's first object, so a new
// drawing for one changes the other; casePictureScale is set to 0.9 for it here. Icons 7 to 11
// start at scale zero as the second icons of slots 1 to 5, in that order: icon 7 follows icon 1 in
// slot 1.
const SearchTable kSearchCase9{
    .caseNumber = 9,
    .background = "Phase_9_Bg.png",
    .overlay = "Phase_10_Decorate.png",
    .overlayZ = 0,
    .objectZ = 0,
    .iconZ = 3,
    .shutter = {.opens = true},
    .objectFamily = "Real_Obj_9_%d.png",
    .iconFamily = "Panel_Object_9_%d.png",
    .evidenceA = "Pop_obj_9_3.png",
    .evidenceB = "Pop_obj_9_4.png",
    .inertItem = "Helmet.png",
    .activeItem = "Dead-Body.png",
    .adHookOnEvidence = false,
    .casePicture = "Real_Obj_9_2.png",
    .casePictureScale = 0.9f,
    .objects = kObjects,
    .icons = kIcons,
};

}  // namespace search
