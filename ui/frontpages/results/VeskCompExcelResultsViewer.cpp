/*
 * Shows the calculated results of one beam/column mark at a time in a read-only grid, with a tree
 * or a flat list to choose the mark and two buttons to choose the axis. The model's current member
 * is the shared state: a choice sets it, pending marks are calculated, then axis buttons, grid and
 * hint are filled from it. InitialiseControls rebuilds everything in that same order and is put
 * off while a calculation runs. Widgets hold mark names, which are resolved against the model on
 * each use. The functions at the end keep one window per process and record which object must
 * release it.
 */
#include "VeskCompExcelResultsViewer.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QTimer>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>

#include "VeskColor.h"
#include "VeskCompMember.h"
#include "VeskCompModel.h"
#include "VeskCompSystemData.h"
#include "VeskMarkStateHint.h"
#include "VeskModel.h"
#include "VeskProgressWindow.h"
#include "VeskSystemData.h"

namespace {

// The QPointer goes null by itself when the window is destroyed, however that happens, so callers
// test it instead of keeping a flag.
QPointer<TFormVeskCompExcelResultsViewer>& TheCompExcelResultsViewer() {
  static QPointer<TFormVeskCompExcelResultsViewer> viewer;
  return viewer;
}
// Goes null when the owner is destroyed without releasing the window; closeEvent relies on that to
// know that the window must delete itself.
QPointer<QObject>& TheCompExcelResultsViewerOwner() {
  static QPointer<QObject> owner;
  return owner;
}

// Sits next to Qt::UserRole, which holds the mark's name on the same items, so the two must stay
// different.
constexpr int kMarkStyledRole = Qt::UserRole + 1;

// Keeps a mark's own text colour while its row is selected. Rows without kMarkStyledRole get the
// usual selected text colour.
class CompMarkLookDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

 protected:
  void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
    // The base call has to come first: it copies the item's foreground into the palette's Text
    // brush, which is then reused for the highlighted text.
    QStyledItemDelegate::initStyleOption(option, index);
    if (index.data(kMarkStyledRole).toBool())
      option->palette.setBrush(QPalette::HighlightedText, option->palette.brush(QPalette::Text));
  }
};

// Decides which marks stand at the top level of the tree. Other marks appear there only beneath a
// root that is their sourceMember, so a new top-level type has to be added here.
bool IsCompTreeRoot(const VeskMemberClass& m) {
  const MemberTypeSet t = m.memberType();
  return t == mt_Comp || t == mt_CompFrame || t == mt_CompDraft;
}

}  // namespace

