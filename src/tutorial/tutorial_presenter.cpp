/*
 * Leads a new player through two staged battles against a trainer, choosing each move by the saved
 * tutorial level: 1 is the first battle, 2 the card choice and second battle, and above 2 the
 * hints stay away. InitPages makes the pages and InitEvents puts handlers on the static SignalBus,
 * after which the battle's signals drive the rest. Players and rules travel through the static
 * BattleInfo records, which have to be filled before the battle scene starts. The welcome and the
 * tips pause the battle's state machine, and their closing callbacks set it going again through
 * ResumeBattle.
 */
#include "tutorial/tutorial_presenter.h"

#include <fmt/format.h>

#include "battle/battle_records.h"
#include "battle/battle_scene.h"
#include "battle/level_presenter.h"
#include "battle/match3_controller.h"
#include "battle/net_service.h"
#include "board/robot_detect.h"
#include "board_view/cell_view.h"
#include "config/battle_resource_loader.h"
#include "config/config_resource_loader.h"
#include "config/resource_tools.h"
#include "core/lurvik_tools.h"
#include "core/pl_debug.h"
#include "core/random_tool.h"
#include "core/signal_bus.h"
#include "engine/assets/layout_asset.h"
#include "engine/core/time.h"
#include "engine/platform/random.h"
#include "engine/routine/routine_scheduler.h"
#include "engine/routine/wait.h"
#include "engine/script/patch.h"
#include "engine/ui/layout/layout_element.h"
#include "engine/ui/layout/layout_rebuilder.h"
#include "engine/ui/layout_file/packed_layout_asset.h"
#include "engine/ui/rect_transform.h"
#include "home/main_page_controller.h"
#include "home/ui_card_select_presenter.h"
#include "net/http_service.h"
#include "platform/persistent_service.h"
#include "script_host/lua_binder_behaviour.h"
#include "tutorial/tutorial_manager.h"
#include "tutorial/views/hint_view.h"
#include "tutorial/views/tutorial_dialogue_view.h"
#include "tutorial/views/tutorial_game_tip_view.h"
#include "tutorial/views/ui_tutorial_main_page_view.h"
#include "tutorial/views/ui_tutorial_search_view.h"

