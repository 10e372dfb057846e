/*
 * Binds three dependent pickers (material, size, grade) and a section preview to p_Edits, which
 * holds the data and records each choice. Filling runs one way: FillMaterialList calls
 * FillSizeList, which calls FillGradeList and then RedrawSection, so a refill can start at the
 * first list that is out of date. While p_IgnoreNotifyEvent is set, Raise drops the outgoing
 * events, so a refresh is not mistaken for a user's change. Changes recorded by p_Edits restart
 * Timer1, whose timeout raises onValidateAndRefresh and redraws. The haunch frame adds its own
 * entries and extends the refresh through the virtual RefreshControls and SetControlsDisplay.
 */
#include "ZoziRuvururSteelDataEditor.h"

#include <QApplication>
#include <algorithm>
#include <cmath>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QMenu>
#include <QShowEvent>
#include <QVBoxLayout>

#include "HaunchSteelData.h"
#include "VeskCompMemberReads.h"
#include "ZoziRuvururJointSteelDataFromCompEditor.h"
#include "ZoziRuvururMember.h"
#include "SteelData.h"
#include "SteelMaterial.h"
#include "SteelMaterialGrade.h"
#include "SteelMaterialSize.h"
#include "VeskEditControls.h"
#include "VeskMaterialCollection.h"
#include "VeskModel.h"
#include "VeskOpenGLViewer.h"
#include "VeskOutlineView.h"
#include "VeskSectionEditorParts.h"
#include "VeskSteelMaterialCollection.h"
#include "VeskSteelMaterialEditor.h"
#include "VeskSystemData.h"

namespace {

// T has to be the type the list was filled with, because the item data is a bare void* and the
// cast checks nothing. An index of -1, which a combo box uses for no selection, gives nullptr.
template <class T>
T* ItemOf(const QComboBox* box, int i) {
  return i >= 0 ? static_cast<T*>(box->itemData(i).value<void*>()) : nullptr;
}

}  // namespace

TFrameZoziRuvururSteelDataEditor::TFrameZoziRuvururSteelDataEditor(QWidget* parent, TConnectSteelDataEdits::Kind kind)
    : TFrameVeskBaseEmptyEditor(parent) {
  p_Edits.setKind(kind);
  auto* layout = new QHBoxLayout(this);
  // The callbacks capture this and read pbCrossSection when they run, because the field is only
  // assigned from the returned parts a few lines further down.
  const VeskSectionPreviewParts preview = BuildSectionPreview(
      this, this, [this] { PaintSectionPreview(pbCrossSection, p_Edits.steelData(), veskSystemData()); },
      [this] { ToggleDraw2D(); });
  Panel23DView = preview.panel;
  Panel23DView->setFixedSize(175, 180);
  pbCrossSection = preview.surface;
  ppmDraw2D3D = preview.menu;
  MenuItemDraw2D3D = preview.item;
  layout->addWidget(Panel23DView, 0, Qt::AlignTop);

  PanelSteel = new QWidget(this);
  auto* steel = new QVBoxLayout(PanelSteel);
  auto* lists = new QFormLayout;
  cbMaterialList = new QComboBox(PanelSteel);
  cbSteelSizes = new QComboBox(PanelSteel);
  cbSteelSizes->setToolTip(QStringLiteral("Select steel size"));
  cbSteelGrade = new QComboBox(PanelSteel);
  cbSteelGrade->setToolTip(QStringLiteral("Select a grade"));
  lists->addRow(QStringLiteral("Material"), cbMaterialList);
  lists->addRow(QStringLiteral("Size"), cbSteelSizes);
  lists->addRow(QStringLiteral("Grade"), cbSteelGrade);
  steel->addLayout(lists);
  auto* buttons = new QHBoxLayout;
  btnSteelProperties = new QPushButton(QStringLiteral("Properties"), PanelSteel);
  btnSteelProperties->setToolTip(QStringLiteral("View the current section size properties"));
  btnSelectMember = new QPushButton(QStringLiteral("Select"), PanelSteel);
  // The button exists for all kinds but is shown for column and rafter only, so SetControlsDisplay
  // can enable or disable it without a null test.
  btnSelectMember->setVisible(kind == TConnectSteelDataEdits::Kind::Column ||
                              kind == TConnectSteelDataEdits::Kind::Rafter);
  buttons->addWidget(btnSteelProperties);
  buttons->addWidget(btnSelectMember);
  buttons->addStretch();
  steel->addLayout(buttons);
  steel->addStretch();
  layout->addWidget(PanelSteel, 1);

  // Starting a running timer restarts it, so a burst of changes ends in one validation: changes at
  // 0 and 30 ms give a single timeout at about 80 ms.
  Timer1.setSingleShot(true);
  Timer1.setInterval(50);
  connect(&Timer1, &QTimer::timeout, this, [this] {
    Raise(onValidateAndRefresh);
    RedrawSection();
  });
  // A recorded change reaches the editor 50 ms later.
  p_Edits.onValidateAndRefresh = [this] { Timer1.start(); };

  // activated is emitted for a user's choice only, not for setCurrentIndex, so filling the lists
  // records nothing. Choosing a material refills the sizes and, through them, the grades.
  connect(cbMaterialList, qOverload<int>(&QComboBox::activated), this, [this](int i) {
    p_Edits.ChooseMaterial(ItemOf<SteelMaterialClass>(cbMaterialList, i));
    FillSizeList();
    Raise(onUpdateControlsDisplay);
  });
  connect(cbSteelSizes, qOverload<int>(&QComboBox::activated), this, [this](int i) {
    p_Edits.ChooseSize(ItemOf<SteelMaterialSizeClass>(cbSteelSizes, i));
    // A size that is not preferred goes from the list once another is chosen.
    FillSizeList();
  });
  // Grade is the last list in the chain, so nothing needs refilling after it.
  connect(cbSteelGrade, qOverload<int>(&QComboBox::activated), this,
          [this](int i) { p_Edits.ChooseGrade(ItemOf<SteelMaterialGradeClass>(cbSteelGrade, i)); });
  connect(btnSteelProperties, &QPushButton::clicked, this, [this] { EditSteelProperties(); });
  connect(btnSelectMember, &QPushButton::clicked, this, [this] { SelectMember(); });
}

