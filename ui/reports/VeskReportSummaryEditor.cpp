#include "VeskReportSummaryEditor.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QResizeEvent>
#include <QStyledItemDelegate>
#include <QTreeWidget>
#include <QVariant>
#include <QVBoxLayout>
#include <algorithm>

#include "VeskReportSelection.h"
#include "VeskReportSummary.h"

namespace {

constexpr int kObjectColumn = 0;
constexpr int kTitleColumn = 1;
constexpr int kPageColumn = 2;
constexpr int kObjectWidth = 45;
constexpr int kPageWidth = 100;
constexpr int kObjectRole = Qt::UserRole + 1;

// The object a row stands for, kept in its object column.
VeskObjectClass* ObjectOf(const QVariant& value) { return reinterpret_cast<VeskObjectClass*>(value.value<quintptr>()); }

// Titles of every row and page strings of entry rows can be edited.
class SummaryCellDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                        const QModelIndex& index) const override {
    if (index.column() == kTitleColumn) return QStyledItemDelegate::createEditor(parent, option, index);
    const VeskObjectClass* object = ObjectOf(index.siblingAtColumn(kObjectColumn).data(kObjectRole));
    if (index.column() == kPageColumn && dynamic_cast<const VeskReportSummaryItemClass*>(object))
      return QStyledItemDelegate::createEditor(parent, option, index);
    return nullptr;
  }
};

bool ShowsNoItems(ReportTypeSet type) { return (type >= rt_STD && type <= rt_ReportContents) || type == rt_None; }

QString TitleOf(const VeskObjectClass* object) {
  if (auto* a = dynamic_cast<const VeskReportApplicationSummaryClass*>(object)) return a->title();
  if (auto* g = dynamic_cast<const VeskReportSummaryGroupClass*>(object)) return g->title();
  if (auto* i = dynamic_cast<const VeskReportSummaryItemClass*>(object)) return i->title();
  return QString();
}

void SetTitleOf(VeskObjectClass* object, const QString& title) {
  if (auto* a = dynamic_cast<VeskReportApplicationSummaryClass*>(object)) a->setTitle(title);
  if (auto* g = dynamic_cast<VeskReportSummaryGroupClass*>(object)) g->setTitle(title);
  if (auto* i = dynamic_cast<VeskReportSummaryItemClass*>(object)) i->setTitle(title);
}

}  // namespace

TFormVeskReportSummaryEditor::TFormVeskReportSummaryEditor(QWidget* parent) : TFormVeskBaseEmptyEditor(parent) {
  setWindowTitle(QStringLiteral("Report summary editor"));
  auto* layout = new QVBoxLayout(this);
  auto* buttons = new QHBoxLayout();
  auto* collapse = new QPushButton(QStringLiteral("Collapse all"), this);
  auto* expand = new QPushButton(QStringLiteral("Expand all"), this);
  buttons->addWidget(collapse);
  buttons->addWidget(expand);
  buttons->addStretch();
  layout->addLayout(buttons);
  p_Tree = new QTreeWidget(this);
  p_Tree->setColumnCount(3);
  p_Tree->setHeaderLabels({QString(), QStringLiteral("Title"), QStringLiteral("Page string")});
  p_Tree->headerItem()->setTextAlignment(kTitleColumn, Qt::AlignCenter);
  p_Tree->headerItem()->setTextAlignment(kPageColumn, Qt::AlignCenter);
  p_Tree->header()->setStretchLastSection(false);
  p_Tree->setItemDelegate(new SummaryCellDelegate(p_Tree));
  p_Tree->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                          QAbstractItemView::SelectedClicked);
  layout->addWidget(p_Tree);
  auto* ok = new QPushButton(QStringLiteral("OK"), this);
  auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
  auto* bottom = new QHBoxLayout();
  bottom->addStretch();
  bottom->addWidget(ok);
  bottom->addWidget(cancel);
  layout->addLayout(bottom);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(collapse, &QPushButton::clicked, this, [this] {
    p_Tree->collapseAll();
    FitTitleColumn();
  });
  connect(expand, &QPushButton::clicked, this, [this] {
    p_Tree->expandAll();
    FitTitleColumn();
  });
  connect(p_Tree, &QTreeWidget::itemChanged, this, &TFormVeskReportSummaryEditor::CellChanged);
  resize(560, 420);
}

TFormVeskReportSummaryEditor::~TFormVeskReportSummaryEditor() = default;

void TFormVeskReportSummaryEditor::SetSummary(VeskReportSummaryClass* summary, VeskReportSelectClass* reportSelect) {
  p_Summary = summary;
  p_ReportSelect = reportSelect;
  KeepTexts();
  ShowSummaryTree();
}

VeskObjectClass* TFormVeskReportSummaryEditor::RowObject(const QTreeWidgetItem* row) const {
  return row ? ObjectOf(row->data(kObjectColumn, kObjectRole)) : nullptr;
}

