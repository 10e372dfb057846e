#include "VeskCompSupportMaterialEditor.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>

#include "ConcreteMaterialGrade.h"
#include "SteelSupportGrade.h"
#include "TimberGrade.h"
#include "TimberMaterial.h"
#include "VeskCompCurrentParts.h"
#include "VeskCompListItems.h"
#include "VeskCompEditorsCommand.h"
#include "VeskCompInputEditor.h"
#include "VeskCompMember.h"
#include "VeskCompModel.h"
#include "VeskCompSupport.h"
#include "VeskCompSupportDialogs.h"
#include "VeskCompSupportMaterial.h"
#include "VeskConcreteMaterialCollection.h"
#include "VeskEditControls.h"
#include "VeskEditorsCommand.h"
#include "VeskMaterialCollection.h"
#include "VeskModel.h"
#include "VeskSteelMaterialCollection.h"
#include "VeskSystemData.h"
#include "VeskTimberMaterialCollection.h"

namespace {
const QString SupportGradeHint = QStringLiteral("Grade of the supporting member.");
}  // namespace

TFormVeskCompSupportMaterialEditor::TFormVeskCompSupportMaterialEditor(QWidget* parent)
    : TFormVeskCompSectionDataEditor(parent) {
  setObjectName(QStringLiteral("VeskCompSupportMaterialEditor"));
  setWindowTitle(QStringLiteral("Support material editor"));
  helpKeyword = QStringLiteral("Support_Material");
  auto* layout = new QVBoxLayout(PanelMain);
  auto* radios = new QHBoxLayout;
  rbTimber = new QRadioButton(QStringLiteral("Timber"), PanelMain);
  rbSteel = new QRadioButton(QStringLiteral("Steel"), PanelMain);
  rbConcrete = new QRadioButton(QStringLiteral("Concrete"), PanelMain);
  rbTimber->setObjectName(QStringLiteral("rbTimber"));
  rbSteel->setObjectName(QStringLiteral("rbSteel"));
  rbConcrete->setObjectName(QStringLiteral("rbConcrete"));
  for (QRadioButton* r : {rbTimber, rbSteel, rbConcrete}) radios->addWidget(r);
  radios->addStretch();
  layout->addLayout(radios);

  pcMaterial = new QStackedWidget(PanelMain);
  pcMaterial->setObjectName(QStringLiteral("pcMaterial"));
  tsTimber = new QWidget(pcMaterial);
  auto* timber = new QGridLayout(tsTimber);
  cbMaterial = comp_list_items::MakeList(tsTimber, "cbMaterial", QStringLiteral("Material of the supporting member."), 160);
  cbTimberGrade = comp_list_items::MakeList(tsTimber, "cbTimberGrade", SupportGradeHint, 160);
  cbOrientation = comp_list_items::MakeList(tsTimber, "cbOrientation",
                       QStringLiteral("Orientation of the supporting member. (Load applied 'Parallel' or "
                                      "'Perpendicular' grain direction of support material)"), 160);
  seStructuralApplication = new QSpinBox(tsTimber);
  seStructuralApplication->setObjectName(QStringLiteral("seStructuralApplication"));
  seStructuralApplication->setRange(1, 3);
  seStructuralApplication->setToolTip(
      QStringLiteral("Structural Application, refer to Table 2.5 AS1720 1997| 1=in houses, 2=in structures other "
                     "than houses, 3=in post disaster buildings."));
  const QString captions[] = {QStringLiteral("Material"), QStringLiteral("Grade"), QStringLiteral("Orientation"),
                              QStringLiteral("Structural application")};
  QWidget* controls[] = {cbMaterial, cbTimberGrade, cbOrientation, seStructuralApplication};
  for (int i = 0; i < 4; ++i) {
    timber->addWidget(new QLabel(captions[i], tsTimber), i, 0);
    timber->addWidget(controls[i], i, 1);
  }
  tsSteel = new QWidget(pcMaterial);
  auto* steel = new QGridLayout(tsSteel);
  cbSteelGrade = comp_list_items::MakeList(tsSteel, "cbSteelGrade", SupportGradeHint, 160);
  steel->addWidget(new QLabel(QStringLiteral("Grade"), tsSteel), 0, 0);
  steel->addWidget(cbSteelGrade, 0, 1);
  steel->setRowStretch(1, 1);
  tsConcrete = new QWidget(pcMaterial);
  auto* concrete = new QGridLayout(tsConcrete);
  cbConcreteGrade = comp_list_items::MakeList(tsConcrete, "cbConcreteGrade", SupportGradeHint, 160);
  concrete->addWidget(new QLabel(QStringLiteral("Grade"), tsConcrete), 0, 0);
  concrete->addWidget(cbConcreteGrade, 0, 1);
  concrete->setRowStretch(1, 1);
  pcMaterial->addWidget(tsTimber);
  pcMaterial->addWidget(tsSteel);
  pcMaterial->addWidget(tsConcrete);
  layout->addWidget(pcMaterial);

  chbApplyToAll1 = new QCheckBox(QStringLiteral("Apply to all supports"), PanelMain);
  chbApplyToAll2 = new QCheckBox(QStringLiteral("Apply to all supports"), PanelMain);
  chbApplyToAll1->setObjectName(QStringLiteral("chbApplyToAll1"));
  chbApplyToAll2->setObjectName(QStringLiteral("chbApplyToAll2"));
  layout->addWidget(chbApplyToAll1);
  layout->addWidget(chbApplyToAll2);
  layout->addStretch();

  connect(rbTimber, &QRadioButton::clicked, this, [this] { rbTimberClick(); });
  connect(rbSteel, &QRadioButton::clicked, this, [this] { rbSteelClick(); });
  connect(rbConcrete, &QRadioButton::clicked, this, [this] { rbConcreteClick(); });
  connect(cbMaterial, &QComboBox::activated, this, [this] { cbMaterialChange(); });
  connect(cbTimberGrade, &QComboBox::activated, this, [this] { cbTimberGradeChange(); });
  connect(cbSteelGrade, &QComboBox::activated, this, [this] { cbSteelGradeChange(); });
  connect(cbConcreteGrade, &QComboBox::activated, this, [this] { cbConcreteGradeChange(); });
  connect(cbOrientation, &QComboBox::activated, this, [this] { cbOrientationChange(); });
  connect(seStructuralApplication, &QSpinBox::editingFinished, this, [this] { seStructuralApplicationExit(); });
  resize(360, 300);
}

