/*
 * Checks how C++ records are filled from JSON and from Lua tables, and how the JSON and protobuf
 * modules behave inside Lua. The record tests pass a probe object through FromJson, ToJson or
 * FillFields and compare its fields or the exact text. Bad input is expected to throw, with a
 * message that names the field. The module tests keep their checks in Lua asserts inside the chunk
 * they run.
 */
#include <gtest/gtest.h>

#include "engine/script/field_fill.h"
#include "engine/script/fixtures/bound_probe.h"
#include "engine/script/json_record.h"
#include "engine/script/lua_ref.h"
#include "engine/script/lua_state.h"

namespace engine {
namespace {

TEST(JsonRecords, ReadKeysExactlyThenWithoutCaseAndKeepWhatIsMissing) {
  auto r = MakeRef<probe::VipRecord>();
  r->nick = "start";
  // A value other than the default 0, so a level that was kept can be told from one that was
  // reset.
  r->level = 4;
  // "ID" comes before "id", so taking the first match without regard to case would give 7. UID and
  // Nick have no exact twin and match by letters alone. The record has no field for "extra", so
  // that key and its array are passed over.
  FromJson(R"({"ID": 7, "id": 8, "UID": 9007199254740993, "Nick": "Mo", "vip": true, "extra": [1, 2],
               "shade": 7, "scores": [3, 4], "motto": null, "badges": ["a", "b"],
               "friendRecord": {"id": 2, "nick": "pal"}})",
           *r);
  EXPECT_EQ(r->id, 8) << "an exact key wins over one that differs only in case";
  // This is 2^53 + 1, which a double cannot hold: a detour through floating point would end in
  // 992.
  EXPECT_EQ(r->uid, 9007199254740993) << "64-bit integers keep every bit";
  EXPECT_EQ(r->nick, "Mo");
  EXPECT_EQ(r->level, 4) << "a missing key keeps the start value";
  EXPECT_TRUE(r->vip);
  EXPECT_EQ(r->shade, probe::Shade::Blue);
  ASSERT_EQ(r->scores.Count(), 2);
  EXPECT_EQ(r->scores[1], 4);
  EXPECT_FALSE(r->motto.has_value());
  EXPECT_EQ(r->badges, (std::vector<std::string>{"a", "b"}));
  ASSERT_TRUE(r->friendRecord);
  EXPECT_EQ(r->friendRecord->nick, "pal");
}

TEST(JsonRecords, WriteBasesFirstWithAbsentAsNull) {
  auto r = MakeRef<probe::VipRecord>();
  r->id = 1;
  r->uid = -9007199254740993;
  r->vip = true;
  // The whole text is compared, so field order counts: vip and badges, the derived record's own
  // fields, come last. An unset scores is written as null, while the empty badges vector is
  // written as [].
  EXPECT_EQ(ToJson(*r),
            R"({"id":1,"uid":-9007199254740993,"nick":"","motto":null,"level":0,"shade":1,"scores":null,)"
            R"("friendRecord":null,"vip":true,"badges":[]})");
  probe::Frame f;
  f.seq = 3;
  // Bytes are written as base64: 01 02 FF splits into the 6-bit groups 0, 16, 11 and 63, which
  // spell AQL/ without padding.
  f.payload = {1, 2, 255};
  // Written with the shortest digits that read back as the same float; widened to double it would
  // be 0.10000000149011612.
  f.weight = 0.1f;
  const std::string text = ToJson(f);
  EXPECT_EQ(text, R"({"seq":3,"tag":"","payload":"AQL/","weight":1E-1})");
  probe::Frame back;
  FromJson(text, back);
  EXPECT_EQ(back.payload, f.payload);
  EXPECT_EQ(back.weight, 0.1f);
}

TEST(JsonRecords, ErrorsNameTheField) {
  // The numbers sit just past their limits: 256 follows 255, and 4294967296 is 2^32, which would
  // become 0 if cut to 32 bits. Nested errors carry a path, with a dot for members and a
  // zero-based index for lists.
  const struct {
    const char* json;
    const char* message;
  } cases[] = {
      {R"({"level": 256})", "level: 256 is out of range for an unsigned 8-bit integer"},
      {R"({"id": 4294967296})", "id: 4294967296 is out of range for a 32-bit integer"},
      {R"({"id": 1.5})", "id: an integer expected"},
      {R"({"nick": 5})", "nick: a string expected"},
      {R"({"shade": "Purple"})", "shade: 'Purple' is no member of Shade"},
      {R"({"friendRecord": {"level": -1}})", "friendRecord.level: -1 is out of range"},
      {R"({"scores": [1, "x"]})", "scores[1]: an integer expected"},
      {R"({"id": )", "invalid JSON"},
  };
  for (const auto& c : cases) {
    auto r = MakeRef<probe::Record>();
    try {
      FromJson(c.json, *r);
      // Reached only when nothing was thrown. It records a failure without leaving the loop, so
      // the remaining cases still run.
      ADD_FAILURE() << c.json << " was accepted";
    } catch (const JsonError& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << c.json << " -> " << e.what();
    }
  }
}

