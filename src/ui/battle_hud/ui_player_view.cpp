/*
 * Passes the HUD's calls on to the panel's Lua script and brings its answers back. Most methods
 * are a single Call, which expects no answer, or a single Ask, which returns one; both reach the
 * script through luaView, which binds it on first use and caches it. Init links the parts and
 * stores the battle record before it starts the script. The compiled side does little itself: it
 * writes the score text, keeps the hero figure and reads the glow back from the script's table.
 */
#include "ui/battle_hud/ui_player_view.h"

#include <string_view>
#include <type_traits>

#include "engine/scene/scene_object.h"
#include "engine/script/patch.h"

namespace Pelorin::Match3::Views {

namespace {
// Links one field by its path below the panel. A part the layout already linked wins, and a path
// that finds nothing leaves the field null, which is why SetScore tests `_scoreText` before
// writing.
template <class T>
void FindIfMissing(engine::Ref<T>& field, const engine::SceneObject& root, std::string_view path) {
  if (field) return;
  auto found = root.GetTransform()->Find(path);
  if (!found) return;
  // Find already returns a transform, so that is taken as it is; other types are components looked
  // up on the found object.
  if constexpr (std::is_base_of_v<engine::Transform, T>)
    field = found;
  else
    field = found->Owner().GetComponent<T>();
}
}  // namespace

void UIPlayerView::FindParts() {
  const auto& root = Owner();
  FindIfMissing(_userIdText, root, "Name");
  FindIfMissing(_userIconImg, root, "Avatar");
  FindIfMissing(_scoreText, root, "Score");
  FindIfMissing(_stepView, root, "Steps");
  FindIfMissing(_preScoreView, root, "PreScore");
  FindIfMissing(_roleParent, root, "RoleParent");
}

engine::Ref<OrlamEngine::Lua::LuaObjectBehaviour> UIPlayerView::luaView() {
  // Only a binder that was found is cached; without one, each call searches again.
  if (!_luaView) {
    _luaView = Owner().GetComponent<OrlamEngine::Lua::LuaObjectBehaviour>();
    // A panel made inactive has not woken yet: bind its script first (binding is once only).
    if (_luaView) _luaView->InitBinder();
    // The script reaches its panel's compiled side through "panel".
    if (_luaView && _luaView->Helper()->IsValid())
      _luaView->Helper()->Table()->Set("panel", engine::Ref<UIPlayerView>(this));
  }
  return _luaView;
}

// A panel without a bound script forwards nothing and answers defaults.
template <class... A>
void UIPlayerView::Call(const std::string& funcName, const A&... values) {
  // `funcName` is the script's own name for the function, so renaming it there means changing the
  // string here too.
  if (auto view = luaView(); view && view->Helper()->IsValid()) view->CallAction(funcName, values...);
}

// `R{}` is the answer without a valid script: 0 for GetPreScore, false for UpdateEnergy and a zero
// vector for the positions.
template <class R, class... A>
R UIPlayerView::Ask(const std::string& funcName, const A&... values) {
  auto view = luaView();
  return view && view->Helper()->IsValid() ? view->CallFunc<R>(funcName, values...) : R{};
}

void UIPlayerView::Init(engine::Ref<Datas::PlayerData> playerData) {
  PATCHABLE(Init, playerData);
  // Comes before the script's Init, which can reach this component through "panel" and then finds
  // the parts linked and the record set.
  FindParts();
  PlayerData = playerData;
  Call("Init", playerData);
}

void UIPlayerView::InitEnergyCancelBtn(engine::Ref<engine::Transform> tsfm) {
  PATCHABLE(InitEnergyCancelBtn, tsfm);
  Call("InitEnergyCancelBtn", tsfm);
}

void UIPlayerView::ShowIcon() {
  PATCHABLE(ShowIcon);
  Call("ShowIcon");
}

void UIPlayerView::CloseIcon() {
  PATCHABLE(CloseIcon);
  Call("CloseIcon");
}

void UIPlayerView::AddScore1() {
  PATCHABLE(AddScore1);
  // Goes to the same script function as AddScore, with a fixed 1.
  Call("AddScore", 1);
}

void UIPlayerView::AddScore(std::int32_t score) {
  PATCHABLE(AddScore, score);
  Call("AddScore", score);
}

std::int32_t UIPlayerView::GetPreScore() {
  PATCHABLE(GetPreScore);
  return Ask<std::int32_t>("GetPreScore");
}

void UIPlayerView::SetPreStepScore() {
  PATCHABLE(SetPreStepScore);
  Call("SetPreStepScore");
}

void UIPlayerView::ChangePre(std::int32_t score) {
  PATCHABLE(ChangePre, score);
  Call("ChangePre", score);
}

void UIPlayerView::ApplyScore() {
  PATCHABLE(ApplyScore);
  Call("ApplyScore");
}

void UIPlayerView::SetScore(std::int32_t score) {
  PATCHABLE(SetScore, score);
  // Written here and not left to the script, so the number shows even when no script is bound.
  if (_scoreText) _scoreText->SetText(std::to_string(score));
  Call("SetScore", score);
}

void UIPlayerView::UpdateStep(std::int32_t stepLeft) {
  PATCHABLE(UpdateStep, stepLeft);
  Call("UpdateStep", stepLeft);
}

bool UIPlayerView::UpdateEnergy(std::int32_t energy) {
  PATCHABLE(UpdateEnergy, energy);
  return Ask<bool>("UpdateEnergy", energy);
}

glm::vec3 UIPlayerView::GetPreScoreViewPos() {
  PATCHABLE(GetPreScoreViewPos);
  return Ask<glm::vec3>("GetPreScoreViewPos");
}

glm::vec3 UIPlayerView::GetEnergyPos() {
  PATCHABLE(GetEnergyPos);
  return Ask<glm::vec3>("GetEnergyPos");
}

glm::vec3 UIPlayerView::GetSkillBtnPos() {
  PATCHABLE(GetSkillBtnPos);
  return Ask<glm::vec3>("GetSkillBtnPos");
}

glm::vec3 UIPlayerView::GetMultiplePos() {
  PATCHABLE(GetMultiplePos);
  return Ask<glm::vec3>("GetMultiplePos");
}

glm::vec3 UIPlayerView::GetIconPos() {
  PATCHABLE(GetIconPos);
  return Ask<glm::vec3>("GetIconPos");
}

glm::vec3 UIPlayerView::GetStepPos(std::int32_t stepIndex) {
  PATCHABLE(GetStepPos, stepIndex);
  // The index is passed on unchecked; its valid range is the script's concern.
  return Ask<glm::vec3>("GetStepPos", stepIndex);
}

void UIPlayerView::CreateRole(engine::Ref<engine::SkeletalPlayer> role) {
  PATCHABLE(CreateRole, role);
  Role = role;
  Call("CreateRole", role);
  // Read only after the script's CreateRole has run, so a glow it puts into its table there is
  // picked up. Without a valid script the field keeps its old value.
  auto view = luaView();
  if (view && view->Helper()->IsValid())
    FX_SkillFull_light = view->Helper()->Table()->Get<engine::Ref<engine::SceneObject>>("FX_SkillFull_light");
}

void UIPlayerView::SetFront() {
  PATCHABLE(SetFront);
  Call("SetFront");
}

void UIPlayerView::SetBack() {
  PATCHABLE(SetBack);
  Call("SetBack");
}

void UIPlayerView::SetEnergyBright() {
  PATCHABLE(SetEnergyBright);
  Call("SetEnergyBright");
}

void UIPlayerView::SetEnergyDark() {
  PATCHABLE(SetEnergyDark);
  Call("SetEnergyDark");
}

void UIPlayerView::EnergyStoring() {
  PATCHABLE(EnergyStoring);
  Call("EnergyStoring");
}

void UIPlayerView::EnergyFull() {
  PATCHABLE(EnergyFull);
  Call("EnergyFull");
}

void UIPlayerView::EnergySkilling() {
  PATCHABLE(EnergySkilling);
  Call("EnergySkilling");
}

void UIPlayerView::WaitForActivate() {
  PATCHABLE(WaitForActivate);
  Call("WaitForActivate");
}

void UIPlayerView::IneractiveCancelBtn(bool isActive) {
  PATCHABLE(IneractiveCancelBtn, isActive);
  Call("IneractiveCancelBtn", isActive);
}

void UIPlayerView::SetEnergyInteractable(bool isActive) {
  PATCHABLE(SetEnergyInteractable, isActive);
  Call("SetEnergyInteractable", isActive);
}

void UIPlayerView::CoverRole(engine::Ref<engine::RectTransform> roleImg) {
  PATCHABLE(CoverRole, roleImg);
  Call("CoverRole", roleImg);
}

void UIPlayerView::CoverEnergyView(engine::Ref<engine::RectTransform> energyLockedView) {
  PATCHABLE(CoverEnergyView, energyLockedView);
  Call("CoverEnergyView", energyLockedView);
}

void UIPlayerView::SetParent(engine::Ref<engine::Transform> tsfm) {
  PATCHABLE(SetParent, tsfm);
  // With the cache emptied, the next Call or Ask looks the binder up again and sets "panel" once
  // more.
  _luaView = nullptr;
  Owner().GetTransform()->SetParent(tsfm, true);
}

}  // namespace Pelorin::Match3::Views