// Builds the widgets and connections only. The window has no data until InitialiseData is called,
// and the handlers cope with that because compModel returns null without a model.
TFormVeskCompExcelResultsViewer::TFormVeskCompExcelResultsViewer(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FormVeskCompExcelResultsViewer"));
  setWindowTitle(QStringLiteral("Vesk Comp excel results viewer"));
  setWindowFlag(Qt::WindowStaysOnTopHint, true);
  setModal(false);
  setMinimumSize(600, 370);
  auto* layout = new QHBoxLayout(this);
  auto* left = new QVBoxLayout;
  lblMarkCount = new QLabel(this);
  lblMarkCount->setObjectName(QStringLiteral("lblMarkCount"));
  tvMarks = new QTreeWidget(this);
  tvMarks->setHeaderHidden(true);
  tvMarks->setObjectName(QStringLiteral("tvMarks"));
  lbMarks = new QListWidget(this);
  lbMarks->setObjectName(QStringLiteral("lbMarks"));
  lblMark = new QLabel(this);
  lblMark->setObjectName(QStringLiteral("lblMark"));
  auto* note = new QLabel(QStringLiteral("Double click onto the mark that you wish to view"), this);
  note->setWordWrap(true);
  // The order of this list is the order from top to bottom. Tree and list both take a place in the
  // column, and InitialiseControls hides one of them.
  for (QWidget* w : {static_cast<QWidget*>(lblMarkCount), static_cast<QWidget*>(tvMarks),
                     static_cast<QWidget*>(lbMarks), static_cast<QWidget*>(lblMark), static_cast<QWidget*>(note)})
    left->addWidget(w);
  auto* leftBox = new QWidget(this);
  leftBox->setLayout(left);
  leftBox->setFixedWidth(150);
  layout->addWidget(leftBox);

  auto* right = new QVBoxLayout;
  gbAxis = new QGroupBox(QStringLiteral(" View results about "), this);
  gbAxis->setToolTip(QStringLiteral("Select the axis about which the results are applicable"));
  auto* axes = new QHBoxLayout(gbAxis);
  rbXAxis = new QRadioButton(QStringLiteral("X Axis"), gbAxis);
  rbYAxis = new QRadioButton(QStringLiteral("Y Axis"), gbAxis);
  axes->addWidget(rbXAxis);
  axes->addWidget(rbYAxis);
  right->addWidget(gbAxis);
  lblAxis = new QLabel(this);
  lblAxis->setObjectName(QStringLiteral("lblAxis"));
  right->addWidget(lblAxis);
  sgResults = new QTableWidget(this);
  sgResults->setObjectName(QStringLiteral("sgResults"));
  sgResults->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // Both headers are hidden because the headings are ordinary cells, in row 0 and column 0 of the
  // grid, and so can be selected and copied with the values.
  sgResults->verticalHeader()->setDefaultSectionSize(20);
  sgResults->verticalHeader()->hide();
  sgResults->horizontalHeader()->hide();
  // Contiguous selection yields a single rectangle, which is why CopySelection can take the first
  // range and ignore the rest.
  sgResults->setSelectionMode(QAbstractItemView::ContiguousSelection);
  sgResults->installEventFilter(this);
  right->addWidget(sgResults, 1);
  layout->addLayout(right, 1);

  // The clicked signal comes from the user's click and not from setChecked, so ShowAxisSelection
  // can set the buttons without writing an axis back to the member.
  connect(rbXAxis, &QRadioButton::clicked, this, [this] { SelectAxis(lat_XAxis); });
  connect(rbYAxis, &QRadioButton::clicked, this, [this] { SelectAxis(lat_YAxis); });
  // While FillMarkLists runs, p_Filling mutes this handler; otherwise clearing and refilling the
  // list would count as choices. The looks are updated before TakeChoice because they depend on
  // the widget's current item, and TakeChoice may return early.
  connect(lbMarks, &QListWidget::currentItemChanged, this, [this](QListWidgetItem* item) {
    if (p_Filling || !item) return;
    UpdateMarkLooks();
    TakeChoice(MemberNamed(item->data(Qt::UserRole)));
  });
  connect(tvMarks, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
    if (p_Filling || !item) return;
    UpdateMarkLooks();
    TakeChoice(MemberNamed(item->data(0, Qt::UserRole)));
  });
  // Stores the open state in the member, from where FillMarkLists restores it after a rebuild. The
  // icons follow because GetStateIndex takes the expanded state. Muted during filling, when
  // setExpanded is called by the code itself.
  auto expand = [this](QTreeWidgetItem* item, bool open) {
    if (p_Filling || !item) return;
    if (VeskCompMemberClass* m = MemberNamed(item->data(0, Qt::UserRole))) m->setExpanded(open);
    UpdateStateIcons();
  };
  connect(tvMarks, &QTreeWidget::itemExpanded, this, [expand](QTreeWidgetItem* i) { expand(i, true); });
  connect(tvMarks, &QTreeWidget::itemCollapsed, this, [expand](QTreeWidgetItem* i) { expand(i, false); });
  // Selected marks of a schedule keep their own (red) text over the
  // selection's colour.
  tvMarks->setItemDelegate(new CompMarkLookDelegate(tvMarks));
  lbMarks->setItemDelegate(new CompMarkLookDelegate(lbMarks));
}

TFormVeskCompExcelResultsViewer::~TFormVeskCompExcelResultsViewer() = default;

// Looks the model up anew on each call instead of caching it. A null p_Model passes through
// dynamic_cast as null, so the result is null before InitialiseData, for another kind of job
// model, or without a beam/column module.
VeskCompModelClass* TFormVeskCompExcelResultsViewer::compModel() const {
  auto* jobModel = dynamic_cast<VeskModelClass*>(p_Model);
  return jobModel ? dynamic_cast<VeskCompModelClass*>(jobModel->moduleModel(jm_Comp)) : nullptr;
}

