// The load input editor's dead-load and live-load grids, each change one
// snapshot of the mark's list on the module's undo controller, the
// calculators on a dead load, the "All loads" picture and the loading
// summary printed.
#include <QApplication>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>

#include "DeadLoad.h"
#include "DeadLoadCollection.h"
#include "VeskLoadCommonDataCollection.h"
#include "VeskLoadImportMaterialListDataForm.h"
#include "VeskLoadMaterialListEditorForm.h"
#include "LiveLoad.h"
#include "UDLCalculation.h"
#include "VeskBaseEmptyEditor.h"
#include "VeskCellGrid.h"
#include "VeskLoadEditObjectCommand.h"
#include "VeskLoadEntryRules.h"
#include "VeskLoadInputEditor.h"
#include "VeskLoadSelectWindLoadForm.h"
#include "VeskModel.h"
#include "VeskLoadMember.h"
#include "VeskLoadModel.h"
#include "VeskLoadMomentLoadCalculatorForm.h"
#include "VeskLoadPointLoadCalculatorForm.h"
#include "VeskLoadWeightCalculatorForm.h"
#include "VeskLoadingSummary.h"
#include "VeskMarkNames.h"
#include "VeskMessageDialogs.h"
#include "VeskMissingDataOpeningState.h"
#include "VeskPaintBox.h"
#include "VeskPrinters.h"
#include "VeskReportPage.h"
#include "VeskSystemData.h"
#include "VeskColor.h"

namespace {
// Column numbers of the dead-load grid. Column 0 is the narrow column without a heading, so the
// data starts at 1. The pitch column exists only for marks whose column count is above 4, so test
// the count before touching it.
constexpr int kDeadDescription = 1, kDeadMagnitude = 2, kDeadButton = 3, kDeadByPitch = 4;
// Column numbers of the live-load grid, where column 0 does hold data, namely the base case
// number.
constexpr int kLiveBaseCase = 0, kLiveMagnitude = 1, kLiveLocation = 2, kLiveApply = 3;

// Asks before a record is deleted. The answer is yes without any dialog when there are no settings
// or when ConfirmToDelete is off; in the dialog, anything other than Yes counts as no.
bool Confirmed(QWidget* owner, const VeskSystemDataClass* settings, const QString& subject, const QString& help) {
  if (!settings || !settings->systemData.ConfirmToDelete) return true;
  const VeskDimmerSettings dimmer = DimmerSettingsOf(settings);
  return MessageDialogDimmed(owner, &dimmer, ConfirmDeleteQuestion(subject), VeskMsgDlgType::mtConfirmation,
                             mbYes | mbNo, help) == mrYes;
}
}  // namespace

// The one route by which the methods below change a mark's loads, so that each change can be
// undone. The flag picks the list the snapshot covers: true for dead loads, false for live loads.
// A change to one list recorded under the other's flag would be kept under the wrong kind of
// snapshot. Without a current mark, the change is not run at all.
void TFrameVeskLoadInputEditor::RecordLoads(bool dead, const std::function<void(VeskLoadMemberClass&)>& change) {
  VeskLoadMemberClass* m = currentLoadMark();
  if (!m) return;
  // The controller takes ownership of the command and hands back a plain pointer, used only to
  // fill in the two snapshots below.
  auto* command = undoController().DoCommand(
      std::make_unique<VeskLoadEditObjectCommand>(jobModel(), dead ? uret_LoadMemberDeadLoads : uret_LoadMemberLiveLoads),
      undoLimit());
  // The order matters: the undo value is taken before the change and the redo value after it.
  // Swapping either with the change would make both snapshots hold the same state.
  command->SetUndoValue(jobModel());
  change(*m);
  command->SetRedoValue(jobModel());
  RefreshFloatingMarkViewerData();
}

// ---- dead loads ----

