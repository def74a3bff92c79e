/*
 * Exports the host entry, which makes one Channel plug-in per call.
 */
#include "core/Entry.h"
#include "effects/channel/Plugin.h"

AudioEffect* createEffectInstance(audioMasterCallback audioMaster) {
  return hv::createInstance<hv::channel::Plugin>(audioMaster);
}
