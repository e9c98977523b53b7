// The ranking screen: the three leaderboard pages behind three tabs, and the back
// button. Which page shows, and when a page first loads, is its script's.
#pragma once

#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/toggle.h"
#include "script_host/views/mono_base.h"
#include "ui/rank/ui_rank_pages.h"

namespace Pelorin::Match3::Views {

class UIRankView : public MonoBase {
 public:
  engine::Ref<UIRankGlobalPage> _globalRankPage;
  engine::Ref<UIRankCountryPage> _countryRankPage;
  engine::Ref<UIRankTeamPage> _teamRankPage;
  /// The page was asked to load while this screen lives.
  bool _globalRankIsLoad = false;
  bool _countryRankIsLoad = false;
  bool _teamRankIsLoad = false;
  engine::Ref<engine::Toggle> _globalToggleGroup;
  engine::Ref<engine::Toggle> _countryToggleGroup;
  engine::Ref<engine::Toggle> _teamToggleGroup;
  engine::Ref<engine::Button> _backBtn;

  void Init() override;
  /// Shows the screen, then hands over to its script.
  void Open() override;
  bool MobileBackDismiss() override;
  void Close() override;

  void Awake() override;
};

}  // namespace Pelorin::Match3::Views
