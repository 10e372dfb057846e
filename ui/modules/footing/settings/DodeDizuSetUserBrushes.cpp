/*
 * Edits the fill patterns of four footing parts on a grid page added to the base form. One row
 * number links the caption table, the grid and pBrushStyles, so all three must keep the same
 * order. InitialiseControls copies the settings into pBrushStyles, and the cell delegate paints
 * from that array. A double click lays a drop-down over the cell, and the choice made there
 * changes only the array and repaints the grid. StoreBrushes finally writes the styles that differ
 * back to the settings.
 */
#include "DodeDizuSetUserBrushes.h"

#include <QHeaderView>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QVBoxLayout>

#include <cstring>

#include "DodeDizuSystemData.h"
#include "VeskPaintBox.h"
#include "VeskSystemData.h"

namespace {
using FootData = DodeDizuSystemDataSaveDataType;

// The grid's rows; the settings record keeps pier after up-stand.
struct FootBrushRow {
  const char* caption;
  // A pointer to member lets the loading and the storing loop share this one table, so a row
  // cannot be read from one field and written to another.
  TBrushStyle FootData::*field;
};
const FootBrushRow kFootBrushRows[] = {
    {"Back fill brush style", &FootData::BackFillBrushStyle},
    {"Footing brush style", &FootData::FootingBrushStyle},
    {"Pier brush style", &FootData::PierBrushStyle},
    {"Upstand brush style", &FootData::UpStandBrushStyle},
};
constexpr int kFootBrushRowCount = int(std::size(kFootBrushRows));
// pBrushStyles in the header has a fixed size of four; a fifth row needs that array enlarged as
// well.
static_assert(kFootBrushRowCount == 4);

// Indexed by the style's value, so the texts must stand in the order of TBrushStyle.
const char* const kBrushStyleHints[] = {"Solid", "Clear", "Horizontal", "Vertical",
                                        "FDiagonal", "BDiagonal", "Cross", "DiagCross"};
// Catches a missing or extra text, but not two texts in the wrong order.
static_assert(std::size(kBrushStyleHints) == bsDiagCross + 1);

// A style read from a file beyond the eight shows and stores as solid.
TBrushStyle KnownStyle(TBrushStyle style) { return style <= bsDiagCross ? style : bsSolid; }

// A rectangle inset 3 pixels, filled with a black brush of the style.
void DrawPattern(QPainter& painter, const QRect& cell, TBrushStyle style) {
  // A cell of 100 by 20 pixels leaves a box of 94 by 14.
  const QRect box = cell.adjusted(3, 3, -3, -3);
  painter.save();
  painter.setPen(Qt::black);
  painter.setBrush(QBrush(Qt::black, ToQtBrushStyle(style)));
  // An outline one pixel wide reaches one pixel past the rectangle's width and height; drawing 93
  // by 13 therefore fills exactly the box of 94 by 14.
  painter.drawRect(box.adjusted(0, 0, -1, -1));
  painter.restore();
}

QIcon PatternIcon(TBrushStyle style) {
  QPixmap swatch(40, 16);
  swatch.fill(Qt::white);
  QPainter painter(&swatch);
  // DrawPattern insets by 3, so growing the swatch by 2 first leaves a margin of one pixel: 40 by
  // 16 becomes 44 by 20 and the box 38 by 14.
  DrawPattern(painter, swatch.rect().adjusted(-2, -2, 2, 2), style);
  return QIcon(swatch);
}

// Column 1 of the pattern rows drawn with the style being edited.
// The selector goes when its list closes, chosen or not.
class BrushStyleSelector : public QComboBox {
 public:
  using QComboBox::QComboBox;
  // Hiding the box keeps its current item, so brushStyleSelectorFSelect can still read the choice
  // afterwards.
  void hidePopup() override {
    QComboBox::hidePopup();
    hide();
  }
};

class BrushCellDelegate : public QStyledItemDelegate {
 public:
  BrushCellDelegate(const TFormDodeDizuSetUserBrushes* form, QObject* parent)
      : QStyledItemDelegate(parent), p_Form(form) {}
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    // The base draws the background and selection first; the pattern goes on top of them.
    QStyledItemDelegate::paint(painter, option, index);
    // The row bounds also protect the array access below.
    if (index.column() != 1 || index.row() < 0 || index.row() >= kFootBrushRowCount) return;
    DrawPattern(*painter, option.rect, p_Form->pBrushStyles[std::size_t(index.row())]);
  }

