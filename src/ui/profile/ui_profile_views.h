// The profile card and the avatar and flag dialog with its two picker grids. Their
// behaviour is their scripts': the card's numbers, the pickers' single choice, and
// the requests that store a new picture or flag.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "config/config_resource_loader.h"
#include "config/datas/config_rows.h"
#include "engine/anim/animator.h"
#include "engine/render/sprite.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/graphics/ui_text.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/toggle.h"
#include "net/http_service.h"
#include "script_host/views/mono_base.h"
#include "script_host/views/recycling_scroller.h"
#include "ui/profile/change_avata_data.h"
#include "ui/profile/ui_picker_cells.h"

namespace Pelorin::Match3::Views {

/// The avatar picker: one list of items, four to a grid row.
class UIChangeAvataView : public MonoBase {
 public:
  std::vector<engine::Ref<Datas::ChangeAvataData>> _data;
  engine::Ref<RecyclingScroller> scroller;
  engine::Ref<UIAvataCells> cellViewPrefab;
  std::int32_t numberOfCellsPerRow = 4;
  std::function<void(bool, engine::Ref<Datas::AvataConfig>)> OnClickAvata;
  bool IsFirestOpen = false;
};

/// The flag picker: five to a grid row.
class UIChangeFlagView : public MonoBase {
 public:
  std::vector<engine::Ref<Datas::ChangeAvataData>> _data;
  engine::Ref<RecyclingScroller> scroller;
  engine::Ref<UIFlagCellIs> cellViewPrefab;
  std::int32_t numberOfCellsPerRow = 5;
  std::function<void(engine::Ref<Datas::FlagConfig>)> OnClickFalg;
  bool IsFirestOpen = false;
};

class UIChangeIconFlagView : public MonoBase {
 public:
  engine::Ref<engine::Sprite> UserIcon;
  engine::Ref<Services::HttpService> _httpService;
  engine::Ref<Services::ConfigResourceLoader> _resourceLoader;
  engine::Ref<engine::Button> _closeButton;
  engine::Ref<engine::Button> _okButton;
  engine::Ref<engine::UiText> _nameText;
  engine::Ref<engine::UiImage> _Flag;
  engine::Ref<engine::UiImage> _userIcom;
  engine::Ref<UIChangeFlagView> uIChangeFlagView;
  engine::Ref<UIChangeAvataView> uIChangeavataView;
  engine::Ref<engine::Toggle> _iconToggleGroup;
  engine::Ref<engine::Toggle> _flagToggleGroup;
  engine::Ref<Datas::FlagConfig> _selectFlagConfig;
  engine::Ref<Datas::AvataConfig> _selectAvataConfig;
};

/// A player's profile card; the player's own card leads to the name and picture dialogs.
class UIPlayerInfoView : public MonoBase {
 public:
  engine::Ref<engine::Sprite> UserIcon;
  engine::Ref<engine::Button> _closeButton;
  engine::Ref<engine::Button> _bgCloseButton;
  engine::Ref<engine::Button> _changeIconButton;
  engine::Ref<engine::Button> _changNameButton;
  engine::Ref<engine::UiText> _nameInput;
  engine::Ref<engine::UiText> _CupText;
  engine::Ref<engine::UiImage> _Flag;
  engine::Ref<engine::UiImage> _userIcom;
  engine::Ref<UIChangeIconFlagView> _uIChangeIconView;
  engine::Ref<engine::UiText> _starsEarned;
  engine::Ref<engine::UiText> _bestMoveScore;
  engine::Ref<engine::UiText> _winningGames;
  engine::Ref<engine::UiText> _longestWinStreak;
  engine::Ref<engine::UiText> _currentWinStreak;
  engine::Ref<engine::UiText> _gamePlayed;
  engine::Ref<engine::UiText> _bestGameScore;
  engine::Ref<engine::UiText> _averageScore;
  engine::Ref<engine::UiText> _winRateScore;
  engine::Ref<engine::Animator> InfoAnimator;
  /// A data request of the card is running (the card's script keeps it).
  bool _isRequestingUserData = false;

  void Init() override;
  void ShowPlayerInfo(const std::string& uid);
  void Open() override;
};

}  // namespace Pelorin::Match3::Views
