-- Nicknames the robot opponents play under.
return {
  "Marlow", "Juniper", "Tessa", "Oskar", "Wren", "Ilse", "Dario", "Sable", "Keiko", "Bastian",
  "Noor", "Felix", "Anouk", "Rafe", "Liv", "Caspian",
}
