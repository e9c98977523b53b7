// Which gift offer the player is given, and when. At login the server sends the gift
// rules and the player's offers; at each check moment (back on the home page, a
// battle's end) the rules of that moment are evaluated, the one with the smallest
// priority number wins and the server is asked to create its offer, which becomes a
// home gift button and opens as a popup when the home page is next built. The second
// half chooses which offer popup opens at a moment, and runs the three offers that
// start on the device alone (double, local ice-break, local card-select). The script
// module "Game/Common/LuaGiftManager" keeps its own copy of the offers and opens
// their popups.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "config/datas/meta_config_rows.h"
#include "core/singleton.h"
#include "engine/core/list.h"
#include "engine/scene/transform.h"
#include "engine/script/lua_ref.h"
#include "home/shop/ui_gift_button.h"
#include "records/lua_datas/gift_records.h"
#include "script_host/popups/popup_window_type.h"

namespace Pelorin::Match3::Managers {

/// One condition of a trigger text: "type:value".
class TriggerContentImpl : public engine::Object {
 public:
  std::int32_t type = 0;
  std::int32_t value = 0;
};

/// One filter of a filter text: "type:text,text".
class FilterContentData : public engine::Object {
 public:
  std::int32_t type = 0;
  std::vector<std::string> value;
};

class GiftManager : public Pelorin::Tools::Singleton<GiftManager> {
 public:
  static engine::Ref<GiftManager> Instance() { return Singleton::Instance(); }

  using Triggers = std::vector<engine::Ref<TriggerContentImpl>>;
  using Filters = std::vector<engine::Ref<FilterContentData>>;
  /// A rule's check: (its conditions, its offer type, its filters) -> it fires.
  using ReturnBoolResult = std::function<bool(const Triggers&, std::int32_t, const Filters&)>;
  using CheckTable = std::vector<std::pair<std::int32_t, ReturnBoolResult>>;

  /// No offer is asked for or chosen until the highest cups pass this.
  std::int32_t OpenGiftCup = 200;
  engine::Ref<Views::UIGiftButton> giftButtonTemplate;
  engine::Ref<engine::Transform> giftButtonParent;
  std::vector<engine::Ref<Datas::GiftConfig>> giftTriggerContent;
  std::vector<engine::Ref<LuaDatas::GiftData>> giftInfoList;
  /// The current offer per offer type (the local perks offer too); `Init` makes it
  /// when the scripts have not given one.
  engine::Map<std::int32_t, engine::Ref<LuaDatas::GiftData>> giftItemData;
  engine::Ref<Datas::GiftConfig> CheckEndItem;
  /// The offer the server made last, for the home page to open.
  engine::Ref<LuaDatas::GiftData> checkData;
  /// The offer type of the gift button tapped last.
  std::int32_t SelectGift = -1;
  std::int32_t GamePlayedTimes = 0;
  engine::Map<std::int32_t, std::int32_t> giftState;
  std::int64_t OpenWinCdTime = 0;
  engine::Ref<engine::LuaTable> luaGiftManager;

  void Init();
  /// Keeps the login gift result: the offers, the rules, the offer flags, the check tables.
  void SaveGiftResult(engine::Ref<LuaDatas::GetGiftReturn> result);
  void OnHomeCheckGift(engine::Ref<Views::UIGiftButton> buttonTemplate,
                       engine::Ref<engine::Transform> parent);
  void CheckStageGift();
  bool BackHomeGift();
  bool BattleEnd();
  bool LoginGame();
  bool SelectLayer();
  bool ActivityOpen();
  bool CheckGift(const Triggers& triggers, std::int32_t giftType, const Filters& filters);
  Triggers GetTriggerContents(const std::string& text);
  /// None (empty) for an empty text.
  Filters GetFilterContentData(const std::string& text);
  std::string GetCupSection(std::int32_t cup);
  void GetTriggerGift(std::int32_t giftId);
  engine::Ref<Datas::GiftConfig> GetCheckEndItem();
  void SetGiftData(std::int32_t type, engine::Ref<LuaDatas::GiftData> data);
  engine::Ref<LuaDatas::GiftData> GetGiftData(std::int32_t type);
  void OpenWindow(engine::Ref<LuaDatas::GiftData> data, bool flag);
  /// Queues an offer's popup with the offer's record, which the popup shows when its turn
  /// comes (however many offers are queued after it).
  void QueueOfferPopup(Types::PopupWindowType kind, bool byPlayer, engine::Ref<LuaDatas::GiftData> offer);
  /// The queue's turn of a popup queued with an offer: that offer is the one its popup
  /// looks up as the gift button's.
  ZIN_HIDDEN void OnOfferPopupShown(const engine::Ref<engine::Object>& queued);
  void CheckHavaWhatGift();
  void SetTestData();

  // The popup choice.
  bool CheckDoubleGift();
  bool CheckLocalIceGift();
  bool CheckLocalSelectGift(bool cr);
  bool OpenBackHomePriorityWin();
  bool OpenLoadingHomePriorityWin();
  bool OpenSelectPageGiftWin();
  bool GameBackHomePageOpenWin();
  bool OpenHomePageOpenWin();
  engine::Ref<LuaDatas::GiftData> GetSelectGiftData();
  bool GetOpenGiftIsCdTime();
  void StartOpenGiftCdTime();
  /// Whether now lies strictly inside one of the "start,end;start,end" windows (ms).
  bool IsOpenGiftWin(const std::string& text);
  /// "a;b;c" as integers; empty for an empty text. A piece that is no integer is skipped.
  std::vector<std::int32_t> GetGameTimesList(const std::string& text);

  /// The rules of each check moment, by rule id in rule order.
  ZIN_HIDDEN CheckTable _backHomeTrigger, _loginTrigger, _selectTrigger, _activityTrigger, _battleEndTrigger;
  /// False until the first `SaveGiftResult` has made the tables.
  bool _tablesMade = false;

 private:
  /// Rules of the table that fire and whose type has no offer running, by priority.
  std::vector<engine::Ref<Datas::GiftConfig>> Candidates(bool battleEnd);
  bool OfferRunning(std::int32_t type);
  void MakeButton(const engine::Ref<LuaDatas::GiftData>& offer, std::int32_t sibling, bool announce);
  void OnGiftCreated(const engine::Ref<LuaDatas::GiftData>& offer);
  /// Keeps the end an offer came with: a popup that sells it out clears its end time.
  void KeepArrival(const engine::Ref<LuaDatas::GiftData>& offer);
  bool ConditionHolds(const TriggerContentImpl& trigger, std::int32_t giftType);
  bool TearHolds(std::int32_t value);
  bool FilterPasses(const FilterContentData& filter);
  bool AskScript(const char* function);

  /// The end each type's offer came with, while that offer is the type's current one.
  struct Arrival {
    engine::Weak<LuaDatas::GiftData> offer;
    std::int64_t endTime = 0;
  };
  std::map<std::int32_t, Arrival> _arrivals;
};

}  // namespace Pelorin::Match3::Managers
