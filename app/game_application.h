#pragma once

#include <memory>

#include "platform/host/application.h"

// The game's application object, as the hosts make it.
std::unique_ptr<engine::Application> makeGameApplication();
