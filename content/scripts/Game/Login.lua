-- The login at start-up: points the request path at the configured server and logs
-- in through the compiled HttpService, which asks HallMessage to send the request. A
-- known account on a device that has lost its tutorial state gets it back.
local TutorialFlow = require("Game/Tutorial/TutorialFlow")

local Login = {}

Login.result = nil
Login.failure = nil

function Login.Start(serverConfig)
  local httpVal = Native.Defines.HttpVal
  httpVal.Uri = serverConfig.server or "" -- luacheck: ignore 122
  -- The local server answers the notices too, unless a notice server is configured.
  httpVal.NotificationUrl = serverConfig.notice or httpVal.Uri -- luacheck: ignore 122
  local http = Native.HttpService.Instance()
  http:Init()
  local param = Native.SLoginParam()
  param.uType = Native.UserType.Guest
  param.isLogin = true
  http:UserLogin(param,
    function(result)
      TutorialFlow.RecoverFromAccount(result)
      Login.result = result
    end,
    function(code, message) Login.failure = { code = code, message = message } end)
end

return Login
