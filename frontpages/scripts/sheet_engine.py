# Serves one workbook to the suite through a LibreOffice that the caller
# started listening on a pipe. Argument: the pipe name. Requests come one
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


class Engine:
    def __init__(self, desktop):
        self.desktop = desktop
        self.doc = None

    def close(self):
        if self.doc is not None:
            try:
                self.doc.close(True)
            except Exception:
                pass
            self.doc = None

    def sheets(self):
        return list(self.doc.Sheets.ElementNames)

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
            rows = []
            for row in range(int(r["top"]), int(r["bottom"]) + 1):
                cells = []
                for col in range(int(r["left"]), int(r["right"]) + 1):
                    cell = sheet.getCellByPosition(col, row)
                    formula = cell.getFormula() if cell.Type.value == "FORMULA" else ""
                    cells.append([cell.getString(), formula])
                rows.append(cells)
            return {"rows": rows}
        if cmd == "used":
            sheet = self.sheet(int(r["sheet"]))
            cursor = sheet.createCursor()
            cursor.gotoEndOfUsedArea(False)
            address = cursor.getRangeAddress()
            return {"rows": address.EndRow + 1, "cols": address.EndColumn + 1}
        if cmd == "set":
            cell = self.sheet(int(r["sheet"])).getCellByPosition(int(r["col"]), int(r["row"]))
            text = r["text"]
            if text.startswith("="):
                cell.setFormula(text)
            else:
                try:
                    value = float(text)
                    if value != value or value in (float("inf"), float("-inf")):
                        raise ValueError
                    cell.setValue(value)
                except ValueError:
                    cell.setString(text)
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
    if len(argv) != 1:
        return 2
    context = render_sheet.connect(argv[0])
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
    try:
        desktop.terminate()
    except Exception:
        pass
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
