/*
 * Builds the Qt frames that edit a joint's design choices and support data, its additional loads,
 * and the cap plate with its two cuts. The widgets are made once in the constructors, tied to a
 * field number where they hold a plain value, and the edits handled here go through p_Edits, which
 * also tells whether a control may be used. A refresh goes the other way: values are read from
 * p_Edits into the widgets with signals blocked or ignored, and then SetControlsDisplay enables or
 * disables them. The cap plate frame takes its number entries from one list, p_Spins, which links
 * a spin box to its field.
 */
#include "ZoziRuvururJointEntryEditors.h"

#include <QEvent>
#include <QFormLayout>
#include <QLabel>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <tuple>

#include "ConnectInputEditorRules.h"
#include "VeskEditControls.h"
#include "VeskLabel.h"
#include "VeskSystemData.h"
#include "ZoziRuvururMember.h"

namespace {

// A row of its caption, the entry and the entry's unit; a caption in the
// symbol markup where the symbol says it.
std::pair<QLabel*, QLabel*> AddEntryRow(QFormLayout* form, QWidget* parent, const QString& caption, bool symbol,
                                        QLineEdit* edit, const QString& unit) {
  // The form gets two cells, the caption and a small widget holding entry and unit side by side.
  // Adding the entry to that widget's layout makes the widget its parent, whatever parent it was
  // created with.
  auto* label = new TVeskLabel(parent);
  label->setMixedSymbols(symbol);
  label->setText(caption);
  auto* field = new QWidget(parent);
  auto* row = new QHBoxLayout(field);
  row->setContentsMargins(0, 0, 0, 0);
  row->addWidget(edit, 1);
  auto* unitLabel = new QLabel(unit, field);
  unitLabel->setMinimumWidth(28);
  row->addWidget(unitLabel);
  form->addRow(label, field);
  // Both labels go back, caption first, so that a caller can keep the one it wants to highlight or
  // disable later.
  return {label, unitLabel};
}

TVeskFocusLabels* FocusLabelsOf(TFrameVeskBaseEmptyEditor* frame) {
  // The setting is read whenever the function is called, not once here, so a change to it or to
  // the frame's settings object needs no rebuilding. Without settings there is no focus colour.
  return new TVeskFocusLabels(frame, [frame] {
    const VeskSystemDataClass* s = frame->veskSystemData();
    return s && s->systemData.ShowFocusColor;
  });
}

}  // namespace

// ---- Design page ----

