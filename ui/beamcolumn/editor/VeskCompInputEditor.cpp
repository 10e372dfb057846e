/*
 * Runs the beam/column input screen: it lists the marks, checks and calculates the current one,
 * and opens dialogs for what is missing. CalculateMember is the centre, and most edits end in it.
 * It tests the spans, then the input through CalculateAccepted, then whether restraints are
 * defined, and either runs the model or leaves the mark held with error codes. Dialogs opened on
 * the way calculate again themselves, so ValidMaterial, the restraint depth, the remembered Cancel
 * and the AutoPopUpEditor setting keep these nested runs from asking endlessly. SetLoadHeadings is
 * a separate gate, which reports whether the user may go on with a mark whose combinations still
 * have default headings.
 */
#include "VeskCompInputEditor.h"

#include "CompCombinationDialogs.h"

#include "VeskCompUpdateMissingDataForm.h"
#include "VeskModel.h"
#include "VeskUpdateMissingDataForm.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QMenu>
#include <QSplitter>
#include <QVBoxLayout>

#include "MemberRestraintData.h"
#include "VeskCompDialogLaunchers.h"
#include "VeskCompLoadCaseCollection.h"
#include "VeskCompLoadCombinationData.h"
#include "VeskCompMember.h"
#include "VeskCompMemberChecks.h"
#include "VeskCompMemberRestraintEditorForm.h"
#include "VeskCompModel.h"
#include "VeskCompSystemData.h"
#include "VeskInputCheck.h"
#include "VeskMessageDialogs.h"
#include "VeskMessages.h"
#include "VeskProgressWindow.h"
#include "VeskStream.h"
#include "VeskSystemData.h"

namespace {
// The hourglass for the length of a scope.
struct CompWaitCursor {
  // Override cursors form a stack, so each push needs its own pop. The destructor gives it on
  // every return, including those of nested calculations.
  CompWaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~CompWaitCursor() { QApplication::restoreOverrideCursor(); }
};
}  // namespace

TFrameVeskCompInputEditor::TFrameVeskCompInputEditor(QWidget* parent) : TFrameVeskInputEditor(parent) {
  setObjectName(QStringLiteral("FrameVeskCompInputEditor"));
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  SplitterMain = new QSplitter(Qt::Horizontal, this);
  layout->addWidget(SplitterMain);
  PanelLeft = new QWidget(SplitterMain);
  PanelLeft->setObjectName(QStringLiteral("PanelLeft"));
  auto* left = new QVBoxLayout(PanelLeft);
  left->setContentsMargins(4, 4, 4, 4);
  LabelNumMarks = new QLabel(PanelLeft);
  LabelNumMarks->setObjectName(QStringLiteral("LabelNumMarks"));
  left->addWidget(LabelNumMarks);
  lvAvaliableMarks = new QListWidget(PanelLeft);
  lvAvaliableMarks->setObjectName(QStringLiteral("lvAvaliableMarks"));
  tvAvaliableMarks = new QTreeWidget(PanelLeft);
  tvAvaliableMarks->setObjectName(QStringLiteral("tvAvaliableMarks"));
  tvAvaliableMarks->setHeaderHidden(true);
  for (QAbstractItemView* view : {static_cast<QAbstractItemView*>(lvAvaliableMarks),
                                  static_cast<QAbstractItemView*>(tvAvaliableMarks)}) {
    view->setContextMenuPolicy(Qt::CustomContextMenu);
    // A scroll area reports the menu position in its viewport's coordinates, so the viewport has
    // to do the mapping.
    connect(view, &QWidget::customContextMenuRequested, this,
            [this, view](const QPoint& p) { ppmMarkList->popup(view->viewport()->mapToGlobal(p)); });
    left->addWidget(view, 1);
  }
  connect(lvAvaliableMarks, &QListWidget::itemSelectionChanged, this, [this] {
    // Refilling the list changes its selection too; the flag keeps that from choosing a mark. The
    // tree does the same.
    if (!p_FillingViews) SelectMarkFromList();
  });
  connect(tvAvaliableMarks, &QTreeWidget::itemSelectionChanged, this, [this] {
    if (!p_FillingViews) SelectMarkFromTree();
  });
  LabelClickMark = new QLabel(QStringLiteral("Click onto the mark you wish to view"), PanelLeft);
  LabelClickMark->setWordWrap(true);
  left->addWidget(LabelClickMark);
  lbHeadingNotice = new QLabel(PanelLeft);
  lbHeadingNotice->setObjectName(QStringLiteral("lbHeadingNotice"));
  lbHeadingNotice->setWordWrap(true);
  lbHeadingNotice->setStyleSheet(QStringLiteral("color: maroon"));
  lbHeadingNotice->hide();
  PanelRight = new QWidget(SplitterMain);
  PanelRight->setObjectName(QStringLiteral("PanelRight"));
  // Extra width goes to the right panel when the window grows.
  SplitterMain->setStretchFactor(1, 1);
  // The beam/column mark menu shows both options items in its own words.
  const struct {
    const char* name;
    const char* caption;
  } options[] = {{"ActionMemberViewOptions", "Mark Computation && schedule options"},
                 {"ActionMembersViewOptions", "Project Computation && schedule options..."}};
  // An action that is not found is passed over. The doubled ampersand in the captions shows as a
  // single one, since a lone one would mark a shortcut letter.
  for (const auto& o : options)
    if (QAction* a = Action(QLatin1String(o.name))) {
      a->setText(QLatin1String(o.caption));
      a->setVisible(true);
    }
  // "Size" of the alternatives opens "single" (one alternative of the same
  // section) and "multi..." (the multi-material search).
  if (QAction* size = Action(QStringLiteral("ActionAddNewAlternativeSize"))) {
    auto* sizes = new QMenu(this);
    sizes->setObjectName(QStringLiteral("mnuAlternativeSizes"));
    QAction* single = sizes->addAction(QStringLiteral("single"));
    single->setObjectName(QStringLiteral("ActionAddNewAlternativeSizeSingle"));
    // Forwards to the original action, so whatever is connected to that still does the work.
    connect(single, &QAction::triggered, size, &QAction::trigger);
    QAction* multi = sizes->addAction(QStringLiteral("multi..."));
    multi->setObjectName(QStringLiteral("ActionAddMultipleAlternativeSizes"));
    connect(multi, &QAction::triggered, this, [this] { AddMultipleAlternativeSizes(); });
    // Tested at each opening, because the answer changes with the current mark and its family.
    connect(sizes, &QMenu::aboutToShow, this, [this, multi] { multi->setEnabled(CanAddMultipleAlternativeSizes()); });
    size->setMenu(sizes);
  }
  RefreshOnSystemOptionsChanged();
}

