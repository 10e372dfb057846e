// The mark list and tree of the beam/column editor: building them, choosing
// a mark (an undoable step behind the heading gate), the icons and hint,
// conversions and the question before deleting a mark others load from.
#include <array>
#include <QHash>
#include <QPainter>
#include <QPixmap>
#include <QScopedValueRollback>
#include <QSet>
#include <QTimer>

#include "VeskCommonEditObjectCommand.h"
#include "VeskCompDialogLaunchers.h"
#include "VeskCompInputEditor.h"
#include "VeskNotesEditor.h"
#include "VeskScheduleEditor.h"
#include "VeskCompMember.h"
#include "VeskCompModel.h"
#include "VeskCompSystemData.h"
#include "VeskCompMembersViewOptionsEditor.h"
#include "VeskDeletedMarksEditor.h"
#include "VeskCompMemberViewOptionsEditor.h"
#include "VeskMarkStateHint.h"
#include "VeskMembersScheduleEditor.h"
#include "VeskInputCheck.h"
#include "VeskMessageDialogs.h"
#include "VeskSystemData.h"
#include "VeskUndoRedoEditType.h"

namespace {
// Items hold the bare address of a mark and own nothing, so the views must be filled again before
// a mark they list is destroyed.
constexpr int kMarkRole = Qt::UserRole;
// The state whose picture the item carries now. SetStatePicture compares against it, so nothing
// else should change an item's icon without updating it.
constexpr int kStateRole = Qt::UserRole + 1;

// The pointer went in as a void*, so it must have been stored as a VeskMemberClass*: a cast back
// from void* does not adjust an address taken from a derived type. An item without the data gives
// null.
VeskMemberClass* MarkOf(const QVariant& data) { return static_cast<VeskMemberClass*>(data.value<void*>()); }

// The calculation-state picture: pass, failed, query, held, refresh query.
QIcon MakeStateIcon(int state) {
  static const QColor colours[] = {Qt::darkGreen, Qt::red, QColor(230, 160, 0), Qt::gray, QColor(0, 120, 215),
                                   QColor(150, 60, 200)};
  // States above the offset mark a partial check. They lose the offset here, so that the outline
  // test below works on the plain state, and they take the sixth colour whatever is left.
  const bool partial = state > kNotFullyCheckedStateOffset;
  if (partial) state -= kNotFullyCheckedStateOffset;
  const int base = state > 10 ? state - 10 : state;
  // Brings a state down to a colour index from 0. For a state that is not partial, 12 gives base 2
  // and kind 1, red; 7 gives base 7, then 2, and also kind 1.
  const int kind = partial ? 5 : (base > 5 ? base - 5 : base) - 1;
  QPixmap pixmap(12, 12);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  // The bound keeps an unexpected state inside the six colours: state 0 would give index -1 and is
  // drawn as index 0.
  painter.setBrush(colours[qBound(0, kind, 5)]);
  // Only states above 10 get the black outline, so 12 is a red disc with a ring and 2 the same
  // disc without one.
  painter.setPen(state > 10 ? QPen(Qt::black, 2) : QPen(Qt::NoPen));
  painter.drawEllipse(1, 1, 10, 10);
  return QIcon(pixmap);
}

}  // namespace

// One picture per state for the process: a list of hundreds of marks
// shares them.
const QIcon& CompCalculationStateIcon(int state) {
  // Filled on demand: a state is painted the first time it is asked for, so no pixmap is made
  // before the application runs.
  static QHash<int, QIcon> icons;
  auto it = icons.find(state);
  if (it == icons.end()) it = icons.insert(state, MakeStateIcon(state));
  return *it;
}

