/*
 * Runs the spreadsheet editor window: an engine holds the workbook, a grid model shows one sheet
 * of it, and this window joins them with tabs, a value box and toolbars. Commands follow one
 * pattern: check that a workbook is open, call the engine, report a failure, then refresh what
 * changed. p_Sheet counts from 1 while tabs, rows and columns count from 0. Typed text is written
 * by ApplyEdits before a sheet change or a save, which has to happen while p_Sheet still names the
 * old sheet. The file and format dialogs are reached through a replaceable set of functions.
 */
#include "ZuviVeduvExcelImageEditor.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

#include "VeskCompExcelResultsViewer.h"
#include "VeskMessageDialogs.h"
#include "VeskSystemData.h"
#include "ZuviVeduvExcelImageCellFormatEditor.h"
#include "ZuviVeduvExcelImageViewer.h"
#include "ZuviVeduvOfficeStartProgress.h"
#include "ZuviVeduvSheetGridDelegate.h"
#include "ZuviVeduvSheetGridModel.h"
#include "ZuviVeduvSpreadsheetEditorRules.h"
#include "ZuviVeduvSpreadsheetRenderer.h"

using namespace sheet_editor;

namespace {

ZuviVeduvSpreadsheetEditorDialogs StandardSheetEditorDialogs() {
  ZuviVeduvSpreadsheetEditorDialogs d;
  d.open = [](QWidget* owner, const QString& folder) {
    QString chosen = WorkbookFilterChosen();
    return QFileDialog::getOpenFileName(owner, QStringLiteral("Open file"), folder, WorkbookFilter(), &chosen);
  };
  d.save = [](QWidget* owner, const QString& folder) {
    QString chosen = WorkbookFilterChosen();
    return QFileDialog::getSaveFileName(owner, QStringLiteral("Save file"), folder, WorkbookFilter(), &chosen);
  };
  // The dialog edits a copy, and the caller's record is overwritten only after OK. If the owner is
  // not one of the editor base windows, the dialog gets no system data.
  d.format = [](QWidget* owner, const QString& caption, ZuviVeduvCellFormatRecord& record) {
    auto* base = qobject_cast<TFormVeskBaseEmptyEditor*>(owner);
    TFormZuviVeduvExcelImageCellFormatEditor dialog(owner);
    dialog.setWindowTitle(caption);
    dialog.p_FlxFormat = record;
    dialog.InitialiseData(nullptr, nullptr, base ? base->veskSystemData() : nullptr);
    if (dialog.exec() != QDialog::Accepted) return false;
    record = dialog.p_FlxFormat;
    return true;
  };
  return d;
}

// One set of dialogs is shared by every editor window. It is made on first use, so it does not
// depend on the order in which static objects are initialised.
ZuviVeduvSpreadsheetEditorDialogs& SheetEditorDialogs() {
  static ZuviVeduvSpreadsheetEditorDialogs dialogs = StandardSheetEditorDialogs();
  return dialogs;
}

// A name typed without an extension gets the workbook's default one.
QString WithExtension(const QString& name) {
  // "Book" becomes "Book.xls", while a name with any text after its last dot stays as typed:
  // "data.v2" has the suffix "v2".
  return QFileInfo(name).suffix().isEmpty() ? name + QStringLiteral(".xls") : name;
}

}  // namespace

// Returns the set used until now, so a caller can put it back later. An empty function in the new
// set is replaced by the standard one, which means callers of the set need not test for empty
// entries.
ZuviVeduvSpreadsheetEditorDialogs SetZuviVeduvSpreadsheetEditorDialogs(ZuviVeduvSpreadsheetEditorDialogs dialogs) {
  ZuviVeduvSpreadsheetEditorDialogs before = SheetEditorDialogs();
  ZuviVeduvSpreadsheetEditorDialogs standard = StandardSheetEditorDialogs();
  SheetEditorDialogs() = {dialogs.open ? dialogs.open : standard.open, dialogs.save ? dialogs.save : standard.save,
               dialogs.format ? dialogs.format : standard.format};
  return before;
}

