#include "platform/sdl/desktop_options.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <functional>
#include <string_view>

namespace engine::sdl {
namespace {

constexpr int kMaxWindowSide = 16384;
constexpr int kMaxFps = 1000;

std::optional<int> parseInt(std::string_view text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::optional<double> parseSeconds(const std::string& text) {
  if (text.empty()) return std::nullopt;
  std::size_t used = 0;
  double value = 0;
  try {
    value = std::stod(text, &used);
  } catch (const std::exception&) {
    return std::nullopt;
  }
  if (used != text.size() || !std::isfinite(value) || value < 0) return std::nullopt;
  return value;
}

std::optional<Size> parseWindow(const std::string& text) {
  const auto x = text.find_first_of("xX");
  if (x == std::string::npos) return std::nullopt;
  const auto w = parseInt(std::string_view(text).substr(0, x));
  const auto h = parseInt(std::string_view(text).substr(x + 1));
  if (!w || !h || *w < 1 || *h < 1 || *w > kMaxWindowSide || *h > kMaxWindowSide)
    return std::nullopt;
  return Size{static_cast<float>(*w), static_cast<float>(*h)};
}

// One option: its name, what its values look like (for messages) and how they are stored. A handler
// returns false when a value is not acceptable.
struct OptionSpec {
  std::string_view name;
  std::vector<std::string_view> values;
  std::function<bool(DesktopOptions&, const std::vector<std::string>&)> apply;
};

const std::vector<OptionSpec>& optionSpecs() {
  static const std::vector<OptionSpec> specs = {
      {"--window",
       {"WxH"},
       [](DesktopOptions& o, const auto& v) {
         const auto size = parseWindow(v[0]);
         if (size) o.window = *size;
         return size.has_value();
       }},
      {"--assets",
       {"DIR"},
       [](DesktopOptions& o, const auto& v) { return !(o.assets = v[0])->empty(); }},
      {"--store",
       {"FILE"},
       [](DesktopOptions& o, const auto& v) { return !(o.store = v[0])->empty(); }},
      {"--script",
       {"FILE"},
       [](DesktopOptions& o, const auto& v) { return !(o.script = v[0])->empty(); }},
      {"--start",
       {"NAME"},
       [](DesktopOptions& o, const auto& v) { return !(o.start = v[0])->empty(); }},
      {"--seconds",
       {"S"},
       [](DesktopOptions& o, const auto& v) {
         o.seconds = parseSeconds(v[0]);
         return o.seconds.has_value();
       }},
      {"--screenshot-at",
       {"SECONDS", "FILE"},
       [](DesktopOptions& o, const auto& v) {
         const auto at = parseSeconds(v[0]);
         if (!at || v[1].empty()) return false;
         o.screenshots.push_back({*at, v[1]});
         return true;
       }},
      {"--fps",
       {"N"},
       [](DesktopOptions& o, const auto& v) {
         const auto fps = parseInt(v[0]);
         if (!fps || *fps < 1 || *fps > kMaxFps) return false;
         o.fps = *fps;
         return true;
       }},
      {"--fixed-step", {}, [](DesktopOptions& o, const auto&) { return o.fixedStep = true; }},
      {"--close-window-at",
       {"SECONDS"},
       [](DesktopOptions& o, const auto& v) {
         o.closeWindowAt = parseSeconds(v[0]);
         return o.closeWindowAt.has_value();
       }},
      {"--help", {}, [](DesktopOptions& o, const auto&) { return o.help = true; }},
  };
  return specs;
}

std::string valueList(const OptionSpec& spec) {
  std::string text;
  for (const auto value : spec.values) {
    text += ' ';
    text += value;
  }
  return text;
}

}  // namespace

ParsedOptions parseDesktopOptions(const std::vector<std::string>& args) {
  DesktopOptions options;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& name = args[i];
    const auto& specs = optionSpecs();
    const auto spec = std::find_if(specs.begin(), specs.end(),
                                   [&](const OptionSpec& s) { return s.name == name; });
    if (spec == specs.end()) return {std::nullopt, "unknown option " + name};
    if (args.size() - i - 1 < spec->values.size())
      return {std::nullopt, name + " needs" + valueList(*spec)};
    const std::vector<std::string> values(args.begin() + static_cast<std::ptrdiff_t>(i) + 1,
                                          args.begin() + static_cast<std::ptrdiff_t>(i) + 1 +
                                              static_cast<std::ptrdiff_t>(spec->values.size()));
    if (!spec->apply(options, values)) {
      std::string given;
      for (const auto& v : values) given += " " + v;
      return {std::nullopt,
              "bad value for " + name + ":" + given + " (expected" + valueList(*spec) + ")"};
    }
    i += spec->values.size();
  }
  return {options, {}};
}

std::string desktopUsage(const std::string& program) {
  return "usage: " + program +
         " [options]\n"
         "  --window WxH                 window size in pixels (default 1024x768)\n"
         "  --assets DIR                 asset folder (default: the built asset pack)\n"
         "  --store FILE                 settings file (default: the per-user data folder)\n"
         "  --script FILE                play a script of taps, drags and waits in real time\n"
         "  --start NAME                 show that screen in place of the title (e.g. Map_View)\n"
         "  --seconds S                  quit after S seconds of game time\n"
         "  --screenshot-at SECONDS FILE save a PNG of the window at that game time (repeatable)\n"
         "  --fps N                      frames per second (default 60)\n"
         "  --fixed-step                 step exactly 1/fps per frame without waiting\n"
         "  --close-window-at SECONDS    act as if the window were closed then (for tests)\n"
         "  --help                       this text\n";
}

}  // namespace engine::sdl
