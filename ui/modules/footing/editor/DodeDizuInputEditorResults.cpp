// The footing editor's result panel (the design summary of the shown load
// set and the grid of applied load sets), the calculation of all marks and
// of the beam/column marks the footings take their loads from, the schedule
// and the dialogs the frame opens, and printing the current mark.
#include <QHeaderView>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableWidget>

#include "DodeDizuCriticalFactors.h"
#include "DodeDizuInputEditor.h"
#include "DodeDizuLoadCollection.h"
#include "DodeDizuMember.h"
#include "DodeDizuModel.h"
#include "DodeDizuReportPages.h"
#include "DodeDizuReportSummary.h"
#include "DodeDizuCopyCurrentMember.h"
#include "DodeDizuCreateNewMember.h"
#include "DodeDizuDefaultModelForms.h"
#include "DodeDizuMemberViewOptionsEditor.h"
#include "DodeDizuMembersViewOptionsEditor.h"
#include "DodeDizuScheduleViewer.h"
#include "DodeDizuSoilStrataDataEditor.h"
#include "DodeDizuLoadCollectionEditor.h"
#include "DodeDizuLoadEditor.h"
#include "DodeDizuResultsViewer.h"
#include "DodeDizuCommonModelCollection.h"
#include "VeskPaintBox.h"
#include "VeskPaintBoxView.h"
#include "VeskRounding.h"
#include "VeskCompModel.h"
#include "VeskEditControls.h"
#include "VeskModel.h"
#include "VeskJob.h"
#include "VeskMessageDialogs.h"
#include "VeskModulePrinting.h"
#include "VeskPrinters.h"
#include "VeskTextUtils.h"
#include "VeskProgressWindow.h"
#include "VeskReportPage.h"
#include "VeskSystemCommonData.h"
#include "VeskSystemData.h"
#include "VeskWindowState.h"

namespace {
// Null when the job model is of another type or has no beam/column model. Callers hand that null
// on to the reaction updates, so only code that uses the model directly has to test it.
VeskCompModelClass* FootEditorCompModel(IVeskJobModel* model) {
  auto* job = dynamic_cast<VeskModelClass*>(model);
  return job ? dynamic_cast<VeskCompModelClass*>(job->compModel()) : nullptr;
}

// A footing whose result shows one of several applied load sets.
bool FootEditorShowsLoadSets(const DodeDizuMemberClass* mark) {
  return TFrameDodeDizuInputEditor::HasResults(mark) && mark->designGroupOfStuds();
}
}  // namespace

// ---- calculation of all marks ----

int TFrameDodeDizuInputEditor::CalculateAllMarks() {
  DodeDizuModelClass* model = footModel();
  // With no model or settings there is nothing to calculate, and that counts as success: callers
  // stop only on 0.
  if (!model || !settings()) return 1;
  std::unique_ptr<VeskProgressWindow> window = CreateProgressWindow(this);
  window->WriteStatusLabel(QStringLiteral("Status"), 1);
  window->Show();
  const bool ok = model->CalculateAllMembers(true, true, false, settings(), window.get());
  window->Close();
  // After a failed run the frame's schedule is taken again from the current mark, so the two
  // agree; without a mark it is none.
  if (!ok) p_VeskMemberSchedule = currentMember() ? currentMember()->memberSchedule() : nullptr;
  return ok ? 1 : 0;
}