// The engine is created in the initialiser list because the grid model built below takes a
// reference to it.
TFormZuviVeduvExcelImageEditor::TFormZuviVeduvExcelImageEditor(QWidget* parent)
    : TFormVeskBaseEmptyEditor(parent), p_Engine(std::make_unique<ZuviVeduvSpreadsheetEngine>()) {
  setObjectName(QStringLiteral("FormZuviVeduvExcelImageEditor"));
  setWindowTitle(QStringLiteral("Spreadsheet editor"));
  setMinimumSize(1200, 740);
  setWindowFlag(Qt::WindowMaximizeButtonHint, true);
  auto* layout = new QVBoxLayout(this);
  // Two rows: the commands do not fit the narrowest window on one.
  auto* dock = new QHBoxLayout;
  auto* bar = new QToolBar(QStringLiteral("Edit functions"));
  // The lambda captures bar by reference. When bar is set to the second toolbar further down, the
  // same lambda adds its actions there, so the order of these statements decides which row an
  // action lands in.
  auto make = [&bar](const QString& text, const QString& hint = QString()) {
    QAction* a = bar->addAction(text);
    if (!hint.isEmpty()) a->setToolTip(hint);
    return a;
  };
  ActionExit = make(QStringLiteral("Close the editor"));
  ActionCreateNew = make(QStringLiteral("Create new file"));
  ActionOpenFile = make(QStringLiteral("Open file"));
  ActionSave = make(QStringLiteral("Save current"));
  ActionSaveAs = make(QStringLiteral("Save As"));
  bar->addSeparator();
  ActionAdd = make(QStringLiteral("Add sheet"));
  ActionInsert = make(QStringLiteral("Insert sheet"));
  ActionDelete = make(QStringLiteral("Delete sheet"));
  bar->addSeparator();
  ActionCopy = make(QStringLiteral("Copy"), QStringLiteral("Copy to clipboard. To select multiple cells, do it with the "
                                                           "keyboard or set the sheet to Read-Only"));
  ActionPaste = make(QStringLiteral("Paste"), QStringLiteral("Paste from the Clipboard"));
  dock->addWidget(bar);
  dock->addStretch(1);
  layout->addLayout(dock);
  dock = new QHBoxLayout;
  bar = new QToolBar(QStringLiteral("Edit functions"));
  ActionCopyFormat = make(QStringLiteral("Copy Format"));
  ActionPasteFormat = make(QStringLiteral("Paste Format"));
  ActionCellFormat = make(QStringLiteral("Cell Format"));
  ActionRowFormat = make(QStringLiteral("Row Format"));
  ActionColFormat = make(QStringLiteral("Column Format"));
  ActionRedaOnly = make(QStringLiteral("Read Only"));
  ActionRedaOnly->setCheckable(true);
  ActionShowFull = make(QStringLiteral("Full worksheet"), QStringLiteral("Display a full 65535x255 worksheet"));
  ActionShowFull->setCheckable(true);
  btnAutoFit = new QToolButton;
  btnAutoFit->setText(QStringLiteral("Autofit"));
  btnAutoFit->setPopupMode(QToolButton::InstantPopup);
  auto* fits = new QMenu(btnAutoFit);
  ActionAutofitRow = fits->addAction(QStringLiteral("Autofit Current Row"));
  ActionAutofitCol = fits->addAction(QStringLiteral("Autofit Current Column"));
  ActionAutofitAllRows = fits->addAction(QStringLiteral("Autofit all rows on all sheets"));
  btnAutoFit->setMenu(fits);
  bar->addWidget(btnAutoFit);
  ActionShowViewer = make(QStringLiteral("Viewer"));
  btnViewResults = new QToolButton;
  btnViewResults->setText(QStringLiteral("View results"));
  btnViewResults->setToolTip(QStringLiteral("View results"));
  btnViewResults->setPopupMode(QToolButton::InstantPopup);
  auto* results = new QMenu(btnViewResults);
  ActionViewCompResults = results->addAction(QStringLiteral("Comp results..."));
  btnViewResults->setMenu(results);
  bar->addWidget(btnViewResults);
  dock->addWidget(bar);
  auto* zoomBar = new QToolBar(QStringLiteral("Zoom"));
  ActionZoomIn = zoomBar->addAction(QStringLiteral("Zoom in"));
  ActionZoomOut = zoomBar->addAction(QStringLiteral("Zoom out"));
  ActionZoomRestore = zoomBar->addAction(QStringLiteral("100%"));
  dock->addWidget(zoomBar);
  dock->addStretch(1);
  layout->addLayout(dock);

  auto* valueRow = new QHBoxLayout;
  valueRow->addWidget(new QLabel(QStringLiteral("Cell Value:")));
  ebCellValue = new QLineEdit;
  ebCellValue->setObjectName(QStringLiteral("ebCellValue"));
  ebCellValue->installEventFilter(this);
  valueRow->addWidget(ebCellValue, 1);
  layout->addLayout(valueRow);

  pnlSheet = new QWidget;
  auto* sheet = new QVBoxLayout(pnlSheet);
  sheet->setContentsMargins(0, 0, 0, 0);
  sheet->setSpacing(0);
  tcMain = new QTabBar;
  tcMain->setObjectName(QStringLiteral("tcMain"));
  tcMain->setExpanding(false);
  sheet->addWidget(tcMain);
  p_Grid = new ZuviVeduvSheetGridModel(*p_Engine, this);
  Data = new QTableView;
  Data->setObjectName(QStringLiteral("Data"));
  // The model has to be set before the selection model is connected below, because setModel gives
  // the view a new selection model.
  Data->setModel(p_Grid);
  Data->setItemDelegate(new ZuviVeduvSheetGridDelegate(Data));
  p_Grid->setGridPointSize(QApplication::font(Data).pointSizeF());
  Data->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                        QAbstractItemView::AnyKeyPressed);
  sheet->addWidget(Data, 1);
  layout->addWidget(pnlSheet, 1);
  lblFile = new QLabel;
  lblFile->setFixedWidth(430);
  lblFile->setFrameShape(QFrame::StyledPanel);
  layout->addWidget(lblFile);
  // The engine receives only a plain pointer to this progress object, which the window owns and
  // which reports through the file label. It must therefore exist whenever the engine may use it.
  p_StartProgress = std::make_unique<ZuviVeduvOfficeStartProgress>(lblFile);
  p_Engine->setStartProgress(p_StartProgress.get());

  connect(ActionExit, &QAction::triggered, this, [this] { accept(); });
  connect(ActionCreateNew, &QAction::triggered, this, [this] { CreateNew(); });
  connect(ActionOpenFile, &QAction::triggered, this, [this] { OpenFile(); });
  connect(ActionSave, &QAction::triggered, this, [this] { Save(); });
  connect(ActionSaveAs, &QAction::triggered, this, [this] { SaveAs(); });
  connect(ActionAdd, &QAction::triggered, this, [this] { AddSheet(); });
  connect(ActionInsert, &QAction::triggered, this, [this] { InsertSheet(); });
  connect(ActionDelete, &QAction::triggered, this, [this] { DeleteSheet(); });
  connect(ActionCopy, &QAction::triggered, this, [this] { Copy(); });
  connect(ActionPaste, &QAction::triggered, this, [this] { Paste(); });
  connect(ActionCopyFormat, &QAction::triggered, this, [this] { CopyFormat(); });
  connect(ActionPasteFormat, &QAction::triggered, this, [this] { PasteFormat(); });
  connect(ActionCellFormat, &QAction::triggered, this, [this] { EditFormat(ZuviVeduvFormatTarget::Cell); });
  connect(ActionRowFormat, &QAction::triggered, this, [this] { EditFormat(ZuviVeduvFormatTarget::Row); });
  connect(ActionColFormat, &QAction::triggered, this, [this] { EditFormat(ZuviVeduvFormatTarget::Column); });
  connect(ActionRedaOnly, &QAction::triggered, this, [this](bool on) { SetReadOnly(on); });
  connect(ActionShowFull, &QAction::triggered, this, [this] { ToggleFullWorksheet(); });
  connect(ActionAutofitRow, &QAction::triggered, this, [this] { AutofitCurrentRow(); });
  connect(ActionAutofitCol, &QAction::triggered, this, [this] { AutofitCurrentColumn(); });
  connect(ActionAutofitAllRows, &QAction::triggered, this, [this] { AutofitAllRows(); });
  connect(ActionShowViewer, &QAction::triggered, this, [this] { ShowViewer(); });
  connect(ActionViewCompResults, &QAction::triggered, this, [this] { ShowCompResults(); });
  connect(ActionZoomRestore, &QAction::triggered, this, [this] {
    if (fileLoaded()) SetZoom(100);
  });
  // Zoom acts while its button is held.
  for (auto [action, in] : {std::pair{ActionZoomIn, true}, std::pair{ActionZoomOut, false}})
    if (auto* button = qobject_cast<QToolButton*>(zoomBar->widgetForAction(action))) {
      // The binding is copied with "in = in" because a lambda could not capture a structured
      // binding directly before C++20.
      connect(button, &QToolButton::pressed, this, [this, in = in] { StartZoom(in); });
      connect(button, &QToolButton::released, this, [this] { StopZoom(); });
    }
  tmZoom.setInterval(1);
  connect(&tmZoom, &QTimer::timeout, this, [this] { ZoomTick(); });
  connect(tcMain, &QTabBar::currentChanged, this, [this](int index) { TabChanged(index); });
  connect(Data->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] { ShowCellValue(); });
  // A cell edited in the grid is also the one in the value box, so the box is read again after
  // each write.
  connect(p_Grid, &ZuviVeduvSheetGridModel::cellWritten, this, [this] { ShowCellValue(); });
  // The queued connection shows the message once control is back in the event loop. Shown
  // directly, the modal box would run inside the model's write while the cell editor is still
  // closing.
  connect(
      p_Grid, &ZuviVeduvSheetGridModel::failed, this,
      [this](const QString& message) { ShowMessageDialog(this, nullptr, message); }, Qt::QueuedConnection);
}