namespace Pelorin::Match3::Presenters {

using Datas::BattleInfo;
using Pelorin::Tools::PLDebug;
using Tools::SignalBus;
using Types::ColorType;

namespace {

constexpr std::int32_t kPlayerHero = 101;
constexpr std::int32_t kStickManHero = 131;
// The same card as the player's, so both sides play 101 unless the stick man tutorial is on.
constexpr std::int32_t kCowboyHero = 101;
constexpr std::int32_t kMaxEnergy = 6;
constexpr std::int32_t kHintRobotLevel = 10;  // without a robot level table
constexpr std::int32_t kTrainerRobotLevel = 1;
constexpr const char* kTrainerId = "Trainer";
constexpr const char* kMainLoadingScene = "MainLoading";

/// What differs between the two battles.
struct BattleSetUp {
  const char* logId;
  const char* trainerName;  // localisation key
  std::int16_t seconds;     // of a turn; -1: no clock
  bool playerLeads;
  // Goes to RandomTool::SetSeed, so that RandomTool yields the same sequence each time this battle
  // is played.
  std::uint32_t seed;
};
constexpr BattleSetUp kBattle1{"2008", "guide.trainer.level1", -1, false, 14};
constexpr BattleSetUp kBattle2{"2020", "guide.trainer.level2", 300, true, 10};

void LogTutorial(const char* id) {
  if (SignalBus::OnLogTutorial) SignalBus::OnLogTutorial(id);
}

engine::Ref<Controllers::Match3Controller> Battle() { return Controllers::Match3Controller::Instance(); }

/// The view `T` of a copy just made; a copy without one is an error of its layout and goes.
template <class T>
engine::Ref<T> ComponentOf(const engine::Ref<engine::SceneObject>& object) {
  // A null object comes from a failed Make, which has already logged the error, so it is passed on
  // silently.
  if (!object) return nullptr;
  auto view = object->GetComponent<T>();
  if (!view) {
    PLDebug::LogError("TutorialPresenter: the layout " + object->Name() + " has no " +
                      Pelorin::Tools::ShortTypeName(typeid(T)));
    object->DestroyLater();
  }
  return view;
}

std::string Localized(const char* key) {
  return Pelorin::Tools::LurvikTools::Instance()->GetLocalizedString(key);
}

}  // namespace

// Read from the store at each call and not cached, so a level saved elsewhere in the meantime
// takes effect at the next step.
std::int32_t TutorialPresenter::TutorialLevel() {
  return Services::PersistentService::Instance()->LoadTutorialLevel();
}

// Loads a layout and instantiates it, logging and returning null if the load fails or gives
// another kind of asset. A null parent falls back to this presenter's own transform; that also
// catches a null from BattleFrontCanvas when there is no battle HUD.
engine::Ref<engine::SceneObject> TutorialPresenter::Make(const std::string& address,
                                                         const engine::Ref<engine::Transform>& parent) {
  // Done ahead of every load, so Make does not depend on other code having registered the loader
  // before.
  engine::PackedLayoutAsset::RegisterLoader();
  auto handle = Pelorin::Tools::ResourceTools::LoadAsset<engine::LayoutAsset>(address);
  auto layout = handle ? handle->ResultAs<engine::LayoutAsset>() : nullptr;
  if (!layout) {
    PLDebug::LogError("TutorialPresenter: no layout " + address);
    return nullptr;
  }
  return layout->Instantiate(parent ? parent : Owner().GetTransform());
}

// Can be called again: a hand that already exists is kept and just initialised anew. It starts
// under the presenter, and PlaceHint later moves it to the canvas in use.
void TutorialPresenter::Init() {
  PATCHABLE(Init);
  if (SignalBus::OnLogFront) SignalBus::OnLogFront("1023");
  _netService = Services::NetService::Instance();
  if (!_hint) _hint = ComponentOf<Views::HintView>(Make(HintAddress, Owner().GetTransform()));
  if (_hint) _hint->Init();
}

// Makes each page once and leaves out the one whose parent is null. The rest of the class copes
// with a missing page: without the search page, for instance, ShowSearch goes straight to the
// battle.
void TutorialPresenter::InitPages(engine::Ref<engine::Transform> homePageTsfm,
                                  engine::Ref<engine::Transform> SearchParent) {
  PATCHABLE(InitPages, homePageTsfm, SearchParent);
  if (!_mainPage && homePageTsfm)
    _mainPage = ComponentOf<Views::UITutorialMainPageView>(Make(MainPageAddress, homePageTsfm));
  if (!_search && SearchParent)
    _search = ComponentOf<Views::UITutorialSearchView>(Make(SearchAddress, SearchParent));
  if (_search) _search->Init();
  if (_mainPage) {
    _mainPage->CallLua("Init");
    _mainPage->CallLua("SetDefaultSize");
  }
  if (_search) _search->SetDefaultSize();
  // The handlers must be in place before the page is shown: at level 1 ShowMainPage plays by
  // itself, and that path can reach the start of the battle, whose signals would find nobody.
  InitEvents();
  ShowMainPage();
}

// Null if there is no page or the page has no Lua view. The binder is initialised before the view
// is handed out, so callers need not do it.
engine::Ref<OrlamEngine::Lua::LuaObjectBehaviour> TutorialPresenter::GetMainPageLuaObjectBehaviour() {
  PATCHABLE(GetMainPageLuaObjectBehaviour);
  if (!_mainPage) return nullptr;
  auto view = _mainPage->LuaView();
  if (view) view->InitBinder();
  return view;
}

// Called for the staged pages and also by Direct2Tutorial1, where the main page may not exist.
// OnPreItemCreate is missing here on purpose of scope: it belongs to the first battle, and
// SetUpLevel1 assigns it.
void TutorialPresenter::InitEvents() {
  PATCHABLE(InitEvents);
  // The page and the static bus can outlive the presenter, so their lambdas hold it weakly and do
  // nothing once it is gone.
  engine::Weak<TutorialPresenter> weak(this);
  if (_mainPage)
    _mainPage->OnPlay = [weak] {
      if (auto self = weak.Lock()) self->HandlePlay();
    };
  SignalBus::OnSingleAIOpponentSet.Assign(this, &TutorialPresenter::ResetAIOpponent);
  SignalBus::OnLevelInitComplete.Assign(this, &TutorialPresenter::SetRobotLevelAndHintLevel);
  SignalBus::OnRolesCreated.Assign(this, &TutorialPresenter::ResetRole);
  SignalBus::OnBattleStart.Assign(this, &TutorialPresenter::PlayWelcome);
  SignalBus::On1stMatch3.Assign(this, &TutorialPresenter::Match3Tip);
  SignalBus::On1stMatchSpecial.Assign(this, &TutorialPresenter::MatchSpecialTip);
  // ShowHint is overloaded, so its bare address would be ambiguous; the lambda picks the version
  // without a position. The key stands for the `this` that the other assignments pass.
  SignalBus::OnCheckInput.Assign(engine::HandlerKey::Of(this), [weak] {
    if (auto self = weak.Lock()) self->ShowHint();
  });
  SignalBus::OnTutorialSwipe.Assign(this, &TutorialPresenter::StopHint);
}

// Takes the handlers off by emptying whole signals, including anything other code has put on them.
// OnPreItemCreate is in the list because SetUpLevel1 may have set it.
void TutorialPresenter::ResetEvents() {
  PATCHABLE(ResetEvents);
  // The page lives under the home page's transform and may have been destroyed with it while
  // _mainPage still refers to it, hence the check before calling into Lua.
  if (_mainPage && _mainPage->engine::Object::IsAlive()) _mainPage->CallLua("ResetEvents");
  SignalBus::OnSingleAIOpponentSet.Clear();
  SignalBus::OnLevelInitComplete.Clear();
  SignalBus::OnRolesCreated.Clear();
  SignalBus::OnBattleStart.Clear();
  SignalBus::OnCheckInput.Clear();
  SignalBus::On1stMatch3.Clear();
  SignalBus::On1stMatchSpecial.Clear();
  SignalBus::OnTutorialSwipe.Clear();
  SignalBus::OnPreItemCreate.Clear();
}

void TutorialPresenter::ReleaseAfterFirstRun() {
  PATCHABLE_STATIC(TutorialPresenter, ReleaseAfterFirstRun);
  auto presenter = engine::SceneObject::FindObjectOfType<TutorialPresenter>();
  if (!presenter) return;
  // Comes before Destroy because SignalBus is static: its handlers would otherwise stay behind
  // after the presenter has gone.
  presenter->ResetEvents();
  Destroy();
}

// Tells the caller whether a handler took the combo. False means that none is set, as after
// ResetEvents, and so no tip will open for it.
bool TutorialPresenter::RaiseOn1stMatch3(engine::Ref<Datas::MatchCombo> combo) {
  PATCHABLE_STATIC(TutorialPresenter, RaiseOn1stMatch3, combo);
  if (!SignalBus::On1stMatch3) return false;
  SignalBus::On1stMatch3(combo);
  return true;
}

bool TutorialPresenter::RaiseOn1stMatchSpecial(engine::Ref<Datas::MatchCombo> combo) {
  PATCHABLE_STATIC(TutorialPresenter, RaiseOn1stMatchSpecial, combo);
  if (!SignalBus::On1stMatchSpecial) return false;
  SignalBus::On1stMatchSpecial(combo);
  return true;
}

// ---- The tutorial home page

void TutorialPresenter::ShowMainPage() {
  // Shows the training page and, at level 1, presses play on the player's behalf. On a first run
  // the stored 0 becomes 1, "2001" is logged, and HandlePlay reads the 1 back and opens the
  // search; at level 2 the page stays up until its button is pressed.
  PATCHABLE(ShowMainPage);
  if (_mainPage) _mainPage->CallLua("Open");
  if (_search) _search->Close();
  std::int32_t level = TutorialLevel();
  if (level <= 0) {
    // Saved and not just set locally, because later steps read the store again. ResetAIOpponent
    // stages the first battle for exactly 1, so a stored 0 would leave it without trainer name,
    // seed or opening side.
    Services::PersistentService::Instance()->SaveTutorialLevel(1);
    level = 1;
  }
  if (level != 1) return;  // the page waits for its play button
  LogTutorial("2001");
  HandlePlay();
}

// Below 2 the first battle starts through the search; at 2 the player is led through the card page
// first; above 2 the button does nothing.
void TutorialPresenter::HandlePlay() {
  PATCHABLE(HandlePlay);
  const std::int32_t level = TutorialLevel();
  if (level < 2) {
    LogTutorial("2002");
    ShowSearch();
    return;
  }
  if (level != 2) return;
  auto home = ::MainPageController::Instance();
  auto cards = home ? home->CardSelectPresenter : nullptr;
  if (!cards) {
    // No card choice to lead through: the second battle starts from here.
    ShowSearch();
    return;
  }
  // The card page takes the training page's place on the screen.
  if (_mainPage) _mainPage->CallLua("Close");
  cards->Open(Managers::BattleType::NormalMode);
  // A new card's own display comes first. If there is none, the hint begins at once; otherwise it
  // waits for the closing callback, so the two do not overlap.
  if (!cards->CheckNewCard()) {
    engine::RoutineScheduler::Main().Start(OpenSelectCardHint(), engine::ObjectLink::To(*this));
    return;
  }
  engine::Weak<TutorialPresenter> weak(this);
  engine::Weak<UICardSelectPresenter> weakCards(cards.Get());
  cards->OnNewCardClosed = [weak, weakCards] {
    if (auto c = weakCards.Lock()) c->OnNewCardClosed = nullptr;
    if (auto self = weak.Lock())
      engine::RoutineScheduler::Main().Start(self->OpenSelectCardHint(), engine::ObjectLink::To(*self));
  };
}

void TutorialPresenter::ShowSearch() {
  PATCHABLE(ShowSearch);
  // The battle scene's first views read both players before its flow sets them up.
  ResetUserAndOther();
  if (_mainPage) _mainPage->CallLua("Close");
  if (_search)
    _search->Open();
  else
    Controllers::BattleScene::StartBattle();  // no staged search: straight to the battle
}

// Lifts the player's card out of the list onto a layer above the dimmed page and guides two taps:
// the card, then its play button. The steps after the taps live in two callbacks stored in the
// card's Lua table. Each missing piece ends the routine quietly, leaving the card page as it
// stands.
engine::Routine TutorialPresenter::OpenSelectCardHint() {
  // Held in the coroutine's frame, so the presenter stays valid across the wait for the next
  // frame.
  engine::Ref<TutorialPresenter> self(this);
  LogTutorial("2017");
  auto home = ::MainPageController::Instance();
  auto cards = home ? home->CardSelectPresenter : nullptr;
  if (!cards) co_return;
  if (auto existing = cards->Owner().GetTransform()->Find("Canvas")) {
    existing->Owner().SetActive(true);
    co_return;
  }
  self->_cardHintCanvas = self->Make(self->CardHintCanvasAddress, cards->Owner().GetTransform());
  if (self->_cardHintCanvas) self->_cardHintCanvas->SetName("Canvas");
  // Gives the page that was just opened a frame before its card is looked up.
  co_await engine::NextFrame();
  auto item = cards->FindCard(kPlayerHero);
  if (!item || !self->_cardHintCanvas) co_return;
  auto itemObject = item->Get<engine::Ref<engine::SceneObject>>("gameObject");
  auto cardLayer = self->_cardHintCanvas->GetTransform()->Find("Card");
  if (!itemObject || !cardLayer) co_return;
  auto itemTransform = itemObject->GetTransform();
  // The list laid out first: the card is lifted from the place it is seen at.
  if (auto list = engine::RefCast<engine::RectTransform>(itemTransform->Parent()))
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*list);
  // A stand-in keeps the list's layout while the card is lifted above the dimmed screen.
  // It is a rectangle of the card's size, or the list's layout would pass over it.
  auto empty = engine::SceneObject::CreateWith<engine::RectTransform>("EmptyCard", itemTransform->Parent());
  if (auto card = engine::RefCast<engine::RectTransform>(itemTransform))
    engine::RefCast<engine::RectTransform>(empty->GetTransform())->SetSizeDelta(card->SizeDelta());
  auto element = empty->AddComponent<engine::LayoutElement>();
  if (auto source = itemObject->GetComponent<engine::LayoutElement>()) {
    // Layout groups take their sizes from these values; without them the gap could differ from the
    // card's and the neighbours would shift.
    element->preferredWidth = source->preferredWidth;
    element->preferredHeight = source->preferredHeight;
  }
  empty->GetTransform()->SetSiblingIndex(itemTransform->GetSiblingIndex());
  // `true` keeps the world position, so the card does not jump when it changes parent.
  itemTransform->SetParent(cardLayer, true);
  self->PlaceHint(cardLayer);
  // The same hand may be used again later, so the play callback sets its scale back to 1;
  // otherwise further hints would appear at half size.
  if (self->_hint) self->_hint->Owner().GetTransform()->SetLocalScale({0.5f, 0.5f, 1.0f});
  self->ShowHint(itemTransform->Position());
  engine::Weak<TutorialPresenter> weak(self.Get());
  engine::Ref<engine::LuaTable> table = item;
  // Both callbacks are stored before OnSelect is called below, so a selection made by that call
  // already finds them. This one moves the hand from the card to the play button, whose position
  // is asked for only then.
  table->Set<std::function<void(bool)>>("TutorialSelectCB", [weak, table](bool) {
    auto presenter = weak.Lock();
    if (!presenter) return;
    presenter->StopHint();
    const auto at = table->CallMethodFor<glm::vec3>("GetPlayBtnPos");
    presenter->ShowHint(at);
    LogTutorial("2018");
  });
  // Last step of the card page: the hand is stopped and restored to full size, and the dimming
  // canvas is switched off but kept.
  table->Set<std::function<void()>>("TutorialOnPlayCB", [weak] {
    auto presenter = weak.Lock();
    if (!presenter) return;
    presenter->StopHint();
    if (presenter->_hint) presenter->_hint->Owner().GetTransform()->SetLocalScale({1.0f, 1.0f, 1.0f});
    if (presenter->_cardHintCanvas) presenter->_cardHintCanvas->SetActive(false);
    LogTutorial("2019");
  });
  table->CallMethod("OnSelect", false);
  if (auto add = itemTransform->Find("AddButton")) add->Owner().SetActive(false);
}

