/*
 * Builds a special element object from its type by searching a fixed table that pairs types with
 * maker functions. A type without a row gives null, so callers must check the result.
 */
#include "board/modes/unusual_registry.h"

#include "board/modes/cover_elements.h"
#include "board/modes/creation_elements.h"
#include "board/modes/refill_elements.h"
#include "engine/script/patch.h"

namespace Pelorin::Match3::Tools {

namespace {

using Types::UnusualType;

struct ElementClass {
  UnusualType type;
  engine::Ref<BaseUnusualElement> (*make)();
};

// One plain function per class, so that its address fits the table's pointer type.
template <class E>
engine::Ref<BaseUnusualElement> Make() {
  return engine::MakeRef<E>();
}

// A new element class needs a row here, or Create returns null for its type; if a type stood
// twice, the first row would win.
const ElementClass kElementClasses[] = {
    {UnusualType::Crown, &Make<UnusualCrown>},
    {UnusualType::Vine, &Make<UnusualVine>},
    {UnusualType::Monster, &Make<UnusualMonster>},
    {UnusualType::Treasure, &Make<UnusualTreasure>},
    {UnusualType::Bean, &Make<UnusualBean>},
    {UnusualType::Crystal, &Make<UnusualCrystal>},
    {UnusualType::DoubleScore, &Make<UnusualDoubleScore>},
    {UnusualType::Rainbow, &Make<UnusualRainbow>},
    {UnusualType::Bullseye, &Make<UnusualBullseye>},
    {UnusualType::Arrow, &Make<UnusualArrow>},
    {UnusualType::ExtraMove, &Make<UnusualExtraMove>},
};

}  // namespace

engine::Ref<BaseUnusualElement> UnusualRegistry::Create(UnusualType unusualType) {
  PATCHABLE_STATIC(UnusualRegistry, Create, unusualType);
  for (const auto& element : kElementClasses)
    if (element.type == unusualType) return element.make();
  return nullptr;
}

}  // namespace Pelorin::Match3::Tools
