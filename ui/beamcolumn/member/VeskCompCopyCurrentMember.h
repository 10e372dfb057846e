#pragma once
// The beam/column "Copy current mark editor": the generic form with "Copy
// alternative marks" for a beam or plan mark that has alternatives. OK
// makes the copy inside one add-mark command on the module's undo
// controller; the editor copies the alternatives afterwards when asked.
#include "VeskCopyCurrentMember.h"

class VeskCompModelClass;

class TFormVeskCompCopyCurrentMember : public TFormVeskCopyCurrentMember {
  Q_OBJECT
 public:
  explicit TFormVeskCompCopyCurrentMember(QWidget* parent = nullptr);

  void setVeskModel(IVeskJobModel* model) override;
  void InitialiseControls() override;
  VeskCompModelClass* compModel() const { return p_CompModel; }
  // The copy made on OK, else none.
  VeskMemberClass* copiedMember() const { return p_Copy; }

 protected:
  bool CreateMark() override;

 private:
  VeskCompModelClass* p_CompModel = nullptr;
  VeskMemberClass* p_Copy = nullptr;
};
