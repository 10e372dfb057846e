/*
 * Runs the calculator window for all three kinds: it builds the entries the kind needs, shows the
 * stored values and recomputes the result as the user types. VeskLoadCalculatorEntries holds the
 * rules and writes to the caller's UDLCalculation; the form only moves texts between it and the
 * edits. Typing goes through ebChange(), leaving an edit through ebExit(), and a new shape through
 * rbClick(), which refills the form. Until InitialiseControls() has run with UDLCalculation set
 * there is no p_Entries, and the handlers do nothing.
 */
#include "VeskLoadWeightCalculatorForm.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "UDLCalculation.h"
#include "VeskEditControls.h"
#include "VeskLoadUnitWeightSelectorForm.h"
#include "VeskNumberEntry.h"
#include "VeskSystemData.h"

using F = VeskLoadCalculatorEntries::Field;

TFormVeskLoadWeightCalculator::TFormVeskLoadWeightCalculator(LoadCalculatorKind kind, QWidget* parent)
    : TFormVeskBaseEditor(parent), p_Kind(kind) {
  setObjectName(QStringLiteral("FormVeskLoadCalculator"));
  setSizeGripEnabled(false);
  // The lambda looks up the setting when it is called, and counts as off while there are no
  // settings. The helper must exist before AddEntry(), which registers the edits with it.
  p_Focus = new TVeskFocusLabels(this, [this] {
    const VeskSystemDataClass* settings = veskSystemData();
    return settings && settings->systemData.ShowFocusColor;
  });

  auto* outer = new QVBoxLayout(PanelMain);
  auto* shapes = new QGroupBox(QStringLiteral(" Shape type "), PanelMain);
  auto* shapeRow = new QHBoxLayout(shapes);
  rbCircle = new QRadioButton(QStringLiteral("Circle"), shapes);
  rbRectangle = new QRadioButton(QStringLiteral("Rectangle"), shapes);
  rbOther = new QRadioButton(QStringLiteral("Other"), shapes);
  auto* group = new QButtonGroup(this);
  int shape = 0;
  for (QRadioButton* rb : {rbCircle, rbRectangle, rbOther}) {
    shapeRow->addWidget(rb);
    group->addButton(rb, shape);
    // The shape is captured by value, so the three buttons keep 0, 1 and 2 while the counter moves
    // on. These are the numbers setShape() takes, so the order of the buttons matters.
    connect(rb, &QRadioButton::clicked, this, [this, shape] { rbClick(shape); });
    ++shape;
  }
  outer->addWidget(shapes);

  p_Grid = new QGridLayout;
  auto* grid = p_Grid;
  outer->addLayout(grid);
  int row = 0;
  ebMass = AddEntry(F::Mass, row++, "ebMass");
  btnWeightSelector = new QPushButton(QStringLiteral("..."), PanelMain);
  btnWeightSelector->setObjectName(QStringLiteral("btnWeightSelector"));
  btnWeightSelector->setFixedWidth(24);
  // Row 0 is the mass entry's row; column 3 lies to the right of its unit.
  grid->addWidget(btnWeightSelector, 0, 3);
  connect(btnWeightSelector, &QPushButton::clicked, this, [this] { btnWeightSelectorClick(); });
  ebSpacing = AddEntry(F::Spacing, row++, "ebSpacing");
  ebDepth = AddEntry(F::Depth, row++, "ebDepth");
  ebWidth = AddEntry(F::Width, row++, "ebWidth");
  // A kind without the entry leaves the pointer null, so ebAppliedArea and ebOffset need a test
  // before use.
  if (kind != LoadCalculatorKind::Weight) ebAppliedArea = AddEntry(F::AppliedArea, row++, "ebAppliedArea");
  if (kind == LoadCalculatorKind::Moment) ebOffset = AddEntry(F::Offset, row++, "ebOffset");

  p_ResultLabel = new QLabel(PanelMain);
  ebResult = new QLineEdit(PanelMain);
  ebResult->setObjectName(QStringLiteral("ebResult"));
  ebResult->setAlignment(Qt::AlignRight);
  SetEditReadOnly(ebResult, true);
  p_ResultUnit = new QLabel(PanelMain);
  grid->addWidget(p_ResultLabel, row, 0);
  grid->addWidget(ebResult, row, 1);
  grid->addWidget(p_ResultUnit, row, 2);
  outer->addStretch();
  resize(340, 0);
}

// The focus leaving an edit while the form goes away is no entry to check.
TFormVeskLoadWeightCalculator::~TFormVeskLoadWeightCalculator() {
  // The edits are children and outlive this destructor's body. A late editingFinished would
  // otherwise reach ebExit() after p_Entries and p_Fields are gone.
  for (auto& [field, e] : p_Fields) e.edit->disconnect(this);
}

