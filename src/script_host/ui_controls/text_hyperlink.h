// Links inside texts. `TextHyperlink` is a label whose text holds link tags: it
// underlines each link and opens the tapped one's web address (http and https
// only). `OpenHyperLink` sits beside a label and hands the tapped link's id to its
// owner's callback.
#pragma once

#include <functional>
#include <string>

#include "engine/core/list.h"
#include "engine/core/rect.h"
#include "engine/render/camera.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/graphics/ui_text.h"

namespace OrlamEngine::UI {

/// One link of a label's text: its characters, its address and one box per line.
class HyperlinkInfo : public engine::Object {
 public:
  /// The link's first visible character and one past its last.
  std::int32_t StartIndex = 0;
  std::int32_t EndIndex = 0;
  std::string Name;
  engine::List<engine::Rect> BoxList = engine::List<engine::Rect>::New();
};

class TextHyperlink : public engine::UiText, public engine::IPointerClickHandler {
 public:
  /// Debug boxes over the links at start; fixed on.
  bool GetShowTestBound() const noexcept { return _showTestBound; }

  void BuildParts(std::vector<Part>& parts) const override;
  void OnPointerClick(engine::PointerEventData& e) override;
  void Start() override;

  void InitHyperlinkInfo();
  /// The text without link tags, and with blanks and line feeds dropped before the
  /// last link's text; rebuilds the link list with its character indices.
  std::string GetOutputText(const std::string& text) const;
  const engine::List<engine::Ref<HyperlinkInfo>>& Links() const noexcept { return _hyperlinkInfoList; }

 private:
  void InitHyperlinkBox(const engine::TextLayout& layout) const;
  void DrawUnderLine(std::vector<Part>& parts) const;
  static void MeshUnderLine(engine::UiMesh& mesh, glm::vec2 start, glm::vec2 end);
  void AddVisibleBound();

  mutable engine::List<engine::Ref<HyperlinkInfo>> _hyperlinkInfoList =
      engine::List<engine::Ref<HyperlinkInfo>>::New();
  const bool _showTestBound = true;
};

class OpenHyperLink : public engine::Component, public engine::IPointerClickHandler {
 public:
  engine::Ref<engine::Camera> _renderCamera;
  /// Set by the label's screen: told the tapped link's id.
  std::function<void(const std::string& id)> OnClickLink;

  void SetRenderCamera(engine::Ref<engine::Camera> camera);
  void OnPointerClick(engine::PointerEventData& e) override;
};

}  // namespace OrlamEngine::UI
