// A battle board with what a hero view reaches: the controller, the driver and its
// presenters, board input, the utility component and the battle session, both
// players' records, and a record of the hub slots a skill raises.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "battle/battle_records.h"
#include "battle/match3_controller.h"
#include "battle/net_service.h"
#include "battle/sent_operations.h"
#include "board_view/cell_board_fixture.h"
#include "content_scripts.h"
#include "core/input_manager.h"
#include "core/lurvik_tools.h"
#include "core/random_tool.h"
#include "core/signal_bus.h"
#include "engine/anim/animator.h"
#include "heroes/base_skill_view.h"
#include "heroes/scripted_hero_views.h"
#include "heroes/worm_view.h"
#include "script_host/lua_env_manager.h"

namespace Pelorin::Match3::Testing {

class HeroTest : public CellBoardTest {
 protected:
  using SignalBus = Tools::SignalBus;

  void SetUp() override {
    CellBoardTest::SetUp();
    Pelorin::Tools::LurvikTools::Instance();
    input = engine::SceneObject::Create("InputManager", controller->GetSceneObject()->GetTransform())
                ->AddComponent<InputManager>();
    Datas::BattleInfo::UserInfo = engine::MakeRef<Datas::PlayerData>();
    Datas::BattleInfo::UserInfo->UserId = "me";
    Datas::BattleInfo::OpInfo = engine::MakeRef<Datas::PlayerData>();
    Datas::BattleInfo::OpInfo->UserId = "robot";
    Datas::BattleInfo::GenInfo = engine::MakeRef<Datas::BattleGenInfo>();
    Datas::BattleInfo::GenInfo->SidePlayer = "me";
    net = Services::NetService::Instance();
    net->PlayType = Types::PlayType::LocalAI;
    driver->_netService = net;
    Record("OnFinish", SignalBus::OnFinish);
    Record("OnNext", SignalBus::OnNext);
    Record("OnCancelSkill", SignalBus::OnCancelSkill);
    Record("OnHigherMusic", SignalBus::OnHigherMusic);
    Record("OnSkillFinish", SignalBus::OnSkillFinish);
    Record("OnContinueTime", SignalBus::OnContinueTime);
    Record("OnPauseTime", SignalBus::OnPauseTime);
  }
  void TearDown() override {
    if (std::exchange(_scripts, false)) OrlamEngine::Lua::LuaEnvManager::DestroyInstance();
    for (auto* slot : _recorded) slot->Clear();
    SignalBus::OnContinueSkill.Clear();
    SignalBus::OnOpCardNeedOperation.Clear();
    SignalBus::OnPlayAudio.Clear();
    SignalBus::OnPlayBattleRoleMusic.Clear();
    Datas::BattleInfo::Reset();
    net->PlayType = Types::PlayType::None;
    CellBoardTest::TearDown();
  }

  /// Makes the opponent the mover (the robot, unless the battle is made a network one).
  void OpponentsTurn() { Datas::BattleInfo::GenInfo->SidePlayer = "robot"; }

  /// A hero view of class `T` on an object of its own, set up for `cardId`.
  template <class T>
  engine::Ref<T> MakeHero(std::int32_t cardId = 101) {
    auto object = engine::SceneObject::Create("Role_" + std::to_string(cardId));
    auto view = object->AddComponent<T>();
    view->Init(cardId, 0);
    return view;
  }

  /// The scripted heroes' scripts and what they require, in the pack as the game ships
  /// them; a test that adds them starts the script environment with `StartHeroScripts`.
  static void AddHeroScripts(std::vector<zintaro::testing::PackFile>& files) {
    auto add = [&files](const std::string& module, const std::string& text) {
      files.push_back({module + ".txt", "script", {"LuaScripts"}, text});
    };
    add("Boot", "require('Game/ScriptInstances')\nreturn {}");
    for (const char* module :
         {"Game/ScriptInstances", "Game/Card/CardManager", "Game/Card/BaseSkillView", "Game/Card/SkillSteps",
          "Game/Card/PaintPotView", "Game/Card/SweepView", "Game/Card/DreamerView", "Game/Card/VoltageView",
          "Game/Card/WandView", "Game/Card/MissileView"})
      add(module, zintaro::testing::ContentScript(module).value());
  }
  void StartHeroScripts() {
    OrlamEngine::Lua::LuaEnvManager::CreateInstance()->Startup("Boot", {});
    _scripts = true;
  }