VeskCompMemberClass* TFormVeskCompExcelResultsViewer::currentMember() const {
  VeskCompModelClass* model = compModel();
  return model ? dynamic_cast<VeskCompMemberClass*>(model->currentMember()) : nullptr;
}

// Turns the name stored in an item back into the member that bears it now. An item without stored
// data gives null, as does a missing model, and callers skip such items.
VeskCompMemberClass* TFormVeskCompExcelResultsViewer::MemberNamed(const QVariant& mark) const {
  VeskCompModelClass* model = compModel();
  return model && mark.isValid() ? dynamic_cast<VeskCompMemberClass*>(model->GetMemberByMarkName(mark.toString()))
                                 : nullptr;
}

// The three pointers are kept, not owned, and must stay valid as long as the window uses them.
// Call this before the window is shown, since showEvent reads the stored place from the settings.
void TFormVeskCompExcelResultsViewer::InitialiseData(VeskObjectClass* job, IVeskJobModel* model,
                                                     VeskSystemDataClass* settings) {
  p_Job = job;
  p_Model = model;
  p_Settings = settings;
  InitialiseControls();
}

void TFormVeskCompExcelResultsViewer::RefreshData() {
  // Clearing the flag cancels a refresh that is still queued: its timer fires, finds false and
  // does nothing.
  p_RefreshPending = false;
  InitialiseControls();
}

// The flag merges requests: three calls before the event loop runs again start one timer and cause
// one refresh.
void TFormVeskCompExcelResultsViewer::RefreshDataLater() {
  if (p_RefreshPending) return;
  p_RefreshPending = true;
  QTimer::singleShot(0, this, [this] {
    if (!p_RefreshPending) return;
    // Cleared before the refresh, not after it, so that InitialiseControls can queue another one
    // if a calculation is still running. The request then repeats until the calculation has ended.
    p_RefreshPending = false;
    InitialiseControls();
  });
}

void TFormVeskCompExcelResultsViewer::InitialiseControls() {
  // The progress window lets events through: a refresh asked meanwhile
  // waits for this one.
  if (p_Calculating) {
    RefreshDataLater();
    return;
  }
  // Calculation comes first so that button colours, icons and grid show finished results. The grid
  // comes last because it needs the axis taken over by ShowAxisSelection and the current member
  // that FillMarkLists may have set.
  CalculatePendingMarks();
  // Without settings the tree is shown. Both widgets are filled in either case, so only their
  // visibility differs.
  const bool tree = !p_Settings || p_Settings->systemData.ShowMarksInTreeView;
  tvMarks->setVisible(tree);
  lbMarks->setVisible(!tree);
  ShowAxisSelection();
  FillMarkLists();
  FillResultsGrid();
}

// Does nothing, and opens no progress window, when each mark is already calculated or when the
// model or settings are missing. One uncalculated mark is enough to run the calculation for all
// members.
void TFormVeskCompExcelResultsViewer::CalculatePendingMarks() {
  VeskCompModelClass* model = compModel();
  if (model && p_Settings) {
    bool pending = false;
    // Members are numbered from 1 to numberOfMembers inclusive, and GetMember may return null, so
    // both loops here test the pointer.
    for (int i = 1; i <= model->numberOfMembers(); ++i)
      if (const VeskMemberClass* m = model->GetMember(i); m && !m->calculated()) pending = true;
    if (pending) {
      // A mark that cannot be calculated stays where it is: the grid and
      // the window stay on the mark they show.
      const VeskCommonBaseModelClass::CurrentMemberHold hold(model);
      // Makes InitialiseControls wait and TakeChoice ignore choices while the progress window
      // processes events. The old value returns on leaving the block, also after an exception, and
      // the progress window, declared later, is gone by then.
      const QScopedValueRollback<bool> calculating(p_Calculating, true);
      // Full results, as every calculation of the marks: a partial step
      // leaves a mark held without results. Each mark's entries are checked
      // first, as Design checks them.
      std::unique_ptr<VeskProgressWindow> progress = CreateProgressWindow(this);
      model->CalculateAllMembers(true, true, false, p_Settings, progress.get());
      for (int i = 1; i <= model->numberOfMembers(); ++i)
        if (VeskMemberClass* m = model->GetMember(i)) m->setCalculationStatusSave(m->calculationStatus());
    }
  }
}

