// A perk view with a script attached answers its identity, art and parts from the
// script's values: the hammer's script holds the view's own, another script may hold
// others or none, and writing them changes the script's values, not the view's fields.
#include <gtest/gtest.h>
#include "content_scripts.h"

#include "engine/anim/animator.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "perks/views/hammer_view.h"
#include "script_host/script_pack_fixture.h"

namespace Pelorin::Match3::Views {
namespace {

using engine::Ref;
using engine::SceneObject;

constexpr const char* kBoot = R"(
function CreateScriptInstanceByManager(_, path) return require(path).new() end
function OnPostCreateScriptInstance() end
return {}
)";

// Holds a button of its own, a doubled scale and no animator or icon image.
constexpr const char* kOtherPerk = R"(
local Perk = {}
Perk.__index = Perk
function Perk.new() return setmetatable({}, Perk) end
function Perk:DoAwake()
  local scale = self._scale
  scale.x = 2
  self.PerksId, self.Scale = 77, scale
  self.Btn = Native.engine.SceneObject.Find("OtherButton"):GetComponentOfType("Button")
end
return Perk
)";

class ScriptedPerkView : public zintaro::testing::ScriptPackTest {
 protected:
  void SetUp() override {
    ScriptPackTest::SetUp();
    MountScripts({{"Boot.txt", kBoot},
                  {"Game/Perks/HammerView.txt", *zintaro::testing::ContentScript("Game/Perks/HammerView")},
                  {"OtherPerk.txt", kOtherPerk}});
    _env->Startup("Boot", {});
    SceneObject::Create("OtherButton")->AddComponent<engine::Button>();
  }
  /// A perk button as the layouts make it: root with animator, "Button" and its icon.
  template <class V>
  Ref<V> Make(const std::string& scriptPath) {
    auto root = SceneObject::CreateWith<engine::RectTransform>("Perks");
    root->SetActive(false);
    root->AddComponent<engine::Animator>();
    auto button = SceneObject::CreateWith<engine::RectTransform>("Button", root->GetTransform());
    button->AddComponent<engine::Button>();
    SceneObject::CreateWith<engine::RectTransform>("Icon", button->GetTransform())
        ->AddComponent<engine::UiImage>();
    auto view = root->AddComponent<V>();
    view->_perksId = 201;
    if (!scriptPath.empty()) view->LuaScriptPath = scriptPath;
    root->SetActive(true);
    return view;
  }
  static Ref<engine::Button> OwnButton(const Ref<BasePerksView>& view) {
    return view->GetTransform()->Find("Button")->Owner().GetComponent<engine::Button>();
  }
};

TEST_F(ScriptedPerkView, TheHammersScriptHoldsTheViewsOwnArtAndParts) {
  auto hammer = Make<HammerView>("");
  ASSERT_TRUE(hammer->IsScripted());
  EXPECT_EQ(hammer->GetPerksId(), 201);
  EXPECT_EQ(hammer->GetBtn(), OwnButton(hammer));
  EXPECT_EQ(hammer->GetAnim(), hammer->Owner().GetComponent<engine::Animator>());
  EXPECT_EQ(hammer->GetIconImg(),
            hammer->GetTransform()->Find("Button/Icon")->Owner().GetComponent<engine::UiImage>());
  EXPECT_EQ(hammer->GetScale(), glm::vec3(1.0f));
}

TEST_F(ScriptedPerkView, AnotherScriptAnswersWithItsOwnValuesAndTakesTheWrites) {
  auto view = Make<BasePerksView>("OtherPerk");
  ASSERT_TRUE(view->IsScripted());
  EXPECT_EQ(view->GetPerksId(), 77);
  EXPECT_EQ(view->GetBtn(), SceneObject::Find("OtherButton")->GetComponent<engine::Button>());
  EXPECT_EQ(view->GetScale(), glm::vec3(2.0f, 1.0f, 1.0f));
  EXPECT_FALSE(view->GetAnim()) << "the script holds no animator, though the view has one";
  EXPECT_FALSE(view->GetIconImg());

  auto blue = engine::Sprite::Create(nullptr);
  view->SetBlueIcon(blue);
  view->SetAnim(view->Owner().GetComponent<engine::Animator>());
  EXPECT_EQ(view->GetBlueIcon(), blue);
  EXPECT_FALSE(view->GetRedIcon());
  EXPECT_TRUE(view->GetAnim());
  EXPECT_FALSE(view->_blueIcon) << "the view's own field is left as it was";
}

TEST_F(ScriptedPerkView, WithoutAScriptTheViewsFieldsAnswer) {
  auto view = Make<BasePerksView>("");
  ASSERT_FALSE(view->IsScripted());
  EXPECT_EQ(view->GetBtn(), OwnButton(view));
  view->SetScale(glm::vec3(3.0f));
  EXPECT_EQ(view->_scale, glm::vec3(3.0f));
}

}  // namespace
}  // namespace Pelorin::Match3::Views
