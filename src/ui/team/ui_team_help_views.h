// Card help among team mates: the popup in which the player picks the hero card to
// ask the team for, the help row of the team chat that the others answer, and the
// row's counter of helps received (five at most).
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/graphics/ui_text.h"
#include "engine/ui/widgets/button.h"
#include "records/team_result_records.h"
#include "script_host/views/popup_window.h"
#include "ui/rewards/reward_item_view.h"
#include "ui/social/chat_records.h"

namespace Pelorin::Match3::Views {

/// The card picker: the server's offer of cards, one cell each; a pick asks the team.
class UITeamHelpChooseCardView : public PopupWindow {
 public:
  std::vector<engine::Ref<RewardItemView>> _cardViews;
  engine::Ref<engine::Button> _btnSelect;
  /// Holds the cards; hidden until the offer arrives.
  engine::Ref<engine::SceneObject> content;
  std::int32_t selectCard = 0;
  engine::Ref<Datas::TeamHelpCardData> AsdCardData;
  std::int32_t index = 0;

  using PopupWindow::Init;
  /// Sets the popup up, asks for the offer and opens.
  void Init(bool isPositive);
  using PopupWindow::Open;
  /// Opens and adds the select button's listener (one more on every opening).
  void Open(bool isPositive) override;
  /// Shows an offer in the first cells; no offer closes the popup.
  void SetData(engine::Ref<Datas::TeamHelpCardData> info);
  /// Asks the team for the offered card at `index` (from 0) and closes at once. An
  /// index outside the kept offer asks for nothing.
  void OnClickCard(std::int32_t index);
  void Close() override;
  ZIN_HIDDEN void StartFromQueue(Types::PopupWindowType winType, bool isPositive,
                                 engine::Ref<engine::Object> param) override;
  /// Takes the parts the layout left unset: "Window/Body/Cards" and its cells, and
  /// "Window/Body/SelectButton".
  void Awake() override;
};

/// The row's counter: one lit image per help received.
class UITeamHelpCountView : public engine::Component {
 public:
  /// The most helps one request takes.
  static constexpr std::int32_t kMaxHelps = 5;

  std::vector<engine::Ref<engine::UiImage>> _HelpcountImage;
  std::int32_t DefHelpNumber = 0;

  /// Lights the first `HelpNumber` images; later ones keep their state.
  void ShowHelpImage(std::int32_t HelpNumber);
  /// Counts one more help; false once the help that fills the counter came.
  bool BeHelp();
  /// Takes its children's images, in order, when the layout left the list empty.
  void Awake() override;
};

/// A help request in the team chat; its script shows the asker and answers it.
class UITeamChatHelpItemView : public engine::Component {
 public:
  engine::Ref<engine::UiText> _nickNameText;
  engine::Ref<engine::Button> _HelpButton;
  engine::Ref<UITeamHelpCountView> uITeamHelpCountView;
  engine::Ref<RewardItemView> _card;
  engine::Ref<engine::Button> _btnCollect;
  std::vector<engine::Ref<engine::SceneObject>> helpItem;
  engine::Ref<Datas::ChatHelpData> data;
  std::function<void(engine::Ref<Datas::ChatHelpData>)> OnPickHelpButton;

  /// Hands the request to the row script's "Init"; nothing without a script.
  void Init(engine::Ref<Datas::ChatHelpData> chatHelpData);
};

}  // namespace Pelorin::Match3::Views
