#pragma once

#include <csignal>
#include <initializer_list>
#include <utility>
#include <vector>

namespace engine {

// The signals given ask the host to leave its loop and quit cleanly (settings written, temporary
// files removed), instead of being killed mid-frame. Installed for the life of the object; the
// previous handlers come back.
class QuitSignals {
 public:
  explicit QuitSignals(std::initializer_list<int> signals);
  ~QuitSignals();
  QuitSignals(const QuitSignals&) = delete;
  QuitSignals& operator=(const QuitSignals&) = delete;

  bool requested() const { return received() != 0; }
  // The signal that arrived first, or 0.
  int received() const;

 private:
  std::vector<std::pair<int, struct sigaction>> previous_;
};

}  // namespace engine
