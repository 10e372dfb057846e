#pragma once
// The wind "Copy current mark editor": OK checks the name and makes the
// copy of the current wind mark inside one add-mark command on the
// module's undo controller. The copy keeps every entry of the mark and
// takes the name, description, notes and schedule of the form.
#include "VeskCopyCurrentMember.h"

class ViviDaviMemberClass;
class ViviDaviModelClass;

class TFormViviDaviCopyCurrentMember : public TFormVeskCopyCurrentMember {
  Q_OBJECT
 public:
  explicit TFormViviDaviCopyCurrentMember(QWidget* parent = nullptr);

  void setVeskModel(IVeskJobModel* model) override;
  ViviDaviModelClass* windModel() const { return p_WindModel; }
  // The copy made by OK (also the wind model's current mark), else none.
  ViviDaviMemberClass* copiedMember() const { return p_Copy; }

 protected:
  bool CreateMark() override;

 private:
  ViviDaviModelClass* p_WindModel = nullptr;
  ViviDaviMemberClass* p_Copy = nullptr;
};
