-- The ladder popup of the top leagues: the cup road's own layout, until those
-- leagues get a look of their own.
return require("layouts.home.HighLadderView")
