# Serves one workbook to the suite through a LibreOffice that the caller
# started listening on a pipe and shares with other scripts, so it is left
# running at the end. Arguments: the pipe name and the seconds to wait for
# the office to answer. Requests come one
# JSON object a line on standard input and each gets one JSON line back:
# {"ok": true, ...} or {"ok": false, "error": reason}. The first line out
# says the office answered. Exit codes: 3 no UNO for Python, 4 no office.
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import render_sheet  # noqa: E402  (exits 3 without UNO)
from render_sheet import prop, uno  # noqa: E402

FILTERS = {".xlsx": "Calc MS Excel 2007 XML", ".xls": "MS Excel 97", ".ods": "calc8"}

# Border styles of the workbook file (0 none .. 13) as the office's line
# style and width in 1/100 mm; the office draws no slanted dash dot, so 13
# is a medium dash dot.
SOLID, DOTTED, DASHED, DOUBLE, DASH_DOT, DASH_DOT_DOT = 0, 1, 2, 3, 16, 17
THIN, MEDIUM, THICK, HAIR = 26, 62, 94, 9
BORDERS = {1: (SOLID, THIN), 2: (SOLID, MEDIUM), 3: (DASHED, THIN), 4: (DOTTED, THIN), 5: (SOLID, THICK),
           6: (DOUBLE, THIN), 7: (SOLID, HAIR), 8: (DASHED, MEDIUM), 9: (DASH_DOT, THIN), 10: (DASH_DOT, MEDIUM),
           11: (DASH_DOT_DOT, THIN), 12: (DASH_DOT_DOT, MEDIUM), 13: (DASH_DOT, MEDIUM)}
# Horizontal codes 0 general, 1 left, 2 centre, 3 right, 4 fill, 5 justify,
# 6 centre across selection, as the office's CellHoriJustify.
H_TO_OFFICE = {0: "STANDARD", 1: "LEFT", 2: "CENTER", 3: "RIGHT", 4: "REPEAT", 5: "BLOCK", 6: "CENTER"}
H_FROM_OFFICE = {"STANDARD": 0, "LEFT": 1, "CENTER": 2, "RIGHT": 3, "REPEAT": 4, "BLOCK": 5}
# Vertical codes 0 top, 1 centre, 2 bottom, 3 justify, 4 distributed, as
# the office's CellVertJustify2 (0 standard, 1 top, 2 centre, 3 bottom,
# 4 block).
V_TO_OFFICE = {0: 1, 1: 2, 2: 3, 3: 4, 4: 4}
V_FROM_OFFICE = {0: 2, 1: 0, 2: 1, 3: 2, 4: 3}
INDENT = 353  # one indent step, 1/100 mm
AUTO = -1  # the office's automatic colour

def enum(type_name, value):
    return uno.Enum(type_name, value)


def border_line(style, colour):
    line = uno.createUnoStruct("com.sun.star.table.BorderLine2")
    if style in BORDERS:
        line.LineStyle, line.LineWidth = BORDERS[style]
        line.Color = 0 if colour < 0 else colour
        if line.LineStyle == DOUBLE:
            line.OuterLineWidth, line.InnerLineWidth, line.LineDistance = 18, 18, 18
        else:
            line.OuterLineWidth = line.LineWidth
    return line


def border_style(line):
    width = max(line.LineWidth, line.OuterLineWidth + line.InnerLineWidth + line.LineDistance)
    if width == 0:
        return 0
    style = line.LineStyle
    if style == DOUBLE:
        return 6
    if style == DOTTED:
        return 4
    heavy = width > (THIN + MEDIUM) // 2
    if style == DASHED:
        return 8 if heavy else 3
    if style == DASH_DOT:
        return 10 if heavy else 9
    if style == DASH_DOT_DOT:
        return 12 if heavy else 11
    if width < (HAIR + THIN) // 2:
        return 7
    if width > (MEDIUM + THICK) // 2:
        return 5
    return 2 if heavy else 1


