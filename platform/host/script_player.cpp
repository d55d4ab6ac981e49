/*
 * Plays parsed commands into a session by working out their steps on demand. beforeFrame runs
 * deliverDue, which asks stepOf for the step at the cursor (next_ and step_), advances the cursor
 * and hands the step to perform. It goes on until a NextFrame marker, an unfinished wait, a quit
 * or the end of the script, so commands with no marker or wait between them land in the same
 * frame. perform then calls the director or the session.
 */
#include "platform/engine/scene.h"
#include "platform/host/host_session.h"
#include "platform/host/scene_dump.h"
#include "platform/host/script.h"

namespace engine {

namespace {

using Kind = ScriptCommand::Kind;

// A drag is began, then a NextFrame and a move for each of its steps, then a NextFrame and ended.
std::size_t dragStepCount(const ScriptCommand& command) {
  // With 10 steps this is 23: indices 0 to 22, with Ended at 22. stepOf relies on this count to
  // tell Ended from a move.
  return 2 * static_cast<std::size_t>(command.steps) + 3;
}

// Every scripted touch uses this one id, so a down, its moves and its up belong to the same touch.
constexpr int kScriptTouchId = 1;

}  // namespace

// How many steps a command spreads over, NextFrame markers included.
std::size_t ScriptPlayer::stepCount(const ScriptCommand& command) {
  switch (command.kind) {
    case Kind::Tap:
      return 3;
    case Kind::Drag:
      return dragStepCount(command);
    default:
      return 1;
  }
}

// The step at `index` of a command: the frames of a tap or a drag are split by NextFrame markers.
ScriptPlayer::Step ScriptPlayer::stepOf(const ScriptCommand& command, std::size_t index) {
  switch (command.kind) {
    case Kind::Tap:
      if (index == 1) return {Step::Kind::NextFrame, {}};
      return {index == 0 ? Step::Kind::Began : Step::Kind::Ended, command.from};
    case Kind::Drag: {
      if (index == 0) return {Step::Kind::Began, command.from};
      // Odd indices are markers, even ones touches. In a drag of 10 steps, index 2 is move 1 with
      // t = 0.1 and index 20 is move 10 with t = 1. The last index, 22, is even too, so Ended has
      // to be picked out before a move is computed.
      if (index % 2 == 1) return {Step::Kind::NextFrame, {}};
      if (index + 1 == dragStepCount(command)) return {Step::Kind::Ended, command.to};
      const auto i = static_cast<int>(index / 2);
      const float t = static_cast<float>(i) / static_cast<float>(command.steps);
      return {Step::Kind::Moved,
              {command.from.x + (command.to.x - command.from.x) * t,
               command.from.y + (command.to.y - command.from.y) * t}};
    }
    case Kind::Wait:
      return {Step::Kind::Wait, {}, toMicros(command.seconds)};
    default:
      break;
  }
  // The commands that are one step in the frame they are due.
  constexpr std::pair<Kind, Step::Kind> kSingle[] = {{Kind::Down, Step::Kind::Began},
                                                     {Kind::Move, Step::Kind::Moved},
                                                     {Kind::Up, Step::Kind::Ended},
                                                     {Kind::Back, Step::Kind::Back},
                                                     {Kind::Background, Step::Kind::Background},
                                                     {Kind::Foreground, Step::Kind::Foreground},
                                                     {Kind::Dump, Step::Kind::Dump},
                                                     {Kind::Quit, Step::Kind::Quit}};
  for (const auto& [kind, single] : kSingle) {
    if (kind == command.kind) return {single, command.from};
  }
  return {Step::Kind::NextFrame, {}};
}

ScriptPlayer::ScriptPlayer(std::vector<ScriptCommand> commands, DumpSink dump)
    : commands_(std::move(commands)), dump_(std::move(dump)) {}

void ScriptPlayer::beforeFrame(HostSession& session, Micros dt) {
  // Waits are measured on the same clock as the director's: the time stepped before this frame.
  deliverDue(session);
  clock_ += dt;
}

void ScriptPlayer::deliverDue(HostSession& session) {
  while (!finished() && !quit_) {
    const ScriptCommand& command = commands_[next_];
    const Step step = stepOf(command, step_);
    if (step.kind == Step::Kind::Wait) {
      // The deadline is set on the first visit only, and the cursor stays on the wait until it
      // passes. A wait of 0.03 s met at clock 0 ends near 30000 us: at 60 fps the calls see 0,
      // 16666 and 33333, so the third one goes on.
      if (!waitUntil_) waitUntil_ = clock_ + step.wait;
      if (clock_ < *waitUntil_) return;
      waitUntil_.reset();
    }
    // The cursor moves before the marker check below, so the next frame resumes after the marker
    // instead of meeting it again.
    if (++step_ == stepCount(command)) {
      ++next_;
      step_ = 0;
    }
    if (step.kind == Step::Kind::NextFrame) return;
    perform(step, session);
  }
}

void ScriptPlayer::perform(const Step& step, HostSession& session) {
  Director& director = session.context().director();
  // Converted at delivery, with the window size of that moment; steps that are not touches ignore
  // the point.
  const Point view = designToView(step.design, director.winSize());
  switch (step.kind) {
    case Step::Kind::Began:
      director.touchBegan(kScriptTouchId, view);
      break;
    case Step::Kind::Moved:
      director.touchMoved(kScriptTouchId, view);
      break;
    case Step::Kind::Ended:
      director.touchEnded(kScriptTouchId, view);
      break;
    case Step::Kind::Back:
      director.backKey();
      break;
    case Step::Kind::Background:
      session.background();
      break;
    case Step::Kind::Foreground:
      session.foreground();
      break;
    case Step::Kind::Dump:
      if (dump_) {
        const Scene* scene = director.runningScene();
        dump_(scene ? dumpScene(*scene, director.winSize()) : std::string("(no scene)\n"));
      }
      break;
    case Step::Kind::Quit:
      quit_ = true;
      break;
    case Step::Kind::NextFrame:
    case Step::Kind::Wait:
      break;
  }
}

}  // namespace engine
