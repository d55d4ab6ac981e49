#pragma once

#include "platform/engine/context.h"
#include "platform/headless/temp_folder.h"

namespace bench {

// An engine of its own per benchmark, in a folder of its own. Pictures are absent, so every sprite
// gets the placeholder size.
struct BenchEngine {
  static engine::ContextConfig configIn(const engine::TempFolder& folder) {
    engine::ContextConfig config;
    config.assetRoot = folder.path() / "assets";
    config.storeFile = folder.path() / "settings.json";
    return config;
  }

  engine::TempFolder folder{"detective-engine-bench"};
  engine::Context context{configIn(folder)};
};

}  // namespace bench
