/*
 * Shows the member schedules as they print or, with showFrameSummary set, the summary of the
 * current mark's frame model in the same scroll area. RunCompScheduleViewer sets that flag before
 * InitialiseData; InitialiseControls picks the visible panels from it, and RefreshView, pageCount
 * and the right-click handlers branch on it. p_Comp is taken from the job's model in setVeskModel,
 * and schedule drawing, printing and editing stop early while it is null. Both printing methods
 * set shared flags in the settings, print through PrintCompMarkPages, reset flags the screen
 * depends on and then redraw.
 */
#include "VeskCompScheduleViewer.h"

#include <QApplication>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <QPainter>

#include <cmath>

#include "PrintCompFrameSummary.h"
#include "PrintCompSchedule.h"
#include "VeskCompFrameModel.h"
#include "VeskCompFrameModelPropertiesEditor.h"
#include "VeskCompSpanSectionDialogs.h"
#include "VeskCompDialogLaunchers.h"
#include "VeskCompInputEditor.h"
#include "VeskCommonBaseModel.h"
#include "VeskCommonEditObjectCommand.h"
#include "VeskCompMaterialData.h"
#include "VeskMessages.h"
#include "VeskCompMember.h"
#include "VeskCompMemberSpan.h"
#include "VeskCompMemberViewOptionsEditor.h"
#include "VeskCompModel.h"
#include "VeskCompScheduleViewOptionsEditor.h"
#include "VeskCompSystemData.h"
#include "VeskFont.h"
#include "VeskJob.h"
#include "VeskMemberSchedule.h"
#include "VeskModel.h"
#include "VeskPrinters.h"
#include "VeskReportDispatcher.h"
#include "VeskReportPage.h"
#include "VeskScheduleNotesEditor.h"
#include "VeskSystemCommonData.h"
#include "VeskSystemData.h"

namespace {
// The schedule font of the beam/column settings on both canvases.
void UseCompScheduleFont(const VeskSystemDataClass& s, TVeskCanvas& canvas, TVeskCanvas& measure) {
  // Both canvases get the same font because text is measured on one and drawn on the other;
  // different fonts would make the measured widths wrong. Without settings or a schedule font both
  // keep the font they have.
  const VeskScheduleFontClass* f = s.compSystemData() ? s.compSystemData()->scheduleFont() : nullptr;
  if (!f) return;
  // Starts from the canvas's own font, so properties that PasteDataTo leaves alone are kept.
  QFont font = canvas.font();
  f->PasteDataTo(font);
  canvas.setFont(font);
  measure.setFont(font);
}
}  // namespace

