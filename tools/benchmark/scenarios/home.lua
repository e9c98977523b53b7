-- The home page from a start: for a new data folder the first start, for a kept one the
-- returning player's. Ends as soon as Play can be pressed.
-- luacheck: globals drive (the figures are taken through the driver)
drive.home()
