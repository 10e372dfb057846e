/*
 * Lists the library's border forms of one orientation and passes each tick on to its page. The
 * owner sets pagePortrait and library, then InitialiseControls collects the pages, remembers their
 * opening state and fills the grid. Grid rows, p_Pages and p_Opening share one index, so they must
 * be rebuilt together and the grid must not be sorted. The pages are not owned and have to outlive
 * their use here.
 */
#include "VeskApplyAsBorderEditor.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QVBoxLayout>

#include "VeskFormPages.h"

namespace {
// The text columns stand before bcApply because the fill loop runs up to it; bcCount is the number
// of columns.
enum BorderColumn { bcNumber, bcName, bcPaper, bcSize, bcApply, bcCount };
}  // namespace

QString BorderFormSizeText(const IVeskFormPage& page, bool portrait) {
  // A portrait page 210 wide and 297 high gives "297 x 210", and so does a landscape page 297 wide
  // and 210 high.
  const int first = portrait ? page.pageHeight() : page.pageWidth();
  const int second = portrait ? page.pageWidth() : page.pageHeight();
  return QString::number(first) + QStringLiteral(" x ") + QString::number(second);
}

TFormVeskApplyAsBorderEditor::TFormVeskApplyAsBorderEditor(QWidget* parent) : TFormVeskBaseEditor(parent) {
  setWindowTitle(QStringLiteral("Apply As Border editor"));
  auto* layout = new QVBoxLayout(PanelMain);
  StringGrid = new QTableWidget(1, bcCount, PanelMain);
  StringGrid->setHorizontalHeaderLabels({QString(), QStringLiteral("Form name"), QStringLiteral("Paper size"),
                                         QStringLiteral("Height x Width (mm)"), QStringLiteral("Apply")});
  StringGrid->verticalHeader()->hide();
  StringGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
  StringGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  QHeaderView* header = StringGrid->horizontalHeader();
  header->setDefaultAlignment(Qt::AlignCenter);
  // Zero marks the name column, which gets no fixed width and stretches over the space left.
  const int widths[bcCount] = {20, 0, 120, 140, 50};
  for (int c = 0; c < bcCount; ++c)
    if (widths[c] > 0) StringGrid->setColumnWidth(c, widths[c]);
  header->setSectionResizeMode(bcName, QHeaderView::Stretch);
  layout->addWidget(StringGrid);
  auto* buttons = new QHBoxLayout;
  btnSelectAll = new QPushButton(QStringLiteral("Select all"), PanelMain);
  btnUnselectAll = new QPushButton(QStringLiteral("Unselect all"), PanelMain);
  for (QPushButton* b : {btnSelectAll, btnUnselectAll}) {
    // Otherwise Enter in the dialog could press one of these buttons.
    b->setAutoDefault(false);
    buttons->addWidget(b);
  }
  buttons->addStretch(1);
  layout->addLayout(buttons);
  connect(btnSelectAll, &QPushButton::clicked, this, [this] { SetAll(true); });
  connect(btnUnselectAll, &QPushButton::clicked, this, [this] { SetAll(false); });
  connect(StringGrid, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
    const int row = item->row();
    // The row check matters because an empty list still shows one row with no page behind it.
    if (p_Filling || item->column() != bcApply || row < 0 || row >= int(p_Pages.size())) return;
    p_Pages[std::size_t(row)]->setApplyAsBorder(item->checkState() == Qt::Checked);
  });
  resize(640, 320);
}

void TFormVeskApplyAsBorderEditor::InitialiseControls() {
  TFormVeskBaseEditor::InitialiseControls();
  setWindowTitle(pagePortrait ? QStringLiteral("Apply As Portrait Border editor")
                              : QStringLiteral("Apply As Landscape Border editor"));
  p_Pages.clear();
  p_Opening.clear();
  // Form pages are numbered from 1. Without a library the loop ends at once and the lists stay
  // empty.
  for (int i = 1; library && i <= library->numberOfFormPages(); ++i) {
    IVeskFormPage* page = library->GetFormPage(i);
    if (page && page->useAsBorder() && page->pagePortrait() == pagePortrait) {
      p_Pages.push_back(page);
      p_Opening.push_back(page->applyAsBorder());
    }
  }
  // Keeps the itemChanged handler from writing to the pages while their own values are being put
  // into the grid.
  p_Filling = true;
  StringGrid->clearContents();
  StringGrid->setRowCount(std::max<int>(1, int(p_Pages.size())));
  const bool numbered = library && library->numberOfFormPages() > 0;
  for (int r = 0; r < int(p_Pages.size()); ++r) {
    const IVeskFormPage& page = *p_Pages[std::size_t(r)];
    // The number counts the listed rows, not the library: if pages 3 and 5 qualify, they show as 1
    // and 2.
    const QString cells[] = {numbered ? QString::number(r + 1) : QString(), page.pageName(), page.paperSize(),
                             BorderFormSizeText(page, pagePortrait)};
    for (int c = 0; c < bcApply; ++c) StringGrid->setItem(r, c, new QTableWidgetItem(cells[c]));
    auto* apply = new QTableWidgetItem;
    apply->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
    apply->setCheckState(page.applyAsBorder() ? Qt::Checked : Qt::Unchecked);
    StringGrid->setItem(r, bcApply, apply);
  }
  p_Filling = false;
}

void TFormVeskApplyAsBorderEditor::SetAll(bool apply) {
  // Changing the tick raises itemChanged, and that handler writes to the page, so nothing is
  // stored here directly.
  for (int r = 0; r < int(p_Pages.size()); ++r)
    if (QTableWidgetItem* item = StringGrid->item(r, bcApply)) item->setCheckState(apply ? Qt::Checked : Qt::Unchecked);
}

void TFormVeskApplyAsBorderEditor::UndoUnconfirmedChanges() {
  TFormVeskBaseEditor::UndoUnconfirmedChanges();
  // Any result other than Accepted restores the state from the last InitialiseControls: a page
  // that opened ticked and was unticked is ticked again.
  if (result() == QDialog::Accepted) return;
  for (std::size_t i = 0; i < p_Pages.size(); ++i) p_Pages[i]->setApplyAsBorder(p_Opening[i]);
}
