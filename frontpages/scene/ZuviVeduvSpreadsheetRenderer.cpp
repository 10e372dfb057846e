#include "ZuviVeduvSpreadsheetRenderer.h"

#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>
#include <atomic>

#include "VeskMessageDialogs.h"
#include "VeskPDFDocument.h"
#include "ZuviVeduvPreviews.h"

namespace {
constexpr int kSheetLimitMs = 60000;
constexpr double kSheetDpi = 300;

// The office's own binary: the launcher scripts would leave it running when
// stopped.
QString OfficeProgram() {
  const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
  if (soffice.isEmpty()) return {};
  const QFileInfo real(QFileInfo(soffice).canonicalFilePath());
  const QString bin = real.dir().filePath(QStringLiteral("soffice.bin"));
  return QFileInfo(bin).isExecutable() ? bin : real.filePath();
}

// The bridge is built for the system's own Python; another python3 first on
// the path (a user's own build) cannot load it.
QString PythonProgram() {
  const QString system = QStringLiteral("/usr/bin/python3");
  return QFileInfo(system).isExecutable() ? system : QStandardPaths::findExecutable(QStringLiteral("python3"));
}

bool UnoInstalled() {
  for (const QString& dir : {QStringLiteral("/usr/lib/python3/dist-packages"), QStringLiteral("/usr/lib/libreoffice/program")})
    if (QFileInfo::exists(dir + QStringLiteral("/uno.py"))) return true;
  return false;
}

void TellOnceMissing() {
  static std::atomic<bool> told{false};
  if (!told.exchange(true)) ShowMessageDialog(nullptr, nullptr, SpreadsheetRendererMissingMessage());
}

void Stop(QProcess& process) {
  if (process.state() == QProcess::NotRunning) return;
  process.terminate();
  if (!process.waitForFinished(3000)) {
    process.kill();
    process.waitForFinished(3000);
  }
}

QString Flag(bool value) { return value ? QStringLiteral("1") : QStringLiteral("0"); }
}  // namespace

QString SpreadsheetRendererMissingMessage() {
  QStringList missing;
  if (OfficeProgram().isEmpty()) missing << QStringLiteral("libreoffice-calc-nogui");
  if (PythonProgram().isEmpty() || !UnoInstalled()) missing << QStringLiteral("python3-uno");
  return QStringLiteral("Spreadsheet pictures need the package %1; the picture shows its placeholder until it is "
                        "installed.")
      .arg(missing.join(QStringLiteral(" and ")));
}

bool SpreadsheetRendererAvailable() { return !OfficeProgram().isEmpty() && !PythonProgram().isEmpty() && UnoInstalled(); }

namespace {
// One office run in a folder of its own. The exit code of the script, or -1
// when it did not finish; the page's PNG when it gave one.
QByteArray RenderOnce(const QString& fileName, const ZuviVeduvExcelPreviewClass& preview, int& code) {
  code = -1;
  QTemporaryDir work;  // private to this user and this call; removed on return
  if (!work.isValid()) return {};
  const QString script = work.filePath(QStringLiteral("render_sheet.py"));
  if (!QFile::copy(QStringLiteral(":/frontpages/scripts/render_sheet.py"), script)) return {};
  const QString pdf = work.filePath(QStringLiteral("sheet.pdf"));
  const QString pipe = QStringLiteral("zuri_sheet_%1").arg(QRandomGenerator::global()->generate64(), 16, 16, QLatin1Char('0'));

  // The office's own temporary files stay in the private folder too.
  QDir(work.path()).mkdir(QStringLiteral("tmp"));
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("TMPDIR"), work.filePath(QStringLiteral("tmp")));
  QProcess office;
  office.setProcessEnvironment(environment);
  office.setProcessChannelMode(QProcess::MergedChannels);
  office.setStandardOutputFile(QProcess::nullDevice());
  const QStringList officeArguments = {
      QStringLiteral("--headless"), QStringLiteral("--invisible"), QStringLiteral("--nologo"),
      QStringLiteral("--norestore"), QStringLiteral("--nodefault"), QStringLiteral("--nolockcheck"),
      QStringLiteral("-env:UserInstallation=") + QUrl::fromLocalFile(work.filePath(QStringLiteral("profile"))).toString(),
      QStringLiteral("--accept=pipe,name=%1;urp;StarOffice.ComponentContext").arg(pipe)};
  {
    // A new profile is made by a first start that ends at once.
    QProcess first;
    first.setProcessEnvironment(environment);
    first.setStandardOutputFile(QProcess::nullDevice());
    first.setStandardErrorFile(QProcess::nullDevice());
    first.start(OfficeProgram(), QStringList(officeArguments.mid(0, 6))
                                     << officeArguments.at(6) << QStringLiteral("--terminate_after_init"));
    if (!first.waitForFinished(kSheetLimitMs / 2)) Stop(first);
  }
  office.start(OfficeProgram(), officeArguments);
  if (!office.waitForStarted(10000)) return {};

  QProcess python;
  python.setProcessEnvironment(environment);
  python.setProcessChannelMode(QProcess::MergedChannels);
  python.setStandardOutputFile(QProcess::nullDevice());
  python.start(PythonProgram(),
               {script, pipe, QFileInfo(fileName).absoluteFilePath(), pdf, preview.sheetName(),
                Flag(preview.showAllSheets()), Flag(preview.showGrid()), Flag(preview.showHeadings()),
                Flag(preview.hideHeaders()), Flag(preview.hideFooters())});
  QElapsedTimer clock;
  clock.start();
  bool finished = false;
  int restarts = 0;
  if (python.waitForStarted(10000))
    while (!(finished = python.waitForFinished(100)) && clock.elapsed() < kSheetLimitMs) {
      // A new profile makes the office ask for its own restart (code 81),
      // which its launcher would do.
      if ((office.state() == QProcess::NotRunning || office.waitForFinished(0)) && office.exitCode() == 81 &&
          restarts++ < 2)
        office.start(OfficeProgram(), officeArguments);
    }
  code = finished && python.exitStatus() == QProcess::NormalExit ? python.exitCode() : -1;
  Stop(python);
  // The script ends the office; one that hangs is stopped.
  if (!office.waitForFinished(finished ? 10000 : 0)) Stop(office);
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
  // A workbook that cannot be opened or exported fails alike both times.
  if (page.isEmpty() && code != 2 && code != 3) page = RenderOnce(fileName, preview, code);
  if (code == 3) TellOnceMissing();
  return page;
}