// Starts the first battle without the home and search pages. The ids from "2001" to "2006" are
// still logged in order, the first two being those that ShowMainPage and HandlePlay report, so the
// log reads as if the pages had been passed through.
void TutorialPresenter::Direct2Tutorial1() {
  PATCHABLE(Direct2Tutorial1);
  InitEvents();
  for (const char* id : {"2001", "2002", "2003"}) LogTutorial(id);
  Services::BattleResourceLoader::Instance()->LoadLoadingPrefab(
      Views::UITutorialSearchView::LoadingAddress(1), nullptr);
  LogTutorial("2004");
  PLDebug::Log("Direct2Battle");
  LogTutorial("2005");
  LogTutorial("2006");
  // Has to precede StartBattle, for the same reason as in ShowSearch: the scene's first views read
  // both players.
  ResetUserAndOther();
  Services::ConfigResourceLoader::Instance()->PreSceneName = kMainLoadingScene;
  Controllers::BattleScene::StartBattle();
}

// ---- The battles

void TutorialPresenter::ResetUserAndOther() {
  // Puts the battle records into the state both tutorial battles share. It runs before the scene
  // starts and again in ResetAIOpponent. Names, turn time and the opening side are not set here;
  // they differ by level and come from SetUpLevel1 or SetUpLevel2, which must therefore run
  // afterwards.
  PATCHABLE(ResetUserAndOther);
  // The four main records are made only if absent, so a field not written below keeps its earlier
  // value. The saved data of both players is replaced each time, so nothing carries over from a
  // previous battle.
  if (!BattleInfo::UserInfo) BattleInfo::UserInfo = engine::MakeRef<Datas::PlayerData>();
  if (!BattleInfo::OpInfo) BattleInfo::OpInfo = engine::MakeRef<Datas::PlayerData>();
  if (!BattleInfo::InitInfo) BattleInfo::InitInfo = engine::MakeRef<Datas::WInitBattleInfoResult>();
  if (!BattleInfo::GenInfo) BattleInfo::GenInfo = engine::MakeRef<Datas::BattleGenInfo>();
  BattleInfo::UserSavedInfo = engine::MakeRef<Datas::PlayerSavedData>();
  BattleInfo::OpSavedInfo = engine::MakeRef<Datas::PlayerSavedData>();
  auto http = Services::HttpService::Instance();
  auto loader = Services::ConfigResourceLoader::Instance();
  auto& user = *BattleInfo::UserInfo;
  user.UserId = http->Uid;
  user.CardId = kPlayerHero;
  user.SkinId = 0;
  user.Perks1Id = user.Perks2Id = 0;
  user.IsPerks1Unlocked = user.IsPerks2Unlocked = false;
  user.Round = user.Step = 0;
  user.MaxEnergy = kMaxEnergy;
  user.Icon = http->UserIcon;
  user.Flag = loader->GetCountryFlagSprite(http->FlagName);
  // Decides both the trainer's card and the icon, which have to match: 131 with TutoriaIcon131, or
  // 101 with TutoriaIcon101.
  const bool stickMan = Managers::TutorialManager::Instance()->IsStickManTutorial;
  auto& op = *BattleInfo::OpInfo;
  op.UserId = kTrainerId;
  op.CardId = stickMan ? kStickManHero : kCowboyHero;
  op.SkinId = 0;
  op.Perks1Id = op.Perks2Id = 0;
  op.IsPerks1Unlocked = op.IsPerks2Unlocked = false;
  op.Round = op.Step = 0;
  op.MaxEnergy = kMaxEnergy;
  op.Icon = loader->GetDefaultImage(stickMan ? "TutoriaIcon131" : "TutoriaIcon101");
  op.CountryCode = "US";
  op.Flag = loader->GetCountryFlagSprite("US");
  auto& start = *BattleInfo::InitInfo;
  start.colorNum = 6;
  start.rounds = 3;
  start.step = 2;
  start.modeArray.clear();
  BattleInfo::GenInfo->Round = 0;
  BattleInfo::EndInfo = nullptr;
  // This method can be reached before Init has fetched the service.
  if (!_netService) _netService = Services::NetService::Instance();
  _netService->PlayType = Types::PlayType::Tutorial;
  _netService->UnusualData = Datas::UnusualData{};
  _netService->ModeDatas = engine::List<engine::Ref<Datas::ModeData>>::New();
}

