-- The ranking gift, in the double offer's popup (see offers/scripted.lua).
return require("layouts.home.offers.scripted").double("RankGiftView", "Ranking gift", "offer.rank.title")
