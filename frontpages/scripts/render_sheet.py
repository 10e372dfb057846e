# Exports the printed pages of a workbook to PDF through a LibreOffice that
# the caller started listening on a pipe. Arguments, in order: pipe name,
# workbook path, PDF path, sheet name ("" for the first), then 0 or 1 for
# all sheets, grid, headings, hide headers, hide footers.
# Exit codes: 0 done, 2 bad arguments, 3 no UNO for Python, 4 no office,
# 5 the workbook could not be opened, 6 the export failed.
import sys
import time

try:
    import uno
    from com.sun.star.beans import PropertyValue
except ImportError:
    sys.exit(3)


def prop(name, value):
    p = PropertyValue()
    p.Name = name
    p.Value = value
    return p


def main(argv):
    if len(argv) != 9:
        return 2
    pipe, source, target, sheet_name = argv[0], argv[1], argv[2], argv[3]
    all_sheets, grid, headings, hide_headers, hide_footers = (a == "1" for a in argv[4:9])
    local = uno.getComponentContext()
    resolver = local.ServiceManager.createInstanceWithContext("com.sun.star.bridge.UnoUrlResolver", local)
    context = None
    deadline = time.monotonic() + 45
    while context is None and time.monotonic() < deadline:
        try:
            context = resolver.resolve("uno:pipe,name=%s;urp;StarOffice.ComponentContext" % pipe)
        except Exception:
            time.sleep(0.25)
    if context is None:
        return 4
    desktop = context.ServiceManager.createInstanceWithContext("com.sun.star.frame.Desktop", context)
    try:
        # Read-only, hidden, and no macro of the workbook ever runs.
        doc = desktop.loadComponentFromURL(uno.systemPathToFileUrl(source), "_blank", 0,
                                           (prop("Hidden", True), prop("ReadOnly", True),
                                            prop("MacroExecutionMode", 0), prop("UpdateDocMode", 0)))
    except Exception:
        doc = None
    if doc is None or not hasattr(doc, "Sheets"):
        desktop.terminate()
        return 5
    try:
        sheets = doc.Sheets
        names = sheets.ElementNames
        chosen = sheet_name if sheet_name in names else names[0]
        styles = doc.StyleFamilies.getByName("PageStyles")
        # The chosen sheet is shown and made active, so that it stays when
        # the others go.
        sheets.getByName(chosen).IsVisible = True
        doc.CurrentController.setActiveSheet(sheets.getByName(chosen))
        for name in names:
            sheet = sheets.getByName(name)
            if name != chosen and (not all_sheets or not sheet.IsVisible):
                # Taken out of this copy in memory: the export would print a
                # hidden sheet too. The workbook file is never written.
                sheets.removeByName(name)
                continue
            style = styles.getByName(sheet.PageStyle)
            style.PrintGrid = grid
            style.PrintHeaders = headings
            if hide_headers:
                style.HeaderIsOn = False
            if hide_footers:
                style.FooterIsOn = False
        doc.storeToURL(uno.systemPathToFileUrl(target), (prop("FilterName", "calc_pdf_Export"),))
        result = 0
    except Exception:
        result = 6
    try:
        doc.close(True)
    except Exception:
        pass
    try:
        desktop.terminate()
    except Exception:
        pass
    return result


sys.exit(main(sys.argv[1:]))
