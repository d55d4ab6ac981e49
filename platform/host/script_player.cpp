#include "platform/engine/scene.h"
#include "platform/host/host_session.h"
#include "platform/host/scene_dump.h"
#include "platform/host/script.h"

namespace engine {

namespace {

using Step = ScriptPlayer::Step;
using Kind = ScriptCommand::Kind;

// Commands that are one step in the frame they are due.
Step::Kind singleStep(Kind kind) {
  constexpr std::pair<Kind, Step::Kind> kSingle[] = {{Kind::Down, Step::Kind::Began},
                                                     {Kind::Move, Step::Kind::Moved},
                                                     {Kind::Up, Step::Kind::Ended},
                                                     {Kind::Back, Step::Kind::Back},
                                                     {Kind::Background, Step::Kind::Background},
                                                     {Kind::Foreground, Step::Kind::Foreground},
                                                     {Kind::Dump, Step::Kind::Dump},
                                                     {Kind::Quit, Step::Kind::Quit}};
  for (const auto& [command, step] : kSingle) {
    if (command == kind) return step;
  }
  return Step::Kind::NextFrame;
}

// The steps of one command, spread over frames by NextFrame markers.
void expand(const ScriptCommand& command, std::vector<Step>& out) {
  auto add = [&out](Step::Kind kind, Point design = {}, Micros wait = 0) {
    out.push_back(Step{kind, design, wait});
  };
  switch (command.kind) {
    case Kind::Tap:
      add(Step::Kind::Began, command.from);
      add(Step::Kind::NextFrame);
      add(Step::Kind::Ended, command.from);
      break;
    case Kind::Drag: {
      add(Step::Kind::Began, command.from);
      for (int i = 1; i <= command.steps; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(command.steps);
        add(Step::Kind::NextFrame);
        add(Step::Kind::Moved, {command.from.x + (command.to.x - command.from.x) * t,
                                command.from.y + (command.to.y - command.from.y) * t});
      }
      add(Step::Kind::NextFrame);
      add(Step::Kind::Ended, command.to);
      break;
    }
    case Kind::Wait:
      add(Step::Kind::Wait, {}, toMicros(command.seconds));
      break;
    default:
      add(singleStep(command.kind), command.from);
      break;
  }
}

constexpr int kScriptTouchId = 1;

}  // namespace

ScriptPlayer::ScriptPlayer(std::vector<ScriptCommand> commands, DumpSink dump)
    : dump_(std::move(dump)) {
  for (const ScriptCommand& command : commands) expand(command, steps_);
}

void ScriptPlayer::beforeFrame(HostSession& session, Micros dt) {
  // Waits are measured on the same clock as the director's: the time stepped before this frame.
  deliverDue(session);
  clock_ += dt;
}

void ScriptPlayer::deliverDue(HostSession& session) {
  while (!finished() && !quit_) {
    const Step& step = steps_[next_];
    if (step.kind == Step::Kind::NextFrame) {
      ++next_;
      return;
    }
    if (step.kind == Step::Kind::Wait) {
      if (!waitUntil_) waitUntil_ = clock_ + step.wait;
      if (clock_ < *waitUntil_) return;
      waitUntil_.reset();
      ++next_;
      continue;
    }
    ++next_;
    perform(step, session);
  }
}

void ScriptPlayer::perform(const Step& step, HostSession& session) {
  Director& director = session.context().director();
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
