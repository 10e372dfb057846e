#pragma once
// The office without a window that the spreadsheet pictures and the
// spreadsheet engine drive through our own UNO scripts: its programs, a
// private profile and temporary folder, and a pipe of its own, started with
// an argument list (never a shell). One office serves the whole process
// (SharedOffice): each start costs seconds, a first one on a slow machine a
// minute or more.
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>

#include <functional>

// Every call to the office ends within this.
constexpr int kOfficeLimitMs = 60000;
// How long a start may take: the first start of a process makes the
// office's profile and reads the office from disk, and on two busy cores
// that has outlasted the minute a call may take.
constexpr int kOfficeStartLimitMs = 120000;

// The office's own binary, or nothing.
QString OfficeProgram();
// The Python the bridge is built for, or nothing.
QString OfficePythonProgram();
bool OfficeUnoInstalled();
// One of our scripts copied out of the program into folder; its path or
// nothing.
QString CopyOfficeScript(const QString& name, const QString& folder);
// Asked to end, then killed.
void StopOfficeProcess(QProcess& process);

class TZuviVeduvOfficeProcess {
 public:
  // folder holds the profile and the office's temporary files; it must
  // outlive the process.
  explicit TZuviVeduvOfficeProcess(const QString& folder);
  ~TZuviVeduvOfficeProcess();
  TZuviVeduvOfficeProcess(const TZuviVeduvOfficeProcess&) = delete;
  TZuviVeduvOfficeProcess& operator=(const TZuviVeduvOfficeProcess&) = delete;

  // The first start in the folder makes the profile; then the office starts
  // listening on a new pipe. waiting is called about every quarter second
  // while the profile is made. False when the office cannot be run or the
  // profile was not made within limitMs.
  bool Start(int limitMs, const std::function<void()>& waiting = {});
  const QString& folder() const { return p_Folder; }
  const QString& pipe() const { return p_Pipe; }
  QProcessEnvironment environment() const { return p_Environment; }
  // Counts the starts: a script connected to an earlier one must go.
  int generation() const { return p_Generation; }
  // While a script waits for the office: an office that asked for its own
  // restart (a new profile does) is started again, twice at most.
  void KeepUp();
  // Also notices an office that has just died.
  bool running();
  // Whether the office ends within waitMs (at once when it has ended).
  bool endsWithin(int waitMs);
  qint64 processId() const { return p_Office.processId(); }
  // A stalled or dead office is stopped at once; the next start reuses the
  // profile.
  void Stop();

 private:
  QString p_Folder;
  QString p_Pipe;
  QProcessEnvironment p_Environment;
  QProcess p_Office;
  bool p_ProfileMade = false;
  int p_Restarts = 0;
  int p_Generation = 0;
};

// The office this process shares, in a private temporary folder; stopped and
// its folder removed when the process ends. For the user-interface thread
// (or a program's one thread) only.
TZuviVeduvOfficeProcess& SharedOffice();
