#include <gtest/gtest.h>

#include "engine/core/object.h"

namespace engine {
namespace {

// A service whose own `Release` frees its handles, as loaders do.
struct Loader : Object {
  int released = 0;
  void Release() { ++released; }
  void AddRef() {}
};

TEST(RefCount, AClassWithItsOwnReleaseIsStillCountedAndFreed) {
  const auto before = Object::LiveCount();
  {
    Ref<Loader> a = MakeRef<Loader>();
    Ref<Loader> b = a;
    a->Release();
    EXPECT_EQ(a->released, 1);
    EXPECT_EQ(a->RefCount(), 2u);
  }
  EXPECT_EQ(Object::LiveCount(), before);
}

}  // namespace
}  // namespace engine
