#pragma once
// The load module's "Create new mark editor": where the load acts and its
// load type beside the generic name, description and default model. OK
// makes the mark inside one add-mark command on the module's undo
// controller; a default model's file is read before anything changes.
#include <QRadioButton>

#include "VeskCreateNewMember.h"
#include "VeskLoadTypes.h"

class VeskLoadMemberClass;
class VeskLoadModelClass;

class TFormVeskLoadCreateNewMember : public TFormVeskCreateNewMember {
  Q_OBJECT
 public:
  explicit TFormVeskLoadCreateNewMember(QWidget* parent = nullptr);

  // The location the editor proposes; set before the form is shown.
  LocationTypeSet locationType = lt_Roof;
  void setVeskModel(IVeskJobModel* model) override;
  void InitialiseControls() override;
  VeskLoadMemberClass* lastLoadMember() const;

  QRadioButton *rbRoof = nullptr, *rbWall = nullptr, *rbFloor = nullptr;
  QRadioButton *rbU = nullptr, *rbP = nullptr, *rbM = nullptr;

 protected:
  bool CreateMark() override;
  bool hasMemberModelsEditor() const override;
  VeskMemberModelClass* ChooseDefaultModel() override;

 private:
  bool ReadDefaultModelFile(std::unique_ptr<VeskLoadModelClass>& loaded);
  VeskLoadModelClass* p_LoadModel = nullptr;
};
