-- The grand-total activity popup (see offers/scripted.lua).
return require("layouts.home.offers.scripted").grandTotal("UIGrandTotalView", "Point rush", "offer.total.title")
