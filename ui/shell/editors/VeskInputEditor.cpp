/*
 * Puts a Qt frame over the mark operations of VeskInputEditorCoreClass. BuildMenus creates named
 * actions, each tied to a VeskMarkAction that decides when it is enabled, and triggering one runs
 * a core operation and then refreshes them all. The model and the settings may arrive in either
 * order, as each setter passes both on to the core, and ShowFrame then starts the calculation. The
 * remaining methods fill in the core's hooks with dialogs, cursors, signals and the shared
 * floating viewer.
 */
#include "VeskInputEditor.h"

#include "VeskModulePrinting.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QPointer>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include "VeskCommonBaseModel.h"
#include "VeskCommonDataModule.h"
#include "VeskCommonEditObjectCommand.h"
#include "VeskDescriptionEditor.h"
#include "VeskFloatingMarkViewer.h"
#include "VeskLibraryLaunchers.h"
#include "VeskMarkNames.h"
#include "VeskRename.h"
#include "VeskSystemCommonData.h"
#include "VeskSystemData.h"
#include "VeskWindowState.h"

namespace {
// The holder is created on first use and does not own the viewer. QPointer turns null when the
// viewer is destroyed, so callers get null and not a dangling pointer.
QPointer<TFormVeskFloatingMarkViewer>& FloatingViewerHolder() {
  static QPointer<TFormVeskFloatingMarkViewer> viewer;
  return viewer;
}
}  // namespace

TFormVeskFloatingMarkViewer* VeskFloatingMarkViewer() { return FloatingViewerHolder().data(); }

void SetVeskFloatingMarkViewer(TFormVeskFloatingMarkViewer* viewer) { FloatingViewerHolder() = viewer; }

TFrameVeskInputEditor::TFrameVeskInputEditor(QWidget* parent) : TFrameVeskBaseEmptyEditor(parent) {
  setObjectName(QStringLiteral("FrameVeskInputEditor"));
  // BuildMenus ends in UpdateActions, which asks virtual has... methods. During this constructor a
  // module's overrides are not yet in effect, so their answers count from the next UpdateActions
  // on, for instance when a menu opens.
  BuildMenus();
}

TFrameVeskInputEditor::~TFrameVeskInputEditor() = default;

// Registers the action twice: by object name, so that Action() can find it, and with its
// VeskMarkAction, so that UpdateActions can enable it. A name used a second time would replace the
// first entry in p_Actions.
QAction* TFrameVeskInputEditor::AddAction(const QString& name, const QString& caption, VeskMarkAction enabledBy,
                                          std::function<void()> execute) {
  auto* action = new QAction(caption, this);
  action->setObjectName(name);
  // An empty function leaves the action unconnected, as wanted for entries that just open a
  // submenu. Otherwise the enabled states are worked out again after the operation, because it may
  // have changed the current mark or the number of marks.
  if (execute) connect(action, &QAction::triggered, this, [this, execute = std::move(execute)] {
      execute();
      UpdateActions();
    });
  p_Actions.insert(name, action);
  p_EnabledBy.insert(action, enabledBy);
  return action;
}

