/*
 * Draws one page of the current schedule into a picture, lines the header bar's sections up with
 * its columns, and writes schedules to CAD files through the same drawing hook. Changes to the
 * view end in RefreshView, which makes a new picture, calls DrawSchedulePage and then sets header
 * widths, picture size and buttons from the measures that drawing left behind. Column widths live
 * in the view data as shares of the drawing area, so dragging a section stores a share and
 * redraws. DrawSchedulePage has an empty body here; DrawMemberSchedulePage does the common work
 * around a print function handed to it.
 */
#include "VeskScheduleViewer.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

#include "VeskCommonBaseModel.h"
#include "VeskCommonEditObjectCommand.h"
#include "VeskCompSystemData.h"
#include "VeskFileUtils.h"
#include "VeskFont.h"
#include "VeskJob.h"
#include "VeskMemberSchedule.h"
#include "VeskMessages.h"
#include "VeskModel.h"
#include "VeskPageBorder.h"
#include "VeskReportDispatcher.h"
#include "VeskPrinters.h"
#include "VeskModulePrinting.h"
#include "VeskMemberViewOptionsEditor.h"
#include "VeskScheduleEditor.h"
#include "VeskScheduleNotesEditor.h"
#include "VeskScheduleViewDataEditor.h"
#include "VeskScheduleViewOptionsEditor.h"
#include "VeskSystemData.h"
#include "VeskSystemPrintDataEditor.h"
#include "VeskViewData.h"
#include "VeskWindowState.h"

namespace {

// The one floating view options window of the process.
QPointer<TFormVeskScheduleViewOptionsEditor>& ViewOptions() {
  // The pointer turns null by itself when the window is deleted, so callers test it before use.
  static QPointer<TFormVeskScheduleViewOptionsEditor> editor;
  return editor;
}

QString Underscored(QString text) { return text.replace(u' ', u'_'); }

}  // namespace

// Runs the general file name check first, then refuses what could lead to another folder: "." or
// ".." after trimming, and a slash or backslash anywhere. "a/b" is refused here, while "plan.v2"
// passes this second part.
bool CheckScheduleCADFileName(const QString& name, const QString& what, QString& message) {
  if (!CheckFileName(name, what, message)) return false;
  const QString trimmed = name.trimmed();
  // A name of dots alone would climb out of the folder once joined.
  if (trimmed == QLatin1String(".") || trimmed == QLatin1String("..") || name.contains(u'/') ||
      name.contains(u'\\')) {
    message = u'\'' + name + QStringLiteral("' is not valid ") + what + u'.';
    return false;
  }
  return true;
}

