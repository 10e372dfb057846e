/*
 * Edits the bar groups of one concrete section live, in the model's own objects, beside a 2D and a
 * 3D picture. setVeskModel finds the concrete data to work on, and InitialiseControls then takes
 * the copies that done needs to undo the edits. The grid's current row decides the selected group:
 * SelectRow or the grid's own signal passes it to the reinforcement, the bar tabs and the drawing.
 * p_Filling silences that signal while code moves the row. Clicks on the drawing come back through
 * ClickBar, and a diagnostics page runs routines on values kept apart in p_Diagnostics.
 */
#include "FormVeskCompReinforcementEditor.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QVBoxLayout>

#include <limits>

#include "FormVeskCompReinforcementGroupEditor.h"
#include "VeskCompAutoSizeSearch.h"
#include "LongitudinalBarGroup.h"
#include "MemberSpanConcreteData.h"
#include "VeskCompDialogLaunchers.h"
#include "VeskCompInputEditor.h"
#include "VeskCompLoadCombinationFactorsTemplateEditor.h"
#include "VeskCompMaterialData.h"
#include "VeskCompMember.h"
#include "VeskCompMemberSpan.h"
#include "VeskCompReinforcement.h"
#include "VeskCompReinforcementBar.h"
#include "VeskCompReinforcementData.h"
#include "VeskCompSectionDataEditor.h"
#include "VeskCompSystemData.h"
#include "VeskOpenGLViewer.h"
#include "VeskPaintBoxView.h"
#include "VeskSelectableObject.h"
#include "VeskSystemData.h"

namespace {

// The display flags the dialog turns off while it is open.
constexpr bool VeskCompSystemDataSaveDataType::*kFlags[12] = {
    &VeskCompSystemDataSaveDataType::ShowMemberNumbers,     &VeskCompSystemDataSaveDataType::ShowReactionNumbers,
    &VeskCompSystemDataSaveDataType::ShowRestraintNumbers,  &VeskCompSystemDataSaveDataType::ShowSupportNumbers,
    &VeskCompSystemDataSaveDataType::ShowReactions,         &VeskCompSystemDataSaveDataType::ShowRestraintsX,
    &VeskCompSystemDataSaveDataType::ShowRestraintsY,       &VeskCompSystemDataSaveDataType::ShowColumnRestraintsX,
    &VeskCompSystemDataSaveDataType::ShowColumnRestraintsY, &VeskCompSystemDataSaveDataType::ShowSupportsX,
    &VeskCompSystemDataSaveDataType::ShowSupportsY,         &VeskCompSystemDataSaveDataType::ShowRigidData};

// Click lists 11 to 15: top, left, bottom, right and user bars; the tab of
// each (bottom, left, top, right, user).
int TabOfClickList(int list) {
  // The two orders differ, so the list number can't just be shifted: top bars are list 11 but tab
  // 2. The tab number also serves as the barFrames index and as BarSubgroupTypeSet, so all three
  // have to stay in step.
  switch (list) {
    case 11: return 2;
    case 12: return 1;
    case 13: return 0;
    case 14: return 3;
    case 15: return 4;
  }
  return -1;
}

// A button of a row that Return in a box never presses.
QPushButton* RowButton(QWidget* parent, QBoxLayout* row, const char* caption, const char* name) {
  auto* b = new QPushButton(QString::fromUtf8(caption), parent);
  b->setObjectName(QLatin1String(name));
  // Push buttons in a QDialog are auto-default unless told otherwise, and Return in a line edit
  // would click one.
  b->setAutoDefault(false);
  row->addWidget(b);
  return b;
}

}  // namespace

