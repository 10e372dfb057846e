/*
 * Shows a job schedule as a page picture and sends the same DrawTable to the screen, the printer
 * or a CAD file by giving it different canvases. A screen drawing returns the table's left edge
 * and the width of the drawing area, from which the header sections are sized. A dragged section
 * goes back as a share of that width, and the page is drawn again. The drawings share the flags
 * and counters in the system data, so these are set before a print run and set back before the
 * next screen drawing.
 */
#include "VeskJobScheduleViewer.h"

#include <QApplication>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>
#include <cmath>

#include "VeskFileUtils.h"
#include "VeskJob.h"
#include "VeskMessages.h"
#include "VeskModel.h"
#include "VeskModulePrinting.h"
#include "VeskPageBorder.h"
#include "VeskPrinters.h"
#include "VeskReportDispatcher.h"
#include "VeskReportPage.h"
#include "VeskScheduleHeaderEditor.h"
#include "VeskScheduleViewDataEditor.h"
#include "VeskScheduleViewer.h"
#include "VeskSystemCommonData.h"
#include "VeskSystemData.h"
#include "VeskSystemPrintDataEditor.h"
#include "VeskViewData.h"
#include "VeskWindowState.h"

// The empty caption put in front is section 0, the space left of the table. The columns therefore
// start at section 1, the same numbering that fraction() and setFraction() use.
TFormVeskJobScheduleViewer::TFormVeskJobScheduleViewer(QWidget* parent, const QStringList& headerCaptions)
    : TFormVeskSchedulePageViewer(parent, QStringList{QString()} + headerCaptions) {
  auto* row = new QHBoxLayout;
  PanelTopLayout->addLayout(row);
  auto button = [this, row](const QString& caption, const QString& hint = QString()) {
    auto* b = new QPushButton(caption, PanelTop);
    // A focused auto-default button would take the Enter key in a dialog. With this off, Enter
    // goes to Close, the default button.
    b->setAutoDefault(false);
    if (!hint.isEmpty()) b->setToolTip(hint);
    row->addWidget(b);
    return b;
  };
  btnClose = button(QStringLiteral("&Close"));
  btnClose->setDefault(true);
  btnPrint = button(QStringLiteral("&Print"));
  btnReset = button(QStringLiteral("&Reset"), QStringLiteral("Reset the widths of the schedule columns to the default values."));
  btnOptions = button(QStringLiteral("&Options"));
  btnScheduleHeaders = button(QStringLiteral("H&eaders"));
  btnHelp = button(QStringLiteral("&Help"));
  chbPrintBorder = new QCheckBox(QStringLiteral("Print border around schedule"), PanelTop);
  row->addWidget(chbPrintBorder);
  row->addWidget(new QLabel(QStringLiteral("Save CAD to"), PanelTop));
  edSaveCADTo = new QLineEdit(PanelTop);
  row->addWidget(edSaveCADTo, 1);
  btnSaveAsCAD = button(QStringLiteral("&Save as CAD"),
                        QStringLiteral("Saves the schedule below to a CAD file.  Useful for placing the schedule "
                                       "directly onto working drawings."));

  PrintMenu = new QMenu(this);
  // Has no title until SetPrintEntry gives it one.
  PrintAllMenu = PrintMenu->addMenu(QString());
  ActionPrintAllToPrinter = PrintAllMenu->addAction(QStringLiteral("To printer"));
  // The suite's own PDF file needs no print queue: always offered.
  ActionPrintAllToPDF = PrintAllMenu->addAction(QStringLiteral("To PDF"));
  PrintMenu->addSeparator();
  QAction* printOptions = PrintMenu->addAction(QStringLiteral("Print options..."));
  connect(ActionPrintAllToPrinter, &QAction::triggered, this, [this] { PrintTable(true); });
  connect(ActionPrintAllToPDF, &QAction::triggered, this, [this] { PrintTable(false); });
  connect(printOptions, &QAction::triggered, this, &TFormVeskJobScheduleViewer::MenuItemPrintOptionsClick);

  SaveAsCADMenu = new QMenu(this);
  AddCADFormatActions(SaveAsCADMenu->addMenu(QStringLiteral("Save schedule as")),
                      [this](CADExportTypeSet format) { SaveCurrentAs(format); });

  connect(btnClose, &QPushButton::clicked, this, &QDialog::accept);
  connect(btnPrint, &QPushButton::clicked, this, [this] { PrintMenu->popup(QCursor::pos()); });
  connect(btnReset, &QPushButton::clicked, this, &TFormVeskJobScheduleViewer::btnResetClick);
  connect(btnOptions, &QPushButton::clicked, this, &TFormVeskJobScheduleViewer::btnOptionsClick);
  connect(btnScheduleHeaders, &QPushButton::clicked, this, &TFormVeskJobScheduleViewer::btnScheduleHeadersClick);
  connect(btnHelp, &QPushButton::clicked, this, [this] { OpenEditorHelp(helpKeyword); });
  // clicked comes from the user only, so loading the box with setChecked does not run chbClick.
  connect(chbPrintBorder, &QCheckBox::clicked, this, &TFormVeskJobScheduleViewer::chbClick);
  connect(btnSaveAsCAD, &QPushButton::clicked, this, [this] { SaveAsCADMenu->popup(QCursor::pos()); });
}

