"""Builds the QorLucide icon font: the Lucide glyphs the application uses, each placed at the
code point the QorIcons table gives its member.

usage: lucide_subset.py <lucide.ttf> <info.json> <out.ttf>
"""
import json
import sys

from fontTools import subset
from fontTools.ttLib import TTFont

FAMILY = "QorLucide"

# QorIcons member -> (Lucide icon name, code point in the table)
GLYPHS = {
    "alert": ("circle-alert", 0xE07B),
    "briefcase": ("briefcase", 0xE066),
    "chevronsLeft": ("chevrons-left", 0xE076),
    "chevronsRight": ("chevrons-right", 0xE077),
    "clock": ("clock", 0xE08B),
    "clockAlert": ("clock-alert", 0xE62E),
    "info": ("info", 0xE0FE),
    "menu": ("menu", 0xE118),
    "navigateBack": ("arrow-left", 0xE04C),
    "pause": ("pause", 0xE131),
    "pauseCircle": ("circle-pause", 0xE084),
    "play": ("play", 0xE13F),
    "playCircle": ("circle-play", 0xE085),
    "refresh": ("refresh-cw", 0xE147),
    "warning": ("triangle-alert", 0xE32F),
}


def source_code_point(info, name):
    entry = info.get(name)
    if entry is None:
        sys.exit(f"lucide_subset: Lucide has no icon named {name!r}")
    return int(entry["encodedCode"].lstrip("\\"), 16)


def main(font_path, info_path, out_path):
    with open(info_path, encoding="utf-8") as f:
        info = json.load(f)
    font = TTFont(font_path)
    # The ligature table of lucide-static does not decode; icons are reached by code point only.
    del font["GSUB"]
    source_cmap = font.getBestCmap()
    target = {}  # code point -> glyph name
    for member, (name, code_point) in GLYPHS.items():
        glyph = source_cmap.get(source_code_point(info, name))
        if glyph is None:
            sys.exit(f"lucide_subset: no glyph for {name!r} ({member})")
        target[code_point] = glyph

    options = subset.Options()
    options.glyph_names = True
    options.layout_features = []
    options.name_IDs = ["*"]
    subsetter = subset.Subsetter(options)
    subsetter.populate(glyphs=sorted(set(target.values())))
    subsetter.subset(font)

    for table in font["cmap"].tables:
        if table.isUnicode():
            table.cmap = dict(target)
    os2 = font["OS/2"]
    os2.usFirstCharIndex = min(target)
    os2.usLastCharIndex = max(target)

    name_table = font["name"]
    for record in list(name_table.names):
        if record.nameID in (1, 3, 4, 6):
            value = FAMILY
        elif record.nameID == 10:
            value = "Subset of Lucide (lucide-static) for the Qor work time tracker"
        else:
            continue
        name_table.setName(value, record.nameID, record.platformID, record.platEncID, record.langID)
    font.save(out_path)


if __name__ == "__main__":
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    main(*sys.argv[1:])
