/*
 * Builds the dialog for one hole of a member and keeps its controls and the hole in step. The
 * constructor makes the widgets and their handlers. InitialiseControls then takes a snapshot and
 * loads the hole, which must be set by that time. Handlers write each change straight into the
 * hole, then refill the lists that depend on it or call ApplyEnabling, so the hole and not the
 * widgets is the source for what is shown and enabled. Material lists are filled from the model's
 * libraries, with each item carrying the address of the library object it names.
 */
#include "VeskCompMemberHolePropertiesEditor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QRadioButton>
#include <QShowEvent>
#include <QSpinBox>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "Dimension.h"
#include "ManufacturedCode.h"
#include "SteelMaterial.h"
#include "SteelMaterialGrade.h"
#include "SteelMaterialSize.h"
#include "TimberGrade.h"
#include "TimberMaterial.h"
#include "VeskCompEditorsCommand.h"
#include "VeskCompCurrentParts.h"
#include "VeskCompHoleEditRules.h"
#include "VeskCompHoleReinforcement.h"
#include "VeskCompMember.h"
#include "VeskCompMemberHole.h"
#include "VeskDimensionsCollection.h"
#include "VeskHoleReinforcementSteelData.h"
#include "VeskHoleReinforcementTimberData.h"
#include "VeskMaterialCollection.h"
#include "VeskModel.h"
#include "VeskSteelMaterialCollection.h"
#include "VeskSystemData.h"
#include "VeskTimberMaterialCollection.h"

namespace {
using R = VeskCompHoleEditRules;

// The object behind the chosen item, or null when nothing is chosen. The address comes back as a
// plain void pointer with no type check, so T must be the type that was put into this box when it
// was last filled.
template <class T>
T* HoleListChosen(const QComboBox* box) {
  return box->currentIndex() < 0 ? nullptr : static_cast<T*>(box->currentData().value<void*>());
}
// Stores the address alone: the list does not own the object, which has to outlive the item. The
// const is cast away because the variant holds a void*, not to let the object be changed.
void AddHoleListItem(QComboBox* box, const QString& name, const void* p) {
  box->addItem(name, QVariant::fromValue(const_cast<void*>(p)));
}
// Selects by address, not by text. A null pointer, or an object that the list's filter left out,
// gives index -1 and a blank box. The activated signal comes from the user's choice alone, so
// selecting here does not run the handlers that write to the hole.
void SelectHoleListItem(QComboBox* box, const void* p) {
  box->setCurrentIndex(p ? box->findData(QVariant::fromValue(const_cast<void*>(p))) : -1);
}
// Lays out one captioned list: caption in column 0, box across columns 1 and 2. The label is
// handed back where the caption is later reworded or hidden, as for the timber grade, depth and
// width.
QComboBox* MakeHoleList(QWidget* parent, QGridLayout* grid, int row, const QString& name, const QString& caption,
                    QLabel** label = nullptr, const QString& hint = QString()) {
  auto* l = new QLabel(caption, parent);
  auto* box = new QComboBox(parent);
  box->setObjectName(name);
  if (!hint.isEmpty()) box->setToolTip(hint);
  grid->addWidget(l, row, 0);
  grid->addWidget(box, row, 1, 1, 2);
  if (label) *label = l;
  return box;
}
// Unit and caption are widgets of their own, so they have to be hidden together with the box or
// they would be left standing beside a gap.
void ShowHoleRow(QLineEdit* e, bool shown) {
  e->setVisible(shown);
  UnitLabelOf(e)->setVisible(shown);
  CaptionLabelOf(e)->setVisible(shown);
}
void EnableHoleRow(QLineEdit* e, bool enabled) {
  e->setEnabled(enabled);
  UnitLabelOf(e)->setEnabled(enabled);
  CaptionLabelOf(e)->setEnabled(enabled);
}
// Timber the reinforcement may be made of: glulam, LVL, plywood, sawn.
bool ReinforcementTimber(TimberType t) { return t == GLB || t == LVL || t == PWB || t == SST; }
}  // namespace