// Covers a window destroyed without being closed through done(), which clears the flag so that the
// release does not happen twice.
TFormZuviVeduvExcelImageEditor::~TFormZuviVeduvExcelImageEditor() {
  if (p_ResultsOpened) ReleaseVeskCompExcelResultsViewer(this);
}

// Accepting and rejecting both end here, so the zoom timer is stopped whichever way the window
// closes.
void TFormZuviVeduvExcelImageEditor::done(int result) {
  tmZoom.stop();
  // The results grid this editor opened goes with it, keeping its place.
  if (p_ResultsOpened) ReleaseVeskCompExcelResultsViewer(this);
  p_ResultsOpened = false;
  TFormVeskBaseEmptyEditor::done(result);
}

bool TFormZuviVeduvExcelImageEditor::fileLoaded() const { return p_Engine->IsOpen(); }

// The folder of the current file comes first, then the last data path. Without system data the
// result is empty.
QString TFormZuviVeduvExcelImageEditor::Folder() const {
  if (!fileName.isEmpty()) return QFileInfo(fileName).absolutePath();
  return veskSystemData() ? veskSystemData()->lastDataPath() : QString();
}

// Hands its argument back, so a call can be reported and tested in one expression. It must follow
// the engine call directly, as it shows the engine's present error message.
bool TFormZuviVeduvExcelImageEditor::Report(bool ok) {
  if (!ok) ShowMessageDialog(this, nullptr, p_Engine->errorMessage());
  return ok;
}

