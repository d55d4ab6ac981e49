// Runs the built detective-headless program the way outside scripts do and reads what it prints.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <regex>
#include <thread>

#include "platform/files/whole_file.h"
#include "platform/headless/temp_folder.h"
#include "tests/harness/headless_process.h"

namespace {

using harness::HeadlessRun;
using harness::runHeadlessBinary;

TEST(HeadlessBinary, PrintsATimedTraceFromTheTitleToQuit) {
  const HeadlessRun run =
      runHeadlessBinary("--script -", "# a short look at the title\nwait 0.5\ndump\n");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  ASSERT_FALSE(run.out.empty());
  // regex_match must cover the whole line, so a line with anything before the time or after the
  // event fails. The optional group lets one pattern take both "scene -> HelloWorld" and a change
  // that names the scene being left.
  const std::regex event(
      R"(^\d+\.\d{3} (log .*|url .*|audio [a-z-]+.*|scene (\S+ )?-> \S+( fade=\d+\.\d)?|store flush|dump .*|quit)$)");
  for (const std::string& line : run.out) EXPECT_TRUE(std::regex_match(line, event)) << line;
  const auto title = run.first("scene -> ");
  ASSERT_TRUE(title);
  EXPECT_EQ(title->event, "scene -> HelloWorld");
  EXPECT_EQ(title->time, 0);
  EXPECT_NE(std::find(run.out.begin(), run.out.end(),
                      "0.500 dump scene \"HelloWorld\" pos=0.0,0.0 "
                      "scale=1.00 z=0 visible=1 opacity=255 actions=0"),
            run.out.end());
  // The script ends with the dump at 0.500 and the quit follows 0.017 s later, which fits one step
  // of a sixtieth of a second: 0.5 + 0.0167 rounds to 0.517.
  EXPECT_EQ(run.out.back(), "0.517 quit");
}

TEST(HeadlessBinary, SecondsRunsThatLongOnTheVirtualClock) {
  const HeadlessRun run = runHeadlessBinary("--seconds 3", "");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  ASSERT_FALSE(run.out.empty());
  EXPECT_EQ(run.out.back(), "3.000 quit");
}

TEST(HeadlessBinary, VersionPrintsTheNameAndTheProjectVersion) {
  const HeadlessRun run = runHeadlessBinary("--version", "");
  EXPECT_EQ(run.exitCode, 0) << run.err;
  // The version is joined to the name by the compiler, so the macro has to be a string literal.
  // Comparing the whole list also rules out a second line.
  EXPECT_EQ(run.out, std::vector<std::string>{"detective-headless " DETECTIVE_VERSION});
  EXPECT_EQ(run.err, "");
}

TEST(HeadlessBinary, HelpListsEveryOptionTheRunnerTakes) {
  for (const char* help : {"--help", "-h"}) {
    const HeadlessRun run = runHeadlessBinary(help, "");
    EXPECT_EQ(run.exitCode, 0) << help << "\n" << run.err;
    EXPECT_EQ(run.err, "") << help;
    ASSERT_FALSE(run.out.empty()) << help;
    EXPECT_EQ(run.out.front(), "usage: detective-headless [options]");
    // The two leading blanks and the trailing one tie the match to the line that introduces the
    // option; a mention inside another option's description does not count.
    for (const char* option :
         {"  --help ", "  --version ", "  --script FILE ", "  --start NAME "}) {
      EXPECT_TRUE(std::any_of(run.out.begin(), run.out.end(),
                              [&](const std::string& line) { return line.starts_with(option); }))
          << help << " lists " << option;
    }
  }
}

TEST(HeadlessBinary, ABadScriptLineExitsNonZeroWithItsNumber) {
  const std::pair<const char*, const char*> cases[] = {
      {"wait 1\n# fine so far\ntap 512\n", "script line 3: tap takes 2 numbers, got 1\n"},
      {"tap 1e39 100\n", "script line 1: coordinates must be from -1000000 to 1000000\n"},
      {"wait 1\n\x1b[2J\x1b[31mhello\n",
       "script line 2: unknown command \"\\x1b[2J\\x1b[31mhello\"\n"},
  };
  for (const auto& [script, error] : cases) {
    const HeadlessRun run = runHeadlessBinary("--script -", script);
    EXPECT_EQ(run.exitCode, 2) << script;
    EXPECT_EQ(run.err, error);
    // An empty trace shows that the script was refused before the game printed its first event,
    // even where earlier lines were good.
    EXPECT_TRUE(run.out.empty()) << script;
  }
}

TEST(HeadlessBinary, AScriptOfLongDragsRunsInTheMemoryOfItsLines) {
  if (harness::kAddressSanitized) GTEST_SKIP() << "the sanitizer's shadow memory needs no cap";
  // 25 KB of drags of 100000 steps each: played step by step, not expanded up front (5 GB).
  std::string script;
  // Each line is 25 bytes, so a thousand make 25 KB, yet together they ask for 100 million steps.
  for (int i = 0; i < 1000; ++i) script += "drag 0 0 1023 767 100000\n";
  harness::HeadlessProgram capped;
  capped.memoryCapMegabytes = 256;
  // The time limit ends the run at 2 s whatever is left of the script, so the test does not have
  // to wait for all the drags.
  const HeadlessRun run = runHeadlessBinary("--script - --seconds 2", script, capped);
  ASSERT_EQ(run.exitCode, 0) << run.err;
  ASSERT_FALSE(run.out.empty());
  EXPECT_EQ(run.out.back(), "2.000 quit");
}

TEST(HeadlessBinary, AGigabyteScriptLineIsRefusedInLittleMemoryWithAShortMessage) {
  // One "word" of a gigabyte of NUL bytes, sparse on disk: read a line at a time and refused at
  // its limit, it must neither be held whole nor be quoted whole in the message.
  engine::TempFolder folder("headless-huge-line");
  const auto huge = folder.path() / "huge.txt";
  std::ofstream{huge};
  // Growing the empty file leaves a hole that reads as NUL bytes. There is no newline in it, so
  // the whole gigabyte is one line.
  std::filesystem::resize_file(huge, std::uintmax_t{1} << 30);
  harness::HeadlessProgram fromFile;
  harness::HeadlessProgram fromInput;
  // The same file reaches the program in two ways, by name and as standard input, because both
  // must keep the limit.
  fromInput.input = huge;
  // The sanitizer's shadow memory cannot live under an address-space cap: there the runs go
  // uncapped, and only the exit code and the message are checked.
  if (!harness::kAddressSanitized)
    fromFile.memoryCapMegabytes = fromInput.memoryCapMegabytes = 2048;
  // The pairs hold copies of the two programs, so the input and the caps have to be set before
  // this point.
  const std::pair<std::string, harness::HeadlessProgram> cases[] = {
      {"--script '" + huge.string() + "'", fromFile},
      {"--script -", fromInput},
  };
  for (const auto& [args, program] : cases) {
    const HeadlessRun run = runHeadlessBinary(args, "", program);
    EXPECT_EQ(run.exitCode, 2) << args;
    EXPECT_LT(run.err.size(), 1024u) << args;
    EXPECT_EQ(run.err, "script line 1: line is longer than 65536 bytes\n") << args;
    EXPECT_TRUE(run.out.empty()) << args;
  }
}

TEST(HeadlessBinary, ASettingsFileFarTooLargeIsSetAsideAndTheGameStartsUnderAMemoryCap) {
  if (harness::kAddressSanitized) GTEST_SKIP() << "the sanitizer's shadow memory needs no cap";
  // 16 MB of brackets: a gigabyte as a parsed tree, refused by its size before it is read.
  const engine::TempFolder folder("headless-large-store");
  const std::filesystem::path store = folder.path() / "settings.json";
  // 16 << 20 is 16777216 brackets, far over the 1 MiB named in the message expected below.
  const std::string text(16 << 20, '[');
  std::ofstream(store, std::ios::binary) << text;
  harness::HeadlessProgram capped;
  capped.memoryCapMegabytes = 256;
  // The path is in single quotes so that a blank in the temporary folder's name does not split it
  // into two arguments.
  const HeadlessRun run =
      runHeadlessBinary("--seconds 1 --store '" + store.string() + "'", "", capped);
  ASSERT_EQ(run.exitCode, 0) << run.err;
  ASSERT_FALSE(run.out.empty());
  EXPECT_EQ(run.out.back(), "1.000 quit");
  const auto line = run.first("log settings:");
  ASSERT_TRUE(line.has_value());
  EXPECT_NE(line->event.find("1 MiB"), std::string::npos) << line->event;
  // The refused file is kept, byte for byte, under a new name, so setting it aside loses nothing
  // of what the player had.
  EXPECT_EQ(engine::readWholeFile(store.string() + ".corrupt-1"), text);
}

TEST(HeadlessBinary, AScriptMayStartWithAByteOrderMarkFromAFileOrStandardInput) {
  // A hex escape takes in every hex digit that follows it. The "w" of "wait" ends the last one; a
  // script starting with a letter from a to f would need the literal split in two.
  const std::string script = "\xef\xbb\xbfwait 0.5\ndump\n";
  const engine::TempFolder folder("headless-byte-order-mark");
  const auto file = folder.path() / "script.txt";
  std::ofstream(file, std::ios::binary) << script;
  for (const std::string& args : {std::string("--script -"), "--script '" + file.string() + "'"}) {
    const HeadlessRun run = runHeadlessBinary(args, script);
    EXPECT_EQ(run.exitCode, 0) << args << "\n" << run.err;
    EXPECT_EQ(run.err, "") << args;
    ASSERT_FALSE(run.out.empty()) << args;
    // The same end time as for a script without the mark: the mark must neither spoil the first
    // command nor add a step.
    EXPECT_EQ(run.out.back(), "0.517 quit") << args;
  }
}

TEST(HeadlessBinary, BadOptionsAndUnknownScreensExitNonZero) {
  const HeadlessRun badOption = runHeadlessBinary("--window big --seconds 1", "");
  EXPECT_EQ(badOption.exitCode, 2);
  EXPECT_NE(badOption.err.find("--window needs WxH"), std::string::npos) << badOption.err;

  const HeadlessRun noAssets = runHeadlessBinary("--seconds 1 --assets /nonexistent/pack", "");
  EXPECT_EQ(noAssets.exitCode, 2);
  EXPECT_EQ(noAssets.err,
            "detective-headless: the asset folder \"/nonexistent/pack\" does not exist\n");

  // A script that cannot be read is named with the system's reason.
  const std::pair<const char*, const char*> unreadable[] = {
      {"/nonexistent/script.txt",
       "detective-headless: cannot read the script \"/nonexistent/script.txt\": No such file or "
       "directory\n"},
      {"/", "detective-headless: cannot read the script \"/\": Is a directory\n"},
  };
  // The two paths fail at different points: the missing file cannot be opened, while a folder can
  // be opened for reading on Linux and fails only when it is read.
  for (const auto& [script, message] : unreadable) {
    const HeadlessRun run = runHeadlessBinary(std::string("--script ") + script, "");
    EXPECT_EQ(run.exitCode, 2) << script;
    EXPECT_EQ(run.err, message);
  }

  const HeadlessRun unknown = runHeadlessBinary("--seconds 1 --start Nowhere", "");
  EXPECT_NE(unknown.exitCode, 0);
  // Only the start of the message is checked, so a new screen in the list does not break this
  // test.
  EXPECT_NE(unknown.err.find("unknown screen \"Nowhere\"; known screens: "), std::string::npos)
      << unknown.err;
}

TEST(HeadlessBinary, ALongOptionOrScreenNameIsQuotedCutShort) {
  const std::string longWord(10000, 'x');
  // 80 characters are shown and 10000 - 80 = 9920 are counted. For the option below the two dashes
  // belong to the quoted word: 2 + 78 are shown, and 10002 - 80 = 9922 remain.
  const std::string shown = "\"" + std::string(80, 'x') + "\" ... (9920 more bytes)";
  const std::pair<std::string, std::string> cases[] = {
      {"--seconds 1 --" + longWord, "detective-headless: unknown option \"--" +
                                        std::string(78, 'x') + "\" ... (9922 more bytes)\n"},
      {"--seconds 1 --start " + longWord, "unknown screen " + shown + "; known screens: "},
  };
  for (const auto& [args, message] : cases) {
    const HeadlessRun run = runHeadlessBinary(args, "");
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.err.starts_with(message)) << run.err.substr(0, 300);
    // This leaves room for the list of screens but not for the long word itself, should it be
    // repeated further on in the message.
    EXPECT_LT(run.err.size(), 2048u);
  }
}

