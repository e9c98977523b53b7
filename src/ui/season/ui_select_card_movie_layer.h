// The card page's offer of a free card for a watched rewarded advert: a few cards, one
// picked at a time with its watch button; a watched advert claims the picked card,
// which flies into the collection. The offer is taken at most once: it is emptied as
// soon as an advert has been watched.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/widgets/button.h"
#include "home/cards/ui_card_view.h"

namespace Pelorin::Match3::Views {

class UISelectCardMovieLayer : public engine::Component {
 public:
  /// The advert's placement and the location reported with it.
  ZIN_HIDDEN static constexpr const char* kPlacement = "Freecard";
  ZIN_HIDDEN static constexpr const char* kLocation = "UISelectCardMovieLayer";
  /// Seconds the close button stays hidden after the offer shows.
  static constexpr float kCloseDelay = 2.0f;
  /// The claim's kind for a watched advert's card.
  static constexpr std::int32_t kCardClaim = 2;

  std::vector<engine::Ref<UICardView>> _cardPanel;
  std::vector<engine::Ref<engine::Button>> _btnMovies;
  engine::Ref<engine::Button> _btnClose;
  engine::Ref<engine::Transform> _startTranfore;
  std::int32_t chIndex = -1;

  void Init();
  void ReSetMovieBtn();
  void Show();
  void OnClickChooseIdx(std::int32_t idx);
  void OnClickWatchMovie(std::int32_t idx);
  void FinishFly();
  void Close();

 private:
  void ShowWatchButton(std::int32_t idx);
  void Claim(std::int32_t idx);
  std::string NewAdId();
  bool Shown(std::int32_t idx) const;
};

}  // namespace Pelorin::Match3::Views
