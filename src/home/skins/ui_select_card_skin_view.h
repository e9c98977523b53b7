// The skin selection of the card select page: a carousel of the chosen card's skins,
// a button that equips the selected skin through the server and one that opens the
// card's offers. It works on one card cell at a time.
#pragma once

#include <cstdint>
#include <vector>

#include "config/config_resource_loader.h"
#include "core/lurvik_tools.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/graphics/ui_text.h"
#include "engine/ui/widgets/button.h"
#include "home/cards/ui_card_display_view.h"
#include "home/skins/scroll_view.h"
#include "home/skins/ui_skin_btn_controller.h"
#include "net/http_service.h"
#include "script_host/views/mono_base.h"

namespace Pelorin::Match3::Types {
enum class TabDirection : std::int32_t { Right = 0, Left = 1 };
}

namespace Pelorin::Match3::Views {

class UISelectCardSkinView : public MonoBase {
 public:
  engine::Ref<engine::UiImage> _uiRoleImg;
  engine::Ref<engine::UiText> _uiSkinName;
  engine::Ref<ScrollView> _uiScrollView;
  engine::Ref<engine::Button> _uiLeftSkinBtn;
  engine::Ref<engine::Button> _uiRightSkinBtn;
  engine::Ref<engine::Button> _uiSelectSkinBtn;
  engine::Ref<engine::Button> _uiBuyBtn;
  engine::Ref<UISkinBtnController> _uISkinBtnController;
  engine::Ref<engine::SceneObject> _uiIsSelectImg;
  engine::Ref<engine::SceneObject> _uiLockNode;

  engine::Ref<UICardDisplayView> _uICardDisplayView;
  std::vector<engine::Ref<Datas::SkinConfig>> _skinList;
  std::int32_t selectIndex = 0;
  engine::Ref<Datas::SkinConfig> selectSkiinConfig;
  std::int32_t _selectSkinID = 0;
  bool _selectskin = false;
  std::int32_t _useSkinIndex = 0;
  engine::Ref<Services::ConfigResourceLoader> configLoader;
  engine::Ref<Pelorin::Tools::LurvikTools> _lurvikTools;
  engine::Ref<Services::HttpService> _httpService;

  void Awake() override;
  void Init() override;
  void SelectCard(engine::Ref<UICardDisplayView> cardView);
  void ResetSkinView(engine::Ref<Datas::CardConfig> card);
  void SelectSkin(std::int32_t index);
  void OnSelectionChanged(std::int32_t index);
  void OnCardViewSelectSkin(std::int32_t idx);
  void ChangeSkinView(Types::TabDirection direction);
  void UseSkin(std::int32_t cardId, std::int32_t skinId);
  void Destroy();
  void OnDestroy() override;

 private:
  void FindParts();
  void OnUseSkinAnswered(const engine::Ref<Datas::CardCommodity>& card);
  bool _wired = false;
};

}  // namespace Pelorin::Match3::Views
