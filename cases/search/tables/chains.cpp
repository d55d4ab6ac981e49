// The five chain slots of every first scene, slot 1 (left) to 5 (right). Slot order is the order
// in which the judge tests the blocks and in which a hint looks for the next unfound object.

#include "cases/search/first_scene_tables.h"
#include "kit/case_number.h"

namespace search {
namespace {

// An entry reads first object, its icon, second object, its icon. Case 4's slot 1 thus lists
// "Real_Obj_4_2.png" with "Panel_Object_4_1.png", then "Real_Obj_4_9.png" with
// "Panel_Object_4_7.png". Five slots of two make ten objects a case, none listed twice within it.
// The names have to match the rows of the case's own table, and rows marked spare there do not
// appear here. In those tables the second icon of a slot starts at scale zero, so swapping the
// pairs of an entry means swapping the start states too. Blocks stand in case order, because their
// position is the lookup key.
constexpr std::array<ChainTable, kLastCase> kChains{{
    // Case 1.
    {{
        {"Real_Crew_Object_1.png", "Crew_Object_1.png", "Real_Object_4.png", "Panel_Object_4.png"},
        {"Real_Crew_Object_2.png", "Crew_Object_2.png", "Real_Object_5.png", "Panel_Object_5.png"},
        {"Real_Object_1.png", "Panel_Object_1.png", "Real_Object_6.png", "Panel_Object_6.png"},
        {"Real_Object_2.png", "Panel_Object_2.png", "Real_Object_7.png", "Panel_Object_7.png"},
        {"Real_Object_3.png", "Panel_Object_3.png", "Real_Object_8.png", "Panel_Object_8.png"},
    }},
    // Case 2.
    {{
        {"Real_Obj_2_3.png", "Panel_Obj_2_3.png", "Real_Obj_2_8.png", "Panel_Obj_2_8.png"},
        {"Real_Obj_2_2.png", "Panel_Obj_2_2.png", "Real_Obj_2_9.png", "Panel_Obj_2_9.png"},
        {"Real_Obj_2_5.png", "Panel_Obj_2_5.png", "Real_Obj_2_10.png", "Panel_Obj_2_10.png"},
        {"Real_Obj_2_6.png", "Panel_Obj_2_6.png", "Real_Obj_2_11.png", "Panel_Obj_2_11.png"},
        {"Real_Obj_2_7.png", "Panel_Obj_2_7.png", "Real_Obj_2_12.png", "Panel_Obj_2_12.png"},
    }},
    // Case 3.
    {{
        {"Real_Obj_3_4.png", "Panel_Object_3_1.png", "Real_Obj_3_3.png", "Panel_Object_3_5.png"},
        {"Real_Obj_3_1.png", "Panel_Object_3_2.png", "Real_Obj_3_5.png", "Panel_Object_3_12.png"},
        {"Real_Obj_3_7.png", "Panel_Object_3_3.png", "Real_Obj_3_6.png", "Panel_Object_3_4.png"},
        {"Real_Obj_3_10.png", "Panel_Object_3_7.png", "Real_Obj_3_9.png", "Panel_Object_3_8.png"},
        {"Real_Obj_3_12.png", "Panel_Object_3_9.png", "Real_Obj_3_11.png", "Panel_Object_3_10.png"},
    }},
    // Case 4.
    {{
        {"Real_Obj_4_2.png", "Panel_Object_4_1.png", "Real_Obj_4_9.png", "Panel_Object_4_7.png"},
        {"Real_Obj_4_8.png", "Panel_Object_4_8.png", "Real_Obj_4_6.png", "Panel_Object_4_2.png"},
        {"Real_Obj_4_5.png", "Panel_Object_4_3.png", "Real_Obj_4_10.png", "Panel_Object_4_9.png"},
        {"Real_Obj_4_1.png", "Panel_Object_4_10.png", "Real_Obj_4_7.png", "Panel_Object_4_5.png"},
        {"Real_Obj_4_3.png", "Panel_Object_4_12.png", "Real_Obj_4_11.png", "Panel_Object_4_11.png"},
    }},
    // Case 5.
    {{
        {"Real_Obj_5_8.png", "Panel_Object_5_7.png", "Real_Obj_5_6.png", "Panel_Object_5_1.png"},
        {"Real_Obj_5_1.png", "Panel_Object_5_8.png", "Real_Obj_5_5.png", "Panel_Object_5_2.png"},
        {"Real_Obj_5_2.png", "Panel_Object_5_3.png", "Real_Obj_5_10.png", "Panel_Object_5_9.png"},
        {"Real_Obj_5_11.png", "Panel_Object_5_10.png", "Real_Obj_5_4.png", "Panel_Object_5_5.png"},
        {"Real_Obj_5_9.png", "Panel_Object_5_6.png", "Real_Obj_5_3.png", "Panel_Object_5_11.png"},
    }},
    // Case 6.
    {{
        {"Real_Obj_6_6.png", "Panel_Object_6_1.png", "Real_Obj_6_9.png", "Panel_Object_6_7.png"},
        {"Real_Obj_6_5.png", "Panel_Object_6_2.png", "Real_Obj_6_2.png", "Panel_Object_6_8.png"},
        {"Real_Obj_6_7.png", "Panel_Object_6_4.png", "Real_Obj_6_11.png", "Panel_Object_6_9.png"},
        {"Real_Obj_6_1.png", "Panel_Object_6_5.png", "Real_Obj_6_10.png", "Panel_Object_6_11.png"},
        {"Real_Obj_6_8.png", "Panel_Object_6_3.png", "Real_Obj_6_12.png", "Panel_Object_6_12.png"},
    }},
    // Case 7.
    {{
        {"Real_Obj_7_2.png", "Panel_Object_7_1.png", "Real_Obj_7_8.png", "Panel_Object_7_7.png"},
        {"Real_Obj_7_5.png", "Panel_Object_7_2.png", "Real_Obj_7_3.png", "Panel_Object_7_8.png"},
        {"Real_Obj_7_7.png", "Panel_Object_7_4.png", "Real_Obj_7_10.png", "Panel_Object_7_9.png"},
        {"Real_Obj_7_9.png", "Panel_Object_7_5.png", "Real_Obj_7_12.png", "Panel_Object_7_10.png"},
        {"Real_Obj_7_11.png", "Panel_Object_7_11.png", "Real_Obj_7_6.png", "Panel_Object_7_6.png"},
    }},
    // Case 8.
    {{
        {"Real_Obj_8_6.png", "Panel_Object_8_1.png", "Real_Obj_8_8.png", "Panel_Object_8_7.png"},
        {"Real_Obj_8_5.png", "Panel_Object_8_2.png", "Real_Obj_8_2.png", "Panel_Object_8_8.png"},
        {"Real_Obj_8_1.png", "Panel_Object_8_3.png", "Real_Obj_8_9.png", "Panel_Object_8_9.png"},
        {"Real_Obj_8_7.png", "Panel_Object_8_5.png", "Real_Obj_8_11.png", "Panel_Object_8_10.png"},
        {"Real_Obj_8_4.png", "Panel_Object_8_6.png", "Real_Obj_8_10.png", "Panel_Object_8_11.png"},
    }},
    // Case 9.
    {{
        {"Real_Obj_9_2.png", "Panel_Object_9_1.png", "Real_Obj_9_4.png", "Panel_Object_9_7.png"},
        {"Real_Obj_9_5.png", "Panel_Object_9_2.png", "Real_Obj_9_10.png", "Panel_Object_9_8.png"},
        {"Real_Obj_9_7.png", "Panel_Object_9_4.png", "Real_Obj_9_9.png", "Panel_Object_9_9.png"},
        {"Real_Obj_9_6.png", "Panel_Object_9_5.png", "Real_Obj_9_1.png", "Panel_Object_9_10.png"},
        {"Real_Obj_9_8.png", "Panel_Object_9_6.png", "Real_Obj_9_11.png", "Panel_Object_9_11.png"},
    }},
    // Case 10.
    {{
        {"Real_Obj_10_2.png", "Panel_Object_10_1.png", "Real_Obj_10_3.png",
         "Panel_Object_10_7.png"},
        {"Real_Obj_10_6.png", "Panel_Object_10_2.png", "Real_Obj_10_1.png",
         "Panel_Object_10_8.png"},
        {"Real_Obj_10_8.png", "Panel_Object_10_4.png", "Real_Obj_10_9.png",
         "Panel_Object_10_9.png"},
        {"Real_Obj_10_7.png", "Panel_Object_10_5.png", "Real_Obj_10_12.png",
         "Panel_Object_10_10.png"},
        {"Real_Obj_10_4.png", "Panel_Object_10_6.png", "Real_Obj_10_11.png",
         "Panel_Object_10_11.png"},
    }},
    // Case 11.
    {{
        {"Real_Obj_11_7.png", "Panel_Object_11_7.png", "Real_Obj_11_1.png",
         "Panel_Object_11_1.png"},
        {"Real_Obj_11_8.png", "Panel_Object_11_8.png", "Real_Obj_11_2.png",
         "Panel_Object_11_2.png"},
        {"Real_Obj_11_3.png", "Panel_Object_11_3.png", "Real_Obj_11_9.png",
         "Panel_Object_11_9.png"},
        {"Real_Obj_11_10.png", "Panel_Object_11_10.png", "Real_Obj_11_5.png",
         "Panel_Object_11_5.png"},
        {"Real_Obj_11_6.png", "Panel_Object_11_6.png", "Real_Obj_11_11.png",
         "Panel_Object_11_11.png"},
    }},
    // Case 12.
    {{
        {"Real_Obj_12_7.png", "Panel_Object_12_7.png", "Real_Obj_12_1.png",
         "Panel_Object_12_1.png"},
        {"Real_Obj_12_8.png", "Panel_Object_12_8.png", "Real_Obj_12_2.png",
         "Panel_Object_12_2.png"},
        {"Real_Obj_12_3.png", "Panel_Object_12_3.png", "Real_Obj_12_9.png",
         "Panel_Object_12_9.png"},
        {"Real_Obj_12_10.png", "Panel_Object_12_10.png", "Real_Obj_12_5.png",
         "Panel_Object_12_5.png"},
        {"Real_Obj_12_6.png", "Panel_Object_12_6.png", "Real_Obj_12_11.png",
         "Panel_Object_12_11.png"},
    }},
}};

}  // namespace

// Takes the case number counted from 1 and gives that case's five chains. The reference points
// into a table with static storage, so it stays valid for the whole run and a caller may hold on
// to it; being const, it cannot be used to reorder slots or mark finds, and such progress has to
// be kept elsewhere. The table is a compile-time constant, so its contents are in place before any
// dynamic initialisation runs. Chains and case tables hold no pointers to each other: what joins
// them is the case number and the picture names.
const ChainTable& searchChains(int caseNumber) {
  // Blocks count from 0 and cases from 1, so case 1 is block 0 and case 12 is block 11; case 4
  // needs index 3. Indexing with the case number itself would fetch case 5's chains for case 4,
  // and their names match none of case 4's rows. std::array does not promise a range check in
  // operator[], so the index has to lie from 0 to kLastCase - 1 whatever number the caller passes.
  // The string repeats this function's name and should follow it when the function is renamed.
  return kChains[kit::caseRow("searchChains", caseNumber, 7)];
}

}  // namespace search
