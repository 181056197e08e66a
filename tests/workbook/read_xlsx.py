"""Prints what an .xlsx file holds, one fact per line, sorted, in the form the
worksheet file test prints its model in: sheet name, page set-up, merged
blocks, column widths in pixels, row heights, and every cell with its value,
number format, fill, borders, alignment, wrap and the fonts its characters are
shown in. Character runs come from xl/sharedStrings.xml, since openpyxl 3.0
drops them; cell styles are looked up in openpyxl's style tables by the style
index each cell carries, since openpyxl rewrites the cells of merged blocks.

Prints "formula" lines for any formula, so the test fails on one.
Usage: read_xlsx.py FILE
"""
import re
import sys
import zipfile
import xml.etree.ElementTree as ET

import openpyxl
from openpyxl.styles import numbers
from openpyxl.utils import get_column_letter

NS = {"m": "http://schemas.openxmlformats.org/spreadsheetml/2006/main"}
ESCAPE = re.compile(r"_x([0-9A-Fa-f]{4})_")
DEFAULT_COLUMN_PIXELS = 64  # 8.43 characters of a 7-pixel digit


def shown(text):
    """The text as a spreadsheet shows it, escapes resolved, on one line."""
    text = ESCAPE.sub(lambda m: chr(int(m.group(1), 16)), text)
    return text.replace("\\", "\\\\").replace("\n", "\\n").replace("\r", "\\r").replace("\t", "\\t")


def colour(c):
    if c is None or c.type != "rgb" or c.rgb is None:
        return "auto"
    return c.rgb[-6:].upper()


def number(x):
    return "%.17g" % x


def font_text(size, bold, italic, col, name):
    return "%s %s%s%s %s" % (name, number(size), "b" if bold else "-", "i" if italic else "-", col)


def cell_font(f):
    return font_text(f.sz, f.b, f.i, colour(f.color), f.name)


def run_font(rpr):
    def val(tag, default=None):
        e = rpr.find("m:" + tag, NS) if rpr is not None else None
        if e is None:
            return default
        return e.get("val", "1")

    bold = val("b") not in (None, "0", "false")
    italic = val("i") not in (None, "0", "false")
    col = "auto"
    if rpr is not None:
        c = rpr.find("m:color", NS)
        if c is not None and c.get("rgb"):
            col = c.get("rgb")[-6:].upper()
    return font_text(float(val("sz", "11")), bold, italic, col, val("rFont", "?"))


def runs_of(si, whole_font):
    """[(text, font)] with neighbours of one font joined."""
    pieces = []
    rs = si.findall("m:r", NS)
    if not rs:
        pieces.append(("".join(t.text or "" for t in si.iter("{%s}t" % NS["m"])), whole_font))
    for r in rs:
        t = r.find("m:t", NS)
        pieces.append((t.text or "" if t is not None else "", run_font(r.find("m:rPr", NS))))
    joined = []
    for text, font in pieces:
        if joined and joined[-1][1] == font:
            joined[-1] = (joined[-1][0] + text, font)
        else:
            joined.append((text, font))
    return joined


def main(path):
    lines = []
    wb = openpyxl.load_workbook(path)
    ws = wb.worksheets[0]
    lines.append("name " + shown(ws.title))
    ps = ws.page_setup
    lines.append("orientation " + (ps.orientation or "portrait"))
    fit = ws.sheet_properties.pageSetUpPr is not None and ws.sheet_properties.pageSetUpPr.fitToPage
    # An absent fit attribute means one page.
    across = 1 if ps.fitToWidth is None else ps.fitToWidth
    down = 1 if ps.fitToHeight is None else ps.fitToHeight
    lines.append("fit " + ("%s %s" % (across, down) if fit else "none"))
    for merged in ws.merged_cells.ranges:
        lines.append("merge " + merged.coord)

    with zipfile.ZipFile(path) as z:
        sheet = ET.fromstring(z.read("xl/worksheets/sheet1.xml"))
        try:
            sst = ET.fromstring(z.read("xl/sharedStrings.xml")).findall("m:si", NS)
        except KeyError:
            sst = []

    columns = {}
    for col in sheet.iter("{%s}col" % NS["m"]):
        pixels = int(float(col.get("width")) * 7 + 0.5)
        for c in range(int(col.get("min")), int(col.get("max")) + 1):
            columns[c] = pixels
    for c in list(range(1, 41)) + [16384]:
        lines.append("width %s %d" % (get_column_letter(c), columns.get(c, DEFAULT_COLUMN_PIXELS)))

    fmt = sheet.find("m:sheetFormatPr", NS)
    if fmt is not None and fmt.get("customHeight") in ("1", "true"):
        lines.append("default height " + number(float(fmt.get("defaultRowHeight"))))
    for row in sheet.iter("{%s}row" % NS["m"]):
        if row.get("customHeight") in ("1", "true"):
            lines.append("height %s %s" % (row.get("r"), number(float(row.get("ht")))))

    def describe(index):
        style = wb._cell_styles[index]
        font = cell_font(wb._fonts[style.fontId])
        fill = wb._fills[style.fillId]
        fill = colour(fill.fgColor) if fill.fill_type == "solid" else "none"
        border = wb._borders[style.borderId]
        edges = ",".join((side.style or "none") for side in (border.left, border.top, border.bottom, border.right))
        align = wb._alignments[style.alignmentId]
        if style.numFmtId < 164:
            numfmt = numbers.BUILTIN_FORMATS[style.numFmtId]
        else:
            numfmt = wb._number_formats[style.numFmtId - 164]
        text = "format=%s fill=%s borders=%s align=%s,%s wrap=%d" % (
            numfmt, fill, edges, align.horizontal or "general", align.vertical or "bottom",
            1 if align.wrapText else 0)
        return text, font

    # What an untouched cell looks like: the style of the last column.
    untouched = 0
    for col in sheet.iter("{%s}col" % NS["m"]):
        if int(col.get("max")) == 16384:
            untouched = int(col.get("style", "0"))
    text, font = describe(untouched)
    lines.append("untouched %s font=%s" % (text, font))

    for c in sheet.iter("{%s}c" % NS["m"]):
        ref = c.get("r")
        if c.find("m:f", NS) is not None or c.get("t") in ("str", "e", "b"):
            lines.append("formula " + ref)
        described, font = describe(int(c.get("s", "0")))
        v = c.find("m:v", NS)
        if c.get("t") == "s":
            value = "text"
            runs = runs_of(sst[int(v.text)], font)
        elif v is not None:
            value = "number " + number(float(v.text))
            runs = []
        else:
            value = "empty"
            runs = []
        text = "cell %s %s %s" % (ref, value, described)
        if not runs:
            text += " font=" + font
        lines.append(text)
        for i, (t, f) in enumerate(runs):
            lines.append("run %s %d %s |%s|" % (ref, i, f, shown(t)))

    out = "\n".join(sorted(lines)) + "\n"
    sys.stdout.buffer.write(out.encode("utf-8"))


if __name__ == "__main__":
    main(sys.argv[1])