TFrameVeskCompInputEditor::~TFrameVeskCompInputEditor() = default;

bool TFrameVeskCompInputEditor::CanAddMultipleAlternativeSizes() const {
  const VeskCompMemberClass* m = currentCompMember();
  if (!m || !CanEditMember() || !HasCompDialog(VeskCompDialogSet::MultiAlternativeSize)) return false;
  const MemberTypeSet kind = m->memberType();
  if (kind != mt_Comp && kind != mt_CompAltSize && kind != mt_CompDraft && kind != mt_CompDraftAltSize) return false;
  // Not a family that has alternatives of geometry.
  const VeskMemberClass* primary = kind == mt_CompAltSize || kind == mt_CompDraftAltSize ? m->sourceMember() : m;
  if (!primary || !compModel()) return true;
  for (const auto& other : compModel()->memberList())
    if (other->sourceMember() == primary &&
        (other->memberType() == mt_CompAltGeo || other->memberType() == mt_CompDraftAltGeo))
      return false;
  return true;
}

void TFrameVeskCompInputEditor::AddMultipleAlternativeSizes() {
  // Tested again, since the menu item's state only dates from when the menu was opened.
  if (!CanAddMultipleAlternativeSizes()) return;
  if (!RunCompDialog(VeskCompDialogSet::MultiAlternativeSize, *this, currentCompMember())) return;
  // The new marks are sorted in before the list selection and the screen are set to the current
  // mark.
  SortMembers();
  SelectMarkInList(currentMember());
  ShowCurrentMember(0);
  RefreshFloatingMarkViewerData();
}

VeskCompModelClass* TFrameVeskCompInputEditor::compModel() const {
  // Null when there is no model or it is of another kind, so callers test it before use.
  return dynamic_cast<VeskCompModelClass*>(moduleModel());
}

void TFrameVeskCompInputEditor::setVeskSystemData(VeskSystemDataClass* settings) {
  TFrameVeskInputEditor::setVeskSystemData(settings);
  // The mark order and the list's look are kept in the beam/column settings.
  setModuleSettings(settings ? settings->compSystemData() : nullptr);
}

VeskCompSystemDataClass* TFrameVeskCompInputEditor::compSettings() const {
  return settings() ? settings()->compSystemData() : nullptr;
}

