#pragma once
// "Vesk didudi Mark details": the mark details viewer of the composite slab
// module. "Data I" shows the materials, loading parameters, deflection
// limits and added loads, "Data II" the slab, its spans and exposure, with
// the internal bearing and top reinforcement of a slab of more than one
// span. It shows and never edits.
#include <QGroupBox>
#include <QLineEdit>

#include "VeskMemberDetailsViewer.h"

class TFormZudoVevezoMemberDetailsViewer : public TFormVeskMemberDetailsViewer {
  Q_OBJECT
 public:
  explicit TFormZudoVevezoMemberDetailsViewer(QWidget* parent = nullptr);

  void RefreshData() override;

  QWidget* tsDataI = nullptr;
  QWidget* tsDataII = nullptr;
  QLineEdit* ebDensity = nullptr;
  QLineEdit* ebFc = nullptr;
  QLineEdit* ebFsy = nullptr;
  QLineEdit* ebLambdaS = nullptr;
  QLineEdit* ebLambdaL = nullptr;
  QLineEdit* ebKcs = nullptr;
  QLineEdit* ebDLTotal = nullptr;
  QLineEdit* ebDLIncremental = nullptr;
  QLineEdit* ebDeadLoad = nullptr;
  QLineEdit* ebLiveLoad = nullptr;
  QLineEdit* ebThickness = nullptr;
  QLineEdit* ebSpanLength = nullptr;
  QLineEdit* ebNumberOf = nullptr;
  QLineEdit* ebTbm = nullptr;
  QLineEdit* ebEndBearing = nullptr;
  QLineEdit* ebExposureType = nullptr;
  QLineEdit* ebCrackingType = nullptr;
  // Shown for a slab of more than one span.
  QWidget* PanelInternal = nullptr;
  QLineEdit* ebInternalBearing = nullptr;
  QLineEdit* ebReoDiameter = nullptr;
  QLineEdit* ebReoCenters = nullptr;
  QLineEdit* ebReoCover = nullptr;
};

// The viewer of the slab module in the mark details table ("ZUDOvevezo").
void RegisterZudoVevezoMemberDetailsViewer();
