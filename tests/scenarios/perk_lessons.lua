-- The first perk lesson, by following the hand and the highlight alone: a player who
-- has reached the loadout's cups is led to slot 1, then to the Bomb in the list, reads
-- its description (a touch anywhere goes on) and takes the free Bomb pack, which goes
-- into the slot; closing the list then brings the perk gift once. A tap beside
-- the highlight moves nothing; the home page shown again starts no lesson. Pictures of
-- each step: the hole and the hand on their target.
-- The loadout opens from this many best cups; a new account has none.
Native.Defines.Val.PerksViewUnlockCup = 0 -- luacheck: ignore 122

local pressable = drive.pressable
local tutorial = Native.TutorialManager.Instance()
local Track, Step = Native.TutorialTrack, Native.TutorialType

local function overlay()
  local object = Native.engine.SceneObject.Find("TutorialClickView")
  return object and object:GetComponentOfType("UITutorialClickView") or nil
end
local function hand()
  local view = overlay()
  return view and view._hintView or nil
end

local function tapAt(x, y) drive.drag(x, y, x, y) end

--- Waits for the hand to tap somewhere, pictures the step, and taps there.
local function followHand(picture)
  drive.waitFor(function()
    local h = hand()
    return h ~= nil and h:Owner():ActiveInHierarchy() and not h.IsSliding
  end, 10)
  drive.wait(0.5) -- the hole shrinks onto its target
  drive.screenshot(picture)
  local h = hand()
  local x, y = drive.canvasPoint(h:Owner(), h.ClickPos)
  assert(x, "the hand is on no canvas")
  tapAt(x, y)
  drive.wait(0.3)
end

drive.reachHome()
-- The home page as it shows after a normal battle: the first perk lesson is due.
local perks = Native.engine.SceneObject.Find("Perks")
perks:GetComponentOfType("UIPropView"):CheckTutorial(Native.BattleType.NormalMode)
drive.waitFor(function() return tutorial.IsShowing end, 10)
assert(tutorial.IsTutorialing, "the first perk lesson holds the home page")

-- Slot 1 is the target; slot 2 lies under the dim.
local sx, sy = drive.where("Slot2")
tapAt(sx, sy)
drive.wait(0.5)
assert(not tutorial:IsTutorialDone(Track.Perks, Step.PerksChangeBtn) and tutorial.IsShowing,
  "a tap beside the highlight does nothing")
followHand("perk_lesson_slot.png")
followHand("perk_lesson_bomb.png")

-- The Bomb's description: a touch anywhere goes on.
drive.waitFor(function() return pressable("ClickBtn") end, 10)
drive.wait(0.5)
drive.screenshot("perk_lesson_info.png")
drive.tap("ClickBtn")

-- The free pack: the hole is on the button that takes it.
drive.waitFor(function() return pressable("FreeButton") end, 10)
drive.wait(0.5)
drive.screenshot("perk_lesson_free.png")
drive.tap("FreeButton")
-- The pack bought is put into the slot at once, which ends the lesson's use step too.
drive.waitFor(function() return tutorial:IsTutorialDone(Track.Perks, Step.PerksBombUse) end, 10)
assert(tutorial:IsTutorialDone(Track.Perks, Step.PerksBombPurchase), "the purchase step is stored")
assert(not tutorial.IsTutorialing, "the lesson lets the home page go once the Bomb is in the slot")
assert(Native.engine.Preferences.GetInt("PropBt1", 0) == 211, "the Bomb went into slot 1")
drive.wait(0.5)
drive.screenshot("perk_lesson_equipped.png")

-- Closing the list brings the perk gift, once.
drive.waitFor(function() return pressable("CloseButton") end, 10)
drive.tap("CloseButton")
drive.waitFor(function() return tutorial:IsTutorialDone(Track.Perks, Step.PerksGiftPop) end, 10)
drive.waitFor(function() return drive.where("PerksGiftView") ~= nil and pressable("BuyButton") end, 5)
drive.wait(0.4)
drive.screenshot("perk_lesson_gift.png")
drive.tap("CloseButton")
drive.waitFor(function() return drive.where("PerksGiftView") == nil end, 5)

-- The home page shown again (as after a restart) starts no lesson: the first one is done.
drive.homeAgain()
drive.waitFor(function() return pressable("PlayButton") end, 20)
drive.wait(1)
assert(not tutorial.IsShowing and not tutorial.IsTutorialing, "no lesson after the first one is done")
drive.screenshot("perk_lesson_done.png")