def number_format_key(doc, text):
    formats = doc.NumberFormats
    locale = uno.createUnoStruct("com.sun.star.lang.Locale")
    key = formats.queryKey(text, locale, False)
    if key == -1:
        key = formats.addNew(text, locale)
    return key


def whole_text(cell):
    """A cursor over a text cell's text; None for rows, columns and cells
    without text (a number given letter attributes would become text)."""
    if not hasattr(cell, "getText") or not hasattr(cell, "Type") or cell.Type.value != "TEXT":
        return None
    cursor = cell.getText().createTextCursor()
    cursor.gotoStart(False)
    cursor.gotoEnd(True)
    return cursor


def text_escapement(cell):
    # The office keeps raised and lowered letters on a cell's text, not on
    # the cell: a number, an empty cell, a row or a column has none.
    cursor = whole_text(cell)
    return (cursor.CharEscapement or 0) if cursor is not None else 0


def set_text_escapement(cell, escapement):
    cursor = whole_text(cell)
    if cursor is not None:
        cursor.CharEscapement = escapement
        cursor.CharEscapementHeight = 58 if escapement else 100


def read_format(doc, cell):
    """The cell's format as the suite's record, colours as RGB (-1
    automatic)."""
    def side(line):
        return {"style": border_style(line), "color": line.Color if border_style(line) else AUTO}
    weight, posture = cell.CharWeight, cell.CharPosture.value
    escapement = text_escapement(cell)
    style = ((1 if weight > 100 else 0) | (2 if posture in ("ITALIC", "OBLIQUE") else 0) |
             (4 if cell.CharStrikeout != 0 else 0) | (8 if escapement > 0 else 0) | (16 if escapement < 0 else 0))
    underline = {0: 0, 1: 1, 2: 2}.get(cell.CharUnderline, 1)
    falling, rising = cell.DiagonalTLBR, cell.DiagonalBLTR
    kind = (1 if border_style(falling) else 0) | (2 if border_style(rising) else 0)
    diagonal = side(falling if kind & 1 else rising)
    transparent = cell.IsCellBackgroundTransparent or cell.CellBackColor == AUTO
    angle = cell.RotateAngle
    if cell.Orientation.value == "STACKED":
        rotation = 255
    elif angle == 0:
        rotation = 0
    elif angle <= 9000:
        rotation = round(angle / 100)
    elif angle >= 27000:
        rotation = 90 + round((36000 - angle) / 100)
    else:
        rotation = 0
    protection = cell.CellProtection
    try:
        number = doc.NumberFormats.getByKey(cell.NumberFormat).FormatString
    except Exception:
        number = "General"
    return {"fontName": cell.CharFontName, "fontSize20": round(cell.CharHeight * 20), "fontColor": cell.CharColor,
            "fontStyle": style, "underline": underline, "left": side(cell.LeftBorder), "right": side(cell.RightBorder),
            "top": side(cell.TopBorder), "bottom": side(cell.BottomBorder), "diagonal": diagonal,
            "diagonalKind": kind, "fillPattern": 1 if transparent else 2,
            "fillForeground": AUTO if transparent else cell.CellBackColor, "fillBackground": AUTO,
            "hAlign": H_FROM_OFFICE.get(cell.HoriJustify.value, 0), "vAlign": V_FROM_OFFICE.get(cell.VertJustify, 2),
            "wrapText": bool(cell.IsTextWrapped), "shrinkToFit": bool(cell.ShrinkToFit), "rotation": rotation,
            "indent": round(cell.ParaIndent / INDENT), "locked": bool(protection.IsLocked),
            "hidden": bool(protection.IsFormulaHidden), "numberFormat": number or "General"}


def plain_font(doc):
    """The letters of the workbook's default cell style: a cell's own
    family or size is told only where it differs."""
    try:
        style = doc.StyleFamilies.getByName("CellStyles").getByName("Default")
        return style.CharFontName, style.CharHeight
    except Exception:
        return "", 10.0


