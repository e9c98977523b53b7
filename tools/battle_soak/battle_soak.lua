-- luacheck: globals drive BATTLES SEED REPLAY_EVERY CHOICES
-- Whole robot battles, one after another, each set up at random from the choices:
-- heroes, perks (the player's and the robot's), play modes and special element. Every
-- REPLAY_EVERY-th battle is played again with the same set-up; another digest is a
-- desync. Error lines of the log are counted, not fatal. The robot plays its hero and
-- its perks; how often each fired is told before the last line, the summary.
local function say(text) print("soak " .. text) end

local function pick(list)
  if #list == 0 then return nil end
  return list[math.random(1, #list)]
end

--- Up to `count` different entries of `list`, in the list's order.
local function pickSome(list, count)
  local chosen, taken = {}, {}
  for _ = 1, math.min(count, #list) do
    local index
    repeat index = math.random(1, #list) until not taken[index]
    taken[index] = true
  end
  for i, id in ipairs(list) do
    if taken[i] then chosen[#chosen + 1] = id end
  end
  return chosen
end

--- The modes without those the server never deals beside one already taken.
local function withoutConflicts(modes)
  local kept = {}
  for _, id in ipairs(modes) do
    local clash = false
    for _, pair in ipairs(CHOICES.modeConflicts) do
      for _, taken in ipairs(kept) do
        if (pair[1] == id and pair[2] == taken) or (pair[2] == id and pair[1] == taken) then clash = true end
      end
    end
    if not clash then kept[#kept + 1] = id end
  end
  return kept
end

-- The element whose monsters take over sixth-colour items: the server deals its battles six colours.
local MONSTERS = 503

local function setUp()
  local element = math.random(0, 1) == 1 and pick(CHOICES.elements) or nil
  return {
    seed = math.random(1, 0x7fffffff),
    hero = pick(CHOICES.heroes),
    opponentHero = pick(CHOICES.heroes),
    perks = pickSome(CHOICES.perks, 2),
    robotPerks = pickSome(CHOICES.perks, 2),
    modes = withoutConflicts(pickSome(CHOICES.modes, math.random(0, 2))),
    element = element,
    colorNum = element == MONSTERS and 6 or nil,
    dismissPopups = true, -- a long run meets the home page's popups after its battles
  }
end

local function describe(options)
  return ("seed=%d hero=%s opponentHero=%s perks=%s robotPerks=%s modes=%s element=%s"):format(options.seed,
    options.hero, options.opponentHero, table.concat(options.perks, ","), table.concat(options.robotPerks, ","),
    table.concat(options.modes, ","), tostring(options.element or "-"))
end

-- How often the robot's hero and perks fired, by id, over the whole run.
local fired = { heroes = {}, perks = {} }

--- At the battle's end, what the robot played: its skills the battle counted, and each
--- perk slot it used up.
local function countFired(options)
  return function(state)
    if state ~= "BattleEndState" and state ~= "SurrenderEndState" then return end
    local controller = drive.battleController()
    local stored = controller.LevelPresenter.BattleStoredData
    local hero = options.opponentHero
    fired.heroes[hero] = (fired.heroes[hero] or 0) + stored.OtherSkillCount
    local perks = controller.PerksPresenter
    for slot, used in ipairs({ stored.IsOtherPerks1Used, stored.IsOtherPerks2Used }) do
      local view = slot == 1 and perks.OpPerks1 or perks.OpPerks2
      if used and view then
        local id = view:GetPerksId()
        fired.perks[id] = (fired.perks[id] or 0) + 1
      end
    end
  end
end

--- "id=count ..." over every id of `ids`; the ids that never fired are named after it.
local function firedLine(kind, ids)
  local counts, never = {}, {}
  for _, id in ipairs(ids) do
    local count = fired[kind][id] or 0
    counts[#counts + 1] = ("%d=%d"):format(id, count)
    if count == 0 then never[#never + 1] = tostring(id) end
  end
  local line = ("fired %s %s"):format(kind, table.concat(counts, " "))
  if #never > 0 then line = line .. " never=" .. table.concat(never, ",") end
  return line
end

math.randomseed(SEED)
drive.countErrors(true)
drive.home()

local finished, desyncs, failures = 0, 0, 0
for number = 1, BATTLES do
  local options = setUp()
  local errorsBefore = drive.errorCount()
  options.onTurnEnd = countFired(options)
  local ok, result = pcall(drive.battle, options)
  if not ok then
    failures = failures + 1
    say(("battle %d failed: %s (%s)"):format(number, tostring(result), describe(options)))
    break -- a battle that broke off leaves no home page to start the next one from
  end
  finished = finished + 1
  local line = ("battle %d %s score=%d:%d digest=%s"):format(number, describe(options), result.myScore,
    result.opponentScore, result.digest)
  if REPLAY_EVERY > 0 and number % REPLAY_EVERY == 0 then
    local again
    options.onTurnEnd = nil -- a replay plays the same battle again: it is not counted twice
    ok, again = pcall(drive.battle, options)
    if not ok then
      failures = failures + 1
      say(("battle %d replay failed: %s"):format(number, tostring(again)))
      break
    end
    if again.digest ~= result.digest then
      desyncs = desyncs + 1
      line = line .. " DESYNC replay=" .. again.digest
    end
  end
  if drive.errorCount() > errorsBefore then line = line .. (" errors=%d"):format(drive.errorCount() - errorsBefore) end
  say(line)
end

say(firedLine("heroes", CHOICES.heroes))
say(firedLine("perks", CHOICES.perks))
local errors = drive.errorCount() + failures
say(("battles=%d finished=%d desyncs=%d errors=%d"):format(BATTLES, finished, desyncs, errors))
assert(finished == BATTLES and desyncs == 0 and errors == 0, "the soak found faults")
