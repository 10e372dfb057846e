#pragma once
// The footing "Copy current mark editor": OK spell-checks the texts, then
// checks the name, and makes the copy of the footing inside one add-mark
// command on the module's undo controller. The copy keeps the footing's
// entries and load sets and takes the name, description, notes and
// schedule of the form.
#include "VeskCopyCurrentMember.h"

class DodeDizuMemberClass;
class DodeDizuModelClass;

class TFormDodeDizuCopyCurrentMember : public TFormVeskCopyCurrentMember {
  Q_OBJECT
 public:
  explicit TFormDodeDizuCopyCurrentMember(QWidget* parent = nullptr);

  // The job model's footing model becomes the model the copy goes into.
  void setVeskModel(IVeskJobModel* model) override;
  DodeDizuModelClass* footModel() const { return p_FootModel; }
  // The copy made by OK (also the footing model's current mark), else none.
  DodeDizuMemberClass* copiedMember() const { return p_Copy; }

  void ActionOKExecute() override;

 protected:
  bool CreateMark() override;

 private:
  DodeDizuModelClass* p_FootModel = nullptr;
  DodeDizuMemberClass* p_Copy = nullptr;
};