TFormVeskScheduleViewer::TFormVeskScheduleViewer(QWidget* parent)
    : TFormVeskSchedulePageViewer(parent, {QString(), QStringLiteral("Code"), QStringLiteral("Section"),
                                          QStringLiteral("Revision"), QStringLiteral("Size"),
                                          QStringLiteral("Description"), QStringLiteral("Width")}) {
  setObjectName(QStringLiteral("FormVeskScheduleViewer"));
  setWindowTitle(QStringLiteral("Member schedule"));
  helpKeyword = QStringLiteral("ScheduleDisplay");
  setMinimumSize(1200, 740);
  auto* top = PanelTopLayout;
  auto* row1 = new QHBoxLayout;
  auto* row2 = new QHBoxLayout;
  top->addLayout(row1);
  top->addLayout(row2);
  auto button = [this](QHBoxLayout* row, const QString& caption, const QString& hint = QString()) {
    auto* b = new QPushButton(caption, PanelTop);
    // An auto default button takes over Enter while it has the focus; with that off, Enter stays
    // with the default button, Close.
    b->setAutoDefault(false);
    if (!hint.isEmpty()) b->setToolTip(hint);
    row->addWidget(b);
    return b;
  };
  btnClose = button(row1, QStringLiteral("&Close"));
  btnClose->setDefault(true);
  btnPrint = button(row1, QStringLiteral("&Print"));
  btnReset = button(row1, QStringLiteral("&Reset"),
                    QStringLiteral("Reset the widths of the schedule columns to the default values."));
  btnOptions = button(row1, QStringLiteral("&Options"));
  btnView = button(row1, QStringLiteral("&View"), QStringLiteral("View options"));
  btnHelp = button(row1, QStringLiteral("&Help"));
  row1->addWidget(new QLabel(QStringLiteral("Schedule name"), PanelTop));
  edScheduleName = new QLineEdit(PanelTop);
  edScheduleName->setReadOnly(true);
  row1->addWidget(edScheduleName, 1);
  row1->addWidget(new QLabel(QStringLiteral("Save CAD to"), PanelTop));
  edSaveCADTo = new QLineEdit(PanelTop);
  row1->addWidget(edSaveCADTo, 2);
  btnEditScheduleList = button(row1, QStringLiteral("&Edit schedules"), QStringLiteral("Edit schedules list..."));
  btnSaveAsCAD = button(row1, QStringLiteral("&Save as CAD"),
                        QStringLiteral("Saves the schedule below to a CAD file.  Useful for placing the schedule "
                                       "directly onto working drawings."));
  btnPreviousSchedule = button(row2, QStringLiteral("Previous schedule"));
  btnNextSchedule = button(row2, QStringLiteral("Next schedule"));
  btnPreviousPage = button(row2, QStringLiteral("Previous page"));
  btnNextPage = button(row2, QStringLiteral("Next page"));
  lblLegend = new QLabel(QStringLiteral("To modify the X-Section or the notes, place the mouse over the item you wish "
                                        "to modify and press the right mouse button. To modify the column widths move "
                                        "the column seperators below."),
                         PanelTop);
  lblLegend->setWordWrap(true);
  lblLegend->setStyleSheet(QStringLiteral("color: red"));
  row2->addWidget(lblLegend, 1);

  const int design[7] = {8, 33, 44, 49, 29, 62, 35};
  // Starting widths only; SetHeaderWidths replaces those of sections 0 to 5 once a schedule is
  // drawn. Set silently, so that hdMainSized does not run for them.
  for (int i = 0; i < 7; ++i) SetSectionSilently(i, design[i]);

  PrintMenu = new QMenu(this);
  QMenu* printAll = PrintMenu->addMenu(QStringLiteral("All schedules"));
  QAction* allToPrinter = printAll->addAction(QStringLiteral("To printer"));
  ActionPrintAllToPDF = printAll->addAction(QStringLiteral("To PDF"));
  QMenu* printCurrent = PrintMenu->addMenu(QStringLiteral("Current schedule"));
  QAction* currentToPrinter = printCurrent->addAction(QStringLiteral("To printer"));
  ActionPrintCurrentToPDF = printCurrent->addAction(QStringLiteral("To PDF"));
  PrintMenu->addSeparator();
  QAction* printOptions = PrintMenu->addAction(QStringLiteral("Print options..."));
  // The first flag chooses the printer rather than PDF, the second all schedules rather than the
  // current one.
  connect(allToPrinter, &QAction::triggered, this, [this] { PrintSchedules(true, true); });
  connect(ActionPrintAllToPDF, &QAction::triggered, this, [this] { PrintSchedules(false, true); });
  connect(currentToPrinter, &QAction::triggered, this, [this] { PrintSchedules(true, false); });
  connect(ActionPrintCurrentToPDF, &QAction::triggered, this, [this] { PrintSchedules(false, false); });
  connect(printOptions, &QAction::triggered, this, &TFormVeskScheduleViewer::MenuItemPrintOptionsClick);
  // Asked each time the menu opens, because "Print options..." can change the printers while the
  // viewer is up. Without system data both PDF entries are disabled.
  connect(PrintMenu, &QMenu::aboutToShow, this, [this] {
    const bool pdf = veskSystemData() && veskSystemData()->canPrintToPDFPrinter();
    ActionPrintAllToPDF->setEnabled(pdf);
    ActionPrintCurrentToPDF->setEnabled(pdf);
  });

  SaveAsCADMenu = new QMenu(this);
  for (int group = 0; group < 2; ++group) {
    QMenu* sub = SaveAsCADMenu->addMenu(group == 0 ? QStringLiteral("All schedules") : QStringLiteral("Current schedule"));
    // Copied into the lambda by value, as the loop is long over when a format is chosen.
    const bool all = group == 0;
    AddCADFormatActions(sub, [this, all](CADExportTypeSet format) { SaveSchedulesAsCAD(format, all); });
  }

  connect(btnClose, &QPushButton::clicked, this, &QDialog::accept);
  connect(btnPrint, &QPushButton::clicked, this, [this] { PrintMenu->popup(QCursor::pos()); });
  connect(btnReset, &QPushButton::clicked, this, &TFormVeskScheduleViewer::btnResetClick);
  connect(btnOptions, &QPushButton::clicked, this, &TFormVeskScheduleViewer::ActionOptionsExecute);
  connect(btnView, &QPushButton::clicked, this, &TFormVeskScheduleViewer::btnViewClick);
  connect(btnHelp, &QPushButton::clicked, this, [this] { OpenEditorHelp(helpKeyword); });
  connect(btnEditScheduleList, &QPushButton::clicked, this, &TFormVeskScheduleViewer::btnEditScheduleListClick);
  connect(btnSaveAsCAD, &QPushButton::clicked, this, [this] { SaveAsCADMenu->popup(QCursor::pos()); });
  connect(btnPreviousPage, &QPushButton::clicked, this, &TFormVeskScheduleViewer::btnPreviousPageClick);
  connect(btnNextPage, &QPushButton::clicked, this, &TFormVeskScheduleViewer::btnNextPageClick);
  connect(btnPreviousSchedule, &QPushButton::clicked, this, &TFormVeskScheduleViewer::btnPreviousScheduleClick);
  connect(btnNextSchedule, &QPushButton::clicked, this, &TFormVeskScheduleViewer::btnNextScheduleClick);

  resize(1200, 740);
}

