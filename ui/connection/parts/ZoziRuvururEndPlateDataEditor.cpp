/*
 * Shows one end plate of a joint, records changes to it, and hosts a nested weld frame that works
 * on the same member. RefreshControls fills the controls from p_Edits while p_IgnoreNotifyEvent is
 * on, then sets which of them are enabled and visible. User changes go back through p_Edits: spin
 * edits by way of the p_Spin recorder, entries through ebExit, and the shape and flags directly.
 * The member, undo controller and validation callback are passed on to the weld frame too, so both
 * frames have to be set up through this one.
 */
#include "ZoziRuvururEndPlateDataEditor.h"

#include <QEvent>
#include <QFormLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "EndPlateData.h"
#include "VeskEditControls.h"
#include "ZoziRuvururMember.h"
#include "ZoziRuvururWeldDataEditor.h"

// The lambda given to SpinHooks runs FieldOf, which reads the spin edit pointers. They are
// assigned in the body below, so the hook must not be called before that.
TFrameZoziRuvururEndPlateDataEditor::TFrameZoziRuvururEndPlateDataEditor(QWidget* parent)
    : TFrameVeskBaseEmptyEditor(parent),
      p_Spin(p_Edits.SpinHooks([this](QAbstractSpinBox* spin) { return FieldOf(spin); })) {
  auto* layout = new QVBoxLayout(this);
  auto* form = new QFormLayout;
  cbPlateShape = new QComboBox(this);
  sebWidth = new QSpinBox(this);
  ebPCDiameter = new QLineEdit(QStringLiteral("0"), this);
  sebTopExtension = new QSpinBox(this);
  sebBottomExtension = new QSpinBox(this);
  sebThickness = new QSpinBox(this);
  ebYieldStress = new QLineEdit(QStringLiteral("0"), this);
  sebWidth->setSingleStep(5);
  sebTopExtension->setSingleStep(5);
  sebBottomExtension->setSingleStep(5);
  sebTopExtension->setToolTip(QStringLiteral("Top extension"));
  sebBottomExtension->setToolTip(QStringLiteral("Bottom extension"));
  form->addRow(QStringLiteral("Plate shape"), cbPlateShape);
  form->addRow(QStringLiteral("Width"), sebWidth);
  form->addRow(QStringLiteral("Diameter"), ebPCDiameter);
  form->addRow(QStringLiteral("Top extension"), sebTopExtension);
  form->addRow(QStringLiteral("Bottom extension"), sebBottomExtension);
  form->addRow(QStringLiteral("Thickness"), sebThickness);
  form->addRow(QStringLiteral("Yield stress"), ebYieldStress);
  // The labels are kept because hiding a field leaves its form label standing;
  // UpdateControlsDisplay hides the two together.
  p_WidthRow = form->labelForField(sebWidth);
  p_DiameterRow = form->labelForField(ebPCDiameter);
  layout->addLayout(form);

  PanelWeld = new QWidget(this);
  auto* panel = new QVBoxLayout(PanelWeld);
  panel->setContentsMargins(0, 0, 0, 0);
  chbWeldToColumn = new QCheckBox(QStringLiteral("Weld end plate to column"), PanelWeld);
  chbWeldSideToColumn = new QCheckBox(QStringLiteral("Weld side to column"), PanelWeld);
  chbWeldEndToColumn = new QCheckBox(QStringLiteral("Weld end to column"), PanelWeld);
  gbEndPlateWeld = new QGroupBox(QStringLiteral(" End plate weld "), PanelWeld);
  auto* weldBox = new QVBoxLayout(gbEndPlateWeld);
  FrameZoziRuvururEndPlateWeldDataEditor = new TFrameZoziRuvururWeldDataEditor(gbEndPlateWeld);
  weldBox->addWidget(FrameZoziRuvururEndPlateWeldDataEditor);
  panel->addWidget(chbWeldToColumn);
  panel->addWidget(chbWeldSideToColumn);
  panel->addWidget(chbWeldEndToColumn);
  panel->addWidget(gbEndPlateWeld);
  layout->addWidget(PanelWeld);
  layout->addStretch();

  // activated fires on the user's choice and not on setCurrentIndex, so a refresh does not choose
  // a shape. The shape is read from the item's data, which leaves the list order free to change.
  connect(cbPlateShape, qOverload<int>(&QComboBox::activated), this, [this](int i) {
    p_Edits.ChooseShape(PlateShapeTypeSet(cbPlateShape->itemData(i).toInt()));
    UpdateControlsDisplay();
  });
  // The event filter reports focus coming and going to the recorder, and valueChanged reports the
  // steps between. The guard is needed because setRange and setValue can emit valueChanged during
  // a refresh.
  for (QSpinBox* spin : {sebWidth, sebTopExtension, sebBottomExtension, sebThickness}) {
    spin->installEventFilter(this);
    connect(spin, qOverload<int>(&QSpinBox::valueChanged), this, [this, spin] {
      if (!p_Edits.p_IgnoreNotifyEvent) p_Spin.Click(spin);
    });
  }
  connect(ebPCDiameter, &QLineEdit::editingFinished, this, [this] { ebExit(ebPCDiameter, TConnectEndPlateEdits::Diameter); });
  connect(ebYieldStress, &QLineEdit::editingFinished, this,
          [this] { ebExit(ebYieldStress, TConnectEndPlateEdits::YieldStress); });
  connect(ebPCDiameter, &QLineEdit::textEdited, this, [this] {
    ColourNumberEntry(ebPCDiameter, p_Edits.RuleOf(TConnectEndPlateEdits::Diameter), veskSystemData());
  });
  connect(ebYieldStress, &QLineEdit::textEdited, this, [this] {
    ColourNumberEntry(ebYieldStress, p_Edits.RuleOf(TConnectEndPlateEdits::YieldStress), veskSystemData());
  });
  const std::pair<QCheckBox*, TConnectEndPlateEdits::Flag> flags[] = {
      {chbWeldToColumn, TConnectEndPlateEdits::WeldToColumn},
      {chbWeldSideToColumn, TConnectEndPlateEdits::WeldSideToColumn},
      {chbWeldEndToColumn, TConnectEndPlateEdits::WeldEndToColumn}};
  // flag = flag makes a real copy for the lambda, since C++17 does not allow a structured binding
  // to be captured directly.
  for (const auto& [box, flag] : flags)
    connect(box, &QCheckBox::clicked, this, [this, flag = flag](bool on) {
      p_Edits.SetFlag(flag, on);
      // Of the three flags, this one is followed by an update of the weld controls, as it can
      // change whether they apply.
      if (flag == TConnectEndPlateEdits::WeldToColumn) UpdateWeldParts();
    });
}

