#pragma once

#include <csignal>

namespace engine::sdl {

// SIGINT and SIGTERM ask the host to leave its loop and quit cleanly (settings written), instead of
// killing the process mid-frame. Installed for the life of the object; the previous handlers come
// back.
class QuitSignals {
 public:
  QuitSignals();
  ~QuitSignals();
  QuitSignals(const QuitSignals&) = delete;
  QuitSignals& operator=(const QuitSignals&) = delete;

  bool requested() const;

 private:
  struct sigaction previousInt_ {};
  struct sigaction previousTerm_ {};
};

}  // namespace engine::sdl
