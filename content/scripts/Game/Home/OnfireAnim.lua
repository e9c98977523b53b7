-- The on-fire animation of the home tab: the chosen hero pops out under the on-fire
-- counter beside a badge of the run of wins, bobs for a moment and shrinks away; the
-- callback handed over runs once it has gone. The counter's script starts it.
local HomeUI = require("Game/Home/HomeUI")
local HomeData = require("Game/Home/HomeData")

local OnfireAnim = {}
OnfireAnim.__index = OnfireAnim

local POP_SECONDS, STAY_SECONDS, FINISH_SECONDS = 0.3, 1.2, 0.25

function OnfireAnim.new()
  return setmetatable({ onComplete = nil }, OnfireAnim)
end

function OnfireAnim:View()
  return self.gameObject:GetComponentOfType("UIMainPageOnfireAnim")
end

function OnfireAnim:Play(clip)
  local clips = self.gameObject:GetComponentOfType("ClipPlayer")
  if clips then clips:Play(clip) end
end

--- Runs `step` (a method of the compiled view) after `seconds`, while the view lives.
function OnfireAnim:After(seconds, step)
  Native.LurvikTools.Instance():DOLateExec(seconds, function()
    local view = self.gameObject:IsAlive() and self:View()
    if view then view[step](view) end
  end)
end

function OnfireAnim:SetOnAnimationComplete(onComplete)
  self.onComplete = onComplete
end

function OnfireAnim:playonfireAnim()
  local row = HomeData.CardRow(HomeData.ChosenCard())
  if row then HomeUI.SetSprite(self, "Person", Native.CardPictures.CardImage(row.icon)) end
  HomeUI.Show(self, "Person", true)
  self:Play("Play")
  self:After(POP_SECONDS, "StayOnfire")
end

function OnfireAnim:StayOnfire()
  self:Play("Stay")
  self:After(STAY_SECONDS, "OnFinishfireAnim")
end

function OnfireAnim:OnFinishfireAnim()
  self:Play("Finish")
  self:After(FINISH_SECONDS, "CloseWinAnimation")
end

--- The badge: "On fire!" over the run of wins.
function OnfireAnim:ShowWinCount(count)
  local view = self:View()
  if view._winText then view._winText:SetText(HomeUI.Text("home.onfire.title")) end
  if view._winCountText then view._winCountText:SetText(HomeUI.Format("home.onfire.wins", count)) end
  HomeUI.Show(self, "WinCount", true)
end

function OnfireAnim:CloseWinCount()
  HomeUI.Show(self, "WinCount", false)
end

--- Hides the hero and the badge and runs the callback once.
function OnfireAnim:CloseWinAnimation()
  self:CloseWinCount()
  HomeUI.Show(self, "Person", false)
  local callback = self.onComplete
  self.onComplete = nil
  if callback then callback() end
end

return OnfireAnim
