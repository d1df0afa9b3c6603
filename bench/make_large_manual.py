#!/usr/bin/env python3
"""Makes a large manual for the benchmarks: the sample manual's screens, theme, pages
and pictures (so every screen opens as in the sample), with PAGES generated pages in chapters of sections, a contents list of three
levels (chapter, section, operation; one line a page) with pictures on the first two, a
search index, and several of the sample's pictures on every page.

    make_large_manual.py SAMPLE_MANUAL_FOLDER OUT_FOLDER [--pages N]

Pack OUT_FOLDER with `bma pack` afterwards."""
import argparse
import os
import shutil

WORDS = ("проверьте затяжку болтов крепления головки блока цилиндров моментом "
         "указанным в таблице снимите кожух ремня привода распределительного вала "
         "установите метки совмещения на шкивах замените уплотнительное кольцо "
         "смажьте резьбу моторным маслом перед установкой").split()


PICTURES = ("engine_section.png", "head_bolts.png", "timing_marks.png", "caliper.png",
            "brake_pads.jpg", "general_view.jpg", "fan.gif", "fuse_box.bmp")
ICONS = ("engine", "brakes", "cooling", "electrical", "fuel", "steering", "body", "specs")
SECTION = 20  # pages a section


def figures(chapter, number):
    out = []
    for k in range(3):
        name = PICTURES[(chapter + number + k * 3) % len(PICTURES)]
        out.append(f'<p class="fig"><a href="..\\pics\\{name}"><img src="..\\pics\\{name}" '
                   f'alt="Рис. {k + 1}"></a><br>Рис. {k + 1}</p>')
    return "".join(out)


def page(chapter, number, pages_in_chapter):
    title = f"Глава {chapter + 1}. Операция {number + 1}"
    body = []
    for p in range(6):
        start = (chapter * 7 + number * 3 + p) % len(WORDS)
        text = " ".join(WORDS[(start + k) % len(WORDS)] for k in range(60))
        body.append(f"<p>{text.capitalize()}.</p>")
    rows = "".join(f"<tr><td>M{8 + r}</td><td>{20 + r * 5} Н·м</td></tr>" for r in range(8))
    nxt = f'<p><a href="p{(number + 1) % pages_in_chapter:05d}.htm">Следующая операция</a></p>'
    return ("<html><head><title>" + title + "</title>"
            '<link rel="stylesheet" href="..\\style.css"></head><body>'
            f"<h1>{title}</h1>" + body[0] + figures(chapter, number) + "".join(body[1:]) +
            "<table border=1><tr><th>Резьба</th><th>Момент</th></tr>" + rows + "</table>" +
            nxt + "</body></html>\r\n")


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(text.encode("cp1251"))


def main():
    args = argparse.ArgumentParser()
    args.add_argument("sample")
    args.add_argument("out")
    args.add_argument("--pages", type=int, default=20000)
    a = args.parse_args()
    shutil.rmtree(a.out, ignore_errors=True)
    os.makedirs(a.out)
    for item in os.listdir(a.sample):
        if item in ("src", "contents.txt", "file.ind", "README.md", "CMakeLists.txt", ".gitattributes"):
            continue
        src = os.path.join(a.sample, item)
        (shutil.copytree if os.path.isdir(src) else shutil.copy)(src, os.path.join(a.out, item))
    chapters = max(1, a.pages // 200)
    per = -(-a.pages // chapters)
    contents, index = [], []
    made = 0
    for c in range(chapters):
        n = min(per, a.pages - made)
        if n <= 0:
            break
        icon = ICONS[c % len(ICONS)]
        contents.append(f"Глава {c + 1};html\\c{c:03d}\\p00000.htm;icons\\{icon}.bmp")
        for p in range(n):
            name = f"html\\c{c:03d}\\p{p:05d}.htm"
            write(os.path.join(a.out, "html", f"c{c:03d}", f"p{p:05d}.htm"), page(c, p, n))
            if p and (p - 1) % SECTION == 0:
                contents.append(f"\tРаздел {(p - 1) // SECTION + 1}. Операция {p + 1};{name};icons\\reference.bmp")
            elif p:
                contents.append(f"\t\tОперация {p + 1};{name}")
            index.append(f"{name}#:#Глава {c + 1}. Операция {p + 1}")
        made += n
    write(os.path.join(a.out, "contents.txt"), "\r\n".join(contents) + "\r\n")
    write(os.path.join(a.out, "file.ind"), "\r\n".join(index) + "\r\n")
    print(f"{made} pages in {chapters} chapters written to {a.out}")


if __name__ == "__main__":
    main()
