#pragma once
// The office without a window that the spreadsheet pictures and the
// spreadsheet engine drive through our own UNO scripts: its programs, a
// private profile and temporary folder inside the caller's folder, and a
// pipe of its own, started with an argument list (never a shell).
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>

// Every call to the office ends within this.
constexpr int kOfficeLimitMs = 60000;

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

  // A fresh profile is made, then the office starts listening.
  bool Start();
  const QString& pipe() const { return p_Pipe; }
  QProcessEnvironment environment() const { return p_Environment; }
  // While a script waits for the office: an office that asked for its own
  // restart (a new profile does) is started again, twice at most.
  void KeepUp();
  // Also notices an office that has just died.
  bool running();
  // Whether the office ends within waitMs (at once when it has ended).
  bool endsWithin(int waitMs);
  qint64 processId() const { return p_Office.processId(); }
  // The script ends the office; one still running after waitMs is stopped.
  void Finish(int waitMs);

 private:
  QString p_Folder;
  QString p_Pipe;
  QProcessEnvironment p_Environment;
  QStringList p_Arguments;
  QProcess p_Office;
  int p_Restarts = 0;
};