TFormVeskCompReinforcementEditor::TFormVeskCompReinforcementEditor(QWidget* parent) : TFormVeskBaseEditor(parent) {
  setObjectName(QStringLiteral("FormVeskCompReinforcementEditor"));
  setWindowTitle(QStringLiteral("Concrete reinforcement editor"));
  helpKeyword.clear();
  auto* main = new QHBoxLayout(PanelMain);
  auto* left = new QVBoxLayout;
  left->addWidget(new QLabel(QStringLiteral("Reinforcement bar groups"), PanelMain));
  StringGrid = new TVeskCellGrid(PanelMain);
  StringGrid->setObjectName(QStringLiteral("StringGrid"));
  StringGrid->SetColumns(3);
  StringGrid->SetHeading(gc_Name, QStringLiteral("Name"));
  StringGrid->SetHeading(gc_Properties, QStringLiteral("Properties"));
  StringGrid->SetColumnWidthPx(gc_Number, 20);
  StringGrid->SetColumnWidthPx(gc_Properties, 70);
  StringGrid->SetStretchColumn(gc_Name);
  StringGrid->setMaximumHeight(140);
  left->addWidget(StringGrid);
  auto* buttons = new QHBoxLayout;
  btnAddGroup = RowButton(PanelMain, buttons, "Add", "btnAddGroup");
  btnCopyGroup = RowButton(PanelMain, buttons, "Copy", "btnCopyGroup");
  btnDeleteGroup = RowButton(PanelMain, buttons, "Delete", "btnDeleteGroup");
  left->addLayout(buttons);
  gbBars = new QGroupBox(PanelMain);
  gbBars->setObjectName(QStringLiteral("gbBars"));
  auto* barsLayout = new QVBoxLayout(gbBars);
  pcBars = new QTabWidget(gbBars);
  pcBars->setObjectName(QStringLiteral("pcBars"));
  const char* tabs[4] = {" Bottom bars ", " Left bars ", " Top bars ", " Right bars "};
  for (int i = 0; i < 4; ++i) {
    barFrames[i] = new TFrameVeskCompReinforcementBarEditor(pcBars);
    pcBars->addTab(barFrames[i], QString::fromLatin1(tabs[i]));
  }
  userBarFrame = new TFrameVeskCompUserReinforcementBarEditor(pcBars);
  pcBars->addTab(userBarFrame, QStringLiteral(" User bars "));
  // Every side's tab in sight: the column widens rather than hide a tab
  // behind scroll arrows.
  pcBars->setUsesScrollButtons(false);
  barsLayout->addWidget(pcBars);
  left->addWidget(gbBars, 1);
  main->addLayout(left, 1);

  pcDrawing = new QTabWidget(PanelMain);
  pcDrawing->setObjectName(QStringLiteral("pcDrawing"));
  pcDrawing->setTabPosition(QTabWidget::South);
  pbMain = new TVeskPaintBoxView(pcDrawing);
  pbMain->setObjectName(QStringLiteral("pbMain"));
  pcDrawing->addTab(pbMain, QStringLiteral("2DView"));
  Panel3D = new QWidget(pcDrawing);
  Panel3D->setObjectName(QStringLiteral("Panel3D"));
  auto* panel3DLayout = new QVBoxLayout(Panel3D);
  panel3DLayout->setContentsMargins(0, 0, 0, 0);
  pcDrawing->addTab(Panel3D, QStringLiteral("3DView"));
  // Connected after both pages are in, because adding the first page to an empty tab widget
  // already emits currentChanged.
  connect(pcDrawing, &QTabWidget::currentChanged, this, [this] { Redraw(); });
  main->addWidget(pcDrawing, 1);
  main->addWidget(MakeDiagnosticsPage());

  TVeskPaintBox& box = pbMain->box();
  // Reads p_Concrete at each paint rather than holding a copy, so a paint that comes after a
  // cancel has cleared it only wipes the picture.
  box.OnPaint = [this](TVeskPaintBox* pb) {
    pb->Clear(true);
    if (p_Concrete) p_Concrete->DrawTo(*pb, VeskDrawSettingsFrom(veskSystemData()), nullptr, nullptr);
  };
  box.OnClicked = [this](TVeskPaintBox*, TMouseButton, TShiftState, int list, int thing, int, int) { ClickBar(list, thing); };
  box.OnNothingClicked = [this](TVeskPaintBox*, TMouseButton, TShiftState) {
    if (reinforcement()) reinforcement()->SetBarsSelected(false);
    Redraw();
  };

  StringGrid->SetCellCheck([](const TVeskCellEdit&) { return TVeskCellVerdict::Refuse(); });
  StringGrid->SetButtonHandler([this](int row, int) { EditGroup(row); });
  // Runs when the user moves to another cell. Moves made by FillGroups and SelectRow are skipped,
  // since rows may be half written then and SelectRow does the updates itself. Only this path
  // highlights all bars of the group; SelectRow leaves the bars' picks alone.
  connect(StringGrid->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] {
    if (p_Filling || !reinforcement()) return;
    reinforcement()->setCurrentBarGroup(selectedGroup());
    RefreshBarTabs();
    reinforcement()->SetBarsSelected(false);
    if (LongitudinalBarGroupClass* g = selectedGroup()) g->SetBarsSelected(true);
    Redraw();
  });
  // Changing the side drops the picked bars, so code that opens a tab and picks a bar has to do it
  // in that order, as ClickBar does.
  connect(pcBars, &QTabWidget::currentChanged, this, [this] {
    if (reinforcement()) reinforcement()->SetBarsSelected(false);
    Redraw();
  });
  connect(btnAddGroup, &QPushButton::clicked, this, [this] { AddGroup(); });
  connect(btnCopyGroup, &QPushButton::clicked, this, [this] { CopyGroup(); });
  connect(btnDeleteGroup, &QPushButton::clicked, this, [this] { DeleteGroup(); });
  for (TFrameVeskCompReinforcementBarEditor* f : barFrames) f->onRefresh = [this] { Redraw(); };
  userBarFrame->onRefresh = [this] { Redraw(); };
  resize(1180, 600);
}

