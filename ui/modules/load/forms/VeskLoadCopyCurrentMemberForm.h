#pragma once
// The load module's "Copy current mark": the copy keeps the source's dead
// and live loads, pitch, wind loads, load type and location under the new
// name and description, made inside one add-mark command.
#include "VeskCopyCurrentMember.h"

class VeskLoadMemberClass;
class VeskLoadModelClass;

class TFormVeskLoadCopyCurrentMember : public TFormVeskCopyCurrentMember {
  Q_OBJECT
 public:
  explicit TFormVeskLoadCopyCurrentMember(QWidget* parent = nullptr);
  void setVeskModel(IVeskJobModel* model) override;
  VeskLoadMemberClass* copiedMember() const { return p_Copy; }
  void ActionOKExecute() override;

 protected:
  bool CreateMark() override;

 private:
  VeskLoadModelClass* p_LoadModel = nullptr;
  VeskLoadMemberClass* p_Copy = nullptr;
};
