"""Pictures of the manual, drawn with ImageMagick's vector primitives so that
every run gives the same files: line drawings as PNG, shaded views as JPEG,
the two schematics as 16-colour BMP, two animated GIFs and the 16 x 16 BMP
icons of the contents list. A picture is drawn in the coordinates of the size
the page shows it at, and stored several times larger: the page scales it down,
the enlarged-picture window shows its detail."""

import math
import os
import subprocess
import tempfile

FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"
FONT_BOLD = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"

INK = "#203848"       # outlines
STEEL = "#c9d3dc"
DARK = "#5d6d7c"
HOT = "#d2452b"
COLD = "#2f6fc0"
ACCENT = "#e0a030"

PNG_OPTIONS = ["-strip", "-define", "png:exclude-chunks=date,time"]

# Stored size over shown size; the animations stay small, as they are not looked into.
PICTURE_SCALE = 3
ANIMATION_SCALE = 2


def pts(points):
    return " ".join("%.1f,%.1f" % p for p in points)


def rotate(points, angle, cx, cy):
    c, s = math.cos(angle), math.sin(angle)
    return [(cx + (x - cx) * c - (y - cy) * s, cy + (x - cx) * s + (y - cy) * c) for x, y in points]


class Drawing:
    def __init__(self, width, height, base="xc:white", antialias=True):
        self.width, self.height, self.base = width, height, base
        self.scale = 1
        self.ops = [] if antialias else ["stroke-antialias 0", "text-antialias 0"]

    def shape(self, primitive, fill="none", stroke=INK, width=2.0, extra=""):
        self.ops.append("push graphic-context fill '%s' stroke '%s' stroke-width %g %s %s pop graphic-context"
                        % (fill, stroke, width, extra, primitive))

    def rect(self, x0, y0, x1, y1, **kw):
        self.shape("rectangle %g,%g %g,%g" % (x0, y0, x1, y1), **kw)

    def rrect(self, x0, y0, x1, y1, r, **kw):
        self.shape("roundrectangle %g,%g %g,%g %g,%g" % (x0, y0, x1, y1, r, r), **kw)

    def circle(self, cx, cy, r, **kw):
        self.shape("circle %g,%g %g,%g" % (cx, cy, cx + r, cy), **kw)

    def ellipse(self, cx, cy, rx, ry, **kw):
        self.shape("ellipse %g,%g %g,%g 0,360" % (cx, cy, rx, ry), **kw)

    def line(self, x0, y0, x1, y1, **kw):
        self.shape("line %g,%g %g,%g" % (x0, y0, x1, y1), **kw)

    def polyline(self, points, width=2.0, **kw):
        # This ImageMagick closes open strokes wider than 2 pixels: such lines go segment by segment.
        if width <= 2:
            self.shape("polyline " + pts(points), width=width, **kw)
            return
        for (x0, y0), (x1, y1) in zip(points, points[1:]):
            self.line(x0, y0, x1, y1, width=width, extra="stroke-linecap round", **kw)

    def polygon(self, points, **kw):
        self.shape("polygon " + pts(points), **kw)

    def path(self, data, **kw):
        self.shape("path '%s'" % data, **kw)

    def text(self, x, y, s, size=11, color=INK, bold=False, anchor="start"):
        assert "'" not in s
        self.ops.append("push graphic-context font '%s' font-size %g fill '%s' stroke none text-anchor %s "
                        "text %g,%g '%s' pop graphic-context"
                        % (FONT_BOLD if bold else FONT, size, color, anchor, x, y, s))

    def arrow(self, x0, y0, x1, y1, color=INK, width=2.0, head=9):
        angle = math.atan2(y1 - y0, x1 - x0)
        bx, by = x1 - head * math.cos(angle), y1 - head * math.sin(angle)
        self.line(x0, y0, bx, by, stroke=color, width=width)
        left = (bx + head * 0.5 * math.sin(angle), by - head * 0.5 * math.cos(angle))
        right = (bx - head * 0.5 * math.sin(angle), by + head * 0.5 * math.cos(angle))
        self.polygon([(x1, y1), left, right], fill=color, stroke=color, width=1)

    def callout(self, n, x, y, tx=None, ty=None):
        """A numbered circle at (x, y), with a leader to (tx, ty) when given."""
        if tx is not None:
            self.line(x, y, tx, ty, stroke=INK, width=1)
            self.circle(tx, ty, 2.5, fill=INK, width=0.5)
        self.circle(x, y, 9, fill="#ffffff", stroke=INK, width=1.5)
        self.text(x, y + 4, str(n), size=10, bold=True, anchor="middle")

    def dimension(self, x0, y0, x1, y1, label, offset=(0, -6)):
        self.arrow((x0 + x1) / 2, (y0 + y1) / 2, x0, y0, width=1, head=7)
        self.arrow((x0 + x1) / 2, (y0 + y1) / 2, x1, y1, width=1, head=7)
        self.text((x0 + x1) / 2 + offset[0], (y0 + y1) / 2 + offset[1], label, size=11, bold=True,
                  anchor="middle")

    def command(self, out, options=()):
        ops = (["scale %g,%g" % (self.scale, self.scale)] if self.scale != 1 else []) + self.ops
        return (["convert", "-size", "%dx%d" % (self.width * self.scale, self.height * self.scale), self.base,
                 "-draw", "\n".join(ops)] + list(options) + [out])

    def save(self, out, options=()):
        subprocess.run(self.command(out, options), check=True)