// The order matters: the beam/column marks are calculated first, then their reactions are taken
// into the footings, and last the linked footings are marked for calculation, since their loads
// may have changed. Doing the reactions first would give the footings old values.
void TFrameDodeDizuInputEditor::CalculateSourceMembers() {
  TFrameVeskInputEditor::CalculateSourceMembers();
  DodeDizuModelClass* model = footModel();
  VeskCompModelClass* comp = FootEditorCompModel(jobModel());
  if (comp && comp->hasMemberToCalculate()) {
    std::unique_ptr<VeskProgressWindow> window = CreateProgressWindow(this);
    window->WriteStatusLabel(QStringLiteral("Status"), 1);
    window->Show();
    // The beam/column window's current mark stays its own.
    const VeskCommonBaseModelClass::CurrentMemberHold hold(comp);
    comp->CalculateAllMembers(true, true, false, settings(), window.get());
    window->Close();
  }
  if (!model) return;
  // Runs even when no beam/column mark needed calculating, so the footings' reactions are brought
  // up to date on every call.
  model->UpdateReactionData(comp);
  // Marks are numbered from 1, so the loop includes numberOfMembers itself. Footings without a
  // link to a beam/column mark keep their results.
  for (int i = 1; i <= model->numberOfMembers(); ++i)
    if (DodeDizuMemberClass* m = model->GetFootMember(i); m && m->hasCompLink()) m->SetToCalculate();
}

// n counts the applied load sets from 1, as the result grid does, and not the footing's whole
// list. With sets 1 to 3 of which set 2 is not applied, set 3 is n = 2. The calculation runs at
// once, without Timer2, and draws nothing: callers that change the view must redraw it themselves.
void TFrameDodeDizuInputEditor::CalculateLoadSet(int n) {
  DodeDizuMemberClass* mark = currentFootMember();
  if (!mark || !mark->designGroupOfStuds()) return;
  mark->SetToCalculate();
  mark->setCurrentCriticalCase(n);
  mark->setCalculateCriticalCase(true);
  mark->setUseMaximumDimensions(true);
  mark->Calculate(true, true, true, settings(), nullptr);
}

// ---- result panel ----

void TFrameDodeDizuInputEditor::UpdateResultsPanel() {
  const bool multi = FootEditorShowsLoadSets(currentFootMember());
  // The visibility is set before the grid is filled because FillLoadSetGrid returns at once while
  // its panel is hidden.
  PanelMultiResult->setVisible(multi);
  if (multi) FillLoadSetGrid();
}