void TFrameVeskInputEditor::BuildMenus() {
  using A = VeskMarkAction;
  auto* add = AddAction(QStringLiteral("ActionAddNewMember"), QStringLiteral("Add a new mark..."), A::AddNewMember,
                        [this] { AddNewMember(); });
  // Has no handler of its own: it carries the submenu with Geometry and Size, which share its
  // enabling rule.
  auto* alternative = AddAction(QStringLiteral("ActionAddNewAlternative"), QStringLiteral("Add a new alternative"),
                                A::AddNewAlternative, {});
  auto* geometry = AddAction(QStringLiteral("ActionAddNewAlternativeGeometry"), QStringLiteral("Geometry"),
                             A::AddNewAlternative, [this] { AddNewAlternativeMember(mt_CompAltGeo); });
  auto* size = AddAction(QStringLiteral("ActionAddNewAlternativeSize"), QStringLiteral("Size"), A::AddNewAlternative,
                         [this] { AddNewAlternativeMember(mt_CompAltSize); });
  auto* copy = AddAction(QStringLiteral("ActionCopyCurrentMember"), QStringLiteral("Copy current mark..."),
                         A::CopyCurrentMember, [this] { CopyCurrentMember(); });
  // This action and the recover action open the same editor. The flag tells it which mode to start
  // in, true for deleting and false for recovering.
  auto* deleteMarks = AddAction(QStringLiteral("ActionDeleteMembers"), QStringLiteral("Delete/erase marks..."),
                                A::DeleteMembers, [this] { EditTemporaryDeletedMarks(true); });
  auto* deleteCurrent = AddAction(QStringLiteral("ActionDeleteCurrentMember"), QStringLiteral("Delete current mark"),
                                  A::DeleteCurrentMember, [this] { DeleteEraseCurrentMember(true); });
  auto* eraseCurrent = AddAction(QStringLiteral("ActionEraseCurrentMember"), QStringLiteral("Erase current mark"),
                                 A::EraseCurrentMember, [this] { DeleteEraseCurrentMember(false); });
  auto* recover = AddAction(QStringLiteral("ActionRecoverDeletedMembers"),
                            QStringLiteral("Recover/erase deleted marks..."), A::RecoverDeletedMembers,
                            [this] { EditTemporaryDeletedMarks(false); });
  auto* refresh = AddAction(QStringLiteral("ActionRefreshCurrentMemberAlternatives"),
                            QStringLiteral("Refresh current member alternatives"), A::RefreshAlternatives,
                            [this] { RefreshCurrentMemberAlternatives(); });
  auto* rename = AddAction(QStringLiteral("ActionRenameCurrentMember"), QStringLiteral("Rename current mark..."),
                           A::RenameCurrentMember, [this] { RenameCurrentMember(); });
  auto* primary = AddAction(QStringLiteral("ActionMakePrimaryMember"), QStringLiteral("Make primary member"),
                            A::MakePrimaryMember, [this] { MakePrimaryMember(); });
  auto* expand = AddAction(QStringLiteral("ActionFullExpandMarks"), QStringLiteral("Full expand mark list"),
                           A::FullExpandMarks, [this] { SetFullExpandMarks(true); });
  auto* collapse = AddAction(QStringLiteral("ActionFullCollapsMarks"), QStringLiteral("Full collapse mark list"),
                             A::FullExpandMarks, [this] { SetFullExpandMarks(false); });
  auto* legend = AddAction(QStringLiteral("ActionMarkStatusLegend"), QStringLiteral("Mark status legend..."),
                           A::MarkStatusLegend, [this] { ShowMarkStatusLegend(); });
  auto* bitmap = AddAction(QStringLiteral("ActionMarkBitmap"), QStringLiteral("Mark bitmap"), A::MarkBitmap, {});
  auto* selectBitmap = AddAction(QStringLiteral("ActionSelectMarkBitmap"), QStringLiteral("Select mark bitmap"),
                                 A::MarkBitmap, [this] { SelectMarkBitmap(); });
  auto* clearBitmap = AddAction(QStringLiteral("ActionClearMarkBitmap"), QStringLiteral("Clear mark bitmap"),
                                A::MarkBitmap, [this] { ClearCurrentMarkBitmap(); });
  auto* lock = AddAction(QStringLiteral("ActionLockMemberProperties"), QStringLiteral("Lock"), A::LockMembers, {});
  // With the first argument false, LockMembers ignores the second and toggles the current mark.
  // This one action therefore locks and unlocks, and RefreshLockCaption changes its text to match.
  auto* lockCurrent = AddAction(QStringLiteral("ActionLockCurrentMemberProperties"),
                                QStringLiteral("Lock current mark"), A::LockMembers, [this] { LockMembers(false, true); });
  auto* lockAll = AddAction(QStringLiteral("ActionLockAllMemberProperties"), QStringLiteral("Lock all marks"),
                            A::LockMembers, [this] { LockMembers(true, true); });
  auto* unlockAll = AddAction(QStringLiteral("ActionUnlockAllMemberProperties"), QStringLiteral("Unlock all marks"),
                              A::LockMembers, [this] { LockMembers(true, false); });
  auto* insertNotes = AddAction(QStringLiteral("ActionInsertShortcutNotes"), QStringLiteral("Insert shortcut notes..."),
                                A::ShortcutNotes, [this] { InsertShortcutNotes(); });

  ppmMarkList = new QMenu(this);
  ppmMarkList->setObjectName(QStringLiteral("ppmMarkList"));
  ppmMarkList->addAction(add);
  // QAction::setMenu does not take ownership, so the submenu gets the frame as parent to be
  // destroyed with it.
  auto* alternatives = new QMenu(this);
  alternative->setMenu(alternatives);
  ppmMarkList->addAction(alternative);
  alternatives->addAction(geometry);
  alternatives->addAction(size);
  ppmMarkList->addAction(copy);
  ppmMarkList->addSeparator();
  for (QAction* a : {deleteMarks, deleteCurrent, eraseCurrent}) ppmMarkList->addAction(a);
  ppmMarkList->addSeparator();
  for (QAction* a : {recover, refresh, rename}) ppmMarkList->addAction(a);
  ppmMarkList->addSeparator();
  ppmMarkList->addAction(primary);
  ppmMarkList->addSeparator();
  mnuMarkOrder = ppmMarkList->addMenu(QStringLiteral("Mark order"));
  p_ScheduleOrder = new QMenu(QStringLiteral("View marks in schedule index and"), mnuMarkOrder);
  for (const VeskMarkOrderItem& item : MarkOrderItems()) {
    // Entries flagged underSchedule go to the schedule submenu. RefreshMarkList ticks that submenu
    // for orders from 50 up, so flag and value have to agree in the table.
    QMenu* menu = item.underSchedule ? p_ScheduleOrder : mnuMarkOrder;
    QAction* order = menu->addAction(QString::fromLatin1(item.caption));
    order->setCheckable(true);
    // The value is copied for the lambda, which runs long after the loop's item has gone out of
    // scope. It is also the key by which RefreshMarkList finds the entry to tick.
    const int value = item.value;
    connect(order, &QAction::triggered, this, [this, value] { SetDisplayInOrder(value); });
    p_OrderActions.insert(value, order);
  }
  // Added after the loop so that the submenu stands below the orders placed directly in the menu.
  mnuMarkOrder->addMenu(p_ScheduleOrder);
  // The submenu's own entry is made checkable so that it can show that one of the orders inside it
  // is in use.
  p_ScheduleOrder->menuAction()->setCheckable(true);
  // The mark and marks printing options: hidden unless a module shows them,
  // disabled until their forms exist.
  for (QAction* a : {AddAction(QStringLiteral("ActionMemberViewOptions"), QStringLiteral("Mark printing && schedule options"),
                               A::MarkViewOptions, [this] { EditMemberViewOptions(); }),
                     AddAction(QStringLiteral("ActionMembersViewOptions"),
                               QStringLiteral("Marks printing && schedule options"), A::MembersViewOptions,
                               [this] { EditMembersViewOptions(); })}) {
    a->setVisible(false);
    ppmMarkList->addAction(a);
  }
  ppmMarkList->addSeparator();
  ppmMarkList->addAction(expand);
  ppmMarkList->addAction(collapse);
  ppmMarkList->addSeparator();
  ppmMarkList->addAction(legend);
  auto* bitmaps = new QMenu(this);
  bitmap->setMenu(bitmaps);
  ppmMarkList->addAction(bitmap);
  bitmaps->addAction(selectBitmap);
  bitmaps->addAction(clearBitmap);
  ppmMarkList->addSeparator();
  auto* locks = new QMenu(this);
  lock->setMenu(locks);
  ppmMarkList->addAction(lock);
  for (QAction* a : {lockCurrent, lockAll, unlockAll}) locks->addAction(a);
  // Hidden until its notes editor exists.
  insertNotes->setVisible(false);

  auto* descriptions = AddAction(QStringLiteral("ActionEditMembersDescriptions"), QStringLiteral("Marks descriptions..."),
                                 A::EditDescriptions, [this] { EditMembersDescriptions(); });
  ppmDescription = new QMenu(this);
  ppmDescription->setObjectName(QStringLiteral("ppmDescription"));
  ppmDescription->addAction(descriptions);
  // The schedule editors come with the schedules: present, disabled till then.
  ppmSchedule = new QMenu(this);
  ppmSchedule->setObjectName(QStringLiteral("ppmSchedule"));
  ppmSchedule->addAction(AddAction(QStringLiteral("ActionEditMembersSchedules"), QStringLiteral("Mark schedules..."),
                                   A::MembersSchedules, [this] { EditMembersSchedules(); }));
  ppmSchedule->addAction(AddAction(QStringLiteral("ActionEditScheduleList"), QStringLiteral("Edit schedule list..."),
                                   A::ScheduleList, [this] { EditScheduleList(); }));
  // The state of the marks can change without any action of this frame being triggered, so the
  // enabled states are worked out again just before a menu is seen.
  for (QMenu* menu : {ppmDescription, ppmSchedule})
    connect(menu, &QMenu::aboutToShow, this, &TFrameVeskInputEditor::UpdateActions);
  connect(ppmMarkList, &QMenu::aboutToShow, this, &TFrameVeskInputEditor::UpdateActions);
  UpdateActions();
}

