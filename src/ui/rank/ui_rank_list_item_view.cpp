/*
 * Keeps a reused ranking row in step with what it shows. Awake finds the parts and wires the
 * clicks; ShowPlayerInfo or ShowTeamInfo then stores one record, drops the other and has the
 * script draw it. Clicks and late pictures are checked against the stored record. A downloaded
 * picture belongs to the row, so replacing it, disabling the row and destroying the row all go
 * through ClearTexture.
 */
#include "ui/rank/ui_rank_list_item_view.h"

#include "engine/scene/scene_object.h"
#include "engine/script/patch.h"
#include "home/home_parts.h"

namespace Pelorin::Match3::Views {

namespace {

// A prefix test, so "https" addresses count as well; it is case-sensitive.
bool IsDownloadAddress(const std::string& url) { return url.starts_with("http"); }

}  // namespace

void UIRankListItemView::Awake() {
  _playerView = HomeParts::Object(*this, "Player");
  _teamView = HomeParts::Object(*this, "Team");
  _indexText = HomeParts::Find<engine::UiText>(*this, "Index");
  _rankNumberView = HomeParts::Find<UiRankNumber>(*this, "RankNumber");
  _otherBg = HomeParts::Object(*this, "OtherBg");
  _selfBg = HomeParts::Object(*this, "SelfBg");
  _pSlectBtn = HomeParts::Find<engine::Button>(*this, "Player");
  _pNameText = HomeParts::Find<engine::UiText>(*this, "Player/Name");
  _pTeamNameText = HomeParts::Find<engine::UiText>(*this, "Player/TeamName");
  _pCupText = HomeParts::Find<engine::UiText>(*this, "Player/Cups/Value");
  _pIconImage = HomeParts::Find<engine::UiImage>(*this, "Player/Icon");
  _pIflag = HomeParts::Find<engine::UiImage>(*this, "Player/Flag");
  _tSlectBtn = HomeParts::Find<engine::Button>(*this, "Team");
  _tNameText = HomeParts::Find<engine::UiText>(*this, "Team/Name");
  _tStarText = HomeParts::Find<engine::UiText>(*this, "Team/Stars/Value");
  _tLastSeason = HomeParts::Object(*this, "Team/LastSeason");
  _tIconImage = HomeParts::Find<engine::UiImage>(*this, "Team/Icon");
  // The handlers sit on buttons under this row, so they hold it weakly; a strong reference could
  // keep the row alive through its own button.
  engine::Weak<UIRankListItemView> weak(this);
  if (_pSlectBtn)
    _pSlectBtn->onClick.Add([weak] {
      if (auto self = weak.Lock()) self->OnPlayerClicked();
    });
  if (_tSlectBtn)
    _tSlectBtn->onClick.Add([weak] {
      if (auto self = weak.Lock()) self->OnTeamClicked();
    });
}

void UIRankListItemView::OnPlayerClicked() {
  if (OnClickPlayerIteam && PlayerRank) OnClickPlayerIteam(PlayerRank);
}

void UIRankListItemView::OnTeamClicked() {
  if (OnClickTeamIteam && TeamRank) OnClickTeamIteam(TeamRank);
}

void UIRankListItemView::ShowPlayerInfo(engine::Ref<Datas::ResultPlayerRank> rank, std::int32_t index) {
  PATCHABLE(ShowPlayerInfo, rank, index);
  PlayerRank = rank;
  // Dropping the team keeps a reused row from answering a team click with the team it showed
  // before.
  TeamRank = nullptr;
  Itemindex = index;
  // The script sets these too; set here, the pinned row works with any script.
  uid = rank ? rank->uid : std::string();
  tid = rank ? rank->tid : 0;
  if (auto view = LuaView()) view->CallAction("ShowPlayerInfo", rank, index);
}

void UIRankListItemView::ShowTeamInfo(engine::Ref<Datas::ResultTeamRank> rank, std::int32_t index) {
  PATCHABLE(ShowTeamInfo, rank, index);
  TeamRank = rank;
  PlayerRank = nullptr;
  Itemindex = index;
  // A uid left from an earlier player could still match a page's test for the player's own row.
  uid.clear();
  tid = rank ? rank->tid : 0;
  if (auto view = LuaView()) view->CallAction("ShowTeamInfo", rank, index);
}

void UIRankListItemView::updateInfo() {
  PATCHABLE(updateInfo);
  CallLua("updateInfo");
}

void UIRankListItemView::UpdateFlag(engine::Ref<engine::Sprite> sprite) {
  PATCHABLE(UpdateFlag, sprite);
  if (_pIflag) _pIflag->sprite = sprite;
}

void UIRankListItemView::UpdatePlayerIcon(engine::Ref<engine::Sprite> sprite, const std::string& url) {
  PATCHABLE(UpdatePlayerIcon, sprite, url);
  if (!_pIconImage) return;
  // An empty url is accepted for whatever row is shown. If the row moved from picture A to B while
  // A was loading, A no longer equals u_icon and is turned away.
  const bool forThisRow = url.empty() || (PlayerRank && PlayerRank->u_icon == url);
  if (!forThisRow) return;
  // A picture this row downloaded earlier is replaced: it goes, or it would outlive the row.
  if (_pIconImage->sprite != sprite) ClearTexture();
  _pIconImage->sprite = sprite;
  // Written last, because ClearTexture above must still see the flag of the old picture.
  _isUrlImg = !url.empty() && IsDownloadAddress(url);
}

void UIRankListItemView::ClearTexture() {
  PATCHABLE(ClearTexture);
  // A second call, such as OnDestroy after OnDisable, finds the flag down and does nothing.
  if (!_pIconImage || !_isUrlImg || !_pIconImage->sprite) return;
  auto sprite = _pIconImage->sprite;
  _pIconImage->sprite = nullptr;
  _isUrlImg = false;
  // The texture is reached through the sprite, so it has to go first.
  if (auto texture = sprite->GetTexture()) texture->Destroy();
  sprite->Destroy();
}

void UIRankListItemView::OnDisable() {
  if (loadIconPostTask) {
    loadIconPostTask->Stop();
    loadIconPostTask = nullptr;
  }
  ClearTexture();
  RecyclingScrollerCell::OnDisable();
}

void UIRankListItemView::OnDestroy() {
  ClearTexture();
  RecyclingScrollerCell::OnDestroy();
}

}  // namespace Pelorin::Match3::Views
