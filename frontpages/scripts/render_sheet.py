# Exports the printed pages of a workbook to PDF through a LibreOffice that
# the caller started listening on a pipe and shares with other scripts, so
# it is left running. Arguments, in order: pipe name, the seconds to wait
# for the office to answer, workbook path, PDF path, sheet name ("" for the
# first), then 0 or 1 for all sheets, grid, headings, hide headers, hide
# footers.
# Exit codes: 0 done, 2 bad arguments, 3 no UNO for Python, 4 no office,
# 5 the workbook could not be opened, 6 the export failed.
import os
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


def connect(pipe, seconds):
    """The office's component context, or None when it never answered."""
    local = uno.getComponentContext()
    resolver = local.ServiceManager.createInstanceWithContext("com.sun.star.bridge.UnoUrlResolver", local)
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        try:
            return resolver.resolve("uno:pipe,name=%s;urp;StarOffice.ComponentContext" % pipe)
        except Exception:
            time.sleep(0.25)
    return None


def load(desktop, source, read_only):
    """A workbook opened hidden with no macro of it ever run, or None."""
    try:
        doc = desktop.loadComponentFromURL(uno.systemPathToFileUrl(source), "_blank", 0,
                                           (prop("Hidden", True), prop("ReadOnly", read_only),
                                            prop("MacroExecutionMode", 0), prop("UpdateDocMode", 0)))
    except Exception:
        doc = None
    if doc is not None and hasattr(doc, "Sheets") and is_text_posing(doc, source):
        doc.close(True)
        return None
    if doc is None or not hasattr(doc, "Sheets"):
        if doc is not None:
            doc.close(True)
        return None
    return doc


WORKBOOK_SUFFIXES = (".xlsx", ".xlsm", ".xlsb", ".xls", ".ods", ".fods")


def is_text_posing(doc, source):
    """A plain text file under a workbook's name, which the office would
    read as comma separated text."""
    if not source.lower().endswith(WORKBOOK_SUFFIXES):
        return False
    for arg in doc.getArgs():
        if arg.Name == "FilterName":
            return arg.Value.startswith("Text")
    return False


def export_pages(doc, target, sheet_name, all_sheets, grid, headings, hide_headers, hide_footers):
    """The printed pages of a workbook opened for this only, as PDF."""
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


def main(argv):
    if len(argv) != 10 or not argv[1].isdigit():
        return 2
    pipe, seconds, source, target, sheet_name = argv[0], int(argv[1]), argv[2], argv[3], argv[4]
    all_sheets, grid, headings, hide_headers, hide_footers = (a == "1" for a in argv[5:10])
    context = connect(pipe, seconds)
    if context is None:
        return 4
    desktop = context.ServiceManager.createInstanceWithContext("com.sun.star.frame.Desktop", context)
    doc = load(desktop, source, True)
    if doc is None:
        return 5
    try:
        export_pages(doc, target, sheet_name, all_sheets, grid, headings, hide_headers, hide_footers)
        result = 0
    except Exception:
        result = 6
    try:
        doc.close(True)
    except Exception:
        pass
    return result


if __name__ == "__main__":
    code = main(sys.argv[1:])
    # The bridge's threads outlive the office's answers; ending the
    # interpreter the usual way now and then crashed in them (signal 11)
    # after the work was done, on an office that keeps running.
    sys.stdout.flush()
    os._exit(code)
