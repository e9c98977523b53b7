// The card select page: the heroes the player owns, one of them chosen for the next
// battle, and the play button that starts matchmaking. The page's behaviour lives in
// its script; the presenter holds the page's parts and state and forwards its entry
// points to the script by name.
#pragma once

#include <functional>

#include "battle/config_state_manager.h"
#include "engine/script/lua_ref.h"
#include "engine/ui/graphics/ui_text.h"
#include "engine/ui/rect_transform.h"
#include "script_host/views/mono_base.h"

namespace Pelorin::Match3::Presenters {

class UICardSelectPresenter : public Views::MonoBase {
 public:
  engine::Ref<engine::RectTransform> _scrollRtsfm;
  engine::Ref<engine::RectTransform> CardSelectPageTsfm;
  engine::Ref<engine::UiText> _coinText;
  bool _isInit = false;
  Managers::BattleType battleType = Managers::BattleType::NormalMode;
  bool _isFriendMatch = false;
  bool _isSelfChallenge = false;
  std::function<void()> OnNewCardClosed;
  bool IsShowSelectGift = false;
  bool IsShowLocalSelectGift = false;

  void Awake() override;
  void Init() override;
  using MonoBase::Open;
  void Open(Managers::BattleType battleType);
  bool CheckNewCard();
  /// The script table of the cell of `cardId`, or none.
  engine::Ref<engine::LuaTable> FindCard(std::int32_t cardId);
  void UpdateCardEnableLayout();
  void RefreshCardDisplayViews();
  void Close() override;
  void Des();
};

}  // namespace Pelorin::Match3::Presenters