void TFrameVeskLoadInputEditor::FillDeadLoadGrid() {
  // The mark may be null: the grid then keeps its headings but has no rows. The column count and
  // the magnitude heading depend on the mark, so they are set again on each fill.
  const VeskLoadMemberClass* m = currentLoadMark();
  const int columns = load_entry::DeadLoadColumnCount(m);
  // An open cell editor belongs to the old rows, so it is closed before columns and rows are
  // replaced.
  StringGrid->CancelEditing();
  StringGrid->SetColumns(columns);
  StringGrid->SetHeading(kDeadDescription, QStringLiteral("Description"));
  StringGrid->SetHeading(kDeadMagnitude, load_entry::MagnitudeHeading(m));
  StringGrid->SetHeading(kDeadButton, QString());
  if (columns > kDeadByPitch) StringGrid->SetHeading(kDeadByPitch, QStringLiteral("Modify by pitch"));
  StringGrid->SetColumnWidthPx(0, 25);
  StringGrid->SetColumnWidthPx(kDeadMagnitude, 70);
  StringGrid->SetColumnWidthPx(kDeadButton, 25);
  if (columns > kDeadByPitch) StringGrid->SetColumnWidthPx(kDeadByPitch, 100);
  StringGrid->SetStretchColumn(kDeadDescription);
  const int count = m ? m->numberOfDeadLoads() : 0;
  StringGrid->SetDataRowCount(count);
  // Grid rows count from 0 and a mark's loads from 1: load 1 goes to row 0, and load 3 to row 2.
  // The same shift by one appears wherever a row is turned into a load.
  for (int i = 1; i <= count; ++i) WriteDeadLoadRow(i - 1, *m->GetDeadLoad(i));
  RefreshDeadLoadSum();
}

// Writes one load into an existing row, both when the grid is filled and after a single edit. The
// texts are repeated as hints, so a value cut off by a narrow column can still be read.
void TFrameVeskLoadInputEditor::WriteDeadLoadRow(int row, const DeadLoadClass& load) {
  StringGrid->SetTextCell(row, kDeadDescription, load.description());
  StringGrid->SetCellHint(row, kDeadDescription, load.description());
  // With settings, the magnitude is formatted by the shared entry rules; without them, it falls
  // back to a plain number.
  const QString magnitude = settings() ? load_entry::MagnitudeText(load.magnitude(), *settings())
                                       : QString::number(load.magnitude());
  StringGrid->SetTextCell(row, kDeadMagnitude, magnitude);
  StringGrid->SetCellHint(row, kDeadMagnitude, magnitude);
  StringGrid->SetButtonCell(row, kDeadButton);
  if (StringGrid->columnCount() > kDeadByPitch) StringGrid->SetCheckCell(row, kDeadByPitch, load.modifyByPitch());
}

void TFrameVeskLoadInputEditor::RefreshDeadLoadSum() {
  if (settings()) LabelWeightSum->setText(load_entry::DeadLoadSumText(currentLoadMark(), *settings()));
}

// Judges an edited cell and, if it is acceptable, stores it in the load. A refusal returns before
// anything is recorded. An accepted edit makes an undo step only if the value really differs, so
// leaving a cell unchanged adds nothing to the undo list.
TVeskCellVerdict TFrameVeskLoadInputEditor::CheckDeadLoadCell(const TVeskCellEdit& edit) {
  VeskLoadMemberClass* m = currentLoadMark();
  DeadLoadClass* load = m ? m->GetDeadLoad(edit.Row + 1) : nullptr;
  // A refusal without a message: there is no load behind the row, or its mark is locked.
  if (!load || m->locked()) return TVeskCellVerdict::Refuse();
  const QString text = edit.Text.trimmed();
  if (edit.Column == kDeadDescription) {
    const QString message = load_entry::CheckDescription(text);
    if (!message.isEmpty()) return TVeskCellVerdict::Refuse(message);
    if (text != load->description()) RecordLoads(true, [&](VeskLoadMemberClass&) { load->setDescription(text); });
  } else if (edit.Column == kDeadMagnitude) {
    double value = 0;
    QString message;
    if (!load_entry::ReadDeadLoadMagnitude(text, value, message)) return TVeskCellVerdict::Refuse(message);
    // Numbers are compared with a tolerance, not as text: typing 0.50 over a stored 0.5 differs by
    // less than 0.000001 and records no step.
    if (std::fabs(value - load->magnitude()) > 1e-6)
      RecordLoads(true, [&](VeskLoadMemberClass&) { load->setMagnitude(value); });
  } else if (edit.Column == kDeadByPitch) {
    if (edit.Checked != load->modifyByPitch())
      RecordLoads(true, [&](VeskLoadMemberClass&) { load->setModifyByPitch(edit.Checked); });
  }
  // The row is written back from the load, so the cell shows the trimmed and formatted value
  // instead of the raw typing. The sum is then refreshed, as magnitude and pitch edits both pass
  // through here.
  WriteDeadLoadRow(edit.Row, *load);
  RefreshDeadLoadSum();
  DoOnActivateMDTime();
  return TVeskCellVerdict::Accept();
}

