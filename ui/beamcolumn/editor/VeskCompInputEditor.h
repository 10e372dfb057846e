#pragma once
// The beam/column input editor: the base of the detailed and simplified
// screens. Every edit of a beam/column frame or dialog ends on its
// calculation road (CalculateMember): the current mark is checked,
// calculated or held, and the mark list, its icons and hint are refreshed.
// It owns the mark list and tree, the load-combination heading gate, the
// calculation of all marks, mark conversions and printing the current mark.
#include <QByteArray>
#include <QIcon>
#include <QLabel>
#include <QListWidget>
#include <QTreeWidget>

#include "VeskCommonTypes.h"
#include "VeskInputEditor.h"
#include "VeskReportTypes.h"

class QSplitter;
struct TReportRun;
class VeskMemberModelClass;
class VeskCompMemberClass;
class VeskCompModelClass;
class VeskCompSystemDataClass;

class TFrameVeskCompInputEditor : public TFrameVeskInputEditor {
  Q_OBJECT
 public:
  explicit TFrameVeskCompInputEditor(QWidget* parent = nullptr);
  ~TFrameVeskCompInputEditor() override;

  // A calculation is only tried while the current mark's materials passed.
  bool ValidMaterial = true;
  bool showVovevAveva = false;

  VeskCompModelClass* compModel() const;
  // The beam/column settings become the module settings.
  void setVeskSystemData(VeskSystemDataClass* settings) override;
  VeskCompSystemDataClass* compSettings() const;
  // The multi-material search of alternative sizes of the current mark.
  bool CanAddMultipleAlternativeSizes() const;
  void AddMultipleAlternativeSizes();
  VeskCompMemberClass* currentCompMember() const;

  // ---- the calculation road ----
  void CalculateMember() override;
  void ValidateMaterialAndCalculate();
  void DoOnCalculate();
  void DoOnCalculateAll();
  bool SetLoadHeadings() override;
  // Why the heading gate opens the factors editor: the mark, its applied
  // combinations still on their default headings, and how to name them.
  static QString UnsetHeadingsMessage(const VeskCompMemberClass& mark);
  // The applied combinations of the X axis from the second on still on a
  // default heading ("BC2"), which the heading gate stops at.
  static QList<int> UnsetHeadingCases(const VeskCompMemberClass& mark);
  // Told with the results, before the gate stops: empty when the gate
  // lets the mark go (its headings named, or no editor to name them in).
  QString HeadingNotice(const VeskCompMemberClass* mark) const;
  // The message the factors editor shows while the gate has it open.
  QString headingGateMessage;
  void EditLoadCombinationFactors();
  // Copies headings from another database folder's library into this one's.
  void ImportLoadHeadings();
  bool EditMemberRestraints(VeskCompMemberClass* mark);
  // What OK of the restraint editor confirms, for every caller: the
  // definitions repeated on the alternatives, the restraints defined, the
  // member model list brought up to date.
  void ConfirmMemberRestraints(VeskCompMemberClass& mark);
  // The dialog the recorded codes point to (the bearing editor for code 15).
  virtual void ShowEditorForInputCodes();
  int CalculateAllMarks() override;
  void ShowCurrentMember(int flag) override;
  bool GetHasMissingData() override;
  void DoAfterModelLoaded() override;
  // The missing-data sequence of a job just opened into the window.
  void UpdateAllMissingProperties() override;
  // The beam/column repair form in update or replace mode; the marks that
  // need it are calculated afterwards.
  void UpdateMissingProperties(bool replaceMode);
  // After a material library edit: a model left with missing names opens
  // the form.
  void DoOnMaterialsUpdate();
  // The input checks of the calculation road; the mark's own check when it
  // carries one (tests), else the member's input checks.
  virtual bool ValidateInput(VeskCompMemberClass& mark);

