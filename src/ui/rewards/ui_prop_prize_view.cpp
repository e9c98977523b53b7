#include "ui/rewards/ui_prop_prize_view.h"

#include "config/config_resource_loader.h"
#include "core/signal_bus.h"
#include "engine/scene/find_component.h"
#include "engine/script/patch.h"

namespace Pelorin::Match3::Views {

void UIPropPrizeView::Awake() {
  TakeParts();
  MonoBase::Awake();
}

void UIPropPrizeView::TakeParts() {
  engine::FindComponentIfMissing(_roleImg, *GetTransform(), "Icon");
  engine::FindComponentIfMissing(_clickButton, *GetTransform(), "TipButton");
  engine::FindComponentIfMissing(_UIClickInfoView, *GetTransform(), "ClickInfo");
}

void UIPropPrizeView::Init(engine::Ref<Datas::IdConfig> idConfig, std::int32_t count,
                           bool isCardBtnAvailable) {
  PATCHABLE(Init, idConfig, count, isCardBtnAvailable);
  // A view filled before it wakes (under a popup not yet shown) takes its parts now.
  TakeParts();
  if (idConfig && idConfig->icon && !idConfig->icon->empty()) {
    engine::Weak<engine::UiImage> image(_roleImg);
    Services::ConfigResourceLoader::Instance()->LoadAssetAsync(
        engine::Ref<engine::SceneObject>(&Owner()), Services::AssetType::ConfigImage, *idConfig->icon,
        [image](engine::Ref<engine::Sprite> sprite) {
          // The view may be gone by the time the picture arrives.
          if (auto target = image.Lock(); target && sprite) {
            target->sprite = sprite;
            target->SetEnabled(true);
          }
        });
  }
  if (!_clickButton) return;
  _clickButton->Owner().SetActive(isCardBtnAvailable);
  if (!isCardBtnAvailable || !idConfig) return;
  const auto id = idConfig->id;
  engine::Weak<UIClickInfoView> tip(_UIClickInfoView);
  // One handler of this view however often it is filled again.
  const auto key = engine::HandlerKey::Of(this);
  _clickButton->onClick.Remove(key);
  _clickButton->onClick.Add(key, [tip, id] {
    if (Tools::SignalBus::OnPlayAudio) Tools::SignalBus::OnPlayAudio("AL_Normal_Click");
    if (auto info = tip.Lock()) info->showClickInfo(id, 0, 1.0f);
  });
}

}  // namespace Pelorin::Match3::Views