void TFormZuviVeduvExcelImageEditor::InitialiseControls() {
  TFormVeskBaseEmptyEditor::InitialiseControls();
  p_Office = ZuviVeduvSpreadsheetEngine::Available();
  // Without the office every file command waits; said once.
  if (!p_Office) ShowMessageDialog(this, nullptr, SpreadsheetRendererMissingMessage());
  // A file that does not exist is not an error here: the window opens without a sheet and still
  // shows the name at the bottom.
  if (p_Office && !fileName.isEmpty() && QFileInfo(fileName).isFile()) {
    LoadFile(fileName);
  } else {
    ShowSheetControls(false);
    lblFile->setText(QDir::toNativeSeparators(fileName));
  }
  UpdateActions();
}

// Hiding also empties the value box, with its signals blocked, so no text of a closed workbook
// stays visible.
void TFormZuviVeduvExcelImageEditor::ShowSheetControls(bool shown) {
  tcMain->setVisible(shown);
  Data->setVisible(shown);
  ebCellValue->setEnabled(shown);
  for (QAction* a : {ActionZoomIn, ActionZoomOut, ActionZoomRestore}) a->setEnabled(shown);
  if (!shown) {
    QSignalBlocker block(ebCellValue);
    ebCellValue->clear();
  }
}

// The tab count is one of the inputs, so this has to run after the tabs have been filled. Deleting
// has a rule of its own, apart from the other file commands.
void TFormZuviVeduvExcelImageEditor::UpdateActions() {
  const EditorEnabling e = CommandsEnabled(p_Office, fileLoaded(), tcMain->count());
  ActionCreateNew->setEnabled(e.newAndOpen);
  ActionOpenFile->setEnabled(e.newAndOpen);
  for (QAction* a : {ActionSave, ActionSaveAs, ActionAdd, ActionInsert, ActionCopy, ActionPaste, ActionCopyFormat,
                     ActionPasteFormat, ActionCellFormat, ActionRowFormat, ActionColFormat, ActionRedaOnly,
                     ActionShowFull, ActionAutofitRow, ActionAutofitCol, ActionAutofitAllRows, ActionShowViewer})
    a->setEnabled(e.fileCommands);
  btnAutoFit->setEnabled(e.fileCommands);
  ActionDelete->setEnabled(e.deleteSheet);
  ActionViewCompResults->setEnabled(CompResultsAvailable(veskModel()));
  // setChecked emits toggled but not triggered, so ToggleFullWorksheet does not run and flip the
  // flag again.
  ActionShowFull->setChecked(p_FullWorksheet);
}

bool TFormZuviVeduvExcelImageEditor::LoadFile(const QString& name) {
  // While this is set TabChanged ignores the tab bar. The rollback restores the former value on
  // every way out, including the early return.
  const QScopedValueRollback<bool> loading(DisableTabs, true);
  // A copied format is an index into the workbook it was taken from, so it is dropped before
  // another one is opened.
  ClipFormat = 0;
  if (!p_Engine->Open(name, false)) {
    Report(false);
    // After a failed opening the grid and the tabs are emptied, so nothing of the former workbook
    // looks editable. fileName is set only further down and keeps its former value here.
    p_Grid->Show(0, 0, 0);
    {
      QSignalBlocker block(tcMain);
      while (tcMain->count() > 0) tcMain->removeTab(0);
    }
    ShowSheetControls(false);
    lblFile->setText(QDir::toNativeSeparators(name));
    UpdateActions();
    return false;
  }
  fileName = name;
  FillSheetTabs(1);
  lblFile->setText(QDir::toNativeSeparators(name));
  ShowSheetControls(true);
  UpdateActions();
  return true;
}

// Rebuilds the tabs from the engine's sheet names and loads the active sheet once. The blocked
// signals prevent a TabChanged for each tab that is removed or added.
void TFormZuviVeduvExcelImageEditor::FillSheetTabs(int active) {
  const QStringList names = p_Engine->SheetNames();
  {
    QSignalBlocker block(tcMain);
    while (tcMain->count() > 0) tcMain->removeTab(0);
    for (const QString& n : names) tcMain->addTab(n);
    // The sheet number is held within the sheets there are: 4 with three sheets becomes 3. With no
    // names the upper bound is still 1, since std::clamp needs its low bound not to exceed the
    // high one.
    p_Sheet = std::clamp(active, 1, std::max(1, static_cast<int>(names.size())));
    tcMain->setCurrentIndex(p_Sheet - 1);
  }
  ReloadSheet();
  UpdateActions();
}

// Loads the current sheet into the grid, sets its merged cells and sizes, and moves to the first
// cell. A caller that wants to keep the user's place has to save it first, as AfterFit's callers
// do.
void TFormZuviVeduvExcelImageEditor::ReloadSheet() {
  if (!fileLoaded()) return;
  int rows = kFullRows, columns = kFullColumns;
  if (!p_FullWorksheet && p_Engine->UsedSize(p_Sheet, rows, columns)) {
    // The used cells get a margin of kUsedMargin rows and columns for new entries, and the sum is
    // cut at the full worksheet size.
    rows = std::min(kFullRows, rows + kUsedMargin);
    columns = std::min(kFullColumns, columns + kUsedMargin);
  }
  p_Grid->Show(p_Sheet, rows, columns);
  // Merged cells stand as one, as the viewer and the page show them.
  Data->clearSpans();
  // Each area is a rectangle in cells, with top and height as rows, left and width as columns.
  // Spans of one cell are left out because Qt warns about them and they have no effect. The old
  // spans are cleared first, as the view would carry them over to the next sheet.
  for (const QRect& area : p_Engine->MergedAreas(p_Sheet, rows, columns))
    if (area.width() > 1 || area.height() > 1) Data->setSpan(area.top(), area.left(), area.height(), area.width());
  SetCurrentCell(0, 0);
  ShowCellValue();
  ReadSheetSizes();
  ShowSheetSizes();
}

