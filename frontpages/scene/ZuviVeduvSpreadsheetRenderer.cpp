#include "ZuviVeduvSpreadsheetRenderer.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <atomic>

#include "VeskMessageDialogs.h"
#include "VeskPDFDocument.h"
#include "ZuviVeduvOfficeProcess.h"
#include "ZuviVeduvPreviews.h"

namespace {
constexpr double kSheetDpi = 300;

void TellOnceMissing() {
  static std::atomic<bool> told{false};
  if (!told.exchange(true)) ShowMessageDialog(nullptr, nullptr, SpreadsheetRendererMissingMessage());
}

QString Flag(bool value) { return value ? QStringLiteral("1") : QStringLiteral("0"); }
}  // namespace

QString SpreadsheetRendererMissingMessage() {
  QStringList missing;
  if (OfficeProgram().isEmpty()) missing << QStringLiteral("libreoffice-calc-nogui");
  if (OfficePythonProgram().isEmpty() || !OfficeUnoInstalled()) missing << QStringLiteral("python3-uno");
  return QStringLiteral("Spreadsheet pictures need the package %1; the picture shows its placeholder until it is "
                        "installed.")
      .arg(missing.join(QStringLiteral(" and ")));
}

bool SpreadsheetRendererAvailable() {
  return !OfficeProgram().isEmpty() && !OfficePythonProgram().isEmpty() && OfficeUnoInstalled();
}

namespace {
// One run of the script on the process's office, in a folder of its own.
// The exit code of the script, or -1 when it did not finish; the page's PNG
// when it gave one.
QByteArray RenderOnce(const QString& fileName, const ZuviVeduvExcelPreviewClass& preview, int& code) {
  code = -1;
  QTemporaryDir work;  // private to this user and this call; removed on return
  if (!work.isValid()) return {};
  const QString script = CopyOfficeScript(QStringLiteral("render_sheet.py"), work.path());
  if (script.isEmpty()) return {};
  const QString pdf = work.filePath(QStringLiteral("sheet.pdf"));
  TZuviVeduvOfficeProcess& office = SharedOffice();
  QElapsedTimer clock;
  clock.start();
  // A start may take its own limit; the export then has the call's.
  const bool fresh = !office.running();
  if (fresh && !office.Start(kOfficeStartLimitMs)) return {};
  const int limitMs = static_cast<int>(clock.elapsed()) + (fresh ? kOfficeStartLimitMs : 0) + kOfficeLimitMs;

  QProcess python;
  python.setProcessEnvironment(office.environment());
  python.setProcessChannelMode(QProcess::MergedChannels);
  python.setStandardOutputFile(QProcess::nullDevice());
  python.start(OfficePythonProgram(),
               {script, office.pipe(), QString::number((limitMs - clock.elapsed() + 999) / 1000),
                QFileInfo(fileName).absoluteFilePath(), pdf, preview.sheetName(), Flag(preview.showAllSheets()),
                Flag(preview.showGrid()), Flag(preview.showHeadings()), Flag(preview.hideHeaders()),
                Flag(preview.hideFooters())});
  bool finished = false;
  if (python.waitForStarted(10000))
    while (!(finished = python.waitForFinished(100)) && clock.elapsed() < limitMs) office.KeepUp();
  code = finished && python.exitStatus() == QProcess::NormalExit ? python.exitCode() : -1;
  StopOfficeProcess(python);
  // An office that did not answer within the limit is stalled.
  if (!finished) office.Stop();
  if (code != 0 || !QFileInfo(pdf).isFile()) return {};

  TVeskPDFDocument document;
  const int page = std::max(1, preview.pageNumber());
  if (!document.LoadFromFile(pdf) || document.pageCount() < page) return {};
  const QImage image = document.RenderPage(page - 1, kSheetDpi);
  document.Close();
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  if (image.isNull() || !image.save(&buffer, "PNG")) return {};
  return bytes;
}
}  // namespace

QByteArray RenderSpreadsheetPage(const QString& fileName, const ZuviVeduvExcelPreviewClass& preview) {
  if (!QFileInfo(fileName).isFile()) return {};
  if (!SpreadsheetRendererAvailable()) {
    TellOnceMissing();
    return {};
  }
  int code = -1;
  QByteArray page = RenderOnce(fileName, preview, code);
  // A fresh profile now and then makes the office restart under the script
  // that has just connected to it, and that run gives nothing: try once more.
  // A workbook that cannot be opened or exported fails alike both times; an
  // office that did not answer in time was stopped and is not waited for
  // again.
  if (page.isEmpty() && code != -1 && code != 2 && code != 3) page = RenderOnce(fileName, preview, code);
  if (code == 3) TellOnceMissing();
  return page;
}