namespace {

// The marks whose loads take reactions or axial loads from the mark (and
// from its alternatives when asked), read from their load texts: the model
// itself does not answer the member's dependents query.
QString MarksLoadedFrom(const VeskCompModelClass& model, const VeskCompMemberClass& mark, bool withAlternatives) {
  const VeskCompMemberClass* primary = &mark;
  // With alternatives asked for, an alternative stands for its whole family, so the search starts
  // from its source. An alternative without a usable source stays its own primary.
  if (withAlternatives && mark.isAlternative())
    if (const auto* source = dynamic_cast<const VeskCompMemberClass*>(mark.sourceMember())) primary = source;
  QList<const VeskCompMemberClass*> family{primary};
  // The condition on withAlternatives sits in the loop test, so without it the family is the one
  // mark alone and the model is not walked here.
  for (int i = 1; withAlternatives && i <= model.numberOfMembers(); ++i)
    if (const auto* m = dynamic_cast<const VeskCompMemberClass*>(model.GetMember(i)); m && m->sourceMember() == primary)
      family << m;
  QStringList users;
  for (int i = 1; i <= model.numberOfMembers(); ++i) {
    const auto* m = dynamic_cast<const VeskCompMemberClass*>(model.GetMember(i));
    // Marks of the family are not reported as users of each other; only marks outside it matter to
    // the question asked of the user.
    if (!m || family.contains(m) || m->sourceMember() == primary) continue;
    for (const VeskCompMemberClass* f : family)
      if (m->DependsOnMember(f->markName(), -1)) {
        users << m->markName();
        // One hit is enough: if B2 takes loads from both B1 and an alternative of B1, it is listed
        // once.
        break;
      }
  }
  return users.join(QStringLiteral(", "));
}

// The calculation state of each mark as its picture shows it.
class MarkStates {
 public:
  // Takes the sources once, for one refresh. The object must not be kept across changes to the
  // model, as a mark that gains an alternative later would still count as alone. Without a model
  // the set stays empty.
  MarkStates(const VeskCommonBaseModelClass* model, VeskMemberClass* current) : p_Current(current) {
    if (model)
      for (int i = 1; i <= model->numberOfMembers(); ++i) p_Sources.insert(model->GetMember(i)->sourceMember());
  }
  // A mark no other takes as its source has only its own state: asking
  // for it saves a search of the whole model per mark.
  int Of(VeskMemberClass* mark, bool ownOnly) const {
    // A frame mark is left out of the shortcut: it goes through the full query even when no mark
    // names it as source.
    const bool alone = !p_Sources.contains(mark) && mark->memberType() != mt_CompFrame;
    return mark->GetStateIndex(p_Current, ownOnly || alone);
  }

 private:
  VeskMemberClass* p_Current;
  QSet<const VeskMemberClass*> p_Sources;
};

// An item's state and picture, left alone when it has that state already:
// a picture set on a listed item lays the whole list out again.
template <class Item, class... Column>
void SetStatePicture(Item& item, int state, Column... column) {
  // The column pack is empty for a list item and 0 for a tree item, so one body serves both
  // signatures. A new item has no stored state and gives an invalid variant, which differs from
  // every number, so its first picture is set.
  if (item.data(column..., kStateRole) == QVariant(state)) return;
  item.setData(column..., kStateRole, state);
  item.setIcon(column..., CompCalculationStateIcon(state));
}

// Struck out when not on the schedule, underlined when not in the
// computations.
QFont MarkFont(const QFont& base, const VeskMemberClass& mark) {
  QFont font(base);
  font.setStrikeOut(!mark.printToSched());
  font.setUnderline(!mark.printToComps());
  return font;
}
}  // namespace

// Only base kinds are counted, the same marks the tree shows at its top level; alternatives do not
// raise the number. Without a model the count is 0.
QString TFrameVeskCompInputEditor::MarksCountText() const {
  const VeskCommonBaseModelClass* model = moduleModel();
  int primary = 0;
  const int count = model ? model->numberOfMembers() : 0;
  for (int i = 1; i <= count; ++i)
    if (IsBaseKind(model->GetMember(i)->memberType())) ++primary;
  return QString::number(primary) +
         (count == 1 ? QStringLiteral(" Mark In Current Job") : QStringLiteral(" Marks In Current Job"));
}

// Answers from the view in use. Qt can keep a current item that is not selected, for instance
// after clearSelection, so both are asked for and null means that nothing is chosen.
VeskMemberClass* TFrameVeskCompInputEditor::selectedMember() const {
  if (treeShown()) {
    const QTreeWidgetItem* item = tvAvaliableMarks->currentItem();
    return item && item->isSelected() ? MarkOf(item->data(0, kMarkRole)) : nullptr;
  }
  const QListWidgetItem* item = lvAvaliableMarks->currentItem();
  return item && item->isSelected() ? MarkOf(item->data(kMarkRole)) : nullptr;
}