void TFormVeskJobScheduleViewer::SetPrintEntry(const QString& caption) { PrintAllMenu->setTitle(caption); }

VeskApplicationSettingsClass* TFormVeskJobScheduleViewer::GetScheduleWindowSettings() {
  VeskScheduleSystemDataClass* schedule = scheduleSettings();
  return schedule ? schedule->applicationSettings() : nullptr;
}

void TFormVeskJobScheduleViewer::InitialiseControls() {
  TFormVeskSchedulePageViewer::InitialiseControls();
  p_RefreshLock = true;
  if (VeskSystemDataClass* s = veskSystemData()) {
    // A4 portrait in millimetres, the same proportion RefreshView gives the page picture.
    s->systemData.PrinterPageHeight = 297;
    s->systemData.PrinterPageWidth = 210;
    s->systemData.WarningCount = 0;
    CheckBorderFormMargins(this, nullptr, dynamic_cast<const VeskJobClass*>(veskJob()), *s);
    s->systemData.ShowPageReference = false;
    sbMain->verticalScrollBar()->setSingleStep(std::max(1, int(s->systemData.ScrollIncrementSpeed)));
    // Only a folder that exists is proposed, and it ends in a slash: "C:/Jobs" is shown as
    // "C:/Jobs/". Otherwise the edit is left as it was.
    const QString folder = QFileInfo(s->lastDataPath()).absoluteFilePath();
    if (!s->lastDataPath().isEmpty() && QFileInfo(folder).isDir())
      edSaveCADTo->setText(folder.endsWith(u'/') ? folder : folder + u'/');
    const QSignalBlocker quiet(chbPrintBorder);
    chbPrintBorder->setChecked(s->systemData.PrintBorderAroundSched);
  }
  p_RefreshLock = false;
  RefreshView();
}

// Draws the table on a fresh picture, then sizes the header bar and the picture from the result.
// The first picture is only a guess at the size, one A4 page; the real height is known after
// DrawTable. Without system data or schedule settings the old picture stays.
void TFormVeskJobScheduleViewer::RefreshView() {
  VeskSystemDataClass* s = veskSystemData();
  if (!s || !scheduleSettings()) return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const QSize before = PageBitmap.size();
  // The viewport shrinks when the scroll bar shows, so the bar's width is added back and the page
  // keeps its scale either way. With a bar of 17 pixels, a viewport of 783 beside it and one of
  // 800 without it both give 800. The page is then 800 - 17 - 2 = 781 wide and the picture 1104
  // high.
  const int viewWidth = std::max(100, sbMain->viewport()->width() +
                                          (sbMain->verticalScrollBar()->isVisible() ? ScrollBarWidth() : 0));
  const int c = std::max(50, viewWidth - ScrollBarWidth() - 2);
  PageBitmap = QImage(viewWidth, std::max(1, int(297.0 / 210.0 * c)), QImage::Format_RGB32);
  PageBitmap.fill(Qt::white);
  s->ResetPrintingCounters();
  TJobScheduleResult r;
  {
    // The painter lives in this block so that it has ended before FitPageBitmap works on the
    // picture; an image must not be replaced under an active painter.
    QPainter painter(&PageBitmap);
    TVeskCanvas canvas;
    canvas.Attach(&painter);
    CopySystemFont(*s, canvas);
    canvas.setPixelsPerInch(PagePixelsPerInch());
    TJobScheduleCall call;
    call.canvas = &canvas;
    call.measureCanvas = &DummyCanvas;
    call.settings = s;
    call.job = dynamic_cast<const VeskJobClass*>(veskJob());
    call.model = dynamic_cast<VeskModelClass*>(veskModel());
    TVeskRect cursor;
    cursor.Create(0, 0, c, PageBitmap.height());
    r = DrawTable(call, cursor);
    canvas.Detach();
  }
  // Both values must be stored before SetHeaderWidths, which reads them. hdMainSized later divides
  // by the same width, so a drag is measured against the page on view.
  BorderWidth = r.drawingArea.Right - r.drawingArea.Left;
  TableLeft = r.tableLeft;
  SetHeaderWidths();
  // The picture is never smaller than the viewport. With a viewport 700 high and a margin of 20, a
  // table ending at 1500 gives 1520, and one ending at 300 still gives 720.
  const QSize wanted(std::max(sbMain->viewport()->width(), c),
                     std::max(r.pageBottom, sbMain->viewport()->height()) + pageMargin());
  FitPageBitmap(wanted);
  QApplication::restoreOverrideCursor();
  FinishRefresh(before);
}

