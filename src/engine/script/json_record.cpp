/*
 * Converts between JSON text and C++ records by walking type descriptions at run time. ReadJson
 * parses the text, and ReadObject hands each data field's address and ValueType to Read, which
 * switches on the kind and recurses into containers and nested objects; WriteJson takes the same
 * route back through Write. Keys without a matching field are ignored, and fields without a key
 * keep their values. The path passed along while reading serves the error messages. An error
 * throws in mid-walk, so fields read before it stay changed.
 */
#include "engine/script/json_record.h"

#include <boost/json.hpp>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

#include <fmt/format.h>

#include "engine/core/value_type.h"
#include "engine/script/stored_integer.h"

namespace engine {

namespace {

namespace json = boost::json;

constexpr char kBase64[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Packs three bytes into 24 bits and writes them as four characters. Missing bytes at the end
// count as zero bits and their characters become '=': the single byte 0x4D gives "TQ==".
std::string Base64(const std::vector<std::uint8_t>& bytes) {
  std::string out;
  for (std::size_t i = 0; i < bytes.size(); i += 3) {
    const std::uint32_t n = (bytes[i] << 16) | (i + 1 < bytes.size() ? bytes[i + 1] << 8 : 0) |
                            (i + 2 < bytes.size() ? bytes[i + 2] : 0);
    out += kBase64[(n >> 18) & 63];
    out += kBase64[(n >> 12) & 63];
    out += i + 1 < bytes.size() ? kBase64[(n >> 6) & 63] : '=';
    out += i + 2 < bytes.size() ? kBase64[n & 63] : '=';
  }
  return out;
}

// Gathers six bits per character and emits a byte whenever eight are ready. Reading stops at the
// first '=', and leftover bits are dropped: "TQ==" brings 12 bits, which make 0x4D and leave 4
// over. A character outside the alphabet, a space or line break included, makes it fail; empty
// text gives no bytes.
bool FromBase64(std::string_view text, std::vector<std::uint8_t>& out) {
  out.clear();
  std::uint32_t buffer = 0;
  int bits = 0;
  for (char c : text) {
    if (c == '=') break;
    // The explicit length of 64 leaves the array's terminating zero out of the search, so a zero
    // byte in the text is refused.
    const char* at = std::char_traits<char>::find(kBase64, 64, c);
    if (!at) return false;
    buffer = (buffer << 6) | static_cast<std::uint32_t>(at - kBase64);
    bits += 6;
    if (bits >= 8) {
      bits -= 8;
      out.push_back(static_cast<std::uint8_t>((buffer >> bits) & 0xff));
    }
  }
  return true;
}

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  // tolower is undefined for negative values other than EOF, and a plain char above 127 may be
  // negative, hence the casts.
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}

[[noreturn]] void Fail(const std::string& path, std::string_view what) {
  throw JsonError(fmt::format("{}: {}", path.empty() ? "record" : path, what));
}

void ReadObject(const json::object& o, void* self, const TypeInfo& type, const std::string& path);
void Read(const json::value& j, void* v, const ValueType& vt, const std::string& path);

// Takes a JSON integer or a double without a fraction, so 3.0 is accepted and 3.5 is not, then
// checks the range of the field before storing.
void ReadInteger(const json::value& j, void* v, const ValueType& vt, const std::string& path) {
  const int bits = vt.size * 8;
  std::int64_t n = 0;
  if (j.is_int64()) {
    n = j.get_int64();
  } else if (j.is_uint64()) {
    // The parser yields an unsigned number only when it exceeds the signed 64-bit range, so just
    // an unsigned 64-bit field can hold it.
    if (vt.isSigned || bits < 64) Fail(path, fmt::format("{} is out of range", j.get_uint64()));
    *static_cast<std::uint64_t*>(v) = j.get_uint64();
    return;
  } else if (j.is_double() && std::trunc(j.get_double()) == j.get_double() &&
             std::fabs(j.get_double()) < 9.2e18) {
    // The bound of 9.2e18 lies below 2 to the power 63, about 9.223e18, which keeps this
    // conversion defined.
    n = static_cast<std::int64_t>(j.get_double());
  } else {
    Fail(path, fmt::format("an integer expected, got {}", json::serialize(j)));
  }
  // One signed byte allows -128 to 127, one unsigned byte 0 to 255. The 64-bit case is tested
  // before the shifts because shifting a 64-bit value by 64 is undefined.
  const bool fits =
      vt.isSigned
          ? (bits >= 64 || (n >= -(std::int64_t(1) << (bits - 1)) && n < (std::int64_t(1) << (bits - 1))))
          : (n >= 0 && (bits >= 64 || n < (std::int64_t(1) << bits)));
  if (!fits)
    Fail(path,
         fmt::format("{} is out of range for {} {}-bit integer", n, vt.isSigned ? "a" : "an unsigned", bits));
  // Signed types serve unsigned fields too, as the stored bits are the same: 200 in one byte is
  // written as -56, which is 0xC8 either way.
  switch (vt.size) {
    case 1: *static_cast<std::int8_t*>(v) = static_cast<std::int8_t>(n); break;
    case 2: *static_cast<std::int16_t*>(v) = static_cast<std::int16_t>(n); break;
    case 4: *static_cast<std::int32_t*>(v) = static_cast<std::int32_t>(n); break;
    default: *static_cast<std::int64_t*>(v) = n; break;
  }
}

// For kinds that cannot be read without a description; Write looks the type up itself and gives
// null when there is none.
const TypeInfo& TypeOf(const ValueType& vt, const std::string& path) {
  const TypeInfo* t = vt.type ? vt.type() : nullptr;
  if (!t) Fail(path, "the field's type has no description");
  return *t;
}

/// An enumeration from its member's name or its number.
void ReadEnum(const json::value& j, void* v, const ValueType& vt, const std::string& path) {
  // A number is checked only against the size and sign of the field, not against the list of
  // members.
  if (!j.is_string()) return ReadInteger(j, v, vt, path);
  std::int64_t value = 0;
  if (!TypeOf(vt, path).FindEnumValue(std::string_view(j.get_string()), value))
    Fail(path,
         fmt::format("'{}' is no member of {}", std::string_view(j.get_string()), TypeOf(vt, path).name));
  // Sending the member's value through ReadInteger reuses its range check and its store by field
  // size.
  ReadInteger(json::value(value), v, vt, path);
}

void ReadFloat(const json::value& j, void* v, const ValueType& vt, const std::string& path) {
  if (!j.is_number()) Fail(path, "a number expected");
  const double d = j.to_number<double>();
  if (vt.size == 4) {
    // A finite number above the largest float, about 3.4e38, is refused, so 1e39 fails; an
    // infinity passes through unchanged.
    if (std::isfinite(d) && std::fabs(d) > std::numeric_limits<float>::max())
      Fail(path, "out of range for a float");
    *static_cast<float*>(v) = static_cast<float>(d);
  } else {
    *static_cast<double*>(v) = d;
  }
}

/// An object held by reference: the one the field holds when it is of the type, else a new one.
void ReadHeldObject(const json::value& j, void* v, const ValueType& vt, const std::string& path) {
  if (j.is_null()) return vt.setObject(v, nullptr);
  if (!j.is_object()) Fail(path, "an object expected");
  const TypeInfo& t = TypeOf(vt, path);
  // This reference keeps the object alive while its fields are being read.
  Ref<Object> target(vt.getObject(v));
  // An object of the declared type or of one derived from it is filled in place. Its fields that
  // the JSON leaves out keep their values, and whoever else holds the object sees the changes.
  if (!target || !TypeInfo::OfObject(*target, &t)->IsA(t)) {
    if (!t.create) Fail(path, fmt::format("{} cannot be created", t.name));
    target = Ref<Object>(t.create());
    // The new object is attached before it is read, so it stays in the field even if one of its
    // own fields fails.
    vt.setObject(v, target.Get());
  }
  // The description of the actual object is used, so fields added by a derived class are read as
  // well.
  ReadObject(j.get_object(), target.Get(), *TypeInfo::OfObject(*target, &t), path);
}

/// A map from an object: its keys are the map's texts or its integers written as text.
void ReadMap(const json::object& o, void* v, const ValueType& vt, const std::string& path) {
  // One scratch key serves all entries, and the smart pointer frees it through the type's own
  // deleter even when Fail throws.
  std::unique_ptr<void, void (*)(void*)> key(vt.key->newValue(), vt.key->deleteValue);
  for (const auto& [k, e] : o) {
    const std::string keyPath = fmt::format("{}.{}", path, std::string_view(k));
    if (vt.key->kind == ValueKind::String) {
      static_cast<std::string*>(key.get())->assign(k.data(), k.size());
    } else {
      std::int64_t n = 0;
      if (std::from_chars(k.data(), k.data() + k.size(), n).ec != std::errc())
        Fail(keyPath, "an integer key expected");
      // Checks the parsed key against the range of the key type, so 300 fails for a one-byte key.
      ReadInteger(json::value(n), key.get(), *vt.key, keyPath);
    }
    // insert returns the place of the element for this key, and the element is then read straight
    // into it.
    Read(e, vt.insert(v, key.get()), *vt.element, keyPath);
  }
}

/// A vector from its named axes; an axis left out keeps its value.
void ReadVector(const json::value& j, void* v, const ValueType& vt, const std::string& path) {
  if (!j.is_object()) Fail(path, "an object expected");
  constexpr const char* axes[] = {"x", "y", "z", "w"};
  // For vectors the size counts axes, not bytes: a size of 3 reads x, y and z and ignores w.
  for (int i = 0; i < vt.size; ++i)
    if (const auto* c = j.get_object().if_contains(axes[i])) {
      if (!c->is_number()) Fail(path, "numbers expected");
      // The sign flag selects the component type here: 32-bit integers when set, floats otherwise.
      if (vt.isSigned)
        static_cast<std::int32_t*>(v)[i] = c->to_number<std::int32_t>();
      else
        static_cast<float*>(v)[i] = static_cast<float>(c->to_number<double>());
    }
}

// What null does depends on the kind. It clears strings and bytes, resets optionals, lists, arrays
// and maps, drops a held object and leaves a nested value untouched; for booleans, numbers,
// enumerations and vectors it is an error.
void Read(const json::value& j, void* v, const ValueType& vt, const std::string& path) {
  const bool null = j.is_null();
  switch (vt.kind) {
    case ValueKind::Bool:
      if (!j.is_bool()) Fail(path, "true or false expected");
      *static_cast<bool*>(v) = j.get_bool();
      return;
    case ValueKind::Int: ReadInteger(j, v, vt, path); return;
    case ValueKind::Enum: ReadEnum(j, v, vt, path); return;
    case ValueKind::Float: ReadFloat(j, v, vt, path); return;
    case ValueKind::String:
      if (null) {
        static_cast<std::string*>(v)->clear();
        return;
      }
      if (!j.is_string()) Fail(path, "a string expected");
      static_cast<std::string*>(v)->assign(j.get_string().data(), j.get_string().size());
      return;
    case ValueKind::Bytes:
      if (null) {
        static_cast<std::vector<std::uint8_t>*>(v)->clear();
        return;
      }
      if (!j.is_string() ||
          !FromBase64(std::string_view(j.get_string()), *static_cast<std::vector<std::uint8_t>*>(v)))
        Fail(path, "base64 text expected");
      return;
    case ValueKind::Object: ReadHeldObject(j, v, vt, path); return;
    case ValueKind::Value:
      if (null) return;
      if (!j.is_object()) Fail(path, "an object expected");
      ReadObject(j.get_object(), v, TypeOf(vt, path), path);
      return;
    case ValueKind::Optional:
      if (null) {
        vt.reset(v, false);
        return;
      }
      // The optional has to hold a value first, so that at has an element to point to.
      vt.reset(v, true);
      Read(j, vt.at(v, 0), *vt.element, path);
      return;
    case ValueKind::List:
    case ValueKind::Array:
      if (null) {
        vt.reset(v, false);
        return;
      }
      if (!j.is_array()) Fail(path, "an array expected");
      // The reset comes before the loop because append builds on whatever it leaves. Errors name
      // the element: index 2 of "slots" is reported as "slots[2]".
      vt.reset(v, true);
      for (std::size_t i = 0; i < j.get_array().size(); ++i)
        Read(j.get_array()[i], vt.append(v), *vt.element, fmt::format("{}[{}]", path, i));
      return;
    case ValueKind::Map:
      if (null) {
        vt.reset(v, false);
        return;
      }
      if (!j.is_object()) Fail(path, "an object expected");
      vt.reset(v, true);
      ReadMap(j.get_object(), v, vt, path);
      return;
    case ValueKind::Vector: ReadVector(j, v, vt, path); return;
    case ValueKind::Function:
    case ValueKind::Event:
    case ValueKind::Unsupported: return;  // not data: never read from text
  }
}

/// The value under a field's name, matched exactly first, then without case.
const json::value* Lookup(const json::object& o, std::string_view name) {
  // An exact match wins even when a key differing only in case comes earlier. Among several
  // inexact matches the first in the text is taken.
  if (const auto* exact = o.if_contains(name)) return exact;
  for (const auto& [k, v] : o)
    if (SameIgnoringCase(k, name)) return &v;
  return nullptr;
}

template <class F>
void ForEachDataField(const TypeInfo& type, F&& f) {
  // Base class fields come first, and this order is also the order of the keys in written text.
  if (type.base) ForEachDataField(*type.base, f);
  for (const auto& field : type.fields)
    if (field.isPublic && !field.isStatic && field.address && field.valueType &&
        field.valueType->kind != ValueKind::Event && field.valueType->kind != ValueKind::Function)
      f(field);
}

// The type's fields drive the loop, not the keys of the JSON. Nested names are joined with a dot,
// so field b inside a is reported as "a.b".
void ReadObject(const json::object& o, void* self, const TypeInfo& type, const std::string& path) {
  ForEachDataField(type, [&](const FieldInfo& f) {
    if (const json::value* v = Lookup(o, f.name))
      Read(*v, f.address(self), *f.valueType,
           path.empty() ? std::string(f.name) : path + "." + std::string(f.name));
  });
}

json::value Write(const void* v, const ValueType& vt);

json::object WriteObject(const void* self, const TypeInfo& type) {
  json::object o;
  ForEachDataField(
      type, [&](const FieldInfo& f) { o[f.name] = Write(f.address(const_cast<void*>(self)), *f.valueType); });
  return o;
}

std::int64_t LoadInt(const void* v, const ValueType& vt) { return detail::LoadStoredInt(v, vt); }

json::value Write(const void* v, const ValueType& vt) {
  // The at accessor takes a mutable pointer; nothing here writes through it.
  void* mv = const_cast<void*>(v);
  switch (vt.kind) {
    case ValueKind::Bool: return *static_cast<const bool*>(v);
    case ValueKind::Int:
      // Unsigned 64-bit values take their own route, since a signed 64-bit result cannot represent
      // the upper half of their range.
      if (!vt.isSigned && vt.size == 8) return *static_cast<const std::uint64_t*>(v);
      return LoadInt(v, vt);
    case ValueKind::Enum: return LoadInt(v, vt);
    case ValueKind::Float: {
      if (vt.size == 8) return *static_cast<const double*>(v);
      // The shortest text of the float, so 0.1f is written 0.1 and not 0.10000000149.
      char buffer[32];
      // The shortest text of a float is far shorter than 32 characters, which leaves room for the
      // terminator strtod needs.
      auto end = std::to_chars(buffer, buffer + sizeof buffer, *static_cast<const float*>(v)).ptr;
      *end = 0;
      return std::strtod(buffer, nullptr);
    }
    case ValueKind::String: return json::string(*static_cast<const std::string*>(v));
    case ValueKind::Bytes: return json::string(Base64(*static_cast<const std::vector<std::uint8_t>*>(v)));
    case ValueKind::Object: {
      Object* o = vt.getObject(v);
      const TypeInfo* t = vt.type ? vt.type() : nullptr;
      // An empty reference and a type without a description are both written as null.
      if (!o || !t) return nullptr;
      // Fields of a derived class are written too, but no type name is, so reading into an empty
      // field creates an object of the declared type.
      return WriteObject(o, *TypeInfo::OfObject(*o, t));
    }
    case ValueKind::Value: {
      const TypeInfo* t = vt.type ? vt.type() : nullptr;
      return t ? json::value(WriteObject(v, *t)) : json::value(nullptr);
    }
    case ValueKind::Optional:
      return vt.isPresent(v) ? Write(vt.at(mv, 0), *vt.element) : json::value(nullptr);
    case ValueKind::List:
    case ValueKind::Array: {
      // Lists and arrays may come without an isPresent function, in which case they count as
      // present.
      if (vt.isPresent && !vt.isPresent(v)) return nullptr;
      json::array a;
      for (int i = 0; i < vt.count(v); ++i) a.push_back(Write(vt.at(mv, i), *vt.element));
      return a;
    }
    case ValueKind::Map: {
      if (!vt.isPresent(v)) return nullptr;
      json::object o;
      for (int i = 0; i < vt.count(v); ++i) {
        const void* k = vt.keyAt(v, i);
        // JSON keys are text, so the integer key 7 becomes "7", which ReadMap parses back into a
        // number.
        const std::string key = vt.key->kind == ValueKind::String ? *static_cast<const std::string*>(k)
                                                                  : std::to_string(LoadInt(k, *vt.key));
        o[key] = Write(vt.at(mv, i), *vt.element);
      }
      return o;
    }
    case ValueKind::Vector: {
      json::object o;
      constexpr const char* axes[] = {"x", "y", "z", "w"};
      for (int i = 0; i < vt.size; ++i)
        o[axes[i]] = vt.isSigned ? json::value(static_cast<const std::int32_t*>(v)[i])
                                 : json::value(static_cast<double>(static_cast<const float*>(v)[i]));
      return o;
    }
    case ValueKind::Function:
    case ValueKind::Event:
    case ValueKind::Unsupported: break;
  }
  return nullptr;
}

}  // namespace

// Errors found before the walk starts carry the type's name, as there is no field path yet. The
// outermost value must be an object, so an array or a bare number is refused.
void ReadJson(std::string_view text, void* record, const TypeInfo& type) {
  boost::system::error_code ec;
  json::value v = json::parse(json::string_view(text.data(), text.size()), ec);
  if (ec) throw JsonError(fmt::format("{}: invalid JSON: {}", type.name, ec.message()));
  if (!v.is_object()) throw JsonError(fmt::format("{}: a JSON object expected", type.name));
  ReadObject(v.get_object(), record, type, "");
}

std::string WriteJson(const void* record, const TypeInfo& type) {
  return json::serialize(WriteObject(record, type));
}

namespace detail {
// Turns a missing description into an exception, so the caller always gets a usable reference.
const TypeInfo& DescribedOrThrow(const std::type_info& type) {
  const TypeInfo* t = TypeInfo::Of(type);
  if (!t) throw JsonError(fmt::format("{} has no description for JSON", type.name()));
  return *t;
}
}  // namespace detail

}  // namespace engine