// Rebuilds both views from the model. It sets no selection, so the caller must select the current
// mark afterwards, and it must set the current mark before, as the pictures depend on it.
void TFrameVeskCompInputEditor::FillViews() {
  VeskCommonBaseModelClass* model = moduleModel();
  LabelNumMarks->setText(MarksCountText());
  // The scroll position has to be read before the clear below: the item at the viewport's top left
  // is the first row in sight, and its name is kept in the model.
  if (model && tvAvaliableMarks->topLevelItemCount() > 0) {
    const QTreeWidgetItem* top = tvAvaliableMarks->itemAt(0, 0);
    model->setTopMarkName(top ? top->text(0) : QString());
  } else if (model && !p_MarkTreeFilled && !p_UnfilledTreeTop.isEmpty()) {
    // The tree was never filled since the last refresh, so there is no row to ask; the name noted
    // during that refresh is used.
    model->setTopMarkName(p_UnfilledTreeTop);
  }
  tvAvaliableMarks->clear();
  lvAvaliableMarks->clear();
  p_MarkTreeFilled = false;
  p_UnfilledTreeTop.clear();
  if (!model) return;
  // Items are completed before they join their view, which then hears of
  // each once; pictures only in the view in sight, as the icons refresh.
  const bool tree = treeShown();
  const MarkStates states(model, currentMember());
  for (int i = 1; i <= model->numberOfMembers(); ++i) {
    VeskMemberClass* mark = model->GetMember(i);
    auto* item = new QListWidgetItem(mark->markName());
    item->setData(kMarkRole, QVariant::fromValue<void*>(mark));
    item->setFont(MarkFont(lvAvaliableMarks->font(), *mark));
    // With the tree in sight the list rows get no state at all, so the first icon refresh after
    // the list is shown sets every picture.
    if (!tree) SetStatePicture(*item, states.Of(mark, false));
    lvAvaliableMarks->addItem(item);
    // Notes the first base mark, which would be the tree's first row, in case the tree stays
    // unfilled until the next refresh.
    if (p_UnfilledTreeTop.isEmpty() && IsBaseKind(mark->memberType())) p_UnfilledTreeTop = mark->markName();
  }
  if (tree) FillMarkTree();
}

// Builds the tree in two passes, because an alternative may stand before its primary in the model
// and needs the primary's node to hang from.
void TFrameVeskCompInputEditor::FillMarkTree() {
  VeskCommonBaseModelClass* model = moduleModel();
  tvAvaliableMarks->clear();
  // Set even when there is no model, so that EnsureMarkTree does not try again at each call;
  // FillViews takes it back when the content is out of date.
  p_MarkTreeFilled = true;
  if (!model) return;
  const MarkStates states(model, currentMember());
  QHash<const VeskMemberClass*, QTreeWidgetItem*> roots;
  QList<QTreeWidgetItem*> top;
  for (int i = 1; i <= model->numberOfMembers(); ++i) {
    VeskMemberClass* mark = model->GetMember(i);
    if (!IsBaseKind(mark->memberType())) continue;
    auto* node = new QTreeWidgetItem(QStringList(mark->markName()));
    node->setData(0, kMarkRole, QVariant::fromValue<void*>(mark));
    node->setFont(0, MarkFont(tvAvaliableMarks->font(), *mark));
    // New nodes are collapsed, so the state is asked for with ownOnly false, as
    // UpdateMarkListIcons does for a collapsed row.
    SetStatePicture(*node, states.Of(mark, false), 0);
    roots.insert(mark, node);
    top << node;
  }
  // Alternatives under their primary mark, in model order.
  for (int i = 1; i <= model->numberOfMembers(); ++i) {
    VeskMemberClass* child = model->GetMember(i);
    if (IsBaseKind(child->memberType())) continue;
    QTreeWidgetItem* node = roots.value(child->sourceMember());
    // An alternative whose source is missing or is not a base mark gets no row in the tree; the
    // list still shows it.
    if (!node) continue;
    auto* leaf = new QTreeWidgetItem(node, QStringList(child->markName()));
    leaf->setData(0, kMarkRole, QVariant::fromValue<void*>(child));
    leaf->setFont(0, MarkFont(tvAvaliableMarks->font(), *child));
    SetStatePicture(*leaf, states.Of(child, false), 0);
  }
  // The finished branches join the view in one call, leaves included, so the view does not follow
  // each row as it is built.
  tvAvaliableMarks->addTopLevelItems(top);
}

// Fills the tree late, when it is first needed. While the mark list is deferred it does nothing,
// since the refresh that follows would clear the tree and fill it again.
void TFrameVeskCompInputEditor::EnsureMarkTree() {
  if (!p_MarkTreeFilled && !p_MarkListDeferred && treeShown()) FillMarkTree();
}

