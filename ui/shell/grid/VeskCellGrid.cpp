/*
 * A table whose cells are text, drop-downs, check boxes, buttons, radio groups or read-only, with
 * an owner that may refuse an edit or the leaving of a row. Each cell's kind and values stand in
 * its item's data roles, from which the delegate paints and makes editors. An edit returns through
 * CommitFromEditor, ClickCell or KeyOnCell, is written to the item, put to the owner by Ask and
 * taken back on refusal. The selection model asks MayMoveTo before a move; p_UserMove marks user
 * input, p_Forced the grid's own changes, and p_Hold the cell whose edit was refused.
 */
#include "VeskCellGrid.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <QTimer>

#include <algorithm>

#include "VeskEditControls.h"
#include "VeskMessageDialogs.h"

namespace {

// Item data roles that hold a cell's state. One that was not set reads as an invalid variant, and
// readers rely on it: KindOf then gives read-only and CellIndex gives -1.
enum CellRole : int {
  KindRole = Qt::UserRole + 40,
  ItemsRole,
  IndexRole,
  TypedRole,  // a drop-down that also takes a name typed into it
  CheckedRole,
  EditableRole,
  OwnColorsRole,
  CaptionRole,
  PicturesRole,  // QList<QIcon>, one per drop-down item
};

// Pixels. ButtonRect uses both for painting and for the click test, so the two agree on where the
// button is.
constexpr int ButtonWidth = 18;
constexpr int ButtonHeight = 20;

VeskCellKind KindOf(const QModelIndex& index) {
  const QVariant v = index.data(KindRole);
  return v.isValid() ? static_cast<VeskCellKind>(v.toInt()) : VeskCellKind::ck_ReadOnly;
}

QIcon ChosenPicture(const QModelIndex& index) {
  const QList<QIcon> pictures = index.data(PicturesRole).value<QList<QIcon>>();
  // QList::value gives a null icon for an index outside the list, so a cell without pictures, or
  // with index -1, is painted as text.
  return pictures.value(index.data(IndexRole).toInt());
}

// A drop-down whose face shows the chosen item's picture only: the cell is
// too narrow for the picture and its name.
class TVeskPictureComboBox : public QComboBox {
 public:
  using QComboBox::QComboBox;

 protected:
  void paintEvent(QPaintEvent*) override {
    QStylePainter painter(this);
    QStyleOptionComboBox opt;
    initStyleOption(&opt);
    // Draws frame and arrow only. The label, which would bring the item's name, is left out, and
    // the icon is centred in the edit field instead.
    painter.drawComplexControl(QStyle::CC_ComboBox, opt);
    const QRect field = style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, this);
    opt.currentIcon.paint(&painter, field, Qt::AlignCenter);
  }
};

// Where the push button of a button cell stands.
QRect ButtonRect(const QRect& cell, bool hasText) {
  // Beside a text the button takes the right end of the cell. QRect::right() is the last pixel
  // inside, hence the + 1: a cell from 100, 80 wide, has right() 179 and its button covers 162 to
  // 179.
  if (hasText) return QRect(cell.right() - ButtonWidth + 1, cell.top(), ButtonWidth, cell.height());
  // Alone in the cell the button is centred and shrinks to fit: in a 60 x 30 cell it is 18 x 20,
  // starting 21 from the left and 5 from the top.
  const int w = std::min(ButtonWidth, cell.width());
  const int h = std::min(ButtonHeight, cell.height());
  return QRect(cell.left() + (cell.width() - w) / 2, cell.top() + (cell.height() - h) / 2, w, h);
}

// The slot of a radio pair under x.
int RadioSlot(const QRect& cell, int x, int count) {
  if (count <= 0 || cell.width() <= 0) return -1;
  // Equal shares of the width: with three captions in 90 pixels, offset 59 gives slot 1 and offset
  // 60 gives slot 2. The clamp keeps a position beyond either edge within the captions.
  return std::clamp((x - cell.left()) * count / cell.width(), 0, count - 1);
}

}  // namespace

// Vetoes moves of the current cell that the grid refuses.
class TVeskCellSelectionModel : public QItemSelectionModel {
 public:
  TVeskCellSelectionModel(QAbstractItemModel* model, TVeskCellGrid* grid) : QItemSelectionModel(model, grid), p_Grid(grid) {}
  void setCurrentIndex(const QModelIndex& index, QItemSelectionModel::SelectionFlags command) override {
    // Setting the cell that is already current passes without a question. A refusal returns before
    // the base is called, so neither the current cell nor the selection changes.
    if (index != currentIndex() && !p_Grid->MayMoveTo(index)) {
      p_Vetoed = true;
      return;
    }
    QItemSelectionModel::setCurrentIndex(index, command);
  }
  void select(const QItemSelection& selection, QItemSelectionModel::SelectionFlags command) override {
    // The view sets the current cell and the selection in separate calls. After a refused move the
    // second would still highlight the cell that was refused, so it is dropped while user input is
    // being handled.
    if (p_Vetoed && p_Grid->p_UserMove > 0) return;
    QItemSelectionModel::select(selection, command);
  }
  using QItemSelectionModel::select;
  // Set by a refused move and cleared by StartUserInput at the next mouse press or key. Until then
  // it also stops a drag in mouseMoveEvent.
  bool p_Vetoed = false;

 private:
  TVeskCellGrid* p_Grid;
};

