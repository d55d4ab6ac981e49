/*
 * Turns the command line into DesktopOptions from one table, which also feeds the usage text and
 * the error messages, so a new option needs only a new row. The parser walks the arguments once,
 * matches each name exactly, checks that enough arguments follow and hands them to the row's apply
 * function. The first failure ends the parse with a message and no options. Paths are only checked
 * for being non-empty here; whether they exist is left to later steps.
 */
#include "platform/sdl/desktop_options.h"

#include <algorithm>
#include <functional>
#include <string_view>

#include "platform/host/number_text.h"
#include "platform/log/visible_text.h"

namespace engine::sdl {
namespace {

constexpr int kMaxFps = 1000;

using Values = std::vector<std::string>;
// Stores an option's values; false when they are not acceptable.
using Apply = std::function<bool(DesktopOptions&, const Values&)>;

// A non-empty text into an optional field (a path or a screen name).
template <class T>
Apply textInto(std::optional<T> DesktopOptions::*field) {
  // v[0] is in range because the parser passes exactly as many values as the row lists, so a row
  // that uses this must list at least one.
  return [field](DesktopOptions& o, const Values& v) {
    if (v[0].empty()) return false;
    o.*field = T(v[0]);
    return true;
  };
}

Apply secondsInto(std::optional<double> DesktopOptions::*field) {
  return [field](DesktopOptions& o, const Values& v) {
    o.*field = parseSecondsText(v[0]);
    return (o.*field).has_value();
  };
}

Apply flag(bool DesktopOptions::*field) {
  // The assignment's own value, true, doubles as the success result, so a flag is never refused.
  return [field](DesktopOptions& o, const Values&) { return o.*field = true; };
}

// One option: its name, what its values look like (for messages and the usage text), what it does
// (for the usage text) and how its values are stored.
struct OptionRow {
  std::string_view name;
  // Their number is also how many arguments the option consumes; an empty list makes it a flag.
  std::vector<std::string_view> values;
  std::string_view help;
  Apply apply;
};

const std::vector<OptionRow>& optionTable() {
  static const std::vector<OptionRow> table = {
      {"--window",
       {"WxH"},
       "window size in pixels (default 1024x768)",
       [](DesktopOptions& o, const Values& v) {
         const auto size = parseWindowText(v[0]);
         if (size) o.window = *size;
         return size.has_value();
       }},
      {"--assets",
       {"DIR"},
       "asset folder (default: the installed pack, else the build's)",
       textInto(&DesktopOptions::assets)},
      {"--store",
       {"FILE"},
       "settings file (default: the per-user data folder)",
       textInto(&DesktopOptions::store)},
      {"--script",
       {"FILE"},
       "play a script of taps, drags and waits in real time",
       textInto(&DesktopOptions::script)},
      {"--start",
       {"NAME"},
       "show that screen in place of the title (e.g. Map_View)",
       textInto(&DesktopOptions::start)},
      {"--seconds",
       {"S"},
       "quit after S seconds of game time",
       secondsInto(&DesktopOptions::seconds)},
      {"--screenshot-at",
       {"SECONDS", "FILE"},
       "save a PNG of the window at that game time (repeatable)",
       [](DesktopOptions& o, const Values& v) {
         const auto at = parseSecondsText(v[0]);
         if (!at || v[1].empty()) return false;
         // Repeats add up here, in command-line order rather than by time; for the other options
         // with values, the last one given wins.
         o.screenshots.push_back({*at, v[1]});
         return true;
       }},
      {"--fps",
       {"N"},
       "frames per second (default 60)",
       [](DesktopOptions& o, const Values& v) {
         const auto fps = parseNumberText<int>(v[0]);
         // 1 and 1000 are accepted, 0 and 1001 refused.
         if (!fps || *fps < 1 || *fps > kMaxFps) return false;
         o.fps = *fps;
         return true;
       }},
      {"--fixed-step",
       {},
       "step exactly 1/fps per frame without waiting",
       flag(&DesktopOptions::fixedStep)},
      {"--close-window-at",
       {"SECONDS"},
       "act as if the window were closed then (for tests)",
       secondsInto(&DesktopOptions::closeWindowAt)},
      {"--help", {}, "this text (also -h)", flag(&DesktopOptions::help)},
      {"--version", {}, "print the name and version", flag(&DesktopOptions::version)},
  };
  return table;
}

// " WxH", " SECONDS FILE": the option's values as the usage text and the messages show them.
std::string valueList(const OptionRow& row) {
  std::string text;
  for (const auto value : row.values) {
    text += ' ';
    text += value;
  }
  return text;
}

}  // namespace

ParsedOptions parseDesktopOptions(const std::vector<std::string>& args) {
  DesktopOptions options;
  const auto& table = optionTable();
  for (auto arg = args.begin(); arg != args.end(); ++arg) {
    // -h, as the headless runner and most programs take it.
    const std::string name = *arg == "-h" ? "--help" : *arg;
    const auto row = std::find_if(table.begin(), table.end(),
                                  [&](const OptionRow& r) { return r.name == name; });
    if (row == table.end()) return {std::nullopt, "unknown option " + visibleText(name)};
    const auto count = static_cast<std::ptrdiff_t>(row->values.size());
    // Keeps the range below from running past the end: with "--screenshot-at 5" last, one argument
    // is left and two are needed. A value is taken as it stands, even if it looks like an option.
    if (args.end() - arg - 1 < count) return {std::nullopt, name + " needs" + valueList(*row)};
    const Values values(arg + 1, arg + 1 + count);
    if (!row->apply(options, values)) {
      std::string given;
      for (const auto& v : values) given += " " + visibleText(v);
      return {std::nullopt,
              "bad value for " + name + ":" + given + " (expected" + valueList(*row) + ")"};
    }
    // Skips the values only; the loop's ++arg then moves on to the next option name.
    arg += count;
  }
  return {options, {}};
}

std::string desktopUsage(const std::string& program) {
  // The help texts line up in one column after the longest option with its values.
  std::size_t width = 0;
  for (const OptionRow& row : optionTable())
    width = std::max(width, row.name.size() + valueList(row).size());
  std::string text = "usage: " + program + " [options]\n";
  for (const OptionRow& row : optionTable()) {
    const std::string left = std::string(row.name) + valueList(row);
    // width is the maximum over the same rows, so the unsigned subtraction cannot wrap. The
    // longest, "--screenshot-at SECONDS FILE", has 28 characters and gets 1 space; "--fps N" has 7
    // and gets 22.
    text += "  " + left + std::string(width + 1 - left.size(), ' ') + std::string(row.help) + "\n";
  }
  return text;
}

}  // namespace engine::sdl
