/*
 * Edits either the crossing members of a frame member or span, or the facia of a timber material,
 * in one dialog whose mode setIsCrossing picks. InitialiseControls takes a snapshot, finds the
 * data object for that mode and fills the controls. After that the handlers write straight to
 * p_Data and refill the lists that depend on the change: material before grade for timber,
 * material before size before grade for steel. FillValues then derives texts, visibility and
 * enabling from p_Data. OK runs the data's own validation. p_Data may be null; the handlers then
 * do nothing and OK is disabled.
 */
#include "VeskCompCrossingDataEditor.h"

#include <QApplication>
#include <QScopeGuard>

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <limits>

#include "CrossingData.h"
#include "FaciaData.h"
#include "ManufacturedCode.h"
#include "MemberSpanCommonTimberData.h"
#include "SteelMaterial.h"
#include "SteelMaterialGrade.h"
#include "SteelMaterialSize.h"
#include "TimberGrade.h"
#include "TimberMaterial.h"
#include "VeskCompDialogLaunchers.h"
#include "VeskCompInputEditor.h"
#include "VeskCompMaterialData.h"
#include "VeskCompMember.h"
#include "VeskCompMemberSpan.h"
#include "VeskColor.h"
#include "VeskCompSpanSectionDialogs.h"
#include "VeskEditControls.h"
#include "VeskEditorsCommand.h"
#include "VeskMaterialCollection.h"
#include "VeskModel.h"
#include "VeskSteelMaterialCollection.h"
#include "VeskSystemData.h"
#include "VeskTimberMaterialCollection.h"

namespace {
// List entries carry their object as a plain void*, so that one QVariant type serves the different
// classes. Storing and searching both go through this cast, which is what lets findData match
// them.
template <class T>
void* CrossingItem(T* p) {
  return static_cast<void*>(p);
}
// Gives null when nothing is selected. The cast back is unchecked, so T has to be the very class
// whose pointer was stored in that list.
template <class T>
T* ChosenItem(const QComboBox* box) {
  return box->currentIndex() < 0 ? nullptr : static_cast<T*>(box->currentData().value<void*>());
}
// A pointer that is not in the list gives index -1, which leaves the box without a selection. That
// matters because a combo box selects its first entry by itself when it is filled, and would
// otherwise show a material the data does not hold. The former blocking state is put back, not
// simply switched off.
void SelectItem(QComboBox* box, void* p) {
  const bool blocked = box->blockSignals(true);
  box->setCurrentIndex(box->findData(QVariant::fromValue(p)));
  box->blockSignals(blocked);
}
// A whole number of millimetres above 0 that fits the stored field.
TVeskNumberRule PositiveWhole(const char* message) {
  TVeskNumberRule rule;
  rule.low = 0;
  // The open end shuts out 0 itself, so the smallest number allowed is 1. The upper end is
  // 2147483647, which a double holds exactly, so the setters can cast to int32 without overflow.
  rule.lowOpen = true;
  rule.high = std::numeric_limits<std::int32_t>::max();
  rule.whole = true;
  rule.message = QString::fromLatin1(message);
  return rule;
}
}  // namespace

// LVL and SST are offered in both modes, RT for a crossing but not for a facia.
bool TFormVeskCompCrossingDataEditor::TimberListed(TimberType kind, bool crossing) {
  return kind == LVL || kind == SST || (crossing && kind == RT);
}

// The first group is offered in both modes and the second for a crossing alone. A kind not named
// here stays out of the list, so a new one has to be added to a group to appear.
bool TFormVeskCompCrossingDataEditor::SteelListed(SteelType kind, bool crossing) {
  switch (kind) {
    case EA:
    case CH:
    case CPR:
    case RHS:
    case SHS:
    case UA:
    case MSF:
      return true;
    case UB:
    case UC:
    case ZPR:
    case TFB:
    case TH:
      return crossing;
    default:
      return false;
  }
}

