// The `Native` table: described classes by short name where it is unique, else by
// namespace, each as a class table (static members, enumeration members, the
// constructor as a call), and the functions `patch`, `add`, `remove` and `base`.
#include <lua.hpp>

#include <string>

#include "engine/script/lua_box.h"
#include "engine/script/lua_value.h"
#include "engine/script/patch_registry.h"

namespace engine::lua {

void* PushNewValue(lua_State* L, const TypeInfo& type);

namespace {

// Only the address of this variable matters: it is a registry key that cannot clash with another
// library's strings or numbers. The table stored under it holds class tables strongly, so a class
// keeps one table, and one identity, once that table is built.
const char kClassTables = 0;  // TypeInfo* -> class table
const char kClassOf = 0;      // class table -> TypeInfo* (weak keys)

const TypeInfo& ClassUpvalue(lua_State* L) {
  return *static_cast<const TypeInfo*>(lua_touserdata(L, lua_upvalueindex(1)));
}

// Searches from the class towards its root, so a static field of a derived class hides one of the
// same name in a base. Instance fields are skipped.
const FieldInfo* StaticField(const TypeInfo& type, std::string_view name) {
  for (auto* t = &type; t; t = t->base)
    for (const auto& f : t->fields)
      if (f.isStatic && f.name == name) return &f;
  return nullptr;
}

// Lua calls this only when the raw lookup in the class table misses, so the methods and
// enumeration members copied in by BuildClassTable come before static fields, and static fields
// before nested classes. Nothing is cached here, so a static field is read afresh on each access.
int ClassIndex(lua_State* L) {
  const TypeInfo& type = ClassUpvalue(L);
  if (lua_type(L, 2) == LUA_TSTRING) {
    if (const FieldInfo* f = StaticField(type, lua_tostring(L, 2))) {
      if (f->valueType && f->valueType->kind == ValueKind::Event) {
        // An event without handlers reads as nil, which lets a script test it before raising it.
        if (f->valueType->eventEmpty(f->address(nullptr))) {
          lua_pushnil(L);
          return 1;
        }
        // The closure carries the field and no handlers. The address is looked up when the closure
        // is called, so a function a script has kept raises the handlers present at that moment.
        lua_pushlightuserdata(L, const_cast<FieldInfo*>(f));
        lua_pushcclosure(
            L,
            [](lua_State* L) -> int {
              auto* f = static_cast<const FieldInfo*>(lua_touserdata(L, lua_upvalueindex(1)));
              try {
                f->valueType->eventRaise(L, f->address(nullptr), 1);
              } catch (const std::exception& e) {
                RaiseException(L, f->name.data(), e);
              }
              return 0;
            },
            1);
        return 1;
      }
      // A C++ exception is caught here and handed to RaiseException rather than left to unwind
      // through Lua's own frames.
      try {
        f->get(L, nullptr);
      } catch (const std::exception& e) {
        RaiseException(L, f->name.data(), e);
      }
      return 1;
    }
  }
  // A class nested in this one (a group of constants, an enumeration) reads like a member.
  if (lua_type(L, 2) == LUA_TSTRING) {
    const std::string nested = std::string(type.fullName) + "." + lua_tostring(L, 2);
    // Find can return a type whose full name differs from the text asked for, so the names are
    // compared. For a class `engine.A` and the key `B`, only a type named exactly `engine.A.B` is
    // accepted.
    if (const TypeInfo* inner = TypeInfo::Find(nested); inner && inner->fullName == nested) {
      PushClassTable(L, *inner);
      return 1;
    }
  }
  // luaL_tolstring gives a printable form of any key, so a key that is a boolean or a table can be
  // reported too.
  RaiseError(L, fmt::format("{} has no static member '{}'", type.name, luaL_tolstring(L, 2, nullptr)));
}

int ClassNewIndex(lua_State* L) {
  const TypeInfo& type = ClassUpvalue(L);
  const FieldInfo* f = lua_type(L, 2) == LUA_TSTRING ? StaticField(type, lua_tostring(L, 2)) : nullptr;
  if (!f) RaiseError(L, fmt::format("{} has no static field '{}'", type.name, luaL_tolstring(L, 2, nullptr)));
  if (f->valueType && f->valueType->kind == ValueKind::Event) {
    if (!lua_isnil(L, 3) && !lua_isfunction(L, 3))
      RaiseError(L, fmt::format("{}.{}: a function or nil expected", type.name, f->name));
    // Operation 0 is plain assignment, with nil allowed; EventChange passes 1 to add a handler and
    // 2 to remove one.
    f->valueType->eventChange(L, f->address(nullptr), 3, 0);
    return 0;
  }
  if (f->readOnly || !f->set) RaiseError(L, fmt::format("{}.{} is read-only", type.name, f->name));
  try {
    f->set(L, nullptr, 3);
  } catch (const std::exception& e) {
    RaiseException(L, f->name.data(), e);
  }
  return 0;
}

int ClassCall(lua_State* L) {
  const TypeInfo& type = ClassUpvalue(L);
  // `__call` passes the called table as the first argument. Once it is gone the script's own
  // arguments start at index 1, and the lua_gettop test below counts just those.
  lua_remove(L, 1);  // the class table
  if (type.construct) return type.construct(L);
  // Without a registered constructor only an empty argument list is accepted: `Class()` goes on to
  // create or defaultConstruct, while `Class(5)` is refused here.
  if (lua_gettop(L) != 0) RaiseNoOverload(L, type.name.data(), 1);
  if (type.isObject && type.create) {
    Ref<Object> made(type.create());
    PushObject(L, made.Get(), &type);
    return 1;
  }
  if (!type.isObject && type.defaultConstruct) {
    PushNewValue(L, type);
    return 1;
  }
  RaiseError(L, fmt::format("{} cannot be constructed from scripts", type.name));
}

// Leaves the new class table on top of the stack. Methods are copied in up front, while static
// fields stay behind the metamethods because their values can change.
void BuildClassTable(lua_State* L, const TypeInfo& type) {
  lua_newtable(L);
  const int table = lua_gettop(L);
  for (auto* t = &type; t; t = t->base)
    for (const auto& m : t->methods) {
      lua_pushlstring(L, m.name.data(), m.name.size());
      if (lua_rawget(L, table) != LUA_TNIL) {  // a derived class's method hides the base's
        lua_pop(L, 1);
        continue;
      }
      lua_pop(L, 1);
      lua_pushcfunction(L, m.thunk);
      lua_setfield(L, table, std::string(m.name).c_str());
    }
  for (const auto& e : type.enumValues) {
    lua_pushinteger(L, e.value);
    lua_setfield(L, table, std::string(e.name).c_str());
  }
  lua_createtable(L, 0, 4);
  lua_pushlightuserdata(L, const_cast<TypeInfo*>(&type));
  lua_pushcclosure(L, &ClassIndex, 1);
  lua_setfield(L, -2, "__index");
  lua_pushlightuserdata(L, const_cast<TypeInfo*>(&type));
  lua_pushcclosure(L, &ClassNewIndex, 1);
  lua_setfield(L, -2, "__newindex");
  lua_pushlightuserdata(L, const_cast<TypeInfo*>(&type));
  lua_pushcclosure(L, &ClassCall, 1);
  lua_setfield(L, -2, "__call");
  lua_pushfstring(L, "class %s", std::string(type.fullName).c_str());
  lua_setfield(L, -2, "__name");
  // The metatable goes on last. Were it attached earlier, the lua_setfield calls that fill the
  // table would end up in ClassNewIndex, which raises an error for names that are not static
  // fields.
  lua_setmetatable(L, table);
}

/// `Native.patch(Class, "Method" or "Method(int, int)", fn)`; nil takes it off.
int NativePatch(lua_State* L) {
  const TypeInfo* type = ClassAt(L, 1);
  if (!type) RaiseError(L, fmt::format("Native.patch: a class expected, got {}", luaL_typename(L, 1)));
  const std::string_view selector = CheckString(L, 2);
  if (!lua_isnil(L, 3) && !lua_isfunction(L, 3)) RaiseError(L, "Native.patch: a function or nil expected");
  std::string error;
  if (!patch::Install(L, *type, selector, 3, error)) RaiseError(L, error);
  return 0;
}

/// Finds the event field `name` of an object or a class for add and remove.
void* EventAt(lua_State* L, const ValueType*& vt) {
  const std::string_view name = CheckString(L, 2);
  // Boxed objects are tried first and may name an instance event or a static one; a class table
  // reaches static events only.
  if (Box* box = ToBox(L, 1); box && box->type) {
    const FieldInfo* f = box->type->FindField(name);
    if (f && f->valueType && f->valueType->kind == ValueKind::Event) {
      vt = f->valueType;
      return f->address(f->isStatic ? nullptr : box->self);
    }
    RaiseError(L, fmt::format("{} has no event '{}'", box->type->name, name));
  }
  if (const TypeInfo* type = ClassAt(L, 1)) {
    const FieldInfo* f = StaticField(*type, name);
    if (f && f->valueType && f->valueType->kind == ValueKind::Event) {
      vt = f->valueType;
      return f->address(nullptr);
    }
    RaiseError(L, fmt::format("{} has no static event '{}'", type->name, name));
  }
  RaiseError(L, fmt::format("an object or a class expected, got {}", luaL_typename(L, 1)));
}

// EventAt raises an error instead of returning when it finds no event, so `vt` is set by the time
// it is used. Unlike assignment, adding and removing do not accept nil.
int EventChange(lua_State* L, int op) {
  const ValueType* vt = nullptr;
  void* event = EventAt(L, vt);
  luaL_checktype(L, 3, LUA_TFUNCTION);
  vt->eventChange(L, event, 3, op);
  return 0;
}

/// `Native.base(Class, "Method", self, ...)`: the class's own body of a virtual method.
int NativeBase(lua_State* L) {
  const TypeInfo* type = ClassAt(L, 1);
  if (!type) RaiseError(L, "Native.base: a class expected");
  const std::string_view name = CheckString(L, 2);
  // Only methods declared by this very class are searched. An inherited method has to be asked for
  // through the class that declares it.
  for (const auto& m : type->methods)
    if (m.name == name) {
      lua_CFunction f = m.baseThunk ? m.baseThunk : m.thunk;
      // Drops the class and then the name, so the thunk sees a normal method call: `(Class, "Hit",
      // self, 5)` becomes `(self, 5)`.
      lua_remove(L, 1);
      lua_remove(L, 1);
      return f(L);
    }
  RaiseError(L, fmt::format("{} declares no method '{}'", type->name, name));
}

/// Resolves `Native.Name` and the namespace tables under it (upvalue 1: the dotted prefix).
int NamespaceIndex(lua_State* L) {
  const std::string prefix = lua_tostring(L, lua_upvalueindex(1));
  const std::string_view key = CheckString(L, 2);
  // The path grows by one name per lookup. For `Native.engine.ui.Button`, the table with prefix
  // `engine` resolves `ui` to a table with prefix `engine.ui`, which then looks up
  // `engine.ui.Button`.
  const std::string full = prefix.empty() ? std::string(key) : prefix + "." + std::string(key);
  const TypeInfo* type = TypeInfo::Find(full);
  // With an empty prefix any match of Find is accepted, short names included. Below a namespace
  // the full name must agree, or a class from elsewhere could appear as its member.
  if (type && (prefix.empty() || type->fullName == full)) {
    PushClassTable(L, *type);
  } else {
    bool isNamespace = false;
    // A namespace exists if some type's full name continues it after a dot. The dot test keeps
    // `engine.ui` from matching `engine.uikit.Label`, and the size test keeps the index within the
    // string.
    for (const TypeInfo* t : TypeInfo::All())
      if (t->fullName.size() > full.size() && t->fullName.starts_with(full) &&
          t->fullName[full.size()] == '.')
        isNamespace = true;
    if (!isNamespace) {
      if (prefix.empty()) RaiseError(L, fmt::format("Native has no class or namespace '{}'", key));
      RaiseError(L, fmt::format("Native.{} has no member '{}'", prefix, key));
    }
    lua_newtable(L);
    lua_createtable(L, 0, 1);
    lua_pushlstring(L, full.data(), full.size());
    lua_pushcclosure(L, &NamespaceIndex, 1);
    lua_setfield(L, -2, "__index");
    lua_setmetatable(L, -2);
  }
  // Stores the result in the table that was indexed, so the next access finds it without calling
  // this function. Failed lookups raise an error before this point and are not remembered.
  lua_pushvalue(L, 2);
  lua_pushvalue(L, -2);
  lua_rawset(L, 1);
  return 1;
}

}  // namespace

// Adds exactly one value to the stack, on the cached path as well as on the building one.
void PushClassTable(lua_State* L, const TypeInfo& type) {
  lua_rawgetp(L, LUA_REGISTRYINDEX, &kClassTables);
  if (lua_rawgetp(L, -1, &type) == LUA_TTABLE) {
    lua_remove(L, -2);
    return;
  }
  lua_pop(L, 1);
  BuildClassTable(L, type);
  lua_pushvalue(L, -1);
  lua_rawsetp(L, -3, &type);
  // Records the reverse mapping that ClassAt relies on; a class table missing from it would not be
  // recognised as a class.
  lua_rawgetp(L, LUA_REGISTRYINDEX, &kClassOf);
  lua_pushvalue(L, -2);
  lua_pushlightuserdata(L, const_cast<TypeInfo*>(&type));
  lua_rawset(L, -3);
  lua_pop(L, 1);
  lua_remove(L, -2);
}

// Recognises a class by the identity of its table, not by its contents. A namespace table or an
// ordinary script table has no entry, and lua_touserdata turns the resulting nil into null.
const TypeInfo* ClassAt(lua_State* L, int index) {
  if (!lua_istable(L, index)) return nullptr;
  // Must come before the pushes below, which would shift what a negative index refers to.
  index = lua_absindex(L, index);
  lua_rawgetp(L, LUA_REGISTRYINDEX, &kClassOf);
  lua_pushvalue(L, index);
  lua_rawget(L, -2);
  auto* type = static_cast<const TypeInfo*>(lua_touserdata(L, -1));
  lua_pop(L, 2);
  return type;
}

// Both registry tables have to exist before a script indexes `Native`, because PushClassTable and
// ClassAt use them without checking.
void OpenNative(lua_State* L) {
  lua_newtable(L);
  lua_rawsetp(L, LUA_REGISTRYINDEX, &kClassTables);
  lua_newtable(L);
  lua_createtable(L, 0, 1);
  lua_pushliteral(L, "k");
  lua_setfield(L, -2, "__mode");
  lua_setmetatable(L, -2);
  lua_rawsetp(L, LUA_REGISTRYINDEX, &kClassOf);

  lua_newtable(L);
  const luaL_Reg functions[] = {
      {"patch", &NativePatch},
      {"add", [](lua_State* L) { return EventChange(L, 1); }},
      {"remove", [](lua_State* L) { return EventChange(L, 2); }},
      {"base", &NativeBase},
      {nullptr, nullptr},
  };
  luaL_setfuncs(L, functions, 0);
  lua_createtable(L, 0, 1);
  lua_pushliteral(L, "");
  lua_pushcclosure(L, &NamespaceIndex, 1);
  lua_setfield(L, -2, "__index");
  lua_setmetatable(L, -2);
  lua_setglobal(L, "Native");
}

}  // namespace engine::lua