void TFormVeskCompSupportMaterialEditor::setVeskModel(IVeskJobModel* model) {
  TFormVeskCompSectionDataEditor::setVeskModel(model);
  VeskCompMemberClass* member = target().member;
  p_Support = member ? CompCurrentParts().currentMemberSupport(*member) : nullptr;
}

VeskCompSupportMaterialClass* TFormVeskCompSupportMaterialEditor::material() const {
  return p_Support ? p_Support->material() : nullptr;
}

VeskMaterialCollectionClass* TFormVeskCompSupportMaterialEditor::Libraries() const {
  auto* job = dynamic_cast<VeskModelClass*>(veskModel());
  return job ? job->materialLibraries() : nullptr;
}

bool TFormVeskCompSupportMaterialEditor::TimberListed(TimberType kind) {
  return kind == GLB || kind == LVL || kind == RT || kind == SST;
}

QList<TimberMaterialClass*> TFormVeskCompSupportMaterialEditor::TimberMaterials(
    const VeskMaterialCollectionClass* libraries) {
  QList<TimberMaterialClass*> list;
  VeskTimberMaterialCollectionClass* timber = libraries ? libraries->timberCollection() : nullptr;
  for (int i = 1; timber && i <= timber->numberOfMaterials(); ++i)
    if (TimberMaterialClass* m = timber->GetMaterial(i); m && TimberListed(m->typeOfTimber())) list << m;
  std::stable_sort(list.begin(), list.end(), [](const TimberMaterialClass* a, const TimberMaterialClass* b) {
    return QString::compare(a->name(), b->name(), Qt::CaseInsensitive) < 0;
  });
  return list;
}

QList<TimberGradeClass*> TFormVeskCompSupportMaterialEditor::TimberGrades(const TimberMaterialClass* material) {
  QList<TimberGradeClass*> list;
  for (int i = 1; material && i <= material->numberOfGrades(); ++i)
    if (TimberGradeClass* g = material->GetGrade(i); g && g->useInGrade() == material->useInGrade()) list << g;
  return list;
}

int TFormVeskCompSupportMaterialEditor::ApplyToAll(VeskCompMemberClass& member, const VeskCompSupportClass& support,
                                                   bool xSet, bool ownAxis, bool otherAxis) {
  int changed = 0;
  auto copyTo = [&](bool x) {
    for (int i = 1; i <= member.GetNumberOfMemberXYSupports(x); ++i)
      if (VeskCompMemberSupportClass* s = member.GetMemberXYSupport(x, i); s && s != &support) {
        support.PasteMaterialPropertiesTo(s);
        s->FixUp();
        ++changed;
      }
  };
  if (ownAxis) copyTo(xSet);
  if (otherAxis && !member.applySameSpan()) copyTo(!xSet);
  return changed;
}

