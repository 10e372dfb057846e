/*
 * Supplies the shared list-order dialog with the grades of the bolt library, while the base class
 * runs the dialog itself. The overrides count, fetch and sort the grades through the global
 * boltCollection, which reads as an empty list when it is absent. Items handed back for numbering
 * are cast to grades unchecked, so they must come from At. Without system settings the display
 * order falls back to 2.
 */
#include "VeskBoltGradeListOrderEditor.h"

#include "VeskBoltCollection.h"
#include "VeskEditorsCommand.h"
#include "VeskSystemData.h"

TFormVeskBoltGradeListOrderEditor::TFormVeskBoltGradeListOrderEditor(QWidget* parent)
    : TFormVeskConnectionListOrderEditor(parent, {QStringLiteral("Bolt grade list order editor"),
                                                  QStringLiteral("Bolt grade name"),
                                                  {QString(), QString(), QString(), QString(), QString()}}) {}

int TFormVeskBoltGradeListOrderEditor::undoKind() const { return urest_BoltCollection; }
int TFormVeskBoltGradeListOrderEditor::Count() const {
  return boltCollection ? boltCollection->numberOfBoltGrades() : 0;
}
VeskObjectClass* TFormVeskBoltGradeListOrderEditor::At(int i) const {
  return boltCollection ? boltCollection->GetBoltGrade(i) : nullptr;
}
void TFormVeskBoltGradeListOrderEditor::Sort(int index) {
  if (boltCollection) boltCollection->SortBoltGrades(index);
}
void TFormVeskBoltGradeListOrderEditor::SetSortNumber(VeskObjectClass* item, int number) {
  static_cast<VeskBoltGradeClass*>(item)->setSortNumber(number);
}
int TFormVeskBoltGradeListOrderEditor::DisplayOrder() const {
  const VeskSystemDataClass* s = veskSystemData();
  return s ? s->systemData.DisplayBoltGradeInOrder : 2;
}