// Adds a new load, or a copy of the selected one, and then selects it. The grid is refilled before
// the buttons are updated, because their state is read from the grid's current row.
void TFrameVeskLoadInputEditor::AddDeadLoad(bool copy) {
  VeskLoadMemberClass* m = currentLoadMark();
  if (!m || m->locked()) return;
  DeadLoadClass* source = copy ? m->GetDeadLoad(StringGrid->currentRow() + 1) : nullptr;
  // A copy with nothing to copy from stops here, before an undo step is recorded for no change.
  if (copy && !source) return;
  RecordLoads(true, [&](VeskLoadMemberClass& mark) {
    // The load is created before its name is built, so the count already includes it: on a mark
    // with two loads, the new one is called "material 3".
    DeadLoadClass* added = mark.CreateAndAddDeadLoad();
    if (source)
      source->PastePropertiesTo(added, true);
    else
      added->setDescription(QStringLiteral("material ") + QString::number(mark.numberOfDeadLoads()));
  });
  FillDeadLoadGrid();
  StringGrid->SelectCell(m->numberOfDeadLoads() - 1, kDeadDescription);
  if (StringGrid->isEnabled()) StringGrid->setFocus();
  UpdateLoadButtons();
  DoOnActivateMDTime();
}

// The lock is checked before the question, so the user is never asked to confirm a deletion that
// cannot happen. The whole grid is refilled because the loads after the deleted one move up a row.
void TFrameVeskLoadInputEditor::DeleteDeadLoad() {
  VeskLoadMemberClass* m = currentLoadMark();
  DeadLoadClass* load = m ? m->GetDeadLoad(StringGrid->currentRow() + 1) : nullptr;
  if (!load || m->locked()) return;
  if (!Confirmed(this, settings(), QStringLiteral("selected dead load record?"), helpKeyword)) return;
  RecordLoads(true, [&](VeskLoadMemberClass& mark) { mark.RemoveDeadLoad(load); });
  FillDeadLoadGrid();
  UpdateLoadButtons();
  DoOnActivateMDTime();
}

// Returns false, with nothing recorded, for a missing or locked mark, a missing material or
// missing settings. The settings are needed because the entry rules use them when adding the
// material to the mark.
bool TFrameVeskLoadInputEditor::AddMaterial(const DeadLoadClass* material) {
  VeskLoadMemberClass* m = currentLoadMark();
  if (!m || m->locked() || !material || !settings()) return false;
  RecordLoads(true, [&](VeskLoadMemberClass& mark) { load_entry::AddMaterialToMark(&mark, material, *settings()); });
  FillDeadLoadGrid();
  StringGrid->SelectCell(m->numberOfDeadLoads() - 1, kDeadDescription);
  DoOnActivateMDTime();
  return true;
}

