// The retry policies a server call can ask for, the states of a POST task, and the
// kinds of avatar the session keeps.
#pragma once

#include <cstdint>

namespace Pelorin::Match3::Datas {

/// How a call treats everything that is not an answer (time-outs, refused or reset
/// connections, silence). There is no member 0.
enum class PostRetryType : std::int32_t {
  TipRetry = 1,      // retry for ever; tell the player of a weak connection every third retry
  SilentRetry = 2,   // retry for ever without telling the player
  NoExtraRetry = 3,  // the first failure goes to the caller
};

/// Where the player's avatar picture comes from.
enum class UserIconType : std::int32_t { None = 0, DefaultIcon = 1, localIcon = 2, FBIcon = 3 };

}  // namespace Pelorin::Match3::Datas

namespace Pelorin::Tools {

enum class ETaskState : std::int32_t { PendingSend = 0, Sent = 1, Finished = 2 };

}  // namespace Pelorin::Tools