void TFormVeskJobScheduleViewer::SetHeaderWidths() {
  VeskScheduleSystemDataClass* schedule = scheduleSettings();
  if (!schedule || !schedule->scheduleViewData()) return;
  // Clamped before the conversion, because a product beyond the range of int would not convert to
  // a meaningful width.
  auto share = [this](double f) { return int(std::lround(std::clamp(BorderWidth * f, -1e9, 1e9))); };
  // Sections are set silently here: a resize reported to hdMainSized would refresh the view and
  // lead back to this method.
  SetSectionSilently(0, TableLeft);
  int used = 0;
  for (int k = 1; k <= numberOfFractions(); ++k) {
    const int w = share(fraction(k));
    SetSectionSilently(k, w);
    used += w;
  }
  // The last section takes the remainder, so rounding gathers there and the header ends where the
  // table does. With an area of 1001, two fractions of 0.25 and a total width of 1.0, the sections
  // are 250, 250 and 1001 - 500 = 501.
  SetSectionSilently(numberOfFractions() + 1, share(schedule->scheduleViewData()->totalWidth()) - used);
}

// Turns a dragged pixel width back into shares of the drawing area, the reverse of
// SetHeaderWidths.
void TFormVeskJobScheduleViewer::hdMainSized(int section, int newWidth) {
  VeskScheduleSystemDataClass* schedule = scheduleSettings();
  if (!schedule || !schedule->scheduleViewData()) return;
  const int last = numberOfFractions() + 1;
  // Before the first drawing there is no area to take shares of.
  if (section >= 1 && section <= last && BorderWidth > 0) {
    // The last section has no fraction of its own; dragging it changes the total width alone.
    if (section < last) setFraction(section, double(newWidth) / BorderWidth);
    int others = 0;
    for (int i = 1; i <= last; ++i)
      if (i != section) others += hdMain->sectionSize(i);
    // The total follows the drag, so the other columns keep their widths and the table grows or
    // shrinks. In an area of 1000, dragging column 1 to 300 beside columns of 200 and 400 stores a
    // fraction of 0.3 and a total of 0.9. Section 0 is left out of the sum.
    schedule->scheduleViewData()->setTotalWidth(double(newWidth + others) / BorderWidth);
  }
  // Runs for section 0 too: it has stored nothing, so the redraw sets it back to TableLeft.
  RefreshView();
}

void TFormVeskJobScheduleViewer::btnResetClick() {
  ResetFractions();
  RefreshView();
}

void TFormVeskJobScheduleViewer::chbClick() {
  VeskSystemDataClass* s = veskSystemData();
  if (!s) return;
  // This flag is the lasting choice. ShowBorder follows it here and is taken from it again after a
  // print run.
  s->systemData.PrintBorderAroundSched = chbPrintBorder->isChecked();
  s->systemData.ShowBorder = chbPrintBorder->isChecked();
  if (chbPrintBorder->isChecked()) {
    // Each margin check starts from a count of zero, as when the viewer opens. With the border off
    // there is nothing to check.
    s->systemData.WarningCount = 0;
    CheckBorderFormMargins(this, nullptr, dynamic_cast<const VeskJobClass*>(veskJob()), *s);
  }
  RefreshView();
}

