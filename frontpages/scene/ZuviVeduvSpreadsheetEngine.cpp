/*
 * Works on LibreOffice workbooks through a Python script run as a child process: each request is
 * one line of JSON written to it, and each answer one line read back. Call carries these
 * exchanges, starting the office and the script when needed and turning a failure into p_Reason,
 * the bare cause, and p_Message, the whole sentence. The office process is shared, so the engine
 * notes the generation its script was started against and takes a different one as the loss of its
 * workbook. Open or New comes before the methods that work on sheets, cells and formats. Waiting
 * blocks the calling thread.
 */
#include "ZuviVeduvSpreadsheetEngine.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QRandomGenerator>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "VeskProgress.h"
#include "ZuviVeduvOfficeProcess.h"
#include "ZuviVeduvPreviews.h"
#include "ZuviVeduvWorkbookPalette.h"

ZuviVeduvSpreadsheetEngine::ZuviVeduvSpreadsheetEngine()
    : p_LimitMs(kOfficeLimitMs), p_StartLimitMs(kOfficeStartLimitMs) {}

ZuviVeduvSpreadsheetEngine::~ZuviVeduvSpreadsheetEngine() { Shutdown(true); }

// The office program alone is not enough: the script also needs a Python and the UNO bridge to
// reach it.
bool ZuviVeduvSpreadsheetEngine::Available() {
  return !OfficeProgram().isEmpty() && !OfficePythonProgram().isEmpty() && OfficeUnoInstalled();
}

qint64 ZuviVeduvSpreadsheetEngine::officeProcessId() const {
  return SharedOffice().running() ? SharedOffice().processId() : 0;
}

// Returns false in every case, so a caller can return its result directly. Doing "save" to
// "/tmp/a.ods" with the reason "the office stopped" gives the message: Could not save
// "/tmp/a.ods": the office stopped.
bool ZuviVeduvSpreadsheetEngine::Fail(const QString& file, const QString& doing, const QString& reason) {
  p_Reason = reason;
  p_Message = file.isEmpty() ? QStringLiteral("Could not %1: %2").arg(doing, reason)
                             : QStringLiteral("Could not %1 \"%2\": %3").arg(doing, QDir::toNativeSeparators(file), reason);
  return false;
}

void ZuviVeduvSpreadsheetEngine::Shutdown(bool gracefully, bool stopOffice) {
  // A graceful end gives the script up to 10 s to quit by itself; otherwise it is looked at once
  // and stopped if still there.
  if (p_Script && p_Script->state() != QProcess::NotRunning) {
    if (gracefully) p_Script->write("{\"cmd\":\"quit\"}\n");
    if (!p_Script->waitForFinished(gracefully ? 10000 : 0)) StopOfficeProcess(*p_Script);
  }
  p_Script.reset();
  if (stopOffice) SharedOffice().Stop();
  // The workbook is lost with the script that held it. The file name and the formats are left as
  // they are.
  p_Open = false;
}

// A running office is not proof enough: another user may have stopped and restarted it, and the
// script would still belong to the one before. The generation tells them apart.
bool ZuviVeduvSpreadsheetEngine::ScriptAlive() const {
  TZuviVeduvOfficeProcess& office = SharedOffice();
  return p_Script && p_Script->state() == QProcess::Running && office.running() && office.generation() == p_Generation;
}