QWidget* TFormVeskCompReinforcementEditor::MakeDiagnosticsPage() {
  pcDiagnostics = new QTabWidget(PanelMain);
  pcDiagnostics->setObjectName(QStringLiteral("pcDiagnostics"));
  pcDiagnostics->setFixedWidth(270);
  p_DiagnosticBoxes.teller = [this] { return TVeskEntryTeller{this, veskSystemData(), helpKeyword, ignoreValidate}; };
  // Coordinates within 32 bits; the position on the member.
  const double big = std::numeric_limits<std::int32_t>::max();
  // Ties a box to one field of p_Diagnostics through a pointer, which stays good because
  // p_Diagnostics is a member of this form. The limits are functions, not numbers, so that a limit
  // can depend on data that arrives after the page is built.
  auto box = [this](QWidget* parent, const char* name, const QString& quantity, std::function<double()> low,
                    std::function<double()> high, double* value) {
    return p_DiagnosticBoxes.Add(
        parent, QLatin1String(name),
        [quantity, low, high] { return TVeskNumberRule::Between(quantity, low(), high()); }, [value] { return *value; },
        [value](double v) { *value = v; }, 2);
  };
  auto fixed = [](double v) { return [v] { return v; }; };
  ReinforcementDiagnostics& d = p_Diagnostics;

  auto* axis = new QWidget(pcDiagnostics);
  auto* axisLayout = new QVBoxLayout(axis);
  auto* form = new QFormLayout;
  edOriginX = box(axis, "edOriginX", QStringLiteral("Origin X"), fixed(-big), fixed(big), &d.originX);
  edOriginY = box(axis, "edOriginY", QStringLiteral("Origin Y"), fixed(-big), fixed(big), &d.originY);
  edAngle = box(axis, "edAngle", QStringLiteral("Angle"), fixed(-360), fixed(360), &d.angle);
  // The upper limit is the member's length when the rule is made: 0 to 6000 for a length of 6000,
  // and only 0 without a member or with a negative length.
  edDistance = box(axis, "edDistance", QStringLiteral("Distance"), fixed(0),
                   [this] { return p_Member ? std::max(p_Member->memberLength(), 0.0) : 0.0; }, &d.distance);
  form->addRow(QStringLiteral("Origin X"), edOriginX);
  form->addRow(QStringLiteral("Origin Y"), edOriginY);
  form->addRow(QStringLiteral("Angle"), edAngle);
  form->addRow(QStringLiteral("Distance"), edDistance);
  cbOnLeft = new QCheckBox(QStringLiteral("On Left"), axis);
  cbOnLeft->setObjectName(QStringLiteral("cbOnLeft"));
  connect(cbOnLeft, &QCheckBox::toggled, this, [this](bool on) { p_Diagnostics.onLeft = on; });
  form->addRow(QString(), cbOnLeft);
  axisLayout->addLayout(form);
  auto* runs = new QHBoxLayout;
  Button1 = RowButton(axis, runs, "Button1", "Button1");
  btnPositiveMoment = RowButton(axis, runs, "+ve Mom", "btnPositiveMoment");
  btnNegativeMoment = RowButton(axis, runs, "-ve Mom", "btnNegativeMoment");
  axisLayout->addLayout(runs);
  for (int i = 0; i < 22; ++i) {
    auto* label = new QLabel(axis);
    label->setObjectName(QStringLiteral("lblResult%1").arg(i + 1));
    lblResults << label;
    axisLayout->addWidget(label);
  }
  axisLayout->addStretch(1);
  pcDiagnostics->addTab(axis, QStringLiteral("AdvTabSheet1"));

  auto* moments = new QWidget(pcDiagnostics);
  auto* momentsLayout = new QVBoxLayout(moments);
  auto* momentsForm = new QFormLayout;
  edMomentX = box(moments, "edMomentX", QStringLiteral("Moment X"), fixed(-1e15), fixed(1e15), &d.momentX);
  edMomentY = box(moments, "edMomentY", QStringLiteral("Moment Y"), fixed(-1e15), fixed(1e15), &d.momentY);
  momentsForm->addRow(QStringLiteral("Moment X"), edMomentX);
  momentsForm->addRow(QStringLiteral("Moment Y"), edMomentY);
  momentsLayout->addLayout(momentsForm);
  Button5 = RowButton(moments, momentsLayout, "Button5", "Button5");
  momentsLayout->addStretch(1);
  pcDiagnostics->addTab(moments, QStringLiteral("AdvTabSheet2"));

  connect(Button1, &QPushButton::clicked, this, [this] {
    if (p_Concrete) ShowDiagnostics(p_Diagnostics.NeutralAxis(*p_Concrete));
  });
  connect(btnPositiveMoment, &QPushButton::clicked, this, [this] {
    if (p_Concrete) ShowDiagnostics(p_Diagnostics.Moment(*p_Concrete, true));
  });
  connect(btnNegativeMoment, &QPushButton::clicked, this, [this] {
    if (p_Concrete) ShowDiagnostics(p_Diagnostics.Moment(*p_Concrete, false));
  });
  connect(Button5, &QPushButton::clicked, this, [this] {
    if (!p_Concrete) return;
    p_Diagnostics.StartingAxis(*p_Concrete);
    p_DiagnosticBoxes.Show(true);
  });
  return pcDiagnostics;
}

