// Scripted popups in the popup queue and on the back-key stack: the script names
// its popup, closes it through the queue's close step and answers the back key.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "core/signal_bus.h"
#include "engine/assets/assets.h"
#include "engine/assets/content_fixture.h"
#include "engine/core/log.h"
#include "engine/scene/scene_fixture.h"
#include "script_host/lua_binder_behaviour.h"
#include "script_host/lua_env_manager.h"
#include "script_host/popups/popup_window_manager.h"
#include "script_host/views/mobile_task_manager.h"
#include "script_host/views/popup_wrapper.h"

namespace Pelorin::Match3::Managers {
namespace {

using engine::Ref;
using OrlamEngine::Lua::LuaObjectBehaviour;
using T = Types::PopupWindowType;

// A popup's script: it answers the name it was given, closes through "OnClosed",
// and agrees to the back key unless told not to.
constexpr const char* kPopup = R"(
local Pop = {}
Pop.__index = Pop
function Pop.new() return setmetatable({ calls = {} }, Pop) end
function Pop:note(text) self.calls[#self.calls + 1] = text end
function Pop:GetPopName() return self.name end
function Pop:Init(isPositive) self:note("Init:" .. tostring(isPositive)) end
function Pop:CloseSelf() self.OnClosed() end
function Pop:MobileBackDismiss()
  self:note("Back")
  if self.refuse then return false end
  self._onDismiss()
  return true
end
function Pop:OnRecordDestroy() self:note("Dropped") end
function Pop:Log() return table.concat(self.calls, " ") end
return Pop
)";

// Gives the queue and the back-key stack real script binders, all running the Pop script from a
// small pack on disk. What differs between popups is the name put into their table and the
// component placed on their object.
class ScriptedPopups : public engine::testing::SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    // The pack has to be on disk before Assets is initialised with its folder, and the script
    // environment comes after that, as Pop is loaded from the pack.
    engine::testing::WritePack(_dir.Path() / "pack", "1.0.0",
                               {std::pair{engine::testing::Entry("Pop.txt", "script", {"LuaScripts"}, kPopup),
                                          std::string(kPopup)}});
    ASSERT_TRUE(engine::Assets::Initialise({_dir.Path() / "pack", _dir.Path() / "cache", {}}));
    _env = OrlamEngine::Lua::LuaEnvManager::CreateInstance();
    // The stack is a singleton that outlives a test, so it is cleared here and again in TearDown;
    // a leftover record would change what the back key finds on top.
    MobileTaskManager::Instance().Clear();
    MobileTaskManager::Instance().SetEnable(true);
  }
  void TearDown() override {
    // The queue goes first, while the script environment and the assets its popups use still
    // exist; those are then taken down in the reverse order of SetUp.
    if (_queue) _queue->Release();
    _queue.Reset();
    MobileTaskManager::Instance().Clear();
    Tools::SignalBus::OnHomePageOpenGiftWin.Clear();
    OrlamEngine::Lua::LuaEnvManager::DestroyInstance();
    engine::Assets::Shutdown();
    SceneTest::TearDown();
  }
  /// The script binder of a new object, bound, its script answering `popName`.
  static Ref<LuaObjectBehaviour> MakeBinder(const std::string& objectName, const std::string& popName) {
    auto object = engine::SceneObject::Create(objectName);
    object->SetActive(false);  // so that the binder wakes with its script path
    auto binder = object->AddComponent<LuaObjectBehaviour>();
    binder->SetLuaScriptPath("Pop");
    // Binding now creates the script table, so the name can be stored in it before the object
    // wakes.
    binder->InitBinder();
    binder->GetTable()->Set<std::string>("name", popName);
    object->SetActive(true);
    return binder;
  }
  template <class V>
  static Ref<V> MakeScripted(const std::string& objectName, const std::string& popName) {
    // The popup component joins an object whose binder is already bound and awake, so it finds a
    // script that can answer.
    return MakeBinder(objectName, popName)->Owner().AddComponent<V>();
  }
  static std::string Log(const Ref<Views::MonoBase>& view) {
    return view->ScriptTable()->CallMethodFor<std::string>("Log");
  }
  PopupWindowManager& Start() {
    PopupWindowManager::Sources s;
    // The lambda reads the fixture's names and redeemWithoutComponent at the time of the call, so
    // a test may change them after Start.
    s.instantiateLayout = [this](const std::string& layout) -> Ref<engine::SceneObject> {
      if (layout == "UIRedeemCode" && redeemWithoutComponent) return engine::SceneObject::Create(layout);
      if (layout == "UIRedeemCode")
        return &MakeScripted<Views::LUAPopupWindow>(layout, "RedeemCode")->Owner();
      // names.at throws std::out_of_range for a layout the map lacks, so a test that opens another
      // popup has to add its layout here first.
      return &MakeScripted<Views::PopupWindow>(layout, names.at(layout))->Owner();
    };
    // Sign gets the lower order and so goes before any other popup.
    s.getPopupOrder = [](const std::string& name, bool) { return name == "Sign" ? 1 : 2; };
    _queue = engine::MakeRef<PopupWindowManager>((_dir.Path() / "data").string(),
                                                 std::vector<Ref<Datas::PopWindowConfig>>{}, std::move(s));
    return *_queue;
  }

  std::map<std::string, std::string> names = {{"UISignPresenter", "Sign"}, {"CoinGiftView", "CoinGift"}};
  bool redeemWithoutComponent = false;
  engine::testing::TempDir _dir;
  Ref<OrlamEngine::Lua::LuaEnvManager> _env;
  Ref<PopupWindowManager> _queue;
};