QLineEdit* TFormVeskLoadWeightCalculator::AddEntry(F field, int row, const char* name) {
  QGridLayout* grid = p_Grid;
  Entry e;
  e.label = new QLabel(PanelMain);
  e.edit = new QLineEdit(PanelMain);
  e.edit->setObjectName(QLatin1String(name));
  e.edit->setAlignment(Qt::AlignRight);
  e.unit = new QLabel(PanelMain);
  grid->addWidget(e.label, row, 0);
  grid->addWidget(e.edit, row, 1);
  grid->addWidget(e.unit, row, 2);
  p_Focus->Add(e.edit, e.unit);
  // textEdited comes from the user's typing and not from setText(), so filling the form doesn't
  // write the shown, rounded numbers back into the calculation.
  connect(e.edit, &QLineEdit::textEdited, this, [this, field] { ebChange(field); });
  connect(e.edit, &QLineEdit::editingFinished, this, [this, field] { ebExit(field); });
  p_Fields[field] = e;
  return e.edit;
}

QLabel* TFormVeskLoadWeightCalculator::labelOf(QLineEdit* edit) const {
  for (const auto& [field, e] : p_Fields)
    if (e.edit == edit) return e.label;
  // The result edit is not in p_Fields, because it takes no entry. An unknown or null edit gives
  // null.
  return edit == ebResult ? p_ResultLabel : nullptr;
}

QLabel* TFormVeskLoadWeightCalculator::unitOf(QLineEdit* edit) const {
  for (const auto& [field, e] : p_Fields)
    if (e.edit == edit) return e.unit;
  return edit == ebResult ? p_ResultUnit : nullptr;
}

void TFormVeskLoadWeightCalculator::InitialiseControls() {
  TFormVeskBaseEditor::InitialiseControls();
  if (!UDLCalculation) return;
  // Made once and bound to the object UDLCalculation points to at that moment; a pointer assigned
  // later is not taken up.
  if (!p_Entries) p_Entries = std::make_unique<VeskLoadCalculatorEntries>(p_Kind, *UDLCalculation);
  setWindowTitle(p_Entries->caption());
  const int shape = p_Entries->shape();
  SetRadioButtonSilently(rbCircle, shape == 0);
  SetRadioButtonSilently(rbRectangle, shape == 1);
  SetRadioButtonSilently(rbOther, shape == 2);
  // With a stored shape outside 0 to 2 the entries keep their present texts, while the caption and
  // the result are still shown.
  if (shape >= 0 && shape <= 2) {
    for (auto& [field, e] : p_Fields) {
      const bool shown = p_Entries->shown(field);
      e.edit->setVisible(shown);
      e.label->setVisible(shown);
      e.unit->setVisible(shown);
      e.label->setText(p_Entries->label(field));
      e.unit->setText(p_Entries->unit(field));
      ShowEditErrorState(e.edit, false, veskSystemData());
      // Just the text is rounded: a stored 12.346 shows as 12.35 and still counts as 12.346 in the
      // result.
      e.edit->setText(QString::number(p_Entries->value(field), 'f', 2));
    }
  }
  p_ResultLabel->setText(p_Entries->resultLabel());
  p_ResultUnit->setText(p_Entries->resultUnit());
  ShowResult();
}

void TFormVeskLoadWeightCalculator::ShowResult() {
  if (p_Entries) ebResult->setText(p_Entries->resultText());
}

void TFormVeskLoadWeightCalculator::rbClick(int shape) {
  if (!p_Entries) return;
  p_Entries->setShape(shape);
  // The shape changes labels, units, the width's visibility and what the depth entry holds, so the
  // whole form is filled again. Refused texts give way to the stored values.
  InitialiseControls();
}

void TFormVeskLoadWeightCalculator::ebChange(F field) {
  if (!p_Entries) return;
  QLineEdit* edit = p_Fields[field].edit;
  // Colouring runs for good and bad texts alike; the result follows only when Enter() has stored
  // the value. With a refused text it still belongs to the last accepted one.
  ColourNumberEntry(edit, p_Entries->rule(field), veskSystemData());
  if (p_Entries->Enter(field, edit->text())) ShowResult();
}

void TFormVeskLoadWeightCalculator::ebExit(F field) {
  if (!p_Entries) return;
  QLineEdit* edit = p_Fields[field].edit;
  const double stored = p_Entries->value(field);
  TVeskEntryTeller teller{this, veskSystemData(), helpKeyword, ignoreValidate};
  double value = stored;
  // A refused text goes back to the value the object holds.
  LeaveNumberEntry(edit, p_Entries->rule(field), stored, QString::number(stored, 'f', 2), teller, value);
}

void TFormVeskLoadWeightCalculator::btnWeightSelectorClick() {
  if (!p_Entries) return;
  ShowDimmer();
  {
    // The inner block destroys the selector before the dimmer is released.
    TFormVeskLoadUnitWeightSelector selector(this);
    selector.InitialiseData(veskJob(), veskModel(), veskSystemData());
    if (selector.exec() == QDialog::Accepted) {
      p_Entries->setUnitWeight(selector.weight());
      ShowEditErrorState(ebMass, false, veskSystemData());
      // setText() doesn't trigger ebChange(), so the error colour, the text and the result are
      // brought up to date by hand.
      ebMass->setText(QString::number(p_Entries->value(F::Mass), 'f', 2));
      ShowResult();
    }
  }
  ReleaseDimmer();
}
