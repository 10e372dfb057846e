#pragma once
// The program options of the current company and user: the database folder,
// preferences and number rounding. The base of every module's options
// dialog, which chooses its module settings, adds pages and may hide pages.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>

#include <cstdint>
#include <memory>
#include <vector>

#include "VeskBaseEditor.h"
#include "VeskCommonTypes.h"
#include "VeskObject.h"  // TColor
#include "VeskOptionBindings.h"

class TFrameVeskPenEditor;
class TFrameVeskSystemPrintDataEditor;
class VeskHotKeyClass;
class VeskPenClass;
class VeskSystemCommonDataClass;
struct VeskSystemDataSaveDataType;

// The rules of the options that hold without a window.
// The maximum stress ratio accepted: 0.01 to 2.
bool VeskStressRatioInRange(double value);
// "The value for Maximum stress ratio must be between 0.01 and 2."
QString VeskStressRatioRangeMessage();
// "Minute"/"Minutes" or "Entry"/"Entries" for the value of a spin edit.
QString VeskIntervalUnitLabel(int value, bool minutes);
// The refusal of a rounding digits cell (column 0 or 2 of the value
// columns) above 18; empty when the value is allowed.
QString VeskRoundingDigitsError(int valueColumn, int digits);
// The two-line question when the database folder does not exist.
QString VeskDataBaseFolderQuestion(const QString& folder);
// Writes the settings file when the settings belong to a settings
// collection (the saving window as wide as the owner); a failed write is
// shown and the settings in memory stay as set.
void SaveSettingsOfEditor(QWidget* owner, VeskSystemDataClass* settings);

class TFormVeskSystemDataEditor : public TFormVeskBaseEditor {
  Q_OBJECT
 public:
  explicit TFormVeskSystemDataEditor(QWidget* parent = nullptr);
  ~TFormVeskSystemDataEditor() override;

  // The module settings of the module whose window opened the editor; each
  // descendant sets it when it receives the settings.
  VeskSystemCommonDataClass* moduleSystemData = nullptr;
  // "Set to default database path" puts this in the edit.
  QString defaultDataBasePath;

  void InitialiseControls() override;
  void UndoUnconfirmedChanges() override;

  virtual void ebValueValidate(QLineEdit* edit, const QString& text, bool& valid);
  virtual void ebExit(QObject* sender);
  virtual void ebEnter(QObject* sender);
  virtual void sebExit(QObject* sender);
  virtual void chbClick(QObject* sender);
  // Writes every control back into the settings.
  virtual void StoreControls();
  // Highlights the unit label of an interval spin edit while it has focus.
  virtual void SetUnitLabelFocus(QSpinBox* edit, bool on);
  // Descendants store their own controls here, before the settings are saved.
  virtual void DoOnSystemOptionsChanged() {}

  // ---- pages ----
  QTabWidget* pcMain = nullptr;
  QWidget* tsGeneral = nullptr;
  QWidget* tsPreferences = nullptr;
  QWidget* tsRounding = nullptr;
  QWidget* tsPrint = nullptr;
  QWidget* tsHotKey = nullptr;
  QWidget* tsSchedule = nullptr;
  QTabWidget* pcPreferences = nullptr;
  QTabWidget* pcSchedule = nullptr;
  QWidget* tsScheduleDefault = nullptr;
  QWidget* tsScheduleOptions = nullptr;
  QWidget* tsScheduleView = nullptr;
  QWidget* tsDesign = nullptr;
  QWidget* tsPreferencesGeneral = nullptr;
  QWidget* tsFileManagement = nullptr;
  QWidget* tsViewOptions = nullptr;

  // ---- "General " ----
  QLineEdit* edDataBasePath = nullptr;
  QPushButton* btnBrowseDataBasePath = nullptr;
  QPushButton* btnDefaultDataBasePath = nullptr;

  // ---- "Design" ----
  QLineEdit* ebMaxStressRatio = nullptr;
  QComboBox* cbMaterialCodeType = nullptr;

  // ---- "General " of the preferences ----
  QCheckBox *chbConfirmToDelete = nullptr, *chbMeasureDesignTime = nullptr, *chbSaveDeletedMarks = nullptr,
            *chbDoSpellCheck = nullptr, *chbSaveMarkNameInUC = nullptr, *chbDoAutomaticUpdate = nullptr,
            *chbConfirmToCancel = nullptr;
  QSpinBox *sebBreakInterval = nullptr, *sebScrollIncrementSpeed = nullptr, *sebLastFileCount = nullptr,
           *sebNumberOfUndoRedoCopies = nullptr;
  QLabel *lbBreakIntervalUnit = nullptr, *lbLastFileCountUnit = nullptr;

