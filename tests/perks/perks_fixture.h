// A battle board with the perk buttons: the perks presenter with its four slots and
// front layer in a canvas, the board's input, the HUD's input flag open, the battle's
// flow waiting for the move (it can go on to a drop and back), and perk layouts made
// in code, one a perk id, each holding the view class the id names. `ScriptedPerksTest`
// adds every perk's view and the scripts a perk view runs.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "battle/battle_records.h"
#include "battle/config_state_manager.h"
#include "battle/net_service.h"
#include "battle/sent_operations.h"
#include "board_view/cell_board_fixture.h"
#include "config/battle_resource_loader.h"
#include "content_scripts.h"
#include "core/input_manager.h"
#include "core/signal_bus.h"
#include "engine/ai/behaviour_graph.h"
#include "engine/anim/animator.h"
#include "engine/assets/layout_asset.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/widgets/button.h"
#include "perks/base_perks_view.h"
#include "perks/perks_presenter.h"
#include "perks/views/bomb_delivery_view.h"
#include "perks/views/create_lightnings_view.h"
#include "perks/views/detonator_view.h"
#include "perks/views/double_score_view.h"
#include "perks/views/explode_column_view.h"
#include "perks/views/free_move_view.h"
#include "perks/views/hammer_view.h"
#include "perks/views/mini_mastermind_view.h"
#include "perks/views/mini_wand_view.h"
#include "perks/views/shuffle_view.h"
#include "perks/views/star_maker_view.h"
#include "perks/views/teleport_view.h"
#include "script_host/lua_env_manager.h"
#include "ui/battle_hud/ui_battle_presenter.h"

namespace Pelorin::Match3::Testing {

/// The perks' ids, as the perk table numbers them.
constexpr std::int32_t kHammer = 201, kShuffle = 202, kColumn = 203, kDetonator = 205, kTeleport = 206,
                       kGemMaker = 208, kMiniWand = 209, kMastermind = 210, kBomb = 211, kLightning = 212,
                       kFreeMove = 213, kDoubleScore = 214;

/// A perk button made in code: root with animator, "Button" with its icon, a tip.
class CodePerksLayout : public engine::LayoutAsset {
 public:
  using Make = std::function<void(engine::SceneObject&)>;
  // The callback is kept, not run here: Instantiate calls it once for each button made, so one
  // registered layout can serve both players' slots when they hold the same perk.
  CodePerksLayout(std::int32_t id, Make addView) : _id(id), _addView(std::move(addView)) {}
  // Builds the whole button under a root that is switched off first and switched on last. Nothing
  // in it is active until the animator, button, icon, tip and view are all in place. A null parent
  // is allowed and leaves the root unparented.
  engine::Ref<engine::SceneObject> Instantiate(const engine::Ref<engine::Transform>& parent) override {
    auto root = engine::SceneObject::CreateWith<engine::RectTransform>("Perks_" + std::to_string(_id));
    root->SetActive(false);
    if (parent) root->GetTransform()->SetParent(parent, false);
    root->AddComponent<engine::Animator>();
    auto button = engine::SceneObject::CreateWith<engine::RectTransform>("Button", root->GetTransform());
    button->AddComponent<engine::UiImage>();
    button->AddComponent<engine::Button>();
    engine::SceneObject::CreateWith<engine::RectTransform>("Icon", button->GetTransform())
        ->AddComponent<engine::UiImage>();
    engine::SceneObject::CreateWith<engine::RectTransform>("Tip", root->GetTransform())
        ->AddComponent<engine::UiText>();
    // Runs while the root is still inactive, so the perk id and free flag that the callback writes
    // are set before the view first becomes active.
    _addView(*root);
    root->SetActive(true);
    return root;
  }

 private:
  std::int32_t _id;
  Make _addView;
};

/// A plain item as the battle's templates make it, for item keys the board's content lacks.
class CodeItemLayout : public engine::LayoutAsset {
 public:
  // Sets neither item type nor colour, which is why the same class can stand for every key it is
  // registered under.
  engine::Ref<engine::SceneObject> Instantiate(const engine::Ref<engine::Transform>& parent) override {
    auto root = engine::SceneObject::Create("Item", parent);
    engine::SceneObject::Create("ItemSprite", root->GetTransform())->AddComponent<engine::SpriteRenderer>();
    return root;
  }
};

// Holds the wiring but registers no perk layouts itself. A test calls Layout for an id first, then
// Loadout to put that id in a slot, and only then uses the views the presenter holds.
class PerksTest : public CellBoardTest {
 protected:
  using Net = Services::NetService;
  using BattleInfo = Datas::BattleInfo;