// Lays the applied load sets out without gaps, so that row r is case r + 1. StringGridSelectCell
// turns a row back into a case by that rule; a heading row or a row for a set not applied would
// break it.
void TFrameDodeDizuInputEditor::FillLoadSetGrid() {
  DodeDizuMemberClass* mark = currentFootMember();
  if (!PanelMultiResult->isVisibleTo(this) || !mark) return;
  // The earlier value is put back at the end instead of false, so a call made while the flag is
  // already raised does not lower it for its caller.
  const bool ignore = p_IgnoreNotifyEvent;
  p_IgnoreNotifyEvent = true;
  StringGrid->clearContents();
  StringGrid->setRowCount(1);
  const QColor face = palette().color(QPalette::Button);
  const QColor window = palette().color(QPalette::Base);
  int row = 0;
  int shown = -1;
  int applied = 0;
  // i walks the whole list while applied counts just the sets in use. If set 2 of three is not
  // applied, set 3 gets applied = 2 and row = 1.
  for (int i = 1; i <= mark->numberOfLoadCollections(); ++i) {
    DodeDizuLoadCollectionClass* set = mark->GetLoadCollection(i);
    if (!set->toApply()) continue;
    ++applied;
    // Factors are looked up by the applied number and not by i. Fewer factors than applied sets
    // gives null here, which shows as not checked.
    const DodeDizuCriticalFactorsClass* factors =
        applied <= mark->numberOfCriticalStressFactors() ? mark->GetCriticalStressFactor(applied) : nullptr;
    StringGrid->setRowCount(row + 1);
    auto* star = new QTableWidgetItem(applied == mark->criticalCase() ? QStringLiteral("*") : QString());
    // EditLoadGroup reads this pointer back from column 0. The cell does not own the set, so the
    // grid has to be filled again after sets are removed.
    star->setData(Qt::UserRole, QVariant::fromValue<void*>(set));
    StringGrid->setItem(row, 0, star);
    // A set without its factors was not designed yet: no ratio to show.
    QString ratioText = QStringLiteral("not checked");
    // Tested before the factors, so a set that adds nothing never shows a ratio, even when it has
    // one.
    if (DodeDizuMemberClass::AddsNothing(*set)) {
      ratioText = QStringLiteral("adds nothing");
    } else if (factors) {
      const double ratio = factors->factorsData.MaximumRatio;
      // Without a rounding in the settings the ratio gets two decimals: 0.874 becomes 0.87, and as
      // the second applied set the cell reads "2, (0.87)".
      ratioText = settings() && settings()->stressRatioRound() ? settings()->stressRatioRound()->GetString(ratio)
                                                               : QString::number(ratio, 'f', 2);
    }
    StringGrid->setItem(row, 1, new QTableWidgetItem(QString::number(applied) + QStringLiteral(", (") + ratioText +
                                                     QStringLiteral(")")));
    StringGrid->setItem(row, 2, new QTableWidgetItem(set->magnitude()));
    for (int c = 0; c < 3; ++c) {
      StringGrid->item(row, c)->setBackground(window);
      StringGrid->item(row, c)->setToolTip(StringGrid->item(row, c)->text());
    }
    // The star marks the governing set (criticalCase) and the selected row the one on show
    // (currentCriticalCase); they can be different rows.
    if (applied == mark->currentCriticalCase()) shown = row;
    ++row;
  }
  // With no set applied the grid keeps one blank row in the button colour. Its first cell holds no
  // pointer, so EditLoadGroup finds no set there and leaves.
  if (row == 0)
    for (int c = 0; c < 3; ++c) {
      auto* empty = new QTableWidgetItem;
      empty->setBackground(face);
      StringGrid->setItem(0, c, empty);
    }
  // The first row is selected when the shown case is not among the applied sets.
  StringGrid->selectRow(shown >= 0 ? shown : 0);
  // As tall as its rows (with the header), never taller than its panel.
  const int rowHeight = 18;
  // For a panel 100 pixels high, 100 / 18 gives 5 whole rows and a limit of 5 * 18 + 5 = 95. Three
  // sets need (3 + 1) * 18 + 5 = 77 and get 77; six need 131 and are cut to 95. A panel lower than
  // one row still counts as one.
  const int fit = qMax(1, PanelMultiResult->height() / rowHeight) * rowHeight + 5;
  StringGrid->setFixedHeight(qMin(fit, (StringGrid->rowCount() + 1) * rowHeight + 5));
  const int width = StringGrid->viewport()->width();
  StringGrid->setColumnWidth(0, 20);
  // A width of 320 gives (320 - 20) / 2 = 150 for the ratio column; at 200 or less it stays at
  // 100.
  StringGrid->setColumnWidth(1, width <= 200 ? 100 : (width - 20) / 2);
  p_IgnoreNotifyEvent = ignore;
}

// Records the chosen case and leaves the calculation to Timer2. Starting the timer again while it
// runs begins its wait anew, so moving quickly over several rows calculates just the last one.
void TFrameDodeDizuInputEditor::StringGridSelectCell(int row) {
  DodeDizuMemberClass* mark = currentFootMember();
  if (!mark || !mark->designGroupOfStuds() || row < 0) return;
  mark->SetToCalculate();
  mark->setCurrentCriticalCase(row + 1);
  mark->setCalculateCriticalCase(true);
  mark->setUseMaximumDimensions(true);
  Timer2.start();
}

void TFrameDodeDizuInputEditor::Timer2Timer() {
  // Stopped first so that one selection leads to one calculation; a timer left running would
  // calculate again and again.
  Timer2.stop();
  // Looked up again because the current footing can have changed, or gone, since the row was
  // selected.
  DodeDizuMemberClass* mark = currentFootMember();
  if (!mark) return;
  mark->Calculate(true, false, true, settings(), nullptr);
  DrawResults();
  RefreshDrawings();
}