  /// A scripted hero as its layout makes it: `parts` puts the template parts under its
  /// object before the view wakes, finds them and binds its script, which copies them.
  template <class T>
  engine::Ref<T> MakeScriptedHero(std::int32_t cardId,
                                  const std::function<void(const engine::Ref<engine::Transform>&)>& parts) {
    if (!_scripts) StartHeroScripts();
    auto object = engine::SceneObject::Create("Role_" + std::to_string(cardId));
    object->SetActive(false);
    parts(object->GetTransform());
    auto view = object->AddComponent<T>();
    object->SetActive(true);
    view->Init(cardId, 0);
    return view;
  }
  /// The scripted hero whose name `name` begins with, with its template parts; null for
  /// a compiled hero.
  engine::Ref<Views::BaseSkillView> MakeScriptedHero(const std::string& name) {
    using Root = engine::Ref<engine::Transform>;
    if (name.starts_with("PaintPot"))
      return MakeScriptedHero<Views::PaintPotView>(105, [](const Root& root) {
        TemplatePart(root, "NotePos");
        TemplatePart(root, "Color3Note");
      });
    if (name.starts_with("Sweep") || name.starts_with("Dreamer")) {
      const auto smoke = [](const Root& root) {
        TemplatePart(root, "Smoke")->AddComponent<engine::Animator>();
      };
      if (name.starts_with("Sweep")) return MakeScriptedHero<Views::SweepView>(106, smoke);
      return MakeScriptedHero<Views::DreamerView>(107, smoke);
    }
    if (name.starts_with("Voltage"))
      return MakeScriptedHero<Views::VoltageView>(108, [](const Root& root) { TemplatePart(root, "Mark"); });
    if (name.starts_with("Wand"))
      return MakeScriptedHero<Views::WandView>(109, [](const Root& root) {
        TemplatePart(root, "FlyFX");
        TemplatePart(root, "HitFX");
      });
    if (name.starts_with("Missile"))
      return MakeScriptedHero<Views::MissileView>(110,
                                                  [](const Root& root) { TemplatePart(root, "Football"); });
    return nullptr;
  }

  /// An inactive template part named `name` under `root`.
  static engine::Ref<engine::SceneObject> TemplatePart(const engine::Ref<engine::Transform>& root,
                                                       const std::string& name) {
    auto part = engine::SceneObject::Create(name, root);
    part->SetActive(false);
    return part;
  }

  /// The worm as its layout makes it: the marker and the road over a 7 x 7 grid.
  engine::Ref<Views::WormView> MakeWorm(bool threaded = true) {
    auto object = engine::SceneObject::Create("Role_118");
    auto horse = engine::SceneObject::Create("Horse", object->GetTransform());
    horse->SetActive(false);
    auto road = engine::SceneObject::Create("Road", object->GetTransform());
    auto builder = road->AddComponent<Views::CreateRoad>();
    auto tiles = engine::SceneObject::Create("Tiles", road->GetTransform());
    tiles->SetActive(false);
    builder->_tileManager = tiles->AddComponent<Views::TileManager>();
    builder->_tileManager->gridX = builder->_tileManager->gridY = 7;
    builder->_tileManager->threading = threaded;
    auto view = object->AddComponent<Views::WormView>();
    view->Init(118, 0);
    return view;
  }

  int Raised(const std::string& slot) const {
    auto it = raised.find(slot);
    return it == raised.end() ? 0 : it->second;
  }

  /// The items' colours row by row as letters ('_' empty), to compare boards.
  std::string Picture() const {
    std::string picture;
    for (int y = 0; y < grid->Height; ++y) {
      if (y) picture += '/';
      for (int x = 0; x < grid->Width; ++x) {
        auto item = At(x, y)->MatchItem;
        picture += item ? static_cast<char>('a' + static_cast<int>(item->ColorType) -
                                            static_cast<int>(Types::ColorType::Color1))
                        : '_';
      }
    }
    return picture;
  }

  engine::Ref<InputManager> input;
  engine::Ref<Services::NetService> net;
  /// What the skills send to the opponent, counted instead of sent.
  SentOperations sent;
  std::map<std::string, int> raised;

 private:
  void Record(const std::string& name, engine::Event<void()>& slot) {
    slot.Add([this, name] { ++raised[name]; });
    _recorded.push_back(&slot);
  }
  std::vector<engine::Event<void()>*> _recorded;
  bool _scripts = false;
};

}  // namespace Pelorin::Match3::Testing
