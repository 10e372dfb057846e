/*
 * Resolves names and kinds into library objects for the material choices of beams and columns. A
 * search starts at an object in the job tree, climbs to its job model, takes the material
 * collection there and asks one library of it. The steps hand a null on, so callers can chain them
 * and test just the final pointer. No result is cached: a later call searches again and sees the
 * libraries as they are then.
 */
#include "VeskCompMaterialLookup.h"

#include "ConcreteMaterialGrade.h"
#include "MaterialDataSet.h"
#include "SteelMaterial.h"
#include "SteelSupportGrade.h"
#include "TimberGrade.h"
#include "TimberMaterial.h"
#include "VeskCompMemberInterfaces.h"
#include "VeskJobModelServices.h"
#include "VeskMaterialLibraries.h"
#include "VeskMaterialSystemData.h"

IVeskMaterialLibraries* FindModelMaterialCollection(const VeskObjectClass* object) {
  IVeskJobModelServices* job = FindJobModel(object);
  // The cast gives null both for a job model without a collection and for a collection that does
  // not offer the libraries interface.
  return job ? dynamic_cast<IVeskMaterialLibraries*>(job->materialCollection()) : nullptr;
}

IVeskTimberMaterialLibrary* TimberLibraryOf(const IVeskMaterialLibraries* libraries) {
  return libraries ? libraries->GetTimberMaterialLibrary() : nullptr;
}

IVeskSteelMaterialLibrary* SteelLibraryOf(const IVeskMaterialLibraries* libraries) {
  return libraries ? libraries->GetSteelMaterialLibrary() : nullptr;
}

TimberMaterialClass* FindTimberMaterialByName(const IVeskMaterialLibraries* libraries, const QString& name) {
  IVeskTimberMaterialLibrary* library = TimberLibraryOf(libraries);
  return library && !name.isEmpty() ? library->GetMaterialByName(name) : nullptr;
}

SteelMaterialClass* FindSteelMaterialByName(const IVeskMaterialLibraries* libraries, const QString& name) {
  IVeskSteelMaterialLibrary* library = SteelLibraryOf(libraries);
  return library && !name.isEmpty() ? library->GetMaterialByName(name) : nullptr;
}

namespace {

// One body serves the steel and the concrete library, whose grade classes differ: decltype takes
// the return type from GetSupportGrade without calling it. Grades are numbered from 1, so the loop
// includes the count itself. With two grades of the same name the lower number wins.
template <class Library>
auto FindSupportGradeIn(const Library* library, const QString& name) -> decltype(library->GetSupportGrade(1)) {
  if (!library || name.isEmpty()) return nullptr;
  for (int i = 1; i <= library->numberOfSupportGrades(); ++i) {
    auto* grade = library->GetSupportGrade(i);
    if (grade && VeskSameText(grade->name(), name)) return grade;
  }
  return nullptr;
}

}  // namespace

SteelSupportGradeClass* FindSteelSupportGradeByName(const IVeskMaterialLibraries* libraries, const QString& name) {
  return FindSupportGradeIn(SteelLibraryOf(libraries), name);
}

ConcreteMaterialGradeClass* FindConcreteSupportGradeByName(const IVeskMaterialLibraries* libraries,
                                                           const QString& name) {
  return FindSupportGradeIn(libraries ? libraries->GetConcreteMaterialLibrary() : nullptr, name);
}

void DefaultTimberNamesOf(const VeskDefaultTSMaterialClass* defaults, DefaultMaterialDataRecord& names) {
  // Cleared before the null test, so a record used before does not keep old names when there is no
  // timber default.
  names = DefaultMaterialDataRecord{};
  const VeskDefaultTimberMaterialClass* timber = defaults ? defaults->timber() : nullptr;
  if (!timber) return;
  names.MaterialName.Assign(timber->materialName());
  names.CodeName.Assign(timber->materialCodeName());
  names.GradeName.Assign(timber->materialGradeName());
  names.DepthName.Assign(timber->materialDepthName());
  names.WidthName.Assign(timber->materialWidthName());
}

void DefaultSteelNamesOf(const VeskDefaultTSMaterialClass* defaults, DefaultMaterialDataRecord& names) {
  // Cleared first here too; the depth and width names stay empty, as nothing below assigns them.
  names = DefaultMaterialDataRecord{};
  const VeskDefaultSteelMaterialClass* steel = defaults ? defaults->steel() : nullptr;
  if (!steel) return;
  names.MaterialName.Assign(steel->materialName());
  names.CodeName.Assign(steel->materialSizeName());
  names.GradeName.Assign(steel->materialGradeName());
}

TimberMaterialClass* FirstTimberMaterialOfKind(IVeskTimberMaterialLibrary* library, TimberType kind) {
  // The library test sits in the loop condition, so a null library ends the loop before its count
  // is asked for. Null entries are passed over.
  for (int i = 1; library && i <= library->numberOfMaterials(); ++i)
    if (TimberMaterialClass* m = library->GetMaterial(i); m && m->typeOfTimber() == kind) return m;
  return nullptr;
}

SteelMaterialClass* FirstSteelMaterialOfKind(IVeskSteelMaterialLibrary* library, SteelType kind) {
  for (int i = 1; library && i <= library->numberOfMaterials(); ++i)
    if (SteelMaterialClass* m = library->GetMaterial(i); m && m->typeOfSteel() == kind) return m;
  return nullptr;
}

QString CheckGradeForMember(const TimberGradeClass& grade, const VeskObjectClass* object) {
  const IVeskCompMember* member = FindCompAncestor<const IVeskCompMember>(object);
  return member ? grade.CheckPositiveValues(member->markDesignMethod()) : grade.CheckPositiveValues();
}