// Dividing by 1e3 turns N into kN, and a further 1e6 fits the caption "x10^6(kN.mm^2)". A held
// 2.5e12 N.mm^2 is thus shown as 2500.
double TFormVeskCompCrossingDataEditor::ShownEIxx(const CommonCrossingDataClass& data) {
  // Held in N.mm^2.
  return data.EIxx() / 1e9;
}

TFormVeskCompCrossingDataEditor::TFormVeskCompCrossingDataEditor(QWidget* parent)
    : TFormVeskCompSectionDataEditor(parent) {
  setObjectName(QStringLiteral("FormVeskCompCrossingDataEditor"));
  helpKeyword = QStringLiteral("Crossing_members");
  auto* main = new QVBoxLayout(PanelMain);
  auto* kinds = new QHBoxLayout;
  rbTimber = new QRadioButton(QStringLiteral("Timber"), PanelMain);
  rbTimber->setObjectName(QStringLiteral("rbTimber"));
  rbSteel = new QRadioButton(QStringLiteral("Steel"), PanelMain);
  rbSteel->setObjectName(QStringLiteral("rbSteel"));
  kinds->addWidget(rbTimber);
  kinds->addWidget(rbSteel);
  kinds->addStretch(1);
  main->addLayout(kinds);

  TimberPanel = new QWidget(PanelMain);
  auto* timber = new QGridLayout(TimberPanel);
  cbTimberMaterials = new QComboBox(TimberPanel);
  cbTimberMaterials->setObjectName(QStringLiteral("cbTimberMaterials"));
  cbTimberGrades = new QComboBox(TimberPanel);
  cbTimberGrades->setObjectName(QStringLiteral("cbTimberGrades"));
  lbTimberGrades = new QLabel(QStringLiteral("Grade"), TimberPanel);
  timber->addWidget(new QLabel(QStringLiteral("Material"), TimberPanel), 0, 0);
  timber->addWidget(cbTimberMaterials, 0, 1);
  timber->addWidget(lbTimberGrades, 1, 0);
  timber->addWidget(cbTimberGrades, 1, 1);
  main->addWidget(TimberPanel);

  SteelPanel = new QWidget(PanelMain);
  auto* steel = new QGridLayout(SteelPanel);
  cbSteelMaterials = new QComboBox(SteelPanel);
  cbSteelMaterials->setObjectName(QStringLiteral("cbSteelMaterials"));
  cbSteelSizes = new QComboBox(SteelPanel);
  cbSteelSizes->setObjectName(QStringLiteral("cbSteelSizes"));
  cbSteelSizes->setToolTip(QStringLiteral("Select steel size"));
  cbSteelGrades = new QComboBox(SteelPanel);
  cbSteelGrades->setObjectName(QStringLiteral("cbSteelGrades"));
  cbSteelGrades->setToolTip(QStringLiteral("Select a grade"));
  steel->addWidget(new QLabel(QStringLiteral("Material"), SteelPanel), 0, 0);
  steel->addWidget(cbSteelMaterials, 0, 1);
  steel->addWidget(new QLabel(QStringLiteral("Size"), SteelPanel), 1, 0);
  steel->addWidget(cbSteelSizes, 1, 1);
  steel->addWidget(new QLabel(QStringLiteral("Grade"), SteelPanel), 2, 0);
  steel->addWidget(cbSteelGrades, 2, 1);
  main->addWidget(SteelPanel);

  chbUseModulas = new QCheckBox(QStringLiteral("Use user defined modulus of elasticity"), PanelMain);
  chbUseModulas->setObjectName(QStringLiteral("chbUseModulas"));
  main->addWidget(chbUseModulas);
  auto* grid = new QGridLayout;
  main->addLayout(grid);
  lbModulas = new QLabel(QStringLiteral("Youngs modulas"), PanelMain);
  ebModulas = MakeEdit(QStringLiteral("ebModulas"));
  lbModulasUnit = new QLabel(QStringLiteral("MPa"), PanelMain);
  grid->addWidget(lbModulas, 0, 0);
  grid->addWidget(ebModulas, 0, 1);
  grid->addWidget(lbModulasUnit, 0, 2);
  grid->addWidget(new QLabel(QStringLiteral("(Apply G42, G43)"), PanelMain), 0, 3);
  QLabel* ixxCaption = SymbolLabel(QStringLiteral("I/bxx/n"));
  ebIxx = MakeEdit(QStringLiteral("ebIxx"));
  ebIxx->setReadOnly(true);
  QLabel* ixxUnit = SymbolLabel(QStringLiteral("10/p6/n mm/p4/n"));
  grid->addWidget(ixxCaption, 1, 0);
  grid->addWidget(ebIxx, 1, 1);
  grid->addWidget(ixxUnit, 1, 2);
  // The widgets of a row are kept together so that a caption or unit is never left standing when
  // its box is hidden.
  IxxRow = {ixxCaption, ebIxx, ixxUnit};
  ebDepth = MakeEdit(QStringLiteral("ebDepth"), QStringLiteral("thickness of flooring - usually set to 19mm"));
  ebWidth = MakeEdit(QStringLiteral("ebWidth"), QStringLiteral("for floor set this value the same as the spacing. eg "));
  auto* depthLabel = new QLabel(QStringLiteral("Depth"), PanelMain);
  auto* depthUnit = new QLabel(QStringLiteral("mm"), PanelMain);
  auto* widthLabel = new QLabel(QStringLiteral(" Width"), PanelMain);
  auto* widthUnit = new QLabel(QStringLiteral("mm"), PanelMain);
  grid->addWidget(depthLabel, 2, 0);
  grid->addWidget(ebDepth, 2, 1);
  grid->addWidget(depthUnit, 2, 2);
  grid->addWidget(widthLabel, 3, 0);
  grid->addWidget(ebWidth, 3, 1);
  grid->addWidget(widthUnit, 3, 2);
  DepthWidthRow = {depthLabel, ebDepth, depthUnit, widthLabel, ebWidth, widthUnit};
  ebSpacing = MakeEdit(QStringLiteral("ebSpacing"));
  auto* spacingLabel = new QLabel(QStringLiteral("Spacing"), PanelMain);
  auto* spacingUnit = new QLabel(QStringLiteral("mm"), PanelMain);
  grid->addWidget(spacingLabel, 4, 0);
  grid->addWidget(ebSpacing, 4, 1);
  grid->addWidget(spacingUnit, 4, 2);
  SpacingRow = {spacingLabel, ebSpacing, spacingUnit};
  cbLocation = new QComboBox(PanelMain);
  cbLocation->setObjectName(QStringLiteral("cbLocation"));
  grid->addWidget(new QLabel(QStringLiteral("Location"), PanelMain), 5, 0);
  grid->addWidget(cbLocation, 5, 1, 1, 3);
  btnReset = new QPushButton(PanelMain);
  btnReset->setObjectName(QStringLiteral("btnReset"));
  // Without this the button would become the dialog's default on gaining focus, and Enter could
  // then reset the data.
  btnReset->setAutoDefault(false);
  main->addWidget(btnReset, 0, Qt::AlignLeft);

  // The getters and setters look up p_Data when they are called, since it is still null while the
  // dialog is being built. After a depth has been stored, FillValues shows the data again, so that
  // no value derived from it stays stale.
  AddNumber(
      ebDepth, PositiveWhole("The value for depth must be greater than 0."),
      [this] { return p_Data ? double(p_Data->depth()) : 0.0; },
      [this](double v) {
        if (p_Data) p_Data->setDepth(std::int32_t(v));
      })
      .after = [this] { FillValues(); };
  AddNumber(
      ebWidth, PositiveWhole("The value for width must be greater than 0."),
      [this] { return p_Data ? double(p_Data->width()) : 0.0; },
      [this](double v) {
        if (p_Data) p_Data->setWidth(std::int32_t(v));
      })
      .after = [this] { FillValues(); };
  AddNumber(
      ebSpacing, PositiveWhole("The value for Spacing must be greater than 0."),
      [this] { return p_Data ? double(p_Data->spacing()) : 0.0; },
      [this](double v) {
        if (p_Data) p_Data->setSpacing(std::int32_t(v));
      });
  // Above 0 and a modulus a material can have.
  TVeskNumberRule modulus = TVeskNumberRule::Between(QStringLiteral("Modulas"), 0, 1000000);
  modulus.lowOpen = true;
  // The box shows one of two quantities, and the same ShowsStiffness test picks the captions in
  // FillValues, so number and unit agree. The setter writes only while the user's own modulus is
  // in use. Otherwise a displayed EIxx of 2500 could be stored as a modulus of 2500 MPa.
  AddNumber(
      ebModulas, modulus, [this] { return p_Data ? (ShowsStiffness() ? ShownEIxx(*p_Data) : p_Data->YMod()) : 0.0; },
      [this](double v) {
        if (p_Data && p_Data->useModulas()) p_Data->setModulas(v);
      },
      2)
      .after = [this] { FillValues(); };

  SetNumberLabels(ebDepth, nullptr, depthUnit);
  SetNumberLabels(ebWidth, nullptr, widthUnit);
  SetNumberLabels(ebSpacing, nullptr, spacingUnit);
  SetNumberLabels(ebModulas, nullptr, lbModulasUnit);
  // The clicked and activated signals come from the user's actions and not from setting a control
  // in code, so FillValues can update these controls without starting the handlers again.
  connect(rbTimber, &QRadioButton::clicked, this, [this] { rbClick(); });
  connect(rbSteel, &QRadioButton::clicked, this, [this] { rbClick(); });
  connect(chbUseModulas, &QCheckBox::clicked, this, [this] { chbUseModulasClick(); });
  connect(cbLocation, &QComboBox::activated, this, [this] { cbLocationChange(); });
  connect(cbTimberMaterials, &QComboBox::activated, this, [this] { cbTimberMaterialsChange(); });
  connect(cbTimberGrades, &QComboBox::activated, this, [this] { cbTimberGradesChange(); });
  connect(cbSteelMaterials, &QComboBox::activated, this, [this] { cbSteelMaterialsChange(); });
  connect(cbSteelSizes, &QComboBox::activated, this, [this] { cbSteelSizesChange(); });
  connect(cbSteelGrades, &QComboBox::activated, this, [this] { cbSteelGradesChange(); });
  connect(btnReset, &QPushButton::clicked, this, [this] { btnResetClick(); });
  // The dialog keeps to the size its layout asks for, so it grows and shrinks as FillValues shows
  // and hides rows.
  layout()->setSizeConstraint(QLayout::SetFixedSize);
}