void TFrameVeskInputEditor::UpdateActions() {
  // Several actions can share one rule. Full expand and full collapse both use FullExpandMarks, so
  // with a single mark in the model both are greyed.
  for (auto it = p_EnabledBy.cbegin(); it != p_EnabledBy.cend(); ++it) it.key()->setEnabled(ActionEnabled(it.value()));
  // A module that has the form of many marks' options shows its item.
  if (hasMembersViewOptionsEditor()) p_Actions.value(QStringLiteral("ActionMembersViewOptions"))->setVisible(true);
  // Both option items are switched on here and not off again, so once a module has shown one it
  // stays in the menu and is merely enabled or disabled.
  if (hasMemberViewOptionsEditor()) p_Actions.value(QStringLiteral("ActionMemberViewOptions"))->setVisible(true);
}

void TFrameVeskInputEditor::setVeskModel(IVeskJobModel* model) {
  TFrameVeskBaseEmptyEditor::setVeskModel(model);
  // SetEditorData replaces both pointers at once, so the settings already held are passed along
  // with the new model. The setter below does the same the other way round.
  SetEditorData(model, veskSystemData());
}

void TFrameVeskInputEditor::setVeskSystemData(VeskSystemDataClass* settings) {
  TFrameVeskBaseEmptyEditor::setVeskSystemData(settings);
  SetEditorData(veskModel(), settings);
}

