// The desktop game's command line: what each option sets, and a clear message for each mistake.
#ifdef DETECTIVE_DESKTOP_TESTS

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "desktop_process.h"
#include "platform/headless/temp_folder.h"
#include "platform/sdl/desktop_options.h"

namespace engine::sdl {
namespace {

// One accepted command line, given as the words after the program name, and the expectations for
// the options it yields. `check` receives parsed options, so it is not run for a line that was
// refused.
struct GoodLine {
  std::vector<std::string> args;
  std::function<void(const DesktopOptions&)> check;
};

TEST(DesktopOptions, AcceptedLinesSetWhatTheySay) {
  const GoodLine lines[] = {
      {{},
       [](const DesktopOptions& o) {
         // The empty command line pins the defaults, so changing a default in the parser means
         // changing it here too.
         EXPECT_EQ(o.window, (Size{1024, 768}));
         EXPECT_EQ(o.fps, 60);
         EXPECT_FALSE(o.fixedStep);
         EXPECT_FALSE(o.seconds);
         // False means the option was not given. That differs from an empty value: `--store ""` is
         // a mistake in the refused lines below.
         EXPECT_FALSE(o.store);
         EXPECT_FALSE(o.assets);
         EXPECT_TRUE(o.screenshots.empty());
       }},
      {{"--window", "800x600"},
       [](const DesktopOptions& o) {
         EXPECT_EQ(o.window, (Size{800, 600}));
       }},
      {{"--window", "640X480"},
       [](const DesktopOptions& o) {
         // A capital X separates the two sides as well as a small one.
         EXPECT_EQ(o.window, (Size{640, 480}));
       }},
      {{"--screenshot-at", "8", "b.png", "--screenshot-at", "0", "a.png"},
       [](const DesktopOptions& o) {
         // An ASSERT, because the lines after it index the list. It leaves only this lambda, so
         // the loop below goes on to the next line.
         ASSERT_EQ(o.screenshots.size(), 2u);
         // Repeated options add up and keep the order they were typed in, not the order of time: 8
         // stays ahead of 0.
         EXPECT_EQ(o.screenshots[0].atSeconds, 8);
         EXPECT_EQ(o.screenshots[0].file, "b.png");
         EXPECT_EQ(o.screenshots[1].atSeconds, 0);
       }},
      {{"--fixed-step", "--fps", "30", "--seconds", "2.5"},
       [](const DesktopOptions& o) {
         EXPECT_TRUE(o.fixedStep);
         EXPECT_EQ(o.fps, 30);
         EXPECT_EQ(o.seconds, 2.5);
       }},
      {{"--assets", "pack", "--store", "s.json", "--script", "run.txt", "--close-window-at", "3",
        "--start", "Map_View"},
       [](const DesktopOptions& o) {
         EXPECT_EQ(o.start, "Map_View");
         EXPECT_EQ(o.assets, "pack");
         EXPECT_EQ(o.store, "s.json");
         EXPECT_EQ(o.script, "run.txt");
         EXPECT_EQ(o.closeWindowAt, 3);
       }},
      {{"--version"},
       [](const DesktopOptions& o) {
         EXPECT_TRUE(o.version);
         EXPECT_FALSE(o.help);
       }},
  };
  for (const GoodLine& line : lines) {
    const ParsedOptions parsed = parseDesktopOptions(line.args);
    // The options are dereferenced next, so a refused line must end the test here, with the
    // parser's own message as the explanation.
    ASSERT_TRUE(parsed.options) << parsed.error;
    line.check(*parsed.options);
  }
}

// One refused command line and a piece of text its error must contain. A row may leave out the
// tail of the message, such as the "(expected WxH)" hint.
struct BadLine {
  std::vector<std::string> args;
  const char* message;
};

// The rows cover unknown names, missing values and values out of range or with text left over, as
// in "5s". The "nan" row matters because common number parsers accept that word.
TEST(DesktopOptions, RefusedLinesSayWhatIsWrong) {
  const BadLine lines[] = {
      {{"--frobnicate"}, "unknown option --frobnicate"},
      {{"--frob\x1b[2J"}, "unknown option --frob\\x1b[2J"},
      {{"--fps", "6\t0"}, "bad value for --fps: 6\\t0"},
      {{"--window"}, "--window needs WxH"},
      {{"--window", "1024"}, "bad value for --window: 1024 (expected WxH)"},
      {{"--window", "0x768"}, "bad value for --window: 0x768"},
      {{"--window", "1024x768x2"}, "bad value for --window"},
      {{"--window", "99999x768"}, "bad value for --window"},
      {{"--fps", "0"}, "bad value for --fps: 0"},
      {{"--fps", "sixty"}, "bad value for --fps"},
      {{"--seconds", "-1"}, "bad value for --seconds: -1"},
      {{"--seconds", "5s"}, "bad value for --seconds"},
      {{"--seconds", "nan"}, "bad value for --seconds"},
      {{"--screenshot-at", "5"}, "--screenshot-at needs SECONDS FILE"},
      {{"--screenshot-at", "soon", "a.png"}, "bad value for --screenshot-at: soon a.png"},
      {{"--store", ""}, "bad value for --store"},
      {{"--start"}, "--start needs NAME"},
      {{"--fixed-step", "--fps"}, "--fps needs N"},
  };
  for (const BadLine& line : lines) {
    const ParsedOptions parsed = parseDesktopOptions(line.args);
    EXPECT_FALSE(parsed.options) << line.message;
    // Control characters must arrive spelled out: the single byte 0x1b in an option is expected as
    // the four characters \x1b, and a tab as \t.
    EXPECT_NE(parsed.error.find(line.message), std::string::npos)
        << "got \"" << parsed.error << "\", expected \"" << line.message << "\"";
  }
}

TEST(DesktopCommandLine, MistakesAndMissingVideoExitNonZeroWithAMessage) {
  const TempFolder folder("desktop-command-line");
  const auto badScript = folder.path() / "bad.txt";
  std::ofstream(badScript) << "wait 1\ntap 512\n";
  // A good script that starts as some editors write UTF-8: it is taken, so the run goes on to
  // open a window.
  const auto markedScript = folder.path() / "marked.txt";
  // A hex escape runs on for as long as hex digits follow. Here the "w" of "wait" ends \xbf; a
  // command starting with a letter from a to f would be swallowed into the escape.
  std::ofstream(markedScript) << "\xef\xbb\xbfwait 1\n";
  const auto escapeScript = folder.path() / "escape.txt";
  // ESC ]0; up to BEL is the sequence that sets a terminal's title. The error quotes this line, so
  // both control bytes are expected in written form.
  std::ofstream(escapeScript) << "\x1b]0;pwned\x07 1 2\n";
  // A gigabyte of NUL bytes, sparse on disk: one line far over the limit.
  const auto hugeScript = folder.path() / "huge.txt";
  // Creates the empty file that resize_file needs, and closes it at once. The braces matter: with
  // parentheses this line would declare a variable named hugeScript instead.
  std::ofstream{hugeScript};
  std::filesystem::resize_file(hugeScript, std::uintmax_t{1} << 30);
  // The error quotes the first 80 characters and counts the others: 10000 - 80 = 9920, the number
  // expected in the `--fps` row.
  const std::string longValue(10000, '9');
  // A path far longer than a quoted word may be: it is shown whole, down to the file's name.
  const auto deepScript = folder.path() / std::string(150, 'd') / "eeee" / "script.txt";
  // One run of the real program. The exit code also selects the stream that is searched for
  // `message`.
  struct Case {
    std::vector<std::string> args;
    int exitCode;
    std::string message;  // on stderr, or on stdout for --help
  };
  // Exit code 2 stands for a mistake in the command line or script, 1 for video that does not
  // start, and 0 for a request that only prints text.
  const Case cases[] = {
      {{"--frobnicate"}, 2, "unknown option --frobnicate"},
      {{"--window", "wide"}, 2, "usage:"},
      {{"--assets", (folder.path() / "none").string()}, 2, "no asset folder at"},
      {{"--script", (folder.path() / "none.txt").string()},
       2,
       "cannot read the script \"" + (folder.path() / "none.txt").string() +
           "\": No such file or directory\n"},
      {{"--script", folder.path().string()},
       2,
       "cannot read the script \"" + folder.path().string() + "\": Is a directory\n"},
      {{"--script", deepScript.string()},
       2,
       "cannot read the script \"" + deepScript.string() + "\": No such file or directory\n"},
      {{"--assets", deepScript.parent_path().string()},
       2,
       "no asset folder at \"" + deepScript.parent_path().string() + "\" (give one"},
      {{"--script", badScript.string()}, 2, "script line 2"},
      {{"--script", (folder.path() / "no\x1b[2J.txt").string()}, 2, "no\\x1b[2J.txt\": "},
      {{"--script", escapeScript.string()},
       2,
       "script line 1: unknown command \"\\x1b]0;pwned\\x07\""},
      {{"--script", hugeScript.string()},
       2,
       "huge.txt\": script line 1: line is longer than 65536 bytes\n"},
      {{"--fps", longValue},
       2,
       "bad value for --fps: " + std::string(80, '9') + " ... (9920 more bytes) (expected N)"},
      {{"--help"}, 0, "--screenshot-at SECONDS FILE"},
      {{"-h"}, 0, "--screenshot-at SECONDS FILE"},
      {{"--version"}, 0, "detective " DETECTIVE_VERSION "\n"},
      {{"--start", "Nowhere"}, 2, "unknown screen \"Nowhere\"; known screens: "},
      {{"--script", markedScript.string(), "--store", (folder.path() / "s.json").string()},
       1,
       "cannot start SDL video"},
      // A good command line on a machine without the asked-for video: a clear failure.
      {{"--seconds", "1", "--store", (folder.path() / "s.json").string()},
       1,
       "cannot start SDL video"},
  };
  for (const Case& c : cases) {
    desktop_test::Launch run;
    run.args = c.args;
    // No display at all: a mistake must be reported before the window is even tried.
    run.env = {{"SDL_VIDEODRIVER", "no-such-video"}};
    const auto outcome = desktop_test::runDetective(run);
    // With this video driver a run that got as far as starting video would end with 1, so a 2
    // shows the mistake was found earlier. A run that timed out has -1 and fails here as well.
    EXPECT_EQ(outcome.exitCode, c.exitCode) << c.args[0] << "\n" << outcome.err;
    const std::string& said = c.exitCode == 0 ? outcome.out : outcome.err;
    EXPECT_NE(said.find(c.message), std::string::npos) << c.args[0] << ": " << said;
    // Holds for every row, the good command lines included, since none of them can get a window.
    EXPECT_EQ(outcome.err.find("desktop: window"), std::string::npos) << c.args[0];
  }
}

}  // namespace
}  // namespace engine::sdl

#endif  // DETECTIVE_DESKTOP_TESTS
