/*
 * Fills three dependent lists from the job's steel library and writes each pick into p_Material.
 * The material decides which sizes are listed and the size decides which grades, so a refill runs
 * in that order: materials, sizes, grades. FillSizes and FillGrades read the object rather than
 * the boxes, so a pick must be stored before they are called. setReinforcementMaterial only stores
 * the pointer; RefreshControls brings the lists up to date.
 */
#include "VeskReinforcementMaterialEditor.h"

#include <QGridLayout>
#include <QLabel>

#include "SteelMaterial.h"
#include "SteelMaterialGrade.h"
#include "SteelMaterialSize.h"
#include "VeskCompMaterialLists.h"
#include "VeskMaterialCollection.h"
#include "VeskReinforcementMaterial.h"
#include "VeskSteelMaterialCollection.h"
#include "VeskSystemData.h"

TFrameVeskReinforcementMaterialEditor::TFrameVeskReinforcementMaterialEditor(QWidget* parent)
    : TFrameVeskBaseEmptyEditor(parent) {
  p_Grid = new QGridLayout(this);
  cbMaterialList = new QComboBox(this);
  cbMaterialList->setObjectName(QStringLiteral("cbMaterialList"));
  cbSteelSizes = new QComboBox(this);
  cbSteelSizes->setObjectName(QStringLiteral("cbSteelSizes"));
  cbSteelSizes->setToolTip(QStringLiteral("Select steel size"));
  cbSteelGrade = new QComboBox(this);
  cbSteelGrade->setObjectName(QStringLiteral("cbSteelGrade"));
  cbSteelGrade->setToolTip(QStringLiteral("Select a grade"));
  // The three boxes take rows 0 to 2, so a derived frame can go on from row 3 of p_Grid.
  int row = 0;
  for (auto [caption, box] : {std::pair{"Material", cbMaterialList}, std::pair{"Size", cbSteelSizes},
                              std::pair{"Grade", cbSteelGrade}}) {
    p_Grid->addWidget(new QLabel(QString::fromLatin1(caption), this), row, 0);
    p_Grid->addWidget(box, row++, 1);
  }
  connect(cbMaterialList, &QComboBox::activated, this, [this] {
    if (!p_Material) return;
    p_Material->setMaterial(SelectedItem<SteelMaterialClass>(cbMaterialList));
    FillSizes();
    FillGrades();
  });
  // The sizes are refilled too: with only preferred sizes shown, a size that is not preferred is
  // listed just while it is the object's own, so it must drop out once another is picked.
  connect(cbSteelSizes, &QComboBox::activated, this, [this] {
    if (!p_Material) return;
    p_Material->setMaterialSize(SelectedItem<SteelMaterialSizeClass>(cbSteelSizes));
    FillSizes();
    FillGrades();
  });
  connect(cbSteelGrade, &QComboBox::activated, this, [this] {
    if (p_Material) p_Material->setMaterialGrade(SelectedItem<SteelMaterialGradeClass>(cbSteelGrade));
  });
}

void TFrameVeskReinforcementMaterialEditor::setReinforcementMaterial(VeskReinforcementMaterialClass* value) {
  p_Material = value;
}

void TFrameVeskReinforcementMaterialEditor::RefreshControls() {
  TFrameVeskBaseEmptyEditor::RefreshControls();
  VeskMaterialCollectionClass* libraries = JobMaterialCollection(veskModel());
  VeskSteelMaterialCollectionClass* steel = libraries ? libraries->steelCollection() : nullptr;
  // Sorting comes before the fill because the list takes the collection's order as it stands.
  if (steel && veskSystemData()) steel->SortMaterials(veskSystemData()->systemData.DisplayMaterialInOrder);
  {
    const QSignalBlocker block(cbMaterialList);
    cbMaterialList->clear();
    // The library counts from 1, and a null collection ends the loop at once, leaving an empty
    // list. Steels of a type other than RB are passed over.
    for (int i = 1; steel && i <= steel->numberOfMaterials(); ++i)
      if (SteelMaterialClass* m = steel->GetMaterial(i); m && m->typeOfSteel() == RB) AddListItem(cbMaterialList, m->name(), m);
    SelectListItem(cbMaterialList, p_Material ? p_Material->material() : nullptr);
  }
  FillSizes();
  FillGrades();
}

void TFrameVeskReinforcementMaterialEditor::FillSizes() {
  const QSignalBlocker block(cbSteelSizes);
  cbSteelSizes->clear();
  const SteelMaterialClass* m = p_Material ? p_Material->material() : nullptr;
  const SteelMaterialSizeClass* current = p_Material ? p_Material->materialSize() : nullptr;
  // Only preferred sizes when asked, the object's own always.
  const bool preferredOnly = veskSystemData() && veskSystemData()->systemData.ShowPreferredDimensions;
  // With preferredOnly on, a size without preference passes only through s == current; without
  // that test the object's own size would be missing from its list.
  for (int i = 1; m && i <= m->numberOfSizes(); ++i)
    if (SteelMaterialSizeClass* s = m->GetSize(i); s && (!preferredOnly || s->preference() || s == current))
      AddListItem(cbSteelSizes, s->name(), s);
  SelectListItem(cbSteelSizes, current);
  DrawAsLibraryList(cbSteelSizes, veskSystemData());
}

// Grades belong to the size, not to the material, so an object without a size gets an empty list.
// Grades that are not set are left out.
void TFrameVeskReinforcementMaterialEditor::FillGrades() {
  const QSignalBlocker block(cbSteelGrade);
  cbSteelGrade->clear();
  const SteelMaterialSizeClass* s = p_Material ? p_Material->materialSize() : nullptr;
  for (int i = 1; s && i <= s->numberOfGrades(); ++i)
    if (SteelMaterialGradeClass* g = s->GetGrade(i); g && g->isSet()) AddListItem(cbSteelGrade, g->name(), g);
  SelectListItem(cbSteelGrade, p_Material ? p_Material->materialGrade() : nullptr);
}
