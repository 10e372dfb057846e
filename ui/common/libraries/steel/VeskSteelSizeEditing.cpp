/*
 * Checks an edit before it touches the steel size and answers with a message, where an empty
 * string means the edit went through or may go through.
 */
#include "VeskSteelSizeEditing.h"

#include "SteelMaterial.h"
#include "SteelMaterialSize.h"
#include "VeskSectionFields.h"
#include "VeskSteelMaterialCollection.h"

QString VeskSteelSizeEditing::GradeNameRefusal(const SteelMaterialSizeClass& size, int slot, const QString& text) {
  const QString name = text.trimmed();
  if (name.isEmpty()) return {};
  // Slots count from 1, so the last one is numberOfGrades() itself.
  for (int i = 1; i <= size.numberOfGrades(); ++i)
    if (i != slot && size.GetGrade(i)->name() == name)
      return QStringLiteral("The grade name '") + name + QStringLiteral("' already exists.");
  return {};
}

QString VeskSteelSizeEditing::RenameGrade(SteelMaterialSizeClass& size, int slot, const QString& text) {
  SteelMaterialGradeClass* grade = size.GetGrade(slot);
  if (!grade) return QStringLiteral("The grade slot does not exist.");
  // The stored name is trimmed just as the checked one was.
  QString refusal = GradeNameRefusal(size, slot, text);
  if (refusal.isEmpty()) grade->setName(text.trimmed());
  return refusal;
}

QString VeskSteelSizeEditing::CopiedMaterialNameRefusal(const VeskSteelMaterialCollectionClass& library,
                                                        const QString& name) {
  // The leading :: picks the free function; without it this member would call itself without end.
  return ::CopiedMaterialNameRefusal(library, name);
}

QString VeskSteelSizeEditing::Calculate(SteelMaterialSizeClass& size) { return RecalculateSection(size); }