VeskCompMemberClass* TFrameVeskCompInputEditor::currentCompMember() const {
  return dynamic_cast<VeskCompMemberClass*>(currentMember());
}

// A mark's own validateInput replaces the standard check altogether. Otherwise message boxes
// appear only if the ShowValidationError setting is on.
bool TFrameVeskCompInputEditor::ValidateInput(VeskCompMemberClass& mark) {
  if (mark.validateInput) return mark.validateInput(mark);
  const bool messages = settings() && settings()->systemData.ShowValidationError;
  // Every span's materials; the combinations in full; no empty-span-text test.
  return ValidateCompMemberInput(this, mark, settings(), messages, false, false, false, true);
}

// ---- the calculation road ----

bool TFrameVeskCompInputEditor::CalculateAccepted(VeskCompMemberClass& mark) {
  if (!ValidMaterial) return false;
  // Runs even when calculation is held, and before the codes are read, so that any code it
  // registers counts in the result. A refused material ends the method earlier, without this
  // check.
  const bool valid = ValidateInput(mark);
  const bool held = settings() && settings()->systemData.HoldCalculation;
  return valid && InputErrorCodes.IsEmpty() && !held;
}

// Nested calls are part of the design: when restraints are missing, this run stops and leaves the
// work and the screen refresh to the inner one. Each early return after the progress display was
// made frees it first.
void TFrameVeskCompInputEditor::CalculateMember() {
  VeskCompModelClass* model = compModel();
  VeskCompMemberClass* mark = currentCompMember();
  if (!model || !mark) return;
  CompWaitCursor wait;
  // Codes of an earlier mark or run must not hold this one.
  ClearInputErrors();
  // Kept to notice afterwards whether the model made another mark current during the run.
  VeskMemberClass* const start = mark;
  mark->compData.CalculateCriticalCase = false;
  mark->setValidToDraw(false);
  bool failed = false;
  // This kind goes straight to the model, without the tests of spans, input and restraints.
  if (mark->memberType() == mt_CompAnc) {
    model->CalculateMember(this, mark, true, true, settings(), nullptr);
  } else if (mark->GetNumberOfMemberXYSpans(true) == 0) {
    DoAfterAddMember();
  } else if (CalculateAccepted(*mark)) {
    // A progress display only where the work repeats: a frame's alternative geometry or a loop end
    // above 1.
    if (mark->memberType() == mt_CompFrameAltGeo || mark->GetloopEnd() > 1) DoCreateProgress();
    const bool loadsOnly = mark->analyseLoadsOnly();
    const bool askRestraints = compSettings() && compSettings()->compData.ShowRestraintEditor;
    if (mark->restraintData()->isDefined()) {
      model->CalculateMember(this, mark, true, true, settings(), nullptr);
      if (InputErrorCodes.Contains(4)) DoAfterAddMember();
    } else if (loadsOnly || !askRestraints) {
      // Restraints that need no question are taken as defined. The inner call then finds isDefined
      // true and runs the model, so this goes one level deep.
      mark->restraintData()->setIsDefined(true);
      DoFreeProgress();
      CalculateMember();
      // The depth keeps a calculation started while the restraint editor is open from opening a
      // second one. The remembered Cancel stops the run that follows Cancel from asking at once
      // again.
      return;
    } else if (HasCompDialog(VeskCompDialogSet::MemberRestraints) && p_RestraintDepth == 0 &&
               !RestraintsCancelledFor(*mark)) {
      DoFreeProgress();
      EditMemberRestraints(mark);
      return;
    } else {
      // No restraint editor to define them with, or the user cancelled it
      // and changed nothing since: the mark waits, held, rather than asking
      // again on every refresh.
      mark->ClearCalculationResults();
      RegisterInputError(icc_CalculationHalted, QString());
      mark->setCalculationStatus(cst_CalculationHeld);
      failed = true;
    }
  } else {
    // Old results are cleared, so that a refused mark does not go on showing numbers from its
    // earlier input.
    mark->ClearCalculationResults();
    if (mark->GetNumberOfMemberXYSpans(true) == 0) InputErrorCodes.Include(icc_NoSpansFirstAxis);
    if (!mark->applySameSpan() && mark->GetNumberOfMemberXYSpans(false) == 0)
      InputErrorCodes.Include(icc_NoSpansSecondAxis);
    // Added whatever the cause, so the error codes are not empty after a refusal, even one due
    // only to the hold setting.
    InputErrorCodes.Include(icc_CalculationHalted);
    mark->setCalculationStatus(cst_CalculationHeld);
    failed = true;
  }
  // A mark calculated before keeps only its summaries: its check-point
  // results are made again for the screen.
  if (!failed) mark->RestoreDetailResults(settings());
  // Before any screen is refreshed, so that they show the axis that has results.
  FollowAxis(*mark);
  if (model->currentMember() != start) ShowCurrentMember(0);
  // The model run can register codes too, so a run that was accepted may still count as failed
  // here.
  if (!InputErrorCodes.IsEmpty())
    failed = true;
  else
    AfterCalculation(*mark);
  DoAfterCalculateAll();
  RefreshLoadsSummary();
  UpdateMarkListIcons();
  RefreshMarkHint();
  ShowHeadingNotice(HeadingNotice(currentCompMember()));
  DoOnActivateMDTime();
  // Near the end, when the screens already show the failure, because the dialogs it opens may
  // calculate the mark again.
  if (failed && settings() && settings()->systemData.AutoPopUpEditor) PopUpEditorAfterFailure();
  DoFreeProgress();
}