// The page's values back in its boxes, the results in its labels, and the
// section redrawn with the split the routine left.
void TFormVeskCompReinforcementEditor::ShowDiagnostics(const QStringList& results) {
  p_DiagnosticBoxes.Show(true);
  // value(i) gives an empty string past the end of the list, so a run with 5 lines clears labels 6
  // to 22 of an earlier run's text; lines after the 22nd are not shown.
  for (int i = 0; i < lblResults.size(); ++i) lblResults[i]->setText(results.value(i));
  Redraw();
}

// Defined here and not in the header, where VeskCompMemberKeep is only declared: the unique_ptr
// needs the full type to delete it.
TFormVeskCompReinforcementEditor::~TFormVeskCompReinforcementEditor() = default;

// Settles which data the dialog edits; the other methods go through p_Concrete and p_Member.
// Either can stay null, which those methods test for.
void TFormVeskCompReinforcementEditor::setVeskModel(IVeskJobModel* model) {
  TFormVeskBaseEditor::setVeskModel(model);
  // The frame member's material, else the mark's one material on all its
  // spans, else the current span's.
  const VeskCompSectionTarget target = VeskCompSectionTarget::Of(model);
  p_Member = target.member;
  VeskCompMaterialDataClass* data = target.frameMember ? target.frameMember->materialData()
                                    : p_Member && p_Member->compData.ApplyMaterialToAllSpans ? p_Member->materialData()
                                                                                              : target.materialData();
  p_Concrete = data ? data->concreteData() : nullptr;
  // Follows the same order of choice as the material above, so the 3D view shows what the edit
  // reaches: the frame member's concrete data, the whole member, or the one span.
  p_3DObject = target.frameMember ? static_cast<VeskObjectClass*>(p_Concrete)
               : p_Member && p_Member->compData.ApplyMaterialToAllSpans ? static_cast<VeskObjectClass*>(p_Member)
                                                                         : static_cast<VeskObjectClass*>(target.span);
}

VeskCompReinforcementClass* TFormVeskCompReinforcementEditor::reinforcement() const {
  return p_Concrete ? p_Concrete->reinforcement() : nullptr;
}

LongitudinalBarGroupClass* TFormVeskCompReinforcementEditor::selectedGroup() const {
  VeskCompReinforcementClass* r = reinforcement();
  // Rows count from 0 and bar groups from 1, so row 0 is group 1. A row of -1 or one past the last
  // group gives null, which stands for no selection.
  const int row = StringGrid->currentRow();
  return r && row >= 0 && row < r->numberOfBarGroups() ? r->GetBarGroup(row + 1) : nullptr;
}

