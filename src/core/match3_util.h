// Small lookups of the meta game: what kind of goods an id names, which perks are
// free, the default nickname, the small-prize texts of the high ladder, and the
// application's version texts. Offered to scripts as they are.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/list.h"
#include "engine/core/object.h"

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

}  // namespace Pelorin::Match3::Datas

namespace Pelorin::Match3::Utilities {

class Match3Util {
 public:
  Match3Util() = delete;

  static Datas::IdType GetIdType(std::int32_t id);
  static Datas::FireCountType GetFireCountType(std::int32_t id);
  /// True for the hammer and the shuffle; an id that is no perk logs an error and gives false.
  static bool IsFreePerks(std::int32_t id);
  static bool CheckCardCancel(std::int32_t id);
  /// "用户" and the id's last six characters; empty for an empty id.
  static std::string GetDefaultNickName(const std::string& userId);
  /// "cro:id,count|..." ordered by cups (ties in text order); segments holding ";" are skipped.
  /// Throws `ArgumentError` for a number that does not parse.
  static engine::List<engine::Ref<Datas::HightLadderItem>> GetSmallPrize(const std::string& text);
  /// The application's version text, cached on first use.
  static std::string GetAppVersion();
  /// The first two parts of the version joined by ".", cached on first use.
  static std::string GetVersionCode();

 private:
  static inline std::string _versionCode;
  static inline std::string _appVersion;
};

}  // namespace Pelorin::Match3::Utilities