// Reads the sizes once for each reload, so zooming can reuse them without asking the engine. The
// standard sizes are set to 0 first, and a failed call leaves them there, which makes
// ShowSheetSizes do nothing.
void TFormZuviVeduvExcelImageEditor::ReadSheetSizes() {
  p_RowHeights.clear();
  p_ColumnWidths.clear();
  p_StandardRowHeight = p_StandardColumnWidth = 0;
  int rows = 0, columns = 0;
  if (!p_Engine->UsedSize(p_Sheet, rows, columns)) return;
  // One call gives a row and a column: the used ones, then the first beyond
  // each (the sheet's standard size). A sheet used far out keeps the grid's
  // sizes past the bound.
  rows = std::min(rows, kSizedRowsAndColumns);
  columns = std::min(columns, kSizedRowsAndColumns);
  QList<int> heights, widths;
  // Runs to the longer side inclusive, the shorter one repeating its last index. With 3 rows and 5
  // columns i goes from 0 to 5, giving 4 heights and 6 widths. The last of each belongs to the
  // first row or column beyond the used ones.
  for (int i = 0; i <= std::max(rows, columns); ++i) {
    int height = 0, width = 0;
    if (!p_Engine->RowHeightAndColumnWidth(p_Sheet, std::min(i, rows), std::min(i, columns), height, width)) return;
    if (i <= rows) heights.append(height);
    if (i <= columns) widths.append(width);
  }
  // Taking the last entries leaves just the used rows and columns in the lists. The members are
  // filled only here, after every call succeeded, so a partial reading is not kept.
  p_StandardRowHeight = heights.takeLast();
  p_StandardColumnWidth = widths.takeLast();
  p_RowHeights = heights;
  p_ColumnWidths = widths;
}

void TFormZuviVeduvExcelImageEditor::ShowSheetSizes() {
  if (p_StandardRowHeight <= 0 || p_StandardColumnWidth <= 0) return;
  const double zoom = p_Zoom / 100.0;
  // Sizes come in hundredths of a millimetre, 2540 to the inch. A height of 450 at 96 dpi is 17
  // pixels at 100% and 34 at 200%. The result is at least 2, so a hidden or tiny row can still be
  // seen.
  auto pixels = [zoom](int hundredthsOfMm, int dpi) {
    return std::max(2, int(std::lround(hundredthsOfMm / 2540.0 * dpi * zoom)));
  };
  QHeaderView* across = Data->horizontalHeader();
  QHeaderView* down = Data->verticalHeader();
  // As small as the sheet has them, not held to the header's font.
  down->setMinimumSectionSize(2);
  across->setMinimumSectionSize(2);
  // The standard size first: it would not touch the sections sized after.
  down->setDefaultSectionSize(pixels(p_StandardRowHeight, Data->logicalDpiY()));
  across->setDefaultSectionSize(pixels(p_StandardColumnWidth, Data->logicalDpiX()));
  // Both limits are needed, because the list covers the used cells up to a bound and the view may
  // have more or fewer sections.
  for (int r = 0; r < p_RowHeights.size() && r < down->count(); ++r)
    down->resizeSection(r, pixels(p_RowHeights[r], Data->logicalDpiY()));
  for (int c = 0; c < p_ColumnWidths.size() && c < across->count(); ++c)
    across->resizeSection(c, pixels(p_ColumnWidths[c], Data->logicalDpiX()));
}

void TFormZuviVeduvExcelImageEditor::TabChanged(int index) {
  if (DisableTabs || index < 0) return;
  // Typed text goes to p_Sheet, so it has to be written before p_Sheet moves to the new tab.
  ApplyEdits();
  p_Sheet = index + 1;
  ReloadSheet();
}

// An invalid index has row -1, so without a current cell the first row is used. The column works
// the same way.
int TFormZuviVeduvExcelImageEditor::currentRow() const { return std::max(0, Data->currentIndex().row()); }

int TFormZuviVeduvExcelImageEditor::currentColumn() const { return std::max(0, Data->currentIndex().column()); }

// A position outside the grid is moved to its edge, so callers can ask for the next row or column
// without checking: in the last row, one further down stays there.
void TFormZuviVeduvExcelImageEditor::SetCurrentCell(int row, int column) {
  if (p_Grid->rowCount() == 0 || p_Grid->columnCount() == 0) return;
  const QModelIndex cell = p_Grid->index(std::clamp(row, 0, p_Grid->rowCount() - 1),
                                         std::clamp(column, 0, p_Grid->columnCount() - 1));
  Data->setCurrentIndex(cell);
  Data->scrollTo(cell);
}

