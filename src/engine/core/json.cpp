/*
 * Parses, writes and queries `Json` values, leaving the parsing and string escaping to Boost.JSON.
 * `Parse` lets Boost build its own document, which `FromBoost` copies recursively into `Json`
 * values, so nothing of Boost's outlives the call. `Dump` walks the tree the other way, calling
 * itself for elements and member values. The lookups build on `Find` and answer a missing key or
 * an unsuitable kind with null or the fallback.
 */
#include "engine/core/json.h"

#include <boost/json.hpp>

#include <cmath>

#include <fmt/format.h>

namespace engine {
namespace {

Json FromBoost(const boost::json::value& v) {
  switch (v.kind()) {
    case boost::json::kind::null: return Json();
    case boost::json::kind::bool_: return Json(v.get_bool());
    case boost::json::kind::int64: return Json(v.get_int64());
    // Boost uses this kind for integers above the int64 range, which `Json` can hold only as a
    // double. Low digits may be lost: 9223372036854775809 becomes 9223372036854775808.
    case boost::json::kind::uint64: return Json(static_cast<double>(v.get_uint64()));
    case boost::json::kind::double_: return Json(v.get_double());
    case boost::json::kind::string: return Json(std::string(v.get_string()));
    case boost::json::kind::array: {
      Json::Array out;
      for (const auto& e : v.get_array()) out.push_back(FromBoost(e));
      return Json(std::move(out));
    }
    case boost::json::kind::object: {
      Json::Members out;
      for (const auto& m : v.get_object()) out.emplace_back(std::string(m.key()), FromBoost(m.value()));
      return Json(std::move(out));
    }
  }
  return Json();
}

void Write(std::string& out, const std::string& s) {
  // Serializing a bare string yields the surrounding quotes as well as the escapes, so callers add
  // neither. Member names go through here too.
  out += boost::json::serialize(boost::json::string_view(s));
}

}  // namespace

std::optional<Json> Json::Parse(std::string_view text, std::string* error) {
  boost::system::error_code ec;
  auto v = boost::json::parse(boost::json::string_view(text.data(), text.size()), ec);
  if (ec) {
    if (error) *error = ec.message();
    return std::nullopt;
  }
  return FromBoost(v);
}

std::string Json::Dump() const {
  std::string out;
  std::visit(
      [&out](const auto& v) {
        using V = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<V, std::nullptr_t>) {
          out += "null";
        } else if constexpr (std::is_same_v<V, bool>) {
          out += v ? "true" : "false";
        } else if constexpr (std::is_same_v<V, std::int64_t>) {
          out += std::to_string(v);
        } else if constexpr (std::is_same_v<V, double>) {
          // The default format gives the shortest digits that read back as the same double, so 0.1
          // is written as 0.1.
          out += fmt::format("{}", v);
        } else if constexpr (std::is_same_v<V, std::string>) {
          Write(out, v);
        } else if constexpr (std::is_same_v<V, Array>) {
          out += '[';
          for (std::size_t i = 0; i < v.size(); ++i) out += (i ? "," : "") + v[i].Dump();
          out += ']';
        } else {
          out += '{';
          for (std::size_t i = 0; i < v.size(); ++i) {
            if (i) out += ',';
            Write(out, v[i].first);
            out += ':' + v[i].second.Dump();
          }
          out += '}';
        }
      },
      _value);
  return out;
}

std::optional<double> Json::AsNumber() const noexcept {
  // Integers beyond 2^53 may round here: 9007199254740993 comes back as 9007199254740992. Use
  // `AsInt` where exact values matter.
  if (auto* i = std::get_if<std::int64_t>(&_value)) return static_cast<double>(*i);
  if (auto* d = std::get_if<double>(&_value)) return *d;
  return std::nullopt;
}

std::optional<std::int64_t> Json::AsInt() const noexcept {
  if (auto* i = std::get_if<std::int64_t>(&_value)) return *i;
  if (auto* d = std::get_if<double>(&_value)) {
    // The bound sits just under 2^63 (about 9.223e18), because casting a larger double to int64 is
    // undefined. So 3.0 gives 3, while 3.5 and 1e19 give nothing.
    if (std::isfinite(*d) && std::trunc(*d) == *d && std::fabs(*d) < 9.2e18)
      return static_cast<std::int64_t>(*d);
  }
  return std::nullopt;
}

const Json* Json::Find(std::string_view key) const noexcept {
  const auto* members = AsObject();
  if (!members) return nullptr;
  // A linear scan from the front. The returned pointer leads into this value's own storage and
  // holds only until the value is assigned to or destroyed.
  for (const auto& [k, v] : *members)
    if (k == key) return &v;
  return nullptr;
}

std::int64_t Json::IntOr(std::string_view key, std::int64_t fallback) const noexcept {
  const Json* v = Find(key);
  // A member that is present but not integral also falls back: {"n":2.5} asked for "n" with
  // fallback 7 gives 7.
  auto i = v ? v->AsInt() : std::nullopt;
  return i ? *i : fallback;
}

std::string Json::StringOr(std::string_view key, std::string_view fallback) const {
  const Json* v = Find(key);
  const std::string* s = v ? v->AsString() : nullptr;
  return s ? *s : std::string(fallback);
}

}  // namespace engine
