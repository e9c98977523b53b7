-- A screenshot on the null display is an error, not an empty file; the run fails.
local take = drive["screenshot"]  -- not spelled out, so the driver does not start drawing
take("never.png")
