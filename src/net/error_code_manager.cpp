#include "net/error_code_manager.h"

#include <fmt/format.h>

#include "core/defines.h"
#include "core/lurvik_tools.h"
#include "core/pl_debug.h"
#include "engine/script/patch.h"
#include "home/home_views.h"

namespace Pelorin::Match3::Managers {

namespace {

using Codes = Datas::Defines::HttpErrorCode;

void OpenPrompt(const std::string& text) {
  // The prompt lives on the home scene's overlay; elsewhere the tip can only be logged.
  if (auto view = Views::UILoadingView::Instance()) return view->OpenPromp(text);
  ::Pelorin::Tools::PLDebug::LogWarning("No prompt view for the tip: " + text);
}

}  // namespace

void ErrorCodeManager::AddCode() {
  PATCHABLE(AddCode);
  for (std::int32_t code :
       {Codes::E_500, Codes::E_4129, Codes::E_4130, Codes::E_4131, Codes::E_4132, Codes::E_4135})
    Code.Add(code);
}

void ErrorCodeManager::showCode(std::int32_t code) {
  PATCHABLE(showCode, code);
  if (Code.IsEmpty()) AddCode();
  if (!Code.Contains(code)) return OpenPrompt("需要添加对应code到配置中。。。");
  std::string text;
  if (auto tools = ::Pelorin::Tools::LurvikTools::Instance())
    text = tools->GetLocalizedString("tip.error.code_" + std::to_string(code));
  // A code without a translation comes back as its key, which holds "error".
  if (text.find("error") != std::string::npos) text = "Error:" + std::to_string(code);
  OpenPrompt(text);
}

}  // namespace Pelorin::Match3::Managers