// The order matters: flags and copies are taken first, then the frames are set up, and the groups
// are listed last because SelectRow fills those frames and redraws.
void TFormVeskCompReinforcementEditor::InitialiseControls() {
  TFormVeskBaseEditor::InitialiseControls();
  if (VeskCompSystemDataClass* comp = veskSystemData() ? veskSystemData()->compSystemData() : nullptr) {
    for (int i = 0; i < 12; ++i) {
      // The user's setting is noted before it is turned off; done writes it back whatever the
      // result.
      p_Flags[i] = comp->compData.*kFlags[i];
      comp->compData.*kFlags[i] = false;
    }
    // Tells done that p_Flags holds real settings. Without it, a dialog closed before this point
    // would write false over all twelve flags.
    p_FlagsSaved = true;
  }
  // The whole mark as taken: the reinforcement, what its checks write into
  // the concrete data and the mark's own change marks all come back.
  p_Keep = p_Member ? std::make_unique<VeskCompMemberKeep>(veskModel()) : nullptr;
  if (p_Member) p_MemberEdit.Begin(veskModel());
  // No span drawn as picked behind the section (under the snapshot, so
  // Cancel brings the picks back).
  if (p_Member) p_Member->SetSpansSelected(p_Member->usesXLists(), false);
  for (TFrameVeskCompReinforcementBarEditor* f : barFrames) f->InitialiseDataOnly(veskJob(), veskModel(), veskSystemData());
  userBarFrame->InitialiseDataOnly(veskJob(), veskModel(), veskSystemData());
  if (p_Concrete) p_Diagnostics.Take(*p_Concrete);
  p_DiagnosticBoxes.Show(p_Concrete != nullptr);
  {
    const QSignalBlocker block(cbOnLeft);
    cbOnLeft->setChecked(p_Diagnostics.onLeft);
  }
  for (QWidget* w : std::initializer_list<QWidget*>{Button1, btnPositiveMoment, btnNegativeMoment, Button5})
    w->setEnabled(p_Concrete != nullptr);
  FillGroups();
  SelectRow(0);
  pcBars->setCurrentIndex(0);
  pcDrawing->setCurrentIndex(0);
  btnOK->setEnabled(reinforcement() != nullptr);
  btnAddGroup->setEnabled(reinforcement() != nullptr);
}

void TFormVeskCompReinforcementEditor::WriteRow(int row) {
  VeskCompReinforcementClass* r = reinforcement();
  LongitudinalBarGroupClass* g = r && row < r->numberOfBarGroups() ? r->GetBarGroup(row + 1) : nullptr;
  if (!g) return;
  StringGrid->SetReadOnlyCell(row, gc_Name, g->name());
  StringGrid->SetButtonCell(row, gc_Properties);
}

// Rebuilds the rows only. Each caller follows it with SelectRow, which brings the current group,
// the bar tabs and the drawing back in line with the new list.
void TFormVeskCompReinforcementEditor::FillGroups() {
  p_Filling = true;
  VeskCompReinforcementClass* r = reinforcement();
  const int n = r ? r->numberOfBarGroups() : 0;
  StringGrid->SetDataRowCount(n);
  for (int i = 0; i < n; ++i) WriteRow(i);
  p_Filling = false;
}

// Selects a row from code. The row is clamped, so with 3 groups a request for row 5 lands on row
// 2; callers may pass a row that has just gone.
void TFormVeskCompReinforcementEditor::SelectRow(int row) {
  VeskCompReinforcementClass* r = reinforcement();
  const int n = r ? r->numberOfBarGroups() : 0;
  p_Filling = true;
  // std::clamp needs its upper bound not below the lower one, which an empty list (0 to -1) would
  // break. With no groups, the lines below clear the tabs instead.
  if (n > 0) StringGrid->SelectCell(std::clamp(row, 0, n - 1), gc_Name);
  p_Filling = false;
  if (r) r->setCurrentBarGroup(selectedGroup());
  RefreshBarTabs();
  Redraw();
}

TFrameVeskCompReinforcementBarEditor* TFormVeskCompReinforcementEditor::frameAt(int tab) const {
  return tab >= 0 && tab < 4 ? barFrames[tab] : tab == 4 ? userBarFrame : nullptr;
}

