-- The tournament's ranking panel (the advanced ranking): the weekly rank's panel,
-- showing the running tournament.
return require("layouts.rank.contest_panel").build("AdvanceRankPanelView", "Tournament ranking")
