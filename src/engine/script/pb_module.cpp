// The script module "pb": protocol buffers over schemas loaded at run time.
//   pb.load(bytes)          a compiled schema (a FileDescriptorSet); true, or nil and an error
//   pb.loadtext(text)       the same schema set in protobuf text form
//   pb.encode(type, table)  the message's bytes as a Lua string
//   pb.decode(type, bytes)  a table: every singular scalar (its default when unset),
//                           present sub-messages, repeated fields as arrays, maps as tables
// 64-bit integers stay integers; enumerations are integers and accept member names.
#include <google/protobuf/descriptor.h>
#include <google/protobuf/descriptor.pb.h>
#include <google/protobuf/dynamic_message.h>
#include <google/protobuf/message.h>
#include <google/protobuf/text_format.h>
#include <lua.hpp>

#include <memory>
#include <string>

#include "engine/script/script_modules.h"

namespace engine::lua {

namespace {

namespace gp = google::protobuf;
using FD = gp::FieldDescriptor;

/// One schema pool per interpreter, in a userdata that the module table keeps.
struct Schemas {
  // Declared before the factory, which uses it: members are destroyed in reverse order, so the
  // factory goes first.
  gp::DescriptorPool pool;
  gp::DynamicMessageFactory factory{&pool};
};

// Upvalue 1 belongs to the C function Lua is currently running, so helpers may call this too,
// provided they were reached from one of the functions registered with the holder.
Schemas& SchemasOf(lua_State* L) { return **static_cast<Schemas**>(lua_touserdata(L, lua_upvalueindex(1))); }

const gp::Descriptor& MessageType(lua_State* L, int index) {
  const char* name = luaL_checkstring(L, index);
  // A leading dot, as protobuf writes fully qualified names, is accepted: `.game.Hero` finds
  // `game.Hero`.
  if (*name == '.') ++name;
  const gp::Descriptor* d = SchemasOf(L).pool.FindMessageTypeByName(name);
  if (!d) luaL_error(L, "pb: unknown message type '%s'", name);
  return *d;
}

// Files are built in the order of the set, so a file has to come after the ones it imports. If one
// fails, those built before it stay in the pool. A file is recognised by name alone: a second one
// with the same name is skipped even if its contents differ.
int LoadSet(lua_State* L, const gp::FileDescriptorSet& set) {
  Schemas& s = SchemasOf(L);
  for (const auto& file : set.file()) {
    if (s.pool.FindFileByName(file.name())) continue;  // loading a schema twice is harmless
    if (!s.pool.BuildFile(file)) {
      lua_pushnil(L);
      lua_pushfstring(L, "pb: schema '%s' does not build", file.name().c_str());
      return 2;
    }
  }
  lua_pushboolean(L, 1);
  return 1;
}

// Bytes that do not parse give nil and a message, which the script can handle; an argument that is
// not a string raises an error.
int Load(lua_State* L) {
  std::size_t n = 0;
  const char* bytes = luaL_checklstring(L, 1, &n);
  gp::FileDescriptorSet set;
  if (!set.ParseFromArray(bytes, static_cast<int>(n))) {
    lua_pushnil(L);
    lua_pushliteral(L, "pb: not a compiled schema set");
    return 2;
  }
  return LoadSet(L, set);
}

int LoadText(lua_State* L) {
  gp::FileDescriptorSet set;
  if (!gp::TextFormat::ParseFromString(luaL_checkstring(L, 1), &set)) {
    lua_pushnil(L);
    lua_pushliteral(L, "pb: the schema text does not parse");
    return 2;
  }
  return LoadSet(L, set);
}

// ---- Encoding ---------------------------------------------------------------

void Encode(lua_State* L, int index, gp::Message& m);

[[noreturn]] void Wrong(lua_State* L, const FD& f, const char* expected, int index) {
  luaL_error(L, "pb.encode: field '%s' expects %s, got %s", f.full_name().c_str(), expected,
             luaL_typename(L, index));
  std::abort();  // luaL_error does not return
}

// Follows Lua's conversion rules: 3, 3.0 and "3" all give 3, while 3.5 raises an error.
lua_Integer Integer(lua_State* L, const FD& f, int index) {
  int ok = 0;
  const lua_Integer v = lua_tointegerx(L, index, &ok);
  if (!ok) Wrong(L, f, "an integer", index);
  return v;
}

// A string is always taken as a member name, even "2". A number passes through without being
// looked up in the enumeration.
int EnumNumber(lua_State* L, const FD& f, int index) {
  if (lua_type(L, index) == LUA_TSTRING) {
    const auto* e = f.enum_type()->FindValueByName(lua_tostring(L, index));
    if (!e)
      luaL_error(L, "pb.encode: '%s' is no member of %s", lua_tostring(L, index),
                 f.enum_type()->full_name().c_str());
    return e->number();
  }
  return static_cast<int>(Integer(L, f, index));
}

std::string Text(lua_State* L, const FD& f, int index) {
  // Numbers are refused rather than converted. lua_tolstring would turn a number into a string in
  // place, and doing that to a map key would confuse lua_next in EncodeMap.
  if (lua_type(L, index) != LUA_TSTRING) Wrong(L, f, "a string", index);
  std::size_t n = 0;
  const char* s = lua_tolstring(L, index, &n);
  // Built with its length, so zero bytes inside the string survive.
  return {s, n};
}

/// Sets (or, for a repeated field, adds) the value at `index`.
void SetValue(lua_State* L, gp::Message& m, const FD& f, int index) {
  const gp::Reflection& r = *m.GetReflection();
  const bool rep = f.is_repeated();
  switch (f.cpp_type()) {
    case FD::CPPTYPE_INT32: {
      const auto v = static_cast<std::int32_t>(Integer(L, f, index));
      rep ? r.AddInt32(&m, &f, v) : r.SetInt32(&m, &f, v);
      break;
    }
    case FD::CPPTYPE_INT64: {
      const auto v = static_cast<std::int64_t>(Integer(L, f, index));
      rep ? r.AddInt64(&m, &f, v) : r.SetInt64(&m, &f, v);
      break;
    }
    case FD::CPPTYPE_UINT32: {
      const auto v = static_cast<std::uint32_t>(Integer(L, f, index));
      rep ? r.AddUInt32(&m, &f, v) : r.SetUInt32(&m, &f, v);
      break;
    }
    case FD::CPPTYPE_UINT64: {
      // Lua integers are signed, so the upper half of the range arrives as negative numbers: -1 is
      // stored as 18446744073709551615. PushValue makes the opposite cast, so such a value
      // survives a round trip.
      const auto v = static_cast<std::uint64_t>(Integer(L, f, index));
      rep ? r.AddUInt64(&m, &f, v) : r.SetUInt64(&m, &f, v);
      break;
    }
    case FD::CPPTYPE_DOUBLE:
    case FD::CPPTYPE_FLOAT: {
      if (lua_type(L, index) != LUA_TNUMBER) Wrong(L, f, "a number", index);
      const double v = lua_tonumber(L, index);
      if (f.cpp_type() == FD::CPPTYPE_DOUBLE)
        rep ? r.AddDouble(&m, &f, v) : r.SetDouble(&m, &f, v);
      else
        rep ? r.AddFloat(&m, &f, static_cast<float>(v)) : r.SetFloat(&m, &f, static_cast<float>(v));
      break;
    }
    case FD::CPPTYPE_BOOL: {
      if (lua_type(L, index) != LUA_TBOOLEAN) Wrong(L, f, "a boolean", index);
      const bool v = lua_toboolean(L, index);
      rep ? r.AddBool(&m, &f, v) : r.SetBool(&m, &f, v);
      break;
    }
    case FD::CPPTYPE_ENUM: {
      const int v = EnumNumber(L, f, index);
      rep ? r.AddEnumValue(&m, &f, v) : r.SetEnumValue(&m, &f, v);
      break;
    }
    // Covers both the string and the bytes field types, which share this C++ type.
    case FD::CPPTYPE_STRING: {
      std::string v = Text(L, f, index);
      rep ? r.AddString(&m, &f, std::move(v)) : r.SetString(&m, &f, std::move(v));
      break;
    }
    case FD::CPPTYPE_MESSAGE: {
      if (!lua_istable(L, index)) Wrong(L, f, "a table", index);
      // MutableMessage creates the sub-message, so even an empty table marks the field as present,
      // and decoding then yields an empty message rather than nothing.
      gp::Message* sub = rep ? r.AddMessage(&m, &f) : r.MutableMessage(&m, &f);
      Encode(L, index, *sub);
      break;
    }
  }
}

// Through reflection a map is a repeated field of small entry messages, each with a key and a
// value, so one entry is added per table pair. `index` must be absolute because the loop keeps
// values on the stack.
void EncodeMap(lua_State* L, gp::Message& m, const FD& f, int index) {
  const gp::Reflection& r = *m.GetReflection();
  const FD& keyField = *f.message_type()->map_key();
  const FD& valueField = *f.message_type()->map_value();
  lua_pushnil(L);
  while (lua_next(L, index)) {
    gp::Message* entry = r.AddMessage(&m, &f);
    const int top = lua_gettop(L);
    SetValue(L, *entry, keyField, top - 1);
    SetValue(L, *entry, valueField, top);
    // Pops the value but leaves the key, from which lua_next continues.
    lua_pop(L, 1);
  }
}

// Walks the fields of the schema rather than the table's keys, so keys the schema does not know
// are ignored and nil fields stay unset. Recurses through SetValue for sub-messages.
void Encode(lua_State* L, int index, gp::Message& m) {
  index = lua_absindex(L, index);
  // Nested messages are encoded within a single C call, each level keeping values on the stack, so
  // every level reserves its own room.
  luaL_checkstack(L, 8, "pb.encode");
  const gp::Descriptor& d = *m.GetDescriptor();
  for (int i = 0; i < d.field_count(); ++i) {
    const FD& f = *d.field(i);
    lua_getfield(L, index, f.name().c_str());
    const int value = lua_gettop(L);
    if (!lua_isnil(L, value)) {
      // Must be tested before is_repeated, which is true for maps as well.
      if (f.is_map()) {
        if (!lua_istable(L, value)) Wrong(L, f, "a table", value);
        EncodeMap(L, m, f, value);
      } else if (f.is_repeated()) {
        if (!lua_istable(L, value)) Wrong(L, f, "an array", value);
        // The raw length decides how many elements are sent, and an empty table adds none. A nil
        // among them fails the type check in SetValue instead of being skipped.
        const auto n = static_cast<lua_Integer>(lua_rawlen(L, value));
        for (lua_Integer k = 1; k <= n; ++k) {
          lua_rawgeti(L, value, k);
          SetValue(L, m, f, lua_gettop(L));
          lua_pop(L, 1);
        }
      } else {
        SetValue(L, m, f, value);
      }
    }
    lua_pop(L, 1);
  }
}

// ---- Decoding ---------------------------------------------------------------

void Decode(lua_State* L, const gp::Message& m);

// `at` is the element of a repeated field, or -1 for a singular one. The key and value of a map
// entry are singular fields of that entry, so they are read with -1.
void PushValue(lua_State* L, const gp::Message& m, const FD& f, int at) {
  const gp::Reflection& r = *m.GetReflection();
  const bool rep = at >= 0;
  switch (f.cpp_type()) {
    case FD::CPPTYPE_INT32:
      lua_pushinteger(L, rep ? r.GetRepeatedInt32(m, &f, at) : r.GetInt32(m, &f));
      break;
    case FD::CPPTYPE_INT64:
      lua_pushinteger(L, rep ? r.GetRepeatedInt64(m, &f, at) : r.GetInt64(m, &f));
      break;
    case FD::CPPTYPE_UINT32:
      lua_pushinteger(L, rep ? r.GetRepeatedUInt32(m, &f, at) : r.GetUInt32(m, &f));
      break;
    case FD::CPPTYPE_UINT64:
      lua_pushinteger(L, static_cast<lua_Integer>(rep ? r.GetRepeatedUInt64(m, &f, at) : r.GetUInt64(m, &f)));
      break;
    case FD::CPPTYPE_DOUBLE:
      lua_pushnumber(L, rep ? r.GetRepeatedDouble(m, &f, at) : r.GetDouble(m, &f));
      break;
    case FD::CPPTYPE_FLOAT: lua_pushnumber(L, rep ? r.GetRepeatedFloat(m, &f, at) : r.GetFloat(m, &f)); break;
    case FD::CPPTYPE_BOOL: lua_pushboolean(L, rep ? r.GetRepeatedBool(m, &f, at) : r.GetBool(m, &f)); break;
    // Gives the number, not the member name; Encode accepts that number back.
    case FD::CPPTYPE_ENUM:
      lua_pushinteger(L, rep ? r.GetRepeatedEnumValue(m, &f, at) : r.GetEnumValue(m, &f));
      break;
    case FD::CPPTYPE_STRING: {
      // The returned reference may point into the message or to `scratch`, so `scratch` has to
      // live until lua_pushlstring has copied the bytes.
      std::string scratch;
      const std::string& s =
          rep ? r.GetRepeatedStringReference(m, &f, at, &scratch) : r.GetStringReference(m, &f, &scratch);
      lua_pushlstring(L, s.data(), s.size());
      break;
    }
    case FD::CPPTYPE_MESSAGE: Decode(L, rep ? r.GetRepeatedMessage(m, &f, at) : r.GetMessage(m, &f)); break;
  }
}

// Leaves one table on the stack. Repeated fields and maps without elements become empty tables, so
// a script can loop over them without a nil check.
void Decode(lua_State* L, const gp::Message& m) {
  luaL_checkstack(L, 8, "pb.decode");
  const gp::Descriptor& d = *m.GetDescriptor();
  const gp::Reflection& r = *m.GetReflection();
  lua_createtable(L, 0, d.field_count());
  for (int i = 0; i < d.field_count(); ++i) {
    const FD& f = *d.field(i);
    if (f.is_map()) {
      lua_newtable(L);
      for (int k = 0; k < r.FieldSize(m, &f); ++k) {
        const gp::Message& entry = r.GetRepeatedMessage(m, &f, k);
        PushValue(L, entry, *f.message_type()->map_key(), -1);
        PushValue(L, entry, *f.message_type()->map_value(), -1);
        lua_rawset(L, -3);
      }
    } else if (f.is_repeated()) {
      const int n = r.FieldSize(m, &f);
      lua_createtable(L, n, 0);
      for (int k = 0; k < n; ++k) {
        PushValue(L, m, f, k);
        // Protobuf counts elements from 0 and Lua arrays from 1.
        lua_rawseti(L, -2, k + 1);
      }
    } else if (f.cpp_type() == FD::CPPTYPE_MESSAGE && !r.HasField(m, &f)) {
      continue;
    } else {
      PushValue(L, m, f, -1);
    }
    lua_setfield(L, -2, f.name().c_str());
  }
}

int EncodeMessage(lua_State* L) {
  const gp::Descriptor& d = MessageType(L, 1);
  luaL_checktype(L, 2, LUA_TTABLE);
  // The prototype belongs to the factory, but New hands over a message that the caller must
  // delete.
  std::unique_ptr<gp::Message> m(SchemasOf(L).factory.GetPrototype(&d)->New());
  Encode(L, 2, *m);
  std::string bytes;
  // Serialization fails when a required field, anywhere in the message, is unset.
  if (!m->SerializeToString(&bytes))
    luaL_error(L, "pb.encode: %s lacks required fields", d.full_name().c_str());
  lua_pushlstring(L, bytes.data(), bytes.size());
  return 1;
}

// An unknown type name raises an error, whereas bytes that do not parse as that type return nil
// and a message.
int DecodeMessage(lua_State* L) {
  const gp::Descriptor& d = MessageType(L, 1);
  std::size_t n = 0;
  const char* bytes = luaL_checklstring(L, 2, &n);
  std::unique_ptr<gp::Message> m(SchemasOf(L).factory.GetPrototype(&d)->New());
  if (!m->ParseFromArray(bytes, static_cast<int>(n))) {
    lua_pushnil(L);
    lua_pushfstring(L, "pb.decode: the bytes are no %s", d.full_name().c_str());
    return 2;
  }
  Decode(L, *m);
  return 1;
}

}  // namespace

int OpenProtobufModule(lua_State* L) {
  // Lua owns only a pointer-sized block; the Schemas object lives on the C++ heap and is deleted
  // by `__gc` once nothing refers to the userdata any more.
  auto** holder = static_cast<Schemas**>(lua_newuserdatauv(L, sizeof(Schemas*), 0));
  *holder = new Schemas();
  lua_createtable(L, 0, 1);
  lua_pushcfunction(L, [](lua_State* L) -> int {
    delete *static_cast<Schemas**>(lua_touserdata(L, 1));
    return 0;
  });
  lua_setfield(L, -2, "__gc");
  lua_setmetatable(L, -2);
  const luaL_Reg functions[] = {{"load", &Load},
                                {"loadtext", &LoadText},
                                {"encode", &EncodeMessage},
                                {"decode", &DecodeMessage},
                                {nullptr, nullptr}};
  luaL_newlibtable(L, functions);
  // luaL_setfuncs takes this copy of the userdata as the shared upvalue of all four functions and
  // pops it. That upvalue is what SchemasOf reads and what keeps the pool alive while any of them
  // is reachable.
  lua_pushvalue(L, -2);
  luaL_setfuncs(L, functions, 1);
  return 1;
}

}  // namespace engine::lua
