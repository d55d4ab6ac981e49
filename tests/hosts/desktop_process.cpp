/*
 * Starts the game in a child process, collects what it prints and reports how it ended.
 * runDetective does the work: it prepares arguments and environment, forks, then reads both output
 * pipes until they close or the time is up, and finally reaps the child. The other functions build
 * Launch values for it. headlessEnvironment itself calls runDetective once, to find out which
 * video driver works, and keeps the answer for the life of the test program.
 */
#ifdef DETECTIVE_DESKTOP_TESTS

#include "desktop_process.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <fstream>
#include <map>

#include "platform/headless/temp_folder.h"

extern char** environ;

namespace desktop_test {
namespace {

// This process's environment with `extra` put in; of two entries for one name the later wins.
std::vector<std::string> mergedEnvironment(const Launch::Environment& extra) {
  // Keyed by name, so each variable reaches the child once, whatever was inherited or added.
  std::map<std::string, std::string> chosen;
  for (char** entry = environ; *entry; ++entry) {
    const std::string line = *entry;
    const auto equals = line.find('=');
    chosen[line.substr(0, equals)] = equals == std::string::npos ? "" : line.substr(equals + 1);
  }
  for (const auto& [key, value] : extra) chosen[key] = value;
  std::vector<std::string> merged;
  for (const auto& [key, value] : chosen) merged.push_back(key + "=" + value);
  return merged;
}

// The pointers lead into `strings`, which must stay alive and unchanged while the list is used.
// execve finds the end of the list by the closing null.
std::vector<char*> pointers(std::vector<std::string>& strings) {
  std::vector<char*> list;
  for (auto& s : strings) list.push_back(s.data());
  list.push_back(nullptr);
  return list;
}

void closeBoth(int (&ends)[2]) {
  close(ends[0]);
  close(ends[1]);
}

// Reads what is there; false at end of file.
bool drain(int fd, std::string& into) {
  // One read per call, so a child that prints without pause cannot keep the caller from checking
  // its deadline. An interrupted read counts as still open.
  char buffer[4096];
  const ssize_t got = read(fd, buffer, sizeof buffer);
  if (got > 0) into.append(buffer, static_cast<std::size_t>(got));
  return got > 0 || (got < 0 && errno == EINTR);
}

}  // namespace

int Outcome::errCount(const std::string& text) const {
  int count = 0;
  // Matches do not overlap: "aa" is found twice in "aaaa". `text` must hold at least one
  // character, as the search advances by its length.
  for (auto at = err.find(text); at != std::string::npos; at = err.find(text, at + text.size()))
    ++count;
  return count;
}

std::filesystem::path detectiveBinary() {
  return std::filesystem::path(DETECTIVE_BIN_DIR) / "detective";
}

Outcome runDetective(const Launch& run) {
  Outcome outcome;
  std::vector<std::string> argStrings{
      (run.program.empty() ? detectiveBinary() : run.program).string()};
  argStrings.insert(argStrings.end(), run.args.begin(), run.args.end());
  // Built before the fork, so the child has only system calls left to make before execve.
  std::vector<std::string> envStrings = mergedEnvironment(run.env);
  std::vector<char*> argv = pointers(argStrings), envp = pointers(envStrings);

  int outPipe[2], errPipe[2];
  if (pipe(outPipe) != 0) return outcome;
  if (pipe(errPipe) != 0) {
    closeBoth(outPipe);
    return outcome;
  }
  const pid_t child = fork();
  if (child < 0) {
    // No child: nothing to wait for, and no pid that kill() could turn into "every process".
    closeBoth(outPipe);
    closeBoth(errPipe);
    return outcome;
  }
  if (child == 0) {
    dup2(outPipe[1], STDOUT_FILENO);
    dup2(errPipe[1], STDERR_FILENO);
    close(outPipe[0]);
    close(errPipe[0]);
    const int nothing = open("/dev/null", O_RDONLY);
    dup2(nothing, STDIN_FILENO);
    // _exit skips the exit handlers and buffered output copied from the test program. A child that
    // fails before the game starts is reported with exit code 127.
    if (!run.workingFolder.empty() && chdir(run.workingFolder.c_str()) != 0) _exit(127);
    if (run.fileSizeLimit) {
      // An ignored signal stays ignored across execve, so in the game a write over the limit fails
      // with an error instead of killing it.
      signal(SIGXFSZ, SIG_IGN);
      const rlimit cap{static_cast<rlim_t>(*run.fileSizeLimit),
                       static_cast<rlim_t>(*run.fileSizeLimit)};
      if (setrlimit(RLIMIT_FSIZE, &cap) != 0) _exit(127);
    }
    execve(argv[0], argv.data(), envp.data());
    _exit(127);
  }
  // The pipes reach end of file only when no write end is open, so the parent must give up its own
  // copies.
  close(outPipe[1]);
  close(errPipe[1]);

  const auto deadline = std::chrono::steady_clock::now() +
                        std::chrono::milliseconds(static_cast<long>(run.timeoutSeconds * 1000));
  bool outOpen = true, errOpen = true;
  while (outOpen || errOpen) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) {
      kill(child, SIGKILL);
      outcome.timedOut = true;
      break;
    }
    pollfd fds[2] = {{outPipe[0], static_cast<short>(outOpen ? POLLIN : 0), 0},
                     {errPipe[0], static_cast<short>(errOpen ? POLLIN : 0), 0}};
    // Waits 200 ms at most before the deadline is looked at again. After an interruption `revents`
    // is still 0, so nothing is read in that pass.
    if (poll(fds, 2, static_cast<int>(std::min<long>(left.count(), 200))) < 0 && errno != EINTR)
      break;
    if (outOpen && (fds[0].revents & (POLLIN | POLLHUP))) outOpen = drain(outPipe[0], outcome.out);
    if (errOpen && (fds[1].revents & (POLLIN | POLLHUP))) errOpen = drain(errPipe[0], outcome.err);
    // Searches all of stderr so far, so a text split between two reads is still found. `signalled`
    // keeps the signal from being sent twice.
    if (run.signalAfter && !outcome.signalled && outcome.errHas(*run.signalAfter)) {
      kill(child, run.signal);
      outcome.signalled = true;
    }
  }
  close(outPipe[0]);
  close(errPipe[0]);
  int status = 0;
  rusage usage{};
  // wait4 reaps the child and gives the resource use of this child alone, not of all earlier runs
  // together.
  wait4(child, &status, 0, &usage);
  outcome.peakResidentKb = usage.ru_maxrss;
  // Only one of the two applies. A child killed at the deadline keeps exitCode -1 and has SIGKILL
  // in killedBy.
  if (WIFEXITED(status)) outcome.exitCode = WEXITSTATUS(status);
  if (WIFSIGNALED(status)) outcome.killedBy = WTERMSIG(status);
  return outcome;
}