// The full refresh of both views around one mark. The order matters: current mark, rows,
// selection, then icons and hint, each of which reads what the step before it set.
void TFrameVeskCompInputEditor::SelectMarkInList(VeskMemberClass* mark) {
  VeskCommonBaseModelClass* model = moduleModel();
  p_FillingViews = true;
  // Without a mark the model's last edited one becomes current.
  if (model) model->setCurrentMember(mark ? mark : model->GetLastEditedMember());
  FillViews();
  if (model) {
    ShowMarksAsList();
    if (model->currentMember() && treeShown()) RestoreMarkTree(tvAvaliableMarks);
  }
  p_FillingViews = false;
  UpdateMarkListIcons();
  // Comes last, as the hint is written for the selected item and the fill had removed every
  // selection.
  RefreshMarkHint();
}

void TFrameVeskCompInputEditor::RefreshMarkList() {
  if (p_MarkListDeferred) return;
  TFrameVeskInputEditor::RefreshMarkList();
  SelectMarkInList(currentMember());
}

// Puts the list's highlight on the current mark without choosing anything. SelectMarkFromList also
// uses it to take the highlight back when the heading gate refuses a change.
void TFrameVeskCompInputEditor::ShowMarksAsList() {
  // The old value is kept because SelectMarkInList calls this with the flag already set; resetting
  // it to false would end the caller's guard too early.
  const bool filling = p_FillingViews;
  p_FillingViews = true;
  // If no row holds the current mark, the list is left with nothing selected.
  lvAvaliableMarks->clearSelection();
  for (int i = 0; i < lvAvaliableMarks->count(); ++i) {
    QListWidgetItem* item = lvAvaliableMarks->item(i);
    if (MarkOf(item->data(kMarkRole)) != currentMember()) continue;
    lvAvaliableMarks->setCurrentItem(item);
    item->setSelected(true);
  }
  p_FillingViews = filling;
}

void TFrameVeskCompInputEditor::ShowMarksAsTree() {
  if (!currentMember()) return;
  const bool filling = p_FillingViews;
  p_FillingViews = true;
  // The rows must exist before RestoreMarkTree can work on them; this may be the first time the
  // tree is shown.
  EnsureMarkTree();
  RestoreMarkTree(tvAvaliableMarks);
  p_FillingViews = filling;
  UpdateMarkListIcons();
  RefreshMarkHint();
}

// Brings the pictures in line with the marks' present states, without rebuilding rows. It is cheap
// when little has changed, since items with the same state are skipped.
void TFrameVeskCompInputEditor::UpdateMarkListIcons() {
  EnsureMarkTree();
  const MarkStates states(moduleModel(), currentMember());
  // The view in sight only; the other follows when it is shown.
  if (!treeShown())
    for (int i = 0; i < lvAvaliableMarks->count(); ++i) {
      QListWidgetItem* item = lvAvaliableMarks->item(i);
      SetStatePicture(*item, states.Of(MarkOf(item->data(kMarkRole)), false));
    }
  if (treeShown())
    for (QTreeWidgetItemIterator it(tvAvaliableMarks); *it; ++it)
      SetStatePicture(**it, states.Of(MarkOf((*it)->data(0, kMarkRole)), (*it)->isExpanded()), 0);
  tvAvaliableMarks->viewport()->update();
}

void TFrameVeskCompInputEditor::RefreshOnSystemOptionsChanged() {
  TFrameVeskInputEditor::RefreshOnSystemOptionsChanged();
  // Read after the base class has handled the changed options, and used for both views, so exactly
  // one of them is made visible.
  const bool tree = treeShown();
  EnsureMarkTree();
  tvAvaliableMarks->setVisible(tree);
  lvAvaliableMarks->setVisible(!tree);
  if (QAction* a = Action(QStringLiteral("ActionFullExpandMarks"))) a->setVisible(tree);
  if (QAction* a = Action(QStringLiteral("ActionFullCollapseMarks"))) a->setVisible(tree);
  UpdateMarkListIcons();
}

void TFrameVeskCompInputEditor::RefreshControls() {
  TFrameVeskInputEditor::RefreshControls();
  // Sorting precedes the fill, since rows are added in model order.
  SortMembers();
  {
    // Each fill lays out every row again: one, after the options.
    const QScopedValueRollback deferred(p_MarkListDeferred, true);
    // This calls EnsureMarkTree and the icon refresh, which would otherwise fill a tree that
    // RefreshMarkList is about to clear.
    RefreshOnSystemOptionsChanged();
  }
  // Must stay outside the block above: while the deferral is on, RefreshMarkList returns at once.
  RefreshMarkList();
  DoResetHoldCalculation();
  EnableControls();
  DoAfterCalculateAll();
  ShowMarksOnInputErrors();
  FirstShow = false;
}

