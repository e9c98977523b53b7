-- Runs once the first scene opens the interface showcase: move it up to tests/scenarios then.
-- The interface showcase: it opens with its button pressable, a tap on the button
-- counts on the label above it, and a finger drag scrolls the list of heroes.
local function pressable(name)
  for _, button in ipairs(drive.buttons()) do
    if button == name then return true end
  end
  return false
end

drive.waitFor(function() return pressable("Play") end, 5)
drive.wait(0.5)
drive.screenshot("showcase-opened.png")

drive.tap("Play")
drive.waitFor(function() return drive.text("Taps") == "Taps: 1  🎉" end, 1)
assert(drive.logged("Play pressed (1 taps)") == 1, "one tap is one press")

-- Drag the list up by most of its height: the first row moves up with the finger.
local listX, listY = drive.where("Heroes")
local _, rowBefore = drive.where("Hero1")
drive.drag(listX, listY + 250, listX, listY - 250)
drive.wait(1)
local _, rowAfter = drive.where("Hero1")
assert(rowAfter < rowBefore - 200, ("the list scrolled: row 1 went from y %.0f to %.0f"):format(rowBefore, rowAfter))
drive.screenshot("showcase-scrolled.png")

drive.tap("Play")
drive.waitFor(function() return drive.text("Taps") == "Taps: 2  🎉" end, 1)
