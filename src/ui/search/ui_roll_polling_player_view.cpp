#include "ui/search/ui_roll_polling_player_view.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "battle/battle_records.h"
#include "config/config_resource_loader.h"
#include "core/lurvik_tools.h"
#include "core/pl_debug.h"
#include "core/signal_bus.h"
#include "engine/core/time.h"
#include "engine/platform/random.h"
#include "engine/routine/wait.h"
#include "engine/scene/scene_object.h"
#include "engine/script/lua_ref.h"
#include "engine/script/patch.h"
#include "engine/tween/tweens.h"
#include "net/http_service.h"

namespace Pelorin::Match3::Views {

namespace {

using engine::RectTransform;
using engine::Ref;

// Past this y the current strip's successor is placed above it, one period up.
constexpr float kFollowFromY = -1800;
// The end drop: the column falls from 250 to -1000 in 1 s; the real opponent shows from -750.
constexpr float kDropStartY = 250;
constexpr float kDropEndY = -1000;
constexpr float kRealOpponentY = -750;
constexpr float kDropStep = 250;
constexpr float kDropSeconds = 1;
constexpr float kParkDelay = 0.2f;

float YOf(const Ref<RectTransform>& rect) { return rect ? rect->AnchoredPosition().y : 0; }

// The player's current cups from the login; none before login.
bool OwnCups(std::int32_t& cups) {
  const auto& login = Services::HttpService::Instance()->LoginResult;
  if (!login || !login->IsValid()) return false;
  try {
    const auto team = login->team();
    if (!team) return false;
    cups = team->g_cup();
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace

void UIRollPollingPlayerView::Awake() { FindParts(); }

void UIRollPollingPlayerView::FindParts() {
  auto rectAt = [this](const char* path) -> Ref<RectTransform> {
    const auto found = GetTransform()->Find(path);
    return found ? found->Owner().GetComponent<RectTransform>() : nullptr;
  };
  auto imageAt = [this](const char* path) -> Ref<engine::UiImage> {
    const auto found = GetTransform()->Find(path);
    return found ? found->Owner().GetComponent<engine::UiImage>() : nullptr;
  };
  if (!_parent0) _parent0 = rectAt("Strip0");
  if (!_parent1) _parent1 = rectAt("Strip1");
  if (!_parent2) _parent2 = rectAt("Strip2");
  if (!_image0) _image0 = imageAt("Strip0");
  if (!_image1) _image1 = imageAt("Strip1");
  if (!_image2) _image2 = imageAt("Strip2");
  if (!_userIcons) _userIcons = rectAt("Column");
  if (_parents.empty())
    for (const auto& strip : {_parent0, _parent1, _parent2})
      if (strip) _parents.push_back(strip);
  if (_iconImgs.empty() && _userIcons) {
    const auto& column = _userIcons;
    for (int i = 0; i < column->ChildCount(); ++i)
      if (auto image = column->GetChild(i)->Owner().GetComponent<engine::UiImage>())
        _iconImgs.push_back(image);
  }
}

void UIRollPollingPlayerView::InitRolling(std::function<void()> onComplete, Ref<engine::UiImage> otherFlagImg,
                                          Ref<engine::UiText> otherName, Ref<engine::UiText> otherScore) {
  PATCHABLE(InitRolling, onComplete, otherFlagImg, otherName, otherScore);
  _otherFlagImg = std::move(otherFlagImg);
  _otherNameText = std::move(otherName);
  _otherScoreText = std::move(otherScore);
  if (onComplete) onComplete();
}

void UIRollPollingPlayerView::InitRolling4Test() {
  PATCHABLE(InitRolling4Test);
  InitRolling([] { Pelorin::Tools::PLDebug::Log(std::string("Init Rolling Complete")); }, nullptr, nullptr,
              nullptr);
}

void UIRollPollingPlayerView::StartRolling() {
  PATCHABLE(StartRolling);
  if (_lateTweener) _lateTweener->Kill();
  StopCTRolling();
  _ctMoving = engine::StartRoutine(*this, IERolling());
}

void UIRollPollingPlayerView::Park(const Ref<RectTransform>& strip, float y) {
  if (strip) strip->SetAnchoredPosition({0, y});
}

// One step a frame; distance follows game time, so the roll's speed does not depend
// on the frame rate. A step shows at most one made-up opponent and carries the rest.
engine::Routine UIRollPollingPlayerView::IERolling() {
  glm::vec2 cur{0, _curPosY};
  const glm::vec2 next{0, _nextPosY};
  if (_iconsTweener) _iconsTweener->Kill();
  for (const auto& strip : {_parent0, _parent1, _parent2, _userIcons}) Park(strip, next.y);
  _preTime = engine::Time::TimeSinceStart();
  if (_parents.empty()) co_return;
  std::int32_t k = engine::Random::Range(0, static_cast<int>(std::min<std::size_t>(3, _parents.size())));
  Ref<RectTransform> current = _parents[static_cast<std::size_t>(k)];
  Park(current, cur.y);
  Ref<RectTransform> following;
  std::int32_t followingIdx = 0;
  _isRollingAvailable = true;
  float distance = 0;
  for (;;) {
    const double now = engine::Time::TimeSinceStart();
    const float d = static_cast<float>((now - _preTime) * _speed);
    _preTime = now;
    if (_isRollingAvailable) {
      distance += d;
      if (distance > _offsetY) {
        distance -= _offsetY;
        ChangeOpponent();
      }
    }
    if (!current) co_return;
    const float y = YOf(current);
    if (_endPosY < y && y < kFollowFromY) {
      following = GetNext(k, followingIdx);
      // Exactly one period above the current strip once this step's move is made.
      Park(following, cur.y - _endPosY - d);
    } else {
      if (y <= _endPosY) {
        current = following;
        k = followingIdx;
        cur = {0, YOf(current)};
      }
      following = nullptr;
    }
    cur.y -= d;
    Park(current, cur.y);
    co_await engine::NextFrame();
  }
}

Ref<RectTransform> UIRollPollingPlayerView::GetNext(std::int32_t curIdx, std::int32_t& nextIdx) {
  PATCHABLE(GetNext, curIdx, nextIdx);
  nextIdx = curIdx + 1 >= static_cast<std::int32_t>(_parents.size()) ? 0 : curIdx + 1;
  return _parents.empty() ? nullptr : _parents[static_cast<std::size_t>(nextIdx)];
}

void UIRollPollingPlayerView::StopCTRolling() {
  PATCHABLE(StopCTRolling);
  if (_ctMoving) engine::StopRoutine(_ctMoving);
  _ctMoving = nullptr;
}

void UIRollPollingPlayerView::MadeUpCupsRange(std::int32_t ownCups, std::int32_t& low, std::int32_t& high) {
  PATCHABLE_STATIC(UIRollPollingPlayerView, MadeUpCupsRange, ownCups, low, high);
  // Ties go to even, as the cups of 10 show: 1.5 rounds to 2, 2.5 would round to 2.
  const auto spread = static_cast<std::int32_t>(std::nearbyint(ownCups * 0.15));
  low = std::max(0, ownCups - spread);
  high = ownCups + spread;
  // Newcomers see opponents of a made-up beginner's range.
  if (high <= 100) {
    low = 60;
    high = 120;
  }
}

void UIRollPollingPlayerView::ChangeOpponent() {
  PATCHABLE(ChangeOpponent);
  if (Tools::SignalBus::OnPlayAudioOnce) Tools::SignalBus::OnPlayAudioOnce("VS_match_in", 0.25f);
  std::int32_t own = 0;
  const auto loader = Services::ConfigResourceLoader::Instance();
  if (!OwnCups(own) || loader->NameConfigs.empty()) return;
  std::int32_t low = 0, high = 0;
  MadeUpCupsRange(own, low, high);
  // Drawn in this order: cups, name, country.
  const std::int32_t cups = engine::Random::Range(low, high);
  const auto& names = loader->NameConfigs;
  const auto& name =
      names[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(names.size())))];
  ShowLabel(name, loader->GetRandomCountryFlagSprite(), cups);
}

void UIRollPollingPlayerView::ShowLabel(const std::string& name, Ref<engine::Sprite> flag,
                                        std::int32_t cups) {
  if (_otherNameText) _otherNameText->SetText(name);
  if (_otherFlagImg) _otherFlagImg->sprite = std::move(flag);
  if (_otherScoreText) _otherScoreText->SetText(std::to_string(cups));
}

void UIRollPollingPlayerView::SetOpponent() {
  PATCHABLE(SetOpponent);
  const auto& op = Datas::BattleInfo::OpInfo;
  if (op && _otherNameText) {
    ShowLabel(op->NickName, Services::ConfigResourceLoader::Instance()->GetCountryFlagSprite(op->CountryCode),
              op->Cup);
    return;
  }
  if (_iconsTweener) _iconsTweener->Kill();
}

void UIRollPollingPlayerView::EndRolling() {
  PATCHABLE(EndRolling);
  _isRollingAvailable = false;
  Park(_userIcons, kDropStartY);
  if (_iconsTweener) _iconsTweener->Kill();
  if (_userIcons) {
    engine::Weak<UIRollPollingPlayerView> weak(this);
    auto column = _userIcons;
    auto prevY = std::make_shared<float>(kDropStartY);
    auto last = std::make_shared<bool>(false);
    auto tween = engine::tweens::To([column] { return YOf(column); },
                                    [column](float y) { column->SetAnchoredPosition({0, y}); }, kDropEndY,
                                    kDropSeconds);
    tween->SetEase(engine::Ease::OutQuad)
        .SetLink(Owner())
        .OnUpdate([weak, column, prevY, last] {
          auto self = weak.Lock();
          if (!self) return;
          const float y = YOf(column);
          if (y <= kRealOpponentY) *last = true;
          if (*last) {
            self->SetOpponent();
          } else if (y - *prevY <= -kDropStep) {
            *prevY -= kDropStep;
            self->ChangeOpponent();
          }
        })
        .OnComplete([weak] {
          auto self = weak.Lock();
          if (self && self->OnRollingEnded) self->OnRollingEnded();
        });
    _iconsTweener = tween;
  }
  if (_lateTweener) _lateTweener->Kill();
  engine::Weak<UIRollPollingPlayerView> weak(this);
  _lateTweener = Pelorin::Tools::LurvikTools::Instance()->DOLateExec(kParkDelay, [weak] {
    auto self = weak.Lock();
    if (!self) return;
    self->StopCTRolling();
    for (const auto& strip : {self->_parent0, self->_parent1, self->_parent2})
      self->Park(strip, self->_nextPosY);
  });
}

void UIRollPollingPlayerView::StopRolling() {
  PATCHABLE(StopRolling);
  OnRollingEnded = nullptr;
  _isRollingAvailable = false;
  if (_iconsTweener) _iconsTweener->Kill();
  StopCTRolling();
}

void UIRollPollingPlayerView::SetOpponentIcon(Ref<engine::Sprite> iconSprite) {
  PATCHABLE(SetOpponentIcon, iconSprite);
  if (!_iconImgs.empty() && _iconImgs.back()) _iconImgs.back()->sprite = std::move(iconSprite);
}

void UIRollPollingPlayerView::SetLongSprite(const std::string& name, const Ref<engine::UiImage>& image,
                                            std::vector<Ref<engine::Sprite>>& pool) {
  PATCHABLE(SetLongSprite, name, image, pool);
  const auto it =
      std::find_if(pool.begin(), pool.end(), [&](const auto& s) { return s && s->Name() == name; });
  if (it == pool.end()) return;
  if (image) image->sprite = *it;
  pool.erase(it);
}

}  // namespace Pelorin::Match3::Views
