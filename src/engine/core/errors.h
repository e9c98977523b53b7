// The programming errors that the engine raises in every build. The frame loop
// catches them around each callback, logs them with the place, and goes on.
#pragma once

#include <stdexcept>
#include <string>

namespace engine {

/// Following an empty reference (a null `Ref`, a dead `Weak`).
class NullReferenceError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

/// An index outside a list, an array or a string.
class IndexOutOfRangeError : public std::out_of_range {
 public:
  using std::out_of_range::out_of_range;
};

/// An engine call on a scene object or component that has been destroyed.
class DestroyedObjectError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

/// A caller broke a documented precondition (an empty name, a bad value).
class ArgumentError : public std::invalid_argument {
 public:
  using std::invalid_argument::invalid_argument;
};

/// An argument outside its allowed range; names the parameter.
class ArgumentOutOfRangeError : public ArgumentError {
 public:
  ArgumentOutOfRangeError(std::string paramName, const std::string& message)
      : ArgumentError(message), _paramName(std::move(paramName)) {}
  const std::string& ParamName() const noexcept { return _paramName; }

 private:
  std::string _paramName;
};

[[noreturn]] void ThrowNullReference(const char* what);
[[noreturn]] void ThrowIndexOutOfRange(long long index, long long count);

}  // namespace engine