// Moves the screen to the axis that has results. With results for the X axis alone and the Y axis
// current, X becomes current; with X already current nothing happens. With results or loads on
// both axes the choice stays, and only the change notice is sent.
void TFrameVeskCompInputEditor::FollowAxis(VeskCompMemberClass& mark) {
  if (!mark.canApplyLateralLoad()) return;
  if (mark.hasBothResults() || mark.hasBothLoads()) {
    DoOnAxisChanged();
  } else if (mark.hasXResults() && mark.currentAxis() == lat_YAxis) {
    mark.setCurrentAxis(lat_XAxis);
    DoOnAxisChanged();
  } else if (mark.hasYResults() && mark.currentAxis() == lat_XAxis) {
    mark.setCurrentAxis(lat_YAxis);
    DoOnAxisChanged();
  }
}

// The critical member is worked out over a family, so an alternative passes the update to its
// source, while the three base kinds do it themselves.
void TFrameVeskCompInputEditor::AfterCalculation(VeskCompMemberClass& mark) {
  const int kind = mark.memberType();
  if (kind == mt_Comp || kind == mt_CompFrame || kind == mt_CompDraft)
    mark.UpdateCriticalMember();
  else if (VeskMemberClass* source = mark.sourceMember())
    source->UpdateCriticalMember();
  // In display order 4 the marks are sorted again after a calculation, and the list is refilled
  // only if the sort succeeds.
  if (displayInOrder() == 4 && compModel()->SortMemberList(4)) RefreshMarkList();
}

// The codes are tried in a fixed order and only the first match is handled, so a mark with several
// problems gets one dialog at a time. Needs settings, which the caller has tested.
void TFrameVeskCompInputEditor::PopUpEditorAfterFailure() {
  VeskCompMemberClass* mark = currentCompMember();
  if (!mark) return;
  if (InputValidationCodes.Contains(16)) {
    auto& sd = settings()->systemData;
    // Off while the dialog and the recalculation run, or a second failure would open another
    // dialog from inside this one. It was on when the method was entered, so it is turned on again
    // below.
    sd.AutoPopUpEditor = false;
    const bool ok = RunCompDialog(VeskCompDialogSet::MemberSupports, *this, mark);
    if (ok) {
      mark->compData.ValidateMaterials = true;
      ValidateMaterialAndCalculate();
    } else {
      ShowCurrentMember(0);
    }
    sd.AutoPopUpEditor = true;
  } else if (InputValidationCodes.Contains(17)) {
    // A library grade is wrong: no dialog of the mark can mend it.
  } else if (InputErrorCodes.Contains(icc_LoadCombinationFactors)) {
    EditLoadCombinationFactors();
  } else {
    ShowEditorForInputCodes();
  }
}

void TFrameVeskCompInputEditor::ShowEditorForInputCodes() {
  VeskCompMemberClass* mark = currentCompMember();
  // Only code 15 has an editor here; for other codes the mark stays as it is.
  if (!mark || !settings() || !settings()->systemData.AutoPopUpEditor || !InputValidationCodes.Contains(15)) return;
  auto& sd = settings()->systemData;
  sd.AutoPopUpEditor = false;
  // The dialog can change the validation codes, so code 15 is tested again afterwards. After
  // Cancel the mark is calculated only if that code has gone.
  const bool ok = RunCompDialog(VeskCompDialogSet::MemberRigidData, *this, mark);
  if (ok) {
    mark->compData.ValidateMaterials = true;
    // A bearing problem left in place shows no message on the recalculation.
    sd.ShowValidationError = !InputValidationCodes.Contains(15);
    ValidateMaterialAndCalculate();
    sd.ShowValidationError = true;
  } else if (!InputValidationCodes.Contains(15)) {
    ValidateMaterialAndCalculate();
  }
  sd.AutoPopUpEditor = true;
}