// Runs the calculator that suits the mark's load type. The kind is read once, before the dialog,
// and used both to choose the form and to choose the result, so the two always match.
void TFrameVeskLoadInputEditor::RunDeadLoadCalculator(int row) {
  VeskLoadMemberClass* m = currentLoadMark();
  DeadLoadClass* load = m ? m->GetDeadLoad(row + 1) : nullptr;
  if (!load || m->locked()) return;
  const load_entry::LoadKind kind = load_entry::KindOf(m);
  // The point and moment calculators derive from the weight calculator, so one pointer of the base
  // type lets the set-up and the dialog call be shared.
  std::unique_ptr<TFormVeskLoadWeightCalculator> form;
  if (kind == load_entry::LoadKind::Point)
    form = std::make_unique<TFormVeskLoadPointLoadCalculator>(this);
  else if (kind == load_entry::LoadKind::Moment)
    form = std::make_unique<TFormVeskLoadMomentLoadCalculator>(this);
  else
    form = std::make_unique<TFormVeskLoadWeightCalculator>(this);
  // The calculation object belongs to this editor and is shared by all three forms. It outlives
  // the form, and the result is read from it after OK.
  form->UDLCalculation = p_UDLCalculation.get();
  form->InitialiseData(veskJob(), jobModel(), settings());
  if (form->exec() == QDialog::Accepted) {
    const double value = kind == load_entry::LoadKind::Point    ? p_UDLCalculation->pointLoad()
                         : kind == load_entry::LoadKind::Moment ? p_UDLCalculation->moment()
                                                                : p_UDLCalculation->weight();
    // A result that is infinite or not a number leaves the stored magnitude alone. A finite one is
    // recorded even when it equals the old value, unlike an edit typed into the cell.
    if (std::isfinite(value)) RecordLoads(true, [&](VeskLoadMemberClass&) { load->setMagnitude(value); });
    WriteDeadLoadRow(row, *load);
    StringGrid->SelectCell(row, kDeadMagnitude);
    RefreshDeadLoadSum();
  }
  DoOnActivateMDTime();
}

// ---- material lists ----

DeadLoadCollectionClass* TFrameVeskLoadInputEditor::currentMaterialList() const {
  const VeskLoadModelClass* model = loadModel();
  const VeskLoadCommonDataCollectionClass* library = model ? model->loadCommonData() : nullptr;
  if (!library) return nullptr;
  switch (load_entry::KindOf(currentLoadMark())) {
    case load_entry::LoadKind::Point: return library->pointData();
    case load_entry::LoadKind::Moment: return library->momentData();
    case load_entry::LoadKind::Uniform: break;
  }
  return library->weightData();
}

// Only roof, wall and floor have a material grid; any other location gives null. The fill below
// asks for just these three, so it uses the result unchecked.
TVeskCellGrid* TFrameVeskLoadInputEditor::MaterialGrid(LocationTypeSet location) const {
  switch (location) {
    case lt_Roof: return StringGridRoof;
    case lt_Wall: return StringGridWall;
    case lt_Floor: return StringGridFloor;
    default: return nullptr;
  }
}

// Spreads the current library list over the three grids by location. Materials with another
// location are shown in none of them. Without a list, the grids are emptied but still get their
// headings.
void TFrameVeskLoadInputEditor::FillMaterialLists() {
  const DeadLoadCollectionClass* list = currentMaterialList();
  const QString heading = load_entry::MagnitudeHeading(currentLoadMark());
  for (LocationTypeSet where : {lt_Roof, lt_Wall, lt_Floor}) {
    TVeskCellGrid* grid = MaterialGrid(where);
    QList<DeadLoadClass*> rows;
    if (list)
      for (int i = 1; i <= list->numberOfDeadLoads(); ++i)
        if (DeadLoadClass* d = list->GetDeadLoad(i); d && d->locationType() == where) rows << d;
    grid->SetColumns(3);
    grid->SetHeading(1, QStringLiteral("Description"));
    grid->SetHeading(2, heading);
    grid->SetColumnWidthPx(0, 25);
    grid->SetColumnWidthPx(2, 60);
    grid->SetStretchColumn(1);
    grid->SetDataRowCount(int(rows.size()));
    for (int r = 0; r < rows.size(); ++r) {
      const QString magnitude = settings() ? load_entry::MagnitudeText(rows[r]->magnitude(), *settings())
                                           : QString::number(rows[r]->magnitude());
      grid->SetReadOnlyCell(r, 1, rows[r]->description());
      grid->SetCellHint(r, 1, rows[r]->description());
      grid->SetReadOnlyCell(r, 2, magnitude);
      grid->SetCellHint(r, 2, magnitude);
    }
    // Keeps the materials in the same order as the grid's rows, so that row 2 of the grid is entry
    // 2 here. The insert replaces the grid's earlier entry. These are plain pointers into the
    // library, so they must be read again whenever its objects are replaced.
    p_MaterialRows.insert(grid, rows);
  }
}

