#pragma once

// Keys of the persisted progress in the settings store. The strings are fixed: stores written by
// earlier runs use them ("Get Hint" really has a blank).
namespace settings_keys {

inline constexpr const char* kIsRunMoreThanOnce = "isRunMoreThanOnce";  // bool
inline constexpr const char* kGetLevel = "Get_Level";                   // -> Level
inline constexpr const char* kGetCurrentLevel = "Get_Current_Level";    // -> Current_Level_Int
inline constexpr const char* kGetHint = "Get Hint";                     // -> HINTS
inline constexpr const char* kGetRewords = "get_Rewords";               // -> getRewords_1, _2
inline constexpr const char* kGetHints = "get_Hints";                   // completion flag source

// Every key above: the store never leaves these out of a full file.
inline constexpr const char* kAll[] = {kIsRunMoreThanOnce, kGetLevel,   kGetCurrentLevel,
                                       kGetHint,           kGetRewords, kGetHints};

}  // namespace settings_keys
