/*
 * Creates the board's items and picks their colours. CreateItems deals and shuffles the starting
 * colours into one queue per column on the level driver, and CreateStartColorItem later takes a
 * colour from the start cell's column for each item that enters. Each creation method follows the
 * same path: SpawnObject makes the scene object, AwakeItemView attaches the view for its type, and
 * Init or StartInit binds it to a cell. RecoverOneTurn swaps temporary items back for the ones
 * they replaced, choosing colours that make no match where it can.
 */
#include "board_view/item_presenter.h"

#include <functional>

#include "battle/battle_records.h"
#include "battle/level_presenter.h"
#include "battle/match3_controller.h"
#include "board/battle_level.h"
#include "board/detect_util.h"
#include "board_view/cell_view.h"
#include "board_view/cover_views.h"
#include "board_view/items/element_item_views.h"
#include "board_view/items/hero_item_views.h"
#include "board_view/items/mode_item_views.h"
#include "board_view/items/special_item_views.h"
#include "config/battle_resource_loader.h"
#include "core/pl_debug.h"
#include "core/random_tool.h"
#include "core/signal_bus.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/script/patch.h"
#include "engine/tween/tweens.h"

namespace Pelorin::Match3::Presenters {

using Tools::SignalBus;
using Types::ColorType;
using Types::ItemType;
using Views::CellView;
using Views::ItemView;

namespace {

// The glm constructor takes w first, so this is the identity rotation.
const glm::quat kIdentity(1.0f, 0.0f, 0.0f, 0.0f);

/// The view class of each item type that can be made.
struct ViewOfType {
  ItemType type;
  std::function<engine::Ref<ItemView>()> make;
};

// Gives every view class a maker with the same signature, returning the base reference, so that
// one table can hold them all.
template <class V>
engine::Ref<ItemView> Make() {
  return engine::MakeRef<V>();
}

// An item type without a row here is given a SpecialItemView by AwakeItemView, so a type with a
// view class of its own needs its row added.
const ViewOfType kViews[] = {
    {ItemType::NormalColor, Make<Views::ColorItemView>},
    {ItemType::Bomb, Make<Views::BombItemView>},
    {ItemType::HRocket, Make<Views::HRocketItemView>},
    {ItemType::VRocket, Make<Views::VRocketItemView>},
    {ItemType::Lightning, Make<Views::LightningItemView>},
    {ItemType::Crown, Make<Views::CrownItemView>},
    {ItemType::Treasure, Make<Views::TreasureItemView>},
    {ItemType::Monster, Make<Views::MonsterItemView>},
    {ItemType::Bean, Make<Views::BeanItemView>},
    {ItemType::Crystal, Make<Views::CrystalItemView>},
    {ItemType::Arrow, Make<Views::ArrowItemView>},
    {ItemType::Skull, Make<Views::SkullItemView>},
    {ItemType::Mushroom, Make<Views::MushroomItemView>},
    {ItemType::Bomberman, Make<Views::BombermanItemView>},
    {ItemType::Butterfly, Make<Views::ButterflyItemView>},
    {ItemType::MusicalNote, Make<Views::MusicalNoteItemView>},
    {ItemType::Conch, Make<Views::ConchItemView>},
    {ItemType::Cuttlefish, Make<Views::CuttlefishItemView>},
    {ItemType::Puffer, Make<Views::PufferItemView>},
    {ItemType::Diamond, Make<Views::DiamondItemView>},
    {ItemType::Bat, Make<Views::BatItemView>},
};

/// Whether the board as it stands holds a match; a failed check finds none.
bool BoardHasMatch() {
  // Judges the board as it is at the moment of the call, which is why callers write a trial type
  // or colour into an item first and ask afterwards.
  const auto combos = Utilities::DetectUtil::CheckMatch();
  return combos && !combos.IsEmpty();
}

}  // namespace

ItemPresenter::ItemPresenter() { PATCHABLE_CONSTRUCTOR(); }

// Null until the controller exists and its driver has an item presenter, so callers must check the
// result.
engine::Ref<ItemPresenter> ItemPresenter::Current() {
  auto controller = Controllers::Match3Controller::Instance();
  auto driver = controller ? controller->LevelPresenter : nullptr;
  return driver ? driver->ItemPresenter : nullptr;
}

engine::Ref<LevelPresenter> ItemPresenter::Driver() const {
  // The stored reference must be locked before use; when it no longer resolves, or Init has not
  // run, the controller's present driver is used instead.
  if (auto driver = _levelPresenter.Lock()) return driver;
  auto controller = Controllers::Match3Controller::Instance();
  return controller ? controller->LevelPresenter : nullptr;
}

void ItemPresenter::Init() {
  PATCHABLE(Init);
  Items.Clear();
  auto controller = Controllers::Match3Controller::Instance();
  _levelPresenter = controller ? controller->LevelPresenter : nullptr;
}

void ItemPresenter::OnDestroy() {
  // The items' own references are cleared while the list can still reach them; after Clear this
  // presenter has no way to find them.
  for (const auto& item : Items) {
    item->RelatedCells = nullptr;
    item->TriggerItem = nullptr;
  }
  Items.Clear();
  MonoBase::OnDestroy();
}

// ---- Start colours

ItemPresenter::ColorGrid ItemPresenter::DealStartColors(const Datas::BattleLevel& level,
                                                        std::int32_t colorCount) const {
  const auto& step = level.Step0;
  const auto& elements = step.MatchLayer.MatchElements;
  const int width = level.Width, height = level.Height;
  const int locked = static_cast<int>(step.DefaultLocker.LockItems.size());
  // Gives each colour an equal share of the unlocked cells, rounded down. It is 0 when there are
  // no colours or fewer unlocked cells than colours.
  const int perColor = colorCount == 0 ? 0 : (width * height - locked) / colorCount;
  ColorGrid grid(static_cast<std::size_t>(width),
                 std::vector<std::int32_t>(static_cast<std::size_t>(height), 0));
  for (int x = 0; x < width; ++x) {
    for (int y = 0; y < height; ++y) {
      // Layers are stored column by column: with height 9, column 2 and row 3 are at 2 * 9 + 3 =
      // 21. CreateItems reads the tile layer in the same way.
      const int i = x * height + y;
      if (i >= static_cast<int>(elements.size())) continue;  // a short layer leaves the rest undealt
      const auto& e = elements[static_cast<std::size_t>(i)];
      std::int32_t& value = grid[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)];
      // A fully locked board takes its values straight from the level. Otherwise only elements
      // whose ColorBlock is 1 are dealt a colour, and the rest stay 0.
      if (step.DefaultLocker.IsAllLocked) {
        value = e.ColorBlock;
      } else if (e.ColorBlock == 1) {
        // The zero test prevents a division by zero. On a 7 by 7 board with 5 colours and nothing
        // locked, perColor is 9, so indexes 0 to 8 get Color1 and 9 to 17 the next value.
        const int k = perColor == 0 ? 0 : i / perColor;
        value = static_cast<std::int32_t>(ColorType::Color1) + k;
        // Indexes past the last full share count down from colorCount + 1, which spreads the
        // remainder over different values: in the same 7 by 7 case, indexes 45 to 48 get 6, 5, 4
        // and 3.
        if (k >= colorCount) value = colorCount + 1 - std::max(i - k * perColor, 0);
      }
    }
  }
  return grid;
}