void TFormVeskCompSupportMaterialEditor::InitialiseControls() {
  TFormVeskCompSectionDataEditor::InitialiseControls();
  TakeSnapshot(urest_CompMemberSupport);
  VeskCompSupportMaterialClass* m = material();
  const SpanMaterialTypeSet type = m ? m->materialType() : smt_Timber;
  SetRadioButtonSilently(rbTimber, type == smt_Timber);
  SetRadioButtonSilently(rbSteel, type == smt_Steel);
  SetRadioButtonSilently(rbConcrete, type == smt_Concrete);
  ShowPage();
  {
    const QSignalBlocker block(seStructuralApplication);
    seStructuralApplication->setValue(m ? m->structuralApplication() : 1);
  }
  if (VeskMaterialCollectionClass* libraries = Libraries(); libraries && veskSystemData())
    libraries->SortMaterials(veskSystemData()->systemData.DisplayMaterialInOrder);
  FillTimberMaterials();
  cbOrientation->clear();
  cbOrientation->addItem(QStringLiteral("Parallel"), int(sot_Parallel));
  cbOrientation->addItem(QStringLiteral("Perpendicular"), int(sot_Perpendicular));
  {
    const QSignalBlocker block(cbOrientation);
    cbOrientation->setCurrentIndex(m ? cbOrientation->findData(int(m->orientationType())) : -1);
  }
  chbApplyToAll1->setChecked(false);
  chbApplyToAll2->setChecked(false);
  VeskCompMemberClass* member = target().member;
  if (member && member->applySameSpan()) {
    chbApplyToAll1->setText(QStringLiteral("Apply to all supports"));
    chbApplyToAll2->hide();
  } else {
    chbApplyToAll1->setText(xSet ? QStringLiteral("Apply to all X supports") : QStringLiteral("Apply to all Y supports"));
    chbApplyToAll2->setText(xSet ? QStringLiteral("Apply to all Y supports") : QStringLiteral("Apply to all X supports"));
    chbApplyToAll2->show();
  }
  FillSteelGrades();
  FillConcreteGrades();
  btnOK->setEnabled(m != nullptr);
  PanelMain->setEnabled(m != nullptr);
}

void TFormVeskCompSupportMaterialEditor::ShowPage() {
  QWidget* page = rbSteel->isChecked() ? tsSteel : rbConcrete->isChecked() ? tsConcrete : tsTimber;
  pcMaterial->setCurrentWidget(page);
}

void TFormVeskCompSupportMaterialEditor::FillTimberMaterials() {
  cbMaterial->clear();
  VeskCompSupportMaterialClass* m = material();
  if (m && rbTimber->isChecked()) {
    const bool blocked = cbMaterial->blockSignals(true);
    for (TimberMaterialClass* t : TimberMaterials(Libraries())) cbMaterial->addItem(t->name(), comp_list_items::Item(t));
    cbMaterial->blockSignals(blocked);
    comp_list_items::Select(cbMaterial, m->timberMaterial());
  }
  FillTimberGrades();
}

void TFormVeskCompSupportMaterialEditor::FillTimberGrades() {
  cbTimberGrade->clear();
  VeskCompSupportMaterialClass* m = material();
  TimberMaterialClass* t = comp_list_items::Chosen<TimberMaterialClass>(cbMaterial);
  if (!m || !t) return;
  const bool blocked = cbTimberGrade->blockSignals(true);
  for (TimberGradeClass* g : TimberGrades(t)) cbTimberGrade->addItem(g->name(), comp_list_items::Item(g));
  cbTimberGrade->blockSignals(blocked);
  comp_list_items::Select(cbTimberGrade, m->timberGrade());
}

void TFormVeskCompSupportMaterialEditor::FillSteelGrades() {
  cbSteelGrade->clear();
  VeskCompSupportMaterialClass* m = material();
  VeskMaterialCollectionClass* libraries = Libraries();
  VeskSteelMaterialCollectionClass* steel = libraries ? libraries->steelCollection() : nullptr;
  if (!m || !steel) return;
  const bool blocked = cbSteelGrade->blockSignals(true);
  for (int i = 1; i <= steel->numberOfSupportGrades(); ++i)
    if (SteelSupportGradeClass* g = steel->GetSupportGrade(i)) cbSteelGrade->addItem(g->name(), comp_list_items::Item(g));
  cbSteelGrade->blockSignals(blocked);
  comp_list_items::Select(cbSteelGrade, m->steelGrade());
}

