#pragma once
// "VESKcomp system data editor": the program options with the beam/column
// pages: design defaults, default materials of spans, supports and member
// parts, beam/column preferences and drawing options, schedule defaults and
// the minimum actions taken from frame analyses. Every value is held in the
// dialog until OK; a changed setting that the calculation reads sets the
// settings' RecalculateAll so that the window recalculates every mark.
#include <QButtonGroup>

#include <vector>

#include "VeskSystemDataEditor.h"

class TFrameVeskBaseEmptyEditor;
class TFrameVeskDefaultReinforceMaterialEditor;
class TFrameVeskDefaultSteelMaterialEditor;
class TFrameVeskDefaultTimberMaterialEditor;
class VeskCompCommonDataCollectionClass;
class VeskCompSystemDataClass;

// The message of a number outside its range: "The value for Minimum UDL
// load must be between 0 and 1."
QString CompRangeMessage(const QString& prefix, double low, double high);

class TFormVeskCompSystemDataEditor : public TFormVeskSystemDataEditor {
  Q_OBJECT
 public:
  explicit TFormVeskCompSystemDataEditor(QWidget* parent = nullptr);
  ~TFormVeskCompSystemDataEditor() override;

  void setVeskModel(IVeskJobModel* model) override;
  void setVeskSystemData(VeskSystemDataClass* settings) override;
  void InitialiseControls() override;
  void ebValueValidate(QLineEdit* edit, const QString& text, bool& valid) override;
  void ebExit(QObject* sender) override;
  void ebEnter(QObject* sender) override;
  void sebExit(QObject* sender) override;
  void chbClick(QObject* sender) override;
  void StoreControls() override;
  void SetUnitLabelFocus(QSpinBox* edit, bool on) override;

  VeskCompSystemDataClass* compSystemData() const { return p_VeskCompSystemData; }
  VeskCompCommonDataCollectionClass* commonDataCollection() const { return p_CommonDataCollection; }

  // ---- "Design " ----
  QWidget* tsCompDesign = nullptr;
  QCheckBox* chbAxialReactsPosDown = nullptr;
  QLineEdit* ebMinimumRestraintSpacing = nullptr;
  QRadioButton *rbLimitState = nullptr, *rbWorkingStress = nullptr;
  QSpinBox *sebNumberOfSegments = nullptr, *sebNumberOfSegmentsDraw = nullptr, *sebMinimumEdgeLength = nullptr;

  // ---- "General " list orders: display, schedule, print ----
  QTabWidget* pcListOrder = nullptr;
  QButtonGroup *bgDisplayOrder = nullptr, *bgScheduleOrder = nullptr, *bgPrintOrder = nullptr;

  // ---- "Material " ----
  QWidget* tsMaterial = nullptr;
  QTabWidget *pcMaterial = nullptr, *pcSpan = nullptr, *pcSupport = nullptr;
  QWidget *tsSpanGeneral = nullptr, *tsSpanTimber = nullptr, *tsSpanSteel = nullptr, *tsSpanConcrete = nullptr;
  QWidget *tsSuppGeneral = nullptr, *tsSuppTimber = nullptr, *tsSuppSteel = nullptr, *tsSuppConcrete = nullptr,
          *tsBasePlate = nullptr;
  QButtonGroup *bgSpanMaterialType = nullptr, *bgSupportMaterialType = nullptr, *bgBasePlateType = nullptr,
               *bgHoleType = nullptr;
  QComboBox *cbSpanTimberMaterial = nullptr, *cbSpanTimberCode = nullptr, *cbSpanTimberDepth = nullptr,
            *cbSpanTimberWidth = nullptr, *cbSpanTimberGrade = nullptr;
  QLineEdit* edSpanTimberType = nullptr;
  QLabel *lbSpanTimberCode = nullptr, *lbSpanTimberDepth = nullptr, *lbSpanTimberWidth = nullptr,
         *lbSpanTimberGrade = nullptr;
  QComboBox *cbSpanSteelMaterial = nullptr, *cbSpanSteelSize = nullptr, *cbSpanSteelGrade = nullptr;
  QLineEdit* edSpanSteelType = nullptr;
  QComboBox *cbSpanConcreteMaterial = nullptr, *cbSpanConcreteSize = nullptr, *cbSpanConcreteGrade = nullptr;
  QLineEdit* edSpanConcreteType = nullptr;
  QComboBox *cbTimberStiffnerDepth = nullptr, *cbTimberStiffnerThickness = nullptr, *cbSteelStiffnerDepth = nullptr,
            *cbSteelStiffnerThickness = nullptr;
  QLineEdit *ebTimberBearingLength = nullptr, *ebSteelBearingLength = nullptr, *ebConcreteBearingLength = nullptr;
  QComboBox *cbSuppTimberMaterial = nullptr, *cbSuppTimberGrade = nullptr, *cbSuppSteelGrade = nullptr,
            *cbSuppConcreteGrade = nullptr;
  QLineEdit* edSuppTimberType = nullptr;
  QComboBox *cbCrossLamPNMethod = nullptr, *cbCrossLamPAMethod = nullptr;
  // The sixteen default-material frames, in the order they are stored.
  TFrameVeskDefaultTimberMaterialEditor *FrameCopeTimber = nullptr, *FrameCrossingTimber = nullptr,
                                        *FrameFaciaTimber = nullptr, *FrameCrossLamLayer = nullptr,
                                        *FrameWebbedFlange = nullptr, *FrameWebbedWeb = nullptr,
                                        *FrameWebbedBlocking = nullptr, *FrameHoleTimber = nullptr,
                                        *FrameBasePlateTimber = nullptr;
  TFrameVeskDefaultSteelMaterialEditor *FrameCopeSteel = nullptr, *FrameHaunchSteel = nullptr,
                                       *FrameCrossingSteel = nullptr, *FrameFaciaSteel = nullptr,
                                       *FrameHoleSteel = nullptr, *FrameBasePlateSteel = nullptr;
  TFrameVeskDefaultReinforceMaterialEditor* FrameReinforce = nullptr;