TEST(HeadlessBinary, ATraceLostToAFullDeviceOrAClosedOutputExitsNonZeroWithAMessage) {
  // /dev/full accepts being opened and refuses what is written to it, while ">&-" starts the
  // program with no standard output at all. The first shows up only on writing, the second can be
  // told at the start.
  const std::pair<const char*, const char*> cases[] = {
      {"> /dev/full", "detective-headless: cannot write the trace: No space left on device\n"},
      {">&-", "detective-headless: standard output is closed, so the trace would be lost\n"},
  };
  for (const auto& [redirect, message] : cases) {
    harness::HeadlessProgram program;
    program.outputTo = redirect;
    const HeadlessRun run = runHeadlessBinary("--seconds 3", "", program);
    EXPECT_EQ(run.exitCode, 4) << redirect;
    EXPECT_EQ(run.err, message) << redirect;
  }
}

TEST(HeadlessBinary, AGameFlushThatFailsIsTracedAsFailedAndTheRunExitsNonZero) {
  // The settings folder is a plain file: the first start's flush cannot write.
  const engine::TempFolder folder("headless-failed-save");
  std::ofstream(folder.path() / "data") << "not a folder";
  const auto store = folder.path() / "data" / "settings.json";
  const HeadlessRun run = runHeadlessBinary("--seconds 1 --store '" + store.string() + "'", "");
  EXPECT_EQ(run.exitCode, 3) << run.err;
  EXPECT_TRUE(run.first("store flush failed")) << "the trace says the flush failed";
  // Whole events are compared because "store flush" is also the beginning of "store flush failed".
  // No line may report a flush that worked.
  for (const harness::TraceLine& line : run.trace()) EXPECT_NE(line.event, "store flush");
  // Here the folder is not one, so not even the lock beside the file can be made.
  EXPECT_EQ(run.err, "detective-headless: progress was not saved to \"" + store.string() +
                         "\": cannot lock \"" + store.string() + ".lock\" (Not a directory)\n");
  ASSERT_FALSE(run.out.empty());
  // The failed flush does not cut the run short; it only changes the exit code.
  EXPECT_EQ(run.out.back(), "1.000 quit");
}

