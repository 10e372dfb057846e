#pragma once
// The order of the bolts of one bolt group; the other groups keep theirs.
#include "VeskConnectionListOrderEditor.h"

class VeskBoltGroupClass;

class TFormVeskBoltListOrderEditor : public TFormVeskConnectionListOrderEditor {
  Q_OBJECT
 public:
  explicit TFormVeskBoltListOrderEditor(QWidget* parent = nullptr);
  // The group whose bolts are ordered; set before InitialiseData.
  VeskBoltGroupClass* veskBoltGroup = nullptr;

 protected:
  int undoKind() const override;
  int Count() const override;
  VeskObjectClass* At(int i) const override;
  void Sort(int index) override;
  void SetSortNumber(VeskObjectClass* item, int number) override;
  int DisplayOrder() const override;
};