// Makes the mark current as one undo step. Callers pass the heading gate first and give a mark
// that is not null and not already current, so that no empty step is recorded.
void TFrameVeskCompInputEditor::ChooseMark(VeskMemberClass* mark, bool freeResults) {
  auto* command = undoController().DoCommand(
      std::make_unique<VeskCommonEditObjectCommand>(jobModel(), uret_SelectMember), undoLimit());
  // The undo value has to be taken before the current mark changes and the redo value after it;
  // the other way round, undo would lead back to the new mark.
  command->SetUndoValue(jobModel());
  moduleModel()->setCurrentMember(mark);
  moduleModel()->setLastMember(mark);
  command->SetRedoValue(jobModel());
  // Asked for by the list only; a choice in the tree keeps the unused results.
  if (freeResults && compModel()) compModel()->ClearUnusedResults();
  const int kind = mark->memberType();
  const bool simplified = compSettings() && compSettings()->compData.ShowSimplifiedInput;
  // A range test on the kinds, so it depends on the order of the enumeration: a kind inserted
  // between these two ends is sent to the other screen as well.
  if (simplified && kind >= mt_CompFrame && kind <= mt_CompDraftAltGeo) {
    // Nothing is shown here for such a mark. The model already has it as current when the signal
    // goes out, so the receiver can show it from there.
    emit onScreenChange(this);
  } else {
    DoResetHoldCalculation();
    ShowCurrentMember(0);
  }
}

void TFrameVeskCompInputEditor::SelectMarkFromList() {
  VeskMemberClass* chosen = nullptr;
  if (const QListWidgetItem* item = lvAvaliableMarks->currentItem(); item && item->isSelected())
    chosen = MarkOf(item->data(kMarkRole));
  // Selecting the current mark again ends here, so putting the highlight back opens no gate and
  // adds no undo step.
  if (!chosen || chosen == currentMember() || !moduleModel()) return;
  // The gate concerns the mark being left, which is still current at this point. When it refuses,
  // the current mark stays and the highlight returns to it.
  if (SetLoadHeadings())
    ChooseMark(chosen, true);
  else
    ShowMarksAsList();
  RefreshMarkHint();
}

// The tree's counterpart of SelectMarkFromList, with the same gate and the same way back through
// ShowMarksAsTree.
void TFrameVeskCompInputEditor::SelectMarkFromTree() {
  VeskMemberClass* chosen = nullptr;
  if (const QTreeWidgetItem* item = tvAvaliableMarks->currentItem(); item && item->isSelected())
    chosen = MarkOf(item->data(0, kMarkRole));
  if (!chosen || chosen == currentMember() || !moduleModel()) return;
  if (SetLoadHeadings())
    ChooseMark(chosen, false);
  else
    ShowMarksAsTree();
  RefreshMarkHint();
}

// Writes the tooltip for the selected mark, which is why it runs after each change of selection or
// state. The text starts with name and description, such as "B1, " and what follows, then state
// and sizes.
void TFrameVeskCompInputEditor::RefreshMarkHint() {
  EnsureMarkTree();
  p_MarkHint.clear();
  VeskMemberClass* mark = selectedMember();
  if (!mark) {
    setToolTip(QString());
    return;
  }
  bool ownOnly = false;
  // Follows the expanded row as the icons do, so that the words tell the same state as the
  // picture.
  if (treeShown())
    if (const QTreeWidgetItem* item = tvAvaliableMarks->currentItem()) ownOnly = item->isExpanded();
  QString hint = mark->markName() + QStringLiteral(", ") + mark->description();
  auto* comp = dynamic_cast<VeskCompMemberClass*>(mark);
  // A frame mark without its frame model has no state to tell.
  const bool frameWithoutModel = mark->memberType() == mt_CompFrame && comp && !comp->frameModel();
  if (!frameWithoutModel) hint += MarkStateHintText(*mark, currentMember(), ownOnly);
  // A mark without spans has no size to tell, so the size text is left off.
  if (comp && comp->numberOfMemberSpans() > 0) hint += QStringLiteral("\r") + mark->GetSizeString(QStringLiteral("\r"));
  p_MarkHint = hint;
  lvAvaliableMarks->setToolTip(hint);
  tvAvaliableMarks->setToolTip(hint);
}

