// The open sticker book's bottom area and its page bar. Both are script-driven: the
// bottom area holds the stickers waiting to be stuck and the page's prize, and tells
// the book which page to turn to; the page bar hands every frame to its script.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "config/datas/meta_config_rows.h"
#include "engine/core/list.h"
#include "engine/routine/routine.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/graphics/ui_text.h"
#include "engine/ui/rect_transform.h"
#include "script_host/views/mono_base.h"

namespace Pelorin::Match3::Views {

class UIStickerPrizeItem;
class UIStickersDragItem;

/// The progress bar of an open book's page: "value/max" over a growing bar, whose
/// count-up and growth its script runs from "DoUpdate", once a frame.
class UIbookPageStickersProg : public MonoBase {
 public:
  float _minWidth = 0.0f;
  float _maxWidth = 0.0f;
  engine::Ref<engine::RectTransform> _progressRtsfm;
  engine::Ref<engine::UiText> _progressText;
  std::function<void()> OnProgressComplete;
  std::function<void()> OnProgressUpdata;
  engine::RoutineHandle _progressRoutine;
  engine::Ref<engine::UiImage> _progressImg;
  engine::UiImage::Type _imgType = engine::UiImage::Type::Simple;
  float _progress = 0.0f;
  engine::Ref<engine::Tween> _coinTweener;
  bool _isFinishProgess = false;

  void Update() override;
};

/// The bottom area of an open book: the new stickers to drag onto their slots, the
/// book's progress, the page's prize and the album-complete mark.
class UIBookBottomView : public MonoBase {
 public:
  engine::Ref<engine::SceneObject> _newStickerObj;
  engine::Ref<engine::SceneObject> _albumCompleteObj;
  engine::Ref<engine::SceneObject> _collectProgObj;
  engine::Ref<engine::RectTransform> _canvasRect;
  engine::Ref<UIbookPageStickersProg> uIStickersProg;
  std::int32_t _bookid = 0;
  engine::Ref<Datas::BookConfig> _bookConfig;
  engine::Ref<engine::UiImage> _addImage;
  engine::Ref<UIStickerPrizeItem> _prizeItemTemplate;
  engine::List<engine::Ref<UIStickerPrizeItem>> _prizeItems =
      engine::List<engine::Ref<UIStickerPrizeItem>>::New();
  engine::Ref<engine::Transform> _prizeItemParent;
  engine::Ref<UIStickersDragItem> _dragItemTemplate;
  engine::List<engine::Ref<UIStickersDragItem>> uIStickersDrags =
      engine::List<engine::Ref<UIStickersDragItem>>::New();
  engine::Ref<engine::Transform> _dragItemParent;
  engine::RoutineHandle _routineHandle;
  std::int32_t _composeCount = 0;
  /// Asks the book to turn to a page (counted from 1).
  std::function<void(std::int32_t)> OnChiosePage;
  /// Tells the book that a sticker went onto its slot.
  std::function<void()> OnCom;
  /// Tells the book that a drag started (true) or ended (false), so its pages hold still.
  std::function<void(bool)> OnProgMove;
  engine::Ref<engine::Transform> _flyStartTrans;
  engine::Ref<engine::Transform> _flyEndTrans;
  engine::Ref<engine::Sequence> FlyPrizeSequence;
  std::vector<engine::Ref<engine::SceneObject>> _flyObjs;
  bool _isOpenBook = false;

  ~UIBookBottomView() override;
};

}  // namespace Pelorin::Match3::Views
