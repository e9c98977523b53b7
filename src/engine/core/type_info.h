// One description of each class: bases, fields and methods. The binding generator
// reads the public headers and emits these tables; the same tables serve the script
// binding, filling components from layouts, JSON records and patch-slot names.
// Hand-written tables are allowed only in tests.
#pragma once

#include "engine/core/script_marks.h"

#include <cstdint>
#include <span>
#include <string_view>
#include <typeinfo>

struct lua_State;

namespace engine {

class Object;
struct ValueType;

/// Maps objects inside a copied template to their copies (outside ones map to themselves).
class ZIN_HIDDEN Remap {
 public:
  virtual ~Remap() = default;
  virtual Object* Map(Object* original) const = 0;
};

/// A field, or a property made of a `GetX`/`SetX` pair (then `address` is null).
/// The `void*` handed to the accessors is the `Object*` of an object type and the
/// value's own address for a value type.
struct ZIN_HIDDEN FieldInfo {
  std::string_view name;
  std::string_view typeName;  // as spelled in the header, fully qualified
  /// Copies this field from `src` to `dst` (same type); references go through `remap`.
  void (*copy)(void* dst, const void* src, const Remap& remap) = nullptr;
  /// Pushes the field's value onto the Lua stack.
  void (*get)(lua_State* L, const void* object) = nullptr;
  /// Sets the field from the Lua value at `index`; raises a Lua error on a wrong type.
  void (*set)(lua_State* L, void* object, int index) = nullptr;
  bool readOnly = false;
  bool isStatic = false;    // `object` is ignored
  bool serialized = false;  // editor-set: layouts fill it, script instances get a copy
  /// The field's storage, for JSON records and layouts; null for a property.
  void* (*address)(void* object) = nullptr;
  /// The field's C++ type, described for code that walks values without templates.
  const ValueType* valueType = nullptr;
  /// Public in its class: JSON records read and write only these.
  bool isPublic = true;
};

struct ZIN_HIDDEN MethodInfo {
  std::string_view name;
  bool isStatic = false;
  /// A Lua C function that resolves overloads by count and type and calls the method.
  int (*thunk)(lua_State* L) = nullptr;
  /// For a virtual method: calls this class's own body, never an override, so a
  /// script that patches an override can still reach the base.
  int (*baseThunk)(lua_State* L) = nullptr;
};

struct ZIN_HIDDEN EnumValue {
  std::string_view name;
  std::int64_t value;
};

struct ZIN_HIDDEN TypeInfo {
  std::string_view name;      // short name, e.g. "TurnClock"
  std::string_view fullName;  // with namespaces, dotted: "Pelorin.Match3.Views.TurnClock"
  const std::type_info* cppType = nullptr;
  const TypeInfo* base = nullptr;
  bool isObject = false;  // derives from engine::Object (held by Ref), else a value type
  bool isEnum = false;
  /// A new default-constructed instance; null for abstract or non-default-constructible classes.
  Object* (*create)() = nullptr;
  /// Converts between `Object*` of this type and the most derived address of the class.
  void* (*fromObject)(Object* o) = nullptr;
  std::span<const FieldInfo> fields;
  std::span<const MethodInfo> methods;
  std::span<const EnumValue> enumValues;

  /// Full name of the base when it lives in another module; `Register` resolves it.
  std::string_view baseName;
  /// Lua C function behind `Native.X(...)`: picks a constructor by count and type.
  int (*construct)(lua_State* L) = nullptr;
  /// Value types: size, copy-construct into raw storage, destroy in place.
  std::size_t size = 0;
  void (*copyConstruct)(void* dst, const void* src) = nullptr;
  void (*defaultConstruct)(void* dst) = nullptr;
  void (*destruct)(void* value) = nullptr;
  /// A view over a script table (it derives from `LuaTable`): makes a new view over
  /// the Lua table at `index`, so a table passed where this type is expected fits.
  Object* (*createView)(lua_State* L, int index) = nullptr;

  bool IsA(const TypeInfo& other) const {
    for (auto* t = this; t; t = t->base)
      if (t == &other) return true;
    return false;
  }
  /// Looks a field up here or in a base.
  const FieldInfo* FindField(std::string_view field) const;
  /// Looks a field up exactly, then without regard to case (JSON keys, layouts).
  const FieldInfo* FindFieldLoose(std::string_view field) const;
  /// The value of an enumeration member, or false when there is none of that name.
  bool FindEnumValue(std::string_view member, std::int64_t& value) const;

  /// Registers a table (the generated code does this at start-up).
  static void Register(const TypeInfo& info);
  /// By short name where it is unique, else by full dotted name.
  static const TypeInfo* Find(std::string_view name);
  static const TypeInfo* Of(const std::type_info& type);
  static std::span<const TypeInfo* const> All();
  /// The description of the dynamic type of `object`, or of its nearest described
  /// base when `hint` is one; null when neither is described.
  static const TypeInfo* OfObject(const Object& object, const TypeInfo* hint = nullptr);
};

}  // namespace engine
