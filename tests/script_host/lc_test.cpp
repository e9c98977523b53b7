/*
 * Drives script-facing gesture registration and asset loading, partly through Lua chunks and
 * partly by direct calls into LC. The gesture tests share one button, one behaviour and one Lua
 * state; scripts append to a global hits table, which the C++ side reads back after invoking the
 * listener's events. The loading tests write a small content pack, start the asset system on it
 * and request entries under explicit ids. Those ids are compared with a static in LC, so the
 * fixture resets it before each test. Asynchronous results need the asset and routine steps to be
 * run by hand.
 */
#include "script_host/lc.h"

#include <gtest/gtest.h>

#include "engine/assets/asset_handle.h"
#include "engine/assets/assets.h"
#include "engine/assets/content_fixture.h"
#include "engine/core/time.h"
#include "engine/render/image.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/routine/routine_scheduler.h"
#include "engine/scene/scene_fixture.h"
#include "engine/script/lua_state.h"
#include "script_host/lua_behaviour.h"
#include "script_host/views/event_trigger_listener.h"

namespace OrlamEngine::Lua {

/// Fills the layout-set lists as a layout would.
struct LuaBehaviourAccess {
  // Keys and values are parallel lists. A key carries both the field name and its kind, as in
  // "speed float", while the value is a raw 32-bit pattern read according to that kind.
  static void Ints(LuaBehaviour& b, std::vector<std::string> keys, std::vector<std::int32_t> values) {
    b.intkeyList = std::move(keys);
    b.intvalueList = std::move(values);
  }
  static void Texts(LuaBehaviour& b, std::vector<std::string> keys, std::vector<std::string> values) {
    b.strkeyList = std::move(keys);
    b.strvalueList = std::move(values);
  }
  static std::size_t Owners(const LuaBehaviour& b) { return b.uiEventOwners.size(); }
};

namespace {

using engine::Ref;
using UI::EventTriggerListener;

class ScriptGestures : public engine::testing::SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    go = engine::SceneObject::Create("Button");
    behaviour = engine::SceneObject::Create("View")->AddComponent<LuaBehaviour>();
    // Scripts below use these two names as globals, so both objects must exist before any chunk
    // runs.
    lua->Globals()->Set("go", go);
    lua->Globals()->Set("behaviour", behaviour);
  }
  void TearDown() override {
    // The state's globals still refer to scene objects, so it is closed while the scene exists.
    lua->Close();
    SceneTest::TearDown();
  }
  // The chunk under test must have created the global hits table; without it table.concat raises
  // an error.
  std::string Hits() {
    return lua->RunForTable("return { h = table.concat(hits, ' ') }")->Get<std::string>("h");
  }

  Ref<engine::LuaState> lua = engine::MakeRef<engine::LuaState>();
  Ref<engine::SceneObject> go;
  Ref<LuaBehaviour> behaviour;
};

