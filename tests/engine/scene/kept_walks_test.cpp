// The scene keeps what it walks every step (the components of the active objects,
// each object's activity in the hierarchy) until something changes it; these tests
// change the scenes between and during steps and expect what a fresh walk would find.
#include <gtest/gtest.h>

#include "engine/scene/transform.h"
#include "scene_fixture.h"

namespace engine::testing {
namespace {

using Lines = std::vector<std::string>;

class KeptWalks : public SceneTest {
 protected:
  /// The journal of one step, FixedUpdate and LateUpdate left out.
  static Lines Updates() {
    Step();
    Lines updates;
    for (auto& line : TakeJournal())
      if (line.ends_with(".Update")) updates.push_back(line);
    return updates;
  }
};

TEST_F(KeptWalks, StepsFollowOrderActivationParentingAndComponentsChangedBetweenThem) {
  auto a = SceneObject::Create("A");
  auto b = SceneObject::Create("B");
  AddRecorder(a, "a");
  AddRecorder(b, "b");
  EXPECT_EQ(Updates(), (Lines{"a.Update", "b.Update"}));

  b->GetTransform()->SetAsFirstSibling();
  EXPECT_EQ(Updates(), (Lines{"b.Update", "a.Update"}));

  auto shelf = SceneObject::Create("Shelf");
  shelf->SetActive(false);
  a->GetTransform()->SetParent(shelf->GetTransform());
  EXPECT_EQ(Updates(), (Lines{"b.Update"}));
  shelf->SetActive(true);
  EXPECT_EQ(Updates(), (Lines{"b.Update", "a.Update"}));

  AddRecorder(b, "b2");
  EXPECT_EQ(Updates(), (Lines{"b.Update", "b2.Update", "a.Update"}));
  b->DestroyNow();
  EXPECT_EQ(Updates(), (Lines{"a.Update"}));
}

TEST_F(KeptWalks, AChangeMadeByAHookCountsFromTheNextPhase) {
  struct Hider : Component {
    void Update() override { target->SetActive(false); }
    Ref<SceneObject> target;
  };
  auto first = SceneObject::Create("First");
  auto second = SceneObject::Create("Second");
  first->AddComponent<Hider>()->target = second;
  AddRecorder(second, "s");
  TakeJournal();
  Step();
  // Taken before Update, the phase still holds the hidden one, which is skipped as it
  // is no longer active; LateUpdate is taken after and leaves it out.
  EXPECT_EQ(TakeJournal(), (Lines{"s.Start", "s.FixedUpdate", "s.OnDisable"}));
}

TEST_F(KeptWalks, ActivityInTheHierarchyFollowsEveryAncestorAfterBeingAsked) {
  auto root = SceneObject::Create("Root");
  auto middle = SceneObject::Create("Middle", root->GetTransform());
  auto leaf = SceneObject::Create("Leaf", middle->GetTransform());
  EXPECT_TRUE(leaf->ActiveInHierarchy());
  root->SetActive(false);
  EXPECT_FALSE(leaf->ActiveInHierarchy());
  EXPECT_FALSE(middle->ActiveInHierarchy());
  root->SetActive(true);
  EXPECT_TRUE(leaf->ActiveInHierarchy());

  auto off = SceneObject::Create("Off");
  off->SetActive(false);
  middle->GetTransform()->SetParent(off->GetTransform());
  EXPECT_FALSE(leaf->ActiveInHierarchy());
  middle->GetTransform()->SetParent(nullptr);
  EXPECT_TRUE(leaf->ActiveInHierarchy());

  middle->DestroyNow();
  EXPECT_FALSE(middle->ActiveInHierarchy());
  EXPECT_FALSE(leaf->ActiveInHierarchy());
}

TEST_F(KeptWalks, AClassWithOneStepHookIsStartedAndGetsOnlyThatHook) {
  struct LateOnly : Component {
    void LateUpdate() override { Journal().push_back("late"); }
  };
  struct Plain : Component {};
  auto o = SceneObject::Create("O");
  auto late = o->AddComponent<LateOnly>();
  auto plain = o->AddComponent<Plain>();
  Step();
  Step();
  EXPECT_EQ(TakeJournal(), (Lines{"late", "late"}));
  EXPECT_TRUE(late->State().started);
  EXPECT_TRUE(plain->State().started);
}

}  // namespace
}  // namespace engine::testing