TFrameZoziRuvururJointDesignEditor::TFrameZoziRuvururJointDesignEditor(QWidget* parent)
    : TFrameConnectDesignEditor(parent) {
  using E = TConnectJointEntries;
  setObjectName(QStringLiteral("FrameZoziRuvururJointDesignEditor"));
  auto* layout = new QVBoxLayout(this);
  auto* form = new QFormLayout;
  layout->addLayout(form);
  cbConnectionType = new QComboBox(this);
  cbConnectionType->setObjectName(QStringLiteral("cbConnectionType"));
  cbConnectionType->addItems(E::ConnectionTypeNames());
  cbPositionType = new QComboBox(this);
  cbPositionType->setObjectName(QStringLiteral("cbPositionType"));
  cbSuppMaterialType = new QComboBox(this);
  cbSuppMaterialType->setObjectName(QStringLiteral("cbSuppMaterialType"));
  cbSuppMaterialType->addItems(E::SupportMaterialNames());
  form->addRow(QStringLiteral("Connection type"), cbConnectionType);
  form->addRow(QStringLiteral("Position type"), cbPositionType);
  form->addRow(QStringLiteral("Supp material type"), cbSuppMaterialType);

  pcSupportData = new QStackedWidget(this);
  pcSupportData->setObjectName(QStringLiteral("pcSupportData"));
  // Makes one page of the stack and hands back two things: the page as the result, for
  // ShowSupportPage to select, and its form through the reference, for the rows added below.
  auto page = [this](const char* name, QFormLayout*& pageForm) {
    auto* w = new QWidget(pcSupportData);
    w->setObjectName(QLatin1String(name));
    pageForm = new QFormLayout(w);
    pcSupportData->addWidget(w);
    return w;
  };
  QFormLayout *tim, *ste, *con;
  tsTim = page("tsTim", tim);
  tsSte = page("tsSte", ste);
  tsCon = page("tsCon", con);
  // The entries must exist before their rows, since AddEntryRow places the widget it is given.
  ebTimberThicknes = MakeReal(E::TimberThicknes, 1);
  ebSteelThicknes = MakeReal(E::SteelThicknes, 1);
  ebConcreteFc = MakeReal(E::ConcreteFc, 2);
  ebEmbedment = MakeReal(E::Embedment, 1);
  const QString mm = QStringLiteral("mm");
  lbTimberUnit = AddEntryRow(tim, tsTim, QStringLiteral("Thicknes"), false, ebTimberThicknes, mm).second;
  lbSteelUnit = AddEntryRow(ste, tsSte, QStringLiteral("Thicknes"), false, ebSteelThicknes, mm).second;
  // Concrete strength keeps both its labels, unlike the other three entries, which keep the unit
  // alone; both are registered with the focus labels below.
  std::tie(lbConcreteFc, lbConcreteFcUnit) =
      AddEntryRow(con, tsCon, QStringLiteral("F'/bc/n"), true, ebConcreteFc, QStringLiteral("MPa"));
  lbEmbedmentUnit = AddEntryRow(con, tsCon, QStringLiteral("Embedment"), false, ebEmbedment, mm).second;
  TVeskFocusLabels* focus = FocusLabelsOf(this);
  focus->Add(ebTimberThicknes, lbTimberUnit);
  focus->Add(ebSteelThicknes, lbSteelUnit);
  focus->Add(ebConcreteFc, lbConcreteFc);
  focus->Add(ebConcreteFc, lbConcreteFcUnit);
  focus->Add(ebEmbedment, lbEmbedmentUnit);
  layout->addWidget(pcSupportData);
  layout->addStretch(1);

  // The activated signal comes from a choice by the user and not from setCurrentIndex, so showing
  // a joint's values does not write them back. The frame's own settings go first, and those of the
  // base editor stand in when it has none.
  connect(cbConnectionType, &QComboBox::activated, this,
          [this](int index) { p_Edits.SetConnectionType(index, p_Settings ? p_Settings : veskSystemData()); });
  connect(cbPositionType, &QComboBox::activated, this, [this](int index) {
    // The position type travels as item data, set in FillPositionTypes, so the edit does not
    // depend on the row's place in the list.
    p_Edits.SetPositionType(cbPositionType->itemData(index).toInt());
  });
  connect(cbSuppMaterialType, &QComboBox::activated, this, [this](int index) {
    p_Edits.SetSuppMaterialType(index);
    // The page follows the joint's material and not the chosen index, so it is looked up after the
    // edit has been passed on.
    ShowSupportPage();
  });
}

// The captions depend on the current joint, so the list is rebuilt at each refresh instead of once
// in the constructor. Row and type number agree: a joint of position type 1 selects the second
// row. Without a joint the index is -1 and the box shows no choice.
void TFrameZoziRuvururJointDesignEditor::FillPositionTypes() {
  const ZoziRuvururJointClass* j = p_Edits.currentJoint();
  const QSignalBlocker b(cbPositionType);
  cbPositionType->clear();
  for (int p = 0; p < 2; ++p) cbPositionType->addItem(ConnectPositionTypeName(j, p), p);
  cbPositionType->setCurrentIndex(j ? int(j->positionType()) : -1);
}

