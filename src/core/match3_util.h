// Small lookups of the meta game: what kind of goods an id names, which perks are
// free, the default nickname, the small-prize texts of the high ladder, and the
// application's version texts. Offered to scripts as they are.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "board/board_types.h"
#include "board/grid_records.h"
#include "engine/core/list.h"
#include "engine/core/object.h"
#include "engine/routine/routine.h"
#include "records/purchase_records.h"

namespace engine {
class Transform;
}
namespace Pelorin::Match3::Views {
class CellView;
class ItemView;
}  // namespace Pelorin::Match3::Views
namespace Pelorin::Match3::Presenters {
class GridPresenter;
}
namespace Pelorin::Match3::Datas {
class CellRoute;
class CellRow;
class CellColumn;
class WayPoints;
class MatchCombo;
}  // namespace Pelorin::Match3::Datas

namespace Pelorin::Match3::Datas {

enum class IdType : std::int32_t {
  None = 0,
  Normal = 1,
  State = 2,
  Skin = 3,
  Blindbox = 4,
  Card = 5,
  Perks = 6,
  SpecialItem = 7,
  Furniture = 8,
  Firecount = 9,
  Spin = 10,
  SuperSpin = 11,
  coin = 12,
  Firetime = 13,
  Box = 14,
  Stickers = 15,
  CardSkin = 16,
  Expression = 17,
  ProtectCard = 18,
  MonthlyCard = 19,
  SpinStar = 20,
};

enum class FireCountType : std::int32_t { None = 0, FiveFire = 1, TenFire = 2 };

/// The kind of a box goods id: which opening it gets.
enum class BoxType : std::int32_t {
  None = 0,
  CardsBigBox = 1,
  CardBlind = 2,
  StickersBox = 3,
  PropBox = 4,
  LegendBox = 5
};

enum class PerksType : std::int32_t {
  Hammer = 201,
  Shuffle = 202,
  ExplodeColumn = 203,
  Detonator = 205,
  Teleport = 206,
  GemMaker = 208,
  MiniWand = 209,
  Cleopatra = 210,
  Bomb = 211,
  Lightning = 212,
};

/// A small prize of the high ladder: `count` of goods `id` at `cro` cups.
class HightLadderItem : public engine::Object {
 public:
  std::int32_t cro = 0;
  std::int32_t count = 0;
  std::int32_t id = 0;
};

/// A prize step of the season road: the goods `prize` at `cro` cups.
class SeasonPrizeItem : public engine::Object {
 public:
  std::int32_t cro = 0;
  engine::List<engine::Ref<BaseCommodity>> prize = engine::List<engine::Ref<BaseCommodity>>::New();
};

class UserPhotoProfile;

}  // namespace Pelorin::Match3::Datas

namespace Pelorin::Match3::LuaDatas {
class SeasonPassData;
class UserPhotoProfile;
}  // namespace Pelorin::Match3::LuaDatas
namespace engine {
class Button;
class Sprite;
}  // namespace engine
namespace Pelorin::Match3::Datas {
class PlayerData;
class PlayerSavedData;
}  // namespace Pelorin::Match3::Datas

namespace Pelorin::Match3::Utilities {

/// The board's geometry, drop routes and special-item areas, and small lookups of the
/// meta game. The board helpers work on the current battle board, which they reach
/// through the battle scene's controller.
class Match3Util {
 public:
  Match3Util() = delete;

  using CellRef = engine::Ref<Views::CellView>;
  using CellList = engine::List<CellRef>;
  using RouteList = engine::List<engine::Ref<Datas::CellRoute>>;
  using RowList = engine::List<engine::Ref<Datas::CellRow>>;
  using ColumnList = engine::List<engine::Ref<Datas::CellColumn>>;

