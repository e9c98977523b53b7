"""The pieces every art script builds its pictures from: the SVG document around a
drawing and the top-to-bottom gradient of two colours."""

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
