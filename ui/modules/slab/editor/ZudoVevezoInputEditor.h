#pragma once
// The composite slab input editor: the current slab's material, loading,
// deflection, geometry, bearing and top reinforcement entries, its
// description and notes and the mark list on the left; its design summary
// on the right. Every accepted entry is one command on the module's undo
// controller and ends with the calculation of the slab (CalculateMember).
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QTreeWidget>

#include <functional>

#include "VeskCADData.h"
#include "VeskModuleInputEditor.h"
#include "VeskSpinEditRecorder.h"

class QComboBox;
class QGroupBox;
class QLineEdit;
class QScrollArea;
class QSpinBox;
class QTextEdit;
class TVeskCanvas;
struct TDidudiEntry;
class ZudoVevezoMemberClass;
class ZudoVevezoModelClass;

class TFrameZudoVevezoInputEditor : public TFrameVeskModuleInputEditor {
  Q_OBJECT
 public:
  explicit TFrameZudoVevezoInputEditor(QWidget* parent = nullptr);
  ~TFrameZudoVevezoInputEditor() override;

  ZudoVevezoModelClass* slabModel() const;
  ZudoVevezoMemberClass* currentSlab() const;

  // The job model's slab model becomes the module model.
  void setVeskModel(IVeskJobModel* model) override;
  void setVeskSystemData(VeskSystemDataClass* settings) override;
  void RefreshControls() override;

  // ---- entries ----
  void ShowCurrentMember(int flag) override;
  void EnableControls() override;
  // The current slab: checked, then designed or held; the summary, the
  // icons and the hint follow. A slab that cannot be designed is held, and
  // why is shown in the summary and given by refusalChanged, never as a box.
  void CalculateMember() override;
  // Why the current slab cannot be designed; empty when it can.
  const QString& refusal() const { return p_Refusal; }
  void SpellCheck() override;
  void InsertNoteLine(const QString& line) override;
  void UpdateDescriptionList() override;
  // The control of an entry row.
  QWidget* EntryControl(const TDidudiEntry& entry) const { return p_Controls.value(&entry); }

  // ---- mark list and tree ----
  VeskMemberClass* selectedMember() const override;
  void UpdateMarkListIcons() override;
  void RefreshOnSystemOptionsChanged() override;
  void RefreshOnUserColorsChanged() override;
  void SetMarkName(bool asCommand, const QString& name) override;
  void ApplyMarkSelection() override;
  void RefreshMarkHint() override;

  // ---- the mark and default-model forms ----
  bool hasNewMemberForm() const override { return slabModel() != nullptr; }
  bool hasCopyMemberForm() const override { return slabModel() != nullptr; }
  VeskMemberClass* RunNewMemberForm(VeskMemberClass* lastMember) override;
  VeskMemberClass* RunCopyMemberForm(VeskMemberClass* source, bool& copyAlternative) override;
  bool hasMemberModelEditor() const override;
  bool RunMemberModelEditor() override;
  // A default slab model onto the current slab (its name kept): the first
  // slab of the model's file and the model's picture, one undo step. False
  // (nothing changed) without a slab, for a locked one, or when the file
  // cannot be read.
  bool ApplyMemberModel(class VeskMemberModelClass* memberModel);
  bool LoadDefaultModelToCurrentMark();

  // ---- calculation, results and printing ----
  int CalculateAllMarks() override;
  // The design summary into ScreenBitMap; whether there was a slab.
  bool DrawResultsBitmap();
  // The window's print of the module report, on the printer the window
  // made current: the current slab, or every printed slab (all calculated
  // first) when printAll.
  void CallPrintingProcedure(bool printAll, TVeskCanvas& measure);
  // "To CAD": the section of the current slab, or of every slab, into the
  // last data folder; the closing message tells what was saved.
  struct TDidudiCadResult SaveReportToCAD(bool saveAll, CADExportTypeSet format);
  // "No" to overwriting: another file; tests answer it (none: the save
  // dialog). Empty when cancelled.
  std::function<QString(const QString& folder, const QString& proposed)> chooseCadFile;

  // ---- controls ----
  QComboBox* cbDescription = nullptr;
  QGroupBox* gbMaterial = nullptr;
  QGroupBox* gbLoading = nullptr;
  QGroupBox* gbDeflection = nullptr;
  QGroupBox* gbLoads = nullptr;
  QWidget* PanelBearing = nullptr;
  QSpinBox* sebNumberOf = nullptr;
  QTextEdit* rebNotes = nullptr;
  QLabel* lblNotes = nullptr;
  bool p_IgnoreNotifyEvent = false;

 signals:
  // The reason the current slab cannot be designed changed (empty: it can).
  void refusalChanged(const QString& reason);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildEntries(class QVBoxLayout* left);
  void BuildMarkPanel(class QVBoxLayout* left);
  void BuildResultPanel(class QHBoxLayout* layout);
  void FillViews() override;
  void SetEntriesSilently();
  void ClearEntries();
  void ConnectEntries();
  const TDidudiEntry* EntryOf(QObject* control) const { return p_Entries.value(control); }
  void ebExit(QLineEdit* edit);
  void cbChange(QComboBox* list);
  void sebEnter(QSpinBox* spin);
  void sebUpDownClick(QSpinBox* spin);
  void sebExit(QSpinBox* spin);
  void cbDescriptionExit();
  void rebNotesExit();
  TVeskSpinEditRecorder::Hooks SpinRecorderHooks();
  void SetRefusal(const QString& reason);

  QHash<const TDidudiEntry*, QWidget*> p_Controls;
  QHash<QObject*, const TDidudiEntry*> p_Entries;
  // The caption and unit labels of each entry, bold while it has the focus.
  QHash<QWidget*, QList<QLabel*>> p_Labels;
  QWidget* p_PropertiesPanel = nullptr;
  TVeskSpinEditRecorder p_SpinRecorder{SpinRecorderHooks()};
  QString p_Refusal;
};