// Returns true with a script that has reported ready, or fails with p_Reason set. The office's
// start, the script's start and the further tries all draw on one clock, so a new try gets only
// the time that is left.
bool ZuviVeduvSpreadsheetEngine::Started() {
  if (ScriptAlive()) return true;
  TZuviVeduvOfficeProcess& office = SharedOffice();
  // Clears away a script that has ended or belongs to an earlier office before another is made.
  Shutdown(false);
  // File and doing stay empty here, as Call takes p_Reason and builds the message again with its
  // own.
  if (!Available()) return Fail({}, {}, QStringLiteral("LibreOffice is not installed"));
  QElapsedTimer clock;
  clock.start();
  const int limitS = p_StartLimitMs / 1000;
  StartProgress(p_StartProgress, QStringLiteral("Starting the office"), 0, limitS);
  // Held one second short of the end: with a limit of 60000 ms the bar runs from 0 to 60 and waits
  // at 59 at most.
  auto waiting = [&] { SetProgressPosition(p_StartProgress, std::min<int>(limitS - 1, clock.elapsed() / 1000)); };
  // Cut off at 0, so that a limit already passed does not go on as a negative timeout.
  auto left = [&] { return std::max<int>(0, p_StartLimitMs - static_cast<int>(clock.elapsed())); };
  // Sets the bar to its end on each way out of the function, failures included.
  struct Done {
    VeskProgressClass* progress;
    int limitS;
    ~Done() { SetProgressPosition(progress, limitS); }
  } done{p_StartProgress, limitS};
  // A fresh profile now and then makes the office restart under the script
  // that has just connected to it: tried again while the start limit lasts.
  while (left() > 0) {
    // Remembered before the start, because only an office started here needs the second look by
    // Ping below.
    const bool fresh = !office.running();
    if (fresh && !office.Start(left(), waiting)) {
      // Time still left means that the start itself failed, which is reported at once. With the
      // time used up, the loop ends and the timeout is reported below.
      if (left() > 0) return Fail({}, {}, QStringLiteral("the office could not be run"));
      break;
    }
    // Both scripts have to be in the office's folder before the start, though only the first is
    // run from here.
    const QString script = CopyOfficeScript(QStringLiteral("sheet_engine.py"), office.folder());
    if (script.isEmpty() || CopyOfficeScript(QStringLiteral("render_sheet.py"), office.folder()).isEmpty())
      return Fail({}, {}, QStringLiteral("the office's scripts could not be written"));
    p_Script = std::make_unique<QProcess>();
    p_Script->setProcessEnvironment(office.environment());
    // Answers are read from standard output alone; nothing here reads the error output, so it is
    // dropped.
    p_Script->setStandardErrorFile(QProcess::nullDevice());
    // The remaining time goes along in whole seconds, rounded up: 1200 ms gives (1200 + 999) /
    // 1000 = 2, and 300 ms still gives 1 rather than 0.
    p_Script->start(OfficePythonProgram(), {script, office.pipe(), QString::number((left() + 999) / 1000)});
    // Taken after the office's start, so that it is the generation of the office this script was
    // given.
    p_Generation = office.generation();
    bool ready = false;
    const bool started = p_Script->waitForStarted(10000);
    // Whole lines only: an unbuffered Python writes a line's end apart, and
    // a line read before it left the end to pass for the next answer.
    while (started && left() > 0) {
      if (p_Script->canReadLine()) {
        ready = QJsonDocument::fromJson(p_Script->readLine()).object().value(QStringLiteral("ready")).toBool();
        break;
      }
      // Looked at only after canReadLine, so a line written just before the script ended still
      // counts.
      if (p_Script->state() == QProcess::NotRunning) break;
      // A short wait, so that the office and the progress bar get their turn while the script
      // connects.
      p_Script->waitForReadyRead(250);
      office.KeepUp();
      waiting();
    }
    // Exit code 3: the script finds no bridge to the office.
    if (!ready && p_Script->state() == QProcess::NotRunning && p_Script->exitStatus() == QProcess::NormalExit &&
        p_Script->exitCode() == 3) {
      // Another try would end the same way, so this one returns. The exit code is only looked at
      // after a normal exit, since a crash leaves it without meaning.
      Shutdown(false);
      return Fail({}, {}, QStringLiteral("LibreOffice is not installed"));
    }
    // An office about to restart answers the first call and then goes: a
    // second look after a moment tells. One that was running already has
    // made its profile long ago.
    if (ready && (!fresh || Ping())) return true;
    // One that never answered may be stalled: it goes.
    Shutdown(false, !ready || !office.running());
  }
  // The time is up: the office is stopped as well, so the next call begins from nothing.
  Shutdown(false, true);
  return Fail({}, {}, QStringLiteral("the office did not start within %1 s").arg(limitS));
}

