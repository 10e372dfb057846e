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
  SizeChanged();
}

void TFrameVeskDefaultSteelMaterialEditor::SizeChanged() {
  FillGradeList(cbGrade, SelectedItem<SteelMaterialSizeClass>(cbSize),
                p_DefaultMaterial ? p_DefaultMaterial->materialGradeName() : QString());
}

void TFrameVeskDefaultSteelMaterialEditor::SaveData() {
  if (!p_DefaultMaterial || !steelMaterial()) return;
  p_DefaultMaterial->setMaterialName(cbMaterial->currentText());
  p_DefaultMaterial->setMaterialSizeName(cbSize->currentText());
  p_DefaultMaterial->setMaterialGradeName(cbGrade->currentText());
}
