/*
 * Builds a scene entirely in code to show the custom interface controls together. Open registers
 * Build under the scene's name and loads that scene; Build then creates the canvas and hangs each
 * control beneath it. Box, Text and Fill are the shared steps for placing an object and giving it
 * a caption or a colour. Controls that read their settings on activation are assembled while
 * inactive and switched on last.
 */
#include "debug/ui_controls_showcase.h"

#include <string>
#include <vector>

#include "engine/render/image.h"
#include "engine/render/sprite_atlas.h"
#include "engine/render/texture.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/graphics/ui_text.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/widgets/scroll_rect.h"
#include "script_host/ui_controls/curve_text_effect.h"
#include "script_host/ui_controls/layout_fitters.h"
#include "script_host/ui_controls/text_hyperlink.h"
#include "script_host/ui_controls/ui_atlas_image.h"
#include "script_host/ui_controls/ui_page_view.h"

namespace Pelorin::Match3::Views {
namespace {

using engine::RectTransform;
using engine::Ref;
using engine::SceneObject;

// Open uses this one name both to register the scene and to load it, so the two calls cannot drift
// apart.
constexpr const char* kScene = "UIControlsShowcase";

/// A rectangle under `parent`, centred at `centre` (canvas units from the middle).
Ref<SceneObject> Box(const std::string& name, const Ref<SceneObject>& parent, glm::vec2 centre,
                     glm::vec2 size) {
  auto object = SceneObject::CreateWith<RectTransform>(name, parent->GetTransform());
  auto rect = engine::RefCast<RectTransform>(object->GetTransform());
  rect->SetSizeDelta(size);
  rect->SetAnchoredPosition(centre);
  return object;
}

// The label type is a parameter so that the hyperlink text gets the same styling as a plain label.
// A type used here must offer the same settings, alignment and text calls as UiText.
template <class Label = engine::UiText>
Ref<Label> Text(const Ref<SceneObject>& object, const std::string& text, float size, glm::vec4 colour) {
  auto label = object->AddComponent<Label>();
  // This is a copy, so the changes below reach the label only through SetSettings.
  auto settings = label->Settings();
  settings.fontSize = size;
  settings.bold = true;
  settings.outlineWidth = 4;
  // Channels go from the 0 to 1 range to whole bytes, cutting the fraction: 0.82 becomes 209. The
  // alpha passed in is ignored and the text is always opaque.
  settings.color =
      engine::Color32(static_cast<std::uint8_t>(colour.r * 255), static_cast<std::uint8_t>(colour.g * 255),
                      static_cast<std::uint8_t>(colour.b * 255), 255);
  label->SetSettings(settings);
  label->SetAlignment(engine::HorizontalAlign::Center, engine::VerticalAlign::Middle);
  label->SetText(text);
  return label;
}

Ref<engine::UiImage> Fill(const Ref<SceneObject>& object, glm::vec4 colour) {
  auto image = object->AddComponent<engine::UiImage>();
  image->color = colour;
  return image;
}

// Six discs of the item colours, one a frame.
Ref<engine::SpriteAtlas> Discs() {
  const engine::Color32 colours[] = {{235, 64, 52, 255}, {245, 166, 35, 255}, {248, 231, 28, 255},
                                     {80, 200, 90, 255}, {50, 140, 235, 255}, {160, 90, 220, 255}};
  std::vector<engine::SpriteAtlas::Entry> entries;
  for (int i = 0; i < 6; ++i) {
    engine::Image disc(64, 64);
    // The centre 31.5 lies midway between pixels 31 and 32, which keeps the disc symmetric. On the
    // middle rows x = 2 is inside (29.5 squared plus 0.25 is 870.5, under 900) and x = 1 is
    // outside, leaving a margin of two pixels. Pixels outside the disc are not written.
    for (int y = 0; y < 64; ++y)
      for (int x = 0; x < 64; ++x)
        if ((x - 31.5f) * (x - 31.5f) + (y - 31.5f) * (y - 31.5f) < 30.0f * 30.0f)
          disc.SetPixel(x, y, colours[i]);
    // The names run from disc_0 to disc_5 and must agree with the prefix and end index that Build
    // gives the animation.
    entries.push_back({"disc_" + std::to_string(i), std::move(disc)});
  }
  return engine::SpriteAtlas::Pack("showcase_discs", std::move(entries));
}

void Pager(const Ref<SceneObject>& canvas) {
  auto view = Box("Pager", canvas, {0, -560}, {900, 360});
  // The view stays inactive until the scroll rect and the pager both have their content, so
  // neither becomes active with an empty reference.
  view->SetActive(false);
  Fill(view, {0.1f, 0.1f, 0.25f, 1});
  auto content = Box("Content", view, {0, 0}, {900, 360});
  auto contentRect = engine::RefCast<RectTransform>(content->GetTransform());
  // The content hangs from the left edge of the view with its pivot on that edge, so page
  // positions can be counted rightwards from zero.
  contentRect->SetAnchors({0, 0}, {0, 1});
  contentRect->SetPivot({0, 0.5f});
  const glm::vec4 colours[] = {{0.95f, 0.45f, 0.3f, 1}, {0.3f, 0.75f, 0.45f, 1}, {0.35f, 0.5f, 0.95f, 1}};
  for (int i = 0; i < 3; ++i) {
    // Each page has a slot 900 wide, the width of the view, with its centre at 450, 1350 or 2250.
    // At 860 wide, a page leaves 20 free on each side of its slot, so neighbours stand 40 apart.
    auto page = Box("Page" + std::to_string(i + 1), content, {450.0f + 900.0f * i, 0}, {860, 320});
    auto pageRect = engine::RefCast<RectTransform>(page->GetTransform());
    // Box places a page relative to its anchors, so they move to the content's left middle to make
    // the x above a distance from the left edge.
    pageRect->SetAnchors({0, 0.5f}, {0, 0.5f});
    Fill(page, colours[i]);
    Text(Box("Caption", page, {0, 0}, {800, 200}), "Page " + std::to_string(i + 1), 90, {1, 1, 1, 1});
  }
  auto scroll = view->AddComponent<engine::ScrollRect>();
  scroll->content = contentRect;
  scroll->vertical = false;
  // The pager and the scroll rect must share the same content, since both work on the one strip of
  // pages.
  auto pager = view->AddComponent<OrlamEngine::UI::UIPageView>();
  pager->content = contentRect;
  view->SetActive(true);
}

bool Build(engine::Scene&) {
  auto canvas = SceneObject::CreateWith<RectTransform>("Canvas");
  canvas->AddComponent<engine::Canvas>();
  Fill(Box("Background", canvas, {0, 0}, {1080, 1920}), {0.16f, 0.12f, 0.36f, 1});

  auto title = Box("Title", canvas, {0, 700}, {1000, 300});
  Text(title, "Zintaro Arena", 120, {1.0f, 0.82f, 0.25f, 1});
  title->AddComponent<OrlamEngine::UI::CurveTextEffect>()->CurveScale = 3;

  auto link = Box("Rules", canvas, {0, 330}, {760, 300});
  Text<OrlamEngine::UI::TextHyperlink>(
      link,
      "Before you play, read <a href=https://zintaro.example/rules>the rules of the arena and the shop</a>.",
      54, {1, 1, 1, 1});

  auto animation = Box("Animation", canvas, {-250, 20}, {200, 200});
  // Inactive while the atlas, prefix, end index and play mode are set, so that the animation is
  // complete when it is activated below.
  animation->SetActive(false);
  auto frames = animation->AddComponent<OrlamEngine::UI::UIAtlasImageAnimation>();
  frames->m_SpriteAtlas = Discs();
  frames->spriteNamePrefix = "disc_";
  frames->spriteEndIndex = 5;
  frames->playMode = OrlamEngine::UI::UIAtlasImageAnimationMode::Pingpong;
  animation->SetActive(true);

  auto bar = Box("Progress", canvas, {150, 20}, {520, 80});
  Fill(bar, {0.05f, 0.05f, 0.15f, 1});
  // At 500 by 60 inside a bar of 520 by 80, the fill leaves a border of 10 on every side.
  auto fill = Box("Fill", bar, {0, 0}, {500, 60});
  auto progress = bar->AddComponent<UISlicedProgressView>();
  progress->_progressImg = Fill(fill, {0.3f, 0.85f, 0.4f, 1});
  progress->_progressImg->sprite = engine::Sprite::Create(engine::Texture::White());
  progress->_progressImg->type = engine::UiImage::Type::Filled;
  progress->_progressImg->fillMethod = engine::UiImage::FillMethod::Horizontal;
  // Called after the image has its sprite, type and fill method, so the progress is applied to a
  // finished image.
  progress->SetProgress(0.65f, false);

  Pager(canvas);
  // The start-up screen stays over every scene; the showcase shows only without it.
  if (auto ui = SceneObject::Find("UIRoot")) ui->SetActive(false);
  return true;
}

}  // namespace

// Registration comes first because the load finds the scene by its name. The result is that of the
// load.
bool UIControlsShowcase::Open() {
  engine::SceneManager::RegisterScene(kScene, &Build);
  return engine::SceneManager::LoadScene(kScene);
}

}  // namespace Pelorin::Match3::Views
