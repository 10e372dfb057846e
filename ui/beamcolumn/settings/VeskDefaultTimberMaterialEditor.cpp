/*
 * Edits one timber default through lists that depend on each other: the material decides the type
 * text, the grades or codes and the depths, and the widths are filled from the material and depth.
 * RefreshControls finds the default for defaultType and fills the material list, MaterialChanged
 * fills the rest, and SaveData writes the selection back. The model and defaultType have to be set
 * before RefreshControls, which reads both the library and the kind. MuteChangeEvents keeps the
 * fills from setting off the lists' own handlers.
 */
#include "VeskDefaultTimberMaterialEditor.h"

#include <QGridLayout>

#include "TimberMaterial.h"
#include "VeskCompMaterialLists.h"
#include "VeskMaterialCollection.h"
#include "VeskMaterialSystemData.h"
#include "VeskSystemData.h"
#include "VeskTimberMaterialCollection.h"

TFrameVeskDefaultTimberMaterialEditor::TFrameVeskDefaultTimberMaterialEditor(QWidget* parent)
    : TFrameVeskBaseEmptyEditor(parent) {
  auto* layout = new QGridLayout(this);
  cbMaterial = new QComboBox(this);
  cbMaterial->setObjectName(QStringLiteral("cbMaterial"));
  edType = new QLineEdit(this);
  edType->setReadOnly(true);
  edType->setEnabled(false);
  cbGrade = new QComboBox(this);
  cbGrade->setObjectName(QStringLiteral("cbGrade"));
  cbGrade->setToolTip(QStringLiteral("Select a grade"));
  cbDepth = new QComboBox(this);
  cbDepth->setObjectName(QStringLiteral("cbDepth"));
  cbDepth->setToolTip(QStringLiteral("Select a depth"));
  cbWidth = new QComboBox(this);
  cbWidth->setObjectName(QStringLiteral("cbWidth"));
  cbWidth->setToolTip(QStringLiteral("Select a width"));
  lbDepth = new QLabel(QStringLiteral("Depth"), this);
  lbWidth = new QLabel(QStringLiteral(" Width "), this);
  layout->addWidget(new QLabel(QStringLiteral("Material name"), this), 0, 0);
  layout->addWidget(cbMaterial, 0, 1);
  layout->addWidget(new QLabel(QStringLiteral("Type"), this), 1, 0);
  layout->addWidget(edType, 1, 1);
  layout->addWidget(new QLabel(QStringLiteral("Grade"), this), 2, 0);
  layout->addWidget(cbGrade, 2, 1);
  layout->addWidget(lbDepth, 3, 0);
  layout->addWidget(cbDepth, 3, 1);
  layout->addWidget(lbWidth, 4, 0);
  layout->addWidget(cbWidth, 4, 1);
  layout->setColumnStretch(1, 1);
  connect(cbMaterial, &QComboBox::currentIndexChanged, this, [this] {
    if (!MuteChangeEvents) MaterialChanged();
  });
  connect(cbDepth, &QComboBox::currentIndexChanged, this, [this] {
    const VeskSystemDataClass* s = veskSystemData();
    // Widths follow the depth only while preferred dimensions are shown. The width now selected is
    // handed to the fill as the wanted one.
    if (MuteChangeEvents || !s || !s->systemData.ShowPreferredDimensions) return;
    FillTimberWidthList(cbWidth, timberMaterial(), cbDepth, cbWidth->currentText(), s);
  });
}

TimberMaterialClass* TFrameVeskDefaultTimberMaterialEditor::timberMaterial() const {
  return SelectedItem<TimberMaterialClass>(cbMaterial);
}

void TFrameVeskDefaultTimberMaterialEditor::setVeskModel(IVeskJobModel* model) {
  TFrameVeskBaseEmptyEditor::setVeskModel(model);
  VeskMaterialCollectionClass* libraries = JobMaterialCollection(model);
  p_TimberCollection = libraries ? libraries->timberCollection() : nullptr;
}