namespace {

// Two heading rows: group texts painted across their columns above the
// columns' own headings.
class TVeskCellGridHeader : public QHeaderView {
 public:
  explicit TVeskCellGridHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {
    setDefaultAlignment(Qt::AlignCenter);
    setSectionsClickable(false);
    setHighlightSections(false);
  }
  // Column ranges are inclusive at both ends. A change needs a new layout of the view, since
  // sizeHint depends on whether there are groups; SetHeadingGroups does both.
  std::vector<TVeskCellGrid::THeadingGroup> Groups;

  QSize sizeHint() const override {
    QSize s = QHeaderView::sizeHint();
    // Room for two rows, each the font's height and 8 pixels: a font 16 high needs at least 48.
    if (!Groups.empty()) s.setHeight(std::max(s.height(), 2 * (fontMetrics().height() + 8)));
    return s;
  }

 protected:
  void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override {
    const TVeskCellGrid::THeadingGroup* group = nullptr;
    // Where groups overlap, the last one in the list wins.
    for (const auto& g : Groups)
      if (logicalIndex >= g.FirstColumn && logicalIndex <= g.LastColumn) group = &g;
    if (!group) {
      QHeaderView::paintSection(painter, rect, logicalIndex);
      return;
    }
    // Sections are painted one by one, so each draws the whole group's heading and clips it to its
    // own width. With three columns of 100 pixels, each call lays the text out over 300 and shows
    // its own third, and together they give one centred text.
    const int half = rect.height() / 2;
    const int left = sectionViewportPosition(group->FirstColumn);
    const int right = sectionViewportPosition(group->LastColumn) + sectionSize(group->LastColumn);
    QStyleOptionHeader top;
    initStyleOption(&top);
    top.rect = QRect(left, rect.top(), right - left, half);
    top.text = group->Text;
    top.textAlignment = Qt::AlignCenter;
    top.section = logicalIndex;
    painter->save();
    painter->setClipRect(QRect(rect.left(), rect.top(), rect.width(), half));
    style()->drawControl(QStyle::CE_Header, &top, painter, this);
    painter->restore();
    QStyleOptionHeader bottom;
    initStyleOption(&bottom);
    // The lower row takes the odd pixel: a height of 49 splits into 24 and 25.
    bottom.rect = QRect(rect.left(), rect.top() + half, rect.width(), rect.height() - half);
    bottom.text = model() ? model()->headerData(logicalIndex, Qt::Horizontal).toString() : QString();
    bottom.textAlignment = Qt::AlignCenter;
    bottom.section = logicalIndex;
    painter->save();
    painter->setClipRect(bottom.rect);
    style()->drawControl(QStyle::CE_Header, &bottom, painter, this);
    painter->restore();
  }
};

// Paints the cell kinds and makes the editors; commits go to the grid.
class TVeskCellGridDelegate : public QStyledItemDelegate {
 public:
  explicit TVeskCellGridDelegate(TVeskCellGrid* grid) : QStyledItemDelegate(grid), p_Grid(grid) {}
  bool OpenPopup = false;

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    // Text, read-only cells and drop-downs without a picture go to the base delegate. The other
    // kinds are painted here in two layers, the item's background first and the control on top.
    const VeskCellKind kind = KindOf(index);
    const QIcon picture = kind == VeskCellKind::ck_DropDown ? ChosenPicture(index) : QIcon();
    if (kind != VeskCellKind::ck_CheckBox && kind != VeskCellKind::ck_Button && kind != VeskCellKind::ck_Radio &&
        picture.isNull()) {
      QStyledItemDelegate::paint(painter, option, index);
      return;
    }
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    const QString text = opt.text;
    // The text is taken out before the item is drawn, so that the style paints background and
    // selection only. A button cell draws its text itself, clear of the button.
    opt.text.clear();
    QStyle* style = opt.widget ? opt.widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, opt.widget);
    const bool enabled = index.data(EditableRole).toBool();
    if (!picture.isNull()) {
      picture.paint(painter, opt.rect, Qt::AlignCenter);
    } else if (kind == VeskCellKind::ck_CheckBox) {
      QStyleOptionButton box;
      const int size = style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, opt.widget);
      box.rect = QRect(opt.rect.center().x() - size / 2, opt.rect.center().y() - size / 2, size, size);
      box.state = (index.data(CheckedRole).toBool() ? QStyle::State_On : QStyle::State_Off) |
                  (enabled ? QStyle::State_Enabled : QStyle::State_None);
      style->drawPrimitive(QStyle::PE_IndicatorCheckBox, &box, painter, opt.widget);
    } else if (kind == VeskCellKind::ck_Button) {
      const QRect button = ButtonRect(opt.rect, !text.isEmpty());
      if (!text.isEmpty()) {
        painter->save();
        painter->setPen(opt.palette.color(QPalette::Text));
        // The text has 3 pixels free on its left and 2 before the button, which leaves the cell's
        // width less 23, the same width it is elided to: 97 in a cell of 120. Eliding in the
        // middle keeps both the beginning and the end.
        painter->drawText(opt.rect.adjusted(3, 0, -ButtonWidth - 2, 0), Qt::AlignVCenter | Qt::AlignLeft,
                          opt.fontMetrics.elidedText(text, Qt::ElideMiddle, opt.rect.width() - ButtonWidth - 5));
        painter->restore();
      }
      QStyleOptionButton push;
      push.rect = button;
      push.text = index.data(CaptionRole).toString();
      push.state = QStyle::State_Raised | (enabled ? QStyle::State_Enabled : QStyle::State_None);
      style->drawControl(QStyle::CE_PushButton, &push, painter, opt.widget);
    } else {
      const QStringList captions = index.data(ItemsRole).toStringList();
      const int chosen = index.data(IndexRole).toInt();
      const int n = static_cast<int>(captions.size());
      for (int i = 0; i < n; ++i) {
        // Each start is taken from the full width, so rounding does not add up: three slots in 100
        // pixels start at 0, 33 and 66.
        const QRect slot(opt.rect.left() + opt.rect.width() * i / n, opt.rect.top(), opt.rect.width() / n,
                         opt.rect.height());
        QStyleOptionButton radio;
        radio.rect = slot;
        radio.text = captions[i];
        radio.state = (i == chosen ? QStyle::State_On : QStyle::State_Off) |
                      (enabled ? QStyle::State_Enabled : QStyle::State_None);
        style->drawControl(QStyle::CE_RadioButton, &radio, painter, opt.widget);
      }
    }
  }

  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    // Only text and drop-down cells carry the editable flag that lets the view open an editor, so
    // whatever is no drop-down gets a plain line edit.
    if (KindOf(index) != VeskCellKind::ck_DropDown) {
      auto* edit = new QLineEdit(parent);
      edit->setFrame(false);
      return edit;
    }
    const QStringList items = index.data(ItemsRole).toStringList();
    const QList<QIcon> pictures = index.data(PicturesRole).value<QList<QIcon>>();
    QComboBox* combo = pictures.isEmpty() ? new QComboBox(parent) : new TVeskPictureComboBox(parent);
    if (pictures.isEmpty()) {
      combo->addItems(items);
    } else {
      for (int i = 0; i < items.size(); ++i) {
        const QIcon picture = pictures.value(i);
        combo->addItem(picture, items[i]);
        // The closed box shows the picture alone, so the name is given as the item's tool tip.
        combo->setItemData(i, items[i], Qt::ToolTipRole);
        // Runs for each item, so the last picture that reports a size sets the icon size of the
        // whole box.
        if (!picture.availableSizes().isEmpty()) combo->setIconSize(picture.availableSizes().first());
      }
    }
    // createEditor is const, but commitData and closeEditor are signals of a non-const delegate.
    auto* self = const_cast<TVeskCellGridDelegate*>(this);
    // A choice in the list commits at once instead of waiting for the focus to leave. The commit
    // must come before the close: closeEditor looks at p_Refused, which the commit sets.
    connect(combo, &QComboBox::activated, self, [self, combo] {
      emit self->commitData(combo);
      emit self->closeEditor(combo, QAbstractItemDelegate::NoHint);
    });
    if (index.data(TypedRole).toBool()) {
      combo->setEditable(true);
      // A typed name is not added to the list when Enter is pressed; the owner decides in its
      // check what becomes of it.
      combo->setInsertPolicy(QComboBox::NoInsert);
      connect(combo->lineEdit(), &QLineEdit::returnPressed, self, [self, combo] {
        emit self->commitData(combo);
        emit self->closeEditor(combo, QAbstractItemDelegate::NoHint);
      });
    }
    // The list opens from the event loop, after the view has placed and shown the editor. The
    // combo is the timer's context, so nothing runs if it is destroyed first.
    if (OpenPopup) QTimer::singleShot(0, combo, [combo] { combo->showPopup(); });
    (void)option;
    return combo;
  }

  void setEditorData(QWidget* editor, const QModelIndex& index) const override {
    if (auto* combo = qobject_cast<QComboBox*>(editor)) {
      // Setting the index in code does not emit activated, so filling the editor commits nothing.
      // An editable box then gets the cell's own text, which need not be one of the items.
      combo->setCurrentIndex(index.data(IndexRole).toInt());
      if (combo->isEditable()) combo->setEditText(index.data(Qt::DisplayRole).toString());
    }
    else if (auto* edit = qobject_cast<QLineEdit*>(editor))
      edit->setText(index.data(Qt::DisplayRole).toString());
  }

  void setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex& index) const override {
    // In an editable box the current index may still be that of an earlier choice while other text
    // has been typed, so the index is looked up from the text. The model is not written here:
    // CommitFromEditor sets the item and may take it back.
    if (auto* combo = qobject_cast<QComboBox*>(editor))
      // A typed name is an item only when it is one exactly.
      p_Grid->CommitFromEditor(index, combo->currentText(),
                               combo->isEditable() ? int(index.data(ItemsRole).toStringList().indexOf(combo->currentText()))
                                                   : combo->currentIndex());
    else if (auto* edit = qobject_cast<QLineEdit*>(editor))
      p_Grid->CommitFromEditor(index, edit->text(), -1);
  }

 private:
  TVeskCellGrid* p_Grid;
};

}  // namespace

