/*
 * Edits the factors and tick boxes of one notch directly in the notch, so OK has nothing left to
 * store. The constructor builds a row for each factor from a table that pairs its box with the
 * notch's getter and setter. InitialiseControls keeps a copy of the seven values before showing
 * them, and done writes that copy back unless the dialog was accepted. The notch must therefore be
 * set before the data is initialised and must still exist when the dialog closes.
 */
#include "VeskCompMemberNotchPropertiesEditor.h"

#include <QGridLayout>
#include <QLabel>

#include "VeskCompMemberNotch.h"
#include "VeskEditControls.h"

TFormVeskCompMemberNotchPropertiesEditor::TFormVeskCompMemberNotchPropertiesEditor(QWidget* parent)
    : TFormVeskCompSectionDataEditor(parent) {
  setObjectName(QStringLiteral("FormVeskCompMemberNotchPropertiesEditor"));
  setWindowTitle(QStringLiteral("Member notch properties editor"));
  helpKeyword = QStringLiteral("CC_notches");
  auto* grid = new QGridLayout(PanelMain);
  // The table holds the addresses of the class's pointers, because the loop below creates the
  // boxes themselves. A null apply marks a factor without a tick box, as for Ex.
  const struct {
    QLineEdit** box;
    QCheckBox** apply;
    const char* name;
    const char* markup;
    const char* quantity;
    double (VeskCompMemberNotchClass::*get)() const;
    void (VeskCompMemberNotchClass::*set)(double);
  } rows[] = {
      {&ebEx, nullptr, "ebEx", "E/bx/n", "Ex", &VeskCompMemberNotchClass::Ex, &VeskCompMemberNotchClass::setEx},
      {&ebFbx, &chbApplyFbx, "ebFbx", "F'/bbx/n", "F'bx", &VeskCompMemberNotchClass::Fbx, &VeskCompMemberNotchClass::setFbx},
      {&ebFcx, &chbApplyFcx, "ebFcx", "F'/bcx/n", "F'cx", &VeskCompMemberNotchClass::Fcx, &VeskCompMemberNotchClass::setFcx},
      {&ebFtx, &chbApplyFtx, "ebFtx", "F'/btx/n", "F'tx", &VeskCompMemberNotchClass::Ftx, &VeskCompMemberNotchClass::setFtx},
  };
  int row = 0;
  for (const auto& r : rows) {
    QLabel* caption = SymbolLabel(QLatin1String(r.markup));
    *r.box = MakeEdit(QLatin1String(r.name));
    grid->addWidget(caption, row, 0);
    grid->addWidget(*r.box, row, 1);
    TVeskNumberRule rule = TVeskNumberRule::Between(QLatin1String(r.quantity), FactorMin, FactorMax);
    rule.message += QLatin1Char(' ');
    // Copied out of the row because the table is gone by the time the lambdas run; capturing r by
    // reference would leave them dangling.
    const auto get = r.get;
    const auto set = r.set;
    AddNumber(
        *r.box, rule, [this, get] { return notch ? (notch->*get)() : 0.0; },
        [this, set](double v) {
          if (notch) (notch->*set)(v);
        },
        2);
    SetNumberLabels(*r.box, caption, nullptr);
    // The tick box takes its object name from the edit's name without the first two letters: ebFbx
    // gives chbApplyFbx.
    if (r.apply) {
      *r.apply = new QCheckBox(QStringLiteral("Apply to net x-section"), PanelMain);
      (*r.apply)->setObjectName(QStringLiteral("chbApply") + QLatin1String(r.name + 2));
      grid->addWidget(*r.apply, row, 2);
      QCheckBox* box = *r.apply;
      // clicked comes from the user and not from setChecked, so showing the ticks does not write
      // to the notch.
      connect(box, &QCheckBox::clicked, this, [this, box] {
        if (!notch) return;
        if (box == chbApplyFbx) notch->setApplyFbx(box->isChecked());
        if (box == chbApplyFcx) notch->setApplyFcx(box->isChecked());
        if (box == chbApplyFtx) notch->setApplyFtx(box->isChecked());
      });
    }
    ++row;
  }
  btnDefault = new QPushButton(QStringLiteral("Default"), PanelMain);
  btnDefault->setObjectName(QStringLiteral("btnDefault"));
  // Push buttons in a dialog are auto-default, so Enter in a factor box could otherwise press this
  // one and overwrite the factors.
  btnDefault->setAutoDefault(false);
  grid->addWidget(btnDefault, row, 0, 1, 3, Qt::AlignLeft);
  connect(btnDefault, &QPushButton::clicked, this, [this] { btnDefaultClick(); });
  layout()->setSizeConstraint(QLayout::SetFixedSize);
}

TFormVeskCompMemberNotchPropertiesEditor::Factors TFormVeskCompMemberNotchPropertiesEditor::Of(
    const VeskCompMemberNotchClass& n) {
  // The order must follow the fields of Factors; two swapped doubles would still compile.
  return {n.Ex(), n.Fbx(), n.Fcx(), n.Ftx(), n.applyFbx(), n.applyFcx(), n.applyFtx()};
}

void TFormVeskCompMemberNotchPropertiesEditor::Put(VeskCompMemberNotchClass& n, const Factors& f) {
  n.setEx(f.Ex);
  n.setFbx(f.Fbx);
  n.setFcx(f.Fcx);
  n.setFtx(f.Ftx);
  n.setApplyFbx(f.applyFbx);
  n.setApplyFcx(f.applyFcx);
  n.setApplyFtx(f.applyFtx);
}

void TFormVeskCompMemberNotchPropertiesEditor::InitialiseControls() {
  TFormVeskCompSectionDataEditor::InitialiseControls();
  // Taken before the boxes can write. Running this again would make the values of that moment the
  // ones Cancel returns to.
  if (notch) p_Opened = Of(*notch);
  ShowNumbers();
  ShowChecks();
  btnOK->setEnabled(notch != nullptr);
}

void TFormVeskCompMemberNotchPropertiesEditor::ShowChecks() {
  const auto tick = [](QCheckBox* b, bool on) { SetCheckBoxSilently(b, on ? Qt::Checked : Qt::Unchecked); };
  tick(chbApplyFbx, notch && notch->applyFbx());
  tick(chbApplyFcx, notch && notch->applyFcx());
  tick(chbApplyFtx, notch && notch->applyFtx());
}

// The defaults go into the notch at once, but p_Opened stays as it was, so Cancel after Default
// still brings back the opening values.
void TFormVeskCompMemberNotchPropertiesEditor::btnDefaultClick() {
  if (!notch) return;
  notch->SetDefaults();
  ShowNumbers();
  ShowChecks();
}

// OK, Cancel and the close button all end here. The values go back before the base class closes
// the dialog: a factor opened at 0.8 and changed to 0.6 is 0.8 again when exec returns.
void TFormVeskCompMemberNotchPropertiesEditor::done(int result) {
  // The factors as they were at opening, whatever closes the dialog but OK.
  if (result != QDialog::Accepted && notch) Put(*notch, p_Opened);
  TFormVeskCompSectionDataEditor::done(result);
}