TEST(Layouts, FillFieldsFromALuaTable) {
  auto lua = MakeRef<LuaState>();
  auto p = MakeRef<probe::Probe>();
  // The key Title fills the member title, and Level is read back through a getter, so a table key
  // need not be spelled like the C++ member.
  FillFields(*p, *lua->RunForTable("return {speed = 8, Title = 'boss', Level = 3}"));
  EXPECT_EQ(p->speed, 8);
  EXPECT_EQ(p->title, "boss");
  EXPECT_EQ(p->GetLevel(), 3);
  const struct {
    const char* table;
    const char* message;
  } cases[] = {
      {"return {sped = 1}", "Probe has no field 'sped'"},
      {"return {speed = 'fast'}", "Probe.speed: integer expected, got string"},
      {"return {[1] = 2}", "field names must be strings"},
  };
  for (const auto& c : cases) {
    try {
      FillFields(*p, *lua->RunForTable(c.table));
      ADD_FAILURE() << c.table << " was accepted";
    } catch (const ScriptError& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << c.table << " -> " << e.what();
    }
  }
}

TEST(ScriptModules, JsonRoundTripsKeyOrderAndLargeIntegers) {
  auto lua = MakeRef<LuaState>();
  // A decoded table remembers its key order, so zeta is written before alpha again, and an empty
  // list stays [] instead of turning into {}. A null in a list becomes json.null, because a nil
  // would leave a hole and make the length unreliable. Bad text makes decode return nil and a
  // message, while encode raises an error, hence the pcall.
  lua->Run(R"(
    local json = require("rapidjson")
    local t = json.decode('{"zeta": 1, "alpha": {"big": 9007199254740993, "f": 0.5}, "list": [1, null, 3], "e": []}')
    assert(t.alpha.big == 9007199254740993 and math.type(t.alpha.big) == "integer")
    assert(t.list[2] == json.null and #t.list == 3)
    assert(json.encode(t) == '{"zeta":1,"alpha":{"big":9007199254740993,"f":5E-1},"list":[1,null,3],"e":[]}', json.encode(t))
    assert(json.encode({b = 1, a = {true, false}}) == '{"a":[true,false],"b":1}', "new keys come sorted")
    local bad, err = json.decode("{oops")
    assert(bad == nil and err:find("invalid JSON"))
    assert(not pcall(json.encode, {f = print}))
  )");
}

TEST(ScriptModules, ProtobufEncodesAndDecodesFromASchema) {
  auto lua = MakeRef<LuaState>();
  // An enum can be given by name but comes back as its number, so "RIGHT" reads as 1. An absent
  // message field decodes to nil, an absent repeated field to an empty table. In "\255\255" both
  // bytes have the continuation bit set, so the first tag never ends and decode returns nil.
  lua->Run(R"(
    local pb = require("pb")
    assert(pb.loadtext([[
      file {
        name: "round.proto" package: "game" syntax: "proto3"
        message_type {
          name: "Round"
          field { name: "seq" number: 1 type: TYPE_INT32 label: LABEL_OPTIONAL }
          field { name: "uid" number: 2 type: TYPE_INT64 label: LABEL_OPTIONAL }
          field { name: "moves" number: 3 type: TYPE_STRING label: LABEL_REPEATED }
          field { name: "side" number: 4 type: TYPE_ENUM type_name: ".game.Side" label: LABEL_OPTIONAL }
          field { name: "next" number: 5 type: TYPE_MESSAGE type_name: ".game.Round" label: LABEL_OPTIONAL }
        }
        enum_type { name: "Side" value { name: "LEFT" number: 0 } value { name: "RIGHT" number: 1 } }
      }
    ]]))
    local bytes = pb.encode("game.Round", {seq = 2, uid = 9007199254740993, moves = {"a", "b"}, side = "RIGHT",
                                            next = {seq = 3}})
    local r = pb.decode("game.Round", bytes)
    assert(r.seq == 2 and r.uid == 9007199254740993 and r.moves[2] == "b" and r.side == 1 and r.next.seq == 3)
    assert(r.next.next == nil and #r.next.moves == 0)
    assert(not pcall(pb.encode, "game.Round", {seq = "two"}))
    assert(not pcall(pb.encode, "game.Nothing", {}))
    assert(pb.decode("game.Round", "\255\255") == nil)
  )");
}

}  // namespace
}  // namespace engine
