#include <cmath>

#include <glm/trigonometric.hpp>

#include "core/lurvik_tools.h"
#include "engine/core/time.h"
#include "engine/platform/device_info.h"
#include "engine/render/display.h"
#include "engine/script/patch.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/safe_area.h"
#include "platform/device_performance_util.h"

namespace Pelorin::Tools {

namespace {
float ScreenHeight() { return static_cast<float>(engine::DeviceInfo::ScreenHeight()); }
/// The safe area's upper and lower edges in screen pixels from the bottom.
float SafeTop() { return engine::SafeArea::ScreenSafeArea().YMax() * ScreenHeight(); }
float SafeBottom() { return engine::SafeArea::ScreenSafeArea().y * ScreenHeight(); }

void DestroyChildObjects(const engine::Ref<engine::Transform>& parent, bool now) {
  if (!parent) return;
  // Collected first: destroying detaches children from the list being walked.
  std::vector<engine::Ref<engine::SceneObject>> objects;
  for (const auto& child : parent->Children())
    if (auto go = child->GetSceneObject()) objects.push_back(go);
  for (const auto& go : objects) now ? go->DestroyNow() : go->DestroyLater();
}
}  // namespace

std::string LurvikTools::RandomString(std::int32_t length) {
  PATCHABLE(RandomString, length);
  std::string text;
  for (std::int32_t i = 0; i < length; ++i) text += static_cast<char>('0' + engine::Random::Range(0, 10));
  return text;
}

glm::vec3 LurvikTools::GetRandomPos(const glm::vec3& oriPos, float offsetX, float offsetY) {
  PATCHABLE(GetRandomPos, oriPos, offsetX, offsetY);
  const float x = engine::Random::Range(-offsetX, offsetX);
  const float y = engine::Random::Range(-offsetY, offsetY);
  return {oriPos.x + x, oriPos.y + y, oriPos.z};
}

bool LurvikTools::DistinctAddStr(engine::List<std::string> list, const std::string& element) {
  PATCHABLE(DistinctAddStr, list, element);
  if (!list || list.Contains(element)) return false;
  list.Add(element);
  return true;
}

std::optional<std::vector<std::vector<std::int32_t>>> LurvikTools::GetArrayByLength(std::int32_t width,
                                                                                    std::int32_t height) {
  if (width < 1 || height < 1) return std::nullopt;
  return std::vector<std::vector<std::int32_t>>(
      static_cast<std::size_t>(width), std::vector<std::int32_t>(static_cast<std::size_t>(height), 0));
}

void LurvikTools::SetValue(std::vector<std::vector<std::int32_t>>& array, std::int32_t value,
                           std::int32_t index1, std::int32_t index2) {
  array.at(static_cast<std::size_t>(index1)).at(static_cast<std::size_t>(index2)) = value;
}

float LurvikTools::GetTopOffsetY() {
  PATCHABLE(GetTopOffsetY);
  return ScreenHeight() - SafeTop();
}

float LurvikTools::GetBottomOffsetY() {
  PATCHABLE(GetBottomOffsetY);
  return SafeBottom();
}

float LurvikTools::GetTopOffsetYFactor() {
  PATCHABLE(GetTopOffsetYFactor);
  return (ScreenHeight() - SafeTop()) / ScreenHeight();
}

float LurvikTools::GetBottomOffsetYFactor() {
  PATCHABLE(GetBottomOffsetYFactor);
  return SafeBottom() / ScreenHeight();
}

float LurvikTools::GetHalfBottomOffsetYFactor() {
  PATCHABLE(GetHalfBottomOffsetYFactor);
  return SafeBottom() / ScreenHeight() * 0.5f;
}

float LurvikTools::Get2_3TopOffsetY() {
  PATCHABLE(Get2_3TopOffsetY);
  return GetTopOffsetYFactor() *
         static_cast<float>(Match3::Utilities::DevicePerformanceUtil::OldScreenHeight);
}

float LurvikTools::GetHalfBottomOffsetY() {
  PATCHABLE(GetHalfBottomOffsetY);
  return SafeBottom() * 0.5f;
}

glm::vec2 LurvikTools::NormalizeByX(float x, const glm::vec2& vector) {
  PATCHABLE(NormalizeByX, x, vector);
  return {x, vector.y / (vector.x / x)};
}

glm::vec2 LurvikTools::NormalizeByY(float y, const glm::vec2& vector) {
  PATCHABLE(NormalizeByY, y, vector);
  return {vector.x / (vector.y / y), y};
}

glm::vec3 LurvikTools::GetMidPoint(const glm::vec3& point0, const glm::vec3& point1) {
  PATCHABLE(GetMidPoint, point0, point1);
  return point0 + (point1 - point0) * 0.5f;
}

float LurvikTools::GetRotationZ(const glm::vec3& from, const glm::vec3& to) {
  PATCHABLE(GetRotationZ, from, to);
  return glm::degrees(std::atan2(to.y - from.y, to.x - from.x));
}

float LurvikTools::GetRotationNormalizedZ(const glm::vec3& from, const glm::vec3& to) {
  PATCHABLE(GetRotationNormalizedZ, from, to);
  return std::fmod(GetRotationZ(from, to) + 360.0f, 360.0f);
}

void LurvikTools::ApplyImgByConstantVal(const engine::Ref<engine::Sprite>& sprite,
                                        const engine::Ref<engine::UiImage>& img, float constantX,
                                        float ConstantY) {
  PATCHABLE(ApplyImgByConstantVal, sprite, img, constantX, ConstantY);
  img->sprite = sprite;
  const engine::Rect bounds = sprite->LocalBounds();
  const float a = bounds.width / bounds.height;
  const glm::vec2 size =
      a > constantX / ConstantY ? glm::vec2(constantX, constantX / a) : glm::vec2(a * ConstantY, ConstantY);
  img->GetRectTransform()->SetSizeDelta(size);
}

engine::Ref<engine::Sprite> LurvikTools::Texture2Sprite(const engine::Ref<engine::Texture>& texture) {
  PATCHABLE(Texture2Sprite, texture);
  if (!texture) return nullptr;
  const engine::Rect whole{0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
  return engine::Sprite::Create(texture, whole, _piviot, {0, 0, 0, 0}, 100.0f);
}

void LurvikTools::DestroyChildren(const engine::Ref<engine::Transform>& parent) {
  PATCHABLE(DestroyChildren, parent);
  DestroyChildObjects(parent, false);
}

void LurvikTools::DestroyChildrenImmediate(const engine::Ref<engine::Transform>& parent) {
  PATCHABLE(DestroyChildrenImmediate, parent);
  DestroyChildObjects(parent, true);
}

void LurvikTools::SetTimeScale(float scale) {
  PATCHABLE(SetTimeScale, scale);
  engine::Time::SetTimeScale(scale);
}

void LurvikTools::SetApplicationTargetFrameRate(std::int32_t rate) {
  PATCHABLE(SetApplicationTargetFrameRate, rate);
  engine::DeviceInfo::RequestTargetFrameRate(rate);
}

void LurvikTools::SetQualitySettingVSyncCount(std::int32_t count) {
  PATCHABLE(SetQualitySettingVSyncCount, count);
  engine::Display::SetVSyncCount(count);
}

void LurvikTools::SetScreenSleepTimeout(std::int32_t sleep) {
  PATCHABLE(SetScreenSleepTimeout, sleep);
  engine::Display::SetScreenSleepTimeout(sleep);
}

}  // namespace Pelorin::Tools
