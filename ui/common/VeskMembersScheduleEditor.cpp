/*
 * Shows the marks of the current module against its schedules, with a print box per mark and a
 * tick under the schedule it belongs to. Rows and columns carry raw pointers to their mark and
 * schedule, which MarkOfRow and ScheduleOfColumn read back, so the grid must be rebuilt if the
 * model replaces those objects. Edits go straight to the marks, after TakeFamilySnapshot has
 * stored their old values in p_Changes. OK passes p_Changes to the module's undo controller; any
 * other close reverses it.
 */
#include "VeskMembersScheduleEditor.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

#include "VeskCommonBaseModel.h"
#include "VeskCommonEditObjectCommand.h"
#include "VeskEditorsCommand.h"
#include "VeskInputEditorCore.h"
#include "VeskMemberSchedule.h"
#include "VeskModel.h"

namespace {

// The alternative sizes and geometries of beam/column, frame and
// framing-plan marks follow their primary mark's schedule: not listed.
bool ListedInScheduleEditor(const VeskMemberClass& mark) {
  switch (mark.memberType()) {
    case mt_CompAltSize:
    case mt_CompAltGeo:
    case mt_CompFrameAltGeo:
    case mt_CompDraftAltSize:
    case mt_CompDraftAltGeo:
      return false;
    default:
      return true;
  }
}

// Painted once, on the first call, and shared by all cells after that. It builds a QPixmap, so the
// GUI application must already exist.
const QIcon& TickIcon() {
  static const QIcon icon = [] {
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    QPen pen(QColor(0, 128, 0), 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter.setPen(pen);
    QPainterPath tick;
    tick.moveTo(3, 8.5);
    tick.lineTo(6.5, 12);
    tick.lineTo(13, 4);
    painter.drawPath(tick);
    return QIcon(pixmap);
  }();
  return icon;
}

// Draws the cell as usual, then the tick centred in a cell that holds one.
class TickDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QStyledItemDelegate::paint(painter, option, index);
    if (!index.data(TFormVeskMembersScheduleEditor::kTickRole).toBool()) return;
    const QSize size(16, 16);
    // Half the icon size is taken off the centre: a cell spanning x 0 to 99 has its centre at 49,
    // so the tick starts at 41.
    const QRect box(option.rect.center() - QPoint(size.width() / 2, size.height() / 2), size);
    TickIcon().paint(painter, box);
  }
};

}  // namespace

TFormVeskMembersScheduleEditor::TFormVeskMembersScheduleEditor(QWidget* parent) : TFormVeskBaseEditor(parent) {
  setWindowTitle(QStringLiteral("Marks schedule editor"));
  helpKeyword = QStringLiteral("MemberSchedule_2");
  setSizeGripEnabled(true);
  setMinimumSize(800, 494);
  auto* layout = new QVBoxLayout(PanelMain);
  StringGrid = new QTableWidget(0, kFirstScheduleColumn, PanelMain);
  StringGrid->setObjectName(QStringLiteral("StringGrid"));
  StringGrid->verticalHeader()->hide();
  StringGrid->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
  StringGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  StringGrid->setSelectionMode(QAbstractItemView::SingleSelection);
  StringGrid->setItemDelegate(new TickDelegate(StringGrid));
  // The filter sees key presses before the table does, which lets Enter choose a schedule.
  StringGrid->installEventFilter(this);
  layout->addWidget(StringGrid, 1);
  lbScheduleName = new QListWidget(PanelMain);
  lbScheduleName->setObjectName(QStringLiteral("lbScheduleName"));
  lbScheduleName->setMaximumHeight(80);
  layout->addWidget(lbScheduleName);
  connect(StringGrid, &QTableWidget::cellClicked, this, [this](int row, int column) { ChooseSchedule(row, column); });
  // itemChanged also fires for changes made by code. p_Filling masks the filling of the grid, and
  // the column test drops the tick and background updates of ShowRowSchedule.
  connect(StringGrid, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
    if (p_Filling || item->column() != kPrintColumn) return;
    SetPrintToSchedule(item->row(), item->checkState() == Qt::Checked);
  });
  resize(800, 494);
}

TFormVeskMembersScheduleEditor::~TFormVeskMembersScheduleEditor() = default;

void TFormVeskMembersScheduleEditor::setVeskModel(IVeskJobModel* model) {
  TFormVeskBaseEditor::setVeskModel(model);
  p_VeskCommonModel = CurrentModuleModel(model);
}

// The columns must come before the rows: FillRows makes one cell per column and takes its tooltip
// from the schedule in the header.
void TFormVeskMembersScheduleEditor::InitialiseControls() {
  TFormVeskBaseEditor::InitialiseControls();
  if (auto* jobModel = dynamic_cast<VeskModelClass*>(veskModel())) {
    auto* command = undoController().DoCommand(
        std::make_unique<VeskEditorsCommand>(jobModel, urest_VeskMemberSchedules), undoLimit());
    command->SetUndoValue(jobModel);
  }
  // A fresh collector for each opening; it gathers the marks' old values as they are edited.
  p_Changes = std::make_unique<VeskCommonEditObjectCommand>(veskModel(), uret_VeskMembers);
  BuildColumns();
  FillRows();
  FitColumns();
}

