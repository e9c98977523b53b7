// The compiled side of the two first-run battles against the trainer: the tutorial's
// home page and its staged search, the card-choice hint before the second battle, the
// set-up of both players, the fixed board seed and the trainer robot, the welcome
// dialogue, the tips after the player's first matches, the move hints and the colour
// help of the first battle. It lives on a kept object across scenes; the scripts call
// its entry points and, during a battle, the battle scripts drive it through the hub.
#pragma once

#include <cstdint>
#include <string>

#include <glm/vec3.hpp>

#include "board/board_types.h"
#include "board/match_records.h"
#include "core/singleton.h"
#include "engine/routine/routine.h"
#include "engine/scene/transform.h"
#include "engine/ui/rect_transform.h"

namespace Pelorin::Match3::Services {
class NetService;
}
namespace Pelorin::Match3::Utilities {
class RobotDetect;
}
namespace OrlamEngine::Lua {
class LuaObjectBehaviour;
}
namespace Pelorin::Match3::Views {
class CellView;
class HintView;
class TutorialDialogueView;
class TutorialGameTipView;
class UITutorialMainPageView;
class UITutorialSearchView;
}  // namespace Pelorin::Match3::Views

namespace Pelorin::Match3::Presenters {

class TutorialPresenter : public Pelorin::Tools::ComponentSingleton<TutorialPresenter> {
 public:
  static engine::Ref<TutorialPresenter> Instance() { return ComponentSingleton::Instance(); }

  // The layouts the presenter makes its views from.
  std::string TutorialDialogueViewAddress = "tutorial/TutorialDialogueView.lua";
  std::string TutorialGameTipViewAddress = "tutorial/TutorialGameTipView.lua";
  std::string MainPageAddress = "tutorial/UITutorialMainPageView.lua";
  std::string SearchAddress = "tutorial/UITutorialSearchView.lua";
  std::string HintAddress = "tutorial/HintView.lua";
  std::string EnergyCoverAddress = "tutorial/EnergyCover.lua";
  std::string CardHintCanvasAddress = "tutorial/CardHintCanvas.lua";

  /// The hand the battles and the card choice show.
  engine::Ref<Views::HintView> _hint;

  void Init();
  void InitPages(engine::Ref<engine::Transform> homePageTsfm, engine::Ref<engine::Transform> SearchParent);
  engine::Ref<OrlamEngine::Lua::LuaObjectBehaviour> GetMainPageLuaObjectBehaviour();
  void InitEvents();
  void ResetEvents();
  /// Once the first run is over: the presenter that may still live clears its hub
  /// handlers and goes; nothing is made when none lives.
  static void ReleaseAfterFirstRun();
  /// The battle scripts' way to raise the hub's first-match events, whose match record
  /// scripts cannot pass through the hub themselves; false when the slot has no handler.
  static bool RaiseOn1stMatch3(engine::Ref<Datas::MatchCombo> combo);
  static bool RaiseOn1stMatchSpecial(engine::Ref<Datas::MatchCombo> combo);

  // ---- The tutorial home page.
  void ShowMainPage();
  void HandlePlay();
  void ShowSearch();
  ZIN_HIDDEN engine::Routine OpenSelectCardHint();
  /// The short way from the first loading screen into battle 1.
  void Direct2Tutorial1();

  // ---- The battles.
  void ResetAIOpponent();
  void ResetUserAndOther();
  void SetRobotLevelAndHintLevel();
  void ResetRole();
  void PlayWelcome();
  ZIN_HIDDEN engine::Routine IELateOpen();
  void ShowHint();
  void ShowHint(glm::vec3 pos);
  engine::Ref<Views::TutorialGameTipView> GetTutorialGameTip();
  void Match3Tip(engine::Ref<Datas::MatchCombo> combo);
  void MatchSpecialTip(engine::Ref<Datas::MatchCombo> combo);
  void StopHint();
  ZIN_HIDDEN void OnPreItemCreated(engine::Ref<Views::CellView> cell, Types::ItemType& itemType,
                                   Types::ColorType& colorType, Types::Direction& direction, int x, int y,
                                   bool isFirst);

  /// Items made within this many seconds of the last chosen colour share it.
  static constexpr double kColorHelpSeconds = 0.1;
  /// The colour help's choice for an item made at `nowSeconds`: the last colour within
  /// `kColorHelpSeconds` of the last choice, otherwise `draw()` (Color1 to Color5).
  ZIN_HIDDEN Types::ColorType HelpColor(double nowSeconds, const std::function<Types::ColorType()>& draw);

 private:
  engine::Ref<engine::SceneObject> Make(const std::string& address,
                                        const engine::Ref<engine::Transform>& parent);
  /// The hand under `parent`, so that its world positions are those of what it points at.
  void PlaceHint(const engine::Ref<engine::Transform>& parent);
  engine::Ref<engine::Transform> BattleFrontCanvas() const;
  void SetUpLevel1();
  void SetUpLevel2();
  void ResumeBattle(const std::string& event);
  static std::int32_t TutorialLevel();

  engine::Ref<Services::NetService> _netService;
  engine::Ref<Views::TutorialDialogueView> _tutorialDialog;
  engine::Weak<Views::TutorialGameTipView> _tutorialGameTip;
  engine::Ref<Views::UITutorialMainPageView> _mainPage;
  engine::Ref<Views::UITutorialSearchView> _search;
  engine::Ref<engine::RectTransform> _blueEnergyPnl;
  engine::Ref<engine::RectTransform> _redEnergyPnl;
  engine::Ref<engine::SceneObject> _cardHintCanvas;
  engine::Ref<Utilities::RobotDetect> _robotDetect;
  bool _isSpecialTip = false;
  /// Seconds of game time of the colour help's last choice; far in the past at first.
  double _preCreateTime = -1.0e9;
  Types::ColorType _preItemColor = Types::ColorType::None;
};

}  // namespace Pelorin::Match3::Presenters
