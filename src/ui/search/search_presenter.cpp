#include "ui/search/search_presenter.h"

#include "config/battle_resource_loader.h"
#include "engine/script/patch.h"
#include "ui/search/ui_search_view.h"

namespace Pelorin::Match3::Presenters {

void SearchPresenter::CreatSearchView() {
  PATCHABLE(CreatSearchView);
  const auto parent = _searchParent ? _searchParent : GetTransform();
  const auto view = Services::BattleResourceLoader::Instance()->CreateUI("SearchView", parent);
  uISearchView = view ? view->GetComponent<Views::UISearchView>() : nullptr;
  if (!uISearchView) return;
  uISearchView->Init();
  uISearchView->Open();
}

void SearchPresenter::FlyIcon() {
  PATCHABLE(FlyIcon);
  if (uISearchView) uISearchView->FlyIcon(_userIconImage, _otherIconImage);
}

}  // namespace Pelorin::Match3::Presenters