// Call this before the dialog is initialised: InitialiseControls uses the mode to pick the
// snapshot, the data object, the captions and the kinds of material listed.
void TFormVeskCompCrossingDataEditor::setIsCrossing(bool value) {
  p_IsCrossing = value;
  helpKeyword = value ? QStringLiteral("Crossing_members") : QStringLiteral("Facia_Data");
}

void TFormVeskCompCrossingDataEditor::InitialiseControls() {
  TFormVeskCompSectionDataEditor::InitialiseControls();
  setWindowTitle(p_IsCrossing ? QStringLiteral("Edit crossing data") : QStringLiteral("Edit facia data"));
  // The handlers change the live data and not a copy, so the snapshot has to be taken before the
  // user can edit anything.
  TakeSnapshot(p_IsCrossing ? urest_CrossingData : urest_FaciaData);
  const VeskCompSectionTarget& t = target();
  // For a crossing the frame member goes before the span when both are set. The casts bring the
  // two results to one base type for the conditional expression. For a facia each step may give
  // null, and p_Data is then null as well.
  if (p_IsCrossing) {
    p_Data = t.frameMember ? static_cast<CommonCrossingDataClass*>(t.frameMember->crossingData())
             : t.span      ? static_cast<CommonCrossingDataClass*>(t.span->crossingData())
                           : nullptr;
  } else {
    VeskCompMaterialDataClass* material = t.materialData();
    MemberSpanCommonTimberDataClass* timber = material ? material->timberData() : nullptr;
    p_Data = timber ? timber->faciaData() : nullptr;
  }
  btnReset->setText(p_IsCrossing ? QStringLiteral("Chipboard default") : QStringLiteral("Facia default (F7)"));
  for (QWidget* w : SpacingRow) w->setVisible(p_IsCrossing);
  cbLocation->clear();
  // Each entry carries its enum value as an int, which FillValues searches for and
  // cbLocationChange turns back. The order of the entries is therefore free to change.
  cbLocation->addItem(QStringLiteral("Edge beam"), int(clt_EdgeBeam));
  cbLocation->addItem(QStringLiteral("Second beam from edge"), int(clt_SecondBeam));
  cbLocation->addItem(QStringLiteral("Middle beam"), int(clt_MiddleBeam));
  auto* job = dynamic_cast<VeskModelClass*>(veskModel());
  const VeskSystemDataClass* settings = veskSystemData();
  // Sorting has to come before FillMaterialLists, which walks the collections by index and shows
  // them in the order found.
  if (VeskMaterialCollectionClass* libraries = job ? job->materialLibraries() : nullptr; libraries && settings)
    libraries->SortMaterials(settings->systemData.DisplayMaterialInOrder);
  // Sizes, grades and codes in the settings' colours for sizes that are not preferred.
  if (settings)
    for (QComboBox* box : {cbSteelSizes, cbSteelGrades, cbTimberGrades})
      box->setItemDelegate(new TVeskComboItemDelegate(box, TColorToQColor(settings->systemData.NonPreferredSizeColor)));
  FillMaterialLists();
  FillValues();
  btnOK->setEnabled(p_Data != nullptr);
}