TVeskCellGrid::TVeskCellGrid(QWidget* parent) : QTableWidget(parent) {
  // Header, delegate and selection model are reached elsewhere by static_cast to these classes, so
  // none of them may be replaced by another type.
  setHorizontalHeader(new TVeskCellGridHeader(this));
  verticalHeader()->hide();
  verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 8);
  setItemDelegate(new TVeskCellGridDelegate(this));
  // A view does not delete the selection model it is given a replacement for, so the old one is
  // kept at hand and deleted once the new one is in place.
  QItemSelectionModel* old = selectionModel();
  auto* cells = new TVeskCellSelectionModel(model(), this);
  setSelectionModel(cells);
  delete old;
  // QTableWidget wires its current-cell and selection signals to the
  // selection model it made and never to a replacement: without these its
  // clients would never hear a move.
  connect(cells, &QItemSelectionModel::currentChanged, this,
          [this](const QModelIndex& current, const QModelIndex& previous) {
            QTableWidgetItem* now = itemFromIndex(current);
            QTableWidgetItem* before = itemFromIndex(previous);
            if (now || before) emit currentItemChanged(now, before);
            emit currentCellChanged(current.row(), current.column(), previous.row(), previous.column());
          });
  connect(cells, &QItemSelectionModel::selectionChanged, this, &QTableWidget::itemSelectionChanged);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setSelectionBehavior(QAbstractItemView::SelectItems);
  // CurrentChanged must stay out of this list: edit and keyPressEvent pass it to the base only to
  // stop a pending delayed edit, and would open an editor if it were a trigger.
  setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked |
                  QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
  setTabKeyNavigation(true);
  // Starts as one column and the single blank placeholder row.
  SetColumns(1);
  SetDataRowCount(0);
}

