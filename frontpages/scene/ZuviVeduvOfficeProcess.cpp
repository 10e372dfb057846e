/*
 * Finds, starts, watches and stops a windowless office process that scripts reach over a named
 * pipe. Start first makes the profile in a short separate run if this object has not done so yet,
 * then launches the listening process. KeepUp relaunches an office that asked for it, and Stop
 * ends the process but leaves the profile usable. SharedOffice creates one instance on first use
 * and tears it down at exit.
 */
#include "ZuviVeduvOfficeProcess.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

#include <cstdlib>

// The office's own binary: the launcher scripts would leave it running when
// stopped.
QString OfficeProgram() {
  const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
  if (soffice.isEmpty()) return {};
  // Links are followed first, since soffice.bin is looked for beside the real launcher:
  // /usr/bin/soffice linked to /usr/lib/libreoffice/program/soffice leads to that program folder.
  // Without an executable there, the launcher itself is returned.
  const QFileInfo real(QFileInfo(soffice).canonicalFilePath());
  const QString bin = real.dir().filePath(QStringLiteral("soffice.bin"));
  return QFileInfo(bin).isExecutable() ? bin : real.filePath();
}

// The bridge is built for the system's own Python; another python3 first on
// the path (a user's own build) cannot load it.
QString OfficePythonProgram() {
  const QString system = QStringLiteral("/usr/bin/python3");
  return QFileInfo(system).isExecutable() ? system : QStandardPaths::findExecutable(QStringLiteral("python3"));
}

bool OfficeUnoInstalled() {
  for (const QString& dir : {QStringLiteral("/usr/lib/python3/dist-packages"), QStringLiteral("/usr/lib/libreoffice/program")})
    if (QFileInfo::exists(dir + QStringLiteral("/uno.py"))) return true;
  return false;
}

QString CopyOfficeScript(const QString& name, const QString& folder) {
  const QString script = QDir(folder).filePath(name);
  // An earlier copy is reused as it is; QFile::copy does not overwrite and would fail on it.
  if (QFileInfo::exists(script)) return script;
  return QFile::copy(QStringLiteral(":/frontpages/scripts/") + name, script) ? script : QString();
}

// Can block the caller for about six seconds: three after terminate and three more after kill.
void StopOfficeProcess(QProcess& process) {
  if (process.state() == QProcess::NotRunning) return;
  process.terminate();
  if (!process.waitForFinished(3000)) {
    process.kill();
    process.waitForFinished(3000);
  }
}

namespace {
QStringList OfficeArguments(const QString& folder) {
  // The profile is passed as a file URL, the form this option takes. A profile of its own keeps
  // this office from joining one the user already runs.
  return {QStringLiteral("--headless"), QStringLiteral("--invisible"), QStringLiteral("--nologo"),
          QStringLiteral("--norestore"), QStringLiteral("--nodefault"), QStringLiteral("--nolockcheck"),
          QStringLiteral("-env:UserInstallation=") +
              QUrl::fromLocalFile(QDir(folder).filePath(QStringLiteral("profile"))).toString()};
}
}  // namespace

TZuviVeduvOfficeProcess::TZuviVeduvOfficeProcess(const QString& folder) : p_Folder(folder) {
  // The office's own temporary files stay in the private folder too.
  QDir(folder).mkdir(QStringLiteral("tmp"));
  p_Environment = QProcessEnvironment::systemEnvironment();
  p_Environment.insert(QStringLiteral("TMPDIR"), QDir(folder).filePath(QStringLiteral("tmp")));
  p_Office.setProcessEnvironment(p_Environment);
  // Merging sends the error output along with the standard output to the null device, so nothing
  // piles up unread in QProcess.
  p_Office.setProcessChannelMode(QProcess::MergedChannels);
  p_Office.setStandardOutputFile(QProcess::nullDevice());
}

TZuviVeduvOfficeProcess::~TZuviVeduvOfficeProcess() { StopOfficeProcess(p_Office); }