// No hole is known yet while this runs. The handlers therefore read memberHole when they are
// called and do nothing to it while it is null.
TFormVeskCompMemberHolePropertiesEditor::TFormVeskCompMemberHolePropertiesEditor(QWidget* parent)
    : TFormVeskCompSectionDataEditor(parent) {
  setObjectName(QStringLiteral("FormVeskCompMemberHolePropertiesEditor"));
  helpKeyword = QStringLiteral("Holes_In_Webs");
  auto* main = new QVBoxLayout(PanelMain);
  auto* top = new QGridLayout;
  main->addLayout(top);
  ebPositionX = MakeUnitBox(PanelMain, top, 0, 0, QStringLiteral("ebPositionX"), QStringLiteral("Position X"), QStringLiteral("mm"));
  ebPositionY = MakeUnitBox(PanelMain, top, 1, 0, QStringLiteral("ebPositionY"), QStringLiteral("Position Y"), QStringLiteral("mm"));
  ebDepth = MakeUnitBox(PanelMain, top, 2, 0, QStringLiteral("ebDepth"), QStringLiteral("Depth"), QStringLiteral("mm"));
  ebWidth = MakeUnitBox(PanelMain, top, 3, 0, QStringLiteral("ebWidth"), QStringLiteral("Width"), QStringLiteral("mm"));
  chbRoundCorner = new QCheckBox(QStringLiteral("Round corner"), PanelMain);
  chbRoundCorner->setObjectName(QStringLiteral("chbRoundCorner"));
  top->addWidget(chbRoundCorner, 4, 0, 1, 3);
  ebCornerRadius = MakeUnitBox(PanelMain, top, 5, 0, QStringLiteral("ebCornerRadius"), QStringLiteral("Corner radius"), QStringLiteral("mm"));

  // The page order is fixed by InitialiseControls, which selects 0 for a hole along X, 1 along Y
  // and 2 along Z. The blank page for Y has to stay, or the Z page would move to index 1.
  pcHoleType = new QStackedWidget(PanelMain);
  pcHoleType->setObjectName(QStringLiteral("pcHoleType"));
  main->addWidget(pcHoleType);
  auto* pageX = new QWidget(pcHoleType);
  auto* gx = new QGridLayout(pageX);
  ebLocation = MakeUnitBox(pageX, gx, 0, 0, QStringLiteral("ebLocation"), QStringLiteral("Location"), QStringLiteral("mm"));
  ebLength = MakeUnitBox(pageX, gx, 1, 0, QStringLiteral("ebLength"), QStringLiteral("Length"), QStringLiteral("mm"));
  gx->addWidget(new QLabel(QStringLiteral("Segments"), pageX), 2, 0);
  sebSegments = new QSpinBox(pageX);
  sebSegments->setObjectName(QStringLiteral("sebSegments"));
  // The spin box clamps what it is given, so no count outside 1 to 8 reaches setSegments from
  // here.
  sebSegments->setRange(1, 8);
  gx->addWidget(sebSegments, 2, 1);
  chbApplyTaper = new QCheckBox(QStringLiteral("Apply taper"), pageX);
  chbApplyTaper->setObjectName(QStringLiteral("chbApplyTaper"));
  gx->addWidget(chbApplyTaper, 3, 0, 1, 3);
  gx->setRowStretch(4, 1);
  pcHoleType->addWidget(pageX);
  pcHoleType->addWidget(new QWidget(pcHoleType));  // along Y: nothing more
  auto* pageZ = new QWidget(pcHoleType);
  auto* gz = new QGridLayout(pageZ);
  chbApplyReinforcement = new QCheckBox(QStringLiteral("Apply reinforcement"), pageZ);
  chbApplyReinforcement->setObjectName(QStringLiteral("chbApplyReinforcement"));
  gz->addWidget(chbApplyReinforcement, 0, 0, 1, 3);
  rbTimber = new QRadioButton(QStringLiteral("Timber"), pageZ);
  rbTimber->setObjectName(QStringLiteral("rbTimber"));
  rbSteel = new QRadioButton(QStringLiteral("Steel"), pageZ);
  rbSteel->setObjectName(QStringLiteral("rbSteel"));
  gz->addWidget(rbTimber, 1, 0);
  gz->addWidget(rbSteel, 1, 1);
  // ShowReinforcement selects these pages by number: timber must be added first (0) and steel
  // second (1).
  pcMaterial = new QStackedWidget(pageZ);
  pcMaterial->setObjectName(QStringLiteral("pcMaterial"));
  gz->addWidget(pcMaterial, 2, 0, 1, 3);
  auto* timberPage = new QWidget(pcMaterial);
  auto* gt = new QGridLayout(timberPage);
  cbTimberMaterial = MakeHoleList(timberPage, gt, 0, QStringLiteral("cbTimberMaterial"), QStringLiteral("Material"));
  cbTimberGrade = MakeHoleList(timberPage, gt, 1, QStringLiteral("cbTimberGrade"), QStringLiteral("Grade"), &lbTimberGrade);
  cbTimberDepth = MakeHoleList(timberPage, gt, 2, QStringLiteral("cbTimberDepth"), QStringLiteral("Depth"), &lbTimberDepth,
                           QStringLiteral("Select a depth"));
  cbTimberWidth = MakeHoleList(timberPage, gt, 3, QStringLiteral("cbTimberWidth"), QStringLiteral(" Width "), &lbTimberWidth,
                           QStringLiteral("Select a width"));
  pcMaterial->addWidget(timberPage);
  auto* steelPage = new QWidget(pcMaterial);
  auto* gs = new QGridLayout(steelPage);
  cbSteelMaterial = MakeHoleList(steelPage, gs, 0, QStringLiteral("cbSteelMaterial"), QStringLiteral("Material"));
  cbSteelSize = MakeHoleList(steelPage, gs, 1, QStringLiteral("cbSteelSize"), QStringLiteral("Size"), nullptr,
                         QStringLiteral("Select steel size"));
  cbSteelGrade = MakeHoleList(steelPage, gs, 2, QStringLiteral("cbSteelGrade"), QStringLiteral("Grade"), nullptr,
                          QStringLiteral("Select a grade"));
  pcMaterial->addWidget(steelPage);
  chbApplyPenetration = new QCheckBox(QStringLiteral("Apply penetration"), pageZ);
  chbApplyPenetration->setObjectName(QStringLiteral("chbApplyPenetration"));
  gz->addWidget(chbApplyPenetration, 3, 0, 1, 3);
  cbFaceType = MakeHoleList(pageZ, gz, 4, QStringLiteral("cbFaceType"), QStringLiteral("Face type"));
  cbExtentType = MakeHoleList(pageZ, gz, 5, QStringLiteral("cbExtentType"), QStringLiteral("Extent type"));
  ebExtension = MakeUnitBox(pageZ, gz, 6, 0, QStringLiteral("ebExtension"), QStringLiteral("Extension"), QStringLiteral("mm"));
  cbConnectionType = MakeHoleList(pageZ, gz, 7, QStringLiteral("cbConnectionType"), QStringLiteral("Connection type"));
  pcHoleType->addWidget(pageZ);
  // The dialog follows its size hint and cannot be resized by hand, so it grows or shrinks as
  // ShowLabels and FillTimberChoices show or hide rows.
  layout()->setSizeConstraint(QLayout::SetFixedSize);

  // The boxes: their ranges come from the hole each time.
  auto hole = [this] { return memberHole; };
  // Ties a number box to one value of the hole: a rule for its range, a getter, a setter and the
  // decimals shown. The inner lambdas copy hole, get and set, since they are called after the
  // constructor's locals are gone. ApplyEnabling is handed over as the follow-up, because a new
  // number may change what else is enabled.
  auto add = [&](QLineEdit* e, std::function<TVeskNumberRule()> rule, std::function<double(VeskCompMemberHoleClass*)> get,
                 std::function<void(VeskCompMemberHoleClass*, double)> set, int decimals = 1) {
    AddDataNumber(
        e, std::move(rule), [hole, get] { return hole() ? get(hole()) : 0.0; },
        [hole, set](double v) {
          if (hole()) set(hole(), v);
        },
        decimals, [this] { ApplyEnabling(); });
  };
  // The rule of a box while no hole is set. Its limits are NaN rather than some number that could
  // be taken for a real bound.
  auto never = [] { return TFormVeskCompSectionDataEditor::DataRange(QString(), NAN, NAN); };
  // Wraps a rule so that it is worked out from the hole at each call. A range that depends on
  // another value, say a position's on the depth, then follows that value without the box being
  // set up again.
  auto ruleOf = [hole, never](auto f) -> std::function<TVeskNumberRule()> {
    return [hole, never, f] { return hole() ? f(*hole()) : never(); };
  };
  // The rules of Position X, Position Y and Location are also given the text as typed. These are
  // the same three boxes that are allowed fractions below.
  add(ebPositionX, ruleOf([this](const VeskCompMemberHoleClass& h) { return R::PositionXRule(h, ebPositionX->text()); }),
      [](VeskCompMemberHoleClass* h) { return h->positionX(); }, [](VeskCompMemberHoleClass* h, double v) { h->setPositionX(v); });
  add(ebPositionY, ruleOf([this](const VeskCompMemberHoleClass& h) { return R::PositionYRule(h, ebPositionY->text()); }),
      [](VeskCompMemberHoleClass* h) { return h->positionY(); }, [](VeskCompMemberHoleClass* h, double v) { h->setPositionY(v); });
  add(ebDepth, ruleOf([](const VeskCompMemberHoleClass& h) { return R::DepthRule(h); }),
      [](VeskCompMemberHoleClass* h) { return h->depth(); }, [](VeskCompMemberHoleClass* h, double v) { h->setDepth(v); });
  add(ebWidth, ruleOf([](const VeskCompMemberHoleClass& h) { return R::WidthRule(h); }),
      [](VeskCompMemberHoleClass* h) { return h->elementData.Width; }, [](VeskCompMemberHoleClass* h, double v) { h->setWidth(v); });
  add(ebCornerRadius, ruleOf([](const VeskCompMemberHoleClass& h) { return R::CornerRadiusRule(h); }),
      [](VeskCompMemberHoleClass* h) { return h->cornerRadius(); }, [](VeskCompMemberHoleClass* h, double v) { h->setCornerRadius(v); });
  add(ebLocation, ruleOf([this](const VeskCompMemberHoleClass& h) { return R::LocationRule(h, ebLocation->text()); }),
      [](VeskCompMemberHoleClass* h) { return h->location(); }, [](VeskCompMemberHoleClass* h, double v) { h->setLocation(v); });
  add(ebLength, ruleOf([](const VeskCompMemberHoleClass& h) { return R::LengthRule(h); }),
      [](VeskCompMemberHoleClass* h) { return h->length(); }, [](VeskCompMemberHoleClass* h, double v) { h->setLength(v); });
  // Positions and the start of a duct may be fractions of their length.
  for (QLineEdit* e : {ebPositionX, ebPositionY, ebLocation})
    if (NumberField* f = Field(e)) f->fractions = true;
  // The extension belongs to the reinforcement and not to the hole itself, its rule takes nothing
  // from the hole, and it is shown with 2 decimals where the other boxes have 1.
  add(ebExtension, ruleOf([](const VeskCompMemberHoleClass&) { return R::ExtensionRule(); }),
      [](VeskCompMemberHoleClass* h) { return h->reinforcement()->extension(); },
      [](VeskCompMemberHoleClass* h, double v) { h->reinforcement()->setExtension(v); }, 2);

  // Written when the box is left or Enter is pressed, not at each step of the arrows. The setValue
  // in InitialiseControls does not emit this signal, so loading a hole writes nothing back.
  connect(sebSegments, &QSpinBox::editingFinished, this, [this] {
    if (memberHole) memberHole->setSegments(sebSegments->value());
  });
  // The check boxes use clicked and not toggled: setChecked emits toggled but not clicked, so
  // showing a hole's state does not run these handlers.
  connect(chbApplyTaper, &QCheckBox::clicked, this, [this](bool on) {
    if (memberHole) memberHole->setApplyTaper(on);
    ShowLabels();
    ApplyEnabling();
  });
  connect(chbRoundCorner, &QCheckBox::clicked, this, [this](bool on) {
    if (memberHole) memberHole->setRoundCorner(on);
    ApplyEnabling();
  });
  connect(chbApplyReinforcement, &QCheckBox::clicked, this, [this](bool on) {
    if (!memberHole) return;
    VeskCompHoleReinforcementClass* r = memberHole->reinforcement();
    r->setToApply(on);
    // The first time reinforcement is switched on it may have no material, and gets the default
    // from the system settings. One that is already set is left alone, so switching off and on
    // does not replace the user's choice. This comes before ShowReinforcement, which shows what
    // the hole then holds.
    if (on && !r->hasMaterialSet()) {
      r->UpdateDefaultMaterialData(veskSystemData());
      memberHole->FixUp();
    }
    ShowReinforcement();
    ApplyEnabling();
  });
  connect(chbApplyPenetration, &QCheckBox::clicked, this, [this](bool on) {
    if (memberHole) memberHole->reinforcement()->setPenetration(on);
    ApplyEnabling();
  });
  connect(rbTimber, &QRadioButton::clicked, this, [this] { ChooseReinforcementMaterial(true); });
  connect(rbSteel, &QRadioButton::clicked, this, [this] { ChooseReinforcementMaterial(false); });
  // Steel is chosen in a chain: material, then size, then grade. Each step is written to the
  // reinforcement first and the lists after it are refilled from there; refilling first would
  // select by the old data.
  connect(cbSteelMaterial, &QComboBox::activated, this, [this] {
    if (!memberHole) return;
    memberHole->reinforcement()->steel()->setMaterial(HoleListChosen<SteelMaterialClass>(cbSteelMaterial));
    FillSteelSizes();
  });
  connect(cbSteelSize, &QComboBox::activated, this, [this] {
    if (!memberHole) return;
    memberHole->reinforcement()->steel()->setMaterialSize(HoleListChosen<SteelMaterialSizeClass>(cbSteelSize));
    // Refills the sizes too and not just the grades. A size that was listed only because it was
    // the current one drops out once another has been chosen.
    FillSteelSizes();
  });
  connect(cbSteelGrade, &QComboBox::activated, this, [this] {
    if (memberHole) memberHole->reinforcement()->steel()->setMaterialGrade(HoleListChosen<SteelMaterialGradeClass>(cbSteelGrade));
  });
  connect(cbTimberMaterial, &QComboBox::activated, this, [this] {
    if (!memberHole) return;
    memberHole->reinforcement()->timber()->setMaterial(HoleListChosen<TimberMaterialClass>(cbTimberMaterial));
    FillTimberChoices();
  });
  connect(cbTimberGrade, &QComboBox::activated, this, [this] {
    if (!memberHole) return;
    VeskHoleReinforcementTimberDataClass* t = memberHole->reinforcement()->timber();
    const TimberMaterialClass* m = HoleListChosen<TimberMaterialClass>(cbTimberMaterial);
    // This list holds codes for a manufactured material and grades for any other. The test must
    // match the one in FillTimberChoices, as the stored address does not tell which type it is.
    if (m && m->manufactured())
      t->setMaterialCode(HoleListChosen<ManufacturedCodeClass>(cbTimberGrade));
    else
      t->setMaterialGrade(HoleListChosen<TimberGradeClass>(cbTimberGrade));
  });
  connect(cbTimberDepth, &QComboBox::activated, this, [this] {
    if (memberHole) memberHole->reinforcement()->timber()->setMaterialDepth(HoleListChosen<DepthDimensionClass>(cbTimberDepth));
  });
  connect(cbTimberWidth, &QComboBox::activated, this, [this] {
    if (memberHole) memberHole->reinforcement()->timber()->setMaterialWidth(HoleListChosen<WidthDimensionClass>(cbTimberWidth));
  });
  // The item's index is cast straight to the code, the reverse of the filling in
  // InitialiseControls: choosing Both passes 2. Reordering or inserting names there would change
  // what is stored here and in the next two handlers.
  connect(cbFaceType, &QComboBox::activated, this, [this](int i) {
    if (memberHole) memberHole->reinforcement()->setFaceType(HoleReinforcementFaceTypeSet(i));
  });
  connect(cbExtentType, &QComboBox::activated, this, [this](int i) {
    if (memberHole) memberHole->reinforcement()->setExtentType(HoleReinforcementExtentTypeSet(i));
  });
  connect(cbConnectionType, &QComboBox::activated, this, [this](int i) {
    if (memberHole) memberHole->reinforcement()->setConnectionType(HoleReinforcementConnectionTypeSet(i));
  });
}

