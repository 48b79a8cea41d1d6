# What is baked from each album photo, assets/photos/<name>.svg. The drawing is 300 x 400, and the
# groups of class part1 to part4 are its parts; a part may have several groups, at any depth.
#
# Layer n is the background with parts 1 to n on it, so a photo needs one picture in the atlas, or two
# while a part fades in. The page has small copies, so that its four photos fit at any window size.
set(photo_layers 0 1 2 3 4)
set(photo_sizes large small)
set(photo_large 780 1040)
set(photo_small 360 480)
