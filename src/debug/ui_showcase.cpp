/*
 * Loads a layout file under a new canvas and brings it to life with a tap counter and two endless
 * tweens. Open builds the screen, looks up the three objects it needs by name, and only then
 * attaches behaviour to them. TapCounter sits on the button and writes to a label elsewhere in the
 * layout.
 */
#include "debug/ui_showcase.h"

#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/graphics/ui_text.h"
#include "engine/ui/layout_file/layout_loader.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/widgets/button.h"

namespace zintaro {

using namespace engine;

namespace {

/// Counts the presses on the button and says so on the label above it.
class TapCounter : public Component {
 public:
  // Weak, so the counter does not keep the label alive; once the label is gone, presses are still
  // counted and logged.
  Weak<UiText> label;
  int taps = 0;

  void Count() {
    ++taps;
    LogFormat(LogLevel::Info, "showcase: Play pressed ({} taps)", taps);
    if (auto l = label.Lock()) l->SetText(fmt::format("Taps: {}  🎉", taps));
  }
};

}  // namespace

bool UiShowcase::Open(const std::filesystem::path& contentRoot) {
  auto root = SceneObject::CreateWith<RectTransform>("Canvas");
  root->AddComponent<Canvas>();
  root->AddComponent<CanvasScaler>();
  LayoutOptions options;
  options.sprites = LayoutLoader::FileSprites(contentRoot);
  Ref<SceneObject> screen;
  // A layout that cannot be read or built throws, and the caller gets a logged false instead of
  // the exception.
  try {
    screen = LayoutLoader::BuildFile("layouts/showcase.lua", contentRoot, root->GetTransform(), options);
  } catch (const std::exception& e) {
    LogException("showcase layout", e);
    return false;
  }
  auto play = screen->GetTransform()->Find("Play");
  auto taps = screen->GetTransform()->Find("Taps");
  auto star = screen->GetTransform()->Find("Star");
  // These names are a contract with the layout file: renaming one there makes Open fail here,
  // before anything is attached.
  if (!play || !taps || !star) {
    Log(LogLevel::Error, "showcase: the layout lacks Play, Taps or Star");
    return false;
  }
  auto counter = play->Owner().AddComponent<TapCounter>();
  counter->label = Weak<UiText>(taps->Owner().GetComponent<UiText>());
  play->Owner().GetComponent<Button>()->onClick.Add(counter.Get(), &TapCounter::Count);

  // The button breathes and the star sways, forever.
  tweens::Scale(play, 1.06f, 0.6f)->SetEase(Ease::InOutSine).SetLoops(Tween::kInfinite, LoopType::Yoyo);
  // Yoyo plays every second loop backwards, so the star takes 1.2 to turn to 8 about z and 1.2 to
  // return, while the button above takes 0.6 each way.
  tweens::LocalRotate(star, {0, 0, 8}, 1.2f)
      ->SetEase(Ease::InOutSine)
      .SetLoops(Tween::kInfinite, LoopType::Yoyo);
  return true;
}

}  // namespace zintaro