# ---------------------------------------------------------------- shaded views (JPEG)

def general_view():
    d = Drawing(480, 260, base="gradient:#b7d3ec-#f4f7fa")
    d.rect(0, 200, 480, 260, fill="#9aa39a", stroke="none")
    d.rect(0, 200, 480, 204, fill="#7d857c", stroke="none")
    # platform with tent
    d.rrect(170, 62, 452, 172, 8, fill="#6f8a5a", stroke="#3d4f30", width=2)
    for x in range(200, 452, 40):
        d.line(x, 66, x, 168, stroke="#5d7649", width=1.5)
    d.rect(166, 170, 456, 186, fill="#7b5a3a", stroke="#4a3421", width=2)
    # cab
    d.polygon([(40, 186), (40, 80), (62, 50), (160, 50), (160, 186)], fill="#e8ecf0", stroke=INK, width=2)
    d.polygon([(52, 116), (52, 84), (68, 62), (100, 62), (100, 116)], fill="#7fa6c8", stroke=INK, width=1.5)
    d.rect(108, 62, 150, 116, fill="#7fa6c8", stroke=INK, width=1.5)
    d.line(104, 56, 104, 184, stroke="#9aa8b4", width=1.5)
    d.rect(134, 126, 148, 130, fill=DARK, stroke="none")
    d.text(70, 150, "СВЕТЛОБОР", size=10, bold=True, color="#2c6496")
    d.rect(28, 170, 52, 190, fill="#3c444c", stroke=INK, width=1)
    d.rect(34, 140, 44, 152, fill="#f5e7a8", stroke=INK, width=1)
    d.rect(160, 180, 456, 186, fill="#2a3036", stroke="none")
    # wheels
    for cx in (100, 380):
        d.circle(cx, 190, 30, fill="#23282d", stroke="#111", width=2)
        d.circle(cx, 190, 16, fill="#aab4be", stroke="#555", width=2)
        d.circle(cx, 190, 5, fill="#555", stroke="none")
    d.text(470, 250, "Светлобор-2415", size=12, bold=True, color="#2e3a44", anchor="end")
    return d


def dashboard():
    d = Drawing(480, 200, base="gradient:#3a4350-#15191e")
    d.rrect(10, 10, 470, 190, 18, fill="none", stroke="#6c7886", width=3)

    def gauge(cx, cy, r, marks, label, needle):
        d.circle(cx, cy, r, fill="#0d1014", stroke="#8894a2", width=3)
        for i in range(marks + 1):
            a = math.radians(135 + 270 * i / marks)
            x0, y0 = cx + (r - 4) * math.cos(a), cy + (r - 4) * math.sin(a)
            x1, y1 = cx + (r - 13) * math.cos(a), cy + (r - 13) * math.sin(a)
            d.line(x0, y0, x1, y1, stroke="#e8edf2", width=2)
        a = math.radians(135 + 270 * needle)
        d.line(cx, cy, cx + (r - 16) * math.cos(a), cy + (r - 16) * math.sin(a), stroke="#ff6a2a", width=3)
        d.circle(cx, cy, 5, fill="#8894a2", stroke="none")
        d.text(cx, cy + r * 0.55, label, size=9, color="#c9d3dc", anchor="middle")

    gauge(120, 100, 70, 12, "км/ч", 0.35)
    gauge(360, 100, 70, 8, "x1000 мин-1", 0.22)
    gauge(240, 62, 32, 4, "t °C", 0.5)
    gauge(240, 142, 32, 4, "топливо", 0.7)
    for i, colour in enumerate(("#e03030", "#e03030", "#e03030", "#e8b020", "#e8b020", "#30c050", "#3060e0")):
        d.circle(66 + 58 * i, 182, 4, fill=colour, stroke="none")
    return d


def brake_pads():
    d = Drawing(360, 200, base="gradient:#d8dcdf-#9aa1a7")

    def pad(x, lining, label):
        d.rrect(x, 40, x + 130, 70, 10, fill="#5a6168", stroke="#30363b", width=2)
        d.rrect(x + 8, 70, x + 122, 70 + lining, 6, fill="#7a5a40", stroke="#4a3424", width=2)
        for i in range(5):
            d.circle(x + 20 + i * 22, 70 + lining / 2, 1.5, fill="#5b412c", stroke="none")
        d.text(x + 65, 170, label, size=12, bold=True, color="#222", anchor="middle")
        d.dimension(x + 140, 70, x + 140, 70 + lining, "", offset=(0, 0))

    pad(25, 62, "новая: 15 мм")
    pad(200, 10, "предел: 2 мм")
    return d


# ---------------------------------------------------------------- line drawings (PNG)

