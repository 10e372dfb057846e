#pragma once
// "Edit/Delete default models" and "Select default models" on the
// beam/column default models. In select mode a panel filters the tree by
// the number of spans and the two cantilevers a model was saved with;
// "Show all models" lists every model. The removed models' files go from
// the folder of the job's material code on OK only.
#include <QCheckBox>
#include <QGroupBox>
#include <QSpinBox>

#include "VeskCompMemberModel.h"
#include "VeskMemberModelsEditor.h"

class TFormVeskCompMemberModelsEditor : public TFormVeskMemberModelsEditor {
  Q_OBJECT
 public:
  explicit TFormVeskCompMemberModelsEditor(QWidget* parent = nullptr);

  void InitialiseControls() override;

  QGroupBox* PanelSelect = nullptr;
  QSpinBox* sebSpans = nullptr;
  QCheckBox* chbCantileverLeft = nullptr;
  QCheckBox* chbCantileverRight = nullptr;
  QCheckBox* chbShowAllModels = nullptr;

 protected:
  std::unique_ptr<TFormVeskMemberModelEditor> CreateMemberModelEditor() override;
  void DeleteRemovedModelFiles() override;
  VeskSystemCommonDataClass* GetModuleSettings() override;
  QString GetDefaultModelFolder() override;
  bool IncludeModelGroup(VeskMemberModelGroupClass* group) override;
  bool IncludeMemberModel(VeskMemberModelClass* model) override;
  std::unique_ptr<VeskCommonBaseModelClass> LoadModelFile(VeskMemberModelClass* model) override;

 private:
  void EnableFilters();
  void FilterChanged();
  // The spans and cantilevers the panel asks for.
  VeskCompMemberModelSaveDataType Wanted() const;
};

// The models editor in select mode on the job's beam/column default models:
// the model checked at OK, none on Cancel or without a library.
VeskMemberModelClass* SelectCompDefaultModel(QWidget* owner, VeskObjectClass* job, IVeskJobModel* model,
                                             VeskSystemDataClass* settings);
// "Edit/Delete a default models..." and "Set model groups..." of the
// beam/column window.
void RegisterCompDefaultModelForms();
