#include "VeskCompMaterialLookup.h"

#include "ConcreteMaterialGrade.h"
#include "SteelMaterial.h"
#include "SteelSupportGrade.h"
#include "TimberMaterial.h"
#include "VeskJobModelServices.h"
#include "VeskMaterialLibraries.h"

IVeskMaterialLibraries* FindModelMaterialCollection(const VeskObjectClass* object) {
  IVeskJobModelServices* job = FindJobModel(object);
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