// Makes two rounds of a half-second pause and a ping, and both have to pass, which gives an office
// about to restart some time to show it. Needs a script that has been started, as p_Script is used
// unchecked.
bool ZuviVeduvSpreadsheetEngine::Ping() {
  TZuviVeduvOfficeProcess& office = SharedOffice();
  for (int look = 0; look < 2; ++look) {
    QElapsedTimer pause;
    pause.start();
    while (pause.elapsed() < 500) {
      office.KeepUp();
      // Waiting on the script instead of sleeping lets QProcess take in its output and notice its
      // end.
      p_Script->waitForReadyRead(50);
    }
    if (!office.running() || p_Script->state() != QProcess::Running) return false;
    p_Script->write("{\"cmd\":\"ping\"}\n");
    QElapsedTimer clock;
    clock.start();
    while (!p_Script->canReadLine() && clock.elapsed() < p_LimitMs && p_Script->state() == QProcess::Running)
      p_Script->waitForReadyRead(100);
    // Reached without a line both when the time ran out and when the script ended.
    if (!p_Script->canReadLine()) return false;
    // The office is looked at once more after the answer, since an office on its way out can still
    // have answered.
    if (!QJsonDocument::fromJson(p_Script->readLine()).object().value(QStringLiteral("ok")).toBool() ||
        !office.running())
      return false;
  }
  return true;
}