  void SetUp() override {
    CellBoardTest::SetUp();
    // The letter at column x, row y is number (x + y) mod 4, so no two side-by-side or stacked
    // cells share a colour and the board starts without a match. At x=3, y=2 that is 5 mod 4 = 1,
    // a 'b'. Colours e and f do not occur.
    Board({"abcdab", "bcdabc", "cdabcd", "dabcda", "abcdab", "bcdabc"});
    // The specials the perks make.
    auto loader = Services::BattleResourceLoader::Instance();
    // Two types times six colours gives twelve keys. The colour is counted up from Color1, so c =
    // 0 is Color1 and c = 5 is Color6.
    for (auto type : {Types::ItemType::Bomb, Types::ItemType::Lightning})
      for (int c = 0; c < 6; ++c)
        loader->ItemPrefabDict.Set(
            Services::BattleResourceLoader::GetItemKey(
                type, static_cast<Types::ColorType>(static_cast<int>(Types::ColorType::Color1) + c), true),
            engine::MakeRef<CodeItemLayout>());
    BattleInfo::UserInfo = engine::MakeRef<Datas::PlayerData>();
    BattleInfo::UserInfo->UserId = "me";
    BattleInfo::OpInfo = engine::MakeRef<Datas::PlayerData>();
    BattleInfo::OpInfo->UserId = "robot";
    BattleInfo::GenInfo = engine::MakeRef<Datas::BattleGenInfo>();
    // Has to follow the creation of GenInfo, because SetTurn writes through that pointer.
    SetTurn(true);
    // A test that feeds in a peer's picks itself switches this to NetPlayer, so that no robot
    // picks for the opponent.
    Net::Instance()->PlayType = Types::PlayType::LocalAI;
    driver->_netService = Net::Instance();
    driver->BattleStoredData = engine::MakeRef<Datas::BattleStoredData>();
    input = engine::SceneObject::Create("InputManager", controller->GetSceneObject()->GetTransform())
                ->AddComponent<InputManager>();
    driver->_inputManager = input;
    driver->_match3Controller = controller;
    hud = engine::SceneObject::CreateWith<engine::RectTransform>("Hud")
              ->AddComponent<Presenters::UIBattlePresenter>();
    hud->IsUIInputAvailable = true;
    // The graph starts in CheckInputState, so a test can send "Drop" straight away. From
    // IsDroppingState only "Input" leads back, so tests send the two events alternately.
    flow = engine::MakeRef<engine::BehaviourGraph>();
    flow->AddState("CheckInputState");
    flow->AddState("IsDroppingState");
    flow->AddTransition("CheckInputState", "Drop", "IsDroppingState");
    flow->AddTransition("IsDroppingState", "Input", "CheckInputState");
    flow->Start();
    controller->FsmOwner = flow;
    controller->UIBattlePresenter = hud;
    auto root = engine::SceneObject::CreateWith<engine::RectTransform>("Perks");
    // The root stays inactive while its slots are made, and the presenter is added after them, so
    // the children already exist when the presenter becomes active.
    root->SetActive(false);
    for (const char* slot : {"UserPerks1", "UserPerks2", "OpPerks1", "OpPerks2", "Front"})
      engine::SceneObject::CreateWith<engine::RectTransform>(slot, root->GetTransform());
    perks = root->AddComponent<Presenters::PerksPresenter>();
    root->SetActive(true);
    controller->PerksPresenter = perks;
    // Comes after the controller has its flow, HUD and presenter, so the wiring is complete when
    // the presenter initialises.
    perks->Init();
    // These handlers capture the fixture and sit in static signals that outlive it, so TearDown
    // has to clear them, or a later test would call into a destroyed fixture.
    Tools::SignalBus::OnPerks.Add([this] { ++events["Perks"]; });
    Tools::SignalBus::OnFinish.Add([this] { ++events["Finish"]; });
    Tools::SignalBus::OnBack.Add([this] { ++events["Back"]; });
    Tools::SignalBus::OnContinueTime.Add([this] { ++events["ContinueTime"]; });
    Tools::SignalBus::OnPauseTime.Add([this] { ++events["PauseTime"]; });
  }
  // Undoes the static state first and leaves the board to the base class last, the reverse of
  // SetUp.
  void TearDown() override {
    for (auto* slot :
         {&Tools::SignalBus::OnPerks, &Tools::SignalBus::OnFinish, &Tools::SignalBus::OnBack,
          &Tools::SignalBus::OnContinueTime, &Tools::SignalBus::OnPauseTime, &Tools::SignalBus::OnNext})
      slot->Clear();
    Tools::SignalBus::OnOpPerksNeedOperation.Clear();
    Tools::SignalBus::OnPlayAudio.Clear();
    Managers::ConfigStateManager::Instance()->FinishPerks();
    BattleInfo::Reset();
    Net::Instance()->PlayType = Types::PlayType::None;
    CellBoardTest::TearDown();
  }

