/*
 * Shows the data of a connection mark, one joint at a time, in a tab added to the general details
 * form. The constructor builds the fields empty; RefreshData fills the joint list and ChooseJoint
 * answers a pick from it, and both end in ShowJoint, which writes the values. The column belongs
 * to the member and the rest to the joint, so ShowJoint fills the column even when there is no
 * joint. The one thing written back to the member is which joint is current. The helpers in the
 * namespace turn types into names and pages.
 */
#include "ZoziRuvururMemberDetailsViewer.h"

#include <QFormLayout>
#include <QVBoxLayout>

#include "ColumnHaunchSteelData.h"
#include "ColumnSteelData.h"
#include "ConnectInputEditorRules.h"
#include "RafterCapPlateData.h"
#include "RafterHaunchSteelData.h"
#include "RafterSteelData.h"
#include "CapPlateData.h"
#include "VeskDetailsValues.h"
#include "ZoziRuvururJoint.h"
#include "ZoziRuvururMember.h"

namespace connect_details {

QString Decimals(double value, int decimals) { return QString::number(value, 'f', decimals); }

QString ConnectionTypeName(ConnectionTypeSet type) {
  switch (type) {
    case ct_EndPlate: return QStringLiteral("End plate");
    case ct_Cleat: return QStringLiteral("Cleat");
    case ct_Welded: return QStringLiteral("Welded");
  }
  // Reached by a value outside the three types, which then shows as an empty field.
  return {};
}

QString SupportMaterialName(SupportMaterialTypeSet type) {
  // Indexed by the number of the type, so the order must follow the enum: 0 is None, 7 is Steel
  // and 12 is Concrete 50MPA. A new type needs its name at the same position.
  static const char* const names[] = {"None",          "Timber SD1",     "Timber SD2",     "Timber SD3",
                                      "Timber SD4",    "Timber SD5",     "Timber SD6",     "Steel",
                                      "Concrete 20MPA", "Concrete 25MPA", "Concrete 30MPA", "Concrete 40MPA",
                                      "Concrete 50MPA"};
  // The cast turns a negative number into a very large one, so the single test below rejects
  // values on both sides of the table.
  const auto i = std::size_t(type);
  return i < std::size(names) ? QLatin1String(names[i]) : QString();
}

// The page of the support values: timber (1 to 6), steel (7), concrete
// (8 to 12); none for no support.
int SupportPage(SupportMaterialTypeSet type) {
  // The results are positions in pcSupportData and must match the order in which the constructor
  // adds its pages: Timber SD3 gives 0, Steel gives 1 and Concrete 25MPA gives 2.
  if (type >= spmt_TimberSD1 && type <= spmt_TimberSD6) return 0;
  if (type == spmt_Steel) return 1;
  if (type >= spmt_Concrete20 && type <= spmt_Concrete50) return 2;
  return -1;
}

// A tab holding a "Design" and a "Material" page.
QTabWidget* DesignAndMaterial(QWidget* tab, QFormLayout*& design, QWidget*& materialPage, QFormLayout*& material) {
  // Hands the two forms and the material page back through its reference parameters. The caller
  // needs the material page itself, to grey it as a whole when the material is not to be chosen
  // here.
  auto* layout = new QVBoxLayout(tab);
  auto* pages = new QTabWidget(tab);
  layout->addWidget(pages);
  auto* designPage = new QWidget(pages);
  design = new QFormLayout(designPage);
  pages->addTab(designPage, QStringLiteral("Design"));
  materialPage = new QWidget(pages);
  material = new QFormLayout(materialPage);
  pages->addTab(materialPage, QStringLiteral("Material"));
  return pages;
}

}  // namespace connect_details

