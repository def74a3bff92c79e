// Shared ownership of views, bitmaps and fonts: an object starts with one
// reference (its creator's); remember adds one, forget drops one and deletes
// the object with the last. Used on the user-interface thread only.
#pragma once

#include <cstdint>

class CReferenceCounter {
 public:
  CReferenceCounter() = default;
  virtual ~CReferenceCounter() = default;
  CReferenceCounter(const CReferenceCounter&) = delete;
  CReferenceCounter& operator=(const CReferenceCounter&) = delete;

  void remember() { ++references; }
  void forget() {
    if (--references == 0) delete this;
  }
  int32_t getNbReference() const { return references; }

 private:
  int32_t references = 1;
};