TFormVeskCompMemberHolePropertiesEditor::~TFormVeskCompMemberHolePropertiesEditor() = default;

// Loads the dialog from the hole. The order matters: the base class first, then the hole is made
// the member's current one, then the snapshot is taken before the user can change anything, and
// only then are the controls filled.
void TFormVeskCompMemberHolePropertiesEditor::InitialiseControls() {
  TFormVeskCompSectionDataEditor::InitialiseControls();
  VeskCompMemberClass* member = target().member;
  if (member && memberHole) CompCurrentParts().setCurrentMemberHole(*member, memberHole);
  // The hole editor's snapshot takes the member to the window's stack.
  TakeSnapshot(urest_CompMemberHole, false);
  // Without a hole the dialog still opens, but with OK disabled and the controls left as the
  // constructor made them.
  btnOK->setEnabled(memberHole != nullptr);
  if (!memberHole) return;
  ShowLabels();
  ShowNumbers();
  const bool blocked = chbRoundCorner->blockSignals(true);
  chbRoundCorner->setChecked(memberHole->roundCorner());
  chbRoundCorner->blockSignals(blocked);
  // Only the page of the hole's own type is loaded. The material lists are thus not filled here
  // for holes along X or Y.
  switch (memberHole->holeType()) {
    case ht_AlongX:
      sebSegments->setValue(memberHole->segments());
      chbApplyTaper->setChecked(memberHole->applyTaper());
      pcHoleType->setCurrentIndex(0);
      break;
    case ht_AlongY:
      pcHoleType->setCurrentIndex(1);
      break;
    case ht_AlongZ: {
      VeskCompHoleReinforcementClass* r = memberHole->reinforcement();
      chbApplyReinforcement->setChecked(r->toApply());
      // In code order: an item's index is its code.
      auto fill = [](QComboBox* box, const QStringList& names, int code) {
        box->clear();
        box->addItems(names);
        box->setCurrentIndex(code);
      };
      // The names must be in place before ShowReinforcement below, which sets these lists' current
      // index again; on an empty list that would select nothing.
      fill(cbFaceType, {QStringLiteral("Front"), QStringLiteral("Back"), QStringLiteral("Both")}, int(r->faceType()));
      fill(cbExtentType, {QStringLiteral("Side"), QStringLiteral("End"), QStringLiteral("Both")}, int(r->extentType()));
      fill(cbConnectionType,
           {QStringLiteral("Nailed"), QStringLiteral("Glued"), QStringLiteral("Both Nail & Glue"), QStringLiteral("Bolted")},
           int(r->connectionType()));
      ShowReinforcement();
      pcHoleType->setCurrentIndex(2);
      break;
    }
  }
  // Comes last and for all three types, because it also sets the captions and hides the rows that
  // the hole's shape does not use.
  ApplyEnabling();
}

