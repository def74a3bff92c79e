/*
 * The host's entry point: each call creates one Limiter plugin.
 */
#include "core/Entry.h"
#include "effects/limiter/Plugin.h"

AudioEffect* createEffectInstance(audioMasterCallback audioMaster) {
  return hv::createInstance<hv::limiter::Plugin>(audioMaster);
}