void TFormZuviVeduvExcelImageEditor::ShowCellValue() {
  QSignalBlocker block(ebCellValue);
  if (!fileLoaded()) {
    ebCellValue->clear();
    return;
  }
  // Formulas are brought up to date before the cell is read, so the box does not show a result
  // from before the last change.
  p_Engine->Recalculate();
  const ZuviVeduvSheetCell cell = p_Engine->Cell(p_Sheet, currentRow(), currentColumn());
  // A formula is preferred to the cell's text, so it can be edited in the box. setText also clears
  // the modified mark that WriteCellValue tests, which is why showing a cell never leads to
  // writing it.
  ebCellValue->setText(cell.formula.isEmpty() ? cell.text : cell.formula);
}

void TFormZuviVeduvExcelImageEditor::WriteCellValue() {
  // Only typed text is written: the shown text of a cell written back would
  // turn a date or a number-like text into something else.
  if (!fileLoaded() || p_Grid->readOnly() || !ebCellValue->isModified()) return;
  Report(p_Engine->SetCell(p_Sheet, currentRow(), currentColumn(), ebCellValue->text()));
  // The mark is cleared even when the engine refused the text. Otherwise the same message would
  // come up again at the next focus change, tab change or save.
  ebCellValue->setModified(false);
  p_Grid->Invalidate();
}

void TFormZuviVeduvExcelImageEditor::ApplyEdits() {
  // An open cell editor of the grid writes its text and closes; text typed
  // in the box is written too, the cell staying current.
  if (QWidget* focus = QApplication::focusWidget(); focus && Data->viewport()->isAncestorOf(focus)) {
    // commitData and closeEditor are protected slots of the view, so they are called by name. The
    // text must be committed before the editor is closed, or it would be lost.
    QMetaObject::invokeMethod(Data, "commitData", Q_ARG(QWidget*, focus));
    QMetaObject::invokeMethod(Data, "closeEditor", Q_ARG(QWidget*, focus),
                              Q_ARG(QAbstractItemDelegate::EndEditHint, QAbstractItemDelegate::NoHint));
  }
  WriteCellValue();
}

// Leaving the box writes its text and moves one cell to the right. Moving the focus can lead back
// here, and p_InKey stops that second round.
void TFormZuviVeduvExcelImageEditor::CellValueLeft() {
  if (p_InKey || !fileLoaded()) return;
  const QScopedValueRollback<bool> inKey(p_InKey, true);
  WriteCellValue();
  Data->setFocus();
  SetCurrentCell(currentRow(), currentColumn() + 1);
  // Shown explicitly, because in the last column the current cell does not change and no signal
  // would refresh the box.
  ShowCellValue();
}

// Enter writes the text and goes one row down. Escape drops the text by showing the cell's own
// value again, then goes one column to the right.
void TFormZuviVeduvExcelImageEditor::CellValueKey(int key) {
  if (!fileLoaded()) return;
  // The focus moves to the grid here: that leaving writes nothing more.
  const QScopedValueRollback<bool> inKey(p_InKey, true);
  if (key == Qt::Key_Return || key == Qt::Key_Enter) {
    WriteCellValue();
    Data->setFocus();
    SetCurrentCell(currentRow() + 1, currentColumn());
  } else if (key == Qt::Key_Escape) {
    ShowCellValue();
    Data->setFocus();
    SetCurrentCell(currentRow(), currentColumn() + 1);
  } else {
    return;
  }
  ShowCellValue();
}

bool TFormZuviVeduvExcelImageEditor::eventFilter(QObject* watched, QEvent* event) {
  if (watched == ebCellValue) {
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
      const int key = static_cast<QKeyEvent*>(event)->key();
      if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape) {
        // The press never reaches the dialog (Escape would close it).
        if (event->type() == QEvent::KeyRelease) CellValueKey(key);
        // Press and release of these keys are both swallowed, and only the release acts. All other
        // keys go on to the line edit.
        return true;
      }
    }
    if (event->type() == QEvent::FocusOut) {
      const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
      // Switching to another window or opening a popup, such as the box's context menu, does not
      // count as leaving. The typed text stays there to be continued.
      if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) CellValueLeft();
    }
  }
  return TFormVeskBaseEmptyEditor::eventFilter(watched, event);
}

// Pending text is written first, so the file holds what the screen shows. The name in use changes
// only after a successful save, which lets a failed "Save As" keep the old file as the target.
bool TFormZuviVeduvExcelImageEditor::SaveFile(const QString& name) {
  ApplyEdits();
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const bool saved = p_Engine->Save(name);
  // The wait cursor is removed before Report, which may open a message box.
  QApplication::restoreOverrideCursor();
  if (!Report(saved)) return false;
  fileName = name;
  lblFile->setText(QDir::toNativeSeparators(name));
  return true;
}

void TFormZuviVeduvExcelImageEditor::CreateNew() {
  const QString chosen = SheetEditorDialogs().save(this, Folder());
  if (chosen.isEmpty()) return;
  const QString name = WithExtension(chosen);
  // Remembered before New, because afterwards fileLoaded() tells about the new workbook.
  const bool before = fileLoaded();
  if (!Report(p_Engine->New(3, true))) return;
  if (!SaveFile(name)) {
    // The workbook open before comes back as it was, unsaved edits and all.
    if (before && p_Engine->RestoreKept()) {
      p_Grid->Invalidate();
      return;
    }
    // With no former workbook to return to, the new one is closed and the window goes back to its
    // empty state.
    p_Engine->Close();
    p_Grid->Show(0, 0, 0);
    ShowSheetControls(false);
    UpdateActions();
    return;
  }
  // The kept workbook may go only now that the new file is on disk. Until here it is what
  // RestoreKept needs.
  p_Engine->DropKept();
  const QScopedValueRollback<bool> loading(DisableTabs, true);
  ClipFormat = 0;
  FillSheetTabs(1);
  ShowSheetControls(true);
  UpdateActions();
}

