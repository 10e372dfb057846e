#pragma once
// The wind "Create new mark editor": the generic form with a default model
// chosen from the wind default models. OK makes the mark inside one
// add-mark command on the module's undo controller; a default model's file
// is read before anything changes, so a file that cannot be read keeps the
// dialog open and the job as it was.
#include "VeskCreateNewMember.h"

class ViviDaviMemberClass;
class ViviDaviModelClass;

class TFormViviDaviCreateNewMember : public TFormVeskCreateNewMember {
  Q_OBJECT
 public:
  explicit TFormViviDaviCreateNewMember(QWidget* parent = nullptr);

  // The job model's wind model becomes the model the mark goes into.
  void setVeskModel(IVeskJobModel* model) override;
  ViviDaviModelClass* windModel() const { return p_WindModel; }
  // The mark made by the last OK, none before.
  ViviDaviMemberClass* lastWindMember() const;

 protected:
  bool CreateMark() override;
  bool hasMemberModelsEditor() const override;
  VeskMemberModelClass* ChooseDefaultModel() override;

 private:
  ViviDaviModelClass* p_WindModel = nullptr;
};
