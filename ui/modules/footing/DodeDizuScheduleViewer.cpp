/*
 * Shows and prints the footing schedules and lets marks be edited from the drawn page.
 * setVeskModel keeps the module model as p_Foot, and drawing, printing and clicks do nothing
 * without it. The screen and a single printed schedule both go through PrintFootSchedule. A right
 * click asks the model which mark was drawn at that point, then offers a section file for its
 * picture or a menu for its description. The menu handlers work on the currentMark that the click
 * left behind.
 */
#include "DodeDizuScheduleViewer.h"

#include <QFileInfo>
#include <QPainter>

#include "DodeDizuMember.h"
#include "DodeDizuMemberViewOptionsEditor.h"
#include "DodeDizuModel.h"
#include "DodeDizuScheduleViewOptionsEditor.h"
#include "DodeDizuSystemData.h"
#include "VeskCADFileSelector.h"
#include "VeskCommonEditObjectCommand.h"
#include "VeskFont.h"
#include "VeskJob.h"
#include "VeskMemberSchedule.h"
#include "VeskMessageDialogs.h"
#include "VeskMessages.h"
#include "VeskModel.h"
#include "VeskModulePrinting.h"
#include "VeskPrinters.h"
#include "PrintFootSchedule.h"
#include "VeskReportDispatcher.h"
#include "VeskReportPage.h"
#include "VeskScheduleNotesEditor.h"
#include "VeskSystemData.h"

namespace {
// Search kinds of the footing model's MemberAtDrawingLocation.
constexpr int kPicture = 0;
constexpr int kDescription = 1;

// The schedule font of the footing settings on both canvases.
void UseFootScheduleFont(const VeskSystemDataClass& s, TVeskCanvas& canvas, TVeskCanvas& measure) {
  // Without footing settings or a schedule font both canvases keep the font they have. Otherwise
  // both get the same one, since text measured in another font would not fit where it is drawn.
  const DodeDizuSystemDataClass* foot = s.footSystemData();
  const VeskScheduleFontClass* f = foot ? foot->scheduleFont() : nullptr;
  if (!f) return;
  QFont font = canvas.font();
  f->PasteDataTo(font);
  canvas.setFont(font);
  measure.setFont(font);
}
}  // namespace

TFormDodeDizuScheduleViewer::TFormDodeDizuScheduleViewer(QWidget* parent) : TFormVeskScheduleViewer(parent) {
  setObjectName(QStringLiteral("FormDodeDizuScheduleViewer"));
  helpKeyword.clear();
  lblLegend->setText(QStringLiteral(
      "To modify the notes, place the mouse over the item you wish to modify and press the right mouse button. To "
      "modify the column widths move the column seperators below."));
  ppmEdit = new QMenu(this);
  MenuItemEditMemberNotes = ppmEdit->addAction(QStringLiteral("Edit member notes..."));
  MenuItemEditMemberScheduleOptions = ppmEdit->addAction(QStringLiteral("Edit member schedule options..."));
  connect(MenuItemEditMemberNotes, &QAction::triggered, this,
          &TFormDodeDizuScheduleViewer::MenuItemEditMemberNotesClick);
  connect(MenuItemEditMemberScheduleOptions, &QAction::triggered, this,
          &TFormDodeDizuScheduleViewer::MenuItemEditMemberScheduleOptionsClick);
  // Held as a replaceable function, so the click handler does not depend on this dialog. It
  // returns false on Cancel and then leaves chosen untouched. The dimmer is released straight
  // after the dialog closes, whatever its result.
  chooseCADFile = [this](const QString& current, const QString& markName, QString& chosen) {
    TFormVeskCADFileSelector selector(this);
    selector.CADFileName = current;
    selector.captionItem = markName;
    selector.InitialiseData(veskJob(), veskModel(), veskSystemData());
    ShowDimmer();
    const bool ok = selector.exec() == QDialog::Accepted;
    ReleaseDimmer();
    if (ok) chosen = selector.CADFileName;
    return ok;
  };
}

void TFormDodeDizuScheduleViewer::setVeskModel(IVeskJobModel* model) {
  TFormVeskScheduleViewer::setVeskModel(model);
  // Read after the base has taken the new model. The cast gives null when the module model is not
  // a footing model, which the other methods test for.
  p_Foot = dynamic_cast<DodeDizuModelClass*>(moduleModel());
}

void TFormDodeDizuScheduleViewer::InitialiseControls() {
  TFormVeskScheduleViewer::InitialiseControls();
  setWindowTitle(QStringLiteral("Schedule viewer"));
}

TFormVeskScheduleViewOptionsEditor* TFormDodeDizuScheduleViewer::CreateViewOptionsEditor() {
  return new TFormDodeDizuScheduleViewOptionsEditor(this);
}

VeskSystemCommonDataClass* TFormDodeDizuScheduleViewer::GetModuleSettings() {
  return veskSystemData() ? veskSystemData()->footSystemData() : nullptr;
}

VeskApplicationSettingsClass* TFormDodeDizuScheduleViewer::GetScheduleWindowSettings() {
  VeskSystemCommonDataClass* module = GetModuleSettings();
  return module ? module->applicationSettings() : nullptr;
}

void TFormDodeDizuScheduleViewer::DrawSchedulePage(bool toPrinter, bool toCAD, VeskCADDataClass* CADData,
                                                   VeskMemberScheduleClass* schedule, TVeskRect& rect) {
  VeskSystemDataClass* s = veskSystemData();
  if (!s || !p_Foot) return;
  const DodeDizuSystemDataClass* foot = s->footSystemData();
  // A null font is passed when there are no footing settings.
  DrawMemberSchedulePage(toPrinter, toCAD, CADData, schedule, rect, foot ? foot->scheduleFont() : nullptr,
                         PrintFootSchedule);
}