TFormVeskScheduleViewer::~TFormVeskScheduleViewer() = default;

TFormVeskScheduleViewOptionsEditor* TFormVeskScheduleViewer::viewOptionsEditor() { return ViewOptions().data(); }

// Looks the module up once per model. The rest of the class works through p_Module and tests it
// for null first.
void TFormVeskScheduleViewer::setVeskModel(IVeskJobModel* model) {
  TFormVeskSchedulePageViewer::setVeskModel(model);
  p_Module = CurrentModuleModel(model);
}

// The viewer is the parent, so the window cannot outlive it. btnViewClick fills in the data and
// callbacks afterwards.
TFormVeskScheduleViewOptionsEditor* TFormVeskScheduleViewer::CreateViewOptionsEditor() {
  return new TFormVeskScheduleViewOptionsEditor(this);
}

VeskSystemCommonDataClass* TFormVeskScheduleViewer::GetModuleSettings() {
  return veskSystemData() ? veskSystemData()->compSystemData() : nullptr;
}

void TFormVeskScheduleViewer::PrintSchedules(bool, bool) {}

// With this empty body a refresh shows a plain white page, since RefreshScheduleView has already
// reset the measures itself.
void TFormVeskScheduleViewer::DrawSchedulePage(bool, bool, VeskCADDataClass*, VeskMemberScheduleClass*, TVeskRect&) {}

// The mark becomes the module's current member before the editor loads, and it is not set back
// here when the user cancels. Nothing happens without a mark or a module.
void TFormVeskScheduleViewer::EditMarkNotes(VeskMemberClass* mark) {
  if (!mark || !p_Module) return;
  p_Module->setCurrentMember(mark);
  TFormVeskScheduleNotesEditor editor(this);
  editor.veskMember = mark;
  editor.editNote = true;
  editor.InitialiseData(veskJob(), veskModel(), veskSystemData());
  ShowDimmer();
  const int result = editor.exec();
  ReleaseDimmer();
  if (result == QDialog::Accepted) RefreshView();
}

// Splits the chosen file into a folder with its trailing slash and a name: "/a/b/x.png" gives
// "/a/b/" and "x.png". An empty choice, or one that is not an existing file, sets both to empty.
// The view is refreshed either way.
void TFormVeskScheduleViewer::SetChosenSectionFile(
    const QString& chosen, const std::function<void(const QString& path, const QString& name)>& set) {
  const QFileInfo file(chosen);
  if (!chosen.isEmpty() && file.isFile())
    set(file.absolutePath() + u'/', file.fileName());
  else
    set(QString(), QString());
  RefreshView();
}

// Like EditMarkNotes, but the caller creates the form, so a derived one can be passed. Whatever
// InitialiseData does not fill in has to be set before this call.
void TFormVeskScheduleViewer::EditMarkScheduleOptions(VeskMemberClass* mark, TFormVeskMemberViewOptionsEditor& editor) {
  if (!mark || !p_Module) return;
  p_Module->setCurrentMember(mark);
  editor.InitialiseData(veskJob(), veskModel(), veskSystemData());
  ShowDimmer();
  const int result = editor.exec();
  ReleaseDimmer();
  if (result == QDialog::Accepted) RefreshView();
}

// Returns Rejected without calling run when an argument is missing, or when a job summary is asked
// for and no mark is selected to print. Otherwise the result is that of run.
int RunScheduleViewerForMarks(const VeskCommonBaseModelClass* module, VeskSystemDataClass* settings,
                              bool forJobSummary, const std::function<int()>& run) {
  if (!module || !settings || !run) return QDialog::Rejected;
  if (forJobSummary) {
    bool any = false;
    // Members are numbered from 1, and the loop ends at the first selected one.
    for (int i = 1; i <= module->numberOfMembers() && !any; ++i) any = module->GetMember(i)->currPrintToSched();
    if (!any) {
      ShowInformationMessage(
          QStringLiteral("No marks have been selected to print\r\nPlease select marks to print first"));
      return QDialog::Rejected;
    }
  }
  const bool before = settings->systemData.PrintingJobSummary;
  if (forJobSummary) settings->systemData.PrintingJobSummary = true;
  const int result = run();
  // After a job summary the flag ends up false whatever it was before; otherwise the value read
  // before run is put back, undoing any change made meanwhile.
  settings->systemData.PrintingJobSummary = forJobSummary ? false : before;
  return result;
}

