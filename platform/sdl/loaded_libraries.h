#pragma once

namespace engine::sdl {

// Keeps every shared library loaded so far (the graphics and sound drivers SDL opened among them)
// mapped until the process ends. Only in sanitizer builds: the leak checker runs at exit, after SDL
// has unloaded the drivers, and what their globals still held would then read as our leak, with no
// library left to name in a suppression. Elsewhere it does nothing.
void keepLoadedLibrariesForLeakCheck();

}  // namespace engine::sdl