def block_looks(doc, area, top, left):
    """How the cells of a block look where they differ from plain: the
    office's stretches of one format each, as [first row, first column,
    last row, last column, look] within the block."""
    looks = []
    family, height = plain_font(doc)
    stretches = area.getCellFormatRanges()
    for k in range(stretches.getCount()):
        part = stretches.getByIndex(k)
        look = {}
        if part.CharFontName and part.CharFontName != family:
            look["font"] = part.CharFontName
        if height > 0 and abs(part.CharHeight - height) > 1e-6:
            # As a share of the plain size: the grid keeps its own zoom.
            look["scale"] = part.CharHeight / height
        # Sides as [style, colour] in the order left, top, right, bottom.
        sides = [part.LeftBorder, part.TopBorder, part.RightBorder, part.BottomBorder]
        if any(border_style(line) for line in sides):
            look["borders"] = [[border_style(line), line.Color if border_style(line) else AUTO] for line in sides]
        if part.CharWeight > 100:
            look["bold"] = True
        if part.CharPosture.value in ("ITALIC", "OBLIQUE"):
            look["italic"] = True
        if part.CharUnderline != 0:
            look["underline"] = True
        if part.CharColor != AUTO:
            look["color"] = part.CharColor
        if not part.IsCellBackgroundTransparent and part.CellBackColor != AUTO:
            look["fill"] = part.CellBackColor
        align = H_FROM_OFFICE.get(part.HoriJustify.value, 0)
        if align:
            look["hAlign"] = align
        if look:
            a = part.getRangeAddress()
            looks.append([a.StartRow - top, a.StartColumn - left, a.EndRow - top, a.EndColumn - left, look])
    return looks


def write_format(doc, target, f):
    """The record onto a cell, row or column."""
    target.CharFontName = f["fontName"]
    target.CharHeight = f["fontSize20"] / 20.0
    style = int(f["fontStyle"])
    target.CharWeight = 150.0 if style & 1 else 100.0
    target.CharPosture = enum("com.sun.star.awt.FontSlant", "ITALIC" if style & 2 else "NONE")
    target.CharStrikeout = 1 if style & 4 else 0
    set_text_escapement(target, 33 if style & 8 else (-33 if style & 16 else 0))
    target.CharUnderline = {0: 0, 1: 1, 2: 2, 3: 1, 4: 2}.get(int(f["underline"]), 0)
    target.CharColor = int(f["fontColor"])
    for name, key in (("LeftBorder", "left"), ("RightBorder", "right"), ("TopBorder", "top"),
                      ("BottomBorder", "bottom")):
        setattr(target, name, border_line(int(f[key]["style"]), int(f[key]["color"])))
    kind, diagonal = int(f["diagonalKind"]), f["diagonal"]
    target.DiagonalTLBR = border_line(int(diagonal["style"]) if kind & 1 else 0, int(diagonal["color"]))
    target.DiagonalBLTR = border_line(int(diagonal["style"]) if kind & 2 else 0, int(diagonal["color"]))
    # The office draws no hatch patterns: a pattern fills with its
    # background colour, solid with the pattern colour.
    pattern, fore, back = int(f["fillPattern"]), int(f["fillForeground"]), int(f["fillBackground"])
    colour = AUTO if pattern in (0, 1) else (fore if pattern == 2 else back)
    if pattern == 2 and colour == AUTO:
        colour = back if back != AUTO else 0
    target.IsCellBackgroundTransparent = colour == AUTO
    target.CellBackColor = colour
    target.HoriJustify = enum("com.sun.star.table.CellHoriJustify", H_TO_OFFICE.get(int(f["hAlign"]), "STANDARD"))
    target.VertJustify = V_TO_OFFICE.get(int(f["vAlign"]), 3)
    target.IsTextWrapped = bool(f["wrapText"])
    target.ShrinkToFit = bool(f["shrinkToFit"])
    rotation = int(f["rotation"])
    if rotation == 255:
        target.RotateAngle = 0
        target.Orientation = enum("com.sun.star.table.CellOrientation", "STACKED")
    else:
        target.Orientation = enum("com.sun.star.table.CellOrientation", "STANDARD")
        target.RotateAngle = rotation * 100 if rotation <= 90 else 36000 - (rotation - 90) * 100
    target.ParaIndent = int(f["indent"]) * INDENT
    protection = target.CellProtection
    protection.IsLocked = bool(f["locked"])
    protection.IsFormulaHidden = bool(f["hidden"])
    target.CellProtection = protection
    target.NumberFormat = number_format_key(doc, f.get("numberFormat") or "General")


