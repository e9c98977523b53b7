-- The sticker album's requests: the album's welcome gift, sticking a sticker in, a
-- full page's or book's prize, and the album's state as the server keeps it. Input
-- and the back key are off while one runs and come back with its answer; a refusal
-- says why in a tip and changes nothing; a grant flies home through the reward
-- distributor and its sticker totals reach the album.
local json = require("rapidjson")
local Books = require("Game/Home/Album/Books")
local HomeData = require("Game/Home/HomeData")
local Purchase = require("Game/Home/Purchase")

local AlbumServer = {}

AlbumServer.STICKERS_REWARD = 23 -- the reward kind of the album's grants
local SYNC_PATH = "/UserService/loginSync"

local function tools() return Native.LurvikTools.Instance() end
local function http() return Native.HttpService.Instance() end
local function backKey() return Native.MobileTaskManager.Instance() end

-- The album's refusals, each with its own tip.
local REFUSALS = { [4105] = "tip.error.code_4105", [4150] = "tip.error.code_4150", [4151] = "tip.error.code_4151" }

--- Input off and the wait overlay up; the returned function gives both back.
local function hold()
  local loading = Native.UILoadingView.Instance()
  tools():SetEventSystemEnable(false)
  backKey():SetEnable(false)
  if loading then loading:OpenWait() end
  return function()
    tools():SetEventSystemEnable(true)
    backKey():SetEnable(true)
    if loading then loading:CloseWait() end
  end
end

local function refuse(code)
  local key = REFUSALS[code]
  if key then
    tools():OpenTip("album.title", key, "win.btn.yes", nil, "")
  else
    Purchase.ShowRefusal(code)
  end
end

--- The sticker totals of a grant, into the album.
local function applyStickers(result)
  local user = result and result.userProduct
  for _, item in ipairs(Books.Elements(user and user.userProductList)) do
    if Native.Match3Util.GetIdType(item.id) == Native.IdType.Stickers then Books.ApplyTotal(item) end
  end
end
AlbumServer.ApplyStickers = applyStickers

--- Flies a grant home; a box opens first, and its stickers reach the album when collected.
local function fly(result)
  local home = Native.MainPageController.Instance()
  local distributor = home and home.uiRewardDistribution
  if distributor then distributor:RewardHandle(result, AlbumServer.STICKERS_REWARD, nil, nil, nil) end
  if not result.hasBox then applyStickers(result) end
  if result.userProduct and result.userProduct.coin ~= -1 then HomeData.SetCoins(result.userProduct.coin) end
end

--- Runs a grant request: `send(ok, fail)` posts it; `onDone(result)` once it is granted.
local function grant(send, onDone, onRefused)
  local settle = hold()
  send(function(result)
    settle()
    if not result then
      refuse(0)
      if onRefused then onRefused(0) end
      return
    end
    fly(result)
    if onDone then onDone(result) end
  end, function(code)
    settle()
    refuse(code)
    if onRefused then onRefused(code) end
  end)
end

--- The album's welcome gift: it opens the album and brings the first page's stickers.
function AlbumServer.Welcome(onDone, onRefused)
  local param = Native.SRewardParam()
  param.type = AlbumServer.STICKERS_REWARD
  grant(function(ok, fail) http():RequestStickersPrize(param, ok, fail) end, function(result)
    HomeData.initInfo.stickerUnlock = true
    onDone(result)
  end, onRefused)
end

--- The prize of a full page of `bookId` (page 0: of the full book).
function AlbumServer.Claim(bookId, page, onDone, onRefused)
  local param = Native.SReceiveStickersRewardParam()
  param.albumId, param.albumPage = bookId, page
  grant(function(ok, fail) http():ReceiveStickersReward(param, ok, fail) end, function(result)
    Books.MarkClaimed(bookId, page)
    onDone(result)
  end, onRefused)
end

--- Sticks sticker `id` into its book.
function AlbumServer.Stick(id, onDone, onRefused)
  local param = Native.SUpdateStickersStatusParam()
  param.stickersId = id
  local settle = hold()
  http():UpdataStickersState(param, function()
    settle()
    Books.MarkStuck(id)
    onDone()
  end, function(code)
    settle()
    refuse(code)
    if onRefused then onRefused(code) end
  end)
end

--- The album's state as the server keeps it (stickers won in battles since), then `onDone`;
--- without an answer the album stays as it was.
function AlbumServer.Refresh(onDone)
  Native.LibHttpUtil.Create():Post(Native.Defines.HttpVal.Uri .. SYNC_PATH, "{}", nil,
    function(text)
      local ok, data = pcall(json.decode, text)
      local body = ok and type(data) == "table" and (data.data or data) or nil
      local fresh, album = body and body.initInfo, HomeData.initInfo
      if type(fresh) == "table" and album then
        album.stickers, album.receiveStickers = fresh.stickers or {}, fresh.receiveStickers or {}
        album.stickerUnlock = fresh.stickerUnlock == true
      end
      onDone()
    end,
    function() onDone() end,
    Native.PostRetryType.NoExtraRetry)
end

return AlbumServer