void TFormVeskCompSupportMaterialEditor::FillConcreteGrades() {
  cbConcreteGrade->clear();
  VeskCompSupportMaterialClass* m = material();
  VeskMaterialCollectionClass* libraries = Libraries();
  VeskConcreteMaterialCollectionClass* concrete = libraries ? libraries->concreteCollection() : nullptr;
  if (!m || !concrete) return;
  const bool blocked = cbConcreteGrade->blockSignals(true);
  for (int i = 1; i <= concrete->numberOfSupportGrades(); ++i)
    if (ConcreteMaterialGradeClass* g = concrete->GetSupportGrade(i))
      cbConcreteGrade->addItem(g->name(), comp_list_items::Item(g));
  cbConcreteGrade->blockSignals(blocked);
  comp_list_items::Select(cbConcreteGrade, m->concreteGrade());
}

void TFormVeskCompSupportMaterialEditor::rbTimberClick() {
  if (VeskCompSupportMaterialClass* m = material()) m->setMaterialType(smt_Timber);
  FillTimberMaterials();
  ShowPage();
}

void TFormVeskCompSupportMaterialEditor::rbSteelClick() {
  if (VeskCompSupportMaterialClass* m = material()) m->setMaterialType(smt_Steel);
  FillSteelGrades();
  ShowPage();
}

void TFormVeskCompSupportMaterialEditor::rbConcreteClick() {
  if (VeskCompSupportMaterialClass* m = material()) m->setMaterialType(smt_Concrete);
  FillConcreteGrades();
  ShowPage();
}

void TFormVeskCompSupportMaterialEditor::cbMaterialChange() {
  VeskCompSupportMaterialClass* m = material();
  if (TimberMaterialClass* t = comp_list_items::Chosen<TimberMaterialClass>(cbMaterial); m && t) m->setTimberMaterial(t);
  FillTimberGrades();
}

void TFormVeskCompSupportMaterialEditor::cbTimberGradeChange() {
  VeskCompSupportMaterialClass* m = material();
  if (TimberGradeClass* g = comp_list_items::Chosen<TimberGradeClass>(cbTimberGrade); m && g) m->setTimberGrade(g);
}

void TFormVeskCompSupportMaterialEditor::cbSteelGradeChange() {
  VeskCompSupportMaterialClass* m = material();
  if (SteelSupportGradeClass* g = comp_list_items::Chosen<SteelSupportGradeClass>(cbSteelGrade); m && g) m->setSteelGrade(g);
}

void TFormVeskCompSupportMaterialEditor::cbConcreteGradeChange() {
  VeskCompSupportMaterialClass* m = material();
  if (ConcreteMaterialGradeClass* g = comp_list_items::Chosen<ConcreteMaterialGradeClass>(cbConcreteGrade); m && g) m->setConcreteGrade(g);
}

void TFormVeskCompSupportMaterialEditor::cbOrientationChange() {
  VeskCompSupportMaterialClass* m = material();
  if (m && cbOrientation->currentIndex() >= 0)
    m->setOrientationType(SupportOrientationTypeSet(cbOrientation->currentData().toInt()));
}

void TFormVeskCompSupportMaterialEditor::seStructuralApplicationExit() {
  if (VeskCompSupportMaterialClass* m = material()) m->setStructuralApplication(seStructuralApplication->value());
}

void TFormVeskCompSupportMaterialEditor::ActionOKExecute() {
  seStructuralApplicationExit();
  // The copies belong to the one step OK records.
  if (p_Support && target().member)
    ApplyToAll(*target().member, *p_Support, xSet, applyToAll1(), applyToAll2());
  accept();
}

bool RunCompSupportMaterialEditor(TFrameVeskCompInputEditor& editor, VeskCompMemberClass* mark) {
  if (!mark) return false;
  const VeskCompSupportClass* support = CompCurrentParts().currentMemberSupport(*mark);
  TFormVeskCompSupportMaterialEditor dialog(&editor);
  dialog.xSet = support ? support->onXAxis() : mark->currentAxis() == lat_XAxis;
  dialog.recordOnModuleStack = !VeskCompInnerSupportDialog::active();
  dialog.InitialiseData(editor.veskJob(), editor.jobModel(), editor.settings());
  return dialog.exec() == QDialog::Accepted;
}