void TFrameZoziRuvururEndPlateDataEditor::setVeskMember(ZoziRuvururMemberClass* member) {
  p_Edits.setVeskMember(member);
  FrameZoziRuvururEndPlateWeldDataEditor->setVeskMember(member);
}

void TFrameZoziRuvururEndPlateDataEditor::setUndoController(TController* undo, int limit) {
  p_Edits.setUndoController(undo, limit);
  FrameZoziRuvururEndPlateWeldDataEditor->setUndoController(undo, limit);
}

QSpinBox* TFrameZoziRuvururEndPlateDataEditor::SpinOf(int field) const {
  // The order must match the Spin values, Width to Thickness, starting at 0. There is no range
  // check, so callers pass values from that run.
  QSpinBox* const spins[] = {sebWidth, sebTopExtension, sebBottomExtension, sebThickness};
  return spins[field];
}

int TFrameZoziRuvururEndPlateDataEditor::FieldOf(const QAbstractSpinBox* spin) const {
  for (int f = TConnectEndPlateEdits::Width; f <= TConnectEndPlateEdits::Thickness; ++f)
    if (SpinOf(f) == spin) return f;
  // No match gives -1, which eventFilter uses to pass over objects that are not one of the four
  // spin edits.
  return -1;
}

bool TFrameZoziRuvururEndPlateDataEditor::eventFilter(QObject* watched, QEvent* event) {
  if (auto* spin = qobject_cast<QSpinBox*>(watched); spin && FieldOf(spin) >= 0) {
    if (event->type() == QEvent::FocusIn) p_Spin.Enter(spin);
    if (event->type() == QEvent::FocusOut) p_Spin.Leave(spin);
  }
  // The event goes on to the base class in either case; the recorder just observes it.
  return TFrameVeskBaseEmptyEditor::eventFilter(watched, event);
}