// Builds the edit menu and a second button row for the frame summary next to the base viewer's
// controls. The row starts hidden, and InitialiseControls shows it in summary mode.
TFormVeskCompScheduleViewer::TFormVeskCompScheduleViewer(QWidget* parent) : TFormVeskScheduleViewer(parent) {
  setObjectName(QStringLiteral("FormVeskCompScheduleViewer"));
  helpKeyword = QStringLiteral("CC_ScheduleDisplay");
  ppmEdit = new QMenu(this);
  MenuItemEditMemberNotes = ppmEdit->addAction(QStringLiteral("Edit member notes..."));
  MenuItemEditMemberScheduleOptions = ppmEdit->addAction(QStringLiteral("Edit member schedule options..."));
  connect(MenuItemEditMemberNotes, &QAction::triggered, this, &TFormVeskCompScheduleViewer::MenuItemEditMemberNotesClick);
  connect(MenuItemEditMemberScheduleOptions, &QAction::triggered, this,
          &TFormVeskCompScheduleViewer::MenuItemEditMemberScheduleOptionsClick);
  PanelFrame = new QWidget(this);
  auto* frameRow = new QHBoxLayout(PanelFrame);
  frameRow->setContentsMargins(0, 0, 0, 0);
  auto frameButton = [this, frameRow](const QString& caption) {
    auto* b = new QPushButton(caption, PanelFrame);
    // In a dialog Qt makes push buttons auto-default, so Enter could otherwise press one of these.
    b->setAutoDefault(false);
    frameRow->addWidget(b);
    return b;
  };
  btnClose2 = frameButton(QStringLiteral("Close"));
  btnPrint2 = frameButton(QStringLiteral("Print"));
  btnPrint2->setToolTip(QStringLiteral("Print the schedule as shown below."));
  btnSetProperties = frameButton(QStringLiteral("Properties"));
  btnHelp2 = frameButton(QStringLiteral("Help"));
  btnPreviousPage2 = frameButton(QStringLiteral(" Previous page"));
  btnNextPage2 = frameButton(QStringLiteral("     Next page"));
  frameRow->addStretch(1);
  // The cast is unchecked: it relies on the base constructor having installed a vertical box
  // layout. Index 1 puts the row directly after the layout's first item.
  static_cast<QVBoxLayout*>(layout())->insertWidget(1, PanelFrame);
  PanelFrame->hide();
  ppmFramePrint = new QMenu(this);
  // One submenu for the frame models together and one for the current model. The lambdas copy the
  // loop variable, which is gone by the time an item is triggered.
  for (bool all : {true, false}) {
    QMenu* sub = ppmFramePrint->addMenu(all ? QStringLiteral("All frame models") : QStringLiteral("Current frame model"));
    connect(sub->addAction(QStringLiteral("To printer")), &QAction::triggered, this,
            [this, all] { PrintFrameSummaries(true, all); });
    QAction* pdf = sub->addAction(QStringLiteral("To PDF"));
    connect(pdf, &QAction::triggered, this, [this, all] { PrintFrameSummaries(false, all); });
    // Checked when the submenu opens rather than here, since the settings are not yet set during
    // construction and may change later. Without settings the PDF item is disabled.
    connect(sub, &QMenu::aboutToShow, this, [this, pdf] {
      pdf->setEnabled(veskSystemData() && veskSystemData()->canPrintToPDFPrinter());
    });
  }
  ppmFramePrint->addSeparator();
  connect(ppmFramePrint->addAction(QStringLiteral("Print Options...")), &QAction::triggered, this,
          &TFormVeskCompScheduleViewer::MenuItemPrintOptionsClick);
  connect(btnClose2, &QPushButton::clicked, this, &QDialog::accept);
  connect(btnPrint2, &QPushButton::clicked, this, [this] { ppmFramePrint->popup(QCursor::pos()); });
  connect(btnSetProperties, &QPushButton::clicked, this, &TFormVeskCompScheduleViewer::btnSetPropertiesClick);
  connect(btnHelp2, &QPushButton::clicked, this, [this] { OpenEditorHelp(helpKeyword); });
  connect(btnPreviousPage2, &QPushButton::clicked, this, &TFormVeskCompScheduleViewer::btnPreviousPageClick);
  connect(btnNextPage2, &QPushButton::clicked, this, &TFormVeskCompScheduleViewer::btnNextPageClick);
  // The default chooser, held in a replaceable function object. The result starts as the current
  // path, so that the dialog opens on it, and the dimmer covers the viewer just while the dialog
  // runs.
  chooseCADFile = [this](const QString& current, const QString& markName, QString& chosen) {
    chosen = current;
    ShowDimmer();
    const bool ok = ChooseCompCADFile(this, veskJob(), veskModel(), veskSystemData(), chosen, markName);
    ReleaseDimmer();
    return ok;
  };
}

// The base class has to take the model first, because moduleModel() is asked right after it. A
// module of another type makes the cast give null, which p_Comp's users check for.
void TFormVeskCompScheduleViewer::setVeskModel(IVeskJobModel* model) {
  TFormVeskScheduleViewer::setVeskModel(model);
  p_Comp = dynamic_cast<VeskCompModelClass*>(moduleModel());
}

// Swaps the schedule's top panel and header for the frame button row, or the other way round,
// after the base class has set up its own controls. In summary mode the page is drawn here once
// the panels are switched.
void TFormVeskCompScheduleViewer::InitialiseControls() {
  TFormVeskScheduleViewer::InitialiseControls();
  PanelTop->setVisible(!showFrameSummary);
  hdMain->setVisible(!showFrameSummary);
  PanelFrame->setVisible(showFrameSummary);
  if (showFrameSummary) RefreshView();
  setWindowTitle(showFrameSummary ? QStringLiteral("Import Frame Model summary viewer")
                                  : QStringLiteral("Member schedule viewer"));
}

