#!/usr/bin/env python3
"""Writes the sample manual: pages, style sheet, pictures, icons, sound clip,
contents list, all text in code page 1251 with CR LF. The build makes the search
index from the pages with `bma index`.

Run from anywhere: python3 manual/src/make_manual.py
It rewrites html/, icons/, media/signal.wav and contents.txt in manual/ and
leaves every other file there (themes, structure files, the video clip) alone.
"""

import os
import re
import shutil
import sys

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
sys.path.insert(0, HERE)

import content      # noqa: E402
import markup       # noqa: E402
import pictures     # noqa: E402
import sound        # noqa: E402
from content import CHAPTERS, PANEL_PAGES, VEHICLE, MANUAL_TITLE   # noqa: E402

ENCODING = "cp1251"
STYLE = "style.css"
NAMES = ("VEHICLE", "MAKER", "MANUAL_TITLE", "VERSION", "EDITION", "SITE")


def fill_names(text):
    """Puts the manual's own names where a source writes %NAME%."""
    for name in NAMES:
        text = text.replace("%" + name + "%", getattr(content, name))
    return text


def write_text(path, text):
    """Code page 1251 and CR LF; a character outside the code page is an error."""
    os.makedirs(os.path.dirname(path), exist_ok=True)
    data = text.replace("\r\n", "\n").replace("\n", "\r\n").encode(ENCODING)
    with open(path, "wb") as f:
        f.write(data)


# Window captions of the enlarged pictures: "<picture>.cap" beside the picture, its
# first line the caption. The other pictures keep the window's own caption.
PICTURE_CAPTIONS = {
    "general_view.jpg": "Общий вид автомобиля %VEHICLE%",
    "wiring_main.bmp": "Схема соединений основных цепей",
    "engine_section.png": "Двигатель СБ24: продольный разрез",
    "head_bolts.png": "Порядок затяжки болтов головки блока",
    "brake_pads.jpg": "Колодки переднего тормоза",
}


def write_picture_captions(pics_dir, picture_names):
    for name, caption in PICTURE_CAPTIONS.items():
        if name not in picture_names:
            raise markup.PageError("caption for a missing picture %s" % name)
        base = name.rsplit(".", 1)[0]
        write_text(os.path.join(pics_dir, base + ".cap"), fill_names(caption) + "\n")


def check_caption(where, caption):
    """Captions go into the contents list (";" ends them) and the search index
    ("=" separates a result's caption from its page); titles hold plain text."""
    for bad in ";=&<":
        if bad in caption:
            raise markup.PageError("%s: caption may not hold %r" % (where, bad))


class Page:
    def __init__(self, folder, name, title, source, chapter, plain=False):
        self.plain = plain              # no trail line and no page-to-page links
        self.folder = folder            # "" for pages at the top of html\
        self.name = name
        self.title = fill_names(title)
        self.source = fill_names(source)
        self.chapter = chapter
        self.key = folder + "/" + name if folder else name
        self.anchors = set()
        self.links = []
        check_caption(self.key, self.title)

    @property
    def parts(self):
        return ["html"] + ([self.folder] if self.folder else []) + [self.name + ".htm"]

    @property
    def resource(self):
        return "\\".join(self.parts)


def relative(from_page, target_parts):
    """Relative Windows-style name of target_parts seen from from_page's folder."""
    here = from_page.parts[:-1]
    common = 0
    while common < min(len(here), len(target_parts) - 1) and here[common] == target_parts[common]:
        common += 1
    return "\\".join([".."] * (len(here) - common) + target_parts[common:])


class Linker:
    def __init__(self, pages, picture_names):
        self.pages = pages
        self.picture_names = picture_names

    def picture(self, page, name):
        if name not in self.picture_names:
            raise markup.PageError("%s: no picture %s" % (page.key, name))
        return relative(page, ["html", "pics", name])

    def picture_size(self, name):
        return self.picture_names[name]

    def href(self, page, target):
        low = target.lower()
        if target.startswith("$") or "http:" in low or "ftp:" in low or low.startswith("mailto:"):
            return target, target
        if target.startswith("#"):
            return target, target[1:]
        if target.startswith("pic:"):
            return self.picture(page, target[4:]), target[4:]
        key, _, fragment = target.partition("#")
        other = self.pages.get(key)
        if other is None:
            raise markup.PageError("%s: link to unknown page %s" % (page.key, key))
        href = relative(page, other.parts) + ("#" + fragment if fragment else "")
        return href, other.title


def collect_pages():
    """Pages in contents order, and the contents lines that place them."""
    pages, lines = [], []

    def add(chapter, entry, depth, first_of_chapter=None):
        name, title, source = entry[:3]
        options = entry[3] if len(entry) > 3 else {}
        page = Page(chapter["folder"], name, title, source, chapter, options.get("plain", False))
        pages.append(page)
        if first_of_chapter is None:
            lines.append("\t" * depth + "%s;%s" % (title, page.resource))
        return page

    for chapter in CHAPTERS:
        check_caption(chapter["folder"], chapter["title"])
        entries = chapter["pages"]
        head = add(chapter, entries[0], 0, first_of_chapter=True)
        chapter["head"] = head
        lines.append("%s;%s;icons\\%s.bmp" % (chapter["title"], head.resource, chapter["icon"]))
        for entry in entries[1:]:
            if len(entry) == 2:                      # a group: a node that opens nothing
                caption, members = entry
                check_caption(chapter["folder"], caption)
                lines.append("\t%s" % caption)
                for member in members:
                    add(chapter, member, 2)
            else:
                add(chapter, entry, 1)
    return pages, lines