 private:
  // Not owned. The style is read at paint time, so a change in pBrushStyles needs only a repaint
  // of the viewport and no item data.
  const TFormDodeDizuSetUserBrushes* p_Form;
};
}  // namespace

TFormDodeDizuSetUserBrushes::TFormDodeDizuSetUserBrushes(QWidget* parent) : TFormVeskSetUserBrushes(parent) {
  setObjectName(QStringLiteral("FormDodeDizuSetUserBrushes"));
  helpKeyword = QStringLiteral("Set_display_colours");
  tsFooting = new QWidget(pcMain);
  pcMain->addTab(tsFooting, QStringLiteral("Footing"));
  auto* page = new QVBoxLayout(tsFooting);
  StringGridF = new QTableWidget(0, 2, tsFooting);
  StringGridF->setObjectName(QStringLiteral("StringGridF"));
  StringGridF->setToolTip(QStringLiteral("Double click to select color..."));
  StringGridF->setEditTriggers(QAbstractItemView::NoEditTriggers);
  StringGridF->horizontalHeader()->hide();
  StringGridF->verticalHeader()->hide();
  StringGridF->verticalHeader()->setDefaultSectionSize(20);
  StringGridF->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  StringGridF->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // The view does not take ownership of a delegate; passing the grid as parent does that.
  StringGridF->setItemDelegate(new BrushCellDelegate(this, StringGridF));
  page->addWidget(StringGridF);
  connect(StringGridF, &QTableWidget::cellDoubleClicked, this,
          [this](int row, int column) { StringGridFDblClickCell(row, column); });

  // A child of the page, not of the grid, so its position is given in the page's coordinates.
  brushStyleSelectorF = new BrushStyleSelector(tsFooting);
  brushStyleSelectorF->setObjectName(QStringLiteral("brushStyleSelectorF"));
  brushStyleSelectorF->setIconSize(QSize(40, 16));
  for (int style = bsSolid; style <= bsDiagCross; ++style) {
    const QString hint = QString::fromLatin1(kBrushStyleHints[style]);
    brushStyleSelectorF->addItem(PatternIcon(TBrushStyle(style)), hint, style);
    // The style serves as the item's index here, which holds because the items are added in enum
    // order from the first style on.
    brushStyleSelectorF->setItemData(style, hint, Qt::ToolTipRole);
  }
  brushStyleSelectorF->hide();
  // activated comes from the user's choice only, so setting the index in StringGridFDblClickCell
  // does not store a style.
  connect(brushStyleSelectorF, &QComboBox::activated, this, [this] { brushStyleSelectorFSelect(); });
}

void TFormDodeDizuSetUserBrushes::SetGridRows() {
  TFormVeskSetUserBrushes::SetGridRows();
  // The rows must exist before items are set, because QTableWidget does not accept an item for a
  // row it lacks.
  StringGridF->setRowCount(kFootBrushRowCount);
}

void TFormDodeDizuSetUserBrushes::SizeGrid() {
  TFormVeskSetUserBrushes::SizeGrid();
  // The tab control asks while the pages are still being built.
  if (StringGridF) SizeColourGrid(StringGridF);
}

