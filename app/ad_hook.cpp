/*
 * Hands the build's configured identifier, kept in one function-local static string, to the host's
 * openURL.
 */
#include "app/ad_hook.h"

#include "platform/engine/context.h"

#ifndef DETECTIVE_AD_UNIT_ID
#error "DETECTIVE_AD_UNIT_ID must be set by the build"
#endif

const std::string& adUnitId() {
  static const std::string id = DETECTIVE_AD_UNIT_ID;
  return id;
}

void callAdHook() {
  engine::context().host().openURL(adUnitId());
}
