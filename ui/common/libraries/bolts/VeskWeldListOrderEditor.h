/*
 * Declares the list order dialog for welds, whose overrides give the shared base class the items,
 * sorting, numbering and undo kind of the weld library.
 */
#pragma once
// The order of the welds of the weld library.
#include "VeskConnectionListOrderEditor.h"

class TFormVeskWeldListOrderEditor : public TFormVeskConnectionListOrderEditor {
  Q_OBJECT
 public:
  explicit TFormVeskWeldListOrderEditor(QWidget* parent = nullptr);

 protected:
  int undoKind() const override;
  int Count() const override;
  VeskObjectClass* At(int i) const override;
  void Sort(int index) override;
  void SetSortNumber(VeskObjectClass* item, int number) override;
  int DisplayOrder() const override;
};
