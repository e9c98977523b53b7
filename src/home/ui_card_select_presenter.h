// The card select page: the heroes the player owns, one of them chosen for the next
// battle, and the play button that starts matchmaking. The page's behaviour lives in
// its script; the presenter holds the page's parts and state and forwards its entry
// points to the script by name.
#pragma once

#include <functional>

#include <vector>

#include "battle/config_state_manager.h"
#include "battle/link/custom_net_data.h"
#include "engine/script/lua_ref.h"
#include "engine/tween/tween.h"
#include "engine/ui/graphics/ui_text.h"
#include "engine/ui/layout/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "home/cards/ui_add_diamonds_card_view.h"
#include "home/cards/ui_card_display_view.h"
#include "home/cards/ui_card_script_views.h"
#include "home/home_views.h"
#include "home/skins/ui_select_card_skin_view.h"
#include "records/lua_datas/ladder_records.h"
#include "script_host/views/mono_base.h"
#include "ui/season/ui_select_card_movie_layer.h"

namespace Pelorin::Match3::Presenters {

class UICardSelectPresenter : public Views::MonoBase {
 public:
  // The page's parts; the script reads them.
  engine::Ref<engine::RectTransform> _notchPnl;
  engine::Ref<engine::RectTransform> _topPnl;
  engine::Ref<engine::RectTransform> _scrollRtsfm;
  engine::Ref<engine::RectTransform> _groupRect;
  engine::Ref<engine::VerticalLayoutGroup> _layoutGroup;
  engine::Ref<engine::RectTransform> CardSelectPageTsfm;
  engine::Ref<engine::UiText> _coinText;
  engine::Ref<engine::SceneObject> _silverAndGoldTitleObj;
  engine::Ref<engine::SceneObject> _tournamentTipTxtObj;
  // Where the cells of each grade go.
  engine::Ref<engine::SceneObject> _greenParent;
  engine::Ref<engine::SceneObject> _blueParent;
  engine::Ref<engine::SceneObject> _purpleParent;
  engine::Ref<engine::SceneObject> _orangeParent;
  engine::Ref<engine::SceneObject> _LegendParent;
  engine::Ref<Views::UIAddDiamondsCardView> _diamondscardConfirmView;
  engine::Ref<Views::UISelectCardSkinView> _uiSelectSkinView;
  engine::Ref<Views::UINewCardUnlockView> _uINewCardUnlockView;
  /// The shop inside the page, for a player who runs short of a card's price.
  engine::Ref<UISelectShopPage> uISelectShopPage;
  /// The free hero for a watched advert, over the page.
  engine::Ref<Views::UISelectCardMovieLayer> _movieLayer;
  // State the script keeps here for the compiled side.
  std::vector<engine::Ref<Views::UICardDisplayView>> _cardDisplayViews;
  engine::Ref<Views::UICardDisplayView> _curCardDisplayView;
  engine::Ref<Views::UICardDisplayView> _curCopperCardDisplayView;
  engine::Ref<engine::Tween> _coinTweener;
  engine::Ref<LuaDatas::TournamentPlayModeConfig> _tournamentPlayModeData;
  engine::Ref<Datas::FriendMatchData> FriendData;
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
