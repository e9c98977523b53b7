/*
 * Finds the play button and the cup progress bar by name, keeping either one that is already
 * assigned.
 */
#include "tutorial/views/ui_tutorial_main_page_view.h"

#include "home/home_parts.h"

namespace Pelorin::Match3::Views {

void UITutorialMainPageView::Awake() {
  if (!_playBtn) _playBtn = HomeParts::Find<engine::Button>(*this, "TrainingPlayButton");
  if (!_cupProgress) _cupProgress = HomeParts::Find<UICupProgressView>(*this, "CupProgress");
}

}  // namespace Pelorin::Match3::Views
