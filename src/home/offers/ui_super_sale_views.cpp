#include "home/offers/ui_super_sale_views.h"

#include <exception>

#include "core/pl_debug.h"
#include "engine/script/json_record.h"
#include "engine/script/patch.h"
#include "home/home_parts.h"
#include "net/http_service.h"
#include "ui/rewards/ver2_activity_manager.h"

namespace Pelorin::Match3::Views {
namespace {

constexpr std::int32_t kSuperSale = 19;  // the activity's kind

/// The sale's own data from the entry's JSON text; a text that is no such record reads
/// as a sale of no bonus, so a bad entry shows "0%" rather than stopping the page.
engine::Ref<Datas::ActivitySuperSale> ReadSale(const LuaDatas::Text& data) {
  if (data && !data->empty()) {
    try {
      return engine::FromJson<Datas::ActivitySuperSale>(*data);
    } catch (const std::exception& error) {
      ::Pelorin::Tools::PLDebug::LogWarning(std::string("super sale data: ") + error.what());
    }
  }
  return engine::MakeRef<Datas::ActivitySuperSale>();
}

std::int32_t BestCups() {
  auto login = Services::HttpService::Instance()->LoginResult;
  auto team = login ? login->team() : nullptr;
  return team ? team->max_cup() : 0;
}

}  // namespace

void UIShopSuperSaleView::Awake() { TakeParts(); }

void UIShopSuperSaleView::TakeParts() {
  if (!_endTime) _endTime = HomeParts::Find<engine::UiText>(*this, "EndTime");
  if (!_saleValue) _saleValue = HomeParts::Find<engine::UiText>(*this, "Share/SaleValue");
}

void UIShopSuperSaleView::OnDestroy() {
  if (_ctLoopChecking && _lurvikTools) _lurvikTools->StopExec(&_ctLoopChecking);
}

void UIShopSuperSaleView::Init() {
  PATCHABLE(Init);
  TakeParts();  // the shop may run Init before the banner ever woke
  _lurvikTools = ::Pelorin::Tools::LurvikTools::Instance();
  auto sales = Managers::Ver2ActivityManager::Instance();
  auto entry = sales->GetActivityInfoList(kSuperSale);
  if (BestCups() < kCupGate || !entry || sales->IsActivityClosed(kSuperSale)) return Owner().SetActive(false);
  ActEndTime = entry->endTime();
  // The entry's "data" is the sale's own settings, as JSON text.
  const auto data = engine::ReadTableValue<LuaDatas::Text>(*entry, std::string_view("data"));
  if (_saleValue) _saleValue->SetText(std::to_string(ReadSale(data)->claim) + "%");
  Owner().SetActive(true);
  StartTiming();
}

void UIShopSuperSaleView::StartTiming() {
  PATCHABLE(StartTiming);
  if (_ctLoopChecking && _ctLoopChecking->IsRunning()) return;
  engine::Weak<UIShopSuperSaleView> weak(this);
  _ctLoopChecking = ::Pelorin::Tools::LurvikTools::Instance()->LoopExec(
      1.0f,
      [weak] {
        if (auto self = weak.Lock()) self->Check();
      },
      false);
}

void UIShopSuperSaleView::Check() {
  if (!_lurvikTools) return;
  if (_endTime) _endTime->SetText(_lurvikTools->GetDayHMSTimeLeft(ActEndTime));
  if (ActEndTime - _lurvikTools->GetTimeStamp(false) > 0) return;
  _lurvikTools->StopExec(&_ctLoopChecking);
  for (const auto& coins : _coinItem)
    if (coins) coins->ResetCoinsData();
  Owner().SetActive(false);
}

void UISuperSaleView::StartFromQueue(Types::PopupWindowType, bool isPositive, engine::Ref<engine::Object>) {
  Init(isPositive);
}

void UISuperSaleView::Init(bool isPositive) {
  PATCHABLE(Init, isPositive);
  CallLua("Init", isPositive);
}

}  // namespace Pelorin::Match3::Views