// Answers the battle's signal that its opponent is set, replacing that opponent with the trainer.
// The order matters: the shared reset comes first, then the names and the level's own rules on top
// of it.
void TutorialPresenter::ResetAIOpponent() {
  PATCHABLE(ResetAIOpponent);
  _robotDetect = engine::MakeRef<Utilities::RobotDetect>(Services::NetService::Instance(), Battle());
  // A provisional value; SetRobotLevelAndHintLevel replaces it once the level is initialised.
  _robotDetect->RobotLevel = kHintRobotLevel;
  const std::int32_t level = TutorialLevel();
  ResetUserAndOther();
  BattleInfo::UserInfo->NickName = Localized("You");  // in the player's language, as the trainer's name
  if (level == 2)
    SetUpLevel2();
  else if (level == 1)
    SetUpLevel1();
}

void TutorialPresenter::SetUpLevel1() {
  LogTutorial(kBattle1.logId);
  BattleInfo::OpInfo->NickName = Localized(kBattle1.trainerName);
  BattleInfo::InitInfo->time = kBattle1.seconds;
  BattleInfo::GenInfo->IsFirst = kBattle1.playerLeads;
  // The opening side is written in three places that must agree: IsFirst is false for the player,
  // and Possession and SidePlayer carry the same id that ResetUserAndOther gave the trainer.
  BattleInfo::GenInfo->Possession = BattleInfo::GenInfo->SidePlayer = kTrainerId;
  Tools::RandomTool::SetSeed(kBattle1.seed);
  // Set back together with the seed, so the count matches a sequence that begins anew.
  Tools::RandomTool::count = 0;
  // Far in the past, so the first HelpColor call sees a huge gap and draws a colour instead of
  // returning one left from an earlier battle.
  _preCreateTime = -1.0e9;
  // The colour help belongs to the first battle alone; SetUpLevel2 takes it off again.
  SignalBus::OnPreItemCreate.Assign(this, &TutorialPresenter::OnPreItemCreated);
}