// This is what the list shows, which need not be the data's material: one of a kind not listed
// leaves the list without a selection, and the result is null.
TimberMaterialClass* TFormVeskCompCrossingDataEditor::ChosenTimber() const {
  return ChosenItem<TimberMaterialClass>(cbTimberMaterials);
}

// By the data's own material, which an older file may hold outside the
// kinds the list offers.
bool TFormVeskCompCrossingDataEditor::ShowsStiffness() const {
  TimberMaterialClass* timber = p_Data ? p_Data->timberMaterial() : nullptr;
  // A manufactured timber shows EIxx in place of a modulus. Ticking the user's own modulus makes
  // this false, and the box goes back to a modulus in MPa.
  return p_Data && !p_Data->useModulas() && p_Data->spanMaterialType() == smt_Timber && timber &&
         timber->manufactured();
}

// The collections count from 1, and their null entries are passed over. Refilling the materials
// also refills the lists below them, as those depend on the selected material.
void TFormVeskCompCrossingDataEditor::FillMaterialLists() {
  cbTimberMaterials->clear();
  cbSteelMaterials->clear();
  auto* job = dynamic_cast<VeskModelClass*>(veskModel());
  VeskMaterialCollectionClass* libraries = job ? job->materialLibraries() : nullptr;
  if (libraries && libraries->timberCollection()) {
    VeskTimberMaterialCollectionClass* timber = libraries->timberCollection();
    for (int i = 1; i <= timber->numberOfMaterials(); ++i)
      if (TimberMaterialClass* m = timber->GetMaterial(i); m && TimberListed(m->typeOfTimber(), p_IsCrossing))
        cbTimberMaterials->addItem(m->name(), QVariant::fromValue(CrossingItem(m)));
  }
  if (libraries && libraries->steelCollection()) {
    VeskSteelMaterialCollectionClass* steel = libraries->steelCollection();
    for (int i = 1; i <= steel->numberOfMaterials(); ++i)
      if (SteelMaterialClass* m = steel->GetMaterial(i); m && SteelListed(m->typeOfSteel(), p_IsCrossing))
        cbSteelMaterials->addItem(m->name(), QVariant::fromValue(CrossingItem(m)));
  }
  // The selection must be made before the two calls below, because they read the chosen material
  // from these lists. Until then the lists stand on their first entry.
  if (p_Data) {
    SelectItem(cbTimberMaterials, CrossingItem(p_Data->timberMaterial()));
    SelectItem(cbSteelMaterials, CrossingItem(p_Data->steelMaterial()));
  }
  FillTimberGrades();
  FillSteelSizes();
}