// Needs both a load model and settings; without them no dialog opens and the result is false. The
// result tells only whether the dialog closed with OK. Nothing here goes through RecordLoads, as
// the library is not part of a mark's load lists.
bool TFrameVeskLoadInputEditor::EditMaterialList(const QString& loadType) {
  if (!loadModel() || !settings()) return false;
  TFormVeskLoadMaterialListEditor form(this);
  form.loadType = loadType;
  form.InitialiseData(veskJob(), jobModel(), settings());
  const bool ok = form.exec() == QDialog::Accepted;
  // Cancel puts the library back from a snapshot, as new objects: the
  // lists are read again either way.
  FillMaterialLists();
  DoOnActivateMDTime();
  return ok;
}

bool TFrameVeskLoadInputEditor::ImportMaterialLists() {
  if (!loadModel() || !settings()) return false;
  TFormVeskLoadImportMaterialListData form(this);
  form.InitialiseData(veskJob(), jobModel(), settings());
  const bool ok = form.exec() == QDialog::Accepted;
  // Cancel puts the library back from a snapshot, as new objects: the
  // lists are read again either way.
  FillMaterialLists();
  DoOnActivateMDTime();
  return ok;
}

// ---- live loads ----

void TFrameVeskLoadInputEditor::FillLiveLoadGrid() {
  const VeskLoadMemberClass* m = currentLoadMark();
  StringGridLiveLoad->CancelEditing();
  StringGridLiveLoad->SetColumns(4);
  StringGridLiveLoad->SetHeading(kLiveBaseCase, QStringLiteral("Base case"));
  StringGridLiveLoad->SetHeading(kLiveMagnitude, load_entry::LiveMagnitudeHeading(m));
  StringGridLiveLoad->SetHeading(kLiveLocation, QStringLiteral("Location (mm)"));
  StringGridLiveLoad->SetHeading(kLiveApply, QStringLiteral("Apply loc."));
  StringGridLiveLoad->SetColumnWidthPx(kLiveBaseCase, 60);
  StringGridLiveLoad->SetColumnWidthPx(kLiveLocation, 135);
  StringGridLiveLoad->SetColumnWidthPx(kLiveApply, 60);
  StringGridLiveLoad->SetStretchColumn(kLiveMagnitude);
  const int count = m ? m->numberOfLiveLoads() : 0;
  StringGridLiveLoad->SetDataRowCount(count);
  for (int i = 1; i <= count; ++i) WriteLiveLoadRow(i - 1, *m->GetLiveLoad(i));
}

void TFrameVeskLoadInputEditor::WriteLiveLoadRow(int row, const LiveLoadClass& load) {
  // The base case is worked out from the row's position and not stored in the load, so it is
  // read-only. Adding or deleting a load therefore calls for a full refill, which numbers the rows
  // afresh.
  StringGridLiveLoad->SetReadOnlyCell(row, kLiveBaseCase, QString::number(load_entry::BaseCaseOfRow(row + 1)));
  StringGridLiveLoad->SetCellAlignment(row, kLiveBaseCase, Qt::AlignCenter);
  StringGridLiveLoad->SetTextCell(row, kLiveMagnitude, load.magnitude());
  StringGridLiveLoad->SetCellHint(row, kLiveMagnitude, load.magnitude());
  StringGridLiveLoad->SetTextCell(row, kLiveLocation, load.location());
  StringGridLiveLoad->SetCellHint(row, kLiveLocation, load.location());
  StringGridLiveLoad->SetCheckCell(row, kLiveApply, load.applyLocation());
}

