-- Login, the login-sync document and the basic-info refresh. The server itself
-- finds or creates the account by device and adds token, uid and isNew to the login.
local account = require("account")
local shop = require("shop")
local leftrewards = require("leftrewards")

local UserService = {}

function UserService.login(req)
  if req.isNew then account.create(req.account, req.uid, req.now) end
  account.noteDevice(req.account, req.body)
  leftrewards.leave(req.account, req.now)
  local info = account.userInfo(req.account, req.uid)
  -- The first run was settled, on whichever device: a new one does not play it again.
  info.tutorialDone = req.account.tutorialSettled == true
  return info
end

function UserService.getUserBasicInfo(req)
  return account.userInfo(req.account, req.uid)
end

local invites = require("invites")
local cuproad = require("cuproad")
local gifts = require("gifts")
local season = require("season")
local adrewards = require("adrewards")
local activities = require("activities")
local climb = require("climb")

--- The login-sync document: the answers of the reads it stands in for, each as its own
--- request answers it, and the season road. The client answers those reads from it for
--- the rest of the session, so a read it lacks would be answered as absent.
function UserService.loginSync(req)
  local doc, now = req.account, req.now
  leftrewards.leave(doc, now)
  return {
    initInfo = shop.initInfo(doc, now),
    shop = shop.info(doc, now),
    loginGift = gifts.loginGift(doc, now),
    season = season.endRecord(doc, now) or {},
    stageReward = adrewards.stageLadder(doc, now),
    invite = invites.record(req.uid, doc),
    activityList = activities.entries(req),
    activityInfo = activities.list(req),
    seasonPass = season.passInfo(doc, now),
    matchConfig = cuproad.config(),
    ClimbLadder = climb.userData(doc, req.uid, now),
  }
end

local profile = require("profile")

--- The profile card's numbers of a player (`matchUid`; the caller when absent).
function UserService.getUserGeneralInfo(req)
  local uid, doc = profile.find(req, req.body.matchUid)
  if not uid then return nil, profile.NO_SUCH_PLAYER, "no such player" end
  return profile.generalInfo(uid, doc)
end

--- A new picture and flag: `avatar` and `frame` name the game's own pictures.
function UserService.modifyAvatar(req)
  local body, doc = req.body, req.account
  for _, key in ipairs({ "avatar", "frame" }) do
    if body[key] ~= nil and not profile.validPictureName(body[key]) then
      return nil, profile.BAD_NAME, "not a picture name"
    end
  end
  if body.avatar ~= nil and body.avatar ~= "" then doc.icon = body.avatar end
  if body.frame ~= nil and body.frame ~= "" then doc.city = body.frame end
  return {}
end

--- Gives up a search; the server takes the player out of the battle rooms' queue.
function UserService.cancelMatch()
  return {}
end

return UserService
