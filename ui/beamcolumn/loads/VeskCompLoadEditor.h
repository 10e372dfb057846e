#pragma once
// The loads tab of the current beam/column mark: its load options, the UD
// load list grid and the load grids of both axes on a page control (or,
// while the mark enters its loads as defined load data, the buttons of that
// editor). The detailed screen embeds it on its loads page; the member load
// editor dialog shows it on its own.
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include <functional>

#include "VeskBaseEmptyEditor.h"
#include "VeskCompLoadGridEditor.h"
#include "VeskObjectLink.h"

class QListWidget;
class QListWidgetItem;
class TFrameVeskCompInputEditor;
class VeskCompFrameLoadCombinationClass;
class VeskCompFrameModelClass;
class VeskCompMemberClass;

class TFrameVeskCompLoadEditor : public TFrameVeskBaseEmptyEditor {
  Q_OBJECT
 public:
  explicit TFrameVeskCompLoadEditor(QWidget* parent = nullptr);
  ~TFrameVeskCompLoadEditor() override;

  void InitialiseData(VeskObjectClass* job, IVeskJobModel* model, VeskSystemDataClass* settings) override;
  void InitialiseDataOnly(VeskObjectClass* job, IVeskJobModel* model, VeskSystemDataClass* settings) override;
  void RefreshControls() override;
  void ShowFrame() override;

  // The axis whose results are viewed; ticks the view radio buttons only.
  LoadAxisTypeSet loadAxis() const { return p_LoadAxis; }
  void setLoadAxis(LoadAxisTypeSet axis);
  bool showVovevAveva = false;
  // The screen the factors editor opens over; without it, and without the
  // opener below, the factors stay disabled.
  TFrameVeskCompInputEditor* inputEditor = nullptr;
  // Without the editor (see VeskCompDialogOver), handed to the grids too;
  // set before InitialiseData.
  VeskCompDialogOver combinationFactorsOver;
  // The wind data without the editor; the mark is not calculated after it.
  VeskCompDialogOver windDataOver;

  std::function<void()> onCalculate;
  std::function<void()> onMagnitudeChange;
  std::function<void()> onRefreshMember;
  std::function<void()> onAxisChange;

  VeskCompMemberClass* currentMember() const;
  // The frame member of the current mark (itself for a frame mark, its
  // source for a frame alternative) and its frame model; none otherwise.
  VeskCompMemberClass* frameMember() const;
  VeskCompFrameModelClass* frameModel() const;
  // The frame load combination shown (1 .. 15); 0 without one.
  int shownCombination() const;
  void ShowCombination(int number);
  // The frame panel's actions as the user runs them.
  void SetFrameLoadApplied(int index, bool applied);
  void ClearAllCombinations();
  // The factors editor over the screen; true after OK (the alternatives
  // then take the mark's combination data).
  // The combination editor on one axis; "Combined loads" only shows it.
  void OpenCombinedLoads(LoadAxisTypeSet axis, bool viewMode);
  bool OpenLoadCombinationEditor();
  // The UD load list grid's headings: the mark's load combination headings.
  void SetUDLoadsGridHeaders();
  // The DLD box as the user clicks it (the question asked first).
  void ToggleDLD();
  // The UD list grid's popup items: "RLL" or "WIND" into the current cell.
  void PlaceUDLVariable(const QString& variable);
  // Whether the loads page of that index may be shown (refusals told).
  bool MayShowLoadPage(int index);

  QCheckBox *chbAnalyseLoadsOnly = nullptr, *chbUseDLD = nullptr, *chbContinuousBeam = nullptr,
            *chbTransferAxial = nullptr;
  QGroupBox *gbViewResults = nullptr, *gbDesign = nullptr;
  QRadioButton *rbXAxis = nullptr, *rbYAxis = nullptr, *rbLimitState = nullptr, *rbWorkingStress = nullptr;
  QWidget* pnlDLD = nullptr;
  QPushButton *btnGravityLoads = nullptr, *btnLateralLoads = nullptr, *btnDeflectionProfiles = nullptr,
              *btnLoadCombinationData = nullptr;
  // The current mark's wind data (the "WIND" and "CPT1" to "CPT4" values).
  QPushButton* btnWindParameters = nullptr;
  QWidget* pnlGrids = nullptr;
  QLabel* lbUDL = nullptr;
  QAction *ActionPlaceRLL = nullptr, *ActionPlaceWind = nullptr;
  TVeskCellGrid* UDLGrid = nullptr;
  QTabWidget* pcLoads = nullptr;
  // Frame marks: their own options, the frame load list and combinations.
  QCheckBox *chbFrameContinuous = nullptr, *chbUseLinear = nullptr, *chbUseNonlinear = nullptr;
  // The frame marks' panel: made, filled, the first time a frame mark shows
  // it or it is asked for.
  struct FrameLoadsPanel {
    QWidget* pnlFrame = nullptr;
    QListWidget* lbFrameLoads = nullptr;
    QList<QRadioButton*> rbCombinations;
    QPushButton *btnCombinationData = nullptr, *btnClearAll = nullptr, *btnCombinedLoads = nullptr;
  };
  FrameLoadsPanel& FramePanel();
  TFrameVeskCompLoadGridEditor* FrameXGrid = nullptr;
  // The lateral loads' grid: made when its page is first shown or it is
  // first asked for, with the data this frame has.
  TFrameVeskCompLoadGridEditor* FrameYGrid();

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void RaiseCalculate();
  void FlagChanged(QCheckBox* box);
  void DesignChanged(bool limitState);
  void AxisChosen(LoadAxisTypeSet axis);
  void FillUDLGrid();
  TVeskCellVerdict UDLCellChanged(const TVeskCellEdit& edit);
  void ShowPanels();
  void UpdateViewGroups();
  void SizeUDLColumns();
  void FillFrameLoads();
  void CaptionCombinations();
  void RefreshFramePanel();
  void EnableFramePanelButtons();
  void FrameActionsChanged(QCheckBox* box);
  void WireGrid(TFrameVeskCompLoadGridEditor* grid);
  TFrameVeskCompLoadGridEditor* p_FrameYGrid = nullptr;
  FrameLoadsPanel p_Frame;
  // Into the frame mark's model, which Cancel and Undo make anew: let go of
  // with it.
  VeskObjectLink<VeskCompFrameLoadCombinationClass> p_Shown;
  LoadAxisTypeSet p_LoadAxis = lat_XAxis;
  bool p_Refreshing = false;
};
