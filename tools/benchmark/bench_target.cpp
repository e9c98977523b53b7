/*
 * Three ways to add to one running total, kept out of line so that a timing loop makes real calls.
 */
#include "bench_target.h"

#include "engine/script/patch.h"

namespace bench {

[[gnu::noinline]] int Counter::Add(int amount) {
  total += amount;
  return total;
}

[[gnu::noinline]] int Counter::AddPatchable(int amount) {
  PATCHABLE(AddPatchable, amount);
  total += amount;
  return total;
}

[[gnu::noinline]] int Counter::AddPlain(int amount) {
  total += amount;
  return total;
}

}  // namespace bench
