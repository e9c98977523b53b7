"""The pieces every art script builds its pictures from: the SVG document around a
drawing, the top-to-bottom gradient of two colours, and words lettered in the game's
rounded font (with ImageMagick: the picture loader draws no SVG text)."""
import subprocess
import tempfile

# The game's rounded font, bold, that lettered words are drawn in.
FONT = "/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf"

# The soft white sheen laid over a shape's upper half ("url(#gloss)").
GLOSS = ('<linearGradient id="gloss" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#fff" '
         'stop-opacity="0.75"/><stop offset="1" stop-color="#fff" stop-opacity="0"/></linearGradient>')


def document(width, height, body, defs=""):
    """A picture `width` x `height` pixels: its definitions, then its drawing."""
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
            f'viewBox="0 0 {width} {height}">\n<defs>{defs}</defs>\n{body}\n</svg>\n')


def gradient(name, top, bottom):
    """A vertical gradient "url(#name)" from `top` to `bottom`."""
    return (f'<linearGradient id="{name}" x1="0" y1="0" x2="0" y2="1">'
            f'<stop offset="0" stop-color="{top}"/><stop offset="1" stop-color="{bottom}"/></linearGradient>')


def lettered(path, text, box, look, font=FONT, keep_box=False):
    """Writes `text` to the PNG `path`, centred on a `box` (width, height): a vertical
    gradient over a dark outline with a soft shadow below. `look` is (point size,
    outline width, top colour, bottom colour, outline colour, shadow drop). The picture
    is trimmed to the lettering, or with `keep_box` keeps the box (so that digits of one
    look line up)."""
    pointsize, stroke, top, bottom, outline_colour, drop = look
    size = f"{box[0]}x{box[1]}"
    letters = ["-font", font, "-pointsize", str(pointsize), "-gravity", "center"]
    fit = ["-gravity", "center", "-background", "none", "-extent", size] if keep_box else ["-trim", "+repage"]
    with tempfile.TemporaryDirectory() as tmp:
        mask, fill, outline = (f"{tmp}/{n}.png" for n in ("mask", "fill", "outline"))
        magick = lambda *args: subprocess.run(["convert", *args], check=True)
        magick("-size", size, "xc:none", *letters, "-fill", "white", "-stroke", "white", "-strokewidth", "2",
               "-annotate", "+0+0", text, mask)
        magick("-size", size, f"gradient:{top}-{bottom}", mask, "-alpha", "off", "-compose", "CopyOpacity",
               "-composite", fill)
        magick("-size", size, "xc:none", *letters, "-fill", outline_colour, "-stroke", outline_colour,
               "-strokewidth", str(stroke), "-annotate", "+0+0", text, outline)
        magick(outline, "(", "+clone", "-background", "#00000080", "-shadow", f"80x3+0+{drop}", ")", "+swap",
               "-background", "none", "-layers", "merge", "+repage", fill, "-gravity", "center",
               "-compose", "over", "-composite", *fit, "-strip", str(path))
