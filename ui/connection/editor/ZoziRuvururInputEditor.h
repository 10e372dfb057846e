#pragma once
// The connection input editor: the current member's mark, its part pages
// (column, rafter, joint items, cleat and welds, each page shown only when
// the current joint needs it), the grid of its joints and the list and tree
// of the module's marks. The part frames are made once; they record their
// own edits and tell the editor, which validates and calculates.
#include <QImage>
#include <QPointer>
#include <QStringList>
#include <QWindow>
#include <functional>
#include <QLabel>
#include <QListWidget>
#include <QTableWidget>
#include <QTreeWidget>

#include "ConnectInputEditorRules.h"
#include "VeskInputEditor.h"

class QComboBox;
class QMenu;
class QPushButton;
class QScrollArea;
class QTabWidget;
class TVeskAddictSpellRichEdit;
class TFrameZoziRuvururBoltDataEditor;
class TFrameZoziRuvururCleatDesignEditor;
class TFrameZoziRuvururCleatSteelDataEditor;
class TFrameZoziRuvururColumnDesignEditor;
class TFrameZoziRuvururColumnSteelDataEditor;
class TFrameZoziRuvururDoublerPlateDataEditor;
class TFrameZoziRuvururEndPlateDataEditor;
class TFrameZoziRuvururAdditionalLoadsEditor;
class TFrameZoziRuvururCapPlateEditor;
class TFrameZoziRuvururHaunchSteelDataEditor;
class TFrameZoziRuvururJointDesignEditor;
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
  void UpdateDescriptionList() override;
  // The description and the notes, the corrected texts kept as their edits.
  void SpellCheck() override;
  bool hasNotesEditor() const override { return jobModel() != nullptr; }
  bool RunNotesEditor() override;
  bool ChooseShortcutNote(QString& name) override;
  void InsertNoteLine(const QString& line) override;
  // Leaving the description or the notes: one step when the text changed.
  void cbDescriptionExit();
  void rebNotesExit();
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
  // Checks the entries and designs the member (held when the checks fail
  // or the settings hold calculations), then brings forward the page of
  // the first failed check.
  void CalculateMember() override;
  void ShowFailedPage(TConnectFailedPage page);
  // After a held calculation: the bolt group editor on the top or bottom
  // bolts whose library group or bolt failed its own check.
  void OpenFailedBoltGroupProperties();
  void DoOnUndoRedo() override;
  void RefreshOnUserColorsChanged() override;
  void RefreshDrawings();
  // The check table of the current joint ("NOT designed" until it is).
  void DrawResults();
  // A click on a result of the picture: its explanation lines in the
  // result info viewer, modally. False where no result is.
  bool ShowResultInfoAt(const QPoint& point);
  // The design cases of the selected joint taken from beam/column members,
  // beside the results; a picked case is designed alone 100 ms later.
  void RefreshMultiCaseGrid();
  void StringGridSelectCell(int row);  // 1-based
  void Timer2Timer();
  // Every mark calculated under the progress window: 1 when all went.
  int CalculateAllMarks() override;
  // Before the frame first shows and after library edits: the beam/column
  // marks that need it calculated, the joints' links read again from them
  // and every mark taking data from them set to be calculated, so that a
  // joint designs on what its members give now.
  void CalculateSourceMembers() override;
  // The report of the current joint, of all the current mark's joints
  // (PrintAllJoints), or of every mark with all joints (printAll, after
  // every mark is calculated), A4 portrait on the window's printer. A mark
  // that cannot be designed prints as not designed with its reason, and the
  // print ends by naming every such mark.
  void CallPrintingProcedure(bool printAll, class TVeskCanvas& measure);
  // The current joint's two views into a DXF file the user names; only
  // for a joint valid to draw. False when nothing was written.
  bool PrintReportToDXF();
  bool canPrintReportToDXF() const;
  // Names the DXF file (the save dialog unless replaced); empty cancels.
  std::function<QString(const QString& proposedPath)> chooseDxfFile;
  // The drawing in a window of its own, modally; its page comes back.
  void OpenDrawingWindow();

  // A default member model onto the current mark: the first mark of the
  // model's file pasted onto it and the model's picture, as one undo step.
  // False, with nothing changed, on a locked or missing mark.
  bool ApplyMemberModel(class VeskMemberModelClass* memberModel);

  // ---- the mark forms ----
  bool hasNewMemberForm() const override { return connectModel() != nullptr; }
  bool hasCopyMemberForm() const override { return connectModel() != nullptr; }
  VeskMemberClass* RunNewMemberForm(VeskMemberClass* lastMember) override;
  VeskMemberClass* RunCopyMemberForm(VeskMemberClass* source, bool& copyAlternative) override;
  bool hasMemberModelEditor() const override;
  bool RunMemberModelEditor() override;

  // The bolt groups in the order chosen (0 ascending, 1 descending, 2 the
  // user's): the settings keep it, the menu ticks it, the lists follow.
  void ApplyBoltGroupOrder(int order);
  QMenu* ppmBoltGroup = nullptr;
  QAction* p_SortBoltGroup[3] = {};

  // ---- the joint grid ----
  void FillJointGrid();
  void ClearJointGrid();
  void AddJoint(bool copy);
  void DeleteJoint();
  void ChangeJointType(int row, int type);
  void SetAllJointsVisible(bool visible);
  // The entries corrected as their checks suggest, the changes told, the
  // joint shown again and designed.
  void AutoFixUp();

  QLabel* lbCurentMark = nullptr;
  QLabel* lbPrimaryNote = nullptr;
  QComboBox* cbDescription = nullptr;
  QLabel* lbNotes = nullptr;
  TVeskAddictSpellRichEdit* rebNotes = nullptr;
  QMenu* ppmNotes = nullptr;
  QScrollArea* sbMain = nullptr;
  QLabel* pbResults = nullptr;
  class QSplitter* Splitter1 = nullptr;
  QWidget* PanelMultiResult = nullptr;
  QTableWidget* StringGrid = nullptr;
  class QTimer* Timer2 = nullptr;
  QImage ScreenBitMap;
  QTabWidget* pcMain = nullptr;
  QWidget *tsJointDesign, *tsColumnData, *tsRafterData, *tsJointElemens, *tsCleat, *tsWelded;
  QTabWidget *pcColumn, *pcRafter, *pcJointItems, *pcCleat, *pcWelds, *pcBolts, *pcCleatBolt, *pcCapBolt;
  QWidget *tsColumnMaterial, *tsRafterDesign, *tsRafterMaterial, *tsRafterCapPlate = nullptr, *tsCleatDesign,
      *tsCleatMaterial;
  QWidget *tsColumnHaunch, *tsRafterHaunch, *tsRafterCapBolt, *tsRafterCapWeld;
  QWidget *tsColumnEndPlate, *tsRafterEndPlate, *tsBolts, *tsDoublerPlate, *tsEndPlateStiffener;
  QWidget *tsCleatBolt, *tsCleatWeld, *tsCleatStiffener;
  QWidget *tsWeldColumn, *tsWeldColumnHaunch, *tsWeldRafter, *tsWeldRafterHaunch, *tsWeldStiffener;
  QWidget *tsTopBolt, *tsBottomBolt, *tsCleatColumnBolt, *tsCleatRafterBolt, *tsCapColumnBolt, *tsCapRafterBolt;
  QWidget *gbCapColumnWeld, *gbCapRafterWeld;
  QTableWidget* StringGridJoints = nullptr;
  QPushButton *btnAddJoint, *btnCopyJoint, *btnDeleteJoint, *btnSelectAll, *btnUnSelectAll, *btnAutoFixUp;
  QLabel* NumMarksLabel = nullptr;
  QListWidget* lvAvaliableMarks = nullptr;
  QTreeWidget* tvAvaliableMarks = nullptr;

  TFrameZoziRuvururJointDesignEditor* FrameZoziRuvururJointDesignEditor = nullptr;
  TFrameZoziRuvururAdditionalLoadsEditor* FrameZoziRuvururAdditionalLoadsEditor = nullptr;
  TFrameZoziRuvururCapPlateEditor *FrameZoziRuvururCapPlateEditor = nullptr, *FrameZoziRuvururCapColumnCutEditor = nullptr,
                                  *FrameZoziRuvururCapRafterCutEditor = nullptr;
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

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildPages(QWidget* panel);
  void BuildNotesPanel(QWidget* panel);
  void ShowMarkTexts();
  // The text spell checked when the settings ask for it.
  QString CheckedText(const QString& text);
  void BuildJointGroup(QWidget* panel);
  void BuildMarkColumn(QWidget* panel);
  void WireFrames();
  void BuildBoltGroupMenu();
  void BuildMultiCasePanel();
  QList<QWidget*> BoltFrameWidgets() const;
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
  // The member whose description and notes the boxes show: text typed for
  // one mark never goes into another.
  const ZoziRuvururMemberClass* p_TextsMember = nullptr;
  bool p_IgnoreSpellCheck = false;
  bool p_OpeningFailedBolts = false;
  // What a design told while the window was shown but not yet on the
  // screen (its first show): told once the window is there.
  QStringList p_HeldMessages;
  bool p_HeldFailedBolts = false;
  QPointer<QWindow> p_HeldOn;
  void TellHeldWhenExposed();
  void TellHeld();
  bool p_FillingCases = false;
  // The design cases panel has had its first width: later redesigns keep
  // the one the user gave it.
  bool p_CasePanelSized = false;
  bool p_DrawingResults = false;  // a redraw the pane's own resize started
};