// Fills a call record, lets print do the drawing and keeps the measures it returns. On screen it
// paints page CurrentPage of currentSchedule into PageBitmap and ignores the schedule argument;
// for CAD it draws the schedule passed in and leaves PageRect and the page count alone.
void TFormVeskScheduleViewer::DrawMemberSchedulePage(bool toPrinter, bool toCAD, VeskCADDataClass* CADData,
                                                     VeskMemberScheduleClass* schedule, TVeskRect& rect,
                                                     const VeskScheduleFontClass* font, const TSchedulePrint& print) {
  VeskSystemDataClass* s = veskSystemData();
  if (!s || !p_Module || !print) return;
  // Both canvases get the same font, so text measured on one takes the room it will fill on the
  // other. The work is done on a copy of the canvas font, which is then set as a whole.
  auto useFont = [font](TVeskCanvas& canvas, TVeskCanvas& measure) {
    if (!font) return;
    QFont f = canvas.font();
    font->PasteDataTo(f);
    canvas.setFont(f);
    measure.setFont(f);
  };
  s->ResetPrintingCounters();
  s->UpdatePrintingCounters();
  s->systemData.PrintToPrinter = toPrinter;
  TMemberScheduleCall call;
  call.measureCanvas = &DummyCanvas;
  // A model or job of another type becomes null through dynamic_cast, so print can receive null
  // for either.
  call.model = dynamic_cast<VeskModelClass*>(veskModel());
  call.job = dynamic_cast<const VeskJobClass*>(veskJob());
  call.settings = s;
  call.recordClickAreas = true;
  // The page is redrawn on every change: a too-wide table is drawn reduced
  // without asking each time.
  call.askTooWide = [](const QString&) { return true; };
  // print gets rect by reference and may change it, so pageRect answers from a copy taken
  // beforehand.
  const TVeskRect start = rect;
  call.pageRect = [start] { return start; };
  TMemberScheduleResult r;
  if (toCAD) {
    if (!schedule) return;
    CopySystemFont(*s, CADCanvas);
    useFont(CADCanvas, DummyCanvas);
    call.canvas = &CADCanvas;
    call.CADData = CADData;
    call.schedule = schedule;
    call.page = 0;
    r = print(call, rect);
  } else {
    if (!currentSchedule) return;
    QPainter painter(&PageBitmap);
    TVeskCanvas canvas;
    canvas.Attach(&painter);
    CopySystemFont(*s, canvas);
    // Drawing and measuring need the same resolution, or text widths found on DummyCanvas would
    // not fit what is painted.
    canvas.setPixelsPerInch(PagePixelsPerInch());
    DummyCanvas.setPixelsPerInch(PagePixelsPerInch());
    useFont(canvas, DummyCanvas);
    call.canvas = &canvas;
    call.schedule = currentSchedule;
    call.page = CurrentPage;
    r = print(call, rect);
    // Detached while the painter still exists, so the canvas is not left holding a painter that
    // has gone.
    canvas.Detach();
    PageRect = r.drawingArea;
    // RefreshScheduleView asks the settings for the page count as soon as the drawing returns, so
    // it has to be stored here.
    s->systemData.TotalPageCount = r.pages;
  }
  TableLeft = r.tableLeft;
  TotalHeight = r.pageBottom;
  TotalWidth = r.right;
  s->systemData.PrintToPrinter = false;
}

void TFormVeskScheduleViewer::InitialiseControls() {
  TFormVeskSchedulePageViewer::InitialiseControls();
  p_RefreshLock = true;
  VeskSystemDataClass* s = veskSystemData();
  if (s) {
    // The same 297 to 210 proportion that RefreshScheduleView gives the page picture.
    s->systemData.PrinterPageHeight = 297;
    s->systemData.PrinterPageWidth = 210;
    s->systemData.WarningCount = 0;
    CheckBorderFormMargins(this, nullptr, dynamic_cast<const VeskJobClass*>(veskJob()), *s);
    sbMain->verticalScrollBar()->setSingleStep(std::max(1, int(s->systemData.ScrollIncrementSpeed)));
    const QString folder = QFileInfo(s->lastDataPath()).absoluteFilePath();
    // Only an existing folder is offered, always with a closing slash: "/jobs/a" becomes
    // "/jobs/a/". Otherwise the box keeps its text.
    if (!s->lastDataPath().isEmpty() && QFileInfo(folder).isDir())
      edSaveCADTo->setText(folder.endsWith(u'/') ? folder : folder + u'/');
  }
  CurrentPage = 1;
  CountSchedules();
  p_RefreshLock = false;
  // Null when there is no module or no used schedule; the name box is then empty, Options is
  // disabled and the page stays blank.
  currentSchedule = p_Module ? p_Module->GetFirstUsedSchedule(s) : nullptr;
  ShowScheduleName();
  RefreshView();
}

