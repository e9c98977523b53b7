/*
 * Runs the friends popup from opening to a filled list. Init wires the close button, picks a
 * sign-in button and starts loading friends before the window opens. Friend data takes two
 * requests: the social adapter yields profiles, UpdateFriends sends their ids to the game server,
 * and the answer, ranked together with the player's own record, lands in _friends. The scroller
 * then reads _friends back through the delegate methods at the end. Request callbacks hold a weak
 * reference to the page, so an answer that comes after its destruction is dropped.
 */
#include "ui/social/ui_friend_page_view.h"

#include <fmt/format.h>
#include <algorithm>
#include <utility>

#include "core/lurvik_tools.h"
#include "core/signal_bus.h"
#include "engine/core/sort.h"
#include "engine/routine/routine_scheduler.h"
#include "engine/routine/wait.h"
#include "engine/scene/scene_object.h"
#include "engine/script/patch.h"
#include "home/home_parts.h"
#include "net/http_service.h"

namespace Pelorin::Match3::Views {

namespace {

using ::Pelorin::Tools::FacebookAdapter;

// The coins a first social sign-in brings, shown on the rewarded button.
constexpr int kSignInCoins = 200;

void PlaySound(const std::string& name) {
  if (Tools::SignalBus::OnPlayAudio) Tools::SignalBus::OnPlayAudio(name);
}

// A button missing from the layout is skipped, so callers need no check of their own.
void SetShown(const engine::Ref<engine::Button>& button, bool shown) {
  if (button) button->Owner().SetActive(shown);
}

engine::Ref<LuaDatas::SLoginResult> Login() { return Services::HttpService::Instance()->LoginResult; }

// A missing login, a missing opUid and an empty opUid all read as not bound.
bool BoundAccount() {
  auto login = Login();
  return login && !login->opUid().value_or("").empty();
}

/// A number of the login's team record, 0 when the record lacks it.
template <class Read>
auto NumberOr0(Read read) -> decltype(read()) {
  // The read has to run inside this try, which is why callers pass a lambda: a value evaluated at
  // the call site would throw before the guard is entered.
  try {
    return read();
  } catch (const std::exception&) {
    return 0;
  }
}

/// The rewarded button's caption; a text whose placeholder is broken shows as it is.
std::string RewardCaption() {
  const auto text = ::Pelorin::Tools::LurvikTools::Instance()->GetLocalizedString("shop.fb.login.coins");
  try {
    // The text is known only at run time, so fmt::runtime defers the format check to this call. A
    // text such as "Get {}" would give "Get 200"; one with an unclosed brace throws and takes the
    // fallback.
    return fmt::format(fmt::runtime(text), kSignInCoins);
  } catch (const fmt::format_error&) {
    return text;
  }
}

}  // namespace

void UIFriendPageView::Awake() {
  _btnClose = HomeParts::Find<engine::Button>(*this, "Window/Body/CloseButton");
  _btnFacebook = HomeParts::Find<engine::Button>(*this, "Window/Body/SignIn");
  _btnNoCoinsFacebook = HomeParts::Find<engine::Button>(*this, "Window/Body/SignInNoCoins");
  _facebookCoin = HomeParts::Find<engine::UiText>(*this, "Window/Body/SignIn/Coins");
  _pageScroller = HomeParts::Find<RecyclingScroller>(*this, "Window/Body/List");
  _memberCellRect = HomeParts::Find<engine::RectTransform>(*this, "Window/Body/RowSize");
  _friendItemView = HomeParts::Find<FriendItemView>(*this, "Window/Body/RowTemplate");
  // GetCellView hands this row to the scroller as the template for its cells; it is hidden so that
  // it does not show as a row itself.
  if (_friendItemView) _friendItemView->Owner().SetActive(false);
}

void UIFriendPageView::OnDestroy() {
  if (_pageScroller) _pageScroller->ClearAll();
  PopupWindow::OnDestroy();
}

void UIFriendPageView::Init(bool isPositive) {
  PATCHABLE(Init, isPositive);
  // Until a new answer comes, the list counts zero rows instead of those of an earlier Init.
  _friends.clear();
  if (_btnClose) {
    engine::Weak<UIFriendPageView> weak(this);
    // Clearing first keeps one listener on the button however often Init runs.
    _btnClose->onClick.Clear();
    _btnClose->onClick.Add([weak] {
      if (auto self = weak.Lock()) self->OnClickClose();
    });
  }
  InitFacebookBtnState();
  GetFriendInfo();
  Open(isPositive);
  AddPopupOpenedRecord();
}

void UIFriendPageView::StartFromQueue(Types::PopupWindowType winType, bool isPositive,
                                      engine::Ref<engine::Object>) {
  _winType = winType;
  Init(isPositive);
}

void UIFriendPageView::Open(bool isPositive) {
  PATCHABLE(Open, isPositive);
  PlaySound("AL_switch");
  PopupWindow::Open(isPositive);
}

void UIFriendPageView::Close() {
  PATCHABLE(Close);
  if (std::exchange(_closed, true)) return;  // one dismiss callback, one destruction
  PopupWindow::Close();
  // Takes back the record that Init adds with AddPopupOpenedRecord.
  OnRemovePopupOpenedRecord();
  Owner().DestroyLater();
}

void UIFriendPageView::OnClickClose() {
  PATCHABLE(OnClickClose);
  Close();
}

bool UIFriendPageView::MobileBackDismiss() {
  PATCHABLE(MobileBackDismiss);
  Close();
  return true;
}

void UIFriendPageView::InitFacebookBtnState() {
  PATCHABLE(InitFacebookBtnState);
  if (_facebookCoin) _facebookCoin->SetText(RewardCaption());
  // Both buttons start hidden, so a signed-in player sees neither and ShowSignInButton has to turn
  // on just the one that applies.
  SetShown(_btnFacebook, false);
  SetShown(_btnNoCoinsFacebook, false);
  if (FacebookAdapter::Instance()->IsLogin()) return;
  ShowSignInButton();
}

void UIFriendPageView::RefreshFacebookBtnStateAfterLogin() {
  PATCHABLE(RefreshFacebookBtnStateAfterLogin);
  // Being signed in is not enough here: a missing or incomplete profile brings a sign-in button
  // back.
  auto profile = FacebookAdapter::Instance()->GetProfile();
  if (profile && profile->IsComplete()) return;
  ShowSignInButton();
}

void UIFriendPageView::ShowSignInButton() {
  // The binding alone decides the button: a login with a non-empty opUid gets the one without
  // coins, any other the rewarded one. Only the button shown is given a listener.
  const bool bound = BoundAccount();
  SetShown(_btnFacebook, !bound);
  SetShown(_btnNoCoinsFacebook, bound);
  const auto& shown = bound ? _btnNoCoinsFacebook : _btnFacebook;
  if (!shown) return;
  engine::Weak<UIFriendPageView> weak(this);
  shown->onClick.Clear();
  shown->onClick.Add([weak] {
    if (auto self = weak.Lock()) self->OnClickFacebook();
  });
}

void UIFriendPageView::OnClickFacebook() {
  PATCHABLE(OnClickFacebook);
  PlaySound("AL_Normal_Click");
  auto adapter = FacebookAdapter::Instance();
  // The adapter may have signed in since the buttons were drawn; the click then goes straight on
  // without a second login.
  if (adapter->IsLogin()) return OnFacebookLogin();
  engine::Weak<UIFriendPageView> weak(this);
  adapter->Login(
      [weak] {
        if (auto self = weak.Lock()) self->OnFacebookLogin();
      },
      {});
}

void UIFriendPageView::OnFacebookLogin() {
  PATCHABLE(OnFacebookLogin);
  SetShown(_btnFacebook, false);
  SetShown(_btnNoCoinsFacebook, false);
  // Binding a social account to the game account is not this page's: it only
  // shows the friends of an account that is bound already.
  if (BoundAccount()) GetFriendInfo();
}

void UIFriendPageView::GetFriendInfo() {
  PATCHABLE(GetFriendInfo);
  auto adapter = FacebookAdapter::Instance();
  if (!adapter->IsLogin()) return;
  auto cached = adapter->GetFriends();
  // Cached friends fill the page while the fresh ones load. An empty cache is skipped, since
  // UpdateFriends would still send the server a request, with no ids in it.
  if (cached && cached.Count() > 0) UpdateFriends(cached);
  // The fresh profiles build the list once more when they come.
  engine::Weak<UIFriendPageView> weak(this);
  adapter->GetFriendsInfo([weak](Profiles profiles) {
    if (auto self = weak.Lock()) self->UpdateFriends(std::move(profiles));
  });
}

void UIFriendPageView::UpdateFriends(Profiles profiles) {
  PATCHABLE(UpdateFriends, profiles);
  auto param = engine::MakeRef<Datas::FacebookFriendsParam>();
  if (profiles)
    for (const auto& profile : profiles)
      if (profile) param->uids.push_back(profile->GetUserID());
  engine::Weak<UIFriendPageView> weak(this);
  Services::HttpService::Instance()->GetFacebookFriendList(
      param,
      [weak](std::optional<std::vector<engine::Ref<Datas::SFriendMember>>> friends) {
        auto self = weak.Lock();
        if (!self) return;
        // The rows are replaced as a whole, not appended to, so the answer for the fresh profiles
        // does not double those built from the cache.
        self->_friends = Ranked(std::move(friends), self->SelfMember());
        self->UpdateFriendMember();
      },
      {});
}

engine::Ref<Datas::SFriendMember> UIFriendPageView::SelfMember() const {
  auto self = engine::MakeRef<Datas::SFriendMember>();
  auto login = Login();
  // Without a login the record is blank but not null, so Ranked still adds a row for the player.
  if (!login) return self;
  self->uid = login->uid().value_or("");
  self->opUid = login->opUid().value_or("");
  self->nickName = login->nickName().value_or("");
  self->icon = login->icon().value_or("");
  self->teamName = login->teamName().value_or("");
  self->teamIcon = login->teamIcon().value_or("");
  auto team = login->team();
  // The id is text, so no team, or a team record whose tid cannot be read, gives "0". The cups are
  // read separately and survive a failed tid.
  self->teamId = std::to_string(team ? NumberOr0([&] { return team->tid(); }) : 0);
  self->cup = team ? NumberOr0([&] { return team->g_cup(); }) : 0;
  return self;
}

std::vector<engine::Ref<Datas::SFriendMember>> UIFriendPageView::Ranked(
    std::optional<std::vector<engine::Ref<Datas::SFriendMember>>> friends,
    engine::Ref<Datas::SFriendMember> self) {
  // Null members are dropped while copying, which lets the comparison below read cup unchecked.
  // Friends with 30 and 10 cups, a null between them and a player with 20 come out as 10, 20, 30.
  std::vector<engine::Ref<Datas::SFriendMember>> rows;
  if (friends)
    for (auto& member : *friends)
      if (member) rows.push_back(std::move(member));
  if (self) rows.push_back(std::move(self));
  // Fewest cups first: this page ranks upwards, unlike the invitation ranking.
  engine::Sort(rows, [](const auto& a, const auto& b) { return a->cup < b->cup; });
  return rows;
}

void UIFriendPageView::UpdateFriendMember() {
  PATCHABLE(UpdateFriendMember);
  engine::StartRoutine(*this, IEUpdateFriendMember());
}

engine::Routine UIFriendPageView::IEUpdateFriendMember() {
  // The reload happens a frame after the rows are stored, and the scroller is tested after that
  // wait rather than before it.
  co_await engine::NextFrame();
  if (!_pageScroller) co_return;
  // The delegate must be in place before the reload, which needs this page for the row count,
  // heights and cells.
  _pageScroller->SetDelegate(engine::Ref<engine::Component>(this));
  _pageScroller->ReloadData(0);
}

std::int32_t UIFriendPageView::GetNumberOfCells(engine::Ref<RecyclingScroller> list) {
  PATCHABLE(GetNumberOfCells, list);
  return static_cast<std::int32_t>(_friends.size());
}

float UIFriendPageView::GetCellViewSize(engine::Ref<RecyclingScroller> list, std::int32_t dataIndex) {
  PATCHABLE(GetCellViewSize, list, dataIndex);
  // All rows share the height of one sizing rectangle; without it they have height 0.
  return _memberCellRect ? _memberCellRect->Size().y : 0.0f;
}

engine::Ref<RecyclingScrollerCell> UIFriendPageView::GetCellView(engine::Ref<RecyclingScroller> list,
                                                                 std::int32_t dataIndex,
                                                                 std::int32_t cellIndex) {
  PATCHABLE(GetCellView, list, dataIndex, cellIndex);
  if (!list) return nullptr;
  // The cast yields null when the scroller's cell is not a FriendItemView, and the row is then
  // left out.
  auto cell = engine::RefCast<FriendItemView>(list->GetCellView(_friendItemView));
  // dataIndex selects the record and must lie within the current rows: with three friends, 0 to 2
  // are filled, while 3 or -1 returns the cell unfilled. cellIndex is just passed on to the row.
  if (cell && dataIndex >= 0 && dataIndex < static_cast<std::int32_t>(_friends.size()))
    cell->ShowPlayerInfo(_friends[static_cast<std::size_t>(dataIndex)], cellIndex);
  return cell;
}

}  // namespace Pelorin::Match3::Views
