#include "platform/sdl/loaded_libraries.h"

#include <dlfcn.h>
#include <link.h>

#include <string>
#include <vector>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define DETECTIVE_LEAK_CHECKED 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define DETECTIVE_LEAK_CHECKED 1
#endif

namespace engine::sdl {

#ifdef DETECTIVE_LEAK_CHECKED

void keepLoadedLibrariesForLeakCheck() {
  std::vector<std::string> names;
  dl_iterate_phdr(
      [](dl_phdr_info* info, std::size_t, void* out) {
        if (info->dlpi_name && *info->dlpi_name)
          static_cast<std::vector<std::string>*>(out)->emplace_back(info->dlpi_name);
        return 0;
      },
      &names);
  // Opening a loaded library again with RTLD_NOLOAD | RTLD_NODELETE only marks it never to be
  // unloaded; the extra reference is never given back on purpose.
  for (const std::string& name : names)
    dlopen(name.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
}

#else

void keepLoadedLibrariesForLeakCheck() {}

#endif

}  // namespace engine::sdl