void TFrameVeskCompInputEditor::ValidateMaterialAndCalculate() {
  // False from the start, so an early return leaves the mark refused until a check has passed.
  ValidMaterial = false;
  VeskCompMemberClass* mark = currentCompMember();
  if (!mark) {
    RefreshLoadsSummary();
    return;
  }
  const bool messages = settings() && settings()->systemData.ShowValidationError;
  // For this kind only the materials are checked; no calculation follows from here.
  if (mark->memberType() == mt_CompFrame) {
    ValidMaterial = ValidateCompMemberMaterials(this, *mark, settings(), messages, true);
    RefreshLoadsSummary();
    UpdateMarkListIcons();
    RefreshMarkHint();
    return;
  }
  // Alternatives of one frame are checked through the first of them in the list. With alternatives
  // at places 3, 4 and 5 and the one at 5 current, the materials of 3 are checked, but the
  // calculation is that of 5.
  VeskCompMemberClass* checked = mark;
  if (mark->memberType() == mt_CompFrameAltGeo)
    for (int i = 1; i <= compModel()->numberOfMembers(); ++i) {
      auto* other = dynamic_cast<VeskCompMemberClass*>(compModel()->GetMember(i));
      if (other && other->memberType() == mt_CompFrameAltGeo && other->sourceMember() == mark->sourceMember()) {
        checked = other;
        break;
      }
    }
  ValidMaterial = ValidateCompMemberMaterials(this, *checked, settings(), messages, true);
  CalculateMember();
}

// Material checking is not repeated here: setting ValidMaterial lets CalculateAccepted go on to
// the input check. Pop-ups are turned on, so a failure may open the editor for it.
void TFrameVeskCompInputEditor::DoOnCalculate() {
  if (settings()) settings()->systemData.AutoPopUpEditor = true;
  ValidMaterial = true;
  CalculateMember();
}

void TFrameVeskCompInputEditor::DoOnCalculateAll() {
  CalculateVeskModel(false, true);
  DoResetHoldCalculation();
  EnableControls();
}

bool TFrameVeskCompInputEditor::EditMemberRestraints(VeskCompMemberClass* mark) {
  if (!mark) return false;
  ++p_RestraintDepth;
  bool ok = false;
  // The mark is not calculated until its restraints are confirmed once;
  // Cancel closes the editor all the same, the mark then waits held.
  if (HasCompDialog(VeskCompDialogSet::MemberRestraints)) {
    // For a mark with point loads and restraints applied at them, the model is run before the
    // dialog opens.
    if (mark->hasPointLoad() && mark->hasApplyAtPointLoad())
      compModel()->CalculateMember(this, mark, false, false, settings(), nullptr);
    ok = RunCompDialog(VeskCompDialogSet::MemberRestraints, *this, mark);
    if (ok) ConfirmMemberRestraints(*mark);
  }
  // Both must be set before CalculateMember below, which reads them. After Cancel it finds the
  // same mark with the same bytes and holds it; once a span is edited the bytes differ and the
  // editor opens again. OK clears both.
  p_RestraintsCancelled = ok ? nullptr : mark;
  p_CancelledSpans = ok ? QByteArray() : SpansAndRestraints(*mark);
  // Lowered before the calculation; from here on the remembered Cancel alone prevents a repeated
  // question.
  --p_RestraintDepth;
  CalculateMember();
  return ok;
}

// A fingerprint by way of the save format: the spans of both axes, the material and the
// restraints, in a fixed order. Comparing the bytes shows whether any of them changed. A change
// they do not write leaves an earlier Cancel in force.
QByteArray TFrameVeskCompInputEditor::SpansAndRestraints(const VeskCompMemberClass& mark) {
  VeskMemoryStream stream;
  for (bool x : {true, false})
    for (int i = 1; i <= mark.GetNumberOfMemberXYSpans(x); ++i) mark.GetMemberXYSpan(x, i)->SaveIt(stream);
  if (mark.materialData()) mark.materialData()->SaveIt(stream);
  if (mark.restraintData()) mark.restraintData()->SaveIt(stream);
  return stream.data();
}