TEST_F(ScriptGestures, KeysRegisterOneCallbackEachAndOthersNothing) {
  lua->Run(R"(
    hits = {}
    local view = { name = "view" }
    Native.LC.AddUIEvent(view, "onclick", go, function(self, o) hits[#hits + 1] = "first" end)
    Native.LC.AddUIEvent(view, "onclick", go, function(self, o) hits[#hits + 1] = self.name .. ":" .. o:Name() end)
    behaviour:AddUIEvent(view, "onClick", go, function() hits[#hits + 1] = "capital" end)
  )",
           "gestures");
  auto listener = go->GetComponent<EventTriggerListener>();
  ASSERT_TRUE(listener);
  // The argument reaches the script as o, after the table given at registration as self, which is
  // how "view" and "Button" meet in the expected text.
  listener->onClick.Invoke(go);
  EXPECT_EQ(Hits(), "view:Button") << "the last registration wins; \"onClick\" is no key";
  EXPECT_EQ(LuaBehaviourAccess::Owners(*behaviour), 1u) << "the object is remembered all the same";
  // The live handler was set through Native.LC, yet the behaviour clears it, because its own call
  // with the unknown key put go in its owner list.
  behaviour->GetSceneObject()->DestroyNow();
  EXPECT_TRUE(listener->onClick.IsEmpty()) << "a destroyed behaviour clears what it registered on";
}

TEST_F(ScriptGestures, RemoveClearsAllButThePointerDataCallbacks) {
  auto bare = engine::SceneObject::Create("Bare");
  LC::RemoveUIEvent(bare);
  EXPECT_TRUE(bare->GetComponent<EventTriggerListener>()) << "removing adds an empty listener";
  // The pointer-data form takes no self table, and its callback survives RemoveUIEvent; a removal
  // by key is what clears it.
  lua->Run(R"(
    Native.LC.AddUIEvent({}, "onDown", go, function() end)
    Native.LC.AddUIEvent_PointData("onDragOPM", go, function() end)
    Native.LC.RemoveUIEvent(go)
  )",
           "remove");
  auto listener = go->GetComponent<EventTriggerListener>();
  EXPECT_TRUE(listener->onDown.IsEmpty());
  EXPECT_FALSE(listener->onDragOPM.IsEmpty());
  behaviour->RemoveOneUIEvent(go, "onDragOPM");
  EXPECT_TRUE(listener->onDragOPM.IsEmpty());
}

TEST_F(ScriptGestures, RegisterTableReadsTheBitsByKind) {
  // The value 256 is non-zero but its low byte is zero, so "off" must read as false; a plain
  // non-zero test would turn it true. The double space and the kind "long" are there to be
  // skipped.
  LuaBehaviourAccess::Ints(*behaviour,
                           {"speed float", "on bool", "off bool", "n int", "two  spaces", "x long"},
                           {std::bit_cast<std::int32_t>(1.5f), 1, 256, -4, 1, 1});
  LuaBehaviourAccess::Texts(*behaviour, {"title", "extra"}, {"Hello"});
  lua->Run(R"(
    local t = {}
    behaviour:RegisterTable(t)
    assert(t.speed == 1.5 and t.on == true and t.off == false and t.n == -4, "kinds")
    assert(t.two == nil and t.x == nil, "only 'name kind' with a known kind")
    assert(t.title == "Hello" and t.extra == nil, "lists pair up as far as both reach")
  )",
           "register");
}

class ScriptLoads : public engine::testing::SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    // The entry holds a real encoded image, since the tests ask for a decoded sprite and texture.
    const auto png = engine::Image(2, 2, {255, 0, 0, 255}).EncodePng();
    const std::string bytes(png.begin(), png.end());
    engine::testing::WritePack(_dir.Path() / "pack", "1.0.0",
                               {{engine::testing::Entry("Art/Dot.PNG", "image", {}, bytes), bytes},
                                {engine::testing::Entry("Data/notes.cfg", "text", {}, "hi"), "hi"}});
    ASSERT_TRUE(engine::Assets::Initialise({_dir.Path() / "pack", _dir.Path() / "cache", {}}));
    // The last id is static and outlives a test. Starting from 0 makes id 1 new in every test
    // here.
    LC::_loadId = 0;
  }
  void TearDown() override {
    engine::Assets::Shutdown();
    SceneTest::TearDown();
  }
  // Each call uses a fresh LC object, so a repeated id can be noticed only through the static. A
  // refused load comes back as an empty reference.
  static Ref<engine::AssetHandle> Sync(const std::string& path, std::int64_t id, bool isSprite) {
    return engine::RefCast<engine::AssetHandle>(engine::MakeRef<LC>()->LoadSync(path, id, isSprite, false));
  }
  engine::testing::TempDir _dir;
};

// Only the latest id is compared: 0 is refused at the start, 1 loads, 1 again is refused, 2 loads,
// and then 1 differs from 2 and loads once more.
TEST_F(ScriptLoads, ARepeatedIdLoadsNothing) {
  EXPECT_FALSE(LC::LoadAsync("Art/Dot.PNG", nullptr, 0, true, false)) << "the first id is already 0";
  EXPECT_TRUE(Sync("Art/Dot.PNG", 1, true));
  EXPECT_FALSE(Sync("Data/notes.cfg", 1, false)) << "same id, another path";
  EXPECT_TRUE(Sync("Data/notes.cfg", 2, false));
  EXPECT_TRUE(Sync("Art/Dot.PNG", 1, true)) << "an id used two requests ago loads again";
}

TEST_F(ScriptLoads, TheExtensionPicksTheKind) {
  // The upper-case extension still counts as an image, and the sprite flag then chooses between
  // Sprite and Texture.
  EXPECT_TRUE(Sync("Art/Dot.PNG", 1, true)->ResultAs<engine::Sprite>());
  EXPECT_TRUE(Sync("Art/Dot.PNG", 2, false)->ResultAs<engine::Texture>());
  EXPECT_TRUE(Sync("Data/notes.cfg", 3, false)->Succeeded()) << "an unknown extension loads the general kind";
  EXPECT_THROW(LC::LoadAsync("Art/NoExtension", nullptr, 4, true, false), std::invalid_argument);
  EXPECT_EQ(LC::_loadId, 4) << "the id is taken before the path is refused";
}

TEST_F(ScriptLoads, TheCallbackComesOnceTheLoadHasFinishedFailedOrNot) {
  auto lua = engine::MakeRef<engine::LuaState>();
  // The two ids differ, otherwise the second request would be dropped as a repeat and record would
  // run once.
  lua->Run(R"(
    done = {}
    local function record(h) done[#done + 1] = tostring(h:Succeeded()) end
    Native.LC.LoadAsync("Art/Dot.PNG", record, 7, true, false)
    Native.LC.LoadAsync("Art/Missing.png", record, 8, true, false)
  )",
           "async");
  EXPECT_EQ(lua->RunForTable("return done")->Length(), 0) << "never inside the call";
  // Each round advances the clock, then the asset system, then the routines, so a load finished in
  // this round can be seen by a waiting routine in the same round.
  for (int i = 0; i < 3; ++i) {
    engine::Time::BeginStep();
    engine::Assets::Step();
    engine::RoutineScheduler::Main().Tick();
  }
  EXPECT_EQ(lua->RunForTable("return { s = table.concat(done, ' ') }")->Get<std::string>("s"), "true false");
  lua->Close();
}

}  // namespace
}  // namespace OrlamEngine::Lua
