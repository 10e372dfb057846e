/*
 * Edits a mark's wind data: pressure coefficients in a grid, and a wind speed that is either typed
 * or picked from a list chosen by the job's material code. Each control writes into windData as
 * soon as it changes, so p_Filling is held while stored values are loaded into the controls.
 * ShowPages derives the visible page and region group from the data, and runs again after each
 * choice that affects them. The RunCompWindDataEditor functions set windData before initialising
 * the dialog, since the controls are filled from it.
 */
#include "VeskCompWindDataEditor.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <limits>

#include "CompEditCommandTarget.h"
#include "VeskCompDialogLaunchers.h"
#include "VeskCompInputEditor.h"
#include "VeskCompMember.h"
#include "VeskCompModel.h"
#include "VeskCompWindData.h"
#include "VeskEditorsCommand.h"
#include "VeskModel.h"

TVeskNumberRule CompGreaterThanZeroRule() {
  TVeskNumberRule rule;
  rule.low = 0;
  // The lower bound itself is excluded: 0 is refused, 0.01 passes.
  rule.lowOpen = true;
  rule.high = std::numeric_limits<double>::max();
  rule.message = QStringLiteral("The value entered must be greater than 0.");
  return rule;
}

// windData is still null while the constructor runs, so nothing is read from it here; the handlers
// test it each time they fire.
TFormVeskCompWindDataEditor::TFormVeskCompWindDataEditor(QWidget* parent) : TFormVeskCompSectionDataEditor(parent) {
  setWindowTitle(QStringLiteral("Wind parameters editor"));
  helpKeyword = QStringLiteral("Wind_Parameters");
  auto* layout = new QVBoxLayout(PanelMain);
  layout->addWidget(new QLabel(QStringLiteral(" Wind pressure co-efficients"), PanelMain));
  CoefficientGrid = new TVeskCellGrid(PanelMain);
  CoefficientGrid->setObjectName(QStringLiteral("CoefficientGrid"));
  CoefficientGrid->SetColumns(3);
  CoefficientGrid->SetHeading(1, QStringLiteral("non-cyclonic"));
  CoefficientGrid->SetHeading(2, QStringLiteral("cyclonic"));
  // Wide enough for "CPT1" and "non-cyclonic" in the system font.
  CoefficientGrid->SetColumnWidthPx(0, 45);
  CoefficientGrid->SetColumnWidthPx(1, 85);
  CoefficientGrid->SetColumnWidthPx(2, 85);
  CoefficientGrid->setMinimumHeight(130);
  // A refused text returns before setCPT, so the stored coefficient stays as it was.
  CoefficientGrid->SetCellCheck([this](const TVeskCellEdit& edit) {
    double value = 0;
    if (p_Filling || !windData) return TVeskCellVerdict::Accept();
    if (!ReadCoefficient(edit.Text, value)) return TVeskCellVerdict::Refuse(QStringLiteral("Value entered is not valid."));
    // Grid rows count from 0 and coefficients from 1, and column 2 is the cyclonic one: an edit in
    // row 2, column 2 sets the cyclonic CPT3.
    windData->setCPT(edit.Row + 1, edit.Column == 2, value);
    return TVeskCellVerdict::Accept();
  });
  layout->addWidget(CoefficientGrid);

  auto* definition = new QGroupBox(QStringLiteral(" Definition type "), PanelMain);
  auto* dl = new QVBoxLayout(definition);
  rbUserDefined = new QRadioButton(QStringLiteral("User defined wind speed"), definition);
  rbFromList = new QRadioButton(QStringLiteral("Select from a list"), definition);
  dl->addWidget(rbUserDefined);
  dl->addWidget(rbFromList);
  layout->addWidget(definition);
  // One click toggles both buttons of the pair, one off and one on. Acting only on the one
  // switched on stores the choice once.
  for (QRadioButton* rb : {rbUserDefined, rbFromList})
    connect(rb, &QRadioButton::toggled, this, [this, rb](bool on) {
      if (p_Filling || !on || !windData) return;
      windData->setUserDefined(rb == rbUserDefined);
      ShowPages();
    });

  // The pages must be added in the order of the Page enum (User, SelAU, SelNZ), because ShowPages
  // and page() convert between its values and the stack index.
  pcPages = new QStackedWidget(PanelMain);
  pcPages->setFixedWidth(195);
  layout->addWidget(pcPages);
  // "User"
  auto* user = new QWidget(pcPages);
  auto* ul = new QGridLayout(user);
  auto* speedCaption = new QLabel(QStringLiteral(" Wind speed"), user);
  edWindSpeed = new QLineEdit(user);
  edWindSpeed->setObjectName(QStringLiteral("edWindSpeed"));
  edWindSpeed->setAlignment(Qt::AlignRight);
  auto* speedUnit = new QLabel(QStringLiteral("m/s"), user);
  ul->addWidget(speedCaption, 0, 0);
  ul->addWidget(edWindSpeed, 0, 1);
  ul->addWidget(speedUnit, 0, 2);
  chbCyclonic = new QCheckBox(QStringLiteral("Cyclonic"), user);
  ul->addWidget(chbCyclonic, 1, 0, 1, 3);
  connect(chbCyclonic, &QCheckBox::toggled, this, [this](bool on) {
    if (!p_Filling && windData) windData->setCyclonic(on);
  });
  auto* speedType = new QGroupBox(QStringLiteral(" Select wind speed type "), user);
  // The pick functions use windData without a test of their own, because RadioGroup tests it
  // before calling them.
  rbSpeedType = RadioGroup(speedType, {QStringLiteral("Permissible"), QStringLiteral("Ultimate"), QStringLiteral("Serviceability")},
                           [this](int i) { windData->setSpeedTypeIndex(i); });
  ul->addWidget(speedType, 2, 0, 1, 3);
  pcPages->addWidget(user);
  // "SelAU"
  auto* au = new QWidget(pcPages);
  auto* al = new QVBoxLayout(au);
  auto* region = new QGroupBox(QStringLiteral(" Select region "), au);
  auto* rl = new QHBoxLayout(region);
  // The doubled ampersand shows as a single one; Qt would take a lone one as a shortcut mark.
  rbAB = new QRadioButton(QStringLiteral("A && B"), region);
  rbCD = new QRadioButton(QStringLiteral("C && D"), region);
  rl->addWidget(rbAB);
  rl->addWidget(rbCD);
  al->addWidget(region);
  for (QRadioButton* rb : {rbAB, rbCD})
    connect(rb, &QRadioButton::toggled, this, [this, rb](bool on) {
      if (p_Filling || !on || !windData) return;
      windData->setIsRegionAB(rb == rbAB);
      ShowPages();
    });
  gbRegionAB = new QGroupBox(QStringLiteral(" Select wind speed "), au);
  rbRegionAB = RadioGroup(gbRegionAB, RegionABItems(), [this](int i) { windData->setRegionABIndex(i); });
  gbRegionCD = new QGroupBox(QStringLiteral(" Select wind speed "), au);
  rbRegionCD = RadioGroup(gbRegionCD, RegionCDItems(), [this](int i) { windData->setRegionCDIndex(i); });
  al->addWidget(gbRegionAB);
  al->addWidget(gbRegionCD);
  pcPages->addWidget(au);
  // "SelNZ"
  auto* nz = new QWidget(pcPages);
  auto* nl = new QVBoxLayout(nz);
  auto* nzSpeeds = new QGroupBox(QStringLiteral(" Select wind speed "), nz);
  rbNZ = RadioGroup(nzSpeeds, NZItems(), [this](int i) { windData->setNZSpeedIndex(i); });
  nl->addWidget(nzSpeeds);
  pcPages->addWidget(nz);

  // Without wind data the field reads 0 and writes nothing.
  AddNumber(
      edWindSpeed, CompGreaterThanZeroRule(), [this] { return windData ? windData->windSpeed() : 0.0; },
      [this](double v) {
        if (windData) windData->setWindSpeed(v);
      },
      2);
  SetNumberLabels(edWindSpeed, speedCaption, speedUnit);
}

