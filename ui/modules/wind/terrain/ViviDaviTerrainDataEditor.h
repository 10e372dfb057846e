#pragma once
// "Terrain data editor": the terrain category, topographic and shielding
// multipliers of the current wind mark, one value for every direction or
// per direction, and the direction wall A faces. Cancel replaces the
// terrain data by the snapshot taken at opening; OK is one undo step of
// the wind window.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

#include <memory>

#include "VeskBaseEditor.h"
#include "ViviDaviTerrainRules.h"

class TVeskCellGrid;
class ViviDaviEditObjectCommand;
class ViviDaviTerrainDataClass;

class TFormViviDaviTerrainDataEditor : public TFormVeskBaseEditor {
  Q_OBJECT
 public:
  explicit TFormViviDaviTerrainDataEditor(QWidget* parent = nullptr);
  ~TFormViviDaviTerrainDataEditor() override;

  void InitialiseControls() override;
  ViviDaviTerrainDataClass* terrainData() const;

  // Leaving the single value's box: a refusal shows its message and the
  // stored value again.
  void cbExit();
  void ebExit(QLineEdit* edit);

  QCheckBox* chbUseSingleTC = nullptr;
  QCheckBox* chbUseSingleTM = nullptr;
  QCheckBox* chbUseSingleSM = nullptr;
  QComboBox* cbTerrainCategory = nullptr;
  QLineEdit* ebTopographic = nullptr;
  QLineEdit* ebShielding = nullptr;
  QComboBox* cbOrientation = nullptr;
  TVeskCellGrid* StringGrid = nullptr;

 protected:
  void done(int result) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void FillControls();
  void FillGrid();
  void RefreshEnabling();
  void ShowSingleValues();
  bool LeaveSingle(wind_terrain::TerrainValue kind, const QString& text);
  ViviDaviEditObjectCommand* p_Snapshot = nullptr;  // on the dialog's own controller
};