def page_html(page, body, prev_page, next_page):
    style = relative(page, ["html", STYLE])
    top = [
        '<!DOCTYPE HTML PUBLIC "-//W3C//DTD HTML 4.01 Transitional//EN">',
        "<html>",
        "<head>",
        '<meta http-equiv="Content-Type" content="text/html; charset=windows-1251">',
        "<title>%s</title>" % page.title,
        '<link rel="stylesheet" type="text/css" href="%s">' % style,
        "</head>",
        "<body>",
    ]
    if page.plain:
        return "\n".join(top + ['<h1><a name="top">%s</a></h1>' % page.title, body,
                                "</body>", "</html>", ""])
    head = page.chapter["head"]
    crumbs = '<a name="top">%s</a> &middot; ' % VEHICLE
    crumbs += (page.chapter["title"] if head is page else
               '<a href="%s">%s</a>' % (relative(page, head.parts), page.chapter["title"]))
    nav = []
    if prev_page:
        nav.append('<a href="%s">&lt;&lt; %s</a>' % (relative(page, prev_page.parts), prev_page.title))
    nav.append('<a href="#top">В начало страницы</a>')
    if next_page:
        nav.append('<a href="%s">%s &gt;&gt;</a>' % (relative(page, next_page.parts), next_page.title))
    return "\n".join(top + [
        '<p class="crumbs">%s</p>' % crumbs,
        "<h1>%s</h1>" % page.title,
        body,
        '<hr class="noprint">',
        '<p class="nav noprint">%s</p>' % " &nbsp;|&nbsp; ".join(nav),
        "</body>",
        "</html>",
        "",
    ])


PAGE_IN_COMMAND = re.compile(r"html\\[A-Za-z0-9_\\]+\.htm(?:#[A-Za-z0-9_]+)?")


def check_command_pages(page, target, by_resource):
    """A "$" link that names pages must name ones that exist."""
    for name in PAGE_IN_COMMAND.findall(target):
        resource, _, fragment = name.partition("#")
        other = by_resource.get(resource)
        if other is None or (fragment and fragment not in other.anchors):
            raise markup.PageError("%s: command link names missing %s" % (page.key, name))


def render_all(pages, linker, extra):
    by_key = {p.key: p for p in pages + extra}
    by_resource = {p.resource: p for p in pages + extra}
    linker.pages = by_key
    for page in pages + extra:
        r = markup.Renderer(linker, page)
        page.body = r.render(page.source)
        page.anchors = r.anchors | {"top"}
        page.links = r.links
    for page in pages + extra:
        for target, _ in page.links:
            if target.startswith("$"):
                check_command_pages(page, target, by_resource)
            elif target.startswith("#"):
                if target[1:] not in page.anchors:
                    raise markup.PageError("%s: no anchor %s here" % (page.key, target))
            elif "#" in target and not target.startswith(("$", "pic:")) and "http:" not in target.lower():
                key, fragment = target.split("#", 1)
                if fragment not in by_key[key].anchors:
                    raise markup.PageError("%s: no anchor %s in %s" % (page.key, fragment, key))


def clean_outputs():
    for folder in ("html", "icons"):
        shutil.rmtree(os.path.join(ROOT, folder), ignore_errors=True)
    # The video clip is made by make_clip.sh and kept.
    sound = os.path.join(ROOT, "media", "signal.wav")
    if os.path.exists(sound):
        os.remove(sound)


def main():
    clean_outputs()
    picture_names = pictures.build(os.path.join(ROOT, "html", "pics"), os.path.join(ROOT, "icons"))
    write_picture_captions(os.path.join(ROOT, "html", "pics"), picture_names)
    sound.build(os.path.join(ROOT, "media", "signal.wav"))

    pages, contents = collect_pages()
    extra = [Page(folder, name, title, source, None, plain=True)
             for folder, name, title, source in PANEL_PAGES]
    render_all(pages, Linker({}, picture_names), extra)

    for i, page in enumerate(pages):
        prev_page = pages[i - 1] if i > 0 else None
        next_page = pages[i + 1] if i + 1 < len(pages) else None
        write_text(os.path.join(ROOT, *page.parts), page_html(page, page.body, prev_page, next_page))
    for page in extra:
        write_text(os.path.join(ROOT, *page.parts), page_html(page, page.body, None, None))

    with open(os.path.join(HERE, "style.css"), encoding="utf-8") as f:
        write_text(os.path.join(ROOT, "html", STYLE), f.read())
    write_text(os.path.join(ROOT, "contents.txt"), "\n".join(contents) + "\n")
    print("%s: %d pages, %d panel pages, %d pictures" % (MANUAL_TITLE, len(pages), len(extra), len(picture_names)))


if __name__ == "__main__":
    main()
