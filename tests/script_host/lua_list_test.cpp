/*
 * Covers LuaList, a zero-based typed view over a Lua table, and the shared script functions it
 * fetches for some operations. Edits go straight into the table, which the tests check by joining
 * its elements into text. A list made from a table fetches those functions at once, while one made
 * from a registry reference waits until an operation needs them. The flag for a completed fetch is
 * static, so tests of the fetch clear it first.
 */
#include "script_host/lua_list.h"
#include "content_scripts.h"

#include <gtest/gtest.h>

#include "engine/script/lua_value.h"
#include "script_host/lua_env_manager.h"
#include "script_host/script_pack_fixture.h"

namespace OrlamEngine::Lua {
namespace {

class ListViews : public zintaro::testing::ScriptPackTest {
 protected:
  // Without the utility script, the fetch of the table functions fails unless a test supplies them
  // itself.
  void Pack(bool withUtility) {
    Scripts scripts;
    if (withUtility)
      scripts.emplace_back("OrlamLua/Utility/TableUtility.txt",
                           zintaro::testing::ContentScript("OrlamLua/Utility/TableUtility").value_or(""));
    MountScripts(scripts);
  }
  engine::Ref<engine::LuaTable> Table(const char* code) { return _env->Env()->RunForTable(code); }
  // Reads with ipairs, which stops at the first nil, so a gap left by a wrong removal would cut
  // the text short.
  std::string Joined(const engine::Ref<engine::LuaTable>& t) {
    _env->Env()->Globals()->Set("t", t);
    return _env->Env()
        ->RunForTable(
            "local out = {} for i, v in ipairs(t) do out[i] = tostring(v) end "
            "return { s = table.concat(out, ',') }")
        ->Get<std::string>("s");
  }
};

TEST_F(ListViews, ElementsAreTheTablesShiftedByOne) {
  Pack(true);
  auto t = Table("return {10, 20, 30}");
  auto list = engine::MakeRef<LuaList<int>>(t, _env->Env());
  EXPECT_EQ(list->Count(), 3);
  EXPECT_EQ((*list)[0], 10);
  list->Add(40);
  // List index 0 is table slot 1, so 5 lands in front and the other elements move up.
  list->Insert(0, 5);
  EXPECT_EQ(Joined(t), "5,10,20,30,40");
  list->RemoveAt(0);
  list->SetItem(1, 21);
  EXPECT_EQ(Joined(t), "10,21,30,40");
  EXPECT_EQ(list->IndexOf(30), 2);
  EXPECT_EQ(list->IndexOf(99), -1);
  EXPECT_TRUE(list->Contains(40));
  EXPECT_TRUE(list->Remove(21));
  EXPECT_FALSE(list->Remove(21));
  EXPECT_EQ(Joined(t), "10,30,40");
  int copied[5] = {0, 0, 0, 0, 0};
  // Three elements from offset 1 fill slots 1 to 3 and leave both ends alone.
  list->CopyTo(copied, 1);
  EXPECT_EQ(copied[0], 0);
  EXPECT_EQ(copied[1], 10);
  EXPECT_EQ(copied[3], 40);
  // Offset 3 would need six slots and the array has five. Slot 4 still being 0 below shows that
  // the refused copy did not write there.
  EXPECT_THROW(list->CopyTo(copied, 3), std::out_of_range);
  EXPECT_THROW(list->CopyTo(copied, -1), std::out_of_range);
  EXPECT_EQ(copied[4], 0);
  list->Clear();
  EXPECT_EQ(list->Count(), 0);
}

TEST_F(ListViews, AFailedFetchIsTriedAgainByTheNextList) {
  Pack(false);
  // Another test may already have set the static flag, and then no fetch would be tried here.
  LuaTableUtility::m_IsInit = false;
  auto t = Table("return {1}");
  EXPECT_ANY_THROW(engine::MakeRef<LuaList<int>>(t, _env->Env()));
  EXPECT_FALSE(LuaTableUtility::m_IsInit) << "a failure must not pass for a fetch";
  // A preload entry answers require without any file, so the next list can succeed in the same
  // environment.
  _env->Env()->Run(
      "package.preload['OrlamLua/Utility/TableUtility'] = function() return {"
      " Clear = function() end, ContainsValue = function() return true end,"
      " IndexOf = function() return 0 end, RemoveValue = function() return false end } end");
  auto list = engine::MakeRef<LuaList<int>>(t, _env->Env());
  EXPECT_TRUE(LuaTableUtility::m_IsInit);
  EXPECT_TRUE(list->Contains(1));
}

// A record's list view is made from a reference: it reads and writes without the
// table functions, and fetches them only for an operation that needs them.
TEST_F(ListViews, ARecordsListReadsWithoutTheTableFunctions) {
  Pack(false);
  LuaTableUtility::m_IsInit = false;
  auto t = Table("return {4, 5}");
  lua_State* L = t->Live();
  // The reference is taken from the stack top, so the table is pushed first; lowering the top by
  // one afterwards leaves the stack as it was.
  t->Push(L);
  const int reference = engine::lua::NewReference(L, -1);
  engine::lua::SetTop(L, engine::lua::GetTop(L) - 1);
  auto list = engine::MakeRef<LuaList<int>>(reference, _env->Env());
  EXPECT_EQ(list->Count(), 2);
  list->Add(6);
  EXPECT_EQ(Joined(t), "4,5,6");
  EXPECT_ANY_THROW(list->Clear()) << "no table functions to clear with";
  EXPECT_FALSE(LuaTableUtility::m_IsInit);
  _env->Env()->Run(
      "package.preload['OrlamLua/Utility/TableUtility'] = function() return {"
      " Clear = function() end, ContainsValue = function() return true end,"
      " IndexOf = function() return 0 end, RemoveValue = function() return false end } end");
  // From 4,5,6 this leaves 5,6. None of the stub's functions changes a table, so the removal
  // itself is not their work.
  list->RemoveAt(0);
  EXPECT_TRUE(LuaTableUtility::m_IsInit) << "fetched at the first need";
  EXPECT_EQ(Joined(t), "5,6");
}

}  // namespace
}  // namespace OrlamEngine::Lua
