#include "ZuriRuvozSelectRecentJob.h"

#include <QHeaderView>
#include <QVBoxLayout>

#include "VeskJob.h"
#include "VeskRecentFiles.h"
#include "VeskSystemData.h"

TFormZuriRuvozSelectRecentJob::TFormZuriRuvozSelectRecentJob(QWidget* parent) : TFormVeskBaseEditor(parent) {
  setWindowTitle(QStringLiteral("Select recent job"));
  helpKeyword = QStringLiteral("CS_Open-Recent-Project");
  auto* layout = new QVBoxLayout(PanelMain);
  grid = new QTableWidget(0, 2, PanelMain);
  grid->setHorizontalHeaderLabels({QString(), QStringLiteral("Recent jobs")});
  grid->verticalHeader()->hide();
  grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid->setSelectionBehavior(QAbstractItemView::SelectRows);
  grid->setSelectionMode(QAbstractItemView::SingleSelection);
  grid->setColumnWidth(0, 20);
  grid->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
  layout->addWidget(grid);
  connect(grid, &QTableWidget::cellDoubleClicked, this, [this] { ActionOKExecute(); });
  resize(520, 300);
}

void TFormZuriRuvozSelectRecentJob::InitialiseControls() {
  TFormVeskBaseEditor::InitialiseControls();
  selectionIndex = 1;
  const int n = veskSystemData() ? veskSystemData()->numberOfLastFiles() : 0;
  grid->setRowCount(n);
  for (int i = 1; i <= n; ++i) {
    const VeskFileDataClass* f = veskSystemData()->GetLastFile(i);
    grid->setItem(i - 1, 0, new QTableWidgetItem(QString::number(i)));
    grid->setItem(i - 1, 1, new QTableWidgetItem(f->lastDataPath() + f->lastFileName() + VeskJobClass::Extension()));
  }
  if (n > 0) grid->selectRow(0);
  btnOK->setEnabled(n > 0);
}

void TFormZuriRuvozSelectRecentJob::ActionOKExecute() {
  const auto rows = grid->selectionModel()->selectedRows();
  if (rows.isEmpty()) return;
  selectionIndex = rows.first().row() + 1;
  TFormVeskBaseEditor::ActionOKExecute();
}
