-- The DoubleGiftView offer popup (see offers/scripted.lua).
return require("layouts.home.offers.scripted").double("DoubleGiftView", "Double deal", "offer.double.title")
