#include "platform/headless/headless_run.h"

#include <ostream>

#include "platform/headless/temp_folder.h"
#include "platform/headless/trace.h"
#include "platform/host/frame_clock.h"
#include "platform/host/script.h"
#include "platform/host/start_screen.h"
#include "platform/log/visible_text.h"
#include "platform/store/store_path.h"

namespace engine {

namespace {

// A dump is many lines of one event: each carries the time, so the trace stays one event a line.
void traceDump(const Trace& trace, const std::string& tree) {
  std::size_t start = 0;
  while (start < tree.size()) {
    std::size_t end = tree.find('\n', start);
    if (end == std::string::npos) end = tree.size();
    trace.event("dump " + tree.substr(start, end - start));
    start = end + 1;
  }
}

// Steps virtual frames until the game ends, the script is played out or the time is up.
void runFrames(HostSession& session, std::optional<ScriptPlayer>& player,
               const HeadlessOptions& options) {
  const Director& director = session.context().director();
  FrameClock clock(options.fps);
  const std::optional<Micros> limit =
      options.seconds ? std::optional<Micros>(toMicros(*options.seconds)) : std::nullopt;
  while (!session.ended()) {
    if (limit && director.now() >= *limit) return;
    const Micros frame = clock.next();
    if (player) {
      player->beforeFrame(session, frame);
      if (player->quitRequested() || session.ended()) return;
    }
    session.frame(frame);
    if (player && player->finished()) return;
  }
}

}  // namespace

std::string unreadableScriptMessage(const std::string& name) {
  return "detective-headless: cannot read the script " + quotedText(name);
}

int runHeadless(const HeadlessOptions& options, std::istream* script,
                const HostSession::AppFactory& makeApp, std::ostream& out, std::ostream& err) {
  std::optional<std::vector<ScriptCommand>> commands;
  if (script) {
    ScriptReading reading = readScript(*script);
    if (reading.unreadable) {
      err << unreadableScriptMessage(options.script.value_or("-")) << "\n";
      return kExitBadInput;
    }
    if (!reading.commands) {
      err << reading.error << "\n";
      return kExitBadInput;
    }
    commands = std::move(reading.commands);
  }

  // Every option is checked before the store is touched. A wrong name is asked of an application
  // object made for that alone, which is never started.
  if (options.start) {
    if (const auto problem = StartScreen(*makeApp(), options.start).problem()) {
      err << *problem << "\n";
      return kExitBadInput;
    }
  }
  if (options.store) {
    if (const auto problem = notASettingsFile(*options.store)) {
      err << "cannot use the settings file: " << *problem << "\n";
      return kExitBadInput;
    }
  }

  std::optional<TempFolder> scratch;
  if (!options.store) scratch.emplace("detective-headless");

  Trace trace([&out](std::string_view line) { out << line << '\n'; });
  ContextConfig config;
  config.windowSize = options.window;
  config.assetRoot = options.assets;
  config.storeFile = options.store ? *options.store : scratch->path() / "settings.json";
  std::string busy;
  auto claim = StoreClaim::take(config.storeFile, &busy);
  if (!claim) {
    err << "detective-headless: " << busy << "\n";
    return kExitBadInput;
  }
  config.storeClaim = std::move(*claim);
  config.logSink = trace.logSink();
  config.openURL = trace.urlSink();
  HostSession session(std::move(config), makeApp);
  trace.attach(session.context());

  std::optional<ScriptPlayer> player;
  if (commands) {
    player.emplace(std::move(*commands),
                   [&trace](const std::string& tree) { traceDump(trace, tree); });
  }

  const StartScreen start(session.application(), options.start);
  if (!session.start()) {
    err << "the game could not start\n";
    return kExitCouldNotStart;
  }
  start.open(session.context().director());

  runFrames(session, player, options);
  session.quit();
  trace.event("quit");
  trace.close();
  return kExitRanToTheEnd;
}

}  // namespace engine
