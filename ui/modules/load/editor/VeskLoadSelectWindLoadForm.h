#pragma once
// "Select wind load": the wind pressures of one building of the job's wind
// model offered as live loads of the current load mark. The user picks the
// building, the force type, the kind of surface pressures, the surface the
// mark's location allows, the walls the wind blows on and a position, and
// ticks the loads to take; the building is shown in its views at one scale,
// in 3D and as its wind report.
#include <QImage>

#include "LiveLoad.h"
#include "VeskBaseEditor.h"
#include "VeskLoadTypes.h"
#include "ViviDaviCalculationRecord.h"
#include "ViviDaviConstants.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QRadioButton;
class QScrollArea;
class QTabWidget;
class TFrameViviDaviViewsPage;
class TVeskCellGrid;
class ViviDaviMemberClass;
class ViviDaviModelClass;

class TFormVeskLoadSelectWindLoad : public TFormVeskBaseEditor {
  Q_OBJECT
 public:
  explicit TFormVeskLoadSelectWindLoad(QWidget* parent = nullptr);
  ~TFormVeskLoadSelectWindLoad() override;

  // The caller's empty list: the offered loads, and on OK the ticked ones.
  LiveLoadListClass* liveLoadList = nullptr;
  // The load mark's location: it decides the surfaces offered.
  LocationTypeSet locationType = lt_Roof;

  void InitialiseControls() override;
  ViviDaviMemberClass* buildingMark() const { return p_ViviDaviMember; }
  // The building of the list's row made the one shown.
  void ShowBuildingMark(int row);
  void RecomputeLoads();

  QListWidget* lvAvaliableMarks = nullptr;
  QLabel* MarkLabel = nullptr;
  QRadioButton* rbServiceability = nullptr;
  QRadioButton* rbPermissible = nullptr;
  QRadioButton* rbUltimate = nullptr;
  QRadioButton* rbUniform = nullptr;
  QRadioButton* rbDistributed = nullptr;
  QRadioButton* rbLocation = nullptr;
  QRadioButton* rbLocal = nullptr;
  QComboBox* cbAreaType = nullptr;
  QLineEdit* ebDistance = nullptr;
  QCheckBox* chbIncludeAlternatives = nullptr;
  QCheckBox* chbIncludeInternals = nullptr;
  QGroupBox* gbIncludeResultsFrom = nullptr;
  QCheckBox* chbWall[4] = {};
  QGroupBox* gbWindBlowingOn = nullptr;
  QRadioButton* rbWall[4] = {};
  // Which pressures the loads take: the cladding's (cladding and the
  // members it is fixed to) or the structure's (frame members); the mark's
  // kept choice or the pick's by its words, and why, until the user takes
  // the other.
  QGroupBox* gbPressuresFor = nullptr;
  QRadioButton* rbCladding = nullptr;
  QRadioButton* rbStructure = nullptr;
  QLabel* lblPressuresFor = nullptr;
  WindPressureUse pressureUse() const;
  TVeskCellGrid* StringGrid = nullptr;
  QTabWidget* pcMain = nullptr;
  TFrameViviDaviViewsPage* FrameViews = nullptr;
  QScrollArea* sbMain = nullptr;
  QLabel* pbResults = nullptr;

 protected:
  void ActionOKExecute() override;

 private:
  ViviDaviModelClass* windModel() const;
  SurfacePressuresTypeSet pressureKind() const;
  void PressureKindChanged();
  void ReadWallFlags();
  void FillAreaTypes();
  void DrawResults();
  void PositionLeft();

  ViviDaviMemberClass* p_ViviDaviMember = nullptr;
  bool p_Directions[4] = {true, true, true, true};
  std::int32_t p_Distance = 0;
  bool p_Filling = false;
};
