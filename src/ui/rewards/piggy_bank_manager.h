// The piggy bank: the player's battles fill a bank with coins up to a maximum that
// depends on the bank's level. The manager answers the bank's questions from the
// cached activity record and keeps two counters on the device; the home button and
// the popup leave all their behaviour to their scripts.
#pragma once

#include <cstdint>

#include "core/singleton.h"
#include "records/lua_datas/season_records.h"
#include "records/lua_datas/shop_records.h"
#include "script_host/views/mono_base.h"
#include "script_host/views/popup_window.h"

namespace Pelorin::Match3::Managers {

class PiggyBankManager : public Pelorin::Tools::Singleton<PiggyBankManager> {
 public:
  static engine::Ref<PiggyBankManager> Instance() { return Singleton::Instance(); }

  ZIN_HIDDEN static constexpr const char* kBattleCountKey = "piggy_battle_count";
  ZIN_HIDDEN static constexpr const char* kCupCountKey = "piggy_cup_count";

  std::int32_t BattleCount() const noexcept { return _battleCount; }
  /// Also stores the count.
  void BattleCount(std::int32_t value);

  /// Starts counting on first use (storing today's cups once), else reloads the count.
  void InitCache();
  void ClearCache();
  engine::Ref<LuaDatas::RewardActivityResult> GetRewardActivityInfoList();
  std::int32_t GetServerGiftId();
  std::int32_t GetLevel();
  std::int32_t GetCurrentCoins();
  std::int32_t GetProgressMaxCoins();
  std::int32_t GetEachStarToCoinUnit();
  std::int32_t GetGiftId();
  std::int64_t GetEndTime();
  bool IsBankFull();
  bool IsBankLevelOutConfigMaxLevel();
  /// Adds the coins of `starCount` stars to the cached bank, never past its capacity.
  void AddBankCoins(std::int32_t starCount);

 private:
  engine::Ref<LuaDatas::ActivityInfo> Info();
  /// The first row of the bank's level; none without one.
  engine::Ref<LuaDatas::PiggyBankConfig> LevelRow();
  std::int32_t _battleCount = 0;
};

}  // namespace Pelorin::Match3::Managers

namespace Pelorin::Match3::Views {

/// The home button of the piggy bank, drawn by its script from the bank's record.
class UIPiggyBankButton : public MonoBase {
 public:
  using MonoBase::Init;
  void Init(engine::Ref<LuaDatas::RewardActivityResult> result);
};

/// The piggy bank's popup; its script shows the bank and breaks it.
class UIPiggyBankPanelView : public PopupWindow {
 public:
  using PopupWindow::Init;
  using PopupWindow::Open;
  void Init() override;
  bool MobileBackDismiss() override;
  void Open(bool isPositive) override;
  void Close() override;
  /// The popup queue's opening: the script's "Init", then its "Open".
  ZIN_HIDDEN void StartFromQueue(Types::PopupWindowType winType, bool isPositive,
                                 engine::Ref<engine::Object> param) override;
};

}  // namespace Pelorin::Match3::Views
