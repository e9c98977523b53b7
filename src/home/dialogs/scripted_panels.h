// Panels of the home scene whose behaviour is their scripts': the classes hold the
// parts their layouts fill and their scripts use. The room-number entry closes itself
// when set up and the recovery question takes its parts from its layout; the
// server-down notice and the energy gauge have no compiled behaviour. Beside them, the
// placed rectangles of the scripts' own lists, and the two root-level views whose
// single entry goes to their scripts.
#pragma once

#include <cstdint>
#include <string>

#include "engine/anim/clip_player.h"
#include "engine/core/rect.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/graphics/ui_text.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/input_field.h"
#include "script_host/views/mono_base.h"
#include "script_host/views/popup_window.h"

namespace Pelorin::Match3::Views {

class UICardStarView;

/// The entry of a friend room's number.
class UIHomePageSettingView : public MonoBase {
 public:
  engine::Ref<engine::InputField> _roomInput;
  engine::Ref<engine::Button> _confirmBtn;

  /// Closes the panel; the script opens it.
  void Init() override;
};

/// The recovery question: an account's name, cups and coins, and whether to take it.
class UIRecoveryView : public MonoBase {
 public:
  engine::Ref<engine::Button> _closeBtn;
  engine::Ref<engine::Button> _yesBtn;
  engine::Ref<engine::Button> _noBtn;
  engine::Ref<engine::UiText> _nameText;
  engine::Ref<engine::UiText> _crownText;
  engine::Ref<engine::UiText> _coinText;

  /// Takes the parts its layout left unset, for its script to fill and answer.
  void Awake() override;
};

/// The server-down notice with its seconds counter.
class UIServerdownView : public MonoBase {
 public:
  engine::Ref<engine::UiText> _contentText;
  engine::Ref<engine::Button> _btnClose;
  std::int32_t _sec = 0;
  engine::Ref<engine::Tween> _timeTweener;
};

/// An energy gauge with a card button and a flying card.
class UIEnergyView : public engine::Component {
 public:
  engine::Ref<engine::UiImage> _energyProcessImg;
  engine::Ref<engine::UiText> _energyText;
  engine::Ref<engine::Button> _cardBtn;
  engine::Ref<engine::SceneObject> _cardBtnPnl;
  engine::Ref<engine::Button> _cancelBtn;
  engine::Ref<engine::SceneObject> _energyCollectPnl;
  engine::Ref<engine::RectTransform> _energyImgTsfm;
  engine::Ref<engine::SceneObject> _energyFullImg;
  engine::Ref<engine::UiImage> _cardSelecctGiftBtCardbgImage;
  engine::Ref<engine::UiImage> _cardSelecctGiftBtCardIconImage;
  engine::Ref<UICardStarView> _cardStarView;
  engine::Ref<engine::SceneObject> _flyCardBG;
  engine::Ref<engine::ClipPlayer> _flyCardAnimation;
  engine::Ref<engine::ClipPlayer> _flashLightAnimation;
};

/// One placed item of a list a script builds: its rectangle and its index.
class DynamicRects : public engine::Object {
 public:
  engine::Rect mRect;
  std::int32_t Index = 0;

  DynamicRects() = default;
  DynamicRects(float x, float y, float width, float height, std::int32_t index);
  /// Whether `rect` and this item's rectangle share more than an edge.
  bool Overlaps(engine::Rect rect) const;
  std::string ToString() const;
};

}  // namespace Pelorin::Match3::Views

/// The solo search's parent node for its script.
class SoloSearchPresenter : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> _searchParent;

  /// The script's "Setup".
  void Setup();
};

/// The layout confirmation popup; its script does all of it.
class LayoutConformView : public Pelorin::Match3::Views::PopupWindow {
 public:
  using PopupWindow::Init;
  /// The script's "Init" with the flag.
  void Init(bool isPositive);
  void StartFromQueue(Pelorin::Match3::Types::PopupWindowType winType, bool isPositive,
                      engine::Ref<engine::Object> param) override;
};
