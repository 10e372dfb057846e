/*
 * Edits the reinforcement data of a timber span: an apply flag, a ply count, a thickness and
 * sixteen numbers laid out from a table. InitialiseControls follows the material to its
 * reinforcement data and keeps it in p_Data, which the callbacks and click handlers use from then
 * on. Edits go directly into that object, and OK has the data validated before the dialog closes.
 * The stored apply flag decides through ApplyEnabling whether the other inputs are open.
 */
#include "VeskCompTimberReinforcementDataEditor.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "MemberSpanCommonTimberData.h"
#include "VeskCompDialogLaunchers.h"
#include "VeskCompInputEditor.h"
#include "VeskCompMaterialData.h"
#include "VeskCompTimberReinforcementData.h"
#include "VeskEditControls.h"
#include "VeskEditorsCommand.h"

namespace {
using PlyRecord = VeskCompTimberReinforcementDataSaveDataType;
// The field pointer says which number of the record a box edits, and the group says which frame
// and grid the box is placed in.
struct PlyRow {
  const char* name;
  const char* caption;
  const char* unit;
  const char* word;
  double low, high;
  double PlyRecord::*field;
  int group;  // 0 plain, 1 limit state, 2 working stress
};
// Row order is layout order within a group. The limit state and working stress rows share captions
// and message words; they differ in field and upper bound, 200 against 100 MPa, and the frame
// title tells them apart on screen.
const PlyRow kPlyRows[] = {
    {"ebFsLS", "F/bs/n/", "MPa", "Fs", 1, 200, &PlyRecord::FsLS, 1},
    {"ebFbLS", "F/bb/n/", "MPa", "Fb", 1, 200, &PlyRecord::FbLS, 1},
    {"ebFsWS", "F/bs/n/", "MPa", "Fs", 1, 100, &PlyRecord::FsWS, 2},
    {"ebFbWS", "F/bb/n/", "MPa", "Fb", 1, 100, &PlyRecord::FbWS, 2},
    {"ebE", "E", "MPa", "E", 1000, 100000, &PlyRecord::E, 0},
    {"ebQNail", "Q/bnail/n/", "N", "QNail", 10, 10000, &PlyRecord::QNail, 0},
    {"ebZx", "Z/bx/n/", "mm/p3/n/", "Zx", 1000, 1000000, &PlyRecord::Zx, 0},
    {"ebPhi", "/gf/t", "", "Phi", 0.5, 2, &PlyRecord::Phi, 0},
    {"ebPhiNail", " /gf/t/bnail/n", "", "PhiNail", 0.5, 2, &PlyRecord::PhiNail, 0},
    {"ebK13", "k/b13/n/", "", "K13", 0.5, 2, &PlyRecord::K13, 0},
    {"ebK14", "k/b14/n/", "", "K14", 0.5, 2, &PlyRecord::K14, 0},
    {"ebK16", "k/b16/n/", "", "K16", 0.5, 2, &PlyRecord::K16, 0},
    {"ebK17", "k/b17/n/", "", "K17", 0.1, 1, &PlyRecord::K17, 0},
    {"ebK19", "k/b19/n/", "", "K19", 0.4, 1, &PlyRecord::K19, 0},
    {"ebG19", "g/b19/n/", "", "G19", 0.4, 1.2, &PlyRecord::G19, 0},
    {"ebG61", "g/b61/n/", "", "G61", 0.4, 2, &PlyRecord::G61, 0},
};
}  // namespace