// Takes the axis over from the current member. Without a member p_LoadAxis keeps its last value
// and the axis box is hidden.
void TFormVeskCompExcelResultsViewer::ShowAxisSelection() {
  VeskCompMemberClass* member = currentMember();
  if (member) p_LoadAxis = member->currentAxis();
  gbAxis->setVisible(member && CompResultsShowsAxisChoice(*member));
  const QSignalBlocker bx(rbXAxis), by(rbYAxis);
  // Checking one button unchecks the other, as both share a parent and are exclusive. Going from X
  // to Y, it is the second call that moves the mark.
  rbXAxis->setChecked(p_LoadAxis == lat_XAxis);
  rbYAxis->setChecked(p_LoadAxis == lat_YAxis);
  // Each button is coloured by its own axis: green when that axis has calculated data that is in
  // order, red when it failed or there is no data.
  for (auto [button, axis] : {std::pair{rbXAxis, lat_XAxis}, std::pair{rbYAxis, lat_YAxis}}) {
    const VeskCompCalculationDataClass* data =
        member ? (axis == lat_YAxis ? member->calculationDataY() : member->calculationDataX()) : nullptr;
    QPalette p = button->palette();
    p.setColor(QPalette::WindowText, data && data->calculatedOk() ? Qt::darkGreen : Qt::red);
    button->setPalette(p);
  }
  UpdateStateIcons();
}

// Rebuilds tree and list from the model and restores scroll position, open branches and selection.
// p_Filling stays set from the first change to the last, so that no signal from the rebuild
// reaches the choice handlers.
void TFormVeskCompExcelResultsViewer::FillMarkLists() {
  VeskCompModelClass* model = compModel();
  p_Filling = true;
  lblMarkCount->setText(CompResultsMarkCountText(model));
  // The top of the tree as it was, for the rebuilt one; before the first
  // fill the model keeps the top its editor left.
  if (model && tvMarks->topLevelItemCount() > 0)
    if (const QTreeWidgetItem* top = tvMarks->itemAt(0, 0)) model->setTopMarkName(top->text(0));
  // The top mark is read just above because clearing destroys the items. All item pointers taken
  // earlier are invalid from here on.
  tvMarks->clear();
  lbMarks->clear();
  QTreeWidgetItem* selected = nullptr;
  QTreeWidgetItem* topItem = nullptr;
  if (model) {
    VeskMemberClass* current = model->currentMember();
    // With no current member, the one edited last is made current in the model too, so that
    // selection, mark label and grid agree.
    if (!current) current = model->GetLastEditedMember();
    if (current) model->setCurrentMember(current);
    auto entry = [](VeskMemberClass* m) { return QVariant(m->markName()); };
    for (int i = 1; i <= model->numberOfMembers(); ++i) {
      VeskMemberClass* m = model->GetMember(i);
      if (!m) continue;
      auto* item = new QListWidgetItem(m->markName(), lbMarks);
      item->setData(Qt::UserRole, entry(m));
      if (m == current) lbMarks->setCurrentItem(item);
      // The list gets each member, the tree only root types here, with the children attached
      // below.
      if (!IsCompTreeRoot(*m)) continue;
      auto* root = new QTreeWidgetItem(tvMarks, {m->markName()});
      root->setData(0, Qt::UserRole, entry(m));
      if (m == current) selected = root;
      if (m->markName() == model->topMarkName()) topItem = root;
      // Walks all members again for each root, since a child knows its source but not the reverse.
      // The tree has two levels: a mark whose source is itself a child appears in the list only.
      for (int j = 1; j <= model->numberOfMembers(); ++j) {
        VeskMemberClass* child = model->GetMember(j);
        if (!child || child == m || child->sourceMember() != m) continue;
        auto* node = new QTreeWidgetItem(root, {child->markName()});
        node->setData(0, Qt::UserRole, entry(child));
        if (child == current) selected = node;
      }
      // Set after the children were added, from the state that the expand handler stored in the
      // member.
      root->setExpanded(m->expanded());
    }
  }
  // Scrolling comes before the selection, so that making an item current can still bring it into
  // view if the restored position leaves it outside.
  if (topItem) tvMarks->scrollToItem(topItem, QAbstractItemView::PositionAtTop);
  if (selected) tvMarks->setCurrentItem(selected);
  // The configured colour is used only when there are marks to show; an empty list takes the
  // colour of a button and so looks inactive.
  const QColor background = model && model->numberOfMembers() > 0 && p_Settings
                                ? TColorToQColor(p_Settings->systemData.MarkListBackgroundColour)
                                : palette().color(QPalette::Button);
  for (QWidget* w : {static_cast<QWidget*>(tvMarks), static_cast<QWidget*>(lbMarks)}) {
    QPalette p = w->palette();
    p.setColor(QPalette::Base, background);
    w->setPalette(p);
  }
  const VeskCompMemberClass* shown = currentMember();
  p_ShownMark = shown ? shown->markName() : QString();
  lblMark->setText(QStringLiteral("Mark : ") + (shown ? shown->markName() : QStringLiteral("No mark")));
  p_Filling = false;
  UpdateStateIcons();
  UpdateMarkLooks();
  UpdateMarkHint();
}

