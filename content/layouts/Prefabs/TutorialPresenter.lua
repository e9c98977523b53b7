-- The first run's tutorial presenter: kept across scenes, it makes the training page,
-- the staged search, the hint hand and the battles' tips itself.
return {
  name = "TutorialPresenter",
  components = { { type = "TutorialPresenter" } },
}