void TFrameZoziRuvururEndPlateDataEditor::InitialiseData(VeskObjectClass* job, IVeskJobModel* model,
                                                         VeskSystemDataClass* settings) {
  // Hands over the callback as it stands now, so set it on this frame's edits before calling
  // InitialiseData.
  FrameZoziRuvururEndPlateWeldDataEditor->edits().onValidateAndRefresh = p_Edits.onValidateAndRefresh;
  const ZoziRuvururJointClass* joint = p_Edits.currentJoint();
  // A rafter plate always shows its weld panel. A column plate shows it just for a simple joint,
  // so with no joint at all the panel is hidden.
  PanelWeld->setVisible(!p_Edits.columnEndPlate() || (joint && joint->jointType() == jt_Simple));
  // The edit type depends on the plate chosen by setColumnEndPlate and has to be in place before
  // the weld frame is initialised.
  FrameZoziRuvururEndPlateWeldDataEditor->setEditType(p_Edits.weldEditType());
  FrameZoziRuvururEndPlateWeldDataEditor->InitialiseData(job, model, settings);
  TFrameVeskBaseEmptyEditor::InitialiseData(job, model, settings);
}

void TFrameZoziRuvururEndPlateDataEditor::RefreshControls() {
  TFrameVeskBaseEmptyEditor::RefreshControls();
  // On for the whole refill, because the range and value changes below would otherwise reach the
  // recorder as user steps.
  p_Edits.p_IgnoreNotifyEvent = true;
  p_Edits.setJobModel(veskModel());
  p_Edits.teller = {this, veskSystemData(), helpKeyword, ignoreValidate};
  cbPlateShape->clear();
  cbPlateShape->addItem(QStringLiteral("Rectangle"), int(pst_Rectangle));
  cbPlateShape->addItem(QStringLiteral("Circle"), int(pst_Circle));
  for (int f = TConnectEndPlateEdits::Width; f <= TConnectEndPlateEdits::Thickness; ++f) {
    int low = 0, high = 0;
    TConnectEndPlateEdits::SpinLimits(TConnectEndPlateEdits::Spin(f), low, high);
    // Ranges come before values: a spin box clamps what it is given, and with Qt's default range
    // of 0 to 99 a width of 200 would show as 99.
    SpinOf(f)->setRange(low, high);
  }
  // Comes before SetControlsDisplay, which may put the weld frame into its disabled state;
  // refreshing afterwards could undo that.
  FrameZoziRuvururEndPlateWeldDataEditor->RefreshData();
  RefreshPlateData();
  SetControlsDisplay();
  p_Edits.p_IgnoreNotifyEvent = false;
}

