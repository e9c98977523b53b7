// The result screen's two panels and their star row. The panels forward to their
// scripts, which fill and animate them; the fields are the parts the scripts work
// with, found by name below each panel when it wakes.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/anim/clip_player.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/graphics/ui_text.h"
#include "engine/ui/widgets/button.h"
#include "script_host/views/mono_base.h"

namespace Pelorin::Match3::Datas {
class BattleDatas;
}
namespace Pelorin::Match3::Controllers {
class Match3Controller;
}

namespace Pelorin::Match3::Views {

class UICardView;
class UIBattleMonthCardView;

/// The row of three stars a won battle earned: each star has an empty frame, the filled
/// star, its burst and the clip player that pops it in. Its script plays them.
class UIResultStarView : public MonoBase {
 public:
  engine::Ref<engine::SceneObject> _star0Empty;
  engine::Ref<engine::SceneObject> _star0;
  engine::Ref<engine::SceneObject> _star0Fx;
  engine::Ref<engine::SceneObject> _star1Empty;
  engine::Ref<engine::SceneObject> _star1;
  engine::Ref<engine::SceneObject> _star1Fx;
  engine::Ref<engine::SceneObject> _star2Empty;
  engine::Ref<engine::SceneObject> _star2;
  engine::Ref<engine::SceneObject> _star2Fx;
  engine::Ref<engine::ClipPlayer> _star0Anim;
  engine::Ref<engine::ClipPlayer> _star1Anim;
  engine::Ref<engine::ClipPlayer> _star2Anim;
  engine::Ref<Controllers::Match3Controller> _match3Controller;
  engine::Ref<Datas::BattleDatas> _battleConfig;
  std::int32_t _starCount = 0;

  void Awake() override;
  void Init() override;
};

/// The win and the lose panel: each forwards to its script.
class UIResultPanel : public MonoBase {
 public:
  void Init() override;
  void Open() override;
  /// This battle's ladder points; 0 when none.
  void IsPapaScore(std::int32_t score);
  /// The action that ends the result stage.
  void SetCompleteAction(std::function<void()> onComplete);
};

class UIResultWinView : public UIResultPanel {
 public:
  engine::Ref<engine::Button> _okBtn;
  engine::Ref<engine::Button> _doubleCoinBtn;
  engine::Ref<engine::Button> _skipBtn;
  engine::Ref<engine::Button> _okbtn2;
  engine::Ref<engine::Button> _3TimesCoin;
  engine::Ref<engine::SceneObject> _okText;
  engine::Ref<engine::SceneObject> _nextText;
  engine::Ref<engine::SceneObject> _btnPanel;
  engine::Ref<engine::SceneObject> _watchAdPnl;
  engine::Ref<engine::SceneObject> _spinParent;
  engine::Ref<engine::SceneObject> _3TimesCoinobj;
  engine::Ref<engine::UiImage> _resultImg;
  engine::Ref<engine::UiImage> _userPortraitImg;
  engine::Ref<engine::UiImage> _userFlagImg;
  engine::Ref<engine::UiImage> _papaImg;
  engine::Ref<engine::UiImage> _otherPortraitImg;
  engine::Ref<engine::UiImage> _otherFlagImg;
  engine::Ref<engine::UiImage> _roleImg;
  engine::Ref<engine::UiText> _userScoreText;
  engine::Ref<engine::UiText> _otherNameText;
  engine::Ref<engine::UiText> _otherScoreText;
  engine::Ref<engine::UiText> _crownText;
  engine::Ref<engine::UiText> _coinText;
  engine::Ref<engine::UiText> _papaText;
  engine::Ref<engine::UiText> _tipText;
  engine::Ref<UIResultStarView> _resultStarView;
  engine::Ref<engine::ClipPlayer> _topnAnim;
  engine::Ref<engine::ClipPlayer> _backAnim;
  engine::Ref<engine::ClipPlayer> _resultAnim;
  engine::Ref<engine::ClipPlayer> _vsAnim;
  engine::Ref<engine::ClipPlayer> _earnAnim;
  engine::Ref<engine::ClipPlayer> _onfireAnim;
  engine::Ref<engine::ClipPlayer> _crownAnim;
  engine::Ref<engine::ClipPlayer> _coinAnim;
  engine::Ref<engine::ClipPlayer> _papaAnim;
  engine::Ref<engine::ClipPlayer> _descAnim;
  engine::Ref<engine::ClipPlayer> _doubleAnim;
  engine::Ref<engine::ClipPlayer> _okAnim;
  engine::Ref<engine::ClipPlayer> _doubleCupAnim;
  engine::Ref<engine::ClipPlayer> _doubleCoinAnim;
  engine::Ref<engine::ClipPlayer> _roleTalk;
  engine::Ref<engine::ClipPlayer> _300Txt;

  void Awake() override;
};

class UIResultLoseView : public UIResultPanel {
 public:
  engine::Ref<engine::Button> _okBtn;
  engine::Ref<engine::Button> _skipBtn;
  engine::Ref<engine::UiImage> _resultImg;
  engine::Ref<engine::UiImage> _userPortraitImg;
  engine::Ref<engine::UiImage> _papaImg;
  engine::Ref<engine::UiImage> _userFlagImg;
  engine::Ref<engine::UiImage> _otherPortraitImg;
  engine::Ref<engine::UiImage> _otherFlagImg;
  engine::Ref<UIResultStarView> _resultStarView;
  engine::Ref<engine::UiText> _userScoreText;
  engine::Ref<engine::UiText> _papaScoreText;
  engine::Ref<engine::UiText> _otherNameText;
  engine::Ref<engine::UiText> _otherScoreText;
  engine::Ref<engine::UiText> _crownText;
  engine::Ref<engine::UiText> _cardText;
  engine::Ref<UICardView> _card;
  engine::Ref<UIBattleMonthCardView> _uIBattleMonthCardView;
  engine::Ref<engine::ClipPlayer> _backAnim;
  engine::Ref<engine::ClipPlayer> _resultAnim;
  engine::Ref<engine::ClipPlayer> _vsAnim;
  engine::Ref<engine::ClipPlayer> _crownAnim;
  engine::Ref<engine::ClipPlayer> _papaAnim;
  engine::Ref<engine::ClipPlayer> _cardAnim;
  engine::Ref<engine::ClipPlayer> _okAnim;

  void Awake() override;
};

}  // namespace Pelorin::Match3::Views