void TFrameVeskInputEditor::ShowFrame() {
  TFrameVeskBaseEmptyEditor::ShowFrame();
  setVisible(true);
  // This either calculates and shows the current mark at once or just notes that a calculation is
  // due. The actions are refreshed afterwards, when the current mark may have changed.
  DoShowFrame();
  UpdateActions();
}

void TFrameVeskInputEditor::FormKeyUp(QKeyEvent* event) {
  const Qt::KeyboardModifiers m = event->modifiers();
  // Splits the event into the plain values the core's overload takes, so the hot-key logic there
  // needs no Qt event.
  FormKeyUp(event->key(), m.testFlag(Qt::ShiftModifier), m.testFlag(Qt::ControlModifier),
            m.testFlag(Qt::AltModifier));
}

// At this level no list of marks is rebuilt: the order menu gets its ticks and the floating viewer
// its data.
void TFrameVeskInputEditor::RefreshMarkList() {
  const int order = displayInOrder();
  // A checkable action flips its own tick when clicked. Setting every tick from the stored order
  // leaves at most the matching entry ticked, whatever the clicks did before.
  for (auto it = p_OrderActions.cbegin(); it != p_OrderActions.cend(); ++it) it.value()->setChecked(it.key() == order);
  // Orders from 50 up belong to the schedule submenu. With order 50 its own entry is ticked, with
  // order 49 it is not.
  p_ScheduleOrder->menuAction()->setChecked(order >= 50);
  RefreshFloatingMarkViewerData();
}

