#pragma once
// The wind input editor: the current building's type and entries, its site
// data and notes on the left, the mark list below them; on the right the
// views page, the results page (the building's report as on paper) and the
// wind bay page with one bay's pressures and racking force. Every entry is
// one command on the module's undo controller and ends with the
// calculation of the building (ValidateAndRefresh).
#include <QHash>
#include <QTimer>
#include <functional>

#include "VeskModuleInputEditor.h"
#include "VeskSpinEditRecorder.h"
#include "ViviDaviSelectRec.h"

class QCheckBox;
class QComboBox;
class QGridLayout;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QStackedWidget;
class QTabWidget;
class QTextEdit;
class TFrameViviDaviBuildingLevelDataEditor;
class TFrameViviDaviViewsPage;
class TVeskPaintBoxView;
class ViviDaviBayClass;
class ViviDaviMemberClass;
class ViviDaviModelClass;
namespace wind_entries {
struct WindNumberRow;
}

class TFrameViviDaviInputEditor : public TFrameVeskModuleInputEditor {
  Q_OBJECT
 public:
  explicit TFrameViviDaviInputEditor(QWidget* parent = nullptr);
  ~TFrameViviDaviInputEditor() override;

  ViviDaviModelClass* windModel() const;
  ViviDaviMemberClass* currentWindMember() const;

  void setVeskModel(IVeskJobModel* model) override;
  void setVeskSystemData(VeskSystemDataClass* settings) override;
  void InitialiseData(VeskObjectClass* job, IVeskJobModel* model, VeskSystemDataClass* settings) override;
  void RefreshControls() override;

  // ---- building and entries ----
  void ShowCurrentMember(int flag) override;
  void EnableControls() override;
  void CalculateMember() override;
  // The calculation, the drawings and the 3D view.
  void ValidateAndRefresh();
  void RefreshDrawings();
  void DoOnUndoRedo() override;
  void UpdateDescriptionList() override;
  void RefreshOnUserColorsChanged() override;
  int CalculateAllMarks() override;
  // The spelling of the description and notes, each correction one step.
  void SpellCheck() override;
  void InsertNoteLine(const QString& line) override;

  // ---- mark list ----
  VeskMemberClass* selectedMember() const override;
  void UpdateMarkListIcons() override;
  void ApplyMarkSelection() override;
  void RefreshMarkHint() override;
  bool hasNewMemberForm() const override { return windModel() != nullptr; }
  bool hasCopyMemberForm() const override { return windModel() != nullptr; }
  VeskMemberClass* RunNewMemberForm(VeskMemberClass* lastMember) override;
  VeskMemberClass* RunCopyMemberForm(VeskMemberClass* source, bool& copyAlternative) override;
  bool hasMemberModelEditor() const override { return windModel() != nullptr; }
  bool RunMemberModelEditor() override;
  // A default wind model onto the current building (its name kept): the
  // first mark of the model's file and the model's picture, one undo step.
  // False (nothing changed) without a building, for a locked one, or when
  // the file cannot be read.
  bool ApplyMemberModel(class VeskMemberModelClass* memberModel);
  // "Load a default model to current mark...": the model chosen, applied.
  bool LoadDefaultModelToCurrentMark();

  // ---- entries as the user leaves them ----
  void ebExit(QLineEdit* edit);
  void cbChange(QComboBox* box);
  void chbClick(QCheckBox* box);
  void cbDescriptionExit();
  void rebNotesExit();
  QLineEdit* Entry(const QString& control) const { return p_Entries.value(control); }
  QComboBox* ChoiceList(const QString& control) const { return p_Lists.value(control); }
  QList<QLabel*> CaptionsOf(QWidget* entry) const { return p_Captions.value(entry); }

  // ---- dialogs ----
  void EditTerrainData();
  void EditWindBays();
  // The tests answer the dialogs (none: the dialog itself, modally).
  std::function<int()> runTerrainEditor;
  std::function<int()> runBayEditor;

  // ---- results and wind bay pages ----
  bool DrawResults();
  void FillWindBayList();
  // The selection of the wind bay page.
  ViviDaviSelectRec BaySelection() const;
  ViviDaviBayClass* currentWindBay() const { return p_CurrentWindBay; }
  void ResetDrawBayMainMode();