Launch scriptedRun(const std::filesystem::path& folder, const std::string& script,
                   std::vector<std::string> more) {
  const auto scriptFile = folder / "script.txt";
  // The temporary stream closes at the end of this statement, so the script is complete on disk
  // before a run reads it.
  std::ofstream(scriptFile) << script;
  Launch run;
  run.args = {"--fixed-step", "--store", (folder / "settings.json").string(), "--script",
              scriptFile.string()};
  run.args.insert(run.args.end(), more.begin(), more.end());
  run.env = headlessEnvironment();
  return run;
}

Launch::Environment headlessEnvironment() {
  const auto withVideo = [](const std::string& video) -> Launch::Environment {
    return {{"SDL_VIDEODRIVER", video},
            {"SDL_AUDIODRIVER", "dummy"},
            {"SDL_RENDER_DRIVER", "software"},
            {"SDL_FRAMEBUFFER_ACCELERATION", "0"}};
  };
  // Asked once per test program: a run that ends at once tells whether offscreen video starts.
  static const std::string video = [&withVideo] {
    const engine::TempFolder folder("desktop-probe");
    Launch probe;
    probe.args = {"--fixed-step", "--seconds", "0", "--store", (folder.path() / "s.json").string()};
    // Uses withVideo directly: calling headlessEnvironment here would re-enter the static that is
    // still being initialised.
    probe.env = withVideo("offscreen");
    probe.timeoutSeconds = 30;
    const Outcome outcome = runDetective(probe);
    // Only these two messages select the dummy driver. A probe that fails in another way leaves
    // offscreen chosen, and the tests then show that failure.
    return outcome.errHas("cannot start SDL video") || outcome.errHas("cannot open a window")
               ? std::string("dummy")
               : std::string("offscreen");
  }();
  return withVideo(video);
}

}  // namespace desktop_test

#endif  // DETECTIVE_DESKTOP_TESTS
