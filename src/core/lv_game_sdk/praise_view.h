// The rate-the-game prompt: five stars, a confirm and a close button. Five stars
// send the player to the store page; fewer switch to a feedback layout, where
// raising the rating to five still leads to the store. The popup queue opens it
// once, after a won battle; its script does the closing.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/input_field.h"
#include "script_host/views/popup_window.h"

namespace LurvikGames::LvGameSDK::Rate {

class PraiseView : public Pelorin::Match3::Views::PopupWindow {
 public:
  /// The kit's layout: the folder and the name of the prompt.
  static inline const std::string kFolder = "Lv_PraiseView/";
  static inline const std::string kName = "Praise";
  /// Stored when the prompt is shown; nothing reads it back.
  static inline const std::string kStateKey = "Lv_PraiseState";

  /// Makes, initialises and opens the prompt; none when its layout is missing.
  static engine::Ref<PraiseView> ShowView();

  void Init() override;
  void Close() override;
  bool MobileBackDismiss() override;

  /// The stars chosen, 0 to 5.
  int GetStarNum() const noexcept { return starNum; }

 private:
  void OnClickStar(int index);
  void Init2();
  void OnClickStar2(int index);
  void JumpStore();
  /// The confirm and close buttons at `prefix` + 1 and 2, and the stars 1 to 5 of
  /// the star container below `layout`; each star calls `onStar` with its index.
  void Wire(const std::string& layout, std::vector<engine::Ref<engine::Button>>& buttons,
            std::vector<engine::Ref<engine::Button>>& stars, void (PraiseView::*onStar)(int),
            void (PraiseView::*onConfirm)());
  void ConfirmRating();
  void ConfirmFeedback();
  static void Light(const std::vector<engine::Ref<engine::Button>>& stars, int index);
  engine::Ref<engine::SceneObject> Child(const std::string& path) const;

  std::vector<engine::Ref<engine::Button>> btns;
  std::vector<engine::Ref<engine::Button>> btnStars;
  std::vector<engine::Ref<engine::Button>> btns_2;
  std::vector<engine::Ref<engine::Button>> btnStars_2;
  int starNum = 0;
  engine::Ref<engine::InputField> field;
};

/// The kit's demonstration: shows the prompt when it starts.
class PraiseViewDemo : public engine::Component {
 public:
  void Start() override;
};

}  // namespace LurvikGames::LvGameSDK::Rate