TFormZoziRuvururMemberDetailsViewer::TFormZoziRuvururMemberDetailsViewer(QWidget* parent)
    : TFormVeskMemberDetailsViewer(parent) {
  using namespace connect_details;
  setObjectName(QStringLiteral("FormZoziRuvururMemberDetailsViewer"));
  setWindowTitle(QStringLiteral("Vesk connect Mark details"));
  tsData = AddModuleTab(QStringLiteral("Data"));
  auto* data = new QVBoxLayout(tsData);
  auto* head = new QFormLayout;
  cbJoint = new QComboBox(tsData);
  cbJoint->setObjectName(QStringLiteral("cbJoint"));
  head->addRow(QStringLiteral("Member joint"), cbJoint);
  data->addLayout(head);
  // p_Filling holds this back while RefreshData fills the list, so that only a change outside that
  // filling selects a joint.
  connect(cbJoint, &QComboBox::currentIndexChanged, this, [this](int index) {
    if (!p_Filling) ChooseJoint(index);
  });
  pcJoint = new QTabWidget(tsData);
  data->addWidget(pcJoint, 1);

  tsDesign = new QWidget(pcJoint);
  auto* design = new QFormLayout(tsDesign);
  ebJointType = AddShownValue(design, QStringLiteral("Joint type"));
  ebConnectionType = AddShownValue(design, QStringLiteral("Connection type"));
  ebPositionType = AddShownValue(design, QStringLiteral("Position type"));
  ebSuppMaterialType = AddShownValue(design, QStringLiteral("Supp material type"));
  pcSupportData = new QStackedWidget(tsDesign);
  // One page for each result of SupportPage, in the same order: timber, steel, concrete. The
  // fields are members, so ShowJoint can fill them whichever page is in front.
  for (int page = 0; page < 3; ++page) {
    auto* w = new QWidget(pcSupportData);
    auto* form = new QFormLayout(w);
    form->setContentsMargins(0, 0, 0, 0);
    if (page == 0) ebTimberThicknes = AddShownValue(form, QStringLiteral("Thicknes (mm)"));
    if (page == 1) ebSteelThicknes = AddShownValue(form, QStringLiteral("Thicknes (mm)"));
    if (page == 2) {
      ebConcreteFc = AddShownValue(form, QStringLiteral("f'c (MPa)"));
      ebEmbedment = AddShownValue(form, QStringLiteral("Embedment (mm)"));
    }
    pcSupportData->addWidget(w);
  }
  design->addRow(pcSupportData);
  pcJoint->addTab(tsDesign, QStringLiteral("Design"));

  tsColumn = new QWidget(pcJoint);
  QFormLayout *columnDesign = nullptr, *columnMaterial = nullptr;
  DesignAndMaterial(tsColumn, columnDesign, tsColumnMaterial, columnMaterial);
  ebColumnLength = AddShownValue(columnDesign, QStringLiteral("Length"));
  ebTopCropAngle = AddShownValue(columnDesign, QStringLiteral(" Top "));
  chbTopFromLeft = AddShownTick(columnDesign, QStringLiteral("From left"));
  ebBottomCropAngle = AddShownValue(columnDesign, QStringLiteral(" Bottom "));
  chbBottomFromLeft = AddShownTick(columnDesign, QStringLiteral("From left"));
  chbColumnHaunch = AddShownTick(columnDesign, QStringLiteral("Apply haunch"));
  ebColumnMaterial = AddShownValue(columnMaterial, QStringLiteral("Material"));
  ebColumnSize = AddShownValue(columnMaterial, QStringLiteral("Size"));
  ebColumnGrade = AddShownValue(columnMaterial, QStringLiteral("Grade"));
  // The title stays blank until ShowJoint sets it from the column's description; the rafter tab
  // below works the same way.
  pcJoint->addTab(tsColumn, QString());

  tsRafter = new QWidget(pcJoint);
  QFormLayout *rafterDesign = nullptr, *rafterMaterial = nullptr;
  DesignAndMaterial(tsRafter, rafterDesign, tsRafterMaterial, rafterMaterial);
  ebRafterLength = AddShownValue(rafterDesign, QStringLiteral("Length"));
  ebRafterDistance = AddShownValue(rafterDesign, QStringLiteral("Distance"));
  ebRafterSetBack = AddShownValue(rafterDesign, QStringLiteral("Setback"));
  ebRafterAngle = AddShownValue(rafterDesign, QStringLiteral("Angle"));
  chbRafterHaunch = AddShownTick(rafterDesign, QStringLiteral("Apply haunch"));
  chbCapPlate = AddShownTick(rafterDesign, QStringLiteral("Apply cap plate"));
  chbCapPlateWeldToColumn = AddShownTick(rafterDesign, QStringLiteral("Weld cap plate to column"));
  chbCapPlateWeldToRafter = AddShownTick(rafterDesign, QStringLiteral("Weld cap plate to rafter"));
  ebRafterMaterial = AddShownValue(rafterMaterial, QStringLiteral("Material"));
  ebRafterSize = AddShownValue(rafterMaterial, QStringLiteral("Size"));
  ebRafterGrade = AddShownValue(rafterMaterial, QStringLiteral("Grade"));
  pcJoint->addTab(tsRafter, QString());
}