def fit_rows(rows, adjust):
    rows.OptimalHeight = True
    if adjust != 1.0:
        rows.Height = round(rows.Height * adjust)


def set_text(cell, text):
    """Text read as typing would: "=" starts a formula, a finite number is
    a value, anything else text."""
    if text.startswith("="):
        cell.setFormula(text)
        return
    try:
        value = float(text)
        if value != value or value in (float("inf"), float("-inf")):
            raise ValueError
        cell.setValue(value)
    except ValueError:
        cell.setString(text)


class Engine:
    def __init__(self, desktop):
        self.desktop = desktop
        self.doc = None
        self.kept = None

    @staticmethod
    def dispose(doc):
        if doc is not None:
            try:
                doc.close(True)
            except Exception:
                pass

    def close(self):
        self.dispose(self.doc)
        self.doc = None
        self.drop()

    def drop(self):
        self.dispose(self.kept)
        self.kept = None

    def sheets(self):
        return list(self.doc.Sheets.ElementNames)

    def default_format(self):
        return read_format(self.doc, self.doc.StyleFamilies.getByName("CellStyles").getByName("Default"))

    def sheet(self, index):
        names = self.sheets()
        if not 1 <= index <= len(names):
            raise ValueError("there is no sheet %d" % index)
        return self.doc.Sheets.getByIndex(index - 1)

    def free_name(self):
        names = set(n.upper() for n in self.sheets())
        n = 1
        while ("SHEET%d" % n) in names:
            n += 1
        return "Sheet%d" % n

    def do(self, r):
        cmd = r.get("cmd")
        if cmd == "ping":
            self.desktop.getComponents().createEnumeration()
            return {}
        if cmd == "open":
            self.close()
            self.doc = render_sheet.load(self.desktop, r["path"], bool(r.get("readOnly")))
            if self.doc is None:
                raise ValueError("the file is not a workbook that can be read")
            return {"sheets": self.sheets()}
        if cmd == "new":
            # The workbook open before may be kept until the new one is
            # saved, and come back when that fails.
            if r.get("keep") and self.doc is not None:
                self.drop()
                self.kept, self.doc = self.doc, None
            else:
                self.close()
            self.doc = self.desktop.loadComponentFromURL("private:factory/scalc", "_blank", 0,
                                                         (prop("Hidden", True),))
            count = max(1, int(r.get("sheets", 1)))
            names = self.sheets()
            for i, name in enumerate(names):
                if i >= count:
                    self.doc.Sheets.removeByName(name)
            while len(self.sheets()) < count:
                self.doc.Sheets.insertNewByName(self.free_name(), len(self.sheets()))
            return {"sheets": self.sheets()}
        if cmd == "close":
            self.close()
            return {}
        if cmd == "drop":
            self.drop()
            return {}
        if cmd == "restore":
            if self.kept is None:
                raise ValueError("no workbook was kept")
            self.dispose(self.doc)
            self.doc, self.kept = self.kept, None
            return {"sheets": self.sheets()}
        if self.doc is None:
            raise ValueError("no workbook is open")
        if cmd == "save":
            ext = os.path.splitext(r["name"])[1].lower()
            if ext not in FILTERS:
                raise ValueError("a workbook is saved as .xlsx, .xls or .ods, not \"%s\"" % ext)
            self.doc.storeToURL(uno.systemPathToFileUrl(r["path"]),
                                (prop("FilterName", FILTERS[ext]), prop("Overwrite", True)))
            return {}
        if cmd == "sheets":
            return {"sheets": self.sheets()}
        if cmd == "add":
            self.doc.Sheets.insertNewByName(self.free_name(), len(self.sheets()))
            return {"sheets": self.sheets()}
        if cmd == "insert":
            index = int(r["index"])
            self.sheet(index)
            self.doc.Sheets.insertNewByName(self.free_name(), index - 1)
            return {"sheets": self.sheets()}
        if cmd == "delete":
            if len(self.sheets()) < 2:
                raise ValueError("a workbook keeps at least one sheet")
            self.doc.Sheets.removeByName(self.sheet(int(r["index"])).Name)
            return {"sheets": self.sheets()}
        if cmd == "recalc":
            self.doc.calculateAll()
            return {}
        if cmd == "cells":
            sheet = self.sheet(int(r["sheet"]))
            top, left = int(r["top"]), int(r["left"])
            # One call for the whole block; only the cells that hold
            # something are asked for their shown text.
            area = sheet.getCellRangeByPosition(left, top, int(r["right"]), int(r["bottom"]))
            block = area.getFormulaArray()
            rows = []
            for i, entries in enumerate(block):
                cells = []
                for j, entry in enumerate(entries):
                    if entry == "":
                        cells.append(["", ""])
                        continue
                    cell = sheet.getCellByPosition(left + j, top + i)
                    kind = cell.Type.value
                    formula = entry if entry.startswith("=") and kind == "FORMULA" else ""
                    # A number stands right under the general alignment.
                    number = kind == "VALUE" or (kind == "FORMULA" and cell.FormulaResultType2 == 1)
                    cells.append([cell.getString(), formula, number])
                rows.append(cells)
            return {"rows": rows, "looks": block_looks(self.doc, area, top, left)}
        if cmd == "setBlock":
            sheet = self.sheet(int(r["sheet"]))
            top, left = int(r["row"]), int(r["col"])
            for i, texts in enumerate(r["rows"]):
                for j, text in enumerate(texts):
                    set_text(sheet.getCellByPosition(left + j, top + i), text)
            return {}
        if cmd == "format":
            cell = self.sheet(int(r["sheet"])).getCellByPosition(int(r["col"]), int(r["row"]))
            record = read_format(self.doc, cell)
            # A cell that looks as the workbook's default has no format of
            # its own, however the file stored it.
            return {"format": record, "own": record != self.default_format()}
        if cmd == "applyFormat":
            sheet = self.sheet(int(r["sheet"]))
            target = r.get("target", "cell")
            if target == "row":
                part = sheet.Rows.getByIndex(int(r["row"]))
            elif target == "col":
                part = sheet.Columns.getByIndex(int(r["col"]))
            else:
                part = sheet.getCellByPosition(int(r["col"]), int(r["row"]))
            # No format given: the workbook's default one.
            write_format(self.doc, part, r.get("format") or self.default_format())
            return {}
        if cmd == "autofit":
            adjust = float(r.get("adjust", 1.0))
            what = r.get("what")
            if what == "row":
                fit_rows(self.sheet(int(r["sheet"])).Rows.getByIndex(int(r["row"])), adjust)
            elif what == "col":
                column = self.sheet(int(r["sheet"])).Columns.getByIndex(int(r["col"]))
                column.OptimalWidth = True
                if adjust != 1.0:
                    column.Width = round(column.Width * adjust)
            else:
                for index in range(len(self.sheets())):
                    sheet = self.doc.Sheets.getByIndex(index)
                    cursor = sheet.createCursor()
                    cursor.gotoEndOfUsedArea(False)
                    for row in range(cursor.getRangeAddress().EndRow + 1):
                        fit_rows(sheet.Rows.getByIndex(row), adjust)
            return {}
        if cmd == "size":
            sheet = self.sheet(int(r["sheet"]))
            return {"height": sheet.Rows.getByIndex(int(r["row"])).Height,
                    "width": sheet.Columns.getByIndex(int(r["col"])).Width}
        if cmd == "merges":
            sheet = self.sheet(int(r["sheet"]))
            area = sheet.getCellRangeByPosition(0, 0, max(0, int(r["columns"]) - 1), max(0, int(r["rows"]) - 1))
            # Only the stretches that hold a merge's first cell are walked.
            merges = []
            stretches = area.getCellFormatRanges()
            for k in range(stretches.getCount()):
                part = stretches.getByIndex(k)
                if not part.getIsMerged():
                    continue
                a = part.getRangeAddress()
                for row in range(a.StartRow, a.EndRow + 1):
                    for column in range(a.StartColumn, a.EndColumn + 1):
                        cell = sheet.getCellRangeByPosition(column, row, column, row)
                        if not cell.getIsMerged():
                            continue
                        cursor = sheet.createCursorByRange(cell)
                        cursor.collapseToMergedArea()
                        m = cursor.getRangeAddress()
                        if (m.StartRow, m.StartColumn) == (row, column) and (m.EndRow > row or m.EndColumn > column):
                            merges.append([row, column, m.EndRow, m.EndColumn])
            return {"merges": merges}
        if cmd == "used":
            sheet = self.sheet(int(r["sheet"]))
            cursor = sheet.createCursor()
            cursor.gotoEndOfUsedArea(False)
            address = cursor.getRangeAddress()
            return {"rows": address.EndRow + 1, "cols": address.EndColumn + 1}
        if cmd == "set":
            set_text(self.sheet(int(r["sheet"])).getCellByPosition(int(r["col"]), int(r["row"])), r["text"])
            return {}
        if cmd == "exportPdf":
            # The pages as the front page prints them: the saved file opened
            # apart, so the workbook shown is never changed.
            doc = render_sheet.load(self.desktop, r["source"], True)
            if doc is None:
                raise ValueError("the file is not a workbook that can be read")
            try:
                render_sheet.export_pages(doc, r["target"], r.get("sheet", ""), bool(r.get("all")),
                                          bool(r.get("grid")), bool(r.get("headings")),
                                          bool(r.get("hideHeaders")), bool(r.get("hideFooters")))
            finally:
                doc.close(True)
            return {}
        raise ValueError("unknown request \"%s\"" % cmd)


