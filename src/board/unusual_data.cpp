#include "board/unusual_data.h"

#include "engine/script/json_record.h"

namespace Pelorin::Match3::Datas {

UnusualData UnusualData::Parse(std::string_view json) {
  UnusualData data;
  if (json.empty()) return data;
  try {
    engine::FromJson(json, data);
  } catch (const std::exception&) {
    return UnusualData{};
  }
  // The record names its element by id; the type field is not in the text.
  data.UnusualType = static_cast<Types::UnusualType>(data.id);
  return data;
}

}  // namespace Pelorin::Match3::Datas