// Callbacks the owner has not set are skipped, and so is any event raised while the controls are
// being filled.
void TFrameZoziRuvururSteelDataEditor::Raise(const std::function<void()>& event) const {
  if (!p_Edits.p_IgnoreNotifyEvent && event) event();
}

void TFrameZoziRuvururSteelDataEditor::RefreshControls() {
  TFrameVeskBaseEmptyEditor::RefreshControls();
  // The flag stays set until the end and is then cleared outright, not restored, so this method is
  // not meant to run inside another suppressed section.
  p_Edits.p_IgnoreNotifyEvent = true;
  // The model and the teller go into p_Edits before RefreshSteelData, which reads the lists from
  // p_Edits.
  p_Edits.setJobModel(veskModel());
  p_Edits.teller = {this, veskSystemData(), helpKeyword, ignoreValidate};
  auto* job = dynamic_cast<VeskModelClass*>(veskModel());
  VeskSystemDataClass* s = veskSystemData();
  // The library is sorted before the material list is filled further down; without settings or
  // libraries the present order stays.
  if (job && job->materialLibraries() && s)
    job->materialLibraries()->steelCollection()->SortMaterials(s->systemData.DisplayMaterialInOrder);
  if (s) pbCrossSection->box().setColor(s->systemData.BackgroundColour);
  UpdateDrawMode();
  RefreshSteelData();
  p_Edits.p_IgnoreNotifyEvent = false;
}

void TFrameZoziRuvururSteelDataEditor::RefreshSteelData() {
  // The former flag is put back at the end. Within RefreshControls it is already true, and
  // clearing it here would let events out before that refresh is done.
  const bool was = p_Edits.p_IgnoreNotifyEvent;
  p_Edits.p_IgnoreNotifyEvent = true;
  FillMaterialList();
  // This comes before SetControlsDisplay, which then sets the pickers and buttons from the state
  // of p_Edits and so has the last word on them.
  if (p_Edits.kind() == TConnectSteelDataEdits::Kind::Cleat) EnableContainerControls(this, p_Edits.steelData());
  SetControlsDisplay();
  p_Edits.p_IgnoreNotifyEvent = was;
}

void TFrameZoziRuvururSteelDataEditor::FillMaterialList() {
  cbMaterialList->clear();
  SteelDataClass* data = p_Edits.steelData();
  for (SteelMaterialClass* m : p_Edits.Materials()) {
    // The item holds a bare pointer and owns nothing. The list therefore has to be refilled when
    // the library's objects may have been replaced, as EditSteelProperties does after its dialog.
    cbMaterialList->addItem(m->name(), QVariant::fromValue(static_cast<void*>(m)));
    if (data && m == data->material()) cbMaterialList->setCurrentIndex(cbMaterialList->count() - 1);
  }
  // A combo box selects its first item by itself when it is filled from empty, so showing no
  // choice takes an explicit -1.
  if (!data || !data->material()) cbMaterialList->setCurrentIndex(-1);
  FillSizeList();
}

