/*
 * Fills combo boxes with library materials, sizes, grades or codes, each item carrying a pointer
 * to its library object, and writes the user's pick to one material set. Filling runs downwards:
 * FillMaterials leads on to the timber grades and to the steel sizes, and the sizes lead on to the
 * steel grades. The Chosen methods store first and refill after, because the refills read the set.
 * Prepare belongs before FillMaterials, since the lists take their order from the libraries it
 * sorts.
 */
#include "VeskCompMaterialSetLists.h"

#include <QComboBox>
#include <QLabel>

#include "ManufacturedCode.h"
#include "SteelMaterial.h"
#include "SteelMaterialGrade.h"
#include "SteelMaterialSize.h"
#include "TimberGrade.h"
#include "TimberMaterial.h"
#include "VeskCommonMaterialSet.h"
#include "VeskCompMaterialLists.h"
#include "VeskEditControls.h"
#include "VeskMaterialCollection.h"
#include "VeskSteelMaterialCollection.h"
#include "VeskSystemData.h"
#include "VeskTimberMaterialCollection.h"

namespace {
template <class T>
T* ChosenSetItem(const QComboBox* box) {
  return box ? SelectedItem<T>(box) : nullptr;
}
}  // namespace

void VeskCompMaterialSetLists::Prepare() {
  if (libraries && settings) libraries->SortMaterials(settings->systemData.DisplayMaterialInOrder);
  if (settings)
    for (QComboBox* box : {steelSizes, steelGrades, timberGrades})
      if (box) DrawAsLibraryList(box, settings);
}

void VeskCompMaterialSetLists::FillMaterials() {
  if (timberMaterials) {
    timberMaterials->clear();
    VeskTimberMaterialCollectionClass* timber = libraries ? libraries->timberCollection() : nullptr;
    for (int i = 1; timber && i <= timber->numberOfMaterials(); ++i)
      if (TimberMaterialClass* m = timber->GetMaterial(i); m && (!timberListed || timberListed(m->typeOfTimber())))
        AddListItem(timberMaterials, m->name(), m);
    SelectListItem(timberMaterials, data ? data->timberMaterial() : nullptr);
    FillTimberGrades();
  }
  if (steelMaterials) {
    steelMaterials->clear();
    VeskSteelMaterialCollectionClass* steel = libraries ? libraries->steelCollection() : nullptr;
    for (int i = 1; steel && i <= steel->numberOfMaterials(); ++i)
      if (SteelMaterialClass* m = steel->GetMaterial(i); m && (!steelListed || steelListed(m->typeOfSteel())))
        AddListItem(steelMaterials, m->name(), m);
    SelectListItem(steelMaterials, data ? data->steelMaterial() : nullptr);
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
  // The material comes from the box, not from the set, so the box needs its selection before the
  // grades are filled.
  TimberMaterialClass* m = ChosenSetItem<TimberMaterialClass>(timberMaterials);
  if (timberGradeCaption)
    timberGradeCaption->setText(m && m->manufactured() ? QStringLiteral("Code") : QStringLiteral("Grade"));
  if (!m || !data) return;
  // One box serves two item types: codes for a manufactured material, grades for the others.
  // TimberGradeChosen repeats this test to read the items back as the right type.
  if (m->manufactured()) {
    for (int i = 1; i <= m->numberOfCodes(); ++i) AddListItem(timberGrades, m->GetCode(i)->name(), m->GetCode(i));
    SelectListItem(timberGrades, data->manufacturedCode());
  } else {
    for (int i = 1; i <= m->numberOfGrades(); ++i)
      if (TimberGradeClass* g = m->GetGrade(i); g->useInGrade() == m->useInGrade()) AddListItem(timberGrades, g->name(), g);
    SelectListItem(timberGrades, data->timberGrade());
  }
}

void VeskCompMaterialSetLists::FillSteelSizes() {
  if (!steelSizes) return;
  steelSizes->clear();
  SteelMaterialClass* m = ChosenSetItem<SteelMaterialClass>(steelMaterials);
  const bool preferred = settings && settings->systemData.ShowPreferredDimensions;
  for (int i = 1; m && data && i <= m->numberOfSizes(); ++i) {
    SteelMaterialSizeClass* s = m->GetSize(i);
    // With sizes 10 (preferred) and 12 (not preferred), and 12 stored in the set, both are listed.
    // Once 10 is stored, the next fill leaves 12 out.
    if (!preferred || s->preference() || s == data->steelMaterialSize()) {
      AddListItem(steelSizes, s->name(), s);
      steelSizes->setItemData(steelSizes->count() - 1, s->preference(), VeskPreferredItemRole);
    }
  }
  SelectListItem(steelSizes, data ? data->steelMaterialSize() : nullptr);
  FillSteelGrades();
}

void VeskCompMaterialSetLists::FillSteelGrades() {
  if (!steelGrades) return;
  steelGrades->clear();
  // The size is read from the set and not from the size box, so a new size must be stored before
  // the grades are filled.
  SteelMaterialSizeClass* s = data ? data->steelMaterialSize() : nullptr;
  for (int i = 1; s && i <= s->numberOfGrades(); ++i)
    if (SteelMaterialGradeClass* g = s->GetGrade(i); g && g->isSet()) AddListItem(steelGrades, g->name(), g);
  SelectListItem(steelGrades, data ? data->steelMaterialGrade() : nullptr);
}

void VeskCompMaterialSetLists::SteelMaterialChosen() {
  if (!data) return;
  data->setSteelMaterial(ChosenSetItem<SteelMaterialClass>(steelMaterials));
  FillSteelSizes();
}

void VeskCompMaterialSetLists::SteelSizeChosen() {
  if (!data) return;
  data->setSteelMaterialSize(ChosenSetItem<SteelMaterialSizeClass>(steelSizes));
  // The sizes are refilled as well as the grades: while only preferred sizes are shown, the size
  // just replaced may no longer belong in the list.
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
  // This test must stay the same as the one in FillTimberGrades, or a code would be read as a
  // grade.
  if (m->manufactured())
    data->setManufacturedCode(ChosenSetItem<ManufacturedCodeClass>(timberGrades));
  else
    data->setTimberGrade(ChosenSetItem<TimberGradeClass>(timberGrades));
}

void VeskCompMaterialSetLists::ApplyDefaultWhenMissing() {
  if (!data) return;
  // A set of any type but timber is judged by its steel material. The lists are not refilled here,
  // so a default shows in them only if this runs before FillMaterials.
  const bool missing = data->spanMaterialType() == smt_Timber ? !data->timberMaterial() : !data->steelMaterial();
  if (!missing) return;
  data->UpdateDefaultMaterialData(settings);
  data->FixUp();
}
