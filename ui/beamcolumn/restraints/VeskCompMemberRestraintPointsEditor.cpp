#include "VeskCompMemberRestraintPointsEditor.h"

#include <QComboBox>
#include <QCursor>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QVBoxLayout>

#include "VeskCompMember.h"
#include "VeskMarkNames.h"
#include "VeskMessageDialogs.h"
#include "VeskSystemData.h"

TFrameVeskCompMemberRestraintPointsEditor::TFrameVeskCompMemberRestraintPointsEditor(QWidget* parent)
    : TFrameVeskBaseEmptyEditor(parent) {
  helpKeyword = QStringLiteral("Restraints");
  auto* l = new QVBoxLayout(this);
  l->setContentsMargins(0, 0, 0, 0);
  StringGrid = new QTableWidget(this);
  StringGrid->setObjectName(QStringLiteral("StringGrid"));
  StringGrid->verticalHeader()->hide();
  StringGrid->setSelectionMode(QAbstractItemView::SingleSelection);
  StringGrid->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                              QAbstractItemView::AnyKeyPressed);
  l->addWidget(StringGrid);
  auto* buttons = new QHBoxLayout;
  btnAdd = new QPushButton(QStringLiteral("&Add"), this);
  btnCopy = new QPushButton(QStringLiteral("Co&py"), this);
  btnDelete = new QPushButton(QStringLiteral("&Delete"), this);
  btnInsert = new QPushButton(QStringLiteral("&Insert"), this);
  btnClear = new QPushButton(QStringLiteral("C&lear"), this);
  for (QPushButton* b : {btnAdd, btnCopy, btnDelete, btnInsert, btnClear}) buttons->addWidget(b);
  l->addLayout(buttons);
  pmClear = new QMenu(this);
  pmClear->addAction(QStringLiteral("Clear top "), this, [this] { ClearPoints(rules.listIndex); });
  pmClear->addAction(QStringLiteral("Clear bottom "), this, [this] { ClearPoints(rules.listIndex + 4); });
  pmClear->addAction(QStringLiteral("Clear all "), this, [this] { ClearPoints(rules.listIndex == 1 ? 15 : 26); });
  p_Refill.setSingleShot(true);
  p_Refill.setInterval(100);
  connect(&p_Refill, &QTimer::timeout, this, [this] { FillRows(); });
  connect(btnAdd, &QPushButton::clicked, this, [this] { AddPoint(); });
  connect(btnCopy, &QPushButton::clicked, this, [this] { CopyPoint(); });
  connect(btnDelete, &QPushButton::clicked, this, [this] { DeletePoint(); });
  connect(btnInsert, &QPushButton::clicked, this, [this] { InsertPoint(); });
  connect(btnClear, &QPushButton::clicked, this, [this] {
    if (rules.hasTypes()) pmClear->popup(QCursor::pos());
    else ClearPoints(rules.listIndex);
  });
  connect(StringGrid, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
    if (!p_Filling && item->column() == pc_Distance) EnterDistance(item->row() + 1, item->text());
  });
  connect(StringGrid, &QTableWidget::currentCellChanged, this, [this](int row) {
    if (p_Filling) return;
    if (VeskCompMemberRestraintClass* p = rules.point(row + 1)) {
      rules.SelectOnly(p);
      if (onRefreshDrawing) onRefreshDrawing();
    }
    UpdateButtons();
  });
}

VeskCompMemberRestraintClass* TFrameVeskCompMemberRestraintPointsEditor::currentPoint() const {
  return rules.point(StringGrid->currentRow() + 1);
}

void TFrameVeskCompMemberRestraintPointsEditor::RefreshControls() {
  TFrameVeskBaseEmptyEditor::RefreshControls();
  rules.validEntry = true;
  const bool types = rules.hasTypes();
  StringGrid->setColumnCount(types ? 5 : 3);
  QStringList headings{QString(), QStringLiteral("Distance (mm)"), QStringLiteral("Source")};
  if (types) headings << QStringLiteral("Type top") << QStringLiteral("Type bottom");
  StringGrid->setHorizontalHeaderLabels(headings);
  StringGrid->setColumnWidth(pc_Number, 20);
  StringGrid->setColumnWidth(pc_Source, 75);
  if (types) {
    StringGrid->setColumnWidth(pc_TypeTop, 100);
    StringGrid->setColumnWidth(pc_TypeBottom, 100);
  }
  FillRows();
  MuteChangeEvents = false;
}

void TFrameVeskCompMemberRestraintPointsEditor::FillRows() {
  p_Filling = true;
  StringGrid->clearContents();
  const int n = rules.count();
  StringGrid->setRowCount(std::max(1, n));
  int current = 0;
  for (int i = 1; i <= n; ++i) {
    WriteRow(i - 1, rules.point(i));
    if (rules.point(i) == p_LastEdited) current = i - 1;
  }
  if (n == 0)
    for (int c = 0; c < StringGrid->columnCount(); ++c) {
      auto* item = new QTableWidgetItem;
      item->setFlags(Qt::ItemIsEnabled);
      StringGrid->setItem(0, c, item);
    }
  StringGrid->setCurrentCell(current, pc_Distance);
  p_Filling = false;
  FitColumns();
  UpdateButtons();
}

