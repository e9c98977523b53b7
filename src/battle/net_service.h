// The battle session: against whom the battle is played and whose turn it is. Both
// clients compute the same board from the same seed, so only operations travel:
// the session hears the battle link's frame codec, queues the opponent's relayed
// operations until the battle's state graph replays them, sends the own ones through
// the battle message script, and publishes what the battle and the screens react
// to as events. One per process; `Reset` returns it to idle between battles.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "battle/battle_records.h"
#include "battle/link/battle_link_records.h"
#include "battle/link/custom_net_data.h"
#include "battle/link/ws_data_helper.h"
#include "board/board_records.h"
#include "board/unusual_data.h"
#include "core/date_time.h"
#include "core/singleton.h"
#include "engine/core/event.h"
#include "engine/core/list.h"
#include "engine/core/script_marks.h"
#include "engine/tween/tween.h"
#include "records/lua_datas/battle_records.h"

namespace Pelorin::Match3::Types {

/// Who the opponent is.
enum class PlayType : std::int32_t { None = 0, NetPlayer = 1, LocalAI = 2, Tutorial = 3 };

/// The battle link's state as the screens ask it.
/// The battle link's state, as the link reports it.
enum class WebSocketState : std::int32_t {
  None = 0,
  Connecting = 1,
  Open = 2,
  CloseSent = 3,
  CloseReceived = 4,
  Closed = 5,
  Aborted = 6
};

}  // namespace Pelorin::Match3::Types

namespace Pelorin::Match3::Datas {
class PlayerData;
class RoundReady;
class RoundDateTime;
class WInitBattleInfoResult;
class CustomNetData;
class CustomSeqDateTime;
class MoveData;
class CellClickData;
class SLocalInitInfoResult;
class WPerksItem;
class SPerksItem;

/// The play modes as a start record describes them.
class ModeDescList : public engine::Object {
 public:
  engine::List<engine::Ref<ModeData>> modes;
};

}  // namespace Pelorin::Match3::Datas

namespace Pelorin::Match3::Tools {
class WSDataHelper;
}

namespace Pelorin::Match3::Services {

class NetService : public Pelorin::Tools::Singleton<NetService> {
 public:
  NetService();
  static engine::Ref<NetService> Instance();

  // ---- Events. The battle, its screens and the offline watch add their handlers and
  // clear them when they close; `ClearCallbacks` clears all but the last five's owners'.
  engine::Event<void(engine::Ref<Datas::WInitBattleInfoResult>)> OnInitInfoReceived;
  engine::Event<void(bool)> OnStartReceived;
  engine::Event<void(engine::Ref<Datas::MoveData>)> OnMove;
  engine::Event<void(engine::Ref<Datas::CellClickData>)> OnCellClick;
  engine::Event<void(std::int32_t)> OnPerks;
  engine::Event<void(std::int32_t)> OnCancelPerks;
  /// The sender's user id.
  engine::Event<void(std::string)> OnCardClicked;
  engine::Event<void(std::string)> OnCancelCard;
  engine::Event<void(std::int32_t)> OnExpression;
  engine::Event<void()> OnTimeup;
  engine::Event<void()> OnSwitchRound;
  engine::Event<void(engine::Ref<Datas::WBattleOverResult>)> OnEndBattle;
  engine::Event<void()> OnConfirmEndBattle;
  /// Never raised: the opponent's status message is heard and ignored.
  engine::Event<void(bool)> OnOpStatus;
  engine::Event<void(std::int32_t)> OnError;
  engine::Event<void()> OnSwitchBack;
  engine::Event<void()> OnSwitchFront;
  engine::Event<void()> OnMatchAI;
  engine::Event<void()> OnOpCancelMatch;
  // Cleared by their owners (the battle clock and the offline watch), not by `ClearCallbacks`.
  /// Seconds left in the opponent's turn.
  engine::Event<void(float)> OnTimeLeft;
  engine::Event<void()> OnUserDisconnected;
  engine::Event<void()> OnUserReconnected;
  engine::Event<void()> OnOpReconnected;
  /// Seconds the server waits for the opponent's return.
  engine::Event<void(std::int32_t)> OnOpDisconnected;

