-- Login, the login-sync document and the basic-info refresh. The server itself
-- finds or creates the account by device and adds token, uid and isNew to the login.
local account = require("account")
local shop = require("shop")

local UserService = {}

function UserService.login(req)
  if req.isNew then account.create(req.account, req.uid, req.now) end
  return account.userInfo(req.account, req.uid)
end

function UserService.getUserBasicInfo(req)
  return account.userInfo(req.account, req.uid)
end

--- Answers the reads that the login sync stands in for; only the init info so far.
function UserService.loginSync(req)
  return { initInfo = shop.initInfo(req.account, req.now) }
end

--- Gives up a search; the server takes the player out of the battle rooms' queue.
function UserService.cancelMatch()
  return {}
end

return UserService
