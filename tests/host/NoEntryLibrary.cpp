// A library that loads but is no effect.
extern "C" int hvNotAnEffect() { return 1; }
