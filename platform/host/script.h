#pragma once

#include <cstddef>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/time.h"
#include "platform/geometry/geometry.h"
// Scripts speak design units, and `dump` prints the scene dump.
#include "platform/host/design_space.h"
#include "platform/host/scene_dump.h"

namespace engine {

class HostSession;

// One line of an input script.
struct ScriptCommand {
  enum class Kind {
    Tap,         // began at `from`, one frame, ended at `from`
    Down,        // began at `from`
    Move,        // moved to `from`
    Up,          // ended at `from`
    Drag,        // began at `from`, `steps` moves one a frame ending at `to`, then ended at `to`
    Wait,        // let `seconds` of frame time pass before the next command
    Back,        // the Back key
    Background,  // the background application event
    Foreground,  // the foreground application event
    Dump,        // print the running scene's node tree
    Quit         // end the run now
  };
  Kind kind = Kind::Wait;
  int line = 0;  // 1-based line in the script text
  Point from;    // design units
  Point to;      // design units (Drag)
  int steps = 10;
  double seconds = 0;
  friend bool operator==(const ScriptCommand&, const ScriptCommand&) = default;
};

// The longest line a script may have, in bytes (without its line break): a longer one is a bad
// line.
inline constexpr std::size_t kLongestScriptLine = 65536;
// The most commands a script may hold: they are all parsed before the run starts, so this bounds
// a script's memory (tens of MB) whatever the size of the file.
inline constexpr std::size_t kMostScriptCommands = 1000000;

// Parses a script: one command a line, blank lines and `#` comments ignored, one UTF-8 byte order
// mark at the very start skipped. On a bad line returns nothing and sets *error (when given) to
// "script line N: <reason>".
std::optional<std::vector<ScriptCommand>> parseScript(std::string_view text, std::string* error);

// What reading a script from a stream gave.
struct ScriptReading {
  std::optional<std::vector<ScriptCommand>> commands;  // none: a bad line, or the stream failed
  std::string error;        // "script line N: <reason>", or the read error when unreadable
  bool unreadable = false;  // the stream failed before its end (no line is at fault)
};

// Parses a script as parseScript does, reading the stream a bounded piece at a time: memory follows
// the longest line, and a line too long is refused before the rest of it is read.
ScriptReading readScript(std::istream& in);

// Plays a parsed script into a host session. The host calls beforeFrame() once per frame, before it
// steps the director, with the length of the frame it is about to step (virtual frames headless,
// the measured frame time on the desktop). Commands that are due are delivered then; a tap or drag
// spreads over the following frames, and a wait holds everything after it until that much frame
// time has passed. A command's steps are made as it plays, so a drag of a hundred thousand steps
// costs no more memory than a tap.
class ScriptPlayer {
 public:
  using DumpSink = std::function<void(const std::string& tree)>;

  explicit ScriptPlayer(std::vector<ScriptCommand> commands, DumpSink dump = {});

  void beforeFrame(HostSession& session, Micros dt);
  // Every command has been delivered (the host steps this frame, then ends the run).
  bool finished() const { return next_ >= commands_.size(); }
  // A `quit` line was reached (the host ends the run before stepping).
  bool quitRequested() const { return quit_; }

 private:
  // One thing the player does within a frame.
  struct Step {
    enum class Kind {
      Began,
      Moved,
      Ended,
      NextFrame,
      Wait,
      Back,
      Background,
      Foreground,
      Dump,
      Quit
    };
    Kind kind;
    Point design;  // Began, Moved, Ended
    Micros wait = 0;
  };
  static std::size_t stepCount(const ScriptCommand& command);
  static Step stepOf(const ScriptCommand& command, std::size_t index);

  void deliverDue(HostSession& session);
  void perform(const Step& step, HostSession& session);

  std::vector<ScriptCommand> commands_;
  DumpSink dump_;
  std::size_t next_ = 0;  // the command being played
  std::size_t step_ = 0;  // the next of its steps
  Micros clock_ = 0;
  std::optional<Micros> waitUntil_;
  bool quit_ = false;
};

}  // namespace engine