// Runs detective-headless for `seconds` without --store, so that it makes its own temporary
// folder in `tmp`, with standard output on `out` (-1: /dev/null); sends it `signal` (0: none) once
// that folder is there. Returns its wait status.
int statusOfRun(const std::filesystem::path& tmp, const char* seconds, int signal, int out = -1) {
  // The program is started directly and not through a shell, so the signal reaches the program
  // itself and the wait status is its own.
  const std::string program = std::string(DETECTIVE_BIN_DIR) + "/detective-headless";
  std::vector<std::string> envStrings{"TMPDIR=" + tmp.string()};
  // The caller's own TMPDIR is left out, so the child sees just the one set above.
  for (char** entry = environ; *entry; ++entry)
    if (!std::string_view(*entry).starts_with("TMPDIR=")) envStrings.emplace_back(*entry);
  std::vector<char*> envp;
  // The pointers are taken only once the list of strings is complete. Adding a string later could
  // move the others and leave pointers to freed memory; the arguments below are built in the same
  // order for the same reason.
  for (std::string& entry : envStrings) envp.push_back(entry.data());
  envp.push_back(nullptr);
  std::vector<std::string> args{program, "--seconds", seconds};
  std::vector<char*> argv;
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  if (out >= 0)
    posix_spawn_file_actions_adddup2(&files, out, STDOUT_FILENO);
  else
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t child = 0;
  const int spawned =
      posix_spawn(&child, program.c_str(), &files, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&files);
  // On Linux, -1 does not count as a normal exit for WIFEXITED, so a program that could not be
  // started fails the callers' first check.
  if (spawned != 0) return -1;

  // One limit of 60 s of real time covers both the wait for the folder and the wait for the end.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  if (signal != 0) {
    // A signal sent before the folder exists would prove nothing about its removal. If the folder
    // does not come in time, the signal is sent all the same.
    while (std::filesystem::is_empty(tmp) && std::chrono::steady_clock::now() < deadline)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    kill(child, signal);
  }
  int status = 0;
  // With WNOHANG, 0 means the child is still running. Past the deadline it is killed, and the loop
  // goes on until it has been collected, so no process is left behind and the status shows a death
  // by signal.
  while (waitpid(child, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > deadline) kill(child, SIGKILL);
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return status;
}

