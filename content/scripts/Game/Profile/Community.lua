-- The community popup's script: each button puts its community address on the
-- clipboard (the game opens no browser itself) and says so; the cross or the back key
-- closes it.
local HomeUI = require("Game/Home/HomeUI")

local Community = {}
Community.__index = Community

local BODY = "Window/Body/"
local LINKS = {
  { button = "HomepageButton", address = function(http) return http.HomepageGroup end },
  { button = "GroupButton", address = function(http) return http.FacebookGroup end },
}

function Community.new()
  return setmetatable({ wired = false }, Community)
end

local function view(self) return self.gameObject:GetComponentOfType("UIOfficailCommunityView") end

function Community:DoStart()
  if self.wired then return end
  self.wired = true
  -- On the back key's stack, so that Escape closes the popup before it asks to quit.
  local popup = view(self)
  if popup then popup:AddPopupOpenedRecord() end
  for _, link in ipairs(LINKS) do
    HomeUI.OnClick(self, BODY .. link.button, function()
      local address = link.address(Native.Defines.HttpVal)
      Native.LurvikTools.Instance():CopyString2Clipboard(address)
      HomeUI.SetText(self, BODY .. "Message", HomeUI.Format("community.copied", address))
    end)
  end
end

function Community:MobileBackDismiss()
  local popup = view(self)
  if popup then popup:Close() end
  return true
end

return Community
