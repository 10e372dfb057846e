/*
 * Fills a two-column table with failure modes and their codes, and sorts it on request.
 * InitialiseControls takes the kinds from CompActionKeyRows, writes one row for each and ends with
 * a sort by code. The two context menu actions lead to the same SortBy, so the direction is held
 * in one place, sortOrder.
 */
#include "VeskCompMemberActionKeyViewer.h"

#include <QAction>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QVBoxLayout>

#include "ActionTypeTexts.h"

// Walks the enum by value from at_Axial to at_Hole, both included, so the list depends on the
// order of ActionTypeSet: a kind added between those two appears here unless it is excluded as
// well.
QList<ActionTypeSet> CompActionKeyRows() {
  QList<ActionTypeSet> rows;
  for (int t = at_Axial; t <= at_Hole; ++t)
    if (t != at_JntShear && t != at_Section) rows.append(ActionTypeSet(t));
  return rows;
}

TFormVeskCompMemberActionKeyViewer::TFormVeskCompMemberActionKeyViewer(QWidget* parent)
    : TFormVeskBaseEmptyEditor(parent) {
  setObjectName(QStringLiteral("FormVeskCompMemberActionKeyViewer"));
  setWindowTitle(QStringLiteral("Member action key viewer"));
  helpKeyword = QStringLiteral("Action_Key");
  auto* layout = new QVBoxLayout(this);
  sgMain = new QTableWidget(0, 2, this);
  sgMain->setObjectName(QStringLiteral("sgMain"));
  sgMain->setHorizontalHeaderLabels({QStringLiteral("Failure mode"), QStringLiteral("Code")});
  sgMain->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
  sgMain->verticalHeader()->hide();
  sgMain->setEditTriggers(QAbstractItemView::NoEditTriggers);
  sgMain->setSelectionMode(QAbstractItemView::NoSelection);
  // With this policy Qt builds the context menu from the actions added to the table, so no menu
  // object is needed.
  sgMain->setContextMenuPolicy(Qt::ActionsContextMenu);
  auto* byMode = new QAction(QStringLiteral("Sort by failure mode"), sgMain);
  auto* byCode = new QAction(QStringLiteral("Sort by code"), sgMain);
  connect(byMode, &QAction::triggered, this, [this] { SortBy(0); });
  connect(byCode, &QAction::triggered, this, [this] { SortBy(1); });
  sgMain->addAction(byMode);
  sgMain->addAction(byCode);
  layout->addWidget(sgMain, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  btnClose = new QPushButton(QStringLiteral("Close"), this);
  btnHelp = new QPushButton(QStringLiteral("Help"), this);
  connect(btnClose, &QPushButton::clicked, this, [this] { done(QDialog::Accepted); });
  connect(btnHelp, &QPushButton::clicked, this, [this] { OpenEditorHelp(helpKeyword); });
  buttons->addWidget(btnClose);
  buttons->addWidget(btnHelp);
  layout->addLayout(buttons);
  resize(320, 480);
}

void TFormVeskCompMemberActionKeyViewer::InitialiseControls() {
  TFormVeskBaseEmptyEditor::InitialiseControls();
  const QList<ActionTypeSet> rows = CompActionKeyRows();
  sgMain->setRowCount(int(rows.size()));
  // Automatic sorting is not switched on, so rows stay where they are put until SortBy runs;
  // otherwise a row could move between its two setItem calls.
  for (int r = 0; r < rows.size(); ++r) {
    sgMain->setItem(r, 0, new QTableWidgetItem(ActionTypeName(rows[r])));
    auto* code = new QTableWidgetItem(QString(ActionTypeLetter(rows[r])));
    code->setTextAlignment(Qt::AlignCenter);
    sgMain->setItem(r, 1, code);
  }
  SortBy(1);
}

void TFormVeskCompMemberActionKeyViewer::SortBy(int column) { sgMain->sortItems(column, sortOrder); }

void TFormVeskCompMemberActionKeyViewer::resizeEvent(QResizeEvent* event) {
  TFormVeskBaseEmptyEditor::resizeEvent(event);
  sgMain->setColumnWidth(0, 150);
  // The code column takes what the first leaves, but at least 20: a viewport of 320 gives 170, one
  // of 160 gives 20 instead of 10.
  sgMain->setColumnWidth(1, std::max(20, sgMain->viewport()->width() - 150));
}