// Returns true only for an answer that says ok. The exchange is strictly one line out and one line
// in: each request's answer has to be read before the next request is written, or the answers slip
// by one.
bool ZuviVeduvSpreadsheetEngine::Call(const QJsonObject& request, QJsonObject& answer, const QString& file,
                                      const QString& doing) {
  // The workbook lived in an office that has gone since (another user of
  // it may have stopped it): said once, and the next call starts anew.
  if (p_Script && !ScriptAlive()) {
    Shutdown(false);
    return Fail(file, doing, QStringLiteral("the office stopped"));
  }
  // Started gives only the cause; wrapped again here, it names this call's file and task.
  if (!Started()) return Fail(file, doing, p_Reason);
  TZuviVeduvOfficeProcess& office = SharedOffice();
  // Compact JSON has no line breaks of its own, and those inside a text are escaped, so the added
  // one marks the end of the request.
  p_Script->write(QJsonDocument(request).toJson(QJsonDocument::Compact) + '\n');
  QElapsedTimer clock;
  clock.start();
  while (!p_Script->canReadLine()) {
    if (p_Script->state() == QProcess::NotRunning || !office.running() || clock.elapsed() >= p_LimitMs) {
      const bool stalled = clock.elapsed() >= p_LimitMs;
      // The script goes on a timeout too, as its late answer would be read as that of the next
      // request. The office itself is stopped only when it has stalled; one that ended by itself
      // needs no stopping.
      Shutdown(false, stalled);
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
  if (!answer.value(QStringLiteral("ok")).toBool() && office.endsWithin(300)) {
    Shutdown(false);
    return Fail(file, doing, QStringLiteral("the office stopped"));
  }
  // An error from an office that still runs leaves the script and the workbook in place, so the
  // next call can go on with them.
  if (!answer.value(QStringLiteral("ok")).toBool())
    return Fail(file, doing, answer.value(QStringLiteral("error")).toString(QStringLiteral("the office gave no answer")));
  // Emptied on success, so that both tell of the latest call and not of an earlier failure.
  p_Reason.clear();
  p_Message.clear();
  return true;
}

bool ZuviVeduvSpreadsheetEngine::CallFresh(const QJsonObject& request, QJsonObject& answer, const QString& file,
                                           const QString& doing) {
  // A request that starts the workbook anew needs nothing of an office that
  // has gone, and is made once more when the office stops under it: a fresh
  // profile now and then makes the office restart after the script
  // connected, and another user of the office may have stopped it.
  if (p_Script && !ScriptAlive()) Shutdown(false);
  if (Call(request, answer, file, doing)) return true;
  // The second try is made only when Call has shut the script down and given this very reason; a
  // timeout or a refused request is not repeated. The text is compared, so it has to stay word for
  // word what Call passes to Fail.
  if (p_Script || p_Reason != QLatin1String("the office stopped")) return false;
  return Call(request, answer, file, doing);
}

bool ZuviVeduvSpreadsheetEngine::Open(const QString& fileName, bool readOnly) {
  // The workbook open before counts as gone from here on, even when the new file turns out to be
  // missing.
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
  // Format indexes belong to one workbook, so the list starts empty with each one opened.
  p_Formats.clear();
  return true;
}

// With keep, the workbook now open is to be set aside instead of given up, and its name and
// formats are put by for RestoreKept.
bool ZuviVeduvSpreadsheetEngine::New(int sheets, bool keep) {
  QJsonObject answer;
  // Worked out before p_Open is overwritten below. Without an open workbook there is nothing to
  // keep, whatever the caller asked.
  const bool kept = keep && p_Open;
  p_Open = CallFresh({{QStringLiteral("cmd"), QStringLiteral("new")},
                      {QStringLiteral("sheets"), sheets},
                      {QStringLiteral("keep"), kept}},
                     answer, {}, QStringLiteral("make a new workbook"));
  if (p_Open) {
    if (kept) {
      p_KeptFileName = p_FileName;
      p_KeptFormats = p_Formats;
    }
    p_FileName.clear();
    p_Formats.clear();
  }
  return p_Open;
}

// Goes through Call and not CallFresh: the kept workbook lives in the running office, and a new
// one would have none to go back to.
bool ZuviVeduvSpreadsheetEngine::RestoreKept() {
  QJsonObject answer;
  if (!Call({{QStringLiteral("cmd"), QStringLiteral("restore")}}, answer, p_KeptFileName,
            QStringLiteral("go back to")))
    return false;
  p_Open = true;
  p_FileName = p_KeptFileName;
  p_Formats = p_KeptFormats;
  return true;
}

// The stored name and formats go whatever the office answers; those of the current workbook are
// not touched.
bool ZuviVeduvSpreadsheetEngine::DropKept() {
  p_KeptFileName.clear();
  p_KeptFormats.clear();
  return Simple({{QStringLiteral("cmd"), QStringLiteral("drop")}}, QStringLiteral("close the workbook before"));
}

void ZuviVeduvSpreadsheetEngine::Close() {
  // The state is checked first because Simple would otherwise start an office just to close
  // nothing in it.
  if (p_Script && p_Script->state() == QProcess::Running) Simple({{QStringLiteral("cmd"), QStringLiteral("close")}}, QStringLiteral("close"));
  p_Open = false;
  p_FileName.clear();
  p_Formats.clear();
}

bool ZuviVeduvSpreadsheetEngine::Save(const QString& fileName) {
  const QString doing = QStringLiteral("save");
  // Lower-cased, so that "Report.XLSX" passes as well.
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
  // The final name is sent apart from the path, which carries the temporary one. For
  // "/d/Plan.xlsx" the path looks like "/d/.Plan.1a2b3c4d.saving.xlsx" and the name is
  // "Plan.xlsx"; the suffix stays last in both.
  const bool stored = Call({{QStringLiteral("cmd"), QStringLiteral("save")},
                            {QStringLiteral("path"), beside},
                            {QStringLiteral("name"), target.fileName()}},
                           answer, fileName, doing);
  // An ok without a file on disk is a failure too. When Call itself failed it has already set the
  // message, so that one is kept and only false is returned.
  if (!stored || !QFileInfo(beside).isFile()) {
    QFile::remove(beside);
    return stored ? Fail(fileName, doing, QStringLiteral("the folder cannot be written")) : false;
  }
  // Both names lie in one folder, so the rename stays within one file system, where POSIX puts the
  // new file in the old one's place in a single step. Until then the old file stands untouched.
  if (std::rename(QFile::encodeName(beside).constData(), QFile::encodeName(target.filePath()).constData()) != 0) {
    QFile::remove(beside);
    return Fail(fileName, doing, QStringLiteral("the file cannot be replaced"));
  }
  // Changed only after the rename, so a failed save leaves the workbook under its former name.
  p_FileName = fileName;
  return true;
}

// A failed call gives an empty list.
QStringList ZuviVeduvSpreadsheetEngine::SheetNames() {
  QJsonObject answer;
  if (!Call({{QStringLiteral("cmd"), QStringLiteral("sheets")}}, answer, p_FileName, QStringLiteral("read the sheets of")))
    return {};
  QStringList names;
  for (const QJsonValue& v : answer.value(QStringLiteral("sheets")).toArray()) names << v.toString();
  return names;
}

// Each count is a round trip to the office, so a loop should take it once beforehand. A failed
// call counts as 0.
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

// Both corners belong to the block, so a single cell has top equal to bottom and left equal to
// right. The answer has two parts: the rows with each cell's text, formula and number flag, and
// the looks, rectangles of shared formatting that are laid over those cells afterwards.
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
    for (const QJsonValue& value : row.toArray()) {
      // An array that is too short still gives a cell: QJsonArray::at past the end returns an
      // undefined value, which turns into empty text or false.
      const QJsonArray cell = value.toArray();
      ZuviVeduvSheetCell c;
      c.text = cell.at(0).toString();
      c.formula = cell.at(1).toString();
      c.number = cell.at(2).toBool();
      cells.append(c);
    }
    rows.append(cells);
  }
  // Each stretch of one look covers its cells of the block.
  for (const QJsonValue& value : answer.value(QStringLiteral("looks")).toArray()) {
    const QJsonArray stretch = value.toArray();
    const QJsonObject look = stretch.at(4).toObject();
    // A stretch is top, left, bottom, right and look, counted within the block with both ends
    // included, and cut to the cells received. In a block of 2 by 2, a stretch of 0, 1, 1, 2
    // reaches only the second column, two cells in all.
    const int r0 = std::max(0, stretch.at(0).toInt()), c0 = std::max(0, stretch.at(1).toInt());
    for (int r = r0; r <= stretch.at(2).toInt() && r < rows.size(); ++r)
      for (int c = c0; c <= stretch.at(3).toInt() && c < rows[r].size(); ++c) {
        ZuviVeduvSheetCell& cell = rows[r][c];
        cell.bold = look.value(QStringLiteral("bold")).toBool();
        cell.italic = look.value(QStringLiteral("italic")).toBool();
        cell.underline = look.value(QStringLiteral("underline")).toBool();
        // Without a colour in the look, text and fill get -1, which is no RGB value.
        cell.color = look.value(QStringLiteral("color")).toInt(-1);
        cell.fill = look.value(QStringLiteral("fill")).toInt(-1);
        cell.hAlign = look.value(QStringLiteral("hAlign")).toInt(0);
        cell.fontName = look.value(QStringLiteral("font")).toString();
        const double scale = look.value(QStringLiteral("scale")).toDouble(0);
        // A scale that is missing, negative or not finite ends as 0, so a value above 0 can be
        // used as it is.
        cell.fontScale = std::isfinite(scale) && scale > 0 ? scale : 0;
        const QJsonArray sides = look.value(QStringLiteral("borders")).toArray();
        // Fills all four sides even when the answer has fewer: a missing one gets style 0 and
        // colour -1. Styles are held within 0 to 13, so 20 becomes 13.
        for (int k = 0; k < 4; ++k) {
          const QJsonArray side = sides.at(k).toArray();
          cell.borderStyle[size_t(k)] = std::clamp(side.at(0).toInt(0), 0, 13);
          cell.borderColor[size_t(k)] = side.at(1).toInt(-1);
        }
      }
  }
  return rows;
}