// The live-load counterpart of CheckDeadLoadCell. Magnitude and location are kept as text here, so
// they are compared as text: "1.0" typed over "1" counts as a change and records a step.
TVeskCellVerdict TFrameVeskLoadInputEditor::CheckLiveLoadCell(const TVeskCellEdit& edit) {
  VeskLoadMemberClass* m = currentLoadMark();
  LiveLoadClass* load = m ? m->GetLiveLoad(edit.Row + 1) : nullptr;
  if (!load || m->locked()) return TVeskCellVerdict::Refuse();
  const QString text = edit.Text.trimmed();
  if (edit.Column == kLiveMagnitude) {
    const QString message = load_entry::CheckLiveLoadMagnitude(text);
    if (!message.isEmpty()) return TVeskCellVerdict::Refuse(message);
    if (text != load->magnitude()) RecordLoads(false, [&](VeskLoadMemberClass&) { load->setMagnitude(text); });
  } else if (edit.Column == kLiveLocation) {
    const QString message = load_entry::CheckLiveLoadLocation(text);
    if (!message.isEmpty()) return TVeskCellVerdict::Refuse(message);
    if (text != load->location()) RecordLoads(false, [&](VeskLoadMemberClass&) { load->setLocation(text); });
  } else if (edit.Column == kLiveApply) {
    if (edit.Checked != load->applyLocation())
      RecordLoads(false, [&](VeskLoadMemberClass&) { load->setApplyLocation(edit.Checked); });
  }
  WriteLiveLoadRow(edit.Row, *load);
  DoOnActivateMDTime();
  return TVeskCellVerdict::Accept();
}

void TFrameVeskLoadInputEditor::AddLiveLoad(bool copy) {
  VeskLoadMemberClass* m = currentLoadMark();
  if (!m || m->locked()) return;
  LiveLoadClass* source = copy ? m->GetLiveLoad(StringGridLiveLoad->currentRow() + 1) : nullptr;
  if (copy && !source) return;
  // A new load keeps the values it is created with; only a copy has properties pasted over them.
  RecordLoads(false, [&](VeskLoadMemberClass& mark) {
    LiveLoadClass* added = mark.CreateAndAddLiveLoad();
    if (source) source->PastePropertiesTo(added, true);
  });
  FillLiveLoadGrid();
  StringGridLiveLoad->SelectCell(m->numberOfLiveLoads() - 1, kLiveMagnitude);
  if (StringGridLiveLoad->isEnabled()) StringGridLiveLoad->setFocus();
  UpdateLoadButtons();
  DoOnActivateMDTime();
}

void TFrameVeskLoadInputEditor::DeleteLiveLoad() {
  VeskLoadMemberClass* m = currentLoadMark();
  LiveLoadClass* load = m ? m->GetLiveLoad(StringGridLiveLoad->currentRow() + 1) : nullptr;
  if (!load || m->locked()) return;
  if (!Confirmed(this, settings(), QStringLiteral("selected live load record?"), helpKeyword)) return;
  RecordLoads(false, [&](VeskLoadMemberClass& mark) { mark.RemoveLiveLoad(load); });
  FillLiveLoadGrid();
  UpdateLoadButtons();
  DoOnActivateMDTime();
}

// Sets the buttons from the current mark and the selected rows. Adding needs only an unlocked
// mark, while copying and deleting also need a load behind the selected row. Call it after a grid
// has been refilled, as it reads the current row.
void TFrameVeskLoadInputEditor::UpdateLoadButtons() {
  const VeskLoadMemberClass* m = currentLoadMark();
  const bool on = m && !m->locked();
  btnAddDeadLoad->setEnabled(on);
  btnAddLiveLoad->setEnabled(on);
  const bool dead = on && StringGrid->currentRow() >= 0 && m->GetDeadLoad(StringGrid->currentRow() + 1);
  // A grid without a selection may report a negative row, so the row is tested before it is turned
  // into a load number.
  const bool live = on && StringGridLiveLoad->currentRow() >= 0 && m->GetLiveLoad(StringGridLiveLoad->currentRow() + 1);
  btnCopyDeadLoad->setEnabled(dead);
  btnDeleteDeadLoad->setEnabled(dead);
  btnCopyLiveLoad->setEnabled(live);
  btnDeleteLiveLoad->setEnabled(live);
  btnWindLoad->setEnabled(on && CanEditMember() && hasWindModel());
}

