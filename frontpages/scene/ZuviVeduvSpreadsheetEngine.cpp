#include "ZuviVeduvSpreadsheetEngine.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <cstdio>

#include "ZuviVeduvOfficeProcess.h"
#include "ZuviVeduvPreviews.h"

ZuviVeduvSpreadsheetEngine::ZuviVeduvSpreadsheetEngine() : p_LimitMs(kOfficeLimitMs) {}

ZuviVeduvSpreadsheetEngine::~ZuviVeduvSpreadsheetEngine() { Shutdown(true); }

bool ZuviVeduvSpreadsheetEngine::Available() {
  return !OfficeProgram().isEmpty() && !OfficePythonProgram().isEmpty() && OfficeUnoInstalled();
}

qint64 ZuviVeduvSpreadsheetEngine::officeProcessId() const { return p_Office ? p_Office->processId() : 0; }

bool ZuviVeduvSpreadsheetEngine::Fail(const QString& file, const QString& doing, const QString& reason) {
  p_Reason = reason;
  p_Message = file.isEmpty() ? QStringLiteral("Could not %1: %2").arg(doing, reason)
                             : QStringLiteral("Could not %1 \"%2\": %3").arg(doing, QDir::toNativeSeparators(file), reason);
  return false;
}

void ZuviVeduvSpreadsheetEngine::Shutdown(bool gracefully) {
  const int waitMs = gracefully ? 10000 : 0;
  if (p_Script && p_Script->state() != QProcess::NotRunning) {
    if (gracefully) p_Script->write("{\"cmd\":\"quit\"}\n");
    if (!p_Script->waitForFinished(waitMs)) StopOfficeProcess(*p_Script);
  }
  if (p_Office) p_Office->Finish(p_Script ? waitMs : 0);
  p_Script.reset();
  p_Office.reset();
  p_Work.reset();
  p_Open = false;
}

bool ZuviVeduvSpreadsheetEngine::Started() {
  if (p_Script && p_Script->state() == QProcess::Running && p_Office && p_Office->running()) return true;
  Shutdown(false);
  if (!Available()) return false;
  // A fresh profile now and then makes the office restart under the script
  // that has just connected to it: one more try then.
  for (int attempt = 0; attempt < 3; ++attempt) {
    p_Work = std::make_unique<QTemporaryDir>();
    if (!p_Work->isValid()) return false;
    const QString script = CopyOfficeScript(QStringLiteral("sheet_engine.py"), p_Work->path());
    if (script.isEmpty() || CopyOfficeScript(QStringLiteral("render_sheet.py"), p_Work->path()).isEmpty()) return false;
    p_Office = std::make_unique<TZuviVeduvOfficeProcess>(p_Work->path());
    if (!p_Office->Start()) return false;
    p_Script = std::make_unique<QProcess>();
    p_Script->setProcessEnvironment(p_Office->environment());
    p_Script->setStandardErrorFile(QProcess::nullDevice());
    p_Script->start(OfficePythonProgram(), {script, p_Office->pipe()});
    QElapsedTimer clock;
    clock.start();
    bool ready = false;
    const bool started = p_Script->waitForStarted(10000);
    while (started && clock.elapsed() < p_LimitMs) {
      if (p_Script->canReadLine() || p_Script->waitForReadyRead(100)) {
        ready = QJsonDocument::fromJson(p_Script->readLine()).object().value(QStringLiteral("ready")).toBool();
        break;
      }
      if (p_Script->state() == QProcess::NotRunning) break;
      p_Office->KeepUp();
    }
    // An office about to restart answers the first call and then goes: a
    // second look after a moment tells.
    if (ready && Ping()) return true;
    Shutdown(false);
  }
  return false;
}

bool ZuviVeduvSpreadsheetEngine::Ping() {
  for (int look = 0; look < 2; ++look) {
    QElapsedTimer pause;
    pause.start();
    while (pause.elapsed() < 500) {
      p_Office->KeepUp();
      p_Script->waitForReadyRead(50);
    }
    if (!p_Office->running() || p_Script->state() != QProcess::Running) return false;
    p_Script->write("{\"cmd\":\"ping\"}\n");
    QElapsedTimer clock;
    clock.start();
    while (!p_Script->canReadLine() && clock.elapsed() < p_LimitMs && p_Script->state() == QProcess::Running)
      p_Script->waitForReadyRead(100);
    if (!p_Script->canReadLine()) return false;
    if (!QJsonDocument::fromJson(p_Script->readLine()).object().value(QStringLiteral("ok")).toBool() ||
        !p_Office->running())
      return false;
  }
  return true;
}

