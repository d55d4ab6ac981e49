/*
 * Pins the picture names built from a prefix, a number and a suffix, with .png as the default
 * suffix.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kit/number_text.h"

namespace {

TEST(NumberedPicture, PutsTheNumberBetweenPrefixAndSuffix) {
  EXPECT_EQ(kit::numberedPicture("Invest_", 12), "Invest_12.png");
  EXPECT_EQ(kit::numberedPicture("Popup_", 5, "_1.png"), "Popup_5_1.png");
}

TEST(NumberedPictures, CountFromOneToTheLastFrame) {
  EXPECT_EQ(kit::numberedPictures("ch_", 3),
            (std::vector<std::string>{"ch_1.png", "ch_2.png", "ch_3.png"}));
  // A last frame of 0 gives an empty list.
  EXPECT_TRUE(kit::numberedPictures("ch_", 0).empty());
}

}  // namespace