// False as well when the job model is not of the type that holds other modules' models, since the
// cast then gives null.
bool TFrameVeskLoadInputEditor::hasWindModel() const {
  auto* job = dynamic_cast<VeskModelClass*>(jobModel());
  const VeskCommonBaseModelClass* wind = job ? job->moduleModel(jm_Wind) : nullptr;
  return wind && wind->numberOfMembers() > 0;
}

int TFrameVeskLoadInputEditor::AddWindLoads(const LiveLoadListClass& loads, WindPressureChoiceSet choice) {
  VeskLoadMemberClass* m = currentLoadMark();
  if (!m || m->locked()) return 0;
  int added = 0;
  // Ticked loads are counted first, so that a call that would change nothing leaves no undo step.
  for (const auto& load : loads) added += load->selected() ? 1 : 0;
  if (added == 0 && choice == m->windPressureChoice()) return 0;
  RecordLoads(false, [&](VeskLoadMemberClass& mark) {
    for (const auto& load : loads)
      if (load->selected()) load->PastePropertiesTo(mark.CreateAndAddLiveLoad(), true);
    // The choice is set inside the same change as the loads. If nothing is ticked but the choice
    // differs, it is still recorded as a step, and the method returns 0 because no load was added.
    mark.setWindPressureChoice(choice);
  });
  if (added == 0) return 0;
  FillLiveLoadGrid();
  StringGridLiveLoad->SelectCell(m->numberOfLiveLoads() - 1, kLiveMagnitude);
  return added;
}

int TFrameVeskLoadInputEditor::RunWindLoadDialog() {
  VeskLoadMemberClass* m = currentLoadMark();
  if (!m || m->locked() || !hasWindModel()) return 0;
  DoOnActivateMDTime();
  // The dialog works on this list through a pointer. The list is declared before the form, so it
  // is destroyed after it.
  LiveLoadListClass loads;
  TFormVeskLoadSelectWindLoad form(this);
  form.liveLoadList = &loads;
  form.locationType = m->locationType();
  form.InitialiseData(veskJob(), jobModel(), settings());
  // Each building shown becomes the wind model's current mark and is
  // calculated; closing without OK puts the wind model back as it was.
  auto* job = dynamic_cast<VeskModelClass*>(jobModel());
  VeskCommonBaseModelClass* wind = job ? job->moduleModel(jm_Wind) : nullptr;
  // The wind model's current mark and state are kept before the dialog runs, because browsing
  // buildings in it changes both.
  VeskMemberClass* windCurrent = wind ? wind->currentMember() : nullptr;
  VeskMissingDataOpeningState windAsOpened;
  windAsOpened.Take(wind, jobModel(), {});
  int added = 0;
  if (form.exec() == QDialog::Accepted) {
    added = AddWindLoads(loads, load_entry::WindPressureChoiceToKeep(m, form.pressureUse()));
  } else if (wind) {
    // The earlier current mark is selected again before the kept state is restored. After OK
    // neither happens, and the wind model stays as the dialog left it.
    wind->setCurrentMember(windCurrent);
    windAsOpened.Restore();
  }
  RefreshFloatingMarkViewerData();
  UpdateLoadButtons();
  return added;
}

// ---- all loads ----