void TFormVeskCompCrossingDataEditor::FillTimberGrades() {
  cbTimberGrades->clear();
  TimberMaterialClass* m = ChosenTimber();
  lbTimberGrades->setText(m && m->manufactured() ? QStringLiteral("Code") : QStringLiteral("Grade"));
  if (!m || !p_Data) return;
  // Each entry carries its preference, for the colour of those not preferred.
  const auto add = [this](auto* item) {
    cbTimberGrades->addItem(item->name(), QVariant::fromValue(CrossingItem(item)));
    cbTimberGrades->setItemData(cbTimberGrades->count() - 1, item->preference(), VeskPreferredItemRole);
  };
  // A manufactured material lists codes and any other one lists grades, in the same box.
  // cbTimberGradesChange has to make the same distinction, as the entries do not tell which class
  // they hold.
  if (m->manufactured()) {
    for (int i = 1; i <= m->numberOfCodes(); ++i) add(m->GetCode(i));
    SelectItem(cbTimberGrades, CrossingItem(p_Data->manufacturedCode()));
  } else {
    // Grades are listed when their useInGrade flag equals the material's own, so a material with
    // the flag off shows the grades with the flag off.
    for (int i = 1; i <= m->numberOfGrades(); ++i)
      if (TimberGradeClass* g = m->GetGrade(i); g->useInGrade() == m->useInGrade()) add(g);
    SelectItem(cbTimberGrades, CrossingItem(p_Data->timberGrade()));
  }
}