// Adds one radio button per caption and returns them in the same order. A button's position is the
// index given to pick and the one InitialiseControls uses to check it again: the third caption of
// RegionABItems, "N3 (W41)", calls setRegionABIndex(2). The handlers keep their own copy of pick,
// as they outlive this call.
QList<QRadioButton*> TFormVeskCompWindDataEditor::RadioGroup(QGroupBox* box, const QStringList& captions,
                                                             std::function<void(int)> pick) {
  auto* l = new QVBoxLayout(box);
  QList<QRadioButton*> buttons;
  for (int i = 0; i < captions.size(); ++i) {
    auto* rb = new QRadioButton(captions[i], box);
    l->addWidget(rb);
    buttons << rb;
    connect(rb, &QRadioButton::toggled, this, [this, i, pick](bool on) {
      if (!p_Filling && on && windData) pick(i);
    });
  }
  return buttons;
}

// A user defined speed comes before the country, so PageFor(true, true) is still Page::User.
TFormVeskCompWindDataEditor::Page TFormVeskCompWindDataEditor::PageFor(bool userDefined, bool newZealand) {
  if (userDefined) return Page::User;
  return newZealand ? Page::SelNZ : Page::SelAU;
}

// The position in this list is the index kept in the wind data, so inserting or reordering
// captions changes what a stored index means. The same holds for the two lists below.
QStringList TFormVeskCompWindDataEditor::RegionABItems() {
  return {QStringLiteral("N1 (W28)"), QStringLiteral("N2 (W33)"), QStringLiteral("N3 (W41)"),
          QStringLiteral("N4 (W50)"), QStringLiteral("N5 (W60)"), QStringLiteral("N6 (W70)")};
}

QStringList TFormVeskCompWindDataEditor::RegionCDItems() {
  return {QStringLiteral("C1 (W41)"), QStringLiteral("C2 (W50)"), QStringLiteral("C3 (W60)"), QStringLiteral("C4 (W70)")};
}

