/*
 * Checks what engine::StartScreen answers when a game is asked to begin at a named screen. Each
 * case builds an application whose registerScreens supplies the known names, then compares
 * problem() with the whole expected message. An empty problem means the name is registered or no
 * name was asked for.
 */
#include "platform/host/start_screen.h"

#include <gtest/gtest.h>

#include "platform/engine/scene.h"
#include "platform/host/application.h"

namespace {

// An application that registers the given screen names (none: a game without --start screens).
class NamedScreensApp : public engine::Application {
 public:
  explicit NamedScreensApp(std::vector<std::string> names) : names_(std::move(names)) {}
  bool start() override { return true; }
  void enterBackground() override {}
  void enterForeground() override {}
  void registerScreens(engine::ScreenRegistry& registry) override {
    // The factory captures its name by copy, so it does not refer back into names_.
    for (const std::string& name : names_)
      registry.add(name, [name] { return engine::Scene::create(name); });
  }

 private:
  std::vector<std::string> names_;
};

struct StartCase {
  const char* what;
  std::vector<std::string> registered;
  // Empty when no --start was given, which is accepted even by a game without screens.
  std::optional<std::string> asked;
  // The exact message for a refused name; empty when the start is accepted.
  std::optional<std::string> problem;
};

TEST(StartScreenTest, RefusesOnlyANameTheGameDoesNotRegister) {
  // Known names come out sorted, not as registered: Map_View then HelloWorld is listed as
  // "HelloWorld, Map_View".
  const StartCase cases[] = {
      {"no --start given", {"Map_View"}, std::nullopt, std::nullopt},
      {"no --start and no screens", {}, std::nullopt, std::nullopt},
      {"a registered name", {"HelloWorld", "Map_View"}, "Map_View", std::nullopt},
      {"names are case-sensitive",
       {"Map_View"},
       "map_view",
       "unknown screen \"map_view\"; known screens: Map_View"},
      {"known names listed in order",
       {"Map_View", "HelloWorld"},
       "Nowhere",
       "unknown screen \"Nowhere\"; known screens: HelloWorld, Map_View"},
      {"a name with control characters is quoted escaped",
       {"Map_View"},
       "Map\n\x1b[2J",
       "unknown screen \"Map\\n\\x1b[2J\"; known screens: Map_View"},
      {"a game with no screens says so",
       {},
       "Map_View",
       "unknown screen \"Map_View\"; known screens: (none registered)"},
  };
  for (const StartCase& c : cases) {
    NamedScreensApp app(c.registered);
    // Two empty optionals compare equal, so an accepted case fails if any message appears.
    EXPECT_EQ(engine::StartScreen(app, c.asked).problem(), c.problem) << c.what;
  }
}

}  // namespace
