#include "VeskBracingWallEdgePointsEditor.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QVBoxLayout>

#include "VeskBracingWallEdge.h"
#include "VeskCellGrid.h"
#include "VeskMessageDialogs.h"
#include "VeskSystemData.h"
#include "VeskWallEdgeRules.h"
#include "VeskWallPoint.h"

TFormVeskBracingWallEdgePointsEditor::TFormVeskBracingWallEdgePointsEditor(QWidget* parent)
    : TFormVeskBaseEditor(parent) {
  // Cancel takes no focus: a field it would leave tells nothing.
  btnCancel->setFocusPolicy(Qt::NoFocus);
  setObjectName(QStringLiteral("FormVeskBracingWallEdgePointsEditor"));
  setWindowTitle(QStringLiteral("Wall edge points editor"));
  helpKeyword = QStringLiteral("Wall_Edge_Points_Editor");
  auto* v = new QVBoxLayout(PanelMain);
  sgPoints = new TVeskCellGrid(PanelMain);
  sgPoints->setObjectName(QStringLiteral("sgPoints"));
  sgPoints->SetColumns(3);
  sgPoints->SetNumbered(true);
  sgPoints->SetColumnWidthPx(0, 40);
  v->addWidget(sgPoints, 1);
  auto* buttons = new QHBoxLayout;
  btnAdd = new QPushButton(QStringLiteral("&Add"), PanelMain);
  btnCopy = new QPushButton(QStringLiteral("Co&py"), PanelMain);
  btnDelete = new QPushButton(QStringLiteral("&Delete"), PanelMain);
  btnSort = new QPushButton(QStringLiteral("Sort"), PanelMain);
  for (QPushButton* b : {btnAdd, btnCopy, btnDelete, btnSort}) {
    b->setAutoDefault(false);
    buttons->addWidget(b);
  }
  buttons->addStretch(1);
  v->addLayout(buttons);
  connect(btnAdd, &QPushButton::clicked, this, [this] { Add(); });
  connect(btnCopy, &QPushButton::clicked, this, [this] { Copy(); });
  connect(btnDelete, &QPushButton::clicked, this, [this] { Delete(); });
  connect(btnSort, &QPushButton::clicked, this, [this] { Sort(); });
  sgPoints->SetCellCheck([this](const TVeskCellEdit& e) { return CellEdited(e); });
  connect(sgPoints, &QTableWidget::currentCellChanged, this, [this] { EnableButtons(); });
  resize(420, 360);
}

TFormVeskBracingWallEdgePointsEditor::~TFormVeskBracingWallEdgePointsEditor() = default;

void TFormVeskBracingWallEdgePointsEditor::InitialiseControls() {
  TFormVeskBaseEditor::InitialiseControls();
  // The edge itself, so that Cancel also takes back what Add, Copy, Delete
  // and the cells did to it.
  p_Snapshot = std::make_unique<VeskWallEdgeSnapshot>(p_Edge);
  sgPoints->SetMessageSettings(nullptr, helpKeyword);
  if (p_Edge) p_Edge->SortPoints();
  sgPoints->SetHeading(1, QStringLiteral("Position X (mm)"));
  sgPoints->SetHeading(2, QStringLiteral("Position Y (mm)"));
  for (int c = 1; c <= 2; ++c)
    if (QTableWidgetItem* h = sgPoints->horizontalHeaderItem(c)) h->setTextAlignment(Qt::AlignCenter);
  sgPoints->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
  sgPoints->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
  FillGrid();
}

void TFormVeskBracingWallEdgePointsEditor::FillGrid() {
  const int n = p_Edge ? p_Edge->numberOfPoints() : 0;
  sgPoints->SetDataRowCount(n);
  for (int r = 0; r < n; ++r) FillRow(r);
  EnableButtons();
}

void TFormVeskBracingWallEdgePointsEditor::FillRow(int row) {
  const VeskWallPointClass* point = p_Edge->GetPoint(row + 1);
  sgPoints->SetTextCell(row, 1, QString::number(point->X()));
  sgPoints->SetTextCell(row, 2, QString::number(point->Y()));
}

int TFormVeskBracingWallEdgePointsEditor::currentRow() const {
  return sgPoints->currentRow() < 0 ? 0 : sgPoints->currentRow();
}

