// The battle link's frames: the encoder's padded buffers and true lengths, the
// decoder's records and events, and frames that end too early or are consumed.
#include "battle/link/ws_data_helper.h"

#include <gtest/gtest.h>

namespace Pelorin::Match3::Tools {
namespace {

using Datas::WCommonParam;
using Bytes = WSDataHelper::Bytes;

// Builds an incoming frame: the header, then whatever `body` writes; the length is true.
Bytes Frame(std::int16_t protocol, const std::function<void(BinaryWriter&)>& body = {}) {
  BinaryWriter w;
  // The length is not known yet, so two zero bytes hold its place until the body has been written.
  w.WriteInt16(0);
  w.WriteInt32(9);   // param
  w.WriteInt32(42);  // seq
  w.WriteInt16(protocol);
  w.WriteInt16(1);
  w.WriteBytes("s");
  w.WriteUInt8(3);
  if (body) body(w);
  // The end must be taken before the seek, because seeking moves the position that both the length
  // and the final copy depend on.
  const auto end = w.Position();
  w.Seek(0);
  // The length leaves out its own two bytes: a frame without a body ends at 16 and carries 14.
  w.WriteInt16(static_cast<std::int16_t>(end - 2));
  return Bytes(w.Buffer().begin(), w.Buffer().begin() + end);
}

// Writes a text as the frames carry it: a 16-bit byte count, then the bytes without a terminator.
// An empty text is just the count 0.
void Text(BinaryWriter& w, const std::string& s) {
  w.WriteInt16(static_cast<std::int16_t>(s.size()));
  w.WriteBytes(s);
}

TEST(WSDataHelper, EncodesACommonFramePaddedToTheBuffer) {
  WSDataHelper codec;
  auto param = engine::MakeRef<WCommonParam>();
  param->len = 999;  // overwritten by the true length
  param->seq = 7;
  param->protocol = 1;
  // The texts are set to empty, not left absent, because the encoder refuses an absent one.
  param->symbol = "";
  param->uid = "";
  param->roomNo = "";
  const Bytes bytes = codec.Transfer2Bytes(param);
  ASSERT_EQ(bytes.size(), 256u);
  const Bytes head(bytes.begin(), bytes.begin() + 21);
  // The numbers are big-endian. 0x0013 is 19, the 21 meaningful bytes less the two of the length,
  // so the 999 set above is gone. Sequence 7 and protocol 1 follow, and each empty text shows as a
  // zero count.
  EXPECT_EQ(head, (Bytes{0x00, 0x13, 0, 0, 0, 0, 0, 0, 0, 7, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_TRUE(std::all_of(bytes.begin() + 21, bytes.end(), [](auto b) { return b == 0; }));
}

TEST(WSDataHelper, LongFramesDoubleTheBufferAndReadBack) {
  WSDataHelper codec;
  auto param = engine::MakeRef<Datas::WCustomDataParam>();
  param->symbol = "x";
  param->uid = "u1";
  param->roomNo = "r1";
  // 280 characters push the frame past the first buffer: 306 counted bytes and the two of the
  // length make 308, over 256, so the buffer doubles once to 512.
  param->CustomData = std::string(280, 'a');
  const Bytes bytes = codec.Transfer2Bytes(param);
  EXPECT_EQ(bytes.size(), 512u);
  const auto back = codec.ReadCustomDataParam(bytes);
  EXPECT_EQ(back->CustomData, param->CustomData);
  EXPECT_EQ(back->uid, "u1");
  EXPECT_EQ(back->len, 306) << "the bytes after the length: header 14, sender 10, operation 282";

  param->uid.reset();
  EXPECT_THROW(codec.Transfer2Bytes(param), std::invalid_argument) << "an absent text cannot be encoded";
}

TEST(WSDataHelper, RoundSwitchRoundTrips) {
  WSDataHelper codec;
  auto param = engine::MakeRef<Datas::WRoundSwitchParam>();
  param->symbol = param->uid = param->roomNo = "";
  // The values probe sign and width: -5 must come back negative, and 70000 does not fit in 16
  // bits.
  param->rounds = 2, param->side = 1, param->score = -5, param->oppositeScore = 70000;
  const auto back = codec.ReadRoundSwitchParam(codec.Transfer2Bytes(param));
  EXPECT_EQ(back->rounds, 2);
  EXPECT_EQ(back->side, 1);
  EXPECT_EQ(back->score, -5);
  EXPECT_EQ(back->oppositeScore, 70000);
}

TEST(WSDataHelper, DecodesRecordsAndRaisesTheirEvents) {
  WSDataHelper codec;
  // The references start out null, so each one being set later proves that its event was raised
  // with a record.
  engine::Ref<Datas::WCustomDataResult> custom;
  engine::Ref<Datas::WRoundSwitchResult> roundSwitch;
  engine::Ref<Datas::WErrorResult> error;
  int matchAI = 0;
  codec.OnCustomData.Add([&](auto r) { custom = r; });
  codec.OnRoundSwitch.Add([&](auto r) { roundSwitch = r; });
  codec.OnError.Add([&](auto r) { error = r; });
  codec.OnMatchAI.Add([&] { ++matchAI; });

  // After the header come a 16-bit number, the sender's id, the room and last the custom text, the
  // order in which the decoder reads them.
  codec.HandleData(Frame(2003, [](BinaryWriter& w) {
    w.WriteInt16(5);
    Text(w, "op");
    Text(w, "room");
    Text(w, R"({"Sender":"op"})");
  }));
  ASSERT_TRUE(custom);
  EXPECT_EQ(custom->seq, 42);
  EXPECT_EQ(custom->CustomData, R"({"Sender":"op"})");

  Bytes padded = Frame(3002, [](BinaryWriter& w) {
    w.WriteUInt8(2);
    w.WriteUInt8(1);
  });
  // The length still says 16 while the buffer holds 256 bytes, so decoding must not depend on the
  // two being equal.
  padded.resize(256, 0);  // trailing zeros, as the encoder leaves them
  codec.HandleData(padded);
  ASSERT_TRUE(roundSwitch);
  EXPECT_EQ(roundSwitch->rounds, 2);

  codec.HandleData(Frame(4000, [](BinaryWriter& w) {
    w.WriteInt32(4102);
    w.WriteInt32(2001);
  }));
  ASSERT_TRUE(error);
  EXPECT_EQ(error->errorCode, 4102);

  codec.HandleData(Frame(3101, [](BinaryWriter& w) { w.WriteInt32(77); }));
  EXPECT_EQ(matchAI, 1) << "a header-only message ignores extra bytes";
}

TEST(WSDataHelper, StartRecordWithNoPerksOrModesHasEmptyLists) {
  WSDataHelper codec;
  engine::Ref<Datas::WInitBattleInfoResult> info;
  codec.OnBattleInfo.Add([&](auto r) { info = r; });
  codec.HandleData(Frame(3000, [](BinaryWriter& w) {
    // Writes 10, 11, 12 and 13; the fourth is the colour number checked below.
    for (int i = 0; i < 4; ++i) w.WriteInt16(static_cast<std::int16_t>(10 + i));
    Text(w, "me");
    w.WriteInt32(1234);
    Text(w, "");
    w.WriteInt64(5);
    for (const char* s : {"robot", "room", "op", "", "", "US"}) Text(w, s);
    w.WriteInt32(100);
    w.WriteInt32(102);
    w.WriteInt16(30);
    // A zero count has no entries behind it, so the next field follows at once. Reading even one
    // entry here would shift everything after it, which the avatar, the last field, would show.
    w.WriteInt16(0);  // opponent perks
    w.WriteInt32(101);
    w.WriteInt16(30);
    w.WriteInt16(0);  // own perks
    w.WriteInt16(0);  // modes
    w.WriteInt32(900);
    w.WriteUInt8(3);
    w.WriteUInt8(0);
    Text(w, "[]");
    w.WriteInt32(0);
    w.WriteInt32(0);
    w.WriteUInt8(0);
    // This byte sets selfProtectStatus. The one before it is 0, so reading the wrong one of the
    // two would fail the check.
    w.WriteUInt8(1);
    Text(w, "Avatar_3");
  }));
  ASSERT_TRUE(info);
  EXPECT_EQ(info->colorNum, 13);
  EXPECT_EQ(info->random, 1234);
  EXPECT_TRUE(info->itemArray.empty());
  EXPECT_TRUE(info->modeArray.empty());
  EXPECT_TRUE(info->selfProtectStatus);
  EXPECT_EQ(info->avatar, "Avatar_3");
}

TEST(WSDataHelper, ConsumedAndUnknownFramesRaiseNothing) {
  WSDataHelper codec;
  int events = 0;
  codec.OnBattleOver.Add([&](auto) { ++events; });
  codec.OnMatchAI.Add([&] { ++events; });
  codec.HandleData(Frame(3602));
  codec.HandleData(Frame(3100));
  EXPECT_EQ(events, 0);

  codec.OnRecvData.Add([](auto, auto) { return true; });
  // The same protocol raised OnMatchAI in the decoding test, so the count staying at 0 is due to
  // the hook alone.
  codec.HandleData(Frame(3101));
  EXPECT_EQ(events, 0) << "a hook that answers true consumes the frame";
}

TEST(WSDataHelper, ShortFramesFailWithoutAnEvent) {
  WSDataHelper codec;
  int events = 0;
  codec.OnCustomData.Add([&](auto) { ++events; });
  // In order: no bytes at all, a length of 5 with one byte behind it, a body that stops before the
  // sender's id, and two bad text counts. Each must throw before the event is raised, so no
  // handler sees a half-read record.
  const std::vector<Bytes> broken = {
      {},
      {0x00, 0x05, 0x00},
      Frame(2003, [](BinaryWriter& w) { w.WriteInt16(1); }),
      Frame(2003,
            [](BinaryWriter& w) {
              w.WriteInt16(1);
              w.WriteInt16(40);  // a string longer than what follows
              w.WriteBytes("ab");
            }),
      Frame(2003,
            [](BinaryWriter& w) {
              w.WriteInt16(1);
              w.WriteInt16(-3);  // a negative count
            }),
  };
  for (const auto& frame : broken) EXPECT_THROW(codec.HandleData(frame), FrameError) << frame.size();
  EXPECT_EQ(events, 0);
}

TEST(WSDataHelper, ClosedReadersAnswerDefaults) {
  WSDataHelper codec;
  // The reader has four readable bytes, so the answers below come from its being closed and not
  // from running out of data.
  auto reader = engine::MakeRef<BinaryReader>(Bytes{1, 2, 3, 4});
  reader->Close();
  EXPECT_EQ(codec.ReadShort(reader), -99);
  EXPECT_EQ(codec.ReadInt(reader), -9999);
  EXPECT_EQ(codec.ReadLong(reader), -999999);
  EXPECT_EQ(codec.ReadByte(reader), 0);
  EXPECT_FALSE(codec.ReadBool(reader));
  EXPECT_EQ(codec.ReadUTF(reader), "");
}

}  // namespace
}  // namespace Pelorin::Match3::Tools