  // ---- State.
  /// Resend interval in milliseconds, for the scripts.
  std::int32_t _resendInterval = 1000;
  /// Set by the disconnect handling when a reconnect may be tried.
  bool IsReconnectAvailable = false;
  engine::Ref<Datas::RoundReady> RoundReady;
  Types::PlayType PlayType = Types::PlayType::None;
  /// The battle's special element; `UnusualType` `None` when it has none.
  Datas::UnusualData UnusualData;
  /// The battle's play modes; absent when the start record carried none.
  engine::List<engine::Ref<Datas::ModeData>> ModeDatas;
  /// The battle-wide score multiplier (the scripts set it); 1 or less counts as none.
  std::int32_t ScoreMultiple = 0;
  /// The move counter is locked (the battle screen reads it).
  bool IsStepLocked = false;
  /// Hero energy may be gained (hero skills switch it off).
  bool IsEnergyAvailable = true;
  /// Repeating reconnect tween, for the scripts.
  engine::Ref<engine::Tween> _loopReconnectBattleServerTweener;
  /// Battle start and end times, for the scripts.
  std::int64_t LevelStartTime = 0;
  std::int64_t LevelEndTime = 0;
  std::int32_t _userTimeoutCountMax = 45;
  /// Seconds left in the own time-out countdown.
  std::int32_t UserTimeoutCount = 0;
  /// The battle socket's address and ids, for the scripts.
  std::string _url;
  std::string _tId;
  std::string _uId;
  std::int16_t _gId = 0;
  /// The loadout of the next battle: hero card and the two perk slots.
  std::int32_t UserCardId = 0;
  std::int32_t Perks0Id = 0;
  std::int32_t Perks1Id = 0;
  /// Send and relay times of own operations, and their seconds by sequence number
  /// (the scripts fill both).
  engine::List<engine::Ref<Datas::CustomSeqDateTime>> _customSeqDateTimes =
      engine::List<engine::Ref<Datas::CustomSeqDateTime>>::New();
  engine::Map<std::int32_t, float> CustomSeqDurationDict = engine::Map<std::int32_t, float>::New();
  /// Round-switch requests (the scripts add them) and the seconds to the server's
  /// switch, keyed by the round's digits followed by the side's.
  engine::List<engine::Ref<Datas::RoundDateTime>> _roundDateTimes =
      engine::List<engine::Ref<Datas::RoundDateTime>>::New();
  engine::Map<std::string, float> RoundDurationDict = engine::Map<std::string, float>::New();

  // ---- Queries.
  /// A live opponent over the battle link.
  bool IsNetwork() const;
  bool IsLocalAI() const;
  bool IsTutorial() const;
  /// The stored tutorial level.
  std::int32_t TutorialLevel() const;
  /// `Open` while a live opponent is played, `Closed` otherwise.
  Types::WebSocketState WSState() const;
  /// Whether the own player moves first: the turn record's answer, else the start
  /// record's leader compared with the own user id, else false.
  bool IsLeader() const;
  /// Whether the own player is the side to move; false, with a warning, before the
  /// battle's records exist.
  bool IsSelfTurn() const;
  /// Whether the id is the own player's (two absent ids are equal).
  bool IsSelf(const std::string& userId) const;
  /// The round gate: always open offline (but in tournaments); otherwise all three
  /// readiness flags must be set.
  bool IsNextRound() const;
  /// Milliseconds since 1 January of year 1, UTC (not the Unix epoch).
  std::int64_t GetUtcMilliSeconds() const;

  // ---- Set-up and teardown (net_service_session.cpp).
  void Init();
  /// A new frame codec for a new battle connection, with the session's handlers on it.
  void PrepareConnection();
  /// Takes the session's handlers off the codec; the argument is not used.
  void StopBattleWS(bool needReconnect);
  void OnTimeout();
  /// The scripts report the battle socket opening and closing.
  void HandleConnect();
  void HandleClose();
  /// The codec of the current connection; absent before `PrepareConnection`.
  engine::Ref<Tools::WSDataHelper> WSDataHelper() const { return _wsDataHelper; }
  /// Empties the event slots the battle and the screens own.
  void ClearCallbacks();
  /// Back to idle between battles: records, codec, queue, flags and timing tables.
  void Reset();
  void Release();