void TFormVeskCompMemberHolePropertiesEditor::showEvent(QShowEvent* event) {
  TFormVeskCompSectionDataEditor::showEvent(event);
  if (memberHole)
    setWindowTitle(QStringLiteral("Member hole properties editor (") + memberHole->name() + QStringLiteral(")"));
  // A disabled widget cannot take the focus, and ApplyEnabling may have disabled the position
  // boxes.
  if (ebPositionX->isEnabled()) ebPositionX->setFocus(Qt::OtherFocusReason);
}

void TFormVeskCompMemberHolePropertiesEditor::ActionOKExecute() { AcceptAfterCheck({}); }

// Sets the captions and the visibility that depend on the hole. Position Y, Location and Length
// keep the captions given in the constructor. The three captions set here must be QLabels, since
// the result of the cast is used unchecked.
void TFormVeskCompMemberHolePropertiesEditor::ShowLabels() {
  if (!memberHole) return;
  const VeskCompMemberHoleClass& h = *memberHole;
  qobject_cast<QLabel*>(CaptionLabelOf(ebPositionX))->setText(R::PositionXCaption(h));
  qobject_cast<QLabel*>(CaptionLabelOf(ebDepth))->setText(R::DepthCaption(h));
  qobject_cast<QLabel*>(CaptionLabelOf(ebWidth))->setText(R::WidthCaption(h));
  ShowHoleRow(ebWidth, R::WidthShown(h));
  chbRoundCorner->setVisible(R::CornerShown(h));
  ShowHoleRow(ebCornerRadius, R::CornerShown(h));
  chbApplyTaper->setVisible(R::TaperShown(h));
}