bool ZuviVeduvSpreadsheetEngine::Call(const QJsonObject& request, QJsonObject& answer, const QString& file,
                                      const QString& doing) {
  if (!Started())
    return Fail(file, doing,
                Available() ? QStringLiteral("the office did not start") : QStringLiteral("LibreOffice is not installed"));
  p_Script->write(QJsonDocument(request).toJson(QJsonDocument::Compact) + '\n');
  QElapsedTimer clock;
  clock.start();
  while (!p_Script->canReadLine()) {
    if (p_Script->state() == QProcess::NotRunning || !p_Office->running() || clock.elapsed() >= p_LimitMs) {
      const bool stalled = clock.elapsed() >= p_LimitMs;
      Shutdown(false);
      return Fail(file, doing,
                  stalled ? QStringLiteral("the office did not answer within %1 s").arg(p_LimitMs / 1000)
                          : QStringLiteral("the office stopped"));
    }
    p_Script->waitForReadyRead(100);
  }
  answer = QJsonDocument::fromJson(p_Script->readLine()).object();
  // A bridge whose office died answers with its own error, often before
  // the office's end is seen: a moment's wait tells, and the end is the
  // reason.
  if (!answer.value(QStringLiteral("ok")).toBool() && p_Office->endsWithin(300)) {
    Shutdown(false);
    return Fail(file, doing, QStringLiteral("the office stopped"));
  }
  if (!answer.value(QStringLiteral("ok")).toBool())
    return Fail(file, doing, answer.value(QStringLiteral("error")).toString(QStringLiteral("the office gave no answer")));
  p_Reason.clear();
  p_Message.clear();
  return true;
}

bool ZuviVeduvSpreadsheetEngine::CallFresh(const QJsonObject& request, QJsonObject& answer, const QString& file,
                                           const QString& doing) {
  // A fresh profile now and then makes the office restart after the script
  // connected; a request that starts the workbook anew is then made again.
  const bool fresh = !p_Script;
  if (Call(request, answer, file, doing)) return true;
  if (!fresh || p_Script) return false;
  return Call(request, answer, file, doing);
}

bool ZuviVeduvSpreadsheetEngine::Open(const QString& fileName, bool readOnly) {
  p_Open = false;
  const QFileInfo info(fileName);
  if (!info.isFile()) return Fail(fileName, QStringLiteral("open"), QStringLiteral("the file does not exist"));
  QJsonObject answer;
  if (!CallFresh({{QStringLiteral("cmd"), QStringLiteral("open")},
                  {QStringLiteral("path"), info.absoluteFilePath()},
                  {QStringLiteral("readOnly"), readOnly}},
                 answer, fileName, QStringLiteral("open")))
    return false;
  p_Open = true;
  p_FileName = fileName;
  return true;
}

bool ZuviVeduvSpreadsheetEngine::New(int sheets) {
  QJsonObject answer;
  p_Open = CallFresh({{QStringLiteral("cmd"), QStringLiteral("new")}, {QStringLiteral("sheets"), sheets}}, answer, {},
                     QStringLiteral("make a new workbook"));
  if (p_Open) p_FileName.clear();
  return p_Open;
}

bool ZuviVeduvSpreadsheetEngine::Save(const QString& fileName) {
  const QString doing = QStringLiteral("save");
  const QString suffix = QFileInfo(fileName).suffix().toLower();
  if (suffix != QStringLiteral("xlsx") && suffix != QStringLiteral("xls") && suffix != QStringLiteral("ods"))
    return Fail(fileName, doing, QStringLiteral("a workbook is saved as .xlsx, .xls or .ods"));
  const QFileInfo target(QFileInfo(fileName).absoluteFilePath());
  if (!target.dir().exists()) return Fail(fileName, doing, QStringLiteral("its folder does not exist"));
  // Written beside the file under a name of its own, then renamed over it.
  const QString beside = target.dir().filePath(
      QStringLiteral(".%1.%2.saving.%3")
          .arg(target.completeBaseName())
          .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'))
          .arg(suffix));
  QJsonObject answer;
  const bool stored = Call({{QStringLiteral("cmd"), QStringLiteral("save")},
                            {QStringLiteral("path"), beside},
                            {QStringLiteral("name"), target.fileName()}},
                           answer, fileName, doing);
  if (!stored || !QFileInfo(beside).isFile()) {
    QFile::remove(beside);
    return stored ? Fail(fileName, doing, QStringLiteral("the folder cannot be written")) : false;
  }
  if (std::rename(QFile::encodeName(beside).constData(), QFile::encodeName(target.filePath()).constData()) != 0) {
    QFile::remove(beside);
    return Fail(fileName, doing, QStringLiteral("the file cannot be replaced"));
  }
  p_FileName = fileName;
  return true;
}