void TFormVeskCompReinforcementEditor::RefreshBarTabs() {
  LongitudinalBarGroupClass* g = selectedGroup();
  gbBars->setTitle(g ? QStringLiteral(" Bar details for group \"") + g->name() + QStringLiteral("\" ") : QString());
  for (int tab = 0; tab < 5; ++tab) {
    TFrameVeskCompReinforcementBarEditor* f = frameAt(tab);
    // The tab number is the subgroup number too. With no group, each frame is given null so that
    // it does not keep the bars of a group that is gone.
    f->setReinforcementData(g ? g->GetSubgroup(BarSubgroupTypeSet(tab)) : nullptr);
    f->RefreshControls();
  }
  btnCopyGroup->setEnabled(g != nullptr);
  btnDeleteGroup->setEnabled(g != nullptr);
}

void TFormVeskCompReinforcementEditor::Redraw() {
  if (p_Member) p_Member->SetToRedraw();
  if (pcDrawing->currentIndex() == 0) {
    if (p_Concrete) pbMain->box().setWorldRect(p_Concrete->boundingRect());
    pbMain->update();
    return;
  }
  // The 3D view is made when it is first shown: a dialog that never shows
  // it needs no OpenGL.
  const bool first = OpenGL3DView == nullptr;
  if (first) {
    OpenGL3DView = new TFrameVeskOpenGLViewer(Panel3D);
    OpenGL3DView->setObjectName(QStringLiteral("OpenGL3DView"));
    OpenGL3DView->setListedOpenGLModes(OpenGLModeBit(mt_Select) | OpenGLModeBit(mt_Spin) | OpenGLModeBit(mt_InOut) |
                                       OpenGLModeBit(mt_Reset) | OpenGLModeBit(mt_SelectWindow));
    OpenGL3DView->setCameraMoveType(mSpin);
    OpenGL3DView->setVeskSystemData(veskSystemData());
    Panel3D->layout()->addWidget(OpenGL3DView);
    OpenGL3DView->show();
  }
  // first was read before the viewer was made, as the pointer is no longer null by now; it tells
  // Refresh3DView whether this is the opening view.
  OpenGL3DView->setDrawingObject(p_3DObject);
  OpenGL3DView->Refresh3DView(first);
}

void TFormVeskCompReinforcementEditor::AddGroup() {
  VeskCompReinforcementClass* r = reinforcement();
  if (!r) return;
  // The free name is found before the new group joins the list, so the group cannot count against
  // its own name.
  const QString name = r->GetNextBarGroupName(QStringLiteral("Bar group "));
  LongitudinalBarGroupClass* g = r->CreateAndAddBarGroup();
  g->setName(name);
  g->UpdateDefaultMaterialData(veskSystemData());
  g->FixUp();
  FillGroups();
  SelectRow(r->numberOfBarGroups() - 1);
  StringGrid->setFocus();
}

void TFormVeskCompReinforcementEditor::CopyGroup() {
  VeskCompReinforcementClass* r = reinforcement();
  LongitudinalBarGroupClass* source = selectedGroup();
  if (!r || !source) return;
  const QString name = r->GetNextBarGroupName(source->name());
  LongitudinalBarGroupClass* g = r->CreateAndAddBarGroup();
  // Properties are pasted first and the name set after, so the copy ends up with the free name
  // even if the paste carries the source's name over.
  source->PastePropertiesTo(g, false);
  g->setName(name);
  g->FixUp();
  // The bars are worked out before the reinforcement's list is updated, the same order the group
  // editor uses on OK.
  g->RecalculateBars();
  r->UpdateBarList();
  FillGroups();
  SelectRow(r->numberOfBarGroups() - 1);
  StringGrid->setFocus();
}

void TFormVeskCompReinforcementEditor::DeleteGroup() {
  VeskCompReinforcementClass* r = reinforcement();
  LongitudinalBarGroupClass* g = selectedGroup();
  if (!r || !g || !AskCompListDelete(this, veskSystemData(), QStringLiteral("the selected bar group?"))) return;
  // Read before the grid is refilled. The same row then shows the next group, or after deleting
  // the last of 3 (row 2) SelectRow clamps to row 1.
  const int row = StringGrid->currentRow();
  r->RemoveBarGroup(g);
  r->UpdateBarList();
  FillGroups();
  SelectRow(row);
}

