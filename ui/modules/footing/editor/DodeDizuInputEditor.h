#pragma once
// The footing input editor: the current footing's shape, depths, minimum
// sizes, soil, checks and design method on the left; the mark list and
// tree below them; the design summary of the shown load set (and the grid
// of load sets of a footing with several) above the footing drawings on the
// right. Every entry is one command on the module's undo controller and
// ends with the calculation of the mark (CalculateMember).
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QTimer>
#include <QTreeWidget>

#include <functional>

#include "VeskCommonTypes.h"
#include "VeskModuleInputEditor.h"
#include "VeskReportTypes.h"
#include "VeskSpinEditRecorder.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QSpinBox;
class QSplitter;
class QTableWidget;
class QTextEdit;
class QToolButton;
class DodeDizuLoadCollectionClass;
class DodeDizuMemberClass;
class DodeDizuModelClass;
class DodeDizuSystemDataClass;
class VeskMemberScheduleClass;
struct TVeskNumberRule;

class TFrameDodeDizuMemberDrawingEditor;

class TFrameDodeDizuInputEditor : public TFrameVeskModuleInputEditor {
  Q_OBJECT
 public:
  explicit TFrameDodeDizuInputEditor(QWidget* parent = nullptr);
  ~TFrameDodeDizuInputEditor() override;

  DodeDizuModelClass* footModel() const;
  DodeDizuMemberClass* currentFootMember() const;
  DodeDizuSystemDataClass* footSettings() const;

  // The job model's footing model becomes the module model.
  void setVeskModel(IVeskJobModel* model) override;
  void setVeskSystemData(VeskSystemDataClass* settings) override;
  void RefreshControls() override;
  // The drawing frame takes the data first.
  void InitialiseData(VeskObjectClass* job, IVeskJobModel* model, VeskSystemDataClass* settings) override;
  void InitialiseDataOnly(VeskObjectClass* job, IVeskJobModel* model, VeskSystemDataClass* settings) override;

  // ---- entries ----
  void ShowCurrentMember(int flag) override;
  void EnableControls() override;
  // The current mark: checked, calculated or held, then the result panel,
  // the icons and the hint follow.
  void CalculateMember() override;
  // CalculateMember and the drawings.
  void Recalculate();
  // The three depth spin edits from the mark, the up stand enabled only
  // while it can be set.
  void RefreshDepthEntries();
  void SpellCheck() override;
  void InsertNoteLine(const QString& line) override;
  // A calculated mark with results: a held one was cleared.
  static bool HasResults(const DodeDizuMemberClass* mark);
  // Whether an edit of the current mark may be made now.
  bool CanEditEntries() const;

  // ---- mark list and tree ----
  VeskMemberClass* selectedMember() const override;
  void UpdateMarkListIcons() override;
  void RefreshOnSystemOptionsChanged() override;
  void RefreshOnUserColorsChanged() override;
  void RefreshCurrentMemberAlternatives() override;
  void SetMarkName(bool asCommand, const QString& name) override;
  void DoAfterDeleteMember() override;
  void CreateAlternativeMember(VeskMemberClass* source, MemberTypeSet memberType) override;
  void RefreshAfterLibraryEdit() override;
  void UpdateDescriptionList() override;
  // The schedule list from the model's schedules, the mark's selected.
  void UpdateScheduleList();
  void ApplyMarkSelection() override;
  void RefreshMarkHint() override;
  QString markHint() const { return p_MarkHint; }
  QString MarksCountText() const;

