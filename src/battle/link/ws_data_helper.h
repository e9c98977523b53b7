// The battle link's frame codec: decodes one received binary frame into its record
// and raises the event of the frame's protocol, and encodes the client's outgoing
// records into frames. It owns no socket: the scripts hand it what the battle
// socket received and send what it builds. One per battle connection.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "battle/battle_records.h"
#include "battle/link/battle_link_records.h"
#include "battle/link/binary_stream.h"
#include "engine/core/event.h"
#include "engine/core/object.h"

namespace Pelorin::Match3::Tools {

/// The protocol numbers the codec reads.
struct WSProtocol {
  static constexpr std::int16_t CustomData = 2003;
  static constexpr std::int16_t BattleInfo = 3000;
  static constexpr std::int16_t Start = 3001;
  static constexpr std::int16_t RoundSwitch = 3002;
  static constexpr std::int16_t OpStatus = 3017;
  static constexpr std::int16_t ReceivedEnd = 3018;
  static constexpr std::int16_t OpSurrender = 3019;
  static constexpr std::int16_t GameHide = 3020;
  static constexpr std::int16_t GameResume = 3021;
  static constexpr std::int16_t Heartbeat = 3100;
  static constexpr std::int16_t MatchAI = 3101;
  static constexpr std::int16_t OpCancelMatch = 3102;
  static constexpr std::int16_t BattleOver = 3601;
  static constexpr std::int16_t OpDisconnected = 3603;
  static constexpr std::int16_t OpReconnected = 3604;
  static constexpr std::int16_t Error = 4000;
};

class WSDataHelper : public engine::Object {
 public:
  using Bytes = std::vector<std::uint8_t>;
  template <class T>
  using Ref = engine::Ref<T>;

  /// For the logging hooks.
  std::string sb;
  static inline const std::string TimeFormat = "yyyy-MM-dd_HH:mm:ss.fff";

  /// Sees every frame before dispatch; answering true consumes it.
  engine::Event<bool(Ref<Datas::WInfoResult>, Bytes)> OnRecvData;
  engine::Event<void(Ref<Datas::WCustomDataResult>)> OnCustomData;
  engine::Event<void(Ref<Datas::WInitBattleInfoResult>)> OnBattleInfo;
  engine::Event<void(Ref<Datas::WStartResult>)> OnStartInfo;
  engine::Event<void(Ref<Datas::WRoundSwitchResult>)> OnRoundSwitch;
  engine::Event<void(Ref<Datas::WOpStatusResult>)> OnOpStatus;
  engine::Event<void()> OnReceivedEnd;
  engine::Event<void()> OnOpSurrender;
  engine::Event<void()> OnGameHide;
  engine::Event<void()> OnGameResume;
  engine::Event<void()> OnMatchAI;
  engine::Event<void()> OnOpCancelMatch;
  engine::Event<void(Ref<Datas::WBattleOverResult>)> OnBattleOver;
  engine::Event<void(Ref<Datas::WOpDisconnectResult>)> OnOpDisconnected;
  engine::Event<void()> OnOpReconnected;
  engine::Event<void(Ref<Datas::WErrorResult>)> OnError;

  /// Decodes one received frame and raises its event. A frame that ends before its
  /// fields throws `FrameError` and raises nothing.
  void HandleData(const Bytes& bytes);

  /// Encodes one outgoing frame: the zero-padded buffer (256, 512, ... bytes).
  Bytes Transfer2Bytes(Ref<Datas::WBasicInfo> record);
  Bytes Transfer2Bytes(Ref<Datas::WCommonParam> record);
  Bytes Transfer2Bytes(Ref<Datas::WCustomDataParam> record);
  Bytes Transfer2Bytes(Ref<Datas::WRoundSwitchParam> record);

  // Header writers; `startPos` is where the frame's length goes.
  Ref<BinaryWriter> WriteBasicBytes(Ref<BinaryWriter> stream, Ref<Datas::WBasicInfo> header,
                                    std::int32_t& startPos);
  Ref<BinaryWriter> WriteDefaultBytes(Ref<BinaryWriter> stream, Ref<Datas::WInfoParam> param,
                                      std::int32_t& startPos);
  void WriteEndBytes(Ref<BinaryWriter> writer, std::int32_t startPos);