// Makes no items itself; it only fills the driver's colour queues. The driver must be resolvable
// by then.
void ItemPresenter::CreateItems(const CellList& cells, const Datas::BattleLevel& battleLevel) {
  PATCHABLE(CreateItems, cells, battleLevel);
  const std::int32_t colorCount = Datas::BattleInfo::ColorNum();
  const int width = battleLevel.Width, height = battleLevel.Height;
  ColorGrid grid = DealStartColors(battleLevel, colorCount);
  // A fully locked board skips the shuffle, so its colours stay where the level put them.
  if (!battleLevel.Step0.DefaultLocker.IsAllLocked) grid = ShuffleDatas(grid, colorCount, width, height);
  auto driver = Driver();
  const auto& tiles = battleLevel.Step0.TileLayer.TileElements;
  for (int x = 0; x < width; ++x) {
    auto column = LevelPresenter::ColorQueue::New();
    // The first items to enter a column fall deepest: the bottom colour goes first. A
    // hole gets no item, so its 0 must not take a place in the queue.
    for (int y = height - 1; y >= 0; --y) {
      const auto i = static_cast<std::size_t>(x * height + y);
      // An index beyond the end of the tile layer does not count as a hole, so its colour is still
      // queued.
      if (i < tiles.size() && tiles[i].TileBlock == static_cast<std::int32_t>(Types::CellType::None))
        continue;
      column.Add(static_cast<ColorType>(grid[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)]));
    }
    // A column made up only of holes still adds its empty queue, which keeps the queues in step
    // with the column numbers.
    driver->PreCreatedColors.Add(column);
  }
}