void TFormVeskJobScheduleViewer::btnOptionsClick() {
  VeskScheduleSystemDataClass* schedule = scheduleSettings();
  if (!schedule) return;
  TFormVeskScheduleViewDataEditor editor(this);
  editor.veskSystemCommonData = schedule;
  editor.scheduleViewData = schedule->scheduleViewData();
  editor.InitialiseData(veskJob(), veskModel(), veskSystemData());
  ShowDimmer();
  const int result = editor.exec();
  // Released before the result is looked at, so the dimmer goes on Cancel as well as on OK.
  ReleaseDimmer();
  if (result == QDialog::Accepted) RefreshView();
}

void TFormVeskJobScheduleViewer::btnScheduleHeadersClick() {
  VeskScheduleSystemDataClass* schedule = scheduleSettings();
  if (!schedule) return;
  TFormVeskScheduleHeaderEditor editor(this);
  editor.scheduleSystemData = schedule;
  editor.InitialiseData(veskJob(), veskModel(), veskSystemData());
  ShowDimmer();
  const int result = editor.exec();
  ReleaseDimmer();
  if (result == QDialog::Accepted) RefreshView();
}

// Prepares the run and leaves the drawing to a callback, which PrintModuleReport gives a canvas
// for measuring. The callback captures locals by reference and so depends on this call still being
// active.
void TFormVeskJobScheduleViewer::PrintTable(bool toPrinter) {
  VeskSystemDataClass* s = veskSystemData();
  if (!s || !scheduleSettings()) return;
  auto& sd = s->systemData;
  VeskModulePrintRun print;
  print.owner = this;
  print.settings = s;
  // A last file name of "House" and the word "Revisions" give "House_Revisions".
  print.jobName = s->lastFileName() + u'_' + CADFileWord();
  PrintModuleReport(print, toPrinter, [&](TVeskCanvas& measure) {
    TPrinter& printer = Printer();
    TDevMode* devMode = nullptr;
    if (!printer.GetDevMode(devMode)) {
      ShowErrorMessage(QStringLiteral("Cannot set printer \"%1\"").arg(GetCurrentPrinterName(printer)));
      return;
    }
    SetDevModeA4Portrait(devMode, sd.PrintDuplex, printer);
    // Text is measured at the printer's resolution and in the system font, so that column widths
    // and line breaks fit the printed page.
    measure.setPixelsPerInch(printer.PixelsPerInchY());
    CopySystemFont(*s, measure);
    s->ResetPrintingCounters();
    sd.PrintingFirstPage = true;
    sd.PrintToDummyCanvas = false;
    sd.PrintToPrinter = true;
    TReportRun run;
    run.printer = &printer;
    run.measureCanvas = &measure;
    run.devMode = devMode;
    run.settings = s;
    run.job = dynamic_cast<const VeskJobClass*>(veskJob());
    run.model = dynamic_cast<VeskModelClass*>(veskModel());
    printer.BeginDocDC(devMode);
    run.canvas = &printer.Canvas();
    // Built from the run, which must be complete by now, its canvas included.
    TJobScheduleCall call = JobScheduleCallOf(run);
    const ReportTypeSet type = reportType();
    // The table calls this when it needs a printer page. It holds the run by reference, which is
    // valid because DrawTable returns before the run goes out of scope.
    call.startPrinterPage = [&run, type](bool landscape) { StartReportPageInLayout(run, type, landscape); };
    TVeskRect cursor = run.PageRect();
    DrawTable(call, cursor);
    printer.EndDoc();
  });
  // Stands outside the callback, so the flags are set back even when it returned early without a
  // device mode. The redraw below must come after them, since it uses the same system data.
  sd.PrintToPrinter = false;
  sd.PixelsPerInch = 1.0;
  sd.ShowBorder = sd.PrintBorderAroundSched;
  RefreshView();
}

