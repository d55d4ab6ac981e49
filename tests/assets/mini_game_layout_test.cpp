// The third scenes' mini-games judge drops and taps by picture boxes, so the sizes must fit the
// points the game places the pieces at.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "asset_test_support.h"

namespace {

using assets_test::Placed;

struct JigsawPiece {
  double homeX, homeY;      // where the piece waits at the start
  double targetX, targetY;  // its target dot
  double copyX, copyY;      // where its placed copy appears
};

struct Jigsaw {
  int caseNumber;
  std::string outline;
  std::string piecePattern;  // "%d" is replaced by the piece number
  std::vector<JigsawPiece> pieces;
};

const std::vector<Jigsaw> kJigsaws = {
    {1,
     "Puzzle_1_Stroke.png",
     "Puzzle_1_%d.png",
     {{157, 483, 519, 435, 468, 443},
      {99, 255, 377, 413, 379, 402},
      {273, 173, 452, 273, 452, 289},
      {890, 475, 664, 419, 667, 430},
      {824, 223, 587, 281, 590, 308}}},
    {5,
     "phase_5_Belt_Stroke.png",
     "phase_5_Part_%d.png",
     {{157, 483, 701, 391, 733, 383},
      {99, 255, 534, 391, 542, 385},
      {273, 173, 384, 390, 398, 386},
      {890, 475, 230, 389, 246, 379}}},
    {9,
     "Lollipop_Stroke.png",
     "Puzzle_9_%d.png",
     {{157, 483, 549, 541, 562, 537},
      {99, 255, 485, 524, 487, 537},
      {273, 173, 429, 498, 432, 510},
      {890, 475, 486, 442, 486, 406},
      {824, 223, 555, 454, 569, 445},
      {775, 350, 541, 269, 545, 257}}},
};

std::string pieceName(const Jigsaw& jigsaw, std::size_t index) {
  std::string name = jigsaw.piecePattern;
  name.replace(name.find("%d"), 2, std::to_string(index + 1));
  return name;
}

// Every release tests every piece against its own dot: a piece that already touched its dot at
// home would count as placed on the first touch.
TEST(JigsawLayout, PiecesStartAwayFromTheirTargetDots) {
  for (const Jigsaw& jigsaw : kJigsaws) {
    for (std::size_t i = 0; i < jigsaw.pieces.size(); ++i) {
      const JigsawPiece& p = jigsaw.pieces[i];
      const Placed piece{pieceName(jigsaw, i), p.homeX, p.homeY};
      const Placed dot{"Hide_dot1.png", p.targetX, p.targetY};
      EXPECT_FALSE(assets_test::overlaps(piece, dot))
          << "case " << jigsaw.caseNumber << ": " << piece.name << " touches its dot at home";
    }
  }
}

TEST(JigsawLayout, PiecesAtHomeDoNotOverlapEachOther) {
  for (const Jigsaw& jigsaw : kJigsaws) {
    for (std::size_t i = 0; i < jigsaw.pieces.size(); ++i) {
      for (std::size_t j = i + 1; j < jigsaw.pieces.size(); ++j) {
        const Placed a{pieceName(jigsaw, i), jigsaw.pieces[i].homeX, jigsaw.pieces[i].homeY};
        const Placed b{pieceName(jigsaw, j), jigsaw.pieces[j].homeX, jigsaw.pieces[j].homeY};
        EXPECT_FALSE(assets_test::overlaps(a, b))
            << "case " << jigsaw.caseNumber << ": " << a.name << " and " << b.name;
      }
    }
  }
}

TEST(JigsawLayout, PlacedCopiesAssembleOnTheOutline) {
  for (const Jigsaw& jigsaw : kJigsaws) {
    const Placed outline{jigsaw.outline, 512, 384};
    for (std::size_t i = 0; i < jigsaw.pieces.size(); ++i) {
      const Placed copy{pieceName(jigsaw, i), jigsaw.pieces[i].copyX, jigsaw.pieces[i].copyY};
      EXPECT_TRUE(assets_test::contains(outline, copy))
          << "case " << jigsaw.caseNumber << ": " << copy.name << " sticks out of "
          << jigsaw.outline;
    }
  }
  // Case 5 swaps its outline for the assembled belt, which covers the same place.
  EXPECT_TRUE(
      assets_test::contains({"phase_5_Belt.png", 512, 384}, {"phase_5_Part_4.png", 246, 379}));
}

TEST(FingerprintScanLayout, ScreenPartsSitInsideTheScanPanel) {
  const Placed panel{"Popup_panal.png", 512, 384};
  const Placed parts[] = {{"Scan_Image.png", 512, 384},      {"Finger_Print.png", 409, 386},
                          {"Finger-prints_3.png", 646, 419}, {"Done.png", 642, 315},
                          {"Scan_White-Part.png", 642, 483}, {"Scan_White-Part.png", 642, 360}};
  for (const Placed& part : parts) {
    EXPECT_TRUE(assets_test::contains(panel, part))
        << part.name << " at (" << part.x << ", " << part.y << ")";
  }
}

}  // namespace
