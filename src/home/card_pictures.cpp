#include "home/card_pictures.h"

#include <functional>
#include <map>
#include <set>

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

/// A picture is shared while a view shows it and goes with the last one: held for
/// ever, the home page's fifty-odd cards (some 40 MB of pixels) would stay in memory
/// through every battle.
std::map<std::string, engine::Weak<engine::Sprite>>& Drawn() {
  static std::map<std::string, engine::Weak<engine::Sprite>> drawn;
  return drawn;
}

/// Pictures the content lacks: asked once, so that their error is written once.
std::set<std::string>& Missing() {
  static std::set<std::string> missing;
  return missing;
}

engine::Ref<engine::Sprite> Draw(const std::string& file, glm::ivec2 size) {
  if (!engine::Assets::IsInitialised() || Missing().contains(file)) return nullptr;
  auto& drawn = Drawn()[file];
  if (auto sprite = drawn.Lock()) return sprite;
  engine::SpriteRequest request;
  request.address = "art/home/" + file + ".svg";
  request.size = size;
  auto sprite = engine::PackedLayoutAsset::PackSprites()(request);
  if (!sprite) Missing().insert(file);
  drawn = sprite;
  return sprite;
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