namespace {
// The marks come back as taken, results and all: nothing else tells the
// job that its files no longer hold them.
class ConversionCommand : public VeskCommonEditObjectCommand {
 public:
  using VeskCommonEditObjectCommand::VeskCommonEditObjectCommand;
  // The base command runs first, and the module is looked up from the job afterwards instead of
  // being held, so the flag lands on the module that is current then.
  void Execute(IVeskJobModel* model) override {
    VeskCommonEditObjectCommand::Execute(model);
    if (VeskCommonBaseModelClass* module = CurrentModuleModel(model)) module->SetModified();
  }
  void Reverse(IVeskJobModel* model) override {
    VeskCommonEditObjectCommand::Reverse(model);
    if (VeskCommonBaseModelClass* module = CurrentModuleModel(model)) module->SetModified();
  }
};

// A conversion as one step of the window's undo: the marks it may change
// taken before it and after.
class ConversionStep {
 public:
  // Takes the marks' values on construction, so it has to be made before the first change to any
  // of them, and the list must name each mark the conversion can touch.
  ConversionStep(TController& undo, IVeskJobModel* job, int limit, const QList<VeskMemberClass*>& marks)
      : p_Job(job),
        p_Command(undo.DoCommand(std::make_unique<ConversionCommand>(job, uret_VeskMembers), limit)) {
    p_Command->TakeUndoValuesOf(marks);
  }
  // To be called once, after the last change: what is altered later is not part of the redo value.
  void Done() { p_Command->SetRedoValue(p_Job); }

 private:
  IVeskJobModel* p_Job;
  ConversionCommand* p_Command;
};
}  // namespace

// Two roads: a frame needs a model from the editor and keeps its name, while the other targets ask
// for a new name first. Both leave without a step when the user cancels.
void TFrameVeskCompInputEditor::ConvertCurrentMemberTo(MemberTypeSet target) {
  auto* mark = currentCompMember();
  VeskCompModelClass* model = compModel();
  if (!mark || !model) return;
  if (target == mt_CompFrame) {
    ShowDimmer();
    const bool ok = RunCompDialog(VeskCompDialogSet::FrameModelEditor, *this, mark);
    ReleaseDimmer();
    if (!ok) {
      // Cancelled: the mark keeps its type and lists, and the model is only asked to draw again.
      model->SetToRedraw();
      return;
    }
    // The editor's OK left its own step: the mark's is the next one.
    ConversionStep step(undoController(), jobModel(), undoLimit(), {mark});
    mark->setMemberType(mt_CompFrame);
    // Span data is emptied after the type is set and before FixUp; the frame model is assigned
    // after both, so neither works on the new one.
    mark->ClearAllLists();
    mark->setBM_lengthXAxis(QString());
    mark->setApplyMaterialToAllSpans(true);
    mark->FixUp();
    // The model chosen in the editor.
    mark->setFrameModel(model->currentFrameModel());
    step.Done();
    EnableControls();
    ShowCurrentMember(0);
    DoAfterAddMember();
    return;
  }
  QString name = mark->markName();
  for (;;) {
    // Asks until a name passes or the user cancels. The refused name is offered again for
    // correction, and nothing has been changed yet.
    if (!AskMarkName(QStringLiteral("Rename current mark"), QStringLiteral("Mark new name"), QString(), name)) return;
    // Upper case before the check, so the name tested is the one stored: "b12a" is checked and
    // kept as "B12A".
    name = name.toUpper();
    if (ValidateMarkName(name, mark)) break;
  }
  // Kept before the rename, as RenameAlternativeMembers needs the old name to find what to
  // replace.
  const QString oldName = mark->markName();
  // The new name reaches the mark's alternatives and the loads of the marks
  // that take it: every mark is taken, the unchanged ones left out.
  QList<VeskMemberClass*> marks;
  for (const auto& m : model->memberList()) marks << m.get();
  ConversionStep step(undoController(), jobModel(), undoLimit(), marks);
  // An ancillary mark stands alone: it gives up its frame model and its source, and its spans and
  // lengths on both axes are emptied.
  if (target == mt_CompAnc) {
    mark->setMemberType(mt_CompAnc);
    mark->setMarkName(name);
    mark->setFrameModel(nullptr);
    mark->setSourceMember(nullptr);
    mark->ClearAllLists();
    mark->setBM_lengthXAxis(QString());
    mark->setBM_lengthYAxis(QString());
    mark->setApplyMaterialToAllSpans(true);
  } else {
    // Runs while the mark still has its old name, the one the loads of other marks refer to until
    // UpdateMemberLoadsOnRenameMember below.
    model->SetCalculationQuerryForDependiciesFrom(mark, true);
    // Read before ResetOnConvert works on the mark, since the old kind decides whether its
    // alternatives are reset.
    const int kind = mark->memberType();
    if (kind == mt_CompFrame || kind == mt_CompDraft)
      for (int i = 1; i <= model->numberOfMembers(); ++i) {
        auto* other = dynamic_cast<VeskCompMemberClass*>(model->GetMember(i));
        // A mark of another class gets -1, which matches none of the kinds tested.
        const int k = other ? other->memberType() : -1;
        if (other && other->sourceMember() == mark && (k == 4 || k == 6 || k == 7)) other->ResetOnConvert(true);
      }
    mark->setMarkName(name);
    mark->ResetOnConvert(false);
    model->RenameAlternativeMembers(mark, oldName);
    model->UpdateMemberLoadsOnRenameMember(mark);
  }
  // Closes the step before anything is shown, so the calculation or refresh that follows is not
  // recorded as part of the conversion.
  step.Done();
  // The new name can move the mark in the order, so sorting comes before the views are filled
  // again.
  SortMembers();
  EnableControls();
  SelectMarkInList(mark);
  ShowCurrentMember(0);
  RefreshFloatingMarkViewerData();
  DoAfterMemberConverted();
  DoAfterAddMember();
}

