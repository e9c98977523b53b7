/*
 * Fills the play-mode panels' small widgets and flashes them when a number moves. A column panel
 * creates its labels from a template and gathers them into a list; later updates address that list
 * by index, so they reach nothing until Init has run. A score item picks its picture by colour at
 * Init, then compares each new score with the stored one to choose its tint. Delayed work holds
 * weak references, so a widget destroyed meanwhile is skipped.
 */
#include "ui/battle_hud/ui_mode_widgets.h"

#include <algorithm>
#include <string>

#include "core/lurvik_tools.h"
#include "core/pl_debug.h"
#include "engine/core/type_info.h"
#include "engine/script/patch.h"
#include "engine/tween/tweens.h"

namespace Pelorin::Match3::Views {

using Pelorin::Tools::PLDebug;

namespace {
constexpr std::int32_t kMaxMultiple = 10;
// Board columns are 1.44 world units wide with 0.08 between them; labels sit in
// canvas units, 100 to a world unit.
constexpr float kColumnPitch = 1.52f;
constexpr float kCanvasPerWorld = 100.0f;
constexpr float kFlashStagger = 0.1f;
constexpr float kFadeDelay = 0.8f;
constexpr float kFadeSeconds = 1.0f;

// Looks the member's name up in the engine's type info; without type info or a matching member it
// gives the number as text, so the log still tells the value.
std::string ColorName(Types::ColorType color) {
  if (const auto* type = engine::TypeInfo::Of(typeid(Types::ColorType)))
    for (const auto& member : type->enumValues)
      if (member.value == static_cast<std::int64_t>(color)) return std::string(member.name);
  return std::to_string(static_cast<std::int32_t>(color));
}
}  // namespace

void UIModeMultipleArrow::SetMultiple(std::int32_t value) {
  PATCHABLE(SetMultiple, value);
  // Capped before the comparison, so going from 10 to 12 counts as no change and nothing flashes.
  // A 0 on a fresh label returns as well, since 0 is the starting value.
  value = std::min(value, kMaxMultiple);
  if (value == _multiple) return;
  // The first value a label gets does not flash.
  if (_multiple != 0 && _animation) {
    _animation->Stop();
    _animation->Play("Default");
  }
  _multiple = value;
  if (_multipleTxt) _multipleTxt->SetText("x" + std::to_string(value));
}

void UIModeColumnMania::Init(engine::List<std::int32_t> columns) {
  PATCHABLE(Init, columns);
  if (!columns || !_content || !_multipleArrowPre) return;
  const std::int32_t n = columns.Count();
  if (n <= 0) return;
  // Centred on the board: -(n - 1) / 2 column pitches left of the middle.
  float x = -static_cast<float>(n - 1) * 0.5f * kColumnPitch;
  // With 3 columns x runs -1.52, 0, 1.52, which puts the labels at -152, 0 and 152 canvas units.
  for (std::int32_t i = 0; i < n; ++i) {
    auto label = engine::SceneObject::Instantiate(_multipleArrowPre, _content);
    if (!label) continue;
    auto t = label->GetTransform();
    const glm::vec3 local = t->LocalPosition();
    t->SetLocalPosition(glm::vec3(kCanvasPerWorld * x, local.y, local.z));
    if (auto arrow = label->GetComponent<UIModeMultipleArrow>()) arrow->SetMultiple(columns[i]);
    x += kColumnPitch;
  }
  _multipleArrows.Clear();
  for (const auto& arrow : _content->Owner().GetComponentsInChildren<UIModeMultipleArrow>(false))
    _multipleArrows.Add(arrow);
}

void UIModeColumnMania::UpdateMultiple(engine::List<std::int32_t> columns) {
  PATCHABLE(UpdateMultiple, columns);
  if (!columns) return;
  // A mode that reports more columns than it built labels for must not read past them.
  const std::int32_t n = std::min(columns.Count(), _multipleArrows.Count());
  if (columns.Count() > n)
    PLDebug::LogWarning("UIModeColumnMania: " + std::to_string(columns.Count() - n) +
                        " columns have no label");
  for (std::int32_t i = 0; i < n; ++i)
    if (_multipleArrows[i]) _multipleArrows[i]->SetMultiple(columns[i]);
}

void UIModeItemWrapper::Init(std::int32_t score, Types::ColorType colorType) {
  PATCHABLE(Init, score, colorType);
  ColorType = colorType;
  Score = score;
  if (_scoreTxt) _scoreTxt->SetText(std::to_string(score));
  // `Color1` gives index 0. A colour outside the sprite list is logged and the picture stays as it
  // was, though score and text are already set.
  const std::int32_t index =
      static_cast<std::int32_t>(colorType) - static_cast<std::int32_t>(Types::ColorType::Color1);
  if (!_itemSprites || index < 0 || index >= _itemSprites.Count()) {
    PLDebug::LogError("UIModeItemWrapper: " + std::to_string(score) + " ColorType: " + ColorName(colorType));
    return;
  }
  if (_itemImg) _itemImg->sprite = _itemSprites[index];
}

void UIModeItemWrapper::SetScore(std::int32_t score, std::int32_t idx) {
  PATCHABLE(SetScore, score, idx);
  // A stored 0 counts as no score yet, so the move away from it does not flash. With `idx` 3 the
  // clip starts 0.3 s later.
  if (Score != 0 && score != Score) {
    engine::Weak<UIModeItemWrapper> weak(this);
    Pelorin::Tools::LurvikTools::Instance()->DOLateExec(static_cast<float>(idx) * kFlashStagger, [weak] {
      auto item = weak.Lock();
      if (!item || !item->_animation) return;
      item->_animation->Stop();
      item->_animation->Play("Default");
    });
    if (_scoreTxt) {
      // The tint appears at once, waits 0.8 s and then fades to white over 1 s.
      _scoreTxt->color = score > Score ? _green : _red;
      engine::Weak<engine::UiText> text(_scoreTxt);
      auto fade =
          engine::tweens::To<glm::vec4>([text] { return text ? text.Lock()->color : glm::vec4(1.0f); },
                                        [text](glm::vec4 c) {
                                          if (auto t = text.Lock()) t->color = c;
                                        },
                                        glm::vec4(1.0f), kFadeSeconds);
      fade->SetDelay(kFadeDelay);
    }
  }
  // Stored only now, because the checks and the tint above need the old score.
  Score = score;
  if (_scoreTxt) _scoreTxt->SetText(std::to_string(score));
}

}  // namespace Pelorin::Match3::Views
