// Scripts drive the interface through the generated tables: a view's script finds its
// parts by type name and sets texts, pictures, colours and button handlers.
#include <gtest/gtest.h>

#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/script/lua_ref.h"
#include "engine/script/lua_state.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/graphics/ui_text.h"
#include "engine/ui/widgets/button.h"
#include "ui_fixture.h"

namespace engine::testing {
namespace {

class UiScriptBinding : public UiTest {
 protected:
  // The base class goes first: Make hangs objects under rootRect, which is set there. Ok carries
  // both the image and the button while Panel carries neither, so a lookup on the panel itself
  // must miss them.
  void SetUp() override {
    UiTest::SetUp();
    panel = Make("Panel")->GetSceneObject();
    title = Make("Title", RefCast<RectTransform>(panel->GetTransform()))
                ->GetSceneObject()
                ->AddComponent<UiText>();
    auto okObject = Make("Ok", RefCast<RectTransform>(panel->GetTransform()))->GetSceneObject();
    icon = okObject->AddComponent<UiImage>();
    ok = okObject->AddComponent<Button>();
    lua->Globals()->Set("panel", panel);
  }
  // Undone in reverse: the script state, which was given the panel and a click handler, closes
  // while the scene still exists.
  void TearDown() override {
    lua->Close();
    UiTest::TearDown();
  }

  // googletest builds a new fixture for each test, so globals such as `clicks` don't carry over
  // from one test to the next.
  Ref<LuaState> lua = MakeRef<LuaState>();
  Ref<SceneObject> panel;
  Ref<UiText> title;
  Ref<UiImage> icon;
  Ref<Button> ok;
};

TEST_F(UiScriptBinding, AScriptSetsTextColourPictureAndClick) {
  auto picture = Sprite::Create(Texture::White());
  lua->Globals()->Set("picture", picture);
  lua->Run(R"(
    local title = panel:GetComponentInChildrenOfType("UiText")
    title:SetText("Victory!")
    title:SetFontSize(48)
    title.color = { x = 1, y = 0.5, z = 0, w = 1 }
    local ok = panel.Transform:Find("Ok").SceneObject
    local icon = ok:GetComponentOfType("UiImage")
    icon.sprite = picture
    icon.fillAmount = 0.25
    clicks = 0
    Native.add(ok:GetComponentOfType("Button"), "onClick", function() clicks = clicks + 1 end)
  )",
           "view");
  EXPECT_EQ(title->Text(), "Victory!");
  EXPECT_FLOAT_EQ(title->FontSize(), 48.0f);
  // Exact comparison works because 1, 0.5 and 0 have exact binary forms; a value such as 0.1 could
  // differ after passing through a Lua number.
  EXPECT_EQ(title->color, glm::vec4(1.0f, 0.5f, 0.0f, 1.0f));
  EXPECT_EQ(icon->sprite, picture);
  EXPECT_FLOAT_EQ(icon->fillAmount, 0.25f);
  // Pressed directly, without a pointer, so neither layout nor hit testing matters here. The
  // script's counter is a global, not a local, so that it can be read back below.
  ok->Press();
  ok->Press();
  EXPECT_EQ(lua->Globals()->Get<int>("clicks"), 2);
}

TEST_F(UiScriptBinding, UnknownOrAbsentTypesGiveNil) {
  lua->Run(R"(
    assert(panel:GetComponentOfType("NoSuchType") == nil)
    assert(panel:GetComponentOfType("Button") == nil, "the button sits on a child")
    assert(panel:AddComponentOfType("NoSuchType") == nil)
    local group = panel:AddComponentOfType("CanvasGroup")
    group.alpha = 0.5
    assert(panel:GetComponentOfType("CanvasGroup") == group)
  )",
           "lookups");
  // Read back from C++ to show that the script's call put a real component on the panel and that
  // its alpha reached the field.
  auto group = panel->GetComponent<CanvasGroup>();
  ASSERT_TRUE(group);
  EXPECT_FLOAT_EQ(group->alpha, 0.5f);
}

}  // namespace
}  // namespace engine::testing