  // ---- Geometry and drop routes (match3_util_geometry.cpp). For these, Up is Y-1.
  /// The cell one step away; the cell itself for a direction that is not straight; null off the board.
  static CellRef GetCellByDirection(const CellRef& cell, Types::Direction direction);
  /// Where `b` lies seen from `a` in the swipe naming (a cell above answers Down), or None.
  static Types::Direction GetDirectionBetweenCells(const CellRef& a, const CellRef& b);
  static engine::Ref<Datas::CellRoute> FindRoute(const RouteList& routes, const CellRef& cell);
  /// The head of the cell's route when it is a start cell, else null.
  static CellRef GetStartCellInRoute(const RouteList& routes, const CellRef& cell);
  static CellRef GetLastExistCellInRoute(const engine::Ref<Datas::CellRoute>& route);
  static CellRef GetLastEmptyCellInRoute(const engine::Ref<Datas::CellRoute>& route);
  /// The empty cells that follow the cell straight down its route.
  static engine::Ref<Datas::WayPoints> FindWaypoints(const RouteList& routes, const CellRef& cell);
  /// The first route cell whose diagonal slide is open, with the slot; null and -1 when none.
  static CellRef GetEmptyBelowCell(const engine::Ref<Datas::CellRoute>& route, std::int32_t& index);
  /// Follows a chain of empty diagonal cells to its end; it answers null in every case.
  static CellRef GetEmptyCellRecursive(const RouteList& routes, const CellList& belows);
  /// The board's cell whose scene object has that transform, or null.
  static CellRef GetCellView(const engine::Ref<engine::Transform>& transform);
  /// A cell holding an item that is not exploding and still has its scene object.
  static bool IsItemViewEnable(const CellRef& cell);
  /// The route's cells after `cell1` up to and including `cell2`.
  static engine::Ref<Datas::WayPoints> FindWaypoints(const engine::Ref<Datas::CellRoute>& route,
                                                     const CellRef& cell1, const CellRef& cell2);
  static void Add2CellRow(RowList& rows, const CellRef& cell);
  static void Add2CellColumn(ColumnList& columns, const CellRef& cell);
  static engine::Ref<Datas::CellRow> GetRow(const CellRef& cell, const RowList& rows);
  static engine::Ref<Datas::CellColumn> GetColumn(const CellRef& cell, const ColumnList& columns);
  /// The cells of the cell's row or column on the current board (the list itself).
  static CellList GetRowCells(const CellRef& cell);
  static CellList GetColumnCells(const CellRef& cell);
  static bool IsColorType(const engine::Ref<Views::ItemView>& item);
  /// Bomb, HRocket, VRocket or Lightning.
  static bool IsSpecialType(const engine::Ref<Views::ItemView>& item);
  /// NormalColor or one of the four plain specials.
  static bool IsItemNormalSpecial(const engine::Ref<Views::ItemView>& item);
  /// The board's positions in a spiral from the centre outwards.
  static engine::List<Datas::IntV2> OrderCyclotronCells();
  /// One arm of that spiral; false once it leaves the board. `startDirection` is not read.
  static bool NextPathV2s(std::int32_t width, std::int32_t height, std::int32_t startDirection,
                          std::int32_t& preDirection, std::int32_t& length, Datas::IntV2 prePos,
                          engine::List<Datas::IntV2>& path);
  /// The set's cells with no other set cell below them; `explodeCells` gains every cell
  /// between a set cell and the next one or the bottom edge.
  static CellList GetCellViewBottomStartCellViews(const engine::Ref<Presenters::GridPresenter>& grid,
                                                  const CellList& cells, CellList& explodeCells);

