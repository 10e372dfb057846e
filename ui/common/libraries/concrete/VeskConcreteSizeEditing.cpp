/*
 * Checks new grade names and runs Calculate directly on a size object, keeping no state of its
 * own.
 */
#include "VeskConcreteSizeEditing.h"

#include <cmath>

#include "ConcreteMaterialSize.h"
#include "VeskSectionFields.h"

QString VeskConcreteSizeEditing::NewGradeNameRefusal(const ConcreteMaterialSizeClass& size, const QString& name) {
  if (name.isEmpty()) return QStringLiteral("No grade name has been entered");
  if (CreatedGrade(size, name)) return QStringLiteral("The grade name '") + name + QStringLiteral("' already exists.");
  return {};
}

ConcreteMaterialGradeClass* VeskConcreteSizeEditing::CreatedGrade(const ConcreteMaterialSizeClass& size,
                                                                  const QString& name) {
  // Grades count from 1; going down from the last finds the newest when two share a name.
  for (int i = size.numberOfGrades(); i >= 1; --i)
    if (size.GetGrade(i)->name() == name) return size.GetGrade(i);
  return nullptr;
}

QString VeskConcreteSizeEditing::Calculate(ConcreteMaterialSizeClass& size) {
  // Must come before the mass, which is worked out from the csa this step leaves behind.
  const QString missing = RecalculateSection(size);
  if (!missing.isEmpty()) return missing;
  // Every kind stores the mass its area gives: the outline kind would keep
  // 0 and the member carry no self weight.
  const double mass = size.MassOfNetArea(size.csa());
  // A mass that is not finite leaves the stored one standing.
  if (std::isfinite(mass)) size.setMass(mass);
  return {};
}
