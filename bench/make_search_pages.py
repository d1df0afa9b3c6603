#!/usr/bin/env python3
"""Makes a folder of PAGES search pages of about 10 KB each (Cyrillic and Latin text,
entities, tags, tables) with a search index "file.ind"; the phrase "муфта сцепления
MX-41" stands on every 5000th page only.

    make_search_pages.py OUT_FOLDER [--pages N]"""
import argparse
import os
import random
import shutil

RU = ("проверьте затяжку болтов крепления головки блока цилиндров моментом указанным "
      "в таблице снимите кожух ремня привода распределительного вала установите метки "
      "совмещения на шкивах замените уплотнительное кольцо смажьте резьбу").split()
EN = "check torque bolt gasket sensor valve pump seal relay fuse harness connector".split()
PHRASE = "Муфта сцепления MX-41"


def paragraph(rnd, words):
    text = " ".join(rnd.choice(RU if rnd.random() < 0.8 else EN) for _ in range(words))
    return f"<p class=\"t\">{text.capitalize()} &laquo;M{rnd.randint(6, 24)}&raquo; &amp; {rnd.randint(1, 99)}&nbsp;Н·м.</p>\r\n"


def page(rnd, number, marked):
    title = f"Операция {number}"
    parts = [f"<html><head><title>{title}</title><link rel=\"stylesheet\" href=\"..\\style.css\"></head>"
             f"<body>\r\n<h1>{title}</h1>\r\n"]
    while sum(map(len, parts)) < 9000:
        parts.append(paragraph(rnd, 40))
        if rnd.random() < 0.3:
            rows = "".join(f"<tr><td><b>M{r}</b></td><td>{r * 3}</td></tr>" for r in range(6, 12))
            parts.append(f"<table border=\"1\" width=\"80%\">{rows}</table>\r\n")
    if marked:
        parts.insert(len(parts) // 2, f"<p>Снимите <i>кожух</i>. {PHRASE} заменяется в сборе.</p>\r\n")
    parts.append("</body></html>\r\n")
    return "".join(parts)


def main():
    args = argparse.ArgumentParser()
    args.add_argument("out")
    args.add_argument("--pages", type=int, default=20000)
    a = args.parse_args()
    shutil.rmtree(a.out, ignore_errors=True)
    rnd = random.Random(7)
    index = []
    for n in range(a.pages):
        name = f"html\\c{n // 1000:02d}\\p{n:05d}.htm"
        path = os.path.join(a.out, *name.split("\\"))
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as f:
            f.write(page(rnd, n, n % 5000 == 1234).encode("cp1251"))
        index.append(f"{name}#:#Операция {n}")
    with open(os.path.join(a.out, "file.ind"), "wb") as f:
        f.write("\r\n".join(index).encode("cp1251"))


if __name__ == "__main__":
    main()