  // The turn is held as a player id, so these two strings must stay equal to the UserId values
  // given in SetUp.
  void SetTurn(bool own) { BattleInfo::GenInfo->SidePlayer = own ? "me" : "robot"; }

  /// Registers the layout "Perks_<id>" whose view is `V`.
  template <class V>
  void Layout(std::int32_t id, bool free = false) {
    // The id and flag are captured by value because the callback runs when a button is
    // instantiated, after this function has returned.
    auto layout = engine::MakeRef<CodePerksLayout>(id, [id, free](engine::SceneObject& root) {
      auto view = root.AddComponent<V>();
      view->_perksId = id;
      view->_isFree = free;
    });
    // The key joins the prefix and the number, so id 213 is stored as "Perks_213".
    Services::BattleResourceLoader::Instance()->PerksPrefabDict.Set("Perks_" + std::to_string(id), layout);
  }

  /// Gives the players their slots (0: empty) and makes the views.
  void Loadout(std::int32_t user1, std::int32_t user2, std::int32_t op1, std::int32_t op2,
               bool unlocked = true) {
    // Both slots of both players get the same unlocked flag; a test that needs them to differ has
    // to change the records itself.
    auto set = [unlocked](const engine::Ref<Datas::PlayerData>& p, std::int32_t a, std::int32_t b) {
      p->Perks1Id = a, p->Perks2Id = b, p->IsPerks1Unlocked = unlocked, p->IsPerks2Unlocked = unlocked;
    };
    set(BattleInfo::UserInfo, user1, user2);
    set(BattleInfo::OpInfo, op1, op2);
    // Takes no arguments, so the ids must be in the player records before this call.
    perks->CreatePerks();
  }

  /// A press on the perk's button.
  static void Press(const engine::Ref<Views::BasePerksView>& view) { view->GetBtn()->Press(); }

  engine::Ref<InputManager> input;
  engine::Ref<Presenters::UIBattlePresenter> hud;
  engine::Ref<engine::BehaviourGraph> flow;
  engine::Ref<Presenters::PerksPresenter> perks;
  // Counts by signal name. Reading a name that was never raised gives 0, and a test that loops
  // over perks clears the map between rounds.
  std::map<std::string, int> events;
  // Its counts keep running through a test, so a loop notes the count beforehand and compares
  // against that.
  SentOperations sent;
};

/// The perk buttons with every perk's view, and the scripts a perk view runs: the
/// hammer's, as the pack ships it, and what binds a perk to its script.
class ScriptedPerksTest : public PerksTest {
 protected:
  // Boot is a small inline script that loads Game/ScriptInstances and returns an empty table. The
  // other two are read from the content, and value() throws if one is not found.
  void AddTemplates(std::vector<zintaro::testing::PackFile>& files) override {
    files.push_back({"Boot.txt", "script", {"LuaScripts"}, "require('Game/ScriptInstances')\nreturn {}"});
    for (const char* module : {"Game/ScriptInstances", "Game/Perks/HammerView"})
      files.push_back({std::string(module) + ".txt",
                       "script",
                       {"LuaScripts"},
                       zintaro::testing::ContentScript(module).value()});
  }
  void SetUp() override {
    PerksTest::SetUp();
    // "Boot" names the script added in AddTemplates, so the two names must change together.
    OrlamEngine::Lua::LuaEnvManager::CreateInstance()->Startup("Boot", {});
    // Only the hammer and the shuffle are registered as free; the rest take the default of false.
    // This registers layouts only, and no button exists until Loadout.
    Layout<Views::HammerView>(kHammer, true);
    Layout<Views::ShuffleView>(kShuffle, true);
    Layout<Views::ExplodeColumnView>(kColumn);
    Layout<Views::DetonatorView>(kDetonator);
    Layout<Views::TeleportView>(kTeleport);
    Layout<Views::StarMakerView>(kGemMaker);
    Layout<Views::MiniWandView>(kMiniWand);
    Layout<Views::MiniMastermindView>(kMastermind);
    Layout<Views::BombDeliveryView>(kBomb);
    Layout<Views::CreateLightningsView>(kLightning);
    Layout<Views::FreeMoveView>(kFreeMove);
    Layout<Views::DoubleScoreView>(kDoubleScore);
  }
  void TearDown() override {
    // The script environment was created after the base set-up, so it is destroyed before the base
    // tears down.
    OrlamEngine::Lua::LuaEnvManager::DestroyInstance();
    PerksTest::TearDown();
  }
};

}  // namespace Pelorin::Match3::Testing
