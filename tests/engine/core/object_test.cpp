/*
 * Checks the object base and what is built on it: strong and weak references, events, ordered maps
 * and the census of live objects. Destroying an object and freeing it are separate: a destroyed
 * object tests false at once, while its memory stays until the last strong reference goes. Live
 * counts are process-wide, so tests compare against a starting value.
 */
#include "engine/core/object.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/event.h"
#include "engine/core/list.h"
#include "engine/core/object_census.h"

namespace engine {
namespace {

struct Probe : Object {
  int value = 7;
  int destroyedHooks = 0;
  void OnDestroy() override { ++destroyedHooks; }
  int Twice(int x) { return 2 * x; }
};

TEST(Object, RefKeepsAliveAndWeakSeesItGo) {
  const auto before = Object::LiveCount();
  Weak<Probe> weak;
  {
    Ref<Probe> a = MakeRef<Probe>();
    Ref<Probe> b = a;
    weak = a;
    // Two strong references; the weak one is not counted.
    EXPECT_EQ(a->RefCount(), 2u);
    EXPECT_TRUE(weak);
    EXPECT_EQ(Object::LiveCount(), before + 1);
  }
  EXPECT_FALSE(weak);
  EXPECT_EQ(weak.Lock().Get(), nullptr);
  EXPECT_EQ(Object::LiveCount(), before);
}

TEST(Object, DestroyedTestsFalseButFieldsStayReadable) {
  auto p = MakeRef<Probe>();
  Weak<Probe> weak = p;
  p->Destroy();
  // A second Destroy does nothing, so the hook below has run once.
  p->Destroy();
  EXPECT_FALSE(p);
  EXPECT_TRUE(p == nullptr);
  EXPECT_FALSE(weak);
  // Readable because p still holds the memory.
  EXPECT_EQ(p->value, 7);
  EXPECT_EQ(p->destroyedHooks, 1);
  EXPECT_THROW(p->ThrowIfDestroyed("Probe::Use"), DestroyedObjectError);
}

TEST(Object, FollowingEmptyRefThrows) {
  Ref<Probe> empty;
  EXPECT_THROW((void)empty->value, NullReferenceError);
  List<int> absent;
  EXPECT_THROW(absent.Count(), NullReferenceError);
  List<int> list{1, 2};
  EXPECT_THROW(list[2], IndexOutOfRangeError);
  EXPECT_THROW(list[-1], IndexOutOfRangeError);
}

TEST(Event, RaiseWalksHandlersPresentWhenItBegan) {
  Event<void()> ev;
  std::vector<int> calls;
  // Made in advance so that the first handler can remove the second by key.
  const auto second = HandlerKey::Of(&calls, 2);
  ev.Add(HandlerKey::Of(&calls, 1), [&] {
    calls.push_back(1);
    // Neither change affects the raise under way: 2 is still called and the new 3 is not.
    ev.Remove(second);
    ev.Add(HandlerKey::Of(&calls, 3), [&] { calls.push_back(3); });
  });
  ev.Add(second, [&] { calls.push_back(2); });
  ev();
  EXPECT_EQ(calls, (std::vector<int>{1, 2}));
  calls.clear();
  ev();
  EXPECT_EQ(calls.front(), 1);
  // The second raise began with 1 and 3, then handler 1 added another 3.
  EXPECT_EQ(ev.Count(), 3u);  // the first handler added another 3 during this raise
}

TEST(Event, MemberHandlersAreWeakAndRemovedByIdentity) {
  Event<int(int)> ev;
  auto p = MakeRef<Probe>();
  ev.Add(p.Get(), &Probe::Twice);
  ev.Add(p.Get(), &Probe::Twice);
  EXPECT_EQ(ev(4), 8);
  // The method was added twice, and one Remove takes out a single entry.
  ev.Remove(p.Get(), &Probe::Twice);
  EXPECT_EQ(ev.Count(), 1u);
  p.Reset();
  // With no handler left to run, the result is a default int.
  EXPECT_EQ(ev(4), 0);  // the object is gone: its handler is skipped
  ev = nullptr;
  EXPECT_TRUE(ev.IsEmpty());
}

TEST(Map, KeepsInsertionOrder) {
  auto m = Map<std::string, int>::New();
  m.Set("b", 1);
  m.Set("a", 2);
  m.Set("c", 3);
  m.Remove("a");
  // Removal gives up the old place, so the key comes back at the end.
  m.Set("a", 4);
  std::vector<std::string> keys;
  for (auto& [k, v] : m) keys.push_back(k);
  EXPECT_EQ(keys, (std::vector<std::string>{"b", "c", "a"}));
  EXPECT_EQ(*m.Find("c"), 3);
}

// A class whose own `IsAlive` means something else must not change what its
// references, weak references and lookups consider alive.
struct OwnAlive : Object {
  // Hides the base's function rather than overriding it. A reference that called this one would
  // treat every live object as dead.
  bool IsAlive() const noexcept { return false; }
};

TEST(Object, ReferencesAskTheBaseWhetherAnObjectIsAlive) {
  Ref<OwnAlive> r = MakeRef<OwnAlive>();
  Weak<OwnAlive> w(r.Get());
  EXPECT_TRUE(r);
  EXPECT_TRUE(w);
  r->Destroy();
  EXPECT_FALSE(r);
  EXPECT_FALSE(w);
}

struct Other : Object {};

TEST(ObjectCensus, CountsTheObjectsMadeSinceItStartedByClass) {
  // Made before Start, so it is missing from the report although it is alive.
  auto before = MakeRef<Probe>();
  ObjectCensus::Start();
  std::vector<Ref<Object>> kept{MakeRef<Probe>(), MakeRef<Other>(), MakeRef<Probe>()};
  MakeRef<Other>();  // gone at once
  EXPECT_EQ(ObjectCensus::Report(0),
            "2 engine::(anonymous namespace)::Probe\n1 engine::(anonymous namespace)::Other\n");
  // The argument is a threshold the count must exceed: 2 passes, 1 does not.
  EXPECT_EQ(ObjectCensus::Report(1), "2 engine::(anonymous namespace)::Probe\n");
  ObjectCensus::Stop();
  EXPECT_EQ(ObjectCensus::Report(0), "");
}

}  // namespace
}  // namespace engine
