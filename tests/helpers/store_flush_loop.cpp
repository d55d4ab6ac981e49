// The child of the store's kill test: loads the settings file, then flushes it in a loop with the
// two value sets in turn until it is killed. Says "ready" on stdout once the first flush is done.
#include <unistd.h>

#include <cstdio>

#include "platform/log/log.h"
#include "tests/helpers/flush_loop_values.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: store_flush_loop SETTINGS_FILE\n");
    return 2;
  }
  const engine::Logger silent;
  engine::SettingsStore store(argv[1], silent);
  for (int round = 1;; ++round) {
    setFlushLoopValues(store, round % 2);
    if (!store.flush()) return 1;
    if (round == 1 && ::write(STDOUT_FILENO, "ready\n", 6) != 6) return 1;
  }
}
