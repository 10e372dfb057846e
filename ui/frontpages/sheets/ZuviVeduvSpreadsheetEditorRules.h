#pragma once
// The spreadsheet editor's rules without a window: its zoom steps, the
// enabling of its commands, the clipboard's tab-separated text, column
// names and the file dialogs' filter.
#include <QList>
#include <QString>
#include <QStringList>
#include <Qt>

class IVeskJobModel;

namespace sheet_editor {

// "Display a full 65535x255 worksheet".
constexpr int kFullRows = 65535;
constexpr int kFullColumns = 255;
// The used range is shown with this much room beyond it.
constexpr int kUsedMargin = 20;
// The editor grid reads the sheet's sizes of this many rows and columns at
// most, one call to the office each.
constexpr int kSizedRowsAndColumns = 200;
constexpr int kZoomMin = 40;
constexpr int kZoomMax = 400;
constexpr int kZoomStep = 5;
// The fitting commands' adjustment of the fitted size.
constexpr double kAutofitAdjust = 1.1;

// One tick of a held zoom button: in adds step while below 400, out takes
// it while above 40, never past either end.
int ZoomTick(int zoom, bool in, int step = kZoomStep);

struct EditorEnabling {
  bool fileCommands = false;  // Save, sheets, clipboard, formats, fitting, viewer
  bool deleteSheet = false;
  bool newAndOpen = false;
};
// loaded: a workbook is open; office: the office is installed.
EditorEnabling CommandsEnabled(bool office, bool loaded, int sheetCount);

// "Comp results...": a job model whose beam/column model has a member of
// a primary kind (plain, frame or framing-plan member).
bool CompResultsAvailable(IVeskJobModel* model);

// Clipboard text as spreadsheets write it: rows by line breaks, cells by
// tabs, a cell holding either in double quotes.
QList<QStringList> ParseTabText(const QString& text);
QString TabText(const QList<QStringList>& rows);

// Where the grid puts a cell's text: by the format record's horizontal
// code (1 left, 2 and 6 centre, 3 right; fill and justify from the left) and,
// for the general alignment 0, numbers right and text left; always
// centred from top to bottom.
Qt::Alignment CellAlignment(int hAlign, bool number);

// How the grid draws a side of the workbook's border style (1 thin .. 13):
// its width in pixels, its dashes and whether it is a double line; a
// width of 0 for none.
struct BorderPen {
  int width = 0;
  Qt::PenStyle style = Qt::SolidLine;
  bool doubled = false;
};
BorderPen CellBorderPen(int borderStyle);

// "A" .. "Z", "AA" .. of a column from 0.
QString ColumnName(int column);

const QString& WorkbookFilter();
// The filter preselected: the workbooks.
const QString& WorkbookFilterChosen();

}  // namespace sheet_editor
