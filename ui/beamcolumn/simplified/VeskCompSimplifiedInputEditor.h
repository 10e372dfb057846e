#pragma once
// The simplified beam/column screen: a guided screen for ordinary beams.
// Five steps (description and note, member geometry, material, loads,
// calculation), each a button that opens one dialog with a pass or fail
// picture beside it; the results tab, the member's diagrams and its
// cross-section (2D, 3D or a CAD file) stay in view. Frame and framing-plan
// marks hand over to the detailed screen.
#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QToolButton>

#include <functional>

#include "VeskCompInputEditor.h"

class TFrameVeskCompMemberResultsViewer;
class TFrameVeskOpenGLViewer;
class TFrameVeskCompMemberDrawingEditor;
class TVeskCompPaintBoxView;
class VeskCompMaterialDataClass;

class TFrameVeskCompSimplifiedInputEditor : public TFrameVeskCompInputEditor {
  Q_OBJECT
 public:
  enum Step { StepDescription, StepGeometry, StepMaterial, StepLoads, StepCalculate, StepCount };

  explicit TFrameVeskCompSimplifiedInputEditor(QWidget* parent = nullptr);
  ~TFrameVeskCompSimplifiedInputEditor() override;

  void InitialiseData(VeskObjectClass* job, IVeskJobModel* model, VeskSystemDataClass* settings) override;
  void ShowCurrentMember(int flag) override;
  void RefreshControls() override;
  void CloseFrame() override;
  void RefreshLoadsSummary() override;
  void RefreshDrawings() override;
  void DoOnAxisChanged() override;
  void DoAfterCalculateAll() override;
  void DoAfterDeleteMember() override;
  void RefreshAfterLibraryEdit() override;
  void RefreshOnUserColorsChanged() override;

  // The material the cross-section shows: the current span's, else the
  // mark's; none without a mark.
  VeskCompMaterialDataClass* CrossSectionMaterial() const;
  // Refreshes the step pictures and the step buttons' captions.
  void RefreshSteps();
  // Whether a step's picture is shown, and whether it shows the pass.
  bool StepShown(Step step) const;
  bool StepPassed(Step step) const;
  // Enables the step and cross-section commands.
  void UpdateStepActions();
  // The captions of the cross-section menu and which panel shows it.
  void RefreshViewCaptionsAndPanels();
  // Brings the shown cross-section view up to date.
  void UpdateCrossSectionView();
  // Whether the 2D view shows the cross-section.
  bool CrossSection2D() const;

  // Picks a CAD file for the mark (file in and out, the mark's name); a
  // file dialog unless set. False when cancelled.
  std::function<bool(QString& fileName, const QString& markName)> chooseCADFile;

  QLabel* MarkLabel = nullptr;
  QAction* ActionAddNewMark = nullptr;
  QAction* ActionEditDescription = nullptr;
  QAction* ActionSetMemberGeometry = nullptr;
  QAction* ActionSelectMaterial = nullptr;
  QAction* ActionSetMemberLoads = nullptr;
  QAction* ActionCalculate = nullptr;
  QToolButton* StepButtons[StepCount] = {};
  QLabel* StepImages[StepCount] = {};

  QAction* ActionDraw2D3D = nullptr;
  QAction* ActionDrawTransparent = nullptr;
  QAction* ActionShowCoordinateSystem = nullptr;
  QAction* ActionBuildUpSteelSection = nullptr;
  QAction* ActionSelectCADFile = nullptr;
  QAction* ActionClearCADFile = nullptr;
  QAction* ActionShowCrossSectionCAD = nullptr;
  QMenu* ppmCrossSection = nullptr;

  QWidget* PanelUpperRight = nullptr;
  QWidget* PanelCrossSection = nullptr;
  QFrame* Panel2D = nullptr;
  QFrame* Panel3D = nullptr;
  TVeskCompPaintBoxView* pbCrossSection = nullptr;
  TFrameVeskOpenGLViewer* OpenGL3DView = nullptr;
  QLabel* LabelCrossSection = nullptr;
  TFrameVeskCompMemberResultsViewer* resultsViewer = nullptr;
  TFrameVeskCompMemberDrawingEditor* drawingFrame = nullptr;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  QAction* AddStep(Step step, const QString& caption, const QString& hint, std::function<void()> execute);
  void SetStep(Step step, bool shown, bool passed);
  void AfterStepDialog();
  void pbCrossSectionPaint();
  void SelectCADFile();
  void ClearCADFile();
  void ToggleDraw2D();
  void ToggleTransparent();
  void ToggleCoordinateSystem();
  void ToggleCrossSectionCAD();
  bool p_StepPassed[StepCount] = {};
};
