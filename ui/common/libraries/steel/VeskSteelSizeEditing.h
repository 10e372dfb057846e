#pragma once
// The steel editor's checks and commands that need no window: grade slot
// names, the name of a copied material, and Calculate.
#include <QString>

class SteelMaterialSizeClass;
class VeskSteelMaterialCollectionClass;

class VeskSteelSizeEditing {
 public:
  // The refusal of a grade slot's name (trimmed), empty when it is taken.
  // An empty name unsets the slot. The slot's own name is not counted, so a
  // grade keeps its unchanged name; letter case counts.
  static QString GradeNameRefusal(const SteelMaterialSizeClass& size, int slot, const QString& text);
  // Sets the slot's name when it is taken; the refusal otherwise.
  static QString RenameGrade(SteelMaterialSizeClass& size, int slot, const QString& text);
  // A copy's name: none of the library's materials may have it, in any
  // letter case.
  static QString CopiedMaterialNameRefusal(const VeskSteelMaterialCollectionClass& library, const QString& name);
  // The properties derived from the dimensions. The inputs that are missing,
  // each on its own line, when Calculate cannot run (nothing is changed);
  // empty when it ran.
  static QString Calculate(SteelMaterialSizeClass& size);
};
