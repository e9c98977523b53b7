/*
 * Fills the staged matchmaking screen from the saved tutorial level and goes on to the battle
 * after a delay. `Init` has to run before `SetDefaultSize`, which does nothing until the rectangle
 * is stored. `Open` requests the loading screen, arms the delayed call and then fills in the texts
 * and the picture. The log steps 2003 to 2007 run from `Open` through `FadeGo2Battle`, so their
 * order follows the player's progress.
 */
#include "tutorial/views/ui_tutorial_search_view.h"

#include <fmt/format.h>

#include "battle/battle_scene.h"
#include "config/battle_resource_loader.h"
#include "config/config_resource_loader.h"
#include "core/defines.h"
#include "core/lurvik_tools.h"
#include "core/pl_debug.h"
#include "core/signal_bus.h"
#include "engine/script/patch.h"
#include "home/home_parts.h"
#include "platform/persistent_service.h"
#include "tutorial/tutorial_manager.h"

namespace Pelorin::Match3::Views {

using Tools::SignalBus;

namespace {

// The cups are shown exactly as written here, while the name is a key that is looked up first.
struct LevelTexts {
  const char* selfCups;
  const char* trainerCups;
  const char* trainerName;  // localisation key
};

// The trainer of each tutorial battle, by level (1 and 2).
constexpr LevelTexts kLevels[] = {
    {"0", "30", "guide.trainer.level1"},
    {"30", "60", "guide.trainer.level2"},
};

void LogTutorial(const char* id) {
  if (SignalBus::OnLogTutorial) SignalBus::OnLogTutorial(id);
}

std::int32_t TutorialLevel() { return Services::PersistentService::Instance()->LoadTutorialLevel(); }

}  // namespace

void UITutorialSearchView::Awake() {
  // Each side is a panel: its parts lie on the panel's body.
  if (!_opponentNameText) _opponentNameText = HomeParts::Find<engine::UiText>(*this, "Opponent/Body/Name");
  if (!_opponentCupText)
    _opponentCupText = HomeParts::Find<engine::UiText>(*this, "Opponent/Body/Cups/Value");
  if (!_selfCupText) _selfCupText = HomeParts::Find<engine::UiText>(*this, "Self/Body/Cups/Value");
  if (!_opponentAvatarImage)
    _opponentAvatarImage = HomeParts::Find<engine::UiImage>(*this, "Opponent/Body/Avatar/Icon");
}

void UITutorialSearchView::Init() {
  PATCHABLE(Init);
  _rtsfm = engine::RefCast<engine::RectTransform>(Owner().GetTransform());
}

// Zero offsets lay the edges on the anchors, so the size that results depends on the anchors set
// in the layout.
void UITutorialSearchView::SetDefaultSize() {
  PATCHABLE(SetDefaultSize);
  if (!_rtsfm) return;
  _rtsfm->SetOffsetMin({0.0f, 0.0f});
  _rtsfm->SetOffsetMax({0.0f, 0.0f});
  _rtsfm->SetLocalScale({1.0f, 1.0f, 1.0f});
}

// Level 2 gives screen 2; any other value, such as 0 or 3, gives screen 1.
std::string UITutorialSearchView::LoadingAddress(std::int32_t tutorialLevel) {
  return fmt::format(fmt::runtime(Datas::Defines::Format::LoadingTutorialName), tutorialLevel == 2 ? 2 : 1);
}

void UITutorialSearchView::Open() {
  PATCHABLE(Open);
  MonoBase::Open();
  const std::int32_t level = TutorialLevel();
  LogTutorial("2003");
  Services::BattleResourceLoader::Instance()->LoadLoadingPrefab(LoadingAddress(level), nullptr);
  LogTutorial("2004");
  // Bound to nothing: closing the view again does not cancel the battle.
  engine::Weak<UITutorialSearchView> weak(this);
  // The weak reference lets the view be destroyed during the pause. The battle then starts
  // directly, without the log steps and the release of resources that `FadeGo2Battle` does.
  Pelorin::Tools::LurvikTools::Instance()->DOLateExec(_lastDuration, [weak] {
    if (auto view = weak.Lock())
      view->FadeGo2Battle();
    else
      Controllers::BattleScene::StartBattle();
  });
  ShowLevelTexts(level);
  const bool stickMan = Managers::TutorialManager::Instance()->IsStickManTutorial;
  if (!_opponentAvatarImage) return;
  // The layout's own picture stays when the image cannot be had.
  if (auto icon = Services::ConfigResourceLoader::Instance()->GetDefaultImage(stickMan ? "TutoriaIcon131"
                                                                                       : "TutoriaIcon101"))
    _opponentAvatarImage->sprite = icon;
}

// The check also guards the table index: level 2 reads entry 1, with 30 cups against 60. Other
// levels keep the layout's texts.
void UITutorialSearchView::ShowLevelTexts(std::int32_t tutorialLevel) {
  if (tutorialLevel != 1 && tutorialLevel != 2) return;
  const auto& texts = kLevels[tutorialLevel - 1];
  if (_selfCupText) _selfCupText->SetText(texts.selfCups);
  if (_opponentCupText) _opponentCupText->SetText(texts.trainerCups);
  if (_opponentNameText)
    _opponentNameText->SetText(
        Pelorin::Tools::LurvikTools::Instance()->GetLocalizedString(texts.trainerName));
}

// Plays no fade itself. The resource handles are released before the battle scene is started, and
// the log steps around the release show how far the change of scene got.
void UITutorialSearchView::FadeGo2Battle() {
  PATCHABLE(FadeGo2Battle);
  Pelorin::Tools::PLDebug::Log("FadeGo2Battle");
  LogTutorial("2005");
  Services::ConfigResourceLoader::Instance()->ReleaseResHandles();
  LogTutorial("2006");
  LogTutorial("2007");
  // The battle scene takes the place of the home page; its flow sets the tutorial up.
  Controllers::BattleScene::StartBattle();
}

}  // namespace Pelorin::Match3::Views