TFormVeskCompTimberReinforcementDataEditor::TFormVeskCompTimberReinforcementDataEditor(QWidget* parent)
    : TFormVeskCompSectionDataEditor(parent) {
  setObjectName(QStringLiteral("FormVeskCompTimberReinforcementDataEditor"));
  setWindowTitle(QStringLiteral("Timber reinforcement data editor"));
  auto* main = new QVBoxLayout(PanelMain);
  chbToApply = new QCheckBox(QStringLiteral("Apply reinforcement"), PanelMain);
  chbToApply->setObjectName(QStringLiteral("chbToApply"));
  main->addWidget(chbToApply);
  auto* top = new QGridLayout;
  main->addLayout(top);
  sebNumberOf = new QSpinBox(PanelMain);
  sebNumberOf->setObjectName(QStringLiteral("sebNumberOf"));
  // At least one ply is always counted; having no reinforcement is expressed by the apply flag,
  // not by a count of 0.
  sebNumberOf->setRange(1, 4);
  auto* numberLabel = new QLabel(QStringLiteral("Number of"), PanelMain);
  top->addWidget(numberLabel, 0, 0);
  top->addWidget(sebNumberOf, 0, 1);
  QLineEdit* thickness = MakeEdit(QStringLiteral("ebThicknes"));
  auto* thicknessLabel = new QLabel(QStringLiteral("Thicknes"), PanelMain);
  auto* thicknessUnit = new QLabel(QStringLiteral("mm"), PanelMain);
  top->addWidget(thicknessLabel, 1, 0);
  top->addWidget(thickness, 1, 1);
  top->addWidget(thicknessUnit, 1, 2);
  // Whatever is listed here is enabled and disabled with the apply flag. The check box stays out
  // of the list, or switching it off would leave no way to switch it on again.
  p_Controls << numberLabel << sebNumberOf << thicknessLabel << thickness << thicknessUnit;
  AddNumber(
      thickness, TVeskNumberRule::Between(QStringLiteral("Thicknes"), 7, 20, true),
      [this] { return p_Data ? double(p_Data->thicknes()) : 0.0; },
      [this](double v) {
        // The thickness is stored as a whole number, and the cast drops a fraction: 12.7 would
        // become 12.
        if (p_Data) p_Data->setThicknes(std::int32_t(v));
      });
  auto* limitState = new QGroupBox(QStringLiteral(" Limit state "), PanelMain);
  auto* workingStress = new QGroupBox(QStringLiteral(" Working stress "), PanelMain);
  auto* lsGrid = new QGridLayout(limitState);
  auto* wsGrid = new QGridLayout(workingStress);
  auto* groups = new QHBoxLayout;
  groups->addWidget(limitState);
  groups->addWidget(workingStress);
  main->addLayout(groups);
  auto* rest = new QGridLayout;
  main->addLayout(rest);
  p_Controls << limitState << workingStress;
  // One running count per group, so the three grids fill independently although the table is
  // walked once.
  int line[3] = {0, 0, 0};
  for (const PlyRow& r : kPlyRows) {
    QWidget* parentBox = r.group == 1 ? static_cast<QWidget*>(limitState)
                         : r.group == 2 ? static_cast<QWidget*>(workingStress)
                                        : static_cast<QWidget*>(PanelMain);
    QGridLayout* grid = r.group == 1 ? lsGrid : r.group == 2 ? wsGrid : rest;
    QLineEdit* e = MakeEdit(QString::fromLatin1(r.name));
    // The edit is moved into the frame whose grid will hold it; a widget and the layout placing it
    // need the same parent. The labels below follow for the same reason.
    e->setParent(parentBox);
    QLabel* caption = SymbolLabel(QString::fromLatin1(r.caption));
    caption->setParent(parentBox);
    QLabel* unit = SymbolLabel(QString::fromLatin1(r.unit));
    unit->setParent(parentBox);
    // Ungrouped rows run two to a line, each taking three columns for caption, edit and unit. K13
    // is the sixth of them, so its count is 5, giving row 5 / 2 = 2 and column (5 % 2) * 3 = 3.
    // The framed groups simply go one below the other.
    const int row = r.group == 0 ? line[0] / 2 : line[r.group];
    const int column = r.group == 0 ? (line[0] % 2) * 3 : 0;
    grid->addWidget(caption, row, column);
    grid->addWidget(e, row, column + 1);
    grid->addWidget(unit, row, column + 2);
    ++line[r.group];
    p_Controls << caption << e << unit;
    // The callbacks copy this pointer into the static table, so it stays valid after the loop has
    // moved on.
    const PlyRow* row_ = &r;
    AddNumber(
        e, TVeskNumberRule::Between(QString::fromLatin1(r.word), r.low, r.high),
        [this, row_] { return p_Data ? p_Data->reinforcementData.*(row_->field) : 0.0; },
        [this, row_](double v) {
          if (!p_Data) return;
          // This assigns the record's field directly, with no setter in between, so the two calls
          // after it have to report the change and request a new calculation. Another direct write
          // to the record would need the same pair.
          p_Data->reinforcementData.*(row_->field) = v;
          p_Data->SetModified();
          p_Data->SetToCalculate();
        },
        2);
    // Strengths, E, QNail and Zx mark their unit, the factors their caption.
    const bool byUnit = r.group != 0 || row_->field == &PlyRecord::E || row_->field == &PlyRecord::QNail ||
                        row_->field == &PlyRecord::Zx;
    SetNumberLabels(e, byUnit ? nullptr : caption, byUnit ? unit : nullptr);
  }
  SetNumberLabels(thickness, nullptr, thicknessUnit);
  connect(chbToApply, &QCheckBox::clicked, this, [this] { chbClick(); });
  // The count is stored when editing ends, by Enter or by leaving the box, and not at each step of
  // the arrows.
  connect(sebNumberOf, &QSpinBox::editingFinished, this, [this] { sebExit(); });
  layout()->setSizeConstraint(QLayout::SetFixedSize);
}

