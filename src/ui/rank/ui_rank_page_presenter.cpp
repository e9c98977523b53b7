/*
 * Switches the home page's ranking between three boards and loads them on demand. Awake finds the
 * boards and tabs and joins the tabs in a toggle group. Init runs the script, opens and loads the
 * global board, and wires the tabs last. From then on each tab's handler opens or closes its own
 * board, so one change of tab takes two handlers: one for the tab left and one for the tab chosen.
 */
#include "ui/rank/ui_rank_page_presenter.h"

#include <algorithm>
#include <array>

#include "core/lurvik_tools.h"
#include "core/signal_bus.h"
#include "engine/scene/scene_object.h"
#include "engine/script/patch.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/graphics/ui_text.h"
#include "home/home_parts.h"

namespace Pelorin::Match3::Presenters {

namespace {

namespace HomeParts = Views::HomeParts;
using Views::MonoBase;

void PlayClick() {
  if (Tools::SignalBus::OnPlayAudio) Tools::SignalBus::OnPlayAudio("AL_Normal_Click");
}

/// Shows or hides a board; a board the layout lacks is skipped.
void Show(const engine::Ref<MonoBase>& page, bool open) {
  if (!page) return;
  if (open) {
    page->Open();
  } else {
    page->Close();
  }
}

void SetOn(const engine::Ref<engine::Toggle>& toggle, bool on) {
  if (toggle) toggle->SetIsOn(on);
}

}  // namespace

void UIRankPagePresenter::Awake() {
  _globalRankPage = HomeParts::Find<Views::UIRankGlobalPage>(*this, "Board/Body/Pages/GlobalPage");
  _countryRankPage = HomeParts::Find<Views::UIRankCountryPage>(*this, "Board/Body/Pages/CountryPage");
  _teamRankPage = HomeParts::Find<Views::UIRankTeamPage>(*this, "Board/Body/Pages/TeamPage");
  _globalToggleGroup = HomeParts::Find<engine::Toggle>(*this, "Tabs/GlobalTab");
  _countryToggleGroup = HomeParts::Find<engine::Toggle>(*this, "Tabs/CountryTab");
  _teamToggleGroup = HomeParts::Find<engine::Toggle>(*this, "Tabs/TeamTab");
  // One tab on at a time, each showing its bar while it is.
  auto tabs = HomeParts::Object(*this, "Tabs");
  auto group = tabs ? tabs->AddComponent<engine::ToggleGroup>() : nullptr;
  for (const auto& tab : {_globalToggleGroup, _countryToggleGroup, _teamToggleGroup}) {
    if (!tab) continue;
    // Without a "Tabs" object there is no group: the tabs still get their bars, but nothing here
    // links them.
    if (group) tab->SetGroup(group);
    tab->graphic = HomeParts::Find<engine::UiImage>(*tab, "Selected");
  }
}

void UIRankPagePresenter::Init() {
  PATCHABLE(Init);
  CallLua("Init");
  // On the first Init the handlers are not assigned yet, so setting the starting state plays no
  // click and starts no load. That is why the boards and label colours are set by hand below.
  SetOn(_globalToggleGroup, true);
  SetOn(_countryToggleGroup, false);
  SetOn(_teamToggleGroup, false);
  // Hidden boards are initialised too, so a later tab change can open one and call ShowRank at
  // once.
  for (const engine::Ref<Views::UIRankPageBase>& page :
       std::array<engine::Ref<Views::UIRankPageBase>, 3>{_globalRankPage, _countryRankPage, _teamRankPage})
    if (page) page->Init();
  Show(_globalRankPage, true);
  Show(_countryRankPage, false);
  Show(_teamRankPage, false);
  RefreshLabelColor();
  _globalRankIsLoad = true;
  if (_globalRankPage) _globalRankPage->ShowRank();
  if (_globalToggleGroup)
    _globalToggleGroup->onValueChanged.Assign(this, &UIRankPagePresenter::OnGlobalToggle);
  if (_countryToggleGroup)
    _countryToggleGroup->onValueChanged.Assign(this, &UIRankPagePresenter::OnCountryToggle);
  if (_teamToggleGroup) _teamToggleGroup->onValueChanged.Assign(this, &UIRankPagePresenter::OnTeamToggle);
}

// The global tab leaves the colours to the tab that turns off beside it.
void UIRankPagePresenter::OnGlobalToggle(bool isOn) {
  if (isOn) PlayClick();
  // Going from country to global, this opens the global board, while OnCountryToggle(false) closes
  // the country board and recolours the labels.
  Show(_globalRankPage, isOn);
}

void UIRankPagePresenter::OnCountryToggle(bool isOn) {
  if (isOn) {
    PlayClick();
    Show(_countryRankPage, true);
    // The first choice of the tab loads the board; later ones just reopen it. The flag goes up
    // before ShowRank and even if the layout lacks the page.
    if (!_countryRankIsLoad) {
      _countryRankIsLoad = true;
      if (_countryRankPage) _countryRankPage->ShowRank();
    }
  } else {
    Show(_countryRankPage, false);
  }
  RefreshLabelColor();
}

void UIRankPagePresenter::OnTeamToggle(bool isOn) {
  if (isOn) {
    Show(_teamRankPage, true);
    PlayClick();
    if (!_teamRankIsLoad) {
      if (_teamRankPage) _teamRankPage->ShowRank();
      _teamRankIsLoad = true;
    }
  } else {
    Show(_teamRankPage, false);
  }
  RefreshLabelColor();
}

void UIRankPagePresenter::RefreshLabelColor() {
  PATCHABLE(RefreshLabelColor);
  const std::array<engine::Ref<engine::Toggle>, 3> tabs{_globalToggleGroup, _countryToggleGroup,
                                                        _teamToggleGroup};
  // With no tab on, the labels keep the colours they had instead of all turning pale.
  if (std::ranges::none_of(tabs, [](const auto& tab) { return tab && tab->IsOn(); })) return;
  const auto pale = ::Pelorin::Tools::LurvikTools::Instance()->HexToColor("#d0edf6");
  for (const auto& tab : tabs) {
    // A missing tab, or one with no text below it, is skipped and the rest are still coloured.
    auto label = tab ? tab->GetSceneObject()->GetComponentInChildren<engine::UiText>(true) : nullptr;
    if (!label) continue;
    const engine::Color color = tab->IsOn() ? engine::Color::White() : pale;
    label->color = {color.r, color.g, color.b, color.a};
  }
}

}  // namespace Pelorin::Match3::Presenters
