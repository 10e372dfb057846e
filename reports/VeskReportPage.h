#pragma once
// One print run as the dispatcher and the report drawers share it: the
// printer, the canvas drawn on (the printer's, or the measuring canvas in the
// counting pass), the measuring canvas, the job's device mode, the settings,
// the job, the form pages and the report summary. Every page of a run is
// started through StartReportPage, which counts it and, outside the counting
// pass, turns the printer's page.
#include <QString>
#include <QStringList>
#include <functional>

#include "VeskDesignVerdict.h"
#include "VeskGeometryTypes.h"
#include "VeskReportTypes.h"

struct TDevMode;
class IVeskFormPageSource;
class TPrinter;
class TVeskCanvas;
class VeskJobClass;
class VeskMemberClass;
class VeskModelClass;
class VeskProgressWindow;
class VeskReportSummaryClass;
class VeskReportSummaryItemClass;
class VeskSystemDataClass;

// What a print did, for its caller: whether its pages were printed, and
// what printed in place of a design or a picture. A print that names marks
// not designed has still printed.
struct TReportPrintOutcome {
  // The print window was opened (the suite's print got that far).
  bool windowOpened = false;
  bool printed = false;
  // Printed, and nothing passed over or printed in place of its design.
  bool complete = false;
  // Pages printed, and where: the PDF file or the printer.
  int pages = 0;
  QString to;
  // Each report that printed, with its pages ("VESKcomp - Computations: 6
  // pages").
  QStringList printedItems;
  // "mark: reason" of each mark printed as not designed.
  QStringList notDesigned;
  // What was passed over, each with why.
  QStringList leftOut;
  // The pictures printed as empty boxes.
  QStringList notDrawn;
};
// What a print did, as the user is told it: the pages and where, then the
// marks printed as not designed, the pictures printed as empty boxes and
// what was left out, each named with why.
QString PrintOutcomeText(const TReportPrintOutcome& outcome);
// The same in one line for a status bar: its first line and how many were
// printed as not designed, as empty boxes and left out.
QString PrintOutcomeSummary(const TReportPrintOutcome& outcome);

struct TReportRun {
  TPrinter* printer = nullptr;
  TVeskCanvas* canvas = nullptr;
  TVeskCanvas* measureCanvas = nullptr;
  TDevMode* devMode = nullptr;
  VeskSystemDataClass* settings = nullptr;
  const VeskJobClass* job = nullptr;
  // The job model whose module models the drawers print.
  VeskModelClass* model = nullptr;
  // A module window printing its current mark: only that member prints.
  VeskMemberClass* member = nullptr;
  IVeskFormPageSource* forms = nullptr;
  VeskReportSummaryClass* summary = nullptr;
  VeskProgressWindow* progress = nullptr;
  // What a drawer printed without its calculation ("mark: reason"): the run
  // then is not reported as complete.
  QStringList* notCalculated = nullptr;
  // What a drawer passed over, each with why, and what a drawer printed
  // apart from the main document (a form to its own file or printer): the
  // print closes naming them.
  QStringList* leftOut = nullptr;
  QStringList* printed = nullptr;
  // Asks where a PDF file goes (dialog title, proposed file name, one
  // component); empty: the user cancelled. None: the main report goes to the
  // printer's PDF file as it is set, forms of their own beside it.
  std::function<QString(const QString& title, const QString& proposedName)> chooseFile;
  // The main report's own PDF file is named (asked once per run).
  bool mainPdfNamed = false;
  // Printed to the hard-copy printer, else to the PDF printer.
  bool toHardCopy = false;
  // Cleared by a drawer that passed something over after telling the user:
  // the run is then not reported as complete.
  bool allPrinted = true;
  // Given by a caller that asks what the printing pass did.
  TReportPrintOutcome* outcome = nullptr;

  // The counting pass: pages are counted, nothing reaches the printer.
  bool counting() const;
  // The page rectangle (0, 0, page width, page height) in device pixels:
  // the printer's page, else the canvas's device (a page drawn on screen).
  TVeskRect PageRect() const;
};

// A PDF file name proposed from a job or form name: one file-name component.
QString ProposedPdfFileName(const QString& name);
// A PDF file name in the job's folder (the settings' last data folder); the
// bare name when there is none.
QString JobFolderPdfPath(const VeskSystemDataClass& settings, const QString& fileName);

// Sets the device mode of the next page for the report type: portrait, and
// the paper the type asks for (A4 unless a form's paper is found).
void SetPageForReportType(TReportRun& run, ReportTypeSet reportType);
// Starts the next page: the job's first page is taken as it is; any other
// gets its device mode and, outside the counting pass, a new printer page.
// With count the page counters advance.
void StartReportPage(TReportRun& run, ReportTypeSet reportType, bool count);
// A page of its own layout (landscape when asked): the job's first page,
// begun in the job's layout, is laid out again while it is still blank; any
// other turns with it. Counted.
void StartReportPageInLayout(TReportRun& run, ReportTypeSet reportType, bool landscape);
// A drawer's further page: counted, and a printer page outside the counting
// pass, laid out as the page before.
void StartNextReportPage(TReportRun& run);
// The page's frame: a border form when the settings ask for one and the
// library has one, else the own frame; gives the drawing area.
void DrawReportPageBorder(TReportRun& run, TVeskRect& drawingArea);

// A contents entry of a member printed without its calculation: "not
// designed", the word its page uses.
void MarkEntryNotCalculated(VeskReportSummaryItemClass* entry);
// The closing message's line of a mark not designed: "mark: reason", the
// mark named once where the reason names it already.
QString NotDesignedLine(const QString& mark, const QString& reason);
// A mark printed without its calculation: its contents entry reads "not
// designed" and the run's closing message names it with the reason.
void ReportMarkNotCalculated(TReportRun& run, VeskReportSummaryItemClass* entry, const QString& mark,
                             const QString& reason);
// The contents entry of a mark whose design left checks unmade reads "not
// fully checked", as its page's headline does; any other verdict leaves it.
void MarkEntryVerdict(VeskReportSummaryItemClass* entry, VeskVerdict verdict);