TEST_F(ScriptedPopups, TheScriptNamesItsPopupAndItsCloseMovesTheQueueOnce) {
  auto& queue = Start();
  queue.PushWindow(T::Sign, true, nullptr);
  auto sign = queue.CurWindow;
  ASSERT_TRUE(sign);
  // The name is compared with what the shown popup's script returns from GetPopName, so this
  // request counts as a duplicate and the size stays 1.
  queue.PushLuaWindow("Sign", static_cast<int>(T::Sign), true, nullptr);
  EXPECT_TRUE(queue.Windows().size() == 1) << "the shown popup answers that name";
  queue.PushWindow(T::CoinGift, true, nullptr);
  // A shown popup keeps its place in the list until it closes: Sign on screen and CoinGift waiting
  // make 2.
  ASSERT_EQ(queue.Windows().size(), 2u);

  // CloseSelf calls the OnClosed function in the script's table; that one call removes Sign's
  // request and opens CoinGift.
  sign->ScriptTable()->CallMethod("CloseSelf");  // the script closes through the queue's step
  ASSERT_TRUE(queue.CurWindow);
  EXPECT_EQ(queue.CurWindow->Owner().Name(), "CoinGiftView");
  // The close must be tied to the opening it belongs to. If a second report simply advanced the
  // queue, it would drop CoinGift, which the player has only just been shown.
  sign->Close();  // and the compiled close reports the same opening again
  EXPECT_EQ(queue.CurWindow->Owner().Name(), "CoinGiftView") << "the next popup stays open";
  EXPECT_EQ(queue.Windows().size(), 1u);
}

TEST_F(ScriptedPopups, APopupAnsweringAnotherNameStillLeavesTheQueue) {
  // The script now answers "Other" for a popup requested as Sign. If removal relied on that
  // answer, the request would stay in the list and the popup could open again.
  names["UISignPresenter"] = "Other";
  auto& queue = Start();
  queue.PushWindow(T::Sign, true, nullptr);
  queue.CurWindow->Close();
  EXPECT_TRUE(queue.Windows().empty());
  EXPECT_FALSE(queue.CurWindow) << "nothing reopens";
}

TEST_F(ScriptedPopups, TheRedeemCodePopupIsStartedByItsScript) {
  auto& queue = Start();
  queue.PushWindow(T::RedeemCode, true, nullptr);
  ASSERT_TRUE(queue.CurWindow);
  // The script's Init receives the flag given to PushWindow, and runs exactly once, as the log
  // holds nothing else.
  EXPECT_EQ(Log(queue.CurWindow), "Init:true");
  queue.CurWindow->ScriptTable()->CallMethod("CloseSelf");
  EXPECT_TRUE(queue.Windows().empty());

  // From here the factory returns a bare object for this layout, so the queue gets an instance
  // with no popup on it to show.
  redeemWithoutComponent = true;
  const auto errors = engine::ErrorLogCount();
  queue.PushWindow(T::RedeemCode, true, nullptr);
  queue.PushWindow(T::Sign, true, nullptr);
  EXPECT_EQ(engine::ErrorLogCount(), errors + 1) << "the missing scripted popup is named";
  ASSERT_TRUE(queue.CurWindow);
  EXPECT_EQ(queue.CurWindow->Owner().Name(), "UISignPresenter") << "and the queue went on";
}

// The record is kept in a variable so that its state can still be read after the stack has let go
// of it.
TEST_F(ScriptedPopups, TheBackKeyAsksAScriptedViewThroughItsBinder) {
  auto& stack = MobileTaskManager::Instance();
  auto view = MakeBinder("Scripted", "");
  auto table = view->GetTable();
  auto record = PopupWrapper::Builder().SetName("scripted").SetLuaPopup(view).Build();
  ASSERT_TRUE(stack.AddRecordWrapper(record));
  EXPECT_TRUE(record->IsShowing());
  // Duplicates are recognised by the view: this is a new wrapper without a name, yet it is turned
  // away.
  EXPECT_FALSE(stack.AddRecordWrapper(PopupWrapper::Builder().SetLuaPopup(view).Build())) << "same view";

  // On refusal the script returns false without calling _onDismiss. CloseTopViewWrapper still
  // returns true, so the key is not passed on, and the record stays for the next press.
  table->Set<bool>("refuse", true);
  EXPECT_TRUE(stack.CloseTopViewWrapper()) << "a refusal uses the key";
  EXPECT_EQ(stack.Records().size(), 1u);
  // A hidden view is not asked at all: the final log has no "Back" for this press, and false tells
  // the caller that the key was not used.
  view->Owner().SetActive(false);
  EXPECT_FALSE(stack.CloseTopViewWrapper()) << "a hidden view is passed over";

  view->Owner().SetActive(true);
  table->Set<bool>("refuse", false);
  EXPECT_TRUE(stack.CloseTopViewWrapper());
  EXPECT_TRUE(stack.Records().empty());
  EXPECT_FALSE(record->IsValid);
  // One "Back" is the refusal and one the dismissal. Agreeing both calls _onDismiss and returns
  // true, and these two signals together must drop the record a single time.
  EXPECT_EQ(table->CallMethodFor<std::string>("Log"), "Back Back Dropped") << "dropped once";
}

}  // namespace
}  // namespace Pelorin::Match3::Managers
