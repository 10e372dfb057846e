#pragma once
// The connection input editor: the current member's mark, its part pages
// (column, rafter, joint items, cleat and welds, each page shown only when
// the current joint needs it), the grid of its joints and the list and tree
// of the module's marks. The part frames are made once; they record their
// own edits and tell the editor, which validates and calculates.
#include <QLabel>
#include <QListWidget>
#include <QTableWidget>
#include <QTreeWidget>

#include "ConnectInputEditorRules.h"
#include "VeskInputEditor.h"

class QPushButton;
class QTabWidget;
class TFrameZoziRuvururBoltDataEditor;
class TFrameZoziRuvururCleatDesignEditor;
class TFrameZoziRuvururCleatSteelDataEditor;
class TFrameZoziRuvururColumnDesignEditor;
class TFrameZoziRuvururColumnSteelDataEditor;
class TFrameZoziRuvururDoublerPlateDataEditor;
class TFrameZoziRuvururEndPlateDataEditor;
class TFrameZoziRuvururHaunchSteelDataEditor;
class TFrameZoziRuvururMemberDrawingEditor;
class TFrameZoziRuvururRafterDesignEditor;
class TFrameZoziRuvururRafterSteelDataEditor;
class TFrameZoziRuvururStiffenerDataEditor;
class TFrameZoziRuvururWeldDataEditor;
class TFrameZoziRuvururWeldsDataEditor;
class ZoziRuvururJointClass;
class ZoziRuvururMemberClass;
class ZoziRuvururModelClass;

class TFrameZoziRuvururInputEditor : public TFrameVeskInputEditor {
  Q_OBJECT
 public:
  explicit TFrameZoziRuvururInputEditor(QWidget* parent = nullptr);
  ~TFrameZoziRuvururInputEditor() override;

  ZoziRuvururModelClass* connectModel() const;
  ZoziRuvururMemberClass* currentConnectMember() const;
  // The joint of the grid's current row; none on the empty row.
  ZoziRuvururJointClass* GetSelectedJoint() const;

  void setVeskModel(IVeskJobModel* model) override;
  void setVeskSystemData(VeskSystemDataClass* settings) override;
  void InitialiseData(VeskObjectClass* job, IVeskJobModel* model, VeskSystemDataClass* settings) override;
  void RefreshControls() override;

  // ---- marks ----
  VeskMemberClass* selectedMember() const override;
  void SelectMarkInList(VeskMemberClass* mark) override;
  void RefreshMarkList() override;
  void ShowMarksAsList() override;
  void ShowMarksAsTree() override;
  void UpdateMarkListIcons() override;
  void RefreshOnSystemOptionsChanged() override;
  // Makes the list's (tree's) selected mark current: one undo step, nothing
  // when it is current already.
  void SelectListedMark();
  void UpdateMarkHint();

  // ---- the current mark and joint ----
  void ShowCurrentMember(int flag) override;
  void ShowCurrentJoint();
  void EnableControls() override;
  void RefreshTabVisibility();
  void RefreshTabs();
  // Validates and redraws; the joint's design is not run from here yet.
  void CalculateMember() override;
  void DoOnUndoRedo() override;
  void RefreshOnUserColorsChanged() override;
  void RefreshDrawings();
  // The drawing in a window of its own, modally; its page comes back.
  void OpenDrawingWindow();

  // A default member model onto the current mark: the first mark of the
  // model's file pasted onto it and the model's picture, as one undo step.
  // False, with nothing changed, on a locked or missing mark.
  bool ApplyMemberModel(class VeskMemberModelClass* memberModel);

  // ---- the joint grid ----
  void FillJointGrid();
  void ClearJointGrid();
  void AddJoint(bool copy);
  void DeleteJoint();
  void ChangeJointType(int row, int type);
  void SetAllJointsVisible(bool visible);

