/*
 * Keeps an item's selected flag, storing it before the listeners hear the new value.
 */
#include "ui/profile/change_avata_data.h"

namespace Pelorin::Match3::Datas {

void ChangeAvataData::Selected(bool value) {
  if (_selected == value) return;
  _selected = value;
  if (selectedChanged) selectedChanged(value);
}

}  // namespace Pelorin::Match3::Datas
