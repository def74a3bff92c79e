/*
 * Host entry point: each call makes one Compressor instance.
 */
#include "core/Entry.h"
#include "effects/compressor/Plugin.h"

AudioEffect* createEffectInstance(audioMasterCallback audioMaster) {
  return hv::createInstance<hv::compressor::Plugin>(audioMaster);
}