bool TFrameVeskCompInputEditor::RestraintsCancelledFor(const VeskCompMemberClass& mark) const {
  // The pointer is only compared, not followed, and null matches no mark. The spans are written
  // out only when the mark is the remembered one.
  return p_RestraintsCancelled == &mark && p_CancelledSpans == SpansAndRestraints(mark);
}

void TFrameVeskCompInputEditor::ConfirmMemberRestraints(VeskCompMemberClass& mark) {
  ConfirmCompMemberRestraints(mark, compModel(), settings());
}

// Case 1 is not looked at. Of four cases where 2 and 4 are applied and still on default headings,
// the result is 2, 4, in rising order. A mark without an X collection gives an empty list.
QList<int> TFrameVeskCompInputEditor::UnsetHeadingCases(const VeskCompMemberClass& mark) {
  QList<int> unset;
  if (const VeskCompLoadCaseCollectionClass* cases = mark.LCCollectionX())
    for (int i = 2; i <= cases->numberOfLoadCombinations(); ++i)
      if (const VeskCompLoadCombinationDataClass* c = cases->GetLoadCombination(i);
          c && c->appliedAxis() && c->hasDefaultHeading())
        unset << i;
  return unset;
}

namespace {
// "heading of Combination Case 2" or "headings of Combination Cases 2, 3".
QString HeadingsOfCasesText(const QList<int>& unset) {
  QStringList numbers;
  for (int i : unset) numbers << QString::number(i);
  // One suffix fills both %1 places, so "heading" and "Case" take their plural together.
  const QString s = unset.size() == 1 ? QString() : QStringLiteral("s");
  return QStringLiteral("heading%1 of Combination Case%1 %2").arg(s, numbers.join(QStringLiteral(", ")));
}
// Without the factors editor nobody could set the headings, nor without the
// headings library, which a fresh database has empty (the factors editor
// then offers no name): the gate lets the user go on rather than lock the
// window.
bool HeadingGateCanName() {
  return HasCompDialog(VeskCompDialogSet::LoadCombinationFactors) && HasCompDialog(VeskCompDialogSet::LoadHeadings);
}
}  // namespace

// The mark may be calculated with its default headings: what the gate holds
// back is printing, saving and going on to other marks.
QString TFrameVeskCompInputEditor::UnsetHeadingsMessage(const VeskCompMemberClass& mark) {
  const QList<int> unset = UnsetHeadingCases(mark);
  return QStringLiteral("Mark %1 cannot be printed or saved, nor another mark added, copied or chosen, until the load "
                        "combination %2 %3 named.\r\n"
                        "Type a name in its Heading cell or pick one from the cell's list; a heading \"Set headings\" "
                        "adds to the headings library names it too.")
      .arg(mark.markName(), HeadingsOfCasesText(unset), unset.size() == 1 ? QStringLiteral("is") : QStringLiteral("are"));
}

void TFrameVeskCompInputEditor::ShowHeadingNotice(const QString& notice) {
  lbHeadingNotice->setText(notice);
  lbHeadingNotice->setVisible(!notice.isEmpty());
}

QString TFrameVeskCompInputEditor::HeadingNotice(const VeskCompMemberClass* mark) const {
  // The same test as in SetLoadHeadings, so the notice does not announce a hold that the gate
  // would not apply.
  if (!mark || !HeadingGateCanName()) return QString();
  const QList<int> unset = UnsetHeadingCases(*mark);
  if (unset.isEmpty()) return QString();
  return QStringLiteral("Name the load combination %1 (still a default name) under \"Combinations\": until then "
                        "mark %2 cannot be printed or saved, nor another mark added, copied or chosen.")
      .arg(HeadingsOfCasesText(unset), mark->markName());
}

