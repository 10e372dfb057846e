/*
 * Creates a library material or edits the name and kind of an existing one, for timber, steel and
 * concrete alike. InitialiseControls fills the lists for the family in spanMaterialType and, in
 * edit mode, shows the values of veskMaterial. On OK the dialog passes its input to
 * VeskNewMaterialRules, which first checks the name and then applies the changes. Apply does not
 * check the name itself, so CheckNewMaterialName has to come first.
 */
#include "VeskCreateNewMaterial.h"

#include <QFormLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "ConcreteMaterial.h"
#include "SteelMaterial.h"
#include "TimberMaterial.h"
#include "VeskMaterial.h"
#include "VeskMaterialKinds.h"
#include "VeskMessageDialogs.h"
#include "VeskSystemData.h"

// Returns the refusal text, or an empty string for a valid name. The name is trimmed here just as
// in Apply, so the name tested is the name stored.
QString VeskNewMaterialRules::CheckNewMaterialName(const QString& text, bool editMode,
                                                   const VeskMaterialClass* edited) const {
  const QString name = text.trimmed();
  if (name.isEmpty()) return QStringLiteral("No material name has been entered");
  // In edit mode the edited material is passed along, so that keeping its own name does not count
  // as a duplicate.
  if (p_Library.MaterialNameAlreadyExists(name, editMode ? edited : nullptr))
    return QStringLiteral("The material name '") + name + QStringLiteral("' already exists.");
  return QString();
}

VeskMaterialClass* VeskNewMaterialRules::Apply(bool editMode, VeskMaterialClass* edited, const QString& text, int kind,
                                               ResidualStressTypeSet residualStress) const {
  VeskLibraryOfFamily library = p_Library;
  // Edit mode without a material also creates a new one.
  VeskMaterialClass* material = editMode && edited ? edited : library.CreateAndAddMaterial();
  if (!material) return nullptr;
  material->setName(text.trimmed());
  if (auto* t = dynamic_cast<TimberMaterialClass*>(material)) {
    // A negative kind means none was chosen and leaves the material's kind as it is; the same
    // holds for steel and concrete below.
    if (kind >= 0) t->setTypeOfTimber(TimberType(kind));
  } else if (auto* s = dynamic_cast<SteelMaterialClass*>(material)) {
    // A new material counts as of no kind: its (empty) sizes are made again.
    const SteelType before = editMode && edited ? s->typeOfSteel() : NotDef;
    if (kind >= 0) s->setTypeOfSteel(SteelType(kind));
    s->setResidualStressType(residualStress);
    // The kind from before the setter decides: renaming a material or changing only its residual
    // stress leaves its sizes alone, while a new kind has them updated.
    if (s->typeOfSteel() != before) s->UpdateSizes();
  } else if (auto* c = dynamic_cast<ConcreteMaterialClass*>(material)) {
    // Read before the setter, as for steel; ct_NotDef makes any defined kind of a new material
    // count as a change.
    const ConcreteType before = editMode && edited ? c->typeOfConcrete() : ct_NotDef;
    if (kind >= 0) c->setTypeOfConcrete(ConcreteType(kind));
    if (c->typeOfConcrete() != before) c->UpdateSizes();
  }
  return material;
}

TFormVeskCreateNewMaterial::TFormVeskCreateNewMaterial(QWidget* parent) : TFormVeskLibraryDialog(parent) {
  asksOnCancel = false;
  setFixedWidth(300);
  auto* layout = new QVBoxLayout(PanelMain);
  ebMaterialName = new QLineEdit(PanelMain);
  ebMaterialName->setObjectName(QStringLiteral("ebMaterialName"));
  cbMaterialType = new QComboBox(PanelMain);
  cbMaterialType->setObjectName(QStringLiteral("cbMaterialType"));
  cbResidualStressType = new QComboBox(PanelMain);
  cbResidualStressType->setObjectName(QStringLiteral("cbResidualStressType"));
  layout->addWidget(new QLabel(QStringLiteral("Material name"), PanelMain));
  layout->addWidget(ebMaterialName);
  layout->addWidget(new QLabel(QStringLiteral("Material type"), PanelMain));
  layout->addWidget(cbMaterialType);
  auto* residualLabel = new QLabel(QStringLiteral("Residual stress type"), PanelMain);
  residualLabel->setObjectName(QStringLiteral("lbResidualStressType"));
  layout->addWidget(residualLabel);
  layout->addWidget(cbResidualStressType);
  sbStatus->hide();
}