// Recomputes the icons of both widgets against the model's current member. It has to run after a
// change of the current mark, of a calculation state or of an open branch, because icons are not
// derived while painting. The flat list has no branches and passes false.
void TFormVeskCompExcelResultsViewer::UpdateStateIcons() {
  VeskCompModelClass* model = compModel();
  if (!model) return;
  const VeskMemberClass* current = model->currentMember();
  for (QTreeWidgetItemIterator it(tvMarks); *it; ++it)
    if (VeskCompMemberClass* m = MemberNamed((*it)->data(0, Qt::UserRole)))
      (*it)->setIcon(0, MarkStateIcon(m->GetStateIndex(current, (*it)->isExpanded())));
  for (int i = 0; i < lbMarks->count(); ++i)
    if (VeskCompMemberClass* m = MemberNamed(lbMarks->item(i)->data(Qt::UserRole)))
      lbMarks->item(i)->setIcon(MarkStateIcon(m->GetStateIndex(current, false)));
}

void TFormVeskCompExcelResultsViewer::UpdateMarkLooks() {
  // One routine serves tree and list, whose items have different setters; the callback does the
  // setting. It starts from the widget's plain font each time, so a strike-out or underline from
  // an earlier state does not remain. A plain look gives styled as false, which leaves the
  // selected text colour to the delegate's base.
  auto apply = [](const CompResultsMarkLook& look, QFont font, auto set) {
    font.setStrikeOut(look.strikeOut);
    font.setUnderline(look.underline);
    set(font, look.plain ? QBrush() : QBrush(look.colour), !look.plain);
  };
  for (QTreeWidgetItemIterator it(tvMarks); *it; ++it) {
    QTreeWidgetItem* item = *it;
    if (const VeskCompMemberClass* m = MemberNamed(item->data(0, Qt::UserRole)))
      apply(CompResultsMarkLookOf(*m, item == tvMarks->currentItem()), tvMarks->font(),
            [item](const QFont& f, const QBrush& b, bool styled) {
              item->setFont(0, f);
              item->setForeground(0, b);
              item->setData(0, kMarkStyledRole, styled);
            });
  }
  for (int i = 0; i < lbMarks->count(); ++i) {
    QListWidgetItem* item = lbMarks->item(i);
    if (const VeskCompMemberClass* m = MemberNamed(item->data(Qt::UserRole)))
      apply(CompResultsMarkLookOf(*m, item == lbMarks->currentItem()), lbMarks->font(),
            [item](const QFont& f, const QBrush& b, bool styled) {
              item->setFont(f);
              item->setForeground(b);
              item->setData(kMarkStyledRole, styled);
            });
  }
}

