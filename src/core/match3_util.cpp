/*
 * Classifies item ids, parses prize texts and derives short display strings. The id functions look
 * up the constant tables below. Both prize parsers split at '|', read numbers through the strict
 * ParseInt, and return their entries sorted by ascending cro. The version functions cache their
 * text in static members, GetVersionCode building on GetAppVersion.
 */
#include "core/match3_util.h"
#include "engine/core/split.h"

#include <algorithm>
#include <charconv>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "config/config_resource_loader.h"
#include "core/pl_debug.h"
#include "engine/core/errors.h"
#include "engine/core/sort.h"
#include "engine/platform/app_info.h"
#include "engine/script/patch.h"

namespace Pelorin::Match3::Utilities {

namespace {
using Datas::IdType;

// Both ends belong to the range, so a single id is written as {4, 4}.
struct IdRange {
  std::int32_t first, last;
  IdType type;
};
// The ranges don't overlap, so their order doesn't affect the result; keep it so when adding one.
// Ids in the gaps, such as 24 or 999, have no type.
constexpr IdRange kIdRanges[] = {
    {1, 1, IdType::coin},           {2, 3, IdType::Firecount},
    {4, 4, IdType::Spin},           {15, 15, IdType::Spin},
    {5, 5, IdType::SuperSpin},      {6, 11, IdType::Firetime},
    {22, 22, IdType::MonthlyCard},  {23, 23, IdType::ProtectCard},
    {25, 25, IdType::SpinStar},     {101, 199, IdType::Card},
    {201, 299, IdType::Perks},      {501, 599, IdType::SpecialItem},
    {900, 998, IdType::Expression}, {1001, 9998, IdType::Stickers},
    {20001, 29999, IdType::Box},    {100001, 148999, IdType::CardSkin},
};
// The perks the game deals: the `PerksType` members, and the free move (213) and double
// score (214), which have no member but are perks the loadout and the shop offer.
constexpr std::int32_t kPerkIds[] = {201, 202, 203, 205, 206, 208, 209, 210, 211, 212, 213, 214};
constexpr std::int32_t kCancelledCards[] = {106, 107, 110, 112, 113, 123};
constexpr std::size_t kNickNameTail = 6;

using engine::Split;

// Accepts nothing but a complete integer: an empty text, a blank, a leading '+' or an overflow
// throws. `whole` serves the error message, to show which prize text the bad piece came from.
std::int32_t ParseInt(std::string_view text, std::string_view whole) {
  std::int32_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc{} || end != text.data() + text.size())
    throw engine::ArgumentError(fmt::format("prize text '{}': '{}' is not an integer", whole, text));
  return value;
}
}  // namespace

Datas::IdType Match3Util::GetIdType(std::int32_t id) {
  PATCHABLE_STATIC(Match3Util, GetIdType, id);
  for (const IdRange& range : kIdRanges)
    if (id >= range.first && id <= range.last) return range.type;
  return IdType::None;
}

Datas::FireCountType Match3Util::GetFireCountType(std::int32_t id) {
  PATCHABLE_STATIC(Match3Util, GetFireCountType, id);
  if (id == 2) return Datas::FireCountType::FiveFire;
  if (id == 3) return Datas::FireCountType::TenFire;
  return Datas::FireCountType::None;
}

// Tests against kPerkIds, not the wider Perks range: 204 has the type Perks but is logged here as
// undefined. A listed perk other than Hammer and Shuffle gives false without a log.
bool Match3Util::IsFreePerks(std::int32_t id) {
  PATCHABLE_STATIC(Match3Util, IsFreePerks, id);
  if (std::ranges::find(kPerkIds, id) == std::end(kPerkIds)) {
    Pelorin::Tools::PLDebug::LogError("NO Perks Id Defined! -> " + std::to_string(id));
    return false;
  }
  return id == static_cast<std::int32_t>(Datas::PerksType::Hammer) ||
         id == static_cast<std::int32_t>(Datas::PerksType::Shuffle);
}

bool Match3Util::CheckCardCancel(std::int32_t id) {
  PATCHABLE_STATIC(Match3Util, CheckCardCancel, id);
  return std::ranges::find(kCancelledCards, id) != std::end(kCancelledCards);
}

std::string Match3Util::GetDefaultNickName(const std::string& userId) {
  PATCHABLE_STATIC(Match3Util, GetDefaultNickName, userId);
  if (userId.empty()) return {};
  // Counted in characters, not bytes: walk back over UTF-8 continuation bytes.
  std::size_t start = userId.size();
  // Stops at the start of the text, so an id of fewer than six characters is used whole.
  for (std::size_t taken = 0; start > 0 && taken < kNickNameTail; ++taken) {
    // Steps back at least one byte, then on to the character's lead byte. A three-byte character
    // thus moves start by three but counts once, and the cut never splits it.
    do --start;
    while (start > 0 && (static_cast<unsigned char>(userId[start]) & 0xC0) == 0x80);
  }
  return fmt::format("用户{0}", userId.substr(start));
}