void TutorialPresenter::SetUpLevel2() {
  LogTutorial(kBattle2.logId);
  auto& user = *BattleInfo::UserInfo;
  user.CardId = kPlayerHero;
  user.SkinId = 0;
  BattleInfo::OpInfo->NickName = Localized(kBattle2.trainerName);
  BattleInfo::InitInfo->time = kBattle2.seconds;
  BattleInfo::GenInfo->IsFirst = kBattle2.playerLeads;
  // Here the player opens. The id is read from the user record, so ResetUserAndOther must already
  // have filled it.
  BattleInfo::GenInfo->Possession = BattleInfo::GenInfo->SidePlayer = user.UserId;
  Tools::RandomTool::SetSeed(kBattle2.seed);
  Tools::RandomTool::count = 0;
  SignalBus::OnPreItemCreate.Clear();
}

// Sets two separate robots: the trainer who plays against the user gets level 1 and is easy to
// beat, while the detector that looks for hints gets the highest level.
void TutorialPresenter::SetRobotLevelAndHintLevel() {
  PATCHABLE(SetRobotLevelAndHintLevel);
  auto battle = Battle();
  if (battle && battle->LevelPresenter)
    battle->LevelPresenter->SetRobotLevel(kTrainerRobotLevel, "Tutorial Robot Reset:");
  // Covers the case that this signal arrives without ResetAIOpponent having made a detector.
  if (!_robotDetect)
    _robotDetect = engine::MakeRef<Utilities::RobotDetect>(Services::NetService::Instance(), battle);
  auto table = Services::ConfigResourceLoader::Instance()->AILevelConfigs;
  // The hints play as the strongest robot: the last row of the table.
  _robotDetect->RobotLevel = table ? table.Count() : kHintRobotLevel;
  PLDebug::Log(fmt::format("机器人提示等级(对玩家提示):{}", _robotDetect->RobotLevel));
}

