/*
 * Feeds the shared list order dialog with the bolt groups of the bolt library. The base class runs
 * the grid, the moves and OK; the overrides here hand it the items, sort the library and store the
 * new numbers. Without a library the count is 0, so the grid stays empty.
 */
#include "VeskBoltGroupListOrderEditor.h"

#include "VeskBoltCollection.h"
#include "VeskEditorsCommand.h"
#include "VeskSystemData.h"

TFormVeskBoltGroupListOrderEditor::TFormVeskBoltGroupListOrderEditor(QWidget* parent)
    : TFormVeskConnectionListOrderEditor(
          parent, {QStringLiteral("Bolt group list order editor"),
                   QStringLiteral("Bolt group name"),
                   {QStringLiteral("Move up"), QStringLiteral("Move down"), QStringLiteral("Sort ascending"),
                    QStringLiteral("Sort descending"), QStringLiteral("Sort in user order")}}) {}

int TFormVeskBoltGroupListOrderEditor::undoKind() const { return urest_BoltCollection; }
int TFormVeskBoltGroupListOrderEditor::Count() const {
  return boltCollection ? boltCollection->numberOfBoltGroups() : 0;
}
VeskObjectClass* TFormVeskBoltGroupListOrderEditor::At(int i) const {
  return boltCollection ? boltCollection->GetBoltGroup(i) : nullptr;
}
void TFormVeskBoltGroupListOrderEditor::Sort(int index) {
  if (boltCollection) boltCollection->SortBoltGroups(index);
}
// The unchecked cast holds because the base passes back only items it got from At.
void TFormVeskBoltGroupListOrderEditor::SetSortNumber(VeskObjectClass* item, int number) {
  static_cast<VeskBoltGroupClass*>(item)->setSortNumber(number);
}
// The order the library is left in at OK; 2, the user's order, when there are no settings.
int TFormVeskBoltGroupListOrderEditor::DisplayOrder() const {
  const VeskSystemDataClass* s = veskSystemData();
  return s ? s->systemData.DisplayBoltGroupInOrder : 2;
}
