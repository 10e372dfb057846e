#pragma once
// "DODEDizu system data editor": the program options with the footing
// pages: the sizing steps, the concrete mass and the factors of safety new
// footings take, the schedule-index mark orders, the derivations the report
// prints and the footing schedule columns. The steps and the three reals are
// written into the settings as soon as they are left (the window recalculates
// every mark after OK); Cancel puts every footing setting back as it was.
#include <QButtonGroup>

#include <vector>

#include "DodeDizuSystemData.h"
#include "VeskMarkOrderTabs.h"
#include "VeskNumberEntry.h"
#include "VeskSystemDataEditor.h"

class TVeskLabel;

class TFormDodeDizuSystemDataEditor : public TFormVeskSystemDataEditor {
  Q_OBJECT
 public:
  explicit TFormDodeDizuSystemDataEditor(QWidget* parent = nullptr);
  ~TFormDodeDizuSystemDataEditor() override;

  void setVeskSystemData(VeskSystemDataClass* settings) override;
  void InitialiseControls() override;
  void StoreControls() override;
  void UndoUnconfirmedChanges() override;
  void ebValueValidate(QLineEdit* edit, const QString& text, bool& valid) override;
  void ebExit(QObject* sender) override;
  void sebExit(QObject* sender) override;
  void SetUnitLabelFocus(QSpinBox* edit, bool on) override;

  DodeDizuSystemDataClass* footSystemData() const { return p_DodeDizuSystemData; }
  // The range rule of one of the three real edits (none for other edits).
  const TVeskNumberRule* RuleOf(const QObject* edit) const;

  // ---- "Design" (shown first) ----
  QWidget* tsFootDesign = nullptr;
  QSpinBox *sebCircle = nullptr, *sebSquare = nullptr, *sebRectangle = nullptr;
  QLineEdit *ebDefaultConcreteMass = nullptr, *ebSafetyFactorGravity = nullptr, *ebSafetyFactorUpLift = nullptr;
  TVeskLabel* lbConcreteMassUnit = nullptr;

  // ---- "General ": display, schedule and print orders ----
  QTabWidget* pcSetOrder = nullptr;
  QButtonGroup *bgDisplayOrder = nullptr, *bgScheduleOrder = nullptr, *bgPrintOrder = nullptr;
  QRadioButton *rbDOScheduleAlphabetically = nullptr, *rbDOScheduleAsEntered = nullptr,
               *rbDOScheduleDataTimeOrder = nullptr;
  QRadioButton *rbSOScheduleAlphabetically = nullptr, *rbSOScheduleAsEntered = nullptr,
               *rbSOScheduleDataTimeOrder = nullptr;
  QRadioButton *rbPOScheduleAlphabetically = nullptr, *rbPOScheduleAsEntered = nullptr,
               *rbPOScheduleDataTimeOrder = nullptr;

  // ---- "Preferences", "View options " ----
  QCheckBox *chbShowLateralDerivation = nullptr, *chbShowSlidingDerivation = nullptr;

  // ---- "Schedule", "Default" ----
  QCheckBox *chbShowVolumeOfConcrete = nullptr, *chbShowFootingDepth = nullptr, *chbShowFoundingDepth = nullptr,
            *chbShowFootingSoilType = nullptr, *chbShowBearingCapacity = nullptr;

 protected:
  void ActionOKExecute() override;

 private:
  struct RealEdit {
    QLineEdit* edit;
    double DodeDizuSystemDataSaveDataType::*field;
    TVeskNumberRule rule;
  };
  struct StepSpin {
    QSpinBox* spin;
    std::int32_t DodeDizuSystemDataSaveDataType::*field;
    QLabel* unit;
  };
  void BuildDesignPage();
  void BuildSetOrder();
  TVeskMarkOrderTabs p_Orders;
  void BuildViewOptions();
  void BuildScheduleDefault();
  // The help topic of the page shown.
  void PageChanged();
  RealEdit* RealEditOf(const QObject* edit);
  const StepSpin* StepSpinOf(const QObject* spin) const;
  std::vector<RealEdit> p_Reals;
  std::vector<StepSpin> p_Steps;
  DodeDizuSystemDataClass* p_DodeDizuSystemData = nullptr;
  // The footing settings as opened, put back by Cancel.
  DodeDizuSystemDataSaveDataType p_OpeningData{};
  bool p_Opened = false;
};
