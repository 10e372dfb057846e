/*
 * Edits the floor vibration coefficients and switches held in the current mark's natural frequency
 * factors. The kPlaces table drives the layout: one number edit is made for each entry and bound
 * to the coefficient with that number. The binding goes through p_Factors, which is null until
 * setVeskModel has found the mark, so the code that uses it tests it first. Edits and the Default
 * button write to the mark's data at once, and ActionOKExecute has that data validated before the
 * dialog closes.
 */
#include "VeskCompNaturalFrequencyFactorsEditor.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

#include "CompEditCommandTarget.h"
#include "VeskCompDialogLaunchers.h"
#include "VeskCompInputEditor.h"
#include "VeskCompMember.h"
#include "VeskCompModel.h"
#include "VeskCompNaturalFrequencyFactors.h"
#include "VeskCompWindDataEditor.h"
#include "VeskEditorsCommand.h"

namespace {
// One input row: k is both the coefficient's number in dyna() and the number in the edit's object
// name, and panel is the index of the group box that receives it.
struct DynaPlace {
  int k;
  int panel;  // 0 frequency, 1 impact velocity, 2 dynamic check
  const char* caption;
  const char* unit;
  int decimals;
  const char* hint;
};
// Captions and units are pieces of the formula with the edit between them. Read in order, entries
// 10 to 12 give Vmax = 4 x ([10] + [11] N40) / (w B L + [12]). Reordering entries within a panel
// breaks that reading, as rows are added in table order.
const DynaPlace kPlaces[] = {
    {7, 0, "Damping Mass (inc component of LL)  W = ", "kPa", 1,
     "This loading is added to the nominated dead load of the floor system as defined in static loads. Treated as "
     "perminant LL."},
    {8, 0, " Width of Floor  B = ", "m", 2,
     "The notional width (extent) of the floor system perpendicular to direction of joists"},
    {9, 0, "Lowest Natural Frequency  =", "Hz  <==", 2, ""},
    {10, 1, "Vmax = 4 x (", "", 1, ""},
    {11, 1, " + ", "N40)", 1, ""},
    {12, 1, " / (w B L + ", ")", 2, ""},
    {13, 1, "N40 counts the modes up to ", "Hz", 2, ""},
    {14, 2, "Log10 Vmax <= ", "", 1, ""},
    {15, 2, " + ", "x f1", 1, ""},
    {16, 2, " x ", "%", 1, ""},
};
}  // namespace

TFormVeskCompNaturalFrequencyFactorsEditor::TFormVeskCompNaturalFrequencyFactorsEditor(QWidget* parent)
    : TFormVeskCompSectionDataEditor(parent) {
  setWindowTitle(QStringLiteral("Natural frequency factors editor"));
  helpKeyword = QStringLiteral("Floor_Dynamics");
  auto* layout = new QVBoxLayout(PanelMain);
  chbCheckNaturalFrequency = new QCheckBox(QStringLiteral("Check &natural frequency"), PanelMain);
  chbCheckStaticPointLoad = new QCheckBox(QStringLiteral("Check &static point load"), PanelMain);
  btnDefault = new QPushButton(QStringLiteral("&Default"), PanelMain);
  btnDefault->setToolTip(QStringLiteral("Reset all inputs to the proposals outlined in AS1684."));
  btnDefault->setAutoDefault(false);
  auto* top = new QHBoxLayout;
  top->addWidget(chbCheckNaturalFrequency);
  top->addWidget(chbCheckStaticPointLoad);
  top->addStretch();
  top->addWidget(btnDefault);
  layout->addLayout(top);
  const char* titles[] = {"Lowest natural frequency", "Maximum impact velocity", "Dynamic check"};
  const char* formulas[] = {"f1 = PI/2 x sqrt(Ky Kx ...) with Ky = Ef tf\u00b3 / 12 and Kx = Eb Ib / s, w and L of the member",
                            "Vmax = 4 x (a + b N40) / (w B L + c), N40 the modes up to the bound",
                            "Log10 Vmax <= a + b x f1 x damping %"};
  QGridLayout* grids[3];
  for (int p = 0; p < 3; ++p) {
    auto* box = new QGroupBox(QString::fromUtf8(titles[p]), PanelMain);
    auto* v = new QVBoxLayout(box);
    auto* formula = new QLabel(QString::fromUtf8(formulas[p]), box);
    formula->setWordWrap(true);
    v->addWidget(formula);
    grids[p] = new QGridLayout;
    v->addLayout(grids[p]);
    layout->addWidget(box);
  }
  const TVeskNumberRule rule = CompGreaterThanZeroRule();
  for (const DynaPlace& place : kPlaces) {
    QGridLayout* g = grids[place.panel];
    // Taken before the three widgets are added, so they share one new row at the bottom of the
    // panel's grid.
    const int row = g->rowCount();
    auto* caption = new QLabel(QString::fromUtf8(place.caption), PanelMain);
    // The number is padded to two digits, so 7 gives edDyna07 and 10 gives edDyna10. DynaEdit
    // builds the same name to find the edit again, so the two patterns must change together.
    QLineEdit* edit = MakeEdit(QStringLiteral("edDyna%1").arg(place.k, 2, 10, QLatin1Char('0')), QString::fromUtf8(place.hint));
    edit->setMinimumWidth(70);
    auto* unit = new QLabel(QString::fromUtf8(place.unit), PanelMain);
    g->addWidget(caption, row, 0);
    g->addWidget(edit, row, 1);
    g->addWidget(unit, row, 2);
    const int k = place.k;
    // The lambdas look up p_Factors when they are called, not now: it is still null in the
    // constructor. Without factors the edit reads 0 and a write is dropped.
    AddNumber(
        edit, rule, [this, k] { return p_Factors ? p_Factors->dyna(k) : 0.0; },
        [this, k](double v) {
          if (p_Factors) p_Factors->setDyna(k, v);
        },
        place.decimals);
    SetNumberLabels(edit, caption, unit);
    // Entry 9 is what creates this check box, and the connections below use it. Removing that
    // entry from the table would leave the pointer null.
    if (k == 9) {
      chbUseToCheckImpactVelocity = new QCheckBox(QStringLiteral("Use to check Impact Velocity"), PanelMain);
      chbUseToCheckImpactVelocity->setToolTip(QStringLiteral("Causes the frequency (to left) to be used for Impact calcs"));
      g->addWidget(chbUseToCheckImpactVelocity, row, 3);
    }
  }
  // Leaving an edit by pressing these tells no refusal.
  for (QAbstractButton* b : std::initializer_list<QAbstractButton*>{chbCheckNaturalFrequency, chbCheckStaticPointLoad,
                                                                     chbUseToCheckImpactVelocity, btnDefault}) {
    connect(b, &QAbstractButton::pressed, this, [this] { btnMouseActivate(); });
    connect(b, &QAbstractButton::released, this, [this] { btnMouseUp(); });
  }
  // The p_Filling test in these three handlers stops ShowControls from writing a value back while
  // it is setting the boxes.
  connect(chbCheckNaturalFrequency, &QCheckBox::toggled, this, [this](bool on) {
    if (!p_Filling && p_Factors) p_Factors->setCheckNaturalFrequency(on);
  });
  connect(chbCheckStaticPointLoad, &QCheckBox::toggled, this, [this](bool on) {
    if (!p_Filling && p_Factors) p_Factors->setCheckStaticPointLoad(on);
  });
  connect(chbUseToCheckImpactVelocity, &QCheckBox::toggled, this, [this](bool on) {
    if (!p_Filling && p_Factors) p_Factors->setUseToCheckImpactVelocity(on);
  });
  connect(btnDefault, &QPushButton::clicked, this, [this] {
    if (!p_Factors) return;
    // The defaults replace the mark's values immediately, and the controls are then read back from
    // them.
    p_Factors->SetDefaultData();
    ShowControls();
  });
}

