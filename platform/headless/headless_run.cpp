#include "platform/headless/headless_run.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <functional>
#include <limits>
#include <ostream>

#include "platform/headless/temp_folder.h"
#include "platform/headless/trace.h"
#include "platform/host/frame_clock.h"
#include "platform/host/quit_signals.h"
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

// Steps virtual frames until the game ends, the script is played out, the time is up or `stop`
// says so.
void runFrames(HostSession& session, std::optional<ScriptPlayer>& player,
               const HeadlessOptions& options, const std::function<bool()>& stop) {
  const Director& director = session.context().director();
  FrameClock clock(options.fps);
  const Micros limit =
      options.seconds ? toMicros(*options.seconds) : std::numeric_limits<Micros>::max();
  while (!session.ended() && !stop()) {
    if (director.now() >= limit) return;
    const Micros frame = clock.next();
    if (player) {
      player->beforeFrame(session, frame);
      if (player->quitRequested() || session.ended()) return;
    }
    session.frame(frame);
    if (player && player->finished()) return;
  }
}

// The trace's stream, watched: the first failed write is kept with its cause, so a trace that a
// full disk or a closed pipe swallows is never reported as written.
class TraceOutput {
 public:
  explicit TraceOutput(std::ostream& out) : out_(out) {}
  void write(std::string_view line) {
    out_ << line << '\n';
    check();
  }
  // Flushes what is buffered, which is where a full device first shows.
  void finish() {
    out_.flush();
    check();
  }
  bool failed() const { return failed_; }
  std::string message() const {
    return std::string("detective-headless: cannot write the trace") +
           (error_ != 0 ? std::string(": ") + std::strerror(error_) : std::string());
  }

 private:
  void check() {
    if (failed_ || out_) return;
    failed_ = true;
    error_ = errno;
  }

  std::ostream& out_;
  bool failed_ = false;
  int error_ = 0;
};

// The exit code of a run that started, with a line on `err` for each way it fell short.
int endOfRun(HostSession& session, const QuitSignals& signals, const TraceOutput& output,
             std::ostream& err) {
  if (output.failed()) err << output.message() << "\n";
  if (session.saveFailed()) {
    // The store's reason: a failed write's, or why this run saves nothing at all.
    const SettingsStore& store = session.context().store();
    err << "detective-headless: progress was not saved to " << quotedPath(store.file().string())
        << ": " << (store.writeError().empty() ? "a write failed" : store.writeError()) << "\n";
  }
  if (signals.requested())
    err << "detective-headless: quit on signal " << signals.received() << " ("
        << strsignal(signals.received()) << ")\n";
  if (signals.requested()) return kExitSignalBase + signals.received();
  if (session.saveFailed()) return kExitSaveFailed;
  if (output.failed()) return kExitTraceLost;
  return kExitRanToTheEnd;
}

}  // namespace

std::string unreadableScriptMessage(const std::string& name, const std::string& reason) {
  return "detective-headless: cannot read the script " + quotedPath(name) + ": " + reason;
}

int runHeadless(const HeadlessOptions& options, std::istream* script,
                const HostSession::AppFactory& makeApp, std::ostream& out, std::ostream& err) {
  std::optional<std::vector<ScriptCommand>> commands;
  if (script) {
    ScriptReading reading = readScript(*script);
    if (reading.unreadable) {
      err << unreadableScriptMessage(options.script.value_or("-"), reading.error) << "\n";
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

  // Installed before the temporary folder is made, so a signal never leaves it behind.
  const QuitSignals signals({SIGINT, SIGTERM, SIGHUP});
  std::optional<TempFolder> scratch;
  if (!options.store) scratch.emplace("detective-headless");

  TraceOutput output(out);
  Trace trace([&output](std::string_view line) { output.write(line); });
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
  trace.attach(session);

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

  runFrames(session, player, options,
            [&signals, &output] { return signals.requested() || output.failed(); });
  session.quit();
  trace.event("quit");
  trace.close();
  output.finish();
  return endOfRun(session, signals, output, err);
}

}  // namespace engine