void TFormZuviVeduvExcelImageEditor::OpenFile() {
  const QString chosen = SheetEditorDialogs().open(this, Folder());
  if (!chosen.isEmpty()) LoadFile(chosen);
}

void TFormZuviVeduvExcelImageEditor::Save() {
  if (fileLoaded()) SaveFile(fileName);
}

void TFormZuviVeduvExcelImageEditor::SaveAs() {
  if (!fileLoaded()) return;
  const QString chosen = SheetEditorDialogs().save(this, Folder());
  if (!chosen.isEmpty()) SaveFile(WithExtension(chosen));
}

void TFormZuviVeduvExcelImageEditor::AddSheet() {
  // The tabs are read again from the engine, and the first sheet becomes the active one.
  if (fileLoaded() && Report(p_Engine->AddSheet())) FillSheetTabs(1);
}

void TFormZuviVeduvExcelImageEditor::InsertSheet() {
  // The sheet number stays the same, so the tab shown afterwards is whichever sheet now has that
  // number.
  if (fileLoaded() && Report(p_Engine->InsertSheet(p_Sheet))) FillSheetTabs(p_Sheet);
}

void TFormZuviVeduvExcelImageEditor::DeleteSheet() {
  if (!fileLoaded() || tcMain->count() < 2) return;
  // The tab bar still has its old count here, so count - 1 is the number of sheets left. Deleting
  // the third of three gives min(3, 2) = 2; deleting the first stays at 1. The test above keeps at
  // least one sheet.
  if (Report(p_Engine->DeleteSheet(p_Sheet))) FillSheetTabs(std::min(p_Sheet, tcMain->count() - 1));
}

// Copies the rectangle around the whole selection as tab-separated text. Cells (1, 1) and (3, 2)
// give three rows of two, including cells between them that are not selected. Without a selection
// the current cell is copied.
void TFormZuviVeduvExcelImageEditor::Copy() {
  if (!fileLoaded()) return;
  const QModelIndexList chosen = Data->selectionModel()->selectedIndexes();
  int top = currentRow(), left = currentColumn(), bottom = top, right = left;
  if (!chosen.isEmpty()) {
    top = bottom = chosen.first().row();
    left = right = chosen.first().column();
    for (const QModelIndex& i : chosen) {
      top = std::min(top, i.row());
      bottom = std::max(bottom, i.row());
      left = std::min(left, i.column());
      right = std::max(right, i.column());
    }
  }
  QList<QStringList> rows;
  for (int r = top; r <= bottom; ++r) {
    QStringList cells;
    // The cell's text is taken and not its formula, so a formula is pasted elsewhere as its
    // result.
    for (int c = left; c <= right; ++c) cells << p_Grid->CellAt(r, c).text;
    rows << cells;
  }
  QApplication::clipboard()->setText(TabText(rows));
}

// The current cell is the top left corner of the pasted block, whatever the selection is. Rows are
// zero-based, so kFullRows - row rows remain from the current one on, and columns likewise.
void TFormZuviVeduvExcelImageEditor::Paste() {
  if (!fileLoaded() || p_Grid->readOnly()) return;
  QList<QStringList> rows = ParseTabText(QApplication::clipboard()->text());
  if (rows.isEmpty()) return;
  const int row = currentRow(), column = currentColumn();
  // What lies beyond the worksheet's last row or column is left out.
  if (rows.size() > kFullRows - row) rows.resize(kFullRows - row);
  for (QStringList& cells : rows)
    if (cells.size() > kFullColumns - column) cells.resize(kFullColumns - column);
  const bool pasted = Report(p_Engine->SetCells(p_Sheet, row, column, rows));
  if (pasted) Report(p_Engine->AutofitAllRows(kAutofitAdjust));
  p_Grid->Invalidate();
  ShowCellValue();
}

void TFormZuviVeduvExcelImageEditor::CopyFormat() {
  if (!fileLoaded()) return;
  const int index = p_Engine->FormatIndex(p_Sheet, currentRow(), currentColumn());
  // A negative index means the engine failed. The message is shown and the format copied earlier
  // stays available.
  if (Report(index >= 0)) ClipFormat = index;
}

// The copied format goes to the current cell only. If nothing was copied since the workbook was
// opened or created, the index is the 0 set at that time.
void TFormZuviVeduvExcelImageEditor::PasteFormat() {
  if (!fileLoaded()) return;
  Report(p_Engine->SetFormatIndex(p_Sheet, currentRow(), currentColumn(), ZuviVeduvFormatTarget::Cell, ClipFormat));
  p_Grid->Invalidate();
  update();
}