TFormVeskScheduleViewOptionsEditor* TFormVeskCompScheduleViewer::CreateViewOptionsEditor() {
  // The viewer is the parent, so Qt deletes the options window with it.
  return new TFormVeskCompScheduleViewOptionsEditor(this);
}

VeskSystemCommonDataClass* TFormVeskCompScheduleViewer::GetModuleSettings() {
  return veskSystemData() ? veskSystemData()->compSystemData() : nullptr;
}

// The window settings come from the beam/column module rather than from the general settings; null
// when there are no settings or no module part.
VeskApplicationSettingsClass* TFormVeskCompScheduleViewer::GetScheduleWindowSettings() {
  VeskSystemCommonDataClass* module = GetModuleSettings();
  return module ? module->applicationSettings() : nullptr;
}

void TFormVeskCompScheduleViewer::RefreshView() {
  if (showFrameSummary) RefreshFrameSummary();
  else RefreshScheduleView();
}

// In summary mode the count is the one stored by the last RefreshFrameSummary, so it is 0 until
// the summary has been drawn or when there is no frame model.
int TFormVeskCompScheduleViewer::pageCount() const {
  return showFrameSummary ? p_FramePages : TFormVeskScheduleViewer::pageCount();
}

VeskCompFrameModelClass* TFormVeskCompScheduleViewer::frameModel() const {
  auto* mark = p_Comp ? dynamic_cast<VeskCompMemberClass*>(p_Comp->currentMember()) : nullptr;
  // An alternative geometry holds no model of its own for this purpose, so the search moves one
  // step to its source. The source is then tested like a direct mark: if it is missing or not a
  // frame mark, the result is null.
  if (mark && mark->memberType() == mt_CompFrameAltGeo) mark = dynamic_cast<VeskCompMemberClass*>(mark->sourceMember());
  if (!mark || mark->memberType() != mt_CompFrame) return nullptr;
  return dynamic_cast<VeskCompFrameModelClass*>(mark->frameModel());
}

// Draws the summary in up to two passes, because its height is known just after it has been drawn.
// The first pass uses a page of the window's size; if the content needs another size, the bitmap
// is made anew and the second pass draws on it. Without a frame model or settings the page stays
// white.
void TFormVeskCompScheduleViewer::RefreshFrameSummary() {
  VeskSystemDataClass* s = veskSystemData();
  VeskCompFrameModelClass* frame = frameModel();
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const int viewWidth = std::max(100, sbMain->viewport()->width());
  // Leaves room for the vertical scroll bar, so that a long summary does not also need a
  // horizontal one. With a viewport 1000 wide and a scroll bar of 17, the text gets 981.
  const int W = std::max(50, viewWidth - ScrollBarWidth() - 2);
  for (int pass = 0; pass < 2; ++pass) {
    const QSize before = PageBitmap.size();
    // Each refresh starts again from the viewport's size, so the page can become shorter after a
    // long one.
    if (pass == 0) PageBitmap = QImage(viewWidth, std::max(sbMain->viewport()->height(), 1), QImage::Format_RGB32);
    PageBitmap.fill(Qt::white);
    const int pages = frame ? frame->viewTotalPages() : 0;
    p_FramePages = pages;
    // CurrentPage counts from 1. With 3 pages, page 1 enables just "Next page" and page 3 just
    // "Previous page"; with a single page both buttons are hidden.
    btnPreviousPage2->setEnabled(CurrentPage > 1);
    btnNextPage2->setEnabled(CurrentPage < pages);
    btnPreviousPage2->setVisible(pages > 1);
    btnNextPage2->setVisible(pages > 1);
    if (!frame || !s) break;
    QPainter painter(&PageBitmap);
    TVeskCanvas canvas;
    canvas.Attach(&painter);
    CopySystemFont(*s, canvas);
    CopySystemFont(*s, DummyCanvas);
    TFrameSummaryCall call;
    call.canvas = &canvas;
    call.measureCanvas = &DummyCanvas;
    call.settings = s;
    call.job = dynamic_cast<const VeskJobClass*>(veskJob());
    call.model = dynamic_cast<VeskModelClass*>(veskModel());
    call.frame = frame;
    // On screen the page number picks the section group to draw, whereas PrintFrameSummaries
    // passes -1 instead.
    call.sectionGroup = CurrentPage;
    TVeskRect rect;
    rect.Create(0, 0, W, PageBitmap.height());
    PrintCompFrameSummary(call, rect);
    const int text = std::max(1, canvas.TextHeight(QStringLiteral("Wg")));
    // The canvas must let go of the painter, and the painter must finish, before PageBitmap is
    // replaced below: an image may not be destroyed while it is being painted on.
    canvas.Detach();
    painter.end();
    // Three text lines are left free below the content. With a viewport 600 high, a bottom at 900
    // and text 16 high, the page becomes 948 high and is drawn again; a bottom at 400 gives 448,
    // so 600 stays and the first pass is enough.
    const QSize wanted(std::max(W + text, PageBitmap.width()),
                       std::max(sbMain->viewport()->height(), rect.Bottom + 3 * text));
    TotalHeight = wanted.height();
    if (wanted == before && pass > 0) break;
    if (wanted == PageBitmap.size()) break;
    PageBitmap = QImage(wanted, QImage::Format_RGB32);
  }
  QApplication::restoreOverrideCursor();
  RepaintPage();
}

