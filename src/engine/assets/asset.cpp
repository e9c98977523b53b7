/*
 * Derives an asset's name from its address and records the address, name and kind on it.
 */
#include "engine/assets/asset.h"

namespace engine {

std::string Asset::NameOf(std::string_view address) {
  const auto slash = address.find_last_of('/');
  std::string_view last = slash == std::string_view::npos ? address : address.substr(slash + 1);
  const auto dot = last.find('.');
  // Cuts at the first dot: "ui/a.b.lua" gives "a", while ".cfg" stays whole.
  return std::string(dot == std::string_view::npos || dot == 0 ? last : last.substr(0, dot));
}

void Asset::SetOrigin(std::string address, std::string kind) {
  _name = NameOf(address);
  _address = std::move(address);
  _kind = std::move(kind);
}

}  // namespace engine
