#pragma once
// The load input editor: the roof, wall and floor lists of the job's load
// marks, the current mark's header (description, pitch, load type), its
// dead loads with their sum, its live loads, and every mark's loads on the
// "All loads" picture, where a click makes a mark current. Load marks are
// never calculated; every change is one command on the module's undo
// controller.
#include <QHash>
#include <QImage>
#include <QList>

#include <memory>

#include "VeskDrawRoutines.h"
#include "VeskLoadTypes.h"
#include "VeskModuleInputEditor.h"

class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class TVeskCellGrid;
struct TVeskCellEdit;
struct TVeskCellVerdict;
class VeskLoadMemberClass;
class VeskLoadModelClass;
class VeskLoadSystemDataClass;
class UDLCalculationClass;

class TFrameVeskLoadInputEditor : public TFrameVeskModuleInputEditor {
  Q_OBJECT
 public:
  explicit TFrameVeskLoadInputEditor(QWidget* parent = nullptr);
  ~TFrameVeskLoadInputEditor() override;

  VeskLoadModelClass* loadModel() const;
  VeskLoadMemberClass* currentLoadMark() const;
  VeskLoadSystemDataClass* loadSettings() const;
  // The current mark's location; special without a mark.
  LocationTypeSet currentLocationType() const;

  void setVeskModel(IVeskJobModel* model) override;
  void setVeskSystemData(VeskSystemDataClass* settings) override;
  void RefreshControls() override;

  // ---- mark lists ----
  VeskMemberClass* selectedMember() const override;
  void SelectMarkInList(VeskMemberClass* mark) override;
  void ShowMarksAsList() override;
  void ShowMarksAsTree() override {}
  void UpdateMarkListIcons() override;
  void RefreshOnUserColorsChanged() override;
  void ApplyMarkSelection() override;
  void RefreshMarkHint() override;
  // The current mark to another list, one undo step; nothing for a locked
  // mark or its own list.
  bool MoveCurrentMarkTo(LocationTypeSet location);
  bool CanMoveCurrentMarkTo(LocationTypeSet location) const;
  QListWidget* MarkList(LocationTypeSet location) const;

  // ---- the current mark ----
  void ShowCurrentMember(int flag) override;
  void EnableControls() override;
  void UpdateDescriptionList() override;
  // The spelling of the description, the correction one step.
  void SpellCheck() override;

  // ---- forms ----
  bool hasNewMemberForm() const override { return loadModel() != nullptr; }
  bool hasCopyMemberForm() const override { return loadModel() != nullptr; }
  VeskMemberClass* RunNewMemberForm(VeskMemberClass* lastMember) override;
  VeskMemberClass* RunCopyMemberForm(VeskMemberClass* source, bool& copyAlternative) override;
  bool hasMemberModelEditor() const override;
  // The current mark saved as a default model.
  bool RunMemberModelEditor() override;
  // A default model onto the current mark (its name kept), one undo step:
  // pitch, texts, load type and location become the model's, its dead and
  // live loads are appended. False (nothing changed) without a mark, for a
  // locked one, or when the file cannot be read.
  bool ApplyMemberModel(class VeskMemberModelClass* memberModel);
  bool LoadDefaultModelToCurrentMark();

  // ---- dead and live loads ----
  void AddDeadLoad(bool copy);
  void DeleteDeadLoad();
  void AddLiveLoad(bool copy);
  void DeleteLiveLoad();
  void RefreshDeadLoadSum();
  // The job's wind model has a building to take loads from.
  bool hasWindModel() const;
  // " Wind": the select-wind-load dialog; its ticked loads appended to the
  // mark and the pressures chosen kept on it, as one step. The number added.
  int RunWindLoadDialog();
  int AddWindLoads(const class LiveLoadListClass& loads, WindPressureChoiceSet choice);
  // The calculator of the row's load type onto its magnitude, one step on OK.
  void RunDeadLoadCalculator(int row);
  // A double click on a material: it is added at the magnitude shown.
  bool AddMaterial(const class DeadLoadClass* material);
  // The current dead-load library: the material list of the mark's type.
  class DeadLoadCollectionClass* currentMaterialList() const;
  // The material lists of the library (after their editor closed with OK,
  // or an import), and their editor and import, modally.
  void FillMaterialLists();
  bool EditMaterialList(const QString& loadType);
  bool ImportMaterialLists();

