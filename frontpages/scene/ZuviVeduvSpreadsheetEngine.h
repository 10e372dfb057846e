#pragma once
// One workbook held open in the process's office (SharedOffice), for the
// spreadsheet editor and viewer: our own UNO script takes one request a
// line and answers each, every call within a time limit. Starting the
// office may take up to its start limit, shown on the start progress. An
// office that dies or stalls is stopped and reported with the file and the
// reason; the next call starts a new one. Saves are written beside the file
// and renamed over it, so a failed save leaves the file as it was.
#include <QJsonObject>
#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>

#include <array>
#include <memory>

#include "ZuviVeduvCellFormatRecord.h"

class QProcess;
class VeskProgressClass;
class ZuviVeduvExcelPreviewClass;

struct ZuviVeduvSheetCell {
  QString text;     // the value as the sheet shows it
  QString formula;  // empty unless the cell holds a formula
  bool number = false;  // a value or a formula giving one
  // How it looks: letters, their colour and the fill as RGB (-1 automatic),
  // the horizontal alignment as the format record's code (0 general).
  bool bold = false, italic = false, underline = false;
  int color = -1, fill = -1;
  int hAlign = 0;
  // The family where it is not the workbook's plain one, the size as a
  // share of the plain size (0 plain).
  QString fontName;
  double fontScale = 0;
  // Sides left, top, right, bottom: the workbook's border style (0 none ..
  // 13) and colour as RGB (-1 automatic).
  std::array<int, 4> borderStyle{0, 0, 0, 0};
  std::array<int, 4> borderColor{-1, -1, -1, -1};
};

// What a format is applied to: the cell, its whole row or its whole column.
enum class ZuviVeduvFormatTarget { Cell, Row, Column };

class ZuviVeduvSpreadsheetEngine {
 public:
  ZuviVeduvSpreadsheetEngine();
  ~ZuviVeduvSpreadsheetEngine();
  ZuviVeduvSpreadsheetEngine(const ZuviVeduvSpreadsheetEngine&) = delete;
  ZuviVeduvSpreadsheetEngine& operator=(const ZuviVeduvSpreadsheetEngine&) = delete;

  // The office and its bridge are installed.
  static bool Available();

  // Each call answers whether it worked; otherwise errorReason() says why
  // and errorMessage() names the file too.
  bool Open(const QString& fileName, bool readOnly);
  // A new workbook of empty sheets, not yet saved. With keep the workbook
  // open before stays aside, unsaved edits and all, until RestoreKept or
  // DropKept; otherwise it is closed.
  bool New(int sheets, bool keep = false);
  bool RestoreKept();
  bool DropKept();
  // No workbook open any more.
  void Close();
  // The format follows the name's extension: ".xlsx", ".xls" or ".ods".
  bool Save(const QString& fileName);
  bool IsOpen() const { return p_Open; }
  const QString& fileName() const { return p_FileName; }

  QStringList SheetNames();
  int sheetCount();
  // 1-based: a new sheet after the last, before sheet index, or sheet
  // index deleted (a workbook keeps one at least).
  bool AddSheet();
  bool InsertSheet(int index);
  bool DeleteSheet(int index);

  // Rows and columns from 0, both ends included.
  QList<QList<ZuviVeduvSheetCell>> Cells(int sheet, int top, int left, int bottom, int right);
  ZuviVeduvSheetCell Cell(int sheet, int row, int column);
  // The text read as typing would: "=" starts a formula, a finite number
  // is a value, anything else text.
  bool SetCell(int sheet, int row, int column, const QString& text);
  // A block of texts from a cell on, each read as SetCell reads it.
  bool SetCells(int sheet, int row, int column, const QList<QStringList>& rows);
  bool Recalculate();
  // The merged areas whose first cell lies within the rows and columns
  // from 0 (x columns, y rows).
  QList<QRect> MergedAreas(int sheet, int rows, int columns);
  // The rows and columns up to the last cell in use (at least 1 each).
  bool UsedSize(int sheet, int& rows, int& columns);

  // A cell's format as a record, colours as indexes of the workbook
  // palette (0 automatic).
  bool CellFormat(int sheet, int row, int column, ZuviVeduvCellFormatRecord& record);
  bool ApplyFormat(int sheet, int row, int column, ZuviVeduvFormatTarget target, const ZuviVeduvCellFormatRecord& record);
  // Format indexes of this workbook: 0 is its default format (the cell
  // keeps no format of its own), others are records met or added since the
  // workbook was opened. -1 when the cell cannot be read.
  int FormatIndex(int sheet, int row, int column);
  int AddFormat(const ZuviVeduvCellFormatRecord& record);
  // An index that is no format of the workbook is refused.
  bool SetFormatIndex(int sheet, int row, int column, ZuviVeduvFormatTarget target, int index);
  int formatCount() const { return static_cast<int>(p_Formats.size()) + 1; }

  // Row heights fitted to their contents and then multiplied by adjust:
  // one row, or every used row of every sheet; a column's width likewise.
  bool AutofitRow(int sheet, int row, double adjust);
  bool AutofitColumn(int sheet, int column, double adjust);
  bool AutofitAllRows(double adjust);
  // A row's height and a column's width in 1/100 mm.
  bool RowHeightAndColumnWidth(int sheet, int row, int column, int& height, int& width);

  // The printed pages of the saved file source with the preview's choices,
  // as the front page prints them.
  bool ExportPdf(const QString& source, const QString& target, const ZuviVeduvExcelPreviewClass& preview);

  const QString& errorReason() const { return p_Reason; }
  const QString& errorMessage() const { return p_Message; }
  // The running office, for the tests of a dead office.
  qint64 officeProcessId() const;
  void setTimeLimit(int ms) { p_LimitMs = ms; }
  void setStartLimit(int ms) { p_StartLimitMs = ms; }
  // While the office starts: caption "Starting the office", the seconds
  // waited of the start limit, and the limit itself once it is up (not
  // owned; none shows nothing).
  void setStartProgress(VeskProgressClass* progress) { p_StartProgress = progress; }

 private:
  // The script runs, on the office that runs now.
  bool ScriptAlive() const;
  bool Started();
  bool Ping();
  // The script goes: asked to end when graceful, else at once; a stalled
  // office goes too, for every user of it.
  void Shutdown(bool gracefully, bool stopOffice = false);
  bool Call(const QJsonObject& request, QJsonObject& answer, const QString& file, const QString& doing);
  // Open and New: tried once more on an office that stopped under them.
  bool CallFresh(const QJsonObject& request, QJsonObject& answer, const QString& file, const QString& doing);
  bool Fail(const QString& file, const QString& doing, const QString& reason);
  bool Apply(int sheet, int row, int column, ZuviVeduvFormatTarget target, const ZuviVeduvCellFormatRecord* record);
  bool Simple(const QJsonObject& request, const QString& doing);
  bool ReadFormat(int sheet, int row, int column, ZuviVeduvCellFormatRecord& record, bool& own);

  std::unique_ptr<QProcess> p_Script;
  int p_Generation = 0;  // of the office the script is connected to
  bool p_Open = false;
  QString p_FileName;
  // Formats 1 .. n of FormatIndex; the default format is not kept.
  QList<ZuviVeduvCellFormatRecord> p_Formats;
  QString p_KeptFileName;
  QList<ZuviVeduvCellFormatRecord> p_KeptFormats;
  QString p_Reason;
  QString p_Message;
  int p_LimitMs;
  int p_StartLimitMs;
  VeskProgressClass* p_StartProgress = nullptr;
};
