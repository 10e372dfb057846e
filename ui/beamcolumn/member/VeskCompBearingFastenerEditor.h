#pragma once
// "Bearing fastener editor": the fastener group through which a Fastener
// bearing of a support point is connected: type and size, rows and columns
// with their spacings and offsets, washers, grain and the supporting plate.
// Every control writes the fastener at once; Cancel puts it back as it
// opened. It is opened from the bearing dialog, whose own snapshot covers
// the mark, so it records no step on the module's stack.
#include <QCheckBox>
#include <QComboBox>
#include <QList>
#include <QSpinBox>

#include "VeskCompMemberTypes.h"
#include "VeskCompSectionDataEditor.h"

class VeskCompFastenerClass;

class TFormVeskCompBearingFastenerEditor : public TFormVeskCompSectionDataEditor {
  Q_OBJECT
 public:
  explicit TFormVeskCompBearingFastenerEditor(QWidget* parent = nullptr);

  // Set before InitialiseData: the current bearing's fastener.
  VeskCompFastenerClass* fastener = nullptr;
  void InitialiseControls() override;

  // The sizes "Diameter" offers a type (the claw plate's gauges), and the
  // pitches of screws by gauge.
  static QList<double> DiameterItems(CompFastenerTypeSet type);
  static QList<double> ScrewPitchItems();
  static QString ItemText(double value);

  void cbFastenerTypeChange();
  void cbDiameterChange();
  void cbScrewPitchChange();
  void cbSupportTypeChange();
  void ActionOKExecute() override;

  QComboBox *cbFastenerType = nullptr, *cbDiameter = nullptr, *cbScrewPitch = nullptr, *cbSupportType = nullptr;
  QLabel *lbDiameter = nullptr, *lbScrewPitchUnit = nullptr;
  QLineEdit *ebLength = nullptr, *ebSupportThickness = nullptr, *ebSupportTensileStrength = nullptr;
  QSpinBox *seNumberOfRow = nullptr, *seNumberOfColumn = nullptr, *seRowSpacing = nullptr, *seColumnSpacing = nullptr,
           *seEndOffset = nullptr, *seEdgeOffset = nullptr, *seWasherDiameter = nullptr, *seWasherThickness = nullptr;
  QLabel *lbWasherDiameter = nullptr, *lbWasherThickness = nullptr, *lbWasherDiameterUnit = nullptr,
         *lbWasherThicknessUnit = nullptr;
  QCheckBox *chbEndGrain = nullptr, *chbPlatesBothSides = nullptr, *chbLoadInTension = nullptr,
            *chbApplyWasher = nullptr, *chbCheckWithdrawal = nullptr;

 private:
  void FillDiameters();
  void FillScrewPitches();
  void ShowWasher();
  void FillSpins();

  QList<QSpinBox*> p_Spins;
};
