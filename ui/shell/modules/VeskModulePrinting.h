#pragma once
// Printing a module's own report from its window: the report printer made
// current and checked, the settings set for printing at the printer's
// scale, the module's printing procedure run, and the settings' printing
// flags put back however the procedure ends.
#include <QString>

#include <functional>

#include "VeskReportPage.h"
#include "VeskReportTypes.h"

class QObject;
class QWidget;
class TPrinter;
class TVeskCanvas;
class VeskSystemDataClass;
struct TReportRun;

struct VeskModulePrintRun {
  QObject* owner = nullptr;
  VeskSystemDataClass* settings = nullptr;
  // The global printer unless given.
  TPrinter* printer = nullptr;
  // Proposes the PDF file's name, in the job's folder.
  QString jobName;
};

// The dialog that names the suite's own PDF file: the platform's save
// dialog for PDF files at the proposed path; empty when cancelled. Every
// window asks through ChooseReportPdfFile, so a test replaces the dialog
// alone. Returns the dialog in force before; none puts the platform's back.
using VeskPdfFileDialog =
    std::function<QString(QWidget* owner, const QString& caption, const QString& proposedPath)>;
VeskPdfFileDialog SetVeskPdfFileDialog(VeskPdfFileDialog dialog);
QString ChooseReportPdfFile(QObject* owner, const QString& caption, const QString& proposedPath);
// The proposed path of a report: the job's folder and the name made from
// the job or mark (ProposedPdfFileName).
QString ProposedReportPdfPath(const VeskSystemDataClass& settings, const QString& name);

// Prints to the hard-copy printer (ToPrinter) or to the PDF printer through
// Procedure, which draws on the printer's pages and measures on the canvas
// it is given. The suite's own PDF file is named first (ChooseReportPdfFile). False, after telling the user, when the printer cannot be
// selected or reached (nothing printed, no setting changed).
bool PrintModuleReport(const VeskModulePrintRun& run, bool toPrinter,
                       const std::function<void(TVeskCanvas& measure)>& procedure);

// A module window's own pages printed as one report run: A4 portrait on the
// chosen printer (a printer that cannot be set is told to the user under
// HelpKeyword), the measuring canvas at the page's resolution with the
// system font, Report as the current report type and the page counters
// reset; Draw prints on Run. False when nothing was printed.
bool PrintModulePages(QWidget* owner, VeskSystemDataClass& settings, const QString& name, bool toPrinter,
                      ReportTypeSet report, const QString& helpKeyword, const std::function<void(TReportRun& run)>& draw);

// After the print options closed with OK: whether the selected hard-copy
// printer answers with A4 and the selected PDF printer is there (the
// suite's own PDF file always is), each failure told to the user.
void CheckSelectedPrinters(VeskSystemDataClass& settings, TPrinter& printer);

// ---- printing the whole job from the suite ----
class VeskJobRoadClass;
class VeskModelClass;
class VeskObjectClass;

// Opens the print window on the job modally: what its last print did. The
// report windows register it.
using VeskPrintReportsDialogRunner = std::function<TReportPrintOutcome(QWidget* owner, VeskObjectClass* job,
                                                                       VeskModelClass* model, VeskSystemDataClass* settings)>;
void SetVeskPrintReportsDialog(VeskPrintReportsDialogRunner runner);
bool HasVeskPrintReportsDialog();

// The viewers of the job's own schedules, which the window library
// supplies; kind -1 the revisions, 0, 1 and 2 the timber, steel and
// concrete treatments. Shown modally; false when none is registered.
class IVeskJobModel;
using VeskJobScheduleViewerRunner = std::function<void(QWidget* owner, VeskObjectClass* job, IVeskJobModel* model,
                                                       VeskSystemDataClass* settings, int kind)>;
void SetVeskJobScheduleViewer(VeskJobScheduleViewerRunner runner);
bool HasVeskJobScheduleViewer();
bool RunVeskJobScheduleViewer(QWidget* owner, VeskObjectClass* job, IVeskJobModel* model,
                              VeskSystemDataClass* settings, int kind);

// The repair of missing library data offered before the whole job prints:
// whether a module (VeskJobModuleSet) has its repair form, and the run of
// the repair sequence (false when the user cancelled it). The missing-data
// forms register it.
struct VeskMissingDataRepair {
  std::function<bool(int module)> hasForm;
  std::function<bool(QWidget* owner, VeskJobRoadClass& road)> run;
};
void SetVeskMissingDataRepair(VeskMissingDataRepair repair);
// The sequence over the road's job model, as a module window offers it
// after a job opened: true when it ran and closed with OK; false on Cancel
// or without the forms.
bool RunVeskMissingDataRepair(QWidget* owner, VeskJobRoadClass& road);
bool HasVeskMissingDataRepair();

// The suite's print command: offers the repair of missing library data and
// refuses a job whose missing data no form can repair (naming the
// module), calculates every module that has members (a mark that cannot
// be designed prints as not designed; only Cancel of the calculation
// stops) and shows the print window. It writes no file of the job: an edit
// not yet saved stays for the user's save. What the window's print did
// (windowOpened false when it stopped early).
TReportPrintOutcome PrintWholeJob(QWidget* owner, VeskJobRoadClass& road);
