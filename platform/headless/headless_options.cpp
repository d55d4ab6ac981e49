/*
 * Turns the command line into HeadlessOptions and prints the matching usage text, both from one
 * table of flags. The parser finds an argument in the table and hands the next one to that entry's
 * `apply`, which stores it or returns the error text. A new flag therefore needs just a table
 * entry and a field to store into.
 */
#include "platform/headless/headless_options.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "platform/host/number_text.h"
#include "platform/log/visible_text.h"

namespace engine {

namespace {

// Bounds of the numbers the flags take.
constexpr double kMostSeconds = 1e6;
// The error texts in the table spell these bounds out again, so a change here needs one there.
constexpr int kMostFps = 1000;

// Each flag takes one value; `apply` stores it or says what is wrong with it.
using Apply = std::function<std::optional<std::string>(HeadlessOptions&, const std::string&)>;

// One row of the table: `name` is matched exactly, so "--fps=30" is not taken for "--fps".
struct Flag {
  const char* name;
  const char* value;  // what the value stands for, in the usage text
  const char* help;
  Apply apply;
};

// A flag whose value is kept as given (a path or a name). An empty one is refused: an empty store
// path would lose the progress without a word.
template <auto Field>
Apply keepText(const char* emptyError) {
  // The lambda keeps the bare pointer, so the text must live as long as the table; string literals
  // do.
  return [emptyError](HeadlessOptions& options,
                      const std::string& value) -> std::optional<std::string> {
    if (value.empty()) return std::string(emptyError);
    options.*Field = value;
    return std::nullopt;
  };
}

// Built on the first call and kept until the program ends, so pointers to its entries stay valid.
// The order here is the order of the usage text.
const std::vector<Flag>& flags() {
  static const std::vector<Flag> table = {
      {"--window", "WxH", "window size in pixels (default 1024x768)",
       [](HeadlessOptions& o, const std::string& v) -> std::optional<std::string> {
         auto size = parseWindowText(v);
         if (!size) return "--window needs WxH with positive whole numbers, e.g. 1024x768";
         o.window = *size;
         return std::nullopt;
       }},
      {"--assets", "DIR", "asset folder (default: the installed pack, else the build's)",
       keepText<&HeadlessOptions::assets>("--assets needs a folder")},
      {"--store", "FILE", "settings file (default: a fresh temporary file)",
       keepText<&HeadlessOptions::store>("--store needs a file name")},
      {"--script", "FILE", "input script, - for standard input",
       keepText<&HeadlessOptions::script>("--script needs a file name, or - for standard input")},
      {"--seconds", "S", "run that long (with a script: at most that long)",
       [](HeadlessOptions& o, const std::string& v) -> std::optional<std::string> {
         auto s = parseSecondsText(v);
         if (!s || *s > kMostSeconds) {
           return "--seconds needs a number of seconds from 0 to 1000000";
         }
         o.seconds = *s;
         return std::nullopt;
       }},
      {"--fps", "N", "frames per virtual second (default 60)",
       [](HeadlessOptions& o, const std::string& v) -> std::optional<std::string> {
         // With "0" or "1001" the range test fails and options.fps keeps its earlier value.
         auto n = parseNumberText<int>(v);
         if (!n || *n < 1 || *n > kMostFps) return "--fps needs a whole number from 1 to 1000";
         o.fps = *n;
         return std::nullopt;
       }},
      {"--start", "NAME", "show that screen in place of the title at once",
       keepText<&HeadlessOptions::start>("--start needs a screen name")},
  };
  return table;
}

}  // namespace

std::string headlessUsage() {
  // What the program answers in place of a run (hosts/headless_main.cpp), then the flags.
  std::vector<std::pair<std::string, const char*>> lines = {
      {"--help", "print this text and exit (also -h)"},
      {"--version", "print the name and version and exit (as the first option)"},
  };
  for (const Flag& flag : flags())
    lines.emplace_back(std::string(flag.name) + " " + flag.value, flag.help);
  std::size_t width = 0;
  // The longest call sets the column: "--script FILE" has 13 characters, so "--fps N" is padded
  // with 6 spaces. The resize below can't cut anything, as no call is longer than `width`.
  for (const auto& line : lines) width = std::max(width, line.first.size());
  std::string text = "usage: detective-headless [options]\n";
  for (auto& [call, help] : lines) {
    call.resize(width, ' ');
    text += "  " + call + "  " + help + "\n";
  }
  return text;
}

// `error` must not be null, and it is written just on failure. Options read before a bad one are
// dropped with the result. A repeated flag overwrites, so "--fps 30 --fps 50" gives 50.
std::optional<HeadlessOptions> parseHeadlessOptions(const std::vector<std::string>& args,
                                                    std::string* error) {
  HeadlessOptions options;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--help" || args[i] == "-h") {
      // Parsing goes on, so a bad option after --help still fails the whole line.
      options.help = true;
      continue;
    }
    const Flag* flag = nullptr;
    for (const Flag& f : flags()) {
      if (args[i] == f.name) flag = &f;
    }
    if (!flag) {
      *error = "unknown option " + quotedText(args[i]);
      return std::nullopt;
    }
    if (i + 1 >= args.size()) {
      *error = visibleText(args[i]) + " needs a value";
      return std::nullopt;
    }
    // The increment steps over the value so the loop doesn't read it as a flag. Whatever comes
    // next is the value, even with a leading dash, which lets "--script -" work.
    if (auto problem = flag->apply(options, args[++i])) {
      *error = *problem;
      return std::nullopt;
    }
  }
  // Tests whether seconds were given, not their value, so a stored 0 counts as something to run.
  if (!options.help && !options.script && !options.seconds) {
    *error = "nothing to run: give --script FILE (or -) or --seconds S";
    return std::nullopt;
  }
  return options;
}

}  // namespace engine
