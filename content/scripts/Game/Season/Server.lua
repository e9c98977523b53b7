-- The season screens' requests to the game server: input and the back key are off
-- while one runs and come back with its answer, or after a while without one; a
-- refusal says why in a tip and changes nothing; a grant flies home through the reward
-- distributor, which also hands the new holdings to the session.
local json = require("rapidjson")
local Purchase = require("Game/Home/Purchase")

local Server = {}

local function tools() return Native.LurvikTools.Instance() end

-- The server's refusals that the season screens explain in their own words, and the
-- sold-out offer that the shop's rows ask for.
local REFUSALS = {
  [4104] = "reward.refused.gone",
  [4107] = "offer.soldout",
  [4105] = "season.refused.claimed",
  [4106] = "season.refused.notreached",
  [4108] = "season.refused.premium",
  [4109] = "season.refused.settled",
  [4114] = "season.refused.limit",
  [4314] = "team.refused.nothing",
}
local function backKey() return Native.MobileTaskManager.Instance() end
-- How long a request may hold the screen: one that the server has not answered by then
-- (it is away, or the network is) is given up with the connection tip, and the player
-- has the screen back instead of waiting behind the overlay until the server returns.
local ANSWER_LIMIT_SECONDS = 10
local NO_ANSWER = 0

--- Posts `body` to `path`; `onDone(answer)` with the answer's data, `onRefused(code)`
--- after the refusal's tip. Input and the back key are given back before either runs.
function Server.Call(path, body, onDone, onRefused)
  local loading = Native.UILoadingView.Instance()
  tools():SetEventSystemEnable(false)
  backKey():SetEnable(false)
  if loading then loading:OpenWait() end
  local task, limit
  local function settle()
    if limit then limit:Kill(false) end
    limit = nil
    tools():SetEventSystemEnable(true)
    backKey():SetEnable(true)
    if loading then loading:CloseWait() end
  end
  local function refuse(code)
    settle()
    local reason = REFUSALS[code]
    if reason then
      tools():OpenTip(reason .. ".title", reason .. ".doc", "win.btn.yes", nil, "")
    elseif code == NO_ANSWER then
      tools():OpenTip("connection.error.problem.tittle", "connection.error.problem.doc",
        "connection.error.problem.btn", nil, "")
    else
      Purchase.ShowRefusal(code)
    end
    if onRefused then onRefused(code) end
  end
  task = Native.LibHttpUtil.Create():Post(Native.Defines.HttpVal.Uri .. path, json.encode(body or {}), nil,
    function(text)
      local ok, data = pcall(json.decode, text)
      local answer = ok and type(data) == "table" and (data.data or data) or nil
      if not answer then return refuse(NO_ANSWER) end
      settle()
      onDone(answer)
    end,
    function(code) refuse(code) end,
    Native.PostRetryType.SilentRetry)
  -- Answers come in a later frame, never within the post: the limit is always set first.
  limit = tools():DOLateExec(ANSWER_LIMIT_SECONDS, function()
    limit = nil
    if task then task:Stop() end
    refuse(NO_ANSWER)
  end)
end

--- Posts `body` without the wait overlay or a tip; `onDone(answer)` on success, a
--- failure is ignored (what the screen showed stays).
function Server.Quiet(path, onDone, body)
  Native.LibHttpUtil.Create():Post(Native.Defines.HttpVal.Uri .. path, json.encode(body or {}), nil,
    function(text)
      local ok, data = pcall(json.decode, text)
      local answer = ok and type(data) == "table" and (data.data or data) or nil
      if answer then onDone(answer) end
    end,
    function() end,
    Native.PostRetryType.NoExtraRetry)
end

--- Flies a grant home from mid-screen (`type` the grant's source, a commodity type);
--- `onLanded` runs once the goods have landed.
function Server.Fly(answer, type, onLanded)
  local home = Native.MainPageController.Instance()
  local distributor = home and home.uiRewardDistribution
  if not distributor then
    if onLanded then onLanded() end
    return
  end
  distributor:SendRewardText(json.encode(answer), type)
  if onLanded then tools():LateExec(Native.RewardDistribution.kFlySeconds + 0.2, onLanded) end
end

--- Whether a scene object still exists: an answer may come after its screen has gone,
--- and engine calls on a destroyed object fail.
function Server.Alive(object)
  if not object then return false end
  local ok, alive = pcall(object.IsAlive, object)
  return ok and alive == true
end

--- The time left until `endTime` (ms since 1970 UTC): "3d 4h" from a day on, else
--- "4:05:06"; "0:00:00" once it has passed.
function Server.TimeLeft(endTime)
  local left = math.max(0, (endTime or 0) - tools():GetTimeStamp(false)) // 1000
  local days, hours = left // 86400, left % 86400 // 3600
  if days >= 1 then
    local form = tools():GetLocalizedString("time.left.days", "")
    return (form:gsub("{0}", tostring(days)):gsub("{1}", tostring(hours)))
  end
  return ("%d:%02d:%02d"):format(hours, left % 3600 // 60, left % 60)
end

--- The elements of a list the compiled side hands over: a script array or a native list.
function Server.Elements(list)
  if type(list) == "table" then return list end
  local copy = {}
  for i = 0, (list and list.Count or 0) - 1 do copy[#copy + 1] = list[i] end
  return copy
end

return Server
