// Shows the player the localised tip of a server result code. Only the codes in
// `Code` have a tip; any other shows a fixed prompt that asks for the code to be
// added to the texts.
#pragma once

#include <cstdint>

#include "core/singleton.h"
#include "engine/core/list.h"

namespace Pelorin::Match3::Managers {

class ErrorCodeManager : public ::Pelorin::Tools::Singleton<ErrorCodeManager> {
 public:
  static engine::Ref<ErrorCodeManager> Instance() { return Singleton::Instance(); }

  /// The result codes with a tip text ("tip.error.code_" and the code); filled on first use.
  engine::List<std::int32_t> Code = engine::List<std::int32_t>::New();

  /// Shows the code's tip as a prompt that closes by itself.
  void showCode(std::int32_t code);
  /// Appends the known codes to `Code`.
  void AddCode();
};

}  // namespace Pelorin::Match3::Managers
