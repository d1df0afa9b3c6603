#!/usr/bin/env python3
"""Draws the program's five cursors as 32x32 XPM files (run from this folder)."""
import math

SIZE = 32


def blank():
    return [[' '] * SIZE for _ in range(SIZE)]


def put(img, x, y, c):
    if 0 <= x < SIZE and 0 <= y < SIZE:
        img[y][x] = c


def disc(img, cx, cy, r, c):
    for y in range(SIZE):
        for x in range(SIZE):
            if (x - cx) ** 2 + (y - cy) ** 2 <= r * r:
                put(img, x, y, c)


def rect(img, x0, y0, x1, y1, c):
    for y in range(y0, y1 + 1):
        for x in range(x0, x1 + 1):
            put(img, x, y, c)


def outline(img):
    """A black edge around every white pixel, so the cursor shows on any background."""
    edge = [(x, y) for y in range(SIZE) for x in range(SIZE) if img[y][x] == ' ' and any(
        0 <= x + dx < SIZE and 0 <= y + dy < SIZE and img[y + dy][x + dx] == '.'
        for dx in (-1, 0, 1) for dy in (-1, 0, 1))]
    for x, y in edge:
        img[y][x] = '#'


def magnifier(sign):
    img = blank()
    disc(img, 12, 12, 9, '.')
    # the handle, drawn as a thick diagonal
    for t in range(0, 12):
        for w in range(-2, 3):
            put(img, 18 + t + (w if w > 0 else 0), 18 + t + (-w if w < 0 else 0), '.')
    outline(img)
    disc(img, 12, 12, 9, '#')
    disc(img, 12, 12, 7, '.')
    if sign in '+-':
        rect(img, 8, 11, 16, 13, '#')
    if sign == '+':
        rect(img, 11, 8, 13, 16, '#')
    return img


def hand(closed):
    img = blank()
    top = 12 if closed else 4
    for i, fx in enumerate((9, 13, 17, 21)):
        rect(img, fx, top + (0 if i in (1, 2) else 2), fx + 2, 18, '.')
    rect(img, 8, 14, 23, 27, '.')
    if closed:
        rect(img, 5, 15, 8, 20, '.')
    else:
        for t in range(6):
            rect(img, 3 + t, 12 + t, 5 + t, 14 + t, '.')
    outline(img)
    for fx in (12, 16, 20):
        for y in range(top + 4, 18):
            put(img, fx, y, '#')
    return img


def write(name, img):
    rows = ['"%s"' % ''.join(r) for r in img]
    with open(name + '.xpm', 'w') as f:
        f.write('/* XPM */\nstatic const char *%s[] = {\n' % name)
        f.write('"%d %d 3 1",\n" \tc None",\n".\tc #FFFFFF",\n"#\tc #000000",\n' % (SIZE, SIZE))
        f.write(',\n'.join(rows) + '\n};\n')


write('zoom', magnifier(' '))
write('zoom_in', magnifier('+'))
write('zoom_out', magnifier('-'))
write('hand_opened', hand(False))
write('hand_closed', hand(True))