void TFrameZoziRuvururJointDesignEditor::ShowSupportPage() {
  const ZoziRuvururJointClass* j = p_Edits.currentJoint();
  // No joint counts as material 0 here, although the material box itself is then left without a
  // choice.
  const auto page = TConnectJointEntries::SupportPageOf(j ? int(j->suppMaterialType()) : 0);
  using P = TConnectJointEntries::SupportPage;
  // For a material without a page the whole stack is hidden, and the page last shown stays current
  // behind it.
  pcSupportData->setVisible(page != P::None);
  if (page == P::Timber) pcSupportData->setCurrentWidget(tsTim);
  if (page == P::Steel) pcSupportData->setCurrentWidget(tsSte);
  if (page == P::Concrete) pcSupportData->setCurrentWidget(tsCon);
}

void TFrameZoziRuvururJointDesignEditor::RefreshControls() {
  TFrameConnectDesignEditor::RefreshControls();
  const ZoziRuvururJointClass* j = p_Edits.currentJoint();
  {
    // Blocked so that setting the boxes tells no listener of a change. The braces end the blocking
    // before the rest of the refresh.
    const QSignalBlocker a(cbConnectionType), b(cbSuppMaterialType);
    cbConnectionType->setCurrentIndex(j ? int(j->connectionType()) : -1);
    cbSuppMaterialType->setCurrentIndex(j ? int(j->suppMaterialType()) : -1);
  }
  FillPositionTypes();
  ShowSupportPage();
  SetControlsDisplay();
}

void TFrameZoziRuvururJointDesignEditor::SetControlsDisplay() {
  // Without a current joint there is nothing to write to, so the entries are disabled even when
  // the model is editable.
  const bool on = p_Edits.editable() && p_Edits.currentJoint();
  for (QWidget* w : std::initializer_list<QWidget*>{cbConnectionType, cbPositionType, ebTimberThicknes,
                                                    ebSteelThicknes, ebConcreteFc, ebEmbedment})
    EnableEditControl(w, on);
  // The support bears a simple joint only.
  EnableEditControl(cbSuppMaterialType, ConnectJointEnabling(p_Edits.veskMember(), on).supportControls);
}

// ---- additional loads ----

