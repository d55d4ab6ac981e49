// Every screen can be started by its class name, as `--start NAME` does.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/screen_links.h"
#include "platform/host/screen_registry.h"
#include "tests/game_support/scene_names.h"
#include "tests/harness/game_test.h"

namespace {

// Gives 38 names: two fixed ones plus twelve cases in three phases. First scenes carry no suffix,
// so case 7 yields Crime_Scene_7, Crime_Scene_7_2 and Crime_Scene_7_3.
std::vector<std::string> everyScreenName() {
  std::vector<std::string> names = {"HelloWorld", "Map_View"};
  for (const char* phase : {"", "_2", "_3"}) {
    for (int n = 1; n <= 12; ++n) names.push_back("Crime_Scene_" + std::to_string(n) + phase);
  }
  return names;
}

class ScreenCatalog : public harness::GameTest {};

TEST_F(ScreenCatalog, EveryScreenIsRegisteredUnderItsClassNameAndMakesThatScene) {
  ctx();
  engine::ScreenRegistry registry;
  registerGameScreens(registry);
  const std::vector<std::string> expected = everyScreenName();
  // The loop below only looks up expected names, so a surplus registration shows up in this count
  // alone.
  EXPECT_EQ(registry.names().size(), expected.size());
  for (const std::string& name : expected) {
    auto made = registry.make(name);
    ASSERT_NE(made, nullptr) << name;
    EXPECT_EQ(made->name(), name);
    EXPECT_EQ(made->children().size(), 1u) << name << " has no screen layer";
  }
}

// The links one case scene leads to the next by (and a third scene's retry back to the second).
TEST_F(ScreenCatalog, TheSceneLinksMakeTheCasesSecondAndThirdScenes) {
  // Third-scene factories read the window while building, so the context has to exist before the
  // first link is called.
  ctx();
  for (int n = 1; n <= 12; ++n) {
    EXPECT_EQ(makeSecondScene(n)->name(), game_support::secondSceneName(n));
    EXPECT_EQ(makeThirdScene(n)->name(), game_support::thirdSceneName(n));
  }
  // The nearest numbers outside 1 to 12: both must fall back to case 1 and still return a scene.
  for (int notACase : {0, 13}) {
    // Capturing starts before both calls and ends once per pass, so one string holds both messages
    // for this number only.
    testing::internal::CaptureStderr();
    EXPECT_EQ(makeSecondScene(notACase)->name(), "Crime_Scene_1_2");
    EXPECT_EQ(makeThirdScene(notACase)->name(), "Crime_Scene_1_3");
    const std::string said = testing::internal::GetCapturedStderr();
    for (const char* link : {"makeSecondScene", "makeThirdScene"}) {
      const std::string line =
          std::string(link) + ": no case " + std::to_string(notACase) + ", using case 1";
      EXPECT_NE(said.find(line), std::string::npos) << said;
    }
  }
}

}  // namespace