// Opens the properties of the current frame model and redraws after they are accepted.
void TFormVeskCompScheduleViewer::btnSetPropertiesClick() {
  VeskCompFrameModelClass* frame = frameModel();
  // Only a model read from the first kind of frame file has these properties.
  if (!frame || frame->modelType() != fmt_MultiFrame) return;
  TFormVeskCompFrameModelPropertiesEditor editor(this);
  editor.frameModel = frame;
  editor.InitialiseData(veskJob(), veskModel(), veskSystemData());
  ShowDimmer();
  const int result = editor.exec();
  ReleaseDimmer();
  if (result != QDialog::Accepted) return;
  // Changed properties can change the number of pages, so the view returns to the first one
  // instead of keeping a number that may no longer exist.
  CurrentPage = 1;
  RefreshView();
}

// Prints the summaries through the common page routine. A current frame model is required unless
// the frame models are printed together, in which case its absence does not matter.
void TFormVeskCompScheduleViewer::PrintFrameSummaries(bool toPrinter, bool allFrameModels) {
  VeskSystemDataClass* s = veskSystemData();
  VeskCompFrameModelClass* frame = frameModel();
  if (!s || !p_Comp || (!allFrameModels && !frame)) return;
  auto& sd = s->systemData;
  // These flags live in the settings shared with the drawing code, so they are set before the run
  // starts.
  sd.PrintingFirstPage = true;
  sd.PrintPortrait = true;
  sd.PrintToDummyCanvas = false;
  // The summary is printed with a border whatever the user chose for schedules; the choice is put
  // back after the run.
  sd.ShowBorder = true;
  const QString name = allFrameModels ? QStringLiteral("Frame models") : frame->name();
  PrintCompMarkPages(this, *s, name, toPrinter, rt_CompFrameSummary, helpKeyword, [&](TReportRun& run) {
    run.job = dynamic_cast<const VeskJobClass*>(veskJob());
    run.model = dynamic_cast<VeskModelClass*>(veskModel());
    // Set for PDF output too; the difference between the two targets is carried by toPrinter,
    // which goes to PrintCompMarkPages.
    sd.PrintToPrinter = true;
    if (allFrameModels) {
      PrintAllCompFrameSummaries(run);
      return;
    }
    StartReportPage(run, rt_CompFrameSummary, true);
    TVeskRect rect = run.PageRect();
    // The drawing starts at the page's own corner; the right and bottom limits stay as the run
    // gives them.
    rect.Left = rect.Top = 0;
    TFrameSummaryCall call = FrameSummaryCallOf(run, frame);
    call.sectionGroup = -1;
    PrintCompFrameSummary(call, rect);
  });
  // The printing state has to be cleared before RefreshView, which draws with the same settings
  // for the screen.
  sd.PrintToPrinter = false;
  sd.PixelsPerInch = 1.0;
  sd.ShowBorder = sd.PrintBorderAroundSched;
  RefreshView();
}

