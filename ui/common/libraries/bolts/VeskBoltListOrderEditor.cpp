/*
 * Feeds the shared list order dialog with the bolts of a single group. The group must be set
 * before the dialog is initialised, since the first sort and fill already read it; with none set,
 * the list is empty.
 */
#include "VeskBoltListOrderEditor.h"

#include "VeskBoltGroup.h"
#include "VeskEditorsCommand.h"
#include "VeskSystemData.h"

TFormVeskBoltListOrderEditor::TFormVeskBoltListOrderEditor(QWidget* parent)
    : TFormVeskConnectionListOrderEditor(
          parent, {QStringLiteral("Bolt list order editor"),
                   QStringLiteral("Bolt name"),
                   {QStringLiteral("Move up"), QStringLiteral("Move down"), QStringLiteral("Sort ascending"),
                    QStringLiteral("Sort descending"), QStringLiteral("Sort in user order")}}) {}

// The snapshot spans the whole bolt library, though one group is reordered, so a group pointer
// held by the opener doesn't outlast a Cancel.
int TFormVeskBoltListOrderEditor::undoKind() const { return urest_BoltCollection; }
int TFormVeskBoltListOrderEditor::Count() const { return veskBoltGroup ? veskBoltGroup->numberOfBolts() : 0; }
VeskObjectClass* TFormVeskBoltListOrderEditor::At(int i) const {
  return veskBoltGroup ? veskBoltGroup->GetBolt(i) : nullptr;
}
void TFormVeskBoltListOrderEditor::Sort(int index) {
  if (veskBoltGroup) veskBoltGroup->SortBolts(index);
}
void TFormVeskBoltListOrderEditor::SetSortNumber(VeskObjectClass* item, int number) {
  static_cast<VeskBoltClass*>(item)->setSortNumber(number);
}
// Read at OK, after the numbers are stored; without settings the bolts stay in the user's order.
int TFormVeskBoltListOrderEditor::DisplayOrder() const {
  const VeskSystemDataClass* s = veskSystemData();
  return s ? s->systemData.DisplayBoltInOrder : 2;
}