// The snapshot is taken before a control can change the data. A missing material, timber data or
// reinforcement data leaves p_Data null, and the dialog then shows defaults with OK disabled.
void TFormVeskCompTimberReinforcementDataEditor::InitialiseControls() {
  TFormVeskCompSectionDataEditor::InitialiseControls();
  TakeSnapshot(urest_TimberReinforcementData);
  VeskCompMaterialDataClass* material = target().materialData();
  MemberSpanCommonTimberDataClass* timber = material ? material->timberData() : nullptr;
  p_Data = timber ? timber->reinforcementData() : nullptr;
  SetCheckBoxSilently(chbToApply, p_Data && p_Data->toApply() ? Qt::Checked : Qt::Unchecked);
  // Signals are held back while the stored count is shown, and the former blocking state is put
  // back afterwards instead of assuming it was off.
  const bool blocked = sebNumberOf->blockSignals(true);
  // The spin box clamps to 1 to 4, so a stored count outside that range is displayed as the
  // nearest limit, while the data keeps its own value until sebExit runs.
  sebNumberOf->setValue(p_Data ? p_Data->numberOf() : 1);
  sebNumberOf->blockSignals(blocked);
  ShowNumbers();
  ApplyEnabling();
  btnOK->setEnabled(p_Data != nullptr);
}

// Reads the flag from the data and not from the check box, so a caller must store a new state
// first. Without data the check box itself is closed too.
void TFormVeskCompTimberReinforcementDataEditor::ApplyEnabling() {
  const bool on = p_Data && p_Data->toApply();
  for (QWidget* w : p_Controls) EnableEditControl(w, on);
  chbToApply->setEnabled(p_Data != nullptr);
}

// The flag is stored before ApplyEnabling reads it; the other way round the inputs would follow
// the previous state. Switching off keeps the entered numbers.
void TFormVeskCompTimberReinforcementDataEditor::chbClick() {
  if (!p_Data) return;
  p_Data->setToApply(chbToApply->isChecked());
  ApplyEnabling();
}

void TFormVeskCompTimberReinforcementDataEditor::sebExit() {
  if (p_Data) p_Data->setNumberOf(sebNumberOf->value());
}

// Besides the range rule of each box, the whole reinforcement object goes through ValidateAllData,
// whose result AcceptAfterCheck receives. Without data this returns and the dialog stays open.
void TFormVeskCompTimberReinforcementDataEditor::ActionOKExecute() {
  if (!p_Data) return;
  AcceptAfterCheck([this] { return p_Data->ValidateAllData(this, veskSystemData(), true); });
}

// The edits are already in the span's data when this returns, so the result just tells the caller
// whether OK was chosen.
bool RunCompTimberReinforcementDataEditor(const VeskCompDialogHost& host, VeskCompMemberClass*) {
  TFormVeskCompTimberReinforcementDataEditor dialog(host.owner);
  dialog.InitialiseData(host.job, host.model, host.settings);
  return dialog.exec() == QDialog::Accepted;
}
