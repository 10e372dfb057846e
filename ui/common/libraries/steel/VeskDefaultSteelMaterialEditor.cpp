/*
 * Lets the user pick the library material, size and grade stored as one steel default, as a
 * cascade: the material fills the size list and the size fills the grade list. RefreshControls
 * looks up the default and the job's steel library, fills the material list with change events
 * muted and runs the cascade once by hand. A user's choice runs the same cascade from the material
 * or the size box. SaveData writes the three names back.
 */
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
  // Refilling a list can raise currentIndexChanged as well, so the flag keeps RefreshControls from
  // starting the cascade on half-filled lists.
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
  // The default may be null, as the tests on it below allow: the lists are then filled with empty
  // stored names and SaveData writes nothing.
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
  // The answer of KeepsStoredSize is worked out from the boxes, so the size list has to be
  // refilled first.
  if (p_DefaultMaterial)
    ShowKeptName(cbSize, KeepsStoredSize(), p_DefaultMaterial->materialSizeName(), QStringLiteral("steel"));
  // Called outright because the size box's handler is muted during RefreshControls; without this
  // the grades could still belong to the previous material.
  SizeChanged();
}

void TFrameVeskDefaultSteelMaterialEditor::SizeChanged() {
  FillKeptGradeList<SteelMaterialSizeClass>(cbGrade, cbSize,
                                            p_DefaultMaterial ? p_DefaultMaterial->materialGradeName() : QString(),
                                            [this] { return KeepsStoredGrade(); }, QStringLiteral("steel"));
}

// The first flag answers for the size, the second for the grade; without a default neither is
// kept.
std::pair<bool, bool> TFrameVeskDefaultSteelMaterialEditor::KeptSizeAndGradeNames() const {
  if (!p_DefaultMaterial) return {false, false};
  return KeptSizeAndGrade(p_Library, cbMaterial, cbSize, cbGrade, p_DefaultMaterial->materialName(),
                          p_DefaultMaterial->materialSizeName());
}

bool TFrameVeskDefaultSteelMaterialEditor::KeepsStoredSize() const { return KeptSizeAndGradeNames().first; }

bool TFrameVeskDefaultSteelMaterialEditor::KeepsStoredGrade() const { return KeptSizeAndGradeNames().second; }

void TFrameVeskDefaultSteelMaterialEditor::SaveData() {
  if (!p_DefaultMaterial || !steelMaterial()) return;
  // Both answers are taken before the first setter runs: they are worked out from the stored
  // names, which the setters below overwrite.
  const bool keepSize = KeepsStoredSize(), keepGrade = KeepsStoredGrade();
  p_DefaultMaterial->setMaterialName(cbMaterial->currentText());
  p_DefaultMaterial->setMaterialSizeName(NameToSave(cbSize, p_DefaultMaterial->materialSizeName(), keepSize));
  p_DefaultMaterial->setMaterialGradeName(NameToSave(cbGrade, p_DefaultMaterial->materialGradeName(), keepGrade));
}
