#pragma once

// The name of each instance of a suite that runs over all twelve cases: "Case7".

#include <gtest/gtest.h>

#include <string>

namespace game_support {

inline std::string caseName(const ::testing::TestParamInfo<int>& info) {
  return "Case" + std::to_string(info.param);
}

}  // namespace game_support
