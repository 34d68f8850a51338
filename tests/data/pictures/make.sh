#!/bin/sh
# Rebuilds the picture fixtures of the loader tests. Every picture is 40 x 30 pixels:
# the left half red, the right half blue. The metafiles draw the same with records, the
# second one with a word over it. Other PCX depths are written by the loader test itself.
set -e
cd "$(dirname "$0")"
C=/usr/bin/convert
$C -size 20x30 xc:'#ff0000' -size 20x30 xc:'#0000ff' +append +repage base.png
$C base.png red-blue.gif
$C base.png -quality 95 red-blue.jpg
$C base.png -type truecolor BMP3:red-blue.bmp
$C base.png ICO:red-blue.ico
$C base.png red-blue.png
$C base.png -type palette red-blue-8bit.pcx
$C base.png -type truecolor red-blue-24bit.pcx
rm base.png
python3 make_wmf.py red-blue.wmf
python3 make_wmf.py red-blue-text.wmf text
