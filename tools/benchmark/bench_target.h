// The classes that the binding's measurements call: a bound method, the same one
// reached through a derived class, and a method with and without its patch slot.
#pragma once

#include "engine/core/object.h"

namespace bench {

class Counter : public engine::Object {
 public:
  int Add(int amount);
  /// The same body with a patch slot, and without (both kept out of line).
  int AddPatchable(int amount);
  int AddPlain(int amount);

  int total = 0;
};

class DerivedCounter : public Counter {
 public:
  int extra = 0;
};

}  // namespace bench
