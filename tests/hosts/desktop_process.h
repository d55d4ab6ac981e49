#pragma once

#include <csignal>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// Runs the built desktop game as a child process, the way a player or CI would start it.
namespace desktop_test {

struct Launch {
  using Environment = std::vector<std::pair<std::string, std::string>>;

  std::vector<std::string> args;
  std::filesystem::path program;        // empty: the build's detective
  std::filesystem::path workingFolder;  // empty: this process's
  // Added to this process's environment, replacing what is there; the later of two entries wins.
  Environment env;
  double timeoutSeconds = 90;
  // When set: once this text shows on stderr, the child gets `signal`.
  std::optional<std::string> signalAfter;
  int signal = SIGTERM;
  // When set: no file the child writes may grow beyond this many bytes, as on a full disk (writes
  // beyond it fail with EFBIG; SIGXFSZ is ignored).
  std::optional<long> fileSizeLimit;
};

struct Outcome {
  int exitCode = -1;  // -1 when killed by a signal, timed out or never started
  int killedBy = 0;   // the signal that ended it, if any
  bool timedOut = false;
  bool signalled = false;   // the requested signal was sent
  long peakResidentKb = 0;  // the child's largest resident set, in kB (ru_maxrss)
  std::string out;
  std::string err;
  bool errHas(const std::string& text) const { return err.find(text) != std::string::npos; }
  int errCount(const std::string& text) const;
};

std::filesystem::path detectiveBinary();
Outcome runDetective(const Launch& run);

// The tap on Play once the title's intro has played, after which the map shows 2.1 s later.
constexpr const char* kPlayAtFive = "wait 5\ntap 512 270\nwait 60\n";

// A run in fixed steps, without display or sound card, that plays `script` from the title with the
// settings file `folder`/settings.json; `more` are further options.
Launch scriptedRun(const std::filesystem::path& folder, const std::string& script,
                   std::vector<std::string> more = {});

// The environment for a run without a display or sound card: SDL's offscreen video driver when this
// machine's SDL has one, else the dummy driver; the dummy audio driver; SDL's software renderer
// with no accelerated window surface. Software drawing keeps runs cheap and exact when many tests
// run at once, and leaves the GL driver unloaded: it keeps memory that the leak checker would blame
// on us.
Launch::Environment headlessEnvironment();

}  // namespace desktop_test