// In the first battle, hides the energy display of both sides under covers. They are kept in
// members, so a repeated signal hands the same covers to the HUD instead of stacking new ones.
void TutorialPresenter::ResetRole() {
  PATCHABLE(ResetRole);
  if (TutorialLevel() != 1) return;
  auto battle = Battle();
  auto hud = battle ? battle->UIBattlePresenter : nullptr;
  if (!hud) return;
  auto cover = [this](const char* name) {
    auto object = Make(EnergyCoverAddress, Owner().GetTransform());
    if (object) object->SetName(name);
    return object ? engine::RefCast<engine::RectTransform>(object->GetTransform()) : nullptr;
  };
  if (!_blueEnergyPnl) _blueEnergyPnl = cover("BlueEnergyCover");
  if (!_redEnergyPnl) _redEnergyPnl = cover("RedEnergyCover");
  hud->CoverUserEnergy(_blueEnergyPnl);
  hud->CoverOtherEnergy(_redEnergyPnl);
}

// Parent for whatever the tutorial shows in battle: the front canvas, or the HUD's root if there
// is none by that path. It is null without a HUD, in which case PlaceHint leaves the hand alone.
engine::Ref<engine::Transform> TutorialPresenter::BattleFrontCanvas() const {
  auto battle = Battle();
  auto hud = battle ? battle->UIBattlePresenter : nullptr;
  if (!hud) return nullptr;
  auto front = hud->Owner().GetTransform()->Find("GameCanvas/FrontCanvas");
  return front ? front : hud->Owner().GetTransform();
}

