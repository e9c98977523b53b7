// The typed front of the preference store for the client's few long-lived values:
// login parameters, tutorial level and progress, the daily advert allowance and
// its day stamp, battle count, cup marks, chosen expressions and the rate prompt's
// state. Each value is cached after its first read; savers skip unchanged values,
// and every write is flushed at once. A stored record or day that does not parse
// reads as the entry's first-start default.
#pragma once

#include <cstdint>
#include <string>

#include "core/date_time.h"
#include "core/defines.h"
#include "core/singleton.h"
#include "records/s_login_param.h"
#include "tutorial/tutorial_params.h"

namespace Pelorin::Match3::Services {

class PersistentService : public Pelorin::Tools::Singleton<PersistentService> {
 public:
  static engine::Ref<PersistentService> Instance() { return Singleton::Instance(); }

  /// The layout dates are written in, whatever the device's language.
  ZIN_HIDDEN static constexpr const char* kDateFormat = "yyyy-MM-dd HH:mm:ss";

  void Save(const std::string& key, const std::string& val);
  void Save(const std::string& key, std::int32_t val);
  void Save(const std::string& key, float val);
  std::string Load(const std::string& key, const std::string& defaultVal);
  std::int32_t LoadInt(const std::string& key, std::int32_t defaultVal);
  float LoadFloat(const std::string& key, float defaultVal);

  /// Ignores a missing record.
  void SaveSLoginParam(const engine::Ref<Datas::SLoginParam>& sLoginParam);
  /// The cached record itself: change its fields and hand it back to the saver.
  engine::Ref<Datas::SLoginParam> LoadSLoginParam();
  void SaveTutorialLevel(std::int32_t intVal);
  std::int32_t LoadTutorialLevel();
  void SaveTutorialData(const engine::Ref<Datas::TutorialParams>& data);
  engine::Ref<Datas::TutorialParams> LoadTutorialData();
  void SaveAdLeft(std::int32_t adLeft);
  std::int32_t LoadAdLeft();
  /// Stores the day (midnight) of `dateTime` when it is at least a day after the cached one.
  void SaveAdDate(const Pelorin::Tools::DateTime& dateTime);
  Pelorin::Tools::DateTime LoadAdDate();
  void SavePlayerBattleCount(std::int32_t intVal);
  std::int32_t LoadPlayerBattleCount();
  void SavePlayerMaxCup(std::int32_t intVal);
  std::int32_t LoadPlayerMaxCup();
  void SaveSelectedExpressionsStr(const std::string& strVal);
  std::string LoadSelectedExpressionsStr();
  void SavePraiseState(std::int32_t intVal);
  std::int32_t LoadPraiseState();
  void SavePlayerLogMaxCup(std::int32_t intVal);
  std::int32_t LoadPlayerLogMaxCup();

 private:
  /// The not-loaded mark of every integer entry; a stored one reads as absent.
  static constexpr std::int32_t kDefaultInt = Datas::Defines::PersisVal::DefaultInt;

  std::int32_t LoadCachedInt(std::int32_t& cache, const std::string& key, std::int32_t firstStartDefault);
  void SaveCachedInt(std::int32_t& cache, const std::string& key, std::int32_t value);

  engine::Ref<Datas::SLoginParam> _sLoginParam;
  std::int32_t _tutorialLevel = kDefaultInt;
  engine::Ref<Datas::TutorialParams> _tutorialData;
  std::int32_t _adLeft = kDefaultInt;
  Pelorin::Tools::DateTime _adDate;  // the minimum date: not loaded
  std::int32_t _playerBattleCount = kDefaultInt;
  std::int32_t _playerMaxCup = kDefaultInt;
  std::string _selectedExpressionsStr;
  std::string _defaultExpressions = "[911,912,913,914]";
  std::int32_t _praiseState = kDefaultInt;
  std::int32_t _playerLogMaxCup = kDefaultInt;
};

}  // namespace Pelorin::Match3::Services
