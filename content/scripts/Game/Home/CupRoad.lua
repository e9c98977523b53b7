-- The cup road: its steps (the cups at which each is reached and its prizes, from the
-- season road's "item" column: the server's road once the login sync brought it, else the
-- ladder table's), which of them the player has claimed, and the claim
-- itself, which the server grants; the answer's coins and perks reach the session
-- through the same records the other screens read.
local json = require("rapidjson")
local HomeData = require("Game/Home/HomeData")
local CollectPrize = require("Game/Home/CollectPrize")

local CupRoad = {}

local CLAIM_PATH = "/BusinessService/receiveNewHighLadderReward"
local COINS = 1

--- The steps in cup order: { cro = cups, prize = { {id =, count =}, ... } }.
function CupRoad.Steps()
  local rows = Native.ConfigDataManager.Instance():HighLadder()
  local byCups, order = {}, {}
  for i = 0, (rows and rows.Count or 0) - 1 do
    for at, id, count in string.gmatch(rows[i].item or "", "(%d+):(%d+),(%d+)") do
      local cro = tonumber(at)
      if not byCups[cro] then
        byCups[cro] = { cro = cro, prize = {} }
        order[#order + 1] = cro
      end
      table.insert(byCups[cro].prize, { id = tonumber(id), count = tonumber(count) })
    end
  end
  table.sort(order)
  local steps = {}
  for _, cro in ipairs(order) do steps[#steps + 1] = byCups[cro] end
  return steps
end

function CupRoad.BestCups()
  local login = Native.HttpService.Instance().LoginResult
  return login and login.team and login.team.max_cup or 0
end

function CupRoad.IsClaimed(cro)
  local info = HomeData.initInfo
  for _, at in ipairs(info and info.ladderClaimed or {}) do
    if at == cro then return true end
  end
  return false
end

--- The cups of the last step up to which every step has been claimed (0 for none), as
--- the login's `receiveCup` counts them.
function CupRoad.ReceivedCup()
  local received = 0
  for _, step in ipairs(CupRoad.Steps()) do
    if not CupRoad.IsClaimed(step.cro) then break end
    received = step.cro
  end
  return received
end

--- "claimed", "ready" (reached, not claimed) or "locked".
function CupRoad.State(step)
  if CupRoad.IsClaimed(step.cro) then return "claimed" end
  return CupRoad.BestCups() >= step.cro and "ready" or "locked"
end

--- The first step not yet claimed, or nil when the road is done.
function CupRoad.NextStep()
  for _, step in ipairs(CupRoad.Steps()) do
    if not CupRoad.IsClaimed(step.cro) then return step end
  end
  return nil
end

--- Applies the server's grant: the coin total, the perks' new counts, the claim.
local function apply(cro, answer)
  local goods = answer.userProduct or {}
  local bus = Native.SignalBus
  if goods.coin and goods.coin ~= -1 and bus.OnCoinFromServer then bus.OnCoinFromServer(goods.coin) end
  for _, item in ipairs(goods.userProductList or {}) do HomeData.SetItemCount(item.id, item.count) end
  local info = HomeData.initInfo
  if info then
    info.ladderClaimed = info.ladderClaimed or {}
    table.insert(info.ladderClaimed, cro)
  end
end

-- The grant's source, as the reward distributor tags it.
local NEW_HIGHLADDER = 30

--- The granted goods fly to the bar from mid-screen.
local function flyHome(answer)
  local home = Native.MainPageController.Instance()
  local distributor = home and home.uiRewardDistribution
  if distributor then distributor:SendRewardText(json.encode(answer), NEW_HIGHLADDER) end
end

--- The coins a step grants (what flies to the bar).
function CupRoad.Coins(step)
  local coins = 0
  for _, prize in ipairs(step.prize) do
    if prize.id == COINS then coins = coins + prize.count end
  end
  return coins
end

--- The step reached at `cro` cups, or nil.
local function stepAt(cro)
  for _, step in ipairs(CupRoad.Steps()) do
    if step.cro == cro then return step end
  end
  return nil
end

--- Claims the step at `cro` cups; `onDone(true)` once granted, `onDone(false)` when
--- the server refused or could not be reached (the wait overlay then says so). A
--- granted step's prizes show on the collect-prize view, and fly home from there.
function CupRoad.Claim(cro, onDone)
  local loading = Native.UILoadingView.Instance()
  if loading then loading:OpenWait() end
  local function finish(ok, tip)
    if loading then loading:CloseWait() end
    if not ok and loading then loading:OpenPromp(tip) end
    onDone(ok)
  end
  Native.LibHttpUtil.Create():Post(Native.Defines.HttpVal.Uri .. CLAIM_PATH, json.encode({ cro = cro }), nil,
    function(text)
      local ok, data = pcall(json.decode, text)
      local answer = ok and type(data) == "table" and (data.data or data) or nil
      if not answer then return finish(false, Native.LurvikTools.Instance():GetLocalizedString(
        "connection.error.problem.doc", "")) end
      apply(cro, answer)
      finish(true)
      local step = stepAt(cro)
      CollectPrize.Present(step and step.prize or {}, function() flyHome(answer) end)
    end,
    function()
      finish(false, Native.LurvikTools.Instance():GetLocalizedString("connection.error.problem.doc", ""))
    end,
    Native.PostRetryType.TipRetry)
end

return CupRoad