// Counts all member schedules of the module, used or not, so it can exceed the number that Next
// and Previous reach.
void TFormVeskScheduleViewer::CountSchedules() { p_ScheduleCount = p_Module ? p_Module->numberOfMemberSchedules() : 0; }

void TFormVeskScheduleViewer::ShowScheduleName() {
  edScheduleName->setText(currentSchedule ? currentSchedule->name() : QString());
  btnOptions->setEnabled(currentSchedule != nullptr);
}

void TFormVeskScheduleViewer::RefreshView() { RefreshScheduleView(); }

void TFormVeskScheduleViewer::RefreshScheduleView() {
  VeskSystemDataClass* s = veskSystemData();
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const QSize before = PageBitmap.size();
  // Adds a visible scroll bar back to the viewport, so the page keeps its width whether or not the
  // bar shows. With a 17 pixel bar, a viewport of 983 beside it or 1000 without it both give
  // viewWidth 1000, W 981 and a picture 1387 high. The lower limits keep the picture valid in a
  // tiny window.
  const int viewWidth = std::max(100, sbMain->viewport()->width() + (sbMain->verticalScrollBar()->isVisible() ? ScrollBarWidth() : 0));
  const int W = std::max(50, viewWidth - ScrollBarWidth() - 2);
  PageBitmap = QImage(viewWidth, std::max(1, int(W * 297.0 / 210.0)), QImage::Format_RGB32);
  PageBitmap.fill(Qt::white);
  // Cleared first because the drawing can return early, for instance without a schedule; the old
  // measures would then size the picture and the header.
  TableLeft = 0;
  TotalHeight = 0;
  TotalWidth = 0;
  PageRect = TVeskRect();
  if (s) s->ResetPrintingCounters();
  TVeskRect rect;
  rect.Create(0, 0, W, PageBitmap.height());
  DrawSchedulePage(false, false, nullptr, currentSchedule, rect);
  // Read only after drawing, which is what finds the page count. Without a schedule it is forced
  // to zero, which hides both page buttons.
  p_PageCount = s ? s->totalPageCount() : 0;
  if (!currentSchedule) p_PageCount = 0;
  // Has to follow the drawing, as it uses the PageRect and TableLeft just found.
  SetHeaderWidths();
  // The picture takes the drawn height but never less than the viewport, so a short table still
  // fills the view.
  const int height = std::max(sbMain->viewport()->height(), TotalHeight);
  const int width = std::max(viewWidth, W);
  FitPageBitmap(QSize(width, height));
  UpdateActions();
  QApplication::restoreOverrideCursor();
  // before is the picture size from the start of this method, by which a size change is
  // recognised. The wait cursor is already released, since a second refresh sets its own.
  FinishRefresh(before);
}

void TFormVeskScheduleViewer::UpdateActions() {
  btnPreviousPage->setEnabled(CurrentPage > 1);
  btnNextPage->setEnabled(CurrentPage < p_PageCount);
  btnPreviousPage->setVisible(p_PageCount > 1);
  btnNextPage->setVisible(p_PageCount > 1);
  // The two schedule buttons appear from three listed schedules on. Each is enabled only when the
  // module finds a used neighbour on its side.
  const bool many = p_ScheduleCount > 2;
  btnPreviousSchedule->setVisible(many);
  btnNextSchedule->setVisible(many);
  VeskSystemDataClass* s = veskSystemData();
  btnPreviousSchedule->setEnabled(p_Module && currentSchedule && p_Module->GetPreviousUsedSchedule(currentSchedule, s));
  btnNextSchedule->setEnabled(p_Module && currentSchedule && p_Module->GetNextUsedSchedule(currentSchedule, s));
  btnOptions->setEnabled(currentSchedule != nullptr);
}

// Turns the stored shares into pixels. With a drawing area 1000 wide, shares of 0.1, 0.1, 0.1 and
// 0.3 and a total of 0.9, sections 1 to 4 get 100, 100, 100 and 300, and section 5 the remaining
// 300. With revisions hidden, section 3 is 0 and section 5 grows to 400.
void TFormVeskScheduleViewer::SetHeaderWidths() {
  if (!currentSchedule || !currentSchedule->viewData()) return;
  const VeskScheduleViewDataClass& v = *currentSchedule->viewData();
  const double reference = PageRect.Right - PageRect.Left;
  auto share = [reference](double fraction) { return int(std::lround(reference * fraction)); };
  // A width set with notification would reach hdMainSized, which refreshes and would come back
  // here.
  SetSectionSilently(0, TableLeft);
  const int w1 = share(v.firstColWidth());
  const int w2 = v.showCrossSections() ? share(v.secondColWidth()) : 0;
  const int w3 = v.showRevisions() ? share(v.thirdColWidth()) : 0;
  const int w4 = share(v.fourtColWidth());
  SetSectionSilently(1, w1);
  SetSectionSilently(2, w2);
  SetSectionSilently(3, w3);
  SetSectionSilently(4, w4);
  // Taking the remainder keeps the sections' sum equal to the rounded total, whatever rounding did
  // to the other four.
  SetSectionSilently(5, share(v.totalWidth()) - (w1 + w2 + w3 + w4));
}

