/*
 * Gives typed access to the preference store and keeps the values it has loaded or saved in
 * memory. The first load of a value reads the store, or falls back to a default, and later loads
 * answer from memory. The save methods update memory and then write through the basic Save
 * overloads, which flush the store each time. Several saves compare with the value in memory first
 * and skip the write when nothing has changed.
 */
#include "platform/persistent_service.h"

#include "core/defines.h"
#include "core/pl_debug.h"
#include "engine/platform/preferences.h"
#include "engine/script/json_record.h"
#include "engine/script/patch.h"

namespace Pelorin::Match3::Services {

namespace {
using Keys = Datas::Defines::PersisVal;

/// A record read from stored text, or none (with a warning) when the text is damaged.
template <class T>
engine::Ref<T> ParseRecord(const std::string& text, const std::string& key) {
  // Only a JSON error is turned into null; the callers then build a default record. Other
  // exceptions pass through.
  try {
    return engine::FromJson<T>(text);
  } catch (const engine::JsonError& error) {
    Pelorin::Tools::PLDebug::LogWarning("stored " + key + " does not parse (" + error.what() +
                                        "); using the default");
    return nullptr;
  }
}
}  // namespace

// Writes and then flushes the store, as the other two overloads do, so callers need no flush of
// their own.
void PersistentService::Save(const std::string& key, const std::string& val) {
  PATCHABLE(Save, key, val);
  engine::Preferences::SetString(key, val);
  engine::Preferences::Save();
}

void PersistentService::Save(const std::string& key, std::int32_t val) {
  PATCHABLE(Save, key, val);
  engine::Preferences::SetInt(key, val);
  engine::Preferences::Save();
}

void PersistentService::Save(const std::string& key, float val) {
  PATCHABLE(Save, key, val);
  engine::Preferences::SetFloat(key, val);
  engine::Preferences::Save();
}

std::string PersistentService::Load(const std::string& key, const std::string& defaultVal) {
  PATCHABLE(Load, key, defaultVal);
  return engine::Preferences::GetString(key, defaultVal);
}

std::int32_t PersistentService::LoadInt(const std::string& key, std::int32_t defaultVal) {
  PATCHABLE(LoadInt, key, defaultVal);
  return engine::Preferences::GetInt(key, defaultVal);
}

float PersistentService::LoadFloat(const std::string& key, float defaultVal) {
  PATCHABLE(LoadFloat, key, defaultVal);
  return engine::Preferences::GetFloat(key, defaultVal);
}

// kDefaultInt marks both a cache not yet loaded and a key not in the store, so it can't serve as a
// real value here. On a new device LoadTutorialLevel finds the marker twice, puts 1 in the cache
// and returns it.
std::int32_t PersistentService::LoadCachedInt(std::int32_t& cache, const std::string& key,
                                              std::int32_t firstStartDefault) {
  if (cache != kDefaultInt) return cache;
  cache = LoadInt(key, kDefaultInt);
  if (cache == kDefaultInt) cache = firstStartDefault;  // stays unwritten until a change is saved
  return cache;
}

void PersistentService::SaveCachedInt(std::int32_t& cache, const std::string& key, std::int32_t value) {
  // Compares with the cache, not with the store. After a load fell back to the default 1, saving 1
  // writes nothing and saving 2 does; the next start finds no key and arrives at 1 again.
  if (value == cache) return;
  cache = value;
  Save(key, value);
}

// A null record is ignored, so the one in memory and the stored text both stay.
void PersistentService::SaveSLoginParam(const engine::Ref<Datas::SLoginParam>& sLoginParam) {
  PATCHABLE(SaveSLoginParam, sLoginParam);
  if (!sLoginParam) return;
  _sLoginParam = sLoginParam;
  Save(Keys::SLoginParamKey, engine::ToJson(*sLoginParam));
}

// Tries memory first, then the stored text, then a new record with the default uid. The new record
// is saved at once, which replaces a text that did not parse.
engine::Ref<Datas::SLoginParam> PersistentService::LoadSLoginParam() {
  PATCHABLE(LoadSLoginParam);
  if (_sLoginParam) return _sLoginParam;
  const std::string text = Load(Keys::SLoginParamKey, "");
  if (!text.empty()) _sLoginParam = ParseRecord<Datas::SLoginParam>(text, Keys::SLoginParamKey);
  if (!_sLoginParam) {
    auto fresh = engine::MakeRef<Datas::SLoginParam>();
    fresh->uid = Keys::DefaultUid;
    // Also sets _sLoginParam, which the return below relies on.
    SaveSLoginParam(fresh);
  }
  return _sLoginParam;
}

void PersistentService::SaveTutorialLevel(std::int32_t intVal) {
  PATCHABLE(SaveTutorialLevel, intVal);
  SaveCachedInt(_tutorialLevel, Keys::TutorialLevelKey, intVal);
}

std::int32_t PersistentService::LoadTutorialLevel() {
  PATCHABLE(LoadTutorialLevel);
  return LoadCachedInt(_tutorialLevel, Keys::TutorialLevelKey, 1);
}

// Unlike SaveSLoginParam, this accepts null: it empties the copy in memory too, so the next load
// goes back to the store.
void PersistentService::SaveTutorialData(const engine::Ref<Datas::TutorialParams>& data) {
  PATCHABLE(SaveTutorialData, data);
  _tutorialData = data;
  // A missing record is written as an empty object: it reads back as a new one.
  Save(Keys::TutorialStateKey, data ? engine::ToJson(*data) : std::string("{}"));
}

engine::Ref<Datas::TutorialParams> PersistentService::LoadTutorialData() {
  PATCHABLE(LoadTutorialData);
  if (_tutorialData) return _tutorialData;
  const std::string text = Load(Keys::TutorialStateKey, "");
  if (!text.empty()) _tutorialData = ParseRecord<Datas::TutorialParams>(text, Keys::TutorialStateKey);
  // Reached when nothing usable was stored; the save fills _tutorialData as well, so the result is
  // not null.
  if (!_tutorialData) SaveTutorialData(engine::MakeRef<Datas::TutorialParams>());
  return _tutorialData;
}

void PersistentService::SaveAdLeft(std::int32_t adLeft) {
  PATCHABLE(SaveAdLeft, adLeft);
  SaveCachedInt(_adLeft, Keys::AdLeftKey, adLeft);
}

std::int32_t PersistentService::LoadAdLeft() {
  PATCHABLE(LoadAdLeft);
  return LoadCachedInt(_adLeft, Keys::AdLeftKey, Keys::DefaultAdLeft);
}

void PersistentService::SaveAdDate(const Pelorin::Tools::DateTime& dateTime) {
  PATCHABLE(SaveAdDate, dateTime);
  Pelorin::Tools::DateTime day = dateTime;
  // Cuts the time of day off, so that two moments on one day compare as equal.
  day.Ticks -= day.Ticks % Pelorin::Tools::DateTime::kTicksPerDay;
  // Only a later day than the one in memory is written. With 10 May in memory, 10 May 18:00 is cut
  // to a difference of 0 and skipped, 11 May 00:05 is a full day on and saved, and an earlier day
  // gives a negative difference and is skipped.
  if (day - _adDate < Pelorin::Tools::DateTime::kTicksPerDay) return;
  _adDate = day;
  Save(Keys::AdDateKey, day.Format(kDateFormat));
}

// The minimum date in memory means not loaded yet, so the store is read again on each call until a
// later day is known.
Pelorin::Tools::DateTime PersistentService::LoadAdDate() {
  PATCHABLE(LoadAdDate);
  if (_adDate != Pelorin::Tools::DateTime{}) return _adDate;
  const std::string text = Load(Keys::AdDateKey, "");
  if (text.empty()) {
    // Stores the minimum date as text, so the next load finds a day that parses; the one in memory
    // is left as it is.
    Save(Keys::AdDateKey, Pelorin::Tools::DateTime{}.Format(kDateFormat));
    return _adDate;
  }
  // A day that does not parse (an older or damaged text) counts as never reset.
  if (auto parsed =
          Pelorin::Tools::DateTime::ParseExact(text, kDateFormat, Pelorin::Tools::DateTimeKind::Unspecified))
    _adDate = *parsed;
  else
    engine::LogFormat(engine::LogLevel::Warning, "stored {} '{}' is no date; using the minimum date",
                      Keys::AdDateKey, text);
  return _adDate;
}

void PersistentService::SavePlayerBattleCount(std::int32_t intVal) {
  PATCHABLE(SavePlayerBattleCount, intVal);
  SaveCachedInt(_playerBattleCount, Keys::PlayerBattleCountKey, intVal);
}

std::int32_t PersistentService::LoadPlayerBattleCount() {
  PATCHABLE(LoadPlayerBattleCount);
  return LoadCachedInt(_playerBattleCount, Keys::PlayerBattleCountKey, 0);
}

// Stores the number as given, even a lower one; any comparison with the old maximum is left to the
// caller.
void PersistentService::SavePlayerMaxCup(std::int32_t intVal) {
  PATCHABLE(SavePlayerMaxCup, intVal);
  SaveCachedInt(_playerMaxCup, Keys::PlayerMaxCupKey, intVal);
}

std::int32_t PersistentService::LoadPlayerMaxCup() {
  PATCHABLE(LoadPlayerMaxCup);
  return LoadCachedInt(_playerMaxCup, Keys::PlayerMaxCupKey, 0);
}

void PersistentService::SaveSelectedExpressionsStr(const std::string& strVal) {
  PATCHABLE(SaveSelectedExpressionsStr, strVal);
  if (strVal == _selectedExpressionsStr) return;
  _selectedExpressionsStr = strVal;
  Save(Keys::SelectedExpressionsKey, strVal);
}

// An empty text in memory counts as not loaded, and an empty stored one gives way to
// _defaultExpressions. That default stays in memory only, and saving the same text afterwards
// writes nothing.
std::string PersistentService::LoadSelectedExpressionsStr() {
  PATCHABLE(LoadSelectedExpressionsStr);
  if (!_selectedExpressionsStr.empty()) return _selectedExpressionsStr;
  _selectedExpressionsStr = Load(Keys::SelectedExpressionsKey, "");
  if (_selectedExpressionsStr.empty()) _selectedExpressionsStr = _defaultExpressions;
  return _selectedExpressionsStr;
}

void PersistentService::SavePraiseState(std::int32_t intVal) {
  PATCHABLE(SavePraiseState, intVal);
  SaveCachedInt(_praiseState, Keys::PraiseStateKey, intVal);
}

std::int32_t PersistentService::LoadPraiseState() {
  PATCHABLE(LoadPraiseState);
  // Passes 0 to the store as the default instead of going through LoadCachedInt, so a missing key
  // needs no second step.
  if (_praiseState == kDefaultInt) _praiseState = LoadInt(Keys::PraiseStateKey, 0);
  return _praiseState;
}

void PersistentService::SavePlayerLogMaxCup(std::int32_t intVal) {
  PATCHABLE(SavePlayerLogMaxCup, intVal);
  SaveCachedInt(_playerLogMaxCup, Keys::PlayerLogMaxCupKey, intVal);
}

// With nothing stored this starts at 60, while LoadPlayerMaxCup starts at 0, so the two can differ
// on a new device.
std::int32_t PersistentService::LoadPlayerLogMaxCup() {
  PATCHABLE(LoadPlayerLogMaxCup);
  return LoadCachedInt(_playerLogMaxCup, Keys::PlayerLogMaxCupKey, 60);
}

}  // namespace Pelorin::Match3::Services