// Hands the page to the common schedule routine together with two beam/column parts: the module's
// schedule font, null if there is none, and the function that draws the schedule.
void TFormVeskCompScheduleViewer::DrawSchedulePage(bool toPrinter, bool toCAD, VeskCADDataClass* CADData,
                                                   VeskMemberScheduleClass* schedule, TVeskRect& rect) {
  VeskSystemDataClass* s = veskSystemData();
  if (!s || !p_Comp) return;
  DrawMemberSchedulePage(toPrinter, toCAD, CADData, schedule, rect,
                         s->compSystemData() ? s->compSystemData()->scheduleFont() : nullptr,
                         [](const TCompScheduleCall& call, TVeskRect& cursor) -> TMemberScheduleResult {
                           return PrintCompSchedule(call, cursor);
                         });
}

// Prints the schedules together or the current one. Without a current schedule a request for the
// current one does nothing, which also keeps the name lookup below from using a null pointer.
void TFormVeskCompScheduleViewer::PrintSchedules(bool toPrinter, bool allSchedules) {
  VeskSystemDataClass* s = veskSystemData();
  if (!s || !p_Comp || (!allSchedules && !currentSchedule)) return;
  auto& sd = s->systemData;
  sd.PrintingFirstPage = true;
  sd.PrintPortrait = true;
  sd.PrintToDummyCanvas = false;
  sd.ShowBorder = sd.PrintBorderAroundSched;
  const QString name = allSchedules ? QStringLiteral("Schedules") : currentSchedule->name();
  PrintCompMarkPages(this, *s, name, toPrinter, rt_CompSchedule, helpKeyword, [&](TReportRun& run) {
    run.job = dynamic_cast<const VeskJobClass*>(veskJob());
    run.model = dynamic_cast<VeskModelClass*>(veskModel());
    sd.PrintToPrinter = true;
    if (allSchedules) {
      // The marks' printing properties are brought up to date before the schedules are laid out
      // from them.
      p_Comp->UpdateCurrentPrintingProperties();
      PrintCompSchedules(run);
    } else {
      TCompScheduleCall call = CompScheduleCallOf(run, currentSchedule);
      // A schedule can ask for a new page in its own orientation while it is being drawn. The
      // callback refers to run, which is valid because the schedule is drawn inside this same
      // function.
      call.startPrinterPage = [&run](bool landscape) { StartReportPageInLayout(run, rt_CompSchedule, landscape); };
      // The font is set after the call is built and before the drawing begins, so the column
      // widths are worked out in the font that is printed.
      UseCompScheduleFont(*s, *run.canvas, *run.measureCanvas);
      TVeskRect cursor = run.PageRect();
      PrintCompSchedule(call, cursor);
    }
  });
  sd.PrintToPrinter = false;
  sd.PixelsPerInch = 1.0;
  // Back to the screen's border setting of this viewer.
  sd.ShowBorder = sd.PrintBorderAroundSched;
  RefreshView();
}

// Searches the marks from 1 and, within a mark, its own picture before those of its spans; the
// first hit wins.
VeskCompMemberClass* TFormVeskCompScheduleViewer::MarkOfPictureAt(const QPoint& point) const {
  if (!p_Comp) return nullptr;
  for (int i = 1; i <= p_Comp->numberOfMembers(); ++i) {
    auto* m = dynamic_cast<VeskCompMemberClass*>(p_Comp->GetMember(i));
    if (!m) continue;
    // The rectangle alone is not enough: pictures on different pages can share the same
    // coordinates, so the page has to match as well.
    if (m->compData.PageIndex == CurrentPage && m->pictRect.contains(point)) return m;
    for (int j = 1; j <= m->numberOfMemberSpans(); ++j) {
      const VeskCompMemberSpanClass* span = m->GetMemberSpan(j);
      if (span->spanData2.PageIndex == CurrentPage && span->pictRect.contains(point)) return m;
    }
  }
  return nullptr;
}

// Tells whether a right click here would find something, with the same two lookups in the same
// order as pbScheduleViewerMouseDown but without changing the current mark or material.
bool TFormVeskCompScheduleViewer::PageItemAt(const QPoint& point) const {
  if (!p_Comp || !currentSchedule || showFrameSummary) return false;
  return p_Comp->MaterialDataAtDrawingLocation(point.x(), point.y(), CurrentPage, dst_Picture, currentSchedule) ||
         p_Comp->MemberAtDrawingLocation(point.x(), point.y(), CurrentPage, dst_Description, currentSchedule);
}

