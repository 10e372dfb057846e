#pragma once
// The footing loads taken from a frame model: nodes picked in the frame's 3D
// view offer the reactions of the beam/column marks supported there, and
// the user collects the wanted ones, each with a tick, in the current load
// group's list of loads for nodes. The window's caption is
// "Joint steel data from Frame editor".
//
// Open it with the group as the current footing's currentLoadCollection,
// after emptying the group's offered list (ClearMemberLoadsFromComp):
// InitialiseData, then ShowModal. After mrOk the caller reads the group's
// loads for nodes (numberOfMemberLoadsForNode, GetMemberLoadForNode) and
// makes a member load of each ticked one.
#include <QString>

#include <functional>
#include <memory>

#include "VeskBaseEditor.h"
#include "VeskFrameModelPicker.h"

class QAction;
class QComboBox;
class QMenu;
class QPushButton;
class QTimer;
class TFrameScaleSettings;
class TFrameVeskOpenGLViewer;
class TVeskCellGrid;
class DodeDizuLoadCollectionClass;
class DodeDizuMemberLoadForNodeClass;
class DodeDizuMemberLoadFromCompClass;
class VeskCompFrameModelClass;
class VeskCompModelClass;

// The frame member span viewer's opener, which the program hands in: the
// shared frame model picker's.
using TFootFrameMemberSpanViewerOpener = TVeskFrameMemberSpanViewerOpener;
void SetFootFrameMemberSpanViewerOpener(TFootFrameMemberSpanViewerOpener opener);

class TFormDodeDizuMemberLoadsFromFrameEditor : public TFormVeskBaseEditor {
  Q_OBJECT
 public:
  explicit TFormDodeDizuMemberLoadsFromFrameEditor(QWidget* parent = nullptr);
  ~TFormDodeDizuMemberLoadsFromFrameEditor() override;

  void setVeskSystemData(VeskSystemDataClass* settings) override;
  void InitialiseControls() override;

  VeskCompModelClass* compModel() const;
  DodeDizuLoadCollectionClass* loadSet() const;
  // The frame model chosen in the list; none without frame models.
  VeskCompFrameModelClass* frameModel() const;
  DodeDizuMemberLoadFromCompClass* selectedOffer() const;
  DodeDizuMemberLoadForNodeClass* selectedNodeLoad() const;

  // ---- the actions ----
  void ShowFrameModel();
  void CreateMemberLoadsForNode();
  void SelectNodesWithCompMembers();
  // A pick in the 3D view by its selection name (0 nothing).
  void PickObject(int selectionName);
  void OfferedRowSelected();
  // The offered load of the current row pasted into the selected load for
  // a node.
  void TakeOfferIntoNodeLoad();
  void AddNodeLoad();
  void CopyNodeLoad();
  void DeleteNodeLoad();
  void ShowSpanProperties();
  void UpdateActions();

  QComboBox* cbFrameModel = nullptr;
  TVeskCellGrid* sgOffered = nullptr;
  TVeskCellGrid* sgNodeLoads = nullptr;
  QPushButton* btnAdd = nullptr;
  QPushButton* btnCopy = nullptr;
  QPushButton* btnDelete = nullptr;
  // The frame model's 3D view and its menu; the pointers below are its own.
  TFrameVeskFrameModelPicker* FramePicker = nullptr;
  TFrameVeskOpenGLViewer* FrameOpenGLViewer = nullptr;
  TFrameScaleSettings* FrameScaleSettings = nullptr;
  QMenu* pmView = nullptr;
  QAction* ActionShowNodeNumbers = nullptr;
  QAction* ActionShowMemberNumbers = nullptr;
  QAction* ActionShowMemberMarks = nullptr;
  QAction* ActionShowNodes = nullptr;
  QAction* ActionShowMemberSolid = nullptr;
  QAction* ActionShowBackground = nullptr;
  QAction* ActionSpanProperties = nullptr;
  QAction* ActionSelectNodesWithComp = nullptr;
  QAction* ActionCreateMemberLoads = nullptr;
  QTimer* tmRedraw = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void FillFrameModels();
  void FillOfferedGrid();
  void FillNodeLoadGrid();
  void WriteNodeLoadRow(int row, DodeDizuMemberLoadForNodeClass* load);
  void ShowNewNodeLoad(DodeDizuMemberLoadForNodeClass* load);
  void WriteMarkCell(TVeskCellGrid* grid, int row, int column, const QString& mark, int stateIndex);

  bool p_Filling = false;
};
