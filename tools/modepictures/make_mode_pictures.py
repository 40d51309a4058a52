#!/usr/bin/env python3
"""Draws the lighting tab's mode-button pictures as SVG.

Each light mode gets one small glyph of what the effect does, on a plate of its
own, so it reads the same in every theme and every language (no letters). Two
states: normal (light glyph on a dark plate with a mid-grey outline) and selected
(dark glyph on an accent plate with a dark outline); whatever the page behind,
either the plate or its outline stands at least 3:1 against it, and the glyph
stands far above that against its plate. Every picture is written at its size and
at twice it (the @2x file a high-density screen loads), so it stays sharp.

    tools/modepictures/make_mode_pictures.py [IMAGES_DIR]   (default: images/)

Writes IMAGES_DIR/lighting/{keyboard,side}_<mode>{Def,Sel}[@2x].svg and the
matching entries of IMAGES_DIR/lighting.qrc (the entries between the markers).
"""
import math
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from genfiles import write_if_changed  # noqa: E402

SIZE = 20

# name: (outline, plate, glyph)
STATES = {
    'Def': ('#8c8c96', '#34343e', '#ececec'),
    'Sel': ('#1a1a1a', '#ff8f1f', '#1a1a1a'),
}


def line(x1, y1, x2, y2):
    return f'<line x1="{x1:g}" y1="{y1:g}" x2="{x2:g}" y2="{y2:g}"/>'


def path(d):
    return f'<path d="{d}"/>'


FILLED = ' fill="currentColor"'


def circle(cx, cy, r, filled=False):
    return f'<circle cx="{cx:g}" cy="{cy:g}" r="{r:g}"{FILLED if filled else ""}/>'


def rect(x, y, w, h, filled=False, rx=0.8):
    return f'<rect x="{x:g}" y="{y:g}" width="{w:g}" height="{h:g}" rx="{rx:g}"{FILLED if filled else ""}/>'


def rays(cx, cy, r1, r2, count, start=0.0):
    out = []
    for i in range(count):
        a = math.radians(start + 360.0 * i / count)
        out.append(line(cx + r1 * math.cos(a), cy + r1 * math.sin(a), cx + r2 * math.cos(a), cy + r2 * math.sin(a)))
    return ''.join(out)


def polar(cx, cy, r, degrees):
    a = math.radians(degrees)
    return cx + r * math.cos(a), cy + r * math.sin(a)


def arc(cx, cy, r, start, end):
    x1, y1 = polar(cx, cy, r, start)
    x2, y2 = polar(cx, cy, r, end)
    large = 1 if (end - start) % 360 > 180 else 0
    return path(f'M{x1:.2f} {y1:.2f}A{r:g} {r:g} 0 {large} 1 {x2:.2f} {y2:.2f}')


# One glyph per effect, inside 4..16 of the 20-unit square.
GLYPHS = {
    # one steady light
    'Static': circle(10, 10, 4.2, filled=True),
    # colours going round
    'Neon': arc(10, 10, 5, -60, 200) + f'<path d="M5.85 6.79L6.69 9.43 3.49 8.27Z"{FILLED}/>',
    # glows up and fades away
    'Breath': path('M3.8 14.5C6.5 14.5 7.5 5.2 10 5.2S13.5 14.5 16.2 14.5'),
    # a wave crossing the keys
    'Wave': path('M3.8 10C5.4 6.2 7 6.2 8.5 10S11.6 13.8 13.2 10 15.6 7.6 16.2 8.4'),
    # keys flashing here and there
    'Twinkle': path('M8 4.2L9 7.2 12 8.2 9 9.2 8 12.2 7 9.2 4 8.2 7 7.2Z') + circle(13.6, 13.6, 1.3, filled=True),
    # a snake running along the rows
    'Snack': path('M4 6.2H14.2A1.9 1.9 0 0 1 14.2 10H5.8A1.9 1.9 0 0 0 5.8 13.8H12') + circle(13.8, 13.8, 1.3, filled=True),
    # a sweeping beam
    'Radar': circle(10, 10, 5.8) + circle(10, 10, 2.9) + line(10, 10, 14.1, 5.9),
    # rings spreading out by themselves
    'AutoRipple': circle(10, 10, 1.4, filled=True) + circle(10, 10, 3.6) + circle(10, 10, 5.8),
    # slanted stripes
    'Striation': line(4.5, 14, 9, 5.5) + line(8, 15, 12.5, 6.5) + line(11.5, 14.5, 15.5, 6.5),
    # curtains of light
    'Aurora': path('M4 15C5 11 3.5 8 5 5M8 15C9 11 7.5 8 9 5M12 15C13 11 11.5 8 13 5M16 15C16.6 12 15.8 10 16.2 8'),
    # rings from the key pressed
    'Ripple': rect(8.3, 8.3, 3.4, 3.4, filled=True) + arc(10, 10, 4.6, 200, 340) + arc(10, 10, 4.6, 20, 160)
    + arc(10, 10, 6.6, 215, 325) + arc(10, 10, 6.6, 35, 145),
    # the pressed key lights up
    'Reactive': rect(7.2, 7.2, 5.6, 5.6) + line(10, 3.6, 10, 5.4) + line(10, 14.6, 10, 16.4)
    + line(3.6, 10, 5.4, 10) + line(14.6, 10, 16.4, 10),
    # light running along the row and the column of the key
    'Cross': line(10, 4, 10, 16) + line(4, 10, 16, 10) + rect(8.4, 8.4, 3.2, 3.2, filled=True),
    # the pointer speed steps of a mouse: a cross-hair
    'Dpi': circle(10, 10, 4.4) + line(10, 3.6, 10, 7) + line(10, 13, 10, 16.4) + line(3.6, 10, 7, 10)
    + line(13, 10, 16.4, 10),
    # a burst
    'Fireworks': rays(10, 10, 2.6, 6, 8, 22.5) + circle(10, 10, 1, filled=True),
    # a gauge: the faster the typing, the more light
    'SpeedRespond': arc(10, 12, 6, 180, 360) + line(10, 12, 13.6, 8) + circle(10, 12, 1.2, filled=True),
    # bars of a level meter
    'MusicalRhythm': line(5, 15, 5, 10) + line(8.3, 15, 8.3, 5) + line(11.7, 15, 11.7, 8) + line(15, 15, 15, 11.5),
    # each key its own colour
    'CustomLed': rect(4.5, 4.5, 4.6, 4.6, filled=True) + rect(10.9, 4.5, 4.6, 4.6) + rect(4.5, 10.9, 4.6, 4.6)
    + rect(10.9, 10.9, 4.6, 4.6, filled=True),
    # two lights meeting in the middle
    'Collision': path('M3.6 10H8.2M6.4 7.6L8.8 10 6.4 12.4M16.4 10H11.8M13.6 7.6L11.2 10 13.6 12.4'),
    # lights off: the power sign
    'Close': arc(10, 10.6, 5, -55, 235) + line(10, 4, 10, 9.6),
}

