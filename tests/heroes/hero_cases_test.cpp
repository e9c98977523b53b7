// Every hero in one table. A row is one hero: the boards of its use, each with a seed and
// what its rule makes of it (the cells whose items leave play, the draws from the battle
// generator, the "Finish" events and the steps parked for the battle), worked out by hand
// from the rule; and the moments at which the same hero is cancelled, timed out and quit
// in the middle of its effect, after which the battle goes on or ends cleanly with
// nothing of the skill left on the screen, on the board, in a hub slot or on the input.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "battle/battle_scene.h"
#include "battle/level_presenter.h"
#include "battle/link/custom_net_data.h"
#include "board/detect_util.h"
#include "config/battle_resource_loader.h"
#include "engine/anim/animation_clip.h"
#include "engine/anim/clip_player.h"
#include "engine/assets/layout_asset.h"
#include "engine/render/sprite_renderer.h"
#include "engine/script/lua_state.h"
#include "engine/tween/tween_engine.h"
#include "heroes/army_duck_view.h"
#include "heroes/balloon_view.h"
#include "heroes/block_head_view.h"
#include "heroes/bomberman_view.h"
#include "heroes/card_presenter.h"
#include "heroes/carnation_view.h"
#include "heroes/clovers_view.h"
#include "heroes/cobra_view.h"
#include "heroes/cupid_view.h"
#include "heroes/doctor_view.h"
#include "heroes/duck_view.h"
#include "heroes/fire_dragon_view.h"
#include "heroes/fireworks_view.h"
#include "heroes/fox_view.h"
#include "heroes/hat_view.h"
#include "heroes/hero_fixture.h"
#include "heroes/jojo_view.h"
#include "heroes/lazer_beam_view.h"
#include "heroes/matchstick_men_view.h"
#include "heroes/moon_light_view.h"
#include "heroes/owl_view.h"
#include "heroes/portrai_empty_view.h"
#include "heroes/train_view.h"
#include "heroes/ufo_view.h"
#include "heroes/witch_view.h"
#include "heroes/woolly_view.h"

namespace Pelorin::Match3::Views {
namespace {

using Cells = std::set<std::pair<int, int>>;
using Names = std::vector<std::string>;
using Types::ColorType;
using Types::ItemType;

class HeroCasesTest;
using HeroRef = engine::Ref<BaseSkillView>;
/// A hero's own checks beyond the table's columns, run on the board its use or ending left.
using HeroCheck = std::function<void(HeroCasesTest&, const HeroRef&)>;

/// Who uses the hero: the player, the robot, or the opponent over the link, whose use
/// this client replays from the relayed picks and moves.
enum class Mover { Player, Robot, Opponent };
enum class Ending { Cancel, Timeout, Quit };

/// One board of a hero's use and what the hero's rule makes of it.
struct Use {
  std::string label;  ///< what sets this board apart, for the failure messages
  std::vector<std::string> board;
  std::uint32_t seed = 1;
  Cells taken;                       ///< cells whose item left play
  int draws = 0;                     ///< battle generator calls
  int refills = 0;                   ///< drops and refills the skill starts itself
  double seconds = 10;               ///< long enough for the whole skill
  int finishes = 1;                  ///< "Finish" events the skill raises
  int continuations = 0;             ///< parked steps the battle runs once the board has settled
  bool leavesStep = false;           ///< a step stays parked for the board's next settling
  int colours = 6;                   ///< item colours of the battle
  Mover mover = Mover::Player;       ///< who uses the hero
  std::pair<int, int> pick{-1, -1};  ///< the player's target cell, for heroes that ask for one
  std::vector<int> swipe = {};       ///< the player's swipe (x0, y0, x1, y1), for the hero that takes one
  /// Items of the board made special before the skill: (x, y, type).
  std::vector<std::tuple<int, int, ItemType>> specials = {};
  bool outlives = false;       ///< its effect stays in force past the skill's end (boxes, a weapon)
  bool backToItsClip = false;  ///< the back animation is left to its "Hide" clip, as the rule says
  bool bare = false;           ///< the layout lacks its optional parts: the skill ends all the same
  double showsAt = 0;          ///< seconds in, when the skill's own show must be up (0: not looked at)
  HeroCheck check = {};
};

/// When and how the hero is ended in the middle of its effect.
struct Endings {
  std::vector<std::string> board = {"abcdef", "bcdefa", "cdefab", "defabc", "efabcd", "fabcde"};
  double cancelAt = 0;   ///< seconds into the effect (after the player's act, if the hero waits for one)
  double timeoutAt = 0;  ///< ditto; a hero that waits for its target times out while waiting
  double quitAt = 0;
  /// The player's act that sets off a hero that waits for its target: a touch on the
  /// cell (1, 1), or the swipe of `Use::swipe`.
  enum class Act { None, Touch, Swipe } act = Act::None;
  double cancelMidAt = 0;     ///< a waiting hero is also cancelled this long after its act (0: not)
  bool cancellable = true;    ///< a cancel stops the skill (the worm walks on regardless)
  int finishesRunningOn = 1;  ///< "Finish" events of a skill an ending lets run to its end
  int nextsRunningOn = -1;    ///< and its "Next" events (-1: not looked at)
  bool leavesStep = false;    ///< a skill run to its end leaves its follow-up parked, for the quit to drop
  bool outlivesTurn = false;  ///< a skill run to its end leaves its effect up until the turn ends
  Cells restoredOnQuit = {};  ///< cells whose item the quit puts back (the others stay as they were)
  bool secondPhase = false;   ///< the ending comes in the phase the battle starts once the board settles
  std::function<void(HeroCasesTest&)> prepare = {};  ///< board changes the hero needs for its effect
  std::function<void(HeroCasesTest&, Ending)> afterwards = {};  ///< the hero's own checks once ended
};

struct HeroRow {
  const char* name;
  std::vector<Use> uses;
  Endings endings;
  bool readsSizeWhenUsed = false;  ///< the hero works from the board's size
};

void PrintTo(const HeroRow& row, std::ostream* out) { *out << row.name; }

/// Counts the board's drops and refills instead of running them, so the items a skill
/// took out are not confused with the ones that would fall into their place.
class RefillCounter {
 public:
  RefillCounter() : _lua(engine::MakeRef<engine::LuaState>()) {
    _lua->Run(
        "refills = 0\nNative.patch(Native.CellPresenter, 'OpenDropAndCreate', "
        "function() refills = refills + 1 end)",
        "refill_counter");
  }
  ~RefillCounter() {
    _lua->Run("Native.patch(Native.CellPresenter, 'OpenDropAndCreate', nil)", "refill_end");
  }
  RefillCounter(const RefillCounter&) = delete;
  RefillCounter& operator=(const RefillCounter&) = delete;
  int Count() const { return _lua->Globals()->Get<int>("refills"); }

 private:
  engine::Ref<engine::LuaState> _lua;
};

/// A battle effect as the content makes it: an object that plays its clips.
class LightLayout final : public engine::LayoutAsset {
 public:
  explicit LightLayout(std::string name) : _name(std::move(name)) {}
  engine::Ref<engine::SceneObject> Instantiate(const engine::Ref<engine::Transform>& parent) override {
    auto fx = engine::SceneObject::Create(_name, parent);
    auto clips = fx->AddComponent<engine::ClipPlayer>();
    for (const char* clip : {"Default", "Off"})
      clips->AddClip(engine::MakeRef<engine::AnimationClip>(clip, 0.2f));
    return fx;
  }

 private:
  std::string _name;
};

class HeroCasesTest : public Testing::HeroTest, public ::testing::WithParamInterface<HeroRow> {
 public:
  // What the heroes' own checks look at.
  using Pelorin::Tools::testing::FrameTest::Seconds;
  using Testing::BattleTest::driver;
  using Testing::BattleTest::items;
  using Testing::CellBoardTest::At;
  using Testing::HeroTest::input;
  using Testing::HeroTest::Raised;

  void AddTemplates(std::vector<zintaro::testing::PackFile>& files) override {
    AddSkillItemTemplates(files);
    AddHeroScripts(files);
  }
  void SetUp() override {
    HeroTest::SetUp();
    Controllers::BattleScene::MakeOverlays(*driver->GetSceneObject(), *driver);
    Record("OnMatch", SignalBus::OnMatch);
    // The battle's own handlers, as its driver binds them.
    using Presenters::LevelPresenter;
    using TransformRef = engine::Ref<engine::Transform>;
    input->OnDown.Assign(driver.Get(), &LevelPresenter::HandleClick);
    input->OnSwipe.Assign(driver.Get(), static_cast<void (LevelPresenter::*)(TransformRef, TransformRef)>(
                                            &LevelPresenter::HandleSwipe));
    input->OnSwipeDir.Assign(
        driver.Get(),
        static_cast<void (LevelPresenter::*)(TransformRef, Types::Direction)>(&LevelPresenter::HandleSwipe));
    net->OnCellClick.Assign(driver.Get(), &LevelPresenter::HandleNetClick);
    driver->_match3Controller = controller;  // a time-up finds the heroes through it
  }
  void TearDown() override {
    SignalBus::OnSkillCarnation.Clear();
    SignalBus::OnEndSkillBomberman.Clear();
    SignalBus::OnMatch.Clear();
    SignalBus::OnDropNoneStateDone.Clear();
    SignalBus::OnCardCancel.Clear();
    SignalBus::OnCardUsed.Clear();
    controller->CardPresenter = nullptr;
    Utilities::DetectUtil::Release();
    HeroTest::TearDown();
  }

