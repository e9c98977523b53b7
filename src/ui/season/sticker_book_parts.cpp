/*
 * Hands page-bar frames to the script and defines the destructor where the forward-declared item
 * types are complete.
 */
#include "ui/season/sticker_book_parts.h"

#include "engine/script/patch.h"
#include "ui/season/sticker_views.h"

namespace Pelorin::Match3::Views {

UIBookBottomView::~UIBookBottomView() = default;

void UIbookPageStickersProg::Update() {
  PATCHABLE(Update);
  CallLua("DoUpdate");
}

}  // namespace Pelorin::Match3::Views
