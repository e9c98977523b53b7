-- The interface controls on their own screen: the bent title, the wrapped link with
-- its underline, the frame animation, the progress bar and the pager, which a drag
-- turns to the next page.
drive.agree(5)
drive.homeStarted(20)
assert(Native.UIControlsShowcase.Open(), "the controls showcase opens")
drive.wait(0.5)
drive.screenshot("ui_controls.png")
drive.drag(800, 1520, 200, 1520)
drive.wait(1)
drive.screenshot("ui_controls_page2.png")