  // ---- printing ----
  // The window's print of the module report on the printer it made current.
  void CallPrintingProcedure(bool printAll, TVeskCanvas& measure);
  // The current bay's report; false when nothing printed. PixelsPerInch is
  // 1 again however the print ends.
  bool PrintBayReport(bool toPrinter, bool printAll);
  // The bay report's run, replaced by tests (none: the printer job).
  std::function<bool(const ViviDaviSelectRec&, ViviDaviBayClass*, bool printAll)> printBayPages;

  // Runs the pending single-shot timers at once (tests).
  void FlushTimers();
  // The model is about to be replaced (undo, close without saving, a
  // restore): the views and levels let go of its marks, so that a timer
  // firing before the editor shows the new model draws nothing freed.
  void ForgetMarks();

  // ---- controls ----
  QComboBox* cbDescription = nullptr;
  QComboBox* cbBuildingType = nullptr;
  QComboBox* cbDominantOpenings = nullptr;
  QLabel* lblDominantOpenings = nullptr;
  QStackedWidget* pcBuildingType = nullptr;
  QTabWidget* pcEnclosed = nullptr;
  QTabWidget* pcFreeRoof = nullptr;
  QCheckBox* chbElevated = nullptr;
  QCheckBox* chbBlockedUnder = nullptr;
  QCheckBox* chbSinglePost = nullptr;
  QSpinBox* sebARIStrength = nullptr;
  QSpinBox* sebARIServiceability = nullptr;
  // The importance level and design life the strength ARI stands for.
  QLabel* lblARIStrengthLevel = nullptr;
  QLineEdit* ebFreeRoofArea = nullptr;
  QWidget* PanelPermeable = nullptr;
  QWidget* PanelOpening = nullptr;
  QPushButton* btnSetTerrainData = nullptr;
  QPushButton* btnSetWindBay = nullptr;
  QTextEdit* rebNotes = nullptr;
  QLabel* lblNotes = nullptr;
  TFrameViviDaviBuildingLevelDataEditor* FrameLevels = nullptr;

  QTabWidget* pcRight = nullptr;
  TFrameViviDaviViewsPage* FrameViews = nullptr;
  QWidget* tsResults = nullptr;
  QWidget* tsWindBay = nullptr;
  QRadioButton* rbHorizontal = nullptr;
  QRadioButton* rbVertical = nullptr;
  QComboBox* cbWindBay = nullptr;
  QLineEdit* ebBayDescription = nullptr;
  QLineEdit* ebBayDistance = nullptr;
  QRadioButton* rbForce[3] = {};  // "Serviceability", "Permissible", "Ultimate"
  QRadioButton* rbWall[4] = {};   // "Wall A" .. "Wall D"
  QCheckBox* chbIncludeInternals = nullptr;
  QCheckBox* chbIncludeAlternatives = nullptr;
  QCheckBox* chbShowRackingForce = nullptr;
  QLabel* lblBayView = nullptr;
  TVeskPaintBoxView* pbDrawBay = nullptr;
  QTimer Timer1;  // the results page, 10 ms

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildLeft(QWidget* panel);
  void BuildEnclosedPages(QWidget* host);
  void BuildOtherPages();
  void BuildSitePanel(QWidget* panel);
  void BuildRight();
  void BuildBayPage();
  QLineEdit* AddEntry(QGridLayout* grid, int row, int column, const wind_entries::WindNumberRow& entry,
                      bool caption);
  QComboBox* AddList(QGridLayout* grid, int row, int column, const QString& control, bool caption);
  void FillChoiceLists();
  void FillDominantOpenings();
  void ShowEntries();
  void ClearEntries();
  void ShowBuildingTypePage();
  void ShowOpeningPanels();
  void ShowFreeRoofArea();
  void ShowARILevel();
  void FillViews() override;
  void sebEnter(QSpinBox* spin);
  void sebExit(QSpinBox* spin);
  TVeskSpinEditRecorder::Hooks SpinRecorderHooks();
  void PaintBay();
  // The marks in the print order of the wind settings.
  void SortByPrintOrder(ViviDaviModelClass& model) const;

  QHash<QString, QLineEdit*> p_Entries;
  // The captions drawn bold while their entry has the focus.
  QHash<QWidget*, QList<QLabel*>> p_Captions;
  QHash<QString, QComboBox*> p_Lists;
  ViviDaviBayClass* p_CurrentWindBay = nullptr;
  bool p_IgnoreNotifyEvent = false;
  TVeskSpinEditRecorder p_SpinRecorder{SpinRecorderHooks()};
};
