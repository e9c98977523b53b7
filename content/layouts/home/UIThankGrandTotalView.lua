-- The grand-total activity popup of its thanks form (see offers/scripted.lua).
return require("layouts.home.offers.scripted").grandTotal("UIThankGrandTotalView", "Thanks for playing",
  "offer.total.thanks")
