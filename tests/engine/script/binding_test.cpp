/*
 * Exercises the bridge between Lua and C++ through the sample class Probe: members, overloads,
 * collections, events, errors, object lifetime and calls into script tables. Each test has its own
 * LuaState, usually puts C++ objects into its globals and runs Lua text, where a failed assert
 * surfaces in C++ as a ScriptError. Checks on the C++ side then confirm that both languages saw
 * the same state. Expected failures mostly go through ErrorOf, which returns the message as text
 * to search.
 */
#include <gtest/gtest.h>

#include "engine/script/fixtures/bound_probe.h"
#include "engine/script/lua_ref.h"
#include "engine/script/lua_state.h"

namespace engine {
namespace {

class Binding : public ::testing::Test {
 protected:
  Ref<LuaState> lua = MakeRef<LuaState>();

  void Run(const std::string& code) { lua->Run(code, "test"); }
  /// The message of the error that `code` raises, or "" when it runs.
  std::string ErrorOf(const std::string& code) {
    // Only ScriptError is caught; another exception type escapes and fails the test. Code that
    // runs without error gives "", in which no expected message can be found, so a missing error
    // fails the check as well.
    try {
      lua->Run(code, "test");
    } catch (const ScriptError& e) {
      return e.what();
    }
    return "";
  }
  template <class T>
  void SetGlobal(const char* name, const T& value) {
    lua->Globals()->Set(name, value);
  }
};

TEST_F(Binding, FieldsPropertiesAndValueTypes) {
  auto p = MakeRef<probe::Probe>();
  SetGlobal("p", p);
  // Assigning f to g copies the reference to the box, not the value inside, so a write through g
  // shows in f. The payload starts with a zero byte and must therefore cross by length, not as a C
  // string.
  Run(R"(
    assert(p.speed == 3 and p.title == "probe")
    p.speed = 9
    assert(p:Add(1) == 10)
    assert(p.Level == 1); p.Level = 4; assert(p:GetLevel() == 4)
    assert(p._level == 4, "private fields are visible to scripts")
    local f = Native.Frame(); f.seq = 2; f.payload = "\0\1\2"
    assert(f:Twice() == 4 and p:Measure(f) == 5)
    local g = f; g.seq = 7; assert(f.seq == 7, "one box, one value")
    assert(Native.Shade.Blue == 7)
  )");
  // Add changes the field as well as returning it: the script set 9 and then added 1.
  EXPECT_EQ(p->speed, 10);
  EXPECT_EQ(p->GetLevel(), 4);
}

TEST_F(Binding, ConstructorsStaticsAndNames) {
  // The created counter is shared by all probes of the process, so it is only given a lower bound.
  // The two Twin classes differ by namespace and are reached through it.
  Run(R"(
    local a, b = Native.Probe(), Native.Probe(12)
    assert(a.speed == 3 and b.speed == 12)
    assert(Native.Probe.created >= 2)
    assert(Native.probe.north.Twin().side == 1 and Native.probe.south.Twin().side == 2)
    assert(Native.probe.Probe == Native.Probe)
  )");
  EXPECT_NE(ErrorOf("return Native.Twin").find("Twin"), std::string::npos)
      << "ambiguous short names need the namespace";
}

TEST_F(Binding, OverloadsPreferSignedIntegersThenNumbers) {
  // The results tell the overloads apart: integers give the difference, 8 - 2 = 6, while floating
  // arguments give half of it, (8.5 - 2) / 2 = 3.25.
  Run(R"(
    assert(Native.Probe.Range(2, 8) == 6, "an integer prefers the signed overload")
    assert(Native.Probe.Range(2.0, 8.5) == 3.25)
    assert(Native.Probe.Range(2, 8.5) == 3.25, "a float anywhere picks the floating overload")
  )");
  EXPECT_NE(ErrorOf("Native.Probe.Range('a', 1)").find("no overload of Probe.Range takes (string, number)"),
            std::string::npos);
}

TEST_F(Binding, SharedCollectionsAreLiveAndCountFromZero) {
  auto p = MakeRef<probe::Probe>();
  p->counts.Set("gems", 5);
  SetGlobal("p", p);
  // Indexes start at 0, as in C++, not at 1 as in Lua tables. On counts, a key such as gems and
  // the member Count are both read with a dot. TryFind hands its out value back as a second
  // result, which is 0 when the key is missing.
  Run(R"(
    local r = p:MakeRecord(4)
    p.records:Add(r); p.records:Add(p:MakeRecord(5))
    assert(p.records.Count == 2 and #p.records == 2 and p.records[0].id == 4)
    p.records[1].id = 50
    assert(p.records:IndexOf(r) == 0 and p.records:Contains(r))
    p.records:RemoveAt(0)
    assert(p.counts.gems == 5 and p.counts.Count == 1)
    p.counts.coins = 2
    local ok, v = p:TryFind("coins"); assert(ok and v == 2)
    local missing, none = p:TryFind("keys"); assert(not missing and none == 0)
    assert(p:Sum({1, 2, 3}) == 6, "a Lua array converts to a list")
  )");
  ASSERT_EQ(p->records.Count(), 1);
  // Removing index 0 moved the second record down, and the id written by the script is seen here
  // because the list holds the same record.
  EXPECT_EQ(p->records[0]->id, 50);
  EXPECT_EQ(*p->counts.Find("coins"), 2);
  // One record is left, so index 1 is just past the end.
  EXPECT_NE(ErrorOf("p.records[1] = nil").find("out of range"), std::string::npos);
  EXPECT_NE(ErrorOf("p.records:Add(3)").find("wrong type"), std::string::npos);
}

TEST_F(Binding, EventsAssignAddRemoveAndRaise) {
  auto p = MakeRef<probe::Probe>();
  SetGlobal("p", p);
  // Handlers run in the order they were added, so raising with 1 gives "a1 b1". After a is removed
  // by passing the same function value, Hit(2) gives only "b2".
  Run(R"(
    hits = {}
    assert(p.OnHit == nil, "an empty slot reads nil")
    local function a(n) hits[#hits + 1] = "a" .. n end
    local function b(n) hits[#hits + 1] = "b" .. n end
    p.OnHit = a
    Native.add(p, "OnHit", b)
    p.OnHit(1)
    Native.remove(p, "OnHit", a)
    p:Hit(2)
    Native.probe.Probe.OnAnnounce = function(s) hits[#hits + 1] = s end
  )");
  // Raised from C++, this runs the Lua function assigned above and adds "hello" to hits.
  probe::Probe::OnAnnounce("hello");
  Run(R"(
    assert(table.concat(hits, " ") == "a1 b1 b2 hello", table.concat(hits, " "))
    p.OnHit = nil
    assert(p.OnHit == nil)
    Native.Probe.OnAnnounce = nil
  )");
  EXPECT_TRUE(p->OnHit.IsEmpty());
  // This event is static, so a handler left on it would outlast the interpreter that owns the
  // function.
  EXPECT_TRUE(probe::Probe::OnAnnounce.IsEmpty());
}

TEST_F(Binding, NestedClassesReadThroughTheirOuterClass) {
  // An unknown name under a class raises an error and does not read as nil, which is why the last
  // check needs pcall.
  Run(R"(
    assert(Native.Probe.Limits.Max == 9)
    assert(Native.probe.Probe.Mode.Fast == 2)
    assert(not pcall(function() return Native.Probe.Nothing end))
  )");
}

TEST_F(Binding, ErrorsNameWhatWentWrong) {
  auto p = MakeRef<probe::Probe>();
  auto dead = MakeRef<probe::Probe>();
  // The local ref still holds the memory, so scripts get an object that is destroyed but not
  // freed.
  dead->Destroy();
  SetGlobal("p", p);
  SetGlobal("dead", dead);
  // Each message is a fragment to be found in the error. A colon call passes self as argument 1,
  // which makes the 'x' given to Add argument 2. The level 300 is refused, not wrapped, because an
  // unsigned byte ends at 255.
  const struct {
    const char* code;
    const char* message;
  } cases[] = {
      {"p:Add('x')", "argument #2: integer expected, got string"},
      {"p.speed = 'fast'", "Probe.speed: integer expected, got string"},
      {"return p.nothing", "Probe has no member 'nothing'"},
      {"p.Add = 1", "Probe.Add is a method"},
      {"dead:Add(1)", "Probe.Add called on a destroyed Probe"},
      {"p:Hit(-1)", "Probe.Hit: power must not be negative"},
      {"p.Level = -1", "level must not be negative"},
      {"Native.Frame().payload = 5", "string expected"},
      {"local r = p:MakeRecord(1); r.level = 300", "300 is out of range for an unsigned 8-bit integer"},
      {"p.Add(1)", "self must be a Probe"},
      {"Native.Nowhere.Thing()", "Native has no class or namespace 'Nowhere'"},
  };
  for (const auto& c : cases)
    EXPECT_NE(ErrorOf(c.code).find(c.message), std::string::npos) << c.code << " -> " << ErrorOf(c.code);
  Run("assert(dead.speed == 3, 'plain fields of a destroyed object stay readable')");
  // These two queries are exempt from the check that makes other methods, such as Add, throw on a
  // destroyed object.
  Run(R"(
    assert(p:IsAlive() and not p:IsDestroyed())
    assert(not dead:IsAlive() and dead:IsDestroyed(), 'a destroyed object answers whether it lives')
  )");
}

TEST_F(Binding, ErrorsCrossBothWaysWithTracebacks) {
  Run("function fail() error('deep trouble') end");
  const std::string fromLua = ErrorOf("fail()");
  EXPECT_NE(fromLua.find("deep trouble"), std::string::npos);
  EXPECT_NE(fromLua.find("stack traceback"), std::string::npos);
  // A Lua error inside a C++ callback called from Lua comes back with its place.
  auto p = MakeRef<probe::Probe>();
  SetGlobal("p", p);
  // The error starts in a Lua handler, passes through the C++ method Hit and returns to Lua, so
  // the final message has to name both the method and the original cause.
  const std::string nested = ErrorOf("p.OnHit = function() error('inner') end; p:Hit(1)");
  EXPECT_NE(nested.find("Probe.Hit"), std::string::npos) << nested;
  EXPECT_NE(nested.find("inner"), std::string::npos) << nested;
}

TEST_F(Binding, OnlyTextChunksAreLoaded) {
  Run("bin = string.dump ~= nil and string.dump(function() end) or nil");
  // Precompiled Lua chunks begin with the escape byte followed by "Lua". The load function reports
  // a refusal as nil plus a message, and assert turns that into an error.
  EXPECT_NE(ErrorOf(R"(assert(load("\27Lua")))").find("binary"), std::string::npos);
  EXPECT_EQ(ErrorOf("assert(load('return 1')() == 1)"), "");
  // Run from C++ has to apply the same rule as load inside scripts.
  EXPECT_THROW(lua->Run("\x1bLua\x54", "binary"), ScriptError);
}

TEST_F(Binding, ScriptTableOfAnObjectGoesWithIt) {
  auto p = MakeRef<probe::Probe>();
  SetGlobal("p", p);
  // Dropping the global lets the userdata be collected while the C++ ref keeps the object alive.
  // The second SetGlobal must then lead back to the same script table.
  Run("p.mood = 'happy'; p = nil; collectgarbage()");
  SetGlobal("p", p);
  Run("assert(p.mood == 'happy', 'the script table outlives the userdata')");
  p->Destroy();
  // Destroying the object drops its script table even though the global p still refers to it, so
  // reading mood raises an error.
  Run("collectgarbage(); local ok = pcall(function() return p.mood end); assert(not ok)");
}

TEST_F(Binding, HandlersThatScriptsSetGoWithTheirObject) {
  Weak<probe::Probe> gone;
  {
    auto p = MakeRef<probe::Probe>();
    gone = p;
    SetGlobal("p", p);
    // Each handler holds the object again: a cycle through native code.
    Run("local q = p; q.OnHit = function() return q end; q.OnDone = function() return q end; p = nil");
    // Destroy has to empty the handlers. Otherwise the object would hold its Lua functions and
    // they would hold the object, a loop that Lua's collector cannot see through.
    p->Destroy();
    EXPECT_TRUE(p->OnHit.IsEmpty());
    EXPECT_FALSE(p->OnDone);
  }
  Run("collectgarbage()");
  // Raw is used because a weak ref already tests false once the object is destroyed; only a null
  // pointer shows that it was freed.
  EXPECT_EQ(gone.Raw(), nullptr) << "the object is freed once its handlers are gone";
}

TEST_F(Binding, FrameStepsAloneCollectWhatScriptsLetGo) {
  lua->FullGc();  // a cycle just ended: the collector rests until the heap grows
  Weak<probe::Probe> gone;
  {
    auto p = MakeRef<probe::Probe>();
    gone = p;
    SetGlobal("p", p);
  }
  Run("p = nil");
  // Nothing allocates any more, as in an idle game: the steps alone must free it.
  for (int i = 0; i < 100000 && gone.Raw(); ++i) lua->StepGc();
  EXPECT_EQ(gone.Raw(), nullptr) << "an idle game still frees the objects its scripts let go";
}

TEST_F(Binding, TablesAndFunctionsFromCpp) {
  auto t = lua->RunForTable(R"(
    local M = {n = 2}
    function M:twice(x) return self.n * x end
    function M.plain(a, b) return a .. b end
    return M
  )");
  ASSERT_TRUE(t);
  EXPECT_EQ(t->Get<int>("n"), 2);
  // The method call passes the table as self, so this is 2 * 21. CallStaticFor passes no self, as
  // plain expects.
  EXPECT_EQ((t->CallMethodFor<int>("twice", 21)), 42);
  EXPECT_EQ((t->CallStaticFor<std::string>("plain", std::string("a"), std::string("b"))), "ab");
  // A missing method is reported by a false or default result, while reading a missing number with
  // Get throws.
  EXPECT_FALSE(t->CallMethod("missing"));
  EXPECT_EQ(t->CallMethodFor<bool>("missing"), false);
  t->Set("n", 5);
  // The function reads n from the live table, so the value set from C++ counts: 5 * 2.
  EXPECT_EQ((t->CallMethodFor<int>("twice", 2)), 10);

  // Integer keys, through an __index metamethod as a script's t[i] would go.
  auto rows = lua->RunForTable(R"(
    return setmetatable({[3] = {id = 30}, [4] = 7}, {__index = function(_, k) return {id = k} end})
  )");
  // Key 3 is stored in the table, while 9 is absent and goes to __index, which makes a row with id
  // 9. Key 4 is present, so __index is not asked, and its value 7 is no table.
  EXPECT_EQ(rows->GetTableAt(3)->Get<int>("id"), 30);
  EXPECT_EQ(rows->GetTableAt(9)->Get<int>("id"), 9) << "metamethods apply";
  EXPECT_FALSE(rows->GetTableAt(4)) << "not a table";
  EXPECT_THROW(t->Get<int>("absent"), ScriptError) << "nil is no number, and C++ hears of it";
  EXPECT_EQ(t->Get<int>("n"), 5) << "the stack is left as it was";
  // References may outlive the interpreter; after Close they must answer as invalid and not touch
  // its state.
  lua->Close();
  EXPECT_FALSE(t->IsValid());
  EXPECT_FALSE(t->CallMethod("twice", 1));
}

TEST_F(Binding, RequireAsksTheLoadersFirst) {
  // Returning nullopt means that this loader does not know the module. The chunk name is handed
  // back through the second parameter.
  lua->AddLoader([](std::string_view module, std::string& chunkName) -> std::optional<std::string> {
    if (module != "Game/Hello") return std::nullopt;
    chunkName = "Game/Hello.txt";
    return std::string("return {greet = function() return 'hi' end}");
  });
  Run("assert(require('Game/Hello').greet() == 'hi')");
  EXPECT_NE(ErrorOf("require('Game/Missing')").find("Game/Missing"), std::string::npos);
}

}  // namespace
}  // namespace engine
