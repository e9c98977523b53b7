// A type-erased description of a C++ value type (a number, text, a reference, a
// shared list, an event...), so that the script binding, JSON records and layouts
// walk fields without a template per field. `ValueTypeOf<T>()` gives the one
// description of `T`; the generator emits a call to it for every field and argument.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <glm/fwd.hpp>

#include "engine/core/event.h"
#include "engine/core/list.h"
#include "engine/core/object.h"
#include "engine/core/script_marks.h"
#include "engine/core/type_info.h"

struct lua_State;

namespace engine {

enum class ValueKind : std::uint8_t {
  Unsupported,
  Bool,
  Int,     // any width; `isSigned` and `size` tell which
  Float,   // float or double by `size`
  String,  // std::string
  Bytes,   // std::vector<std::uint8_t>, a Lua string
  Enum,    // an integer in scripts and JSON
  Object,  // Ref<T>, Weak<T> or a non-owning T* of an Object type
  Value,   // a described struct held by value
  Optional,
  List,      // List<T>: shared, scripts see the list itself
  Map,       // Map<K, V>: shared
  Array,     // std::vector<T>: copied to and from a Lua array
  Vector,    // glm vectors and quaternions: `size` float (int when `isSigned`) components, {x=, y=, ...}
  Function,  // std::function
  Event,
};

/// Operations on a value of a described type. Every `void*` is the address of such a value.
struct ZIN_HIDDEN ValueType {
  ValueKind kind = ValueKind::Unsupported;
  std::uint8_t size = 0;
  bool isSigned = false;
  /// Object, Value, Enum: the description of the class (resolved when first asked).
  const TypeInfo* (*type)() = nullptr;
  const ValueType* element = nullptr;  // Optional, List: the element; Map: the value
  const ValueType* key = nullptr;      // Map

