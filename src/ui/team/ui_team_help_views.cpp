/*
 * Drives a team card request from the offer to the helps it collects. The picker fetches the
 * server's offer, draws it into its cells and keeps it in AsdCardData, from which OnClickCard
 * later takes the card id to ask for. The counter lights images as helps arrive, and the chat row
 * leaves its work to its script.
 */
#include "ui/team/ui_team_help_views.h"

#include <algorithm>
#include <string>

#include "core/pl_debug.h"
#include "core/signal_bus.h"
#include "engine/scene/find_component.h"
#include "engine/script/json_record.h"
#include "engine/script/patch.h"
#include "net/http_service.h"
#include "script_host/lua_binder_behaviour.h"

namespace Pelorin::Match3::Views {

using engine::Ref;
using ::Pelorin::Tools::PLDebug;
using Services::HttpService;
using Tools::SignalBus;

namespace {

// How a card of the offer is drawn: a little larger than a plain prize, with no
// tip, count or other background, and no tap of its own (the cell's control picks).
constexpr float kCardScale = 1.1f;

void PlayClick() {
  if (SignalBus::OnPlayAudio) SignalBus::OnPlayAudio("AL_Normal_Click");
}

}  // namespace

// ---- The card picker.

void UITeamHelpChooseCardView::Awake() {
  // The container is resolved before the cells, because they are looked up among its children.
  if (!content) {
    auto cards = GetTransform()->Find("Window/Body/Cards");
    content = cards ? Ref<engine::SceneObject>(&cards->Owner()) : nullptr;
  }
  // Child order becomes cell order, and SetData puts offered card i into cell i, so the order in
  // the layout matters. Children without a RewardItemView are passed over.
  if (_cardViews.empty() && content)
    for (const auto& child : content->GetTransform()->Children())
      if (auto cell = child->Owner().GetComponent<RewardItemView>()) _cardViews.push_back(cell);
  engine::FindComponentIfMissing(_btnSelect, *GetTransform(), "Window/Body/SelectButton");
}

void UITeamHelpChooseCardView::Init(bool isPositive) {
  PATCHABLE(Init, isPositive);
  PopupWindow::Init(Types::PopupWindowType::TeamHelpAskCard, false);
  // The cells stay hidden until SetData has filled them; a failed request is only logged and
  // leaves them hidden.
  if (content) content->SetActive(false);
  engine::Weak<UITeamHelpChooseCardView> weak(this);
  HttpService::Instance()->GetTeamHelpCard(
      [weak](Ref<Datas::TeamHelpCardData> cards) {
        auto self = weak.Lock();
        if (!self) return;
        // An answer without an offer closes the popup (SetData), rather than failing here.
        PLDebug::LogError("team help card = " + (cards ? engine::ToJson(*cards) : std::string("null")));
        self->SetData(cards);
        self->AsdCardData = cards;
      },
      [](std::int32_t code, const std::string&) {
        PLDebug::LogError("GetTeamHelpCard Error" + std::to_string(code));
      });
  Open(isPositive);
}

void UITeamHelpChooseCardView::StartFromQueue(Types::PopupWindowType, bool isPositive, Ref<engine::Object>) {
  Init(isPositive);
}

void UITeamHelpChooseCardView::Open(bool isPositive) {
  PATCHABLE(Open, isPositive);
  PopupWindow::Open(isPositive);
  if (!_btnSelect) return;
  engine::Weak<UITeamHelpChooseCardView> weak(this);
  // The select button only plays the click and closes; the request for a card is sent by
  // OnClickCard.
  _btnSelect->onClick.Add([weak] {
    PlayClick();
    PLDebug::LogError("select card ok");
    if (auto self = weak.Lock()) self->Close();
  });
}

void UITeamHelpChooseCardView::SetData(Ref<Datas::TeamHelpCardData> info) {
  PATCHABLE(SetData, info);
  if (!info) {
    Close();
    return;
  }
  // An offer longer than the cells shows what fits; cells past a short offer keep
  // what they showed.
  const auto shown = std::min(info->cardList.size(), _cardViews.size());
  // Five offered cards with three cells fill cells 0 to 2. A null card or cell skips its own
  // position without shifting the later ones.
  for (std::size_t i = 0; i < shown; ++i) {
    const auto& card = info->cardList[i];
    if (!card || !_cardViews[i]) continue;
    _cardViews[i]->SetData(Datas::BaseCommodity::Make(card->id, card->count), nullptr, kCardScale, false,
                           false, false, nullptr);
  }
  if (content) content->SetActive(true);
}

void UITeamHelpChooseCardView::OnClickCard(std::int32_t index) {
  PATCHABLE(OnClickCard, index);
  // Before the offer arrives AsdCardData is null and counts as zero cards, so any index is turned
  // away below.
  const auto offered = AsdCardData ? AsdCardData->cardList.size() : 0;
  // The negative test must come before the cast, which would turn -1 into a huge unsigned number.
  if (index < 0 || static_cast<std::size_t>(index) >= offered || !AsdCardData->cardList[index]) {
    PLDebug::LogWarning("OnClickCard: no offered card at " + std::to_string(index));
    return;
  }
  auto param = engine::MakeRef<Datas::SAskingForHelpParam>();
  param->cardId = AsdCardData->cardList[index]->id;
  // The answer handler captures nothing of the popup, so it can run after the Close below.
  HttpService::Instance()->RequestAskHelp(
      param, [](Ref<Datas::SCommonResult>) { PLDebug::LogError("Ask To Server"); });
  Close();
}

void UITeamHelpChooseCardView::Close() {
  PATCHABLE(Close);
  PopupWindow::Close();
}

// ---- The help counter.

void UITeamHelpCountView::Awake() {
  if (!_HelpcountImage.empty()) return;
  for (const auto& child : GetTransform()->Children())
    if (auto image = child->Owner().GetComponent<engine::UiImage>()) _HelpcountImage.push_back(image);
}

void UITeamHelpCountView::ShowHelpImage(std::int32_t HelpNumber) {
  PATCHABLE(ShowHelpImage, HelpNumber);
  DefHelpNumber = HelpNumber;
  // The count is clamped to the images at hand: with five images, -2 lights none and 7 lights
  // five. DefHelpNumber keeps the number as given.
  const auto lit = std::min<std::size_t>(std::max(HelpNumber, 0), _HelpcountImage.size());
  for (std::size_t i = 0; i < lit; ++i)
    if (_HelpcountImage[i]) _HelpcountImage[i]->Owner().SetActive(true);
}

bool UITeamHelpCountView::BeHelp() {
  PATCHABLE(BeHelp);
  if (DefHelpNumber >= kMaxHelps) return true;
  // ShowHelpImage also stores the new count, so the return below compares the raised value: going
  // from 3 to 4 gives true, from 4 to 5 gives false.
  ShowHelpImage(DefHelpNumber + 1);
  return DefHelpNumber < kMaxHelps;
}

// ---- The help row.

void UITeamChatHelpItemView::Init(Ref<Datas::ChatHelpData> chatHelpData) {
  PATCHABLE(Init, chatHelpData);
  auto script = Owner().GetComponent<OrlamEngine::Lua::LuaObjectBehaviour>();
  if (!script) return;
  // The binder is set up before the script's "Init" is called with the request.
  script->InitBinder();
  script->CallAction("Init", chatHelpData);
}

}  // namespace Pelorin::Match3::Views