// True when a summary was drawn, false when the panel was blanked for lack of a footing or
// settings. The grid is filled before the drawing, so the selected row and the summary show the
// same case.
bool TFrameDodeDizuInputEditor::DrawResults() {
  DodeDizuMemberClass* mark = currentFootMember();
  VeskSystemDataClass* s = settings();
  if (!mark || !s) {
    ShowBlankResults();
    return false;
  }
  if (PanelMultiResult->isVisibleTo(this)) FillLoadSetGrid();
  // The flag sits in settings shared with printing, so it is set for the screen each time and not
  // assumed.
  s->systemData.PrintToPrinter = false;
  ShowFittedResults([&](TVeskCanvas& canvas, TVeskRect& frame) {
    frame.Create(8, 8, 8, 8);
    DrawFootDesignSummary(canvas, *mark, frame, *s, false);
  });
  return true;
}

// ---- the schedule and the dialogs ----

void TFrameDodeDizuInputEditor::ShowSchedule() {
  DodeDizuModelClass* model = footModel();
  if (!model) return;
  // Marks still waiting for calculation are calculated before the schedule opens. If that fails,
  // the current mark is shown and the schedule stays closed.
  if (model->hasMemberToCalculate() && !CalculateAllMarks()) {
    p_VeskMemberSchedule = currentMember() ? currentMember()->memberSchedule() : nullptr;
    ShowCurrentMember(0);
  } else {
    if (VeskSystemCommonDataClass* module = moduleSettings())
      if (module->applicationSettings()) model->SortMemberList(module->applicationSettings()->scheduleInOrder());
    ShowDimmer();
    // runScheduleViewer, when set, takes the place of the viewer and its result is handled in the
    // same way.
    const int result = runScheduleViewer ? runScheduleViewer()
                                         : RunFootScheduleViewer(this, veskJob(), jobModel(), settings(), false);
    ReleaseDimmer();
    if (result == QDialog::Accepted) {
      UpdateScheduleList();
      if (const VeskMemberClass* m = currentMember()) {
        // The note is read back from the mark with the box's signals blocked, so filling it does
        // not pass for typing by the user.
        const QSignalBlocker b(rebNotes);
        SetRichEditEncodedText(m->note(), rebNotes);
      }
    }
    DoOnActivateMDTime();
  }
  // Done on both paths, since the calculation may have changed the state of marks even when it
  // failed.
  UpdateMarkListIcons();
}

void TFrameDodeDizuInputEditor::SetLoadData() {
  DodeDizuMemberClass* mark = currentFootMember();
  if (!mark) return;
  ShowDimmer();
  int result = QDialog::Rejected;
  if (runLoadCollectionEditor) {
    result = runLoadCollectionEditor();
  } else {
    TFormDodeDizuLoadCollectionEditor dialog(this);
    dialog.InitialiseData(veskJob(), jobModel(), settings());
    result = dialog.exec();
  }
  ReleaseDimmer();
  // The current footing is looked up anew; the pointer taken before the dialog is not used after
  // it.
  mark = currentFootMember();
  if (result == QDialog::Accepted && mark) {
    // Just an accepted dialog renumbers the footing and refreshes its alternative reactions, but
    // Recalculate below runs after a cancel as well.
    mark->SetToCalculate();
    mark->RenumberComponents();
    mark->UpdateAlternativeReactionProperties();
    mark->UpdateAlternativeReactionData(FootEditorCompModel(jobModel()));
  }
  Recalculate();
}

void TFrameDodeDizuInputEditor::SetSoilStrataData() {
  DodeDizuModelClass* model = footModel();
  if (!model || !currentFootMember()) return;
  ShowDimmer();
  int result = QDialog::Rejected;
  if (runSoilStrataDataEditor) {
    result = runSoilStrataDataEditor();
  } else {
    TFormDodeDizuSoilStrataDataEditor dialog(this);
    dialog.InitialiseData(veskJob(), jobModel(), settings());
    result = dialog.exec();
  }
  ReleaseDimmer();
  if (result != QDialog::Accepted) {
    // Cancel put the soils back: every footing finds its soil again.
    model->FixUpFootSoil();
  } else if (currentFootMember()) {
    // The soils belong to the model and several footings can use them, so the whole model is
    // marked and not the current footing alone.
    model->SetToRecalculate();
    FillSoilList();
    Recalculate();
    CalculateVeskModel(true, true);
  }
  DoOnActivateMDTime();
}

