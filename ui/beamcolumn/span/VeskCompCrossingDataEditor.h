#pragma once
// "Edit crossing data" / "Edit facia data": the members that cross a beam
// (joists or flooring sharing load between parallel beams) or the facia of
// a timber beam: their material or a user modulus, section, spacing and
// the beam's place among the parallel beams.
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>

#include "VeskCommonTypes.h"
#include "TimberTypes.h"
#include "VeskCompSectionDataEditor.h"

class CommonCrossingDataClass;
class SteelMaterialClass;
class TimberMaterialClass;

class TFormVeskCompCrossingDataEditor : public TFormVeskCompSectionDataEditor {
  Q_OBJECT
 public:
  explicit TFormVeskCompCrossingDataEditor(QWidget* parent = nullptr);

  // Set before InitialiseData: crossing data (true) or facia data.
  bool isCrossing() const { return p_IsCrossing; }
  void setIsCrossing(bool value);
  void InitialiseControls() override;
  CommonCrossingDataClass* crossingData() const { return p_Data; }

  // The kinds each list offers.
  static bool TimberListed(TimberType kind, bool crossing);
  static bool SteelListed(SteelType kind, bool crossing);
  // The stiffness as the dialog shows it, in 10^6 kN.mm^2.
  static double ShownEIxx(const CommonCrossingDataClass& data);

  void rbClick();
  void chbUseModulasClick();
  void cbLocationChange();
  void cbTimberMaterialsChange();
  void cbTimberGradesChange();
  void cbSteelMaterialsChange();
  void cbSteelSizesChange();
  void cbSteelGradesChange();
  void btnResetClick();
  void ActionOKExecute() override;

  QRadioButton* rbTimber = nullptr;
  QRadioButton* rbSteel = nullptr;
  QWidget* TimberPanel = nullptr;
  QWidget* SteelPanel = nullptr;
  QComboBox* cbTimberMaterials = nullptr;
  QComboBox* cbTimberGrades = nullptr;
  QLabel* lbTimberGrades = nullptr;
  QComboBox* cbSteelMaterials = nullptr;
  QComboBox* cbSteelSizes = nullptr;
  QComboBox* cbSteelGrades = nullptr;
  QCheckBox* chbUseModulas = nullptr;
  QLineEdit* ebModulas = nullptr;
  QLabel* lbModulas = nullptr;
  QLabel* lbModulasUnit = nullptr;
  QLineEdit* ebIxx = nullptr;
  QList<QWidget*> IxxRow;
  QLineEdit* ebDepth = nullptr;
  QLineEdit* ebWidth = nullptr;
  QList<QWidget*> DepthWidthRow;
  QLineEdit* ebSpacing = nullptr;
  QList<QWidget*> SpacingRow;
  QComboBox* cbLocation = nullptr;
  QPushButton* btnReset = nullptr;

 private:
  void FillMaterialLists();
  void FillTimberGrades();
  void FillSteelSizes();
  void FillSteelGrades();
  void FillValues();
  void ApplyDefaultMaterialWhenMissing();
  bool ShowsStiffness() const;
  TimberMaterialClass* ChosenTimber() const;
  bool p_IsCrossing = true;
  CommonCrossingDataClass* p_Data = nullptr;
};

struct VeskCompDialogHost;
bool RunCompCrossingDataEditor(const VeskCompDialogHost& host, VeskCompMemberClass* mark);
