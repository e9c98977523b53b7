// One row of a ranking list: a player or a team, drawn by the row's script. The
// compiled part keeps what the row shows, the row's click, and the ownership of a
// downloaded player picture: a picture that arrives after the row moved on to
// another player is dropped, and a downloaded one is destroyed with the row.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/graphics/ui_text.h"
#include "engine/ui/widgets/button.h"
#include "net/i_post_task.h"
#include "records/rank_records.h"
#include "script_host/views/recycling_scroller.h"
#include "ui/rank/ui_rank_number.h"

namespace Pelorin::Match3::Views {

class UIRankListItemView : public RecyclingScrollerCell {
 public:
  engine::Ref<engine::SceneObject> _teamView;
  engine::Ref<engine::SceneObject> _playerView;
  engine::Ref<engine::UiText> _indexText;
  engine::Ref<engine::UiText> _tNameText;
  engine::Ref<engine::UiText> _tStarText;
  engine::Ref<engine::SceneObject> _tLastSeason;
  engine::Ref<engine::UiImage> _tIconImage;
  engine::Ref<engine::Button> _tSlectBtn;
  engine::Ref<engine::UiText> _pNameText;
  engine::Ref<engine::UiText> _pTeamNameText;
  engine::Ref<engine::UiText> _pCupText;
  engine::Ref<engine::UiImage> _pIconImage;
  engine::Ref<engine::Button> _pSlectBtn;
  engine::Ref<engine::UiImage> _pIflag;
  engine::Ref<engine::SceneObject> _otherBg;
  engine::Ref<engine::SceneObject> _selfBg;
  engine::Ref<Datas::ResultPlayerRank> PlayerRank;
  engine::Ref<Datas::ResultTeamRank> TeamRank;
  engine::Ref<UiRankNumber> _rankNumberView;
  std::int32_t Itemindex = 0;
  engine::Ref<engine::Sprite> _rankBg;
  engine::Ref<engine::Sprite> _teamRankBg;
  std::vector<engine::Ref<engine::Sprite>> _rankBgArray;
  std::function<void(engine::Ref<Datas::ResultPlayerRank>)> OnClickPlayerIteam;
  std::function<void(engine::Ref<Datas::ResultTeamRank>)> OnClickTeamIteam;
  /// The player and the team of the row shown; the row's script sets them.
  std::string uid;
  std::int64_t tid = 0;
  /// The player picture was made from a download and belongs to this row.
  bool _isUrlImg = false;
  engine::Ref<::Pelorin::Tools::IPostTask> loadIconPostTask;

  void ShowPlayerInfo(engine::Ref<Datas::ResultPlayerRank> rank, std::int32_t index);
  void ShowTeamInfo(engine::Ref<Datas::ResultTeamRank> rank, std::int32_t index);
  void updateInfo();
  void UpdateFlag(engine::Ref<engine::Sprite> sprite);
  /// Applies a player picture, unless it came for another row than the one shown.
  void UpdatePlayerIcon(engine::Ref<engine::Sprite> sprite, const std::string& url);
  /// Destroys a downloaded picture the row holds (never one of the game's own).
  void ClearTexture();

  void Awake() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void OnPlayerClicked();
  void OnTeamClicked();
};

}  // namespace Pelorin::Match3::Views