  // Object: the referenced object (may be destroyed) and setting it (null clears).
  Object* (*getObject)(const void* v) = nullptr;
  void (*setObject)(void* v, Object* o) = nullptr;
  // Optional, List, Map: absent or present; `reset(v, true)` makes an empty present one.
  bool (*isPresent)(const void* v) = nullptr;
  void (*reset)(void* v, bool present) = nullptr;
  // List and Map: element count and address; `append` adds a default element, returns it.
  int (*count)(const void* v) = nullptr;
  void* (*at)(void* v, int index) = nullptr;
  void* (*append)(void* v) = nullptr;
  void* (*insertAt)(void* v, int index) = nullptr;  // List: a default element at `index`
  void (*removeAt)(void* v, int index) = nullptr;
  // Optional: the contained value (after `reset(v, true)` it exists).
  // Map: `keyAt(v, i)` is the key's address; `insert(v, key)` returns the value's address.
  const void* (*keyAt)(const void* v, int index) = nullptr;
  void* (*insert)(void* v, const void* key) = nullptr;
  void* (*find)(void* v, const void* key) = nullptr;  // null when absent
  bool (*erase)(void* v, const void* key) = nullptr;
  // Any kind: a fresh default value in a heap box, and its release (for arguments and keys).
  void* (*newValue)() = nullptr;
  void (*deleteValue)(void* v) = nullptr;
  // List and Map bodies as objects (scripts see the shared body itself).
  Object* (*body)(const void* v) = nullptr;
  void (*setBody)(void* v, Object* body) = nullptr;
  // Function and Event: bridges to script functions (defined with the binding).
  void (*fromLua)(lua_State* L, int index, void* v) = nullptr;  // Function: wrap a Lua function
  void (*pushCallable)(lua_State* L, const void* v) = nullptr;  // Function: push a callable
  void (*eventChange)(lua_State* L, void* v, int index,
                      int op) = nullptr;  // Event: op 0 assign, 1 add, 2 remove
  void (*eventRaise)(lua_State* L, const void* v, int firstArg) = nullptr;
  bool (*eventEmpty)(const void* v) = nullptr;
  /// Overrides how the value reaches scripts (a routine starts and scripts get its handle).
  void (*push)(lua_State* L, const void* v) = nullptr;
  /// Overrides how the value comes from scripts; such a type takes any Lua value.
  void (*read)(lua_State* L, int index, void* v) = nullptr;
};

template <class T, class = void>
struct ValueTypeTraits;
template <class T>
const ValueType& ValueTypeOf() {
  static const ValueType vt = ValueTypeTraits<std::remove_cvref_t<T>>::Make();
  return vt;
}

namespace detail {
template <class T>
void FillBox(ValueType& vt) {
  vt.newValue = [] { return static_cast<void*>(new T()); };
  vt.deleteValue = [](void* v) { delete static_cast<T*>(v); };
}
template <class T>
const TypeInfo* DescribedType() {
  static const TypeInfo* t = TypeInfo::Of(typeid(T));
  return t ? t : TypeInfo::Of(typeid(T));
}
template <class T>
struct IsWrapper : std::false_type {};
template <class T>
struct IsWrapper<Ref<T>> : std::true_type {};
template <class T>
struct IsWrapper<Weak<T>> : std::true_type {};
template <class T>
struct IsWrapper<List<T>> : std::true_type {};
template <class K, class V>
struct IsWrapper<Map<K, V>> : std::true_type {};
template <class T>
struct IsWrapper<std::optional<T>> : std::true_type {};
template <class T>
struct IsWrapper<std::vector<T>> : std::true_type {};
template <class S>
struct IsWrapper<std::function<S>> : std::true_type {};
template <class S>
struct IsWrapper<Event<S>> : std::true_type {};
template <>
struct IsWrapper<std::string> : std::true_type {};
template <glm::length_t N, class C, glm::qualifier Q>
struct IsWrapper<glm::vec<N, C, Q>> : std::true_type {};
template <class C, glm::qualifier Q>
struct IsWrapper<glm::qua<C, Q>> : std::true_type {};
template <class T>
constexpr bool kIsDescribable = std::is_class_v<T> && !std::is_base_of_v<Object, T> && !IsWrapper<T>::value;
}  // namespace detail

// Numbers and flags.
template <class T>
struct ValueTypeTraits<T, std::enable_if_t<std::is_arithmetic_v<T>>> {
  static ValueType Make() {
    ValueType vt;
    vt.kind = std::is_same_v<T, bool>       ? ValueKind::Bool
              : std::is_floating_point_v<T> ? ValueKind::Float
                                            : ValueKind::Int;
    vt.size = sizeof(T);
    vt.isSigned = std::is_signed_v<T>;
    detail::FillBox<T>(vt);
    return vt;
  }
};

template <class T>
struct ValueTypeTraits<T, std::enable_if_t<std::is_enum_v<T>>> {
  static ValueType Make() {
    ValueType vt;
    vt.kind = ValueKind::Enum;
    vt.size = sizeof(T);
    vt.isSigned = std::is_signed_v<std::underlying_type_t<T>>;
    vt.type = &detail::DescribedType<T>;
    detail::FillBox<T>(vt);
    return vt;
  }
};

template <>
struct ValueTypeTraits<std::string> {
  static ValueType Make() {
    ValueType vt;
    vt.kind = ValueKind::String;
    detail::FillBox<std::string>(vt);
    return vt;
  }
};

template <>
struct ValueTypeTraits<std::vector<std::uint8_t>> {
  static ValueType Make() {
    ValueType vt;
    vt.kind = ValueKind::Bytes;
    detail::FillBox<std::vector<std::uint8_t>>(vt);
    return vt;
  }
};

// References to objects: owning, weak and non-owning pointers read alike.
template <class T>
struct ValueTypeTraits<Ref<T>> {
  static ValueType Make() {
    ValueType vt;
    vt.kind = ValueKind::Object;
    vt.type = &detail::DescribedType<T>;
    vt.getObject = [](const void* v) -> Object* { return static_cast<const Ref<T>*>(v)->Get(); };
    vt.setObject = [](void* v, Object* o) { *static_cast<Ref<T>*>(v) = Ref<T>(static_cast<T*>(o)); };
    detail::FillBox<Ref<T>>(vt);
    return vt;
  }
};
template <class T>
struct ValueTypeTraits<Weak<T>> {
  static ValueType Make() {
    ValueType vt;
    vt.kind = ValueKind::Object;
    vt.type = &detail::DescribedType<T>;
    vt.getObject = [](const void* v) -> Object* { return static_cast<const Weak<T>*>(v)->Raw(); };
    vt.setObject = [](void* v, Object* o) { *static_cast<Weak<T>*>(v) = Weak<T>(static_cast<T*>(o)); };
    detail::FillBox<Weak<T>>(vt);
    return vt;
  }
};
template <class T>
struct ValueTypeTraits<T*, std::enable_if_t<std::is_base_of_v<Object, T>>> {
  static ValueType Make() {
    ValueType vt;
    vt.kind = ValueKind::Object;
    vt.type = &detail::DescribedType<std::remove_const_t<T>>;
    vt.getObject = [](const void* v) -> Object* {
      return const_cast<std::remove_const_t<T>*>(*static_cast<T* const*>(v));
    };
    vt.setObject = [](void* v, Object* o) { *static_cast<T**>(v) = static_cast<T*>(o); };
    detail::FillBox<T*>(vt);
    return vt;
  }
};

// Described structs held by value.
template <class T>
struct ValueTypeTraits<T, std::enable_if_t<detail::kIsDescribable<T>>> {
  static ValueType Make() {
    ValueType vt;
    vt.kind = ValueKind::Value;
    vt.type = &detail::DescribedType<T>;
    if constexpr (std::is_default_constructible_v<T>) detail::FillBox<T>(vt);
    return vt;
  }
};

template <class T>
struct ValueTypeTraits<std::optional<T>> {
  static ValueType Make() {
    using O = std::optional<T>;
    ValueType vt;
    vt.kind = ValueKind::Optional;
    vt.element = &ValueTypeOf<T>();
    vt.isPresent = [](const void* v) { return static_cast<const O*>(v)->has_value(); };
    vt.reset = [](void* v, bool present) {
      auto& o = *static_cast<O*>(v);
      if (present)
        o.emplace();
      else
        o.reset();
    };
    vt.at = [](void* v, int) -> void* { return &**static_cast<O*>(v); };
    detail::FillBox<O>(vt);
    return vt;
  }
};

template <class T>
struct ValueTypeTraits<List<T>> {
  static ValueType Make() {
    using L = List<T>;
    ValueType vt;
    vt.kind = ValueKind::List;
    vt.element = &ValueTypeOf<T>();
    vt.isPresent = [](const void* v) { return !static_cast<const L*>(v)->IsAbsent(); };
    vt.reset = [](void* v, bool present) { *static_cast<L*>(v) = present ? L::New() : L(); };
    vt.count = [](const void* v) { return static_cast<const L*>(v)->Count(); };
    vt.at = [](void* v, int i) -> void* { return &(*static_cast<L*>(v))[i]; };
    vt.append = [](void* v) -> void* {
      auto& items = static_cast<L*>(v)->Items();
      items.emplace_back();
      return &items.back();
    };
    vt.insertAt = [](void* v, int i) -> void* {
      auto& l = *static_cast<L*>(v);
      l.Insert(i, T{});
      return &l[i];
    };
    vt.removeAt = [](void* v, int i) { static_cast<L*>(v)->RemoveAt(i); };
    vt.body = [](const void* v) -> Object* { return static_cast<const L*>(v)->Body().Get(); };
    vt.setBody = [](void* v, Object* b) {
      *static_cast<L*>(v) = b ? L::Wrap(Ref<ListBody<T>>(static_cast<ListBody<T>*>(b))) : L();
    };
    detail::FillBox<L>(vt);
    return vt;
  }
};

template <class K, class V>
struct ValueTypeTraits<Map<K, V>> {
  static ValueType Make() {
    using M = Map<K, V>;
    ValueType vt;
    vt.kind = ValueKind::Map;
    vt.key = &ValueTypeOf<K>();
    vt.element = &ValueTypeOf<V>();
    vt.isPresent = [](const void* v) { return !static_cast<const M*>(v)->IsAbsent(); };
    vt.reset = [](void* v, bool present) { *static_cast<M*>(v) = present ? M::New() : M(); };
    vt.count = [](const void* v) { return static_cast<const M*>(v)->Count(); };
    vt.keyAt = [](const void* v, int i) -> const void* {
      return &static_cast<const M*>(v)->Entries()[i].first;
    };
    vt.at = [](void* v, int i) -> void* {
      auto& m = *static_cast<M*>(v);
      return &m[m.Entries()[i].first];
    };
    vt.insert = [](void* v, const void* key) -> void* {
      return &(*static_cast<M*>(v))[*static_cast<const K*>(key)];
    };
    vt.find = [](void* v, const void* key) -> void* {
      return static_cast<M*>(v)->Find(*static_cast<const K*>(key));
    };
    vt.erase = [](void* v, const void* key) {
      return static_cast<M*>(v)->Remove(*static_cast<const K*>(key));
    };
    vt.body = [](const void* v) -> Object* { return static_cast<const M*>(v)->BodyRef().Get(); };
    vt.setBody = [](void* v, Object* b) {
      *static_cast<M*>(v) = b ? M::Wrap(Ref<MapBody<K, V>>(static_cast<MapBody<K, V>*>(b))) : M();
    };
    detail::FillBox<M>(vt);
    return vt;
  }
};

template <class T>
struct ValueTypeTraits<std::vector<T>, std::enable_if_t<!std::is_same_v<T, std::uint8_t>>> {
  static ValueType Make() {
    using V = std::vector<T>;
    ValueType vt;
    vt.kind = ValueKind::Array;
    vt.element = &ValueTypeOf<T>();
    vt.reset = [](void* v, bool) { static_cast<V*>(v)->clear(); };
    vt.count = [](const void* v) { return static_cast<int>(static_cast<const V*>(v)->size()); };
    vt.at = [](void* v, int i) -> void* { return &(*static_cast<V*>(v))[static_cast<std::size_t>(i)]; };
    vt.append = [](void* v) -> void* { return &static_cast<V*>(v)->emplace_back(); };
    detail::FillBox<V>(vt);
    return vt;
  }
};

template <glm::length_t N, class C, glm::qualifier Q>
struct ValueTypeTraits<glm::vec<N, C, Q>> {
  static ValueType Make() {
    static_assert(sizeof(C) == 4, "float and int components only");
    ValueType vt;
    vt.kind = ValueKind::Vector;
    vt.size = static_cast<std::uint8_t>(N);
    vt.isSigned = std::is_integral_v<C>;
    detail::FillBox<glm::vec<N, C, Q>>(vt);
    return vt;
  }
};
template <class C, glm::qualifier Q>
struct ValueTypeTraits<glm::qua<C, Q>> {
  static ValueType Make() {
    ValueType vt;
    vt.kind = ValueKind::Vector;
    vt.size = 4;  // x, y, z, w in storage order
    detail::FillBox<glm::qua<C, Q>>(vt);
    return vt;
  }
};

// Script functions as C++ callables, and C++ events seen from scripts. The bodies
// live with the binding (engine/script/lua_bridge.h) so this header stays free of it.
namespace lua {
template <class R, class... A>
struct FunctionBridge;
template <class R, class... A>
struct EventBridge;
}  // namespace lua

template <class R, class... A>
struct ValueTypeTraits<std::function<R(A...)>> {
  static ValueType Make() {
    ValueType vt;
    vt.kind = ValueKind::Function;
    vt.fromLua = &lua::FunctionBridge<R, A...>::FromLua;
    vt.pushCallable = &lua::FunctionBridge<R, A...>::Push;
    detail::FillBox<std::function<R(A...)>>(vt);
    return vt;
  }
};

template <class R, class... A>
struct ValueTypeTraits<Event<R(A...)>> {
  static ValueType Make() {
    ValueType vt;
    vt.kind = ValueKind::Event;
    vt.eventChange = &lua::EventBridge<R, A...>::Change;
    vt.eventRaise = &lua::EventBridge<R, A...>::Raise;
    vt.eventEmpty = [](const void* v) { return static_cast<const Event<R(A...)>*>(v)->IsEmpty(); };
    return vt;
  }
};

}  // namespace engine