// ---- Making items

engine::Ref<ItemView> ItemPresenter::AwakeItemView(const engine::Ref<engine::Transform>& obj,
                                                   ItemType itemType) {
  PATCHABLE(AwakeItemView, obj, itemType);
  engine::Ref<ItemView> view;
  for (const auto& row : kViews)
    if (row.type == itemType) view = row.make();
  if (!view) view = engine::MakeRef<Views::SpecialItemView>();
  // Ties the view to its scene object and must come before Init or StartInit, which the callers
  // run next.
  view->Awake(obj);
  return view;
}

engine::Ref<engine::Transform> ItemPresenter::SpawnObject(ItemType itemType, ColorType colorType,
                                                          glm::vec3 position) {
  auto owner = GetSceneObject();
  auto parent = owner ? owner->GetTransform() : nullptr;
  // The loader may return nothing for a type and colour, so each caller checks for null before
  // attaching a view.
  auto object = Services::BattleResourceLoader::Instance()->CreateItem(itemType, colorType, position,
                                                                       kIdentity, parent);
  if (!object) return nullptr;
  object->GetTransform()->SetLocalScale(glm::vec3(1.0f));
  return object->GetTransform();
}

glm::vec3 ItemPresenter::SpawnPoint(const engine::Ref<CellView>& startCell) const {
  glm::vec3 p = startCell->Position();
  // A direction outside these four, such as None, leaves the point on the cell itself.
  switch (startCell->Direction) {
    case Types::Direction::Up: p.y -= _offset; break;
    case Types::Direction::Down: p.y += _offset; break;
    case Types::Direction::Left: p.x -= _offset; break;
    case Types::Direction::Right: p.x += _offset; break;
    default: break;
  }
  return p;
}

engine::Ref<ItemView> ItemPresenter::CreateItem(const engine::Ref<CellView>& cell, ItemType itemType,
                                                ColorType colorType, Types::CoverType coverType,
                                                Types::Direction direction) {
  PATCHABLE(CreateItem, cell, itemType, colorType, coverType, direction);
  auto object = SpawnObject(itemType, colorType, cell->Position());
  if (!object) return nullptr;
  // Replaces the scale of 1 set by SpawnObject. RecoverOneTurn relies on this, since its
  // replacement is made while the old item is still leaving and plays "Showup" only later.
  object->SetLocalScale(glm::vec3(0.0f));
  auto item = AwakeItemView(object, itemType);
  item->Init(cell, itemType, colorType, direction);
  if (coverType != Types::CoverType::None) {
    // The cover hangs under the sprite's transform when there is one, so it follows the sprite's
    // movement and scale; otherwise it hangs under the item's object.
    auto spriteParent = item->SpriteImage ? item->SpriteImage->GetSceneObject()->GetTransform() : object;
    auto cover = Services::BattleResourceLoader::Instance()->CreateCover(item, coverType, item->Position(),
                                                                         item->Rotation(), spriteParent);
    if (auto view = cover ? cover->GetComponent<Views::CoverView>() : nullptr) view->Init(item);
  }
  // Sent once the item and its cover are set up. Listeners receive the cell, not the item.
  if (SignalBus::OnItemSimpleCreate) SignalBus::OnItemSimpleCreate(cell);
  return item;
}

engine::Ref<ItemView> ItemPresenter::CreateColorItem(const engine::Ref<CellView>& cell, ColorType colorType) {
  PATCHABLE(CreateColorItem, cell, colorType);
  auto object = SpawnObject(ItemType::NormalColor, colorType, cell->Position());
  if (!object) return nullptr;
  auto item = AwakeItemView(object, ItemType::NormalColor);
  item->Init(cell, ItemType::NormalColor, colorType, Types::Direction::None);
  // The item is placed at rest: it becomes the cell's current item at full scale, with no preset
  // item waiting and no move target left. Unlike CreateItem, this sends no signal.
  cell->MatchItem = item;
  cell->PresetItem = nullptr;
  item->MoveTarget = nullptr;
  return item;
}

