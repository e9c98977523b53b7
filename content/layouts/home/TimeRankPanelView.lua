-- The weekly time rank's panel.
return require("layouts.rank.contest_panel").build("TimeRankPanelView", "Weekly rank")
