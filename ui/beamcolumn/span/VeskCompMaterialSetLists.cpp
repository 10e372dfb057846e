#include "VeskCompMaterialSetLists.h"

#include <QComboBox>
#include <QLabel>

#include "ManufacturedCode.h"
#include "SteelMaterial.h"
#include "SteelMaterialGrade.h"
#include "SteelMaterialSize.h"
#include "TimberGrade.h"
#include "TimberMaterial.h"
#include "VeskColor.h"
#include "VeskCommonMaterialSet.h"
#include "VeskEditControls.h"
#include "VeskMaterialCollection.h"
#include "VeskSteelMaterialCollection.h"
#include "VeskSystemData.h"
#include "VeskTimberMaterialCollection.h"

namespace {
template <class T>
T* ChosenSetItem(const QComboBox* box) {
  return !box || box->currentIndex() < 0 ? nullptr : static_cast<T*>(box->currentData().value<void*>());
}
void AddSetItem(QComboBox* box, const QString& name, const void* p) {
  box->addItem(name, QVariant::fromValue(const_cast<void*>(p)));
}
void SelectSetItem(QComboBox* box, const void* p) {
  box->setCurrentIndex(p ? box->findData(QVariant::fromValue(const_cast<void*>(p))) : -1);
}
}  // namespace

void VeskCompMaterialSetLists::Prepare() {
  if (libraries && settings) libraries->SortMaterials(settings->systemData.DisplayMaterialInOrder);
  if (settings)
    for (QComboBox* box : {steelSizes, steelGrades, timberGrades})
      if (box) box->setItemDelegate(new TVeskComboItemDelegate(box, TColorToQColor(settings->systemData.NonPreferredSizeColor)));
}

void VeskCompMaterialSetLists::FillMaterials() {
  if (timberMaterials) {
    timberMaterials->clear();
    VeskTimberMaterialCollectionClass* timber = libraries ? libraries->timberCollection() : nullptr;
    for (int i = 1; timber && i <= timber->numberOfMaterials(); ++i)
      if (TimberMaterialClass* m = timber->GetMaterial(i); m && (!timberListed || timberListed(m->typeOfTimber())))
        AddSetItem(timberMaterials, m->name(), m);
    SelectSetItem(timberMaterials, data ? data->timberMaterial() : nullptr);
    FillTimberGrades();
  }
  if (steelMaterials) {
    steelMaterials->clear();
    VeskSteelMaterialCollectionClass* steel = libraries ? libraries->steelCollection() : nullptr;
    for (int i = 1; steel && i <= steel->numberOfMaterials(); ++i)
      if (SteelMaterialClass* m = steel->GetMaterial(i); m && (!steelListed || steelListed(m->typeOfSteel())))
        AddSetItem(steelMaterials, m->name(), m);
    SelectSetItem(steelMaterials, data ? data->steelMaterial() : nullptr);
    FillSteelSizes();
  }
}

bool VeskCompMaterialSetLists::chosenTimberManufactured() const {
  const TimberMaterialClass* m = ChosenSetItem<TimberMaterialClass>(timberMaterials);
  return m && m->manufactured();
}

void VeskCompMaterialSetLists::FillTimberGrades() {
  if (!timberGrades) return;
  timberGrades->clear();
  TimberMaterialClass* m = ChosenSetItem<TimberMaterialClass>(timberMaterials);
  if (timberGradeCaption)
    timberGradeCaption->setText(m && m->manufactured() ? QStringLiteral("Code") : QStringLiteral("Grade"));
  if (!m || !data) return;
  if (m->manufactured()) {
    for (int i = 1; i <= m->numberOfCodes(); ++i) AddSetItem(timberGrades, m->GetCode(i)->name(), m->GetCode(i));
    SelectSetItem(timberGrades, data->manufacturedCode());
  } else {
    for (int i = 1; i <= m->numberOfGrades(); ++i)
      if (TimberGradeClass* g = m->GetGrade(i); g->useInGrade() == m->useInGrade()) AddSetItem(timberGrades, g->name(), g);
    SelectSetItem(timberGrades, data->timberGrade());
  }
}

void VeskCompMaterialSetLists::FillSteelSizes() {
  if (!steelSizes) return;
  steelSizes->clear();
  SteelMaterialClass* m = ChosenSetItem<SteelMaterialClass>(steelMaterials);
  const bool preferred = settings && settings->systemData.ShowPreferredDimensions;
  for (int i = 1; m && data && i <= m->numberOfSizes(); ++i) {
    SteelMaterialSizeClass* s = m->GetSize(i);
    if (!preferred || s->preference() || s == data->steelMaterialSize()) {
      AddSetItem(steelSizes, s->name(), s);
      steelSizes->setItemData(steelSizes->count() - 1, s->preference(), VeskPreferredItemRole);
    }
  }
  SelectSetItem(steelSizes, data ? data->steelMaterialSize() : nullptr);
  FillSteelGrades();
}

void VeskCompMaterialSetLists::FillSteelGrades() {
  if (!steelGrades) return;
  steelGrades->clear();
  SteelMaterialSizeClass* s = data ? data->steelMaterialSize() : nullptr;
  for (int i = 1; s && i <= s->numberOfGrades(); ++i)
    if (SteelMaterialGradeClass* g = s->GetGrade(i); g && g->isSet()) AddSetItem(steelGrades, g->name(), g);
  SelectSetItem(steelGrades, data ? data->steelMaterialGrade() : nullptr);
}

void VeskCompMaterialSetLists::SteelMaterialChosen() {
  if (!data) return;
  data->setSteelMaterial(ChosenSetItem<SteelMaterialClass>(steelMaterials));
  FillSteelSizes();
}

void VeskCompMaterialSetLists::SteelSizeChosen() {
  if (!data) return;
  data->setSteelMaterialSize(ChosenSetItem<SteelMaterialSizeClass>(steelSizes));
  FillSteelSizes();
}

void VeskCompMaterialSetLists::SteelGradeChosen() {
  if (data) data->setSteelMaterialGrade(ChosenSetItem<SteelMaterialGradeClass>(steelGrades));
}

void VeskCompMaterialSetLists::TimberMaterialChosen() {
  if (!data) return;
  data->setTimberMaterial(ChosenSetItem<TimberMaterialClass>(timberMaterials));
  FillTimberGrades();
}

void VeskCompMaterialSetLists::TimberGradeChosen() {
  TimberMaterialClass* m = ChosenSetItem<TimberMaterialClass>(timberMaterials);
  if (!data || !m) return;
  if (m->manufactured())
    data->setManufacturedCode(ChosenSetItem<ManufacturedCodeClass>(timberGrades));
  else
    data->setTimberGrade(ChosenSetItem<TimberGradeClass>(timberGrades));
}

void VeskCompMaterialSetLists::ApplyDefaultWhenMissing() {
  if (!data) return;
  const bool missing = data->spanMaterialType() == smt_Timber ? !data->timberMaterial() : !data->steelMaterial();
  if (!missing) return;
  data->UpdateDefaultMaterialData(settings);
  data->FixUp();
}
