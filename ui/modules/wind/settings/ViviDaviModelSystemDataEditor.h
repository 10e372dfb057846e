#pragma once
// The wind module's model settings: the job's general options and, on
// "Preferences", the wind region new marks take. Cancel puts back the wind
// settings with the job's: a region chosen and cancelled must not stay; OK
// is one undo step of the wind window.
#include <QComboBox>
#include <memory>

#include "VeskModelSystemDataEditor.h"

class ViviDaviModelSystemDataClass;
class VeskModelSettingsCommand;

class TFormViviDaviModelSystemDataEditor : public TFormVeskModelSystemDataEditor {
  Q_OBJECT
 public:
  explicit TFormViviDaviModelSystemDataEditor(QWidget* parent = nullptr);
  ~TFormViviDaviModelSystemDataEditor() override;

  // The base's settings, then the wind model's own.
  void setVeskModel(IVeskJobModel* model) override;
  void InitialiseControls() override;
  void done(int result) override;

  ViviDaviModelSystemDataClass* p_WindModelSystemData = nullptr;
  QWidget* tsPreferences = nullptr;
  QComboBox* cbRegion2002 = nullptr;

 private:
  std::unique_ptr<VeskModelSettingsCommand> p_Snapshot;
};
