/*
 * Checks how scene objects and components die: the order of the disable and destroy hooks, what
 * still works through old references, and that nothing is left behind. The journal tests attach
 * recorders, destroy something and compare the lines that follow, often calling TakeJournal first
 * so that creation hooks drop out. Two further tests compare Object::LiveCount around an inner
 * block instead.
 */
#include <gtest/gtest.h>

#include "engine/core/errors.h"
#include "engine/scene/transform.h"
#include "scene_fixture.h"

namespace engine::testing {
namespace {

using Lines = std::vector<std::string>;

class Lifetime : public SceneTest {};

TEST_F(Lifetime, DestroyingATreeDisablesThenDestroysChildrenFirst) {
  auto parent = SceneObject::Create("P");
  auto child = SceneObject::Create("C", parent->GetTransform());
  AddRecorder(parent, "p");
  AddRecorder(child, "c");
  TakeJournal();
  parent->DestroyNow();
  EXPECT_EQ(TakeJournal(), (Lines{"c.OnDisable", "c.OnDestroy", "p.OnDisable", "p.OnDestroy"}));
  EXPECT_TRUE(SceneManager::ActiveScene().Roots().empty());
}

TEST_F(Lifetime, DestroyLaterWaitsForTheEndOfTheStep) {
  struct SelfDestroyer : Recorder {
    void Update() override {
      Write("Update");
      GetSceneObject()->DestroyLater();
      GetSceneObject()->DestroyLater();  // asking twice destroys once
    }
  };
  auto o = SceneObject::Create("A");
  // Set before AddComponent, because a recorder copies the label while it is being constructed.
  Recorder::nextLabel = "a";
  o->AddComponent<SelfDestroyer>();
  TakeJournal();
  Step();
  // The request is made in Update, yet LateUpdate still runs before the two teardown hooks, which
  // come once.
  EXPECT_EQ(TakeJournal(),
            (Lines{"a.Start", "a.FixedUpdate", "a.Update", "a.LateUpdate", "a.OnDisable", "a.OnDestroy"}));
  EXPECT_FALSE(o);
  Step();
  EXPECT_TRUE(TakeJournal().empty());
}

TEST_F(Lifetime, ADestroyedObjectTestsFalseThroughOldRefsAndEngineCallsThrow) {
  auto o = SceneObject::Create("Gone");
  auto r = AddRecorder(o, "r");
  Weak<SceneObject> weak = o;
  o->DestroyNow();
  o->DestroyNow();  // again: nothing
  EXPECT_FALSE(o);
  EXPECT_FALSE(r);
  EXPECT_FALSE(weak);
  EXPECT_TRUE(o == nullptr);
  EXPECT_EQ(o->Name(), "Gone");  // plain fields stay readable
  EXPECT_EQ(r->label, "r");
  // IsEmpty asks for more than a false test does: the link back to the object has been cleared,
  // not left pointing at a dead one.
  EXPECT_TRUE(r->GetSceneObject().IsEmpty());
  EXPECT_THROW(o->SetActive(false), DestroyedObjectError);
  EXPECT_THROW(o->AddComponent<Recorder>(), DestroyedObjectError);
  EXPECT_THROW(r->SetEnabled(false), DestroyedObjectError);
  EXPECT_THROW(o->GetTransform()->SetParent(nullptr), DestroyedObjectError);
  EXPECT_FALSE(SceneObject::Find("Gone"));
}

TEST_F(Lifetime, DestroyingAComponentLeavesItsObject) {
  auto o = SceneObject::Create("A");
  auto r = AddRecorder(o, "r");
  TakeJournal();
  r->DestroyNow();
  EXPECT_EQ(TakeJournal(), (Lines{"r.OnDisable", "r.OnDestroy"}));
  EXPECT_TRUE(o);
  EXPECT_FALSE(o->GetComponent<Recorder>());
  // A transform cannot be removed on its own; it goes only with its object.
  EXPECT_THROW(o->GetTransform()->DestroyNow(), ArgumentError);
}

TEST_F(Lifetime, NeverActiveComponentsGetNoOnDestroy) {
  auto o = SceneObject::Create("A");
  // Deactivated before the recorder is added, so Awake never runs. The journal is not emptied
  // first, which lets the final check cover that too.
  o->SetActive(false);
  auto r = AddRecorder(o, "r");
  o->DestroyNow();
  EXPECT_TRUE(TakeJournal().empty());
  EXPECT_FALSE(r);
}

// Components that point at each other and at their objects: destruction must still
// give every object back.
struct Linked : Component {
  Ref<Component> other;
  Ref<SceneObject> home;
  Ref<SceneObject> self;
  Ref<Transform> place;
  void Awake() override {
    self = GetSceneObject();
    place = GetTransform();
  }
  // Lets go of other alone. The self and place links also form cycles with this component's own
  // object, and destruction itself has to break those.
  void OnDestroy() override { other.Reset(); }
};

TEST_F(Lifetime, CreatingAndDestroyingATreeReturnsTheLiveCount) {
  const auto before = Object::LiveCount();
  {
    // The inner block releases the local refs before the count is taken again; a ref still held
    // would keep its object counted.
    auto root = SceneObject::Create("Root");
    for (int i = 0; i < 5; ++i) {
      auto child = SceneObject::Create("Child", root->GetTransform());
      auto grandchild = SceneObject::Create("Grandchild", child->GetTransform());
      auto a = child->AddComponent<Linked>();
      auto b = grandchild->AddComponent<Linked>();
      a->other = b;
      b->other = a;
      a->home = root;
      AddRecorder(grandchild, "g");
    }
    Step();
    root->DestroyLater();
    Step();
  }
  EXPECT_EQ(Object::LiveCount(), before);
}

TEST_F(Lifetime, AnObjectMadeByOnDestroyGoesToo) {
  struct Spawner : Component {
    void OnDestroy() override {
      // The child is hung under an object already being torn down, so the same DestroyNow has to
      // take it along.
      if (auto o = GetSceneObject()) SceneObject::Create("late", o->GetTransform());
    }
  };
  const auto before = Object::LiveCount();
  {
    auto o = SceneObject::Create("A");
    o->AddComponent<Spawner>();
    o->DestroyNow();
  }
  EXPECT_FALSE(SceneObject::Find("late"));
  EXPECT_EQ(Object::LiveCount(), before);
}

}  // namespace
}  // namespace engine::testing