  // ---- the mark forms ----
  bool hasNewMemberForm() const override { return footModel() != nullptr; }
  bool hasCopyMemberForm() const override { return footModel() != nullptr; }
  VeskMemberClass* RunNewMemberForm(VeskMemberClass* lastMember) override;
  VeskMemberClass* RunCopyMemberForm(VeskMemberClass* source, bool& copyAlternative) override;
  bool hasMemberViewOptionsEditor() const override { return footModel() != nullptr; }
  bool RunMemberViewOptionsEditor() override;
  bool hasMembersViewOptionsEditor() const override { return footModel() != nullptr; }
  bool RunMembersViewOptionsEditor() override;
  bool hasMemberModelEditor() const override;
  bool RunMemberModelEditor() override;
  // A default footing model onto the current footing (its name kept): the
  // first footing of the model's file and the model's picture, one undo
  // step. False (nothing changed) without a footing, for a locked one, or
  // when the file cannot be read.
  bool ApplyMemberModel(class VeskMemberModelClass* memberModel);
  // "Load a default model to current mark...": the model chosen in the
  // models editor, applied.
  bool LoadDefaultModelToCurrentMark();
  // The soil list from the footing model's soils, the mark's selected.
  void FillSoilList();

  // ---- calculation ----
  int CalculateAllMarks() override;
  void CalculateSourceMembers() override;
  // Shows load set n of a footing with several applied sets, designed with
  // the governing set's dimensions.
  void CalculateLoadSet(int n);

  // ---- result panel ----
  void UpdateResultsPanel();
  // The design summary into ScreenBitMap; whether there was a mark.
  bool DrawResults();
  void FillLoadSetGrid();
  // A row of the load-set grid picked: that set shows 100 ms later.
  void StringGridSelectCell(int row);
  void Timer2Timer();
  void RefreshDrawings();

  // ---- dialogs and printing ----
  void ShowSchedule();
  void SetLoadData();
  void SetSoilStrataData();
  void ViewDetailedCalcs();
  void EditLoadGroup();
  // toPrinter: the printer, else the PDF printer. False when nothing printed.
  bool PrintCalculationSummary(bool toPrinter);
  bool PrintCalculationReport(bool toPrinter, bool printAll, bool printCritical);
  // The window's print of the module report, on the printer the window made
  // current: the calculation summary of the current mark, or of every
  // printed footing (all calculated first) when printAll.
  void CallPrintingProcedure(bool printAll, class TVeskCanvas& measure);

  // The schedule viewer's opening; tests answer it (none: the viewer itself).
  std::function<int()> runScheduleViewer;
  // The soil strata data editor's opening; tests answer it (none: the
  // editor itself, modally).
  std::function<int()> runSoilStrataDataEditor;
  // Likewise the load group editor and the load editor.
  std::function<int()> runLoadCollectionEditor;
  std::function<int()> runLoadEditor;

  // ---- controls ----
  QLabel* lblMarkCaption = nullptr;
  QGroupBox* gbDesignMethod = nullptr;
  QRadioButton* rbLimitState = nullptr;
  QRadioButton* rbWorkingStress = nullptr;
  QGroupBox* gbFootingType = nullptr;
  QRadioButton* rbCircle = nullptr;
  QRadioButton* rbSquare = nullptr;
  QRadioButton* rbRectangle = nullptr;
  QRadioButton* rbStrip = nullptr;
  QSpinBox* sebFoundingDepth = nullptr;
  QSpinBox* sebFootingDepth = nullptr;
  QSpinBox* sebUpStand = nullptr;
  QSpinBox* sebMinBredth = nullptr;
  QSpinBox* sebMinWidth = nullptr;
  QSpinBox* sebDisturbedSoilDepth = nullptr;
  QSpinBox* sebOverBurdenHeight = nullptr;
  QSpinBox* sebNumberOfMembers = nullptr;
  QLabel* lblMinBredth = nullptr;
  QLabel* lblLock = nullptr;
  QRadioButton* rbDepth = nullptr;
  QRadioButton* rbWidth = nullptr;
  QLineEdit* ebMassOfConcrete = nullptr;
  QLineEdit* ebAdditionalUpLift = nullptr;
  QCheckBox* chbIncludeWt = nullptr;
  QCheckBox* chbCheckSkinFriction = nullptr;
  QCheckBox* chbCheckAsLateral = nullptr;
  QCheckBox* chbCheckForUplift = nullptr;
  QCheckBox* chbAutoSelect = nullptr;
  QComboBox* cbSoilType = nullptr;
  QGroupBox* gbModify = nullptr;
  QRadioButton* rbFoundingDepth = nullptr;
  QRadioButton* rbBearingArea = nullptr;
  QComboBox* cbScheduleName = nullptr;
  QComboBox* cbDescription = nullptr;
  QTextEdit* rebNotes = nullptr;
  QLabel* lblNotes = nullptr;
  QPushButton* btnAddLoadGroup = nullptr;
  QPushButton* btnSetModelData = nullptr;
  // The unit label beside each entry (bold while the entry has the focus).
  QHash<QWidget*, QLabel*> unitLabels;

