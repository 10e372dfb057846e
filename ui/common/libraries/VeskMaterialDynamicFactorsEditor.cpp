/*
 * Edits the numeric dynamic factors and the one formula of a single material. A table ties each
 * numeric box to its name, range, decimals, getter and setter, and its row order also fixes the
 * hints and the positions used in the layout. Typing only colours a box; leaving it runs ebExit,
 * which has VeskDynamicFactorsRules store the text in the material or refuse it. FillBoxes works
 * the other way, from material to boxes. OK first moves the focus so that the last box is stored
 * too, then validates the material and hands over to the base dialog.
 */
#include "VeskMaterialDynamicFactorsEditor.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "VeskEvaluator.h"
#include "VeskMaterial.h"
#include "VeskMessageDialogs.h"
#include "VeskSystemData.h"

namespace {
using M = VeskMaterialClass;
// Defaults (SetDefaultDynamicFactors) are the proposals of AS 1684 for
// solid sawn rectangular sections; the ranges are the dialog's own.
const std::array<VeskDynamicFactorBox, kDynamicFactorBoxCount> kDynamicBoxes{{
    {"ebDynamicFactor1", "Dynamic Factor 1", 0, 5, 2, &M::dynamicFactor1, &M::setDynamicFactor1},
    {"ebDynamicFactor2", "Dynamic Factor 2", 0, 5, 2, &M::dynamicFactor2, &M::setDynamicFactor2},
    {"ebDynamicFactor3", "Dynamic Factor 3", 0, 5, 2, &M::dynamicFactor3, &M::setDynamicFactor3},
    {"ebDynamicFactor4", "Dynamic Factor 4", 0, 100000, 0, &M::dynamicFactor4, &M::setDynamicFactor4},
    {"ebDynamicFactor5", "Dynamic Factor 5", 0, 5, 1, &M::dynamicFactor5, &M::setDynamicFactor5},
    {"ebDynamicFactor17", "Dynamic Factor 17", 0, 2, 2, &M::dynamicFactor17, &M::setDynamicFactor17},
    {"ebDynamicFactor18", "Dynamic Factor 18", 0, 2, 2, &M::dynamicFactor18, &M::setDynamicFactor18},
    {"ebKAmps", "KAmps", 0, 5, 2, &M::kAmps, &M::setKAmps},
    {"ebKAmpc", "KAmpc", 0, 5, 2, &M::kAmpc, &M::setKAmpc},
    {"ebModifierCanti", "Cantilever span length factor", 0.5, 5, 2, &M::modifierCanti, &M::setModifierCanti},
    {"ebModifierSingle", "Single span length factor", 0.5, 5, 2, &M::modifierSingle, &M::setModifierSingle},
    {"ebModifierOuter", "End Span of a continuous member factor", 0.5, 5, 2, &M::modifierOuter, &M::setModifierOuter},
    {"ebModifierInner", "Internal Span of a continuous member factor", 0.5, 5, 2, &M::modifierInner,
     &M::setModifierInner},
}};
}  // namespace

const std::array<VeskDynamicFactorBox, kDynamicFactorBoxCount>& DynamicFactorBoxes() { return kDynamicBoxes; }

// Both the colouring during typing and the check on leaving build their rule here, so a box cannot
// be coloured by one range and judged by another.
TVeskNumberRule VeskDynamicFactorsRules::RuleOf(const VeskDynamicFactorBox& box) {
  return TVeskNumberRule::Between(QString::fromLatin1(box.quantity), box.low, box.high);
}

