-- The battle effects on a plain board: an explosion mid-burst, rocket beams, a
-- lightning with its bolts, score flights to both panels and the time-up banner,
-- each photographed at the moment it reads best.
drive.agree(5)
-- After the login the game opens the home page; the showcase replaces it once it stands.
drive.homeStarted(20)
assert(Native.FXShowcase.Open(), "the showcase opens with the pack's effects")
drive.wait(0.2)

local function show(what, after, shot)
  assert(Native.FXShowcase.Play(what), what)
  drive.wait(after)
  drive.screenshot(shot)
  drive.wait(1.5)
end

show("explode", 0.12, "fx_explode.png")
show("rockets", 0.1, "fx_rockets.png")
show("lightning", 0.25, "fx_lightning.png")
show("score", 0.45, "fx_score.png")
show("timeup", 0.35, "fx_timeup.png")