void TFormVeskCreateNewMaterial::InitialiseControls() {
  TFormVeskLibraryDialog::InitialiseControls();
  const bool steel = spanMaterialType == smt_Steel;
  helpKeyword = spanMaterialType == smt_Timber ? QStringLiteral("Edit_timber_name")
                : steel                         ? QStringLiteral("Material_Design_type")
                                                : QString();
  cbMaterialType->clear();
  // Each item carries its kind value as data. Position and value need not agree, so selections are
  // looked up with findData and read with currentData.
  for (const VeskMaterialKindItem& item : MaterialKindItems(spanMaterialType))
    cbMaterialType->addItem(item.description, item.value);
  cbMaterialType->setCurrentIndex(0);
  cbResidualStressType->setVisible(steel);
  // The label has no member of its own and is found by the object name given in the constructor;
  // the two strings have to stay equal.
  if (QWidget* l = findChild<QWidget*>(QStringLiteral("lbResidualStressType"))) l->setVisible(steel);
  cbResidualStressType->clear();
  // Relies on the enumerators from rst_SR to rst_HW being consecutive.
  for (int r = rst_SR; r <= rst_HW; ++r)
    cbResidualStressType->addItem(ResidualStressDescription(ResidualStressTypeSet(r)), r);
  cbResidualStressType->setCurrentIndex(0);
  const char* const create[] = {"Create new timber material", "Create new steel material",
                                "Create new concrete material"};
  const char* const edit[] = {"Edit Timber Material", "Edit Steel Material", "Edit Concrete Material"};
  // The family is the index into both arrays, so their order has to follow the enum: timber,
  // steel, concrete.
  setWindowTitle(QString::fromLatin1(editMode ? edit[spanMaterialType] : create[spanMaterialType]));
  if (editMode && veskMaterial) {
    ebMaterialName->setText(veskMaterial->name());
    // An undefined kind is not offered: no item is then selected.
    cbMaterialType->setCurrentIndex(cbMaterialType->findData(MaterialKindOf(veskMaterial)));
    // findData gives -1 for a value that is not listed; the first entry is then selected instead.
    if (auto* s = dynamic_cast<SteelMaterialClass*>(veskMaterial))
      cbResidualStressType->setCurrentIndex(std::max(0, cbResidualStressType->findData(int(s->residualStressType()))));
  }
  ebMaterialName->setFocus();
}

void TFormVeskCreateNewMaterial::ActionOKExecute() {
  const VeskNewMaterialRules rules(libraryOfFamily());
  const QString refusal = rules.CheckNewMaterialName(ebMaterialName->text(), editMode, veskMaterial);
  // A refused name leaves the dialog open with the input intact, and the library has not been
  // touched yet.
  if (!refusal.isEmpty()) {
    const VeskDimmerSettings dimmer = DimmerSettingsOf(veskSystemData());
    ShowMessageDialog(this, &dimmer, refusal, helpKeyword);
    return;
  }
  // No selection becomes -1, so a material of undefined kind can be renamed without being given a
  // kind.
  const int kind = cbMaterialType->currentIndex() >= 0 ? cbMaterialType->currentData().toInt() : -1;
  // The list is filled for the other families too, though hidden; Apply uses the value for steel
  // only.
  const auto residual = ResidualStressTypeSet(std::max(0, cbResidualStressType->currentData().toInt()));
  // veskMaterial now points to the edited or newly created material, where the caller can pick it
  // up once the dialog is accepted.
  veskMaterial = rules.Apply(editMode, veskMaterial, ebMaterialName->text(), kind, residual);
  accept();
}