  // ---- Battle start set-up (net_service_setup.cpp).
  /// Installs the start record: both players, the turn record, the special element and
  /// modes; seeds the battle generator.
  void InitBattleInfo(engine::Ref<Datas::WInitBattleInfoResult> record);
  void InitLocalBattleInfo(engine::Ref<Datas::SLocalInitInfoResult> localInfo);
  /// The scripts' match record, converted first (net_service_match.cpp).
  void InitBattleInfo(engine::Ref<LuaDatas::MatchInfo> matchInfo);
  /// Throws when the record lists no own player; a long turn time is clamped in it.
  engine::Ref<Datas::WInitBattleInfoResult> Change2WInfo(engine::Ref<LuaDatas::MatchInfo> matchInfo);
  std::vector<engine::Ref<Datas::WPerksItem>> Change2WPerks(LuaDatas::List<LuaDatas::ItemInfo> items);
  engine::Ref<Datas::WInitBattleInfoResult> ChangeSInfo2WInfo(
      engine::Ref<Datas::SLocalInitInfoResult> localInfo);
  std::vector<engine::Ref<Datas::WPerksItem>> ChangeS2WPerks(
      const std::vector<engine::Ref<Datas::SPerksItem>>& items);
  void InitUserInfo();
  void InitOpInfo();
  void InitGenInfo();

  // ---- Relayed operations (net_service_relay.cpp).
  void HandleCustomData(engine::Ref<Datas::WCustomDataResult> result);
  /// Queues a board or turn operation or a cancel; applies an emote or a time left at once.
  void HandleCustomNetData(engine::Ref<Datas::CustomNetData> envelope);
  void HandleCustomData(engine::Ref<Datas::CustomNetData> envelope);
  /// Replays the oldest queued operation; false when none waits.
  bool HandleNextOperationData();
  void ClearOperationDatas();
  /// Operations waiting to be replayed.
  std::int32_t OperationCount() const { return static_cast<std::int32_t>(_opOperationDatas.size()); }
  /// Queues or applies an operation made on the opponent's behalf (its own numbering:
  /// 2 Move, 3 Click, 4 Perks, 5 CancelPerks, 6 Card, 7 CancelCard, 8 Expression, 9 Timeup).
  void HandlePreCustomData(std::int32_t customType, std::int32_t param1, std::int32_t param2,
                           std::int32_t param3, std::int32_t param4);

  // ---- Own operations, sent by the battle message script (nothing in robot battles).
  void SyncMove(std::int32_t fromX, std::int32_t fromY, std::int32_t toX, std::int32_t toY);
  void SyncClickCell(std::int32_t x, std::int32_t y);
  void SyncPerks(std::int32_t perksId);
  void SyncCancelPerks(std::int32_t perksId);
  void SyncCard();
  void SyncCancelCard();
  void SyncExpression(std::int32_t expressionId);
  void SyncTimeup();
  void SyncTimeLeft(float timeLeft);

  /// Announces a gained energy on the hub; the record has already been raised.
  void AddEnergy(engine::Ref<Datas::PlayerData> playerData);
  /// The own icon follows the player's new picture.
  void OnChangeUserIcon();

 private:
  void SubscribeCodec(bool subscribe);
  void CloseWSDataCallbacks();
  void HandleMatchAI();
  void HandleOpCancelMatch();
  void HandleBattleInfo(engine::Ref<Datas::WInitBattleInfoResult> result);
  void HandleStartInfo(engine::Ref<Datas::WStartResult> result);
  void HandleRoundSwitch(engine::Ref<Datas::WRoundSwitchResult> result);
  void HandleBattleOver(engine::Ref<Datas::WBattleOverResult> result);
  void HandleOpReconnected();
  void HandleOpDisconnected(engine::Ref<Datas::WOpDisconnectResult> result);
  void HandleOpStatus(engine::Ref<Datas::WOpStatusResult> result);
  void HandleDataError(engine::Ref<Datas::WErrorResult> result);
  void HandleReceivedEnd();
  void HandleOpSurrender();
  void HandleGameHide();
  void HandleGameResume();
  /// Downloads the opponent's picture into its record and announces it.
  void LoadOpIcon(engine::Ref<Datas::PlayerData> op, const std::string& address);
  /// Whether a relayed operation may be applied: sent by the opponent, on the board.
  bool IsAcceptable(const Datas::CustomNetData& envelope) const;
  /// Calls the battle message script's function with the arguments.
  template <class... A>
  void SendThroughScript(const char* function, const A&... args);

  engine::Ref<Tools::WSDataHelper> _wsDataHelper;
  std::vector<engine::Ref<Datas::CustomNetData>> _opOperationDatas;
  bool _isBattleWSConnected = false;
  bool _isBattleWSClosed = true;
};

}  // namespace Pelorin::Match3::Services
