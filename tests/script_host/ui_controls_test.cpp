// The interface's script-wired controls, atlas images, layers and fitters.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/assets/content_fixture.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/render/sprite_atlas.h"
#include "engine/scene/scene_fixture.h"
#include "engine/ui/pointer_event_data.h"
#include "engine/ui/rect_transform.h"
#include "script_host/lua_binder_behaviour.h"
#include "script_host/lua_env_manager.h"
#include "script_host/ui_controls/layout_fitters.h"
#include "script_host/ui_controls/lua_controls.h"
#include "script_host/ui_controls/scroll_view_nevigation.h"
#include "script_host/ui_controls/ui_atlas_image.h"
#include "script_host/ui_controls/ui_page_view.h"
#include "script_host/ui_controls/ui_raw_image.h"
#include "script_host/ui_controls/ui_root.h"

namespace OrlamEngine::UI {
namespace {

using engine::Ref;
using engine::SceneObject;
using Lua::LuaBinderBehaviour;
using Lua::LuaParam;
using Lua::LuaParamType;

// Records each call as "name:arg,arg" (the instance table left out, a table as "table#n").
constexpr const char* kScreen = R"(
local Screen = {}
Screen.__index = Screen
function Screen.new() return setmetatable({ calls = {} }, Screen) end
local function record(name)
  return function(self, ...)
    local parts = {}
    for i = 1, select("#", ...) do
      local v = select(i, ...)
      parts[i] = type(v) == "table" and ("table#" .. #v) or tostring(v)
    end
    self.calls[#self.calls + 1] = name .. ":" .. table.concat(parts, ",")
  end
end
Screen.Clicked = record("Clicked")
Screen.Changed = record("Changed")
Screen.Ended = record("Ended")
function Screen:Log() return table.concat(self.calls, " ") end
return Screen
)";

// Gives the controls a real script instance to call, and reads its record of calls back as one
// string.
class ScriptControls : public engine::testing::SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    engine::testing::WritePack(
        _dir.Path() / "pack", "1.0.0",
        {std::pair{engine::testing::Entry("Screen.txt", "script", {"LuaScripts"}, kScreen),
                   std::string(kScreen)}});
    ASSERT_TRUE(engine::Assets::Initialise({_dir.Path() / "pack", _dir.Path() / "cache", {}}));
    _env = Lua::LuaEnvManager::CreateInstance();
    // The binder's object stays inactive; InitBinder is called by hand once the script path is
    // known.
    auto object = SceneObject::Create("Screen");
    object->SetActive(false);
    _binder = object->AddComponent<LuaBinderBehaviour>();
    _binder->SetLuaScriptPath("Screen");
    ASSERT_TRUE(_binder->InitBinder());
  }
  void TearDown() override {
    // The fixture lets go of its binder before the environment that holds the script's table
    // closes.
    _binder.Reset();
    Lua::LuaEnvManager::DestroyInstance();
    engine::Assets::Shutdown();
    SceneTest::TearDown();
  }
  // The calls come joined by blanks in the order they were made, so one comparison checks names,
  // arguments and order.
  std::string Log() const { return _binder->GetTable()->CallMethodFor<std::string>("Log"); }
  /// An inactive object with `C`, woken once its fields are set.
  template <class C>
  static Ref<C> Make(const std::string& name) {
    auto object = SceneObject::Create(name);
    object->SetActive(false);
    return object->AddComponent<C>();
  }
  // Controls are woken after their fields are filled, so that they hook up with the final values.
  static void Wake(const engine::Component& c) { c.Owner().SetActive(true); }
  // One number and one string: in the log they show as "table#2" when passed as an array and as
  // "1,a" when passed one by one.
  static std::vector<LuaParam> TwoParams() {
    return {{.paramType = LuaParamType::Integer, .intValue = 1},
            {.paramType = LuaParamType::String, .strValue = "a"}};
  }

