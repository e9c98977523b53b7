// The match-over banner: over the picture of a victory or a defeat the two heroes'
// cards fly in, glow in their grade's colour, the winner's cheers and the loser's
// falls; a tap (after a second) or the end of the show asks for the result.
#pragma once

#include <cstdint>
#include <string>

#include "engine/anim/clip_player.h"
#include "engine/core/list.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/widgets/button.h"
#include "home/cards/ui_card_star_view.h"
#include "script_host/views/mono_base.h"

namespace Pelorin::Match3::Controllers {
class Match3Controller;
}
namespace Pelorin::Match3::Datas {
class BattleDatas;
class BattleEnd;
}  // namespace Pelorin::Match3::Datas

namespace Pelorin::Match3::Views {

class UIMatchOverTip : public MonoBase {
 public:
  ZIN_SERIALIZED engine::Ref<engine::ClipPlayer> _cardFly;
  ZIN_SERIALIZED engine::Ref<engine::UiImage> _selfCardBg_1;
  ZIN_SERIALIZED engine::Ref<engine::UiImage> _selfCardBg_2;
  ZIN_SERIALIZED engine::Ref<engine::UiImage> _selfCardIcon_1;
  ZIN_SERIALIZED engine::Ref<engine::UiImage> _selfCardIcon_2;
  ZIN_SERIALIZED engine::Ref<UICardStarView> _selfStar;
  ZIN_SERIALIZED engine::Ref<engine::UiImage> _rawImage;
  ZIN_SERIALIZED engine::Ref<engine::UiImage> _optCardBg_1;
  ZIN_SERIALIZED engine::Ref<engine::UiImage> _optCardBg_2;
  ZIN_SERIALIZED engine::Ref<engine::UiImage> _optCardIcon_1;
  ZIN_SERIALIZED engine::Ref<engine::UiImage> _optCardIcon_2;
  ZIN_SERIALIZED engine::Ref<UICardStarView> _optStar;
  ZIN_SERIALIZED engine::Ref<engine::ClipPlayer> _selfCardAnimation;
  ZIN_SERIALIZED engine::Ref<engine::ClipPlayer> _optCardAnimation;
  /// One glow per card grade, by grade value.
  engine::List<engine::Ref<engine::SceneObject>> _selfColorPartical =
      engine::List<engine::Ref<engine::SceneObject>>::New();
  engine::List<engine::Ref<engine::SceneObject>> _optColorPartical =
      engine::List<engine::Ref<engine::SceneObject>>::New();
  ZIN_SERIALIZED engine::Ref<engine::Button> _continue;
  /// Kept for the scripts; the banner does not read it.
  ZIN_SERIALIZED engine::Ref<Datas::BattleEnd> _battleEnd;
  std::int32_t SelfGrade = 0;
  std::int32_t OptGrade = 0;

  void Init() override;
  void Open() override;
  void Close() override;
  void ShowMatchOverTip(std::int32_t SCardID, std::int32_t SSkinId, std::int32_t OpetCardID,
                        std::int32_t OpetSkinId, bool isWin);
  void InitCardView(std::int32_t userCardId, std::int32_t userSkinId, std::int32_t otherCardId,
                    std::int32_t otherSkinId);
  void ShowWin();
  void ShowFail();

  void OnDestroy() override;

 private:
  /// Links the parts a layout left empty by their usual names.
  void FindParts();
  void LoadBanner(bool isWin);
  /// Shows the card picture `name` on both faces of one card.
  void ShowCardPicture(const std::string& name, const engine::Ref<engine::UiImage>& front,
                       const engine::Ref<engine::UiImage>& back);
  void SetGradeBacks(std::int32_t selfGrade, std::int32_t optGrade);
  float OverAni() const;
  void OnContinueClick();
  void Later(float seconds, std::function<void()> action);
  void Outcome(const engine::Ref<engine::ClipPlayer>& winner, const engine::Ref<engine::ClipPlayer>& loser,
               engine::List<engine::Ref<engine::SceneObject>> loserGlows, std::int32_t loserGrade,
               const char* errorFormat);

  // The scene's controller owns the HUD that holds this banner: a back reference.
  engine::Weak<Controllers::Match3Controller> _match3Controller;
  engine::Ref<Datas::BattleDatas> _battleData;
};

}  // namespace Pelorin::Match3::Views