QList<QRect> ZuviVeduvSpreadsheetEngine::MergedAreas(int sheet, int rows, int columns) {
  QJsonObject answer;
  // An empty area is settled before Call, without a round trip and without setting a message.
  if (rows <= 0 || columns <= 0 ||
      !Call({{QStringLiteral("cmd"), QStringLiteral("merges")},
             {QStringLiteral("sheet"), sheet},
             {QStringLiteral("rows"), rows},
             {QStringLiteral("columns"), columns}},
            answer, p_FileName, QStringLiteral("read the merged cells of")))
    return {};
  QList<QRect> areas;
  for (const QJsonValue& value : answer.value(QStringLiteral("merges")).toArray()) {
    const QJsonArray a = value.toArray();
    const int top = a.at(0).toInt(-1), left = a.at(1).toInt(-1), bottom = a.at(2).toInt(-1), right = a.at(3).toInt(-1);
    // Missing numbers were read as -1 and drop out here, together with areas whose ends are the
    // wrong way round.
    if (top < 0 || left < 0 || bottom < top || right < left) continue;
    // A QRect made from two points includes both, with columns as x and rows as y: rows 2 to 3 and
    // columns 1 to 4 give left 1, top 2, width 4 and height 2.
    areas << QRect(QPoint(left, top), QPoint(right, bottom));
  }
  return areas;
}

// A failed read gives a default cell, just as an answer without cells does.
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

// Sends the path of a file and uses neither p_Open nor p_FileName, so no workbook has to be open
// here first.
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