// Draws the schedule once into a CAD block and writes it as a single file. The folder, the file
// name and the target are settled first, so that a refusal ends the method before any drawing.
void TFormVeskJobScheduleViewer::SaveCurrentAs(CADExportTypeSet format) {
  VeskSystemDataClass* s = veskSystemData();
  if (!s || !scheduleSettings()) return;
  const QString folder = CADFolderOf(edSaveCADTo->text());
  if (folder.isEmpty()) return;
  const QString extension = GetExportFileExtension(format);
  // No dot is added here; the extension has to bring its own, as ".dxf" would in
  // "House_Revisions.dxf".
  const QString fileName = s->lastFileName() + u'_' + CADFileWord() + extension;
  QString message;
  if (!CheckScheduleCADFileName(fileName, QStringLiteral("File name for ") + scheduleWord(), message)) {
    ShowErrorMessage(message);
    return;
  }
  QString path = folder + fileName;
  // One file is saved per call, so the answer is not carried any further.
  bool yesToAll = false;
  if (AskCADTarget(path, folder, fileName, extension, false, yesToAll) != TCADTarget::Save) {
    ShowInformationMessage(QStringLiteral("No ") + scheduleWord() + QStringLiteral(" have been saved."));
    return;
  }
  // The old file goes only when the new one is written whole.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // Both canvases get the same font and the printer's resolution, to agree with the cursor below,
  // which spans a printer page in pixels.
  CADCanvas.setFont(pbScheduleViewer->font());
  DummyCanvas.setFont(pbScheduleViewer->font());
  CADCanvas.setPixelsPerInch(Printer().PixelsPerInchY());
  DummyCanvas.setPixelsPerInch(Printer().PixelsPerInchY());
  VeskCADDataClass cad(nullptr);
  cad.setFileName(path);
  cad.setExportClass(format);
  cad.setReverseY(true);
  cad.setLayer(cad.CreateAndAddLayer(CADLayerName()));
  // The whole table is collected in one block, so that it can be placed in the drawing as a unit.
  TVeskCADBlock* block = cad.CreateBlock(cad.GetNextBlockName());
  cad.setBlock(block);
  cad.setMainBlock(block);
  TJobScheduleCall call;
  call.canvas = &CADCanvas;
  call.measureCanvas = &DummyCanvas;
  call.CADData = &cad;
  call.settings = s;
  call.job = dynamic_cast<const VeskJobClass*>(veskJob());
  call.model = dynamic_cast<VeskModelClass*>(veskModel());
  TVeskRect cursor;
  // At least 1 by 1, so the area is not empty when the printer reports no page size.
  cursor.Create(0, 0, std::max(1, Printer().PageWidth()), std::max(1, Printer().PageHeight()));
  DrawTable(call, cursor);
  cad.AddBlockEntities(block);
  // Drawing into the block ends here; the next call places the finished block at the origin.
  cad.setBlock(nullptr);
  cad.InsertBlockScaledToSize(block, 0, 0, 0, 0, 0);
  bool saved = true;
  try {
    cad.SaveToFile();
  } catch (const std::exception& e) {
    saved = false;
    // The wait cursor goes before the message opens. Each outcome restores it once, to match the
    // single override above.
    QApplication::restoreOverrideCursor();
    ShowErrorMessage(QStringLiteral("The %1 could not be written to \"%2\".\r\n%3")
                         .arg(scheduleWord().toLower(), path, QString::fromUtf8(e.what())));
  }
  if (saved) {
    QApplication::restoreOverrideCursor();
    ShowInformationMessage(QStringLiteral("All ") + scheduleWord() + QStringLiteral(" have been saved."));
  }
}

void RunJobScheduleViewer(TFormVeskJobScheduleViewer& viewer, VeskObjectClass* job, IVeskJobModel* model,
                          VeskSystemDataClass* settings, bool fromReport, const QString& nothingToPrint) {
  if (!settings) return;
  // The notice counts only when the call comes from the report; opened any other way, the viewer
  // runs even with a notice given.
  if (fromReport && !nothingToPrint.isEmpty()) {
    ShowInformationMessage(nothingToPrint);
    return;
  }
  auto& sd = settings->systemData;
  // Kept so that the flag returns to its earlier value, whichever that was. exec() returns only
  // after the viewer has closed, so the flag holds for the loading and for every redraw in
  // between.
  const bool summary = sd.PrintingJobSummary;
  if (fromReport) sd.PrintingJobSummary = true;
  viewer.InitialiseData(job, model, settings);
  viewer.exec();
  sd.PrintingJobSummary = summary;
}
