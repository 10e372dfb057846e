#include "VeskDefaultSteelMaterialEditor.h"

#include <QGridLayout>

#include "SteelMaterial.h"
#include "SteelMaterialGrade.h"
#include "SteelMaterialSize.h"
#include "VeskCompMaterialLists.h"
#include "VeskMaterialCollection.h"
#include "VeskMaterialSystemData.h"
#include "VeskSteelMaterialCollection.h"
#include "VeskSystemData.h"

TFrameVeskDefaultSteelMaterialEditor::TFrameVeskDefaultSteelMaterialEditor(QWidget* parent)
    : TFrameVeskBaseEmptyEditor(parent) {
  p_Layout = new QGridLayout(this);
  cbMaterial = new QComboBox(this);
  cbMaterial->setObjectName(QStringLiteral("cbMaterial"));
  edType = new QLineEdit(this);
  edType->setReadOnly(true);
  edType->setEnabled(false);
  cbSize = new QComboBox(this);
  cbSize->setObjectName(QStringLiteral("cbSize"));
  cbSize->setToolTip(QStringLiteral("Select steel size"));
  cbGrade = new QComboBox(this);
  cbGrade->setObjectName(QStringLiteral("cbGrade"));
  cbGrade->setToolTip(QStringLiteral("Select a grade"));
  const std::pair<const char*, QWidget*> rows[] = {
      {"Material names", cbMaterial}, {"Type", edType}, {"Size", cbSize}, {"Grade", cbGrade}};
  int r = 0;
  for (const auto& [caption, control] : rows) {
    p_Layout->addWidget(new QLabel(QString::fromLatin1(caption), this), r, 0);
    p_Layout->addWidget(control, r++, 1);
  }
  p_Layout->setColumnStretch(1, 1);
  connect(cbMaterial, &QComboBox::currentIndexChanged, this, [this] {
    if (!MuteChangeEvents) MaterialChanged();
  });
  connect(cbSize, &QComboBox::currentIndexChanged, this, [this] {
    if (!MuteChangeEvents) SizeChanged();
  });
}

SteelMaterialClass* TFrameVeskDefaultSteelMaterialEditor::steelMaterial() const {
  return SelectedItem<SteelMaterialClass>(cbMaterial);
}

void TFrameVeskDefaultSteelMaterialEditor::RefreshControls() {
  TFrameVeskBaseEmptyEditor::RefreshControls();
  MuteChangeEvents = true;
  VeskSystemDataClass* s = veskSystemData();
  DrawAsLibraryList(cbSize, s);
  p_DefaultMaterial = SteelDefaultOf(s ? s->materialSystemData() : nullptr, defaultType);
  VeskMaterialCollectionClass* libraries = JobMaterialCollection(veskModel());
  const VeskSteelMaterialCollectionClass* steel = libraries ? libraries->steelCollection() : nullptr;
  p_Library = steel;
  const DefaultMaterialTypeSet kind = defaultType;
  FillMaterialList(
      cbMaterial, steel, p_DefaultMaterial ? p_DefaultMaterial->materialName() : QString(),
      [kind](const SteelMaterialClass& m) { return SteelTypeSuits(kind, m.typeOfSteel()); }, true);
  MaterialChanged();
  MuteChangeEvents = false;
}

void TFrameVeskDefaultSteelMaterialEditor::MaterialChanged() {
  const SteelMaterialClass* material = steelMaterial();
  edType->setText(material ? SteelTypeLongName(material->typeOfSteel()) : QString());
  FillSizeList(cbSize, material, p_DefaultMaterial ? p_DefaultMaterial->materialSizeName() : QString());
  ShowKeptName(cbSize, KeepsStoredSize() ? p_DefaultMaterial->materialSizeName() : QString(), true);
  SizeChanged();
}

void TFrameVeskDefaultSteelMaterialEditor::SizeChanged() {
  const auto* size = SelectedItem<SteelMaterialSizeClass>(cbSize);
  FillGradeList(cbGrade, size, p_DefaultMaterial ? p_DefaultMaterial->materialGradeName() : QString());
  ShowKeptName(cbGrade, KeepsStoredGrade() ? p_DefaultMaterial->materialGradeName() : QString(), size != nullptr);
}

bool TFrameVeskDefaultSteelMaterialEditor::ShowsStoredMaterial() const {
  const SteelMaterialClass* material = steelMaterial();
  return p_DefaultMaterial && material && p_Library &&
         p_Library->GetMaterialByName(p_DefaultMaterial->materialName()) == material;
}

// The stored size the library lacks is kept while its material is shown
// and no other size is chosen: an OK for another change must not empty it.
bool TFrameVeskDefaultSteelMaterialEditor::KeepsStoredSize() const {
  return cbSize->currentIndex() < 0 && ShowsStoredMaterial();
}

bool TFrameVeskDefaultSteelMaterialEditor::KeepsStoredGrade() const {
  if (cbGrade->currentIndex() >= 0 || !ShowsStoredMaterial()) return false;
  const auto* size = SelectedItem<SteelMaterialSizeClass>(cbSize);
  return size ? steelMaterial()->GetSizeByName(p_DefaultMaterial->materialSizeName()) == size : true;
}

void TFrameVeskDefaultSteelMaterialEditor::ShowKeptName(QComboBox* box, const QString& kept, bool missing) {
  const QSignalBlocker block(box);
  const int index = box->currentIndex();
  box->setPlaceholderText(kept.isEmpty() || !missing ? kept
                                                     : QStringLiteral("\"%1\" is not in the steel library").arg(kept));
  // Clearing the text of a list without a selection selects its first item.
  box->setCurrentIndex(index);
}

void TFrameVeskDefaultSteelMaterialEditor::SaveData() {
  if (!p_DefaultMaterial || !steelMaterial()) return;
  const bool keepSize = KeepsStoredSize(), keepGrade = KeepsStoredGrade();
  p_DefaultMaterial->setMaterialName(cbMaterial->currentText());
  if (!keepSize) p_DefaultMaterial->setMaterialSizeName(cbSize->currentText());
  if (!keepGrade) p_DefaultMaterial->setMaterialGradeName(cbGrade->currentText());
}