// Takes the whole set of flags from the hole in one call and spreads it over the controls. A
// handler must therefore write its change to the hole before calling this; the state of the check
// boxes is not looked at.
void TFormVeskCompMemberHolePropertiesEditor::ApplyEnabling() {
  if (!memberHole) return;
  const R::Enabling e = R::EnablingOf(*memberHole);
  for (QLineEdit* b : {ebPositionX, ebPositionY}) EnableHoleRow(b, e.position);
  for (QLineEdit* b : {ebDepth, ebWidth}) EnableHoleRow(b, e.size);
  chbRoundCorner->setEnabled(e.roundCorner);
  EnableHoleRow(ebCornerRadius, e.cornerRadius);
  chbApplyReinforcement->setEnabled(e.reinforcement);
  rbTimber->setEnabled(e.materials);
  rbSteel->setEnabled(e.materials);
  pcMaterial->setEnabled(e.materials);
  chbApplyPenetration->setEnabled(e.penetration);
  cbFaceType->setEnabled(e.placement);
  cbExtentType->setEnabled(e.placement);
  EnableHoleRow(ebExtension, e.placement);
  // Connection type is a timber reinforcement's.
  const bool timber = memberHole->reinforcement()->materialType() == smt_Timber;
  // Needs both conditions: with placement allowed and steel chosen, face type and extent type stay
  // enabled while this list is disabled.
  cbConnectionType->setEnabled(e.placement && timber);
  ShowLabels();
}