// True means the user may go on; false comes only from answering No after a Cancel. With cases 2
// and 3 unnamed, the first pass opens the editor. If only 2 is named there, the second pass
// explains that 3 is missing and opens it again, and once 3 is named the third pass returns true.
bool TFrameVeskCompInputEditor::SetLoadHeadings() {
  VeskCompMemberClass* mark = currentCompMember();
  if (!mark || !mark->LCCollectionX()) return true;
  bool cancelledBefore = false;
  for (int pass = 1;; ++pass) {
    const QList<int> cases = UnsetHeadingCases(*mark);
    if (cases.isEmpty()) return true;
    const int unset = cases.first();
    // Inside the loop but before the dialog, so a missing editor or headings library ends the gate
    // instead of looping for ever.
    if (!HeadingGateCanName()) return true;
    // Not on the first pass, where the editor shows the reason itself, nor after Cancel, whose
    // question the user has just answered.
    if (pass > 1 && !cancelledBefore)
      ShowMessageDialog(this, nullptr,
                        QStringLiteral("The applied load combination heading has not been set for Combination Case %1."
                                       "\r\nThese headings are essential when applying reactions from one member to "
                                       "another\r\nas they are used to match load combination cases.\r\nSetting the "
                                       "headings appropriately also makes the documentation of your results easier "
                                       "to read.")
                            .arg(unset),
                        helpKeyword);
    ShowDimmer();
    // The editor says why it opened: the mark, the combinations still on
    // their default headings and how to name them.
    headingGateMessage = UnsetHeadingsMessage(*mark);
    const bool ok = RunCompDialog(VeskCompDialogSet::LoadCombinationFactors, *this, mark);
    // The text holds only while the editor is open, so other openings of the same dialog do not
    // show it.
    headingGateMessage.clear();
    ReleaseDimmer();
    if (ok) {
      if (mark->memberType() == mt_CompFrame || mark->memberType() == mt_CompFrameAltGeo) {
        // Factors of a frame are passed on by the frame itself, which is the mark or, for an
        // alternative geometry, its source.
        auto* frame = dynamic_cast<VeskCompMemberClass*>(mark->memberType() == mt_CompFrame ? mark
                                                                                            : mark->sourceMember());
        if (frame) frame->UpdateFrameModelLoadCombinationFactors(mark);
      } else {
        mark->UpdateAlternativeLoadCombinationData(false);
      }
      DoAfterLoadCombinationsEdited();
      cancelledBefore = false;
    } else {
      cancelledBefore = true;
      // Cancel gave the mark back without its results: its results again
      // behind the question.
      CalculateMember();
      const int answer = MessageDialog(QStringLiteral("You can not save or process a mark with invalid load "
                                                      "combination heading(s).\r\nDo you wish to change load "
                                                      "combination heading(s)?"),
                                       VeskMsgDlgType::mtConfirmation, mbYes | mbNo);
      if (answer != mrYes) {
        CalculateMember();
        return false;
      }
    }
    // The loop reads the headings again only after this calculation, following OK as well as a Yes
    // to the question.
    CalculateMember();
  }
}

void TFrameVeskCompInputEditor::EditLoadCombinationFactors() {
  VeskCompMemberClass* mark = currentCompMember();
  if (!mark || !HasCompDialog(VeskCompDialogSet::LoadCombinationFactors)) return;
  ShowDimmer();
  const bool ok = RunCompDialog(VeskCompDialogSet::LoadCombinationFactors, *this, mark);
  // Released before the result is looked at, so Cancel gives the screen back too.
  ReleaseDimmer();
  if (!ok) return;
  mark->UpdateAlternativeLoadCombinationData(false);
  DoAfterLoadCombinationsEdited();
  CalculateMember();
}

void TFrameVeskCompInputEditor::ImportLoadHeadings() {
  ShowDimmer();
  RunCompImportLoadHeadings(this, veskJob(), jobModel(), settings());
  ReleaseDimmer();
  DoOnActivateMDTime();
}

// Returns 0 only when the model's run reports failure. The early exits return 1 as well, so a loop
// of loads is told by CalculateAllFailed and not by the result.
int TFrameVeskCompInputEditor::CalculateAllMarks() {
  VeskCompModelClass* model = compModel();
  if (!model || !settings()) return 1;
  auto& sd = settings()->systemData;
  // A loop of loads between marks: nothing can be calculated in order.
  if (!model->SortMemberList(3)) {
    model->SortMemberList(displayInOrder());
    sd.CalculateAllFailed = true;
    return 1;
  }
  ShowDimmer();
  std::unique_ptr<VeskProgressWindow> window = CreateProgressWindow(this);
  window->WriteStatusLabel(QStringLiteral("Status"), 1);
  window->Show();
  // The module's one run: a mark that cannot be designed keeps why and the
  // others are designed past it.
  const bool ok = model->CalculateAllMembers(true, true, false, settings(), window.get());
  // Read before the window is destroyed below.
  const bool stopped = window->userAbort();
  window->Close();
  window.reset();
  if (displayInOrder() != model->lastSortingIndex()) model->SortMemberList(displayInOrder());
  // The first mark not designed in the list is the one shown, in a run the
  // user asked for (a held run leaves the screen on its mark).
  for (int i = 1; !ok && i <= model->numberOfMembers(); ++i)
    if (VeskMemberClass* mark = model->GetMember(i); mark && !mark->notDesignedReason().isEmpty()) {
      // The reason is carried over the call and set again, so it remains with the mark whatever
      // making it current resets.
      const QString why = mark->notDesignedReason();
      model->MakeFailedMemberCurrent(mark, true);
      mark->setNotDesignedReason(why);
      break;
    }
  // Stopped by the user, a run leaves marks without their calculation.
  marksLeftByStop = 0;
  for (int i = 1; stopped && i <= model->numberOfMembers(); ++i) {
    const VeskMemberClass* mark = model->GetMember(i);
    const int kind = mark->memberType();
    // Each true condition adds 1. Of ten marks of the counted kinds, with six calculated and one
    // not designed for a stated reason, three are left. Frames and mt_CompAnc marks do not count.
    marksLeftByStop += kind < mt_Foot && kind != mt_CompFrame && kind != mt_CompAnc && !mark->calculated() &&
                       mark->notDesignedReason().isEmpty();
  }
  // Either is enough: marks left by a stop or marks the run could not design.
  sd.CalculateAllFailed = marksLeftByStop > 0 || !model->NotDesignedMarks().isEmpty();
  if (!ok) {
    if (sd.ShowMarksInTreeView)
      ShowMarksAsTree();
    else
      ShowMarksAsList();
  }
  ReleaseDimmer();
  return ok ? 1 : 0;
}

