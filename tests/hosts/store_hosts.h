#pragma once

// Both host programs, each run briefly on a given settings file, for tests that must hold on both.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "tests/harness/headless_process.h"
#ifdef DETECTIVE_DESKTOP_TESTS
#include "desktop_process.h"
#endif

namespace store_hosts {

struct RunOutcome {
  int exitCode;
  std::string err;
};

struct Host {
  const char* name;
  std::function<RunOutcome(const std::filesystem::path& store)> run;
};

// The headless runner, and the desktop game where this build has it.
inline std::vector<Host> hosts() {
  std::vector<Host> all = {{"headless", [](const std::filesystem::path& store) {
                              const auto run = harness::runHeadlessBinary("--seconds 1 --store '" +
                                                                          store.string() + "'");
                              return RunOutcome{run.exitCode, run.err};
                            }}};
#ifdef DETECTIVE_DESKTOP_TESTS
  all.push_back({"desktop", [](const std::filesystem::path& store) {
                   desktop_test::Launch launch;
                   // A run that really starts (and writes its settings) when nothing stops it.
                   launch.args = {"--fixed-step", "--seconds", "0.2", "--store", store.string()};
                   launch.env = desktop_test::headlessEnvironment();
                   const auto outcome = desktop_test::runDetective(launch);
                   return RunOutcome{outcome.exitCode, outcome.err};
                 }});
#endif
  return all;
}

}  // namespace store_hosts
