// The request path's settings that ship with the content rather than the program:
// the key text of the body cipher, shared with the server. Changing it needs a new
// content pack on the client and the same text on the server, not a new build.
#pragma once

#include <string>

#include "engine/core/object.h"

namespace Pelorin::Match3::Datas {

class NetSettings : public engine::Object {
 public:
  /// 32 ASCII letters and digits; anything else leaves the cipher without a key.
  std::string CipherKey;
};

}  // namespace Pelorin::Match3::Datas
