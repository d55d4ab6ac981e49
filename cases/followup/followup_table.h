#pragma once

// Data of one case's second scene. The follow-up family class builds and judges every second scene
// from two pieces of data per case:
//
//   FollowupRows   the object and icon rows in creation order and the five chain slots, in the row
//                  format of the first scenes (search::Row, search::ChainTable). One per case, in
//                  cases/followup/tables/case_N_2.cpp:
//                      extern const FollowupRows kFollowupRowsN;
//                      const FollowupRows kFollowupRowsN{.objects = kObjects, .icons = kIcons,
//                                                        .chains = {{ ... five slots ... }}};
//                  and cases/followup/tables/all_rows.cpp maps 1..12 onto them (followupRows()).
//                  Cases 1 and 2 list their named pictures in creation order; cases 3 to 12 list
//                  row i as picture i of the numbered family ("Real_Obj_7_%d.png"), so the row's
//                  picture is the family name with the index filled in. Case 4's icon 1 starts
//                  StartState::Transparent; spares carry spare = true.
//
//   FollowupCase   the per-case switches of the briefing, the search start, the judge and the
//                  evidence popup (cases/followup/followup_cases.cpp, followupCase()); those the
//                  first scenes have too sit in its embedded search::SearchTable.

#include <span>
#include <string_view>

#include "cases/object_search/search_table.h"

namespace followup {

struct FollowupRows {
  std::span<const search::Row> objects{};  // object sprites in creation order
  std::span<const search::Row> icons{};    // panel icons in creation order
  search::ChainTable chains{};             // slots 1..5: block order and hint order
};

// How the search opens, in creation order of the shutter, the banners and the background.
enum class Opening : unsigned char {
  Banners,                // banners, then the background
  BackgroundThenBanners,  // background, then banners
  BannersThenShutter,     // banners, shutter (its panels draw over "Label_2.png"), background
  ShutterThenBanners,     // shutter, banners ("Label_2.png" draws over the panels), background
  None,                   // neither shutter nor banners
};

// How the way on from the evidence popup's active item goes.
enum class WayOn : unsigned char {
  FadeToThirdScene,    // click, log, resume, cross-fade to the third scene
  InvestigationFirst,  // investigation screen, Next button 5 s later, then the fade
};

struct FollowupCase {
  // What the second scene shares with the first scenes, in their table format: layout, judge,
  // evidence popup and the fade on. The family sets the rest of it for every second scene (no ad
  // hook, no "postmortem.mp3", the investigation screen from `wayOn`, the rows from FollowupRows).
  search::SearchTable shared{};

  // Briefing.
  float talkBarY = 600;                      // design y of "Talk_Bar.png" (x is 670)
  bool zeroHitMark = true;                   // `negativecount` = 0 at creation
  bool casePlayIsNextInvistigation = false;  // Case_Play runs `next_invistigation` (else ..._level)

  // Search start.
  Opening opening = Opening::Banners;
  bool overlayBeforeIcons = false;  // named cases: objects, overlay, icons

  // The way on from the evidence popup's active item.
  WayOn wayOn = WayOn::FadeToThirdScene;
};

// The rows of case 1..12; any other number gets a clear message and case 10's rows.
const FollowupRows& followupRows(int caseNumber);

// The switches of case 1..12; any other number gets a clear message and case 10's switches.
const FollowupCase& followupCase(int caseNumber);

}  // namespace followup
