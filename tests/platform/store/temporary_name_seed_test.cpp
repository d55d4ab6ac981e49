#include "platform/store/temporary_name_seed.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <system_error>

namespace {

std::uint64_t fixedSeed() {
  return 42;
}
// As std::random_device fails: on opening the device, or on reading it.
std::uint64_t noDevice() {
  throw std::system_error(std::make_error_code(std::errc::no_such_device), "random_device");
}
std::uint64_t noEntropy() {
  throw std::runtime_error("random_device::random_device(const std::string&): unsupported token");
}

TEST(TemporaryNameSeed, TheSourcesSeedIsTakenWhileItWorks) {
  EXPECT_EQ(engine::temporaryNameSeed(&fixedSeed), 42u);
}

TEST(TemporaryNameSeed, ASourceThatThrowsGivesWayToOneThatChangesFromCallToCall) {
  for (const engine::SeedSource failing : {&noDevice, &noEntropy}) {
    std::uint64_t first = 0;
    ASSERT_NO_THROW(first = engine::temporaryNameSeed(failing)) << "a save would fail for a name";
    EXPECT_NE(engine::temporaryNameSeed(failing), first)
        << "each save would try the same names again";
  }
}

TEST(TemporaryNameSeed, TheSystemsSourceGivesSeeds) {
  // Two 64-bit draws of a working device are equal once in 2^64 runs.
  EXPECT_NE(engine::temporaryNameSeed(), engine::temporaryNameSeed());
}

}  // namespace
