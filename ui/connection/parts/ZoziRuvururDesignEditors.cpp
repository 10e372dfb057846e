/*
 * Builds the three design frames on a shared base that ties line edits and check boxes to numbered
 * fields of an edits object. The constructors register controls through AddReal and AddFlag, which
 * fill p_Reals and p_Flags, and ShowValues walks those two lists to display stored values. Changes
 * run the other way, from a control's signal into designEdits(). RefreshControls supplies the job
 * model and the teller those edits work with, and holds p_IgnoreNotifyEvent on meanwhile so that
 * the entry handlers stay quiet.
 */
#include "ZoziRuvururDesignEditors.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QVBoxLayout>

#include "VeskEditControls.h"

// ---- shared ----

QLineEdit* TFrameConnectDesignEditor::AddReal(QFormLayout* form, const QString& caption, int field, int decimals) {
  QLineEdit* edit = MakeReal(field, decimals);
  form->addRow(caption, edit);
  return edit;
}

// The frame is the edit's first Qt parent and p_Reals keeps a plain pointer to it. When the row
// goes into a layout set on another widget, such as a group box, that widget becomes the parent.
QLineEdit* TFrameConnectDesignEditor::MakeReal(int field, int decimals) {
  auto* edit = new QLineEdit(QStringLiteral("0"), this);
  edit->setAlignment(Qt::AlignRight);
  p_Reals.push_back({edit, field, decimals});
  // The handlers capture edit, field and decimals by value; a reference to the entry in p_Reals
  // would dangle once a later push_back moved the vector. textEdited comes from typing and not
  // from setText, so displaying a value does not colour the box.
  connect(edit, &QLineEdit::textEdited, this, [this, edit, field] {
    // Looked up at each keystroke, because the member can change after construction. An empty
    // result leaves the colour alone.
    const TConnectDesignEdits::RealField f = designEdits().RealOf(field);
    if (f) ColourNumberEntry(edit, f.rule, veskSystemData());
  });
  connect(edit, &QLineEdit::editingFinished, this, [this, edit, field, decimals] {
    TConnectDesignEdits& e = designEdits();
    if (e.p_IgnoreNotifyEvent) return;
    // The teller was filled at the last refresh, while ignoreValidate may have changed since, so
    // it is read again before the entry is checked.
    e.teller.silent = ignoreValidate;
    // The text goes to the edits first and the box is then filled from Shown, so what stays on
    // screen is the field's value and not the raw typing.
    e.LeaveEntry(field, edit->text());
    ShowEditErrorState(edit, false, veskSystemData());
    edit->setText(Text({edit, field, decimals}));
  });
  return edit;
}

QCheckBox* TFrameConnectDesignEditor::AddFlag(QWidget* parent, const QString& caption, int field) {
  auto* box = new QCheckBox(caption, parent);
  p_Flags.emplace_back(box, field);
  // clicked fires for the user's click and not for setChecked, so a refresh cannot record a flag
  // as if it had been changed.
  connect(box, &QCheckBox::clicked, this, [this, field](bool on) {
    designEdits().SetFlag(field, on);
    // The boxes a flag governs follow it at once.
    SetControlsDisplay();
  });
  return box;
}

// Call this last in a constructor, after the other rows are in the layout. A frame that never
// calls it keeps ebDescription null, which ShowValues tests for.
void TFrameConnectDesignEditor::AddDescription(QVBoxLayout* layout) {
  auto* form = new QFormLayout;
  layout->addLayout(form);
  layout->addStretch();
  ebDescription = new QLineEdit(this);
  form->addRow(QStringLiteral("Description"), ebDescription);
  connect(ebDescription, &QLineEdit::editingFinished, this, [this] {
    TConnectDesignEdits& e = designEdits();
    if (e.p_IgnoreNotifyEvent) return;
    e.LeaveDescription(ebDescription->text());
    ebDescription->setText(e.description());
  });
}

QString TFrameConnectDesignEditor::Text(const Real& real) const {
  // The const_cast is needed because designEdits() is a non-const virtual; here it is used just to
  // read the value.
  const double v = const_cast<TFrameConnectDesignEditor*>(this)->designEdits().Shown(real.field);
  // With decimals 2, a value of 12.5 reads "12.50"; with -1 it reads "12.5", in QString::number's
  // default format of up to six significant digits.
  return real.decimals < 0 ? QString::number(v) : QString::number(v, 'f', real.decimals);
}

void TFrameConnectDesignEditor::ShowValues() {
  TConnectDesignEdits& e = designEdits();
  for (const Real& r : p_Reals) r.edit->setText(Text(r));
  for (const auto& [box, field] : p_Flags) {
    SetCheckBoxSilently(box, e.Checked(field) ? Qt::Checked : Qt::Unchecked);
    // Captions are asked for on each refresh, as an edits class may word a flag differently from
    // one state to the next.
    const QString caption = CaptionOf(field);
    if (!caption.isEmpty()) box->setText(caption);
  }
  if (ebDescription) ebDescription->setText(e.description());
}