  // ---- slots the screens fill ----
  virtual void DoAfterMemberConverted();
  // A dialog's Cancel put back frame models it had changed, as new objects:
  // the panels showing them follow, calculating and changing nothing.
  virtual void ShowFrameModelsAnew() {}
  virtual void DoOnAxisChanged() {}
  virtual int GetDrawingTabIndex() const { return 1; }
  virtual void SetDrawingTabIndex(int /*index*/) {}
  virtual void RefreshLoadsSummary() {}
  // Shows the heading notice of the current mark (empty: none) in
  // lbHeadingNotice.
  void ShowHeadingNotice(const QString& notice);
  // After OK of the factors editor: what shows the mark's headings follows.
  virtual void DoAfterLoadCombinationsEdited() {}
  virtual void RefreshGeometryData() {}
  virtual void RefreshDrawings() {}
  virtual void RefreshMaterialsData();

  // ---- mark list and tree ----
  VeskMemberClass* selectedMember() const override;
  void SelectMarkInList(VeskMemberClass* mark) override;
  void RefreshMarkList() override;
  void ShowMarksAsList() override;
  void ShowMarksAsTree() override;
  void UpdateMarkListIcons() override;
  void RefreshOnSystemOptionsChanged() override;
  void RefreshControls() override;
  void SelectMarkFromList();
  void SelectMarkFromTree();
  void RefreshMarkHint();
  QString markHint() const { return p_MarkHint; }
  // The text of the label above the views.
  QString MarksCountText() const;
  // Converts the current mark to a beam, frame or ancillary mark.
  void ConvertCurrentMemberTo(MemberTypeSet target);
  bool CanDeleteMember(bool deleteMode) override;
  // The mark forms: the new-mark and copy-mark forms through the launcher
  // table, the deleted-marks dialog; a model without marks opens the
  // new-mark form once the screen is up.
  bool hasNewMemberForm() const override;
  bool hasCopyMemberForm() const override;
  bool hasDeletedMarksEditor() const override { return true; }
  VeskMemberClass* RunNewMemberForm(VeskMemberClass* lastMember) override;
  VeskMemberClass* RunCopyMemberForm(VeskMemberClass* source, bool& copyAlternative) override;
  bool RunDeletedMarksEditor(bool deleteMode) override;
  bool hasMemberViewOptionsEditor() const override { return true; }
  bool RunMemberViewOptionsEditor() override;
  bool hasMembersViewOptionsEditor() const override { return true; }
  bool RunMembersViewOptionsEditor() override;
  bool hasMembersScheduleEditor() const override { return true; }
  int RunMembersScheduleEditor() override;
  // The schedule editor and the shortcut notes editor of the common dialogs.
  bool hasScheduleListEditor() const override { return true; }
  bool hasNotesEditor() const override { return jobModel() != nullptr; }
  bool RunScheduleListEditor() override;
  bool RunNotesEditor() override;
  bool ChooseShortcutNote(QString& name) override;
  // The source's alternatives copied for the copy, as one command of
  // their own.
  void CopyAlternatives(VeskMemberClass* from, VeskMemberClass* to) override;
  void ShowFrame() override;

  // ---- default member models ----
  // Applies a default member model to the current mark: its first mark's
  // properties and its picture. False, after telling the user, when a name
  // does not make a file inside its folder.
  bool ApplyMemberModel(VeskMemberModelClass* memberModel);
  // Saving the current mark as a default model.
  bool hasMemberModelEditor() const override;
  bool RunMemberModelEditor() override;
  // A default model chosen in the models editor replaces the current
  // mark's data, as one step of the module's undo; a model file that
  // cannot be read changes nothing.
  bool LoadDefaultModelToCurrentMark();
  // The steps of it, for a mark being made: reads the model's file (none
  // read without a reader or a file); false, after telling the user the
  // file and the reason, when the name is no file name or the file cannot
  // be read.
  bool ReadMemberModelFile(VeskMemberModelClass* memberModel, std::unique_ptr<VeskCompModelClass>& loaded);
  // The read model's first mark onto the mark (its name kept).
  static void PasteMemberModel(VeskCompModelClass* loaded, VeskCompMemberClass& mark);
  // The model's picture for the mark; false after telling the user when
  // it could not be copied.
  bool ApplyMemberModelPicture(VeskMemberModelClass* memberModel, VeskCompMemberClass& mark);
  // Set by the copy form's OK: whether the alternatives are copied too.
  bool copyAlternativeChosen = false;
  // Reads a default model's file in place of the module's own reader (the
  // module's reader when unset).
  std::function<std::unique_ptr<VeskCompModelClass>(const QString& fileName)> loadCompModelFile;

