// Where `require` finds the game's scripts. The environment asks its loader for a
// module path ("Game/Launcher"); the loader gives the chunk text and the name the
// chunk is known by. A loader starts in the update stage and moves once to the game
// stage, when the updated content is in place.
#pragma once

#include <optional>
#include <string>

#include "engine/core/object.h"

namespace OrlamEngine::Lua {

class ALuaScriptLoader : public engine::Object {
 public:
  /// The chunk text of a module, with `scriptPath` replaced by the full name it was
  /// read from; nothing (and an error log) when it is missing, empty or a path that
  /// climbs out of the script root.
  ZIN_HIDDEN std::optional<std::string> LoadScript(std::string& scriptPath);

  virtual void SwitchToGameStage();
  bool IsUpdateStage() const noexcept { return _IsUpdateStage; }

  /// A module path must stay below the script root: no "..", no leading "/" or "\".
  static bool IsSafeModulePath(std::string_view path);

 protected:
  ZIN_HIDDEN virtual std::optional<std::string> ReadScriptBytes(const std::string& path,
                                                                std::string& fullPath) = 0;
  bool _IsUpdateStage = true;
};

/// Scripts are text assets of the content pack at the module path + ".txt".
class AddressableScriptLoader : public ALuaScriptLoader {
 public:
  /// Loads every script of the "LuaScripts" label at once (blocking), so the game
  /// phase's later loads find their text already read.
  void SwitchToGameStage() override;

 protected:
  ZIN_HIDDEN std::optional<std::string> ReadScriptBytes(const std::string& path,
                                                        std::string& fullPath) override;
};

/// Scripts read from a folder: `m_ScriptDir` + "/" + path + `m_ScriptExtension`.
class FileScriptLoader : public ALuaScriptLoader {
 public:
  FileScriptLoader(std::string scriptDir, std::string scriptExtension);

 protected:
  ZIN_HIDDEN std::optional<std::string> ReadScriptBytes(const std::string& path,
                                                        std::string& fullPath) override;

 private:
  std::string m_ScriptDir;
  std::string m_ScriptExtension;
};

}  // namespace OrlamEngine::Lua
