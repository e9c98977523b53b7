/*
 * Gives script-driven panels their small compiled share: one closes itself at set-up, one collects
 * its parts by path, and two views pass their entry on to Lua. The popup view reaches its script's
 * "Init" both directly and through the queue. The rectangle type stands apart and only answers
 * overlap and text queries.
 */
#include "home/dialogs/scripted_panels.h"

#include <fmt/format.h>

#include "engine/scene/scene_object.h"
#include "engine/script/patch.h"
#include "home/cards/ui_card_star_view.h"
#include "home/home_parts.h"
#include "script_host/lua_binder_behaviour.h"

namespace Pelorin::Match3::Views {

void UIHomePageSettingView::Init() {
  PATCHABLE(Init);
  Close();
}

void UIRecoveryView::Awake() {
  constexpr const char* kBody = "Window/Body/";
  // Each call builds a new string that lives until its `Take` call ends, so the view of it that
  // `Take` receives stays valid.
  const auto at = [&](const char* part) { return std::string(kBody) + part; };
  HomeParts::Take(*this, _nameText, at("Name/Value"));
  HomeParts::Take(*this, _crownText, at("Cups/Value"));
  HomeParts::Take(*this, _coinText, at("Coins/Value"));
  HomeParts::Take(*this, _yesBtn, at("YesButton"));
  HomeParts::Take(*this, _noBtn, at("NoButton"));
  HomeParts::Take(*this, _closeBtn, at("CloseButton"));
}

DynamicRects::DynamicRects(float x, float y, float width, float height, std::int32_t index)
    : mRect{x, y, width, height}, Index(index) {}

bool DynamicRects::Overlaps(engine::Rect rect) const {
  PATCHABLE(Overlaps, rect);
  // Strict: two items that only touch do not overlap.
  const auto& a = mRect;
  const auto& b = rect;
  // With x 0 and width 10 against x 10 and width 5, 0 < 15 holds but 10 < 10 fails, so the answer
  // is false.
  return a.x < b.XMax() && b.x < a.XMax() && a.y < b.YMax() && b.y < a.YMax();
}

std::string DynamicRects::ToString() const {
  PATCHABLE(ToString);
  return fmt::format("index:{0},x:{1},y:{2},w:{3},h:{4}", Index, mRect.x, mRect.y, mRect.width, mRect.height);
}

}  // namespace Pelorin::Match3::Views

void SoloSearchPresenter::Setup() {
  // An object without the script component makes this a no-op; otherwise the binder is initialised
  // before the action is called.
  if (auto script = Owner().GetComponent<OrlamEngine::Lua::LuaObjectBehaviour>()) {
    script->InitBinder();
    script->CallAction("Setup");
  }
}

void LayoutConformView::Init(bool isPositive) { CallLua("Init", isPositive); }

// The popup type and the parameter object are ignored; only the flag reaches the script.
void LayoutConformView::StartFromQueue(Pelorin::Match3::Types::PopupWindowType, bool isPositive,
                                       engine::Ref<engine::Object>) {
  // The script's "Init" comes before the window opens.
  Init(isPositive);
  Open(isPositive);
}
