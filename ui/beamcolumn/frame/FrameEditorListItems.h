#pragma once
// The member lists and buttons the frame and framing-plan editors and the
// frame viewer share: an entry carries its member and state index.
#include <QLayout>
#include <QListWidget>
#include <QPushButton>

#include "VeskCompMember.h"

namespace frame_ui {

inline constexpr int MemberRole = Qt::UserRole;
inline constexpr int StateRole = Qt::UserRole + 1;

inline VeskCompMemberClass* MemberOf(const QListWidgetItem* item) {
  return item ? static_cast<VeskCompMemberClass*>(item->data(MemberRole).value<void*>()) : nullptr;
}

inline QListWidgetItem* AddMemberItem(QListWidget* list, VeskCompMemberClass* member) {
  auto* item = new QListWidgetItem(member->markName(), list);
  item->setData(MemberRole, QVariant::fromValue<void*>(member));
  return item;
}

// Selects and shows the member's entry; none when it is not listed.
inline void SelectMemberItem(QListWidget* list, const VeskCompMemberClass* member) {
  for (int i = 0; i < list->count(); ++i)
    if (MemberOf(list->item(i)) == member) {
      list->setCurrentRow(i);
      list->scrollToItem(list->item(i));
    }
}

inline QPushButton* AddButton(const char* caption, const char* name, QWidget* parent, QLayout* layout) {
  auto* b = new QPushButton(QString::fromUtf8(caption), parent);
  b->setObjectName(QString::fromUtf8(name));
  layout->addWidget(b);
  return b;
}

}  // namespace frame_ui
