/*
 * Host entry point: creates one Tarvel plugin for the host's callback.
 */
#include "core/Entry.h"
#include "effects/tarvel/Plugin.h"

AudioEffect* createEffectInstance(audioMasterCallback audioMaster) {
  return hv::createInstance<hv::tarvel::Plugin>(audioMaster);
}