  void RunUse(const HeroRow& row, const Use& use, bool beforeBoard = false, bool replayed = false);
  void RunEnding(const HeroRow& row, Ending ending, double midAt = 0);
  /// After a use that ended: every item still in play lies on a cell of its own, at full
  /// size and at rest (none is left half made, half gone, shrunk, swollen or still
  /// shaking), where it stood in `placed` or settled on its cell.
  void ExpectItemsAtRest(Ending ending,
                         const std::vector<std::pair<engine::Ref<ItemView>, glm::vec3>>& placed);

  /// The cells of the board whose letter is one of `letters`.
  static Cells CellsOf(const std::vector<std::string>& board, const std::string& letters) {
    Cells cells;
    for (int y = 0; y < static_cast<int>(board.size()); ++y)
      for (int x = 0; x < static_cast<int>(board[y].size()); ++x)
        if (letters.find(board[y][x]) != std::string::npos) cells.insert({x, y});
    return cells;
  }

  /// The board's picture ('_' empty) with '?' for each cell the board is still working on
  /// (a blast or a move under way, which runs out by itself) and each of `left`; given a
  /// picture, the cells that are '?' in it are '?' in the answer too.
  std::string Settled(const Cells& left, const std::string& mask = "") const {
    std::string picture = Picture();
    for (int y = 0, i = 0; y < grid->Height; ++y, ++i)
      for (int x = 0; x < grid->Width; ++x, ++i)
        if (At(x, y)->IsLocked() || left.contains({x, y}) ||
            (i < static_cast<int>(mask.size()) && mask[i] == '?'))
          picture[i] = '?';
    return picture;
  }

  /// The items' colours on the board, counted by letter.
  std::multiset<char> Colours() const {
    std::multiset<char> colours;
    for (const auto& cell : grid->ExistingCells)
      if (auto item = cell->MatchItem)
        colours.insert(
            static_cast<char>('a' + static_cast<int>(item->ColorType) - static_cast<int>(ColorType::Color1)));
    return colours;
  }

  /// The board's colours before the skill, for the heroes that recolour.
  const std::multiset<char>& Before() const { return _before; }

 private:
  void Record(const std::string& name, engine::Event<void()>& slot) {
    slot.Add([this, name] { ++raised[name]; });
  }

  /// An inactive template part of a hero layout under the view.
  static engine::Ref<engine::SceneObject> Template(const engine::Ref<engine::Component>& view,
                                                   const std::string& name) {
    auto part = engine::SceneObject::Create(name, view->Owner().GetTransform());
    part->SetActive(false);
    return part;
  }
  /// A clip-playing template part, as the flyers and beams are.
  static engine::Ref<engine::ClipPlayer> ClipTemplate(const engine::Ref<engine::Component>& view,
                                                      const std::string& name) {
    return Template(view, name)->AddComponent<engine::ClipPlayer>();
  }

  HeroRef Make(const std::string& name, bool bare);
  HeroRef MakeWithParts(const std::string& name);

  /// The figure's show as every hero's layout has it, where the maker gave it none: the
  /// back animation, and the portrait with its glow under the portrait's root.
  static std::vector<engine::Ref<engine::Component>> ShowParts(const HeroRef& hero) {
    if (!hero->_backSAnim) hero->_backSAnim = ClipTemplate(hero, "BackSAnim");
    if (!hero->_animRoot) hero->_animRoot = Template(hero, "AnimRoot")->GetTransform();
    const auto under = [&hero](const char* name) {
      auto part = engine::SceneObject::Create(name, hero->_animRoot);
      part->SetActive(false);
      return part;
    };
    if (!hero->_halfPortraitAnim)
      hero->_halfPortraitAnim = under("HalfPortrait")->AddComponent<engine::Animator>();
    if (!hero->_backFXAnim) hero->_backFXAnim = under("BackFX")->AddComponent<engine::ClipPlayer>();
    return {hero->_backSAnim, hero->_halfPortraitAnim, hero->_backFXAnim};
  }

  /// Objects under the view that the skill made and left showing, its back animation
  /// among them if `withBack`. Not among them: the portrait's root, which stays up empty,
  /// and the holders of the layout (the balloon's spears, the worm's road); nor, unless
  /// asked, the back animation, which a skill run to its end hides with its own clip.
  static std::vector<std::string> Leftovers(const HeroRef& hero, bool withBack = false) {
    std::vector<std::string> left;
    const auto root = hero->Owner().GetTransform();
    for (int i = 0; i < root->ChildCount(); ++i) {
      const auto& child = root->GetChild(i)->Owner();
      const bool holder = child.Name() == "AnimRoot" || child.Name() == "Spear" || child.Name() == "Road" ||
                          (!withBack && child.Name() == "BackSAnim");
      if (child.IsAlive() && child.ActiveSelf() && !holder) left.push_back(child.Name());
    }
    return left;
  }

  /// Hands the hero to the hub (a cancel or a time-up from the battle reaches it there).
  void Seat(const HeroRef& hero, Mover mover) {
    _cards = engine::SceneObject::Create("CardPresenter")->AddComponent<Presenters::CardPresenter>();
    (mover == Mover::Player ? _cards->UserRole : _cards->OpRole) = hero;
    _cards->Init();
    controller->CardPresenter = _cards;
  }
  /// Takes the hero and its hub off the scene, for the next board of the same test.
  void Unseat(const HeroRef& hero) {
    controller->CardPresenter = nullptr;
    if (_cards) _cards->Owner().DestroyNow();
    _cards = nullptr;
    hero->Owner().DestroyNow();
    Utilities::DetectUtil::Release();
    Datas::BattleInfo::GenInfo->SidePlayer = "me";
    Datas::BattleInfo::GenInfo->IsFirst = false;
    net->PlayType = Types::PlayType::LocalAI;
    raised.clear();
  }
  /// Runs what the battle runs once the board has settled, until the skill has ended.
  void RunToItsEnd(const HeroRef& hero) {
    for (int i = 0; i < 30 * 60 && hero->GetIsSkillActivating(); ++i) {
      if (SignalBus::OnContinueSkill) SignalBus::OnContinueSkill();
      Steps(1);
    }
    Seconds(2);
  }
  void SetUpBattle(const std::vector<std::string>& board, int colours, std::uint32_t seed) {
    items->Items.Clear();  // a board of its own: an earlier board's items are gone
    Board(board);
    Datas::BattleInfo::UserInfo->Step = 3;
    Datas::BattleInfo::InitInfo = engine::MakeRef<Datas::WInitBattleInfoResult>();
    Datas::BattleInfo::InitInfo->colorNum = static_cast<std::int16_t>(colours);
    _before = Colours();
    Tools::RandomTool::SetSeed(seed);
  }
  void Act(const HeroRef& hero, const Use& use, Endings::Act act);
  /// The opponent's pick or swipe, as the link relays it.
  void Relay(const Use& use) {
    if (use.pick.first >= 0) {
      auto click = engine::MakeRef<Datas::CellClickData>();
      click->X = use.pick.first, click->Y = use.pick.second;
      net->OnCellClick(click);
    }
    if (!use.swipe.empty()) {
      auto move = engine::MakeRef<Datas::MoveData>();
      move->FromX = use.swipe[0], move->FromY = use.swipe[1], move->ToX = use.swipe[2],
      move->ToY = use.swipe[3];
      net->OnMove(move);
    }
  }