void TFormVeskCompExcelResultsViewer::UpdateMarkHint() {
  VeskCompMemberClass* mark = nullptr;
  bool expanded = false;
  // isVisibleTo asks whether the tree would be seen once the window is shown. isVisible would be
  // false during InitialiseData, which runs before show, and the hint would then come from the
  // wrong widget.
  if (tvMarks->isVisibleTo(this)) {
    if (const QTreeWidgetItem* item = tvMarks->currentItem()) {
      mark = MemberNamed(item->data(0, Qt::UserRole));
      expanded = item->isExpanded();
    }
  } else if (const QListWidgetItem* item = lbMarks->currentItem()) {
    mark = MemberNamed(item->data(Qt::UserRole));
  }
  const VeskCompModelClass* model = compModel();
  p_MarkHint = mark ? CompResultsMarkHint(*mark, model ? model->currentMember() : nullptr, expanded) : QString();
  tvMarks->setToolTip(p_MarkHint);
  lbMarks->setToolTip(p_MarkHint);
}

// Keeps the built grid in p_Grid and copies it cell by cell into the table, so table and p_Grid
// share their row and column numbers. CopySelection depends on that.
void TFormVeskCompExcelResultsViewer::FillResultsGrid() {
  const VeskCompMemberClass* member = currentMember();
  p_Grid = member ? BuildCompResultsGrid(GatherCompResults(*member, p_LoadAxis), p_Settings)
                  : EmptyCompResultsGrid(p_LoadAxis);
  lblAxis->setText(p_Grid.axisLabel);
  sgResults->clear();
  sgResults->setRowCount(int(p_Grid.cells.size()));
  sgResults->setColumnCount(p_Grid.columns());
  for (int r = 0; r < p_Grid.cells.size(); ++r)
    for (int c = 0; c < p_Grid.cells[r].size(); ++c) {
      auto* item = new QTableWidgetItem(p_Grid.cells[r][c]);
      // Left without the editable flag. The table takes ownership of each item in setItem, and
      // clear deletes the earlier ones.
      item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
      if (r == 0 || c == 0) item->setBackground(palette().color(QPalette::Button));
      sgResults->setItem(r, c, item);
    }
  // Set last because the column exists only after setColumnCount.
  sgResults->setColumnWidth(0, 150);
}

// Common end of each way to choose a mark. Ignored while a calculation runs; for no member or the
// one already current only the hint is renewed, which also ends the repeated call from
// SelectMember.
void TFormVeskCompExcelResultsViewer::TakeChoice(VeskCompMemberClass* member) {
  VeskCompModelClass* model = compModel();
  if (p_Calculating) return;
  if (!member || !model || member == model->currentMember()) {
    UpdateMarkHint();
    return;
  }
  // The model calls for the chosen mark's calculation: its grid shows
  // results of its own.
  model->setCurrentMember(member);
  CalculatePendingMarks();
  p_ShownMark = member->markName();
  lblMark->setText(QStringLiteral("Mark : ") + member->markName());
  ShowAxisSelection();
  FillResultsGrid();
  UpdateMarkHint();
  // Emitted last, when the window already shows the new mark, so a receiver can read shownMark,
  // loadAxis and shownGrid.
  emit onSelectMember(this);
}

// Moving the list's row normally runs TakeChoice through the handler, and the call at the end then
// finds the member current. That call does the work itself when the row was already selected and
// no signal came.
void TFormVeskCompExcelResultsViewer::SelectMember(VeskCompMemberClass* member) {
  if (!compModel() || !member) return;
  for (int i = 0; i < lbMarks->count(); ++i)
    if (lbMarks->item(i)->data(Qt::UserRole).toString() == member->markName()) lbMarks->setCurrentRow(i);
  TakeChoice(member);
}

// The member remembers the axis, and ShowAxisSelection reads it back when the mark is chosen
// again. Only the grid is refilled, as the marks do not change.
void TFormVeskCompExcelResultsViewer::SelectAxis(LoadAxisTypeSet axis) {
  if (VeskCompMemberClass* member = currentMember()) member->setCurrentAxis(axis);
  p_LoadAxis = axis;
  FillResultsGrid();
}

void TFormVeskCompExcelResultsViewer::CopySelection() {
  const QList<QTableWidgetSelectionRange> ranges = sgResults->selectedRanges();
  if (ranges.isEmpty()) return;
  // The range indexes p_Grid directly: rows 1 to 3 of columns 0 to 2 are passed as 1, 0, 3, 2.
  // Heading cells are included when selected.
  const QTableWidgetSelectionRange& r = ranges.first();
  QApplication::clipboard()->setText(
      CompResultsCopyText(p_Grid, r.topRow(), r.leftColumn(), r.bottomRow(), r.rightColumn()));
}

