-- The offers the device runs by itself, as their popups show them: each pack's goods
-- id, price, the value its goods would cost alone, and its goods. The server keeps the
-- same packs and charges for them; a popup only shows what it sells. Also the steps
-- the script-driven offer popups share: the countdown line, the price, the flight home
-- and the close.
local HomeUI = require("Game/Home/HomeUI")

local LocalOffers = {}

-- The double offer: a big and a small pack, each bought once while the offer runs.
LocalOffers.DOUBLE = {
  type = 45,
  packs = {
    { key = "big", id = 7501, price = 500, worth = 1400,
      goods = { { id = 1, count = 1500 }, { id = 104, count = 2 }, { id = 203, count = 5 } } },
    { key = "small", id = 7502, price = 200, worth = 450, goods = { { id = 1, count = 500 }, { id = 4, count = 2 } } },
  },
}

-- The select offer: five copies of one hero.
LocalOffers.SELECT = { type = 8, id = 7601, price = 300, goods = { { id = 103, count = 5 } } }

-- The starter deal: coins, spins and three copies of a hero.
LocalOffers.ICE = { type = 47, id = 7701, price = 100,
  goods = { { id = 1, count = 300 }, { id = 4, count = 2 }, { id = 104, count = 3 } } }

local function tools() return Native.LurvikTools.Instance() end

function LocalOffers.Now() return tools():GetTimeStamp(false) end

--- "Save 64%": what a pack saves against its goods bought alone.
function LocalOffers.SavingText(pack)
  if not pack.worth or pack.worth <= pack.price then return "" end
  return HomeUI.Format("offer.save", math.floor((pack.worth - pack.price) * 100 / pack.worth + 0.5))
end

--- The price on a buy button's caption (the button shows the coin beside it).
function LocalOffers.ShowPrice(view, buttonPath, price)
  HomeUI.SetText(view, buttonPath .. "/Face/Caption", ("%d"):format(price))
end

--- A countdown on the label at `path` until `endTime()`; at the end `onOver` runs. The
--- timer is returned; it stops with the view's object.
function LocalOffers.Countdown(view, path, endTime, onOver)
  local function step()
    local left = endTime() - LocalOffers.Now()
    HomeUI.SetText(view, path, Native.OfferPopupKit.DealTimeLine(math.max(left, 0)))
    if left <= 0 and onOver then onOver() end
  end
  local timer = tools():DOLoopExec(1, view.gameObject, step, false)
  return timer
end

--- Flies a grant home through the home page's reward distributor; `onDone` runs when
--- the goods have arrived (at once without a home page).
function LocalOffers.FlyHome(result, type, onDone)
  local home = Native.MainPageController.Instance()
  local distributor = home and home.uiRewardDistribution
  if not distributor then return onDone() end
  distributor:SendReward(result, type, onDone, nil, nil)
end

--- Flies a bought pack home with the back key held, so that the popup stays until its
--- goods have arrived; `onDone` runs then.
function LocalOffers.FlyBought(result, type, onDone)
  local backKey = Native.MobileTaskManager.Instance()
  backKey:SetEnable(false)
  LocalOffers.FlyHome(result, type, function()
    backKey:SetEnable(true)
    onDone()
  end)
end

--- Gives an offer popup's script class the close they share: the compiled view closes
--- once and the popup's object goes; the back key closes it the same way.
function LocalOffers.Closable(class)
  function class:Close()
    if self.closed then return end
    self.closed = true
    local view = self:View()
    if view then view:Close() end
    self.gameObject:DestroyLater()
  end
  function class:MobileBackDismiss()
    self:Close()
    return true
  end
  return class
end

return LocalOffers
