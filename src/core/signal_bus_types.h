// Declarations of the classes and enumerations that the hub's slots carry, so the
// hub needs none of the subsystems that raise and hear them. Each is defined in its
// own subsystem's header; an enumeration's definition there must keep the form
// declared here (scoped, 32-bit signed).
#pragma once

#include <cstdint>

namespace Pelorin::Match3::Types {
enum class ItemType : std::int32_t;
enum class ColorType : std::int32_t;
enum class Direction : std::int32_t;
enum class CommodityType : std::int32_t;
enum class SpinType : std::int32_t;
enum class StatisticsType : std::int32_t;
enum class StatisticsEventType : std::int32_t;
enum class PopupWindowType : std::int32_t;
enum class HideType : std::int32_t;
enum class ChangeNameType : std::int32_t;
enum class TeamInfoType : std::int32_t;
enum class ActivityType : std::int32_t;
}  // namespace Pelorin::Match3::Types

namespace Pelorin::Match3::Views {
class CellView;
class ItemView;
class UIStickersBookItem;
}  // namespace Pelorin::Match3::Views

namespace Pelorin::Match3::Datas {
class MatchCombo;
class Combo;
class BaseCommodity;
class Commodity;
class CardCommodity;
class StickersCommodity;
class SpinModel;
class FriendMatchData;
class SPurchaseCommodityResult;
class TeamInfoResult;
class SCreateTeamResult;
}  // namespace Pelorin::Match3::Datas

namespace Pelorin::Tools {
class IPostTask;
}  // namespace Pelorin::Tools