void TFormZoziRuvururMemberDetailsViewer::RefreshData() {
  TFormVeskMemberDetailsViewer::RefreshData();
  auto* m = dynamic_cast<ZoziRuvururMemberClass*>(veskMember());
  if (!m) return;
  ZoziRuvururJointClass* current = m->currentConnectJoint();
  // With no current joint the first one is shown, but the member is not told: only ChooseJoint
  // sets the current joint. A member without joints leaves current null, which ShowJoint accepts.
  if (!current && m->numberOfConnectJoints() > 0) current = m->GetConnectJoint(1);
  // Clearing the list and adding the first entry both change the combo box's index and so send its
  // signal. Without the flag, a member whose third joint is current would have its first joint
  // made current as soon as the list is filled.
  p_Filling = true;
  cbJoint->clear();
  for (int i = 1; i <= m->numberOfConnectJoints(); ++i) cbJoint->addItem(m->GetConnectJoint(i)->name());
  // Joints count from 1 and the entries from 0, so the third joint selects entry 2. The joint is
  // found by pointer, so joints with equal names are told apart.
  for (int i = 1; i <= m->numberOfConnectJoints(); ++i)
    if (m->GetConnectJoint(i) == current) cbJoint->setCurrentIndex(i - 1);
  p_Filling = false;
  // Called directly, because the handler of the list was held back during the filling.
  ShowJoint(*m, current);
}

void TFormZoziRuvururMemberDetailsViewer::ChooseJoint(int index) {
  auto* m = dynamic_cast<ZoziRuvururMemberClass*>(veskMember());
  // Entry 2 of the list asks for joint 3. A null answer ends the method, and the fields keep what
  // they showed.
  ZoziRuvururJointClass* joint = m ? m->GetConnectJoint(index + 1) : nullptr;
  if (!joint) return;
  m->setCurrentConnectJoint(joint);
  ShowJoint(*m, joint);
}

