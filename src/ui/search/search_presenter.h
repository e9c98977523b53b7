// The scene's search view maker: it creates the versus card under its parent and
// lets it fly the two players' icons. On the search screen it finds its parts by name.
#pragma once

#include "core/singleton.h"
#include "engine/ui/rect_transform.h"

namespace Pelorin::Match3::Views {
class UISearchView;
}

namespace Pelorin::Match3::Presenters {

class SearchPresenter : public Pelorin::Tools::SceneSingleton<SearchPresenter> {
 public:
  ZIN_SERIALIZED engine::Ref<engine::Transform> _searchParent;
  ZIN_SERIALIZED engine::Ref<engine::RectTransform> _userIdText;
  ZIN_SERIALIZED engine::Ref<engine::RectTransform> _userIconImage;
  ZIN_SERIALIZED engine::Ref<engine::RectTransform> _otherIdText;
  ZIN_SERIALIZED engine::Ref<engine::RectTransform> _otherIconImage;
  engine::Ref<Views::UISearchView> uISearchView;

  /// Takes the search screen's parts the layout left unset: the screen itself as the
  /// parent, and both players' icons and names.
  void Awake() override;
  /// Creates the "SearchView" layout under the parent, then initialises and opens it.
  void CreatSearchView();
  void FlyIcon();
};

}  // namespace Pelorin::Match3::Presenters
