// The families of layouts. A layout has ordinary bricks only, with shades and no numbers.
#pragma once

#include <span>

#include "levels/library.h"

namespace quindle::levels {

// A family comes as near to `height` rows as its motif allows.
using Family = Grid (*)(RandomStream& random, const Library& library, int height);

std::span<const Family> Families();

// The picture, perhaps mirrored or recoloured.
Grid PictureLayout(RandomStream& random, const Drawing& picture);
// Makes a picture up to `height` rows with a border. That waits above the board, so the picture is
// first seen on its own.
void AddBorder(RandomStream& random, Grid& picture, int height);

// Gives the shades of a layout their colours. Only a colourful one makes a colour level.
void Paint(RandomStream& random, Grid& grid, bool isColourful);

}  // namespace quindle::levels
