#pragma once
// The footing "Create new mark editor": the generic form with its schedule
// box and a default model chosen from the footing default models. OK makes
// the footing inside one add-mark command on the module's undo controller;
// a default model's file is read before anything changes, so a file that
// cannot be read keeps the dialog open and the job as it was.
#include "VeskCreateNewMember.h"

class DodeDizuMemberClass;
class DodeDizuModelClass;

class TFormDodeDizuCreateNewMember : public TFormVeskCreateNewMember {
  Q_OBJECT
 public:
  explicit TFormDodeDizuCreateNewMember(QWidget* parent = nullptr);

  // The job model's footing model becomes the model the mark goes into.
  void setVeskModel(IVeskJobModel* model) override;
  DodeDizuModelClass* footModel() const { return p_FootModel; }
  // The footing made by the last OK, none before.
  DodeDizuMemberClass* lastFootMember() const;

 protected:
  bool CreateMark() override;
  // The footing default models of the job's country, chosen in the models
  // editor's select mode.
  bool hasMemberModelsEditor() const override;
  VeskMemberModelClass* ChooseDefaultModel() override;

 private:
  // The chosen model's footing file read into loaded (left empty when the
  // model has no file in the folder); false when the file cannot be read.
  bool ReadDefaultModelFile(std::unique_ptr<DodeDizuModelClass>& loaded);

  DodeDizuModelClass* p_FootModel = nullptr;
};