namespace {
// Colours travel to the office as RGB, automatic as -1.
int OfficeColor(int index) {
  const QList<QColor>& palette = DefaultWorkbookPalette();
  // Index 0 and indexes beyond the palette go out as automatic. The mask takes off the alpha byte
  // at the top: 0xFFFF0000 becomes 0xFF0000, which stays positive as an int.
  return index > 0 && index < palette.size() ? static_cast<int>(palette[index].rgb() & 0xFFFFFF) : -1;
}
// The way back goes by the nearest colour, so an RGB value outside the palette returns as its
// closest entry. A negative one gives 0, which OfficeColor sends as -1 again.
int PaletteIndex(int rgb) {
  return rgb < 0 ? 0 : NearestWorkbookColorIndex(DefaultWorkbookPalette(), QColor::fromRgb(static_cast<QRgb>(rgb)));
}
QJsonObject BorderJson(const ZuviVeduvCellBorder& b) {
  return {{QStringLiteral("style"), b.style}, {QStringLiteral("color"), OfficeColor(b.colorIndex)}};
}
ZuviVeduvCellBorder BorderOf(const QJsonValue& v) {
  const QJsonObject o = v.toObject();
  // A missing border reads as style 0 with colour index 0, and a style outside 0 to 13 also
  // becomes 0 instead of the nearest limit.
  const int style = o.value(QStringLiteral("style")).toInt();
  return {style >= 0 && style <= 13 ? style : 0, PaletteIndex(o.value(QStringLiteral("color")).toInt(-1))};
}
// A request about one cell of a sheet.
QJsonObject CellRequest(const char* cmd, int sheet, int row, int column) {
  return {{QStringLiteral("cmd"), QLatin1String(cmd)},
          {QStringLiteral("sheet"), sheet},
          {QStringLiteral("row"), row},
          {QStringLiteral("col"), column}};
}
// The words are part of the request's format. A target other than Row or Column is sent as a
// single cell.
const char* TargetName(ZuviVeduvFormatTarget target) {
  switch (target) {
    case ZuviVeduvFormatTarget::Row:
      return "row";
    case ZuviVeduvFormatTarget::Column:
      return "col";
    default:
      return "cell";
  }
}
}  // namespace

namespace {
// The keys have to match those FormatOf reads, so a new field of the record needs a line in both
// functions.
QJsonObject FormatJson(const ZuviVeduvCellFormatRecord& f) {
  return {{QStringLiteral("fontName"), f.fontName},
          {QStringLiteral("fontSize20"), f.fontSize20},
          {QStringLiteral("fontColor"), OfficeColor(f.fontColorIndex)},
          {QStringLiteral("fontStyle"), f.fontStyle},
          {QStringLiteral("underline"), f.underline},
          {QStringLiteral("left"), BorderJson(f.left)},
          {QStringLiteral("right"), BorderJson(f.right)},
          {QStringLiteral("top"), BorderJson(f.top)},
          {QStringLiteral("bottom"), BorderJson(f.bottom)},
          {QStringLiteral("diagonal"), BorderJson(f.diagonal)},
          {QStringLiteral("diagonalKind"), f.diagonalKind},
          {QStringLiteral("fillPattern"), f.fillPattern},
          {QStringLiteral("fillForeground"), OfficeColor(f.fillForegroundIndex)},
          {QStringLiteral("fillBackground"), OfficeColor(f.fillBackgroundIndex)},
          {QStringLiteral("hAlign"), f.hAlign},
          {QStringLiteral("vAlign"), f.vAlign},
          {QStringLiteral("wrapText"), f.wrapText},
          {QStringLiteral("shrinkToFit"), f.shrinkToFit},
          {QStringLiteral("rotation"), f.rotation},
          {QStringLiteral("indent"), f.indent},
          {QStringLiteral("locked"), f.locked},
          {QStringLiteral("hidden"), f.hidden},
          {QStringLiteral("numberFormat"), f.numberFormat}};
}

// Starts from a default record and brings the numbers into range before they are stored, so an
// answer with missing or odd values still gives a usable record.
ZuviVeduvCellFormatRecord FormatOf(const QJsonObject& o) {
  ZuviVeduvCellFormatRecord f;
  f.fontName = o.value(QStringLiteral("fontName")).toString(f.fontName);
  // A size outside the record's 16 bits stays the default.
  const int size = o.value(QStringLiteral("fontSize20")).toInt(f.fontSize20);
  if (size > 0 && size <= 0xFFFF) f.fontSize20 = size;
  f.fontColorIndex = PaletteIndex(o.value(QStringLiteral("fontColor")).toInt(-1));
  // The mask lets only these five style bits through and drops others.
  f.fontStyle = o.value(QStringLiteral("fontStyle")).toInt() & (fsb_Bold | fsb_Italic | fsb_StrikeOut | fsb_Superscript | fsb_Subscript);
  f.underline = std::clamp(o.value(QStringLiteral("underline")).toInt(), 0, 4);
  f.left = BorderOf(o.value(QStringLiteral("left")));
  f.right = BorderOf(o.value(QStringLiteral("right")));
  f.top = BorderOf(o.value(QStringLiteral("top")));
  f.bottom = BorderOf(o.value(QStringLiteral("bottom")));
  f.diagonal = BorderOf(o.value(QStringLiteral("diagonal")));
  f.diagonalKind = std::clamp(o.value(QStringLiteral("diagonalKind")).toInt(), 0, 3);
  // A missing pattern counts as 1, not 0, while numbers out of range go to the nearest limit: 25
  // becomes 19.
  f.fillPattern = std::clamp(o.value(QStringLiteral("fillPattern")).toInt(1), 0, 19);
  f.fillForegroundIndex = PaletteIndex(o.value(QStringLiteral("fillForeground")).toInt(-1));
  f.fillBackgroundIndex = PaletteIndex(o.value(QStringLiteral("fillBackground")).toInt(-1));
  f.hAlign = std::clamp(o.value(QStringLiteral("hAlign")).toInt(), 0, 6);
  f.vAlign = std::clamp(o.value(QStringLiteral("vAlign")).toInt(2), 0, 4);
  f.wrapText = o.value(QStringLiteral("wrapText")).toBool();
  f.shrinkToFit = o.value(QStringLiteral("shrinkToFit")).toBool();
  const int rotation = o.value(QStringLiteral("rotation")).toInt();
  // Not clamped like its neighbours, since 255 is a value of its own beside 0 to 180 and clamping
  // would make it 180. Others, such as 200, become 0.
  f.rotation = rotation == 255 || (rotation >= 0 && rotation <= 180) ? rotation : 0;
  f.indent = std::clamp(o.value(QStringLiteral("indent")).toInt(), 0, 250);
  // The one flag here that is true when the answer leaves it out.
  f.locked = o.value(QStringLiteral("locked")).toBool(true);
  f.hidden = o.value(QStringLiteral("hidden")).toBool();
  f.numberFormat = o.value(QStringLiteral("numberFormat")).toString(f.numberFormat);
  return f;
}
}  // namespace