// Takes the text of one numeric box, where box is the row in the table and not the factor's
// number. Only an accepted value reaches the setter. For example, "7" in row 9, the cantilever
// factor with the range 0.5 to 5, is refused: message is filled and the material keeps its value.
// A null material or a row outside the table counts as unchanged.
TVeskNumberRule::Exit VeskDynamicFactorsRules::Leave(VeskMaterialClass* material, int box, const QString& text,
                                                     QString& message) {
  message.clear();
  if (!material || box < 0 || box >= kDynamicFactorBoxCount) return TVeskNumberRule::Exit::Unchanged;
  const VeskDynamicFactorBox& b = kDynamicBoxes[std::size_t(box)];
  const TVeskNumberRule rule = RuleOf(b);
  double value = 0;
  // The stored value goes in as well, so the rule can tell an unchanged entry from a new one. The
  // getter and setter are member pointers from the table, which lets this one call serve every
  // row.
  const TVeskNumberRule::Exit exit = rule.Leave(text, (material->*b.get)(), value);
  if (exit == TVeskNumberRule::Exit::Accepted) (material->*b.set)(value);
  if (exit == TVeskNumberRule::Exit::Refused) message = rule.message;
  return exit;
}

bool VeskDynamicFactorsRules::LeaveFormula(VeskMaterialClass* material, const QString& text, QString& message) {
  message.clear();
  // Trimming and cutting come before the test, so the text that is tested is exactly the text that
  // is stored. The 60 characters match the maximum length set on the box.
  const QString formula = text.trimmed().left(60);
  if (!IsValidExpression(formula)) {
    message = QStringLiteral("The value for Dynamic Factor 6 is NOT valid equation.");
    return false;
  }
  // Without a material the formula is still judged, but nothing is stored.
  if (material) material->setDynamicFactor6(formula);
  return true;
}

// Needs a material and a row inside the table; unlike Leave it checks neither. The decimals round
// for display only: factor 5 has one decimal, so a stored 2.04 is shown as "2.0".
QString VeskDynamicFactorsRules::TextOf(const VeskMaterialClass* material, int box) {
  const VeskDynamicFactorBox& b = kDynamicBoxes[std::size_t(box)];
  return QString::number((material->*b.get)(), 'f', b.decimals);
}

// ---- dialog ----