  // Primitives, big-endian.
  void WriteShort(Ref<BinaryWriter> writer, std::int16_t value);
  void WriteInt(Ref<BinaryWriter> writer, std::int32_t value);
  void WriteLong(Ref<BinaryWriter> writer, std::int64_t value);
  void WriteByte(Ref<BinaryWriter> writer, std::uint8_t value);
  void WriteBool(Ref<BinaryWriter> writer, bool value);
  /// A 16-bit byte count and the UTF-8 bytes; an absent text fails the encoding.
  void WriteUTF(Ref<BinaryWriter> writer, const std::optional<std::string>& value);
  void WriteUTFBytes(Ref<BinaryWriter> writer, const std::string& value);
  std::int16_t ReadShort(Ref<BinaryReader> reader);
  std::int32_t ReadInt(Ref<BinaryReader> reader);
  std::int64_t ReadLong(Ref<BinaryReader> reader);
  std::uint8_t ReadByte(Ref<BinaryReader> reader);
  bool ReadBool(Ref<BinaryReader> reader);
  std::string ReadUTF(Ref<BinaryReader> reader);

  // Record readers: the header first, then a body into a record that copies it.
  Ref<Datas::WInfoResult> ReadWInfoResult(Ref<BinaryReader> reader);
  Ref<Datas::WCustomDataResult> ReadWCustomDataResult(Ref<BinaryReader> reader,
                                                      Ref<Datas::WInfoResult> header);
  Ref<Datas::WInitBattleInfoResult> ReadWInitBattleInfoResult(Ref<BinaryReader> reader,
                                                              Ref<Datas::WInfoResult> header);
  Ref<Datas::WStartResult> ReadWStartResult(Ref<BinaryReader> reader, Ref<Datas::WInfoResult> header);
  Ref<Datas::WRoundSwitchResult> ReadWRoundSwitchResult(Ref<BinaryReader> reader,
                                                        Ref<Datas::WInfoResult> header);
  Ref<Datas::WBattleOverResult> ReadWBattleOverResult(Ref<BinaryReader> reader,
                                                      Ref<Datas::WInfoResult> header);
  Ref<Datas::WOpStatusResult> ReadWOtherStatusResult(Ref<BinaryReader> reader,
                                                     Ref<Datas::WInfoResult> header);
  Ref<Datas::WErrorResult> ReadWErrorResult(Ref<BinaryReader> reader, Ref<Datas::WInfoResult> header);
  Ref<Datas::WOpDisconnectResult> ReadWCountdownResult(Ref<BinaryReader> reader,
                                                       Ref<Datas::WInfoResult> header);

  // Read-backs of outgoing frames, for the send log.
  Ref<Datas::WInfoParam> ReadDefaultParam(Ref<BinaryReader> reader);
  Ref<Datas::WCommonParam> ReadCommonParam(const Bytes& bytes);
  Ref<Datas::WCustomDataParam> ReadCustomDataParam(const Bytes& bytes);
  Ref<Datas::WRoundSwitchParam> ReadRoundSwitchParam(const Bytes& bytes);

  // Logging hooks; they print nothing.
  void LogReceivedConfirm(std::int16_t protocol, const std::string& symbol);
  void LogReceivedContent(const std::string& symbol, std::int16_t protocol, Ref<Datas::WInfoResult> record);
  void LogSendMsg(Ref<Datas::WBasicInfo> record);

 private:
  /// Dispatches a decoded header; the record raised, or none.
  Ref<Datas::WInfoResult> Dispatch(const Ref<BinaryReader>& reader, const Ref<Datas::WInfoResult>& header);
  template <class T>
  static Ref<T> GetResult(const Datas::WInfoResult& header);
  template <class T>
  static Ref<T> GetParam(const Datas::WInfoParam& header);
  std::vector<Ref<Datas::WPerksItem>> ReadPerks(const Ref<BinaryReader>& reader);
  /// An outgoing frame read back for the send log: its header, then what `body` reads.
  template <class T>
  Ref<T> ReadBack(const Bytes& bytes, const std::function<void(const Ref<BinaryReader>&, T&)>& body);
  Bytes Encode(const Ref<Datas::WInfoParam>& record,
               const std::function<void(const Ref<BinaryWriter>&)>& body);
};

}  // namespace Pelorin::Match3::Tools
