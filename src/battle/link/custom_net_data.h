// The relayed operation: one swap, cell click, perk, hero card, time-up, emote or
// clock reading of a player, carried to the opponent's client as a JSON envelope
// inside a relay frame, and replayed there on the same board.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/date_time.h"
#include "engine/core/object.h"

namespace Pelorin::Match3::Datas {

class WCustomDataParam;

/// What an envelope carries; the numbers travel.
enum class CustomDataType : std::int32_t {
  None = 0,  ///< dropped
  Click = 1,
  Move = 2,
  Perks = 3,
  CancelPerks = 4,
  Card = 5,        ///< no payload: the sender's hero card
  CancelCard = 6,  ///< no payload
  Timeup = 7,      ///< no payload: the sender's turn ran out
  Expression = 8,
  TimeLeft = 9,
};

/// The envelope: {"Sender": id, "DataType": number, "Content": payload JSON as text}.
class CustomNetData : public engine::Object {
 public:
  std::string Sender;
  CustomDataType DataType = CustomDataType::None;
  std::string Content;

  /// Reads an envelope; keys match without regard to case, missing ones keep their
  /// defaults. None for text that is not a JSON object.
  static engine::Ref<CustomNetData> Parse(const std::string& json);
  std::string ToJson() const;
};

/// A swap from cell (FromX, FromY) to cell (ToX, ToY).
class MoveData : public engine::Object {
 public:
  std::int32_t FromX = 0;
  std::int32_t FromY = 0;
  std::int32_t ToX = 0;
  std::int32_t ToY = 0;
  static engine::Ref<MoveData> Parse(const std::string& json);
  std::string ToJson() const;
};

/// A clicked cell: a hero skill's or a perk's target.
class CellClickData : public engine::Object {
 public:
  std::int32_t X = 0;
  std::int32_t Y = 0;
  static engine::Ref<CellClickData> Parse(const std::string& json);
  std::string ToJson() const;
};

class PerksData : public engine::Object {
 public:
  std::int32_t PerksId = 0;
  static engine::Ref<PerksData> Parse(const std::string& json);
  std::string ToJson() const;
};

class ExpressionData : public engine::Object {
 public:
  std::int32_t ExpressionId = 0;
  static engine::Ref<ExpressionData> Parse(const std::string& json);
  std::string ToJson() const;
};

/// A number; here the seconds left in the sender's turn.
class FloatData : public engine::Object {
 public:
  float Val = 0;
  static engine::Ref<FloatData> Parse(const std::string& json);
  std::string ToJson() const;
};

/// When an own operation left and when its relay came back.
class CustomSeqDateTime : public engine::Object {
 public:
  std::int32_t CustomSeq = 0;
  Pelorin::Tools::DateTime SendDt;
  Pelorin::Tools::DateTime RecDt;
};

/// A friend-battle message of the chat link.
class FriendMatchData : public engine::Object {
 public:
  std::int32_t type = 0;
  std::string uid;
  std::string nick;
  std::string icon;
  /// A challenge: the sender's cups; a reply: 1 accepted, 0 refused.
  std::int32_t value = 0;
  std::string time;
  std::string destuid;
  std::string msg;
  std::string version;
};

}  // namespace Pelorin::Match3::Datas

namespace Pelorin::Match3::Utilities {

/// Orders outgoing operation frames highest sequence number first.
class WCustomDataParamComparer : public engine::Object {
 public:
  /// 1 when left.seq < right.seq, 0 when equal, -1 otherwise.
  std::int32_t Compare(const engine::Ref<Datas::WCustomDataParam>& left,
                       const engine::Ref<Datas::WCustomDataParam>& right) const;
};

}  // namespace Pelorin::Match3::Utilities