// For requests whose answer is of no interest beyond success; a failure names the current file.
bool ZuviVeduvSpreadsheetEngine::Simple(const QJsonObject& request, const QString& doing) {
  QJsonObject answer;
  return Call(request, answer, p_FileName, doing);
}

// The whole block travels in one request, so a table costs one round trip instead of one for each
// cell through SetCell.
bool ZuviVeduvSpreadsheetEngine::SetCells(int sheet, int row, int column, const QList<QStringList>& rows) {
  QJsonArray block;
  for (const QStringList& texts : rows) block.append(QJsonArray::fromStringList(texts));
  QJsonObject request = CellRequest("setBlock", sheet, row, column);
  request.insert(QStringLiteral("rows"), block);
  return Simple(request, QStringLiteral("write cells of"));
}

bool ZuviVeduvSpreadsheetEngine::UsedSize(int sheet, int& rows, int& columns) {
  QJsonObject answer;
  if (!Call({{QStringLiteral("cmd"), QStringLiteral("used")}, {QStringLiteral("sheet"), sheet}}, answer, p_FileName,
            QStringLiteral("read the cells of")))
    return false;
  // At least one row and one column are reported, also for an answer without numbers. On failure
  // the caller's values stay untouched.
  rows = std::max(1, answer.value(QStringLiteral("rows")).toInt(1));
  columns = std::max(1, answer.value(QStringLiteral("cols")).toInt(1));
  return true;
}

// The flag own comes back beside the record because a record is filled in either way; FormatIndex
// relies on it to give 0 for a cell without a format of its own.
bool ZuviVeduvSpreadsheetEngine::ReadFormat(int sheet, int row, int column, ZuviVeduvCellFormatRecord& record,
                                            bool& own) {
  QJsonObject answer;
  if (!Call(CellRequest("format", sheet, row, column), answer, p_FileName, QStringLiteral("read a cell format of")))
    return false;
  record = FormatOf(answer.value(QStringLiteral("format")).toObject());
  own = answer.value(QStringLiteral("own")).toBool();
  return true;
}

bool ZuviVeduvSpreadsheetEngine::CellFormat(int sheet, int row, int column, ZuviVeduvCellFormatRecord& record) {
  bool own = false;
  return ReadFormat(sheet, row, column, record, own);
}

