#include <array>
#include <cmath>
#include <istream>
#include <limits>

#include "platform/host/number_text.h"
#include "platform/host/script.h"
#include "platform/log/visible_text.h"

namespace engine {

namespace {

using Kind = ScriptCommand::Kind;

// How each command reads: its word and how many numbers it takes (min..max); applyNumbers says
// where they land.
struct Grammar {
  std::string_view word;
  Kind kind;
  std::size_t minNumbers;
  std::size_t maxNumbers;
};

// Bounds that keep a mistyped number from stalling a run.
constexpr double kMostDragSteps = 100000;
constexpr double kMostWaitSeconds = 1e6;
// Far beyond the 1024 x 768 design space, yet small enough that a coordinate stays a finite float
// once it is scaled to any window.
constexpr double kFarthestCoordinate = 1e6;

constexpr Grammar kGrammar[] = {
    {"tap", Kind::Tap, 2, 2},
    {"down", Kind::Down, 2, 2},
    {"move", Kind::Move, 2, 2},
    {"up", Kind::Up, 2, 2},
    {"drag", Kind::Drag, 4, 5},
    {"wait", Kind::Wait, 1, 1},
    {"back", Kind::Back, 0, 0},
    {"background", Kind::Background, 0, 0},
    {"foreground", Kind::Foreground, 0, 0},
    {"dump", Kind::Dump, 0, 0},
    {"quit", Kind::Quit, 0, 0},
};

bool isBlank(char c) {
  return c == ' ' || c == '\t' || c == '\r';
}

std::vector<std::string_view> splitWords(std::string_view line) {
  std::vector<std::string_view> words;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && isBlank(line[i])) ++i;
    std::size_t start = i;
    while (i < line.size() && !isBlank(line[i])) ++i;
    if (i > start) words.push_back(line.substr(start, i - start));
  }
  return words;
}

std::string plural(std::size_t n, const char* word) {
  return std::to_string(n) + " " + word + (n == 1 ? "" : "s");
}

// The design point of two numbers, or none when one lies too far out to be a float coordinate.
std::optional<Point> designPoint(double x, double y) {
  const auto near = [](double v) { return v >= -kFarthestCoordinate && v <= kFarthestCoordinate; };
  if (!near(x) || !near(y)) return std::nullopt;
  return Point{static_cast<float>(x), static_cast<float>(y)};
}

constexpr std::string_view kFarCoordinate = "coordinates must be from -1000000 to 1000000";

// Editors on some systems begin a UTF-8 file with this mark. One is taken as the start of the
// script; any other is a character of a word.
constexpr std::string_view kByteOrderMark = "\xef\xbb\xbf";

// Fills the command from its numbers; returns the reason when they do not fit it.
std::optional<std::string> applyNumbers(ScriptCommand& command, const std::vector<double>& n) {
  switch (command.kind) {
    case Kind::Tap:
    case Kind::Down:
    case Kind::Move:
    case Kind::Up: {
      const auto at = designPoint(n[0], n[1]);
      if (!at) return std::string(kFarCoordinate);
      command.from = *at;
      return std::nullopt;
    }
    case Kind::Drag: {
      const auto from = designPoint(n[0], n[1]);
      const auto to = designPoint(n[2], n[3]);
      if (!from || !to) return std::string(kFarCoordinate);
      command.from = *from;
      command.to = *to;
      if (n.size() == 5) {
        if (n[4] < 1 || n[4] > kMostDragSteps || n[4] != std::floor(n[4])) {
          return "drag steps must be a whole number from 1 to 100000";
        }
        command.steps = static_cast<int>(n[4]);
      }
      return std::nullopt;
    }
    case Kind::Wait:
      if (n[0] < 0 || n[0] > kMostWaitSeconds) return "wait needs seconds from 0 to 1000000";
      command.seconds = n[0];
      return std::nullopt;
    default:
      return std::nullopt;
  }
}

