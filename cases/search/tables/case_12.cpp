// Case 12: the layout of case 11 with its own pictures.

#include "cases/object_search/search_table.h"

namespace search {
namespace {

// Objects 4 and 12 are shown spares that no chain names. The picture of object 12 is needed all
// the same, because the table below also uses it as evidenceB.
constexpr Row kObjects[] = {
    {"Real_Obj_12_1.png", 563, 220}, {"Real_Obj_12_2.png", 425, 394},
    {"Real_Obj_12_3.png", 181, 181}, {"Real_Obj_12_4.png", 184, 259, StartState::Shown, true},
    {"Real_Obj_12_5.png", 656, 204}, {"Real_Obj_12_6.png", 1000, 212},
    {"Real_Obj_12_7.png", 700, 142}, {"Real_Obj_12_8.png", 743, 219},
    {"Real_Obj_12_9.png", 947, 301}, {"Real_Obj_12_10.png", 358, 182},
    {"Real_Obj_12_11.png", 19, 273}, {"Real_Obj_12_12.png", 342, 306, StartState::Shown, true},
};

// The icon points are those of case 11.
constexpr Row kIcons[] = {
    {"Panel_Object_12_1.png", 249, 51, StartState::ScaleZero},
    {"Panel_Object_12_2.png", 378, 53, StartState::ScaleZero},
    {"Panel_Object_12_3.png", 508, 58},
    {"Panel_Object_12_4.png", 508, 58, StartState::ScaleZero, true},
    {"Panel_Object_12_5.png", 639, 58, StartState::ScaleZero},
    {"Panel_Object_12_6.png", 771, 51},
    {"Panel_Object_12_7.png", 250, 62},
    {"Panel_Object_12_8.png", 381, 54},
    {"Panel_Object_12_9.png", 503, 55, StartState::ScaleZero},
    {"Panel_Object_12_10.png", 637, 49},
    {"Panel_Object_12_11.png", 772, 53, StartState::ScaleZero},
    {"Panel_Object_12_12.png", 772, 53, StartState::ScaleZero, true},
};

}  // namespace

// Without this declaration the const definition would have internal linkage, and no other file
// could link to it.
extern const SearchTable kSearchCase12;
// Icons at z 5 lie above the box at z 3, which lies above the objects and overlay at 0. The case
// picture is a file of case 5, where it is slot 3's first object, so replacing that picture
// changes both cases.
const SearchTable kSearchCase12{
    .caseNumber = 12,
    .background = "Case_12_Bg.png",
    .overlay = "Case_7_Decorate.png",
    .overlayZ = 0,
    .objectZ = 0,
    .iconZ = 5,
    .shutter = {.opens = true},
    .objectFamily = "Real_Obj_12_%d.png",
    .iconFamily = "Panel_Object_12_%d.png",
    .bottomBarY = 60,
    .boxZ = 3,
    .evidenceA = "Real_Obj_12_1.png",
    .evidenceB = "Real_Obj_12_12.png",
    .evidenceBScale = 0.9f,
    .inertItem = "Bat.png",
    .activeItem = "Dead-Body.png",
    .casePicture = "Real_Obj_5_2.png",
    .objects = kObjects,
    .icons = kIcons,
};

}  // namespace search