  // ---- Special-item areas (match3_util_areas.cpp). Lists keep their order: the
  // chains explode and draw in it. Draws come from the battle generator.
  static Types::ItemType GetMatchItemType(Types::MatchType matchType);
  static CellList GetBombSquare(const CellRef& cell);
  static CellList GetDoubleBombSquare(const CellRef& cell);
  static CellList GetPufferSquare(const CellRef& cell);
  /// Draws the targets of a lightning ahead, queues them and returns them.
  static CellList GetPreLightning();
  /// The oldest queued lightning targets, drawn first when none is queued.
  static CellList GetLightning();
  static void ClearPreLightnings();
  static CellList GetMonsterRandoms(const CellRef& cell);
  static CellList GetArrowCells(const CellRef& cell);
  static CellList GetSkullCells(const CellRef& cell);
  static CellList GetMusicalNoteExplodeCells(const CellRef& cell);
  static CellList GetRainbowCells(const CellRef& cell);
  static CellList GetMushroomSameColor(const CellRef& cell);
  static CellList GetAllSameColorCells(const engine::Ref<Presenters::GridPresenter>& grid,
                                       const engine::Ref<Views::ItemView>& item);
  static CellList GetBatBeanCells(const engine::Ref<Presenters::GridPresenter>& grid,
                                  const engine::Ref<Views::ItemView>& item);
  static CellList GetSameColorCells(const engine::Ref<Presenters::GridPresenter>& grid, const CellRef& cell);
  static CellList FindProperPreSkulls(std::int32_t count);
  static CellList GetArcadeRowColumnCells(const CellList& cells);
  static engine::List<CellList> GetArcadeRowColumnSplitCells(const CellList& cells);
  static engine::List<CellList> GetLaserMatchesStartAndEnd(
      const engine::List<engine::Ref<Datas::MatchCombo>>& combos);
  static CellRef GetMatchCell4DirEndCell(const engine::Ref<Datas::MatchCombo>& combo, const CellRef& start,
                                         Types::Direction direction);

  static Datas::IdType GetIdType(std::int32_t id);
  static Datas::FireCountType GetFireCountType(std::int32_t id);
  /// The box kind by id range, then by the id table (type 6 a sticker box); an id of no
  /// known box logs a warning and gives None.
  static Datas::BoxType GetBoxType(std::int32_t id);
  /// True for the hammer and the shuffle; an id that is no perk logs an error and gives false.
  static bool IsFreePerks(std::int32_t id);
  static bool CheckCardCancel(std::int32_t id);
  /// "用户" and the id's last six characters; empty for an empty id.
  static std::string GetDefaultNickName(const std::string& userId);
  /// Starts the battle's set-up from the scripts' model's match record (match3_util_match.cpp).
  static void MatchInfo2InitInfo();
  /// The scripts' model's season pass ("GetNewSeasonPassData"); none without a script
  /// environment, a model or a running pass.
  static engine::Ref<LuaDatas::SeasonPassData> GetSeasonPassInfo();
  /// "cro:id,count|..." ordered by cups (ties in text order); segments holding ";" are skipped.
  /// Throws `ArgumentError` for a number that does not parse.
  static engine::List<engine::Ref<Datas::HightLadderItem>> GetSmallPrize(const std::string& text);
  /// "[cro:]id,count;id,count|..." as prize steps ordered by cups (ties in text order), a
  /// segment without "cro:" at `cup`. Throws `ArgumentError` (the text logged) for a
  /// number that does not parse.
  static engine::List<engine::Ref<Datas::SeasonPrizeItem>> GetNextPrize(const std::string& text,
                                                                        std::int32_t cup);
  /// Whether card `cardId`'s quality lies from `minLv` to `maxLv` (from `minLv` up when
  /// `maxLv` is below 1); no limit when both are the same number of 0 or less. False,
  /// logged, for a card the table lacks.
  static bool IsCardBetweenGradeLimit(std::int32_t cardId, std::int32_t minLv, std::int32_t maxLv);
  /// Adds the reward steps of the high ladder and of the season to the server facade's
  /// `ladderList` and `seasonList`: below the player's best cups 0, reached 1, claimed
  /// (up to the login's `receiveCup`) 2; steps already reached or claimed stay
  /// (match3_util_players.cpp).
  static void GetHighLasserState();
  using SpriteShown = std::function<void(engine::Ref<engine::Sprite>)>;
  using PhotoShown = std::function<void(engine::Ref<engine::Sprite>, const std::string&)>;
  /// Calls back with the flag of the profile's flag choice, else of `code` ("US" for none).
  static void GetUserCountrySprite(const std::string& code,
                                   const engine::Ref<Datas::UserPhotoProfile>& profile, SpriteShown callback);
  static void GetUserCountrySprite(const std::string& code,
                                   const engine::Ref<LuaDatas::UserPhotoProfile>& profile,
                                   SpriteShown callback);
  /// Calls back at once with the default picture, then with the profile's built-in
  /// avatar ("Avatar_<name>"), else with the picture downloaded from an http(s) `address`
  /// (and that address) once it came.
  static void GetUserPhotoSprite(const std::string& address,
                                 const engine::Ref<Datas::UserPhotoProfile>& profile, PhotoShown callback);
  static void GetUserPhotoSprite(const std::string& address,
                                 const engine::Ref<LuaDatas::UserPhotoProfile>& profile, PhotoShown callback);
  /// Enables or disables the button without changing its look.
  static void SetBtnClickable(const engine::Ref<engine::Button>& button, bool flag);
  /// The application's version text, cached on first use.
  static std::string GetAppVersion();
  /// The first two parts of the version joined by ".", cached on first use.
  static std::string GetVersionCode();

