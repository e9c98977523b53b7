/*
 * Runs the global, country and team leaderboards, whose lists live on the HTTP service and not in
 * the pages. A request stores its answer there and then calls ShowList, which hands over to the
 * script; GetNumberOfCells and GetCellView read that same stored list. GetCellView gives a row its
 * record and click handler, and the row's own script draws it. Each page also has a pinned row,
 * which slides away when the player's own row comes into view and returns when that row leaves.
 */
#include "ui/rank/ui_rank_pages.h"

#include <exception>

#include "core/pl_debug.h"
#include "core/signal_bus.h"
#include "engine/scene/scene_object.h"
#include "engine/script/patch.h"
#include "engine/tween/tweens.h"
#include "home/home_parts.h"

namespace Pelorin::Match3::Views {

namespace {

using Pelorin::Tools::PLDebug;

constexpr float kSlideSeconds = 0.3f;
// Anchored y of the pinned row at rest: 0 in view, -200 out of it. A full slide between the two
// takes kSlideSeconds.
constexpr float kPinnedShownY = 0;
constexpr float kPinnedHiddenY = -200;

/// A number of the login's team record, 0 when the record lacks it (an older
/// account's record may): a missing key must not cost the player the board.
template <class Read>
auto NumberOr0(Read read) -> decltype(read()) {
  try {
    return read();
  } catch (const std::exception&) {
    // Each number is read in a call of its own, so a record without g_cup still yields its g_star
    // and tid.
    return 0;
  }
}

// A service set on the page wins over the shared instance. Callers use the result without a null
// check, so one of the two must exist.
engine::Ref<Services::HttpService> ServiceOr(const engine::Ref<Services::HttpService>& held) {
  return held ? held : Services::HttpService::Instance();
}

}  // namespace

// ---- What the pages share.

void UIRankPageBase::Awake() {
  _pageScroller = HomeParts::Find<RecyclingScroller>(*this, "List");
  _scrollerRectTrans = HomeParts::Find<engine::RectTransform>(*this, "RowSize");
  _uIRankListItemPrefab = HomeParts::Find<UIRankListItemView>(*this, "RowTemplate");
  _propItem = HomeParts::Find<UIRankListItemView>(*this, "Pinned/Row");
  _propItemclick = HomeParts::Find<engine::Button>(*this, "Pinned/Row/Player");
  // The template is the pattern GetCellView hands to the scroller for its cells; hidden, it does
  // not appear as a row itself.
  if (_uIRankListItemPrefab) _uIRankListItemPrefab->Owner().SetActive(false);
}

void UIRankPageBase::OnDestroy() {
  // The slide writes to the pinned row's rect, so it is stopped before the page is taken apart.
  if (_slide) _slide->Kill();
  if (_pageScroller) _pageScroller->ClearAll();
  MonoBase::OnDestroy();
}

void UIRankPageBase::Init() {
  PATCHABLE(Init);
  CallLua("Init");
}

void UIRankPageBase::ShowRank() {
  PATCHABLE(ShowRank);
  CallLua("ShowRank");
}

void UIRankPageBase::InfoChange() {
  PATCHABLE(InfoChange);
  CallLua("InfoChange");
}

float UIRankPageBase::GetCellViewSize(engine::Ref<RecyclingScroller> list, std::int32_t dataIndex) {
  PATCHABLE(GetCellViewSize, list, dataIndex);
  // Every row has the height of the layout's "RowSize" rect, whatever its index; without that rect
  // the height is 0.
  return _scrollerRectTrans ? _scrollerRectTrans->Size().y : 0.0f;
}

void UIRankPageBase::CellViewVisibilityChanged(engine::Ref<RecyclingScrollerCell> cell) {
  PATCHABLE(CellViewVisibilityChanged, cell);
  auto row = engine::RefCast<UIRankListItemView>(cell);
  // What counts as the own row depends on the page: player boards compare uid, the team board tid.
  // Example: with the pinned row shown, the own row turning active calls CloseSelf and isShow
  // becomes false; a second active event then matches neither branch.
  if (!row || !IsOwnRow(*row)) return;
  // Only a change of side slides: a repeated event must not restart a slide.
  if (row->active && isShow)
    CloseSelf();
  else if (!row->active && !isShow)
    ShowSelf();
}

void UIRankPageBase::ShowSelf() {
  PATCHABLE(ShowSelf);
  // isShow names the side the row is heading for, not where it stands, so it is already true while
  // the slide is still running.
  isShow = true;
  SlidePinnedRow(kPinnedShownY);
}

void UIRankPageBase::CloseSelf() {
  PATCHABLE(CloseSelf);
  isShow = false;
  SlidePinnedRow(kPinnedHiddenY);
}

void UIRankPageBase::SlidePinnedRow(float y) {
  if (!_propItem) return;
  auto rect = engine::RefCast<engine::RectTransform>(_propItem->GetTransform());
  if (!rect) return;
  // Two slides at once would both write y. A slide turned round halfway, at about -100, is dropped
  // and the new one heads for its own target; x is kept as it is.
  if (_slide) _slide->Kill();
  _slide = engine::tweens::Property<float>(
      rect, [](const engine::RectTransform& r) { return r.AnchoredPosition().y; },
      [](engine::RectTransform& r, float v) { r.SetAnchoredPosition({r.AnchoredPosition().x, v}); }, y,
      kSlideSeconds);
  _slide->SetEase(engine::Ease::Linear);
}

// ---- The player boards.

std::int32_t UIRankPlayerPageBase::GetNumberOfCells(engine::Ref<RecyclingScroller> list) {
  PATCHABLE(GetNumberOfCells, list);
  auto& cache = Cache();
  // Before the first answer there is no stored result, and the list counts as empty.
  return cache ? static_cast<std::int32_t>(cache->rankList.size()) : 0;
}

engine::Ref<RecyclingScrollerCell> UIRankPlayerPageBase::GetCellView(engine::Ref<RecyclingScroller> list,
                                                                     std::int32_t dataIndex,
                                                                     std::int32_t cellIndex) {
  PATCHABLE(GetCellView, list, dataIndex, cellIndex);
  if (!list) return nullptr;
  // The cell is fetched before the data is checked, so a bad index still returns a cell, only
  // unfilled. With 50 entries, indices 0 to 49 are filled and 50 is not.
  auto cell = engine::RefCast<UIRankListItemView>(list->GetCellView(_uIRankListItemPrefab));
  auto& cache = Cache();
  if (!cell || !cache || dataIndex < 0 || dataIndex >= static_cast<std::int32_t>(cache->rankList.size()))
    return cell;
  // One handler for every cell of the page: the clicked row names the player.
  if (!_onClickPlayer)
    _onClickPlayer = [](engine::Ref<Datas::ResultPlayerRank> rank) {
      if (rank && Tools::SignalBus::OnPlayerInfoViewOpen) Tools::SignalBus::OnPlayerInfoViewOpen(rank->uid);
    };
  // Set on every call, because a recycled cell may come with an earlier handler. The shared
  // handler captures nothing, so it does not tie the cell to this page.
  cell->OnClickPlayerIteam = _onClickPlayer;
  // dataIndex picks the record, while cellIndex is the number the row receives.
  cell->ShowPlayerInfo(cache->rankList[static_cast<std::size_t>(dataIndex)], cellIndex);
  return cell;
}

void UIRankPlayerPageBase::ShowList() {
  PATCHABLE(ShowList);
  CallLua("ShowList");
}

bool UIRankPlayerPageBase::IsOwnRow(const UIRankListItemView& cell) const {
  // Until resultPlayerRank is set no row counts as the player's own, so visibility events leave
  // the pinned row where it is.
  return resultPlayerRank && resultPlayerRank->uid == cell.uid;
}

engine::Ref<Datas::ResultPlayerRank> UIRankPlayerPageBase::selfInfo() {
  PATCHABLE(selfInfo);
  // A new record is built on each call, so changing the result does not touch the login. Without a
  // login it comes back with its defaults.
  auto own = engine::MakeRef<Datas::ResultPlayerRank>();
  auto login = ServiceOr(_httpserver)->LoginResult;
  if (!login) return own;
  own->uid = login->uid().value_or("");
  own->u_icon = login->icon().value_or("");
  own->nick_name = login->nickName().value_or("");
  auto team = login->team();
  // Without a team the record stops at uid, icon and name; city, stars, cups and team stay at
  // their defaults.
  if (!team) return own;
  auto avatar = login->avatar();
  auto frame = avatar ? avatar->avatarFrame().value_or("") : std::string();
  // t_city carries the avatar frame when there is one and the city otherwise: frame "f7" with city
  // "Oslo" gives "f7", no frame gives "Oslo".
  own->t_city = frame.empty() ? login->city().value_or("") : frame;
  own->g_star = NumberOr0([&] { return team->g_star(); });
  own->g_cup = NumberOr0([&] { return team->g_cup(); });
  own->tid = NumberOr0([&] { return team->tid(); });
  own->t_name = login->teamName().value_or("");
  return own;
}

void UIRankPlayerPageBase::RequestBoard(std::optional<std::string> language) {
  auto service = ServiceOr(_httpserver);
  auto param = engine::MakeRef<Datas::SGetPlayerRankParam>();
  param->language = std::move(language);
  // The answer may come after the page is gone; the weak reference lets the handler notice and
  // leave the stored list alone.
  engine::Weak<UIRankPlayerPageBase> weak(this);
  service->RequestRankPlayersList(
      param,
      [weak](engine::Ref<Datas::PlayerRanksResult> answer) {
        auto self = weak.Lock();
        if (!self) return;
        // An answer without data would leave the page nothing to read: keep the old list.
        if (!answer) return PLDebug::Log("获取失败");
        // Stored first, because the scroller's count and cells are read from this slot once the
        // list is shown.
        self->Cache() = answer;
        self->ShowList();
      },
      [](std::int32_t, const std::string&) { PLDebug::Log("获取失败"); });
}

engine::Ref<Datas::PlayerRanksResult>& UIRankGlobalPage::Cache() const {
  // Returns the service's own slot by reference, so the assignment in RequestBoard is seen by
  // every page using that service.
  return ServiceOr(_httpserver)->PersonWorldRanksResult;
}

void UIRankGlobalPage::CheckWordRankList() {
  PATCHABLE(CheckWordRankList);
  CallLua("CheckWordRankList");
}

void UIRankGlobalPage::GetWorldRankPlayerList() {
  PATCHABLE(GetWorldRankPlayerList);
  RequestBoard(std::nullopt);
}

engine::Ref<Datas::PlayerRanksResult>& UIRankCountryPage::Cache() const {
  // A slot apart from the global board's, so loading one board does not overwrite the other.
  return ServiceOr(_httpserver)->PersonCountryRanksResult;
}

void UIRankCountryPage::CheckedCountryRankList() {
  PATCHABLE(CheckedCountryRankList);
  CallLua("CheckedCountryRankList");
}

void UIRankCountryPage::GetCountryRankPlayerList() {
  PATCHABLE(GetCountryRankPlayerList);
  auto login = ServiceOr(_httpserver)->LoginResult;
  // The login's language selects the board; without a login it stays unset.
  RequestBoard(login ? login->language() : std::nullopt);
}

// ---- The team board.

std::int32_t UIRankTeamPage::GetNumberOfCells(engine::Ref<RecyclingScroller> list) {
  PATCHABLE(GetNumberOfCells, list);
  auto& cache = ServiceOr(_httpserver)->TeamRanksResult;
  return cache ? static_cast<std::int32_t>(cache->rankList.size()) : 0;
}

engine::Ref<RecyclingScrollerCell> UIRankTeamPage::GetCellView(engine::Ref<RecyclingScroller> list,
                                                               std::int32_t dataIndex,
                                                               std::int32_t cellIndex) {
  PATCHABLE(GetCellView, list, dataIndex, cellIndex);
  if (!list) return nullptr;
  auto cell = engine::RefCast<UIRankListItemView>(list->GetCellView(_uIRankListItemPrefab));
  auto& cache = ServiceOr(_httpserver)->TeamRanksResult;
  if (!cell || !cache || dataIndex < 0 || dataIndex >= static_cast<std::int32_t>(cache->rankList.size()))
    return cell;
  engine::Weak<UIRankTeamPage> weak(this);
  // Unlike the player boards' handler, this one calls back into the page, so it holds the page
  // weakly and does nothing once the page is gone.
  cell->OnClickTeamIteam = [weak](engine::Ref<Datas::ResultTeamRank> rank) {
    if (auto self = weak.Lock(); self && rank) self->GetTeamInfo(rank->tid);
  };
  cell->ShowTeamInfo(cache->rankList[static_cast<std::size_t>(dataIndex)], cellIndex);
  return cell;
}

// Relies on ShowTeamInfo having copied the team's tid into the cell.
bool UIRankTeamPage::IsOwnRow(const UIRankListItemView& cell) const { return cell.tid == MyTeamId; }

void UIRankTeamPage::ShowList(const std::vector<engine::Ref<Datas::ResultTeamRank>>& list) {
  PATCHABLE(ShowList, list);
  CallLua("ShowList", list);
}

void UIRankTeamPage::InsselfTeam() {
  PATCHABLE(InsselfTeam);
  CallLua("InsselfTeam");
}

void UIRankTeamPage::GetTeamInfo(std::int64_t tid) {
  PATCHABLE(GetTeamInfo, tid);
  CallLua("GetTeamInfo", tid);
}

engine::Ref<Datas::ResultTeamRank> UIRankTeamPage::GetSelfTeam(engine::Ref<Datas::ResultTeamRank> rank) {
  PATCHABLE(GetSelfTeam, rank);
  return CallLua<engine::Ref<Datas::ResultTeamRank>>("GetSelfTeam", rank);
}

void UIRankTeamPage::GetTeamRankPlayerList() {
  PATCHABLE(GetTeamRankPlayerList);
  auto param = engine::MakeRef<Datas::SGetPlayerRankParam>();
  param->language = std::string();
  engine::Weak<UIRankTeamPage> weak(this);
  ServiceOr(_httpserver)
      ->RequestRankTeamList(
          param,
          [weak](engine::Ref<Datas::TeamRanksResult> answer) {
            auto self = weak.Lock();
            if (!self) return;
            if (!answer) return PLDebug::Log("解锁失败");
            // The slot is filled before the script gets the list, so the rows the scroller asks
            // for come from the same answer. A failed or empty answer leaves the earlier list in
            // place.
            ServiceOr(self->_httpserver)->TeamRanksResult = answer;
            self->ShowList(answer->rankList);
          },
          [](std::int32_t, const std::string&) { PLDebug::Log("解锁失败"); });
}

}  // namespace Pelorin::Match3::Views