void TFrameVeskCompMemberRestraintPointsEditor::WriteRow(int row, VeskCompMemberRestraintClass* point) {
  const QColor fixed = palette().color(QPalette::Button);
  auto cell = [&](int column, const QString& text, bool editable) {
    auto* item = new QTableWidgetItem(text);
    item->setFlags(editable ? Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable
                            : Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    if (!editable && column > pc_Number) item->setBackground(fixed);
    item->setTextAlignment(column == pc_Distance ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignCenter);
    StringGrid->setItem(row, column, item);
  };
  cell(pc_Number, QString::number(row + 1), false);
  cell(pc_Distance, CompRestraintPointsRules::distanceText(*point), !point->atPointLoad());
  cell(pc_Source, CompRestraintPointsRules::sourceText(*point), false);
  if (!rules.hasTypes()) return;
  for (int column : {int(pc_TypeTop), int(pc_TypeBottom)}) {
    auto* box = new QComboBox(StringGrid);
    box->addItems(CompRestraintPointsRules::typeNames());
    box->setMaxVisibleItems(8);
    const bool top = column == pc_TypeTop;
    box->setCurrentIndex(int(top ? point->topType() : point->bottomType()));
    connect(box, &QComboBox::activated, this, [this, point, top](int index) {
      rules.SetType(point, top, MemberRestraintTypeSet(index));
      if (onRefreshDrawing) onRefreshDrawing();
    });
    StringGrid->setCellWidget(row, column, box);
  }
}

void TFrameVeskCompMemberRestraintPointsEditor::FitColumns() {
  int others = 0;
  for (int c = 0; c < StringGrid->columnCount(); ++c)
    if (c != pc_Distance) others += StringGrid->columnWidth(c);
  StringGrid->setColumnWidth(pc_Distance, std::max(60, StringGrid->viewport()->width() - others));
}

void TFrameVeskCompMemberRestraintPointsEditor::resizeEvent(QResizeEvent* event) {
  TFrameVeskBaseEmptyEditor::resizeEvent(event);
  FitColumns();
}

void TFrameVeskCompMemberRestraintPointsEditor::UpdateButtons() {
  VeskCompMemberRestraintClass* p = currentPoint();
  btnAdd->setEnabled(rules.canAdd());
  btnCopy->setEnabled(rules.canCopy(p));
  btnInsert->setEnabled(rules.canInsert(p));
  btnDelete->setEnabled(rules.canDelete(p));
}

void TFrameVeskCompMemberRestraintPointsEditor::RefreshSelection() {
  for (int i = 1; i <= rules.count(); ++i)
    if (rules.point(i)->selected()) {
      p_Filling = true;
      StringGrid->setCurrentCell(i - 1, pc_Distance);
      p_Filling = false;
      break;
    }
  UpdateButtons();
}

void TFrameVeskCompMemberRestraintPointsEditor::Changed() {
  FillRows();
  if (onRefreshDrawing) onRefreshDrawing();
}

void TFrameVeskCompMemberRestraintPointsEditor::EditNewDistance(VeskCompMemberRestraintClass* point) {
  p_LastEdited = point;
  Changed();
  if (rules.validEntry) return;
  const int row = rules.rowOf(point) - 1;
  StringGrid->setFocus();
  StringGrid->setCurrentCell(row, pc_Distance);
  StringGrid->editItem(StringGrid->item(row, pc_Distance));
}

void TFrameVeskCompMemberRestraintPointsEditor::AddPoint() {
  if (VeskCompMemberRestraintClass* p = rules.Add()) EditNewDistance(p);
}

void TFrameVeskCompMemberRestraintPointsEditor::CopyPoint() {
  if (VeskCompMemberRestraintClass* p = rules.Copy(currentPoint())) EditNewDistance(p);
}

void TFrameVeskCompMemberRestraintPointsEditor::InsertPoint() {
  QString message;
  VeskCompMemberRestraintClass* p = rules.Insert(currentPoint(), message);
  if (!p) {
    if (!message.isEmpty()) ShowMessageNoDimmer(message, helpKeyword);
    return;
  }
  EditNewDistance(p);
}

void TFrameVeskCompMemberRestraintPointsEditor::DeletePoint() {
  VeskCompMemberRestraintClass* p = currentPoint();
  if (!rules.canDelete(p)) return;
  if (veskSystemData() && veskSystemData()->systemData.ConfirmToDelete &&
      MessageDialog(ConfirmDeleteQuestion(QStringLiteral("the selected restraint?")), VeskMsgDlgType::mtConfirmation,
                    mbYes | mbNo) != mrYes)
    return;
  if (p == p_LastEdited) p_LastEdited = nullptr;
  rules.Delete(p);
  Changed();
}

void TFrameVeskCompMemberRestraintPointsEditor::ClearPoints(int code) {
  p_LastEdited = nullptr;
  rules.Clear(code);
  Changed();
}

void TFrameVeskCompMemberRestraintPointsEditor::EnterDistance(int row, const QString& text) {
  VeskCompMemberRestraintClass* p = rules.point(row);
  if (!p) return;
  QString message;
  if (rules.CommitDistance(p, text, message)) {
    p_LastEdited = p;
    if (onRefreshDrawing) onRefreshDrawing();
    p_Refill.start();
    UpdateButtons();
    return;
  }
  // The member keeps its last valid distance; the cell shows it again and
  // opens for another try.
  rules.validEntry = true;
  if (!message.isEmpty() && !ignoreValidate) ShowMessageNoDimmer(message, helpKeyword);
  p_Filling = true;
  if (QTableWidgetItem* item = StringGrid->item(row - 1, pc_Distance))
    item->setText(CompRestraintPointsRules::distanceText(*p));
  p_Filling = false;
  StringGrid->setCurrentCell(row - 1, pc_Distance);
  UpdateButtons();
}