// The reverse of SetHeaderWidths: pixels become shares. The other columns keep their widths and
// the table as a whole grows or shrinks. On a drawing area of 1000, dragging section 1 from 100 to
// 150 beside 800 of other columns stores a total of 0.95 and a first column of 0.15.
void TFormVeskScheduleViewer::hdMainSized(int section, int newWidth) {
  if (!currentSchedule || !currentSchedule->viewData()) return;
  VeskScheduleViewDataClass& v = *currentSchedule->viewData();
  const double reference = PageRect.Right - PageRect.Left;
  // Before the first drawing there is no page to take shares of.
  if (section >= 1 && reference > 0) {
    int others = 0;
    for (int i = 1; i <= 5; ++i)
      if (i != section) others += hdMain->sectionSize(i);
    v.setTotalWidth((newWidth + others) / reference);
    const double share = newWidth / reference;
    switch (section) {
      case 1: v.setFirstColWidth(share); break;
      case 2: v.setSecondColWidth(share); break;
      case 3: v.setThirdColWidth(share); break;
      case 4: v.setFourtColWidth(share); break;
      // Section 5 has no share of its own. Its width lives only in the total, from which
      // SetHeaderWidths works it out again.
      default: break;
    }
  }
  // Also runs for section 0, whose dragged width is not stored; the redraw puts it back to
  // TableLeft.
  RefreshView();
}

void TFormVeskScheduleViewer::btnResetClick() {
  if (!currentSchedule || !currentSchedule->viewData()) return;
  VeskScheduleViewDataClass& v = *currentSchedule->viewData();
  // The four column shares add up to 0.6, which leaves 0.3 for the description within the total of
  // 0.9.
  v.setFirstColWidth(0.1);
  v.setSecondColWidth(0.1);
  v.setThirdColWidth(0.1);
  v.setFourtColWidth(0.3);
  v.setTotalWidth(0.9);
  RefreshView();
}

void TFormVeskScheduleViewer::btnNextPageClick() {
  if (CurrentPage >= pageCount()) return;
  ++CurrentPage;
  RefreshView();
}

void TFormVeskScheduleViewer::btnPreviousPageClick() {
  if (CurrentPage <= 1) return;
  --CurrentPage;
  RefreshView();
}

// Null is ignored and the current schedule kept, so the next and previous buttons can pass on a
// lookup that found nothing.
void TFormVeskScheduleViewer::ShowSchedule(VeskMemberScheduleClass* schedule) {
  if (!schedule) return;
  currentSchedule = schedule;
  ShowScheduleName();
  // An open options window has to follow the change; its ticks would otherwise still go to the
  // schedule shown before.
  if (auto* editor = ViewOptions().data()) {
    editor->scheduleViewData = currentSchedule->viewData();
    editor->SetData();
  }
  // The new schedule may have fewer pages than the one just left.
  CurrentPage = 1;
  RefreshView();
}

void TFormVeskScheduleViewer::btnNextScheduleClick() {
  if (p_Module && currentSchedule) ShowSchedule(p_Module->GetNextUsedSchedule(currentSchedule, veskSystemData()));
}

void TFormVeskScheduleViewer::btnPreviousScheduleClick() {
  if (p_Module && currentSchedule) ShowSchedule(p_Module->GetPreviousUsedSchedule(currentSchedule, veskSystemData()));
}