void TFrameVeskInputEditor::RefreshFloatingMarkViewerData() {
  TFormVeskFloatingMarkViewer* viewer = VeskFloatingMarkViewer();
  // A hidden viewer is left as it is, so it costs nothing while the user edits.
  if (!viewer || !viewer->isVisible()) return;
  // The viewer is shared between module windows and may still hold another one's model, so this
  // frame's model is handed over before the refresh.
  viewer->setVeskModel(jobModel());
  viewer->RefreshData();
}

void TFrameVeskInputEditor::RefreshMemberBitmapViewer() {
  // Called by name, so this code needs no knowledge of the picture window's class. RefreshData
  // must stay a slot or an invokable method there, because a renamed one would fail at run time
  // and not at build time.
  if (QWidget* picture = VeskShownMarkPicture()) QMetaObject::invokeMethod(picture, "RefreshData");
}

bool TFrameVeskInputEditor::hasStatusLegend() const { return HasMarkWindow(VeskMarkWindowSet::StatusLegend); }

void TFrameVeskInputEditor::ShowMarkStatusLegend() {
  std::unique_ptr<QWidget> legend =
      CreateMarkWindow(VeskMarkWindowSet::StatusLegend, this, veskJob(), veskModel(), veskSystemData());
  // The cast gives null both when no window was created and when it is not a dialog, so one test
  // covers both. The unique_ptr destroys the legend when the method ends.
  auto* dialog = qobject_cast<QDialog*>(legend.get());
  if (!dialog) return;
  ShowDimmer();
  dialog->exec();
  ReleaseDimmer();
}

void TFrameVeskInputEditor::RefreshLockCaption() {
  // Without a current mark the caption keeps its last text.
  if (currentMember()) p_Actions.value(QStringLiteral("ActionLockCurrentMemberProperties"))->setText(LockCaption());
}

void TFrameVeskInputEditor::DoCreateProgress() {
  // Pushes a wait cursor that DoFreeProgress pops, so the two calls have to be paired. Qt ignores
  // a pop on an empty stack, but a missing one leaves the wait cursor standing.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  emit onCreateProgress(this);
}

void TFrameVeskInputEditor::DoFreeProgress() {
  QApplication::restoreOverrideCursor();
  emit onFreeProgress(this);
}

// Replaces the core's version, which refuses every name. The name comes in as the suggestion and
// is overwritten on OK alone, and checking it against the mark rules is left to the caller.
bool TFrameVeskInputEditor::AskMarkName(const QString& caption, const QString& label, const QString& hint,
                                        QString& name) {
  TFormVeskRename dialog(this);
  dialog.formCaption = caption;
  dialog.labelCaption = label;
  dialog.newName = name;
  dialog.upperCase = true;
  dialog.veskSystemData = veskSystemData();
  dialog.ebName->setToolTip(hint);
  dialog.setToolTip(hint);
  ShowDimmer();
  const bool ok = dialog.exec() == QDialog::Accepted;
  ReleaseDimmer();
  if (ok) name = dialog.newName;
  return ok;
}

