/*
 * Checks the transform hierarchy and the searches over it: reparenting, sibling order, lookup by
 * path, tag and type, and the limits on layers. The tests build small trees in the active scene on
 * the clean state that SceneTest provides, so root indexes and object counts can be stated
 * exactly. Positions, angles and scales are compared through Near because rotation leaves rounding
 * errors, while refs are compared for identity.
 */
#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include "engine/core/errors.h"
#include "engine/scene/transform.h"
#include "scene_fixture.h"

namespace engine::testing {
namespace {

class Tree : public SceneTest {};

// True only when x, y and z each differ by less than 0.0001.
bool Near(glm::vec3 a, glm::vec3 b) { return glm::all(glm::epsilonEqual(a, b, 1e-4f)); }

struct Marker : Component {};

TEST_F(Tree, ReparentKeepsTheWorldPlaceUnlessAskedNotTo) {
  auto a = SceneObject::Create("A");
  a->GetTransform()->SetLocalPosition({10, 0, 0});
  a->GetTransform()->SetLocalEulerAngles({0, 0, 90});
  a->GetTransform()->SetLocalScale({2, 2, 2});
  auto b = SceneObject::Create("B");
  b->GetTransform()->SetPosition({10, 5, 0});

  b->GetTransform()->SetParent(a->GetTransform());
  EXPECT_TRUE(Near(b->GetTransform()->Position(), {10, 5, 0}));
  // B lies (0, 5, 0) away from A in the world. Undoing A's 90 degree turn about z gives (5, 0, 0),
  // and undoing its scale of 2 gives 2.5.
  EXPECT_TRUE(Near(b->GetTransform()->LocalPosition(), {2.5f, 0, 0}));
  // The world scale stays 1 under a parent scaled by 2, so the local scale has to become 0.5.
  EXPECT_TRUE(Near(b->GetTransform()->LossyScale(), {1, 1, 1}));
  EXPECT_TRUE(Near(b->GetTransform()->EulerAngles(), {0, 0, 0}));

  auto c = SceneObject::Create("C");
  c->GetTransform()->SetLocalPosition({1, 0, 0});
  c->GetTransform()->SetParent(a->GetTransform(), false);
  // With false the local values are kept and the world place moves: (1, 0, 0) doubles to (2, 0,
  // 0), turns to (0, 2, 0) and is added to A's (10, 0, 0).
  EXPECT_TRUE(Near(c->GetTransform()->Position(), {10, 2, 0}));
  EXPECT_TRUE(Near(c->GetTransform()->LocalEulerAngles(), {0, 0, 0}));
  EXPECT_TRUE(Near(a->GetTransform()->LocalEulerAngles(), {0, 0, 90}));
}

TEST_F(Tree, WorldVersionMovesWithAnAncestor) {
  auto a = SceneObject::Create("A");
  auto b = SceneObject::Create("B", a->GetTransform());
  const auto v = b->GetTransform()->WorldVersion();
  // Reading alone must not change the version, or a caller comparing versions would see movement
  // where there is none.
  EXPECT_EQ(b->GetTransform()->WorldVersion(), v);
  a->GetTransform()->SetLocalPosition({1, 1, 0});
  // B itself was not touched. Only inequality is checked, so nothing here promises that versions
  // grow.
  EXPECT_NE(b->GetTransform()->WorldVersion(), v);
  EXPECT_TRUE(Near(b->GetTransform()->Position(), {1, 1, 0}));
}

TEST_F(Tree, ParentingUnderItselfOrAChildIsRefused) {
  auto a = SceneObject::Create("A");
  auto b = SceneObject::Create("B", a->GetTransform());
  EXPECT_THROW(a->GetTransform()->SetParent(a->GetTransform()), ArgumentError);
  // Accepting this would close a loop, and walks up or down the tree would not end.
  EXPECT_THROW(a->GetTransform()->SetParent(b->GetTransform()), ArgumentError);
  EXPECT_EQ(b->GetTransform()->Parent(), a->GetTransform());
}

TEST_F(Tree, SiblingOrderForChildrenAndRoots) {
  auto p = SceneObject::Create("P");
  std::vector<Ref<SceneObject>> kids;
  for (const char* n : {"a", "b", "c"}) kids.push_back(SceneObject::Create(n, p->GetTransform()));
  // The order goes from abc to cab here, then to cba when "a" is sent to the end.
  kids[2]->GetTransform()->SetAsFirstSibling();
  kids[0]->GetTransform()->SetSiblingIndex(99);  // clamps to the end
  std::string order;
  for (int i = 0; i < p->GetTransform()->ChildCount(); ++i)
    order += p->GetTransform()->GetChild(i)->GetSceneObject()->Name();
  EXPECT_EQ(order, "cba");
  EXPECT_EQ(kids[1]->GetTransform()->GetSiblingIndex(), 1);
  // Three children have indexes 0 to 2; reading past them throws, unlike SetSiblingIndex, which
  // clamps.
  EXPECT_THROW(p->GetTransform()->GetChild(3), IndexOutOfRangeError);

  auto q = SceneObject::Create("Q");
  // A root is counted among the roots of its scene, and P is already at 0.
  EXPECT_EQ(q->GetTransform()->GetSiblingIndex(), 1);
  q->GetTransform()->SetAsFirstSibling();
  EXPECT_EQ(SceneManager::ActiveScene().Roots().front(), q);
}

TEST_F(Tree, FindByPathTagAndTypeUpAndDown) {
  auto canvas = SceneObject::Create("Canvas");
  auto panel = SceneObject::Create("Panel", canvas->GetTransform());
  auto button = SceneObject::Create("Button", panel->GetTransform());
  auto hidden = SceneObject::Create("Hidden", panel->GetTransform());
  hidden->SetActive(false);
  hidden->SetTag("Secret");
  button->SetTag("Tap");
  hidden->AddComponent<Marker>();
  canvas->AddComponent<Marker>();

  EXPECT_EQ(SceneObject::Find("Canvas/Panel/Button"), button);
  EXPECT_EQ(SceneObject::Find("/Canvas/Panel/Button"), button);
  // A path without a leading slash may start at any depth; with the slash, its first name must be
  // a root.
  EXPECT_EQ(SceneObject::Find("Panel/Button"), button);
  EXPECT_EQ(SceneObject::Find("Button"), button);
  EXPECT_FALSE(SceneObject::Find("/Panel/Button"));
  EXPECT_FALSE(SceneObject::Find("Canvas/Panel/Hidden"));  // finds as a finger sees: active only
  // Searching from a transform also reaches inactive children, unlike the static Find.
  EXPECT_EQ(canvas->GetTransform()->Find("Panel/Hidden"), hidden->GetTransform());
  EXPECT_FALSE(canvas->GetTransform()->Find("Panel/Nope"));

  EXPECT_EQ(SceneObject::FindWithTag("Tap"), button);
  EXPECT_FALSE(SceneObject::FindWithTag("Secret"));
  // Canvas and Panel; the other two objects were given tags of their own.
  EXPECT_EQ(SceneObject::FindAllWithTag("Untagged").size(), 2u);

  // The marker on Canvas is above the panel and does not count, and the one below is on an
  // inactive object, which needs the true argument.
  EXPECT_EQ(panel->GetComponentsInChildren<Marker>().size(), 0u);
  EXPECT_EQ(panel->GetComponentsInChildren<Marker>(true).size(), 1u);
  EXPECT_EQ(button->GetComponentInParent<Marker>(), canvas->GetComponent<Marker>());
  // The upward search starts at the object itself, so Hidden's own marker is found before the one
  // on Canvas.
  EXPECT_EQ(hidden->GetComponentInParent<Marker>(true), hidden->GetComponent<Marker>());
  EXPECT_EQ(SceneObject::FindObjectsOfType<Marker>().size(), 1u);
  EXPECT_EQ(SceneObject::FindObjectsOfType<Marker>(true).size(), 2u);
}

// A component whose Component part is not at its start: finding it by type must still
// give the whole object, the first time and every time after.
struct Tagged {
  virtual ~Tagged() = default;
  int tag = 7;
};
// Tagged comes first in the base list, so the Component part sits at an offset. A pointer cast
// without adjusting for it would read the wrong memory for tag.
struct Mixed : Tagged, Component {};

TEST_F(Tree, FindingByTypeGivesTheWholeComponentEveryTime) {
  auto o = SceneObject::Create("O");
  auto mixed = o->AddComponent<Mixed>();
  o->AddComponent<Marker>();
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(o->GetComponent<Mixed>().Get(), mixed.Get());
    // The transform, Mixed and Marker: the transform counts as a component.
    EXPECT_EQ(o->GetComponents<Component>().size(), 3u);
    ASSERT_EQ(o->GetComponents<Marker>().size(), 1u);
    EXPECT_EQ(o->GetComponent<Mixed>()->tag, 7);
    EXPECT_TRUE(o->GetComponent<Transform>());
  }
  EXPECT_FALSE(SceneObject::Create("Other")->GetComponent<Mixed>());
}

TEST_F(Tree, LayersAreZeroToThirtyOne) {
  auto o = SceneObject::Create("A");
  o->SetLayer(31);
  EXPECT_EQ(o->Layer(), 31);
  EXPECT_THROW(o->SetLayer(32), ArgumentError);
  EXPECT_THROW(o->SetLayer(-1), ArgumentError);
}

}  // namespace
}  // namespace engine::testing
