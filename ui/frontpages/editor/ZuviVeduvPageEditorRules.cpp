#include "ZuviVeduvPageEditorRules.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <QImageReader>

#include "VeskCADData.h"
#include "VeskClassRegistry.h"
#include "VeskFileUtils.h"
#include "VeskPrinterSettings.h"
#include "VeskSystemDataCollection.h"
#include "ZuviVeduvPage.h"
#include "ZuviVeduvPageCollection.h"
#include "ZuviVeduvPageGroup.h"
#include "ZuviVeduvPageImage.h"
#include "ZuviVeduvPageRectangle.h"
#include "ZuviVeduvPageTable.h"
#include "ZuviVeduvPageText.h"

// ---- opening ----------------------------------------------------------------

const QList<PageEditorOpeningRow>& PageEditorOpenings() {
  using O = PageEditorOpening;
  static const QList<PageEditorOpeningRow> rows = {
      // opening           front  preview reports app    editing
      {O::Library, true, false, false, false, true},
      {O::PrintPreview, true, true, false, false, false},
      {O::ExtraForms, false, false, false, true, true},
      {O::ReportsPreview, false, true, true, false, false},
  };
  return rows;
}

const PageEditorOpeningRow& PageEditorOpeningOf(bool frontModelCurrent, bool printPreview, bool printReports) {
  const QList<PageEditorOpeningRow>& rows = PageEditorOpenings();
  for (const PageEditorOpeningRow& row : rows)
    if (row.frontModelCurrent == frontModelCurrent && row.printPreview == printPreview &&
        row.printReports == (printPreview && printReports))
      return row;
  // The reports' preview may run on the front model too; the switches
  // decide how the pages are shown.
  for (const PageEditorOpeningRow& row : rows)
    if (row.printPreview == printPreview && row.printReports == (printPreview && printReports)) return row;
  return rows.first();
}

// ---- pages --------------------------------------------------------------------

QString PageNameRefusal(const ZuviVeduvPageCollectionClass& pages, const QString& name,
                        const ZuviVeduvPageClass* except) {
  if (name.trimmed().isEmpty()) return QStringLiteral("No vp form name has been entered");
  if (pages.PageNameAlreadyExists(name, except))
    return QStringLiteral("The vp form name '%1' already exists.").arg(name);
  return {};
}

ReportTypeSet ReportTypeOfApplication(const QString& applicationName) {
  static const struct {
    const char16_t* name;
    ReportTypeSet type;
  } kTypes[] = {{u"VIVIdavi", rt_Wind},
                {u"VESKload", rt_Load},
                {u"VESKcomp", rt_Comp},
                {u"DODEdizu", rt_Foot},
                {u"VESKbracing", rt_Bracing}};
  for (const auto& t : kTypes)
    if (VeskSameText(applicationName, QStringView(t.name))) return t.type;
  return rt_STD;
}

// ---- the settings panel -------------------------------------------------------

PageSettingsEnabling PageSettingsEnablingOf(const ZuviVeduvPageClass* page, bool frontModelCurrent) {
  PageSettingsEnabling e;
  const bool open = page && !page->locked();
  e.drawBorder = e.snapToGrid = e.printAsNewPage = e.printer = e.paper = e.orientation = e.margins = open;
  e.useAsBorder = e.printToNewPDF = e.printAsAssigned = open && frontModelCurrent;
  e.printToComps = open && !frontModelCurrent;
  // What the view shows may change on a locked page too.
  e.drawPrintingBorder = page && !page->pageData()->pageData.UseAsBorder;
  e.showFieldNames = e.showPrintableArea = page != nullptr;
  return e;
}

bool IsDefaultPrinterName(const QString& name) { return VeskSameText(name, QString::fromLatin1(kDefaultPrinterName)); }

VeskPrinterClass* PagePrinterEntry(const VeskSystemDataCollectionClass* printers, const QString& pagePrinter,
                                   const QString& currentPrinter) {
  if (!printers) return nullptr;
  return printers->GetPrinterByName(IsDefaultPrinterName(pagePrinter) ? currentPrinter : pagePrinter);
}

