// Records the battle operations the session would send: its send methods are
// patched to count their calls by name instead of reaching the battle link.
#pragma once

#include <string>

#include "engine/script/lua_state.h"

namespace Pelorin::Match3::Testing {

class SentOperations {
 public:
  SentOperations() {
    _lua = engine::MakeRef<engine::LuaState>();
    _lua->Run(std::string(Prelude()) + R"(
      sent = {}
      for _, name in ipairs(NAMES) do
        Native.patch(Native.NetService, name, function() sent[name] = (sent[name] or 0) + 1 end)
      end
    )",
              "sent_operations");
  }
  ~SentOperations() {
    _lua->Run("for _, name in ipairs(NAMES) do Native.patch(Native.NetService, name, nil) end",
              "sent_operations_end");
  }
  SentOperations(const SentOperations&) = delete;
  SentOperations& operator=(const SentOperations&) = delete;

  /// How often the send method `name` ran ("SyncMove", "SyncCard", ...).
  int Count(const std::string& name) const {
    _lua->Run("count = sent['" + name + "'] or 0", "sent_count");
    return _lua->Globals()->Get<int>("count");
  }

 private:
  static const char* Prelude() {
    return "NAMES = {'SyncMove', 'SyncClickCell', 'SyncCard', 'SyncCancelCard', 'SyncCancelPerks', "
           "'SyncPerks', "
           "'SyncTimeup'}\n";
  }
  engine::Ref<engine::LuaState> _lua;
};

}  // namespace Pelorin::Match3::Testing