// True lets the deletion go on, also when there is no mark or model to check. The user is asked
// only when another mark takes loads from this one.
bool TFrameVeskCompInputEditor::CanDeleteMember(bool deleteMode) {
  auto* mark = currentCompMember();
  const VeskCompModelClass* model = compModel();
  if (!mark || !model) return true;
  // For a primary mark, loads taken from its alternatives count too; for an alternative with a
  // source, only loads taken from itself.
  const bool withAlternatives = !(mark->isAlternative() && mark->sourceMember());
  const QString users = MarksLoadedFrom(*model, *mark, withAlternatives);
  if (users.isEmpty()) return true;
  const QString verb = deleteMode ? QStringLiteral("deleting") : QStringLiteral("erasing");
  return MessageDialog(QStringLiteral("The mark you are %1 is used as a load "
                                      "for the members \"%2\".\r\n Do you wish "
                                      "to continue anyway?")
                           .arg(verb, users),
                       VeskMsgDlgType::mtConfirmation, mbYes | mbNo) == mrYes;
}

// ---- the mark forms ----

bool TFrameVeskCompInputEditor::hasNewMemberForm() const { return HasCompDialog(VeskCompDialogSet::NewMember); }

bool TFrameVeskCompInputEditor::hasCopyMemberForm() const { return HasCompDialog(VeskCompDialogSet::CopyMember); }

// The form's OK leaves the new mark as the current one, and that is what is returned; null means
// cancelled.
VeskMemberClass* TFrameVeskCompInputEditor::RunNewMemberForm(VeskMemberClass* lastMember) {
  if (!RunCompDialog(VeskCompDialogSet::NewMember, *this, dynamic_cast<VeskCompMemberClass*>(lastMember)))
    return nullptr;
  return currentMember();
}

VeskMemberClass* TFrameVeskCompInputEditor::RunCopyMemberForm(VeskMemberClass* source, bool& copyAlternative) {
  // Cleared first, so a choice left from an earlier copy cannot pass for this one. The caller's
  // copyAlternative is written only after OK.
  copyAlternativeChosen = false;
  if (!RunCompDialog(VeskCompDialogSet::CopyMember, *this, dynamic_cast<VeskCompMemberClass*>(source)))
    return nullptr;
  copyAlternative = copyAlternativeChosen;
  return currentMember();
}

bool TFrameVeskCompInputEditor::RunDeletedMarksEditor(bool deleteMode) {
  TFormVeskDeletedMarksEditor dialog(this);
  // The mode is given before InitialiseData, so it is known when the dialog takes its data.
  dialog.p_DeleteMode = deleteMode;
  dialog.InitialiseData(veskJob(), jobModel(), settings());
  return dialog.exec() == QDialog::Accepted;
}

bool TFrameVeskCompInputEditor::RunMemberViewOptionsEditor() {
  TFormVeskCompMemberViewOptionsEditor dialog(this);
  dialog.InitialiseData(veskJob(), jobModel(), settings());
  return dialog.exec() == QDialog::Accepted;
}

