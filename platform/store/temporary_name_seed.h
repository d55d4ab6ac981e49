#pragma once

#include <cstdint>

namespace engine {

// Where a seed comes from. It may throw, as std::random_device does when the system has no
// randomness to give (no device to read, a sandbox without the call).
using SeedSource = std::uint64_t (*)();

// 64 bits from the system's random device.
std::uint64_t systemSeed();

// The seed of a temporary file's letters: the source's, or, when it throws, the time, the process
// id and a count of the calls mixed. A save must not fail for want of a name, and a name that the
// stand-in repeats is refused by O_EXCL and another is tried.
std::uint64_t temporaryNameSeed(SeedSource source = systemSeed);

}  // namespace engine
