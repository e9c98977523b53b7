// The bases of the server calls' records: a request record's public fields are the
// keys of its JSON body (the player is named by the Authorization header, never
// here), and a result record is read from the reply's data.
#pragma once

#include "engine/core/object.h"

namespace Pelorin::Match3::Datas {

/// A request without fields is sent as "{}".
class SCommonParam : public engine::Object {};

class SBaseResult : public engine::Object {};

}  // namespace Pelorin::Match3::Datas
