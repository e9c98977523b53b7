/*
 * Reads the reply envelope field by field, with a fallback for unusable numbers, so that only text
 * that is not a JSON object gives no result.
 */
#include "net/s_common_result.h"

#include "engine/core/json.h"

namespace Pelorin::Match3::Datas {

namespace {

/// The text form of a data value (see the header); none for null.
std::optional<std::string> TextOf(const engine::Json& value) {
  if (value.IsNull()) return std::nullopt;
  if (const auto* text = value.AsString()) return *text;
  return value.Dump();
}

std::int32_t Int32Or(const engine::Json& envelope, std::string_view key, std::int32_t fallback) {
  const auto value = envelope.IntOr(key, fallback);
  // A number such as 3000000000 does not fit 32 bits and gives the fallback instead of wrapping
  // round.
  return value < INT32_MIN || value > INT32_MAX ? fallback : static_cast<std::int32_t>(value);
}

}  // namespace

engine::Ref<SCommonResult> SCommonResult::Parse(std::string_view text) {
  auto envelope = engine::Json::Parse(text);
  if (!envelope || !envelope->AsObject()) return {};
  auto result = engine::MakeRef<SCommonResult>();
  result->code = Int32Or(*envelope, "code", 0);
  if (const auto* data = envelope->Find("data")) result->data = TextOf(*data);
  if (const auto* cipher = envelope->Find("cipher"); cipher && cipher->AsString())
    result->cipher = *cipher->AsString();
  // Only the JSON literal true counts; the string "true" keeps its quotes in the dump and gives
  // false.
  if (const auto* inCd = envelope->Find("inCd")) result->inCd = inCd->Dump() == "true";
  result->cdSeconds = Int32Or(*envelope, "cdSeconds", 0);
  return result;
}

}  // namespace Pelorin::Match3::Datas