bool ZuviVeduvSpreadsheetEngine::Apply(int sheet, int row, int column, ZuviVeduvFormatTarget target,
                                       const ZuviVeduvCellFormatRecord* record) {
  QJsonObject request = CellRequest("applyFormat", sheet, row, column);
  request.insert(QStringLiteral("target"), QLatin1String(TargetName(target)));
  // A null record goes out as a JSON null, which is how SetFormatIndex sends index 0, no format of
  // its own.
  request.insert(QStringLiteral("format"), record ? QJsonValue(FormatJson(*record)) : QJsonValue());
  return Simple(request, QStringLiteral("format cells of"));
}

bool ZuviVeduvSpreadsheetEngine::ApplyFormat(int sheet, int row, int column, ZuviVeduvFormatTarget target,
                                             const ZuviVeduvCellFormatRecord& record) {
  return Apply(sheet, row, column, target, &record);
}

// Gives -1 when the cell cannot be read, 0 when it has no format of its own, and otherwise an
// index from 1 up. A format not met before is added to the list, so asking can make the list grow.
int ZuviVeduvSpreadsheetEngine::FormatIndex(int sheet, int row, int column) {
  ZuviVeduvCellFormatRecord record;
  bool own = false;
  if (!ReadFormat(sheet, row, column, record, own)) return -1;
  return own ? AddFormat(record) : 0;
}

// Equal records share an index. The first one added gets 1, adding its equal again gives 1 once
// more, and a different one gets 2. New records go only to the end, so indexes handed out stay
// good until the list is emptied or exchanged with its workbook.
int ZuviVeduvSpreadsheetEngine::AddFormat(const ZuviVeduvCellFormatRecord& record) {
  const auto found = std::find(p_Formats.cbegin(), p_Formats.cend(), record);
  if (found != p_Formats.cend()) return static_cast<int>(found - p_Formats.cbegin()) + 1;
  p_Formats.append(record);
  return static_cast<int>(p_Formats.size());
}

bool ZuviVeduvSpreadsheetEngine::SetFormatIndex(int sheet, int row, int column, ZuviVeduvFormatTarget target,
                                                int index) {
  if (index < 0 || index >= formatCount())
    return Fail(p_FileName, QStringLiteral("format cells of"), QStringLiteral("there is no format %1").arg(index));
  // Indexes count from 1 and list positions from 0, so index 3 takes the record at position 2;
  // index 0 has no record and goes on as null.
  return Apply(sheet, row, column, target, index == 0 ? nullptr : &p_Formats.at(index - 1));
}

bool ZuviVeduvSpreadsheetEngine::AutofitRow(int sheet, int row, double adjust) {
  // The column has no part in fitting a row and goes along as 0, as the row does in AutofitColumn.
  QJsonObject request = CellRequest("autofit", sheet, row, 0);
  request.insert(QStringLiteral("what"), QStringLiteral("row"));
  request.insert(QStringLiteral("adjust"), adjust);
  return Simple(request, QStringLiteral("fit a row of"));
}

bool ZuviVeduvSpreadsheetEngine::AutofitColumn(int sheet, int column, double adjust) {
  QJsonObject request = CellRequest("autofit", sheet, 0, column);
  request.insert(QStringLiteral("what"), QStringLiteral("col"));
  request.insert(QStringLiteral("adjust"), adjust);
  return Simple(request, QStringLiteral("fit a column of"));
}

// Unlike the two methods above, the request names no sheet.
bool ZuviVeduvSpreadsheetEngine::AutofitAllRows(double adjust) {
  return Simple({{QStringLiteral("cmd"), QStringLiteral("autofit")},
                 {QStringLiteral("what"), QStringLiteral("all")},
                 {QStringLiteral("adjust"), adjust}},
                QStringLiteral("fit the rows of"));
}

bool ZuviVeduvSpreadsheetEngine::RowHeightAndColumnWidth(int sheet, int row, int column, int& height, int& width) {
  QJsonObject answer;
  if (!Call(CellRequest("size", sheet, row, column), answer, p_FileName, QStringLiteral("read the sizes of")))
    return false;
  // Both are set only after a successful call; a size missing from the answer reads as 0.
  height = answer.value(QStringLiteral("height")).toInt();
  width = answer.value(QStringLiteral("width")).toInt();
  return true;
}