// Switches the reinforcement between timber and steel. Each has its own data, and defaults are
// filled in only where the newly chosen one has no material yet, so they do not overwrite an
// earlier choice.
void TFormVeskCompMemberHolePropertiesEditor::ChooseReinforcementMaterial(bool timber) {
  if (!memberHole) return;
  VeskCompHoleReinforcementClass* r = memberHole->reinforcement();
  r->setMaterialType(timber ? smt_Timber : smt_Steel);
  if (timber && !r->timber()->hasMaterialSet()) {
    r->timber()->UpdateDefaultMaterialData(veskSystemData());
    memberHole->FixUp();
  } else if (!timber && !r->steel()->hasMaterialSet()) {
    r->steel()->UpdateDefaultMaterialData(veskSystemData());
    memberHole->FixUp();
  }
  ShowReinforcement();
  ApplyEnabling();
}

// Reloads all reinforcement controls from the hole. Both material pages are filled, whichever is
// in front. Within each, the material has to be selected before the dependent lists are filled,
// because those read the selected material from its box.
void TFormVeskCompMemberHolePropertiesEditor::ShowReinforcement() {
  if (!memberHole) return;
  VeskCompHoleReinforcementClass* r = memberHole->reinforcement();
  const bool timber = r->materialType() == smt_Timber;
  for (QRadioButton* b : {rbTimber, rbSteel}) b->blockSignals(true);
  rbTimber->setChecked(timber);
  rbSteel->setChecked(!timber);
  for (QRadioButton* b : {rbTimber, rbSteel}) b->blockSignals(false);
  chbApplyPenetration->setChecked(r->penetration());
  cbFaceType->setCurrentIndex(int(r->faceType()));
  cbExtentType->setCurrentIndex(int(r->extentType()));
  ShowNumbers();
  // With no model, or one of another class, libraries stays null. The loops below then do not run
  // and the lists are left empty.
  auto* job = dynamic_cast<VeskModelClass*>(veskModel());
  VeskMaterialCollectionClass* libraries = job ? job->materialLibraries() : nullptr;
  // Sorted before the loops, since the lists show materials in the order of the collection.
  if (libraries && veskSystemData()) libraries->SortMaterials(veskSystemData()->systemData.DisplayMaterialInOrder);
  cbSteelMaterial->clear();
  VeskSteelMaterialCollectionClass* steel = libraries ? libraries->steelCollection() : nullptr;
  // The collections count from 1, so the loops here and in the Fill methods run up to and
  // including the count. Materials of another steel type are left out; if the current one is among
  // them, the box shows blank.
  for (int i = 1; steel && i <= steel->numberOfMaterials(); ++i)
    if (SteelMaterialClass* m = steel->GetMaterial(i); m && m->typeOfSteel() == MSF) AddHoleListItem(cbSteelMaterial, m->name(), m);
  SelectHoleListItem(cbSteelMaterial, r->steel()->material());
  FillSteelSizes();
  cbTimberMaterial->clear();
  VeskTimberMaterialCollectionClass* timbers = libraries ? libraries->timberCollection() : nullptr;
  for (int i = 1; timbers && i <= timbers->numberOfMaterials(); ++i)
    if (TimberMaterialClass* m = timbers->GetMaterial(i); m && ReinforcementTimber(m->typeOfTimber()))
      AddHoleListItem(cbTimberMaterial, m->name(), m);
  SelectHoleListItem(cbTimberMaterial, r->timber()->material());
  cbConnectionType->setCurrentIndex(int(r->connectionType()));
  FillTimberChoices();
  pcMaterial->setCurrentIndex(timber ? 0 : 1);
}