def no_lock_files(context):
    # A lock file left beside the workbook by an office that died would keep
    # it from opening again; saves replace the file whole anyway.
    provider = context.ServiceManager.createInstanceWithContext(
        "com.sun.star.configuration.ConfigurationProvider", context)
    access = provider.createInstanceWithArguments(
        "com.sun.star.configuration.ConfigurationUpdateAccess",
        (prop("nodepath", "/org.openoffice.Office.Common/Misc"),))
    access.setPropertyValue("UseDocumentOOoLockFile", False)
    access.setPropertyValue("UseDocumentSystemFileLocking", False)
    access.commitChanges()


def reason(error):
    text = getattr(error, "Message", "") or str(error)
    return text.strip() or type(error).__name__


def main(argv):
    if len(argv) != 2 or not argv[1].isdigit():
        return 2
    context = render_sheet.connect(argv[0], int(argv[1]))
    if context is None:
        return 4
    no_lock_files(context)
    desktop = context.ServiceManager.createInstanceWithContext("com.sun.star.frame.Desktop", context)
    engine = Engine(desktop)
    print(json.dumps({"ok": True, "ready": True}), flush=True)
    for line in sys.stdin:
        try:
            request = json.loads(line)
        except ValueError:
            print(json.dumps({"ok": False, "error": "a request that is not JSON"}), flush=True)
            continue
        if request.get("cmd") == "quit":
            break
        try:
            answer = engine.do(request)
            answer["ok"] = True
        except Exception as error:  # every failure goes back as its reason
            answer = {"ok": False, "error": reason(error)}
        print(json.dumps(answer), flush=True)
    engine.close()
    return 0


if __name__ == "__main__":
    code = main(sys.argv[1:])
    # As in render_sheet: no interpreter clean-up on a live bridge.
    sys.stdout.flush()
    os._exit(code)
