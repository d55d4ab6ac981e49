#pragma once

#include <string>

// The advertising-unit identifier this build was configured with (DETECTIVE_AD_UNIT_ID).
const std::string& adUnitId();

// Asks the host to show an advertisement: its open-URL operation with the identifier above.
void callAdHook();
