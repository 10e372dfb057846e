#pragma once
// The page editor's rules that need no window: how it is opened, page
// names, which settings a page lets change, what its printer and paper
// labels read, whether it can be printed, and the properties editor's tabs
// for an item. The windows only show what these decide.
#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>

#include "VeskReportTypes.h"

class VeskPrinterClass;
class VeskSystemDataCollectionClass;
class ZuviVeduvPageClass;
class ZuviVeduvPageCollectionClass;
class ZuviVeduvPageItemClass;

// ---- opening ----------------------------------------------------------------

enum class PageEditorOpening { Library, ExtraForms, PrintPreview, ReportsPreview };

struct PageEditorOpeningRow {
  PageEditorOpening opening;
  bool frontModelCurrent;  // the front model is the job model's current model
  bool printPreview;
  bool printReports;
  bool applicationName;  // the opener gives its application name
  bool editing;          // pages are edited, not only viewed one at a time
};

// The four ways the editor is opened, one row each.
const QList<PageEditorOpeningRow>& PageEditorOpenings();
// The row of the editor's switches; a preview without the front model or
// an edit of a module's pages with the front model current fall to the
// nearest row (the switches decide).
const PageEditorOpeningRow& PageEditorOpeningOf(bool frontModelCurrent, bool printPreview, bool printReports);

// ---- pages --------------------------------------------------------------------

// Why a typed page name cannot be taken (empty when it can): empty, or the
// name of another page of the collection in any letter case.
QString PageNameRefusal(const ZuviVeduvPageCollectionClass& pages, const QString& name,
                        const ZuviVeduvPageClass* except = nullptr);
// The report type a new page takes from the opener's application name.
ReportTypeSet ReportTypeOfApplication(const QString& applicationName);

// ---- the settings panel -------------------------------------------------------

struct PageSettingsEnabling {
  bool drawBorder = false, drawPrintingBorder = false, showFieldNames = false, showPrintableArea = false,
       snapToGrid = false, useAsBorder = false, printAsNewPage = false, printToNewPDF = false,
       printAsAssigned = false, printToComps = false, printer = false, paper = false, orientation = false,
       margins = false;
};
// No page counts as locked.
PageSettingsEnabling PageSettingsEnablingOf(const ZuviVeduvPageClass* page, bool frontModelCurrent);

// The printer entry of the settings a page prints on: for "Default Printer"
// the one named like the printer unit's current printer.
VeskPrinterClass* PagePrinterEntry(const VeskSystemDataCollectionClass* printers, const QString& pagePrinter,
                                   const QString& currentPrinter);
bool IsDefaultPrinterName(const QString& name);
inline constexpr char kDefaultPrinterName[] = "Default Printer";

struct PagePrinterLabels {
  QString printer;  // "Printer", "Printer NOT connected", "Printer NOT found"
  bool printerWarns = false;
  QString paper;  // "Paper size", "Paper size NOT found", "Paper size NOT valid"
  bool paperWarns = false;
  QStringList papers;  // the paper list's items
  int paperIndex = -1;  // the page's paper among them, or -1
  QString paperText;    // what the paper list shows
};
PagePrinterLabels PagePrinterLabelsOf(const VeskSystemDataCollectionClass* printers, const QString& pagePrinter,
                                      const QString& pagePaper, const QString& currentPrinter);
// Why the page cannot be printed (empty when it can).
QString PagePrintRefusal(const VeskSystemDataCollectionClass* printers, const QString& pagePrinter,
                         const QString& pagePaper, const QString& currentPrinter);

// ---- the item properties editor -----------------------------------------------

enum class PagePropertyTab { ColoursAndLines, Text, Spreadsheet, PDF, CAD, Picture, Grid, DataSource, Border };
// The tabs an item shows, in the editor's order.
QList<PagePropertyTab> PagePropertyTabsOf(const ZuviVeduvPageItemClass* item);
// The tab the editor opens on.
PagePropertyTab PagePropertyFirstTab(const ZuviVeduvPageItemClass* item);
QString PagePropertyTabCaption(PagePropertyTab tab);
// The filter of the file-name box on a file tab, as a file dialog's
// entries ("caption (*.ext)"), and the entry chosen first.
struct PageFileFilter {
  QStringList entries;
  int preselected = 0;
};
PageFileFilter PagePropertyFileFilter(PagePropertyTab tab);

// Which rows (or columns) of a text table take the default size at OK:
// all of them, or those the editor added ("Apply to new created").
// existed[i] tells that row i + 1 was there when the editor opened.
QList<int> RowsTakingDefault(const QList<bool>& existed, bool applyToAll);

class ZuviVeduvPageGroupClass;
// Where an item stands under the root: the 1-based place in each group on
// the way. It finds the item again after its page was read back from a
// snapshot, without naming any item.
QList<int> PageItemPath(const ZuviVeduvPageGroupClass* root, const ZuviVeduvPageItemClass* item);
ZuviVeduvPageItemClass* PageItemAtPath(const ZuviVeduvPageGroupClass* root, const QList<int>& path);

// "Save at": a picture's file copied into the data folder under its own
// name. A file of that name there is replaced only when asked to; the item
// may point at the copy only after it was made.
struct PageFileCopy {
  enum Result { Copied, Clash, Failed } result = Failed;
  QString target;
  QString message;  // the reason of a failure
};
PageFileCopy CopyPageFileInto(const QString& source, const QString& folder, bool replace);
// The button is there for a file that exists outside the data folder
// (letter case aside).
bool CanSavePageFileAt(const QString& source, const QString& folder);

// The stored place of the window moved onto the screen's work area (size
// kept): a place left from a wider screen, or the record's default 400
// from the left, would hang off its edge.
QRect PageEditorPlaceOnScreen(QRect wanted, const QRect& work);