void TFrameZoziRuvururSteelDataEditor::FillSizeList() {
  cbSteelSizes->clear();
  SteelDataClass* data = p_Edits.steelData();
  const VeskSystemDataClass* s = veskSystemData();
  // Without system data the preferred-only argument is false.
  for (SteelMaterialSizeClass* size : p_Edits.Sizes(s && s->systemData.ShowPreferredDimensions)) {
    cbSteelSizes->addItem(size->name(), QVariant::fromValue(static_cast<void*>(size)));
    MarkNonPreferredSize(cbSteelSizes, cbSteelSizes->count() - 1, size->preference(), s);
    if (size == data->materialSize()) cbSteelSizes->setCurrentIndex(cbSteelSizes->count() - 1);
  }
  if (!data || !data->materialSize()) cbSteelSizes->setCurrentIndex(-1);
  // The grades and the drawing are brought up to date here, so callers that refill the sizes need
  // no further call.
  FillGradeList();
  RedrawSection();
}

void TFrameZoziRuvururSteelDataEditor::FillGradeList() {
  cbSteelGrade->clear();
  SteelDataClass* data = p_Edits.steelData();
  for (SteelMaterialGradeClass* grade : p_Edits.Grades()) {
    cbSteelGrade->addItem(grade->name(), QVariant::fromValue(static_cast<void*>(grade)));
    if (grade == data->materialGrade()) cbSteelGrade->setCurrentIndex(cbSteelGrade->count() - 1);
  }
  if (!data || !data->materialGrade()) cbSteelGrade->setCurrentIndex(-1);
}

void TFrameZoziRuvururSteelDataEditor::SetControlsDisplay() {
  const bool lists = p_Edits.listsEnabled();
  for (QWidget* w : {cbMaterialList, cbSteelSizes, cbSteelGrade}) EnableEditControl(w, lists);
  btnSteelProperties->setEnabled(p_Edits.propertiesEnabled());
  ZoziRuvururMemberClass* member = p_Edits.veskMember();
  // The order of the test matters: member is dereferenced only once editable() has returned true.
  btnSelectMember->setEnabled(p_Edits.editable() && member->numberOfConnectJoints() > 0);
}

void TFrameZoziRuvururSteelDataEditor::SelectMember() {
  ZoziRuvururMemberClass* member = p_Edits.veskMember();
  auto* job = dynamic_cast<VeskModelClass*>(veskModel());
  if (!p_Edits.editable() || !job || member->numberOfConnectJoints() == 0) return;
  bool ok = false;
  {
    // The inner block destroys the dialog before the member is updated and the lists are refilled.
    TFormZoziRuvururJointSteelDataFromCompEditor dialog(this);
    ShowDimmer();
    dialog.InitialiseData(veskJob(), veskModel(), veskSystemData());
    ok = dialog.exec() == QDialog::Accepted;
    ReleaseDimmer();
  }
  if (ok) {
    Raise(onRefreshDrawing);
    member->setValidateEntries(true);
    // The dialog's Cancel or undo may have rebuilt the member's lists: the
    // member is read afresh.
    if (const std::unique_ptr<IVeskCompReadModel> reader = ReadCompModel(job->compModel()))
      member->UpdateMaterialData(reader.get());
    // Refilled after UpdateMaterialData, so that the pickers show the material, size and grade the
    // member holds now.
    RefreshSteelData();
    Raise(p_Edits.steelDataKind() != 0 ? onRefreshColumn : onRefreshRafter);
  }
  // Started after OK and Cancel alike, so validation and a redraw follow in both cases.
  Timer1.start();
}

// isVisible() is passed in, so the result can differ between a hidden and a shown frame; showEvent
// therefore arranges the preview again. OpenGL3DView starts out null, which is why its other uses
// test it first.
void TFrameZoziRuvururSteelDataEditor::UpdateDrawMode() {
  ArrangeSectionPreview(Panel23DView, pbCrossSection, OpenGL3DView, ppmDraw2D3D, MenuItemDraw2D3D, veskSystemData(),
                        isVisible());
}

void TFrameZoziRuvururSteelDataEditor::showEvent(QShowEvent* event) {
  TFrameVeskBaseEmptyEditor::showEvent(event);
  // Spontaneous show events come from the window system, for instance when a minimised window is
  // restored, and need no new arrangement.
  if (event->spontaneous()) return;
  UpdateDrawMode();
  RedrawSection();
}