TVeskCellGrid::~TVeskCellGrid() = default;

// --- shape

void TVeskCellGrid::SetColumns(int count) {
  // While p_Forced is raised MayMoveTo lets every move pass, so a current cell displaced by the
  // change of shape asks the owner nothing. It is a counter because these methods may run inside
  // one another.
  ++p_Forced;
  setColumnCount(std::max(count, 1));
  // Every column gets a heading item here, since SetHeading uses it without a test for null.
  for (int c = 0; c < columnCount(); ++c)
    if (!horizontalHeaderItem(c)) setHorizontalHeaderItem(c, new QTableWidgetItem(QString()));
  setColumnWidth(0, 20);
  // Only cells without an item are prepared, so existing columns keep their contents.
  for (int r = 0; r < rowCount(); ++r)
    for (int c = 0; c < columnCount(); ++c)
      if (!item(r, c)) PrepareCell(r, c, VeskCellKind::ck_ReadOnly);
  Renumber();
  --p_Forced;
}

void TVeskCellGrid::SetHeading(int column, const QString& text) {
  if (column < 0 || column >= columnCount()) return;
  horizontalHeaderItem(column)->setText(text);
}

void TVeskCellGrid::SetHeadingGroups(const std::vector<THeadingGroup>& groups) {
  static_cast<TVeskCellGridHeader*>(horizontalHeader())->Groups = groups;
  // The header's height depends on the groups, so the view has to lay itself out again before the
  // repaint.
  updateGeometries();
  horizontalHeader()->viewport()->update();
}

void TVeskCellGrid::SetColumnWidthPx(int column, int width) {
  horizontalHeader()->setSectionResizeMode(column, QHeaderView::Interactive);
  setColumnWidth(column, width);
}

void TVeskCellGrid::FitColumnWidthPx(int column, const QStringList& texts) {
  if (column < 0 || column >= columnCount()) return;
  QHeaderView& header = *horizontalHeader();
  const int headerMargin = 2 * style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, &header) + 4;
  const int cellMargin = 2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1) + 4;
  int width = columnWidth(column);
  if (const QTableWidgetItem* item = horizontalHeaderItem(column))
    for (const QString& line : item->text().split(QRegularExpression(QStringLiteral("[\\r\\n]"))))
      width = std::max(width, header.fontMetrics().horizontalAdvance(line.trimmed()) + headerMargin);
  for (const QString& text : texts) width = std::max(width, fontMetrics().horizontalAdvance(text) + cellMargin);
  setColumnWidth(column, width);
}

void TVeskCellGrid::SetStretchColumn(int column) {
  horizontalHeader()->setSectionResizeMode(column, QHeaderView::Stretch);
}

void TVeskCellGrid::SetNumbered(bool numbered) {
  p_Numbered = numbered;
  Renumber();
}

// --- rows

void TVeskCellGrid::SetDataRowCount(int count) {
  ++p_Forced;
  // Zero rows are shown as one blank row that DataRowCount does not count. Rows that remain are
  // cleared too, so the caller fills the cells again after this call.
  p_Placeholder = count <= 0;
  setRowCount(std::max(count, 1));
  for (int r = 0; r < rowCount(); ++r)
    for (int c = 0; c < columnCount(); ++c) ClearCell(r, c);
  Renumber();
  --p_Forced;
}

int TVeskCellGrid::DataRowCount() const { return p_Placeholder ? 0 : rowCount(); }

bool TVeskCellGrid::IsPlaceholderRow(int row) const { return p_Placeholder && row == 0; }

int TVeskCellGrid::AppendDataRow() { return InsertDataRow(DataRowCount()); }

int TVeskCellGrid::InsertDataRow(int row) {
  ++p_Forced;
  // The placeholder itself becomes the first data row, whatever row was asked for. Otherwise the
  // row is clamped: 9 in a grid of 5 rows appends at 5. Callers should fill the row that is
  // returned.
  if (p_Placeholder) {
    p_Placeholder = false;
    row = 0;
  } else {
    row = std::clamp(row, 0, rowCount());
    insertRow(row);
  }
  for (int c = 0; c < columnCount(); ++c) ClearCell(row, c);
  Renumber();
  --p_Forced;
  return row;
}

void TVeskCellGrid::RemoveDataRow(int row) {
  if (row < 0 || row >= rowCount() || p_Placeholder) return;
  ++p_Forced;
  // A persistent index turns invalid when its row is removed, but the last row is only cleared and
  // stays, so the hold has to be dropped by hand.
  if (p_Hold.isValid() && p_Hold.row() == row) p_Hold = QPersistentModelIndex();
  // The last data row is blanked and becomes the placeholder; the table keeps at least one row.
  if (rowCount() == 1) {
    p_Placeholder = true;
    for (int c = 0; c < columnCount(); ++c) ClearCell(0, c);
  } else {
    removeRow(row);
  }
  Renumber();
  --p_Forced;
}