TFormVeskMaterialDynamicFactorsEditor::TFormVeskMaterialDynamicFactorsEditor(QWidget* parent)
    : TFormVeskLibraryDialog(parent) {
  helpKeyword = QStringLiteral("VC_Dynamic_Settings");
  resize(600, 400);
  // Matched to the boxes by position, so a row moved in the table must be moved here too. The
  // empty texts at the end leave the four span factors without a tooltip.
  const char* const hints[] = {
      "Stiffness coeffiicient 1", "Stiffness coefficient 2", "Stiffnewss coefficient 3",
      "Enter span liimit for acceptable deflection (mm)", "Max deflection due to Applied static load (mm)",
      "Minimum value for G41 (mm)", "Maximun value for G41", "Amplitude modifier for Single spans",
      "Amplitude modifier for continuous spans", "", "", "", ""};
  for (int i = 0; i < kDynamicFactorBoxCount; ++i) {
    auto* e = new QLineEdit(PanelMain);
    e->setObjectName(QString::fromLatin1(kDynamicBoxes[std::size_t(i)].name));
    e->setToolTip(QString::fromLatin1(hints[i]));
    e->setAlignment(Qt::AlignRight);
    e->setMinimumWidth(64);
    e->setMaximumWidth(80);
    const TVeskNumberRule rule = VeskDynamicFactorsRules::RuleOf(kDynamicBoxes[std::size_t(i)]);
    // textEdited fires for typing but not for setText, so filling the boxes from code does not
    // colour them. The box and its rule are captured by value because they must outlive this pass
    // of the loop.
    connect(e, &QLineEdit::textEdited, this, [this, e, rule] { ColourNumberEntry(e, rule, veskSystemData()); });
    connect(e, &QLineEdit::editingFinished, this, [this, e] { ebExit(e); });
    ebFactors[std::size_t(i)] = e;
  }
  ebDynamicFactor6 = new QLineEdit(PanelMain);
  ebDynamicFactor6->setObjectName(QStringLiteral("ebDynamicFactor6"));
  ebDynamicFactor6->setMaxLength(60);
  ebDynamicFactor6->setToolTip(
      QStringLiteral("Enter upper span limit OR formulae to limit deflection for larger spans eg 16500/spn^1.1"));
  // Applies the same test to the trimmed text as LeaveFormula, so the colour foretells whether the
  // formula will be taken.
  connect(ebDynamicFactor6, &QLineEdit::textEdited, this, [this] {
    ShowEditErrorState(ebDynamicFactor6, !IsValidExpression(ebDynamicFactor6->text().trimmed()), veskSystemData());
  });
  connect(ebDynamicFactor6, &QLineEdit::editingFinished, this, [this] { ebExit(ebDynamicFactor6); });

  auto label = [this](const QString& text) {
    auto* l = new QLabel(text, PanelMain);
    // Rich text is needed for the subscripts and superscripts in the captions.
    l->setTextFormat(Qt::RichText);
    return l;
  };
  auto* main = new QVBoxLayout(PanelMain);
  auto* heading = label(QStringLiteral("<b>Response to 1 kN static load</b>"));
  main->addWidget(heading);
  auto* top = new QHBoxLayout;
  auto* left = new QGridLayout;
  auto* g41 = new QHBoxLayout;
  g41->addWidget(label(QStringLiteral("g<sub>41</sub> =")));
  g41->addWidget(ebFactors[0]);
  g41->addWidget(label(QStringLiteral("-")));
  g41->addWidget(ebFactors[1]);
  g41->addWidget(label(QStringLiteral("Log<sub>10</sub> [(nc x hc / hb) +")));
  g41->addWidget(ebFactors[2]);
  g41->addWidget(label(QStringLiteral("]")));
  g41->addSpacing(12);
  g41->addWidget(label(QStringLiteral("min")));
  // The positions are table rows and not factor numbers: rows 5 and 6 hold ebDynamicFactor17 and
  // ebDynamicFactor18.
  g41->addWidget(ebFactors[5]);
  g41->addWidget(label(QStringLiteral("max")));
  g41->addWidget(ebFactors[6]);
  g41->addStretch(1);
  left->addLayout(g41, 0, 0, 1, 2);
  auto* limit = new QHBoxLayout;
  limit->addWidget(label(QStringLiteral("Differential Deflection Limit upto")));
  limit->addWidget(ebFactors[3]);
  limit->addWidget(label(QStringLiteral("=")));
  limit->addWidget(ebFactors[4]);
  limit->addWidget(label(QStringLiteral("mm")));
  limit->addStretch(1);
  left->addLayout(limit, 1, 0, 1, 2);
  left->addWidget(label(QStringLiteral("with longer spans limited by")), 2, 0);
  left->addWidget(ebDynamicFactor6, 2, 1);
  top->addLayout(left, 1);
  auto* legend = new QGroupBox(PanelMain);
  legend->setToolTip(QStringLiteral("For further information of variables used, refer to appendix E8, AS1720"));
  auto* legendLayout = new QVBoxLayout(legend);
  legendLayout->addWidget(label(QStringLiteral("where<br>h<sub>c</sub> = E<sub>c</sub>I<sub>c</sub> / S<sup>3</sup>"
                                               "<br>h<sub>b</sub> = E<sub>b</sub>I<sub>b</sub> / L<sup>3</sup>"
                                               "<br>nc = Number of Crossing<br>members")));
  top->addWidget(legend);
  main->addLayout(top);
  auto* groups = new QHBoxLayout;
  auto* shear = new QGroupBox(QStringLiteral(" Shear amplification factors "), PanelMain);
  auto* shearLayout = new QGridLayout(shear);
  shearLayout->addWidget(label(QStringLiteral("Single span k<sub>amp s</sub>")), 0, 0);
  shearLayout->addWidget(ebFactors[7], 0, 1);
  shearLayout->addWidget(label(QStringLiteral("Continuous span k<sub>amp c</sub>")), 1, 0);
  shearLayout->addWidget(ebFactors[8], 1, 1);
  groups->addWidget(shear);
  auto* spans = new QGroupBox(QStringLiteral(" Span modification factors "), PanelMain);
  auto* spanLayout = new QGridLayout(spans);
  const char* const spanLabels[] = {"Cantilever", "Single span", "Outer span", "Inner span"};
  // Lays the four span factors out two to a row, each label followed by its box. For i = 3 the
  // label goes to row 1, column 2 and the box, table row 12, to row 1, column 3.
  for (int i = 0; i < 4; ++i) {
    spanLayout->addWidget(label(QString::fromLatin1(spanLabels[i])), i / 2, (i % 2) * 2);
    spanLayout->addWidget(ebFactors[std::size_t(9 + i)], i / 2, (i % 2) * 2 + 1);
  }
  groups->addWidget(spans);
  main->addLayout(groups);
  auto* resetRow = new QHBoxLayout;
  btnReset = new QPushButton(QStringLiteral("&Default"), PanelMain);
  btnReset->setAutoDefault(false);
  btnReset->setToolTip(
      QStringLiteral("Reset all inputs to the proposals outlined in AS1684-2010 for solid sawn rectangular sections"));
  connect(btnReset, &QPushButton::clicked, this, [this] { btnResetClick(); });
  resetRow->addWidget(btnReset);
  resetRow->addStretch(1);
  main->addLayout(resetRow);
  btnCancel->setToolTip(QStringLiteral("Abandon changes and return"));
  btnHelp->setToolTip(QStringLiteral("Find more help on completing this form"));
  for (QPushButton* b : {btnOK, btnCancel}) {
    connect(b, &QPushButton::pressed, this, [this] { btnMouseActivate(); });
    connect(b, &QPushButton::released, this, [this] { btnMouseUp(); });
  }
}