void TFrameVeskDefaultTimberMaterialEditor::RefreshControls() {
  TFrameVeskBaseEmptyEditor::RefreshControls();
  MuteChangeEvents = true;
  const bool dimensions = TimberKindHasDimensions(defaultType);
  // Hiding affects the display only: MaterialChanged still fills the depth and width lists, and
  // SaveData still reads them.
  for (QWidget* w : std::initializer_list<QWidget*>{lbDepth, cbDepth, lbWidth, cbWidth}) w->setVisible(dimensions);
  VeskSystemDataClass* s = veskSystemData();
  DrawAsLibraryList(cbGrade, s);
  p_DefaultMaterial = TimberDefaultOf(s ? s->materialSystemData() : nullptr, defaultType);
  const DefaultMaterialTypeSet kind = defaultType;
  FillMaterialList(
      cbMaterial, p_TimberCollection, p_DefaultMaterial ? p_DefaultMaterial->materialName() : QString(),
      [kind](const TimberMaterialClass& m) { return TimberTypeSuits(kind, m.typeOfTimber()); }, true);
  // Called directly, because the list's own handler does nothing while the events are muted.
  MaterialChanged();
  MuteChangeEvents = false;
}

void TFrameVeskDefaultTimberMaterialEditor::MaterialChanged() {
  // The earlier state is put back at the end instead of plain false. Called from RefreshControls
  // the events stay muted until that method is done; called from the list's handler they are live
  // again on return.
  const bool muted = MuteChangeEvents;
  MuteChangeEvents = true;
  const TimberMaterialClass* material = timberMaterial();
  const VeskDefaultTimberMaterialClass* d = p_DefaultMaterial;
  edType->setText(material ? TimberTypeLongName(material->typeOfTimber()) : QString());
  // A manufactured material is listed by code, another by grade, both in cbGrade. With no material
  // selected the grade branch runs with a null material.
  if (material && material->manufactured())
    FillTimberCodeList(cbGrade, material, d ? d->materialCodeName() : QString());
  else
    FillTimberGradeList(cbGrade, material, d ? d->materialGradeName() : QString());
  // Has to follow the fill, since whether the stored name is kept is judged from the list as it
  // now stands.
  ShowKeptName(cbGrade, KeepsStoredGrade(), StoredGrade(), QStringLiteral("timber"));
  FillTimberDepthList(cbDepth, material, d ? d->materialDepthName() : QString(), veskSystemData());
  // Comes after the depths because the width fill takes the depth list as input.
  FillTimberWidthList(cbWidth, material, cbDepth, d ? d->materialWidthName() : QString(), veskSystemData());
  MuteChangeEvents = muted;
}

// The stored grade, or code of a manufactured material, the list offers.
QString TFrameVeskDefaultTimberMaterialEditor::StoredGrade() const {
  const TimberMaterialClass* material = timberMaterial();
  if (!p_DefaultMaterial) return QString();
  return material && material->manufactured() ? p_DefaultMaterial->materialCodeName()
                                              : p_DefaultMaterial->materialGradeName();
}

// Looks up the stored material by name and compares it with the one selected, so a stored grade is
// tied to its own material and does not follow the user to another.
bool TFrameVeskDefaultTimberMaterialEditor::KeepsStoredGrade() const {
  return p_DefaultMaterial && p_TimberCollection &&
         KeepsStoredName(cbGrade, ShowsStoredItem(cbMaterial, p_TimberCollection->GetMaterialByName(
                                                                  p_DefaultMaterial->materialName())));
}

void TFrameVeskDefaultTimberMaterialEditor::SaveData() {
  const TimberMaterialClass* material = timberMaterial();
  if (!p_DefaultMaterial || !material) return;
  // Worked out before setMaterialName below. KeepsStoredGrade goes by the stored material name, so
  // with the new name already written, a newly chosen material would pass for the stored one and
  // the old grade could be kept for it.
  const QString grade = NameToSave(cbGrade, StoredGrade(), KeepsStoredGrade());
  p_DefaultMaterial->setMaterialName(cbMaterial->currentText());
  p_DefaultMaterial->setMaterialDepthName(cbDepth->currentText());
  p_DefaultMaterial->setMaterialWidthName(cbWidth->currentText());
  // Only the field that fits the material is written; the other keeps what it held.
  if (material->manufactured())
    p_DefaultMaterial->setMaterialCodeName(grade);
  else
    p_DefaultMaterial->setMaterialGradeName(grade);
}
