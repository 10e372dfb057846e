#pragma once
// The slab "Create new mark editor" and "Copy current mark editor": OK
// makes the slab inside one add-mark command on the module's undo
// controller. A new slab takes a chosen default model's values, read before
// anything changes; both take the name, description and notes of the form.
#include "VeskCopyCurrentMember.h"
#include "VeskCreateNewMember.h"

class ZudoVevezoMemberClass;
class ZudoVevezoModelClass;

class TFormZudoVevezoCreateNewMember : public TFormVeskCreateNewMember {
  Q_OBJECT
 public:
  explicit TFormZudoVevezoCreateNewMember(QWidget* parent = nullptr);
  void setVeskModel(IVeskJobModel* model) override;

 protected:
  bool CreateMark() override;
  bool hasMemberModelsEditor() const override;
  VeskMemberModelClass* ChooseDefaultModel() override;

 private:
  ZudoVevezoModelClass* p_SlabModel = nullptr;
};

class TFormZudoVevezoCopyCurrentMember : public TFormVeskCopyCurrentMember {
  Q_OBJECT
 public:
  explicit TFormZudoVevezoCopyCurrentMember(QWidget* parent = nullptr);
  void setVeskModel(IVeskJobModel* model) override;
  ZudoVevezoMemberClass* copiedMember() const { return p_Copy; }
  void ActionOKExecute() override;

 protected:
  bool CreateMark() override;

 private:
  ZudoVevezoModelClass* p_SlabModel = nullptr;
  ZudoVevezoMemberClass* p_Copy = nullptr;
};