void TFormVeskCompCrossingDataEditor::FillSteelSizes() {
  // A material may hold hundreds of sizes: the hourglass while they are listed.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // Override cursors are stacked, so each one set needs one restore. The guard does this on
  // leaving the function, after the grades have been filled too.
  const auto restore = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
  cbSteelSizes->clear();
  SteelMaterialClass* m = ChosenItem<SteelMaterialClass>(cbSteelMaterials);
  const bool preferred = veskSystemData() && veskSystemData()->systemData.ShowPreferredDimensions;
  for (int i = 1; m && p_Data && i <= m->numberOfSizes(); ++i) {
    SteelMaterialSizeClass* s = m->GetSize(i);
    // With the preferred filter on, the data's own size is still listed, or its selection would be
    // lost. Of three sizes where only the third is preferred and the second is in use, the second
    // and third appear.
    if (!preferred || s->preference() || s == p_Data->steelMaterialSize()) {
      cbSteelSizes->addItem(s->name(), QVariant::fromValue(CrossingItem(s)));
      cbSteelSizes->setItemData(cbSteelSizes->count() - 1, s->preference(), VeskPreferredItemRole);
    }
  }
  if (p_Data) SelectItem(cbSteelSizes, CrossingItem(p_Data->steelMaterialSize()));
  FillSteelGrades();
}

// Goes by the size held in the data, not by the one selected in the list, so a new size has to be
// stored before this runs. Grades that are not set for the size are left out.
void TFormVeskCompCrossingDataEditor::FillSteelGrades() {
  cbSteelGrades->clear();
  SteelMaterialSizeClass* s = p_Data ? p_Data->steelMaterialSize() : nullptr;
  for (int i = 1; s && i <= s->numberOfGrades(); ++i)
    if (SteelMaterialGradeClass* g = s->GetGrade(i); g && g->isSet())
      cbSteelGrades->addItem(g->name(), QVariant::fromValue(CrossingItem(g)));
  if (p_Data) SelectItem(cbSteelGrades, CrossingItem(p_Data->steelMaterialGrade()));
}

