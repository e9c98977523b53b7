/*
 * Checks that Instantiate copies a whole object tree through registered type descriptions. Each
 * description can create a component and lists a copy function for each field; reference fields go
 * through a Remap, which leads from an object of the template to its copy. The tests describe Aim
 * and Recorder by hand, then look at the copied values, references, hooks and lifetimes.
 */
#include <gtest/gtest.h>

#include "engine/core/type_info.h"
#include "engine/scene/transform.h"
#include "scene_fixture.h"

namespace engine::testing {
namespace {

using Lines = std::vector<std::string>;

// Points at a component (inside or outside the template) and at an object.
struct Aim : Component {
  Ref<Component> target;
  Ref<SceneObject> anchor;
  int power = 0;
};

template <class T, class F>
void CopyRef(F T::* field, void* dst, const void* src, const Remap& remap) {
  using Target = typename F::element_type;
  // Map gives the copy for an object inside the template and the same object for one outside it.
  // The cast yields null when the result is null or not a Target, so the field is then empty.
  Object* mapped = remap.Map((static_cast<const T*>(src)->*field).Get());
  static_cast<T*>(dst)->*field = Ref<Target>(dynamic_cast<Target*>(mapped));
}

// Each copy function gets untyped pointers to the destination and the source component and casts
// them back to Aim, so these entries fit no other class. Only the reference fields need the Remap.
const FieldInfo kAimFields[] = {
    {"target", "engine::Ref<engine::Component>",
     [](void* d, const void* s, const Remap& r) { CopyRef(&Aim::target, d, s, r); }},
    {"anchor", "engine::Ref<engine::SceneObject>",
     [](void* d, const void* s, const Remap& r) { CopyRef(&Aim::anchor, d, s, r); }},
    {"power", "int",
     [](void* d, const void* s, const Remap&) {
       static_cast<Aim*>(d)->power = static_cast<const Aim*>(s)->power;
     }},
};
// The conversion to void* goes through Aim*, because the field functions cast that pointer
// straight back to Aim*. Handing over the Object* address instead would be wrong wherever the two
// addresses differ.
const TypeInfo kAimType{.name = "Aim",
                        .fullName = "Tests.Aim",
                        .cppType = &typeid(Aim),
                        .isObject = true,
                        .create = []() -> Object* { return new Aim; },
                        .fromObject = [](Object* o) -> void* { return static_cast<Aim*>(o); },
                        .fields = kAimFields,
                        .methods = {},
                        .enumValues = {}};

// The copy gets an added mark, "gun" becoming "gun'", so the journal tells hooks of a copy from
// those of its template.
const FieldInfo kRecorderFields[] = {{"label", "std::string", [](void* d, const void* s, const Remap&) {
                                        static_cast<Recorder*>(d)->label =
                                            static_cast<const Recorder*>(s)->label + "'";
                                      }}};
const TypeInfo kRecorderType{.name = "Recorder",
                             .fullName = "Tests.Recorder",
                             .cppType = &typeid(Recorder),
                             .isObject = true,
                             .create = []() -> Object* { return new Recorder; },
                             .fromObject = [](Object* o) -> void* { return static_cast<Recorder*>(o); },
                             .fields = kRecorderFields,
                             .methods = {},
                             .enumValues = {}};

class Instantiate : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    TypeInfo::Register(kAimType);
    TypeInfo::Register(kRecorderType);
  }
};

