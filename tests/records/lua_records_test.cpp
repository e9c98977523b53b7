/*
 * Exercises the behaviour shared by record views: reading and writing keys, lists, enumerations,
 * inheritance, identity, and errors raised by Lua. A view holds a reference to a Lua table and
 * goes to that table on access, so two views of one table see each other's writes. The first tests
 * work through Read, which runs a script and fetches the global `value`. Later ones call the
 * registered check and convert functions directly on the Lua stack, where every push has to be
 * balanced by restoring the earlier top.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/object.h"
#include "engine/script/lua_state.h"
#include "engine/script/lua_value.h"
#include "records/lua_datas/data_auto_register.h"
#include "records/lua_datas/goods_records.h"
#include "records/lua_datas/lua_enums.h"
#include "script_host/lua_list.h"

namespace Pelorin::Match3::LuaDatas {
namespace {

using engine::InvalidCastError;
using engine::Ref;

class LuaRecords : public ::testing::Test {
 protected:
  void SetUp() override {
    env = engine::MakeRef<engine::LuaState>();
    DataAutoRegister::Init(env);
  }
  /// The global `value` after running `code`, read as the scripts' table would reach compiled code.
  template <class T>
  T Read(const std::string& code) {
    env->Run(code);
    return engine::ReadTableValue<T>(*env->Globals(), std::string_view("value"));
  }
  int Top() const { return engine::lua::GetTop(env->Raw()); }
  /// Pushes the value of a Lua expression.
  void PushResult(const std::string& expression) {
    // The chunk returns the expression and Call(0, 1) keeps exactly one result, which stays on the
    // stack until the caller resets the top.
    env->Load("return " + expression, "=value");
    env->Call(0, 1);
  }

  Ref<engine::LuaState> env;
};

TEST_F(LuaRecords, NumbersMustBePresentAndTextMayBeAbsent) {
  auto card = Read<Ref<CardCommodity>>("value = {id = 1001, count = 2, lockTime = 1700000000000}");
  ASSERT_TRUE(card);
  EXPECT_EQ(card->id(), 1001);
  EXPECT_EQ(card->count(), 2);
  EXPECT_EQ(card->lockTime(), 1700000000000);
  // The exception is caught by hand because its message matters: it has to name both the key and
  // the wanted type.
  try {
    card->skinId();
    FAIL() << "an absent number read as a value";
  } catch (const InvalidCastError& e) {
    EXPECT_NE(std::string(e.what()).find("skinId"), std::string::npos);
    EXPECT_NE(std::string(e.what()).find("int"), std::string::npos);
  }
  auto skin = Read<Ref<SkinEntity>>("value = {}");
  EXPECT_THROW(skin->expireTIme(), InvalidCastError);

  auto names = Read<List<Text>>("value = {'a', 'b'}");
  EXPECT_EQ(names->Count(), 2);
  EXPECT_EQ(names->Item(1), "b");
  EXPECT_EQ(names->Item(2), std::nullopt);  // absent text is null, not ""
  // Storing null text clears the entry, so it reads back like one that was never there.
  names->SetItem(0, std::nullopt);
  EXPECT_EQ(names->Item(0), std::nullopt);
}

TEST_F(LuaRecords, NestedViewsAreNewViewsOfTheSameTable) {
  auto card = Read<Ref<CardCommodity>>("value = {skins = {{skinId = 7}}, param = 3}");
  EXPECT_FALSE(card->param()) << "a number under a list key gives null";
  auto first = card->skins();
  auto second = card->skins();
  ASSERT_TRUE(first && second);
  // Each getter call builds a new view object, so pointer comparison cannot tell whether two views
  // show the same table; Equals can.
  EXPECT_NE(first.Get(), second.Get());
  EXPECT_TRUE(first->Equals(*second));
  first->Item(0)->count(4);
  EXPECT_EQ(second->Item(0)->count(), 4);
  EXPECT_EQ(second->Item(0)->skinId(), 7);

  env->Run("value.skins[1].skinId = 9");  // a script's write is seen at the next read
  EXPECT_EQ(first->Item(0)->skinId(), 9);

  // Assigning a null list removes the value under the key, and the next read gives null, not an
  // empty list.
  card->skins(nullptr);
  EXPECT_FALSE(card->skins());
}

TEST_F(LuaRecords, AssigningAViewStoresItsVeryTable) {
  auto box = Read<Ref<Commodity>>("value = {}");
  // This replaces the global `value`, yet box goes on working because its view refers to the first
  // table.
  auto inner = Read<List<Commodity>>("value = {{id = 1, count = 1}}");
  box->boxProductList(inner);
  // The list was stored by reference, not copied, so a count changed through inner shows up
  // through box, and the id set through box shows up through inner.
  inner->Item(0)->count(5);
  EXPECT_EQ(box->boxProductList()->Item(0)->count(), 5);
  box->boxProductList()->Item(0)->id(8);
  EXPECT_EQ(inner->Item(0)->id(), 8);
}

TEST_F(LuaRecords, DerivedRecordsReadTheirBaseKeys) {
  // One global is read twice as two classes, so any difference between the views comes from the
  // class and not from the table.
  env->Run("slot = {id = 4, count = 3, spinStar = 2}");
  auto spin = engine::ReadTableValue<Ref<SpinCommodity>>(*env->Globals(), std::string_view("slot"));
  auto model = engine::ReadTableValue<Ref<SpinModel>>(*env->Globals(), std::string_view("slot"));
  EXPECT_EQ(spin->id(), 4);
  EXPECT_EQ(spin->count(), 3);
  EXPECT_EQ(model->id(), spin->id());
  EXPECT_EQ(model->spinStar(), 2);
  EXPECT_FALSE(spin->Equals(*model)) << "views of different classes are not equal";

  auto reward = Read<Ref<RewardListItem>>("value = {id = 2, count = 10, level = 3, rewardBottom = 1}");
  // The keys come from different levels of the class hierarchy but lie in one flat table: 2 + 10 +
  // 3 + 1 = 16.
  EXPECT_EQ(reward->id() + reward->count() + reward->level() + reward->rewardBottom(), 16);
}

TEST_F(LuaRecords, EnumerationsReadNumbersAndMemberNames) {
  struct Case {
    const char* value;
    CardSaleType expected;
  };
  // A number is carried over as it is, so 7 is expected as a plain cast, while text has to match a
  // member name.
  for (const Case& c : {Case{"5", CardSaleType::FiveCard}, Case{"'OneCard'", CardSaleType::OneCard},
                        Case{"7", static_cast<CardSaleType>(7)}}) {
    EXPECT_EQ(Read<CardSaleType>(std::string("value = ") + c.value), c.expected) << c.value;
  }
  // An unknown name, a boolean and nil all throw, so an enumeration never falls back to a default
  // member.
  for (const char* bad : {"value = 'Nine'", "value = true", "value = nil"})
    EXPECT_THROW(Read<CardSaleType>(bad), InvalidCastError) << bad;
}

TEST_F(LuaRecords, ARaisingLookupNamesTheKeyAndRestoresTheStack) {
  // The table itself is empty, so each read reaches __index and each write reaches __newindex, and
  // both raise.
  auto card = Read<Ref<CardCommodity>>(
      "value = setmetatable({}, {__index = function() error('no such goods') end,"
      " __newindex = function() error('read only') end})");
  const int top = Top();
  try {
    card->id();
    FAIL();
  } catch (const engine::ScriptError& e) {
    EXPECT_NE(std::string(e.what()).find("'id'"), std::string::npos);
    EXPECT_NE(std::string(e.what()).find("no such goods"), std::string::npos);
  }
  EXPECT_THROW(card->skins(), engine::ScriptError);
  EXPECT_THROW(card->count(1), engine::ScriptError);
  // A raising lookup leaves the getter or setter early, so this confirms that none of the three
  // failed accesses left values on the stack.
  EXPECT_EQ(Top(), top);
}

TEST_F(LuaRecords, AClosedEnvironmentRefusesEveryAccess) {
  auto card = Read<Ref<CardCommodity>>("value = {id = 1}");
  // The view outlives the state it points into, so both reads and writes must be refused before
  // Lua is touched.
  env->Close();
  EXPECT_THROW(card->id(), engine::ScriptStateClosedError);
  EXPECT_THROW(card->id(2), engine::ScriptStateClosedError);
}

// The registry's conversions, as the binding reaches them.

TEST_F(LuaRecords, OnlyATableConvertsAndTheStackIsKept) {
  // A value that is no table gives a null record instead of an exception, functions such as print
  // included.
  for (const char* code : {"value = nil", "value = 3", "value = 'x'", "value = true", "value = print"})
    EXPECT_FALSE(Read<Ref<BaseCommodity>>(code)) << code;

  auto* L = env->Raw();
  env->Run("t = {id = 3}");
  auto t = env->Globals()->GetTable("t");
  t->Push(L);
  engine::lua::PushInteger(L, 42);  // a callback after the record, as in a method call
  const int top = Top();
  const auto* conversion = env->FindView(typeid(BaseCommodity));
  ASSERT_NE(conversion, nullptr);
  // With 42 on top, the record lies at -2. Converting the same index twice works only if convert
  // neither pops nor moves anything.
  ASSERT_TRUE(conversion->check(L, -2));
  Ref<engine::Object> first(conversion->convert(L, -2));
  Ref<engine::Object> second(conversion->convert(L, -2));
  EXPECT_EQ(Top(), top);
  EXPECT_EQ(engine::lua::CheckInt32(L, -1), 42);
  auto* a = dynamic_cast<BaseCommodity*>(first.Get());
  auto* b = dynamic_cast<BaseCommodity*>(second.Get());
  ASSERT_TRUE(a && b);
  // Each view holds its own registry reference, so Equals has to compare the tables behind the
  // references, not the reference numbers.
  EXPECT_NE(a->Reference(), b->Reference());
  EXPECT_TRUE(a->Equals(*b));
  EXPECT_EQ(a->id(), 3);
  // Drops the two values pushed above, the table and 42.
  engine::lua::SetTop(L, top - 2);
}

TEST_F(LuaRecords, TheCheckTakesNilTablesAndWrappedViewsOfAnyClass) {
  auto* L = env->Raw();
  const auto* conversion = env->FindView(typeid(SpinModel));
  auto card = Read<Ref<CardCommodity>>("value = {id = 5, count = 1}");
  // An engine object that is not a record view, used to show that being a wrapped object is not
  // enough to pass the check.
  auto notAView = engine::MakeRef<DataAutoRegister>();
  struct Case {
    const char* expression;  // null: push `object` as a wrapped object
    engine::Object* object;
    bool passes;
  };
  // The check is the one for SpinModel, yet the wrapped CardCommodity passes: any record view is
  // accepted because its table can be viewed again as the wanted class. Nil passes as well,
  // standing for a null record.
  const Case cases[] = {{"nil", nullptr, true},      {"{}", nullptr, true},
                        {"1", nullptr, false},       {"'s'", nullptr, false},
                        {"false", nullptr, false},   {"print", nullptr, false},
                        {nullptr, card.Get(), true}, {nullptr, notAView.Get(), false}};
  for (const Case& c : cases) {
    const int top = Top();
    if (c.expression)
      PushResult(c.expression);
    else
      engine::lua::PushObject(L, c.object, nullptr);
    EXPECT_EQ(conversion->check(L, -1), c.passes) << (c.expression ? c.expression : "wrapped object");
    engine::lua::SetTop(L, top);
  }
}

// A wrapped view of another class is never handed over as if it were the wanted
// type: its table is viewed as that type.
TEST_F(LuaRecords, AWrappedViewOfAnotherClassIsViewedAsTheWantedType) {
  auto* L = env->Raw();
  auto card = Read<Ref<CardCommodity>>("value = {id = 5, count = 2, spinStar = 1}");
  const int top = Top();
  engine::lua::PushObject(L, card.Get(), nullptr);

  Ref<engine::Object> converted(env->FindView(typeid(SpinModel))->convert(L, -1));
  auto* model = dynamic_cast<SpinModel*>(converted.Get());
  ASSERT_NE(model, nullptr);
  // SameAs compares the tables across classes. Equals would be false here, since it also demands
  // the same class.
  EXPECT_TRUE(model->SameAs(*card));
  EXPECT_EQ(model->spinStar(), 1);

  // The same through the binding, as an argument of a compiled method would be read.
  Ref<SpinModel> argument;
  // The score and the read belong together: an argument rated as fitting a SpinModel parameter
  // must also be readable as one.
  EXPECT_GT(engine::lua::FitScore(L, -1, engine::ValueTypeOf<Ref<SpinModel>>()), 0);
  engine::lua::Read(L, -1, &argument, engine::ValueTypeOf<Ref<SpinModel>>(), "argument");
  ASSERT_TRUE(argument);
  const SpinModel& viewed = *argument;
  // typeid through a reference gives the object's real class, so a CardCommodity passed along
  // under the SpinModel type would be caught here.
  EXPECT_EQ(typeid(viewed), typeid(SpinModel));
  EXPECT_EQ(argument->count(), 2);
  engine::lua::SetTop(L, top);
}

TEST_F(LuaRecords, InitTwiceLeavesTheSameRegistrations) {
  EXPECT_EQ(env->ViewCount(), DataAutoRegister::RegisteredTypeCount());
  // A second Init on the same state must replace or skip its entries, not add to them, so the
  // count stays equal to the registered total.
  DataAutoRegister::Init(env);
  EXPECT_EQ(env->ViewCount(), DataAutoRegister::RegisteredTypeCount());
  EXPECT_NE(env->FindView(typeid(OrlamEngine::Lua::LuaList<CardCommodity>)), nullptr);
  EXPECT_EQ(engine::MakeRef<engine::LuaState>()->FindView(typeid(CardCommodity)), nullptr)
      << "each environment registers its own";
}

// The comparison runs inside Lua, so a wrong number makes the script's assert fail. Scripts see
// the members as plain numbers, Guest as 0 and Facebook as 1.
TEST_F(LuaRecords, ScriptsReachTheAccountKindByItsShortName) {
  // Both record families use one account kind, so the short name stays unambiguous.
  env->Run(R"(
    assert(Native.UserType.Guest == 0 and Native.UserType.Facebook == 1)
  )",
           "user_type");
}

}  // namespace
}  // namespace Pelorin::Match3::LuaDatas
