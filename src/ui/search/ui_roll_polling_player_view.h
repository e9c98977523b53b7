// The slot-machine roll of the search screen: three long strips of portraits scroll
// down without end while the opponent's label keeps changing to made-up opponents
// whose cups lie near the player's own. When the battle is found the roll ends with
// a short drop of a portrait column and the label settles on the real opponent.
// Its draws come from the general generator, never from the battle's.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/routine/routine.h"
#include "engine/ui/graphics/ui_text.h"
#include "ui/search/ui_roll_strips_view.h"

namespace Pelorin::Match3::Views {

class UIRollPollingPlayerView : public UIRollStripsView {
 public:
  /// The portraits of the end column (its "Icon" children), in order.
  std::vector<engine::Ref<engine::UiImage>> _iconImgs;
  engine::Ref<engine::UiImage> _otherFlagImg;
  engine::Ref<engine::UiText> _otherNameText;
  engine::Ref<engine::UiText> _otherScoreText;
  /// Layout units the strips move per made-up opponent.
  ZIN_SERIALIZED float _offsetY = 250;
  /// Layout units per second.
  ZIN_SERIALIZED float _speed = 2500;
  /// Made-up opponents may be shown.
  bool _isRollingAvailable = false;
  /// Invoked when the end drop completes.
  std::function<void()> OnRollingEnded;

  void Awake() override;

  /// Keeps the opponent label's widgets, then calls back at once.
  void InitRolling(std::function<void()> onComplete, engine::Ref<engine::UiImage> otherFlagImg,
                   engine::Ref<engine::UiText> otherName, engine::Ref<engine::UiText> otherScore);
  void InitRolling4Test();
  /// Restarts the roll from a random first strip.
  void StartRolling();
  /// The end drop: three more made-up opponents, then the real one.
  void EndRolling();
  /// Cancels without a result: forgets `OnRollingEnded`; the strips stay where they are.
  void StopRolling();
  /// Writes the real opponent into the label; without one the drop is cut short.
  void SetOpponent();
  void SetOpponentIcon(engine::Ref<engine::Sprite> iconSprite);

  /// The cups range [low, high) of a made-up opponent for the player's cups.
  static void MadeUpCupsRange(std::int32_t ownCups, std::int32_t& low, std::int32_t& high);

 private:
  void ChangeOpponent();
  engine::Ref<engine::RectTransform> GetNext(std::int32_t curIdx, std::int32_t& nextIdx);
  void StopCTRolling();
  void SetLongSprite(const std::string& name, const engine::Ref<engine::UiImage>& image,
                     std::vector<engine::Ref<engine::Sprite>>& pool);
  ZIN_HIDDEN engine::Routine IERolling();
  void FindParts();
  void ShowLabel(const std::string& name, engine::Ref<engine::Sprite> flag, std::int32_t cups);
};

}  // namespace Pelorin::Match3::Views
