#pragma once
// Printing a module's own report from its window: the report printer made
// current and checked, the settings set for printing at the printer's
// scale, the module's printing procedure run, and the settings' printing
// flags put back however the procedure ends.
#include <QString>

#include <functional>

class QObject;
class TPrinter;
class TVeskCanvas;
class VeskSystemDataClass;

struct VeskModulePrintRun {
  QObject* owner = nullptr;
  VeskSystemDataClass* settings = nullptr;
  // The global printer unless given.
  TPrinter* printer = nullptr;
  // Names the suite's own PDF file (caption, proposed name); empty: cancelled.
  std::function<QString(const QString& caption, const QString& proposed)> chooseFile;
  QString jobName;
};

// Prints to the hard-copy printer (ToPrinter) or to the PDF printer through
// Procedure, which draws on the printer's pages and measures on the canvas
// it is given. False, after telling the user, when the printer cannot be
// selected or reached (nothing printed, no setting changed).
bool PrintModuleReport(const VeskModulePrintRun& run, bool toPrinter,
                       const std::function<void(TVeskCanvas& measure)>& procedure);

// After the print options closed with OK: whether the selected hard-copy
// printer answers with A4 and the selected PDF printer is there (the
// suite's own PDF file always is), each failure told to the user.
void CheckSelectedPrinters(VeskSystemDataClass& settings, TPrinter& printer);

// ---- printing the whole job from the suite ----
class QWidget;
class VeskJobRoadClass;
class VeskModelClass;
class VeskObjectClass;

// Opens the print window on the job modally; true on OK. The report
// windows register it.
using VeskPrintReportsDialogRunner =
    std::function<bool(QWidget* owner, VeskObjectClass* job, VeskModelClass* model, VeskSystemDataClass* settings)>;
void SetVeskPrintReportsDialog(VeskPrintReportsDialogRunner runner);
bool HasVeskPrintReportsDialog();

// The suite's print command: refuses a job with missing library data
// (naming the module), calculates every module that has members, shows the
// print window, and after OK saves what changed through the job road
// (working folder, validation, commit). False when it stopped early.
bool PrintWholeJob(QWidget* owner, VeskJobRoadClass& road);
