-- The animated expressions, by id: the glyph each shows and its colour behind it.
-- The expression table (tables/Configs/expression_config.json) lists the same ids.
return {
  [903] = { glyph = "😂", color = "#ffd23f" },
  [904] = { glyph = "😎", color = "#4f7cff" },
  [905] = { glyph = "😱", color = "#b86bff" },
  [906] = { glyph = "😡", color = "#ff4f6d" },
  [907] = { glyph = "👍", color = "#2ec27e" },
  [908] = { glyph = "😭", color = "#6fd3ff" },
}
