#pragma once
// "Spreadsheet editor": one workbook on disk with sheet tabs, a cell grid
// and a cell value box, over an office of its own. It keeps no undo and
// touches no job data; what it changes reaches the disk only through
// Create new, Save and Save As, and a save that fails leaves the file as it
// was. It returns OK only through "Close the editor".
#include <QTimer>

#include <functional>
#include <memory>

#include "VeskBaseEmptyEditor.h"
#include "ZuviVeduvCellFormatRecord.h"
#include "ZuviVeduvSpreadsheetEngine.h"

class QAction;
class QLabel;
class QLineEdit;
class QTabBar;
class QTableView;
class QToolButton;
class ZuviVeduvSheetGridModel;
class ZuviVeduvOfficeStartProgress;

// The editor's file dialogs and its cell format dialog; a test replaces
// them. The file dialogs answer the chosen name or nothing; the format
// dialog edits the record and answers whether it closed with OK.
struct ZuviVeduvSpreadsheetEditorDialogs {
  std::function<QString(QWidget* owner, const QString& folder)> open;
  std::function<QString(QWidget* owner, const QString& folder)> save;
  std::function<bool(QWidget* owner, const QString& caption, ZuviVeduvCellFormatRecord& record)> format;
};
ZuviVeduvSpreadsheetEditorDialogs SetZuviVeduvSpreadsheetEditorDialogs(ZuviVeduvSpreadsheetEditorDialogs dialogs);

class TFormZuviVeduvExcelImageEditor : public TFormVeskBaseEmptyEditor {
  Q_OBJECT
 public:
  explicit TFormZuviVeduvExcelImageEditor(QWidget* parent = nullptr);
  ~TFormZuviVeduvExcelImageEditor() override;

  // Set before InitialiseData: the file to open; empty for none.
  QString fileName;

  void InitialiseControls() override;
  // A file that does not open is named with the reason; the editor then
  // holds no workbook.
  bool LoadFile(const QString& name);
  bool SaveFile(const QString& name);
  bool fileLoaded() const;
  ZuviVeduvSpreadsheetEngine& engine() { return *p_Engine; }

  // The toolbar's commands.
  void CreateNew();
  void OpenFile();
  void Save();
  void SaveAs();
  void AddSheet();
  void InsertSheet();
  void DeleteSheet();
  void Copy();
  void Paste();
  void CopyFormat();
  void PasteFormat();
  void EditFormat(ZuviVeduvFormatTarget target);
  void AutofitCurrentRow();
  void AutofitCurrentColumn();
  void AutofitAllRows();
  void SetReadOnly(bool on);
  void ToggleFullWorksheet();
  void ShowViewer();
  void ShowCompResults();

  // The sheet (from 1) and cell (from 0) the grid is on.
  int activeSheet() const { return p_Sheet; }
  int currentRow() const;
  int currentColumn() const;
  void SetCurrentCell(int row, int column);
  void ShowCellValue();
  // The cell value box left, or Enter or Escape released in it.
  void CellValueLeft();
  void CellValueKey(int key);

  // Zoom in percent; a held button steps it once a tick.
  int zoom() const { return p_Zoom; }
  void SetZoom(int percent);
  void StartZoom(bool in);
  void StopZoom();
  void ZoomTick();

  int clipFormat() const { return ClipFormat; }
  bool fullWorksheet() const { return p_FullWorksheet; }

  QAction *ActionExit = nullptr, *ActionCreateNew = nullptr, *ActionOpenFile = nullptr, *ActionSave = nullptr,
          *ActionSaveAs = nullptr, *ActionAdd = nullptr, *ActionInsert = nullptr, *ActionDelete = nullptr,
          *ActionCopy = nullptr, *ActionPaste = nullptr, *ActionCopyFormat = nullptr, *ActionPasteFormat = nullptr,
          *ActionCellFormat = nullptr, *ActionRowFormat = nullptr, *ActionColFormat = nullptr,
          *ActionRedaOnly = nullptr, *ActionShowFull = nullptr, *ActionAutofitRow = nullptr,
          *ActionAutofitCol = nullptr, *ActionAutofitAllRows = nullptr, *ActionShowViewer = nullptr,
          *ActionViewCompResults = nullptr, *ActionZoomIn = nullptr, *ActionZoomOut = nullptr,
          *ActionZoomRestore = nullptr;
  QToolButton *btnAutoFit = nullptr, *btnViewResults = nullptr;
  QLineEdit* ebCellValue = nullptr;
  QTabBar* tcMain = nullptr;
  QWidget* pnlSheet = nullptr;
  QTableView* Data = nullptr;
  QLabel* lblFile = nullptr;
  QTimer tmZoom;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void done(int result) override;

 private:
  void FillSheetTabs(int active);
  void ReloadSheet();
  // The sheet's row heights and column widths over its used range, and
  // its standard ones for the rest, read once per reload and shown at the
  // zoom.
  void ReadSheetSizes();
  void ShowSheetSizes();
  void ShowSheetControls(bool shown);
  void UpdateActions();
  void TabChanged(int index);
  void WriteCellValue();
  // What is typed in the grid or the box reaches the sheet.
  void ApplyEdits();
  void AfterFit(int row, int column);
  bool Report(bool ok);
  QString Folder() const;

  std::unique_ptr<ZuviVeduvSpreadsheetEngine> p_Engine;
  // The office's start shown on the status line.
  std::unique_ptr<ZuviVeduvOfficeStartProgress> p_StartProgress;
  ZuviVeduvSheetGridModel* p_Grid = nullptr;
  int p_Sheet = 1;
  bool p_FullWorksheet = true;
  int p_ZoomFactor = 5;
  bool p_ZoomIn = true;
  int p_Zoom = 100;
  int ClipFormat = 0;
  bool DisableTabs = false;
  bool p_InKey = false;
  bool p_Office = false;
  bool p_ResultsOpened = false;
  // In 1/100 mm as the sheet gives them; none read: the grid's own sizes.
  QList<int> p_RowHeights, p_ColumnWidths;
  int p_StandardRowHeight = 0, p_StandardColumnWidth = 0;
};
