"""The quick-access panel: a page for a view whose action prefix names the
command, e.g. action=html_load*html_see (a panel beside the page view) or
action=go_main//html_load*html_see (the main menu screen). Its "$" links carry
only the page, so the view's prefix decides what is done with it. Shown in a
view without a prefix, the links would be unknown commands: the page is kept
out of the contents list and the search index for that reason."""

LINKS = [
    ("html\\maintenance\\schedule.htm", "Регламент технического обслуживания"),
    ("html\\maintenance\\fluids.htm#oil", "Моторное масло"),
    ("html\\engine\\timing_belt.htm", "Замена ремня ГРМ"),
    ("html\\brakes\\front_pads.htm", "Замена передних колодок"),
    ("html\\electrical\\fuses.htm", "Предохранители и реле"),
    ("html\\diagnosis\\codes.htm", "Коды неисправностей"),
    ("html\\specs\\general.htm", "Технические характеристики"),
]

SOURCE = "Часто используемые разделы руководства:\n\n" + "\n".join(
    "- [[$%s|%s]]" % (page, caption) for page, caption in LINKS)

PAGES = [("nav", "quick", "Быстрый переход", SOURCE)]
