// A player who quits and starts the game again carries on from the saved progress: the map opens
// the next case, the reward gate lets it through, and finishing it saves the step after.

#include <nlohmann/json.hpp>

#include "app/settings_keys.h"
#include "tests/game/game_player.h"

namespace game_test {
namespace {

// The settings file as the whole game, played with five stars a case, leaves it after a case.
struct SavedRun {
  int casesDone;
  int rewards;
  int hints;
};

constexpr SavedRun kSavedRuns[] = {
    {4, 12, 25},   // the next case is the first behind the reward gate
    {10, 30, 55},  // the map recognises the case before the last by the next case to play
    {11, 30, 60},  // the last case: no lock and no arrow left on the map
};

void PrintTo(const SavedRun& run, std::ostream* out) {
  *out << run.casesDone << " cases done";
}

class Resume : public GamePlayer, public ::testing::WithParamInterface<SavedRun> {};

TEST_P(Resume, TheNextCaseOpensAndIsSavedWhenFinished) {
  const SavedRun saved = GetParam();
  const int next = saved.casesDone + 1;
  writeStoreValues({{settings_keys::kIsRunMoreThanOnce, true},
                    {settings_keys::kGetLevel, saved.casesDone},
                    {settings_keys::kGetCurrentLevel, next},
                    {settings_keys::kGetRewords, saved.rewards},
                    {settings_keys::kGetHint, saved.hints},
                    {settings_keys::kGetHints, 1}});
  ASSERT_NO_FATAL_FAILURE(startAndPlay());
  ASSERT_NO_FATAL_FAILURE(playCase(next));
  const std::vector<std::string> expectedPath = {"HelloWorld",         "Map_View",
                                                 firstSceneName(next), secondSceneName(next),
                                                 thirdSceneName(next), "Map_View"};
  EXPECT_EQ(path(), expectedPath);

  const nlohmann::json values = storeFileValues();
  EXPECT_EQ(values.value(settings_keys::kGetLevel, -1), next);
  EXPECT_EQ(values.value(settings_keys::kGetCurrentLevel, -1), next == 12 ? 1 : next + 1);
}

INSTANTIATE_TEST_SUITE_P(SavedRuns, Resume, ::testing::ValuesIn(kSavedRuns),
                         [](const ::testing::TestParamInfo<SavedRun>& param) {
                           return "After" + std::to_string(param.param.casesDone) + "Cases";
                         });

}  // namespace
}  // namespace game_test