void TVeskCellGrid::SelectCell(int row, int column) {
  // A move by the owner skips both the row-leave check and the hold on a refused cell.
  ++p_Forced;
  setCurrentCell(row, column);
  --p_Forced;
}

void TVeskCellGrid::CancelEditing() {
  if (state() != QAbstractItemView::EditingState) return;
  // Calls the base's closeEditor and not the override, so the text is dropped without a commit and
  // no refusal is shown.
  if (QWidget* editor = indexWidget(currentIndex())) QTableWidget::closeEditor(editor, QAbstractItemDelegate::RevertModelCache);
  p_Hold = QPersistentModelIndex();
}

void TVeskCellGrid::Renumber() {
  // Column 0 belongs to the row numbers: row 0 shows 1. It is blank when numbering is off or the
  // row is the placeholder, so each change of the rows ends with this call.
  for (int r = 0; r < rowCount(); ++r) {
    QTableWidgetItem* it = Cell(r, 0);
    if (!it) it = PrepareCell(r, 0, VeskCellKind::ck_ReadOnly);
    it->setText(p_Numbered && !p_Placeholder ? QString::number(r + 1) : QString());
    it->setTextAlignment(Qt::AlignCenter);
  }
}

// --- cells

QTableWidgetItem* TVeskCellGrid::Cell(int row, int column) const {
  if (row < 0 || column < 0 || row >= rowCount() || column >= columnCount()) return nullptr;
  return item(row, column);
}

QTableWidgetItem* TVeskCellGrid::PrepareCell(int row, int column, VeskCellKind kind) {
  // A position outside the grid gives null, which the setters test, so they do nothing there.
  if (row < 0 || column < 0 || row >= rowCount() || column >= columnCount()) return nullptr;
  QTableWidgetItem* it = item(row, column);
  if (!it) {
    it = new QTableWidgetItem;
    setItem(row, column, it);
  }
  // Column 0 and the placeholder stay read-only whichever kind is asked for. The setters still
  // write their text and values to the item.
  if (column == 0 || IsPlaceholderRow(row)) kind = VeskCellKind::ck_ReadOnly;
  const bool editable = kind != VeskCellKind::ck_ReadOnly;
  it->setData(KindRole, static_cast<int>(kind));
  it->setData(EditableRole, editable);
  Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
  // Only these two kinds open an editor. Check boxes, buttons and radio groups are worked by click
  // or space and depend on EditableRole alone.
  if (editable && (kind == VeskCellKind::ck_Text || kind == VeskCellKind::ck_DropDown)) flags |= Qt::ItemIsEditable;
  it->setFlags(flags);
  PaintDefaultColors(it);
  return it;
}

void TVeskCellGrid::PaintDefaultColors(QTableWidgetItem* it) {
  // A cell with colours of its own keeps them when its kind or editability changes.
  if (it->data(OwnColorsRole).toBool()) return;
  it->setBackground(EditControlColors()[it->data(EditableRole).toBool() ? 1 : 0]);
  it->setForeground(palette().color(QPalette::Text));
}

void TVeskCellGrid::SetReadOnlyCell(int row, int column, const QString& text) {
  if (QTableWidgetItem* it = PrepareCell(row, column, VeskCellKind::ck_ReadOnly)) it->setText(text);
}

void TVeskCellGrid::SetTextCell(int row, int column, const QString& text) {
  if (QTableWidgetItem* it = PrepareCell(row, column, VeskCellKind::ck_Text)) it->setText(text);
}

void TVeskCellGrid::SetDropDownCell(int row, int column, const QStringList& items, int index, bool typed) {
  if (QTableWidgetItem* it = PrepareCell(row, column, VeskCellKind::ck_DropDown)) {
    it->setData(ItemsRole, items);
    it->setData(IndexRole, index);
    it->setData(TypedRole, typed);
    // Pictures are dropped with the old items, so SetDropDownPictures has to come after this call,
    // and again after each new list.
    it->setData(PicturesRole, QVariant());
    // An index outside the items, such as -1, is stored as it is and leaves the cell's text empty.
    it->setText(index >= 0 && index < items.size() ? items[index] : QString());
  }
}

void TVeskCellGrid::SetDropDownPictures(int row, int column, const QList<QIcon>& pictures) {
  QTableWidgetItem* it = Cell(row, column);
  if (it && CellKind(row, column) == VeskCellKind::ck_DropDown)
    it->setData(PicturesRole, pictures.isEmpty() ? QVariant() : QVariant::fromValue(pictures));
}

void TVeskCellGrid::SetCheckCell(int row, int column, bool checked) {
  if (QTableWidgetItem* it = PrepareCell(row, column, VeskCellKind::ck_CheckBox)) {
    it->setText(QString());
    it->setData(CheckedRole, checked);
  }
}

void TVeskCellGrid::SetButtonCell(int row, int column, const QString& text, const QString& caption) {
  if (QTableWidgetItem* it = PrepareCell(row, column, VeskCellKind::ck_Button)) {
    it->setText(text);
    it->setData(CaptionRole, caption);
  }
}

void TVeskCellGrid::SetRadioCell(int row, int column, const QStringList& captions, int index) {
  if (QTableWidgetItem* it = PrepareCell(row, column, VeskCellKind::ck_Radio)) {
    it->setText(QString());
    it->setData(ItemsRole, captions);
    it->setData(IndexRole, index);
  }
}

