// The self-contained roll of portraits: it loads its own portrait atlas, dresses its
// three strips and its end column from it, scrolls without an opponent label, and on
// `StopRolling` drops the column and reports through `OnRollingStopped`. Its scrolling
// keeps going while its object is inactive; its draws come from the general generator.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/routine/routine.h"
#include "ui/search/ui_roll_strips_view.h"

namespace Pelorin::Match3::Views {

// Its strips are put in roll order by `InitRolling`, and its portraits are the loaded
// atlas's pictures.
class UIRollPollingPlayerView2 : public UIRollStripsView {
 public:
  /// Layout units per second.
  ZIN_SERIALIZED float _speed = 3000;
  /// Invoked when the end drop completes.
  std::function<void()> OnRollingStopped;

  void Awake() override;

  /// Loads the portrait atlas and dresses the strips and the column from it, then calls
  /// back; when the atlas cannot be loaded nothing further happens.
  void InitRolling(std::function<void()> onComplete);
  void InitRolling4Test();
  /// Restarts the scrolling from a random first strip.
  void StartRolling();
  /// The end drop; 0.2 s later the scrolling stops where it is.
  void StopRolling();

 private:
  engine::Ref<engine::RectTransform> GetNext(std::int32_t curIdx, std::int32_t& nextIdx);
  void StopCTRolling();
  void SetLongSprite(const std::string& name, const engine::Ref<engine::UiImage>& image,
                     std::vector<engine::Ref<engine::Sprite>>& pool);
  void DressFromAtlas(std::vector<engine::Ref<engine::Sprite>> sprites);
  void FindParts();
  ZIN_HIDDEN static engine::Routine IERolling(engine::Weak<UIRollPollingPlayerView2> weak);
};

}  // namespace Pelorin::Match3::Views