void TFrameZoziRuvururSteelDataEditor::RedrawSection() {
  // The viewer lets go of its former object first, so it does not keep a section that is no longer
  // the current one.
  if (OpenGL3DView) OpenGL3DView->setDrawingObject(nullptr);
  SteelDataClass* data = p_Edits.steelData();
  ShowSectionPreview(data, pbCrossSection, OpenGL3DView, veskSystemData());
  const VeskSystemDataClass* s = veskSystemData();
  // Only the 2D view needs the margin. Missing settings count as 2D here.
  if (!data || (s && !s->systemData.Draw2D)) return;
  // A margin round the section, so that its outer edges are not drawn on
  // the border of the small view.
  TVeskRectF r = data->boundingRectR();
  // The margin is 8% of the longer side: a section 200 wide and 400 high gets 32 on each side. The
  // absolute values make this work whichever way the vertical axis runs.
  const float m = 0.08f * std::max(std::abs(r.Right - r.Left), std::abs(r.Top - r.Bottom));
  // A section without extent keeps its rectangle. Written as a negation, the test also stops a
  // margin that is not a number.
  if (!(m > 0)) return;
  // Left 0 and right 200 become -32 and 232. The greater of top and bottom grows and the smaller
  // shrinks, so 400 and 0 become 432 and -32, and swapping the two gives the same span.
  r.Left -= m;
  r.Right += m;
  (r.Top > r.Bottom ? r.Top : r.Bottom) += m;
  (r.Top > r.Bottom ? r.Bottom : r.Top) -= m;
  pbCrossSection->box().setWorldRect(r);
  pbCrossSection->update();
}

void TFrameZoziRuvururSteelDataEditor::ToggleDraw2D() {
  VeskSystemDataClass* s = veskSystemData();
  if (!s) return;
  // The setting is shared: every frame that reads it follows at its next
  // refresh.
  s->systemData.Draw2D = !s->systemData.Draw2D;
  // The view is arranged for the new mode before RedrawSection fills it.
  UpdateDrawMode();
  RedrawSection();
}

void TFrameZoziRuvururSteelDataEditor::EditSteelProperties() {
  auto* job = dynamic_cast<VeskModelClass*>(veskModel());
  SteelDataClass* data = p_Edits.steelData();
  if (!p_Edits.propertiesEnabled() || !job) return;
  TFormVeskSteelMaterialEditor editor(this);
  ShowDimmer();
  editor.materialCollection = job->materialLibraries();
  editor.spanMaterialType = smt_Steel;
  editor.material = data->material();
  editor.materialSize = data->materialSize();
  editor.InitialiseData(veskJob(), veskModel(), veskSystemData());
  // The three calls on p_Edits form a bracket: BeforeSteelEditor ahead of the dialog,
  // AfterSteelEditor with its result, and EndSteelEditor once the frame has been refilled. Keep
  // the order, and add no return between them.
  p_Edits.BeforeSteelEditor(veskSystemData());
  if (OpenGL3DView) OpenGL3DView->setDrawingObject(nullptr);
  const bool ok = editor.exec() == QDialog::Accepted;
  ReleaseDimmer();
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // Called after Cancel too, with ok false. The material and size come from the editor's fields,
  // which may differ from those passed in.
  p_Edits.AfterSteelEditor(ok, editor.material, editor.materialSize);
  // Two of the three refresh events go out: 0 leaves out the column, 1 the rafter, and any other
  // value the haunch. This frame refreshes itself below.
  switch (p_Edits.steelDataKind()) {
    case 0:
      Raise(onRefreshRafter);
      Raise(onRefreshHaunch);
      break;
    case 1:
      Raise(onRefreshColumn);
      Raise(onRefreshHaunch);
      break;
    default:
      Raise(onRefreshColumn);
      Raise(onRefreshRafter);
      break;
  }
  UpdateDrawMode();
  RefreshSteelData();
  p_Edits.EndSteelEditor();
  QApplication::restoreOverrideCursor();
  // Unlike in SelectMember, a cancelled dialog starts no validation.
  if (ok) Timer1.start();
}

// ---- cleat ----

TFrameZoziRuvururCleatSteelDataEditor::TFrameZoziRuvururCleatSteelDataEditor(QWidget* parent)
    : TFrameZoziRuvururSteelDataEditor(parent, TConnectSteelDataEdits::Kind::Cleat) {}

// ---- haunch ----