  engine::testing::TempDir _dir;
  Ref<Lua::LuaEnvManager> _env;
  Ref<LuaBinderBehaviour> _binder;
};

// The two controls differ in how the script sees the parameters: LuaButton passes one table,
// LuaButtonHandler spreads them out as arguments.
TEST_F(ScriptControls, ButtonsHandTheirParametersAsOneArrayHandlersAsArguments) {
  auto button = Make<LuaButton>("Button");
  button->binderBehaviour = _binder;
  button->clickedFuncName = "Clicked";
  button->paramValues = TwoParams();
  Wake(*button);
  button->Press();

  auto plain = Make<engine::Button>("Plain");
  // The handler sits next to an ordinary button and answers its press.
  auto handler = plain->Owner().AddComponent<LuaButtonHandler>();
  handler->clickHandlerData->m_BindBehaviour = _binder;
  handler->clickHandlerData->m_FuncName = "Clicked";
  handler->clickHandlerData->m_OperateParams = TwoParams();
  Wake(*plain);
  plain->Press();

  auto lonely = Make<LuaButtonHandler>("NoButton");
  lonely->clickHandlerData->m_BindBehaviour = _binder;
  lonely->clickHandlerData->m_FuncName = "Clicked";
  Wake(*lonely);
  lonely->OnClick();  // reaches the script: the handler needs no button to be called
  // The last entry has nothing after the colon, because that handler was given no parameters.
  EXPECT_EQ(Log(), "Clicked:table#2 Clicked:1,a Clicked:");
}

// The first press lacks both binder and function name, the second just the name. Each logs one
// error and doesn't reach the script.
TEST_F(ScriptControls, AButtonWithoutBinderOrNameSaysSo) {
  auto button = Make<LuaButton>("Button");
  Wake(*button);
  // The counter is shared by the process, so the test measures its growth, not its value.
  const auto errors = engine::ErrorLogCount();
  button->Press();
  button->binderBehaviour = _binder;
  button->Press();
  EXPECT_EQ(engine::ErrorLogCount(), errors + 2);
  EXPECT_EQ(Log(), "");
}

// LuaInputField calls the script without the text: "Changed:" is empty and "Ended" gets its
// parameter table alone. The handler puts the text first and its parameters after it.
TEST_F(ScriptControls, FieldsPassTheTextOnlyThroughTheirHandlers) {
  auto field = Make<LuaInputField>("Field");
  field->binderBehaviour = _binder;
  field->changedFuncName = "Changed";
  field->submitedFuncName = "Ended";
  field->submitedParamValues = TwoParams();
  Wake(*field);
  field->SetText("hi");
  // Invoked directly, as no real editing takes place here.
  field->onEndEdit("hi");

  auto plain = Make<engine::InputField>("Plain");
  auto handler = plain->Owner().AddComponent<LuaInputFieldHandler>();
  handler->valueChangedHandlerData->m_BindBehaviour = _binder;
  handler->valueChangedHandlerData->m_FuncName = "Changed";
  auto gone = SceneObject::Create("Gone");
  handler->endEditHandlerData->m_BindBehaviour = _binder;
  handler->endEditHandlerData->m_FuncName = "Ended";
  handler->endEditHandlerData->m_OperateParams = {{.paramType = LuaParamType::UObject, .uObject = gone}};
  Wake(*plain);
  plain->SetText("yo");
  // Destroyed after it was stored as a parameter. The script then gets nil in its place, and the
  // argument keeps its position: "yo,nil". The recorder counts with select, so a nil at the end
  // isn't lost.
  gone->DestroyNow();
  plain->onEndEdit("yo");
  EXPECT_EQ(Log(), "Changed: Ended:table#2 Changed:yo Ended:yo,nil");
}

// Sprites named as the atlas hands them out, over one white texture.
Ref<engine::SpriteAtlas> Atlas(const std::vector<std::string>& names) {
  std::vector<Ref<engine::Sprite>> sprites;
  for (const auto& n : names) {
    // The sprites can share a texture because the tests tell them apart by name.
    auto s = engine::Sprite::Create(engine::Texture::White());
    s->SetName(n);
    sprites.push_back(s);
  }
  return engine::SpriteAtlas::FromSprites("icons", sprites);
}

// Builds animations over a four-sprite atlas and records what they show.
class AtlasImages : public engine::testing::SceneTest {
 protected:
  // The range is set while the object is inactive; waking it shows the first frame, before any
  // Update.
  static Ref<UIAtlasImageAnimation> Animation(UIAtlasImageAnimationMode mode, int start, int end) {
    auto object = SceneObject::CreateWith<engine::RectTransform>("Anim");
    object->SetActive(false);
    auto anim = object->AddComponent<UIAtlasImageAnimation>();
    anim->m_SpriteAtlas = Atlas({"icon_0", "icon_1", "icon_2", "icon_3"});
    anim->spriteNamePrefix = "icon_";
    anim->spriteStartIndex = start;
    anim->spriteEndIndex = end;
    anim->playMode = mode;
    anim->frameRate = 60;  // one frame a step
    object->SetActive(true);
    return anim;
  }
  /// The frames shown over `steps` steps, the first included.
  static std::string Frames(UIAtlasImageAnimation& anim, int steps) {
    // The first entry is the bare index, the later ones sprite names. A "-" marks an update that
    // left no sprite.
    std::string out = std::to_string(anim.spriteIndex);
    for (int i = 0; i < steps; ++i) {
      anim.Update();
      out += " " + (anim.sprite ? anim.sprite->Name() : std::string("-"));
    }
    return out;
  }
};

// The atlas hands out copies, hence "(Clone)" in the sprite names.
TEST_F(AtlasImages, AnimationsLoopPingPongAndStopOnce) {
  auto loop = Animation(UIAtlasImageAnimationMode::Loop, 0, 2);
  EXPECT_EQ(loop->sprite->Name(), "icon_0(Clone)");
  // From 0 the loop shows 1 and 2, then wraps to 0 because both ends of the range belong to it.
  EXPECT_EQ(Frames(*loop, 4), "0 icon_1(Clone) icon_2(Clone) icon_0(Clone) icon_1(Clone)");

  auto pingpong = Animation(UIAtlasImageAnimationMode::Pingpong, 0, 3);
  std::string indices;
  // From 0 the index climbs to 3, turns, falls back to 0 and turns again, which makes eight
  // updates 1 2 3 2 1 0 1 2.
  for (int i = 0; i < 8; ++i) {
    pingpong->Update();
    indices += std::to_string(pingpong->spriteIndex);
  }
  EXPECT_EQ(indices, "12321012") << "the end frames are not repeated";

  auto once = Animation(UIAtlasImageAnimationMode::Once, 0, 1);
  once->Update();
  // The first update reached the end, index 1. This one would pass it, so playing stops.
  once->Update();
  EXPECT_FALSE(once->isPlaying);
  EXPECT_EQ(once->sprite->Name(), "icon_1(Clone)") << "the last frame stays";
  // Play goes on from the current frame and doesn't rewind, so the next update runs past the end
  // again. PlayAt is the way back to the start.
  once->Play();
  once->Update();
  EXPECT_FALSE(once->isPlaying) << "playing on past the end stops again";
  once->PlayAt(0);
  EXPECT_EQ(once->sprite->Name(), "icon_0(Clone)");

  auto inverted = Animation(UIAtlasImageAnimationMode::Loop, 2, 1);
  // The name is the prefix plus the index, without the copy's suffix.
  EXPECT_EQ(inverted->GetSpriteName(), "icon_2") << "a start above the end shows the start";
}

TEST_F(AtlasImages, NamesAreLookedUpOnlyWhenTheyChange) {
  auto object = SceneObject::CreateWith<engine::RectTransform>("Image");
  auto image = object->AddComponent<UIAtlasImage>();
  engine::UiMesh mesh;
  image->PopulateMesh(mesh);
  EXPECT_TRUE(mesh.vertices.empty()) << "no atlas draws nothing";
  image->SetAtlas(Atlas({"a", "b"}));
  image->SetSpriteName("b");
  auto shown = image->sprite;
  ASSERT_TRUE(shown);
  image->SetSpriteName("b");
  // A new lookup would hand out another copy, so the same object proves there was none.
  EXPECT_EQ(image->sprite, shown) << "the same name is not looked up again";
  // An unknown name clears the image; the former sprite doesn't linger.
  image->SetSpriteName("missing");
  EXPECT_FALSE(image->sprite);
}

// Covers how levels map to canvases, what an absent level answers, and that a single root stays in
// charge.
TEST_F(AtlasImages, TheFirstRootKeepsItsLayersAndALaterOneLeaves) {
  auto rootObject = SceneObject::CreateWith<engine::RectTransform>("UIRoot");
  rootObject->SetActive(false);
  auto root = rootObject->AddComponent<UIRoot>();
  const auto layer = [&](const std::string& name, UILayerLevel level) {
    auto o = SceneObject::CreateWith<engine::RectTransform>(name);
    o->GetTransform()->SetParent(rootObject->GetTransform());
    auto c = o->AddComponent<UILayerCanvas>();
    c->layerLevel = level;
    return c;
  };
  auto main = layer("Main", UILayerLevel::MainLayer);
  auto popup = layer("Popup", UILayerLevel::PopupLayer);
  // Claims the same level as the popup layer. It comes later in the list, so it is the one
  // refused.
  auto twin = layer("Twin", UILayerLevel::PopupLayer);
  root->layerCanvases = {main, popup, twin};
  const auto errors = engine::ErrorLogCount();
  // Waking the root registers its canvases, so the list has to be complete before this line.
  rootObject->SetActive(true);
  EXPECT_EQ(engine::ErrorLogCount(), errors + 1) << "the second popup layer is refused";
  EXPECT_EQ(UIRoot::GetRoot(), root);
  EXPECT_EQ(root->GetLayerObject(UILayerLevel::PopupLayer)->Name(), "Popup");
  // A level without a canvas gives no object and counts as hidden.
  EXPECT_FALSE(root->GetLayerObject(UILayerLevel::MainPageLayer));
  EXPECT_FALSE(root->GetLayerVisible(UILayerLevel::MainPageLayer));

  root->SetLayerVisible(UILayerLevel::PopupLayer, false);
  // Visibility is the active flag of the canvas object itself.
  EXPECT_FALSE(popup->Owner().ActiveSelf());
  EXPECT_FALSE(root->GetLayerVisible(UILayerLevel::PopupLayer));

  // This object is active, so the component wakes inside AddComponent and has removed itself by
  // the time the reference comes back.
  auto second = SceneObject::Create("LaterRoot")->AddComponent<UIRoot>();
  EXPECT_FALSE(second) << "a later root removes itself";
  EXPECT_EQ(UIRoot::GetRoot(), root);
}

class Fitters : public engine::testing::SceneTest {};

// The callback fires when the clamped progress equals the current target. Init sets the target to
// 0, and AddProgress leaves it there: going up to 1 reports nothing, while falling back to 0 does.
TEST_F(Fitters, TheProgressBarClampsAndCallsBackAtItsTarget) {
  auto view = SceneObject::CreateWith<engine::RectTransform>("Bar")
                  ->AddComponent<Pelorin::Match3::Views::UISlicedProgressView>();
  view->_progressImg = view->Owner().AddComponent<engine::UiImage>();
  int calls = 0;
  view->OnProgressComplete = [&calls] { ++calls; };
  view->Init();
  EXPECT_EQ(calls, 1) << "0 is the target of Init";
  // 0 + 1.5 is cut to 1, and the image's fill follows the clamped value.
  view->AddProgress(1.5f);
  EXPECT_FLOAT_EQ(view->GetProgress(), 1.0f);
  EXPECT_FLOAT_EQ(view->_progressImg->fillAmount, 1.0f);
  EXPECT_EQ(calls, 1);
  // 1 - 3 is cut to 0, the target, which makes the second call.
  view->AddProgress(-3.0f);
  EXPECT_FLOAT_EQ(view->GetProgress(), 0.0f);
  EXPECT_EQ(calls, 2);
  view->AddProgressWithoutCallback(0);
  // Here the target becomes 1. The 1.2 is cut to 1 and so meets it, for the third call; the silent
  // variant above added none.
  view->SetProgress(1.2f, true, 1);
  EXPECT_EQ(calls, 3);
}

// The anchored position drops by the height above 165: a target of 265 has 100 too much, so 40
// becomes -60. At 165 nothing moves.
TEST_F(Fitters, TheHeightFitterMovesByTheTargetsExtraHeight) {
  for (const auto& [height, expected] : {std::pair{165.0f, 40.0f}, std::pair{265.0f, -60.0f}}) {
    auto object = SceneObject::CreateWith<engine::RectTransform>("Fitted");
    auto rect = engine::RefCast<engine::RectTransform>(object->GetTransform());
    rect->SetAnchoredPosition({0, 40});
    auto target = SceneObject::CreateWith<engine::RectTransform>("Target");
    auto targetRect = engine::RefCast<engine::RectTransform>(target->GetTransform());
    targetRect->SetSizeDelta({10, height});
    auto fitter = object->AddComponent<Pelorin::Match3::Views::UIFitterHeight>();
    fitter->_targetTransform = targetRect;
    // Called by hand, once the target and its size are known.
    fitter->Start();
    EXPECT_FLOAT_EQ(rect->AnchoredPosition().y, expected) << height;
  }
}

// Builds pagers over a horizontal scroll view and collects the pages they report.
class Pagers : public engine::testing::SceneTest {
 protected:
  /// A 100 x 100 scroll view whose content holds `pages` pages.
  Ref<UIPageView> Pager(int pages, float sensitivity) {
    auto view = SceneObject::CreateWith<engine::RectTransform>("Pager");
    view->SetActive(false);
    engine::RefCast<engine::RectTransform>(view->GetTransform())->SetSizeDelta({100, 100});
    auto content = SceneObject::CreateWith<engine::RectTransform>("Content");
    content->GetTransform()->SetParent(view->GetTransform());
    for (int i = 0; i < pages; ++i)
      SceneObject::CreateWith<engine::RectTransform>("Page")->GetTransform()->SetParent(
          content->GetTransform());
    auto scroll = view->AddComponent<engine::ScrollRect>();
    scroll->content = engine::RefCast<engine::RectTransform>(content->GetTransform());
    scroll->vertical = false;
    auto pager = view->AddComponent<UIPageView>();
    pager->content = scroll->content;
    pager->sensitivity = sensitivity;
    // Writes into the fixture, so a test with several pagers finds their reports in one list.
    pager->OnPageChanged = [this](std::int32_t page, bool) { reported.push_back(page); };
    view->SetActive(true);
    // Called by hand, so the page positions are ready without waiting for a frame.
    pager->Start();
    return pager;
  }
  // Puts the scroll position where a finger would have left it. The event carries no coordinates;
  // the pager judges by the scroll position at the start and at the end.
  static void Drag(UIPageView& pager, float from, float to) {
    engine::PointerEventData e;
    pager.rect->SetHorizontalNormalizedPosition(from);
    pager.OnBeginDrag(e);
    pager.rect->SetHorizontalNormalizedPosition(to);
    pager.OnEndDrag(e);
  }
  std::vector<int> reported;
};

TEST_F(Pagers, AReleasedDragGlidesToTheNearestPushedPage) {
  auto pager = Pager(5, 0);
  ASSERT_EQ(pager->posList.Count(), 5);
  // Five pages are four gaps apart, so the positions are 0, 0.25, 0.5, 0.75 and 1.
  EXPECT_FLOAT_EQ(pager->posList[2], 0.5f);
  Drag(*pager, 0.5f, 0.6f);
  // 0.6 is 0.1 away from page 2 and 0.15 from page 3.
  EXPECT_EQ(pager->currentPageIndex, 2);
  int steps = 0;
  // The limit turns a glide that never ends into a failed check instead of a hang.
  while (!pager->stopMove && steps < 100) {
    pager->Update();
    ++steps;
  }
  // At 60 frames a second, 0.225 s is 13.5 frames, so the glide ends in the 14th.
  EXPECT_EQ(steps, 14) << "0.225 s of frames at a smoothing of 4";
  EXPECT_NEAR(pager->rect->HorizontalNormalizedPosition(), 0.5f, 1e-5f);
  EXPECT_EQ(reported, std::vector<int>{2}) << "the glide's end on the same page reports nothing";

  auto pushed = Pager(5, 1);
  Drag(*pushed, 0.5f, 0.6f);
  // The push is the drag's length times the sensitivity: 0.6 + (0.6 - 0.5) * 1 = 0.7, which is
  // nearer to 0.75 than to 0.5.
  EXPECT_EQ(pushed->currentPageIndex, 3) << "0.6 pushed by its drag is 0.7";
  auto tie = Pager(3, 0);
  Drag(*tie, 0.0f, 0.25f);
  // Three pages lie at 0, 0.5 and 1, so 0.25 is equally far from the first two.
  EXPECT_EQ(tie->currentPageIndex, 0) << "halfway chooses the lower page";
}

TEST_F(Pagers, NavigationBringsAnItemIntoViewAndCallsBackAtOnce) {
  auto pager = Pager(5, 0);
  auto scroll = pager->rect;
  auto third = engine::RefCast<engine::RectTransform>(scroll->content->GetChild(3));
  third->SetSizeDelta({100, 100});
  // Anchored to the content's left edge, so the x below is the distance from there to the item's
  // middle.
  third->SetAnchors({0, 0.5f}, {0, 0.5f});
  third->SetAnchoredPosition({350, 0});  // centred on the fourth page
  scroll->SetHorizontalNormalizedPosition(0);
  int done = 0;
  ScrollViewNevigation::NevigateTo(
      scroll, third, 0, engine::Ease::Linear, [&done] { ++done; }, {0, 0},
      ScrollViewNevigation::Corner::Center);
  // With a duration of 0 the move and its callback are done when the call returns; no frame has
  // run.
  EXPECT_EQ(done, 1);
  // Five pages of 100 in a view of 100 leave 400 to scroll. Centring x = 350 takes 350 - 50 = 300,
  // and 300 / 400 = 0.75.
  EXPECT_NEAR(scroll->HorizontalNormalizedPosition(), 0.75f, 1e-4f);
  // The item's left edge at 300 gives 0.75 again. With the offset of 0.5 that is 1.25, cut to 1. A
  // null callback is accepted.
  ScrollViewNevigation::NevigateTo(scroll, third, 0, engine::Ease::Linear, nullptr, {0.5f, 0},
                                   ScrollViewNevigation::Corner::Left);
  EXPECT_NEAR(scroll->HorizontalNormalizedPosition(), 1.0f, 1e-4f) << "the offset is added, then limited";
}

}  // namespace
}  // namespace OrlamEngine::UI