  QWidget* PanelResults = nullptr;
  QPushButton* btnPrintCurrent = nullptr;
  QPushButton* btnViewDetailedCalcs = nullptr;
  QWidget* PanelMultiResult = nullptr;
  QTableWidget* StringGrid = nullptr;
  // The footing's drawings below the results.
  TFrameDodeDizuMemberDrawingEditor* FrameDrawing = nullptr;
  QSplitter* SplitterRight = nullptr;
  QMenu* ppmMainResults = nullptr;
  QMenu* ppmStringGrid = nullptr;
  QTimer Timer2;

  QAction* ActionSetLoadGroup = nullptr;
  QAction* ActionSetSoilStrataData = nullptr;
  QAction* ActionPrintCurrent = nullptr;
  QAction* ActionViewDetailedCalcs = nullptr;
  QAction* ActionPrintCalculationSummaryToPrinter = nullptr;
  QAction* ActionPrintCalculationSummaryToPDF = nullptr;
  QAction* MenuItemEditLoadGroup = nullptr;
  // The frame's own actions enabled by the current mark.
  void UpdateFootActions();

  VeskMemberScheduleClass* p_VeskMemberSchedule = nullptr;
  bool p_IgnoreNotifyEvent = false;
  bool p_DimensionChanged = false;
  // Set while SpellCheck commits the texts it has checked already.
  bool p_IgnoreSpellCheck = false;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  // The window's page is as tall as the window, never the height its
  // word-wrapped captions would like: the page scrolled its drawing away.
  int heightForWidth(int width) const override;

 private:
  void BuildEntries(QWidget* panel);
  void BuildMarkPanel(QWidget* panel);
  void BuildResultPanel(QWidget* panel);
  QSpinBox* AddSpin(class QGridLayout* grid, int row, int column, const QString& name, const QString& caption,
                    int low, int high, int step, bool unit, QLabel** captionLabel = nullptr);
  void FillViews() override;
  // The current mark's item in red, the others in their schedule's colour.
  void ColourMarkItems();
  void SetEntriesSilently();
  void ClearEntries();

  // Entries: recording and applying a change (DodeDizuInputEditorEntries.cpp).
  void ConnectEntries();
  void sebEnter(QSpinBox* spin);
  void sebExit(QSpinBox* spin);
  void sebUpDownClick(QSpinBox* spin);
  void ebExit(QLineEdit* edit);
  void rbClick(QRadioButton* button);
  void chbClick(QCheckBox* box);
  void cbSoilTypeChange();
  void cbScheduleNameChange();
  void cbDescriptionExit();
  void rebNotesExit();
  // The settings' spell check over a text left; whether it corrected it.
  bool CheckSpelling(QString& text);
  TVeskSpinEditRecorder::Hooks SpinRecorderHooks();
  // The module's command for a spin edit left changed.
  void RecordSpinChange(QSpinBox* spin, double undoValue, double value);
  double SpinProperty(QSpinBox* spin) const;
  void SetSpinProperty(QSpinBox* spin, double value);
  const TVeskNumberRule& RuleOf(QLineEdit* edit) const;
  void AfterSpinChange(QSpinBox* spin);
  bool PrintPages(bool toPrinter, ReportTypeSet report, const std::function<void(struct TReportRun&)>& draw);

  QString p_MarkHint;
  // Arrow clicks at once, one command on leaving.
  TVeskSpinEditRecorder p_SpinRecorder{SpinRecorderHooks()};
  // Both depths on entering a spin edit: either depth entry may move the
  // other one, and its command gives back the pair.
  double p_EnteredFoundingDepth = 0;
  double p_EnteredFootingDepth = 0;
};
