-- The redeem-code popup's script: OK sends the typed code to the server once at a time;
-- what the code gives flies home and the popup closes, while an unknown code, a code
-- already used or a failed request keeps the popup open with the reason under the field.
-- Cancel and the back key close it.
local HomeUI = require("Game/Home/HomeUI")
local Server = require("Game/Season/Server")

local RedeemCode = {}
RedeemCode.__index = RedeemCode

local BODY = "Dialog/Window/Body/"
local REDEEM_GRANT = 19 -- the grant's commodity type for the reward flight
-- The server's refusals and what the player reads for each.
local REFUSALS = {
  [4150] = "redeem.code.unknown",
  [4151] = "redeem.code.used",
}

function RedeemCode.new()
  return setmetatable({}, RedeemCode)
end

function RedeemCode:View()
  return self.gameObject:GetComponentOfType("UIRedeemCode")
end

local function backKey() return Native.MobileTaskManager.Instance() end

--- The popup queue's opening: the parts, the buttons, then the popup shows.
function RedeemCode:Init(isPositive)
  local view = self:View()
  view._btnOk = HomeUI.Find(self, BODY .. "RedeemOkButton"):GetComponentOfType("Button")
  view._btnCancle = HomeUI.Find(self, BODY .. "CancelButton"):GetComponentOfType("Button")
  view._inputView = HomeUI.Find(self, BODY .. "CodeInput"):GetComponentOfType("InputField")
  -- The field shows what is typed in its text label, its hint while it is empty.
  view._inputView.textComponent = HomeUI.Find(self, BODY .. "CodeInput/Text"):GetComponentOfType("UiText")
  view._inputView.placeholder = HomeUI.Find(self, BODY .. "CodeInput/Placeholder"):GetComponentOfType("UiText")
  view.IsPost = false
  HomeUI.OnClick(self, BODY .. "RedeemOkButton", function() self:Redeem() end)
  HomeUI.OnClick(self, BODY .. "CancelButton", function() self:Close() end)
  HomeUI.SetText(self, BODY .. "Answer", "")
  HomeUI.Localize(self, {
    [BODY .. "Title"] = "redeem.title",
    [BODY .. "CodeInput/Placeholder"] = "redeem.placeholder",
    [BODY .. "CancelButton/Face/Caption"] = "redeem.cancel",
    [BODY .. "RedeemOkButton/Face/Caption"] = "redeem.ok",
  })
  view:Init(Native.PopupWindowType.RedeemCode, isPositive)
  view:AddPopupOpenedRecord()
  view:Open(isPositive)
  self.gameObject:SetActive(true)
  local clips = self.gameObject:GetComponentOfType("ClipPlayer")
  if clips then clips:Play("Default") end
end

--- The typed code, trimmed; nil when nothing was typed.
function RedeemCode.Typed(text)
  local code = (text or ""):match("^%s*(.-)%s*$")
  return code ~= "" and code or nil
end

function RedeemCode:Say(key)
  HomeUI.SetText(self, BODY .. "Answer", key and HomeUI.Text(key) or "")
end

--- Sends the code; nothing while an earlier one is still under way.
function RedeemCode:Redeem()
  local view = self:View()
  if not view or view.IsPost then return end
  local code = RedeemCode.Typed(view._inputView:Text())
  if not code then return self:Say("redeem.code.empty") end
  self:Say(nil)
  view.IsPost = true
  local param = Native.SRedeemCodeInfoParam()
  param.redeemCode = code
  Native.LurvikTools.Instance():SetEventSystemEnable(false)
  backKey():SetEnable(false)
  Native.HttpService.Instance():GetRedeemReward(param, function(result)
    Native.LurvikTools.Instance():SetEventSystemEnable(true)
    backKey():SetEnable(true)
    if not Server.Alive(self.gameObject) then return end
    view.IsPost = false
    self:Granted(result)
  end, function(codeOfRefusal)
    Native.LurvikTools.Instance():SetEventSystemEnable(true)
    backKey():SetEnable(true)
    if not Server.Alive(self.gameObject) then return end
    view.IsPost = false
    self:Refused(codeOfRefusal)
  end)
end

--- What the code gave flies to its counters; the popup closes as it starts.
function RedeemCode:Granted(result)
  local home = Native.MainPageController.Instance()
  local distributor = home and home.uiRewardDistribution
  if distributor and result then distributor:SendReward(result, REDEEM_GRANT, function() end, nil, nil) end
  self:Close()
end

function RedeemCode:Refused(code)
  local reason = REFUSALS[code]
  if reason then return self:Say(reason) end
  self:Say("redeem.code.failed")
end

function RedeemCode:Close()
  local view = self:View()
  if not view or self.closed then return end
  self.closed = true
  view:Close()
  self.gameObject:DestroyLater()
end

function RedeemCode:MobileBackDismiss()
  self:Close()
  return true
end

return RedeemCode