def engine_section():
    d = Drawing(420, 395)
    d.polygon([(110, 120), (110, 300), (150, 340), (270, 340), (310, 300), (310, 120)], fill="#e9eef2")
    d.rect(95, 70, 325, 120, fill="#dde6ee")
    d.rect(150, 120, 270, 300, fill="#ffffff")
    d.rect(156, 170, 264, 235, fill=STEEL)
    for y in (178, 186, 194):
        d.line(156, y, 264, y, width=1.5)
    d.circle(210, 210, 8, fill="#ffffff")
    d.polygon([(203, 212), (217, 212), (222, 300), (198, 300)], fill=DARK, stroke=INK, width=1.5)
    d.circle(210, 305, 22, fill=DARK)
    d.circle(210, 305, 8, fill="#ffffff")
    d.ellipse(210, 318, 58, 18, stroke=DARK, width=1)
    for x in (175, 245):
        d.line(x, 120, x, 50, width=3)
        d.polygon([(x - 14, 124), (x + 14, 124), (x + 4, 116), (x - 4, 116)], fill=STEEL)
        d.rect(x - 6, 40, x + 6, 50, fill=STEEL)
    d.circle(210, 32, 16, fill=STEEL)
    d.ellipse(210, 26, 10, 16, fill=DARK, stroke=INK, width=1)
    d.rect(204, 76, 216, 112, fill="#f3f3f3")
    d.line(210, 112, 210, 122, width=2)
    d.callout(1, 50, 40, 210, 30)
    d.callout(2, 50, 90, 175, 80)
    d.callout(3, 370, 100, 216, 100)
    d.callout(4, 370, 190, 262, 200)
    d.callout(5, 370, 270, 218, 270)
    d.callout(6, 50, 300, 192, 305)
    for i, s in enumerate(("1 - распределительный вал", "2 - клапан", "3 - свеча зажигания",
                           "4 - поршень", "5 - шатун", "6 - коленчатый вал")):
        d.text(20 + (i // 3) * 200, 352 + (i % 3) * 13, s, size=9)
    return d


def timing_marks():
    d = Drawing(420, 330)
    cam, pump, crank, roller = (210, 80, 58), (110, 190, 30), (210, 260, 38), (300, 170, 18)
    belt = [(cam[0] - cam[2], cam[1]), (pump[0] - pump[2], pump[1]), (crank[0] - crank[2] + 4, crank[1] + 10),
            (crank[0] + crank[2] - 4, crank[1] + 10), (roller[0] + roller[2], roller[1]),
            (cam[0] + cam[2], cam[1])]
    d.polygon(belt, stroke="#333", width=7)
    d.polygon(belt, stroke="#666", width=3)
    for cx, cy, r in (cam, pump, crank):
        d.circle(cx, cy, r, fill=STEEL)
        d.circle(cx, cy, r * 0.3, fill="#ffffff")
    d.circle(roller[0], roller[1], roller[2], fill="#ffffff")
    d.circle(roller[0] - 4, roller[1], 5, fill=DARK)
    d.polygon([(210, cam[1] - cam[2] + 2), (204, cam[1] - cam[2] + 14), (216, cam[1] - cam[2] + 14)], fill=HOT,
              stroke=HOT, width=1)
    d.polygon([(210, 10), (203, 2), (217, 2)], fill=HOT, stroke=HOT, width=1)
    d.line(210, 12, 210, cam[1] - cam[2] - 2, stroke=HOT, width=1, extra="stroke-dasharray 4,3")
    d.polygon([(210, crank[1] + crank[2] - 2), (204, crank[1] + crank[2] - 14), (216, crank[1] + crank[2] - 14)],
              fill=HOT, stroke=HOT, width=1)
    d.callout(1, 330, 40, 214, 30)
    d.callout(2, 90, 20, 205, 6)
    d.callout(3, 370, 200, 310, 175)
    d.callout(4, 330, 300, 214, 292)
    d.arrow(60, 300, 60, 250, color=COLD)
    d.text(60, 318, "вращение", size=10, anchor="middle")
    return d


def head_bolts():
    d = Drawing(460, 220)
    d.rrect(30, 40, 430, 180, 14, fill="#eef2f5")
    for i in range(4):
        d.circle(85 + i * 97, 110, 26, stroke=DARK, width=1, extra="stroke-dasharray 5,4")
    top = (9, 5, 1, 3, 7)
    bottom = (8, 4, 2, 6, 10)
    for row, y in ((top, 72), (bottom, 148)):
        for i, n in enumerate(row):
            x = 60 + i * 85
            d.circle(x, y, 13, fill="#ffffff", stroke=INK, width=2)
            d.text(x, y + 5, str(n), size=12, bold=True, anchor="middle")
    d.arrow(430, 205, 370, 205)
    d.text(360, 209, "привод ГРМ", size=10, anchor="end")
    d.text(30, 24, "Болты затягивать от центра к краям", size=11, bold=True)
    return d


def valve_clearance():
    d = Drawing(400, 300)
    d.path("M 130,40 C 175,40 185,70 180,95 C 176,120 150,130 130,130 C 100,130 85,110 85,85 C 85,60 100,40 130,40 Z",
           fill=STEEL)
    d.circle(130, 85, 12, fill="#ffffff")
    d.polygon([(60, 150), (300, 140), (300, 162), (60, 172)], fill="#dde6ee")
    d.circle(80, 161, 7, fill="#ffffff")
    d.rect(276, 110, 286, 142, fill=STEEL)
    d.rect(270, 102, 292, 112, fill=DARK, stroke=INK, width=1)
    d.rect(275, 162, 287, 260, fill=STEEL)
    d.polygon([(258, 260), (304, 260), (292, 272), (270, 272)], fill=STEEL)
    d.rect(110, 133, 230, 138, fill=ACCENT, stroke="#8a5a10", width=1)
    d.text(150, 200, "щуп 0,18 мм", size=11, bold=True, color="#8a5a10", anchor="middle")
    d.line(150, 188, 170, 137, stroke="#8a5a10", width=1)
    d.text(130, 30, "кулачок", size=10, anchor="middle")
    d.text(60, 195, "рычаг", size=10)
    d.text(296, 90, "регулировочный", size=10)
    d.text(296, 103, "винт", size=10)
    d.text(268, 290, "клапан", size=10, anchor="end")
    return d


def fuel_system():
    d = Drawing(540, 270)
    d.rrect(20, 150, 170, 240, 10, fill="#eef2f5")
    d.rect(60, 160, 110, 232, fill=STEEL)
    d.callout(1, 95, 256)
    d.callout(2, 85, 140)
    d.rrect(220, 180, 290, 210, 8, fill="#fbe9c6")
    d.callout(3, 255, 230)
    d.rect(340, 50, 510, 72, fill="#dde6ee")
    d.callout(4, 525, 61)
    for i in range(4):
        x = 360 + i * 42
        d.polygon([(x - 7, 72), (x + 7, 72), (x + 3, 100), (x - 3, 100)], fill=STEEL)
        d.line(x, 100, x, 112, stroke=COLD, width=1.5, extra="stroke-dasharray 2,2")
    d.callout(5, 360, 130)
    d.rect(200, 40, 250, 100, fill="#dfe8d8")
    d.callout(6, 225, 120)
    d.circle(300, 70, 12, fill="#ffffff")
    d.callout(7, 300, 104)
    d.polyline([(85, 160), (85, 120), (180, 120), (180, 195), (220, 195)], stroke=COLD, width=2.5)
    d.arrow(290, 195, 320, 195, color=COLD, width=2.5)
    d.polyline([(320, 195), (320, 61), (340, 61)], stroke=COLD, width=2.5)
    d.arrow(150, 150, 200, 85, color="#6a8a4a", width=1.5)
    d.arrow(250, 70, 288, 70, color="#6a8a4a", width=1.5)
    d.arrow(312, 70, 330, 30, color="#6a8a4a", width=1.5)
    d.text(336, 28, "во впускной трубопровод", size=10)
    d.text(20, 20, "топливо", size=10, color=COLD, bold=True)
    d.text(90, 20, "пары бензина", size=10, color="#6a8a4a", bold=True)
    return d


def cooling_circuit():
    d = Drawing(540, 310)
    d.rect(30, 60, 110, 250, fill="#eef2f5")
    for x in range(40, 110, 8):
        d.line(x, 66, x, 244, stroke=DARK, width=1)
    d.callout(1, 70, 280)
    d.circle(140, 155, 40, stroke=DARK, width=2)
    d.callout(2, 140, 215)
    d.rrect(250, 90, 410, 230, 10, fill="#e9eef2")
    d.text(330, 165, "двигатель", size=12, anchor="middle")
    d.circle(250, 200, 16, fill=STEEL)
    d.callout(3, 220, 245)
    d.rect(395, 80, 425, 100, fill=ACCENT)
    d.callout(4, 425, 62)
    d.rect(460, 160, 520, 230, fill="#fbe0d8")
    for y in range(168, 230, 8):
        d.line(464, y, 516, y, stroke=HOT, width=1)
    d.callout(5, 490, 260)
    d.rrect(180, 60, 240, 84, 6, fill="#dde6ee")
    d.callout(6, 160, 72)
    d.polyline([(410, 90), (450, 90), (450, 30), (70, 30), (70, 60)], stroke=HOT, width=3)
    d.arrow(300, 30, 260, 30, color=HOT, width=3)
    d.polyline([(70, 250), (70, 270), (250, 270), (250, 216)], stroke=COLD, width=3)
    d.arrow(160, 270, 200, 270, color=COLD, width=3)
    d.polyline([(425, 95), (490, 95), (490, 160)], stroke=HOT, width=2)
    d.polyline([(490, 230), (490, 245), (300, 245), (300, 230)], stroke=COLD, width=2)
    d.polyline([(215, 84), (215, 200), (234, 200)], stroke=DARK, width=1.5, extra="stroke-dasharray 4,3")
    d.text(300, 300, "горячая жидкость", size=10, color=HOT, bold=True)
    d.text(430, 300, "охлаждённая", size=10, color=COLD, bold=True)
    return d


def caliper():
    d = Drawing(380, 290)
    cx, cy, outer, inner = 330, 380, 310, 265
    arc = [math.radians(a) for a in range(180, 272, 4)]
    ring = ([(cx + outer * math.cos(a), cy + outer * math.sin(a)) for a in arc] +
            [(cx + inner * math.cos(a), cy + inner * math.sin(a)) for a in reversed(arc)])
    d.polygon(ring, fill=STEEL, stroke=DARK, width=2)
    d.polygon([(200, 40), (300, 30), (340, 120), (270, 170), (215, 110)], fill="#d8dfe6")
    d.polygon([(220, 70), (290, 58), (318, 118), (268, 150)], fill="#f7e0c4", stroke="#8a5a2a", width=1.5)
    d.polygon([(170, 110), (205, 60), (232, 88), (200, 140)], fill="#e6e9ec")
    for x, y in ((235, 45), (318, 140)):
        d.circle(x, y, 9, fill="#ffffff", stroke=INK, width=2)
    d.callout(1, 60, 140, 110, 170)
    d.callout(2, 350, 40, 300, 60)
    d.callout(3, 350, 180, 318, 140)
    d.callout(4, 250, 210, 275, 118)
    d.callout(5, 140, 60, 190, 95)
    return d


def front_suspension():
    d = Drawing(450, 310)
    d.rect(20, 120, 120, 200, fill="#e9eef2")
    d.text(70, 165, "рама", size=10, anchor="middle")
    d.polygon([(120, 110), (250, 100), (250, 112), (120, 132)], fill=STEEL)
    d.polygon([(120, 190), (270, 230), (270, 244), (120, 206)], fill=STEEL)
    d.polygon([(265, 80), (300, 80), (310, 250), (275, 260)], fill="#dde6ee")
    d.circle(255, 106, 7, fill="#ffffff")
    d.circle(272, 238, 7, fill="#ffffff")
    d.rrect(320, 40, 410, 290, 18, fill="#3a4046", stroke="#15191d", width=2)
    d.rect(332, 110, 398, 220, fill="#aab4be", stroke="#555", width=2)
    zig = [(180 + (16 if i % 2 else -16), 214 - i * 10) for i in range(11)]
    d.polyline(zig, stroke="#2f6fc0", width=3)
    d.rect(206, 120, 216, 190, fill="#ffffff", stroke=DARK, width=1.5)
    d.line(211, 100, 211, 120, stroke=DARK, width=3)
    d.callout(1, 160, 60, 190, 106)
    d.callout(2, 150, 270, 200, 220)
    d.callout(3, 120, 240, 166, 190)
    d.callout(4, 240, 60, 211, 110)
    d.callout(5, 290, 290, 292, 240)
    d.callout(6, 300, 40, 256, 103)
    return d


def steering_linkage():
    d = Drawing(480, 270)
    for x in (40, 420):
        d.rrect(x, 40, x + 26, 120, 8, fill="#3a4046", stroke="#15191d")
    d.rect(70, 150, 130, 200, fill="#dde6ee")
    d.line(100, 175, 130, 215, width=4)
    d.line(130, 215, 360, 215, width=4)
    d.line(360, 215, 380, 175, width=4)
    d.circle(380, 175, 6, fill=STEEL)
    d.line(150, 215, 66, 110, width=3)
    d.line(330, 215, 420, 110, width=3)
    for x in (110, 370):
        d.rect(x - 12, 150, x + 12, 158, fill=ACCENT, stroke="#8a5a10", width=1)
    d.line(66, 110, 66, 80, width=3)
    d.line(420, 110, 420, 80, width=3)
    d.callout(1, 40, 240, 80, 190)
    d.callout(2, 160, 250, 118, 205)
    d.callout(3, 250, 250, 250, 215)
    d.callout(4, 240, 150, 372, 154)
    d.callout(5, 440, 220, 382, 178)
    d.callout(6, 30, 20, 66, 95)
    d.arrow(240, 30, 240, 8, color=COLD)
    d.text(252, 22, "вперёд", size=10)
    return d


def frame_dimensions():
    d = Drawing(540, 270)
    for y in (70, 190):
        d.rect(20, y, 520, y + 16, fill="#e9eef2")
    for x in (30, 150, 270, 390, 505):
        d.rect(x, 86, x + 10, 190, fill="#dde6ee")
    pts_ = [(80, 78), (80, 198), (460, 78), (460, 198)]
    for x, y in pts_:
        d.circle(x, y, 5, fill=HOT, stroke=HOT, width=1)
    d.dimension(20, 40, 80, 40, "D")
    d.line(20, 34, 20, 70, width=1)
    d.line(80, 34, 80, 78, width=1)
    d.dimension(80, 240, 460, 240, "B")
    d.line(80, 198, 80, 246, width=1)
    d.line(460, 198, 460, 246, width=1)
    d.dimension(500, 70, 500, 206, "A", offset=(-12, 4))
    d.line(80, 78, 460, 198, stroke=HOT, width=1, extra="stroke-dasharray 6,4")
    d.text(270, 125, "C", size=12, bold=True, color=HOT)
    d.arrow(270, 20, 210, 20)
    d.text(280, 24, "вперёд", size=10)
    return d


def lube_chart():
    d = Drawing(480, 300)
    for y in (95, 185):
        d.rect(40, y, 440, y + 14, fill="#e9eef2")
    d.rect(10, 60, 150, 240, stroke=DARK, width=1.5, extra="stroke-dasharray 6,4")
    d.text(80, 52, "кабина", size=10, anchor="middle")
    for x, y in ((70, 40), (70, 250), (370, 40), (370, 250)):
        d.rrect(x - 30, y - 14, x + 30, y + 14, 6, fill="#3a4046", stroke="#15191d")
    d.line(370, 54, 370, 236, width=5)
    d.line(160, 152, 330, 152, width=4)
    points = [(1, 100, 70), (2, 60, 70), (3, 200, 152), (4, 300, 100), (5, 250, 200), (6, 130, 250)]
    for n, x, y in points:
        d.circle(x, y, 5, fill=ACCENT, stroke="#8a5a10", width=1)
        d.callout(n, x + 18, y - 14)
    d.arrow(470, 285, 420, 285)
    d.text(414, 289, "вперёд", size=10, anchor="end")
    return d


def vin_plate():
    d = Drawing(380, 190, base="xc:#f4f6f8")
    d.rrect(8, 8, 372, 182, 10, fill="#dfe5ea", stroke=DARK, width=2)
    for x, y in ((22, 22), (358, 22), (22, 168), (358, 168)):
        d.circle(x, y, 4, fill="#9aa8b4", stroke=DARK, width=1)
    d.text(190, 36, "СВЕТЛОБОРСКИЙ АВТОМОБИЛЬНЫЙ ЗАВОД", size=11, bold=True, anchor="middle")
    rows = ("Модель 2415", "VIN  XZS241507R1004512", "Полная масса 3500 кг",
            "Нагрузка на переднюю ось 1400 кг", "Нагрузка на заднюю ось 2300 кг", "Двигатель СБ24")
    for i, s in enumerate(rows):
        d.text(30, 62 + i * 19, s, size=11, bold=(i == 1))
    return d


# ---------------------------------------------------------------- schematics (16-colour BMP)

def wiring_main():
    d = Drawing(480, 300, antialias=False)
    red, black, green, brown = "#c00000", "#000000", "#008000", "#804000"
    d.text(240, 18, "Схема соединений основных цепей", size=12, bold=True, color=black, anchor="middle")

    def ground(x, y):
        d.line(x, y, x, y + 8, stroke=black, width=1)
        for i, w in enumerate((10, 6, 2)):
            d.line(x - w, y + 8 + i * 3, x + w, y + 8 + i * 3, stroke=black, width=1)

    def box(x, y, w, h, label):
        d.rect(x, y, x + w, y + h, fill="#ffffff", stroke=black, width=1)
        d.text(x + w / 2, y + h / 2 + 4, label, size=10, bold=True, color=black, anchor="middle")

    def motor(x, y, label):
        d.circle(x, y, 14, fill="#ffffff", stroke=black, width=1)
        d.text(x, y + 4, label, size=10, bold=True, color=black, anchor="middle")

    # battery G1
    d.line(40, 120, 40, 150, stroke=black, width=1)
    d.line(26, 150, 54, 150, stroke=black, width=2)
    d.line(33, 156, 47, 156, stroke=black, width=2)
    d.line(40, 156, 40, 170, stroke=black, width=1)
    ground(40, 170)
    d.text(58, 158, "G1", size=10, bold=True, color=black)
    # power line
    d.polyline([(40, 120), (40, 60), (440, 60)], stroke=red, width=2)
    motor(100, 100, "M1")
    d.line(100, 60, 100, 86, stroke=red, width=2)
    ground(100, 114)
    motor(170, 100, "G2")
    d.line(170, 60, 170, 86, stroke=red, width=2)
    ground(170, 114)
    box(220, 80, 40, 24, "S1")
    d.line(240, 60, 240, 80, stroke=red, width=1)
    # fuses and relays
    for i, (fuse, relay, load, colour) in enumerate((("F4", "K5", "M", green), ("F17", "K3", "M", brown),
                                                     ("F15", "K2", "A1", black))):
        x = 300 + i * 60
        box(x - 16, 70, 32, 20, fuse)
        d.line(x, 60, x, 70, stroke=red, width=1)
        box(x - 18, 120, 36, 26, relay)
        d.line(x, 90, x, 120, stroke=colour, width=1)
        d.line(x, 146, x, 190, stroke=colour, width=1)
        if load == "M":
            motor(x, 204, "M")
            ground(x, 218)
        else:
            box(x - 22, 190, 44, 34, "A1")
            ground(x, 224)
    d.polyline([(240, 104), (240, 133), (282, 133)], stroke=black, width=1)
    d.text(300, 262, "M - вентилятор", size=9, color=black, anchor="middle")
    d.text(360, 276, "M - топливный насос", size=9, color=black, anchor="middle")
    d.text(420, 262, "A1 - блок управления", size=9, color=black, anchor="middle")
    d.text(20, 290, "К - красный, З - зелёный, Кч - коричневый, Ч - чёрный", size=9, color=black)
    return d


def fuse_box():
    d = Drawing(360, 260, base="xc:#e8e8e8", antialias=False)
    d.rect(10, 10, 350, 250, fill="#c0c0c0", stroke="#000000", width=2)
    ratings = {10: "#ff0000", 15: "#0000ff", 20: "#ffff00", 30: "#00ff00"}
    fuses = [(1, 10), (2, 10), (3, 15), (4, 30), (5, 15), (6, 10), (7, 10), (8, 20), (9, 15), (10, 10),
             (11, 15), (12, 10), (15, 15), (16, 15), (17, 15)]
    for i, (n, amps) in enumerate(fuses):
        x, y = 24 + (i % 8) * 40, 24 + (i // 8) * 60
        d.rect(x, y, x + 24, y + 34, fill=ratings[amps], stroke="#000000", width=1)
        d.text(x + 12, y + 48, "F%d" % n, size=9, bold=True, color="#000000", anchor="middle")
    for i in range(6):
        x = 24 + i * 54
        d.rect(x, 160, x + 44, 200, fill="#808080", stroke="#000000", width=1)
        d.text(x + 22, 185, "K%d" % (i + 1), size=11, bold=True, color="#ffffff", anchor="middle")
    for i, (amps, colour) in enumerate(sorted(ratings.items())):
        d.rect(24 + i * 80, 222, 38 + i * 80, 236, fill=colour, stroke="#000000", width=1)
        d.text(44 + i * 80, 234, "%d А" % amps, size=10, color="#000000")
    return d


# ---------------------------------------------------------------- animated GIFs

def fan_frames():
    frames = []
    for k in range(8):
        d = Drawing(120, 120)
        d.circle(60, 60, 56, fill="#eef2f5", stroke=DARK, width=2)
        blade = [(60, 60), (52, 20), (60, 12), (74, 18), (68, 58)]
        for b in range(4):
            d.polygon(rotate(blade, math.radians(90 * b + 11.25 * k), 60, 60), fill="#7fa6c8", stroke=INK, width=1.5)
        d.circle(60, 60, 10, fill=DARK, stroke=INK, width=1.5)
        frames.append(d)
    return frames, 8


def turn_signal_frames():
    frames = []
    for on in (True, False):
        d = Drawing(160, 70, base="xc:#1b1f24")
        colour = "#3ee060" if on else "#204a2a"
        d.polygon([(20, 35), (50, 12), (50, 26), (80, 26), (80, 44), (50, 44), (50, 58)], fill=colour,
                  stroke="#0c2010", width=1)
        d.polygon([(140, 35), (110, 12), (110, 26), (95, 26), (95, 44), (110, 44), (110, 58)], fill="#204a2a",
                  stroke="#0c2010", width=1)
        frames.append(d)
    return frames, 40


# ---------------------------------------------------------------- contents icons (16 x 16 BMP)

def icon(draw):
    d = Drawing(16, 16, antialias=False)
    draw(d)
    return d


ICONS = {
    "intro": lambda d: (d.circle(7.5, 7.5, 7, fill="#2c6496", stroke="#1d4b73", width=1),
                        d.rect(7, 6, 8, 12, fill="#ffffff", stroke="none", width=0),
                        d.rect(7, 3, 8, 4, fill="#ffffff", stroke="none", width=0)),
    "engine": lambda d: (d.rect(2, 5, 13, 13, fill="#7b8a99", stroke="#303a44", width=1),
                         d.rect(4, 2, 11, 5, fill="#9aa8b4", stroke="#303a44", width=1),
                         d.rect(13, 7, 15, 10, fill="#7b8a99", stroke="#303a44", width=1),
                         d.rect(0, 7, 2, 11, fill="#7b8a99", stroke="#303a44", width=1)),
    "fuel": lambda d: d.polygon([(8, 1), (13, 9), (12, 13), (8, 15), (4, 13), (3, 9)], fill="#e0a030",
                                stroke="#8a5a10", width=1),
    "cooling": lambda d: (d.rect(6, 1, 9, 11, fill="#ffffff", stroke="#303a44", width=1),
                          d.circle(7.5, 12, 3, fill="#d2452b", stroke="#303a44", width=1),
                          d.rect(7, 5, 8, 11, fill="#d2452b", stroke="none", width=0)),
    "transmission": lambda d: (d.polygon([(7, 0), (9, 0), (9, 3), (13, 3), (13, 6), (16, 6), (16, 9), (13, 9),
                                          (13, 13), (9, 13), (9, 16), (7, 16), (7, 13), (3, 13), (3, 9), (0, 9),
                                          (0, 6), (3, 6), (3, 3), (7, 3)], fill="#7b8a99", stroke="#303a44", width=1),
                               d.circle(8, 8, 2, fill="#ffffff", stroke="#303a44", width=1)),
    "electrical": lambda d: d.polygon([(9, 0), (3, 9), (7, 9), (5, 15), (13, 5), (9, 5), (11, 0)], fill="#f0d020",
                                      stroke="#806000", width=1),
    "brakes": lambda d: (d.circle(7, 8, 6.5, fill="#b0bac4", stroke="#303a44", width=1),
                         d.circle(7, 8, 2, fill="#ffffff", stroke="#303a44", width=1),
                         d.rect(11, 3, 15, 9, fill="#d2452b", stroke="#6a1a0a", width=1)),
    "suspension": lambda d: d.polyline([(3, 1), (13, 3), (3, 5), (13, 7), (3, 9), (13, 11), (3, 13), (13, 15)],
                                       stroke="#2f6fc0", width=2),
    "steering": lambda d: (d.circle(7.5, 7.5, 6.5, fill="none", stroke="#303a44", width=2),
                           d.line(1, 8, 14, 8, stroke="#303a44", width=2),
                           d.line(7.5, 8, 7.5, 14, stroke="#303a44", width=2)),
    "body": lambda d: (d.rect(1, 4, 6, 11, fill="#e8ecf0", stroke="#303a44", width=1),
                       d.rect(6, 3, 15, 11, fill="#6f8a5a", stroke="#303a44", width=1),
                       d.circle(4, 12, 2, fill="#23282d", stroke="#23282d", width=1),
                       d.circle(12, 12, 2, fill="#23282d", stroke="#23282d", width=1)),
    "maintenance": lambda d: (d.line(3, 13, 10, 6, stroke="#5d6d7c", width=3),
                              d.circle(11, 5, 3.5, fill="#5d6d7c", stroke="#303a44", width=1),
                              d.rect(11, 1, 14, 4, fill="#ffffff", stroke="none", width=0)),
    "specs": lambda d: (d.rect(1, 2, 14, 14, fill="#ffffff", stroke="#303a44", width=1),
                        d.rect(1, 2, 14, 5, fill="#dbe6f1", stroke="#303a44", width=1),
                        d.line(6, 2, 6, 14, stroke="#303a44", width=1),
                        d.line(1, 9, 14, 9, stroke="#303a44", width=1)),
    "diagnosis": lambda d: (d.polygon([(8, 1), (15, 14), (1, 14)], fill="#f0c020", stroke="#806000", width=1),
                            d.rect(7, 5, 8, 10, fill="#303a44", stroke="none", width=0),
                            d.rect(7, 11, 8, 12, fill="#303a44", stroke="none", width=0)),
    "reference": lambda d: (d.rect(2, 1, 13, 14, fill="#2c6496", stroke="#1d4b73", width=1),
                            d.rect(4, 3, 11, 6, fill="#ffffff", stroke="none", width=0),
                            d.line(3, 14, 13, 14, stroke="#ffffff", width=1)),
}


# ---------------------------------------------------------------- building

PNG_PICTURES = {
    "engine_section.png": engine_section, "timing_marks.png": timing_marks, "head_bolts.png": head_bolts,
    "valve_clearance.png": valve_clearance, "fuel_system.png": fuel_system, "cooling_circuit.png": cooling_circuit,
    "caliper.png": caliper, "front_suspension.png": front_suspension, "steering_linkage.png": steering_linkage,
    "frame_dimensions.png": frame_dimensions, "lube_chart.png": lube_chart, "vin_plate.png": vin_plate,
}
JPEG_PICTURES = {"general_view.jpg": general_view, "dashboard.jpg": dashboard, "brake_pads.jpg": brake_pads}
BMP_PICTURES = {"wiring_main.bmp": wiring_main, "fuse_box.bmp": fuse_box}
GIF_PICTURES = {"fan.gif": fan_frames, "turn_signal.gif": turn_signal_frames}

BMP16 = ["-dither", "None", "-colors", "16", "-type", "Palette"]


def save_gif(frames, delay, out):
    with tempfile.TemporaryDirectory() as tmp:
        names = []
        for i, frame in enumerate(frames):
            name = os.path.join(tmp, "f%02d.png" % i)
            frame.save(name, PNG_OPTIONS)
            names.append(name)
        subprocess.run(["convert", "-delay", str(delay), "-loop", "0"] + names +
                       ["-dither", "None", "-colors", "32", out], check=True)


def scaled(drawing, scale):
    drawing.scale = scale
    return drawing


def build(pics_dir, icons_dir):
    """Writes every picture; gives the size each is shown at in a page, by name."""
    os.makedirs(pics_dir, exist_ok=True)
    os.makedirs(icons_dir, exist_ok=True)
    shown = {}
    stills = [(PNG_PICTURES, "", PNG_OPTIONS), (JPEG_PICTURES, "", ["-strip", "-quality", "82", "-sampling-factor", "2x2"]),
              (BMP_PICTURES, "BMP3:", BMP16)]
    for table, prefix, options in stills:
        for name, make in table.items():
            drawing = scaled(make(), PICTURE_SCALE)
            drawing.save(prefix + os.path.join(pics_dir, name), options)
            shown[name] = (drawing.width, drawing.height)
    for name, make in GIF_PICTURES.items():
        frames, delay = make()
        save_gif([scaled(frame, ANIMATION_SCALE) for frame in frames], delay, os.path.join(pics_dir, name))
        shown[name] = (frames[0].width, frames[0].height)
    for name, draw in ICONS.items():
        icon(draw).save("BMP3:" + os.path.join(icons_dir, name + ".bmp"), ["-type", "TrueColor"])
    return shown