void TFormVeskMaterialDynamicFactorsEditor::InitialiseControls() {
  TFormVeskLibraryDialog::InitialiseControls();
  const char* const captions[] = {"Timber material dynamic factors editor", "Steel material dynamic factors editor",
                                  "Concrete material dynamic factors editor"};
  // Indexed by the family's enum value, so the captions must stay in the order of that enum.
  setWindowTitle(QString::fromLatin1(captions[spanMaterialType]));
  // The material is made current before the snapshot, because the snapshot kind covers the
  // library's current material; the other way round it would be taken of whichever one was current
  // before.
  if (material) libraryOfFamily().setCurrentMaterial(material);
  TakeSnapshot(libraryOfFamily().currentMaterialUndoKind());
  FillBoxes();
  ShowLibraryState();
  // Without a material the boxes are empty and there is nothing to confirm.
  btnOK->setEnabled(material != nullptr);
}

// Finds a box by its object name, the formula box included; null when no name matches.
QLineEdit* TFormVeskMaterialDynamicFactorsEditor::box(const char* name) const {
  const QString n = QString::fromLatin1(name);
  if (n == ebDynamicFactor6->objectName()) return ebDynamicFactor6;
  for (QLineEdit* e : ebFactors)
    if (e->objectName() == n) return e;
  return nullptr;
}

void TFormVeskMaterialDynamicFactorsEditor::FillBoxes() {
  for (int i = 0; i < kDynamicFactorBoxCount; ++i) {
    QLineEdit* e = ebFactors[std::size_t(i)];
    // The earlier blocking state is remembered and put back, so a caller that had already blocked
    // the signals keeps them blocked.
    const bool blocked = e->blockSignals(true);
    e->setText(material ? VeskDynamicFactorsRules::TextOf(material, i) : QString());
    // An unmodified box holds text that came from the material; ebExit passes over it until the
    // user types.
    e->setModified(false);
    e->blockSignals(blocked);
    ShowEditErrorState(e, false, veskSystemData());
  }
  const bool blocked = ebDynamicFactor6->blockSignals(true);
  ebDynamicFactor6->setText(material ? material->dynamicFactor6() : QString());
  ebDynamicFactor6->setModified(false);
  ebDynamicFactor6->blockSignals(blocked);
}

