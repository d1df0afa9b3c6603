"""Line markup of the page sources, turned into the HTML the viewer shows.

The page texts are HTML inline text (entities and <sub>, <sup>, <b> may be
written as they are); the markup adds only the block structure and the links:

    ## Heading {#anchor}          ### Subheading {#anchor}
    !! warning text               !i note text
    - bullet item                 1. numbered step
    @table Caption {#anchor}      followed by | cell | cell | rows, first row the header
    @fig picture | caption        picture that opens enlarged when clicked
    @img picture | caption        picture shown in the page only
    @term anchor | Term | text    one thesaurus entry
    @raw <html>                   a line copied as it stands
    [[target|text]]  [[target]]   links; see Linker.href for the targets
    **bold**

A line that starts no block continues the paragraph, list item or box above
it; blank lines end paragraphs, lists and tables.
"""

import re

LINK = re.compile(r"\[\[([^\]|]+)(?:\|([^\]]+))?\]\]")
BOLD = re.compile(r"\*\*(.+?)\*\*")
ANCHOR = re.compile(r"\s*\{#([A-Za-z0-9_]+)\}\s*$")


class PageError(Exception):
    pass


def split_cells(row):
    """Cells of a table row; a "|" inside a [[link|text]] belongs to the link."""
    cells, depth, cell = [], 0, ""
    i = 0
    while i < len(row):
        two = row[i:i + 2]
        if two in ("[[", "]]"):
            depth += 1 if two == "[[" else -1
            cell += two
            i += 2
            continue
        if row[i] == "|" and depth == 0:
            cells.append(cell.strip())
            cell = ""
        else:
            cell += row[i]
        i += 1
    cells.append(cell.strip())
    return cells[1:-1] if row.startswith("|") and row.endswith("|") else cells


def split_anchor(text):
    m = ANCHOR.search(text)
    if not m:
        return text.strip(), None
    return text[: m.start()].strip(), m.group(1)


def anchored(text, anchor):
    return '<a name="%s">%s</a>' % (anchor, text) if anchor else text


class Renderer:
    """Turns one page source into body HTML and records its anchors and links."""

    def __init__(self, linker, page):
        self.linker = linker
        self.page = page
        self.anchors = set()
        self.links = []          # (target as written, href produced)
        self.figures = 0
        self.out = []
        self.pending = None      # (format with one %s for the inline text, [source lines])
        self.list_kind = None
        self.table = None

    # -- inline ---------------------------------------------------------
    def inline(self, text):
        def link(m):
            target, label = m.group(1).strip(), m.group(2)
            href, default_label = self.linker.href(self.page, target)
            self.links.append((target, href))
            return '<a href="%s">%s</a>' % (href, label if label else default_label)

        text = LINK.sub(link, text)
        return BOLD.sub(r"<b>\1</b>", text)

    def add_anchor(self, anchor):
        if anchor:
            if anchor in self.anchors:
                raise PageError("%s: anchor %s twice" % (self.page.key, anchor))
            self.anchors.add(anchor)

    # -- blocks ---------------------------------------------------------
    def flush_pending(self):
        if self.pending:
            form, texts = self.pending
            self.out.append(form % self.inline(" ".join(texts)))
            self.pending = None

    def flush(self):
        self.flush_pending()
        if self.list_kind:
            self.out.append("</%s>" % self.list_kind)
            self.list_kind = None
        if self.table:
            self.emit_table()

    def emit_table(self):
        caption, anchor, rows = self.table
        self.table = None
        if any(len(row) != len(rows[0]) for row in rows):
            raise PageError("%s: table %r has rows of different lengths" % (self.page.key, caption))
        html = ['<table class="data" width="100%" border="1" cellspacing="0" cellpadding="4">']
        if caption:
            html.append('<caption>%s</caption>' % anchored(self.inline(caption), anchor))
        for i, row in enumerate(rows):
            tag = "th" if i == 0 else "td"
            cells = "".join("<%s>%s</%s>" % (tag, self.inline(c) or "&nbsp;", tag) for c in row)
            html.append("<tr>%s</tr>" % cells)
        html.append("</table>")
        self.out.append("\n".join(html))

    def list_item(self, kind, text):
        if self.table or (self.list_kind != kind):
            self.flush()
        self.flush_pending()
        if not self.list_kind:
            self.out.append("<%s>" % kind)
            self.list_kind = kind
        self.pending = ("<li>%s</li>", [text])

    def boxed(self, css, label, text):
        self.flush()
        self.pending = ('<table class="%s" width="100%%%%" cellspacing="0" cellpadding="6">'
                        '<tr><td><b>%s</b> %%s</td></tr></table>' % (css, label), [text])

    def figure(self, args, clickable):
        self.flush()
        parts = [a.strip() for a in args.split("|")]
        picture, caption = parts[0], parts[1] if len(parts) > 1 else ""
        caption, anchor = split_anchor(caption)
        self.add_anchor(anchor)
        src = self.linker.picture(self.page, picture)
        self.figures += 1
        # Stored larger than shown: the page gives the size it shows the picture at.
        img = '<img src="%s" width="%d" height="%d" alt="%s">' % ((src,) + self.linker.picture_size(picture) + (caption,))
        if clickable:
            self.links.append(("pic:" + picture, src))
            img = '<a href="%s">%s</a>' % (src, img)
        text = anchored("Рис. %d. %s" % (self.figures, self.inline(caption)), anchor) if caption else ""
        hint = ' <span class="hint noprint">(щёлкните по рисунку, чтобы увеличить)</span>' if clickable else ""
        self.out.append('<p class="fig">%s<br>%s%s</p>' % (img, text, hint))

    def term(self, args):
        self.flush()
        anchor, name, text = [a.strip() for a in args.split("|", 2)]
        self.add_anchor(anchor)
        self.out.append('<p class="term"><a name="%s"><b>%s</b></a> &mdash; %s</p>'
                        % (anchor, name, self.inline(text)))

    def line(self, raw):
        s = raw.strip()
        if not s:
            self.flush()
            return
        if self.table is not None and s.startswith("|"):
            self.table[2].append(split_cells(s))
            return
        for prefix, tag in (("### ", "h3"), ("## ", "h2")):
            if s.startswith(prefix):
                self.flush()
                text, anchor = split_anchor(s[len(prefix):])
                self.add_anchor(anchor)
                self.out.append("<%s>%s</%s>" % (tag, anchored(self.inline(text), anchor), tag))
                return
        if s.startswith("!! "):
            self.boxed("warn", "Внимание!", s[3:])
        elif s.startswith("!i "):
            self.boxed("note", "Примечание.", s[3:])
        elif s.startswith("- "):
            self.list_item("ul", s[2:])
        elif re.match(r"\d+\. ", s):
            self.list_item("ol", s.split(" ", 1)[1])
        elif s.startswith("@table"):
            self.flush()
            caption, anchor = split_anchor(s[len("@table"):])
            self.add_anchor(anchor)
            self.table = (caption, anchor, [])
        elif s.startswith("@fig "):
            self.figure(s[5:], True)
        elif s.startswith("@img "):
            self.figure(s[5:], False)
        elif s.startswith("@term "):
            self.term(s[6:])
        elif s.startswith("@raw "):
            self.flush()
            self.out.append(s[5:])
        elif s.startswith("@"):
            raise PageError("%s: unknown block %s" % (self.page.key, s.split()[0]))
        elif self.pending:
            self.pending[1].append(s)
        else:
            self.flush()
            self.pending = ("<p>%s</p>", [s])

    def render(self, source):
        for raw in source.splitlines():
            self.line(raw)
        self.flush()
        return "\n".join(self.out)