// Needs a hole, which the callers have checked, and a selection in cbSteelMaterial. With no
// material chosen the size list stays empty.
void TFormVeskCompMemberHolePropertiesEditor::FillSteelSizes() {
  VeskHoleReinforcementSteelDataClass* data = memberHole->reinforcement()->steel();
  cbSteelSize->clear();
  const SteelMaterialClass* m = HoleListChosen<SteelMaterialClass>(cbSteelMaterial);
  const bool preferred = veskSystemData() && veskSystemData()->systemData.ShowPreferredDimensions;
  // With preferred dimensions on, a size is listed if it is preferred or is the one in use. Of
  // sizes A (preferred), B and C (not preferred) with C in use, A and C are listed. Without the
  // last test the box would show blank although a size is set.
  for (int i = 1; m && i <= m->numberOfSizes(); ++i)
    if (SteelMaterialSizeClass* s = m->GetSize(i); !preferred || s->preference() || s == data->materialSize())
      AddHoleListItem(cbSteelSize, s->name(), s);
  SelectHoleListItem(cbSteelSize, data->materialSize());
  FillSteelGrades();
}

// Goes by the size held in the data, not by the one selected in the box; the handlers have stored
// the new size before this runs. Grades that are not set are skipped, so the list can be shorter
// than numberOfGrades.
void TFormVeskCompMemberHolePropertiesEditor::FillSteelGrades() {
  VeskHoleReinforcementSteelDataClass* data = memberHole->reinforcement()->steel();
  cbSteelGrade->clear();
  SteelMaterialSizeClass* s = data->materialSize();
  for (int i = 1; s && i <= s->numberOfGrades(); ++i)
    if (SteelMaterialGradeClass* g = s->GetGrade(i); g && g->isSet()) AddHoleListItem(cbSteelGrade, g->name(), g);
  SelectHoleListItem(cbSteelGrade, data->materialGrade());
}

