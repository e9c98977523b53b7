#include "home/shop/ui_gift_button.h"

#include <fmt/format.h>

#include "core/pl_debug.h"
#include "core/signal_bus.h"
#include "engine/scene/scene_object.h"
#include "engine/script/patch.h"

namespace Pelorin::Match3::Views {

using Tools::SignalBus;

void UIGiftButton::Awake() { SignalBus::OnCloseGiftBtn.Add(this, &UIGiftButton::ChangeStage); }

void UIGiftButton::OnDestroy() {
  SignalBus::OnCloseGiftBtn.Remove(this, &UIGiftButton::ChangeStage);
  if (auto timer = std::exchange(_activeTimeDown, nullptr)) timer->Kill(false);
  MonoBase::OnDestroy();
}

void UIGiftButton::Init(engine::Ref<LuaDatas::RewardActivityResult> result) {
  PATCHABLE(Init, result);
  CallLua("checkInit", std::string("InitActivity"), result, false);
}

void UIGiftButton::Init(engine::Ref<LuaDatas::ActivityInfoListV2> entry, bool showTime) {
  PATCHABLE(Init, entry, showTime);
  CallLua("InitActivityV2", entry, showTime);
}

void UIGiftButton::Init(engine::Ref<LuaDatas::GiftData> giftData) {
  PATCHABLE(Init, giftData);
  CallLua("checkInit", giftData);
}

void UIGiftButton::SetRedPoint(bool show) {
  PATCHABLE(SetRedPoint, show);
  if (_redPoint) _redPoint->SetActive(show);
}

void UIGiftButton::ChangeStage(Types::ActivityType activityType) {
  PATCHABLE(ChangeStage, activityType);
  const auto type = static_cast<std::int32_t>(activityType);
  ::Pelorin::Tools::PLDebug::Log(fmt::format("为什么进不来{}", type));
  if (type != static_cast<std::int32_t>(_selfActivitytype)) return;
  ::Pelorin::Tools::PLDebug::Log(fmt::format("进来了不关闭？{}", type));
  Close();
}

void UIGiftButton::Close() {
  PATCHABLE(Close);
  Owner().DestroyLater();
}

}  // namespace Pelorin::Match3::Views