void TFormZoziRuvururMemberDetailsViewer::ShowJoint(ZoziRuvururMemberClass& m, ZoziRuvururJointClass* j) {
  using namespace connect_details;
  // Without a joint the whole set of pages is hidden, so the joint values left over from an
  // earlier member are not seen.
  pcJoint->setVisible(j != nullptr);
  const ColumnSteelDataClass* column = m.columnSteelData();
  // The tab is looked up by its widget, so the titles stay right if the tabs are put in another
  // order.
  const int columnTab = pcJoint->indexOf(tsColumn);
  pcJoint->setTabText(columnTab, column->description());
  ebColumnLength->setText(Decimals(column->columnLength(), 0));
  ebTopCropAngle->setText(Decimals(column->topCropAngle(), 2));
  chbTopFromLeft->setChecked(column->topCropFromLeft());
  ebBottomCropAngle->setText(Decimals(column->bottomCropAngle(), 2));
  chbBottomFromLeft->setChecked(column->bottomCropFromLeft());
  // The casts are needed because the two fields have different types and a braced list in a loop
  // must have one. The angle and its side are greyed together when no crop applies, but still show
  // the stored values.
  for (QWidget* w : {static_cast<QWidget*>(ebTopCropAngle), static_cast<QWidget*>(chbTopFromLeft)})
    w->setEnabled(column->applyTopCropAngle());
  for (QWidget* w : {static_cast<QWidget*>(ebBottomCropAngle), static_cast<QWidget*>(chbBottomFromLeft)})
    w->setEnabled(column->applyBottomCropAngle());
  ebColumnMaterial->setText(column->materialName());
  ebColumnSize->setText(column->materialSizeName());
  ebColumnGrade->setText(column->materialGradeName());
  // The page is greyed when the column's section is set to come from the other module, and the
  // names on it remain readable.
  tsColumnMaterial->setEnabled(!m.useCompForColumn());
  // Everything below reads from the joint, so this test has to stay ahead of it.
  if (!j) return;

  ebJointType->setText(ConnectJointTypeName(j->jointType()));
  ebConnectionType->setText(ConnectionTypeName(j->connectionType()));
  ebPositionType->setText(ConnectPositionTypeName(j, j->positionType()));
  const SupportMaterialTypeSet support = j->suppMaterialType();
  ebSuppMaterialType->setText(SupportMaterialName(support));
  const int page = SupportPage(support);
  // Page -1, for no support or an unknown type, hides the stack and leaves its index as it was.
  pcSupportData->setVisible(page >= 0);
  if (page >= 0) pcSupportData->setCurrentIndex(page);
  // All four values are written whichever page is in front, so no page keeps figures from the
  // joint shown before.
  ebTimberThicknes->setText(Decimals(j->timberThicknes(), 1));
  ebSteelThicknes->setText(Decimals(j->steelThicknes(), 1));
  ebConcreteFc->setText(Decimals(j->concreteFc(), 2));
  ebEmbedment->setText(Decimals(j->embedment(), 1));
  // Only a simple joint has its support values enabled; other joint types show them greyed.
  pcSupportData->setEnabled(j->jointType() == jt_Simple);
  chbColumnHaunch->setChecked(j->columnHaunchSteelData()->applyHaunch());
  // The tick and its enabling are separate: a haunch that is stored but cannot apply here shows as
  // ticked and greyed.
  chbColumnHaunch->setEnabled(j->canApplyColumnHaunch());

  const RafterSteelDataClass* rafter = j->rafterSteelData();
  pcJoint->setTabText(pcJoint->indexOf(tsRafter), rafter->description());
  ebRafterLength->setText(Decimals(rafter->rafterLength(), 0));
  ebRafterDistance->setText(Decimals(rafter->rafterDistance(), 0));
  ebRafterSetBack->setText(Decimals(rafter->rafterSetBack(), 0));
  // The setback is enabled only for a joint that needs a cleat.
  ebRafterSetBack->setEnabled(j->needCleat());
  ebRafterAngle->setText(Decimals(rafter->rafterAngle(), 2));
  chbRafterHaunch->setChecked(j->rafterHaunchSteelData()->applyHaunch());
  chbRafterHaunch->setEnabled(j->canApplyRafterHaunch());
  const RafterCapPlateDataClass* cap = j->rafterCapPlateData();
  chbCapPlate->setChecked(cap->toApply());
  chbCapPlateWeldToColumn->setChecked(cap->columnData()->weldTo());
  chbCapPlateWeldToRafter->setChecked(cap->rafterData()->weldTo());
  // The weld ticks keep showing their stored state when there is no cap plate, but are greyed,
  // since they matter only together with the plate.
  chbCapPlateWeldToColumn->setEnabled(cap->toApply());
  chbCapPlateWeldToRafter->setEnabled(cap->toApply());
  ebRafterMaterial->setText(rafter->materialName());
  ebRafterSize->setText(rafter->materialSizeName());
  ebRafterGrade->setText(rafter->materialGradeName());
  tsRafterMaterial->setEnabled(!j->useCompForRafter());
}

void RegisterZoziRuvururMemberDetailsViewer() {
  // The key must equal the module's name, as used for its window. The form is created with plain
  // new and handed to the caller; as usual in Qt, a parent that is given deletes it.
  RegisterMemberDetailsViewer(QStringLiteral("ZOZIruvurur"),
                              [](QWidget* parent) { return new TFormZoziRuvururMemberDetailsViewer(parent); });
}