void TFrameVeskInputEditor::SelectMarkBitmap() {
  VeskMemberClass* current = currentMember();
  TVeskCommonDataModuleUnit* data = VeskCommonDataModule();
  if (!current || !data) return;
  QFileDialog* dialog = data->dlgOpenImageEn();
  const QString picture = current->memberBitmap();
  // The dialog opens on the mark's present picture if that file still exists, and otherwise in the
  // last data folder.
  if (!picture.isEmpty() && QFileInfo::exists(picture))
    dialog->selectFile(picture);
  else if (veskSystemData())
    dialog->setDirectory(veskSystemData()->lastDataPath());
  // Cancel or an empty selection leaves the mark's picture unchanged.
  if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty()) return;
  SetCurrentMarkBitmap(dialog->selectedFiles().first());
}

int TFrameVeskInputEditor::EditMembersDescriptions() {
  // Rejected also stands for "could not run", so a caller sees the same result as for Cancel.
  if (!moduleModel() || !veskSystemData()) return QDialog::Rejected;
  ShowDimmer();
  const int result = RunDescriptionEditor(this, veskJob(), veskModel(), veskSystemData());
  ReleaseDimmer();
  if (result == QDialog::Accepted) UpdateDescriptionList();
  // Runs after Cancel as well, whereas the description lists are refreshed just after OK.
  DoOnActivateMDTime();
  return result;
}

// Matches nodes to members by the text of column 0, so a tree passed in must show the bare mark
// name there. A node whose text is no mark name keeps its state.
void TFrameVeskInputEditor::RestoreMarkTree(QTreeWidget* tree) {
  VeskCommonBaseModelClass* model = moduleModel();
  if (!tree || !model) return;
  const VeskMemberClass* current = currentMember();
  const QString currentMark = current ? current->markName() : QString();
  QString topMark = model->topMarkName();
  // FirstShow stays set until the core has calculated for showing or has handled an undo or redo.
  // A tree restored before that follows the settings and overwrites how each mark was left.
  if (FirstShow) {
    const VeskSystemCommonDataClass* module = moduleSettings();
    const bool expand = module && module->applicationSettings() && module->applicationSettings()->fullExpandMarks();
    // The setting is written into the members and not into the nodes, so the loop below opens
    // nodes from one source on both the first and later shows.
    for (const auto& m : model->memberList()) m->setExpanded(expand);
    topMark = currentMark;
    // An alternative hangs under its source: the source's node goes on top.
    const int kind = current ? int(current->memberType()) : -1;
    // If the current mark is an alternative of B1, for example, B1 is scrolled to the top while
    // the alternative itself remains the node that gets selected.
    if (current && current->sourceMember() && (kind == 1 || kind == 2 || kind == 4 || kind == 6 || kind == 7))
      topMark = current->sourceMember()->markName();
  }
  QTreeWidgetItem* top = nullptr;
  QTreeWidgetItem* selected = nullptr;
  for (QTreeWidgetItemIterator it(tree); *it; ++it) {
    QTreeWidgetItem* node = *it;
    if (const VeskMemberClass* member = model->GetMemberByMarkName(node->text(0))) node->setExpanded(member->expanded());
    // The first node with the name is kept for the top and for the selection alike. An empty name
    // is not searched for, or a node without text could match it.
    if (!top && !topMark.isEmpty() && node->text(0) == topMark) top = node;
    if (!selected && !currentMark.isEmpty() && node->text(0) == currentMark) selected = node;
  }
  // Selecting must not scroll the tree nor open the node above the mark.
  const bool autoScroll = tree->hasAutoScroll();
  tree->setAutoScroll(false);
  if (selected) tree->setCurrentItem(selected);
  tree->setAutoScroll(autoScroll);
  // Scrolling comes last because opening or closing nodes moves the rows. A position set earlier
  // would no longer be at the top.
  if (top) tree->scrollToItem(top, QAbstractItemView::PositionAtTop);
}

void TFrameVeskInputEditor::ViewTreatmentSchedule(int materialType) {
  // The job as the frame was given it, else as the editor works on it.
  RunVeskJobScheduleViewer(this, veskJob(), veskModel() ? veskModel() : jobModel(),
                           veskSystemData() ? veskSystemData() : settings(), materialType);
}