  // ---- Players' scores and energy (match3_util_score.cpp).
  static void AddScore(const engine::Ref<Datas::PlayerData>& player, std::int32_t addition);
  static void AddEnergy(const engine::Ref<Datas::PlayerData>& player, std::int32_t addition);
  static void SetScore(const engine::Ref<Datas::PlayerData>& player, std::int32_t value);
  static void SetEnergy(const engine::Ref<Datas::PlayerData>& player, std::int32_t value);
  /// Adds `addition` to the player's score; the saved record is passed along unused.
  static void AddScore(engine::Ref<Datas::PlayerData> info, engine::Ref<Datas::PlayerSavedData> savedInfo,
                       std::int32_t addition);

  // ---- The board (match3_util_board.cpp).
  /// Serial number of item initialisations: 0 when the program starts, never reset.
  static inline std::int32_t ItemIndex = 0;
  /// The grid cell one step along the cell's drop direction (Up Y-1, Down Y+1, Left X-1,
  /// Right X+1); the cell itself for any other direction; null off the board.
  static engine::Ref<Views::CellView> GetNextCell(const engine::Ref<Views::CellView>& cell);
  /// The first of the cell's neighbours whose next cell is this cell; null when none.
  static engine::Ref<Views::CellView> GetPrevCell(const engine::Ref<Views::CellView>& cell);
  // The play modes' multipliers (match3_util_score.cpp).
  /// Score multiplier of the running play modes for an item's colour; 1 for no item.
  static std::int32_t GetModeItemMultiple(const engine::Ref<Views::ItemView>& item);
  /// Score multiplier of the running play modes for a cell's column; 1 for no cell.
  static std::int32_t GetModeCellMultiple(const engine::Ref<Views::CellView>& cell);

  // ---- Item replacement (match3_util_items.cpp). Each does nothing when the item has
  // already left its cell or already has the kind or colour asked for.
  /// Swaps the item for one of `type` in its colour, which shows up 0.1 s later.
  static void ChangeItemType(const engine::Ref<Views::ItemView>& item, Types::ItemType type);
  /// Swaps the item for one of its kind in `color`, which shows up 0.1 s later.
  static void ChangeItemColor(const engine::Ref<Views::ItemView>& item, Types::ColorType color);
  /// The item plays "Disappear"; 0.85 s later the new kind takes its place with "Showup".
  static engine::Routine IEChangeItemType(engine::Ref<Views::ItemView> item, Types::ItemType type);
  /// The item plays "Disappear"; 0.58 s later it is reset and the new colour takes its
  /// place with "Showup".
  static engine::Routine IEChangeItemColor(engine::Ref<Views::ItemView> item, Types::ColorType color);

 private:
  static inline std::vector<CellList> _preLightnings;  // oldest first
  static inline std::string _versionCode;
  static inline std::string _appVersion;
};

}  // namespace Pelorin::Match3::Utilities