// Counterpart to PauseFSM. The machine is set running first and then given its event: "Finish"
// after the welcome, "Next" after a tip. Without a battle it does nothing, so callers may use it
// on their failure paths.
void TutorialPresenter::ResumeBattle(const std::string& event) {
  auto battle = Battle();
  if (!battle) return;
  battle->ContinueFSM();
  battle->SendEvent(event);
}

void TutorialPresenter::PlayWelcome() {
  PATCHABLE(PlayWelcome);
  if (TutorialLevel() != 1) return;
  if (auto battle = Battle()) battle->PauseFSM();
  _tutorialDialog =
      ComponentOf<Views::TutorialDialogueView>(Make(TutorialDialogueViewAddress, BattleFrontCanvas()));
  // The battle has already been paused at this point, so a dialogue that cannot be made must still
  // resume it, or play would stand still.
  if (!_tutorialDialog) return ResumeBattle("Finish");
  _tutorialDialog->Init();
  engine::RoutineScheduler::Main().Start(IELateOpen(), engine::ObjectLink::To(*this));
}

// Opens the welcome dialogue one frame after its Init. Whichever way it goes, `done` is what
// releases the battle: the dialogue receives it, or it is called directly.
engine::Routine TutorialPresenter::IELateOpen() {
  engine::Ref<TutorialPresenter> self(this);
  co_await engine::NextFrame();
  engine::Weak<TutorialPresenter> weak(self.Get());
  auto done = [weak] {
    if (auto presenter = weak.Lock()) presenter->ResumeBattle("Finish");
  };
  // The dialogue may have been destroyed during the awaited frame; nobody would then call `done`,
  // so it is run here.
  if (self->_tutorialDialog && self->_tutorialDialog->engine::Object::IsAlive())
    self->_tutorialDialog->Open(done);
  else
    done();
}

// Brings the hand under `parent` and in front of its siblings, making a new one if needed. A null
// parent changes nothing.
void TutorialPresenter::PlaceHint(const engine::Ref<engine::Transform>& parent) {
  if (!parent) return;
  // The hand goes with the scene it was last shown in; the next scene gets a new one.
  if (!_hint) {
    _hint = ComponentOf<Views::HintView>(Make(HintAddress, parent));
    if (_hint) _hint->Init();
  }
  if (!_hint) return;
  auto hand = _hint->Owner().GetTransform();
  if (hand->Parent() != parent) hand->SetParent(parent, false);
  hand->SetAsLastSibling();
}

// Shows one of two hints while the level is at most 2. In the second battle a full energy bar
// takes precedence and the hand points at the skill button: with a maximum of 6, energy 6 gives
// the button and 5 a swap. Otherwise the detector proposes a swap.
void TutorialPresenter::ShowHint() {
  PATCHABLE(ShowHint);
  const std::int32_t level = TutorialLevel();
  if (level > 2) return;
  auto battle = Battle();
  if (!battle) return;
  PlaceHint(BattleFrontCanvas());
  if (!_hint) return;
  auto& user = BattleInfo::UserInfo;
  if (level == 2 && user && user->GetEnergy() >= user->MaxEnergy && battle->UIBattlePresenter) {
    ShowHint(battle->UIBattlePresenter->GetUserSkillBtnWorldPos());
    return;
  }
  if (!_robotDetect) return;
  engine::Ref<Views::CellView> native, moved;
  std::int32_t count = 0;
  _robotDetect->DetectSwap(native, moved, count);
  // Both cells are needed for a slide; if the detector finds no swap, the hand is not moved.
  if (moved && native) _hint->ShowSlide(moved->Position(), native->Position());
}

// Only aims the hand; it does not change its parent, so PlaceHint has to come first to put it on
// the right canvas.
void TutorialPresenter::ShowHint(glm::vec3 pos) {
  PATCHABLE(ShowHint, pos);
  if (TutorialLevel() > 2 || !_hint) return;
  _hint->ShowClick(pos);
}