  // ---- "Preferences " additions ----
  QCheckBox *chbLiveLoadDeflectionOnly = nullptr, *chbLiveLoadDeflectionOnlyT = nullptr,
            *chbLiveLoadDeflectionOnlyS = nullptr, *chbLiveLoadDeflectionOnlyC = nullptr,
            *chbApplyLoadSharing = nullptr;
  QLineEdit *ebDeflectionSpanLimit = nullptr, *ebDeflectionSpanLimitT = nullptr, *ebDeflectionSpanLimitS = nullptr,
            *ebDeflectionSpanLimitC = nullptr;
  QWidget* tsDrawingOptions = nullptr;
  QCheckBox *chbShowResultsEnvelope = nullptr, *chbShowDetailedEnvelope = nullptr,
            *chbShowIBShearDeflection = nullptr, *chbShowPercentageCapacity = nullptr,
            *chbDrawSimpleLoadArrow = nullptr, *chbDeflectionDiagramToFit = nullptr, *chbShow3DView = nullptr,
            *chbShow3DLocationSettings = nullptr;
  QSpinBox *sebLoadArrowSpacing = nullptr, *sebDeflectionDiagramScale = nullptr;
  QCheckBox *chbShowUDLListAlphabetically = nullptr, *chbUseLoadMagnitudeEditor = nullptr,
            *chbShowRestraintEditor = nullptr, *chbShowUDLListEditor = nullptr, *chbShowPreferredDimensions = nullptr;

  // ---- "Schedule" additions ----
  QCheckBox *chbShowFFInSchedule = nullptr, *chbShowBaseSpans = nullptr, *chbShowDesignSpans = nullptr,
            *chbShowSpacing = nullptr, *chbShowCriticalOnly = nullptr;
  QSpinBox* sebMinimumWeightToShow = nullptr;

  // ---- "Special " / "Frame " ----
  QWidget* tsSpecial = nullptr;
  QLineEdit *ebMinimumAxialLoad = nullptr, *ebMinimumAppliedMoment = nullptr, *ebMinimumPointLoad = nullptr,
            *ebMinimumUDLLoad = nullptr;
  QSpinBox* sebNumberOfLoadDivisions = nullptr;
  QCheckBox* chbCheckLocalDeflection = nullptr;

  // The unit label beside an edit or spin edit of this dialog.
  QLabel* UnitLabelOf(const QWidget* edit) const;

 protected:
  void ActionOKExecute() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct NumberEdit;
  struct CheckSetting;
  struct SpinSetting;
  void BuildDesignPage();
  void BuildListOrder();
  void BuildMaterialPages();
  void BuildPreferenceAdditions();
  void BuildScheduleAdditions();
  void BuildSpecialPage();
  // Which lists keep a stored name the library lacks (each false without
  // settings); read before anything is written.
  struct KeptMaterialNames {
    bool timberCode = false, timberGrade = false, steelSize = false, steelGrade = false, concreteSize = false,
         concreteGrade = false, suppTimberGrade = false, suppSteelGrade = false, suppConcreteGrade = false;
  };
  KeptMaterialNames KeptNames() const;
  void SpanTimberChanged();
  void SpanSteelChanged();
  void SpanSteelSizeChanged();
  void SpanConcreteChanged();
  void SpanConcreteSizeChanged();
  void SuppTimberChanged();
  void FillMaterials();
  void StoreMaterials();
  void FillWebStiffners();
  NumberEdit* NumberEditOf(const QObject* edit);
  // Bold while its control has the focus, when the settings show focus.
  void HighlightUnitLabel(QLabel* unit, bool on);
  std::vector<NumberEdit> p_Numbers;
  std::vector<CheckSetting> p_Checks;
  std::vector<SpinSetting> p_Spins;
  std::vector<TFrameVeskBaseEmptyEditor*> p_MaterialFrames;
  QHash<const QWidget*, QLabel*> p_UnitLabels;
  VeskCompSystemDataClass* p_VeskCompSystemData = nullptr;
  VeskCompCommonDataCollectionClass* p_CommonDataCollection = nullptr;
};
