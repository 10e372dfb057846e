/*
 * Offers the mark's property kinds and keeps two pairs of them mutually exclusive. Single clicks
 * go through PairClicked, which blocks or frees the partner box, while the select-all and
 * unselect-all buttons go through SetAllChecks, which settles each pair by a fixed winner. Both
 * build on the enabled states that the base class takes from the model.
 */
#include "VeskCompPasteMemberPropertiesEditor.h"

#include <QSignalBlocker>

TFormVeskCompPasteMemberPropertiesEditor::TFormVeskCompPasteMemberPropertiesEditor(QWidget* parent)
    : TFormVeskCompPasteEditorBase(parent) {
  setObjectName(QStringLiteral("FormVeskCompPasteMemberPropertiesEditor"));
  setWindowTitle(QStringLiteral("Paste member properties editor"));
  // Captions follow the PasteMemberPropertiesType values, since the index is cast to that type in
  // CanPaste. The split at 7 puts dynamics, notch and hole in the second column.
  AddBoxes({QStringLiteral("Replace geometry data"), QStringLiteral("Replace load combination data"),
            QStringLiteral("Add load data"), QStringLiteral("Replace load data"),
            QStringLiteral("Replace material data"), QStringLiteral("Replace restraint definitions"),
            QStringLiteral("Replace restraint locations"), QStringLiteral("Replace dynamics data"),
            QStringLiteral("Replace notch data"), QStringLiteral("Replace hole data")},
           7);
  const std::pair<int, int> pairs[] = {{pmpt_AddLoad, pmpt_ReplaceLoad},
                                       {pmpt_RestraintDefinition, pmpt_RestraintLocation}};
  for (const auto& pair : pairs) {
    const int a = pair.first, b = pair.second;
    // The clicked signal comes from the user, not from setChecked, so ticks set by code never run
    // PairClicked. SetAllChecks has to settle the pairs itself for that reason.
    connect(Box(a), &QCheckBox::clicked, this, [this, a, b] { PairClicked(a, b); });
    connect(Box(b), &QCheckBox::clicked, this, [this, a, b] { PairClicked(b, a); });
  }
}

bool TFormVeskCompPasteMemberPropertiesEditor::CanPaste(int kind) const {
  return compModel()->CanPasteMemberProperties(altGeometry1, PasteMemberPropertiesType(kind));
}

QString TFormVeskCompPasteMemberPropertiesEditor::CaptionFor(bool group) const {
  return group ? QStringLiteral("Paste to member group properties editor")
               : QStringLiteral("Paste to member properties editor");
}

void TFormVeskCompPasteMemberPropertiesEditor::InitialiseControls() {
  TFormVeskCompPasteEditorBase::InitialiseControls();
  // Recorded after the base call, which is what sets the enabled states from the model.
  RecordPairStates();
}

void TFormVeskCompPasteMemberPropertiesEditor::RecordPairStates() {
  for (int k : {pmpt_AddLoad, pmpt_ReplaceLoad, pmpt_RestraintDefinition, pmpt_RestraintLocation})
    p_WasEnabled[k] = Box(k)->isEnabled();
}

void TFormVeskCompPasteMemberPropertiesEditor::PairClicked(int kind, int other) {
  // Ticking "Add load data" disables "Replace load data"; unticking it gives back the recorded
  // state rather than plain true, so a kind the model refused stays disabled.
  Box(other)->setEnabled(!Box(kind)->isChecked() && p_WasEnabled[other]);
}

void TFormVeskCompPasteMemberPropertiesEditor::SetAllChecks(bool state) {
  // The base call can tick both boxes of a pair, which the loop below then resolves.
  TFormVeskCompPasteEditorBase::SetAllChecks(state);
  // Replacing wins over adding, locations over definitions.
  const std::pair<int, int> pairs[] = {{pmpt_ReplaceLoad, pmpt_AddLoad},
                                       {pmpt_RestraintLocation, pmpt_RestraintDefinition}};
  for (const auto& [wins, loses] : pairs) {
    // With the ticks cleared neither box blocks the other, so both return to what the model
    // allows.
    if (!state) {
      EnableAsAllowed(wins);
      EnableAsAllowed(loses);
      continue;
    }
    if (Box(wins)->isChecked()) {
      const QSignalBlocker quiet(Box(loses));
      Box(loses)->setChecked(false);
      Box(loses)->setEnabled(false);
    } else {
      EnableAsAllowed(wins);
      EnableAsAllowed(loses);
    }
  }
  RecordPairStates();
}
