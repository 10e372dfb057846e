#pragma once
// "Create new mark editor": the generic form in which a new mark of the
// running module is named, described and given notes and a schedule, and
// may start from a default member model. Each module derives its form and
// builds the mark in CreateMark.
#include "VeskCommonTypes.h"
#include "VeskMarkFormBase.h"

class VeskMemberClass;
class VeskMemberModelClass;

class TFormVeskCreateNewMember : public TFormVeskMarkFormBase {
  Q_OBJECT
 public:
  explicit TFormVeskCreateNewMember(QWidget* parent = nullptr);

  void InitialiseControls() override;

  // In: the current mark when the form opens. Out: the mark made on OK.
  VeskMemberClass* lastVeskMember() const { return p_LastVeskMember; }
  virtual void setLastVeskMember(VeskMemberClass* member) { p_LastVeskMember = member; }
  // The kind of mark the module form makes (set before InitialiseData).
  MemberTypeSet memberType() const { return p_MemberType; }
  void setMemberType(MemberTypeSet kind) { p_MemberType = kind; }
  // The default model chosen by "Load a default model", else none.
  VeskMemberModelClass* defaultMemberModel() const { return p_DefaultMemberModel; }
  void setDefaultMemberModel(VeskMemberModelClass* model);

  void ActionLoadDefaultModelExecute();

  QPushButton* btnLoadDefaultModel = nullptr;
  QAction* ActionLoadDefaultModel = nullptr;

 protected:
  // The default-models chooser (in select mode) is not part of this build:
  // "Load a default model" stays disabled until a module supplies one that
  // has models to offer.
  virtual bool hasMemberModelsEditor() const { return false; }
  virtual VeskMemberModelClass* ChooseDefaultModel() { return nullptr; }
  // The module's default model of that name, none when it has none.
  virtual VeskMemberModelClass* FindDefaultModel(const QString& name) const;
  void UpdateActions() override;
  // The picture a mark made from the chosen default model shows: none
  // without one; the model's own file; or, when the model asks for it, a
  // copy in the job's folder named after the mark (the model's file when
  // the copy fails, the failure shown). With onlyFrom given, a picture
  // lying outside that folder is not copied.
  QString DefaultModelPictureForMark(const QString& onlyFrom = QString());

  VeskMemberClass* p_LastVeskMember = nullptr;
  VeskMemberModelClass* p_DefaultMemberModel = nullptr;
  MemberTypeSet p_MemberType = mt_Comp;
};
