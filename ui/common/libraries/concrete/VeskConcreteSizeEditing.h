#pragma once
// The concrete editor's checks and commands that need no window: grade
// names, the grade a cancelled new-grade command takes out again, and
// Calculate.
#include <QString>

class ConcreteMaterialGradeClass;
class ConcreteMaterialSizeClass;

class VeskConcreteSizeEditing {
 public:
  // The refusal of a new grade's name, empty when it is taken: a name is
  // needed, and none of the size's grades may have exactly it (letter case
  // counts, so "n32" stands beside "N32").
  static QString NewGradeNameRefusal(const ConcreteMaterialSizeClass& size, const QString& name);
  // The grade a new-grade command made, after its editor's Cancel restored
  // the material: the last grade of exactly that name. None when gone.
  static ConcreteMaterialGradeClass* CreatedGrade(const ConcreteMaterialSizeClass& size, const QString& name);
  // The properties derived from the dimensions (or the outline), and the
  // mass from the density and the area that results. The inputs that are
  // missing, each on its own line, when Calculate cannot run (nothing is
  // changed); empty when it ran.
  static QString Calculate(ConcreteMaterialSizeClass& size);
};
