/*
 * Lists a library's groups depth-first in a combo box, each row carrying its group's pointer, and
 * reads the chosen pointer back. The rows do not own the groups, so the selector must be filled
 * again once a group is gone.
 */
#include "VeskModelGroupSelector.h"

#include <QSignalBlocker>

#include "VeskCommonModelCollection.h"

namespace {
void AddGroupRows(QComboBox* selector, VeskMemberModelGroupClass* group, int depth) {
  // Depth 2 gives four leading spaces. The pointer travels as void* and must be cast back to this
  // same class.
  selector->addItem(QString(depth * 2, u' ') + group->name(), QVariant::fromValue(static_cast<void*>(group)));
  for (int i = 1; i <= group->numberOfMemberModelGroups(); ++i)
    AddGroupRows(selector, group->GetMemberModelGroup(i), depth + 1);
}
}  // namespace

void FillModelGroupSelector(QComboBox* selector, const VeskCommonModelCollectionClass* library) {
  const QSignalBlocker block(selector);
  selector->clear();
  if (library)
    for (int i = 1; i <= library->numberOfModelGroups(); ++i) AddGroupRows(selector, library->GetModelGroup(i), 0);
  if (selector->count() > 0) selector->setCurrentIndex(0);
}

VeskMemberModelGroupClass* ChosenModelGroup(const QComboBox* selector) {
  if (selector->currentIndex() < 0) return nullptr;
  return static_cast<VeskMemberModelGroupClass*>(selector->currentData().value<void*>());
}
