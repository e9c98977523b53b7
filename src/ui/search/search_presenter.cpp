/*
 * Awake completes the references that the layout left unset, CreatSearchView builds the card, and
 * FlyIcon then animates it between the two icons. FlyIcon has no effect until a card has been
 * created.
 */
#include "ui/search/search_presenter.h"

#include "config/battle_resource_loader.h"
#include "engine/script/patch.h"
#include "ui/search/ui_search_view.h"

namespace Pelorin::Match3::Presenters {

namespace {

void FindRect(engine::Transform& root, engine::Ref<engine::RectTransform>& part, const char* path) {
  // A reference set in the layout wins over the search by name. A path that is not found leaves
  // the part null without any report.
  if (part) return;
  if (const auto found = root.Find(path)) part = found->Owner().GetComponent<engine::RectTransform>();
}

}  // namespace

void SearchPresenter::Awake() {
  PATCHABLE(Awake);
  SceneSingleton::Awake();
  const auto root = GetTransform();
  if (!_searchParent) _searchParent = root;
  FindRect(*root, _userIconImage, "Panel/User/Icon");
  FindRect(*root, _userIdText, "Panel/User/Name");
  FindRect(*root, _otherIconImage, "Panel/Roll");
  FindRect(*root, _otherIdText, "Panel/Other/Name");
}

void SearchPresenter::CreatSearchView() {
  PATCHABLE(CreatSearchView);
  const auto parent = _searchParent ? _searchParent : GetTransform();
  const auto view = Services::BattleResourceLoader::Instance()->CreateUI("SearchView", parent);
  // The member is overwritten even on failure: a layout that is missing or lacks the component
  // leaves it null, and an earlier card is no longer reachable through it.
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
