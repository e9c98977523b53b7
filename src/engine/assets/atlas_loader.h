// Loader for the "atlas" kind: a sprite atlas described by a small JSON file that
// names its pictures in the pack,
//
//   {"sprites": [{"name": "element_501", "address": "art/battle/element_501.svg",
//                 "size": [96, 96], "border": [0, 0, 0, 0]}, ...]}
//
// and packs them into one texture. "size" draws a vector picture; a bitmap keeps its
// own. With "sheet": "<name>" the pictures go on that sprite sheet instead, beside the
// others drawn with them (the interface's small pictures on "ui"). A picture missing
// from the pack, or one that does not decode, fails the atlas with its address named.
#pragma once

namespace engine {

void RegisterAtlasLoader();

}  // namespace engine