void TFormVeskScheduleViewer::btnViewClick() {
  // A window that is already open stays as it is, and no second one is made.
  if (ViewOptions()) return;
  TFormVeskScheduleViewOptionsEditor* editor = CreateViewOptionsEditor();
  ViewOptions() = editor;
  editor->setAttribute(Qt::WA_DeleteOnClose);
  editor->veskSystemData = veskSystemData();
  editor->scheduleViewData = currentSchedule ? currentSchedule->viewData() : nullptr;
  // Showing or hiding parts can change the number of pages, so the view returns to the first.
  editor->onDataChanged = [this] {
    CurrentPage = 1;
    RefreshView();
  };
  // The margins matter only when the border has just been switched on; switching it off skips the
  // check.
  editor->onBorderChanged = [this] {
    VeskSystemDataClass* s = veskSystemData();
    if (s && s->systemData.PrintBorderAroundSched) {
      s->systemData.WarningCount = 0;
      CheckBorderFormMargins(this, nullptr, dynamic_cast<const VeskJobClass*>(veskJob()), *s);
    }
  };
  // Cleared at once, because a window with WA_DeleteOnClose is deleted a little later; until then
  // btnViewClick would still find it and open nothing.
  editor->onCloseForm = [] { ViewOptions().clear(); };
  editor->SetData();
  editor->adjustSize();
  const QPoint origin = sbMain->viewport()->mapToGlobal(QPoint(0, 0));
  const int right = sbMain->mapToGlobal(QPoint(sbMain->width(), 0)).x() - ScrollBarWidth() - 2;
  // Puts the window inside the top right corner, clear of the scroll bar. With the scroll box
  // ending at 1400, a 17 pixel bar and a window 200 wide, its left edge is at 1181. The width is
  // known only after adjustSize.
  editor->move(right - editor->width(), origin.y() + 2);
  editor->show();
}

void TFormVeskScheduleViewer::ActionOptionsExecute() {
  if (!currentSchedule) return;
  TFormVeskScheduleViewDataEditor editor(this);
  // The font comes from the module's settings, the pens from the schedule's view data. Both are
  // set before InitialiseData so that they are there when the editor loads its copies.
  editor.veskSystemCommonData = GetModuleSettings();
  editor.scheduleViewData = currentSchedule->viewData();
  editor.InitialiseData(veskJob(), veskModel(), veskSystemData());
  ShowDimmer();
  const int result = editor.exec();
  ReleaseDimmer();
  if (result == QDialog::Accepted) RefreshView();
}

void TFormVeskScheduleViewer::btnEditScheduleListClick() {
  TFormVeskScheduleEditor editor(this);
  editor.InitialiseData(veskJob(), veskModel(), veskSystemData());
  ShowDimmer();
  const int result = editor.exec();
  ReleaseDimmer();
  if (result != QDialog::Accepted) return;
  // The list may have changed, so nothing from before is relied on: page, count and current
  // schedule are all taken anew. After a cancel everything stays as it was.
  CurrentPage = 1;
  CountSchedules();
  currentSchedule = p_Module ? p_Module->GetFirstUsedSchedule(veskSystemData()) : nullptr;
  ShowScheduleName();
  RefreshView();
}

bool TFormVeskScheduleViewer::SaveOneSchedule(VeskMemberScheduleClass* schedule, CADExportTypeSet format,
                                              const QString& path) {
  VeskSystemDataClass* s = veskSystemData();
  // The old file goes only when the new one is written whole.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // A local object gives the cursor back on each way out, including an exception from the drawing.
  struct Restore {
    ~Restore() { QApplication::restoreOverrideCursor(); }
  } restore;
  // Both canvases live as long as the viewer, so the font left by an earlier drawing would
  // otherwise carry over into this one.
  CADCanvas.setFont(pbScheduleViewer->font());
  DummyCanvas.setFont(pbScheduleViewer->font());
  VeskCADDataClass cad(nullptr);
  cad.setFileName(path);
  cad.setExportClass(format);
  cad.setReverseY(true);
  const QString lastName = s ? s->lastFileName() : QString();
  // Job file "Tower A" and schedule "Beams 1" give the block name "Tower_A_Beams_1".
  cad.setBlockName(Underscored(lastName + u'_' + schedule->name()));
  cad.setLayer(cad.CreateAndAddLayer(Underscored(GetCADLayerPrefix() + schedule->name())));
  TVeskCADBlock* block = cad.CreateBlock(cad.GetNextBlockName());
  // The block is made the current one before drawing starts. Its entities are added once the
  // drawing is complete, and the insertion comes last, with no current block set.
  cad.setBlock(block);
  cad.setMainBlock(block);
  TVeskRect rect;
  // CAD output is laid out on the printer's page size, not on the width of the view.
  rect.Create(0, 0, Printer().PageWidth(), Printer().PageHeight());
  DrawSchedulePage(false, true, &cad, schedule, rect);
  cad.AddBlockEntities(block);
  cad.setBlock(nullptr);
  cad.InsertBlockScaledToSize(block, 0, 0, 0, 0, 0);
  // A failed write becomes a message and false, so the caller can go on with the next schedule.
  try {
    cad.SaveToFile();
  } catch (const std::exception& e) {
    ShowErrorMessage(QStringLiteral("The schedule %1 could not be written to \"%2\".\r\n%3")
                         .arg(schedule->name(), path, QString::fromUtf8(e.what())));
    return false;
  }
  return true;
}

