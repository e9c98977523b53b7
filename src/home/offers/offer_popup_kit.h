// What every offer popup shares: the countdown to the offer's end, the "package"
// showing record, the cells of the offer's goods, the click sound on its buttons and
// the remaining-buys line. The popups differ only in which of these they use and in
// what ends them, so each step is written here once.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/anim/clip_player.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tween.h"
#include "engine/ui/graphics/ui_text.h"
#include "engine/ui/widgets/button.h"
#include "records/lua_datas/goods_records.h"

namespace Pelorin::Match3::Views {

class UICardView;
class UILoginGiftPrizeItemView;

class OfferPopupKit {
 public:
  OfferPopupKit() = delete;

  /// The countdown's clock, which some popups show with a day form.
  enum class ZIN_HIDDEN Clock { HoursOnly, DaysOrHours };
  /// "{0}D {1}H" from one whole day on (day form only), else "{0}H {1}M {2}S" with the
  /// days counted into the hours; parts are truncated towards zero, so a span just
  /// past its end reads "0H 0M 0S".
  ZIN_HIDDEN static std::string TimeText(std::int64_t leftMs, Clock clock);
  /// The localised `key` directly followed by the time text.
  ZIN_HIDDEN static std::string CountdownLine(const std::string& key, std::int64_t leftMs, Clock clock);
  /// The offers' countdown line with the day form, for the popups whose scripts count down.
  static std::string DealTimeLine(std::int64_t leftMs) {
    return CountdownLine("win.gift.dialy.deal.time", leftMs, Clock::DaysOrHours);
  }

  /// A one-second countdown on `label`: the step runs at once and then every second,
  /// writing the line of the time left until `endTimeMs()`. The timer stops by itself
  /// when the label is gone; at 0 or less it stops and `onOver` runs. The timer handle
  /// is stored in `timer` (a running one is killed first) before the first step, so
  /// that step may already kill it.
  ZIN_HIDDEN static void StartCountdown(engine::Ref<engine::Tween>& timer,
                                        const engine::Ref<engine::UiText>& label,
                                        std::function<std::int64_t()> endTimeMs, Clock clock,
                                        std::function<void()> onOver) {
    StartCountdown(timer, label, "win.gift.dialy.deal.time", std::move(endTimeMs), clock, std::move(onOver));
  }
  /// The same with the line's own text key before the time.
  ZIN_HIDDEN static void StartCountdown(engine::Ref<engine::Tween>& timer,
                                        const engine::Ref<engine::UiText>& label, const std::string& key,
                                        std::function<std::int64_t()> endTimeMs, Clock clock,
                                        std::function<void()> onOver);
  ZIN_HIDDEN static void Kill(engine::Ref<engine::Tween>& tween);

  /// The "package" record of an offer shown: sent to the hub's custom channel and to
  /// the event analytics, with the same fields.
  static void LogPackage(std::int32_t goodsId, std::int32_t eventType);
  /// 2 for a popup the player opened, 1 for a pushed one.
  static std::int32_t PackageEventType(bool isPositive) { return isPositive ? 2 : 1; }

  static void PlayAudio(const std::string& clip);
  /// `button` runs `onClick` after the click sound; earlier handlers go.
  ZIN_HIDDEN static void OnClick(const engine::Ref<engine::Button>& button, std::function<void()> onClick);
  ZIN_HIDDEN static void SetInteractable(const engine::Ref<engine::Button>& button, bool interactable);

  /// The remaining-buys line ("win.gift.dialy.deal.available" with remaining and limit).
  static std::string AvailableText(std::int32_t remaining, std::int32_t limit);
  /// The remaining-buys step the packs share: writes the line on `label`; with buys left
  /// the buy button works again and the answer is false, with none it is true (the
  /// popup then ends its offer and closes).
  ZIN_HIDDEN static bool ShowBuysLeft(const engine::Ref<engine::UiText>& label,
                                      const engine::Ref<engine::Button>& buyButton, std::int32_t remaining,
                                      std::int32_t limit);

  /// One good of an offer as the cells take it.
  struct ZIN_HIDDEN Good {
    std::int32_t id = 0;
    std::int32_t count = 0;
  };
  /// Where an offer's cells come from and go.
  struct ZIN_HIDDEN CellParts {
    engine::Ref<UILoginGiftPrizeItemView> prizeTemplate;
    engine::Ref<UICardView> cardTemplate;
    engine::Ref<engine::SceneObject> cardParent;
    engine::Ref<engine::SceneObject> prizeParent;
  };
  /// How a prize cell is filled: as a goods record (skins show their prize view) or as
  /// a reward row (always the icon).
  enum class ZIN_HIDDEN PrizeFill { Commodity, RewardRow };
  /// Hides both containers, then makes one cell per good in order: hero cards become
  /// card cells showing the count, anything else a prize cell. Every cell's object is
  /// appended to `cells`.
  ZIN_HIDDEN static void ShowGoods(const CellParts& parts, const std::vector<Good>& goods, PrizeFill fill,
                                   std::vector<engine::Ref<engine::SceneObject>>& cells);
  /// The fields of a pack's parts, each under its own class's name.
  struct ZIN_HIDDEN PackParts {
    engine::Ref<UILoginGiftPrizeItemView>& prizeTemplate;
    engine::Ref<UICardView>& cardTemplate;
    engine::Ref<engine::SceneObject>& cardParent;
    engine::Ref<engine::SceneObject>& prizeParent;
    engine::Ref<engine::UiText>& timeText;
    engine::Ref<engine::UiText>& limitText;
    engine::Ref<engine::Button>& closeButton;
    engine::Ref<engine::Button>& buyButton;
    engine::Ref<engine::ClipPlayer>& anim;
  };
  /// Fills the parts the layout left unset from the names every pack's layout uses, and
  /// hides the two cell templates.
  ZIN_HIDDEN static void FindPackParts(const engine::Component& view, const PackParts& parts);
  /// Destroys the cells that still exist and clears the list.
  ZIN_HIDDEN static void DestroyCells(std::vector<engine::Ref<engine::SceneObject>>& cells);

  /// The goods of a script list of goods, absent entries skipped.
  ZIN_HIDDEN static std::vector<Good> GoodsOf(const OrlamEngine::Lua::LuaList<LuaDatas::BaseCommodity>& list);
  ZIN_HIDDEN static std::vector<Good> GoodsOf(
      const OrlamEngine::Lua::LuaList<LuaDatas::RewardListItem>& list);
};

}  // namespace Pelorin::Match3::Views
