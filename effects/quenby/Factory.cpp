/*
 * Host entry point: builds one Quenby plug-in on the host's callback.
 */
#include "core/Entry.h"
#include "effects/quenby/Plugin.h"

AudioEffect* createEffectInstance(audioMasterCallback audioMaster) {
  return hv::createInstance<hv::quenby::Plugin>(audioMaster);
}