  QLabel* lbCurentMark = nullptr;
  QTabWidget* pcMain = nullptr;
  QWidget *tsJointDesign, *tsColumnData, *tsRafterData, *tsJointElemens, *tsCleat, *tsWelded;
  QTabWidget *pcColumn, *pcRafter, *pcJointItems, *pcCleat, *pcWelds, *pcBolts, *pcCleatBolt, *pcCapBolt;
  QWidget *tsColumnHaunch, *tsRafterHaunch, *tsRafterCapBolt, *tsRafterCapWeld;
  QWidget *tsColumnEndPlate, *tsRafterEndPlate, *tsBolts, *tsDoublerPlate, *tsEndPlateStiffener;
  QWidget *tsCleatBolt, *tsCleatWeld, *tsCleatStiffener;
  QWidget *tsWeldColumn, *tsWeldColumnHaunch, *tsWeldRafter, *tsWeldRafterHaunch, *tsWeldStiffener;
  QWidget *tsTopBolt, *tsBottomBolt, *tsCleatColumnBolt, *tsCleatRafterBolt, *tsCapColumnBolt, *tsCapRafterBolt;
  QWidget *gbCapColumnWeld, *gbCapRafterWeld;
  QTableWidget* StringGridJoints = nullptr;
  QPushButton *btnAddJoint, *btnCopyJoint, *btnDeleteJoint, *btnSelectAll, *btnUnSelectAll;
  QLabel* NumMarksLabel = nullptr;
  QListWidget* lvAvaliableMarks = nullptr;
  QTreeWidget* tvAvaliableMarks = nullptr;

  TFrameZoziRuvururColumnDesignEditor* FrameZoziRuvururColumnDesignEditor;
  TFrameZoziRuvururColumnSteelDataEditor* FrameZoziRuvururColumnSteelDataEditor;
  TFrameZoziRuvururRafterDesignEditor* FrameZoziRuvururRafterDesignEditor;
  TFrameZoziRuvururRafterSteelDataEditor* FrameZoziRuvururRafterSteelDataEditor;
  TFrameZoziRuvururHaunchSteelDataEditor *FrameZoziRuvururRafterHaunchSteelDataEditor,
      *FrameZoziRuvururColumnHaunchSteelDataEditor;
  TFrameZoziRuvururCleatDesignEditor* FrameZoziRuvururCleatDesignEditor;
  TFrameZoziRuvururCleatSteelDataEditor* FrameZoziRuvururCleatSteelDataEditor;
  TFrameZoziRuvururBoltDataEditor *FrameZoziRuvururTopBoltDataEditor, *FrameZoziRuvururBottomBoltDataEditor,
      *FrameZoziRuvururCleatColumnBoltDataEditor, *FrameZoziRuvururCleatRafterBoltDataEditor,
      *FrameZoziRuvururCapColumnBoltDataEditor, *FrameZoziRuvururCapRafterBoltDataEditor;
  TFrameZoziRuvururWeldDataEditor *FrameZoziRuvururCapColumnWeldDataEditor, *FrameZoziRuvururCapRafterWeldDataEditor;
  TFrameZoziRuvururWeldsDataEditor *FrameZoziRuvururRafterWeldsDataEditor, *FrameZoziRuvururRafterHaunchWeldsDataEditor,
      *FrameZoziRuvururColumnWeldsDataEditor, *FrameZoziRuvururColumnHaunchWeldsDataEditor,
      *FrameZoziRuvururCleatWeldsDataEditor;
  TFrameZoziRuvururStiffenerDataEditor *FrameZoziRuvururCleatStiffenerDataEditor,
      *FrameZoziRuvururWeldedStiffenerDataEditor, *FrameZoziRuvururEndPlateStiffenerDataEditor;
  TFrameZoziRuvururEndPlateDataEditor *FrameZoziRuvururColumnEndPlateDataEditor,
      *FrameZoziRuvururRafterEndPlateDataEditor;
  TFrameZoziRuvururDoublerPlateDataEditor *FrameZoziRuvururDoublerPlateTopDataEditor,
      *FrameZoziRuvururDoublerPlateBottomDataEditor;
  TFrameZoziRuvururMemberDrawingEditor* FrameZoziRuvururMemberDrawingEditor = nullptr;

 private:
  void BuildPages(QWidget* panel);
  void BuildJointGroup(QWidget* panel);
  void BuildMarkColumn(QWidget* panel);
  void WireFrames();
  void RefreshBoltFrames(QWidget* sender);
  void RefreshFrames();
  void SetJointGridRow(int row, ZoziRuvururJointClass* joint);
  void SetEmptyJointRow(int row);
  void JointRowChanged();
  TConnectJointGridEdits GridEdits();
  QList<QWidget*> PartFrames() const;
  QList<TFrameZoziRuvururBoltDataEditor*> BoltFrames() const;

  int p_JointRow = 1;
  bool p_FillingViews = false;
  bool p_FillingGrid = false;
};
