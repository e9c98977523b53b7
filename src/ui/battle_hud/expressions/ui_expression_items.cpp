/*
 * Fills the chooser's items from a config row: finds the parts the layout left unlinked, shows a
 * picture, a figure or a phrase, then wires the button. Both Init methods end in ReportTaps, which
 * passes the row's id to OnclickExpItem on a tap; the default expression stops short of it.
 */
#include "ui/battle_hud/expressions/ui_expression_items.h"

#include "config/config_resource_loader.h"
#include "core/lurvik_tools.h"
#include "engine/scene/scene_object.h"
#include "engine/script/patch.h"
#include "engine/ui/rect_transform.h"

namespace Pelorin::Match3::Views {

namespace {
/// Where the default expression's picture sits in its item.
constexpr glm::vec2 kDefaultPicturePos{0.0f, 9.0f};
// An empty path means the root itself; a field the layout has linked is left alone.
template <class T>
void FindIfMissing(engine::Ref<T>& field, engine::SceneObject& root, const char* path) {
  if (field) return;
  auto found = *path ? root.GetTransform()->Find(path) : root.GetTransform();
  if (found) field = found->Owner().template GetComponent<T>();
}
}  // namespace

// Clears earlier listeners first, so an item filled with 901 and then 902 reports 902 once per
// tap. The callback is read at tap time, so it may be set after Init.
void UIExpressionItemBase::ReportTaps(const engine::Ref<engine::Button>& button, std::int32_t id) {
  if (!button) return;
  engine::Weak<UIExpressionItemBase> weak(this);
  button->onClick.Clear();
  button->onClick.Add([weak, id] {
    if (auto item = weak.Lock(); item && item->OnclickExpItem) item->OnclickExpItem(id);
  });
}

void UIExpressionImgItem::Init(engine::Ref<Datas::ExpressionConfig> config) {
  PATCHABLE(Init, config);
  _expressionConfig = config;
  FindIfMissing(_chioseExpressionImg, Owner(), "Image");
  FindIfMissing(_chioseThisBtn, Owner(), "");
  // Without a picture there is no place for the figure either, so the button is left unwired.
  if (!config || !_chioseExpressionImg) return;
  const bool isDefault = config->id == kDefaultExpression;
  if (config->icon && !config->icon->empty()) {
    if (isDefault) {
      _chioseExpressionImg->sprite =
          Services::ConfigResourceLoader::Instance()->GetDefaultImage(*config->icon);
      if (auto rect = engine::RefCast<engine::RectTransform>(_chioseExpressionImg->Owner().GetTransform()))
        rect->SetAnchoredPosition(kDefaultPicturePos);
    }
    _chioseExpressionImg->SetNativeSize();
  }
  if (isDefault) return;  // a still picture: no figure, no tap
  // The picture's place holds the figure instead.
  _chioseExpressionImg->SetEnabled(false);
  // The figure is given the picture's transform, so only the image is disabled, not its object.
  _spine = Services::ConfigResourceLoader::Instance()->GetExpressionSpine(
      config->id, _chioseExpressionImg->Owner().GetTransform());
  ReportTaps(_chioseThisBtn, config->id);
}

void UIExpressionTextItem::Init(engine::Ref<Datas::ExpressionConfig> config) {
  PATCHABLE(Init, config);
  _expressionConfig = config;
  FindIfMissing(_chioseExpressionText, Owner(), "Text");
  FindIfMissing(_chioseThisBtn, Owner(), "");
  if (!config) return;
  std::string text = config->info.value_or("");
  // The row's own text stays unless a key exists and yields a real translation.
  if (auto row = Services::ConfigResourceLoader::Instance()->GetIdConfig(config->id);
      row && row->localizeKey) {
    auto localised = ::Pelorin::Tools::LurvikTools::Instance()->GetLocalizedString(*row->localizeKey);
    // A key without a translation comes back as itself: the phrase is shown instead.
    if (!localised.empty() && localised != *row->localizeKey) text = std::move(localised);
  }
  if (_chioseExpressionText) _chioseExpressionText->SetText(text);
  ReportTaps(_chioseThisBtn, config->id);
}

}  // namespace Pelorin::Match3::Views