// Brings everything except the material, size and grade lists in line with p_Data, so handlers
// call it after they have stored a change and refilled those lists. Without data the timber panel
// is shown with its controls disabled.
void TFormVeskCompCrossingDataEditor::FillValues() {
  const bool has = p_Data != nullptr;
  const bool user = has && p_Data->useModulas();
  const bool timber = has && p_Data->spanMaterialType() == smt_Timber;
  TimberPanel->setVisible(!has || timber);
  SteelPanel->setVisible(has && !timber);
  SetRadioButtonSilently(rbTimber, timber);
  SetRadioButtonSilently(rbSteel, has && !timber);
  SetCheckBoxSilently(chbUseModulas, user ? Qt::Checked : Qt::Unchecked);
  ShowNumbers();
  ebIxx->setText(QString::number(has ? p_Data->Ixx() : 0.0, 'f', 2));
  if (ShowsStiffness()) {
    lbModulas->setText(QStringLiteral("EIxx"));
    lbModulasUnit->setText(QStringLiteral("x10^6(kN.mm^2)"));
  } else {
    lbModulas->setText(!user && !timber && has ? QStringLiteral("Youngs modulas") : QStringLiteral("Modulas"));
    lbModulasUnit->setText(QStringLiteral("MPa"));
  }
  // user is true only when there is data, so the pointer is not followed when null.
  ShowEditErrorState(ebModulas, user && p_Data->YMod() <= 0, veskSystemData());
  const int location = has ? cbLocation->findData(int(p_Data->locationType())) : -1;
  cbLocation->setCurrentIndex(location);
  for (QWidget* w : {static_cast<QWidget*>(rbTimber), static_cast<QWidget*>(rbSteel),
                     static_cast<QWidget*>(cbTimberMaterials), static_cast<QWidget*>(cbTimberGrades),
                     static_cast<QWidget*>(cbSteelMaterials), static_cast<QWidget*>(cbSteelSizes),
                     static_cast<QWidget*>(cbSteelGrades)})
    w->setEnabled(has && !user);
  // A library material's modulus can be read but not typed over, while with the user's own modulus
  // the box opens and the material controls above are disabled.
  SetEditReadOnly(ebModulas, !user);
  TimberMaterialClass* chosen = has ? p_Data->timberMaterial() : nullptr;
  // Depth and width show for the user's own modulus and for timber that is not manufactured. Steel
  // with a library material shows Ixx instead, and a manufactured timber shows neither, as its
  // EIxx stands in the modulus box. Steel with the user's modulus gets depth and width and loses
  // the Ixx row.
  const bool depthRow = user || (timber && chosen && !chosen->manufactured());
  for (QWidget* w : DepthWidthRow) w->setVisible(depthRow);
  for (QWidget* w : IxxRow) w->setVisible(has && !user && !timber);
}

// The callers have made sure that p_Data is not null. Only the material of the current kind is
// tested, and one that is present is kept, so going back to a kind does not replace it here.
void TFormVeskCompCrossingDataEditor::ApplyDefaultMaterialWhenMissing() {
  const bool missing = p_Data->spanMaterialType() == smt_Timber ? !p_Data->timberMaterial() : !p_Data->steelMaterial();
  if (!missing) return;
  p_Data->UpdateDefaultMaterialData(veskSystemData());
  p_Data->FixUp();
}

void TFormVeskCompCrossingDataEditor::rbClick() {
  if (!p_Data) return;
  // The kind is stored first because the default is chosen, and the panels are shown, by what the
  // data holds.
  p_Data->setSpanMaterialType(rbTimber->isChecked() ? smt_Timber : smt_Steel);
  ApplyDefaultMaterialWhenMissing();
  FillMaterialLists();
  FillValues();
}

void TFormVeskCompCrossingDataEditor::chbUseModulasClick() {
  if (!p_Data) return;
  p_Data->setUseModulas(chbUseModulas->isChecked());
  // Once the user's modulus is given up, the library material counts again, so there has to be
  // one. Ticking the box needs no material and leaves the lists as they are.
  if (!p_Data->useModulas()) {
    ApplyDefaultMaterialWhenMissing();
    FillMaterialLists();
  }
  FillValues();
}