// ---- the mark forms ----

VeskMemberClass* TFrameDodeDizuInputEditor::RunNewMemberForm(VeskMemberClass* lastMember) {
  return RunNewMarkForm<TFormDodeDizuCreateNewMember>(lastMember);
}

// copyAlternative is written on OK only; after a cancel it keeps the caller's value and the result
// is null. The returned footing was added to the model, so it outlives the form.
VeskMemberClass* TFrameDodeDizuInputEditor::RunCopyMemberForm(VeskMemberClass* source, bool& copyAlternative) {
  TFormDodeDizuCopyCurrentMember form(this);
  form.setVeskMember(source);
  form.InitialiseData(veskJob(), jobModel(), settings());
  if (form.exec() != QDialog::Accepted) return nullptr;
  copyAlternative = form.copyAlternative();
  return form.copiedMember();
}

bool TFrameDodeDizuInputEditor::RunMemberViewOptionsEditor() {
  TFormDodeDizuMemberViewOptionsEditor dialog(this);
  dialog.InitialiseData(veskJob(), jobModel(), settings());
  return dialog.exec() == QDialog::Accepted;
}

bool TFrameDodeDizuInputEditor::RunMembersViewOptionsEditor() {
  TFormDodeDizuMembersViewOptionsEditor dialog(this);
  dialog.InitialiseData(veskJob(), jobModel(), settings());
  return dialog.exec() == QDialog::Accepted;
}

// The condition for both the default model editor and the choice of a default model for the
// current mark: a footing model with its collection, and settings.
bool TFrameDodeDizuInputEditor::hasMemberModelEditor() const {
  return footModel() && footModel()->commonModelCollection() && settings();
}

bool TFrameDodeDizuInputEditor::RunMemberModelEditor() {
  if (!hasMemberModelEditor() || !currentFootMember()) return false;
  TFormDodeDizuMemberModelEditor dialog(this);
  dialog.setEditModeType(fem_Create);
  dialog.InitialiseData(veskJob(), jobModel(), settings());
  ShowDimmer();
  const bool ok = dialog.exec() == QDialog::Accepted;
  ReleaseDimmer();
  return ok;
}

void TFrameDodeDizuInputEditor::ViewDetailedCalcs() {
  if (!HasResults(currentFootMember())) return;
  ShowDimmer();
  TFormDodeDizuResultsViewer viewer(this);
  viewer.InitialiseData(veskJob(), jobModel(), settings());
  const int result = viewer.exec();
  ReleaseDimmer();
  if (result == QDialog::Accepted) {
    // Goes before DrawResults, which fills the grid only while the panel is visible.
    UpdateResultsPanel();
    DrawResults();
    RefreshDrawings();
  }
}

void TFrameDodeDizuInputEditor::EditLoadGroup() {
  DodeDizuMemberClass* mark = currentFootMember();
  const int row = StringGrid->currentRow();
  const QTableWidgetItem* cell = row >= 0 ? StringGrid->item(row, 0) : nullptr;
  // The blank row and a grid without a current row both end as a null set, and nothing opens.
  auto* set = cell ? static_cast<DodeDizuLoadCollectionClass*>(cell->data(Qt::UserRole).value<void*>()) : nullptr;
  if (!mark || !set) return;
  // The editor is given the job, model and settings but no load set, so the set to edit is passed
  // through the footing.
  mark->setCurrentLoadCollection(set);
  ShowDimmer();
  int result = QDialog::Rejected;
  if (runLoadEditor) {
    result = runLoadEditor();
  } else {
    TFormDodeDizuLoadEditor dialog(this);
    dialog.editorType = let_Member;
    dialog.InitialiseData(veskJob(), jobModel(), settings());
    result = dialog.exec();
  }
  ReleaseDimmer();
  // Reactions are taken in again after OK only, while Recalculate runs in either case.
  if (result == QDialog::Accepted)
    if (DodeDizuMemberClass* m = currentFootMember()) m->UpdateReactionData(FootEditorCompModel(jobModel()));
  Recalculate();
}