void TFormDodeDizuScheduleViewer::PrintSchedules(bool toPrinter, bool allSchedules) {
  VeskSystemDataClass* s = veskSystemData();
  // Printing all schedules needs no current one; printing a single schedule does, as its name and
  // content come from it.
  if (!s || !p_Foot || (!allSchedules && !currentSchedule)) return;
  const QString name = allSchedules ? QStringLiteral("Schedules") : currentSchedule->name();
  PrintModulePages(this, *s, name, toPrinter, rt_FootSchedule, helpKeyword, [&](TReportRun& run) {
    run.job = dynamic_cast<const VeskJobClass*>(veskJob());
    run.model = dynamic_cast<VeskModelClass*>(veskModel());
    // This flag lives in the shared settings, so it is lowered again after printing and before the
    // view is refreshed.
    s->systemData.PrintToPrinter = true;
    if (allSchedules) {
      // The printing properties are brought up to date before the schedules that are printed from
      // them.
      p_Foot->UpdateCurrentPrintingProperties();
      PrintAllFootSchedules(run);
    } else {
      TFootScheduleCall call;
      call.printer = run.printer;
      call.canvas = run.canvas;
      call.measureCanvas = run.measureCanvas;
      call.model = run.model;
      call.schedule = currentSchedule;
      call.job = run.job;
      call.settings = s;
      call.recordClickAreas = true;
      // Given as a function so that the rectangle is asked of the run at each call, not fixed
      // before startPrinterPage has chosen portrait or landscape for a page.
      call.pageRect = [&run] { return run.PageRect(); };
      call.startPrinterPage = [&run](bool landscape) { StartReportPageInLayout(run, rt_FootSchedule, landscape); };
      UseFootScheduleFont(*s, *run.canvas, *run.measureCanvas);
      TVeskRect cursor = run.PageRect();
      PrintFootSchedule(call, cursor);
    }
  });
  s->systemData.PrintToPrinter = false;
  RefreshView();
}

bool TFormDodeDizuScheduleViewer::PageItemAt(const QPoint& point) const {
  // Uses the same two searches, on the same page, as the click handler, so a point counts as an
  // item exactly when a click there would find a mark.
  if (!p_Foot || !currentSchedule) return false;
  return p_Foot->MemberAtDrawingLocation(point.x(), point.y(), currentSchedule, kPicture, CurrentPage) ||
         p_Foot->MemberAtDrawingLocation(point.x(), point.y(), currentSchedule, kDescription, CurrentPage);
}

void TFormDodeDizuScheduleViewer::PageRightClicked(const QPoint& point) { pbScheduleViewerMouseDown(point); }

void TFormDodeDizuScheduleViewer::pbScheduleViewerMouseDown(const QPoint& point) {
  // Cleared first, so that a click beside every item leaves no earlier mark for the menu handlers
  // to edit.
  currentMark = nullptr;
  if (!p_Foot || !currentSchedule) return;
  // The picture is tried before the description: a point that lies in both opens the file chooser
  // and not the menu.
  if (DodeDizuMemberClass* pictured =
          p_Foot->MemberAtDrawingLocation(point.x(), point.y(), currentSchedule, kPicture, CurrentPage)) {
    currentMark = pictured;
    QString chosen;
    // Cancel ends here, before the mark's section file is touched.
    if (!chooseCADFile || !chooseCADFile(pictured->crossSectionFile(), pictured->markName(), chosen)) return;
    // A file that is not there leaves the footing's own section drawn.
    SetChosenSectionFile(chosen, [pictured](const QString& path, const QString& name) {
      pictured->setCrossSectionPath(path);
      pictured->setCrossSectionName(name);
    });
    return;
  }
  currentMark = p_Foot->MemberAtDrawingLocation(point.x(), point.y(), currentSchedule, kDescription, CurrentPage);
  // popup returns at once, so the chosen action runs later and finds its mark in currentMark. The
  // point is in the coordinates of pbScheduleViewer and has to be mapped to the screen for the
  // menu.
  if (currentMark) ppmEdit->popup(pbScheduleViewer->mapToGlobal(point));
}

void TFormDodeDizuScheduleViewer::MenuItemEditMemberNotesClick() {
  if (p_Foot) EditMarkNotes(currentMark);
}

void TFormDodeDizuScheduleViewer::MenuItemEditMemberScheduleOptionsClick() {
  if (!currentMark || !p_Foot) return;
  TFormDodeDizuMemberViewOptionsEditor editor(this);
  EditMarkScheduleOptions(currentMark, editor);
}

int RunFootScheduleViewer(QWidget* owner, VeskObjectClass* job, IVeskJobModel* model, VeskSystemDataClass* settings,
                          bool forJobSummary) {
  auto* jobModel = dynamic_cast<VeskModelClass*>(model);
  auto* foot = jobModel ? dynamic_cast<DodeDizuModelClass*>(jobModel->footModel()) : nullptr;
  // A job without a footing model gives the same result as a cancelled dialog, and the current
  // model has not been changed yet.
  if (!foot) return QDialog::Rejected;
  // The viewer shows the current module model: the footing model while open.
  VeskCommonBaseModelClass* previous = jobModel->currentModel();
  jobModel->setCurrentModel(foot);
  // The viewer lives inside the callback, so it is destroyed before the previous model is made
  // current again.
  const int result = RunScheduleViewerForMarks(foot, settings, forJobSummary, [&] {
    TFormDodeDizuScheduleViewer viewer(owner);
    viewer.InitialiseData(job, model, settings);
    return viewer.exec();
  });
  jobModel->setCurrentModel(previous);
  return result;
}