// The factors belong to the mark and are only pointed to here. The base class runs first because
// target() is asked for the member of the model just set.
void TFormVeskCompNaturalFrequencyFactorsEditor::setVeskModel(IVeskJobModel* model) {
  TFormVeskCompSectionDataEditor::setVeskModel(model);
  p_Factors = target().member ? target().member->naturalFrequencyFactors() : nullptr;
}

QLineEdit* TFormVeskCompNaturalFrequencyFactorsEditor::DynaEdit(int k) const {
  return NumberEdit(QStringLiteral("edDyna%1").arg(k, 2, 10, QLatin1Char('0')));
}

void TFormVeskCompNaturalFrequencyFactorsEditor::InitialiseControls() {
  TFormVeskCompSectionDataEditor::InitialiseControls();
  // The snapshot has to come before the controls go live, since they write straight into the
  // factors.
  if (p_Factors) TakeSnapshot(urest_NaturalFrequency);
  // With no factors the dialog still opens, showing zeros, but can't be confirmed.
  btnOK->setEnabled(p_Factors != nullptr);
  ShowControls();
}

void TFormVeskCompNaturalFrequencyFactorsEditor::ShowControls() {
  p_Filling = true;
  if (p_Factors) {
    // The stored switches, whether or not the mark is a column.
    chbCheckNaturalFrequency->setChecked(p_Factors->frequencyData.CheckNaturalFrequency);
    chbCheckStaticPointLoad->setChecked(p_Factors->frequencyData.CheckStaticPointLoad);
    chbUseToCheckImpactVelocity->setChecked(p_Factors->useToCheckImpactVelocity());
  }
  ShowNumbers();
  p_Filling = false;
}

void TFormVeskCompNaturalFrequencyFactorsEditor::ActionOKExecute() {
  if (!p_Factors) return;
  // Validation runs on the mark's data, not on the text in the edits.
  AcceptAfterCheck([this] { return p_Factors->Validate(this, veskSystemData(), true); });
}

bool RunCompNaturalFrequencyFactorsEditor(const VeskCompDialogHost& host, VeskCompMemberClass* mark) {
  if (!mark || !mark->naturalFrequencyFactors()) return false;
  // The dialog finds its mark through the model's current member, so the mark passed in must be
  // made current before InitialiseData. It stays current after the dialog closes.
  if (VeskCompModelClass* model = comp_edit_command::CompModelOf(host.model)) model->setCurrentMember(mark);
  TFormVeskCompNaturalFrequencyFactorsEditor dialog(host.owner);
  dialog.InitialiseData(host.job, host.model, host.settings);
  return dialog.exec() == QDialog::Accepted;
}