// Reads segments of the form cro:id,count and leaves out those that list several goods.
// "10:1,5|20:1,5;2,1|5:4,1" gives two items, cro 5 and then cro 10. An empty text gives an empty
// list; a malformed segment throws, so no partial list is returned.
engine::List<engine::Ref<Datas::HightLadderItem>> Match3Util::GetSmallPrize(const std::string& text) {
  PATCHABLE_STATIC(Match3Util, GetSmallPrize, text);
  std::vector<engine::Ref<Datas::HightLadderItem>> items;
  if (!text.empty()) {
    for (std::string_view segment : Split(text, '|')) {
      // This test comes before the format checks, so a segment with ';' is skipped even if it is
      // malformed.
      if (segment.find(';') != std::string_view::npos) continue;
      const auto colon = segment.find(':');
      // Without a colon there is nothing to split; the empty view avoids computing with npos, and
      // the check below throws.
      const auto goods =
          Split(colon == std::string_view::npos ? std::string_view{} : segment.substr(colon + 1), ',');
      if (colon == std::string_view::npos || goods.size() < 2)
        throw engine::ArgumentError(fmt::format("prize text '{}': '{}' is no cro:id,count", text, segment));
      auto item = engine::MakeRef<Datas::HightLadderItem>();
      item->cro = ParseInt(segment.substr(0, colon), text);
      item->id = ParseInt(goods[0], text);
      item->count = ParseInt(goods[1], text);
      items.push_back(item);
    }
  }
  engine::Sort(items, [](const auto& a, const auto& b) { return a->cro < b->cro; });
  return engine::List<engine::Ref<Datas::HightLadderItem>>(std::move(items));
}

// Unlike GetSmallPrize, takes several goods per segment and an optional cro. With cup 30,
// "100:1,50;4,2|1,10" gives a step at 30 with one good, then a step at 100 with two.
engine::List<engine::Ref<Datas::SeasonPrizeItem>> Match3Util::GetNextPrize(const std::string& text,
                                                                           std::int32_t cup) {
  PATCHABLE_STATIC(Match3Util, GetNextPrize, text, cup);
  std::vector<engine::Ref<Datas::SeasonPrizeItem>> steps;
  try {
    for (std::string_view segment : text.empty() ? std::vector<std::string_view>{} : Split(text, '|')) {
      auto step = engine::MakeRef<Datas::SeasonPrizeItem>();
      // The default for a segment without a colon; a number before the colon replaces it.
      step->cro = cup;
      if (const auto colon = segment.find(':'); colon != std::string_view::npos) {
        step->cro = ParseInt(segment.substr(0, colon), text);
        segment = segment.substr(colon + 1);
      }
      for (std::string_view good : Split(segment, ';')) {
        const auto parts = Split(good, ',');
        if (parts.size() < 2)
          throw engine::ArgumentError(fmt::format("prize text '{}': '{}' is no id,count", text, good));
        step->prize.Add(Datas::BaseCommodity::Make(ParseInt(parts[0], text), ParseInt(parts[1], text)));
      }
      steps.push_back(step);
    }
  } catch (const engine::ArgumentError&) {
    // Logs the full text and passes the error on, so the caller still has to handle it.
    Pelorin::Tools::PLDebug::LogError(text);
    throw;
  }
  engine::Sort(steps, [](const auto& a, const auto& b) { return a->cro < b->cro; });
  return engine::List<engine::Ref<Datas::SeasonPrizeItem>>(std::move(steps));
}

bool Match3Util::IsCardBetweenGradeLimit(std::int32_t cardId, std::int32_t minLv, std::int32_t maxLv) {
  PATCHABLE_STATIC(Match3Util, IsCardBetweenGradeLimit, cardId, minLv, maxLv);
  // Equal limits of zero or less mean no limit, and the answer is true without looking the card
  // up, even for an unknown id.
  if (minLv <= 0 && minLv == maxLv) return true;
  const auto card = Services::ConfigResourceLoader::Instance()->GetCardConfig(cardId);
  if (!card) {
    Pelorin::Tools::PLDebug::LogError(fmt::format("IsCardBetweenGradeLimit: no card {0}", cardId));
    return false;
  }
  const std::int32_t quality = card->cardQuality;
  // A maxLv below 1 leaves the top open: limits 3 and 0 accept quality 3 and above, while 3 and 5
  // accept 3 to 5.
  return maxLv < 1 ? quality >= minLv : minLv <= quality && quality <= maxLv;
}

std::string Match3Util::GetAppVersion() {
  PATCHABLE_STATIC(Match3Util, GetAppVersion);
  // Asks the platform while the cache is empty and reuses the stored text afterwards.
  if (_appVersion.empty()) _appVersion = engine::AppInfo::Version();
  return _appVersion;
}

// Keeps the first two parts of the version, so "1.4.2" gives "1.4", and caches the result.
std::string Match3Util::GetVersionCode() {
  PATCHABLE_STATIC(Match3Util, GetVersionCode);
  if (_versionCode.empty()) {
    // The parts view the version text, so it must outlive them.
    const std::string version = GetAppVersion();
    const auto parts = Split(version, '.');
    // A version without "." is kept whole.
    _versionCode = parts.size() < 2 ? std::string(parts[0]) : fmt::format("{0}.{1}", parts[0], parts[1]);
  }
  return _versionCode;
}

}  // namespace Pelorin::Match3::Utilities