PagePrinterLabels PagePrinterLabelsOf(const VeskSystemDataCollectionClass* printers, const QString& pagePrinter,
                                      const QString& pagePaper, const QString& currentPrinter) {
  PagePrinterLabels l;
  l.paperText = pagePaper;
  const VeskPrinterClass* entry = PagePrinterEntry(printers, pagePrinter, currentPrinter);
  if (!entry) {
    l.printer = QStringLiteral("Printer NOT found");
    l.printerWarns = true;
    l.paper = QStringLiteral("Paper size NOT valid");
    l.paperWarns = true;
    return l;
  }
  l.printer = entry->isConnected() ? QStringLiteral("Printer") : QStringLiteral("Printer NOT connected");
  l.printerWarns = !entry->isConnected();
  for (int i = 1; i <= entry->numberOfPaperSizes(); ++i) {
    const QString paper = entry->GetPaperSize(i)->name();
    if (l.paperIndex < 0 && paper == pagePaper) l.paperIndex = l.papers.size();
    l.papers << paper;
  }
  l.paper = l.paperIndex < 0 ? QStringLiteral("Paper size NOT found") : QStringLiteral("Paper size");
  l.paperWarns = l.paperIndex < 0;
  return l;
}

QString PagePrintRefusal(const VeskSystemDataCollectionClass* printers, const QString& pagePrinter,
                         const QString& pagePaper, const QString& currentPrinter) {
  const VeskPrinterClass* entry = PagePrinterEntry(printers, pagePrinter, currentPrinter);
  if (!entry) return QStringLiteral("Cannot find printer \"%1\"").arg(pagePrinter);
  if (!entry->GetPaperSizeByName(pagePaper)) return QStringLiteral("Selected paper size is not valid.");
  if (!entry->isConnected()) return QStringLiteral("Printer \"%1\" not connected").arg(currentPrinter);
  return {};
}

// ---- the item properties editor -----------------------------------------------

QList<PagePropertyTab> PagePropertyTabsOf(const ZuviVeduvPageItemClass* item) {
  using T = PagePropertyTab;
  QList<T> tabs;
  if (!item) return tabs;
  const bool line = dynamic_cast<const ZuviVeduvPageLineClass*>(item);
  const bool rect = dynamic_cast<const ZuviVeduvPageRectangleClass*>(item);
  const bool table = dynamic_cast<const ZuviVeduvPageCommonTableClass*>(item);
  const bool text = dynamic_cast<const ZuviVeduvPageTextLineGroupClass*>(item);
  const bool image = dynamic_cast<const ZuviVeduvPageImageClass*>(item);
  const bool excel = dynamic_cast<const ZuviVeduvPageExcelImageClass*>(item);
  const bool pdf = dynamic_cast<const ZuviVeduvPagePDFImageClass*>(item);
  const bool cad = dynamic_cast<const ZuviVeduvPageCADImageClass*>(item);
  if (line || table || rect) tabs << T::ColoursAndLines;
  if (text || table) tabs << T::Text;
  if (excel) tabs << T::Spreadsheet;
  if (pdf) tabs << T::PDF;
  if (cad) tabs << T::CAD;
  if (image && !excel && !pdf && !cad) tabs << T::Picture;
  if (dynamic_cast<const ZuviVeduvPageTextTableClass*>(item)) tabs << T::Grid;
  if (dynamic_cast<const ZuviVeduvPageTableClass*>(item)) tabs << T::DataSource;
  if (text || image || table) tabs << T::Border;
  return tabs;
}

PagePropertyTab PagePropertyFirstTab(const ZuviVeduvPageItemClass* item) {
  using T = PagePropertyTab;
  const QList<T> tabs = PagePropertyTabsOf(item);
  // A table opens on what sets it apart; any other item on its first tab.
  for (T special : {T::DataSource, T::Grid})
    if (tabs.contains(special)) return special;
  return tabs.isEmpty() ? T::ColoursAndLines : tabs.first();
}

PageFileFilter PagePropertyFileFilter(PagePropertyTab tab) {
  switch (tab) {
    case PagePropertyTab::Spreadsheet:
      return {{QStringLiteral("All files (*.*)"), QStringLiteral("Excel Files (*.xls *.xlsx *.xlsb *.xlsm)"),
               QStringLiteral("Xls files (Excel 2003 or older) (*.xls)"),
               QStringLiteral("Xlsx files (Excel 2007 or newer) (*.xlsx)")},
              1};
    case PagePropertyTab::PDF: return {{QStringLiteral("All files (*.*)"), QStringLiteral("Adobe PDF Files (*.pdf)")}, 1};
    case PagePropertyTab::CAD: {
      // The shared list's DXF, DWG, HP-GL/2, CGM and SVG: its PDF and SWF
      // are no CAD pictures.
      PageFileFilter filter;
      for (CADExportTypeSet f : {cet_DXF, cet_DWG, cet_HPGL, cet_CGM, cet_SVG})
        filter.entries << CADFileFilterList().value(int(f)).section(u'|', 0, 0);
      return filter;
    }
    case PagePropertyTab::Picture: {
      QStringList patterns;
      for (const QByteArray& f : QImageReader::supportedImageFormats()) patterns << QStringLiteral("*.") + QString::fromLatin1(f);
      return {{QStringLiteral("Pictures (%1)").arg(patterns.join(u' ')), QStringLiteral("All files (*.*)")}, 0};
    }
    default: return {};
  }
}

