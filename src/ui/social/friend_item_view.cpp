/*
 * Fills a reusable list row from a friend record and runs its challenge button, its timer and its
 * downloaded picture. ShowPlayerInfo is the entry: it stores the record, resets what the last
 * record left behind, asks for the picture and lets UpdateState tell the player's own row from a
 * friend's. Pictures and timers finish later, so their callbacks hold the row weakly. A downloaded
 * sprite belongs to the row and must be destroyed by it, while the default picture is shared and
 * must not be; _headIsDownloaded tells them apart.
 */
#include "ui/social/friend_item_view.h"

#include <utility>

#include "config/config_resource_loader.h"
#include "core/lurvik_tools.h"
#include "core/match3_util.h"
#include "core/signal_bus.h"
#include "engine/scene/scene_object.h"
#include "engine/script/patch.h"
#include "home/home_parts.h"
#include "net/http_service.h"
#include "ui/social/chat_service.h"

namespace Pelorin::Match3::Views {

namespace {

// How long a sent challenge keeps its button closed.
constexpr float kChallengeRecoverySeconds = 5.0f;

void PlaySound(const std::string& name) {
  if (Tools::SignalBus::OnPlayAudio) Tools::SignalBus::OnPlayAudio(name);
}

void SetShown(const engine::Ref<engine::SceneObject>& part, bool shown) {
  if (part) part->SetActive(shown);
}

void SetShown(const engine::Ref<engine::Button>& button, bool shown) {
  if (button) button->Owner().SetActive(shown);
}

// Empty without a login, so a record with a real uid then counts as a friend's.
std::string OwnUid() {
  auto login = Services::HttpService::Instance()->LoginResult;
  return login ? login->uid().value_or("") : std::string();
}

}  // namespace

void FriendItemView::Awake() {
  _backGround = HomeParts::Object(*this, "BackGround");
  _selfCupBg = HomeParts::Object(*this, "Cups/SelfCupBg");
  _uName = HomeParts::Find<engine::UiText>(*this, "Name");
  _uCup = HomeParts::Find<engine::UiText>(*this, "Cups/Value");
  _uRank = HomeParts::Find<engine::UiText>(*this, "Rank");
  _rankNumberView = HomeParts::Find<UiRankNumber>(*this, "RankNumber");
  _uHead = HomeParts::Find<engine::UiImage>(*this, "Head");
  _btnChallenge = HomeParts::Find<engine::Button>(*this, "ChallengeButton");
  _btnUnChallenge = HomeParts::Object(*this, "ChallengeButton/Sent");
  _btnAsk = HomeParts::Find<engine::Button>(*this, "AskButton");
  _btnUnAsk = HomeParts::Find<engine::Button>(*this, "UnAskButton");
  // The picture doubles as the profile button: the same object is looked up as an image and as a
  // button.
  _btnUserInfo = HomeParts::Find<engine::Button>(*this, "Head");
}

void FriendItemView::OnDestroy() {
  // The timer and the downloaded picture are released while the row's parts are still there,
  // before the base class cleans up.
  KillRecovery();
  DropDownloadedHead();
  RecyclingScrollerCell::OnDestroy();
}

void FriendItemView::ShowPlayerInfo(engine::Ref<Datas::SFriendMember> data, std::int32_t index) {
  PATCHABLE(ShowPlayerInfo, data, index);
  if (!data) return;
  _memberData = data;
  // Show comes first because the badge's active state, read below, decides whether the plain
  // number is needed.
  if (_rankNumberView) _rankNumberView->Show(index);
  if (_uRank) {
    // The index counts from zero: index 0 reads "1".
    _uRank->SetText(std::to_string(index + 1));
    const bool badgeShown = _rankNumberView && _rankNumberView->Owner().ActiveSelf();
    _uRank->Owner().SetActive(!badgeShown);
  }
  if (_uCup) _uCup->SetText(std::to_string(data->cup));
  // Names are drawn as plain text: markup, quotes and emoji appear as typed.
  if (_uName)
    _uName->SetText(data->nickName.empty() ? Utilities::Match3Util::GetDefaultNickName(data->uid)
                                           : data->nickName);
  // _memberData must already be the new record here, since an arriving picture is checked against
  // it.
  ShowHead(data->icon);
  SetShown(_btnUnChallenge, false);
  SetShown(_btnChallenge, true);
  engine::Weak<FriendItemView> weak(this);
  if (_btnUserInfo) {
    // A reused row still has the last record's handler; without Clear one click would open both
    // profiles.
    _btnUserInfo->onClick.Clear();
    _btnUserInfo->onClick.Add([data] {
      if (Tools::SignalBus::OnPlayerInfoViewOpen) Tools::SignalBus::OnPlayerInfoViewOpen(data->uid);
    });
  }
  // A return still pending from the last record would otherwise reset this one's buttons within
  // five seconds.
  KillRecovery();
  if (_btnChallenge) {
    _btnChallenge->onClick.Clear();
    _btnChallenge->onClick.Add([weak] {
      if (auto self = weak.Lock()) self->OnClickChallenge();
    });
  }
  // Runs last, because it hides the challenge button shown above when the row is the player's own.
  UpdateState();
}

void FriendItemView::ShowHead(const std::string& icon) {
  if (!_uHead) return;
  // Must come before the default picture is set: with the flag still up, a later drop would
  // destroy the shared default sprite.
  DropDownloadedHead();
  _uHead->sprite = Services::ConfigResourceLoader::Instance()->GetDefaultUserIconImage();
  // Only addresses are downloaded; anything else names one of the game's own pictures.
  if (icon.empty() || !icon.starts_with("http")) return;
  engine::Weak<FriendItemView> weak(this);
  Services::HttpService::Instance()->RequestUserIcon(
      icon,
      [weak](engine::Ref<engine::Sprite> sprite, std::string url) {
        if (auto self = weak.Lock()) return self->OnPictureArrived(std::move(sprite), url);
        // The row went before its picture came: nobody else will free it.
        if (!sprite) return;
        if (auto texture = sprite->GetTexture()) texture->Destroy();
        sprite->Destroy();
      },
      {});
}

void FriendItemView::OnPictureArrived(engine::Ref<engine::Sprite> sprite, const std::string& url) {
  if (!sprite) return;
  // The address is compared with the record shown now, not the one that asked. If the row asked
  // for A and has since been given B, A's picture fails the test and is destroyed.
  const bool forThisRecord = !url.empty() && _memberData && _memberData->icon == url && _uHead;
  if (!forThisRecord) {
    // The recycled row shows another record now.
    if (auto texture = sprite->GetTexture()) texture->Destroy();
    sprite->Destroy();
    return;
  }
  DropDownloadedHead();
  _uHead->sprite = sprite;
  _headIsDownloaded = true;
}

void FriendItemView::DropDownloadedHead() {
  if (!_headIsDownloaded || !_uHead || !_uHead->sprite) return;
  // Detaches the sprite from the image first, so the image never points at a destroyed one.
  auto sprite = std::exchange(_uHead->sprite, nullptr);
  _headIsDownloaded = false;
  if (auto texture = sprite->GetTexture()) texture->Destroy();
  sprite->Destroy();
}

void FriendItemView::UpdateState() {
  PATCHABLE(UpdateState);
  const bool own = _memberData && _memberData->uid == OwnUid();
  SetShown(_backGround, own);
  SetShown(_selfCupBg, own);
  SetShown(_btnChallenge, !own);
  if (!own) SetShown(_btnUnChallenge, false);
}

void FriendItemView::ShowChallengeBtn() {
  PATCHABLE(ShowChallengeBtn);
  // Without both parts the row is left as it stands.
  if (!_backGround || !_btnChallenge) return;
  _backGround->SetActive(false);
  SetShown(_btnChallenge, true);
  SetShown(_btnUnChallenge, false);
}

void FriendItemView::CloseChallengeBtn() {
  PATCHABLE(CloseChallengeBtn);
  SetShown(_backGround, true);
  SetShown(_btnChallenge, false);
}

void FriendItemView::OnClickChallenge() {
  PlaySound("AL_Normal_Click");
  SetShown(_btnUnChallenge, true);
  const auto noted = Idx;
  // A row has one pending return at most; a second click starts the five seconds anew.
  KillRecovery();
  engine::Weak<FriendItemView> weak(this);
  _lateRecoveryChallenge =
      ::Pelorin::Tools::LurvikTools::Instance()->DOLateExec(kChallengeRecoverySeconds, [weak, noted] {
        auto self = weak.Lock();
        if (self && self->Idx == noted) self->ShowChallengeBtn();
      });
  if (_memberData) Services::ChatService::Instance()->BattleRequestFriendsMatch(_memberData->uid);
}

void FriendItemView::KillRecovery() {
  // The field is emptied before Kill, so a repeated call finds nothing to do.
  if (auto tween = std::exchange(_lateRecoveryChallenge, nullptr)) tween->Kill();
}

}  // namespace Pelorin::Match3::Views
