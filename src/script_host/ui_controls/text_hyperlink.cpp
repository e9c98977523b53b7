#include "script_host/ui_controls/text_hyperlink.h"

#include <algorithm>
#include <regex>

#include "engine/input/touch_input.h"
#include "engine/platform/open_url.h"
#include "engine/platform/random.h"
#include "engine/scene/scene_object.h"
#include "engine/script/patch.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/pointer_event_data.h"
#include "engine/ui/rect_transform.h"
#include "fmt/format.h"

namespace OrlamEngine::UI {
namespace {

// The link and colour tags; their dots match line feeds too, which ECMAScript's
// dot does not, hence the class that replaces it.
constexpr const char* kHrefPattern = R"(<a href=([^>\n\s]+)>(.*?)(</a>))";
constexpr const char* kColorPattern = R"(<color=([^>\n\s]+)>(.*?)(</color>))";

std::regex SingleLine(std::string pattern) {
  const std::string dot = "(.*?)";
  pattern.replace(pattern.find(dot), dot.size(), "([\\s\\S]*?)");
  return std::regex(pattern);
}

const std::regex& _hrefRegex() {
  static const std::regex r = SingleLine(kHrefPattern);
  return r;
}

const std::regex& _colorRegex() {
  static const std::regex r = SingleLine(kColorPattern);
  return r;
}

// The underline reaches this far past each end of a link and is this thick.
constexpr float kUnderlineOverhang = 8.0f;
constexpr float kUnderlineThickness = 4.0f;
constexpr float kDebugBoxAlpha = 0.2f;

// Characters, not bytes: a link's indices count what the label draws.
std::int32_t CharacterCount(const std::string& text) {
  return static_cast<std::int32_t>(std::count_if(
      text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

void StripBlanks(std::string& text) {
  std::erase_if(text, [](char c) { return c == ' ' || c == '\n'; });
}

}  // namespace

std::string TextHyperlink::GetOutputText(const std::string& text) const {
  PATCHABLE(GetOutputText, text);
  _hyperlinkInfoList.Clear();
  std::string out;
  std::size_t pos = 0;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), _hrefRegex()); it != std::sregex_iterator();
       ++it) {
    const auto& match = *it;
    out.append(text, pos, static_cast<std::size_t>(match.position()) - pos);
    StripBlanks(out);
    auto info = engine::MakeRef<HyperlinkInfo>();
    info->StartIndex = CharacterCount(out);
    info->Name = match[1].str();
    std::string visible = match[2].str();
    if (std::smatch colour; std::regex_search(visible, colour, _colorRegex())) visible = colour[2].str();
    out += visible;
    info->EndIndex = info->StartIndex + CharacterCount(visible);
    _hyperlinkInfoList.Add(info);
    pos = static_cast<std::size_t>(match.position() + match.length());
  }
  out.append(text, pos);
  return out;
}

void TextHyperlink::InitHyperlinkInfo() {
  PATCHABLE(InitHyperlinkInfo);
  GetOutputText(Text());
}

void TextHyperlink::BuildParts(std::vector<Part>& parts) const {
  engine::UiText::BuildParts(parts);
  GetOutputText(Text());
  InitHyperlinkBox(Refresh());
  DrawUnderLine(parts);
}

void TextHyperlink::InitHyperlinkBox(const engine::TextLayout& layout) const {
  // The laid-out links come in the order of their tags; a tag the label did not
  // take as a link matches none, and a link cut off by the rectangle has no box.
  std::size_t next = 0;
  for (int i = 0; i < _hyperlinkInfoList.Count(); ++i) {
    auto& info = *_hyperlinkInfoList[i];
    info.BoxList.Clear();
    while (next < layout.links.size() && layout.links[next].id != info.Name) ++next;
    if (next == layout.links.size()) continue;
    // One box per line the link covers, as the label laid it out: a link over three
    // lines whose second and third start at the same left edge still gets three.
    for (const auto& box : layout.links[next].boxes)
      info.BoxList.Add(engine::Rect::FromMinMax(box.min, box.max));
    ++next;
  }
}

void TextHyperlink::DrawUnderLine(std::vector<Part>& parts) const {
  Part line;  // no texture: drawn white
  for (int i = 0; i < _hyperlinkInfoList.Count(); ++i) {
    const auto& boxes = _hyperlinkInfoList[i]->BoxList;
    for (int b = 0; b < boxes.Count(); ++b) {
      const engine::Rect r = boxes[b];
      MeshUnderLine(line.mesh, {r.x, r.y}, {r.XMax(), r.y});
    }
  }
  if (!line.mesh.vertices.empty()) parts.push_back(std::move(line));
}

void TextHyperlink::MeshUnderLine(engine::UiMesh& mesh, glm::vec2 start, glm::vec2 end) {
  const glm::vec2 corners[] = {start + glm::vec2(-kUnderlineOverhang, 0),
                               end + glm::vec2(kUnderlineOverhang, 0),
                               end + glm::vec2(kUnderlineOverhang, -kUnderlineThickness),
                               start + glm::vec2(-kUnderlineOverhang, -kUnderlineThickness)};
  const auto base = static_cast<std::uint16_t>(mesh.vertices.size());
  for (const auto& c : corners) mesh.vertices.push_back({c, {0.5f, 0.5f}, glm::vec4(1.0f), c});
  for (int i : {0, 1, 2, 2, 3, 0}) mesh.indices.push_back(static_cast<std::uint16_t>(base + i));
}

void TextHyperlink::OnPointerClick(engine::PointerEventData& e) {
  auto rect = GetRectTransform();
  if (!rect) return;
  const glm::vec2 local = rect->WorldToLocalPoint(e.worldPosition);
  for (int i = 0; i < _hyperlinkInfoList.Count(); ++i) {
    const auto& info = *_hyperlinkInfoList[i];
    for (int b = 0; b < info.BoxList.Count(); ++b) {
      const engine::Rect r = info.BoxList[b];
      if (local.x >= r.x && local.x <= r.XMax() && local.y >= r.y && local.y <= r.y + r.height) {
        // Only web addresses open, and never through a shell.
        engine::UrlOpener::Open(info.Name);
        return;
      }
    }
  }
}

void TextHyperlink::Start() {
  if (_showTestBound) AddVisibleBound();
}

void TextHyperlink::AddVisibleBound() {
  PATCHABLE(AddVisibleBound);
  for (int i = 0; i < _hyperlinkInfoList.Count(); ++i) {
    const auto& info = *_hyperlinkInfoList[i];
    const glm::vec4 colour(engine::Random::Value(), engine::Random::Value(), engine::Random::Value(),
                           kDebugBoxAlpha);
    for (int b = 0; b < info.BoxList.Count(); ++b) {
      const engine::Rect r = info.BoxList[b];
      auto box =
          engine::SceneObject::CreateWith<engine::RectTransform>(fmt::format("GOBoundBox[{0}]", info.Name));
      box->GetTransform()->SetParent(Owner().GetTransform(), false);
      auto boxRect = engine::RefCast<engine::RectTransform>(box->GetTransform());
      boxRect->SetSizeDelta({r.width, r.height});
      boxRect->SetLocalPosition({r.x + r.width / 2, r.y + r.height / 2, 0});
      auto image = box->AddComponent<engine::UiImage>();
      image->color = colour;
      image->raycastTarget = false;
    }
  }
}

void OpenHyperLink::SetRenderCamera(engine::Ref<engine::Camera> camera) {
  PATCHABLE(SetRenderCamera, camera);
  _renderCamera = std::move(camera);
}

void OpenHyperLink::OnPointerClick(engine::PointerEventData& e) {
  auto label = Owner().GetComponent<engine::UiText>();
  if (!label) return;
  // The first touch's place; a mouse click, which has no touch, uses its own.
  glm::vec3 world = e.worldPosition;
  if (engine::TouchInput::TouchCount() > 0 && _renderCamera)
    world = _renderCamera->ScreenToWorldPoint(glm::vec3(engine::TouchInput::GetTouch(0).position, 0));
  const int link = label->LinkAt(world);
  if (link < 0 || !OnClickLink) return;
  OnClickLink(label->Refresh().links[static_cast<std::size_t>(link)].id);
}

}  // namespace OrlamEngine::UI
