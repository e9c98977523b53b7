// One row of the friends page: a friend (or the player) with rank, name, cups and
// picture, the challenge button and the profile button. A challenge shows the
// challenge-sent state for five seconds; a row that the list reuses drops both that
// pending return and a picture that arrives for the record it showed before.
#pragma once

#include <cstdint>
#include <string>

#include "engine/render/sprite.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tween.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/graphics/ui_text.h"
#include "engine/ui/widgets/button.h"
#include "records/social_result_records.h"
#include "script_host/views/recycling_scroller.h"
#include "ui/rank/ui_rank_number.h"

namespace Pelorin::Match3::Views {

class FriendItemView : public RecyclingScrollerCell {
 public:
  engine::Ref<engine::SceneObject> _backGround;
  engine::Ref<engine::SceneObject> _selfCupBg;
  engine::Ref<engine::UiText> _uName;
  engine::Ref<engine::UiText> _uCup;
  engine::Ref<engine::UiText> _uRank;
  engine::Ref<UiRankNumber> _rankNumberView;
  engine::Ref<engine::UiImage> _uHead;
  engine::Ref<engine::Button> _btnChallenge;
  engine::Ref<engine::SceneObject> _btnUnChallenge;
  engine::Ref<engine::Button> _btnAsk;
  engine::Ref<engine::Button> _btnUnAsk;
  engine::Ref<engine::Button> _btnUserInfo;
  engine::Ref<Datas::SFriendMember> _memberData;
  engine::Ref<engine::Tween> _lateRecoveryChallenge;
  /// Compared when the challenge button comes back; nothing on the page changes it.
  std::int32_t Idx = 0;

  void ShowPlayerInfo(engine::Ref<Datas::SFriendMember> data, std::int32_t index);
  /// The player's own row, or a friend's.
  void UpdateState();
  void ShowChallengeBtn();
  void CloseChallengeBtn();

  /// Shows a downloaded picture if it is for the record shown now; destroys it otherwise.
  void OnPictureArrived(engine::Ref<engine::Sprite> sprite, const std::string& url);

  void Awake() override;
  void OnDestroy() override;

 private:
  void ShowHead(const std::string& icon);
  void OnClickChallenge();
  void KillRecovery();
  /// The picture shown came from a download and belongs to this row.
  bool _headIsDownloaded = false;
  void DropDownloadedHead();
};

}  // namespace Pelorin::Match3::Views