// ---- printing ----

bool TFrameDodeDizuInputEditor::PrintPages(bool toPrinter, ReportTypeSet report,
                                           const std::function<void(TReportRun&)>& draw) {
  DodeDizuMemberClass* mark = currentFootMember();
  VeskSystemDataClass* s = settings();
  if (!mark || !s) return false;
  return PrintModulePages(this, *s, mark->markName(), toPrinter, report, helpKeyword, [&](TReportRun& run) {
    // The job and model are filled in before draw is called, so the page callbacks can rely on
    // that order. Either is null when the object is of another type.
    run.job = dynamic_cast<const VeskJobClass*>(veskJob());
    run.model = dynamic_cast<VeskModelClass*>(jobModel());
    draw(run);
  });
}

bool TFrameDodeDizuInputEditor::PrintCalculationSummary(bool toPrinter) {
  DodeDizuMemberClass* mark = currentFootMember();
  DodeDizuModelClass* model = footModel();
  if (!model || !HasResults(mark)) return false;
  ShowDimmer();
  // The summary prints the governing load set; the view returns to the one
  // shown afterwards.
  const int shown = mark->currentCriticalCase();
  // With set 1 on show and set 3 governing, the footing is calculated for 3, printed, and
  // calculated for 1 again. A footing that does not show load sets needs no switch.
  const bool other = mark->designGroupOfStuds() && shown != mark->criticalCase();
  if (other) CalculateLoadSet(mark->criticalCase());
  const bool printed = PrintPages(toPrinter, rt_FootCalculation, [&](TReportRun& run) {
    run.member = mark;
    PrintFootCalculationSummary(run, *model, mark);
  });
  // Depends on the switch and not on printed, so the earlier view returns even when nothing was
  // printed.
  if (other) {
    CalculateLoadSet(shown);
    DrawResults();
    RefreshDrawings();
  }
  ReleaseDimmer();
  return printed;
}

bool TFrameDodeDizuInputEditor::PrintCalculationReport(bool toPrinter, bool /*printAll*/, bool printCritical) {
  DodeDizuMemberClass* mark = currentFootMember();
  if (!HasResults(mark)) return false;
  // All combinations print every page of the mark's results; critical
  // prints each check under its governing combination.
  return PrintPages(toPrinter, printCritical ? rt_FootCriticalCalculation : rt_FootAllCalculation,
                    [&](TReportRun& run) {
    run.member = mark;
    PrintFootMemberReport(run, *mark, printCritical);
  });
}

void TFrameDodeDizuInputEditor::CallPrintingProcedure(bool printAll, TVeskCanvas& measure) {
  DodeDizuModelClass* model = footModel();
  DodeDizuMemberClass* mark = currentFootMember();
  VeskSystemDataClass* s = settings();
  // Printing all marks works without a current footing; printing one needs it.
  if (!model || !s || (!printAll && !mark)) return;
  // All marks are calculated before the printer is prepared, so a failed calculation starts no
  // document.
  if (printAll && !CalculateAllMarks()) return;
  TReportRun run;
  // Comes before the switch to the governing set, so leaving here changes nothing in the view.
  if (!PrepareReportRun(run, measure)) return;
  TPrinter& printer = *run.printer;
  // The summary shows the governing load set; the view returns after.
  const int shown = mark ? mark->currentCriticalCase() : 0;
  const bool other = mark && mark->designGroupOfStuds() && shown != mark->criticalCase();
  if (other) CalculateLoadSet(mark->criticalCase());
  printer.BeginDocDC(run.devMode);
  // The canvas is taken from the printer once its document has begun.
  run.canvas = &printer.Canvas();
  // A null mark asks for the summary of the whole model.
  PrintFootCalculationSummary(run, *model, printAll ? nullptr : mark);
  printer.EndDoc();
  if (other) {
    CalculateLoadSet(shown);
    DrawResults();
    RefreshDrawings();
  }
}
