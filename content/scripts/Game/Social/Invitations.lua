-- The invitations' way in: the home page's Invite button (its methods are these
-- patches) opens the invitation popup, and its red dot shows while a prize waits.
-- The invite manager takes its link base and prize lists here.
local Invitations = { installed = false }

Invitations.LAYOUT = "InviteFriendsView"
-- Where invite links lead; the code goes after "?code=".
Invitations.BASE_URL = "https://zintaro.game/invite"

local function manager() return Native.InviteFriendsManager.Instance() end

--- A prize waits: the second invitee step, or invitees the inviter was not rewarded for.
function Invitations.PrizeWaits()
  local invites = manager()
  return invites.ClaimLevel == 1 or invites.InviteCount > invites.RewardCount
end

--- Opens the popup on the home page; false without one.
function Invitations.Open()
  local home = Native.MainPageController.Instance()
  local object = home and home:CreateWindow(Invitations.LAYOUT, home.MainPageTsfm)
  if not object then return false end
  object:SetActive(true)
  -- On the back key's stack, so that Escape closes the popup before it asks to quit.
  local view = object:GetComponentOfType("LUAPopupWindow")
  if view then view:AddPopupOpenedRecord() end
  return true
end

-- The handler each live button listens with, kept to be removed on destroy.
local handlers = setmetatable({}, { __mode = "k" })

local ButtonPatches = {}

function ButtonPatches.Start(button)
  if button._clickButton then Native.add(button._clickButton, "onClick", function() Invitations.Open() end) end
  local handler = function() button:OnInviteFriendsInviteDataChanged() end
  handlers[button] = handler
  Native.add(Native.SignalBus, "OnInviteFriendsInviteDataChanged", handler)
  manager():FetchInviteCodeData(false, nil, nil)
  button:OnInviteFriendsInviteDataChanged()
end

function ButtonPatches.OnInviteFriendsInviteDataChanged(button)
  if button._redPointObj then button._redPointObj:SetActive(Invitations.PrizeWaits()) end
end

function ButtonPatches.OnDestroy(button)
  local handler = handlers[button]
  if handler then Native.remove(Native.SignalBus, "OnInviteFriendsInviteDataChanged", handler) end
  handlers[button] = nil
end

--- Fills the button's slots and sets the manager up, once.
function Invitations.Install()
  if Invitations.installed then return end
  Invitations.installed = true
  for name, fn in pairs(ButtonPatches) do Native.patch(Native.UIHomeInviteFriendsButton, name, fn) end
  manager():SetConstantConfig(Invitations.BASE_URL)
end

return Invitations