void TFormVeskCompReinforcementEditor::EditGroup(int row) {
  VeskCompReinforcementClass* r = reinforcement();
  if (!r || row < 0 || row >= r->numberOfBarGroups()) return;
  // The group editor takes its group from currentBarGroup inside setReinforcement, so this has to
  // be set first.
  r->setCurrentBarGroup(r->GetBarGroup(row + 1));
  ShowDimmer();
  TFormVeskCompReinforcementGroupEditor dialog(this);
  dialog.setReinforcement(r);
  dialog.InitialiseData(veskJob(), veskModel(), veskSystemData());
  if (dialog.exec() == QDialog::Accepted) {
    if (p_Member) {
      p_Member->compData.ValidateMaterials = true;
      // The outcome only marks whether the member can be drawn in 3D; a failed check does not undo
      // the edit or reopen the editor.
      p_Member->setValidToDraw3D(r->Validate(this, veskSystemData(), QString(), false));
    }
    WriteRow(row);
    RefreshBarTabs();
    Redraw();
  }
  ReleaseDimmer();
}

bool TFormVeskCompReinforcementEditor::ClickBar(int listIndex, int clickThing) {
  VeskCompReinforcementClass* r = reinforcement();
  const int tab = TabOfClickList(listIndex);
  // A picked thing carries group and bar in one number: 20003 gives group 2 (20003 / 10000) and
  // bar 3 (the remainder). Both count from 1, so a zero part is no bar, and a group can have at
  // most 9999 bars before the numbers run together.
  const int groupNumber = clickThing / 10000, barNumber = clickThing % 10000;
  LongitudinalBarGroupClass* g = r && tab >= 0 && groupNumber >= 1 && groupNumber <= r->numberOfBarGroups()
                                     ? r->GetBarGroup(groupNumber)
                                     : nullptr;
  VeskCompReinforcementDataClass* side = g ? g->GetSubgroup(BarSubgroupTypeSet(tab)) : nullptr;
  LongitudinalBarClass* bar = side && barNumber >= 1 && barNumber <= side->numberOfBars() ? side->GetBar(barNumber) : nullptr;
  if (!bar) return false;
  // Opening the tab and selecting the row come before the pick: the tab's signal clears all picks,
  // and SelectRow reloads the frames, which could lose the grid selection set below.
  pcBars->setCurrentIndex(tab);
  r->SetBarsSelected(false);
  SelectRow(groupNumber - 1);
  bar->setSelected(true);
  frameAt(tab)->SetGridSelection(bar);
  Redraw();
  return true;
}

void TFormVeskCompReinforcementEditor::ActionOKExecute() {
  VeskCompReinforcementClass* r = reinforcement();
  if (!r) return;
  // Moving the focus ends an entry still being typed, so its value is in the data before the check
  // runs.
  if (!btnOK->hasFocus()) btnOK->setFocus(Qt::OtherFocusReason);
  if (r->ValidateAllData(this, veskSystemData(), QString(), true) || CloseAnyway()) accept();
}

void TFormVeskCompReinforcementEditor::done(int result) {
  TFormVeskBaseEditor::done(result);
  if (p_FlagsSaved)
    if (VeskCompSystemDataClass* comp = veskSystemData()->compSystemData())
      for (int i = 0; i < 12; ++i) comp->compData.*kFlags[i] = p_Flags[i];
  if (VeskCompReinforcementClass* r = reinforcement()) r->SetBarsSelected(false);
  p_MemberEdit.Finish(result == QDialog::Accepted, UndoRedoCopiesOf(veskSystemData()));
  // Last: the mark's parts are read back, so nothing of them is used after.
  if (result != QDialog::Accepted && p_Keep) {
    p_Keep->PutBack();
    // reinforcement() now returns null and OnPaint finds nothing to draw, so neither reaches the
    // data that PutBack replaced.
    p_Concrete = nullptr;
  }
  p_Keep.reset();
}

// The data edited is what setVeskModel finds in host.model, not the second argument. Returns true
// only for OK, which includes closing anyway after a failed check.
bool RunCompReinforcementEditor(const VeskCompDialogHost& host, VeskCompMemberClass*) {
  TFormVeskCompReinforcementEditor dialog(host.owner);
  dialog.InitialiseData(host.job, host.model, host.settings);
  return dialog.exec() == QDialog::Accepted;
}
