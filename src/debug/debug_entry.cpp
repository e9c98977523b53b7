/*
 * Puts a debug menu over the game and turns each click on it into a panel or a test run. The menu
 * layout is built once and kept; when it wakes, its buttons are matched by name with a fixed
 * table, and a click looks its entry up there again. Most entries build a layout and bind its
 * buttons, while the battle and patch tests run code instead. The battle test first asks the
 * server for a start record and opens its scene only when that arrives.
 */
#include "debug/debug_entry.h"

#include <algorithm>
#include <string_view>

#include "battle/net_service.h"

#include "battle/match3_controller.h"
#include "config/datas/debug_datas.h"
#include "core/defines.h"
#include "core/pl_debug.h"
#include "debug/tests/battle_test_components.h"
#include "debug/tests/hotfix_test_usage.h"
#include "debug/tests/test_scenes.h"
#include "engine/assets/assets.h"
#include "engine/assets/layout_asset.h"
#include "engine/scene/transform.h"
#include "engine/script/patch.h"
#include "engine/ui/layout_file/packed_layout_asset.h"
#include "engine/ui/widgets/button.h"
#include "net/http_service.h"
#include "records/battle_request_records.h"

namespace Pelorin::Test {

using Pelorin::Tools::PLDebug;

namespace {

constexpr std::string_view kMenu = "Menu";

/// The entries that run something instead of opening a panel.
enum class Action { Panel, PatchTest, BattleTest };

/// The menu's entries: the button's name, the layout it opens, whether it needs a
/// running battle, and what it does.
struct Entry {
  const char* button;
  const char* layout;
  bool inBattle;
  Action action = Action::Panel;
};
// Each button name must match a child of "Menu/Body" in the menu layout. An entry without a layout
// needs an action other than `Panel`, because `Choose` hands the layout to `OpenPanel` as a
// string.
constexpr Entry kEntries[] = {
    {"Server", "TestManualServer", false},
    {"RobotLevel", "GameDebugSetting", true},
    {"EndBattle", "TestGameOver", true},
    {"AdPacing", "TestInterScene", false},
    {"DropMotion", "TestSpeed", false},
    {"LoadTest", "TestEncryptionHttp", false},
    {"SmallTests", "TestComponents", false},
    {"BattleTest", nullptr, false, Action::BattleTest},
    {"PatchTest", nullptr, false, Action::PatchTest},
    {"GiftRewards", "GiftViewDebug", false},
};
// Where a panel keeps its close button: at its top, or at the foot of its dialog window.
constexpr const char* kClosePaths[] = {"Close", "Window/Body/Close"};
// The hero the battle test plays, the game's first.
constexpr std::int32_t kBattleTestHero = 101;

/// The battle test: a robot battle's start record from the server, then the test scene,
/// which boots the battle scene over it.
void StartBattleTest() {
  auto signup = engine::MakeRef<Match3::Datas::SBattleSignupParam>();
  signup->cardId = kBattleTestHero;
  Match3::Services::HttpService::Instance()->RequestLocalBattleInitInfo(
      signup,
      [](engine::Ref<Match3::Datas::SLocalInitInfoResult> record) {
        auto net = Match3::Services::NetService::Instance();
        // The play type and the record go in before the scene opens, since the battle it boots
        // reads them.
        net->PlayType = Match3::Types::PlayType::LocalAI;
        net->InitLocalBattleInfo(record);
        TestScene::Open();
      },
      [](std::int32_t code, const std::string& message) {
        PLDebug::LogError("Debug: the battle test got no start record: " + std::to_string(code) + " " +
                          message);
      },
      Match3::Datas::PostRetryType::NoExtraRetry);
}

/// Binds the close button of `panel` (if it has one) to destroying the panel.
void BindClose(const engine::Ref<engine::SceneObject>& panel) {
  for (const char* path : kClosePaths) {
    const auto close = panel->GetTransform()->Find(path);
    const auto button = close ? close->Owner().GetComponent<engine::Button>() : nullptr;
    if (!button) continue;
    // The handler is held by a button inside the panel, so a strong reference here would let the
    // panel keep itself alive.
    engine::Weak<engine::SceneObject> weak(panel.Get());
    button->onClick.Add([weak] {
      // Destruction is deferred because the click is still being handled by a button of this very
      // panel.
      if (const auto scene = weak.Lock()) scene->DestroyLater();
    });
    // The first path that holds a button wins, so a panel with both gets one binding.
    return;
  }
}

/// The small tests' shake button shakes their box.
void BindShake(const engine::Ref<engine::SceneObject>& panel) {
  // Run for every panel that opens; one without both the box and the button is left as it is.
  const auto box = panel->GetTransform()->Find("Window/Body/ShakeBox");
  const auto shake = box ? box->Owner().GetComponent<TestShake>() : nullptr;
  const auto found = panel->GetTransform()->Find("Window/Body/Shake");
  const auto button = found ? found->Owner().GetComponent<engine::Button>() : nullptr;
  if (shake && button) button->onClick.Add(shake.Get(), &TestShake::Shake);
}

}  // namespace

engine::Ref<DebugEntry> DebugEntry::OpenIfEnabled(const engine::Ref<Match3::Datas::DebugDatas>& settings) {
  PATCHABLE_STATIC(DebugEntry, OpenIfEnabled, settings);
  // Missing settings count as switched off, so nothing is loaded or shown.
  if (!settings || !settings->IsDebug) return nullptr;
  const auto root = OpenPanel("DebugMenu");
  if (!root) return nullptr;
  root->DontDestroyOnLoad();
  // The component must already be part of the "DebugMenu" layout; nothing adds it here.
  return root->GetComponent<DebugEntry>();
}

engine::Ref<engine::SceneObject> DebugEntry::OpenPanel(const std::string& name) {
  PATCHABLE_STATIC(DebugEntry, OpenPanel, name);
  engine::PackedLayoutAsset::RegisterLoader();
  // "DebugMenu" becomes "debug/DebugMenu" plus the template extension.
  const std::string address = kLayoutFolder + name + ZIN_TEMPLATE_EXT;
  auto handle = engine::Assets::Load<engine::LayoutAsset>(address);
  // The result is taken into its own reference before the handle is released, since the layout is
  // still needed to build the panel.
  const auto layout = handle->ResultAs<engine::LayoutAsset>();
  handle->ReleaseHandle();
  if (!layout) {
    PLDebug::LogError("No debug layout " + address + ": " + handle->Error());
    return nullptr;
  }
  return layout->Instantiate(nullptr);
}

void DebugEntry::Awake() {
  const auto root = GetTransform();
  if (const auto toggle = root->Find("Toggle"))
    if (const auto button = toggle->Owner().GetComponent<engine::Button>())
      button->onClick.Add(this, &DebugEntry::ToggleMenu);
  engine::Weak<DebugEntry> weak(this);
  for (const auto& entry : kEntries) {
    // For the first entry this is "Menu/Body/Server". A button the layout lacks is skipped, which
    // hides that entry and leaves the others working.
    const auto found = root->Find(std::string(kMenu) + "/Body/" + entry.button);
    const auto button = found ? found->Owner().GetComponent<engine::Button>() : nullptr;
    if (!button) continue;
    const std::string name = entry.button;
    button->onClick.Add([weak, name] {
      if (const auto self = weak.Lock()) self->Choose(name);
    });
  }
}

void DebugEntry::ToggleMenu() {
  PATCHABLE(ToggleMenu);
  if (const auto menu = GetTransform()->Find(kMenu)) menu->Owner().SetActive(!menu->Owner().ActiveSelf());
}

void DebugEntry::Choose(const std::string& name) {
  PATCHABLE(Choose, name);
  // `Choose` is public and can be given any text; a name outside the table does nothing.
  const auto entry = std::ranges::find_if(kEntries, [&](const Entry& e) { return name == e.button; });
  if (entry == std::end(kEntries)) return;
  // Checked ahead of the switch, so the flag holds for every kind of action.
  if (entry->inBattle && !Match3::Controllers::Match3Controller::Instance()) {
    PLDebug::LogWarning("Debug: " + name + " needs a running battle");
    return;
  }
  switch (entry->action) {
    case Action::PatchTest:
      OrlamEngine::Lua::HotfixTestUsage2::TestCoroutine(
          [] { PLDebug::Log("Debug: the patch test finished"); });
      // The test actions return here, before the panel code, as their entries have no layout to
      // open.
      return;
    case Action::BattleTest: StartBattleTest(); return;
    case Action::Panel: break;
  }
  const auto panel = OpenPanel(entry->layout);
  if (!panel) return;
  // The quick end opens filled with a winning pair of scores.
  if (const auto over = panel->GetComponent<TestGameOver>()) over->Open();
  BindShake(panel);
  BindClose(panel);
}

}  // namespace Pelorin::Test