void TFormZuviVeduvExcelImageEditor::EditFormat(ZuviVeduvFormatTarget target) {
  if (!fileLoaded()) return;
  const int row = currentRow(), column = currentColumn();
  ZuviVeduvCellFormatRecord record;
  // The dialog starts from the current cell's format even when the target is the whole row or
  // column.
  if (!Report(p_Engine->CellFormat(p_Sheet, row, column, record))) return;
  const QString caption = target == ZuviVeduvFormatTarget::Row      ? QStringLiteral("Format Row:")
                          : target == ZuviVeduvFormatTarget::Column ? QStringLiteral("Format Column:")
                                                                    : QStringLiteral("Format Cells:");
  // The dimmer has to be released before the cancelled case returns, or the window would stay
  // dimmed.
  ShowDimmer();
  const bool ok = SheetEditorDialogs().format(this, caption, record);
  ReleaseDimmer();
  if (!ok) return;
  p_Engine->AddFormat(record);
  Report(p_Engine->ApplyFormat(p_Sheet, row, column, target, record));
  p_Grid->Invalidate();
}

// ReloadSheet has jumped to the first cell, so the place is restored in two steps: along the first
// row to the column, then down to the row. Each step scrolls the view.
void TFormZuviVeduvExcelImageEditor::AfterFit(int row, int column) {
  ReloadSheet();
  SetCurrentCell(currentRow(), column);
  SetCurrentCell(row, column);
  ShowCellValue();
}

void TFormZuviVeduvExcelImageEditor::AutofitCurrentRow() {
  if (!fileLoaded()) return;
  // The place is read before the fit because AfterFit reloads the sheet, which resets the current
  // cell. The reload also takes place when the fit failed.
  const int row = currentRow(), column = currentColumn();
  Report(p_Engine->AutofitRow(p_Sheet, row, kAutofitAdjust));
  AfterFit(row, column);
}

void TFormZuviVeduvExcelImageEditor::AutofitCurrentColumn() {
  if (!fileLoaded()) return;
  const int row = currentRow(), column = currentColumn();
  Report(p_Engine->AutofitColumn(p_Sheet, column, kAutofitAdjust));
  AfterFit(row, column);
}

void TFormZuviVeduvExcelImageEditor::AutofitAllRows() {
  if (!fileLoaded()) return;
  const int row = currentRow(), column = currentColumn();
  Report(p_Engine->AutofitAllRows(kAutofitAdjust));
  AfterFit(row, column);
}

// The state is set in two places: the view no longer opens cell editors, and the model's flag is
// what Paste and WriteCellValue check. Setting the action's mark does not emit triggered, so this
// is not called again.
void TFormZuviVeduvExcelImageEditor::SetReadOnly(bool on) {
  ActionRedaOnly->setChecked(on);
  p_Grid->setReadOnly(on);
  Data->setEditTriggers(on ? QAbstractItemView::NoEditTriggers
                           : QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                 QAbstractItemView::AnyKeyPressed);
}

void TFormZuviVeduvExcelImageEditor::ToggleFullWorksheet() {
  p_FullWorksheet = !p_FullWorksheet;
  ActionShowFull->setChecked(p_FullWorksheet);
  ReloadSheet();
}

void TFormZuviVeduvExcelImageEditor::ShowViewer() {
  if (!fileLoaded()) return;
  // The inner block destroys the viewer before the dimmer is released.
  ShowDimmer();
  {
    // The viewer reads the file on disk: unsaved edits are not in it.
    TFormZuviVeduvExcelImageViewer viewer(this);
    viewer.fileName = fileName;
    viewer.excelPreview = nullptr;
    viewer.InitialiseData(veskJob(), veskModel(), veskSystemData());
    viewer.exec();
  }
  ReleaseDimmer();
}

void TFormZuviVeduvExcelImageEditor::ShowCompResults() {
  if (!CompResultsAvailable(veskModel())) return;
  OpenVeskCompExcelResultsViewer(this, veskJob(), veskModel(), veskSystemData());
  // Remembered so that done() or the destructor releases the results viewer together with this
  // window.
  p_ResultsOpened = true;
}

// The font is worked out from the application's font and not from the grid's present one, so zoom
// steps do not multiply: 10 points at 110% are 11, and a later 120% gives 12, not 13.2.
void TFormZuviVeduvExcelImageEditor::SetZoom(int percent) {
  p_Zoom = std::clamp(percent, kZoomMin, kZoomMax);
  QFont font = QApplication::font(Data);
  font.setPointSizeF(font.pointSizeF() * p_Zoom / 100.0);
  Data->setFont(font);
  p_Grid->setGridPointSize(font.pointSizeF());
  const QFontMetrics metrics(font);
  // These sizes follow the font: one text line plus 6 pixels, and ten average characters plus 6.
  // ShowSheetSizes comes after them and replaces them with the sheet's own sizes where those could
  // be read.
  Data->verticalHeader()->setDefaultSectionSize(metrics.height() + 6);
  Data->horizontalHeader()->setDefaultSectionSize(metrics.averageCharWidth() * 10 + 6);
  ShowSheetSizes();
}

void TFormZuviVeduvExcelImageEditor::StartZoom(bool in) {
  p_ZoomIn = in;
  tmZoom.start();
}

void TFormZuviVeduvExcelImageEditor::StopZoom() { tmZoom.stop(); }

void TFormZuviVeduvExcelImageEditor::ZoomTick() {
  // The qualified name is needed because inside the class ZoomTick means this method.
  const int next = sheet_editor::ZoomTick(p_Zoom, p_ZoomIn, p_ZoomFactor);
  // At the end of the range the value stops changing, and the costly resizing of all rows and
  // columns is skipped while the button is still held.
  if (next != p_Zoom) SetZoom(next);
}
