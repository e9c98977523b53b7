/*
 * Moves values across the Lua boundary by following a `ValueType` description. `Push` and `Read`
 * first try the type's own hook, then branch on its kind, calling themselves for optionals, arrays
 * and table entries. Objects, value types and shared collections travel as boxes, which `ToBox`
 * recognises; tables are unpacked entry by entry. `FitScore` rates a value without converting it,
 * so overloads can be compared first. The `Check` functions validate arguments and `self`. Failed
 * checks end in `RaiseError`, which does not return, so code after a check relies on it having
 * passed.
 */
#include "engine/script/lua_value.h"

#include <lua.hpp>

#include <cmath>
#include <cstring>
#include <limits>
#include <memory>

#include "engine/script/lua_box.h"
#include "engine/script/lua_bridge.h"
#include "engine/script/lua_ref.h"
#include "engine/script/lua_state.h"
#include "engine/script/stored_integer.h"

namespace engine::lua {

namespace {

// Supplies the "got ..." part of error texts. A box gives its class name, or "list" when it
// carries no class; other values give Lua's own type name, such as "number" or "nil".
const char* TypeNameAt(lua_State* L, int index) {
  if (auto* box = ToBox(L, index)) return box->type ? box->type->name.data() : "list";
  return luaL_typename(L, index);
}

std::string Expected(lua_State* L, int index, std::string_view what, std::string_view expected) {
  return fmt::format("{}: {} expected, got {}", what, expected, TypeNameAt(L, index));
}

/// The interpreter's registered conversion to the view class `t`, or null.
const ViewConversion* RegisteredView(lua_State* L, const TypeInfo* t) {
  // The interpreter's conversions are keyed by C++ type, so a description without `cppType` has no
  // key to look up and counts as unregistered.
  return t && t->cppType ? StateOf(L).FindView(*t->cppType) : nullptr;
}

/// The described class of a value description, or an error naming what needs it.

const TypeInfo& TypeOf(lua_State* L, const ValueType& vt, std::string_view what) {
  // `vt.type` is a function that yields the description, and both it and its result may be null.
  // The dereference below is reached only with a description in hand, since `RaiseError` does not
  // return.
  const TypeInfo* t = vt.type ? vt.type() : nullptr;
  if (!t) RaiseError(L, fmt::format("{}: the type has no description for scripts", what));
  return *t;
}

// Goes through the 64-bit `lua_Integer`, checks the range that size and signedness allow, and only
// then narrows. A value that does not fit is therefore an error and never wraps silently.
// Enumerations take the same path, so a number that no member names is still accepted if it fits
// the width.
void ReadInt(lua_State* L, int index, void* v, const ValueType& vt, std::string_view what) {
  lua_Integer n = 0;
  int isInt = 0;
  n = lua_tointegerx(L, index, &isInt);
  if (!isInt) {
    // Separates two failures: 2.5 is a number without an integer form, while a table or nil is not
    // a number at all. A float with an exact integer value, such as 3.0, converts and does not get
    // here.
    if (lua_type(L, index) == LUA_TNUMBER)
      RaiseError(L, fmt::format("{}: number has no integer representation", what));
    RaiseError(L, Expected(L, index, what, "integer"));
  }
  // Size counts bytes here. Size 1 gives 8 bits: -128 to 127 when signed, 0 to 255 when unsigned.
  // The tests for 64 bits keep the shifts below the width of `lua_Integer`; an unsigned 64-bit
  // target then accepts 0 up to the largest signed value.
  const int bits = vt.size * 8;
  if (vt.isSigned) {
    const lua_Integer lo =
        bits >= 64 ? std::numeric_limits<lua_Integer>::min() : -(lua_Integer(1) << (bits - 1));
    const lua_Integer hi =
        bits >= 64 ? std::numeric_limits<lua_Integer>::max() : (lua_Integer(1) << (bits - 1)) - 1;
    if (n < lo || n > hi)
      RaiseError(L, fmt::format("{}: {} is out of range for a {}-bit integer", what, n, bits));
  } else if (n < 0 || (bits < 64 && n > (lua_Integer(1) << bits) - 1)) {
    RaiseError(L, fmt::format("{}: {} is out of range for an unsigned {}-bit integer", what, n, bits));
  }
  // Unsigned targets are also written through the signed type of their width, which keeps the
  // bits: 200 in one byte is stored as -56, and reads back as 200 when taken as unsigned.
  switch (vt.size) {
    case 1: *static_cast<std::int8_t*>(v) = static_cast<std::int8_t>(n); break;
    case 2: *static_cast<std::int16_t*>(v) = static_cast<std::int16_t>(n); break;
    case 4: *static_cast<std::int32_t*>(v) = static_cast<std::int32_t>(n); break;
    default: *static_cast<std::int64_t*>(v) = static_cast<std::int64_t>(n); break;
  }
}

std::int64_t LoadInt(const void* v, const ValueType& vt) { return engine::detail::LoadStoredInt(v, vt); }

// Appends an element to the target, then reads straight into the address that `append` returns. If
// an element does not fit, the error comes after earlier ones were stored, so the target is left
// partly filled.
void ReadSequence(lua_State* L, int index, void* v, const ValueType& vt, std::string_view what) {
  // Each pass pushes a value, which would make a relative index such as -1 point at that element
  // instead of the table.
  index = lua_absindex(L, index);
  vt.reset(v, true);
  const lua_Integer n = luaL_len(L, index);
  for (lua_Integer i = 1; i <= n; ++i) {
    lua_rawgeti(L, index, i);
    Read(L, -1, vt.append(v), *vt.element, what);
    lua_pop(L, 1);
  }
}

// Walks the table with `lua_next`, so entries arrive in no particular order. One key object is
// allocated up front and overwritten on each pass; the value is read into the address that
// `insert` returns for that key.
void ReadMapTable(lua_State* L, int index, void* v, const ValueType& vt, std::string_view what) {
  index = lua_absindex(L, index);
  vt.reset(v, true);
  std::unique_ptr<void, void (*)(void*)> key(vt.key->newValue(), vt.key->deleteValue);
  lua_pushnil(L);
  while (lua_next(L, index)) {
    // The key must stay unchanged on the stack, because `lua_next` uses it to find the following
    // entry. `Read` tests for a real string before calling `lua_tolstring`, which would otherwise
    // turn a number key into a string in place and confuse the walk.
    Read(L, -2, key.get(), *vt.key, what);
    Read(L, -1, vt.insert(v, key.get()), *vt.element, what);
    // Removes the value alone; the key stays on top for the next `lua_next`.
    lua_pop(L, 1);
  }
}

// Component i of a vector is named by entry i, so a vector description may have at most four
// components.
constexpr const char* kAxes[] = {"x", "y", "z", "w"};

// For vectors, `size` counts components, not bytes, and `isSigned` picks the storage: 32-bit
// integers when set, floats otherwise. The result is always the named form, {x=, y=, ...}.
void PushVector(lua_State* L, const void* v, const ValueType& vt) {
  lua_createtable(L, 0, vt.size);
  for (int i = 0; i < vt.size; ++i) {
    if (vt.isSigned)
      lua_pushinteger(L, static_cast<const std::int32_t*>(v)[i]);
    else
      lua_pushnumber(L, static_cast<const float*>(v)[i]);
    lua_setfield(L, -2, kAxes[i]);
  }
}

/// A vector from {x=, y=, ...} or {a, b, ...}; missing components are 0.
void ReadVector(lua_State* L, int index, void* v, const ValueType& vt, std::string_view what) {
  if (!lua_istable(L, index)) RaiseError(L, Expected(L, index, what, "vector table"));
  index = lua_absindex(L, index);
  for (int i = 0; i < vt.size; ++i) {
    // Each component is looked up by name first and by position only if the name is absent, so the
    // forms can mix: {x=1, 20, 30} read as two components gives x = 1 and y = 30, because y falls
    // back to position 2.
    if (lua_getfield(L, index, kAxes[i]) == LUA_TNIL) {
      lua_pop(L, 1);
      lua_rawgeti(L, index, i + 1);
    }
    // Strings are refused even if they look numeric. Nil passes, and the conversions below turn it
    // into 0.
    if (!lua_isnil(L, -1) && lua_type(L, -1) != LUA_TNUMBER)
      RaiseError(L, fmt::format("{}: component {} must be a number", what, kAxes[i]));
    if (vt.isSigned)
      static_cast<std::int32_t*>(v)[i] = static_cast<std::int32_t>(lua_tointeger(L, -1));
    else
      static_cast<float*>(v)[i] = static_cast<float>(lua_tonumber(L, -1));
    lua_pop(L, 1);
  }
}

}  // namespace

int GetTop(lua_State* L) { return lua_gettop(L); }
void SetTop(lua_State* L, int top) { lua_settop(L, top); }
void PushNil(lua_State* L) { lua_pushnil(L); }
bool IsNoneOrNil(lua_State* L, int index) { return lua_isnoneornil(L, index); }
bool IsInteger(lua_State* L, int index) { return lua_isinteger(L, index); }
bool IsNumber(lua_State* L, int index) { return lua_type(L, index) == LUA_TNUMBER; }
bool IsString(lua_State* L, int index) { return lua_type(L, index) == LUA_TSTRING; }
bool IsBoolean(lua_State* L, int index) { return lua_type(L, index) == LUA_TBOOLEAN; }
void PushBool(lua_State* L, bool value) { lua_pushboolean(L, value); }
void PushInteger(lua_State* L, std::int64_t value) { lua_pushinteger(L, value); }
void PushNumber(lua_State* L, double value) { lua_pushnumber(L, value); }
void PushString(lua_State* L, std::string_view value) { lua_pushlstring(L, value.data(), value.size()); }

bool CheckBool(lua_State* L, int index) {
  if (lua_type(L, index) != LUA_TBOOLEAN)
    RaiseError(L, Expected(L, index, fmt::format("argument #{}", index), "boolean"));
  return lua_toboolean(L, index);
}
// A float with an exact integer value passes, so 3.0 gives 3 while 3.5 is refused. Both bounds are
// inclusive.
std::int64_t CheckInteger(lua_State* L, int index, std::int64_t min, std::int64_t max) {
  int isInt = 0;
  const lua_Integer n = lua_tointegerx(L, index, &isInt);
  if (!isInt) RaiseError(L, Expected(L, index, fmt::format("argument #{}", index), "integer"));
  if (n < min || n > max) RaiseError(L, fmt::format("argument #{}: {} is out of range", index, n));
  return n;
}
double CheckNumber(lua_State* L, int index) {
  int isNum = 0;
  const lua_Number n = lua_tonumberx(L, index, &isNum);
  // `lua_tonumberx` also accepts numeric strings, so the type test is what refuses "12".
  if (!isNum || lua_type(L, index) != LUA_TNUMBER)
    RaiseError(L, Expected(L, index, fmt::format("argument #{}", index), "number"));
  return n;
}
// The view points into Lua's own string, so it holds only while that string stays reachable, for
// instance on the stack. Testing the type first also keeps `lua_tolstring` from rewriting a number
// argument as a string.
std::string_view CheckString(lua_State* L, int index) {
  if (lua_type(L, index) != LUA_TSTRING)
    RaiseError(L, Expected(L, index, fmt::format("argument #{}", index), "string"));
  std::size_t n = 0;
  const char* s = lua_tolstring(L, index, &n);
  return {s, n};
}

void Push(lua_State* L, const void* v, const ValueType& vt) {
  // A type's own hook takes precedence over its kind, which is then not looked at.
  if (vt.push) {
    vt.push(L, v);
    return;
  }
  switch (vt.kind) {
    case ValueKind::Bool: lua_pushboolean(L, *static_cast<const bool*>(v)); return;
    case ValueKind::Int:
    case ValueKind::Enum: lua_pushinteger(L, LoadInt(v, vt)); return;
    case ValueKind::Float:
      lua_pushnumber(L, vt.size == 4 ? *static_cast<const float*>(v) : *static_cast<const double*>(v));
      return;
    case ValueKind::String: PushString(L, *static_cast<const std::string*>(v)); return;
    case ValueKind::Bytes: {
      const auto& b = *static_cast<const std::vector<std::uint8_t>*>(v);
      lua_pushlstring(L, reinterpret_cast<const char*>(b.data()), b.size());
      return;
    }
    case ValueKind::Object: {
      Object* o = vt.getObject(v);
      // An object that is itself a view of a table or function goes back as that very Lua value,
      // so scripts never see a box around their own table. A null object fails the cast and
      // reaches `PushObject`, which pushes nil.
      if (auto* ref = dynamic_cast<LuaRef*>(o)) {
        ref->Push(L);
        return;
      }
      PushObject(L, o, vt.type ? vt.type() : nullptr);
      return;
    }
    case ValueKind::Value: PushValueCopy(L, v, TypeOf(L, vt, "value")); return;
    case ValueKind::Optional:
      if (!vt.isPresent(v))
        lua_pushnil(L);
      else
        Push(L, vt.at(const_cast<void*>(v), 0), *vt.element);
      return;
    case ValueKind::List:
    case ValueKind::Map:
      if (!vt.isPresent(v))
        lua_pushnil(L);
      else
        PushCollection(L, v, vt);
      return;
    // Arrays are copied into a fresh table, element i at i + 1, so later changes in the script do
    // not reach the C++ array. Lists and maps go through `PushCollection` instead.
    case ValueKind::Array: {
      const int n = vt.count(v);
      lua_createtable(L, n, 0);
      for (int i = 0; i < n; ++i) {
        Push(L, vt.at(const_cast<void*>(v), i), *vt.element);
        lua_rawseti(L, -2, i + 1);
      }
      return;
    }
    case ValueKind::Function: vt.pushCallable(L, v); return;
    case ValueKind::Vector: PushVector(L, v, vt); return;
    case ValueKind::Event:
    case ValueKind::Unsupported: break;
  }
  RaiseError(L, "this value cannot be handed to scripts");
}

namespace {

/// An object by reference: a registered view's conversion, a view made over a table or a
/// function, or the object itself.
void ReadObjectRef(lua_State* L, int index, void* v, const ValueType& vt, std::string_view what) {
  const TypeInfo& t = TypeOf(L, vt, what);
  // Registered views come first, ahead of `createView`. A value that `check` refuses stores null
  // here instead of raising an error. The local `Ref` holds the new view while `setObject` runs.
  if (const auto* view = RegisteredView(L, &t)) {
    Ref<Object> made(view->check(L, index) ? view->convert(L, index) : nullptr);
    vt.setObject(v, made.Get());
    return;
  }
  if (t.createView && (lua_istable(L, index) || lua_isfunction(L, index))) {
    Ref<Object> view(t.createView(L, index));
    vt.setObject(v, view.Get());
    return;
  }
  // Nil is allowed and stores null; anything else must be a box of the class or of one derived
  // from it.
  vt.setObject(v, CheckObject(L, index, t, true, what));
}

/// A value type's copy out of its box.
void ReadBoxedValue(lua_State* L, int index, void* v, const ValueType& vt, std::string_view what) {
  const TypeInfo& t = TypeOf(L, vt, what);
  auto* box = ToBox(L, index);
  if (!box || box->isObject || !box->type || !box->type->IsA(t))
    RaiseError(L, Expected(L, index, what, t.name));
  // The target already holds a live value, so it is destroyed before the copy is built in its
  // place. The copy is made by the wanted type, so a box of a derived type contributes only its
  // base part.
  if (t.destruct) t.destruct(v);
  t.copyConstruct(v, box->self);
}

/// A list or a map: nil empties it, a shared one of the same shape is taken as it is, and
/// a table is read entry by entry.
void ReadCollection(lua_State* L, int index, void* v, const ValueType& vt, std::string_view what) {
  if (lua_isnoneornil(L, index)) {
    vt.reset(v, false);
    return;
  }
  if (auto* box = ToBox(L, index); box && box->collection && box->collection->body) {
    // Shapes match when both descriptions are the same objects, compared by address. Taking over
    // the body means script and C++ then work on one collection. A shared collection of another
    // shape is not converted: it falls through to the table test and is refused.
    if (box->collection->element == vt.element && box->collection->key == vt.key) {
      vt.setBody(v, box->collection->body(box->self));
      return;
    }
  }
  if (!lua_istable(L, index))
    RaiseError(L, Expected(L, index, what, vt.kind == ValueKind::List ? "list" : "map"));
  if (vt.kind == ValueKind::List)
    ReadSequence(L, index, v, vt, what);
  else
    ReadMapTable(L, index, v, vt, what);
}

}  // namespace

// The target must already be a constructed value of the described type, since most branches assign
// to it. Lua's loose conversions are not used for booleans, floats and text: nil is not false, and
// a number is not accepted as a string.
void Read(lua_State* L, int index, void* v, const ValueType& vt, std::string_view what) {
  if (vt.read) {
    vt.read(L, index, v);
    return;
  }
  switch (vt.kind) {
    case ValueKind::Bool:
      if (lua_type(L, index) != LUA_TBOOLEAN) RaiseError(L, Expected(L, index, what, "boolean"));
      *static_cast<bool*>(v) = lua_toboolean(L, index);
      return;
    case ValueKind::Int:
    case ValueKind::Enum: ReadInt(L, index, v, vt, what); return;
    case ValueKind::Float: {
      if (lua_type(L, index) != LUA_TNUMBER) RaiseError(L, Expected(L, index, what, "number"));
      const lua_Number n = lua_tonumber(L, index);
      if (vt.size == 4)
        *static_cast<float*>(v) = static_cast<float>(n);
      else
        *static_cast<double*>(v) = n;
      return;
    }
    case ValueKind::String:
    case ValueKind::Bytes: {
      if (lua_type(L, index) != LUA_TSTRING) RaiseError(L, Expected(L, index, what, "string"));
      std::size_t n = 0;
      const char* s = lua_tolstring(L, index, &n);
      if (vt.kind == ValueKind::String)
        static_cast<std::string*>(v)->assign(s, n);
      else
        static_cast<std::vector<std::uint8_t>*>(v)->assign(s, s + n);
      return;
    }
    case ValueKind::Object: ReadObjectRef(L, index, v, vt, what); return;
    case ValueKind::Value: ReadBoxedValue(L, index, v, vt, what); return;
    case ValueKind::Optional:
      if (lua_isnoneornil(L, index)) {
        vt.reset(v, false);
        return;
      }
      // The value has to exist before `at(v, 0)` can give an address to read into, so the optional
      // is made present first.
      vt.reset(v, true);
      Read(L, index, vt.at(v, 0), *vt.element, what);
      return;
    case ValueKind::List:
    case ValueKind::Map: ReadCollection(L, index, v, vt, what); return;
    case ValueKind::Array:
      if (!lua_istable(L, index)) RaiseError(L, Expected(L, index, what, "table"));
      ReadSequence(L, index, v, vt, what);
      return;
    case ValueKind::Function:
      // Nil passes on to `fromLua` along with functions; other types are refused here.
      if (!lua_isnoneornil(L, index) && !lua_isfunction(L, index))
        RaiseError(L, Expected(L, index, what, "function"));
      vt.fromLua(L, index, v);
      return;
    case ValueKind::Vector: ReadVector(L, index, v, vt, what); return;
    case ValueKind::Event:
    case ValueKind::Unsupported: break;
  }
  RaiseError(L, fmt::format("{}: this value cannot come from scripts", what));
}

namespace {

// An object fits a parameter of its own class better than one of a base class, so an
// overload set over a class family picks the overload of the object's own class.
int ExactBonus(const TypeInfo& actual, const TypeInfo& wanted) { return &actual == &wanted ? 4 : 3; }

}  // namespace

// Scores only matter relative to each other. For the integer 7, a signed parameter gives 3, an
// unsigned one 2 and a float 1, so the signed overload wins. The stack is left as it was found.
int FitScore(lua_State* L, int index, const ValueType& vt) {
  if (vt.read) return 1;  // takes anything, so any typed overload is a better fit
  const int type = lua_type(L, index);
  switch (vt.kind) {
    case ValueKind::Bool: return type == LUA_TBOOLEAN ? 3 : 0;
    case ValueKind::Int:
    case ValueKind::Enum:
      // Stricter than `ReadInt`: 3.0 is a float to Lua and scores 0 here, although reading it as
      // an integer would work. A float overload therefore takes it, with 3.
      if (!lua_isinteger(L, index)) return 0;
      return vt.isSigned ? 3 : 2;
    case ValueKind::Float: return type == LUA_TNUMBER ? (lua_isinteger(L, index) ? 1 : 3) : 0;
    // A Lua string is text first: of an overload set over text and bytes (a socket's
    // SendMsg) a string takes the text one, and bytes take any string that is given.
    case ValueKind::String: return type == LUA_TSTRING ? 3 : 0;
    case ValueKind::Bytes: return type == LUA_TSTRING ? 2 : 0;
    case ValueKind::Object: {
      // Nil fits any object parameter, but weakly: an optional scores 2 for it.
      if (type == LUA_TNIL) return 1;
      const TypeInfo* t = vt.type ? vt.type() : nullptr;
      if (!t) return 0;
      if (const auto* view = RegisteredView(L, t)) return view->check(L, index) ? 2 : 0;
      if (t->createView && (type == LUA_TTABLE || type == LUA_TFUNCTION)) return 2;
      auto* box = ToBox(L, index);
      // Gives 4 for a box of exactly this class and 3 for a derived one, both above the 2 that a
      // view or a table can earn.
      return box && box->isObject && box->type && box->type->IsA(*t) ? ExactBonus(*box->type, *t) : 0;
    }
    case ValueKind::Value: {
      const TypeInfo* t = vt.type ? vt.type() : nullptr;
      auto* box = ToBox(L, index);
      return t && box && !box->isObject && box->type && box->type->IsA(*t) ? ExactBonus(*box->type, *t) : 0;
    }
    case ValueKind::Optional: return type == LUA_TNIL ? 2 : FitScore(L, index, *vt.element);
    case ValueKind::List:
    case ValueKind::Map:
      if (type == LUA_TNIL) return 1;
      if (auto* box = ToBox(L, index); box && box->collection)
        return box->collection->element == vt.element ? 3 : 0;
      return type == LUA_TTABLE ? 2 : 0;
    case ValueKind::Array: {
      if (type != LUA_TTABLE) return 0;
      // The first element tells overloads over different element types apart.
      if (lua_rawlen(L, index) == 0) return 2;
      // Only element 1 is tried, so a table that mixes types can fit here and still fail in
      // `Read`. An empty table tells nothing about its elements and fits every array type equally.
      lua_rawgeti(L, index, 1);
      const int element = FitScore(L, -1, *vt.element);
      lua_pop(L, 1);
      return element > 0 ? 2 : 0;
    }
    case ValueKind::Function: return type == LUA_TFUNCTION ? 3 : (type == LUA_TNIL ? 1 : 0);
    case ValueKind::Vector: return type == LUA_TTABLE ? 2 : 0;
    case ValueKind::Event:
    case ValueKind::Unsupported: return 0;
  }
  return 0;
}

bool Fits(lua_State* L, int index, const ValueType& vt) { return FitScore(L, index, vt) > 0; }

// Does not test whether the object was destroyed; only `CheckSelf` does that. The pointer is the
// box's own, with no reference added for the caller.
Object* CheckObject(lua_State* L, int index, const TypeInfo& type, bool allowNil, std::string_view what) {
  if (allowNil && lua_isnoneornil(L, index)) return nullptr;
  auto* box = ToBox(L, index);
  if (!box || !box->isObject || !box->type || !box->type->IsA(type))
    RaiseError(L, Expected(L, index, what, type.name));
  return static_cast<Object*>(box->self);
}

// Returns the address inside the box, not a copy as `ReadBoxedValue` makes, so writes through it
// change the value the script holds.
void* CheckValueAt(lua_State* L, int index, const ValueType& vt, std::string_view what) {
  const TypeInfo& t = TypeOf(L, vt, what);
  auto* box = ToBox(L, index);
  if (!box || box->isObject || !box->type || !box->type->IsA(t))
    RaiseError(L, Expected(L, index, what, t.name));
  return box->self;
}

Object* CheckSelfAnyState(lua_State* L, const TypeInfo& type, const char* member) {
  auto* box = ToBox(L, 1);
  // A call written with '.' instead of ':' puts the first real argument where `self` belongs,
  // hence the hint in the message.
  if (!box || !box->isObject || !box->type || !box->type->IsA(type))
    RaiseError(L, fmt::format("{}.{}: self must be a {}, got {} (call with ':')", type.name, member,
                              type.name, TypeNameAt(L, 1)));
  return static_cast<Object*>(box->self);
}

// Every bound method call starts here: the common case is tested first, in line.
Object* CheckSelf(lua_State* L, const TypeInfo& type, const char* method) {
  auto* box = ToBox(L, 1);
  // The fallback repeats the same test, so it is reached only to raise its error; the message is
  // then built away from the common path.
  Object* o = box && box->isObject && box->type && box->type->IsA(type) ? static_cast<Object*>(box->self)
                                                                        : CheckSelfAnyState(L, type, method);
  // A box can outlast its object's destruction, so a matching class is not enough for a method
  // call. Reads that may touch a destroyed object use `CheckSelfAnyState` directly.
  if (o->IsDestroyed())
    RaiseError(L, fmt::format("{}.{} called on a destroyed {}", type.name, method, type.name));
  return o;
}

// Value types have no destroyed state to test. The result is the boxed value itself, so a method
// that changes `self` changes what the script sees.
void* CheckValueSelf(lua_State* L, const TypeInfo& type, const char* method) {
  auto* box = ToBox(L, 1);
  if (!box || box->isObject || !box->type || !box->type->IsA(type))
    RaiseError(L, fmt::format("{}.{}: self must be a {}, got {} (call with ':')", type.name, method,
                              type.name, TypeNameAt(L, 1)));
  return box->self;
}

void RaiseError(lua_State* L, std::string_view message) {
  // Pushes the position of the code that called the running function, such as "chunk:12: ", or an
  // empty string if none is known. Joining it with the message leaves one string on top, which
  // `lua_error` takes as the error value.
  luaL_where(L, 1);
  lua_pushlstring(L, message.data(), message.size());
  lua_concat(L, 2);
  lua_error(L);
  std::abort();  // lua_error does not return
}

void RaiseException(lua_State* L, const char* member, const std::exception& error) {
  // Copy the text first: the exception object goes when the Lua error unwinds.
  std::string message = fmt::format("{}: {}", member, error.what());
  RaiseError(L, message);
}

// Lists the types from `firstArg` to the top of the stack, so a caller can leave `self` out. A
// number and a string give "takes (number, string)", and no arguments give "takes ()".
void RaiseNoOverload(lua_State* L, const char* member, int firstArg) {
  std::string types;
  for (int i = firstArg; i <= lua_gettop(L); ++i) {
    if (!types.empty()) types += ", ";
    types += TypeNameAt(L, i);
  }
  RaiseError(L, fmt::format("no overload of {} takes ({})", member, types));
}

LuaState& StateOf(lua_State* L) { return LuaState::Of(L); }

// `luaL_ref` pops what it stores, so a copy is pushed first and the original stays in place. Each
// call makes a separate reference, which keeps the value from being collected until it is released
// with `luaL_unref`.
int NewReference(lua_State* L, int index) {
  lua_pushvalue(L, index);
  return luaL_ref(L, LUA_REGISTRYINDEX);
}

bool IsTable(lua_State* L, int index) { return lua_istable(L, index); }

// The cast yields null for objects that are not references, so ordinary engine objects are told
// apart from views here.
LuaRef* WrappedRef(lua_State* L, int index) {
  const Box* box = ToBox(L, index);
  if (!box || !box->isObject || !box->self) return nullptr;
  return dynamic_cast<LuaRef*>(static_cast<Object*>(box->self));
}

// A yes does not promise a table: nil and a wrapped function both pass, yet `TableReference` gives
// 0 for them.
bool MayStandForTable(lua_State* L, int index) {
  return lua_isnoneornil(L, index) || lua_istable(L, index) || WrappedRef(L, index) != nullptr;
}

int TableReference(lua_State* L, int index) {
  if (lua_istable(L, index)) return NewReference(L, index);
  const LuaRef* wrapped = WrappedRef(L, index);
  if (!wrapped) return 0;
  // A view of another class still stands for its table: the caller views that table
  // as the type it asks for, never the wrapped object as if it were of that type.
  wrapped->Push(L);
  // The wrapped reference may hold a function or nothing. The pushed value is popped on this path,
  // and `luaL_ref` pops it on the other, so the stack ends level both ways.
  if (!lua_istable(L, -1)) {
    lua_pop(L, 1);
    return 0;
  }
  return luaL_ref(L, LUA_REGISTRYINDEX);
}

}  // namespace engine::lua
