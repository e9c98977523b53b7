-- luacheck: globals drive Tour
-- A battle from the home page's Play: the search and the robot found, the battle's
-- start, a perk and the hero's skill, the expressions, the leave dialog, the match-over
-- banner, the result screen and the prizes flying home; the rules "?" beside the board.
Tour.area = "battle"
local shot, stop = Tour.shot, Tour.stop
local state = drive.battleState

drive.home()

local shots = {}
--- A picture of a moment the battle reaches, once.
local function once(name, pause)
  if shots[name] then return end
  shots[name] = true
  shot(name, pause)
end

local function user() return Native.BattleInfo.UserInfo end

stop("search", function()
  drive.tap("PlayButton")
  shot("search", 1.5)
  drive.waitForBattle(30)
  shot("loading", 0.3)
  Tour.waitFor(function() return state() == "CheckInputState" end, 30)
  shot("start", 1)
end, true)

-- The swap finder counts a bean in either player's colour, the board's match check in the
-- mover's only: a swap the board refused is not swiped again until every other was tried.
local tried = {}
local function swapKey(swap)
  return ("%d,%d>%d,%d"):format(swap.MovedCell.X, swap.MovedCell.Y, swap.NativeCell.X, swap.NativeCell.Y)
end
local function untriedSwap()
  local swaps = Native.Pelorin.Match3.Utilities.DetectUtil.DetectPossibleSwaps()
  if not swaps or swaps.Count == 0 then return nil end
  for i = 0, swaps.Count - 1 do
    if not tried[swapKey(swaps[i])] then return swaps[i] end
  end
  tried = {}
  return swaps[0]
end

stop("battle", function()
  if state() == "" then drive.openBattle({ seed = 3 }) end
  local net = Native.NetService.Instance()
  local perkUsed, infoSeen, leaveSeen, expressionsSeen = false, false, false, false
  drive.finishBattle({ stay = true, act = function(inputOpen)
    if not inputOpen then return end
    if not infoSeen and drive.pressable("Info") then
      infoSeen = true
      drive.tap("Info")
      once("rules", 0.6)
      drive.tap("Close")
    elseif not expressionsSeen and drive.pressable("ChooseButton") then
      expressionsSeen = true
      drive.tap("ChooseButton")
      once("expressions", 0.4)
      drive.tap("ImageItem")
      once("expression_sent", 0.5)
    elseif not leaveSeen and drive.pressable("Exit") then
      leaveSeen = true
      drive.tap("Exit")
      once("leave_dialog", 0.4)
      drive.tap("Cancel")
    elseif not perkUsed then
      perkUsed = true
      local perk = drive.battleController().PerksPresenter.UserPerks1
      if perk then
        perk:OnBtnClick()
        drive.wait(0.5)
        local cell = drive.battleController().LevelPresenter.GridPresenter:GetCell(3, 3)
        if perk:GetIsExecuting() then perk:OnClickCell(cell.transform) end
        once("perk", 0.6)
        drive.waitFor(function() return not perk:GetIsExecuting() end, 15)
      end
    elseif drive.pressable("SkillPress") and user().MaxEnergy > 0 and user():GetEnergy() >= user().MaxEnergy then
      drive.tap("SkillPress")
      once("skill", 1)
      drive.waitFor(function()
        return not drive.battleController().CardPresenter.UserRole:GetIsSkillActivating()
      end, 30)
    else
      local swap = untriedSwap()
      if swap then
        tried[swapKey(swap)] = true
        drive.swipe(swap.MovedCell.X, swap.MovedCell.Y, swap.NativeCell.X, swap.NativeCell.Y)
        drive.waitFor(function() return state() ~= "CheckInputState" or not net:IsSelfTurn() end, 3)
      end
    end
  end })
  once("match_over", 1.2)
  Tour.waitFor(function() return drive.pressable("Ok") end, 30)
  once("result", 2.2) -- the gains count up 1.3 s to 1.8 s after the panel opens
  drive.tap("Ok")
  Tour.waitFor(function() return Native.Match3Controller.Instance() == nil end, 30)
  once("home_flights", 0.8)
end)

Tour.finish()