void TFormVeskMembersScheduleEditor::BuildColumns() {
  const int schedules = p_VeskCommonModel ? p_VeskCommonModel->numberOfMemberSchedules() : 0;
  StringGrid->setColumnCount(kFirstScheduleColumn + schedules);
  const QStringList headers{QString(), QStringLiteral("Mark name"), QStringLiteral("Print to schedule")};
  for (int c = 0; c < kFirstScheduleColumn; ++c) StringGrid->setHorizontalHeaderItem(c, new QTableWidgetItem(headers[c]));
  lbScheduleName->clear();
  // Schedules count from 1, so schedule 1 lands in kFirstScheduleColumn itself, hence the minus
  // one below.
  for (int i = 1; i <= schedules; ++i) {
    VeskMemberScheduleClass* schedule = p_VeskCommonModel->GetMemberSchedule(i);
    auto* header = new QTableWidgetItem(QString::number(i));
    header->setData(Qt::UserRole, QVariant::fromValue(static_cast<void*>(schedule)));
    header->setToolTip(schedule->name());
    StringGrid->setHorizontalHeaderItem(kFirstScheduleColumn + i - 1, header);
    // Passing the list to the constructor adds the line to it, and the list then owns it.
    auto* line = new QListWidgetItem(QString::number(i) + QStringLiteral(" - ") + schedule->name(), lbScheduleName);
    line->setData(Qt::UserRole, QVariant::fromValue(static_cast<void*>(schedule)));
  }
}

void TFormVeskMembersScheduleEditor::FillRows() {
  p_Filling = true;
  QList<VeskMemberClass*> marks;
  if (p_VeskCommonModel)
    for (const auto& m : p_VeskCommonModel->memberList())
      if (ListedInScheduleEditor(*m)) marks << m.get();
  // Dropping to no rows first deletes the old items, and with them their pointers to marks.
  StringGrid->setRowCount(0);
  // With no marks one bare row remains. It has no items, so MarkOfRow gives null and the edit
  // handlers ignore it.
  StringGrid->setRowCount(std::max<qsizetype>(1, marks.size()));
  for (int row = 0; row < marks.size(); ++row) {
    VeskMemberClass* m = marks[row];
    auto* number = new QTableWidgetItem(QString::number(row + 1));
    number->setFlags(Qt::ItemIsEnabled);
    number->setData(Qt::UserRole, QVariant::fromValue(static_cast<void*>(m)));
    StringGrid->setItem(row, 0, number);
    auto* name = new QTableWidgetItem(m->markName());
    name->setFlags(Qt::ItemIsEnabled);
    name->setToolTip(m->description());
    StringGrid->setItem(row, kMarkColumn, name);
    auto* print = new QTableWidgetItem;
    print->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
    print->setCheckState(m->printToSched() ? Qt::Checked : Qt::Unchecked);
    StringGrid->setItem(row, kPrintColumn, print);
    for (int c = kFirstScheduleColumn; c < StringGrid->columnCount(); ++c) {
      auto* cell = new QTableWidgetItem;
      cell->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
      cell->setToolTip(ScheduleOfColumn(c)->name());
      StringGrid->setItem(row, c, cell);
    }
    // Comes last in the row, since it reads the mark from column 0 and writes to the schedule
    // cells without checking that they exist.
    ShowRowSchedule(row);
  }
  p_Filling = false;
}

// Shares the width between the schedules and gives the mark names the rest. With a client width of
// 780 and 4 schedules, each gets (780 - 220) / 4 = 140, used is 120 + 560 = 680, and the names get
// 100. With 40 schedules the share of 14 is raised to 20, the names fall to their minimum of 60,
// and the grid is wider than its viewport.
void TFormVeskMembersScheduleEditor::FitColumns() {
  const int client = StringGrid->viewport()->width();
  const int schedules = StringGrid->columnCount() - kFirstScheduleColumn;
  StringGrid->setColumnWidth(0, 20);
  StringGrid->setColumnWidth(kPrintColumn, 100);
  int used = 120;
  if (schedules > 0) {
    const int each = std::max(20, (client - 220) / schedules);
    for (int c = kFirstScheduleColumn; c < StringGrid->columnCount(); ++c) StringGrid->setColumnWidth(c, each);
    used += each * schedules;
  }
  StringGrid->setColumnWidth(kMarkColumn, std::max(60, client - used));
}

void TFormVeskMembersScheduleEditor::resizeEvent(QResizeEvent* event) {
  TFormVeskBaseEditor::resizeEvent(event);
  FitColumns();
}

// Fitted again here because the viewport may not have its laid-out width before the dialog is
// shown.
void TFormVeskMembersScheduleEditor::showEvent(QShowEvent* event) {
  TFormVeskBaseEditor::showEvent(event);
  FitColumns();
}

VeskMemberClass* TFormVeskMembersScheduleEditor::MarkOfRow(int row) const {
  QTableWidgetItem* item = StringGrid->item(row, 0);
  return item ? static_cast<VeskMemberClass*>(item->data(Qt::UserRole).value<void*>()) : nullptr;
}

