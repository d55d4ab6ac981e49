#include "platform/store/temporary_name_seed.h"

#include <unistd.h>

#include <atomic>
#include <chrono>
#include <exception>
#include <random>

namespace engine {

namespace {

// splitmix64's finaliser: every input bit reaches every output bit.
std::uint64_t mixed(std::uint64_t x) {
  x += 0x9E3779B97F4A7C15ull;
  x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
  x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
  return x ^ (x >> 31);
}

}  // namespace

std::uint64_t systemSeed() {
  std::random_device device;
  return (std::uint64_t{device()} << 32) | device();
}

std::uint64_t temporaryNameSeed(SeedSource source) {
  try {
    return source();
  } catch (const std::exception&) {
    // Only ever counts up; its value is never read but as a part of a seed.
    static std::atomic<std::uint64_t> calls{0};
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    const auto nanoseconds = std::chrono::duration_cast<std::chrono::nanoseconds>(now).count();
    return mixed(static_cast<std::uint64_t>(nanoseconds) ^
                 mixed(static_cast<std::uint64_t>(::getpid())) ^ mixed(++calls));
  }
}

}  // namespace engine