void TVeskCellGrid::ClearCell(int row, int column) {
  QTableWidgetItem* it = Cell(row, column);
  if (it) {
    // OwnColorsRole must be cleared before SetReadOnlyCell below: PaintDefaultColors would
    // otherwise leave the old colours on the cell.
    for (int role : {int(ItemsRole), int(IndexRole), int(CheckedRole), int(OwnColorsRole), int(CaptionRole),
                     int(PicturesRole)})
      it->setData(role, QVariant());
    it->setToolTip(QString());
    it->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  }
  SetReadOnlyCell(row, column, QString());
}

void TVeskCellGrid::SetCellText(int row, int column, const QString& text) {
  // Column 0 is left to Renumber. The text is set without asking the owner, and a drop-down's
  // index stays what it was.
  if (QTableWidgetItem* it = Cell(row, column); it && column > 0) it->setText(text);
}

void TVeskCellGrid::SetCellEditable(int row, int column, bool editable) {
  QTableWidgetItem* it = Cell(row, column);
  if (!it || column == 0 || IsPlaceholderRow(row)) return;
  const VeskCellKind kind = CellKind(row, column);
  // The kind is kept, so a cell that was locked can be opened again. One of the read-only kind
  // stays locked whatever is passed.
  it->setData(EditableRole, editable && kind != VeskCellKind::ck_ReadOnly);
  Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
  if (editable && (kind == VeskCellKind::ck_Text || kind == VeskCellKind::ck_DropDown)) flags |= Qt::ItemIsEditable;
  it->setFlags(flags);
  PaintDefaultColors(it);
}

void TVeskCellGrid::SetCellColors(int row, int column, const QColor& background, const QColor& font) {
  QTableWidgetItem* it = Cell(row, column);
  if (!it) return;
  // With two invalid colours the mark is cleared and the next call restores the defaults. With one
  // valid colour that call does nothing, so the other colour stays as it was.
  it->setData(OwnColorsRole, background.isValid() || font.isValid());
  PaintDefaultColors(it);
  if (background.isValid()) it->setBackground(background);
  if (font.isValid()) it->setForeground(font);
}

void TVeskCellGrid::SetCellHint(int row, int column, const QString& hint) {
  if (QTableWidgetItem* it = Cell(row, column)) it->setToolTip(hint);
}

void TVeskCellGrid::SetCellAlignment(int row, int column, Qt::Alignment alignment) {
  if (QTableWidgetItem* it = Cell(row, column)) it->setTextAlignment(alignment);
}

VeskCellKind TVeskCellGrid::CellKind(int row, int column) const {
  const QTableWidgetItem* it = Cell(row, column);
  return it ? KindOf(indexFromItem(it)) : VeskCellKind::ck_ReadOnly;
}

bool TVeskCellGrid::IsCellEditable(int row, int column) const {
  const QTableWidgetItem* it = Cell(row, column);
  return it && it->data(EditableRole).toBool();
}

QString TVeskCellGrid::CellText(int row, int column) const {
  const QTableWidgetItem* it = Cell(row, column);
  return it ? it->text() : QString();
}

int TVeskCellGrid::CellIndex(int row, int column) const {
  const QTableWidgetItem* it = Cell(row, column);
  // An unset role would read as 0, the first item, so its validity is tested to tell the two
  // apart.
  return it && it->data(IndexRole).isValid() ? it->data(IndexRole).toInt() : -1;
}

bool TVeskCellGrid::CellChecked(int row, int column) const {
  const QTableWidgetItem* it = Cell(row, column);
  return it && it->data(CheckedRole).toBool();
}

QColor TVeskCellGrid::CellBackground(int row, int column) const {
  const QTableWidgetItem* it = Cell(row, column);
  return it ? it->background().color() : QColor();
}

QIcon TVeskCellGrid::CellPicture(int row, int column) const {
  const QTableWidgetItem* it = Cell(row, column);
  return it && CellKind(row, column) == VeskCellKind::ck_DropDown ? ChosenPicture(indexFromItem(it)) : QIcon();
}

QString TVeskCellGrid::CellHint(int row, int column) const {
  const QTableWidgetItem* it = Cell(row, column);
  return it ? it->toolTip() : QString();
}

// --- owner

void TVeskCellGrid::SetCellCheck(std::function<TVeskCellVerdict(const TVeskCellEdit&)> check) {
  p_Check = std::move(check);
}

void TVeskCellGrid::SetRowLeaveCheck(std::function<TVeskCellVerdict(int)> check) { p_RowLeave = std::move(check); }

void TVeskCellGrid::SetButtonHandler(std::function<void(int, int)> handler) { p_Button = std::move(handler); }

void TVeskCellGrid::SetMessageSettings(const VeskDimmerSettings* settings, const QString& helpKeyword) {
  p_Settings = settings;
  p_HelpKeyword = helpKeyword;
}

// --- protocol

TVeskCellVerdict TVeskCellGrid::Ask(const TVeskCellEdit& edit) {
  // Without a check every edit is accepted.
  return p_Check ? p_Check(edit) : TVeskCellVerdict::Accept();
}

void TVeskCellGrid::ShowRefusal(const QString& message) {
  // A refusal without a message is carried out silently.
  if (!message.isEmpty()) ShowMessageDialog(this, p_Settings, message, p_HelpKeyword);
}

