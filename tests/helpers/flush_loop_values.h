#pragma once

#include <map>
#include <string>

#include "platform/store/settings_store.h"

// The two value sets the store's kill test alternates: every key differs between them, so a file
// that mixed an old write with a new one shows.
inline std::map<std::string, engine::SettingsValue> flushLoopValues(int set) {
  std::map<std::string, engine::SettingsValue> values;
  for (int i = 0; i < 40; ++i) values["key " + std::to_string(i)] = set * 1000 + i;
  values["second set"] = set == 1;
  return values;
}

// Sets every value of that set in the store (in memory).
inline void setFlushLoopValues(engine::SettingsStore& store, int set) {
  for (const auto& [key, value] : flushLoopValues(set)) {
    if (const bool* flag = std::get_if<bool>(&value)) {
      store.setBool(key, *flag);
    } else {
      store.setInt(key, std::get<int>(value));
    }
  }
}