  // ---- printing the current mark ----
  // Prints a report of the current mark through the report dispatcher:
  // rt_CompCalculation (calculation summary), rt_CompCriticalCalculation or
  // rt_CompAllCalculation. False, after telling the user, when nothing printed.
  bool PrintCurrentMark(ReportTypeSet report, bool toPrinter);
  // The combination "All load combinations" starts from: the first applied
  // one of the viewed axis, else 1.
  int FirstPrintedCombination() const;

  QLabel* LabelNumMarks = nullptr;
  QListWidget* lvAvaliableMarks = nullptr;
  QTreeWidget* tvAvaliableMarks = nullptr;
  QLabel* LabelClickMark = nullptr;
  // What the heading gate will stop at, told with the results (hidden when
  // nothing); each screen places it on its left.
  QLabel* lbHeadingNotice = nullptr;
  QWidget* PanelLeft = nullptr;
  QWidget* PanelRight = nullptr;
  QSplitter* SplitterMain = nullptr;

 signals:
  // The simplified screen cannot show the chosen mark.
  void onScreenChange(QObject* sender);
  // The current mark was shown again: chosen, edited or put back.
  void onShowMember(QObject* sender);

 protected:
  // A job without marks starts with a new one: asked once per screen, so
  // a cancelled form is not shown again by the next refresh.
  void AskForFirstMark();
  // The dialog of the automatic pop-up after a failed calculation.
  void PopUpEditorAfterFailure();

 private:
  bool p_FirstMarkAsked = false;
  bool CalculateAccepted(VeskCompMemberClass& mark);
  void FollowAxis(VeskCompMemberClass& mark);
  void AfterCalculation(VeskCompMemberClass& mark);
  void ChooseMark(VeskMemberClass* mark, bool freeResults);
  void FillViews();
  // The mark tree is filled only while it is the view in use: a list user
  // never sees it, and it is filled the first time it is shown.
  void FillMarkTree();
  void EnsureMarkTree();

  QString p_MarkHint;
  bool p_FillingViews = false;
  bool p_MarkTreeFilled = false;
  // The first mark of the tree while it is not filled: the top mark the
  // model keeps, as the filled tree would give it.
  QString p_UnfilledTreeTop;
  // Set while a refresh that fills the mark list again right after runs.
  bool p_MarkListDeferred = false;
  // Guards the restraint gate against re-entering itself.
  int p_RestraintDepth = 0;
  // The mark whose restraint editor was last closed with Cancel, and its
  // spans, material and restraints then: until they change (a span typed,
  // a section chosen, an undo), the mark waits held instead of asking again each time
  // it is shown. Compared, never followed.
  const VeskCompMemberClass* p_RestraintsCancelled = nullptr;
  QByteArray p_CancelledSpans;
  static QByteArray SpansAndRestraints(const VeskCompMemberClass& mark);
  bool RestraintsCancelledFor(const VeskCompMemberClass& mark) const;
};

// Prints pages of a beam/column mark on the hard-copy or the PDF printer:
// the printer's A4 page, the report type's flags, the document begun, the
// pages drawn by draw, the document ended; the print scale and flags put
// back however it ends. False, after telling the user, when nothing printed.
// The suite's own PDF file is named through the shared PDF file dialog.
bool PrintCompMarkPages(QWidget* owner, VeskSystemDataClass& settings, const QString& name, bool toPrinter,
                        ReportTypeSet report, const QString& helpKeyword,
                        const std::function<void(TReportRun& run)>& draw);

// The calculation-state picture of a mark list entry (1 pass, 2 failed, 3
// query, 4 held, 5 refresh query; plus 5 or 10 for the other looks).
const QIcon& CompCalculationStateIcon(int state);
