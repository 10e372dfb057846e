#pragma once
// The order of the bolt groups of the bolt library.
#include "VeskConnectionListOrderEditor.h"

class TFormVeskBoltGroupListOrderEditor : public TFormVeskConnectionListOrderEditor {
  Q_OBJECT
 public:
  explicit TFormVeskBoltGroupListOrderEditor(QWidget* parent = nullptr);

 protected:
  int undoKind() const override;
  int Count() const override;
  VeskObjectClass* At(int i) const override;
  void Sort(int index) override;
  void SetSortNumber(VeskObjectClass* item, int number) override;
  int DisplayOrder() const override;
};