void TFormVeskReportSummaryEditor::KeepTexts() {
  p_Kept.clear();
  if (!p_Summary) return;
  for (int a = 1; a <= p_Summary->numberOfApplicationSummaryGroups(); ++a) {
    VeskReportApplicationSummaryClass* app = p_Summary->GetApplicationSummary(a);
    p_Kept.append({app, app->title(), QString()});
    for (int g = 1; g <= app->numberOfSummaryGroups(); ++g) {
      VeskReportSummaryGroupClass* group = app->GetSummaryGroup(g);
      p_Kept.append({group, group->title(), QString()});
      for (int i = 1; i <= group->numberOfSummaryItems(); ++i) {
        VeskReportSummaryItemClass* item = group->GetSummaryItem(i);
        p_Kept.append({item, item->title(), item->pageString()});
      }
    }
  }
}

void TFormVeskReportSummaryEditor::RestoreTexts() {
  for (const KeptTexts& k : p_Kept) {
    SetTitleOf(k.object, k.title);
    if (auto* item = dynamic_cast<VeskReportSummaryItemClass*>(k.object)) item->setPageString(k.pageString);
  }
}

void TFormVeskReportSummaryEditor::ShowSummaryTree() {
  p_Filling = true;
  p_Tree->clear();
  if (p_Summary && p_ReportSelect) {
    p_ReportSelect->UpdateReportItemList();
    QList<const VeskReportApplicationSummaryClass*> shown;
    auto addRow = [this](QTreeWidgetItem* parent, VeskObjectClass* object, const QString& page, bool entry) {
      auto* row = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(p_Tree);
      row->setData(kObjectColumn, kObjectRole, QVariant::fromValue(quintptr(object)));
      row->setText(kTitleColumn, TitleOf(object));
      row->setText(kPageColumn, page);
      row->setBackground(kPageColumn, entry ? QBrush(Qt::white) : QBrush(Qt::lightGray));
      row->setFlags(row->flags() | Qt::ItemIsEditable);
      return row;
    };
    for (int i = 1; i <= p_ReportSelect->numberOfReportSummaryItems(); ++i) {
      const ReportTypeSet type = p_ReportSelect->GetReportSummaryItem(i)->reportType();
      VeskReportApplicationSummaryClass* app = p_Summary->FindApplicationSummaryGroup(type);
      if (!app || shown.contains(app)) continue;
      shown.append(app);
      QTreeWidgetItem* appRow = addRow(nullptr, app, QString(), false);
      for (int g = 1; g <= app->numberOfSummaryGroups(); ++g) {
        VeskReportSummaryGroupClass* group = app->GetSummaryGroup(g);
        QTreeWidgetItem* groupRow = addRow(appRow, group, QString(), false);
        if (ShowsNoItems(type)) continue;
        for (int k = 1; k <= group->numberOfSummaryItems(); ++k) {
          VeskReportSummaryItemClass* item = group->GetSummaryItem(k);
          addRow(groupRow, item, item->pageString(), true);
        }
      }
    }
    p_Tree->expandAll();
  }
  p_Filling = false;
  FitTitleColumn();
}

void TFormVeskReportSummaryEditor::FitTitleColumn() {
  p_Tree->setColumnWidth(kObjectColumn, kObjectWidth);
  p_Tree->setColumnWidth(kPageColumn, kPageWidth);
  const int rest = p_Tree->viewport()->width() - kObjectWidth - kPageWidth;
  p_Tree->setColumnWidth(kTitleColumn, std::max(rest, 60));
}

void TFormVeskReportSummaryEditor::CellChanged(QTreeWidgetItem* row, int column) {
  if (p_Filling) return;
  VeskObjectClass* object = RowObject(row);
  if (!object) return;
  if (column == kTitleColumn) {
    SetTitleOf(object, row->text(kTitleColumn));
  } else if (column == kPageColumn) {
    if (auto* item = dynamic_cast<VeskReportSummaryItemClass*>(object)) item->setPageString(row->text(kPageColumn));
  }
}

void TFormVeskReportSummaryEditor::done(int result) {
  if (result == QDialog::Accepted) {
    if (p_Summary && p_ReportSelect) p_Summary->UpdateReportSelect(p_ReportSelect);
    if (onSummaryEdited) onSummaryEdited();
  } else {
    // Cancel leaves the summary as it was when the window opened.
    RestoreTexts();
  }
  TFormVeskBaseEmptyEditor::done(result);
}

void TFormVeskReportSummaryEditor::showEvent(QShowEvent* event) {
  TFormVeskBaseEmptyEditor::showEvent(event);
  FitTitleColumn();
}

void TFormVeskReportSummaryEditor::resizeEvent(QResizeEvent* event) {
  TFormVeskBaseEmptyEditor::resizeEvent(event);
  FitTitleColumn();
}