QString PagePropertyTabCaption(PagePropertyTab tab) {
  switch (tab) {
    case PagePropertyTab::ColoursAndLines: return QStringLiteral("Colours and lines");
    case PagePropertyTab::Text: return QStringLiteral("Text");
    case PagePropertyTab::Spreadsheet: return QStringLiteral("Spreadsheet");
    case PagePropertyTab::PDF: return QStringLiteral("PDF");
    case PagePropertyTab::CAD: return QStringLiteral("CAD");
    case PagePropertyTab::Picture: return QStringLiteral("Picture");
    case PagePropertyTab::Grid: return QStringLiteral("Grid");
    case PagePropertyTab::DataSource: return QStringLiteral("Data source");
    case PagePropertyTab::Border: return QStringLiteral("Border");
  }
  return {};
}

QList<int> RowsTakingDefault(const QList<bool>& existed, bool applyToAll) {
  QList<int> rows;
  for (int i = 0; i < existed.size(); ++i)
    if (applyToAll || !existed[i]) rows << i + 1;
  return rows;
}

QList<int> PageItemPath(const ZuviVeduvPageGroupClass* root, const ZuviVeduvPageItemClass* item) {
  QList<int> path;
  for (const VeskObjectClass* at = item; at && at != root; at = at->parent()) {
    const auto* group = dynamic_cast<const ZuviVeduvPageGroupClass*>(at->parent());
    if (!group) return {};
    int place = 0;
    for (int i = 1; i <= group->numberOfChildren() && place == 0; ++i)
      if (group->GetChild(i) == at) place = i;
    if (place == 0) return {};
    path.prepend(place);
  }
  return path;
}

ZuviVeduvPageItemClass* PageItemAtPath(const ZuviVeduvPageGroupClass* root, const QList<int>& path) {
  const ZuviVeduvPageGroupClass* group = root;
  ZuviVeduvPageItemClass* item = nullptr;
  for (int place : path) {
    if (!group || place < 1 || place > group->numberOfChildren()) return nullptr;
    item = group->GetChild(place);
    group = dynamic_cast<const ZuviVeduvPageGroupClass*>(item);
  }
  return item;
}

bool CanSavePageFileAt(const QString& source, const QString& folder) {
  const QFileInfo file(source);
  if (source.isEmpty() || !file.isFile() || folder.isEmpty()) return false;
  return QDir::cleanPath(file.absolutePath()).compare(QDir::cleanPath(QDir(folder).absolutePath()),
                                                      Qt::CaseInsensitive) != 0;
}

PageFileCopy CopyPageFileInto(const QString& source, const QString& folder, bool replace) {
  PageFileCopy copy;
  // Only the file's own name goes into the folder: nothing lands elsewhere.
  copy.target = QDir(folder).filePath(QFileInfo(source).fileName());
  if (QFileInfo::exists(copy.target)) {
    if (!replace) {
      copy.result = PageFileCopy::Clash;
      return copy;
    }
  }
  // Written beside the target and moved over it whole, so that a failed
  // copy leaves the file that was there.
  copy.message = CopyFileOver(source, copy.target);
  if (!copy.message.isEmpty()) return copy;
  copy.result = PageFileCopy::Copied;
  return copy;
}

QRect PageEditorPlaceOnScreen(QRect wanted, const QRect& work) {
  if (!work.isValid()) return wanted;
  if (wanted.right() > work.right()) wanted.moveRight(work.right());
  if (wanted.bottom() > work.bottom()) wanted.moveBottom(work.bottom());
  if (wanted.left() < work.left()) wanted.moveLeft(work.left());
  if (wanted.top() < work.top()) wanted.moveTop(work.top());
  return wanted;
}
