#pragma once

#include <algorithm>
#include <vector>

namespace engine {

// Objects that are "current" while they live (an engine context, a game state), made and ended in
// any order: the newest one still alive is the current one. Empty whenever none lives, so nothing
// carries over from one test to the next.
template <class T>
class LiveScopes {
 public:
  void enter(T& item) { live_.push_back(&item); }
  void leave(T& item) { live_.erase(std::find(live_.begin(), live_.end(), &item)); }
  // Makes a live item the current one (while it ends, say); the others keep their order.
  void raise(T& item) {
    leave(item);
    enter(item);
  }
  T* current() const { return live_.empty() ? nullptr : live_.back(); }

 private:
  std::vector<T*> live_;
};

}  // namespace engine
