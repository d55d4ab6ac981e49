/*
 * Resolves an optional screen name against the screens the application registers: problem reports
 * a name that is not among them, and open swaps the named scene in.
 */
#include "platform/host/start_screen.h"

#include "platform/engine/director.h"
#include "platform/engine/scene.h"
#include "platform/host/application.h"
#include "platform/log/visible_text.h"

namespace engine {

namespace {

std::string knownNames(const ScreenRegistry& screens) {
  std::string text;
  for (const std::string& name : screens.names()) text += (text.empty() ? "" : ", ") + name;
  return text.empty() ? "(none registered)" : text;
}

}  // namespace

StartScreen::StartScreen(Application& application, std::optional<std::string> name)
    : name_(std::move(name)) {
  // Filled here so that problem and open can look names up as soon as the object exists.
  application.registerScreens(screens_);
}

std::optional<std::string> StartScreen::problem() const {
  if (!name_ || screens_.contains(*name_)) return std::nullopt;
  return "unknown screen " + quotedText(*name_) + "; known screens: " + knownNames(screens_);
}

void StartScreen::open(Director& director) const {
  if (!name_ || !screens_.contains(*name_)) return;
  // Each call builds a new scene through the registry's factory.
  director.replaceScene(screens_.make(*name_));
}

}  // namespace engine