engine::Ref<ItemView> ItemPresenter::CreateEntering(const engine::Ref<CellView>& targetCell,
                                                    glm::vec3 position, ItemType itemType,
                                                    ColorType colorType, std::int32_t x, std::int32_t y,
                                                    bool isFirst) {
  auto direction = Types::Direction::None;
  // Goes out before the object is made, so listeners also hear of an item whose object then cannot
  // be created. OnPreItemInited follows only on success, after StartInit.
  if (SignalBus::OnPreItemCreate)
    SignalBus::OnPreItemCreate(targetCell, itemType, colorType, direction, x, y, isFirst);
  auto object = SpawnObject(itemType, colorType, position);
  if (!object) {
    Pelorin::Tools::PLDebug::LogError(fmt::format("ItemPresenter : no item object for {0} {1}",
                                                  static_cast<int>(itemType), static_cast<int>(colorType)));
    return nullptr;
  }
  auto item = AwakeItemView(object, itemType);
  item->StartInit(targetCell, itemType, colorType, direction);
  if (SignalBus::OnPreItemInited) SignalBus::OnPreItemInited(item);
  return item;
}

engine::Ref<ItemView> ItemPresenter::CreateStartColorItem(const engine::Ref<CellView>& targetCell,
                                                          const engine::Ref<CellView>& startCell,
                                                          std::int32_t x, std::int32_t y, bool isFirst) {
  PATCHABLE(CreateStartColorItem, targetCell, startCell, x, y, isFirst);
  // Tested before SpawnPoint, which reads the start cell's position and could not do so for a cell
  // whose object is gone.
  if (!startCell || !startCell->transform || !startCell->transform->GetSceneObject()) {
    Pelorin::Tools::PLDebug::LogError("Current Cell Has Been Destroyed!");
    return nullptr;
  }
  const glm::vec3 position = SpawnPoint(startCell);
  // The queues are kept per column of entry, so the colour is looked up by the start cell's
  // column, even if the target lies in another.
  const ColorType color = Driver()->GetPreCreatedColor(startCell->X);
  return CreateEntering(targetCell, position, ItemType::NormalColor, color, x, y, isFirst);
}

engine::Ref<ItemView> ItemPresenter::CreateStartColorItem(const engine::Ref<CellView>& startCell,
                                                          ItemType itemType, ColorType colorType) {
  PATCHABLE(CreateStartColorItem, startCell, itemType, colorType);
  // Uses a fixed height of three units above the cell, whatever its Direction, and binds no target
  // cell. No creation signals are sent on this path.
  auto object = SpawnObject(itemType, colorType, startCell->Position() + glm::vec3(0.0f, 3.0f, 0.0f));
  if (!object) return nullptr;
  auto item = AwakeItemView(object, itemType);
  item->StartInit(nullptr, itemType, colorType, Types::Direction::None);
  return item;
}

engine::Ref<ItemView> ItemPresenter::CreateStartVineItem(const engine::Ref<CellView>& targetCell,
                                                         const engine::Ref<CellView>& startCell,
                                                         ItemType itemType, ColorType colorType) {
  PATCHABLE(CreateStartVineItem, targetCell, startCell, itemType, colorType);
  // Enters from the same point as a colour item, but without the creation signals and the error
  // log of CreateEntering.
  auto object = SpawnObject(itemType, colorType, SpawnPoint(startCell));
  if (!object) return nullptr;
  auto item = AwakeItemView(object, itemType);
  item->StartInit(targetCell, itemType, colorType, Types::Direction::None);
  return item;
}

engine::Ref<ItemView> ItemPresenter::CreateStartTreasureItem(const engine::Ref<CellView>& targetCell,
                                                             const engine::Ref<CellView>& startCell) {
  PATCHABLE(CreateStartTreasureItem, targetCell, startCell);
  // Made three units higher and then moved on by the drop offset, as the chest's fall expects.
  const glm::vec3 raised = startCell->Position() + glm::vec3(0.0f, 3.0f, 0.0f);
  // SpawnPoint minus the cell's position leaves only the drop offset. For a cell at y = 5 with
  // Direction Down, the chest starts at y = 5 + 3 + _offset.
  const glm::vec3 position = raised + (SpawnPoint(startCell) - startCell->Position());
  return CreateEntering(targetCell, position, ItemType::Treasure, ColorType::None, 0, 0, false);
}