// Goes over the schedules twice: first to see whether any qualifies, so that the folder is not
// asked about for nothing, then to write them. A bad name, a skipped file or a failed write loses
// only that schedule; Stop ends the loop. A summary message closes the run in each case.
void TFormVeskScheduleViewer::SaveSchedulesAsCAD(CADExportTypeSet format, bool allSchedules) {
  if (!p_Module) return;
  VeskSystemDataClass* s = veskSystemData();
  VeskMemberScheduleClass* everything = p_Module->memberAllSchedules();
  // The module's memberAllSchedules entry and schedules not marked for CAD never qualify. With
  // allSchedules the rest must be in use; otherwise only the current one passes.
  auto wanted = [&](VeskMemberScheduleClass* schedule) {
    if (!schedule || !schedule->saveToCAD() || schedule == everything) return false;
    return allSchedules ? p_Module->MemberScheduleIsUsed(schedule) : schedule == currentSchedule;
  };
  bool any = false;
  for (int i = 1; i <= p_Module->numberOfMemberSchedules(); ++i) any = any || wanted(p_Module->GetMemberSchedule(i));
  if (!any) {
    ShowInformationMessage(allSchedules ? QStringLiteral("No schedule has been marked to be saved as CAD.")
                                        : QStringLiteral("Current schedule is not marked to be saved as CAD."));
    return;
  }
  const QString folder = CADFolderOf(edSaveCADTo->text());
  if (folder.isEmpty()) return;
  const QString extension = GetExportFileExtension(format);
  // Drops the first four characters of the application name: "VeskBeam" gives "BEAM", and a name
  // of four characters or fewer gives an empty word.
  const QString moduleWord = (s ? s->applicationName() : QString()).mid(4).toUpper();
  // Both sides of the folder comparison below go through cleanPath, so a closing slash or a ".."
  // in the typed folder does not make equal folders differ.
  const QString canonicalFolder = QDir::cleanPath(QDir(folder).absolutePath());
  QStringList saved;
  // Set by refused names, skipped files and failed writes. Schedules that wanted() turns down do
  // not count as left unsaved.
  bool leftUnsaved = false;
  bool yesToAll = false;
  for (int i = 1; i <= p_Module->numberOfMemberSchedules(); ++i) {
    VeskMemberScheduleClass* schedule = p_Module->GetMemberSchedule(i);
    if (!wanted(schedule)) continue;
    // A typed name is checked as typed; a blank one falls back to the
    // schedule's name made a file name.
    const QString typed = schedule->commonScheduleData.CADFileName.ToString();
    const QString CADName = typed.trimmed().isEmpty() ? schedule->CADFileName() : typed;
    QString message;
    if (!CheckScheduleCADFileName(CADName, QStringLiteral("File name for schedule ") + schedule->name(), message)) {
      ShowErrorMessage(message);
      leftUnsaved = true;
      continue;
    }
    // Job file "Tower", module word "BEAM" and name "S1" give "Tower_BEAM_S1" followed by the
    // extension.
    const QString fileName = (s ? s->lastFileName() : QString()) + u'_' + moduleWord + u'_' + CADName + extension;
    QString path = folder + fileName;
    // The written file stays in the chosen folder.
    if (QDir::cleanPath(QFileInfo(path).absolutePath()) != canonicalFolder) {
      ShowErrorMessage(u'\'' + CADName + QStringLiteral("' is not valid File name for schedule ") + schedule->name() +
                       u'.');
      leftUnsaved = true;
      continue;
    }
    // path goes in by reference and after a No holds the file the user chose, which is then the
    // one written. yesToAll is declared outside the loop, so one Yes to all answers for the
    // schedules that follow.
    const TCADTarget target = AskCADTarget(path, folder, fileName, extension, true, yesToAll);
    const bool skip = target != TCADTarget::Save, stop = target == TCADTarget::Stop;
    if (skip) {
      leftUnsaved = true;
      if (stop) break;
      continue;
    }
    if (SaveOneSchedule(schedule, format, path)) saved << path;
    else leftUnsaved = true;
  }
  // Schedules after a Cancel are left unsaved too.
  if (allSchedules) {
    if (!leftUnsaved && !saved.isEmpty()) ShowInformationMessage(QStringLiteral("All marked schedules have been saved."));
    else if (!saved.isEmpty())
      ShowInformationMessage(QStringLiteral("Next marked schedules have been saved:") + u'\r' + saved.join(u'\r'));
    else ShowInformationMessage(QStringLiteral("No marked schedules have been saved."));
  } else {
    ShowInformationMessage(saved.isEmpty() ? QStringLiteral("Current schedule has Not been saved.")
                                           : QStringLiteral("Current schedule has been saved."));
  }
}

void TFormVeskScheduleViewer::done(int result) {
  // The options window calls back into this viewer, so it goes first. Closing it also clears the
  // shared pointer, which lets the next viewer open its own.
  if (auto* editor = ViewOptions().data()) editor->close();
  TFormVeskSchedulePageViewer::done(result);
}