// Fills the lists that depend on the timber material. A manufactured material offers codes and no
// sizes; any other offers grades, depths and widths. Nothing is written to the hole: a stored
// value that is not in the new list just shows as blank.
void TFormVeskCompMemberHolePropertiesEditor::FillTimberChoices() {
  VeskHoleReinforcementTimberDataClass* data = memberHole->reinforcement()->timber();
  const TimberMaterialClass* m = HoleListChosen<TimberMaterialClass>(cbTimberMaterial);
  const bool manufactured = m && m->manufactured();
  lbTimberGrade->setText(manufactured ? QStringLiteral("Code") : QStringLiteral("Grade"));
  // Cleared in every case, also when no material is chosen. Items left over from the previous
  // material could be of the other type, code instead of grade, and would be cast wrongly when
  // chosen.
  for (QComboBox* b : {cbTimberGrade, cbTimberDepth, cbTimberWidth}) b->clear();
  if (m && manufactured) {
    for (int i = 1; i <= m->numberOfCodes(); ++i) AddHoleListItem(cbTimberGrade, m->GetCode(i)->name(), m->GetCode(i));
    SelectHoleListItem(cbTimberGrade, data->materialCode());
  } else if (m) {
    // Of the material's grades, only those with the same useInGrade as the material itself are
    // offered.
    for (int i = 1; i <= m->numberOfGrades(); ++i)
      if (TimberGradeClass* g = m->GetGrade(i); g->useInGrade() == m->useInGrade()) AddHoleListItem(cbTimberGrade, g->name(), g);
    SelectHoleListItem(cbTimberGrade, data->materialGrade());
    const bool preferred = veskSystemData() && veskSystemData()->systemData.ShowPreferredDimensions;
    // A material may have no dimensions collection; both lists then stay empty but visible. Depths
    // and widths follow the same filter as the steel sizes: all, or the preferred ones and the one
    // in use.
    if (VeskDimensionsCollectionClass* dims = m->dimensionsCollection()) {
      for (int i = 1; i <= dims->numberOfDepths(); ++i)
        if (DepthDimensionClass* d = dims->GetDepth(i); !preferred || d->preference() || d == data->materialDepth())
          AddHoleListItem(cbTimberDepth, VeskLimitText(d->size()), d);
      for (int i = 1; i <= dims->numberOfWidths(); ++i)
        if (WidthDimensionClass* w = dims->GetWidth(i); !preferred || w->preference() || w == data->materialWidth())
          AddHoleListItem(cbTimberWidth, VeskLimitText(w->size()), w);
    }
    SelectHoleListItem(cbTimberDepth, data->materialDepth());
    SelectHoleListItem(cbTimberWidth, data->materialWidth());
  }
  // Also false when no material is chosen, so depth and width are hidden then as well as for a
  // manufactured material.
  const bool sized = m && !manufactured;
  // The element type is spelled out because lists and labels are different pointer types, from
  // which none could be deduced.
  for (QWidget* w : std::initializer_list<QWidget*>{cbTimberDepth, cbTimberWidth, lbTimberDepth, lbTimberWidth})
    w->setVisible(sized);
}

// Runs the dialog modally and returns once it closes; anything but OK gives false. Edits go into
// the hole while the dialog is open, so after true the caller has no values to copy back.
bool RunCompMemberHolePropertiesEditor(QWidget* owner, VeskObjectClass* job, IVeskJobModel* model,
                                       VeskSystemDataClass* settings, VeskCompMemberHoleClass* hole) {
  TFormVeskCompMemberHolePropertiesEditor dialog(owner);
  dialog.memberHole = hole;
  dialog.InitialiseData(job, model, settings);
  return dialog.exec() == QDialog::Accepted;
}