void TFrameConnectDesignEditor::RefreshControls() {
  TFrameVeskBaseEmptyEditor::RefreshControls();
  TConnectDesignEdits& e = designEdits();
  // Stays on until the last line, so a return added in between would leave the entries ignoring
  // the user. It is cleared outright and not restored to an earlier value.
  e.p_IgnoreNotifyEvent = true;
  // The model and teller come before the first question to the edits below.
  e.setJobModel(veskModel());
  e.teller = {this, veskSystemData(), helpKeyword, ignoreValidate};
  // Without the part every control is disabled and empty.
  const bool present = bool(e.RealOf(0));
  // This switches the whole frame at once. SetControlsDisplay has to follow it, since it disables
  // again the controls whose own rule says no.
  EnableContainerControls(this, present);
  if (present) ShowValues();
  SetControlsDisplay();
  e.p_IgnoreNotifyEvent = false;
}

// ---- cleat ----

TFrameZoziRuvururCleatDesignEditor::TFrameZoziRuvururCleatDesignEditor(QWidget* parent)
    : TFrameConnectDesignEditor(parent) {
  using C = TConnectCleatDesignEdits;
  auto* layout = new QVBoxLayout(this);
  auto* form = new QFormLayout;
  layout->addLayout(form);
  ebCleatLength = AddReal(form, QStringLiteral("Cleat length"), C::CleatLength);
  ebTopOffset = AddReal(form, QStringLiteral("Top offset"), C::TopOffset);
  ebCleatSetBack = AddReal(form, QStringLiteral("Setback"), C::CleatSetBack);
  ebCleatAngle = AddReal(form, QStringLiteral("Angle"), C::CleatAngle);
  auto* boxes = new QGridLayout;
  layout->addLayout(boxes);
  chbWeldToColumn = AddFlag(this, QStringLiteral("Weld cleat to column"), C::WeldToColumn);
  chbWeldToRafter = AddFlag(this, QStringLiteral("Weld cleat to rafter"), C::WeldToRafter);
  chbApplyRightSide = AddFlag(this, QStringLiteral("Apply right side"), C::ApplyRightSide);
  chbLongSideOnRafter = AddFlag(this, QStringLiteral("Apply long side on rafter"), C::LongSideOnRafter);
  chbApplyLeftSide = AddFlag(this, QStringLiteral("Apply left side"), C::ApplyLeftSide);
  chbWeldSideToColumn = AddFlag(this, QStringLiteral("Weld side to column"), C::WeldSideToColumn);
  chbWeldEndToColumn = AddFlag(this, QStringLiteral("Weld end to column"), C::WeldEndToColumn);
  chbWeldSideToRafter = AddFlag(this, QStringLiteral("Weld side to rafter"), C::WeldSideToRafter);
  chbWeldEndToRafter = AddFlag(this, QStringLiteral("Weld end to rafter"), C::WeldEndToRafter);
  // The grid sets the order on screen, whatever the order of creation: column welds on the left,
  // rafter welds on the right, with the long side box spanning both columns of its row.
  boxes->addWidget(chbApplyLeftSide, 0, 0);
  boxes->addWidget(chbApplyRightSide, 0, 1);
  boxes->addWidget(chbLongSideOnRafter, 1, 0, 1, 2);
  boxes->addWidget(chbWeldToColumn, 2, 0);
  boxes->addWidget(chbWeldToRafter, 2, 1);
  boxes->addWidget(chbWeldSideToColumn, 3, 0);
  boxes->addWidget(chbWeldSideToRafter, 3, 1);
  boxes->addWidget(chbWeldEndToColumn, 4, 0);
  boxes->addWidget(chbWeldEndToRafter, 4, 1);
  AddDescription(layout);
}

void TFrameZoziRuvururCleatDesignEditor::SetControlsDisplay() {
  using C = TConnectCleatDesignEdits;
  // These controls need just an editable job and a cleat. The setback, the angle and the governed
  // flags below depend on further rules held by the edits.
  const bool on = p_Edits.editable() && p_Edits.cleat();
  for (QWidget* w : std::initializer_list<QWidget*>{ebCleatLength, ebTopOffset, ebDescription, chbApplyLeftSide,
                                                    chbApplyRightSide, chbWeldToColumn, chbWeldToRafter})
    EnableEditControl(w, on);
  EnableEditControl(ebCleatSetBack, p_Edits.setBackAndAngleEnabled());
  EnableEditControl(ebCleatAngle, p_Edits.setBackAndAngleEnabled());
  const std::pair<QCheckBox*, int> governed[] = {{chbWeldSideToColumn, C::WeldSideToColumn},
                                                 {chbWeldEndToColumn, C::WeldEndToColumn},
                                                 {chbWeldSideToRafter, C::WeldSideToRafter},
                                                 {chbWeldEndToRafter, C::WeldEndToRafter},
                                                 {chbLongSideOnRafter, C::LongSideOnRafter}};
  // Asked again after each flag click, so a box follows the flag that governs it without a full
  // refresh.
  for (const auto& [box, flag] : governed) EnableEditControl(box, p_Edits.Enabled(flag));
}

// ---- rafter ----