bool TFormVeskCompExcelResultsViewer::eventFilter(QObject* watched, QEvent* event) {
  if (watched == sgResults && (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease)) {
    // The grid is read only and not steered by keys; Ctrl+C copies.
    auto* key = static_cast<QKeyEvent*>(event);
    // Copying happens on release, with Ctrl still held, and so runs once for a keystroke instead
    // of repeating with a held key's presses. Both kinds of event are swallowed, whatever the key.
    if (event->type() == QEvent::KeyRelease && key->key() == Qt::Key_C && (key->modifiers() & Qt::ControlModifier))
      CopySelection();
    return true;
  }
  return QDialog::eventFilter(watched, event);
}


// Does nothing without beam/column settings. Called on closing and also before the owner deletes
// the window, as deletion does not pass through closeEvent.
void TFormVeskCompExcelResultsViewer::SaveFormProperties() {
  VeskCompSystemDataClass* comp = p_Settings ? p_Settings->compSystemData() : nullptr;
  if (!comp) return;
  comp->compData.ExcelViewerLeft = x();
  comp->compData.ExcelViewerTop = y();
  comp->compData.ExcelViewerWidth = width();
  comp->compData.ExcelViewerHeight = height();
}

void TFormVeskCompExcelResultsViewer::showEvent(QShowEvent* event) {
  // Stored sizes are raised to the minimum set in the constructor: a stored width of 0 opens at
  // 600. The casts give std::max two arguments of the same type.
  if (const VeskCompSystemDataClass* comp = p_Settings ? p_Settings->compSystemData() : nullptr)
    setGeometry(comp->compData.ExcelViewerLeft, comp->compData.ExcelViewerTop,
                std::max(600, int(comp->compData.ExcelViewerWidth)), std::max(370, int(comp->compData.ExcelViewerHeight)));
  QDialog::showEvent(event);
}

// Closing normally only hides the window; it stays alive for its owner, and
// OpenVeskCompExcelResultsViewer shows it again.
void TFormVeskCompExcelResultsViewer::closeEvent(QCloseEvent* event) {
  SaveFormProperties();
  QDialog::closeEvent(event);
  emit onFormClose(this);
  // Without an owner left nobody else releases it.
  if (!TheCompExcelResultsViewerOwner() && TheCompExcelResultsViewer() == this) deleteLater();
}

TFormVeskCompExcelResultsViewer* VeskCompExcelResultsViewer() { return TheCompExcelResultsViewer().data(); }

// When a window already exists, job, model and settings are not applied and the user does not
// become owner: the window is only shown and brought to the front.
TFormVeskCompExcelResultsViewer* OpenVeskCompExcelResultsViewer(QObject* user, VeskObjectClass* job,
                                                                IVeskJobModel* model, VeskSystemDataClass* settings) {
  QPointer<TFormVeskCompExcelResultsViewer>& viewer = TheCompExcelResultsViewer();
  if (!viewer) {
    // Created without a parent, so no other widget deletes it; the recorded owner does. The owner
    // is set before InitialiseData, which may calculate and let events through.
    viewer = new TFormVeskCompExcelResultsViewer(nullptr);
    TheCompExcelResultsViewerOwner() = user;
    viewer->InitialiseData(job, model, settings);
  }
  viewer->show();
  viewer->raise();
  return viewer.data();
}

void ReleaseVeskCompExcelResultsViewer(QObject* user) {
  QPointer<TFormVeskCompExcelResultsViewer>& viewer = TheCompExcelResultsViewer();
  if (!viewer || !user) return;
  // Done for any user, owner or not, so that no signal of the window reaches an object that has
  // finished with it.
  QObject::disconnect(viewer.data(), nullptr, user, nullptr);
  if (TheCompExcelResultsViewerOwner() != user) return;
  TheCompExcelResultsViewerOwner() = nullptr;
  // The place must be saved before the delete. The QPointer reference is the shared one, so the
  // next open call finds null and creates a new window.
  viewer->SaveFormProperties();
  delete viewer.data();
  viewer = nullptr;
}
