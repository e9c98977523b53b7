// Measures what the script binding costs, each figure against its baseline in the
// same run, by wall-clock timing: the best of several rounds of many calls.
//   lua_call_ratio            bound `Counter:Add` / a hand-written, type-checked C function
//   lua_inherited_call_ratio  the same method reached through a derived class / the same baseline
//   empty_patch_slot_ratio    a method with an empty patch slot / the same method without one
// usage: bench [NAME]   (prints one "name value" line a figure)
#include <lua.hpp>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>

#include "bench_target.h"
#include "engine/script/lua_ref.h"
#include "engine/script/lua_state.h"

namespace {

constexpr int kRounds = 7;

double BestSeconds(const std::function<void()>& run) {
  double best = 1e9;
  for (int i = 0; i < kRounds; ++i) {
    const auto start = std::chrono::steady_clock::now();
    run();
    best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  return best;
}

// The baseline: what one would write by hand against the C API, with the same checks
// (a userdata of the right type, an integer argument) and the same method lookup.
struct HandCounter {
  bench::Counter* counter;
};

int HandAdd(lua_State* L) {
  auto* self = static_cast<HandCounter*>(luaL_checkudata(L, 1, "HandCounter"));
  const lua_Integer amount = luaL_checkinteger(L, 2);
  if (amount < INT32_MIN || amount > INT32_MAX) return luaL_argerror(L, 2, "out of range");
  lua_pushinteger(L, self->counter->Add(static_cast<int>(amount)));
  return 1;
}

void InstallHandCounter(lua_State* L, bench::Counter* counter, const char* global) {
  auto* box = static_cast<HandCounter*>(lua_newuserdatauv(L, sizeof(HandCounter), 0));
  box->counter = counter;
  if (luaL_newmetatable(L, "HandCounter")) {
    lua_newtable(L);
    lua_pushcfunction(L, &HandAdd);
    lua_setfield(L, -2, "Add");
    lua_setfield(L, -2, "__index");
  }
  lua_setmetatable(L, -2);
  lua_setglobal(L, global);
}

double LuaLoop(engine::LuaState& lua, const char* object) {
  const std::string code = std::string("local o = ") + object + "\nfor i = 1, 2000000 do o:Add(1) end";
  return BestSeconds([&] { lua.Run(code, "bench"); });
}

double CallRatio(const char* bound) {
  auto lua = engine::MakeRef<engine::LuaState>();
  auto counter = engine::MakeRef<bench::Counter>();
  auto derived = engine::MakeRef<bench::DerivedCounter>();
  lua->Globals()->Set("counter", counter);
  lua->Globals()->Set("derived", derived);
  InstallHandCounter(lua->Raw(), counter.Get(), "hand");
  const double baseline = LuaLoop(*lua, "hand");
  return LuaLoop(*lua, bound) / baseline;
}

double PatchSlotRatio() {
  auto counter = engine::MakeRef<bench::Counter>();
  bench::Counter* c = counter.Get();
  constexpr int kCalls = 50'000'000;
  const double plain = BestSeconds([&] {
    for (int i = 0; i < kCalls; ++i) c->AddPlain(1);
  });
  const double slot = BestSeconds([&] {
    for (int i = 0; i < kCalls; ++i) c->AddPatchable(1);
  });
  return slot / plain;
}

}  // namespace

int main(int argc, char** argv) {
  const struct {
    const char* name;
    std::function<double()> measure;
  } figures[] = {
      {"lua_call_ratio", [] { return CallRatio("counter"); }},
      {"lua_inherited_call_ratio", [] { return CallRatio("derived"); }},
      {"empty_patch_slot_ratio", &PatchSlotRatio},
  };
  bool any = false;
  for (const auto& f : figures) {
    if (argc > 1 && std::strcmp(argv[1], f.name) != 0) continue;
    any = true;
    std::printf("%s %.3f\n", f.name, f.measure());
    std::fflush(stdout);
  }
  if (!any) {
    std::fprintf(stderr, "bench: no figure named %s\n", argv[1]);
    return 2;
  }
  return 0;
}