bool TZuviVeduvOfficeProcess::Start(int limitMs, const std::function<void()>& waiting) {
  const QString program = OfficeProgram();
  if (program.isEmpty()) return false;
  // A QProcess cannot be started while it runs, and two offices must not share the profile.
  StopOfficeProcess(p_Office);
  const QStringList arguments = OfficeArguments(p_Folder);
  if (!p_ProfileMade) {
    // A new profile is made by a first start that ends at once; one cut
    // short is made again next time.
    const QDeadlineTimer deadline(limitMs);
    // limitMs covers this first run only; the launch further down has its own ten-second wait.
    QProcess first;
    first.setProcessEnvironment(p_Environment);
    first.setStandardOutputFile(QProcess::nullDevice());
    first.setStandardErrorFile(QProcess::nullDevice());
    first.start(program, QStringList(arguments) << QStringLiteral("--terminate_after_init"));
    bool ended = first.waitForStarted(10000);
    while (ended && !first.waitForFinished(250)) {
      // waitForFinished also returns false for a process that has already ended, so without this
      // test the loop would run on to the deadline.
      if (first.state() == QProcess::NotRunning) break;
      if (waiting) waiting();
      if (deadline.hasExpired()) ended = false;
    }
    // Any normal exit counts as a made profile, whatever its code. A failed start, a crash or an
    // overrun removes the folder, and p_ProfileMade stays false.
    if (!ended || first.exitStatus() != QProcess::NormalExit) {
      StopOfficeProcess(first);
      QDir(QDir(p_Folder).filePath(QStringLiteral("profile"))).removeRecursively();
      return false;
    }
    p_ProfileMade = true;
  }
  // 64 random bits, padded to 16 hex digits (1 gives fifteen zeros and a 1), keep the names of
  // different starts apart.
  p_Pipe = QStringLiteral("zuri_sheet_%1").arg(QRandomGenerator::global()->generate64(), 16, 16, QLatin1Char('0'));
  p_Restarts = 0;
  ++p_Generation;
  p_Office.start(program, QStringList(arguments)
                              << QStringLiteral("--accept=pipe,name=%1;urp;StarOffice.ComponentContext").arg(p_Pipe));
  // True means that the process was launched, not that it already listens on the pipe.
  return p_Office.waitForStarted(10000);
}

void TZuviVeduvOfficeProcess::KeepUp() {
  // waitForFinished(0) notices an exit without an event loop. The counter is reached only for exit
  // code 81: 0 and 1 pass, 2 does not. The same arguments are used again, so the pipe name and
  // generation still hold for a waiting script.
  if ((p_Office.state() == QProcess::NotRunning || p_Office.waitForFinished(0)) && p_Office.exitCode() == 81 &&
      p_Restarts++ < 2)
    p_Office.start(p_Office.program(), p_Office.arguments());
}

bool TZuviVeduvOfficeProcess::running() {
  return p_Office.state() != QProcess::NotRunning && !p_Office.waitForFinished(0);
}

bool TZuviVeduvOfficeProcess::endsWithin(int waitMs) {
  return p_Office.state() == QProcess::NotRunning || p_Office.waitForFinished(waitMs);
}

void TZuviVeduvOfficeProcess::Stop() {
  if (p_Office.state() == QProcess::NotRunning) return;
  // Asking a stalled office to end only waits for nothing.
  p_Office.kill();
  p_Office.waitForFinished(3000);
}

namespace {
// The member order matters: office is built from the folder's path and is destroyed first, so the
// process has been stopped before its folder is removed.
struct SharedOfficeFolder {
  QTemporaryDir folder;  // private to this user and this process
  TZuviVeduvOfficeProcess office{folder.path()};
};
SharedOfficeFolder* g_SharedOffice = nullptr;
void EndSharedOffice() {
  delete g_SharedOffice;
  g_SharedOffice = nullptr;
}
}  // namespace

TZuviVeduvOfficeProcess& SharedOffice() {
  if (!g_SharedOffice) {
    g_SharedOffice = new SharedOfficeFolder;
    // Qt's own state outlives this handler: it was made before.
    std::atexit(EndSharedOffice);
  }
  return g_SharedOffice->office;
}