void TFormDodeDizuSetUserBrushes::InitialiseControls() {
  TFormVeskSetUserBrushes::InitialiseControls();
  const DodeDizuSystemDataClass* foot = veskSystemData() ? veskSystemData()->footSystemData() : nullptr;
  for (int r = 0; r < kFootBrushRowCount; ++r) {
    StringGridF->setItem(r, 0, new QTableWidgetItem(QString::fromLatin1(kFootBrushRows[r].caption)));
    StringGridF->setItem(r, 1, new QTableWidgetItem);
    TBrushStyle style = bsSolid;
    // Copied bytewise because the field may be unaligned in the save record. Without footing
    // settings the row stays solid.
    if (foot) std::memcpy(&style, &(foot->footData.*(kFootBrushRows[r].field)), sizeof style);
    pBrushStyles[std::size_t(r)] = KnownStyle(style);
  }
  brushStyleSelectorF->hide();
}

// Writes only fields that differ, so OK without a change leaves the settings unmodified. A stored
// style of 12 was loaded as bsSolid, so it differs and is replaced even when the user picked
// nothing.
void TFormDodeDizuSetUserBrushes::StoreBrushes() {
  DodeDizuSystemDataClass* foot = veskSystemData() ? veskSystemData()->footSystemData() : nullptr;
  if (!foot) return;
  bool changed = false;
  for (int r = 0; r < kFootBrushRowCount; ++r) {
    TBrushStyle* field = &(foot->footData.*(kFootBrushRows[r].field));
    TBrushStyle stored;
    std::memcpy(&stored, field, sizeof stored);
    const TBrushStyle chosen = pBrushStyles[std::size_t(r)];
    if (stored == chosen) continue;
    std::memcpy(field, &chosen, sizeof chosen);
    changed = true;
  }
  if (changed) foot->SetModified();
}

void TFormDodeDizuSetUserBrushes::StringGridFDblClickCell(int row, int column) {
  if (column != 1 || row < 0 || row >= kFootBrushRowCount) return;
  // brushStyleSelectorFSelect takes its row from the current cell, so this must be set before the
  // list opens.
  StringGridF->setCurrentCell(row, column);
  const QRect cell = StringGridF->visualRect(StringGridF->model()->index(row, column));
  const QPoint at = StringGridF->viewport()->mapTo(tsFooting, cell.topLeft());
  // Starts 3 pixels into column 1: with column 0 at 150 and the grid at x 9 that is 162. A column
  // of 100 gives a width of 94, one of 50 the minimum of 60.
  brushStyleSelectorF->setGeometry(StringGridF->columnWidth(0) + StringGridF->x() + 3, at.y(),
                                   std::max(60, StringGridF->columnWidth(1) - 6),
                                   brushStyleSelectorF->sizeHint().height());
  brushStyleSelectorF->setCurrentIndex(brushStyleSelectorF->findData(int(pBrushStyles[std::size_t(row)])));
  brushStyleSelectorF->show();
  brushStyleSelectorF->raise();
  // Dropped down once the double click's last button release is through,
  // which would otherwise close the list at once.
  QTimer::singleShot(0, brushStyleSelectorF, [selector = brushStyleSelectorF] {
    // The selector may have been hidden again before the event loop gets here.
    if (selector->isVisible()) selector->showPopup();
  });
}

void TFormDodeDizuSetUserBrushes::brushStyleSelectorFSelect() {
  const int row = StringGridF->currentRow();
  brushStyleSelectorF->hide();
  if (row < 0 || row >= kFootBrushRowCount) return;
  const QVariant style = brushStyleSelectorF->currentData();
  if (!style.isValid()) return;
  pBrushStyles[std::size_t(row)] = KnownStyle(TBrushStyle(style.toInt()));
  // No item changed, so the view would not repaint by itself.
  StringGridF->viewport()->update();
}

void TFormDodeDizuSetUserBrushes::showEvent(QShowEvent* event) {
  TFormVeskSetUserBrushes::showEvent(event);
  // Comes after the base's handling, so the Footing page is in front whenever the form is shown.
  pcMain->setCurrentWidget(tsFooting);
}
