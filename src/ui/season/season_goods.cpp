/*
 * Turns a good's id into what a cell draws. KindOf and RowOf resolve the id, and the icon, name
 * and fire text are then read from the row. A row may be none: LoadIcon then does nothing and the
 * name comes out empty, so callers can pass on the result of RowOf unchecked. No state is kept
 * between calls.
 */
#include "ui/season/season_goods.h"

#include <charconv>

#include "config/config_resource_loader.h"
#include "core/lurvik_tools.h"
#include "engine/ui/rect_transform.h"

namespace Pelorin::Match3::Views {

using Services::ConfigResourceLoader;

Datas::IdType SeasonGoods::KindOf(std::int32_t id) { return Utilities::Match3Util::GetIdType(id); }

engine::Ref<Datas::IdConfig> SeasonGoods::RowOf(std::int32_t id) {
  return ConfigResourceLoader::Instance()->GetIdConfig(id);
}

void SeasonGoods::LoadIcon(const engine::Ref<engine::UiImage>& image,
                           const engine::Ref<Datas::IdConfig>& row) {
  // An icon that is unset and one that is empty are treated alike: the image keeps its present
  // picture.
  if (!image || !row || !row->icon || row->icon->empty()) return;
  engine::Weak<engine::UiImage> target(image);
  ConfigResourceLoader::Instance()->LoadAssetAsync(engine::Ref<engine::SceneObject>(&image->Owner()),
                                                   Services::AssetType::ConfigImage, *row->icon,
                                                   [target](engine::Ref<engine::Sprite> sprite) {
                                                     if (auto shown = target.Lock(); shown && sprite)
                                                       shown->sprite = sprite;
                                                   });
}

std::string SeasonGoods::Localized(const std::string& key) {
  return Pelorin::Tools::LurvikTools::Instance()->GetLocalizedString(key);
}

std::string SeasonGoods::Name(const engine::Ref<Datas::IdConfig>& row) {
  // A row without a localisation key also gives an empty name.
  if (!row || !row->localizeKey) return {};
  return Localized(*row->localizeKey);
}

// One is not special here: 1 gives "x1".
std::string SeasonGoods::Times(std::int32_t count) { return "x" + std::to_string(count); }

std::string SeasonGoods::FireText(Datas::IdType kind, const engine::Ref<Datas::IdConfig>& row,
                                  std::int32_t count) {
  const std::string param = row && row->param ? *row->param : std::string();
  // The param is printed as it stands, so "5" gives "5 " and the localised word; the count plays
  // no part.
  if (kind == Datas::IdType::Firecount) return param + " " + Localized("reward.onfire.games");
  if (kind != Datas::IdType::Firetime) return {};
  // The row's param is the duration in seconds; a text that is no number reads as 0.
  std::int32_t seconds = 0;
  // Parsing stops at the first character that is no digit, so "3600s" gives 3600. Leading space, a
  // plus sign or a number too big for 32 bits leaves the 0 set above.
  std::from_chars(param.data(), param.data() + param.size(), seconds);
  auto text = Pelorin::Tools::LurvikTools::Instance()->GetDayTimeLeft(seconds);
  // A param of "7200" with a count of 2 gives the text for 7200 seconds followed by " x2"; the
  // duration is not multiplied.
  if (count > 1) text += " x" + std::to_string(count);
  return text;
}

// Returns none without a template, and also when the copy carries no emote component; in that
// second case the copy still stays under the parent. The copy is activated before its Init runs.
engine::Ref<UIExpressionImgItem> SeasonGoods::MakeEmote(const engine::Ref<UIExpressionImgItem>& emoteTemplate,
                                                        const engine::Ref<engine::Transform>& parent,
                                                        std::int32_t id) {
  if (!emoteTemplate) return nullptr;
  auto copy =
      engine::SceneObject::Instantiate(engine::Ref<engine::SceneObject>(&emoteTemplate->Owner()), parent);
  copy->SetActive(true);
  auto emote = copy->GetComponent<UIExpressionImgItem>();
  if (emote) emote->Init(ConfigResourceLoader::Instance()->GetExpressionConfig(id));
  return emote;
}

void SeasonGoods::Show(const engine::Ref<engine::SceneObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

void SeasonGoods::SetSize(const engine::Ref<engine::UiImage>& image, float width, float height) {
  if (!image) return;
  // An object whose transform is not a rectangle keeps its size.
  if (auto rect = engine::RefCast<engine::RectTransform>(image->Owner().GetTransform()))
    rect->SetSizeDelta({width, height});
}

}  // namespace Pelorin::Match3::Views