QStringList TFormVeskCompWindDataEditor::NZItems() {
  return {QStringLiteral("Low"), QStringLiteral("Medium"), QStringLiteral("High"), QStringLiteral("Very High"),
          QStringLiteral("Extra High")};
}

// Spaces around the number are allowed, and no range is checked here.
bool TFormVeskCompWindDataEditor::ReadCoefficient(const QString& text, double& value) {
  return ReadVeskNumber(text.trimmed(), value);
}

bool TFormVeskCompWindDataEditor::NewZealand() const {
  const auto* job = dynamic_cast<VeskModelClass*>(veskModel());
  // Any material code other than the Australian one counts as New Zealand. If the model is not a
  // VeskModelClass the answer is false, which leads to the Australian list.
  return job && job->materialCodeType() != mct_Australia;
}

TFormVeskCompWindDataEditor::Page TFormVeskCompWindDataEditor::page() const { return Page(pcPages->currentIndex()); }

void TFormVeskCompWindDataEditor::ShowPages() {
  if (!windData) return;
  pcPages->setCurrentIndex(int(PageFor(windData->userDefined(), NewZealand())));
  // Set whichever page is showing, so the right group is already visible when the Australian page
  // comes up.
  gbRegionAB->setVisible(windData->isRegionAB());
  gbRegionCD->setVisible(!windData->isRegionAB());
}

void TFormVeskCompWindDataEditor::FillGrid() {
  CoefficientGrid->SetDataRowCount(4);
  for (int n = 1; n <= 4; ++n) {
    CoefficientGrid->SetReadOnlyCell(n - 1, 0, QStringLiteral("CPT") + QString::number(n));
    for (const bool cyclonic : {false, true}) {
      const int c = cyclonic ? 2 : 1;
      // Shown with two decimals only: a stored 0.456 reads 0.46, while the data keeps its full
      // value until the cell is edited.
      CoefficientGrid->SetTextCell(n - 1, c, windData ? QString::number(windData->CPT(n, cyclonic), 'f', 2) : QString());
      CoefficientGrid->SetCellEditable(n - 1, c, windData != nullptr);
    }
  }
}

void TFormVeskCompWindDataEditor::InitialiseControls() {
  TFormVeskCompSectionDataEditor::InitialiseControls();
  // Taken before the user can change anything, because the controls write straight into the data
  // and Cancel needs the earlier values.
  if (windData) TakeSnapshot(urest_CompWindData);
  // Checking a button below fires its toggled handler; the flag stops that from writing to the
  // data or switching pages halfway through the fill.
  p_Filling = true;
  btnOK->setEnabled(windData != nullptr);
  if (windData) {
    (windData->userDefined() ? rbUserDefined : rbFromList)->setChecked(true);
    chbCyclonic->setChecked(windData->cyclonic());
    (windData->isRegionAB() ? rbAB : rbCD)->setChecked(true);
    // A stored index outside its list checks no button instead of reading past the end: 6 is out
    // of range for the six region A and B items.
    for (auto [buttons, index] : {std::pair{&rbSpeedType, windData->speedTypeIndex()}, {&rbRegionAB, windData->regionABIndex()},
                                  {&rbRegionCD, windData->regionCDIndex()}, {&rbNZ, windData->NZSpeedIndex()}})
      if (index >= 0 && index < buttons->size()) (*buttons)[index]->setChecked(true);
  }
  ShowNumbers();
  // Still under p_Filling, so a cell check that runs now accepts the rounded texts without storing
  // them over the full values.
  FillGrid();
  ShowPages();
  p_Filling = false;
}

// The wind data's own Validate is the test handed to the base before the dialog is accepted.
// Without wind data OK does nothing.
void TFormVeskCompWindDataEditor::ActionOKExecute() {
  if (!windData) return;
  AcceptAfterCheck([this] { return windData->Validate(this, veskSystemData(), true); });
}

bool RunCompWindDataEditor(const VeskCompDialogHost& host, VeskCompMemberClass* mark) {
  // Returns false without opening a dialog when the mark, its wind data or the owner window is
  // missing.
  if (!mark || !mark->windData() || !host.owner) return false;
  // Done before the dialog is initialised; the mark stays current after it closes, also on Cancel.
  if (VeskCompModelClass* model = comp_edit_command::CompModelOf(host.model)) model->setCurrentMember(mark);
  TFormVeskCompWindDataEditor dialog(host.owner);
  dialog.windData = mark->windData();
  dialog.InitialiseData(host.job, host.model, host.settings);
  return dialog.exec() == QDialog::Accepted;
}

bool RunCompWindDataEditor(TFrameVeskCompInputEditor& editor, VeskCompMemberClass* mark) {
  // With no mark or no wind data the function ends here, and the recalculation below is skipped
  // too.
  if (!mark || !mark->windData()) return false;
  const bool ok = RunCompWindDataEditor(CompDialogHostOf(editor), mark);
  editor.CalculateMember();
  return ok;
}