TFrameZoziRuvururRafterDesignEditor::TFrameZoziRuvururRafterDesignEditor(QWidget* parent)
    : TFrameConnectDesignEditor(parent) {
  using R = TConnectRafterDesignEdits;
  auto* layout = new QVBoxLayout(this);
  auto* form = new QFormLayout;
  layout->addLayout(form);
  ebRafterLength = AddReal(form, QStringLiteral("Length"), R::RafterLength);
  ebRafterDistance = AddReal(form, QStringLiteral("Distance"), R::RafterDistance);
  // Shown with two decimals, so 7.5 reads "7.50", while the other entries here use the short form.
  ebRafterAngle = AddReal(form, QStringLiteral("Angle"), R::RafterAngle, 2);
  ebRafterSetBack = AddReal(form, QStringLiteral("Setback"), R::RafterSetBack);
  chbApplyHaunch = AddFlag(this, QStringLiteral("Apply haunch"), R::ApplyHaunch);
  chbCapPlateToApply = AddFlag(this, QStringLiteral("Apply cap plate"), R::CapPlateToApply);
  chbCapPlateWeldToColumn = AddFlag(this, QStringLiteral("Weld cap plate to column"), R::CapPlateWeldToColumn);
  chbCapPlateWeldToRafter = AddFlag(this, QStringLiteral("Weld cap plate to rafter"), R::CapPlateWeldToRafter);
  for (QCheckBox* box : {chbApplyHaunch, chbCapPlateToApply, chbCapPlateWeldToColumn, chbCapPlateWeldToRafter})
    layout->addWidget(box);
  AddDescription(layout);
}

void TFrameZoziRuvururRafterDesignEditor::SetControlsDisplay() {
  using R = TConnectRafterDesignEdits;
  const bool on = p_Edits.editable() && p_Edits.rafter();
  for (QWidget* w : std::initializer_list<QWidget*>{ebRafterAngle, ebRafterDistance, ebRafterLength, ebDescription,
                                                    chbCapPlateToApply})
    EnableEditControl(w, on);
  EnableEditControl(chbCapPlateWeldToColumn, p_Edits.Enabled(R::CapPlateWeldToColumn));
  EnableEditControl(chbCapPlateWeldToRafter, p_Edits.Enabled(R::CapPlateWeldToRafter));
  // The setback and the haunch box are left out of the common list because each has its own
  // condition.
  EnableEditControl(ebRafterSetBack, p_Edits.setBackEnabled());
  EnableEditControl(chbApplyHaunch, p_Edits.Enabled(R::ApplyHaunch));
}

// ---- column ----

TFrameZoziRuvururColumnDesignEditor::TFrameZoziRuvururColumnDesignEditor(QWidget* parent)
    : TFrameConnectDesignEditor(parent) {
  using C = TConnectColumnDesignEdits;
  auto* layout = new QVBoxLayout(this);
  auto* form = new QFormLayout;
  layout->addLayout(form);
  ebColumnLength = AddReal(form, QStringLiteral("Length"), C::ColumnLength);
  chbApplyHaunch = AddFlag(this, QStringLiteral("Apply haunch"), C::ApplyHaunch);
  layout->addWidget(chbApplyHaunch);
  gbTop = new QGroupBox(QStringLiteral(" Top "), this);
  auto* top = new QFormLayout(gbTop);
  // The entry is created on the frame, and adding it to gbTop's form makes it a child of gbTop, so
  // it is disabled along with the group.
  ebTopCropAngle = AddReal(top, QStringLiteral("Crop angle"), C::TopCropAngle, 2);
  chbTopCropFromLeft = AddFlag(gbTop, QStringLiteral("From left"), C::TopCropFromLeft);
  top->addRow(chbTopCropFromLeft);
  gbBottom = new QGroupBox(QStringLiteral(" Bottom "), this);
  auto* bottom = new QFormLayout(gbBottom);
  ebBottomCropAngle = AddReal(bottom, QStringLiteral("Crop angle"), C::BottomCropAngle, 2);
  chbBottomCropFromLeft = AddFlag(gbBottom, QStringLiteral("From left"), C::BottomCropFromLeft);
  bottom->addRow(chbBottomCropFromLeft);
  layout->addWidget(gbTop);
  layout->addWidget(gbBottom);
  AddDescription(layout);
}

void TFrameZoziRuvururColumnDesignEditor::SetControlsDisplay() {
  const bool on = p_Edits.editable() && p_Edits.column();
  EnableEditControl(ebColumnLength, on);
  EnableEditControl(ebDescription, on);
  const bool top = p_Edits.topCropEnabled(), bottom = p_Edits.bottomCropEnabled();
  // Disabling the group box greys its title and its children; enabling it does not revive a child
  // that was disabled on its own. The group and its two controls are therefore set together, from
  // the same value.
  gbTop->setEnabled(top);
  EnableEditControl(ebTopCropAngle, top);
  EnableEditControl(chbTopCropFromLeft, top);
  gbBottom->setEnabled(bottom);
  EnableEditControl(ebBottomCropAngle, bottom);
  EnableEditControl(chbBottomCropFromLeft, bottom);
  EnableEditControl(chbApplyHaunch, p_Edits.applyHaunchEnabled());
}
