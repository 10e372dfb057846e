#pragma once
// One workbook held open in an office without a window, for the spreadsheet
// editor and viewer: our own UNO script takes one request a line and
// answers each, every call within a time limit. An office that dies or
// stalls is stopped and reported with the file and the reason; the next
// call starts a new one. Saves are written beside the file and renamed
// over it, so a failed save leaves the file as it was.
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

class QProcess;
class QTemporaryDir;
class TZuviVeduvOfficeProcess;
class ZuviVeduvExcelPreviewClass;

struct ZuviVeduvSheetCell {
  QString text;     // the value as the sheet shows it
  QString formula;  // empty unless the cell holds a formula
};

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
  // A new workbook of empty sheets, not yet saved.
  bool New(int sheets);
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
  bool Recalculate();

  // The printed pages of the saved file source with the preview's choices,
  // as the front page prints them.
  bool ExportPdf(const QString& source, const QString& target, const ZuviVeduvExcelPreviewClass& preview);

  const QString& errorReason() const { return p_Reason; }
  const QString& errorMessage() const { return p_Message; }
  // The running office, for the tests of a dead office.
  qint64 officeProcessId() const;
  void setTimeLimit(int ms) { p_LimitMs = ms; }

 private:
  bool Started();
  bool Ping();
  // A stalled or dead office is stopped at once.
  void Shutdown(bool gracefully);
  bool Call(const QJsonObject& request, QJsonObject& answer, const QString& file, const QString& doing);
  // Open and New: tried once more on an office that stopped just after it
  // started.
  bool CallFresh(const QJsonObject& request, QJsonObject& answer, const QString& file, const QString& doing);
  bool Fail(const QString& file, const QString& doing, const QString& reason);

  std::unique_ptr<QTemporaryDir> p_Work;
  std::unique_ptr<TZuviVeduvOfficeProcess> p_Office;
  std::unique_ptr<QProcess> p_Script;
  bool p_Open = false;
  QString p_FileName;
  QString p_Reason;
  QString p_Message;
  int p_LimitMs;
};
