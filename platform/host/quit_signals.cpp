#include "platform/host/quit_signals.h"

namespace engine {
namespace {

// A signal handler can only set a flag; each QuitSignals clears it when it is installed.
volatile std::sig_atomic_t quitSignal = 0;

void onQuitSignal(int signal) {
  if (quitSignal == 0) quitSignal = signal;
}

}  // namespace

QuitSignals::QuitSignals(std::initializer_list<int> signals) {
  quitSignal = 0;
  struct sigaction action {};
  action.sa_handler = &onQuitSignal;
  sigemptyset(&action.sa_mask);
  // A write or read the signal interrupts goes on: the loop sees the flag at the next frame.
  action.sa_flags = SA_RESTART;
  for (const int signal : signals) {
    struct sigaction old {};
    sigaction(signal, &action, &old);
    previous_.emplace_back(signal, old);
  }
}

QuitSignals::~QuitSignals() {
  for (const auto& [signal, old] : previous_) sigaction(signal, &old, nullptr);
}

int QuitSignals::received() const {
  return quitSignal;
}

}  // namespace engine