VeskMemberScheduleClass* TFormVeskMembersScheduleEditor::ScheduleOfColumn(int column) const {
  // Also catches -1, which the table reports when it has no current cell.
  if (column < kFirstScheduleColumn) return nullptr;
  QTableWidgetItem* header = StringGrid->horizontalHeaderItem(column);
  return header ? static_cast<VeskMemberScheduleClass*>(header->data(Qt::UserRole).value<void*>()) : nullptr;
}

// Answers from the grid's cells, not from the mark, so it tells what is displayed.
bool TFormVeskMembersScheduleEditor::HasTick(int row, int column) const {
  QTableWidgetItem* cell = StringGrid->item(row, column);
  return cell && cell->data(kTickRole).toBool();
}

// Redraws a row from its mark, so it must follow every change to that mark. A mark that isn't
// printed shows no tick, even if it still has a schedule, and its schedule cells are shaded.
void TFormVeskMembersScheduleEditor::ShowRowSchedule(int row) {
  VeskMemberClass* m = MarkOfRow(row);
  if (!m) return;
  const bool printed = m->printToSched();
  for (int c = kFirstScheduleColumn; c < StringGrid->columnCount(); ++c) {
    QTableWidgetItem* cell = StringGrid->item(row, c);
    // The test for a null schedule keeps a mark without one from matching a column whose header
    // holds no schedule.
    cell->setData(kTickRole, printed && m->memberSchedule() && ScheduleOfColumn(c) == m->memberSchedule());
    // An empty brush puts the default background back.
    cell->setBackground(printed ? QBrush() : QBrush(NotPrintedColour()));
  }
}

// Stores the old values of the mark and of the marks sharing its primary, and so must run before
// the setter. Relatives are included because unlisted alternatives follow the primary's schedule
// and have no row of their own to edit. A mark without a primary is stored alone.
void TFormVeskMembersScheduleEditor::TakeFamilySnapshot(VeskMemberClass* mark) {
  if (!p_Changes || !p_VeskCommonModel) return;
  const VeskMemberClass* primary = mark->primaryMember();
  // Gathered first: a snapshot stores the links and sorts the list again.
  QList<VeskMemberClass*> family;
  for (const auto& m : p_VeskCommonModel->memberList())
    if (m.get() == mark || (primary && m->primaryMember() == primary)) family << m.get();
  p_Changes->TakeUndoValuesOf(family);
}

void TFormVeskMembersScheduleEditor::ChooseSchedule(int row, int column) {
  VeskMemberClass* m = MarkOfRow(row);
  VeskMemberScheduleClass* schedule = ScheduleOfColumn(column);
  if (!m || !schedule || !m->printToSched()) return;
  // Choosing the schedule already set takes no snapshot, so it leaves nothing to undo.
  if (m->memberSchedule() != schedule) {
    TakeFamilySnapshot(m);
    m->setMemberSchedule(schedule);
  }
  ShowRowSchedule(row);
}

void TFormVeskMembersScheduleEditor::SetPrintToSchedule(int row, bool print) {
  VeskMemberClass* m = MarkOfRow(row);
  if (!m) return;
  if (m->printToSched() != print) {
    TakeFamilySnapshot(m);
    m->setPrintToSched(print);
  }
  // A caller other than the check box needs the box brought into line; the flag stops that from
  // coming back here through itemChanged.
  p_Filling = true;
  StringGrid->item(row, kPrintColumn)->setCheckState(print ? Qt::Checked : Qt::Unchecked);
  p_Filling = false;
  ShowRowSchedule(row);
}

bool TFormVeskMembersScheduleEditor::eventFilter(QObject* watched, QEvent* event) {
  if (watched == StringGrid && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && ScheduleOfColumn(StringGrid->currentColumn())) {
      ChooseSchedule(StringGrid->currentRow(), StringGrid->currentColumn());
      // Consumed, so Enter on a schedule cell doesn't travel on to the dialog. In other columns it
      // takes the base editor's usual route.
      return true;
    }
  }
  return TFormVeskBaseEditor::eventFilter(watched, event);
}

void TFormVeskMembersScheduleEditor::UndoUnconfirmedChanges() {
  TFormVeskBaseEditor::UndoUnconfirmedChanges();
  // Reversed only if the dialog was not accepted. Dropping the collector afterwards makes a second
  // call harmless, and after OK it is already gone.
  if (result() != QDialog::Accepted && p_Changes && veskModel()) p_Changes->Reverse(veskModel());
  p_Changes.reset();
}

void TFormVeskMembersScheduleEditor::ActionOKExecute() {
  if (p_Changes) {
    // The new values are recorded while p_Changes is still owned here, as the next step may move
    // it away. If no mark changed, nothing is added to the undo history.
    p_Changes->SetRedoValue(veskModel());
    if (!p_Changes->changedMarks().isEmpty()) VeskModuleUndoController().DoCommand(std::move(p_Changes), undoLimit());
    p_Changes.reset();
  }
  TFormVeskBaseEditor::ActionOKExecute();
}