TFrameZoziRuvururHaunchSteelDataEditor::TFrameZoziRuvururHaunchSteelDataEditor(QWidget* parent)
    : TFrameZoziRuvururSteelDataEditor(parent, TConnectSteelDataEdits::Kind::ColumnHaunch) {
  auto* form = new QFormLayout;
  chbApplyBottom = new QCheckBox(QStringLiteral("Apply bottom"), PanelSteel);
  ebEndDepth = new QLineEdit(QStringLiteral("0"), PanelSteel);
  ebHaunchLength = new QLineEdit(QStringLiteral("0"), PanelSteel);
  for (QLineEdit* e : {ebEndDepth, ebHaunchLength}) e->setAlignment(Qt::AlignRight);
  form->addRow(chbApplyBottom);
  form->addRow(QStringLiteral("End depth"), ebEndDepth);
  form->addRow(QStringLiteral("Length"), ebHaunchLength);
  // The base constructor put the lists at index 0, the buttons at 1 and the stretch at 2, so
  // inserting at 2 places the form between the buttons and the stretch. Changing the base layout
  // means changing this index.
  static_cast<QVBoxLayout*>(PanelSteel->layout())->insertLayout(2, form);
  connect(chbApplyBottom, &QCheckBox::clicked, this, [this](bool on) {
    p_Edits.SetApplyBottom(on);
    RefreshSteelData();
  });
  const std::pair<QLineEdit*, TConnectSteelDataEdits::Field> entries[] = {
      {ebEndDepth, TConnectSteelDataEdits::EndDepth}, {ebHaunchLength, TConnectSteelDataEdits::HaunchLength}};
  // Typing only colours the entry; the value is taken over when editing finishes, on Enter or loss
  // of focus. The captures are written edit = edit because structured bindings cannot be captured
  // by plain name before C++20.
  for (const auto& [edit, field] : entries) {
    connect(edit, &QLineEdit::editingFinished, this, [this, edit = edit, field = field] { ebExit(edit, field); });
    connect(edit, &QLineEdit::textEdited, this, [this, edit = edit, field = field] {
      ColourNumberEntry(edit, TConnectSteelDataEdits::RuleOf(field), veskSystemData());
    });
  }
}

// Only the kind changes here; the controls follow at the next RefreshControls.
void TFrameZoziRuvururHaunchSteelDataEditor::setJointElementType(JointElementTypeSet type) {
  p_Edits.setKind(type == jet_RafterHaunch ? TConnectSteelDataEdits::Kind::RafterHaunch
                                           : TConnectSteelDataEdits::Kind::ColumnHaunch);
}

void TFrameZoziRuvururHaunchSteelDataEditor::RefreshControls() {
  TFrameZoziRuvururSteelDataEditor::RefreshControls();
  // The base refresh has cleared the flag by now, so it is set again for the haunch's own
  // controls.
  const bool was = p_Edits.p_IgnoreNotifyEvent;
  p_Edits.p_IgnoreNotifyEvent = true;
  HaunchSteelDataClass* haunch = p_Edits.haunch();
  EnableContainerControls(this, haunch);
  SetCheckBoxSilently(chbApplyBottom, haunch && haunch->applyBottom() ? Qt::Checked : Qt::Unchecked);
  ebEndDepth->setText(QString::number(p_Edits.Shown(TConnectSteelDataEdits::EndDepth)));
  ebHaunchLength->setText(QString::number(p_Edits.Shown(TConnectSteelDataEdits::HaunchLength)));
  // The base refresh already reached this override, but EnableContainerControls has since gone
  // over the whole frame, so the states are set once more.
  SetControlsDisplay();
  p_Edits.p_IgnoreNotifyEvent = was;
}

void TFrameZoziRuvururHaunchSteelDataEditor::SetControlsDisplay() {
  TFrameZoziRuvururSteelDataEditor::SetControlsDisplay();
  const bool on = p_Edits.editable();
  for (QWidget* w : std::initializer_list<QWidget*>{chbApplyBottom, ebEndDepth, ebHaunchLength}) EnableEditControl(w, on);
}

void TFrameZoziRuvururHaunchSteelDataEditor::ebExit(QLineEdit* edit, TConnectSteelDataEdits::Field field) {
  if (p_Edits.p_IgnoreNotifyEvent) return;
  // ignoreValidate may have changed since RefreshControls filled the teller, so it is read again
  // for this entry.
  p_Edits.teller.silent = ignoreValidate;
  p_Edits.LeaveEntry(field, edit->text());
  ShowEditErrorState(edit, false, veskSystemData());
  // The box shows what p_Edits now holds, not the typed text, so an entry that was not taken over
  // does not stay on screen.
  edit->setText(QString::number(p_Edits.Shown(field)));
}
