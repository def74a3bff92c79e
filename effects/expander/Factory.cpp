/*
 * The host calls this to create one Expander plugin instance.
 */
#include "core/Entry.h"
#include "effects/expander/Plugin.h"

AudioEffect* createEffectInstance(audioMasterCallback audioMaster) {
  return hv::createInstance<hv::expander::Plugin>(audioMaster);
}