// Match3Tip and MatchSpecialTip share this view: while one tip is open, the other gets the same
// object. That sharing is what _isSpecialTip has to sort out.
engine::Ref<Views::TutorialGameTipView> TutorialPresenter::GetTutorialGameTip() {
  PATCHABLE(GetTutorialGameTip);
  // Each tip removes the view when it ends; the next one makes it again.
  if (auto tip = _tutorialGameTip.Lock(); tip && tip->engine::Object::IsAlive()) return tip;
  auto tip = ComponentOf<Views::TutorialGameTipView>(Make(TutorialGameTipViewAddress, BattleFrontCanvas()));
  if (tip) tip->Init();
  _tutorialGameTip = tip;
  return tip;
}

void TutorialPresenter::Match3Tip(engine::Ref<Datas::MatchCombo> combo) {
  PATCHABLE(Match3Tip, combo);
  const std::int32_t level = TutorialLevel();
  if (level != 1 && level != 2) return;
  auto battle = Battle();
  auto tip = GetTutorialGameTip();
  // The combo still needs an answer when no tip can be shown, so the battle gets the same "Next"
  // that a closing tip would send.
  if (!battle || !tip) return ResumeBattle("Next");
  battle->PauseFSM();
  engine::Weak<TutorialPresenter> weak(this);
  auto done = [weak] {
    auto self = weak.Lock();
    // A special tip open over this one resumes the battle itself.
    if (!self || self->_isSpecialTip) return;
    self->ResumeBattle("Next");
  };
  // The first battle explains the match itself, the second opens the colour tip; both close
  // through the same callback.
  if (level == 1) {
    tip->OpenMatch3(combo, done);
    LogTutorial("2014");
  } else {
    tip->OpenMatchColor1(combo, done);
    LogTutorial("2016");
  }
}

void TutorialPresenter::MatchSpecialTip(engine::Ref<Datas::MatchCombo> combo) {
  PATCHABLE(MatchSpecialTip, combo);
  auto battle = Battle();
  auto tip = GetTutorialGameTip();
  if (!battle || !tip) return ResumeBattle("Next");
  // Raised before OpenSpecial: if taking over the shared view ends the ordinary tip, that tip's
  // callback sees the flag and stays quiet, so the battle receives one "Next" and not two.
  _isSpecialTip = true;
  battle->PauseFSM();
  engine::Weak<TutorialPresenter> weak(this);
  tip->OpenSpecial(combo, [weak] {
    auto self = weak.Lock();
    if (!self) return;
    // Lowered before the battle resumes, so an ordinary tip that follows from "Next" can close
    // normally.
    self->_isSpecialTip = false;
    self->ResumeBattle("Next");
  });
  LogTutorial("2015");
}

void TutorialPresenter::StopHint() {
  PATCHABLE(StopHint);
  if (_hint) _hint->StopHint();
}

// Gives one colour to a burst of calls. The time is renewed at each call, so what counts is the
// gap since the last call, not since the last draw. With a limit of L seconds, calls at 0, 0.6 L
// and 1.2 L share a colour, as each gap is 0.6 L; a call at 2.5 L then draws a new one.
ColorType TutorialPresenter::HelpColor(double nowSeconds, const std::function<ColorType()>& draw) {
  if (nowSeconds - _preCreateTime > kColorHelpSeconds) _preItemColor = draw();
  _preCreateTime = nowSeconds;
  return _preItemColor;
}

// Helps a player who is behind in the first battle by giving the new pieces of a burst the same
// colour, which makes matches likelier. Of the arguments passed by reference only the colour is
// changed; the others go back as they came.
void TutorialPresenter::OnPreItemCreated(engine::Ref<Views::CellView> cell, Types::ItemType& itemType,
                                         ColorType& colorType, Types::Direction& direction, int x, int y,
                                         bool isFirst) {
  PATCHABLE(OnPreItemCreated, cell, itemType, colorType, direction, x, y, isFirst);
  if (!_netService || !_netService->IsSelfTurn()) return;
  const auto& user = BattleInfo::UserInfo;
  const auto& op = BattleInfo::OpInfo;
  // Help needs the player to be strictly behind: 9 against 10 gets it, 10 against 10 does not.
  if (!user || !op || user->GetScore() >= op->GetScore()) return;
  // The engine's own generator: the battle's draws stay as they were.
  colorType = HelpColor(static_cast<double>(engine::Time::NowMs()) / 1000.0, [] {
    // The upper bound is exclusive, so the + 1 brings Color5 into the draw.
    return static_cast<ColorType>(
        engine::Random::Range(static_cast<int>(ColorType::Color1), static_cast<int>(ColorType::Color5) + 1));
  });
}

}  // namespace Pelorin::Match3::Presenters