void TFrameVeskLoadInputEditor::DrawAllLoadsPicture() {
  const VeskLoadModelClass* model = loadModel();
  const VeskSystemDataClass* s = settings();
  const QSize visible = sbResults->viewport()->size();
  // The floor of 10 pixels keeps the size positive even while the page has no room; an image with
  // a zero or negative side would be null and could not be painted on.
  QSize size(qMax(visible.width() - 20, 10), qMax(visible.height(), 10));
  const QColor background = sbResults->palette().color(QPalette::Window);
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // The picture is drawn once at the visible size and again when it needs more.
  for (int pass = 0; pass < 2; ++pass) {
    ScreenBitMap = QImage(size, QImage::Format_RGB32);
    ScreenBitMap.fill(background);
    TVeskRect extent;
    if (model && s) {
      QPainter painter(&ScreenBitMap);
      TVeskCanvas canvas;
      canvas.setFont(font());
      canvas.Attach(&painter);
      const QFontMetrics metrics(font());
      // The extent goes in as the starting margins, one letter W wide and one text line high, and
      // comes back with the right and bottom edges the drawing reached.
      extent.Left = metrics.horizontalAdvance(QLatin1Char('W'));
      extent.Top = metrics.height();
      extent.Right = sbMain->width() / 2;
      DrawLoadResultsPicture(canvas, *model, *s, p_HotRects, extent);
      canvas.Detach();
    } else {
      // With nothing to draw, the old hot rectangles are released, so that a click cannot find a
      // mark that is no longer shown.
      FreeHotRects(p_HotRects);
    }
    // The size only grows. With a visible page of 800 by 600, the first pass uses 780 by 600; a
    // drawing that reaches 900 by 700 then needs 920 by 720 and is drawn again. If it fits the
    // first time, the loop ends after one pass.
    const QSize needed(qMax(size.width(), int(extent.Right) + 20), qMax(size.height(), int(extent.Bottom) + 20));
    if (needed == size) break;
    size = needed;
  }
  // A fresh picture holds no frame to erase.
  p_HotRects.framed = false;
  ResultImage->setPixmap(QPixmap::fromImage(ScreenBitMap));
  ResultImage->resize(ScreenBitMap.size());
  sbResults->horizontalScrollBar()->setSingleStep(qMax(1, sbResults->width() / 2));
  QApplication::restoreOverrideCursor();
}

bool TFrameVeskLoadInputEditor::PickMarkOnPicture(int x, int y) {
  VeskLoadModelClass* model = loadModel();
  VeskLoadMemberClass* m = model ? load_entry::MarkAtPicturePoint(*model, p_HotRects, x, y) : nullptr;
  if (!m) return false;
  // The model's current mark is changed first, since the list selection and the page shown next
  // are meant to reflect the new mark.
  model->setCurrentMember(m);
  pcMain->setCurrentIndex(0);
  SelectMarkInList(m);
  ShowCurrentMember(0);
  DoOnActivateMDTime();
  return true;
}

int TFrameVeskLoadInputEditor::FrameMarkOnPicture(int x, int y) {
  // The frame is painted straight into the stored picture, so there is nothing to do until one has
  // been drawn.
  if (ScreenBitMap.isNull()) return 0;
  // The hit test updates the frame kept in p_HotRects, so the old state is copied beforehand to
  // tell whether anything moved.
  const bool wasFramed = p_HotRects.framed;
  const TRect before = p_HotRects.frame;
  QPainter painter(&ScreenBitMap);
  TVeskCanvas canvas;
  canvas.Attach(&painter);
  const TColor frame = QColorToTColor(palette().color(QPalette::WindowText));
  const TColor erase = QColorToTColor(sbMain->palette().color(QPalette::Window));
  TRect rect;
  const int id = HitTestHotRects(&canvas, x, y, p_HotRects, rect, true, frame, erase);
  // Over no mark, the last frame is erased here by painting it in the background colour.
  if (id == 0) EraseHotRectFrame(&canvas, erase, p_HotRects);
  canvas.Detach();
  // Painting is ended before the image is converted for the label, so that the pixmap is made from
  // the finished picture.
  painter.end();
  // The label is told only when the frame moved.
  if (wasFramed != p_HotRects.framed || !(before == p_HotRects.frame))
    ResultImage->setPixmap(QPixmap::fromImage(ScreenBitMap));
  return id;
}

// The printAll flag is ignored: the summary is printed from the whole load model either way.
void TFrameVeskLoadInputEditor::CallPrintingProcedure(bool /*printAll*/, TVeskCanvas& measure) {
  VeskLoadModelClass* model = loadModel();
  if (!model || !settings()) return;
  TReportRun run;
  // This fills in the printer and the device mode used below. If it fails, the method returns
  // before a document is begun.
  if (!PrepareReportRun(run, measure)) return;
  TPrinter& printer = *run.printer;
  printer.BeginDocDC(run.devMode);
  // The canvas is taken after the document has begun, and the summary draws on it before EndDoc
  // closes the document.
  run.canvas = &printer.Canvas();
  PrintLoadingSummary(run, *model);
  printer.EndDoc();
}
