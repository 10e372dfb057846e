/*
 * Plugs the weld library into the shared list order dialog: the base class drives rows, moves and
 * OK, and the overrides here answer it from weldCollection and the system settings.
 */
#include "VeskWeldListOrderEditor.h"

#include "VeskEditorsCommand.h"
#include "VeskSystemData.h"
#include "VeskWeldCollection.h"

TFormVeskWeldListOrderEditor::TFormVeskWeldListOrderEditor(QWidget* parent)
    : TFormVeskConnectionListOrderEditor(
          parent, {QStringLiteral("Weld list order editor"),
                   QStringLiteral("Weld name"),
                   {QStringLiteral("Move up"), QStringLiteral("Move down"), QStringLiteral("Sort ascending"),
                    QStringLiteral("Sort descending"), QStringLiteral("Sort in user order")}}) {}

int TFormVeskWeldListOrderEditor::undoKind() const { return urest_WeldCollection; }
// Without a library the count is 0, so there is no item to ask At for.
int TFormVeskWeldListOrderEditor::Count() const { return weldCollection ? weldCollection->numberOfWelds() : 0; }
VeskObjectClass* TFormVeskWeldListOrderEditor::At(int i) const {
  return weldCollection ? weldCollection->GetWeld(i) : nullptr;
}
void TFormVeskWeldListOrderEditor::Sort(int index) {
  if (weldCollection) weldCollection->SortWelds(index);
}
void TFormVeskWeldListOrderEditor::SetSortNumber(VeskObjectClass* item, int number) {
  // The cast is unchecked: item must be a weld, as those handed out by At are.
  static_cast<VeskWeldClass*>(item)->setSortNumber(number);
}
int TFormVeskWeldListOrderEditor::DisplayOrder() const {
  const VeskSystemDataClass* s = veskSystemData();
  // 2 is the user order.
  return s ? s->systemData.DisplayWeldInOrder : 2;
}
