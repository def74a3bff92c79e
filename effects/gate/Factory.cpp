/*
 * The host's entry point, which creates one Gate instance.
 */
#include "core/Entry.h"
#include "effects/gate/Plugin.h"

AudioEffect* createEffectInstance(audioMasterCallback audioMaster) {
  return hv::createInstance<hv::gate::Plugin>(audioMaster);
}