TFrameZoziRuvururAdditionalLoadsEditor::TFrameZoziRuvururAdditionalLoadsEditor(QWidget* parent)
    : TFrameConnectDesignEditor(parent) {
  using E = TConnectJointEntries;
  setObjectName(QStringLiteral("FrameZoziRuvururAdditionalLoadsEditor"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* group = new QGroupBox(QStringLiteral(" Additional loads "), this);
  auto* form = new QFormLayout(group);
  layout->addWidget(group);
  TVeskFocusLabels* focus = FocusLabelsOf(this);
  // Edit and label are taken by reference, so one call fills two of the frame's fields. Here the
  // caption is kept and coloured on focus, not the unit as on most rows of the design page.
  auto load = [&](QLineEdit*& edit, QLabel*& label, const char* symbol, int field, const char* unit) {
    edit = MakeReal(field, 2);
    label = AddEntryRow(form, group, QLatin1String(symbol), true, edit, QLatin1String(unit)).first;
    focus->Add(edit, label);
  };
  load(ebAddGravityForce, lbAddGravityForce, "F/bg/n", E::AddGravityForce, "kN");
  load(ebAddLateralForce, lbAddLateralForce, "F/bl/n", E::AddLateralForce, "kN");
  load(ebAddAxialForce, lbAddAxialForce, "F/ba/n", E::AddAxialForce, "kN");
  load(ebAddGravityMoment, lbAddGravityMoment, "M/bg/n", E::AddGravityMoment, "kNm");
  load(ebAddLateralMoment, lbAddLateralMoment, "M/bl/n", E::AddLateralMoment, "kNm");
  chbApplyAddLoads = AddFlag(group, QStringLiteral("Apply loads"), E::ApplyAddLoads);
  chbApplyAddLoads->setObjectName(QStringLiteral("chbApplyAddLoads"));
  form->addRow(chbApplyAddLoads);
}

void TFrameZoziRuvururAdditionalLoadsEditor::SetControlsDisplay() {
  // The tick box has a condition of its own, apart from the one shared by the five entries and
  // their captions, so the two can differ.
  EnableEditControl(chbApplyAddLoads, p_Edits.applyLoadsEnabled());
  for (QLineEdit* e : {ebAddGravityForce, ebAddLateralForce, ebAddAxialForce, ebAddGravityMoment, ebAddLateralMoment})
    EnableEditControl(e, p_Edits.loadEntriesEnabled());
  for (QLabel* l : {lbAddGravityForce, lbAddLateralForce, lbAddAxialForce, lbAddGravityMoment, lbAddLateralMoment})
    l->setEnabled(p_Edits.loadEntriesEnabled());
}

// ---- rafter cap plate ----

TFrameZoziRuvururCapPlateEditor::TFrameZoziRuvururCapPlateEditor(Part part, QWidget* parent)
    : TFrameVeskBaseEmptyEditor(parent), p_Spin(p_Edits.SpinHooks([this](QAbstractSpinBox* spin) {
        // The list is searched when a hook runs, not when it is made, so the hooks can be set up
        // before AddSpin has added anything. A spin box outside the list gives -1.
        for (const auto& [s, field] : p_Spins)
          if (s == spin) return field;
        return -1;
      })) {
  using E = TConnectJointEntries;
  auto* form = new QFormLayout(this);
  form->setContentsMargins(0, 0, 0, 0);
  if (part == Plate) {
    setObjectName(QStringLiteral("FrameZoziRuvururCapPlateEditor"));
    AddSpin(form, QStringLiteral("Width"), E::CapPlateWidth);
    ebCapPlateYieldStress = new QLineEdit(this);
    ebCapPlateYieldStress->setObjectName(QStringLiteral("ebCapPlateYieldStress"));
    ebCapPlateYieldStress->setAlignment(Qt::AlignRight);
    form->addRow(QStringLiteral("Yield stress"), ebCapPlateYieldStress);
    // Typing changes just the colour of the entry; the value is handed on when the entry is left
    // or Enter is pressed.
    connect(ebCapPlateYieldStress, &QLineEdit::textEdited, this, [this] {
      ColourNumberEntry(ebCapPlateYieldStress, p_Edits.yieldStressRule(), veskSystemData());
    });
    connect(ebCapPlateYieldStress, &QLineEdit::editingFinished, this, [this] {
      // A refresh sets this flag while it fills the controls, so that leaving the entry in the
      // middle of one records nothing.
      if (p_Edits.p_IgnoreNotifyEvent) return;
      p_Edits.teller.silent = ignoreValidate;
      p_Edits.LeaveYieldStress(ebCapPlateYieldStress->text());
      ShowEditErrorState(ebCapPlateYieldStress, false, veskSystemData());
      // The text is written again from p_Edits, so the entry ends up showing the value held there
      // and not simply what was typed.
      ebCapPlateYieldStress->setText(QString::number(p_Edits.yieldStress()));
    });
    AddSpin(form, QStringLiteral("Column length"), E::CapPlateColumnLength);
    // The label can be found only after AddSpin has put the row in the form and the spin box in
    // p_Spins. It is kept for SetLengthCaptions.
    p_ColumnLength = qobject_cast<QLabel*>(form->labelForField(Spin(E::CapPlateColumnLength)));
    AddSpin(form, QStringLiteral("Rafter length"), E::CapPlateRafterLength);
    p_RafterLength = qobject_cast<QLabel*>(form->labelForField(Spin(E::CapPlateRafterLength)));
    AddSpin(form, QStringLiteral("Thickness"), E::CapPlateThickness);
  } else {
    // Any part other than Plate and ColumnCut is taken as the rafter cut.
    const bool column = part == ColumnCut;
    setObjectName(column ? QStringLiteral("FrameZoziRuvururCapColumnCutEditor")
                         : QStringLiteral("FrameZoziRuvururCapRafterCutEditor"));
    AddSpin(form, QStringLiteral("Cut length"), column ? E::CapPlateColumnCutLength : E::CapPlateRafterCutLength);
    AddSpin(form, QStringLiteral("Cut depth"), column ? E::CapPlateColumnCutDepth : E::CapPlateRafterCutDepth);
  }
}

void TFrameZoziRuvururCapPlateEditor::AddSpin(QFormLayout* form, const QString& caption, int field) {
  auto* spin = new QSpinBox(this);
  int low = 0, high = 0, step = 1;
  TConnectJointEntries::SpinRange(field, low, high, step);
  // The range is set before valueChanged is connected: a lower limit above the box's starting 0
  // moves the value at once, and that must not count as an edit.
  spin->setRange(low, high);
  spin->setSingleStep(step);
  spin->installEventFilter(this);
  form->addRow(caption, spin);
  p_Spins.emplace_back(spin, field);
  connect(spin, qOverload<int>(&QSpinBox::valueChanged), this, [this, spin] {
    if (!p_Edits.p_IgnoreNotifyEvent) p_Spin.Click(spin);
  });
}

QSpinBox* TFrameZoziRuvururCapPlateEditor::Spin(int field) const {
  // A frame holds the fields of its own part alone, so asking a cut frame for the plate width
  // gives null.
  for (const auto& [spin, f] : p_Spins)
    if (f == field) return spin;
  return nullptr;
}

bool TFrameZoziRuvururCapPlateEditor::eventFilter(QObject* watched, QEvent* event) {
  // Leaving records and recalculates, which may bring another page
  // forward and take the focus away again: that second leaving is the same.
  if (auto* spin = qobject_cast<QSpinBox*>(watched); spin && !p_Leaving) {
    if (event->type() == QEvent::FocusIn) p_Spin.Enter(spin);
    if (event->type() == QEvent::FocusOut) {
      // While the flag is set, both entering and leaving are passed over, for all spin boxes of
      // the frame.
      p_Leaving = true;
      p_Spin.Leave(spin);
      p_Leaving = false;
    }
  }
  return TFrameVeskBaseEmptyEditor::eventFilter(watched, event);
}

void TFrameZoziRuvururCapPlateEditor::SetLengthCaptions(const QString& column, const QString& rafter) {
  // A blank caption leaves the present one in place, and the cut frames, which have no such
  // labels, pass through unchanged.
  if (p_ColumnLength && !column.trimmed().isEmpty()) p_ColumnLength->setText(column);
  if (p_RafterLength && !rafter.trimmed().isEmpty()) p_RafterLength->setText(rafter);
}

void TFrameZoziRuvururCapPlateEditor::RefreshControls() {
  TFrameVeskBaseEmptyEditor::RefreshControls();
  // Set before any control is filled, so that the change handlers do not take the refreshed values
  // for edits by the user.
  p_Edits.p_IgnoreNotifyEvent = true;
  // The model is handed over before the fields are looked up, since their values are read through
  // p_Edits.
  p_Edits.setJobModel(veskModel());
  p_Edits.teller = {this, veskSystemData(), helpKeyword, ignoreValidate};
  for (const auto& [spin, field] : p_Spins) {
    const TConnectPartEdits::SpinField f = p_Edits.SpinFieldOf(field);
    // A field that is not available now is shown as 0, and SetControlsDisplay then decides whether
    // the box can be used.
    SetSpinEditSilently(spin, f ? f.get() : 0);
  }
  if (ebCapPlateYieldStress) ebCapPlateYieldStress->setText(QString::number(p_Edits.yieldStress()));
  SetControlsDisplay();
  // Cleared after SetControlsDisplay, so that a yield stress entry losing focus as it is disabled
  // is ignored too.
  p_Edits.p_IgnoreNotifyEvent = false;
}

void TFrameZoziRuvururCapPlateEditor::SetControlsDisplay() {
  // The first spin box speaks for the whole frame: if its field is not available, everything is
  // disabled. The list is never empty here, because both branches of the constructor add spin
  // boxes; a new part must add at least one as well.
  const bool on = p_Edits.editable() && p_Edits.SpinFieldOf(p_Spins.front().second);
  for (const auto& [spin, field] : p_Spins) EnableEditControl(spin, on);
  if (ebCapPlateYieldStress) EnableEditControl(ebCapPlateYieldStress, on);
}