  // ---- all loads and printing ----
  // The picture of every mark's loads into ScreenBitMap, at least the size
  // of the visible page.
  void DrawAllLoadsPicture();
  // A click at (x, y) of the picture: its mark made current and shown on
  // "Current load"; false over no mark.
  bool PickMarkOnPicture(int x, int y);
  // The pointer at (x, y) of the picture: the mark under it framed, the
  // frame of the last one erased; the mark's number, 0 over none.
  int FrameMarkOnPicture(int x, int y);
  // The loading summary of every mark on the printer the window made current.
  void CallPrintingProcedure(bool printAll, TVeskCanvas& measure);

  // ---- controls ----
  QTabWidget* pcMain = nullptr;
  QLabel* MarkLabel = nullptr;
  QComboBox* cbDescription = nullptr;
  QLineEdit* ebPitch = nullptr;
  QLabel* lblPitch = nullptr;
  QRadioButton* rbU = nullptr;
  QRadioButton* rbP = nullptr;
  QRadioButton* rbM = nullptr;
  QListWidget* lvRoofMarks = nullptr;
  QListWidget* lvWallMarks = nullptr;
  QListWidget* lvFloorMarks = nullptr;
  TVeskCellGrid* StringGrid = nullptr;
  QLabel* LabelWeightSum = nullptr;
  QPushButton* btnAddDeadLoad = nullptr;
  QPushButton* btnCopyDeadLoad = nullptr;
  QPushButton* btnDeleteDeadLoad = nullptr;
  QComboBox* cbLiveLoadAdd = nullptr;
  QLabel* lblLiveLoadAdd = nullptr;
  TVeskCellGrid* StringGridLiveLoad = nullptr;
  QPushButton* btnAddLiveLoad = nullptr;
  QPushButton* btnCopyLiveLoad = nullptr;
  QPushButton* btnDeleteLiveLoad = nullptr;
  QPushButton* btnWindLoad = nullptr;
  QTabWidget* pcMaterialLists = nullptr;
  TVeskCellGrid* StringGridRoof = nullptr;
  TVeskCellGrid* StringGridWall = nullptr;
  TVeskCellGrid* StringGridFloor = nullptr;
  QScrollArea* sbResults = nullptr;
  QLabel* ResultImage = nullptr;
  TSelectRectList p_HotRects;
  bool p_IgnoreNotifyEvent = false;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildCurrentLoadPage(QWidget* page);
  void BuildDeadLoadGroup(class QVBoxLayout* layout, QWidget* owner);
  void BuildLiveLoadGroup(class QVBoxLayout* layout, QWidget* owner);
  void BuildAllLoadsPage(QWidget* page);
  void BuildMaterialLists(class QVBoxLayout* layout, QWidget* owner);
  TVeskCellGrid* MaterialGrid(LocationTypeSet location) const;
  void BuildMoveActions();
  void FillViews() override;
  void FillDeadLoadGrid();
  void FillLiveLoadGrid();
  void WriteDeadLoadRow(int row, const class DeadLoadClass& load);
  void WriteLiveLoadRow(int row, const class LiveLoadClass& load);
  TVeskCellVerdict CheckDeadLoadCell(const TVeskCellEdit& edit);
  TVeskCellVerdict CheckLiveLoadCell(const TVeskCellEdit& edit);
  void UpdateLoadButtons();
  void ListClicked(QListWidget* list);
  void cbDescriptionExit();
  void ebPitchExit();
  void cbLiveLoadAddExit();
  // One snapshot of the dead-load (142) or live-load (143) list around change.
  void RecordLoads(bool dead, const std::function<void(VeskLoadMemberClass&)>& change);

  std::unique_ptr<UDLCalculationClass> p_UDLCalculation;
  // The materials of each list's rows, in row order.
  QHash<const TVeskCellGrid*, QList<class DeadLoadClass*>> p_MaterialRows;
  bool p_PopupOnList = false;
  LocationTypeSet p_PopupLocation = lt_Roof;
};