void TFrameVeskCompInputEditor::ShowCurrentMember(int flag) {
  // A refused material belongs to the mark checked before and must not block the one now shown.
  ValidMaterial = true;
  TFrameVeskInputEditor::ShowCurrentMember(flag);
  ShowHeadingNotice(HeadingNotice(currentCompMember()));
  emit onShowMember(this);
}

bool TFrameVeskCompInputEditor::GetHasMissingData() { return compModel() && compModel()->hasMissingData(); }

void TFrameVeskCompInputEditor::DoAfterModelLoaded() {
  DoFreeProgress();
  if (VeskCompModelClass* model = compModel()) {
    model->SetMembersToValidateMaterial();
    // Set before RefreshMaterialsData shows the mark, so that it is not taken as ready to draw at
    // that first showing.
    if (VeskMemberClass* mark = model->currentMember()) mark->setValidToDraw(false);
  }
  RefreshMaterialsData();
  TFrameVeskInputEditor::DoAfterModelLoaded();
}

void TFrameVeskCompInputEditor::UpdateAllMissingProperties() {
  auto* job = dynamic_cast<VeskModelClass*>(jobModel());
  // A MissingDataType of 0 means there is nothing to ask about.
  if (!job || !settings() || settings()->systemData.MissingDataType == 0) return;
  // No save is offered: the window saves its own model.
  RunUpdateMissingData(this, veskJob(), job, settings());
  if (VeskCompModelClass* model = compModel()) model->SetToRedraw();
}

void TFrameVeskCompInputEditor::UpdateMissingProperties(bool replaceMode) {
  VeskCompModelClass* model = compModel();
  if (!model || !jobModel()) return;
  // The hourglass covers only the filling of the form. It is taken away before the form opens, or
  // it would stay over the dialog.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  int result = QDialog::Rejected;
  {
    TFormVeskCompUpdateMissingData form(this);
    form.setReplaceMode(replaceMode);
    form.InitialiseData(veskJob(), jobModel(), settings());
    QApplication::restoreOverrideCursor();
    ShowDimmer();
    // Releases the dimmer at the end of the block, on whatever way it is left. Declared after the
    // form, it goes first, and both are gone before the recalculation.
    struct Release {
      TFrameVeskCompInputEditor* editor;
      ~Release() { editor->ReleaseDimmer(); }
    } release{this};
    result = form.exec();
    // The form has put the members back: the screens follow them before
    // anything is drawn again.
    model->SetToRedraw();
    // Without acceptance the screens are refreshed as after an undo, since the members were put
    // back.
    if (result != QDialog::Accepted) DoOnUndoRedo();
  }
  // Runs after Cancel as well as after acceptance.
  CalculateVeskModel(false, true);
  DoOnActivateMDTime();
}

void TFrameVeskCompInputEditor::DoOnMaterialsUpdate() {
  if (GetHasMissingData()) UpdateMissingProperties(false);
}

void TFrameVeskCompInputEditor::RefreshMaterialsData() {
  ShowCurrentMember(0);
  EnableControls();
}

void TFrameVeskCompInputEditor::DoAfterMemberConverted() {
  // Only a mark that has become this kind is shown again; for other kinds this does nothing.
  if (currentMember() && currentMember()->memberType() == mt_CompAnc) ShowCurrentMember(0);
}
