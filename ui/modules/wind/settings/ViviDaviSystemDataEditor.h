#pragma once
// "VIVIdavi system data editor": the program options with the wind pages:
// whether the report shows the local area pressures, the simple load arrow
// and its spacing, and the region new wind models take. The wind settings
// are edited as a copy: OK writes it, Cancel leaves them as they were.
#include <QCheckBox>
#include <QComboBox>
#include <QSpinBox>

#include "VeskSystemDataEditor.h"
#include "ViviDaviSystemData.h"

class TFormViviDaviSystemDataEditor : public TFormVeskSystemDataEditor {
  Q_OBJECT
 public:
  explicit TFormViviDaviSystemDataEditor(QWidget* parent = nullptr);

  void setVeskSystemData(VeskSystemDataClass* settings) override;
  void InitialiseControls() override;
  void StoreControls() override;

  ViviDaviSystemDataClass* windSystemData() const { return p_WindSystemData; }
  // The settings as the dialog will write them on OK.
  const ViviDaviSystemDataSaveDataType& editedData() const { return p_Edited; }

  QWidget* tsWindDesign = nullptr;
  QCheckBox* chbShowLocalAreaPressure = nullptr;
  QWidget* tsDrawingOptions = nullptr;
  QCheckBox* chbDrawSimpleLoadArrow = nullptr;
  QSpinBox* sebLoadArrowSpacing = nullptr;
  QComboBox* cbRegion2002 = nullptr;

 private:
  ViviDaviSystemDataClass* p_WindSystemData = nullptr;
  ViviDaviSystemDataSaveDataType p_Edited{};
};
