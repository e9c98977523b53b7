// The home page's ranking tab: the same three leaderboards as the ranking screen, behind
// three tabs. The global board shows and loads at start; another loads the first time
// its tab is chosen; the chosen tab's label is white and the others a pale blue.
#pragma once

#include "engine/ui/widgets/toggle.h"
#include "script_host/views/mono_base.h"
#include "ui/rank/ui_rank_pages.h"

namespace Pelorin::Match3::Presenters {

class UIRankPagePresenter : public Views::MonoBase {
 public:
  engine::Ref<Views::UIRankGlobalPage> _globalRankPage;
  engine::Ref<Views::UIRankCountryPage> _countryRankPage;
  engine::Ref<Views::UIRankTeamPage> _teamRankPage;
  engine::Ref<engine::Toggle> _globalToggleGroup;
  engine::Ref<engine::Toggle> _countryToggleGroup;
  engine::Ref<engine::Toggle> _teamToggleGroup;
  /// The board has been asked to load while the page lives.
  bool _globalRankIsLoad = false;
  bool _countryRankIsLoad = false;
  bool _teamRankIsLoad = false;

  /// The script's "Init", then the global board shown and loaded, the tabs wired.
  void Init() override;
  /// The chosen tab's label white, the others "#d0edf6"; nothing with no tab on.
  void RefreshLabelColor();

  void Awake() override;

 private:
  void OnGlobalToggle(bool isOn);
  void OnCountryToggle(bool isOn);
  void OnTeamToggle(bool isOn);
};

}  // namespace Pelorin::Match3::Presenters
