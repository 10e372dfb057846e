#pragma once
// The beam/column "Create new mark editor": the generic form with the kind
// of mark (Comp, Frame, Ancillary), beam or column, and the choices of each
// kind's page. OK builds the mark inside one add-mark command on the
// module's undo controller; a default-model file that cannot be read is
// told before anything changes and keeps the dialog open.
#include <QCheckBox>
#include <QRadioButton>
#include <QStackedWidget>

#include "VeskCreateNewMember.h"

class TFrameVeskCompInputEditor;
class VeskCompMemberClass;
class VeskCompModelClass;

class TFormVeskCompCreateNewMember : public TFormVeskCreateNewMember {
  Q_OBJECT
 public:
  explicit TFormVeskCompCreateNewMember(QWidget* parent = nullptr);

  void setVeskModel(IVeskJobModel* model) override;
  void InitialiseControls() override;
  VeskCompModelClass* compModel() const { return p_CompModel; }
  VeskCompMemberClass* lastCompMember() const;
  // The editor the form serves: its default-model reader and the frame
  // model editor; none in a form on its own.
  TFrameVeskCompInputEditor* editor = nullptr;

  void ModelsClick();

  QWidget* PanelKind = nullptr;
  QRadioButton* rbComp = nullptr;
  QRadioButton* rbFrame = nullptr;
  QRadioButton* rbAncillary = nullptr;
  QWidget* PanelBeamColumn = nullptr;
  QRadioButton* rbBeam = nullptr;
  QRadioButton* rbColumn = nullptr;
  QStackedWidget* pcKind = nullptr;
  QComboBox* cbTemplate = nullptr;
  QCheckBox* chbAnalyseLoadsOnly = nullptr;
  QCheckBox* chbCopyMaterial = nullptr;
  QCheckBox* chbCopyLoadCombination = nullptr;
  QCheckBox* chbFrameCopyMaterial = nullptr;
  QComboBox* cbFrameModels = nullptr;
  QPushButton* btnModels = nullptr;

 protected:
  bool CreateMark() override;
  void UpdateActions() override;
  // The beam/column default models, chosen in the models editor's select
  // mode.
  bool hasMemberModelsEditor() const override;
  VeskMemberModelClass* ChooseDefaultModel() override;

 private:
  void KindClick();
  void FillFrameModels(const QString& selected);

  VeskCompModelClass* p_CompModel = nullptr;
};
