"""What the user sees: screenshots of the X server and the colours in them, read with
ImageMagick."""

import re
import subprocess

IMPORT = "/usr/bin/import"
CONVERT = "/usr/bin/convert"

_TXT_PIXEL = re.compile(r"^(\d+),(\d+):\s*\(([^)]*)\)")


def screenshot(display_env, path):
    subprocess.run([IMPORT, "-window", "root", str(path)], env=display_env, check=True,
                   timeout=30, capture_output=True)


def _convert(*args):
    return subprocess.run([CONVERT, *map(str, args)], check=True, timeout=30,
                          capture_output=True, text=True).stdout


def pixel(path, x, y):
    """The colour at one point of a picture as (red, green, blue), 0 to 255."""
    channels = ",".join(f"%[fx:round(255*p{{{x},{y}}}.{c})]" for c in "rgb")
    return tuple(int(v) for v in _convert(path, "-format", channels, "info:").split(","))


def colours_in(path, rect):
    """Every colour inside rect = (x, y, width, height) of a picture, with the points
    where it shows: {(r, g, b): [(x, y), ...]}."""
    x0, y0, width, height = rect
    out = _convert(path, "-crop", f"{width}x{height}+{x0}+{y0}", "+repage", "-type", "TrueColor",
                   "-depth", "8", "txt:-")
    found = {}
    for line in out.splitlines()[1:]:
        match = _TXT_PIXEL.match(line)
        if match:
            colour = tuple(round(float(v)) for v in match.group(3).split(",")[:3])
            point = (x0 + int(match.group(1)), y0 + int(match.group(2)))
            found.setdefault(colour, []).append(point)
    return found


def ink(path, rect, contrast=150):
    """The points inside rect that stand out from its most common colour (its
    background) by more than contrast, summed over the three channels: where text or
    lines are drawn."""
    colours = colours_in(path, rect)
    background = max(colours, key=lambda colour: len(colours[colour]))
    return sorted(point for colour, points in colours.items()
                  if sum(abs(a - b) for a, b in zip(colour, background)) > contrast
                  for point in points)
