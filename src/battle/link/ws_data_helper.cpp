/*
 * Converts battle frames between records and bytes, and raises the event that matches each
 * received frame. A frame is a length, a basic header and fields without names or tags, so the
 * writing and reading order must agree exactly. Sending goes through Transfer2Bytes, which writes
 * the fields and fills in the length last. Receiving goes through HandleData, which reads the
 * header, offers the raw frame to OnRecvData, then lets Dispatch read the body and raise its
 * event. The Read...Param methods turn bytes of an own outgoing frame back into its record.
 */
#include "battle/link/ws_data_helper.h"

#include <functional>
#include <stdexcept>

#include "engine/script/patch.h"

namespace Pelorin::Match3::Tools {

namespace {

using namespace Pelorin::Match3::Datas;
template <class T>
using Ref = engine::Ref<T>;

// The largest value of the signed 16-bit length prefix; it counts bytes, so text with multi-byte
// characters reaches it with fewer characters.
constexpr std::size_t kMaxString = 32767;

}  // namespace

// ---- Primitives -------------------------------------------------------------------------

void WSDataHelper::WriteShort(Ref<BinaryWriter> writer, std::int16_t value) {
  PATCHABLE(WriteShort, writer, value);
  writer->WriteInt16(value);
}
void WSDataHelper::WriteInt(Ref<BinaryWriter> writer, std::int32_t value) {
  PATCHABLE(WriteInt, writer, value);
  writer->WriteInt32(value);
}
void WSDataHelper::WriteLong(Ref<BinaryWriter> writer, std::int64_t value) {
  PATCHABLE(WriteLong, writer, value);
  writer->WriteInt64(value);
}
void WSDataHelper::WriteByte(Ref<BinaryWriter> writer, std::uint8_t value) {
  PATCHABLE(WriteByte, writer, value);
  writer->WriteUInt8(value);
}
void WSDataHelper::WriteBool(Ref<BinaryWriter> writer, bool value) {
  PATCHABLE(WriteBool, writer, value);
  // Takes one whole byte, 1 or 0; ReadBool accepts any nonzero byte as true.
  writer->WriteUInt8(value ? 1 : 0);
}

// Writes text as a 16-bit byte count followed by the bytes. The count goes in as 0 first and is
// filled in afterwards: "abc" at position 10 puts the count at 10 and the text at 12, ends at 15,
// and stores 15 - 10 - 2 = 3.
void WSDataHelper::WriteUTF(Ref<BinaryWriter> writer, const std::optional<std::string>& value) {
  PATCHABLE(WriteUTF, writer, value);
  // Unset and empty differ: an unset field stops the encoding, while an empty text is written as a
  // count of 0 and no bytes.
  if (!value) throw std::invalid_argument("a frame's text field is not set");
  if (value->size() > kMaxString) throw std::length_error("a frame's text field is longer than 32767 bytes");
  const std::int32_t a = writer->Position();
  writer->WriteInt16(0);
  writer->WriteBytes(*value);
  const std::int32_t b = writer->Position();
  writer->Seek(a);
  writer->WriteInt16(static_cast<std::int16_t>(b - a - 2));
  // Back to the end of the text; without this the next field would overwrite the bytes just
  // written.
  writer->Seek(b);
}

// Writes the bytes with no count in front, so ReadUTF cannot read them back.
void WSDataHelper::WriteUTFBytes(Ref<BinaryWriter> writer, const std::string& value) {
  PATCHABLE(WriteUTFBytes, writer, value);
  writer->WriteBytes(value);
}

std::int16_t WSDataHelper::ReadShort(Ref<BinaryReader> reader) {
  PATCHABLE(ReadShort, reader);
  return reader->ReadInt16();
}
std::int32_t WSDataHelper::ReadInt(Ref<BinaryReader> reader) {
  PATCHABLE(ReadInt, reader);
  return reader->ReadInt32();
}
std::int64_t WSDataHelper::ReadLong(Ref<BinaryReader> reader) {
  PATCHABLE(ReadLong, reader);
  return reader->ReadInt64();
}
std::uint8_t WSDataHelper::ReadByte(Ref<BinaryReader> reader) {
  PATCHABLE(ReadByte, reader);
  return reader->ReadUInt8();
}
bool WSDataHelper::ReadBool(Ref<BinaryReader> reader) {
  PATCHABLE(ReadBool, reader);
  return reader->ReadUInt8() != 0;
}
std::string WSDataHelper::ReadUTF(Ref<BinaryReader> reader) {
  PATCHABLE(ReadUTF, reader);
  // The count is in bytes, as WriteUTF stores it, not in characters.
  const std::int16_t count = reader->ReadInt16();
  return reader->ReadBytes(count);
}

// ---- Headers --------------------------------------------------------------------------------

Ref<BinaryWriter> WSDataHelper::WriteBasicBytes(Ref<BinaryWriter> stream, Ref<WBasicInfo> header,
                                                std::int32_t& startPos) {
  PATCHABLE(WriteBasicBytes, stream, header, startPos);
  // Hands the caller the frame's first position, which WriteEndBytes needs to find the length
  // field again.
  startPos = stream->Position();
  // Only holds the place: WriteEndBytes overwrites these two bytes, so whatever len the record
  // carries does not reach the finished frame.
  WriteShort(stream, header->len);
  WriteInt(stream, header->param);
  WriteInt(stream, header->seq);
  WriteShort(stream, header->protocol);
  // The symbol makes the header's size vary, so priority and all later fields have no fixed
  // offset. An unset symbol throws here.
  WriteUTF(stream, header->symbol);
  WriteByte(stream, header->priority);
  return stream;
}

Ref<BinaryWriter> WSDataHelper::WriteDefaultBytes(Ref<BinaryWriter> stream, Ref<WInfoParam> param,
                                                  std::int32_t& startPos) {
  PATCHABLE(WriteDefaultBytes, stream, param, startPos);
  // Extends the basic header with the sender's three identifying fields; ReadDefaultParam reads
  // them in this same order.
  WriteBasicBytes(stream, param, startPos);
  WriteShort(stream, param->gid);
  WriteUTF(stream, param->uid);
  WriteUTF(stream, param->roomNo);
  return stream;
}

void WSDataHelper::WriteEndBytes(Ref<BinaryWriter> writer, std::int32_t startPos) {
  PATCHABLE(WriteEndBytes, writer, startPos);
  // The stored length leaves out its own two bytes: a frame from position 0 to 20 stores 18.
  const std::int32_t end = writer->Position();
  // The stored length must fit a signed 16-bit number. A frame of 32769 bytes stores 32767 and
  // passes; one byte more throws instead of wrapping to a negative length.
  if (end - startPos - 2 > 0x7FFF) throw std::length_error("a frame longer than 32769 bytes");
  // The position is not moved back to the end afterwards, so this must be the last write of a
  // frame.
  writer->Seek(startPos);
  writer->WriteInt16(static_cast<std::int16_t>(end - startPos - 2));
}

// ---- Encoding -------------------------------------------------------------------------------

WSDataHelper::Bytes WSDataHelper::Encode(const Ref<WInfoParam>& record,
                                         const std::function<void(const Ref<BinaryWriter>&)>& body) {
  // The shared path of the records that carry gid, uid and roomNo: common fields, then the
  // record's own body, then the length, which is known only once the body is written.
  auto writer = engine::MakeRef<BinaryWriter>();
  std::int32_t start = 0;
  WriteDefaultBytes(writer, record, start);
  // A null body is allowed and leaves a frame of common fields alone.
  if (body) body(writer);
  WriteEndBytes(writer, start);
  return writer->TakeBuffer();
}

// Writes the basic header without gid, uid and roomNo, which is why it does not use Encode.
// ReadDefaultParam expects those fields and so does not fit such a frame.
WSDataHelper::Bytes WSDataHelper::Transfer2Bytes(Ref<WBasicInfo> record) {
  PATCHABLE(Transfer2Bytes, record);
  auto writer = engine::MakeRef<BinaryWriter>();
  std::int32_t start = 0;
  WriteBasicBytes(writer, record, start);
  WriteEndBytes(writer, start);
  return writer->TakeBuffer();
}

WSDataHelper::Bytes WSDataHelper::Transfer2Bytes(Ref<WCommonParam> record) {
  PATCHABLE(Transfer2Bytes, record);
  return Encode(record, nullptr);
}

WSDataHelper::Bytes WSDataHelper::Transfer2Bytes(Ref<WCustomDataParam> record) {
  PATCHABLE(Transfer2Bytes, record);
  // Capturing by reference is fine because Encode runs the body before it returns.
  return Encode(record, [&](const Ref<BinaryWriter>& w) { WriteUTF(w, record->CustomData); });
}

WSDataHelper::Bytes WSDataHelper::Transfer2Bytes(Ref<WRoundSwitchParam> record) {
  PATCHABLE(Transfer2Bytes, record);
  // Two single bytes, then two 32-bit numbers: ten bytes in all, in the order that
  // ReadRoundSwitchParam takes them back.
  return Encode(record, [&](const Ref<BinaryWriter>& w) {
    WriteByte(w, record->rounds);
    WriteByte(w, record->side);
    WriteInt(w, record->score);
    WriteInt(w, record->oppositeScore);
  });
}

// ---- Decoding -------------------------------------------------------------------------------

namespace {

// Copies just the six basic fields. Whatever else the target type adds keeps its default until a
// body reader or GetParam fills it.
void CopyHeader(WBasicInfo& to, const WBasicInfo& from) {
  to.len = from.len;
  to.param = from.param;
  to.priority = from.priority;
  to.seq = from.seq;
  to.protocol = from.protocol;
  to.symbol = from.symbol;
}

}  // namespace

template <class T>
Ref<T> WSDataHelper::GetResult(const WInfoResult& header) {
  // The header is read before the frame's type is known, so its fields are copied into a new
  // record of the right type, ready for the body.
  auto record = engine::MakeRef<T>();
  CopyHeader(*record, header);
  return record;
}

template <class T>
Ref<T> WSDataHelper::GetParam(const WInfoParam& header) {
  // Like GetResult, but for outgoing records, which also carry the three identifying fields.
  auto record = engine::MakeRef<T>();
  CopyHeader(*record, header);
  record->gid = header.gid;
  record->uid = header.uid;
  record->roomNo = header.roomNo;
  return record;
}

Ref<WInfoResult> WSDataHelper::ReadWInfoResult(Ref<BinaryReader> reader) {
  PATCHABLE(ReadWInfoResult, reader);
  // Mirrors WriteBasicBytes field by field and leaves the reader at the first byte of the body,
  // where the typed readers go on. Changing the order on one side alone would shift every later
  // field.
  auto header = engine::MakeRef<WInfoResult>();
  header->len = ReadShort(reader);
  header->param = ReadInt(reader);
  header->seq = ReadInt(reader);
  header->protocol = ReadShort(reader);
  header->symbol = ReadUTF(reader);
  header->priority = ReadByte(reader);
  return header;
}

Ref<WCustomDataResult> WSDataHelper::ReadWCustomDataResult(Ref<BinaryReader> reader,
                                                           Ref<WInfoResult> header) {
  PATCHABLE(ReadWCustomDataResult, reader, header);
  auto r = GetResult<WCustomDataResult>(*header);
  // The body opens with the fields WriteDefaultBytes puts after the basic header, so this layout
  // equals that of an encoded WCustomDataParam.
  r->gid = ReadShort(reader);
  r->uid = ReadUTF(reader);
  r->roomNo = ReadUTF(reader);
  r->CustomData = ReadUTF(reader);
  return r;
}

// Reads a 16-bit count, then three bytes per item: a 16-bit id and a flag. A count of 2 takes six
// more bytes; zero or a negative count gives an empty list and takes none.
std::vector<Ref<WPerksItem>> WSDataHelper::ReadPerks(const Ref<BinaryReader>& reader) {
  std::vector<Ref<WPerksItem>> items;
  const std::int16_t count = ReadShort(reader);
  for (std::int16_t i = 0; i < count; ++i) {
    auto item = engine::MakeRef<WPerksItem>();
    item->itemId = ReadShort(reader);
    item->unlock = ReadBool(reader);
    items.push_back(item);
  }
  return items;
}

Ref<WInitBattleInfoResult> WSDataHelper::ReadWInitBattleInfoResult(Ref<BinaryReader> reader,
                                                                   Ref<WInfoResult> header) {
  PATCHABLE(ReadWInitBattleInfoResult, reader, header);
  // The body is purely positional: a field added, dropped or read with another width would
  // misplace all that follow it, including the list counts.
  auto r = GetResult<WInitBattleInfoResult>(*header);
  r->time = ReadShort(reader);
  r->rounds = ReadShort(reader);
  r->step = ReadShort(reader);
  r->colorNum = ReadShort(reader);
  r->leader = ReadUTF(reader);
  r->random = ReadInt(reader);
  r->elementDesc = ReadUTF(reader);
  // The one 64-bit field of this body; reading it as 32 bits would leave four bytes to be taken
  // for the length of robot.
  r->systemTime = ReadLong(reader);
  r->robot = ReadUTF(reader);
  r->roomNo = ReadUTF(reader);
  r->uid = ReadUTF(reader);
  r->nickName = ReadUTF(reader);
  r->icon = ReadUTF(reader);
  r->countryCode = ReadUTF(reader);
  r->cup = ReadInt(reader);
  r->cardId = ReadInt(reader);
  r->charge = ReadShort(reader);
  // The list has its own count, so it must be consumed to its last item before selfCardId can be
  // found.
  r->itemArray = ReadPerks(reader);
  r->selfCardId = ReadInt(reader);
  r->selfCharge = ReadShort(reader);
  r->selfItemArray = ReadPerks(reader);
  const std::int16_t modes = ReadShort(reader);
  // Same scheme as the perk lists, but each entry is a bare 16-bit number; a count of 0 leaves
  // modeArray empty.
  for (std::int16_t i = 0; i < modes; ++i) r->modeArray.push_back(ReadShort(reader));
  r->maxCup = ReadInt(reader);
  r->robotLevel = ReadByte(reader);
  r->ResultPrediction = ReadByte(reader);
  r->modeDesc = ReadUTF(reader);
  r->skinId = ReadInt(reader);
  r->selfSkinId = ReadInt(reader);
  r->protectStatus = ReadBool(reader);
  r->selfProtectStatus = ReadBool(reader);
  r->avatar = ReadUTF(reader);
  return r;
}

Ref<WStartResult> WSDataHelper::ReadWStartResult(Ref<BinaryReader> reader, Ref<WInfoResult> header) {
  PATCHABLE(ReadWStartResult, reader, header);
  auto r = GetResult<WStartResult>(*header);
  r->startStatus = ReadBool(reader);
  return r;
}

Ref<WRoundSwitchResult> WSDataHelper::ReadWRoundSwitchResult(Ref<BinaryReader> reader,
                                                             Ref<WInfoResult> header) {
  PATCHABLE(ReadWRoundSwitchResult, reader, header);
  auto r = GetResult<WRoundSwitchResult>(*header);
  // Shorter than the outgoing WRoundSwitchParam: no identifying fields and no scores, just two
  // bytes.
  r->rounds = ReadByte(reader);
  r->side = ReadByte(reader);
  return r;
}

Ref<WBattleOverResult> WSDataHelper::ReadWBattleOverResult(Ref<BinaryReader> reader,
                                                           Ref<WInfoResult> header) {
  PATCHABLE(ReadWBattleOverResult, reader, header);
  auto r = GetResult<WBattleOverResult>(*header);
  r->win = ReadBool(reader);
  // The widths are mixed: rewardCup has 16 bits while cup and maxCup further down have 32, so a
  // field's name is no guide to its size.
  r->rewardCup = ReadShort(reader);
  r->userFire = ReadShort(reader);
  r->doubleCup = ReadShort(reader);
  r->coins = ReadShort(reader);
  r->star = ReadShort(reader);
  r->cardId = ReadInt(reader);
  r->settleType = ReadByte(reader);
  r->myscore = ReadInt(reader);
  r->oppositeScore = ReadInt(reader);
  r->wintype = ReadByte(reader);
  r->cup = ReadInt(reader);
  r->rewardList = ReadUTF(reader);
  r->modelType = ReadShort(reader);
  r->isHighScore = ReadBool(reader);
  r->maxCup = ReadInt(reader);
  return r;
}

Ref<WOpStatusResult> WSDataHelper::ReadWOtherStatusResult(Ref<BinaryReader> reader, Ref<WInfoResult> header) {
  PATCHABLE(ReadWOtherStatusResult, reader, header);
  auto r = GetResult<WOpStatusResult>(*header);
  r->onlineStatus = ReadBool(reader);
  return r;
}

Ref<WErrorResult> WSDataHelper::ReadWErrorResult(Ref<BinaryReader> reader, Ref<WInfoResult> header) {
  PATCHABLE(ReadWErrorResult, reader, header);
  auto r = GetResult<WErrorResult>(*header);
  // Both numbers take 32 bits here, although a header's protocol has only 16.
  r->errorCode = ReadInt(reader);
  r->protocolNum = ReadInt(reader);
  return r;
}

Ref<WOpDisconnectResult> WSDataHelper::ReadWCountdownResult(Ref<BinaryReader> reader,
                                                            Ref<WInfoResult> header) {
  PATCHABLE(ReadWCountdownResult, reader, header);
  // The record type is the one OnOpDisconnected delivers; the method's name differs from it.
  auto r = GetResult<WOpDisconnectResult>(*header);
  r->expireTime = ReadInt(reader);
  return r;
}

// Takes one whole frame. Exceptions from reading as well as from handlers reach the caller, after
// the reader is closed.
void WSDataHelper::HandleData(const Bytes& bytes) {
  PATCHABLE(HandleData, bytes);
  auto reader = engine::MakeRef<BinaryReader>(bytes);
  Ref<WInfoResult> header;
  Ref<WInfoResult> record;
  try {
    header = ReadWInfoResult(reader);
    const std::string symbol = header->symbol.value_or("");
    LogReceivedConfirm(header->protocol, symbol);
    // The hook comes first and sees each frame whose header could be read, heartbeats included. If
    // it returns true the frame counts as handled: the body is not read here and no typed event
    // follows.
    if (OnRecvData && OnRecvData(header, bytes)) return reader->Close();
    // A heartbeat ends here, with no body read and no event raised.
    if (header->protocol == WSProtocol::Heartbeat) return reader->Close();
    record = Dispatch(reader, header);
  } catch (...) {
    reader->Close();
    throw;
  }
  // Reached only by frames that went through Dispatch, and after their handlers have run.
  LogReceivedContent(header->symbol.value_or(""), header->protocol, record);
}

// Bodies are read whole before the event runs, so a handler never sees a half record.
Ref<WInfoResult> WSDataHelper::Dispatch(const Ref<BinaryReader>& reader, const Ref<WInfoResult>& header) {
  // The record argument is built before this is called, so closing the reader first loses nothing.
  // The record is returned even when nobody subscribed, so that HandleData can still log it.
  auto raise = [&reader](const auto& event, auto record) -> Ref<WInfoResult> {
    reader->Close();
    if (event) event(record);
    return record;
  };
  // For frames whose protocol number is the whole message: nothing beyond the header is read, and
  // the null result means there is no record to log.
  auto signal = [&reader](const engine::Event<void()>& event) -> Ref<WInfoResult> {
    reader->Close();
    if (event) event();
    return nullptr;
  };
  // Each protocol pairs one body reader with one event. A new frame type needs its case here, or
  // it falls to the default.
  switch (header->protocol) {
    case WSProtocol::CustomData: return raise(OnCustomData, ReadWCustomDataResult(reader, header));
    case WSProtocol::BattleInfo: return raise(OnBattleInfo, ReadWInitBattleInfoResult(reader, header));
    case WSProtocol::Start: return raise(OnStartInfo, ReadWStartResult(reader, header));
    case WSProtocol::RoundSwitch: return raise(OnRoundSwitch, ReadWRoundSwitchResult(reader, header));
    case WSProtocol::OpStatus: return raise(OnOpStatus, ReadWOtherStatusResult(reader, header));
    case WSProtocol::BattleOver: return raise(OnBattleOver, ReadWBattleOverResult(reader, header));
    case WSProtocol::OpDisconnected: return raise(OnOpDisconnected, ReadWCountdownResult(reader, header));
    case WSProtocol::Error: return raise(OnError, ReadWErrorResult(reader, header));
    case WSProtocol::ReceivedEnd: return signal(OnReceivedEnd);
    case WSProtocol::OpSurrender: return signal(OnOpSurrender);
    case WSProtocol::GameHide: return signal(OnGameHide);
    case WSProtocol::GameResume: return signal(OnGameResume);
    case WSProtocol::MatchAI: return signal(OnMatchAI);
    case WSProtocol::OpCancelMatch: return signal(OnOpCancelMatch);
    case WSProtocol::OpReconnected: return signal(OnOpReconnected);
    // An unknown protocol is dropped without an error, so a frame type this client does not know
    // does not break the link.
    default: reader->Close(); return nullptr;
  }
}

// ---- Read-backs -----------------------------------------------------------------------------

Ref<WInfoParam> WSDataHelper::ReadDefaultParam(Ref<BinaryReader> reader) {
  PATCHABLE(ReadDefaultParam, reader);
  // Outgoing and incoming frames start with the same basic header, so the result reader serves
  // here too; its fields then move into the outgoing type.
  auto header = ReadWInfoResult(reader);
  auto param = engine::MakeRef<WInfoParam>();
  CopyHeader(*param, *header);
  param->gid = ReadShort(reader);
  param->uid = ReadUTF(reader);
  param->roomNo = ReadUTF(reader);
  return param;
}

template <class T>
Ref<T> WSDataHelper::ReadBack(const Bytes& bytes,
                              const std::function<void(const Ref<BinaryReader>&, T&)>& body) {
  // Undoes Encode: common fields, a copy into the wanted type, then the body callback, which must
  // read in the order Transfer2Bytes wrote. The record's len is the one stored in the bytes, not
  // the value it had before encoding.
  auto reader = engine::MakeRef<BinaryReader>(bytes);
  auto record = GetParam<T>(*ReadDefaultParam(reader));
  // Null for a record without fields of its own, matching the null body given to Encode.
  if (body) body(reader, *record);
  LogSendMsg(record);
  return record;
}

Ref<WCommonParam> WSDataHelper::ReadCommonParam(const Bytes& bytes) {
  PATCHABLE(ReadCommonParam, bytes);
  return ReadBack<WCommonParam>(bytes, nullptr);
}

Ref<WCustomDataParam> WSDataHelper::ReadCustomDataParam(const Bytes& bytes) {
  PATCHABLE(ReadCustomDataParam, bytes);
  return ReadBack<WCustomDataParam>(bytes, [this](const Ref<BinaryReader>& r, WCustomDataParam& record) {
    record.CustomData = ReadUTF(r);
  });
}

Ref<WRoundSwitchParam> WSDataHelper::ReadRoundSwitchParam(const Bytes& bytes) {
  PATCHABLE(ReadRoundSwitchParam, bytes);
  return ReadBack<WRoundSwitchParam>(bytes, [this](const Ref<BinaryReader>& r, WRoundSwitchParam& record) {
    // The order and widths must stay equal to those in Transfer2Bytes for WRoundSwitchParam.
    record.rounds = ReadByte(r);
    record.side = ReadByte(r);
    record.score = ReadInt(r);
    record.oppositeScore = ReadInt(r);
  });
}

// Called as soon as the header is read, so it also runs for heartbeats and for frames that
// OnRecvData takes.
void WSDataHelper::LogReceivedConfirm(std::int16_t protocol, const std::string& symbol) {
  PATCHABLE(LogReceivedConfirm, protocol, symbol);
}
// The record is null for events without a body and for unknown protocols, so code here must check
// it before use.
void WSDataHelper::LogReceivedContent(const std::string& symbol, std::int16_t protocol,
                                      Ref<WInfoResult> record) {
  PATCHABLE(LogReceivedContent, symbol, protocol, record);
}
// Called by ReadBack once the record is complete, not by Transfer2Bytes, so encoding alone does
// not reach it.
void WSDataHelper::LogSendMsg(Ref<WBasicInfo> record) { PATCHABLE(LogSendMsg, record); }

}  // namespace Pelorin::Match3::Tools