engine::Ref<ItemView> ItemPresenter::CreateStartCrownItem(const engine::Ref<CellView>& targetCell,
                                                          const engine::Ref<CellView>& startCell) {
  PATCHABLE(CreateStartCrownItem, targetCell, startCell);
  // Only the three units are added here, without the drop offset that the treasure gets.
  const glm::vec3 position = startCell->Position() + glm::vec3(0.0f, 3.0f, 0.0f);
  return CreateEntering(targetCell, position, ItemType::Crown, ColorType::Color4, 0, 0, false);
}

engine::Ref<ItemView> ItemPresenter::CreateDiamondItem(ColorType colorType, glm::vec3 position) {
  PATCHABLE(CreateDiamondItem, colorType, position);
  // There is no target cell, so listeners to OnPreItemCreate must accept a null one.
  return CreateEntering(nullptr, position, ItemType::Diamond, colorType, 0, 0, false);
}

// ---- One-turn stand-ins

bool ItemPresenter::RecoverOneTurn() {
  PATCHABLE(RecoverOneTurn);
  bool found = false;
  // A snapshot: creating the new items adds to the list while it is walked.
  const std::vector<engine::Ref<ItemView>> items = Items.Items();
  for (const auto& item : items) {
    if (!item->IsOneTurn) continue;
    found = true;
    // A one-turn item with no earlier type to return to still counts as found, but it stays on the
    // board.
    if (item->PreItemType == ItemType::None) continue;
    ColorType color = item->PreColorType;
    if (color == ColorType::None) {
      // Besides returning a colour, this leaves the old item as a NormalColor item with the colour
      // last tried.
      color = SetNextTurnColor(item);
    } else if (item->ItemType == ItemType::Bat) {
      // Tries the remembered colour on the bat just long enough to check the board, then takes it
      // off again. A new colour is drawn only if the remembered one would make a match.
      item->ColorType = color;
      const bool matches = BoardHasMatch();
      item->ColorType = ColorType::None;
      if (matches) color = SetNextTurnColor(item);
    }
    // CreateItem reads the cell's position, so the old item's cell must still be alive here.
    auto replacement = CreateItem(item->Cell.Lock(), item->PreItemType, color, Types::CoverType::None,
                                  Types::Direction::None);
    item->PlayAnim("Disappear");
    // Leaves half a second for "Disappear" before the old item is removed and the new one shown.
    // Both references are captured by value, so the items outlive this loop until the call runs.
    // The replacement is null when its object could not be made.
    engine::tweens::DelayedCall(0.5f, [item, replacement] {
      item->RemoveItem();
      if (replacement) replacement->PlayAnim("Showup");
    });
  }
  return found;
}

// Draws colours at random without repeating any, until one leaves the board without a match.
ColorType ItemPresenter::SetNextTurnColor(const engine::Ref<ItemView>& item) {
  PATCHABLE(SetNextTurnColor, item);
  // Set before the first check, so that every trial sees the item as a normal coloured one.
  item->ItemType = ItemType::NormalColor;
  std::vector<ColorType> candidates;
  for (int c = 0; c < Datas::BattleInfo::ColorNum(); ++c)
    candidates.push_back(static_cast<ColorType>(static_cast<int>(ColorType::Color1) + c));
  while (!candidates.empty()) {
    // The result is used as an index, so the upper bound has to be exclusive: three candidates
    // allow 0, 1 and 2.
    const int index = Tools::RandomTool::Range(0, static_cast<int>(candidates.size()));
    item->ColorType = candidates[static_cast<std::size_t>(index)];
    if (!BoardHasMatch()) return item->ColorType;
    // Dropping the failed colour guarantees an end: with 5 colours there are at most 5 board
    // checks.
    candidates.erase(candidates.begin() + index);
  }
  // Reached when every colour makes a match, or when there are no colours at all. Color1 is
  // returned so that the caller still has a colour to build with.
  Pelorin::Tools::PLDebug::LogError("ItemPresenter : Special Item Change Color In Next Turn Is Erroring!!!");
  return ColorType::Color1;
}

void ItemPresenter::SetAllItemOrderToDefault() {
  PATCHABLE(SetAllItemOrderToDefault);
  // Walks the list itself and not a copy as RecoverOneTurn does, so SetOrderDefault must not add
  // or remove items.
  for (const auto& item : Items) item->SetOrderDefault();
}

}  // namespace Pelorin::Match3::Presenters
