#pragma once

#include "platform/engine/context.h"
#include "platform/sdl/asset_lookup.h"
#include "platform/sdl/sdl_canvas.h"

namespace engine::sdl {

// The canvas's file lookups, answered by the context's asset catalog.
SdlCanvas::Lookups canvasLookups(Context& engine, LogLine log);

// A sound lookup for the mixer, which is made before the context: it asks whichever context is
// current when a sound is played.
FileLookup currentContextSounds();

}  // namespace engine::sdl