namespace engine::detail {

/// Field copies for templates: references to objects inside the copied tree follow the copy.
template <class T>
void CopyWithRemap(T& dst, const T& src, const Remap&) {
  if constexpr (std::is_copy_assignable_v<T>) dst = src;
}
template <class T>
void CopyWithRemap(Ref<T>& dst, const Ref<T>& src, const Remap& remap) {
  dst = Ref<T>(dynamic_cast<T*>(remap.Map(src.Get())));
}
template <class T>
void CopyWithRemap(Weak<T>& dst, const Weak<T>& src, const Remap& remap) {
  dst = Weak<T>(dynamic_cast<T*>(remap.Map(src.Raw())));
}

/// A boxed script value handed to a parameter taken by value: copied, or moved
/// out when the type cannot be copied (a routine, say).
template <class T>
decltype(auto) PassBoxed(T& v) {
  if constexpr (std::is_copy_constructible_v<T>)
    return static_cast<const T&>(v);
  else
    return std::move(v);
}

/// The constructors that a described class offers, or null where it has none.
template <class C>
constexpr Object* (*CreateFn())() {
  if constexpr (!std::is_abstract_v<C> && std::is_default_constructible_v<C>)
    return [] { return static_cast<Object*>(new C()); };
  else
    return nullptr;
}
template <class C>
constexpr void (*CopyConstructFn())(void*, const void*) {
  if constexpr (std::is_copy_constructible_v<C>)
    return [](void* d, const void* s) { new (d) C(*static_cast<const C*>(s)); };
  else
    return nullptr;
}
template <class C>
constexpr void (*DefaultConstructFn())(void*) {
  if constexpr (std::is_default_constructible_v<C>)
    return [](void* d) { new (d) C(); };
  else
    return nullptr;
}
template <class C>
constexpr void (*DestructFn())(void*) {
  if constexpr (std::is_abstract_v<C>)
    return nullptr;
  else
    return [](void* v) { static_cast<C*>(v)->~C(); };
}

}  // namespace engine::detail