TEST_F(Instantiate, InnerReferencesPointToTheCopiesAndOuterOnesStay) {
  auto outside = SceneObject::Create("Outside");
  auto outsideRecorder = AddRecorder(outside, "out");
  auto tmpl = SceneObject::Create("Enemy");
  tmpl->SetTag("Foe");
  tmpl->SetLayer(5);
  tmpl->GetTransform()->SetLocalPosition({3, 4, 0});
  auto gun = SceneObject::Create("Gun", tmpl->GetTransform());
  gun->GetTransform()->SetLocalPosition({1, 0, 0});
  auto gunRecorder = AddRecorder(gun, "gun");
  // The switched-off state must be copied as well: the copy then wakes without OnEnable.
  gunRecorder->SetEnabled(false);
  auto aim = tmpl->AddComponent<Aim>();
  // The two Aims cover the four cases: a component inside the template, an object outside it, a
  // component outside it, and the template's own root. The first and last must lead to copies, the
  // others stay as they are.
  aim->target = gunRecorder;
  aim->anchor = outside;
  aim->power = 9;
  auto aimOut = gun->AddComponent<Aim>();
  aimOut->target = outsideRecorder;
  aimOut->anchor = tmpl;
  TakeJournal();

  auto copy = SceneObject::Instantiate(tmpl);
  // The marked label shows that the fields are copied before Awake runs.
  EXPECT_EQ(TakeJournal(), (Lines{"gun'.Awake"}));  // disabled: no OnEnable
  ASSERT_TRUE(copy);
  EXPECT_NE(copy, tmpl);
  EXPECT_EQ(copy->Name(), "Enemy");
  EXPECT_EQ(copy->Tag(), "Foe");
  EXPECT_EQ(copy->Layer(), 5);
  EXPECT_EQ(copy->GetTransform()->Position(), glm::vec3(3, 4, 0));
  auto copiedGun = copy->GetTransform()->Find("Gun");
  ASSERT_TRUE(copiedGun);
  // The copied gun keeps its local (1, 0, 0) under the copied root at (3, 4, 0), which gives (4,
  // 4, 0).
  EXPECT_EQ(copiedGun->Position(), glm::vec3(4, 4, 0));

  auto copiedAim = copy->GetComponent<Aim>();
  auto copiedGunRecorder = copiedGun->GetSceneObject()->GetComponent<Recorder>();
  EXPECT_EQ(copiedAim->power, 9);
  EXPECT_EQ(copiedAim->target, Ref<Component>(copiedGunRecorder));
  EXPECT_EQ(copiedAim->anchor, outside);
  EXPECT_FALSE(copiedGunRecorder->IsEnabled());
  auto copiedAimOut = copiedGun->GetSceneObject()->GetComponent<Aim>();
  EXPECT_EQ(copiedAimOut->target, Ref<Component>(outsideRecorder));
  EXPECT_EQ(copiedAimOut->anchor, copy);
  EXPECT_EQ(aim->target, Ref<Component>(gunRecorder));  // the template is untouched
  EXPECT_EQ(NewErrors(), 0);
}

TEST_F(Instantiate, AnInactiveTemplateGivesAnInactiveCopyThatWakesOnActivation) {
  auto tmpl = SceneObject::Create("Card");
  tmpl->SetActive(false);
  AddRecorder(tmpl, "card");
  auto parent = SceneObject::Create("List");
  parent->GetTransform()->SetLocalPosition({10, 0, 0});
  // The template sits at local zero, so under the parent at x = 10 the copy's world position is
  // (10, 0, 0).
  auto copy = SceneObject::Instantiate(tmpl, parent->GetTransform());
  EXPECT_TRUE(TakeJournal().empty());
  EXPECT_EQ(copy->GetTransform()->Parent(), parent->GetTransform());
  EXPECT_EQ(copy->GetTransform()->Position(), glm::vec3(10, 0, 0));
  copy->SetActive(true);
  EXPECT_EQ(TakeJournal(), (Lines{"card'.Awake", "card'.OnEnable"}));
}

TEST_F(Instantiate, AComponentWithoutATypeDescriptionIsReportedAndLeftOut) {
  // This type is not registered, so Instantiate has no way to create it. That costs one logged
  // error and the component, while the object itself is still copied.
  struct Undescribed : Component {};
  auto tmpl = SceneObject::Create("T");
  tmpl->AddComponent<Undescribed>();
  auto copy = SceneObject::Instantiate(tmpl);
  EXPECT_EQ(NewErrors(), 1);
  EXPECT_FALSE(copy->GetComponent<Undescribed>());
}

TEST_F(Instantiate, CopiesAreDestroyedWithoutLeaks) {
  const auto before = Object::LiveCount();
  {
    auto tmpl = SceneObject::Create("T");
    auto child = SceneObject::Create("C", tmpl->GetTransform());
    auto aim = tmpl->AddComponent<Aim>();
    // Each copy thus holds a counted reference into its own tree, which must not keep the tree
    // alive after the shutdown.
    aim->anchor = child;
    for (int i = 0; i < 3; ++i) SceneObject::Instantiate(tmpl);
  }
  // The block above has let go of the local references, so after the scenes are shut down the live
  // count must be back at its first value.
  SceneManager::Shutdown();
  EXPECT_EQ(Object::LiveCount(), before);
}

}  // namespace
}  // namespace engine::testing