void TFrameZoziRuvururEndPlateDataEditor::RefreshPlateData() {
  const EndPlateDataClass* plate = p_Edits.plate();
  // Without a plate, or with a shape not in the list, the index is -1 and the box shows no choice.
  cbPlateShape->setCurrentIndex(plate ? cbPlateShape->findData(int(plate->plateShape())) : -1);
  for (int f = TConnectEndPlateEdits::Width; f <= TConnectEndPlateEdits::Thickness; ++f) {
    const TConnectPartEdits::SpinField field = p_Edits.SpinFieldOf(f);
    SetSpinEditSilently(SpinOf(f), field ? field.get() : 0);
  }
  ebPCDiameter->setText(QString::number(p_Edits.Shown(TConnectEndPlateEdits::Diameter)));
  ebYieldStress->setText(QString::number(p_Edits.Shown(TConnectEndPlateEdits::YieldStress)));
  SetCheckBoxSilently(chbWeldToColumn, p_Edits.flag(TConnectEndPlateEdits::WeldToColumn) ? Qt::Checked : Qt::Unchecked);
  SetCheckBoxSilently(chbWeldSideToColumn,
                      p_Edits.flag(TConnectEndPlateEdits::WeldSideToColumn) ? Qt::Checked : Qt::Unchecked);
  SetCheckBoxSilently(chbWeldEndToColumn,
                      p_Edits.flag(TConnectEndPlateEdits::WeldEndToColumn) ? Qt::Checked : Qt::Unchecked);
  RefreshDescription();
}

void TFrameZoziRuvururEndPlateDataEditor::RefreshDescription() {
  // The edits update their descriptions first, and the captions are read from them afterwards.
  p_Edits.RefreshDescription();
  chbWeldToColumn->setText(p_Edits.weldToColumnCaption());
  chbWeldSideToColumn->setText(p_Edits.weldSideToColumnCaption());
  chbWeldEndToColumn->setText(p_Edits.weldEndToColumnCaption());
}

void TFrameZoziRuvururEndPlateDataEditor::ebExit(QLineEdit* edit, TConnectEndPlateEdits::Entry entry) {
  if (p_Edits.p_IgnoreNotifyEvent) return;
  p_Edits.teller.silent = ignoreValidate;
  // The field is shown again after the edits have dealt with the text, so the box ends on the
  // stored value whether or not the text was taken.
  p_Edits.LeaveEntry(entry, edit->text());
  ShowEditErrorState(edit, false, veskSystemData());
  edit->setText(QString::number(p_Edits.Shown(entry)));
}

void TFrameZoziRuvururEndPlateDataEditor::UpdateWeldParts() {
  const bool on = p_Edits.weldPartsEnabled();
  EnableEditControl(chbWeldSideToColumn, on);
  gbEndPlateWeld->setEnabled(on);
  // Refilling on enable brings the weld's values back after ShowDisabled.
  if (on)
    FrameZoziRuvururEndPlateWeldDataEditor->RefreshData();
  else
    FrameZoziRuvururEndPlateWeldDataEditor->ShowDisabled();
  EnableEditControl(chbWeldEndToColumn, p_Edits.weldEndEnabled());
}

void TFrameZoziRuvururEndPlateDataEditor::SetControlsDisplay() {
  const bool on = p_Edits.editable();
  for (QWidget* w : std::initializer_list<QWidget*>{cbPlateShape, sebWidth, ebPCDiameter, sebTopExtension,
                                                    sebBottomExtension, sebThickness, ebYieldStress, chbWeldToColumn})
    EnableEditControl(w, on);
  // The two calls narrow what was just enabled: the extensions, for instance, are switched on with
  // the rest and then set again by their own rule. Reversing the order would lose that.
  UpdateWeldParts();
  UpdateControlsDisplay();
}

void TFrameZoziRuvururEndPlateDataEditor::UpdateControlsDisplay() {
  // Without a joint, rows keep their last visibility and the enabling done by the caller stands.
  if (!p_Edits.currentJoint()) return;
  sebWidth->setVisible(p_Edits.widthShown());
  p_WidthRow->setVisible(p_Edits.widthShown());
  ebPCDiameter->setVisible(p_Edits.diameterShown());
  p_DiameterRow->setVisible(p_Edits.diameterShown());
  EnableEditControl(sebTopExtension, p_Edits.extensionsEnabled());
  EnableEditControl(sebBottomExtension, p_Edits.extensionsEnabled());
  EnableEditControl(chbWeldEndToColumn, p_Edits.weldEndEnabled());
}
