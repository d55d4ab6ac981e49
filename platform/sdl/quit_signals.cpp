#include "platform/sdl/quit_signals.h"

namespace engine::sdl {
namespace {

// A signal handler can only set a flag; each QuitSignals clears it when it is installed.
volatile std::sig_atomic_t quitRequested = 0;

void onQuitSignal(int) {
  quitRequested = 1;
}

}  // namespace

QuitSignals::QuitSignals() {
  quitRequested = 0;
  struct sigaction action {};
  action.sa_handler = &onQuitSignal;
  sigemptyset(&action.sa_mask);
  sigaction(SIGINT, &action, &previousInt_);
  sigaction(SIGTERM, &action, &previousTerm_);
}

QuitSignals::~QuitSignals() {
  sigaction(SIGINT, &previousInt_, nullptr);
  sigaction(SIGTERM, &previousTerm_, nullptr);
}

bool QuitSignals::requested() const {
  return quitRequested != 0;
}

}  // namespace engine::sdl