bool TFrameVeskCompInputEditor::RunMembersViewOptionsEditor() {
  TFormVeskCompMembersViewOptionsEditor dialog(this);
  dialog.InitialiseData(veskJob(), jobModel(), settings());
  return dialog.exec() == QDialog::Accepted;
}

// Returns the dialog's own result code, not a yes or no as the other editors do.
int TFrameVeskCompInputEditor::RunMembersScheduleEditor() {
  TFormVeskMembersScheduleEditor dialog(this);
  dialog.InitialiseData(veskJob(), jobModel(), settings());
  return dialog.exec();
}

bool TFrameVeskCompInputEditor::RunScheduleListEditor() {
  ShowDimmer();
  const bool ok = RunScheduleEditor(this, veskJob(), jobModel(), settings()) == QDialog::Accepted;
  // The result is held in ok so that the dimmer is released on every outcome before returning.
  ReleaseDimmer();
  return ok;
}

bool TFrameVeskCompInputEditor::RunNotesEditor() {
  TFormVeskNotesEditor dialog(this);
  dialog.setEditMode(true);
  dialog.InitialiseData(veskJob(), jobModel(), settings());
  ShowDimmer();
  const bool ok = dialog.exec() == QDialog::Accepted;
  ReleaseDimmer();
  return ok;
}

bool TFrameVeskCompInputEditor::ChooseShortcutNote(QString& name) {
  ShowDimmer();
  // The name is replaced even when nothing was chosen: an empty one means cancelled and gives
  // false.
  name = ChooseShortcutNoteName(this, veskJob(), jobModel(), settings());
  ReleaseDimmer();
  return !name.isEmpty();
}

// Makes the target's own alternatives from those of the source. Nothing happens, and no undo step
// is made, unless both marks are beam/column marks and a model exists.
void TFrameVeskCompInputEditor::CopyAlternatives(VeskMemberClass* from, VeskMemberClass* to) {
  auto* source = dynamic_cast<VeskCompMemberClass*>(from);
  auto* target = dynamic_cast<VeskCompMemberClass*>(to);
  VeskCompModelClass* model = compModel();
  if (!source || !target || !model) return;
  // Its own command: the copy's add command took its snapshot already.
  auto* command = undoController().DoCommand(
      std::make_unique<VeskCommonEditObjectCommand>(jobModel(), uret_AddMembers), undoLimit());
  command->SetUndoValue(jobModel());
  // The source's kind decides which pair of alternative kinds is made, for plan or for ordinary
  // marks; sizes come before geometries in both.
  const bool plan = source->memberType() == mt_CompDraft;
  // Named arrays: an initializer_list chosen by ?: dangles once the
  // full expression ends, and optimised builds then loop over garbage.
  static constexpr std::array<MemberTypeSet, 2> kPlanKinds{mt_CompDraftAltSize, mt_CompDraftAltGeo};
  static constexpr std::array<MemberTypeSet, 2> kMemberKinds{mt_CompAltSize, mt_CompAltGeo};
  for (MemberTypeSet kind : plan ? kPlanKinds : kMemberKinds)
    model->CreateAlternativeMembersFor(source, target, kind, nullptr);
  // The new marks carry mst_Add while the redo value is taken below. The status goes back to
  // normal only after that, so the two loops must stay on either side of SetRedoValue.
  for (const auto& m : model->memberList())
    if (m->isAlternative() && m->sourceMember() == target) m->setStatusType(mst_Add);
  // The copy is made current before the redo value is taken, so the value holds it as the current
  // mark.
  model->setCurrentMember(target);
  command->SetRedoValue(jobModel());
  for (const auto& m : model->memberList())
    if (m->statusType() == mst_Add) m->setStatusType(mst_Normal);
}

void TFrameVeskCompInputEditor::ShowFrame() {
  TFrameVeskInputEditor::ShowFrame();
  // Once the window is up.
  QTimer::singleShot(0, this, [this] {
    if (isVisible()) AskForFirstMark();
  });
}

void TFrameVeskCompInputEditor::AskForFirstMark() {
  if (p_FirstMarkAsked || !compModel() || compModel()->numberOfMembers() > 0 || !hasNewMemberForm()) return;
  // Set before the form opens: the form runs while refreshes can still arrive, and they must find
  // the question already asked. It stays unset when one of the tests above fails, so a later show
  // can still ask.
  p_FirstMarkAsked = true;
  AddNewMember();
}
