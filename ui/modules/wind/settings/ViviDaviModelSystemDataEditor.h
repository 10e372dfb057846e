#pragma once
// The wind module's model settings: the job's general options and, on
// "Preferences", the wind region new marks take. Cancel puts back the wind
// settings with the job's: a region chosen and cancelled must not stay.
#include <QComboBox>

#include "VeskModelSystemDataEditor.h"
#include "VeskStream.h"

class ViviDaviModelSystemDataClass;

class TFormViviDaviModelSystemDataEditor : public TFormVeskModelSystemDataEditor {
  Q_OBJECT
 public:
  explicit TFormViviDaviModelSystemDataEditor(QWidget* parent = nullptr);

  // The base's settings, then the wind model's own.
  void setVeskModel(IVeskJobModel* model) override;
  void InitialiseControls() override;
  void UndoUnconfirmedChanges() override;

  ViviDaviModelSystemDataClass* p_WindModelSystemData = nullptr;
  QWidget* tsPreferences = nullptr;
  QComboBox* cbRegion2002 = nullptr;

 private:
  VeskMemoryStream p_WindSettingsSnapshot;
  bool p_HasWindSnapshot = false;
};