# picture stem (as the lighting form names it): glyph
KEYBOARD = ['Static', 'Neon', 'Breath', 'Wave', 'Twinkle', 'Snack', 'Radar', 'AutoRipple', 'Striation', 'Aurora',
            'Ripple', 'Reactive', 'Cross', 'Dpi', 'Fireworks', 'SpeedRespond', 'MusicalRhythm', 'CustomLed']
SIDE = ['Static', 'Neon', 'Breath', 'Wave', 'Collision', 'Close']


def svg(glyph, state, scale):
    outline, plate, ink = STATES[state]
    px = SIZE * scale
    body = GLYPHS[glyph].replace('currentColor', ink)
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{px}" height="{px}" viewBox="0 0 {SIZE} {SIZE}">\n'
            f'<rect x="1" y="1" width="18" height="18" rx="4" fill="{plate}" stroke="{outline}" stroke-width="1.5"/>\n'
            f'<g fill="none" stroke="{ink}" stroke-width="1.6" stroke-linecap="round" stroke-linejoin="round">'
            f'{body}</g>\n'
            '</svg>\n')


def pictures():
    """(qrc alias, file name, glyph, state, scale) of every picture."""
    out = []
    for folder, prefix, stems in (('keyboard', 'keyboard_', KEYBOARD), ('side', 'side_side', SIDE)):
        for stem in stems:
            for state in ('Def', 'Sel'):
                for scale, suffix in ((1, ''), (2, '@2x')):
                    alias_stem = stem if folder == 'keyboard' else f'side{stem}'
                    out.append((f'deviceLed/{folder}/{alias_stem}{state}{suffix}.png',
                                f'lighting/{prefix}{stem}{state}{suffix}.svg', stem, state, scale))
    return out


def main():
    images = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), '..', '..', 'images')
    entries = []
    for alias, name, glyph, state, scale in pictures():
        write_if_changed(os.path.join(images, name), svg(glyph, state, scale))
        entries.append(f'    <file alias="{alias}">{name}</file>')
    qrc = os.path.join(images, 'lighting.qrc')
    with open(qrc, encoding='utf-8') as f:
        text = f.read()
    # Replace the generated block (and, the first time, the hand-written entries it takes over).
    text = re.sub(r'\s*<!-- mode pictures: tools/modepictures -->.*?<!-- end of mode pictures -->', '', text,
                  flags=re.S)
    text = re.sub(r'\s*<file alias="deviceLed/(keyboard|side)/[^"]*">[^<]*</file>', '', text)
    block = ('\n    <!-- mode pictures: tools/modepictures -->\n' + '\n'.join(entries)
             + '\n    <!-- end of mode pictures -->')
    text = text.replace('<qresource prefix="/images">', '<qresource prefix="/images">' + block, 1)
    write_if_changed(qrc, text)


if __name__ == '__main__':
    main()
