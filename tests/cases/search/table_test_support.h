#pragma once

// Helpers for tests that read the search tables of either scene family: finding a row by picture,
// the pictures of a numbered family, and the names of the per-case test instances.

#include <cstdio>
#include <span>
#include <string>
#include <string_view>

#include "cases/object_search/search_table.h"
#include "tests/game_support/case_instance_name.h"

namespace search_test {

inline const search::Row* findRow(std::span<const search::Row> rows, std::string_view picture) {
  for (const search::Row& row : rows) {
    if (row.picture == picture) return &row;
  }
  return nullptr;
}

// Picture `index` (from 1) of a numbered family such as "Real_Obj_7_%d.png".
inline std::string numberedPicture(std::string_view family, std::size_t index) {
  std::string name(family.size() + 8, '\0');
  const int length =
      std::snprintf(name.data(), name.size(), std::string(family).c_str(), static_cast<int>(index));
  name.resize(static_cast<std::size_t>(length));
  return name;
}

using game_support::caseName;

}  // namespace search_test