TEST(HeadlessBinary, ARunEndedByASignalQuitsCleanlyAndRemovesItsTemporaryFolder) {
  for (const int signal : {SIGTERM, SIGHUP, SIGINT}) {
    const engine::TempFolder tmp("headless-signal");
    // A million seconds of game time keep the run busy until the signal arrives, so it cannot end
    // by itself first.
    const int status = statusOfRun(tmp.path(), "1000000", signal);
    ASSERT_TRUE(WIFEXITED(status)) << strsignal(signal) << ": the run was killed, not ended";
    // The shell's convention for a run ended by a signal: 143 for SIGTERM (15), 129 for SIGHUP (1)
    // and 130 for SIGINT (2).
    EXPECT_EQ(WEXITSTATUS(status), 128 + signal) << strsignal(signal);
    EXPECT_TRUE(std::filesystem::is_empty(tmp.path())) << strsignal(signal);
  }
}

TEST(HeadlessBinary, ATraceIntoAPipeNobodyReadsIsLostWithExitFourNotKilled) {
  const engine::TempFolder tmp("headless-broken-pipe");
  int ends[2];
  ASSERT_EQ(pipe(ends), 0);
  // This has to happen before the program starts: a child that inherited the reading end would
  // itself count as a reader, and its writes would not fail.
  close(ends[0]);  // the reader has gone
  const int status = statusOfRun(tmp.path(), "20", 0, ends[1]);
  close(ends[1]);
  // Writing to a pipe without a reader raises SIGPIPE, which kills a program that does not handle
  // or ignore it. A normal exit shows that the program got past that and could report the loss.
  ASSERT_TRUE(WIFEXITED(status)) << "killed by " << strsignal(WTERMSIG(status));
  EXPECT_EQ(WEXITSTATUS(status), 4);
  EXPECT_TRUE(std::filesystem::is_empty(tmp.path()));
}

TEST(HeadlessBinary, ALongPathIsShownWholeDownToItsFileName) {
  // With the last name added the first path has 173 characters, well over the 80 at which a long
  // option is cut. A path is shown whole because its end tells the player which file is meant.
  const std::string deep = "/nonexistent/" + std::string(150, 'd') + "/eeee";
  const std::pair<std::string, std::string> cases[] = {
      {"--seconds 1 --assets " + deep + "/pack",
       "detective-headless: the asset folder \"" + deep + "/pack\" does not exist\n"},
      {"--script " + deep + "/script.txt", "detective-headless: cannot read the script \"" + deep +
                                               "/script.txt\": No such file or directory\n"},
  };
  for (const auto& [args, message] : cases) {
    const HeadlessRun run = runHeadlessBinary(args, "");
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.err, message);
  }
}

}  // namespace
