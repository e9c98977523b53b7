// One description of each class: bases, fields and methods. The binding generator
// reads the public headers and emits these tables; the same tables serve the script
// binding, filling components from layouts, JSON records and patch-slot names.
// Hand-written tables are allowed only in tests.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <typeinfo>

struct lua_State;

namespace engine {

class Object;

/// Maps objects inside a copied template to their copies (outside ones map to themselves).
class Remap {
 public:
  virtual ~Remap() = default;
  virtual Object* Map(Object* original) const = 0;
};

struct FieldInfo {
  std::string_view name;
  std::string_view typeName;  // as spelled in the header, fully qualified
  /// Copies this field from `src` to `dst` (same type); references go through `remap`.
  void (*copy)(void* dst, const void* src, const Remap& remap) = nullptr;
  /// Pushes the field's value onto the Lua stack.
  void (*get)(lua_State* L, const void* object) = nullptr;
  /// Sets the field from the Lua value at `index`; raises a Lua error on a wrong type.
  void (*set)(lua_State* L, void* object, int index) = nullptr;
  bool readOnly = false;
};

struct MethodInfo {
  std::string_view name;
  bool isStatic = false;
  /// A Lua C function that resolves overloads by count and type and calls the method.
  int (*thunk)(lua_State* L) = nullptr;
};

struct EnumValue {
  std::string_view name;
  std::int64_t value;
};

struct TypeInfo {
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

  bool IsA(const TypeInfo& other) const {
    for (auto* t = this; t; t = t->base)
      if (t == &other) return true;
    return false;
  }
  /// Looks a field up here or in a base.
  const FieldInfo* FindField(std::string_view field) const;

  /// Registers a table (the generated code does this at start-up).
  static void Register(const TypeInfo& info);
  /// By short name where it is unique, else by full dotted name.
  static const TypeInfo* Find(std::string_view name);
  static const TypeInfo* Of(const std::type_info& type);
  static std::span<const TypeInfo* const> All();
};

}  // namespace engine