void TVeskCellGrid::CommitFromEditor(const QModelIndex& index, const QString& text, int itemIndex) {
  QTableWidgetItem* it = itemFromIndex(index);
  // The owner's check may lead to another commit, for instance when a dialog takes the focus from
  // the editor. Commits that arrive while it runs are dropped.
  if (!it || p_Committing) return;
  const VeskCellKind kind = KindOf(index);
  TVeskCellEdit edit{index.row(), index.column(), kind, text, -1, false};
  const QString oldText = it->text();
  const QVariant oldIndex = it->data(IndexRole);
  if (kind == VeskCellKind::ck_DropDown && itemIndex < 0 && it->data(TypedRole).toBool()) {
    // A name typed that is no item: the owner decides what it becomes.
    if (text.trimmed().isEmpty() || text == oldText) return;
    // The stored index becomes -1 and so does the index handed to the owner, which tells a typed
    // name from a chosen item.
    it->setData(IndexRole, -1);
  } else if (kind == VeskCellKind::ck_DropDown) {
    // Choosing the current item again is no edit, and the owner is not asked.
    if (itemIndex < 0 || itemIndex == CellIndex(index.row(), index.column())) return;
    edit.Index = itemIndex;
    it->setData(IndexRole, itemIndex);
  } else if (text == oldText) {
    return;
  }
  // The new value is in the cell before the owner is asked, so a check that reads the grid sees
  // it. If 5 is overwritten with 7 and refused, the cell holds 7 during the check and 5 after it.
  it->setText(text);
  p_Committing = true;
  const TVeskCellVerdict verdict = Ask(edit);
  p_Committing = false;
  if (verdict.Accepted) return;
  // The owner changed nothing, so the cell is still there.
  it->setText(oldText);
  it->setData(IndexRole, oldIndex);
  // The message is not shown here: the editor is still open. closeEditor, which follows the
  // commit, picks up these three fields.
  p_Refused = true;
  p_RefusalMessage = verdict.Message;
  p_Hold = QPersistentModelIndex(index);
}

void TVeskCellGrid::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
  if (!p_Refused) {
    // The hold goes before the base runs, because a Tab hint makes the base move on and MayMoveTo
    // would admit the held cell only. p_UserMove is raised so that this move still has to pass the
    // row-leave check.
    p_Hold = QPersistentModelIndex();
    ++p_UserMove;
    QTableWidget::closeEditor(editor, hint);
    --p_UserMove;
    return;
  }
  // The refusal is taken out of the fields before the dialog opens, so that another editor closing
  // meanwhile does not show it a second time.
  p_Refused = false;
  const QPersistentModelIndex cell = p_Hold;
  const QString message = std::exchange(p_RefusalMessage, QString());
  // NoHint keeps the current cell from moving on to the next one, as Tab would have it.
  QTableWidget::closeEditor(editor, QAbstractItemDelegate::NoHint);
  ShowRefusal(message);
  // The cell's row may have gone while the message was open; then there is nothing to return to.
  if (!cell.isValid()) {
    p_Hold = QPersistentModelIndex();
    return;
  }
  // Goes back to the refused cell without asking, selects it and opens its editor anew on the
  // restored value. The hold is set again, so user moves elsewhere are refused until an edit
  // closes without refusal or is cancelled.
  ++p_Forced;
  selectionModel()->setCurrentIndex(cell, QItemSelectionModel::ClearAndSelect);
  --p_Forced;
  p_Hold = cell;
  QAbstractItemView::edit(cell);
}

bool TVeskCellGrid::MayMoveTo(const QModelIndex& target) {
  // Only moves made while user input is handled are questioned; those from code pass.
  if (p_Forced > 0 || p_UserMove == 0) return true;
  // While a cell is held, the user can reach that cell only.
  if (p_Hold.isValid()) return target == QModelIndex(p_Hold);
  const QModelIndex current = currentIndex();
  // The row-leave check is asked when the row changes, so moves within a row are free, as is the
  // first move into a grid without a current cell.
  if (!current.isValid() || !target.isValid() || target.row() == current.row() || !p_RowLeave) return true;
  const TVeskCellVerdict verdict = p_RowLeave(current.row());
  if (verdict.Accepted) return true;
  ShowRefusal(verdict.Message);
  return false;
}

void TVeskCellGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
  // An owner moving the current cell inside its check: the editor being
  // committed closes once its commit returns, not here.
  if (p_Committing) {
    // The base would close the editor here. Only its repaint of the two cells is done instead; the
    // signals wired in the constructor are still sent.
    viewport()->update(visualRect(previous));
    viewport()->update(visualRect(current));
    return;
  }
  QTableWidget::currentChanged(current, previous);
}

void TVeskCellGrid::StartUserInput() {
  static_cast<TVeskCellSelectionModel*>(selectionModel())->p_Vetoed = false;
}

void TVeskCellGrid::mousePressEvent(QMouseEvent* event) {
  StartUserInput();
  // Tells MayMoveTo that the move comes from the user.
  ++p_UserMove;
  QTableWidget::mousePressEvent(event);
  --p_UserMove;
}

void TVeskCellGrid::mouseMoveEvent(QMouseEvent* event) {
  // After a refused press the drag that follows is ignored, or it would go on selecting from a
  // cell the user never reached.
  if (static_cast<TVeskCellSelectionModel*>(selectionModel())->p_Vetoed) return;
  ++p_UserMove;
  QTableWidget::mouseMoveEvent(event);
  --p_UserMove;
}

void TVeskCellGrid::mouseReleaseEvent(QMouseEvent* event) {
  ++p_UserMove;
  QTableWidget::mouseReleaseEvent(event);
  --p_UserMove;
}

