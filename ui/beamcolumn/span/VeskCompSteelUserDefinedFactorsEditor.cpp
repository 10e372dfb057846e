/*
 * Lets the engineer fix five factors of the steel check, each as a number with a flag that puts it
 * into use. One table drives the work: the constructor turns each row into an edit, a check box
 * and a number rule, and the row index ties them to the accessors of the steel data.
 * InitialiseControls looks up that data for the current target and fills the controls. From then
 * on numbers pass through the callbacks registered with AddNumber and flags through chbClick, both
 * by way of p_Data. While p_Data is null, reads give 0 and writes do nothing.
 */
#include "VeskCompSteelUserDefinedFactorsEditor.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "MemberSpanCommonSteelData.h"
#include "VeskCompDialogLaunchers.h"
#include "VeskCompInputEditor.h"
#include "VeskCompMaterialData.h"
#include "VeskEditControls.h"
#include "VeskEditorsCommand.h"

namespace {
using SteelFactors = MemberSpanCommonSteelDataClass;
// A row's place in the table is its identity: the same index picks the entry of chbApply and of
// the local edits array. A sixth factor would also need the loop limits of 5, the array size in
// the header and a further edit pointer.
struct FactorRow {
  const char* edit;
  const char* check;
  const char* caption;
  const char* hint;
  const char* reference;
  const char* message;
  // These bounds feed both the rule and the text of its message, so a changed limit needs changing
  // in one place here, though the hint repeats the figures as plain text.
  double low, high;
  // Lets 0 pass where it lies outside the range, as for kt with 1 to 5. The end moment ratio does
  // without it, because 0 already falls between -1 and 1.
  bool zeroAllowed;
  // Member function pointers let one loop serve five differently named properties. They are bound
  // to an object at the moment of the call, through p_Data.
  double (SteelFactors::*get)() const;
  void (SteelFactors::*set)(double);
  bool (SteelFactors::*applied)() const;
  void (SteelFactors::*apply)(bool);
};
// AS 4100 Tables 5.6.3(1) to (3), Cl. 5.3.2.4 and Cl. 5.6.1.1 bound the
// factors; the check box says whether the value is used.
const FactorRow kFactorRows[] = {
    {"ebOverRideKt", "chbApplyOverRideKt", "Twist restraint factor, k/bt/n", "Enter 0.0 or a value between 1 & 5",
     "Refer to Table 5.6.3(1)", "The value for Twist restraint factor must be 0 or between ", 1, 5, true,
     &SteelFactors::overRideKt, &SteelFactors::setOverRideKt, &SteelFactors::applyOverRideKt, &SteelFactors::setApplyOverRideKt},
    {"ebOverRideKl", "chbApplyOverRideKl", "Load height factor, k/bl/n", "Enter 0.0 or a value between 1 & 2",
     "Refer to Table 5.6.3(2)", "The value for Load height factor must be 0.0 or between ", 1, 2, true,
     &SteelFactors::overRideKl, &SteelFactors::setOverRideKl, &SteelFactors::applyOverRideKl, &SteelFactors::setApplyOverRideKl},
    {"ebOverRideKr", "chbApplyOverRideKr", "Lateral rotational restraint factor, k/br/n",
     "Enter 0.0 or a value between 0.7 & 1.0", "Refer to Table 5.6.3(3)",
     "The value for Lateral rotational restraint factor must be 0.0 or between ", 0.7, 1, true, &SteelFactors::overRideKr,
     &SteelFactors::setOverRideKr, &SteelFactors::applyOverRideKr, &SteelFactors::setApplyOverRideKr},
    {"ebOverRideBm", "chbApplyOverRideBm", "Segment end moment ratio, /gb/t/bm/n",
     "Enter 0.0 or a value between -1 & +1", "Refer to Cl. 5.3.2.4",
     "The value for Segment end moment ratio must be between ", -1, 1, false, &SteelFactors::overRideBm, &SteelFactors::setOverRideBm,
     &SteelFactors::applyOverRideBm, &SteelFactors::setApplyOverRideBm},
    {"ebOverRideAm", "chbApplyOverRideAm", "Moment application factor, /ga/t/bm/n",
     "Enter 0.0 or a value between 0.25 & 3.5", "Refer to Cl. 5.6.1.1",
     "The value for Moment application factor must be between ", 0.25, 3.5, false, &SteelFactors::overRideAm,
     &SteelFactors::setOverRideAm, &SteelFactors::applyOverRideAm, &SteelFactors::setApplyOverRideAm},
};
}  // namespace

// Factor must be 0 to 4, since the table is indexed without a check. Factor 2, for example, gives
// the range 0.7 to 1 with 0 also accepted.
TVeskNumberRule TFormVeskCompSteelUserDefinedFactorsEditor::RuleOf(int factor) {
  const FactorRow& r = kFactorRows[factor];
  TVeskNumberRule rule;
  rule.low = r.low;
  rule.high = r.high;
  rule.zeroAllowed = r.zeroAllowed;
  // The table's text stops after "between " because the bounds are passed separately.
  rule.message = VeskBoundsMessage(QString::fromLatin1(r.message), r.low, r.high);
  return rule;
}

