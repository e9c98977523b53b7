/*
 * Turns a runtime type identity into a readable dotted name, whole or cut to its last part, for
 * the singletons' log lines and object names.
 */
#include "core/singleton.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace Pelorin::Tools {

std::string FullTypeName(const std::type_info& type) {
  int status = 0;
  // `__cxa_demangle` allocates with malloc, so the buffer must go back through free.
  std::unique_ptr<char, decltype(&std::free)> demangled(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
  std::string name = status == 0 && demangled ? demangled.get() : type.name();
  for (std::size_t at = name.find("::"); at != std::string::npos; at = name.find("::", at + 1))
    name.replace(at, 2, ".");
  return name;
}

std::string ShortTypeName(const std::type_info& type) {
  std::string full = FullTypeName(type);
  const auto dot = full.rfind('.');
  return dot == std::string::npos ? full : full.substr(dot + 1);
}

}  // namespace Pelorin::Tools
