-- Redeem codes: each code grants its goods once per player. Codes are matched without
-- regard to case or surrounding spaces, as players type them.
local goods = require("goods")

local redeem = {}

redeem.NO_SUCH_CODE = 4150
redeem.CODE_USED = 4151
redeem.MAX_LENGTH = 32

-- The codes the game hands out, with what each gives.
redeem.CODES = {
  WELCOME500 = { { id = 1, count = 500 } },
  LUCKYSPIN = { { id = 4, count = 2 }, { id = 203, count = 3 } },
  HERO104 = { { id = 104, count = 3 } },
}

--- The code as it is kept: trimmed and upper-case; nil for anything that is no code.
function redeem.normalise(code)
  if type(code) ~= "string" or #code > redeem.MAX_LENGTH * 2 then return nil end
  local text = code:match("^%s*(.-)%s*$"):upper()
  if text == "" or #text > redeem.MAX_LENGTH or not text:match("^[%w]+$") then return nil end
  return text
end

--- Redeems `code` for the player: its goods, once.
function redeem.use(doc, code)
  local key = redeem.normalise(code)
  local prizes = key and redeem.CODES[key]
  if not prizes then return nil, redeem.NO_SUCH_CODE, "no such code" end
  doc.redeemed = doc.redeemed or {}
  if doc.redeemed[key] then return nil, redeem.CODE_USED, "code already used" end
  doc.redeemed[key] = true
  local granted = json.array()
  for i, prize in ipairs(prizes) do granted[i] = { id = prize.id, count = prize.count } end
  return goods.grant(doc, granted)
end

return redeem