// The command on one line, or the reason it is not one.
std::optional<std::string> parseLine(const std::vector<std::string_view>& words,
                                     ScriptCommand& command) {
  const Grammar* grammar = nullptr;
  for (const Grammar& g : kGrammar) {
    if (g.word == words[0]) grammar = &g;
  }
  if (!grammar) return "unknown command " + quotedText(words[0]);
  command.kind = grammar->kind;
  const std::size_t count = words.size() - 1;
  if (count < grammar->minNumbers || count > grammar->maxNumbers) {
    const std::string expected =
        grammar->minNumbers == grammar->maxNumbers
            ? plural(grammar->minNumbers, "number")
            : std::to_string(grammar->minNumbers) + " or " + plural(grammar->maxNumbers, "number");
    return std::string(grammar->word) + " takes " + expected + ", got " + std::to_string(count);
  }
  std::vector<double> numbers;
  for (std::size_t i = 1; i < words.size(); ++i) {
    auto value = parseNumberText<double>(words[i]);
    if (!value) return quotedText(words[i]) + " is not a number";
    numbers.push_back(*value);
  }
  return applyNumbers(command, numbers);
}

// Gathers a script's commands from its text as it arrives, a piece at a time, holding only the
// line being read: a line longer than kLongestScriptLine is refused as soon as it is seen to be,
// before the rest of it is read.
class ScriptLines {
 public:
  // Takes the next piece of the text; false once a line is bad (finish() then says which).
  bool feed(std::string_view piece) {
    while (!error_) {
      const std::size_t end = piece.find('\n');
      const std::string_view part = piece.substr(0, end);
      if (part.size() > kLongestScriptLine - line_.size()) {
        fail(lineNumber_ + 1,
             "line is longer than " + std::to_string(kLongestScriptLine) + " bytes");
        break;
      }
      line_.append(part);
      if (end == std::string_view::npos) break;
      endLine();
      piece.remove_prefix(end + 1);
    }
    return !error_;
  }

  // The text has ended: its last line, the one after the last line break, is parsed too.
  std::optional<std::vector<ScriptCommand>> finish(std::string* error) {
    if (!error_) endLine();
    if (error_) {
      if (error) *error = std::move(*error_);
      return std::nullopt;
    }
    return std::move(commands_);
  }

 private:
  void endLine() {
    ++lineNumber_;
    // Past two billion lines (only a stream gets that far) a command's line number would not fit.
    constexpr int kMostLines = std::numeric_limits<int>::max();
    if (lineNumber_ > kMostLines) {
      fail(lineNumber_, "a script has at most " + std::to_string(kMostLines) + " lines");
      return;
    }
    std::string_view line = line_;
    if (lineNumber_ == 1 && line.starts_with(kByteOrderMark))
      line.remove_prefix(kByteOrderMark.size());
    if (const std::size_t hash = line.find('#'); hash != std::string_view::npos) {
      line = line.substr(0, hash);
    }
    const auto words = splitWords(line);
    if (!words.empty()) {
      ScriptCommand command;
      command.line = static_cast<int>(lineNumber_);
      if (auto reason = parseLine(words, command)) {
        fail(lineNumber_, *reason);
      } else if (commands_.size() == kMostScriptCommands) {
        fail(lineNumber_,
             "a script has at most " + std::to_string(kMostScriptCommands) + " commands");
      } else {
        commands_.push_back(command);
      }
    }
    line_.clear();
  }

  void fail(long long lineNumber, const std::string& reason) {
    error_ = "script line " + std::to_string(lineNumber) + ": " + reason;
  }

  std::vector<ScriptCommand> commands_;
  std::string line_;
  long long lineNumber_ = 0;  // lines ended so far
  std::optional<std::string> error_;
};

}  // namespace

std::optional<std::vector<ScriptCommand>> parseScript(std::string_view text, std::string* error) {
  ScriptLines lines;
  lines.feed(text);
  return lines.finish(error);
}

ScriptReading readScript(std::istream& in) {
  ScriptLines lines;
  std::array<char, 16384> chunk;
  ScriptReading reading;
  for (;;) {
    in.read(chunk.data(), chunk.size());
    if (in.bad()) {
      reading.unreadable = true;
      reading.error = "read error";
      return reading;
    }
    const auto got = static_cast<std::size_t>(in.gcount());
    if (!lines.feed(std::string_view(chunk.data(), got)) || got < chunk.size()) break;
  }
  reading.commands = lines.finish(&reading.error);
  return reading;
}

}  // namespace engine