void TVeskCellGrid::keyPressEvent(QKeyEvent* event) {
  StartUserInput();
  // A paste on a text cell is typed into it: its editor opens on the pasted
  // text in place of the cell's, as a typed key replaces it.
  const QModelIndex current = currentIndex();
  // Applies only to an editable text cell with no editor open; other pastes take the usual way
  // through the base.
  if (event->matches(QKeySequence::Paste) && state() != EditingState && current.isValid() &&
      KindOf(current) == VeskCellKind::ck_Text && current.data(EditableRole).toBool()) {
    // Stops an edit that a click has armed; while that waits, the base would not open the editor
    // in the next call.
    QTableWidget::edit(current, CurrentChanged, nullptr);
    if (QTableWidget::edit(current, AllEditTriggers, nullptr))
      if (auto* editor = qobject_cast<QLineEdit*>(indexWidget(current))) {
        // The paste replaces the whole text in the editor only. The cell changes when the editor
        // commits, so the owner's check applies as it does to typing.
        editor->selectAll();
        editor->paste();
      }
    event->accept();
    return;
  }
  ++p_UserMove;
  QTableWidget::keyPressEvent(event);
  --p_UserMove;
}

bool TVeskCellGrid::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) {
  if (!index.isValid()) return false;
  const VeskCellKind kind = KindOf(index);
  const bool editable = index.data(EditableRole).toBool();
  if (event && event->type() == QEvent::MouseButtonRelease) {
    auto* mouse = static_cast<QMouseEvent*>(event);
    // A click counts only on the cell the grid let the user reach.
    if (mouse->button() != Qt::LeftButton || index != currentIndex()) return false;
    if (kind == VeskCellKind::ck_DropDown && editable) {
      auto* delegate = static_cast<TVeskCellGridDelegate*>(itemDelegate());
      // Raised only around this call, in which createEditor reads it: a click drops the list down,
      // while an editor opened by a key leaves it closed. Passing all triggers opens it without
      // the double-click wait.
      delegate->OpenPopup = true;
      const bool opened = QTableWidget::edit(index, QAbstractItemView::AllEditTriggers, nullptr);
      delegate->OpenPopup = false;
      return opened;
    }
    if (kind == VeskCellKind::ck_CheckBox || kind == VeskCellKind::ck_Button || kind == VeskCellKind::ck_Radio)
      return ClickCell(index, mouse->position().toPoint());
  }
  // Space works a check box or presses a button. A radio group is changed by click only.
  if (event && event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Space &&
      (kind == VeskCellKind::ck_CheckBox || kind == VeskCellKind::ck_Button))
    return KeyOnCell(index, Qt::Key_Space);
  // These kinds have no editor, so no other trigger goes further.
  if (kind == VeskCellKind::ck_CheckBox || kind == VeskCellKind::ck_Button || kind == VeskCellKind::ck_Radio)
    return false;
  // A click on the current cell arms an edit that waits out the double-click
  // time, and the view drops every key typed meanwhile: a key opens the
  // editor at once instead (a current-change trigger, which this grid does
  // not edit on, stops the wait).
  if (trigger == AnyKeyPressed || trigger == EditKeyPressed) QTableWidget::edit(index, CurrentChanged, nullptr);
  return QTableWidget::edit(index, trigger, event);
}

bool TVeskCellGrid::ClickCell(const QModelIndex& index, const QPoint& viewportPos) {
  QTableWidgetItem* it = itemFromIndex(index);
  if (!it || !it->data(EditableRole).toBool()) return false;
  const QRect rect = visualRect(index);
  switch (KindOf(index)) {
    case VeskCellKind::ck_CheckBox:
      return KeyOnCell(index, Qt::Key_Space);
    case VeskCellKind::ck_Button:
      // Only the button itself reacts; a click on the text beside it does nothing.
      if (!ButtonRect(rect, !it->text().isEmpty()).contains(viewportPos)) return false;
      return KeyOnCell(index, Qt::Key_Space);
    case VeskCellKind::ck_Radio: {
      const QStringList captions = it->data(ItemsRole).toStringList();
      const int slot = RadioSlot(rect, viewportPos.x(), static_cast<int>(captions.size()));
      // A click on the chosen caption counts as handled, but the owner is not asked.
      if (slot < 0 || slot == it->data(IndexRole).toInt()) return true;
      const QVariant old = it->data(IndexRole);
      // As with editors, the new choice is stored before the owner is asked and put back on
      // refusal. The item is used again afterwards, so a check that refuses must leave the row in
      // place.
      it->setData(IndexRole, slot);
      const TVeskCellVerdict verdict = Ask({index.row(), index.column(), VeskCellKind::ck_Radio, captions[slot], slot});
      if (!verdict.Accepted) {
        it->setData(IndexRole, old);
        ShowRefusal(verdict.Message);
      }
      return true;
    }
    default:
      return false;
  }
}

bool TVeskCellGrid::KeyOnCell(const QModelIndex& index, int key) {
  QTableWidgetItem* it = itemFromIndex(index);
  if (!it || key != Qt::Key_Space || !it->data(EditableRole).toBool()) return false;
  if (KindOf(index) == VeskCellKind::ck_Button) {
    // A button has no value to take back, so it goes to the handler and not through the cell
    // check.
    if (p_Button) p_Button(index.row(), index.column());
    return true;
  }
  if (KindOf(index) != VeskCellKind::ck_CheckBox) return false;
  const bool checked = !it->data(CheckedRole).toBool();
  it->setData(CheckedRole, checked);
  TVeskCellEdit edit{index.row(), index.column(), VeskCellKind::ck_CheckBox, QString(), -1, checked};
  const TVeskCellVerdict verdict = Ask(edit);
  if (!verdict.Accepted) {
    // A check box has two states, so the opposite of the new one is the old one.
    it->setData(CheckedRole, !checked);
    ShowRefusal(verdict.Message);
  }
  // True after a refusal as well: the key or click has been dealt with.
  return true;
}
