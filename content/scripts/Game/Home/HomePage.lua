-- The home tab: the hero going into the next battle on the card of its grade, the
-- play button and the hero button. Play asks for a match with the chosen hero; the
-- hero button opens the card select page, where the player chooses another. The
-- perk loadout beside the play button is set up once with the page; each time the page
-- shows, its slot check runs and its perk lessons start when they are due, and then
-- the feature lessons (the cup road's first reward, the season pass).
local HomeUI = require("Game/Home/HomeUI")
local HomeData = require("Game/Home/HomeData")
local Battle = require("Game/Home/Battle")
local TutorialFlow = require("Game/Tutorial/TutorialFlow")
local FeatureLessons = require("Game/Tutorial/FeatureLessons")
local SeasonButtons = require("Game/Season/SeasonButtons")
local RankButtons = require("Game/Rank/RankButtons")
local PiggyBankButton = require("Game/Season/PiggyBankButton")
local SignIn = require("Game/Home/SignIn")
local LuaGiftManager = require("Game/Common/LuaGiftManager")
local ChatLink = require("Game/Social/ChatLink")
local LocalFriends = require("Game/Social/LocalFriends")

local HomePage = {}
HomePage.__index = HomePage

function HomePage.new()
  return setmetatable({ wired = false }, HomePage)
end

--- The chat link lives as long as the home page (friends challenge the player there)
--- and the local social network signs the player in: every home page starts them,
--- whether it comes after the login, a training battle or a battle.
local function startSocial()
  ChatLink.Install()
  LocalFriends.Install()
  Native.ChatSocketManager.Instance():StartSocket()
end

function HomePage:Init()
  startSocial()
  self:ShowHero()
  local home = Native.MainPageController.Instance()
  if home then TutorialFlow.OnHomePage(home) end
  local cups = home and home.HomePagePresenter and home.HomePagePresenter:GetCupProgressView()
  if cups then cups:Init() end
  SeasonButtons.Init(self)
  RankButtons.Init(self)
  PiggyBankButton.Show(self)
  SignIn.Check()
  self:InitOfferButtons()
  if not self.wired then self:Wire() end
  self:CheckGifts()
  self:CheckPerkLessons()
  if not TutorialFlow.IsRunning() then FeatureLessons.Check(self) end
end

--- The slot check after a battle, then the lessons of the loadout: the change and buy
--- lessons, and the first perk lesson after a normal battle.
function HomePage:CheckPerkLessons()
  if self.loadout then self.loadout:CheckLessonsOnShow() end
end

-- The device's timed offers in the season column, by their views.
local OFFER_BUTTONS = {
  { "DoubleGiftButton", "UIDoubleGiftButton" },
  { "LocalIceButton", "UILocalIceGiftBtn" },
  { "OnfireAdButton", "UIOnfireWatchAdBtn" },
}

--- Each timed offer's button shows while its offer runs.
function HomePage:InitOfferButtons()
  for _, entry in ipairs(OFFER_BUTTONS) do
    local name, view = entry[1], entry[2]
    local object = HomeUI.Find(self, "SeasonColumn/" .. name)
    local button = object and object:GetComponentOfType(view)
    if button then button:Init() end
  end
end

--- The gift offers' column: its buttons, then the offer the home page's arrival makes.
function HomePage:CheckGifts()
  local column = HomeUI.Find(self, "GiftColumn")
  local view = column and column:GetComponentOfType("HomePageGiftView")
  local template = HomeUI.Find(self, "GiftColumn/GiftButtonTemplate")
  local content = HomeUI.Find(self, "GiftColumn/Scroll/Content")
  if not view or not template or not content then return end
  if not self.giftColumnReady then
    self.giftColumnReady = true
    view:Init()
  end
  local cardSelect = HomeUI.Find(self, "GiftColumn/CardSelectGiftTemplate")
  LuaGiftManager.GetInstance():OnHomePage(template:GetComponentOfType("UIGiftButton"), content:GetTransform(),
    cardSelect and cardSelect:GetComponentOfType("UICardSelecctGiftButton"))
end

function HomePage:Wire()
  self.wired = true
  local perks = HomeUI.Find(self, "Perks")
  local loadout = perks and perks:GetComponentOfType("UIPropView")
  if loadout then loadout:Init() end
  self.loadout = loadout
  local daily = HomeUI.Find(self, "DailyMode")
  local dailyButton = daily and daily:GetComponentOfType("UIDailyModeBtn")
  if dailyButton then dailyButton:Init() end
  local card = HomeUI.Find(self, "ProtectCard")
  local protect = card and card:GetComponentOfType("UIMainProtectCardView")
  if protect then protect:Init() end
  HomeUI.OnClick(self, "PlayButton", function() Battle.Start() end)
  HomeUI.OnClick(self, "SocialColumn/FriendsButton", function()
    local open = Native.SignalBus.OnFriendOpen
    if open then open(true) end
  end)
  HomeUI.OnClick(self, "Hero", function() self:OpenHeroes() end)
  HomeUI.OnClick(self, "HeroButton", function() self:OpenHeroes() end)
end

function HomePage.OpenHeroes()
  local home = Native.MainPageController.Instance()
  if home and home.CardSelectPresenter then home.CardSelectPresenter:Open(Native.BattleType.NormalMode) end
end

--- Shows the chosen hero: its portrait (in the skin it wears), its grade's card and its name.
function HomePage:ShowHero()
  local chosen = HomeData.ChosenCard()
  local row = HomeData.CardRow(chosen)
  if not row then return end
  local owned = HomeData.OwnedCards()[chosen]
  local skin = owned and owned.skinId > 0 and Native.ConfigResourceLoader.Instance():GetSkinConfig(owned.skinId)
  local pictures = Native.CardPictures
  HomeUI.SetSprite(self, "Hero/Back", pictures.GradeBack(row.grade))
  HomeUI.SetSprite(self, "Hero/Portrait", pictures.CardImage(skin and skin.skin_icon or row.icon))
  HomeUI.SetText(self, "Hero/Name", HomeUI.Text(row.name))
end

return HomePage