void TFormVeskCompCrossingDataEditor::cbLocationChange() {
  // The index is tested because -1 stands for no location, and its empty data would convert to 0.
  if (p_Data && cbLocation->currentIndex() >= 0)
    p_Data->setLocationType(CrossingLocationTypeSet(cbLocation->currentData().toInt()));
}

// The material is stored before the grades are filled, because FillTimberGrades selects whatever
// code or grade the data holds at that moment.
void TFormVeskCompCrossingDataEditor::cbTimberMaterialsChange() {
  if (!p_Data) return;
  p_Data->setTimberMaterial(ChosenTimber());
  FillTimberGrades();
  FillValues();
}

void TFormVeskCompCrossingDataEditor::cbTimberGradesChange() {
  TimberMaterialClass* m = ChosenTimber();
  if (!p_Data || !m) return;
  // The selected material decides the class to cast to, just as it decided what FillTimberGrades
  // stored. A code read as a grade would be undefined behaviour.
  if (m->manufactured())
    p_Data->setManufacturedCode(ChosenItem<ManufacturedCodeClass>(cbTimberGrades));
  else
    p_Data->setTimberGrade(ChosenItem<TimberGradeClass>(cbTimberGrades));
  FillValues();
}

void TFormVeskCompCrossingDataEditor::cbSteelMaterialsChange() {
  if (!p_Data) return;
  p_Data->setSteelMaterial(ChosenItem<SteelMaterialClass>(cbSteelMaterials));
  FillSteelSizes();
  FillValues();
}

// The sizes are filled again after a choice, not just the grades. With the preferred filter on, a
// size that was listed only because it was in use drops out once another is chosen.
void TFormVeskCompCrossingDataEditor::cbSteelSizesChange() {
  if (!p_Data) return;
  p_Data->setSteelMaterialSize(ChosenItem<SteelMaterialSizeClass>(cbSteelSizes));
  FillSteelSizes();
  FillValues();
}

void TFormVeskCompCrossingDataEditor::cbSteelGradesChange() {
  if (!p_Data) return;
  p_Data->setSteelMaterialGrade(ChosenItem<SteelMaterialGradeClass>(cbSteelGrades));
  FillValues();
}

void TFormVeskCompCrossingDataEditor::btnResetClick() {
  if (!p_Data) return;
  p_Data->SetDefaults();
  FillValues();
  ignoreValidate = false;
}

// The prefix is handed to the validation to name what is being edited. A frame member goes first;
// a crossing on a span uses the span's name, while a facia passes over the span and uses the
// member's mark. If none applies, the prefix stays empty.
void TFormVeskCompCrossingDataEditor::ActionOKExecute() {
  if (!p_Data) return;
  const VeskCompSectionTarget& t = target();
  QString prefix;
  if (t.frameMember)
    prefix = QStringLiteral("Member ") + t.frameMember->markName();
  else if (p_IsCrossing && t.span)
    prefix = t.span->name();
  else if (t.member)
    prefix = QStringLiteral("Member ") + t.member->markName();
  // The check holds prefix by reference, so it has to run before this method returns and must not
  // be kept for later.
  AcceptAfterCheck([this, &prefix] { return p_Data->ValidateAllData(this, veskSystemData(), prefix, true); });
}

// The mode comes from the hand-over and is set before InitialiseData, so the controls are built
// for the right kind of data. The member argument is not used. The result is true when the dialog
// was accepted and false when it was closed in another way.
bool RunCompCrossingDataEditor(const VeskCompDialogHost& host, VeskCompMemberClass*) {
  TFormVeskCompCrossingDataEditor dialog(host.owner);
  dialog.setIsCrossing(CompSectionHandOver().isCrossing);
  dialog.InitialiseData(host.job, host.model, host.settings);
  return dialog.exec() == QDialog::Accepted;
}