QStringList ZuviVeduvSpreadsheetEngine::SheetNames() {
  QJsonObject answer;
  if (!Call({{QStringLiteral("cmd"), QStringLiteral("sheets")}}, answer, p_FileName, QStringLiteral("read the sheets of")))
    return {};
  QStringList names;
  for (const QJsonValue& v : answer.value(QStringLiteral("sheets")).toArray()) names << v.toString();
  return names;
}

int ZuviVeduvSpreadsheetEngine::sheetCount() { return static_cast<int>(SheetNames().size()); }

bool ZuviVeduvSpreadsheetEngine::AddSheet() {
  QJsonObject answer;
  return Call({{QStringLiteral("cmd"), QStringLiteral("add")}}, answer, p_FileName, QStringLiteral("add a sheet to"));
}

bool ZuviVeduvSpreadsheetEngine::InsertSheet(int index) {
  QJsonObject answer;
  return Call({{QStringLiteral("cmd"), QStringLiteral("insert")}, {QStringLiteral("index"), index}}, answer, p_FileName,
              QStringLiteral("insert a sheet into"));
}

bool ZuviVeduvSpreadsheetEngine::DeleteSheet(int index) {
  QJsonObject answer;
  return Call({{QStringLiteral("cmd"), QStringLiteral("delete")}, {QStringLiteral("index"), index}}, answer, p_FileName,
              QStringLiteral("delete a sheet of"));
}

QList<QList<ZuviVeduvSheetCell>> ZuviVeduvSpreadsheetEngine::Cells(int sheet, int top, int left, int bottom, int right) {
  QJsonObject answer;
  if (!Call({{QStringLiteral("cmd"), QStringLiteral("cells")},
             {QStringLiteral("sheet"), sheet},
             {QStringLiteral("top"), top},
             {QStringLiteral("left"), left},
             {QStringLiteral("bottom"), bottom},
             {QStringLiteral("right"), right}},
            answer, p_FileName, QStringLiteral("read the cells of")))
    return {};
  QList<QList<ZuviVeduvSheetCell>> rows;
  for (const QJsonValue& row : answer.value(QStringLiteral("rows")).toArray()) {
    QList<ZuviVeduvSheetCell> cells;
    for (const QJsonValue& cell : row.toArray())
      cells.append({cell.toArray().at(0).toString(), cell.toArray().at(1).toString()});
    rows.append(cells);
  }
  return rows;
}

ZuviVeduvSheetCell ZuviVeduvSpreadsheetEngine::Cell(int sheet, int row, int column) {
  const auto cells = Cells(sheet, row, column, row, column);
  return cells.isEmpty() || cells.first().isEmpty() ? ZuviVeduvSheetCell{} : cells.first().first();
}

bool ZuviVeduvSpreadsheetEngine::SetCell(int sheet, int row, int column, const QString& text) {
  QJsonObject answer;
  return Call({{QStringLiteral("cmd"), QStringLiteral("set")},
               {QStringLiteral("sheet"), sheet},
               {QStringLiteral("row"), row},
               {QStringLiteral("col"), column},
               {QStringLiteral("text"), text}},
              answer, p_FileName, QStringLiteral("write a cell of"));
}

bool ZuviVeduvSpreadsheetEngine::Recalculate() {
  QJsonObject answer;
  return Call({{QStringLiteral("cmd"), QStringLiteral("recalc")}}, answer, p_FileName, QStringLiteral("recalculate"));
}

bool ZuviVeduvSpreadsheetEngine::ExportPdf(const QString& source, const QString& target,
                                           const ZuviVeduvExcelPreviewClass& preview) {
  if (!QFileInfo(source).isFile()) return Fail(source, QStringLiteral("export"), QStringLiteral("the file does not exist"));
  QJsonObject answer;
  return Call({{QStringLiteral("cmd"), QStringLiteral("exportPdf")},
               {QStringLiteral("source"), QFileInfo(source).absoluteFilePath()},
               {QStringLiteral("target"), QFileInfo(target).absoluteFilePath()},
               {QStringLiteral("sheet"), preview.sheetName()},
               {QStringLiteral("all"), preview.showAllSheets()},
               {QStringLiteral("grid"), preview.showGrid()},
               {QStringLiteral("headings"), preview.showHeadings()},
               {QStringLiteral("hideHeaders"), preview.hideHeaders()},
               {QStringLiteral("hideFooters"), preview.hideFooters()}},
              answer, source, QStringLiteral("export"));
}
