"""Texts of the sample manual. Everything named here is invented: the vehicle,
its maker, its units and the web address (example.org is reserved for examples)."""

VEHICLE = "Светлобор-2415"
MAKER = "Светлоборский автомобильный завод"
MANUAL_TITLE = "Светлобор-2415. Руководство по ремонту и техническому обслуживанию"
VERSION = "1.0"
EDITION = "2024"
SITE = "http://example.org/svetlobor/"

from . import (intro, engine, fuel, cooling, transmission, electrical, brakes,   # noqa: E402
               suspension, steering, body, maintenance, specs, diagnosis, reference, panel)

CHAPTERS = [m.CHAPTER for m in (intro, engine, fuel, cooling, transmission, electrical, brakes,
                                suspension, steering, body, maintenance, specs, diagnosis, reference)]

# Pages shown in views of their own rather than through the contents list.
PANEL_PAGES = panel.PAGES