  // ---- "File management " ----
  QCheckBox *chbZipJobFiles = nullptr, *chbZipVeskCommonFiles = nullptr, *chbAutomaticSaveRecovery = nullptr,
            *chbAutomaticSaveRemind = nullptr, *chbValidateJobFiles = nullptr;
  QSpinBox *sebNumberOfJobFilesBackups = nullptr, *sebNumberOfVeskCommonFilesBackups = nullptr,
           *sebRecoverySavingInterval = nullptr, *sebRemindSavingInterval = nullptr;
  QLabel *lbRecoveryIntervalUnit = nullptr, *lbRemindIntervalUnit = nullptr;

  // ---- "View options " ----
  QCheckBox *chbShowDesignTime = nullptr, *chbShowFocusColor = nullptr, *chbShowFocusBorder = nullptr,
            *chbShowFocusLabel = nullptr, *chbShowDimmerForm = nullptr, *chbReturnIsTab = nullptr,
            *chbShowMarksInTreeView = nullptr;
  QComboBox* cbHintStyle = nullptr;
  QSpinBox *sebDimmerAlphaBlendValue = nullptr, *sebStatusBarDataWidth = nullptr;
  QLabel* pnDimmerFormColor = nullptr;
  QPushButton* btnDimmerFormColor = nullptr;
  QRadioButton *rbStatusBarClient = nullptr, *rbStatusBarJobTitle = nullptr, *rbStatusBarClientJobTitle = nullptr;
  QLineEdit* ebTransparencyIndex = nullptr;

  // ---- "Rounding " ----
  QTableWidget* sgRounding = nullptr;

  // ---- "Print      " ----
  TFrameVeskSystemPrintDataEditor* FrameSystemPrintDataEditor = nullptr;

  // ---- "Hot key ": number, "Description", "Hot key" ----
  QTableWidget* sgHotKey = nullptr;

  // ---- "Schedule" ----
  QCheckBox *chbShowMaterialCost = nullptr, *chbShowEmbodiedEnergy = nullptr, *chbShowWeights = nullptr,
            *chbShowTreatmentCost = nullptr;
  QCheckBox *chbPrintBorderAroundSched = nullptr, *chbShowCrossSections = nullptr, *chbShowRevisions = nullptr,
            *chbShowScheduleNote = nullptr;
  // Outside, header, horizontal and vertical line pens.
  TFrameVeskPenEditor *FrameOutsidePen = nullptr, *FrameHeaderPen = nullptr, *FrameHorizontalPen = nullptr,
                      *FrameVerticalPen = nullptr;

  // The dimmer colour as stored (a system colour of older settings kept as
  // it is until another is chosen), stored on OK.
  TColor dimmerFormColor() const { return p_DimmerColor; }
  void setDimmerFormColor(TColor colour);

 protected:
  void ActionOKExecute() override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  // The dialog's own check boxes and spin edits bound to a settings field.
  VeskOptionBindings p_Bindings;

 private:
  void BuildGeneralPage();
  void BuildPreferencesPages();
  void BuildRoundingPage();
  void BuildPrintPage();
  void BuildHotKeyPage();
  void BuildSchedulePages();
  void FillHotKeys();
  void SizeHotKeyGrid();
  // A letter with Shift, Ctrl or Alt held becomes the row's hot key; nothing
  // typed reaches the cell.
  bool HotKeyEvent(QEvent* event);
  void FillSchedule();
  void StoreSchedule();
  void UpdateUnitLabels();
  void UpdateFocusBoxes();
  void FillRounding();
  void StoreRounding();
  // The folder exists, or was made on the user's say-so.
  bool CheckDataBaseFolder();
  TColor p_DimmerColor = 0;
  // What OK would not undo: the values stored as they are entered.
  double p_OpeningStressRatio = 1.0;
  MaterialCodeTypeSet p_OpeningMaterialCode = mct_Australia;
  bool p_Filled = false;
  // Hot keys and schedule pens are edited as copies, pasted back on OK, so
  // that Cancel leaves the settings as they were.
  struct EditedHotKey {
    VeskHotKeyClass* hotKey;
    std::unique_ptr<VeskHotKeyClass> copy;
  };
  std::vector<EditedHotKey> p_HotKeys;
  struct EditedPen {
    VeskPenClass* pen;
    std::unique_ptr<VeskPenClass> copy;
  };
  std::vector<EditedPen> p_Pens;
};