  engine::Ref<Presenters::CardPresenter> _cards;
  std::multiset<char> _before;
};

HeroRef HeroCasesTest::Make(const std::string& name, bool bare) {
  if (auto scripted = MakeScriptedHero(name)) return scripted;
  if (name == "Worm") return MakeWorm();
  if (name == "Balloon") {
    auto loader = Services::BattleResourceLoader::Instance();
    const auto light = Services::BattleResourceLoader::FXName(Types::FXType::FX_BigLight_Purple);
    loader->FXPrefabDict.Set(light, engine::MakeRef<LightLayout>(light));
    loader->CreatePools();
    auto object = engine::SceneObject::Create("Role_103");
    auto balloon = object->AddComponent<BalloonView>();
    for (int i = 0; i < 3; ++i) {  // three spears: three columns
      auto spear = Template(balloon, "Spear");
      spear->AddComponent<engine::ClipPlayer>();
      balloon->_spearParents.Add(spear);
    }
    balloon->Init(103, 0);
    return balloon;
  }
  if (name == "Owl") Utilities::DetectUtil::Init(grid, false);         // the owl asks the board's swap scan
  if (name == "FireDragon") Utilities::DetectUtil::Init(grid, false);  // the match test reads the board
  if (bare) {
    if (name == "Carnation") return MakeHero<CarnationView>(113);
    ADD_FAILURE() << name << " has no bare layout here";
  }
  return MakeWithParts(name);
}

/// Each compiled hero as its layout makes it, with the template parts its skill copies.
HeroRef HeroCasesTest::MakeWithParts(const std::string& name) {
  if (name == "PortraiEmpty") return MakeHero<PortraiEmptyView>(111);
  if (name == "Duck") {
    auto duck = MakeHero<DuckView>(101);
    duck->_blinkTemplate = Template(duck, "BlinkTemplate");
    return duck;
  }
  if (name == "ArmyDuck") {
    auto army = MakeHero<ArmyDuckView>(102);
    army->_fuwen = Template(army, "Fuwen");
    army->_smallCorpse = Template(army, "SmallCorpse");
    army->_blinkTemplate = Template(army, "BlinkTemplate");
    return army;
  }
  if (name == "BlockHead") {
    auto block = MakeHero<BlockHeadView>(104);
    block->_sporesTemplate = Template(block, "SporesTemplate");
    block->_bulleTemplate = Template(block, "BulleTemplate");
    return block;
  }
  if (name == "Bomberman") {
    auto bomber = MakeHero<BombermanView>(112);
    bomber->_blackCoverRender = Template(bomber, "BlackCover")->AddComponent<engine::SpriteRenderer>();
    bomber->_lightFXTemplate = Template(bomber, "LightFXTemplate");
    return bomber;
  }
  if (name == "Carnation") {
    auto carnation = MakeHero<CarnationView>(113);
    carnation->_backFXTemplate = Template(carnation, "BackFXTemplate");
    carnation->_selectBoxTemplate = Template(carnation, "SelectBoxTemplate");
    carnation->_selectBoxExplodeTemplate =
        ClipTemplate(carnation, "SelectBoxExplodeTemplate")->GetSceneObject();
    return carnation;
  }
  if (name == "Clovers") {
    auto clovers = MakeHero<CloversView>(114);
    clovers->_cloverTemplate = ClipTemplate(clovers, "CloverTemplate")->GetSceneObject();
    return clovers;
  }
  if (name == "Cobra") return MakeHero<CobraView>(115);
  if (name == "Cupid") {
    auto cupid = MakeHero<CupidView>(116);
    cupid->_sporesTemplate = Template(cupid, "SporesTemplate");
    cupid->_circleLight3 = Template(cupid, "CircleLight3");
    return cupid;
  }
  if (name == "Doctor") {
    auto doctor = MakeHero<DoctorView>(117);
    doctor->_animRoot = doctor->Owner().GetTransform();  // its balls show beside the figure
    doctor->_boomFX = Template(doctor, "BoomFX");
    for (auto* ball : {&doctor->_ball3Obj, &doctor->_ball4Obj, &doctor->_ball5Obj, &doctor->_ball6Obj})
      *ball = ClipTemplate(doctor, "Ball")->GetSceneObject();
    return doctor;
  }
  if (name == "Woolly") return MakeHero<WoollyView>(119);
  if (name == "Witch") return MakeHero<WitchView>(120);
  if (name == "FireDragon") return MakeHero<FireDragonView>(121);
  if (name == "Fireworks") {
    auto fireworks = MakeHero<FireworksView>(122);
    fireworks->_bullsEyeSAnim = ClipTemplate(fireworks, "BullsEye");
    fireworks->_bulletAnim = Template(fireworks, "Bullet");
    return fireworks;
  }
  if (name == "Fox") {
    auto fox = MakeHero<FoxView>(123);
    fox->_color3Gas = ClipTemplate(fox, "Color3Gas");
    auto mark = Template(fox, "Color3Mark");
    mark->AddComponent<engine::ClipPlayer>();
    fox->_color3Mark = mark->AddComponent<FoxMarkView>();
    return fox;
  }
  if (name == "Hat") {
    auto hat = MakeHero<HatView>(124);
    hat->_ballFXTemplate = Template(hat, "BallFXTemplate");
    hat->_lightFXTemplate = Template(hat, "LightFXTemplate");
    return hat;
  }
  if (name == "Owl") {
    auto owl = MakeHero<OwlView>(125);
    owl->_backFXTemplate = Template(owl, "BackFXTemplate");
    return owl;
  }
  if (name == "Train") {
    auto train = MakeHero<TrainView>(126);
    train->_flyerSAnimTemplate = ClipTemplate(train, "FlyerTemplate");
    train->_lazerSAnimTemplate = ClipTemplate(train, "LazerTemplate");
    train->_boomFX = Template(train, "BoomFX");
    return train;
  }
  if (name == "MoonLight") {
    auto moon = MakeHero<MoonLightView>(127);
    moon->_arrowLightLeftTemplate = Template(moon, "ArrowLightLeftTemplate");
    moon->_arrowLightRightTemplate = Template(moon, "ArrowLightRightTemplate");
    return moon;
  }
  if (name == "Jojo") {
    auto jojo = MakeHero<JojoView>(128);
    auto ring = Template(jojo, "Circles");
    for (int i = 0; i < 4; ++i)
      Template(jojo, "Bone")->GetTransform()->SetParent(ring->GetTransform(), false);
    for (int i = 0; i < ring->GetTransform()->ChildCount(); ++i)
      ring->GetTransform()->GetChild(i)->Owner().AddComponent<Tools::CircleView>();
    jojo->_circleManager = ring->AddComponent<Tools::CircleManager>();
    return jojo;
  }
  if (name == "LazerBeam") {
    auto lazer = MakeHero<LazerBeamView>(129);
    lazer->_horizontalGo = Template(lazer, "Horizontal");
    lazer->_verticalGo = Template(lazer, "Vertical");
    return lazer;
  }
  if (name == "MatchstickMen") {
    auto men = MakeHero<MatchstickMenView>(130);
    men->_sporesTemplate = Template(men, "SporesTemplate");
    men->_bulleTemplate = Template(men, "BulleTemplate");
    return men;
  }
  if (name == "Ufo") return MakeHero<UfoView>(131);
  ADD_FAILURE() << "no hero " << name;
  return nullptr;
}

void HeroCasesTest::Act(const HeroRef& hero, const Use& use, Endings::Act act) {
  if (act == Endings::Act::Touch) hero->OnClickCell(At(1, 1)->transform);
  if (act == Endings::Act::Swipe) {
    auto* dragon = dynamic_cast<FireDragonView*>(hero.Get());
    ASSERT_TRUE(dragon);
    dragon->HandleSwipe(At(use.swipe[0], use.swipe[1])->transform, At(use.swipe[2], use.swipe[3])->transform);
  }
}

/// Runs the hero's skill on the use's board and checks what its rule says.
void HeroCasesTest::RunUse(const HeroRow& row, const Use& use, bool beforeBoard, bool replayed) {
  SCOPED_TRACE(use.label.empty() ? std::string(row.name) : row.name + std::string(": ") + use.label);
  const Mover mover = replayed ? Mover::Opponent : use.mover;
  SetUpBattle(use.board, use.colours, use.seed);
  for (const auto& [x, y, type] : use.specials) Put(x, y, type, At(x, y)->MatchItem->ColorType);
  std::vector<std::pair<engine::Ref<ItemView>, std::pair<int, int>>> before;
  for (int y = 0; y < grid->Height; ++y)
    for (int x = 0; x < grid->Width; ++x)
      if (auto item = At(x, y)->MatchItem) before.push_back({item, {x, y}});

  if (mover != Mover::Player) OpponentsTurn();
  if (mover == Mover::Opponent) {
    // The opponent leads on its own client, so the mover's colour is the same on both.
    net->PlayType = Types::PlayType::NetPlayer;
    Datas::BattleInfo::GenInfo->IsFirst = true;
  }
  const int width = grid->Width, height = grid->Height;
  if (beforeBoard) grid->Width = grid->Height = 0;  // the grid is there, its cells are not yet
  auto hero = Make(row.name, use.bare);
  grid->Width = width;
  grid->Height = height;
  if (!use.bare) ShowParts(hero);
  Seat(hero, mover);
  const int children = hero->GetTransform()->ChildCount();
  Tools::RandomTool::SetSeed(use.seed);
  RefillCounter refills;
  const int drawsBefore = Tools::RandomTool::count;

  hero->ExecuteCard();
  if (use.pick.first >= 0 || !use.swipe.empty()) {
    Seconds(2.0);  // the tip is up and the board waits for the touch
    if (mover == Mover::Opponent) {
      Relay(use);
    } else {
      if (use.pick.first >= 0) hero->OnClickCell(At(use.pick.first, use.pick.second)->transform);
      if (!use.swipe.empty()) Act(hero, use, Endings::Act::Swipe);
    }
  }
  if (use.showsAt > 0) {
    Seconds(use.showsAt);
    EXPECT_FALSE(Leftovers(hero, true).empty()) << "the skill's show was on the board while it ran";
    Seconds(use.seconds - use.showsAt);
  } else {
    Seconds(use.seconds);
  }
  for (int i = 0; i < use.continuations; ++i) {
    ASSERT_TRUE(SignalBus::OnContinueSkill) << "step " << i + 1 << " was not parked";
    SignalBus::OnContinueSkill();  // the step empties the slot first, as the battle expects
    Seconds(use.seconds);
  }

  Cells taken;
  for (const auto& [item, at] : before)
    if (!item->Cell.Lock() || item->Cell.Lock() != At(at.first, at.second)) taken.insert(at);
  EXPECT_EQ(taken, use.taken);
  EXPECT_EQ(Tools::RandomTool::count - drawsBefore, use.draws);
  EXPECT_EQ(refills.Count(), use.refills);
  EXPECT_EQ(Raised("OnFinish"), use.finishes);
  EXPECT_FALSE(hero->GetIsSkillActivating());
  EXPECT_EQ(static_cast<bool>(SignalBus::OnContinueSkill), use.leavesStep);
  if (!use.leavesStep && !use.outlives) {
    EXPECT_EQ(Leftovers(hero, !use.backToItsClip), Names{}) << "the skill's show stayed on the board";
    EXPECT_EQ(hero->GetTransform()->ChildCount(), children) << "copies of the skill's parts stayed";
  }
  if (use.check) use.check(*this, hero);
  hero->QuitCard();
  Unseat(hero);
}

void HeroCasesTest::RunEnding(const HeroRow& row, Ending ending, double midAt) {
  static const char* const kNames[] = {"cancel", "time-up", "quit"};
  SCOPED_TRACE(std::string(row.name) + ", " + kNames[static_cast<int>(ending)] +
               (midAt > 0 ? " mid-effect" : ""));
  const auto& e = row.endings;
  SetUpBattle(e.board, 6, 1);
  if (e.prepare) e.prepare(*this);
  auto hero = Make(row.name, false);
  const auto show = ShowParts(hero);
  Seat(hero, Mover::Player);
  const int children = hero->GetTransform()->ChildCount();
  const auto turnHandlers = SignalBus::OnTurnChange.Count();
  const auto roundHandlers = SignalBus::OnRoundChange.Count();
  std::vector<std::pair<engine::Ref<ItemView>, glm::vec3>> placed;
  for (const auto& cell : grid->ExistingCells)
    if (auto item = cell->MatchItem) placed.push_back({item, item->Position()});

  hero->ExecuteCard();
  if (e.secondPhase) {
    for (int i = 0; i < 20 * 60 && !SignalBus::OnContinueSkill; ++i) Steps(1);
    ASSERT_TRUE(SignalBus::OnContinueSkill) << "the second phase was not parked";
    SignalBus::OnContinueSkill();
  }
  // A hero that waits for its target is cancelled and timed out while it waits; its
  // quit, and a cancel from the battle, come once the player's act has set it off.
  const bool waits = e.act != Endings::Act::None;
  const bool acted = waits && (ending == Ending::Quit || midAt > 0);
  double at = midAt > 0                   ? midAt
              : ending == Ending::Cancel  ? e.cancelAt
              : ending == Ending::Timeout ? e.timeoutAt
                                          : e.quitAt;
  if (waits) {
    Seconds(2.0);
    ASSERT_TRUE(hero->GetIsCancelAvailable()) << "waiting for its target";
    if (acted) Act(hero, row.uses.front(), e.act);
    if (!acted) at = 0;
  }
  Seconds(at);
  ASSERT_TRUE(hero->GetIsSkillActivating());
  const auto shadow = driver->_blackShadow->GetSceneObject();
  EXPECT_TRUE(shadow->ActiveSelf()) << "the board is dimmed while the skill runs";
  if (!e.cancellable) EXPECT_FALSE(hero->GetIsCancelAvailable());
  const bool stops = ending == Ending::Quit || (ending == Ending::Cancel && e.cancellable) ||
                     (ending == Ending::Timeout && waits && !acted);
  const int finishesBefore = Raised("OnFinish"), nextsBefore = Raised("OnNext");
  const int cancelsBefore = Raised("OnCancelSkill");
  const std::string board = Settled(e.restoredOnQuit);

  switch (ending) {
    case Ending::Cancel: hero->CancelCard(); break;
    case Ending::Timeout: driver->ShowTimeup(); break;
    case Ending::Quit: _cards->EndBattle(); break;
  }
  Seconds(waits ? 25 : 12);  // the targeted heroes' later stages come late
  if (!stops) RunToItsEnd(hero);

  EXPECT_FALSE(hero->GetIsSkillActivating());
  if (stops) {
    EXPECT_EQ(Raised("OnFinish"), finishesBefore);
    EXPECT_EQ(Raised("OnNext"), nextsBefore);
    EXPECT_EQ(Raised("OnMatch"), 0);
    // A skill cut short takes its show down; one run to its end hides it with its own clips.
    for (const auto& part : show)
      EXPECT_FALSE(part->Owner().ActiveSelf()) << part->Owner().Name() << " stays up";
    EXPECT_FALSE(hero->_tipText && hero->_tipText->Owner().ActiveSelf()) << "the tip stays up";
    EXPECT_EQ(hero->GetTransform()->ChildCount(), children) << "an effect stayed on the screen";
  } else {
    EXPECT_EQ(Raised("OnFinish") - finishesBefore, e.finishesRunningOn) << "the skill runs to its end";
    EXPECT_EQ(Raised("OnCancelSkill"), cancelsBefore);
    if (e.nextsRunningOn >= 0) EXPECT_EQ(Raised("OnNext") - nextsBefore, e.nextsRunningOn);
  }
  if (ending == Ending::Quit)
    EXPECT_EQ(Settled(e.restoredOnQuit, board), board) << "the board changed after the quit";
  if (e.leavesStep && !stops) {
    EXPECT_TRUE(SignalBus::OnContinueSkill) << "the follow-up waits for the board to settle";
    hero->QuitCard();
  }
  if (e.outlivesTurn && !stops) {
    EXPECT_FALSE(Leftovers(hero).empty()) << "the effect stays up for the turn";
    SignalBus::OnTurnChange();
    Seconds(2);
  }
  EXPECT_FALSE(SignalBus::OnContinueSkill);
  EXPECT_FALSE(SignalBus::OnEndSkillBomberman);
  EXPECT_FALSE(SignalBus::OnSkillCarnation);
  EXPECT_TRUE(SignalBus::OnDropNoneStateDone.IsEmpty());
  EXPECT_EQ(SignalBus::OnTurnChange.Count(), turnHandlers);
  EXPECT_EQ(SignalBus::OnRoundChange.Count(), roundHandlers);
  EXPECT_FALSE(shadow->ActiveSelf()) << "the board stayed dimmed";
  EXPECT_EQ(Leftovers(hero), Names{});
  // The board's touch, swipes and the relayed click are the battle's own again.
  EXPECT_EQ(input->OnDown.Count(), 1);
  EXPECT_EQ(input->OnSwipe.Count(), 1);
  EXPECT_EQ(input->OnSwipeDir.Count(), 1);
  EXPECT_EQ(net->OnCellClick.Count(), 1);

  ExpectItemsAtRest(ending, placed);
  if (e.afterwards) e.afterwards(*this, ending);
  // The battle goes on: a later finish of the ended skill changes nothing.
  if (stops) {
    const int finishes = Raised("OnFinish");
    hero->FinishCard();
    EXPECT_EQ(Raised("OnFinish"), finishes);
  }
  Unseat(hero);
}

void HeroCasesTest::ExpectItemsAtRest(
    Ending ending, const std::vector<std::pair<engine::Ref<ItemView>, glm::vec3>>& placed) {
  int standing = 0;
  for (const auto& cell : grid->ExistingCells) {
    EXPECT_FALSE(cell->IsLocked() && cell->MatchItem) << cell->ToString();
    const auto& item = cell->MatchItem;
    if (!item) continue;
    ++standing;
    // A weapon stays only as a stand-in for the turn, whose end restores the item it replaced.
    if (item->ItemType == ItemType::Bomberman) EXPECT_TRUE(ending != Ending::Quit && item->IsOneTurn);
    if (!item->transform) continue;
    EXPECT_EQ(item->transform->LocalScale(), glm::vec3(1.0f)) << cell->ToString();
    auto& tweens = engine::TweenEngine::Main();
    const int moving = tweens.PauseTarget(*item->transform);  // counted, then let go on
    tweens.PlayTarget(*item->transform);
    EXPECT_EQ(moving, 0) << cell->ToString() << " still moves";
  }
  for (const auto& item : items->Items)
    if (item)
      EXPECT_TRUE(item->Cell.Lock() && item->Cell.Lock()->MatchItem == item)
          << "an item off its cell: "
          << (item->Cell.Lock() ? item->Cell.Lock()->ToString() : std::string("none")) << " alive "
          << item->IsAlive() << " obj " << (item->transform ? item->transform->Owner().Name() : "-")
          << " active " << (item->transform ? item->transform->Owner().ActiveInHierarchy() : false);
  EXPECT_EQ(items->Items.Count(), standing) << "an item of the skill lies on the board outside every cell";
  // Each item is where it stood, or settled on its cell (the board's items start off their cells here).
  for (const auto& [item, from] : placed)
    if (auto cell = item->Cell.Lock(); cell && item->transform)
      EXPECT_LT(
          std::min(glm::distance(item->Position(), from), glm::distance(item->Position(), cell->Position())),
          1e-3f)
          << "an item was left moving";
}

TEST_P(HeroCasesTest, TakesTheCellsAndMakesTheDrawsItsRuleStates) {
  for (const auto& use : GetParam().uses) RunUse(GetParam(), use);
}

// The opponent's use, replayed on this client from what the link relays, makes the same
// board and the same draws as the player's own: the two clients stay alike.
TEST_P(HeroCasesTest, ReplayedForTheOpponentMakesTheSameBoardAndDraws) {
  for (const auto& use : GetParam().uses)
    if (use.mover == Mover::Player) RunUse(GetParam(), use, false, true);
}

TEST_P(HeroCasesTest, CancelledMidEffectEndsCleanly) {
  RunEnding(GetParam(), Ending::Cancel);
  if (GetParam().endings.cancelMidAt > 0)
    RunEnding(GetParam(), Ending::Cancel, GetParam().endings.cancelMidAt);
}

TEST_P(HeroCasesTest, TimedOutMidEffectEndsCleanly) { RunEnding(GetParam(), Ending::Timeout); }

TEST_P(HeroCasesTest, QuitMidEffectLeavesNothingBehind) { RunEnding(GetParam(), Ending::Quit); }

// The battle sets its heroes up before it builds the board: the heroes that work from
// the board's size read it when they are used, or their checkerboard would be empty
// and Cobra would find the board too narrow to copy a column.
class HeroBeforeBoardTest : public HeroCasesTest {};

TEST_P(HeroBeforeBoardTest, ReadsTheBoardsSizeWhenUsed) {
  for (const auto& use : GetParam().uses) RunUse(GetParam(), use, true);
}

/// Every cell of a board `width` x `height` but the given ones.
Cells AllBut(int width, int height, const Cells& kept) {
  Cells cells;
  for (int x = 0; x < width; ++x)
    for (int y = 0; y < height; ++y)
      if (!kept.contains({x, y})) cells.insert({x, y});
  return cells;
}

/// The given columns of a board `height` rows high.
Cells Columns(std::initializer_list<int> columns, int height) {
  Cells cells;
  for (int x : columns)
    for (int y = 0; y < height; ++y) cells.insert({x, y});
  return cells;
}

const std::vector<std::string> kSeven = {"cdefcde", "defcdef", "efcdefc", "fcdefcd",
                                         "cdefcde", "defcdef", "efcdefc"};

/// A 7 x 7 board of the first two colours with one item of the third at (3, 0).
const std::vector<std::string> kSeven7x3 = {"abacaba", "bababab", "abababa", "bababab",
                                            "abababa", "bababab", "abababa"};

/// Six colours over seven columns, each row one on from the last.
const std::vector<std::string> kSevenRolling = {"abcdefa", "bcdefab", "cdefabc", "defabcd",
                                                "efabcde", "fabcdef", "abcdefa"};

/// The fire dragon's board: row 2 makes "aaa" when (2, 2) and (3, 2) change places.
const std::vector<std::string> kDragon = {"abcde", "bcdea", "aabac", "cdeab", "deabc"};

/// The board of the heroes that ask for a cell: the touch at (1, 1) finds a 'c'.
const std::vector<std::string> kTargeted = {"cadb", "bcbe", "ddea", "eabc"};

// ---- The heroes' own checks.

/// The hat's chosen items, in the order it picks them, become the fixed order of specials
/// for one turn, each in the colour of the item it replaced.
void HatSpecialsInOrder(HeroCasesTest& t, const HeroRef&) {
  const std::pair<std::pair<int, int>, ItemType> expected[] = {{{2, 1}, ItemType::HRocket},
                                                               {{0, 1}, ItemType::Bomb},
                                                               {{1, 1}, ItemType::Lightning},
                                                               {{0, 0}, ItemType::VRocket}};
  for (const auto& [at, type] : expected) {
    auto item = t.At(at.first, at.second)->MatchItem;
    ASSERT_TRUE(item);
    EXPECT_EQ(item->ItemType, type) << at.first << "," << at.second;
    EXPECT_TRUE(item->IsOneTurn) << "the special lasts one turn";
    EXPECT_EQ(item->PreItemType, ItemType::NormalColor);
    EXPECT_EQ(item->ColorType, item->PreColorType) << "the special keeps the old item's colour";
  }
}

/// A special item is never the hat's pick.
void HatLeavesTheBomb(HeroCasesTest& t, const HeroRef&) {
  EXPECT_EQ(t.At(0, 0)->MatchItem->ItemType, ItemType::Bomb);
  EXPECT_FALSE(t.At(0, 0)->MatchItem->IsOneTurn);
  for (auto [x, y] : {std::pair{1, 0}, {0, 1}, {1, 1}}) EXPECT_TRUE(t.At(x, y)->MatchItem->IsOneTurn);
}

/// The weapon stands on the bottom of the middle column for the turn, in the 'd' it replaced.
void BombermanArmed(HeroCasesTest& t, const HeroRef&) {
  auto weapon = t.At(3, 6)->MatchItem;
  ASSERT_TRUE(weapon);
  EXPECT_EQ(weapon->ItemType, ItemType::Bomberman);
  EXPECT_TRUE(weapon->IsOneTurn);
  EXPECT_EQ(weapon->PreColorType, ColorType::Color4);
  EXPECT_TRUE(Tools::SignalBus::OnEndSkillBomberman) << "the weapon leaves at the turn's end";
}

/// Quit, the weapon is off the board and the 'd' it stood in for is back; cancelled, it
/// may stand until the turn's end, which restores the 'd'.
void BombermanGone(HeroCasesTest& t, Ending ending) {
  if (ending == Ending::Cancel) {
    t.items->RecoverOneTurn();
    t.Seconds(1);
  }
  ASSERT_TRUE(t.At(3, 6)->MatchItem);
  EXPECT_EQ(t.At(3, 6)->MatchItem->ItemType, ItemType::NormalColor);
  EXPECT_EQ(t.At(3, 6)->MatchItem->ColorType, ColorType::Color4);
}

/// Seed 2 draws the chain c, e, f, d: c turns e, then e turns f, then f turns d, in three
/// waves with the battle's match check between them; the players' colours never change.
void DoctorChain(HeroCasesTest& t, const HeroRef&) {
  const auto& before = t.Before();
  const auto after = t.Colours();
  EXPECT_EQ(after.count('c') + after.count('e') + after.count('f'), 0u);
  EXPECT_EQ(after.count('d'), before.count('c') + before.count('d') + before.count('e') + before.count('f'));
  EXPECT_EQ(after.count('a'), before.count('a')) << "the players' colours are never changed";
  EXPECT_EQ(after.count('b'), before.count('b'));
  EXPECT_EQ(t.Raised("OnNext"), 2) << "the first two waves go to the match check at once, the last finishes";
  EXPECT_TRUE(t.driver->IsStraightCheckMatch);
}

/// Without spare colours the waves recolour nothing.
void DoctorNoChange(HeroCasesTest& t, const HeroRef&) { EXPECT_EQ(t.Colours(), t.Before()); }

/// The matching swipe goes to the battle with the cells its flames burn: columns 0 to 2
/// but row 2, up and down from the match; the battle's swipe is bound once again.
void DragonBurns(HeroCasesTest& t, const HeroRef&) {
  EXPECT_EQ(t.Raised("OnMatch"), 1);
  ASSERT_TRUE(t.driver->MatchCombos);
  EXPECT_EQ(t.driver->MatchCombos.Count(), 1);
  EXPECT_EQ(t.driver->ExplodeWithMatchCells.Count(), 12);
  EXPECT_EQ(t.input->OnSwipe.Count(), 1) << "the battle's swipe, once";
}

// ---- The table.

const HeroRow kHeroes[] = {
    {"PortraiEmpty",
     // The portrait hero shows itself and changes nothing.
     {{.board = {"ab", "ba"}, .seconds = 8}},
     {.cancelAt = 1.5, .timeoutAt = 1.5, .quitAt = 1.5}},
    {"Duck",
     // The bottom row right to left; its empty cell is passed over, and its blink goes
     // with the others. No draw.
     {{.board = {"abcd", "bcda", "c_ab"},
       .taken = {{0, 2}, {2, 2}, {3, 2}},
       .seconds = 6,
       .backToItsClip = true,
       .showsAt = 4.3}},
     {.cancelAt = 4.3, .timeoutAt = 4.3, .quitAt = 4.3}},
    {"ArmyDuck",
     {// One plain item, at (0, 0), and a horizontal rocket on each lower row of column 3.
      // First phase: the rune cell (one draw of one) and the shuffle of the four kinds (4
      // draws); seed 2 puts the vertical rocket first, and its column holds nothing else.
      // Second phase, 7 columns: 7 delays drawn and shuffled (14), the sides shuffled (3),
      // the rune cell again (1), two rows of the six left (2), one walk time a row (3). Seed
      // 2 walks rows 1 and 5, then the rune cell's row 0: their rockets go, each alone on
      // its row. The first phase hands the board over with "Finish", the end says it again.
      // The rows walked are empty but for one item each: most blinks light no item.
      {.board = {"c______", "___d___", "___d___", "___d___", "___d___", "___d___", "___d___"},
       .seed = 2,
       .taken = {{0, 0}, {3, 1}, {3, 5}},
       .draws = 28,
       .seconds = 12,
       .finishes = 2,
       .continuations = 1,
       .specials = {{3, 1, ItemType::HRocket},
                    {3, 2, ItemType::HRocket},
                    {3, 3, ItemType::HRocket},
                    {3, 4, ItemType::HRocket},
                    {3, 5, ItemType::HRocket},
                    {3, 6, ItemType::HRocket}},
       .showsAt = 2.5},
      // No plain item anywhere: no rune cell is drawn and nothing turns special; the kinds
      // are shuffled all the same (4). The second phase has no rune row to walk last: two
      // rows of all seven (2) after the delays and sides (7 + 7 + 3), a walk time each (2).
      // The rows hold nothing: the board stays as it is, and both phases still end.
      {.label = "without a plain item",
       .board = {"_______", "_______", "_______", "_______", "_______", "_______", "_______"},
       .draws = 25,
       .seconds = 12,
       .finishes = 2,
       .continuations = 1}},
     {.cancelAt = 1.5, .timeoutAt = 1.5, .quitAt = 1.5, .secondPhase = true}},
    {"Balloon",
     {// Seed 7 draws columns 2, 0, 3 of seven (three spears, one draw each); every item of
      // them goes. With the default timings the later columns light after the blast: their
      // lights go all the same.
      {.board = kSevenRolling,
       .seed = 7,
       .taken = Columns({0, 2, 3}, 7),
       .draws = 3,
       .seconds = 8,
       .showsAt = 3.3},
      // Three spears over two columns: a spear with no column left strikes nothing and
      // draws nothing, so both columns go after two draws and the skill ends as usual.
      {.label = "wider than the board",
       .board = {"ab", "ba"},
       .taken = Columns({0, 1}, 2),
       .draws = 2,
       .seconds = 6}},
     {.cancelAt = 3.5, .timeoutAt = 3.5, .quitAt = 3.5}},
    {"BlockHead",
     {// Seed 4: the parity draw gives 3 (even cells). Every even cell but the centre holds
      // the mover's colour ('b'), so the centre is the one target: it and its four
      // neighbours go. Draws: parity, the shuffle of one, the pick of one; one refill.
      {.label = "even",
       .board = {"bab", "dce", "bfb"},
       .seed = 4,
       .taken = {{1, 0}, {0, 1}, {1, 1}, {2, 1}, {1, 2}},
       .draws = 3,
       .refills = 1,
       .seconds = 8},
      // Seed 1: the parity draw gives 8 (odd cells): four targets whose crosses cover the
      // whole board, each shared cell going with the first. Draws: parity, 4 + 4.
      {.label = "odd",
       .board = {"bab", "dce", "bfb"},
       .taken = AllBut(3, 3, {}),
       .draws = 9,
       .refills = 1,
       .seconds = 9},
      // A board of the mover's colour only: no target, nothing changes, the skill still ends.
      {.label = "no target", .board = {"bbb", "bbb", "bbb"}, .seed = 4, .draws = 1, .seconds = 6}},
     {.cancelAt = 3.5, .timeoutAt = 3.5, .quitAt = 3.5},
     true},
    {"Bomberman",
     {// Columns read top down: c d e f c d e. The weapon lands on the bottom of the middle
      // column, (3, 6), and takes the place of its 'd'. Seed 2 draws colours 0 and 1 of the
      // first-seen list (c, d, e, f) after the first pick is taken out: c, then e. Every
      // 'c' and 'e' goes; the first continuation is armed.
      {.board = kSeven,
       .seed = 2,
       .taken =
           [] {
             auto cells = HeroCasesTest::CellsOf(kSeven, "ce");
             cells.insert({3, 6});
             return cells;
           }(),
       .draws = 2,
       .seconds = 12,
       .leavesStep = true,
       .outlives = true,
       .check = BombermanArmed},
      // The middle column holds nothing for the weapon to stand in for: no weapon lands,
      // nothing is drawn or pulled in, and the skill ends without parking a step.
      {.label = "without a landing cell", .board = {"a_b", "b_a"}, .seconds = 8}},
     // The weapon is on its way to its cell; it shakes the items it pulls in; they are gone.
     {.board = kSeven,
      .cancelAt = 7.5,
      .timeoutAt = 6.6,
      .quitAt = 4.5,
      .leavesStep = true,
      .restoredOnQuit = {{3, 6}},
      .afterwards = BombermanGone}},
    {"Carnation",
     {// Seed 2 places the boxes at (4, 2), (0, 2) and (2, 2) (one draw each): their crosses
      // are columns 0 to 5 and rows 2 and 3, so only the rest of column 6 stays.
      {.board = kSeven,
       .seed = 2,
       .taken = AllBut(7, 7, {{6, 0}, {6, 1}, {6, 4}, {6, 5}, {6, 6}}),
       .draws = 3,
       .seconds = 12,
       .outlives = true},
      // The layout has no back effect: the skill ends all the same.
      {.label = "without its back effect",
       .board = kSeven,
       .seed = 2,
       .taken = AllBut(7, 7, {{6, 0}, {6, 1}, {6, 4}, {6, 5}, {6, 6}}),
       .draws = 3,
       .seconds = 12,
       .outlives = true,
       .bare = true}},
     // The boxes are up; then they burst.
     {.board = kSeven, .cancelAt = 3.2, .timeoutAt = 3.2, .quitAt = 5.5, .outlivesTurn = true}},
    {"Clovers",
     // Clovers' colour 'd' stands at (0, 0) and (2, 0). Seed 1 draws "one cell" and then
     // index 0: the 'a' right of the first source turns; the second source sees that item
     // in its own colour already and turns the 'b' below it, its one candidate, undrawn.
     // The clovers are on their way at 3.5 s and leave no clover behind.
     {{.board = {"dad", "ccb"}, .taken = {{1, 0}, {2, 1}}, .draws = 2, .seconds = 16, .showsAt = 3.5}},
     {.cancelAt = 2.8, .timeoutAt = 2.8, .quitAt = 3.2}},
    {"Cobra",
     {// Seed 2 draws leftward, then column 6 (so a second draw: 4, and a third: 1): the
      // copies of columns 6, 4 and 1 replace both rows of columns 5, 3 and 0.
      {.board = {"abcdefa", "bcdefab"}, .seed = 2, .taken = Columns({5, 3, 0}, 2), .draws = 4},
      // Too narrow for the column patterns: only the direction is drawn and nothing moves.
      {.label = "narrow", .board = {"abcde", "bcdea"}, .seed = 2, .draws = 1}},
     // The copies slide; the board must be wide enough to copy.
     {.board = kSeven, .cancelAt = 4.5, .timeoutAt = 4.5, .quitAt = 4.4},
     true},
    {"Cupid",
     // Seed 1: the parity draw gives 8 (odd cells); eight candidates are shuffled (8 draws)
     // and six drawn (6 more). The two odd cells left out, (2, 1) and (3, 2), stay; every
     // other cell is a target or a neighbour drawn into one.
     {{.board = {"cdef", "defc", "efcd", "fcde"},
       .taken = AllBut(4, 4, {{2, 1}, {3, 2}}),
       .draws = 15,
       .seconds = 14}},
     // The spores fly.
     {.cancelAt = 3.0, .timeoutAt = 3.0, .quitAt = 5.5},
     true},
    {"Doctor",
     {// Seed 2 draws the chain c, e, f, d (see the check): the items of c, e and f make way
      // for items of their new colours, d's stay.
      {.board = kSevenRolling,
       .seed = 2,
       .taken = HeroCasesTest::CellsOf(kSevenRolling, "cef"),
       .draws = 4,
       .seconds = 9,
       .continuations = 2,
       .check = DoctorChain},
      // Two colours leave no spare one: the three waves change nothing and it still ends.
      {.label = "without spare colours",
       .board = kSevenRolling,
       .seconds = 9,
       .continuations = 2,
       .colours = 2,
       .check = DoctorNoChange}},
     // The first wave is under way.
     {.cancelAt = 3.5, .timeoutAt = 3.5, .quitAt = 5.0}},
    {"Worm",
     {// Four colours: the road may take the third or the fourth, and the board has neither,
      // so the first colour drawn lays the road with no way point: straight along the
      // middle row. Draws: the mirroring and one colour.
      {.label = "no cell of its colour",
       .board = {"ababa", "babab", "ababa", "babab", "ababa", "babab", "ababa"},
       .seed = 5,
       .taken = {{0, 3}, {1, 3}, {2, 3}, {3, 3}, {4, 3}},
       .draws = 2,
       .seconds = 12,
       .colours = 4},
      // Three colours: the third is the only one, at (3, 0). Mirrored or not, the road climbs
      // column 0 (its tiles are cheapest), runs along the top row to it, comes down column 3
      // to the middle row and leaves along it. Draws: the mirroring and the colour.
      {.label = "one way point",
       .board = kSeven7x3,
       .seed = 5,
       .taken = {{0, 0},
                 {0, 1},
                 {0, 2},
                 {0, 3},
                 {1, 0},
                 {2, 0},
                 {3, 0},
                 {3, 1},
                 {3, 2},
                 {3, 3},
                 {4, 3},
                 {5, 3},
                 {6, 3}},
       .draws = 2,
       .seconds = 14,
       .colours = 3},
      // Two colours leave the road none to try: nothing changes and the skill still ends.
      {.label = "too few colours", .board = kSeven, .seed = 5, .draws = 1, .seconds = 8, .colours = 2}},
     // The worm walks; it has no target and cannot be cancelled.
     {.board = kSeven, .cancelAt = 3.5, .timeoutAt = 3.5, .quitAt = 3.6, .cancellable = false}},
    {"Woolly",
     // The pick (1, 1) and (0, 0) hold the colour 'c'. Left hops first: (1, 1) dyes (0, 1);
     // right: (1, 0) and (2, 1); up: (1, 0) is already 'c'; down: (1, 2), while (0, 1) is
     // already 'c'. The corners off the crosses keep their items. No draw.
     {{.board = {"cad", "bcb", "dde"},
       .seed = 3,
       .taken = {{1, 0}, {0, 1}, {2, 1}, {1, 2}},
       .seconds = 20,
       .continuations = 1,
       .pick = {1, 1}}},
     {.board = kTargeted, .quitAt = 6.0, .act = Endings::Act::Touch, .cancelMidAt = 6.0}},
    {"Witch",
     {// Seed 4 draws the size 8 (Range(8, 11)), then grows from the corner pick through
      // (1, 0), (2, 0), (2, 1), (1, 1), (3, 0), (3, 1) and (0, 1): each growth draws the
      // step to grow from and, when that cell has free neighbours, which one (below, right,
      // above, left). The bottom row stays. 18 draws in all.
      {.board = {"abcd", "bcda", "cdab"},
       .seed = 4,
       .taken = {{0, 0}, {1, 0}, {2, 0}, {2, 1}, {1, 1}, {3, 0}, {3, 1}, {0, 1}},
       .draws = 18,
       .pick = {0, 0}},
      // Six connected cells and a size of 8 to 10 drawn: the spill takes all six and stops.
      {.label = "capped",
       .board = {"abc", "bca"},
       .seed = 3,
       .taken = AllBut(3, 2, {}),
       .draws = 12,
       .pick = {0, 0}}},
     {.board = kTargeted, .quitAt = 2.5, .act = Endings::Act::Touch, .cancelMidAt = 2.5}},
    {"FireDragon",
     // The matching swipe changes the two items' places; the dragon blasts nothing itself,
     // it hands the match and its burn cells to the battle, and ends once the battle has
     // settled the burn. No draw.
     {{.board = kDragon,
       .taken = {{2, 2}, {3, 2}},
       .seconds = 4,
       .continuations = 1,
       .swipe = {2, 2, 3, 2},
       .check = DragonBurns}},
     // Waiting for the swipe; the quit comes while the flames are laid out.
     {.board = kDragon, .quitAt = 1.2, .act = Endings::Act::Swipe}},
    {"Fireworks",
     {// Seed 1 draws X = 3 from 1..3 and Y = 2: the cross of (3, 2) goes. The explosion's end
      // and the skill's end each raise "Finish", as the rule says.
      {.board = {"abcde", "bcdea", "cdeab", "deabc", "eabcd"},
       .taken = {{3, 3}, {4, 2}, {3, 1}, {2, 2}, {3, 2}},
       .draws = 2,
       .finishes = 2},
      // Seed 2 draws (2, 2), which is empty: nothing explodes and the skill still ends.
      {.label = "empty target",
       .board = {"abcde", "bcdea", "cd_ab", "deabc", "eabcd"},
       .seed = 2,
       .draws = 2,
       .finishes = 2}},
     // The bull's-eye flies.
     {.cancelAt = 2.5, .timeoutAt = 2.5, .quitAt = 3.0, .finishesRunningOn = 2}},
    {"Fox",
     {// The one stretch: (0, 0) 'c' to (3, 0) 'c' (the right neighbour is no 'c', and (3, 0)
      // is the farthest within four columns); its 'a' and 'd' are painted 'c'. No special
      // is left for the second stage, so the skill ends there. No draw.
      {.board = {"cadcb", "abeab", "babab"}, .taken = {{1, 0}, {2, 0}}, .continuations = 1},
      // Five disjoint stretches of three, one a row (columns 0 and 2 are all 'c', so no
      // column stretch starts): the first four by their first cell are painted, row 4's not.
      {.label = "four at most",
       .board = {"cacbbbb", "cacbbbb", "cacbbbb", "cacbbbb", "cacbbbb"},
       .taken = {{1, 0}, {1, 1}, {1, 2}, {1, 3}},
       .seconds = 12,
       .continuations = 1},
      // No stretch anywhere: the skill cancels itself before painting; no "Finish".
      {.label = "nothing to paint", .board = {"abab", "baba"}, .finishes = 0}},
     // Columns 0 and 2 are all 'c': each row is a stretch from 'c' to 'c' to paint; the fox sprays.
     {.board = {"cacbbb", "cacbbb", "cacbbb", "cacbbb", "cacbbb", "cacbbb"},
      .cancelAt = 3.5,
      .timeoutAt = 3.5,
      .quitAt = 3.5}},
    {"Hat",
     {// Nine candidates, column by column: seed 2 draws 7 of 9, 1 of 8, 3 of 7 and 0 of 6,
      // that is (2, 1), (0, 1), (1, 1) and (0, 0), whose items make way for the specials.
      {.board = {"abc", "bca", "cab"},
       .seed = 2,
       .taken = {{2, 1}, {0, 1}, {1, 1}, {0, 0}},
       .draws = 4,
       .check = HatSpecialsInOrder},
      // Two candidates for four changes: two draws (of 2, then of 1) and no more.
      {.label = "few", .board = {"ab"}, .taken = {{0, 0}, {1, 0}}, .draws = 2},
      // A special is no candidate: the three plain items, one draw each.
      {.label = "beside a special",
       .board = {"ab", "ba"},
       .taken = {{1, 0}, {0, 1}, {1, 1}},
       .draws = 3,
       .specials = {{0, 0, ItemType::Bomb}},
       .check = HatLeavesTheBomb}},
     // The specials are in flight.
     {.cancelAt = 3.7, .timeoutAt = 3.7, .quitAt = 3.7}},
    {"Owl",
     // The one matching swap moves the 'a' of (3, 0) into (2, 0); after it no swap is left.
     // No draw, no refill: the line is left for the battle.
     {{.board = {"aaba", "cdef", "efcd"}, .taken = {{2, 0}, {3, 0}}}},
     // Two 'f' items at the top right: the 'f' of (3, 0) moving right makes a line. The swap
     // is under way.
     {
         .board = kSeven,
         .cancelAt = 2.8,
         .timeoutAt = 2.8,
         .quitAt = 2.8,
         .prepare =
             [](HeroCasesTest& t) {
               t.At(5, 0)->MatchItem->ColorType = ColorType::Color6;
               t.At(6, 0)->MatchItem->ColorType = ColorType::Color6;
             }}},
    {"Train",
     {// The 'c' items fire: (1, 0) first, then (2, 1). Seed 4 tosses 1 (to the left edge),
      // then 0 (to the right edge). The blast's completion and the finish each say "Finish".
      {.board = {"acba", "bdcd"},
       .seed = 4,
       .taken = {{0, 0}, {1, 0}, {2, 1}, {3, 1}},
       .draws = 2,
       .seconds = 12,
       .finishes = 2},
      // A 'c' in the first column tossed leftwards (seed 3 tosses 1) sweeps its own cell only.
      {.label = "edge",
       .board = {"cab", "abd"},
       .seed = 3,
       .taken = {{0, 0}},
       .draws = 1,
       .seconds = 12,
       .finishes = 2},
      // Two on one row, both leftwards (seed 5 tosses 1, 1): the beams overlap, each cell goes once.
      {.label = "row",
       .board = {"cac", "abd"},
       .seed = 5,
       .taken = {{0, 0}, {1, 0}, {2, 0}},
       .draws = 2,
       .seconds = 12,
       .finishes = 2},
      // No item of the colour: no draw, no change, no "Finish"; the skill cancels itself.
      {.label = "none", .board = {"ab", "ba"}, .seed = 4, .seconds = 2, .finishes = 0}},
     // The beams burn.
     {.cancelAt = 5.0, .timeoutAt = 5.0, .quitAt = 5.0, .finishesRunningOn = 2}},
    {"MoonLight",
     // On 5 x 5, five diagonals of three or more cells run each way. Seed 3 draws three of
     // each (3 + 3 draws) and shuffles the six (6 draws); the cells of the six explode once
     // each. The board holds neither player's colour, so the second step recolours nothing
     // and hands the board back with the follow-up parked.
     {{.board = {"cdefc", "defcd", "efcde", "fcdef", "cdefc"},
       .seed = 3,
       .taken = AllBut(5, 5, {{1, 0}, {3, 0}, {4, 0}, {2, 1}, {3, 1}, {0, 3}, {4, 3}, {0, 4}}),
       .draws = 12,
       .seconds = 12,
       .continuations = 1,
       .leavesStep = true}},
     // The arrows are out; a time-up lets the explosion hand the board over and the battle
     // run the second step, which goes to the match check at once and leaves the
     // follow-up parked.
     {.board = {"cdefc", "defcd", "efcde", "fcdef", "cdefc"},
      .cancelAt = 4.0,
      .timeoutAt = 4.0,
      .quitAt = 4.0,
      .nextsRunningOn = 1,
      .leavesStep = true}},
    {"Jojo",
     {// One item of a colour neither player owns, the 'c' in the middle: one draw makes it a
      // skull, whose colour blasts its row and column.
      {.board = {"aba", "bcb", "aba"},
       .taken = {{1, 1}, {0, 1}, {2, 1}, {1, 0}, {1, 2}},
       .draws = 1,
       .seconds = 16},
      // Only the players' colours and no skull: nothing to do, the skill gives the card back.
      {.label = "none", .board = {"ab", "ba"}, .seconds = 16, .finishes = 0}},
     // The bones fly onto their items.
     {.cancelAt = 6.2, .timeoutAt = 6.2, .quitAt = 6.2}},
    {"LazerBeam",
     {// The robot's pick (its own generator, none of the battle's) can only be the one item;
      // its cross holds nothing else. The blast's completion and the finish each say "Finish".
      {.label = "the robot's",
       .board = {"___", "_c_", "___"},
       .taken = {{1, 1}},
       .seconds = 8,
       .finishes = 2,
       .mover = Mover::Robot},
      // The player's touch on the one item.
      {.board = {"___", "_c_", "___"}, .taken = {{1, 1}}, .seconds = 8, .finishes = 2, .pick = {1, 1}}},
     // Waiting for its cell; the quit comes as the beams strike.
     {.quitAt = 1.0, .act = Endings::Act::Touch}},
    {"MatchstickMen",
     {// The mover's colour is 'b'. Seed 4's parity draw (3) gives the even cells, none of
      // them 'b': all five are shuffled (5 draws), picked (5 more) and burst; one refill.
      {.board = {"abc", "bcd", "cde"},
       .seed = 4,
       .taken = {{0, 0}, {2, 0}, {1, 1}, {0, 2}, {2, 2}},
       .draws = 11,
       .refills = 1},
      // Seed 1's parity draw (8) gives the odd cells: the two 'd' items, not the mover's 'b'.
      {.label = "odd", .board = {"abc", "bcd", "cde"}, .taken = {{2, 1}, {1, 2}}, .draws = 5, .refills = 1},
      // Every item is the mover's colour: no target, and the back animation goes too.
      {.label = "no target", .board = {"bb", "bb"}, .seed = 2, .draws = 1, .seconds = 4, .showsAt = 1.2}},
     // The spores fall.
     {.cancelAt = 2.0, .timeoutAt = 2.0, .quitAt = 2.0},
     true},
    {"Ufo",
     // Six colours: seed 3 draws 1 of 6 ('b') and 3 of the other 5 ('e', none on the board).
     {{.board = {"abc", "bca", "cab"}, .seed = 3, .taken = {{1, 0}, {0, 1}, {2, 2}}, .draws = 2}},
     // The items wobble.
     {.cancelAt = 3.0, .timeoutAt = 3.0, .quitAt = 3.6}},
    // The scripted heroes, on boards where their rule leaves the draws no choice. Each pick
    // of a normal item is one draw.
    {"PaintPot",
     // Six notes onto the six items; each bursts.
     {{.board = {"abc", "def", "___"},
       .taken = {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}, {2, 1}},
       .draws = 6,
       .seconds = 12}},
     // The notes fly.
     {.cancelAt = 3.0, .timeoutAt = 3.0, .quitAt = 3.0}},
    {"Sweep",
     // Up to three items, here the three there are.
     {{.board = {"ab", "c_"}, .taken = {{0, 0}, {1, 0}, {0, 1}}, .draws = 3, .seconds = 12}},
     // The smoke moves.
     {.cancelAt = 3.0, .timeoutAt = 3.0, .quitAt = 3.0}},
    {"Dreamer",
     // Sweep's rule: up to three items, here two.
     {{.board = {"a_", "_b"}, .taken = {{0, 0}, {1, 1}}, .draws = 2, .seconds = 12}},
     {.cancelAt = 3.0, .timeoutAt = 3.0, .quitAt = 3.0}},
    {"Voltage",
     {// One draw picks the colour; of a board all 'a' the first eight items in the board's
      // order (column by column, top down) are struck, the ninth stays.
      {.board = {"aaa", "aaa", "aaa"}, .taken = AllBut(3, 3, {{2, 2}}), .draws = 1, .seconds = 12},
      // Only plain items are drawn and struck: the 'b' rockets stay.
      {.label = "plain items only",
       .board = {"aab", "aab", "aab"},
       .taken = Columns({0, 1}, 3),
       .draws = 1,
       .seconds = 12,
       .specials = {{2, 0, ItemType::HRocket}, {2, 1, ItemType::HRocket}, {2, 2, ItemType::HRocket}}}},
     // The colour is drawn, nothing struck yet.
     {.cancelAt = 1.8, .timeoutAt = 1.8, .quitAt = 1.8}},
    {"Wand",
     // Six sparks onto the six items.
     {{.board = {"abc", "def", "___"},
       .taken = {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}, {2, 1}},
       .draws = 6,
       .seconds = 12}},
     {.cancelAt = 2.8, .timeoutAt = 2.8, .quitAt = 2.8}},
    {"Missile",
     {// One draw; whichever of the four it hits, the other three are around it.
      {.board = {"aa_", "aa_", "___"}, .taken = {{0, 0}, {1, 0}, {0, 1}, {1, 1}}, .draws = 1, .seconds = 12},
      // Nothing to draw: the skill still ends.
      {.label = "nothing to hit", .board = {"__", "__"}, .seconds = 12}},
     // The bomb falls.
     {.cancelAt = 3.5, .timeoutAt = 3.5, .quitAt = 3.5}},
};

std::string HeroName(const ::testing::TestParamInfo<HeroRow>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(Heroes, HeroCasesTest, ::testing::ValuesIn(kHeroes), HeroName);

std::vector<HeroRow> SizeReadingHeroes() {
  std::vector<HeroRow> rows;
  for (const auto& row : kHeroes)
    if (row.readsSizeWhenUsed) rows.push_back(row);
  return rows;
}

INSTANTIATE_TEST_SUITE_P(Heroes, HeroBeforeBoardTest, ::testing::ValuesIn(SizeReadingHeroes()), HeroName);

}  // namespace
}  // namespace Pelorin::Match3::Views