// Builds and connects the controls before any steel data is known; p_Data is still null here, so
// nothing may be read from the span yet.
TFormVeskCompSteelUserDefinedFactorsEditor::TFormVeskCompSteelUserDefinedFactorsEditor(QWidget* parent)
    : TFormVeskCompSectionDataEditor(parent) {
  setObjectName(QStringLiteral("FormVeskCompSteelUserDefinedFactorsEditor"));
  setWindowTitle(QStringLiteral("User defined factors editor"));
  helpKeyword = QStringLiteral("Stability_design_factors");
  auto* main = new QVBoxLayout(PanelMain);
  auto* grid = new QGridLayout;
  main->addLayout(grid);
  // Addresses of the named edit fields in table order. Swapping two of them would leave a field
  // such as ebOverRideKt pointing at another factor's box.
  QLineEdit** edits[] = {&ebOverRideKt, &ebOverRideKl, &ebOverRideKr, &ebOverRideBm, &ebOverRideAm};
  for (int i = 0; i < 5; ++i) {
    const FactorRow& r = kFactorRows[i];
    QLineEdit* e = MakeEdit(QString::fromLatin1(r.edit), QString::fromLatin1(r.hint));
    *edits[i] = e;
    auto* check = new QCheckBox(QStringLiteral("Apply"), PanelMain);
    check->setObjectName(QString::fromLatin1(r.check));
    chbApply[std::size_t(i)] = check;
    QLabel* caption = SymbolLabel(QString::fromLatin1(r.caption));
    grid->addWidget(caption, i, 0);
    grid->addWidget(e, i, 1);
    grid->addWidget(check, i, 2);
    grid->addWidget(new QLabel(QString::fromLatin1(r.reference), PanelMain), i, 3);
    // The callbacks hold a reference to the table row, which outlives the dialog because the table
    // is static. They look at p_Data when called, so they can be registered before it is set.
    AddNumber(
        e, RuleOf(i), [this, &r] { return p_Data ? (p_Data->*r.get)() : 0.0; },
        [this, &r](double v) {
          if (p_Data) (p_Data->*r.set)(v);
        },
        2);
    // The factors have no unit label, so the caption is passed and the unit stays null.
    SetNumberLabels(e, caption, nullptr);
    // The clicked signal comes from the user's action and not from setting the state in code, so
    // filling the box does not write back to the data.
    connect(check, &QCheckBox::clicked, this, [this, check] { chbClick(check); });
  }
  auto* line = new QFrame(PanelMain);
  line->setFrameShape(QFrame::HLine);
  main->addWidget(line);
  auto* note = new QPlainTextEdit(PanelMain);
  note->setObjectName(QStringLiteral("memoNote"));
  note->setReadOnly(true);
  note->setEnabled(false);
  note->setPlainText(
      QStringLiteral("Entering and Applying any of the factors above will overwrite the factor as determined \n"
                     "by VESKcomp. Disabling an option will cause VESKcomp to determine a conservative \n"
                     "factor based on known conditions."));
  // Without wrapping, the note keeps the three lines its text is broken into, which is what the
  // fixed height below is measured for. With both scroll bars off, a fourth line would be cut off.
  note->setLineWrapMode(QPlainTextEdit::NoWrap);
  note->setMinimumWidth(540);
  note->setFixedHeight(note->fontMetrics().lineSpacing() * 3 + 12);
  note->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  note->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  main->addWidget(note);
  layout()->setSizeConstraint(QLayout::SetFixedSize);
}

// The order matters. The snapshot comes before any control can write, because a tick goes straight
// into the span's data instead of waiting for OK; p_Data is set before the numbers are shown,
// because their getters read it.
void TFormVeskCompSteelUserDefinedFactorsEditor::InitialiseControls() {
  TFormVeskCompSectionDataEditor::InitialiseControls();
  TakeSnapshot(urest_SteelData);
  VeskCompMaterialDataClass* material = target().materialData();
  p_Data = material ? material->steelData() : nullptr;
  ShowNumbers();
  for (int i = 0; i < 5; ++i)
    SetCheckBoxSilently(chbApply[std::size_t(i)],
                        p_Data && (p_Data->*kFactorRows[i].applied)() ? Qt::Checked : Qt::Unchecked);
  // A target without steel data shows zeros and cleared boxes, and cannot be accepted.
  btnOK->setEnabled(p_Data != nullptr);
}

// Finds the factor by comparing box addresses, so ticking chbApply[2] calls
// setApplyOverRideKr(true). The number itself is left alone, so a factor can be switched off and
// on again without retyping it.
void TFormVeskCompSteelUserDefinedFactorsEditor::chbClick(QCheckBox* box) {
  if (!p_Data) return;
  for (int i = 0; i < 5; ++i)
    if (chbApply[std::size_t(i)] == box) (p_Data->*kFactorRows[i].apply)(box->isChecked());
}

// True after OK. The member argument is unused: the dialog finds its data through target() once
// the host's job, model and settings are handed over.
bool RunCompSteelUserDefinedFactorsEditor(const VeskCompDialogHost& host, VeskCompMemberClass*) {
  TFormVeskCompSteelUserDefinedFactorsEditor dialog(host.owner);
  dialog.InitialiseData(host.job, host.model, host.settings);
  return dialog.exec() == QDialog::Accepted;
}