// Runs when a box is left or Enter is pressed in it, and stores or refuses what was typed.
void TFormVeskMaterialDynamicFactorsEditor::ebExit(QLineEdit* edit) {
  if (!material || !edit || libraryReadOnly()) return;
  // A box the user did not type in keeps the stored value, which the shown
  // decimals may round.
  if (!edit->isModified()) return;
  QString message;
  if (edit == ebDynamicFactor6) {
    if (!VeskDynamicFactorsRules::LeaveFormula(material, edit->text(), message)) EntryTeller().Tell(message);
    ShowEditErrorState(edit, false, veskSystemData());
    // Filled again in both cases: a refused formula gives way to the stored one, and an accepted
    // one appears without its outer spaces.
    edit->setText(material->dynamicFactor6());
    edit->setModified(false);
    return;
  }
  for (int i = 0; i < kDynamicFactorBoxCount; ++i) {
    // The box's position in ebFactors is its row in the table, which Leave and TextOf need.
    if (ebFactors[std::size_t(i)] != edit) continue;
    const TVeskNumberRule::Exit exit = VeskDynamicFactorsRules::Leave(material, i, edit->text(), message);
    ShowEditErrorState(edit, false, veskSystemData());
    // Only a refusal rewrites the box. An accepted "1.234" stays as typed and is stored in full,
    // although the next FillBoxes shows it with two decimals.
    if (exit == TVeskNumberRule::Exit::Refused) {
      EntryTeller().Tell(message);
      edit->setText(VeskDynamicFactorsRules::TextOf(material, i));
    }
    // Enter followed by leaving the box fires editingFinished twice; with the flag cleared the
    // second call returns early.
    edit->setModified(false);
    return;
  }
}

// Writes the defaults straight to the material and then fills the boxes, so any text still being
// typed is replaced as well.
void TFormVeskMaterialDynamicFactorsEditor::btnResetClick() {
  if (!material || libraryReadOnly()) return;
  material->SetDefaultDynamicFactors();
  material->SetModified();
  FillBoxes();
}

void TFormVeskMaterialDynamicFactorsEditor::DisableEdits() {
  // The boxes are made read-only and not disabled, so their text can still be selected and copied.
  for (QLineEdit* e : ebFactors) e->setReadOnly(true);
  ebDynamicFactor6->setReadOnly(true);
  btnReset->setEnabled(false);
}

void TFormVeskMaterialDynamicFactorsEditor::RetakeItems() {
  // Fetches the pointer again from the library, where InitialiseControls made this material the
  // current one. An editor without a material stays without one.
  if (material) material = libraryOfFamily().currentMaterial();
  FillBoxes();
}

void TFormVeskMaterialDynamicFactorsEditor::ActionOKExecute() {
  if (!material) return;
  // The box being left is taken first.
  if (!btnOK->hasFocus() && btnOK->isVisible()) btnOK->setFocus(Qt::OtherFocusReason);
  const VeskDimmerSettings dimmer = DimmerSettingsOf(veskSystemData());
  // The steel and concrete checks record the failure without a message:
  // the report is ours, once for every family.
  const bool valid = material->ValidateDynamicFactors(this, &dimmer, false);
  if (!valid)
    ShowMessageDialog(this, &dimmer,
                      material->name() + QStringLiteral(" - dynamic factors - ") + material->DynamicFactorsProblem());
  // The question is asked only after a failed validation. Yes goes on with the factors as they
  // are; any other answer keeps the editor open for correction.
  if (!valid &&
      MessageDialogDimmed(this, &dimmer, QStringLiteral("Do you want to close this editor anyway?"),
                          VeskMsgDlgType::mtConfirmation, mbYes | mbNo) != mrYes) {
    ignoreValidate = false;
    DoOnIgnoreValidateChanged();
    return;
  }
  // Reached with valid factors or with the user's consent; the base dialog completes the OK.
  TFormVeskLibraryDialog::ActionOKExecute();
}
