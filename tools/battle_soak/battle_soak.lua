-- luacheck: globals drive BATTLES SEED REPLAY_EVERY CHOICES
-- Whole robot battles, one after another, each set up at random from the choices:
-- heroes, perks, play modes and special element. Every REPLAY_EVERY-th battle is
-- played again with the same set-up; another digest is a desync. Error lines of the
-- log are counted, not fatal. The last line is the summary.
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

local function setUp()
  return {
    seed = math.random(1, 0x7fffffff),
    hero = pick(CHOICES.heroes),
    opponentHero = pick(CHOICES.heroes),
    perks = pickSome(CHOICES.perks, 2),
    modes = withoutConflicts(pickSome(CHOICES.modes, math.random(0, 2))),
    element = math.random(0, 1) == 1 and pick(CHOICES.elements) or nil,
    dismissPopups = true, -- a long run meets the home page's popups after its battles
  }
end

local function describe(options)
  return ("seed=%d hero=%s opponentHero=%s perks=%s modes=%s element=%s"):format(options.seed,
    options.hero, options.opponentHero, table.concat(options.perks, ","), table.concat(options.modes, ","),
    tostring(options.element or "-"))
end

math.randomseed(SEED)
drive.countErrors(true)
drive.home()

local finished, desyncs, failures = 0, 0, 0
for number = 1, BATTLES do
  local options = setUp()
  local errorsBefore = drive.errorCount()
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

local errors = drive.errorCount() + failures
say(("battles=%d finished=%d desyncs=%d errors=%d"):format(BATTLES, finished, desyncs, errors))
assert(finished == BATTLES and desyncs == 0 and errors == 0, "the soak found faults")
