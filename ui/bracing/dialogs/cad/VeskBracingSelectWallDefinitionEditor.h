#pragma once
// "Select wall definition editor": one wall definition of the bracing
// library, for the import buffer's selected lines.
#include <QComboBox>

#include "VeskBaseEditor.h"

class VeskBracingModelClass;
class VeskBracingWallDefinitionClass;

class TFormVeskBracingSelectWallDefinitionEditor : public TFormVeskBaseEditor {
  Q_OBJECT
 public:
  explicit TFormVeskBracingSelectWallDefinitionEditor(QWidget* parent = nullptr);

  void setBracingModel(VeskBracingModelClass* model) { p_Model = model; }
  // Preset before InitialiseData; the choice after OK (none without one).
  VeskBracingWallDefinitionClass* wallDefinition() const { return p_Definition; }
  void setWallDefinition(VeskBracingWallDefinitionClass* definition) { p_Definition = definition; }

  QComboBox* cbWallDefinitions = nullptr;

  void InitialiseControls() override;

 private:
  VeskBracingModelClass* p_Model = nullptr;
  VeskBracingWallDefinitionClass* p_Definition = nullptr;
};
