#include "debug/debug_entry.h"

#include <string_view>

#include "battle/match3_controller.h"
#include "config/datas/debug_datas.h"
#include "core/defines.h"
#include "core/pl_debug.h"
#include "debug/tests/battle_test_components.h"
#include "debug/tests/hotfix_test_usage.h"
#include "engine/assets/assets.h"
#include "engine/assets/layout_asset.h"
#include "engine/scene/transform.h"
#include "engine/script/patch.h"
#include "engine/ui/layout_file/packed_layout_asset.h"
#include "engine/ui/widgets/button.h"

namespace Pelorin::Test {

using Pelorin::Tools::PLDebug;

namespace {

constexpr std::string_view kMenu = "Menu";

/// The menu's entries: the button's name, the layout it opens (none: the patch test),
/// and whether it needs a running battle.
struct Entry {
  const char* button;
  const char* layout;
  bool inBattle;
};
constexpr Entry kEntries[] = {
    {"Server", "TestManualServer", false}, {"RobotLevel", "GameDebugSetting", true},
    {"EndBattle", "TestGameOver", true},   {"AdPacing", "TestInterScene", false},
    {"PatchTest", nullptr, false},
};

}  // namespace

engine::Ref<DebugEntry> DebugEntry::OpenIfEnabled(const engine::Ref<Match3::Datas::DebugDatas>& settings) {
  PATCHABLE_STATIC(DebugEntry, OpenIfEnabled, settings);
  if (!settings || !settings->IsDebug) return nullptr;
  const auto root = OpenPanel("DebugMenu");
  if (!root) return nullptr;
  root->DontDestroyOnLoad();
  return root->GetComponent<DebugEntry>();
}

engine::Ref<engine::SceneObject> DebugEntry::OpenPanel(const std::string& name) {
  PATCHABLE_STATIC(DebugEntry, OpenPanel, name);
  engine::PackedLayoutAsset::RegisterLoader();
  const std::string address = kLayoutFolder + name + ZIN_TEMPLATE_EXT;
  auto handle = engine::Assets::Load<engine::LayoutAsset>(address);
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
  for (const auto& entry : kEntries) {
    if (name != entry.button) continue;
    if (entry.inBattle && !Match3::Controllers::Match3Controller::Instance()) {
      PLDebug::LogWarning("Debug: " + name + " needs a running battle");
      return;
    }
    if (!entry.layout) {
      OrlamEngine::Lua::HotfixTestUsage2::TestCoroutine(
          [] { PLDebug::Log("Debug: the patch test finished"); });
      return;
    }
    const auto panel = OpenPanel(entry.layout);
    // The quick end opens filled with a winning pair of scores.
    if (const auto over = panel ? panel->GetComponent<TestGameOver>() : nullptr) over->Open();
    // A test scene without a close of its own gets the one its layout names "Close".
    const auto close = panel ? panel->GetTransform()->Find("Close") : nullptr;
    if (const auto button = close ? close->Owner().GetComponent<engine::Button>() : nullptr) {
      engine::Weak<engine::SceneObject> weak(panel.Get());
      button->onClick.Add([weak] {
        if (const auto scene = weak.Lock()) scene->DestroyLater();
      });
    }
    return;
  }
}

}  // namespace Pelorin::Test
