#pragma once
// The order of the bolt grades of the bolt library.
#include "VeskConnectionListOrderEditor.h"

class TFormVeskBoltGradeListOrderEditor : public TFormVeskConnectionListOrderEditor {
  Q_OBJECT
 public:
  explicit TFormVeskBoltGradeListOrderEditor(QWidget* parent = nullptr);

 protected:
  int undoKind() const override;
  int Count() const override;
  VeskObjectClass* At(int i) const override;
  void Sort(int index) override;
  void SetSortNumber(VeskObjectClass* item, int number) override;
  int DisplayOrder() const override;
};
