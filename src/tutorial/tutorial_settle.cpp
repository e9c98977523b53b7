/*
 * Builds the record that closes the first run, sends it, and writes the server's answer into the
 * login record and the stored progress. Send takes its snapshot before the request goes out, so
 * the level it reports is the one stored before Apply overwrites it with kDoneLevel. Apply runs
 * inside the answer's callback, ahead of the caller's own.
 */
#include "tutorial/tutorial_settle.h"

#include <string>

#include "battle/battle_records.h"
#include "core/date_time.h"
#include "core/lurvik_tools.h"
#include "core/match3_util.h"
#include "net/http_service.h"
#include "platform/persistent_service.h"
#include "records/lua_datas/account_records.h"

namespace Pelorin::Match3::Utilities {

namespace {
constexpr std::int32_t kStars = 3;

std::string NowText() {
  return std::to_string(
      Pelorin::Tools::LurvikTools::Instance()->DateToTicks(Pelorin::Tools::DateTime::Now()));
}
}  // namespace

engine::Ref<Datas::SFinishTutorialParam> TutorialSettle::CreateParam(bool isSkipGuide) {
  auto param = engine::MakeRef<Datas::SFinishTutorialParam>();
  param->star = kStars;
  param->level = Services::PersistentService::Instance()->LoadTutorialLevel();
  auto user = Datas::BattleInfo::UserInfo;
  // With no player record the score goes out as 0.
  param->score = user ? user->GetScore() : 0;
  param->beginTime = NowText();
  param->endTime = NowText();
  param->version = Match3Util::GetVersionCode();
  param->isSkipGuide = isSkipGuide;
  return param;
}

void TutorialSettle::Apply(const engine::Ref<Datas::SFinishTutorialResult>& result) {
  // A null answer changes nothing, not even the stored level, yet Send still runs onSettled after
  // it.
  if (!result) return;
  auto http = Services::HttpService::Instance();
  if (auto team = http->LoginResult ? http->LoginResult->team() : nullptr) {
    team->coin(result->coin);
    team->g_cup(result->cup);
    team->max_cup(result->maxCup);
  }
  http->PreBattleRewards = result->rewardList;
  Services::PersistentService::Instance()->SaveTutorialLevel(kDoneLevel);
}

void TutorialSettle::Send(bool isSkipGuide, std::function<void()> onSettled) {
  Services::HttpService::Instance()->RequestTutorialResult(
      CreateParam(isSkipGuide),
      [onSettled = std::move(onSettled)](engine::Ref<Datas::SFinishTutorialResult> result) {
        Apply(result);
        if (onSettled) onSettled();
      });
}

}  // namespace Pelorin::Match3::Utilities
