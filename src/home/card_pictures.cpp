#include "home/card_pictures.h"

#include <functional>

#include "core/lurvik_tools.h"
#include "core/pl_debug.h"
#include "engine/assets/assets.h"
#include "engine/ui/layout_file/layout_loader.h"
#include "engine/ui/layout_file/packed_layout_asset.h"

namespace Pelorin::Match3::Tools {

namespace {
// Card art is drawn at the size the largest card shows it.
constexpr glm::ivec2 kCardBackSize{496, 640};
constexpr glm::ivec2 kPortraitSize{416, 512};

engine::Ref<engine::Sprite> Draw(const std::string& file, glm::ivec2 size) {
  if (!engine::Assets::IsInitialised()) return nullptr;
  static const auto sprites = engine::PackedLayoutAsset::PackSprites();
  engine::SpriteRequest request;
  request.address = "art/home/" + file + ".svg";
  request.size = size;
  return sprites(request);
}
}  // namespace

engine::Ref<engine::Sprite> CardPictures::GradeBack(std::int32_t grade) {
  if (grade < 0 || grade > 4) return nullptr;
  return Draw("GradeBack_" + std::to_string(GradeBackNumber(grade)), kCardBackSize);
}

engine::Ref<engine::Sprite> CardPictures::CardImage(const std::string& name) {
  if (name.empty()) return nullptr;
  auto sprite = Draw(name, kPortraitSize);
  if (!sprite) Pelorin::Tools::PLDebug::LogWarning("LoadAsset Failed->" + name);
  return sprite;
}

std::string CardPictures::CardName(const Datas::CardConfig& card) {
  return Pelorin::Tools::LurvikTools::Instance()->GetLocalizedString(card.name.value_or(""));
}

}  // namespace Pelorin::Match3::Tools
