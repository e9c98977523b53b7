// The board's vocabulary: item kinds, colours, floors, match and swap shapes,
// covers, directions, play modes and special elements. The numbers travel in level
// files, in the battle server's messages and to the scripts, so they never change.
#pragma once

#include <cstdint>

namespace Pelorin::Match3::Types {

/// The kind of the item on a cell. 2 to 5 are the plain specials; 6 to 13 are merged
/// specials, which live only between a merge and its explosion.
enum class ItemType : std::int32_t {
  None = 0,
  NormalColor = 1,
  Bomb = 2,
  HRocket = 3,
  VRocket = 4,
  Lightning = 5,
  HVRocket = 6,
  DoubleBomb = 7,
  DoubleLightning = 8,
  HRocketLightning = 9,
  VRocketLightning = 10,
  HRocketBomb = 11,
  VRocketBomb = 12,
  BombLightning = 13,
  Crown = 14,
  Treasure = 15,
  Monster = 16,
  Bean = 17,
  Crystal = 18,
  Arrow = 19,
  Skull = 20,
  Mushroom = 21,
  Bomberman = 22,
  Butterfly = 23,
  MusicalNote = 24,
  Conch = 25,
  Cuttlefish = 26,
  Puffer = 27,
  Diamond = 28,
  Bat = 29,
  BatNormal = 30,
  BatBomb = 31,
  BatHRocket = 32,
  BatVRocket = 33,
  BatLightning = 34,
  BatArrow = 35,
  BatBean = 36,
};

/// An item's colour. `Color12` is the two-colour bean, counted as `Color1` and `Color2`.
enum class ColorType : std::int32_t {
  None = 0,
  Any = 1,
  Color1 = 2,
  Color2 = 3,
  Color3 = 4,
  Color4 = 5,
  Color5 = 6,
  Color6 = 7,
  Color12 = 23,
};

/// A cell's floor; 0 is a hole, every other value makes the cell exist.
enum class CellType : std::int32_t { None = 0, Normal = 1, Carpet = 2, Oil = 3, Ceramics = 4 };

/// The shape of a match on the board. The suffix of a four names the rocket it makes:
/// a horizontal run of four is `Line4V`, a vertical one `Line4H`.
enum class MatchType : std::int32_t {
  None = 0,
  Line3 = 1,
  Line4V = 2,
  Line4H = 3,
  Square = 4,
  TL = 5,
  Line5 = 6
};

/// The shape of a possible swap, in order of preference: the larger value ranks first.
enum class ComboType : std::int32_t {
  None = 0,
  Line3H = 1,
  Line3V = 2,
  Square4 = 3,
  Line4H = 4,
  Line4V = 5,
  Bomb5T = 6,
  Bomb5L = 7,
  Line5H = 8,
  Line5V = 9,
  SingleSpecial = 10,
};

/// What lies over an item (1 to 4, vines over specials) or over a cell (5 to 8).
enum class CoverType : std::int32_t {
  None = 0,
  VineRocketH = 1,
  VineRocketV = 2,
  VineBomb = 3,
  VineLightning = 4,
  DoubleScore = 5,
  Rainbow = 6,
  Bullseye = 7,
  ExtraMove = 8,
};

/// A direction; which grid offset a name stands for depends on the operation.
enum class Direction : std::int32_t {
  None = 0,
  Up = 1,
  Down = 2,
  LeftUp = 3,
  Left = 4,
  LeftDown = 5,
  RightUp = 6,
  Right = 7,
  RightDown = 8,
};

/// A play mode's id as the battle server sends it. Some ids build no mode object.
enum class ModeType : std::int32_t {
  None = 0,
  PopPopPop = 401,
  ColorBoom = 402,
  SharedEnergy = 403,
  QuickDuel = 404,
  ZeroG = 405,
  LightningRounds = 406,
  TripleThreat = 407,
  ArcadeSlash = 408,
  ScoreLadder = 409,
  Rounds_3 = 410,
  VerticalMultiple = 411,
  Rounds_4 = 412,
  BountyHunter = 413,
  LadderColumns = 415,
  Boosted = 416,
  ButterFlyEffect = 417,
  TrickyTriples = 418,
  RampUp = 419,
  GreenBest = 421,
  ColorfulEnergy = 423,
  LaserMatches = 424,
  ExtraMove = 425,
  Bombing = 426,
  CrushDown = 428,
  ScoreMarket = 429,
  ColumnMania = 430,
  ColorDiamonds = 431,
  SpecialMaker = 433,
  FreelyMove = 437,
  RedDanger = 438,
  SwitchMove = 439,
  MovesMultiplier = 441,
  MusicalNote = 485,
};

/// A battle's special element; a battle has at most one.
enum class UnusualType : std::int32_t {
  None = 0,
  Crown = 501,
  Vine = 502,
  Monster = 503,
  Treasure = 504,
  Bean = 505,
  Crystal = 506,
  DoubleScore = 507,
  Rainbow = 508,
  Bullseye = 509,
  Arrow = 510,
  ExtraMove = 511,
};

/// Whether `mode` is one of the play modes that build a mode object; the others add no rule.
constexpr bool HasModeClass(ModeType mode) {
  switch (mode) {
    case ModeType::PopPopPop:
    case ModeType::ColorBoom:
    case ModeType::SharedEnergy:
    case ModeType::LightningRounds:
    case ModeType::ArcadeSlash:
    case ModeType::ScoreLadder:
    case ModeType::VerticalMultiple:
    case ModeType::BountyHunter:
    case ModeType::LadderColumns:
    case ModeType::Boosted:
    case ModeType::ButterFlyEffect:
    case ModeType::RampUp:
    case ModeType::GreenBest:
    case ModeType::LaserMatches:
    case ModeType::ExtraMove:
    case ModeType::Bombing:
    case ModeType::CrushDown:
    case ModeType::ScoreMarket:
    case ModeType::ColumnMania:
    case ModeType::ColorDiamonds:
    case ModeType::FreelyMove:
    case ModeType::RedDanger:
    case ModeType::MovesMultiplier:
    case ModeType::MusicalNote: return true;
    default: return false;
  }
}

}  // namespace Pelorin::Match3::Types
