/*
 * Turns the relayed operation records into JSON text and back, and ranks outgoing operation
 * frames. A payload record's text travels inside the Content of a CustomNetData, so a receiver
 * parses twice: the envelope first, then the payload that its DataType names. Reading goes through
 * one helper that answers none on bad text, while writing has no such guard.
 */
#include "battle/link/custom_net_data.h"

#include "battle/link/battle_link_records.h"
#include "engine/script/json_record.h"
#include "engine/script/patch.h"

namespace Pelorin::Match3::Datas {

namespace {

/// A record read from relayed text, or none when the text is not such a record: a
/// peer's frame must never take the session down.
template <class T>
engine::Ref<T> ParseOrNone(const std::string& json) {
  // Empty text answers none before the JSON reader runs, so callers must check the result before
  // using it.
  if (json.empty()) return {};
  try {
    return engine::FromJson<T>(json);
  } catch (const std::exception&) {
    // A parse failure gives the same none as empty text; the caller cannot tell the two apart.
    return {};
  }
}

}  // namespace

engine::Ref<CustomNetData> CustomNetData::Parse(const std::string& json) {
  return ParseOrNone<CustomNetData>(json);
}
std::string CustomNetData::ToJson() const { return engine::ToJson(*this); }
engine::Ref<MoveData> MoveData::Parse(const std::string& json) { return ParseOrNone<MoveData>(json); }
std::string MoveData::ToJson() const { return engine::ToJson(*this); }
engine::Ref<CellClickData> CellClickData::Parse(const std::string& json) {
  return ParseOrNone<CellClickData>(json);
}
std::string CellClickData::ToJson() const { return engine::ToJson(*this); }
engine::Ref<PerksData> PerksData::Parse(const std::string& json) { return ParseOrNone<PerksData>(json); }
std::string PerksData::ToJson() const { return engine::ToJson(*this); }
engine::Ref<ExpressionData> ExpressionData::Parse(const std::string& json) {
  return ParseOrNone<ExpressionData>(json);
}
std::string ExpressionData::ToJson() const { return engine::ToJson(*this); }
engine::Ref<FloatData> FloatData::Parse(const std::string& json) { return ParseOrNone<FloatData>(json); }
std::string FloatData::ToJson() const { return engine::ToJson(*this); }

}  // namespace Pelorin::Match3::Datas

namespace Pelorin::Match3::Utilities {

std::int32_t WCustomDataParamComparer::Compare(const engine::Ref<Datas::WCustomDataParam>& left,
                                               const engine::Ref<Datas::WCustomDataParam>& right) const {
  PATCHABLE(Compare, left, right);
  // Reversed on purpose: seq 3 against 5 gives 1, which places 5 first. Both references are
  // dereferenced unchecked, so neither may be null.
  if (left->seq < right->seq) return 1;
  return left->seq == right->seq ? 0 : -1;
}

}  // namespace Pelorin::Match3::Utilities