void TFormVeskBracingWallEdgePointsEditor::EnableButtons() {
  btnAdd->setEnabled(p_Edge != nullptr);
  const bool onPoint = WallPointCanCopy(p_Edge, currentRow());
  btnCopy->setEnabled(onPoint);
  btnDelete->setEnabled(onPoint);
  btnSort->setEnabled(WallPointCanSort(p_Edge));
}

TVeskCellVerdict TFormVeskBracingWallEdgePointsEditor::CellEdited(const TVeskCellEdit& edit) {
  if (!WallPointCanCopy(p_Edge, edit.Row) || edit.Column < 1 || edit.Column > 2) return TVeskCellVerdict::Refuse();
  const TVeskNumberRule rule = edit.Column == 1 ? WallPointPositionRule() : WallEdgeHeightRule(p_IsTopEdge);
  double value = 0;
  if (!rule.Read(edit.Text.trimmed(), value)) return TVeskCellVerdict::Refuse(rule.message);
  VeskWallPointClass* point = p_Edge->GetPoint(edit.Row + 1);
  if (edit.Column == 1)
    point->setX(std::int32_t(value));
  else
    point->setY(std::int32_t(value));
  return TVeskCellVerdict::Accept();
}

void TFormVeskBracingWallEdgePointsEditor::Add() {
  if (!p_Edge) return;
  p_Edge->CreateAndAddPoint();
  const int row = sgPoints->AppendDataRow();
  FillRow(row);
  sgPoints->SelectCell(row, 1);
  EnableButtons();
}

void TFormVeskBracingWallEdgePointsEditor::Copy() {
  const int from = currentRow();
  if (!WallPointCanCopy(p_Edge, from)) return;
  const VeskWallPointClass* source = p_Edge->GetPoint(from + 1);
  const std::int32_t x = source->X(), y = source->Y();
  VeskWallPointClass* point = p_Edge->CreateAndAddPoint();
  point->setX(x);
  point->setY(y);
  const int row = sgPoints->AppendDataRow();
  FillRow(row);
  sgPoints->SelectCell(row, 1);
  EnableButtons();
}

void TFormVeskBracingWallEdgePointsEditor::Delete() {
  const int row = currentRow();
  if (!WallPointCanCopy(p_Edge, row)) return;
  const VeskSystemDataClass* s = veskSystemData();
  if (!s || s->systemData.ConfirmToDelete) {
    const VeskDimmerSettings dimmer = DimmerSettingsOf(s);
    if (MessageDialogDimmed(this, &dimmer, WallPointDeleteQuestion(), VeskMsgDlgType::mtConfirmation, mbYes | mbNo,
                            helpKeyword) != mrYes)
      return;
  }
  p_Edge->RemovePoint(p_Edge->GetPoint(row + 1));
  // The last row stays, blank.
  if (sgPoints->DataRowCount() <= 1)
    sgPoints->SetDataRowCount(0);
  else
    sgPoints->RemoveDataRow(row);
  EnableButtons();
}

void TFormVeskBracingWallEdgePointsEditor::Sort() {
  if (!WallPointCanSort(p_Edge)) return;
  p_Edge->SortPoints();
  FillGrid();
}

void TFormVeskBracingWallEdgePointsEditor::ActionOKExecute() {
  if (!btnOK->hasFocus()) btnOK->setFocus(Qt::OtherFocusReason);
  if (p_Edge) {
    const QString message = WallEdgePointsMessage(*p_Edge, p_WallLength);
    if (!message.isEmpty()) {
      const VeskDimmerSettings dimmer = DimmerSettingsOf(veskSystemData());
      MessageDialogDimmed(this, &dimmer, message, VeskMsgDlgType::mtError, mbOK, helpKeyword);
      if (!CloseAnyway()) return;
    }
  }
  accept();
}

void TFormVeskBracingWallEdgePointsEditor::done(int result) {
  ignoreValidate = true;
  if (result == QDialog::Accepted && p_Edge) p_Edge->SortPoints();
  if (result != QDialog::Accepted && p_Snapshot) p_Snapshot->Restore();
  p_Snapshot.reset();
  TFormVeskBaseEditor::done(result);
}
