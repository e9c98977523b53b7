// Loaders for the "image" kind (PNG, JPEG, SVG): a sprite over the whole picture (the
// kind's default) or the bare texture. SVG art is drawn at its own size.
#pragma once

namespace engine {

/// Registers the image loaders, leaving alone any that another module registered first.
void RegisterImageLoaders();

}  // namespace engine