void TFormVeskCompScheduleViewer::PageRightClicked(const QPoint& point) { pbScheduleViewerMouseDown(point); }

// A section picture takes precedence over a description: a hit on a picture opens the file chooser
// and ends there, even if it is cancelled, while a hit on a description opens the edit menu.
void TFormVeskCompScheduleViewer::pbScheduleViewerMouseDown(const QPoint& point) {
  // Cleared first, so that a click on empty space does not leave the previous target for a later
  // menu command.
  currentMark = nullptr;
  currentMaterial = nullptr;
  if (!p_Comp || !currentSchedule || showFrameSummary) return;
  currentMaterial = p_Comp->MaterialDataAtDrawingLocation(point.x(), point.y(), CurrentPage, dst_Picture, currentSchedule);
  if (currentMaterial) {
    VeskCompMemberClass* mark = MarkOfPictureAt(point);
    QString chosen;
    // The mark's name is passed along for the chooser; it is empty when the material is found but
    // no mark's picture lies at the point.
    if (!chooseCADFile || !chooseCADFile(currentMaterial->crossSectionFile(), mark ? mark->markName() : QString(), chosen))
      return;
    // The setter captures this local pointer and not the member, so it writes to the clicked
    // material even if currentMaterial changes meanwhile.
    VeskCompMaterialDataClass* material = currentMaterial;
    SetChosenSectionFile(chosen, [material](const QString& path, const QString& name) {
      material->setCrossSectionPath(path);
      material->setCrossSectionName(name);
    });
    return;
  }
  currentMark = p_Comp->MemberAtDrawingLocation(point.x(), point.y(), CurrentPage, dst_Description, currentSchedule);
  // popup() returns at once, so the clicked mark has to stay in currentMark until one of the
  // menu's actions reads it.
  if (currentMark) ppmEdit->popup(pbScheduleViewer->mapToGlobal(point));
}

void TFormVeskCompScheduleViewer::MenuItemEditMemberNotesClick() {
  if (p_Comp) EditMarkNotes(currentMark);
}

void TFormVeskCompScheduleViewer::MenuItemEditMemberScheduleOptionsClick() {
  // The editor works on the mark of the last right click, so there is nothing to edit before one
  // has hit a description.
  if (!currentMark || !p_Comp) return;
  TFormVeskCompMemberViewOptionsEditor editor(this);
  EditMarkScheduleOptions(currentMark, editor);
}

// The viewer is created inside the callback, so it exists just when RunScheduleViewerForMarks
// decides to open it.
int RunCompScheduleViewer(QWidget* owner, VeskObjectClass* job, IVeskJobModel* model, VeskSystemDataClass* settings,
                          bool forJobSummary, bool frameSummary) {
  return RunScheduleViewerForMarks(CurrentModuleModel(model), settings, forJobSummary, [&] {
    TFormVeskCompScheduleViewer viewer(owner);
    // Set before InitialiseData, so that the controls and the first drawing already follow the
    // chosen mode.
    viewer.showFrameSummary = frameSummary;
    viewer.InitialiseData(job, model, settings);
    return viewer.exec();
  });
}

// Registers a handler that opens the notes editor for a mark in the input editor. It answers true
// when the notes were accepted, and false on cancel or when the mark or the model is missing.
void RegisterCompScheduleDialogs() {
  RegisterCompDialog(VeskCompDialogSet::ScheduleNotes, [](TFrameVeskCompInputEditor& editor, VeskCompMemberClass* mark) {
    VeskCompModelClass* comp = editor.compModel();
    if (!mark || !comp) return false;
    // The mark becomes the model's current one before the dialog opens, and it stays so after a
    // cancel.
    comp->setCurrentMember(mark);
    TFormVeskScheduleNotesEditor notes(&editor);
    notes.veskMember = mark;
    notes.editNote = true;
    notes.InitialiseData(editor.veskJob(), editor.jobModel(), editor.settings());
    return notes.exec() == QDialog::Accepted;
  });
}
