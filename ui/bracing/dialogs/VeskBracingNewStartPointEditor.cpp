/*
 * Adds a third way of placing to the base dialog: a grid of the points lying on the element,
 * beside distance and ratio. Row r stands for entry r of placement().points(), and its check box
 * is mirrored at once into the selected flag of the matching model node. Clicks, the two buttons
 * and a switch to distance or ratio all go through CheckRow. InitialiseControls saves the nodes'
 * flags before a check can change them, and done puts them back unless the result is Accepted.
 */
#include "VeskBracingNewStartPointEditor.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLayout>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "VeskBracingModel.h"
#include "VeskCalcEdit.h"
#include "VeskDraftNode.h"
#include "VeskPaintBoxView.h"

TFormVeskBracingNewStartPointEditor::TFormVeskBracingNewStartPointEditor(QWidget* parent)
    : TFormVeskBracingNewPointEditor(parent) {
  setObjectName(QStringLiteral("FormVeskBracingNewStartPointEditor"));
  setWindowTitle(QStringLiteral("Define new wall start point"));
  helpKeyword = QStringLiteral("Define new wall start point");
  rbPoints = new QRadioButton(QStringLiteral("Points"), p_UsingGroup);
  rbPoints->setObjectName(QStringLiteral("rbPoints"));
  p_UsingGroup->layout()->addWidget(rbPoints);

  PagePoints = new QWidget(p_Pages);
  auto* pl = new QVBoxLayout(PagePoints);
  StringGridPoints = new QTableWidget(PagePoints);
  StringGridPoints->setObjectName(QStringLiteral("StringGridPoints"));
  StringGridPoints->setColumnCount(4);
  StringGridPoints->setHorizontalHeaderLabels(
      {QStringLiteral("Number"), QStringLiteral("d1(mm)"), QStringLiteral("d2(mm)"), QString()});
  StringGridPoints->verticalHeader()->hide();
  StringGridPoints->setColumnWidth(1, 45);
  StringGridPoints->setColumnWidth(2, 45);
  StringGridPoints->setColumnWidth(3, 25);
  StringGridPoints->setSelectionMode(QAbstractItemView::NoSelection);
  StringGridPoints->setMinimumHeight(120);
  pl->addWidget(StringGridPoints);
  auto* buttons = new QHBoxLayout;
  btnSelectAll = new QPushButton(QStringLiteral("Select all"), PagePoints);
  btnUnselectAll = new QPushButton(QStringLiteral("Unselect all"), PagePoints);
  buttons->addWidget(btnSelectAll);
  buttons->addWidget(btnUnselectAll);
  buttons->addStretch(1);
  pl->addLayout(buttons);
  p_Pages->addWidget(PagePoints);

  // toggled fires for the button going off as well as the one going on, so the off signal is
  // ignored. Clearing through CheckRow also takes the selected flag off the nodes.
  auto uncheckAll = [this](bool on) {
    if (!on) return;
    for (int r = 0; r < StringGridPoints->rowCount(); ++r) CheckRow(r, false);
  };
  connect(rbDistance, &QRadioButton::toggled, this, uncheckAll);
  connect(rbRatio, &QRadioButton::toggled, this, uncheckAll);
  connect(rbPoints, &QRadioButton::toggled, this, [this](bool on) {
    if (on) p_Pages->setCurrentWidget(PagePoints);
  });
  // itemChanged also fires when code sets a check state; p_Filling drops those signals. After a
  // user's click the cell has already changed, and CheckRow brings the other rows and the nodes
  // into line.
  connect(StringGridPoints, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
    if (p_Filling || item->column() != 3) return;
    CheckRow(item->row(), item->checkState() == Qt::Checked);
  });
  // With dpt_StartPoint each call would uncheck the row before it, leaving just the last one
  // checked; InitialiseControls shows these buttons for dpt_BreakPoint alone.
  connect(btnSelectAll, &QPushButton::clicked, this, [this] {
    for (int r = 0; r < StringGridPoints->rowCount(); ++r) CheckRow(r, true);
  });
  connect(btnUnselectAll, &QPushButton::clicked, this, [this] {
    for (int r = 0; r < StringGridPoints->rowCount(); ++r) CheckRow(r, false);
  });
}

TFormVeskBracingNewStartPointEditor::~TFormVeskBracingNewStartPointEditor() = default;

// Nodes are matched to the ends by exact coordinates, so coincident nodes are marked together, and
// where both ends coincide red wins. The same placement must still be in force when done calls
// this with nst_None, or the marks stay on the nodes.
void TFormVeskBracingNewStartPointEditor::SetEndMarks(NodeStateTypeSet red, NodeStateTypeSet blue) {
  VeskBracingModelClass* m = model();
  if (!m) return;
  for (int n = 1; n <= m->numberOfNodes(); ++n) {
    VeskDraftNodeClass* node = m->GetNode(n);
    const TPoint3D p = node->point();
    if (p.X == placement().red().X && p.Y == placement().red().Y && p.Z == placement().red().Z) node->setNodeState(red);
    else if (p.X == placement().blue().X && p.Y == placement().blue().Y && p.Z == placement().blue().Z)
      node->setNodeState(blue);
  }
}

void TFormVeskBracingNewStartPointEditor::InitialiseControls() {
  TFormVeskBracingNewPointEditor::InitialiseControls();
  p_Selected.clear();
  if (VeskBracingModelClass* m = model())
    for (int n = 1; n <= m->numberOfNodes(); ++n) p_Selected.emplace_back(n, m->GetNode(n)->selected());
  SetEndMarks(nst_INode, nst_JNode);
  btnSelectAll->setVisible(p_Type == dpt_BreakPoint);
  btnUnselectAll->setVisible(p_Type == dpt_BreakPoint);
  FillPoints();
  // Nothing along an element of no length: its points are the one way.
  if (!placement().measurable() && rbPoints->isEnabled()) rbPoints->setChecked(true);
}

// With no points the grid keeps one blank row and is disabled together with rbPoints. That row has
// no items, which is why CheckRow tests its row against the points and not against rowCount().
void TFormVeskBracingNewStartPointEditor::FillPoints() {
  p_Filling = true;
  const auto& points = placement().points();
  StringGridPoints->setRowCount(points.empty() ? 1 : int(points.size()));
  StringGridPoints->clearContents();
  for (int r = 0; r < int(points.size()); ++r) {
    auto text = [&](int column, const QString& value, const QColor& colour) {
      auto* item = new QTableWidgetItem(value);
      item->setFlags(Qt::ItemIsEnabled);
      item->setForeground(colour);
      StringGridPoints->setItem(r, column, item);
    };
    text(0, QString::number(points[size_t(r)].point), palette().color(QPalette::Text));
    text(1, QString::number(points[size_t(r)].fromRed), Qt::red);
    text(2, QString::number(points[size_t(r)].fromBlue), Qt::blue);
    auto* check = new QTableWidgetItem;
    check->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
    check->setCheckState(Qt::Unchecked);
    StringGridPoints->setItem(r, 3, check);
  }
  StringGridPoints->setEnabled(!points.empty());
  rbPoints->setEnabled(!points.empty());
  p_Filling = false;
}

// Sets the check box and the node's selected flag together, with p_Filling up so that
// setCheckState does not re-enter through itemChanged. For a start point with row 2 of three
// checked, checking row 0 first clears rows 1 and 2 and their nodes, then checks row 0.
void TFormVeskBracingNewStartPointEditor::CheckRow(int row, bool checked) {
  const auto& points = placement().points();
  if (row < 0 || row >= int(points.size())) return;
  VeskBracingModelClass* m = model();
  p_Filling = true;
  // A start is one point: checking one unchecks the others.
  if (checked && p_Type == dpt_StartPoint)
    for (int r = 0; r < int(points.size()); ++r)
      if (r != row) {
        StringGridPoints->item(r, 3)->setCheckState(Qt::Unchecked);
        if (m && m->GetNode(points[size_t(r)].point)) m->GetNode(points[size_t(r)].point)->setSelected(false);
      }
  StringGridPoints->item(row, 3)->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
  if (m && m->GetNode(points[size_t(row)].point)) m->GetNode(points[size_t(row)].point)->setSelected(checked);
  p_Filling = false;
  pbMain->update();
}

VeskPlanPointPlacement::Using TFormVeskBracingNewStartPointEditor::chosenEntry() const {
  if (rbPoints->isChecked()) return VeskPlanPointPlacement::Using::Points;
  return TFormVeskBracingNewPointEditor::chosenEntry();
}

// One entry per placement point, in the same order: the middle of three checked gives false, true,
// false. FillPoints must have run for the current points, since the check items are read without a
// null test.
std::vector<bool> TFormVeskBracingNewStartPointEditor::checkedPoints() const {
  std::vector<bool> checked;
  for (size_t r = 0; r < placement().points().size(); ++r)
    checked.push_back(StringGridPoints->item(int(r), 3)->checkState() == Qt::Checked);
  return checked;
}

void TFormVeskBracingNewStartPointEditor::StoreResult(const TPoint3D& point) {
  TFormVeskBracingNewPointEditor::StoreResult(point);
  p_Select.StartPoint = point;
  p_Select.SelectPoints = rbPoints->isChecked();
  p_Select.FromINode = rbRed->isChecked();
}

void TFormVeskBracingNewStartPointEditor::done(int result) {
  // The marks go however the dialog closes, with a plane or without.
  SetEndMarks(nst_None, nst_None);
  // On Accepted the selected flags stay as the grid left them. Otherwise they are restored by node
  // number, passing over a number that no longer yields a node.
  if (result != QDialog::Accepted)
    if (VeskBracingModelClass* m = model())
      for (const auto& [n, selected] : p_Selected)
        if (VeskDraftNodeClass* node = m->GetNode(n)) node->setSelected(selected);
  TFormVeskBracingNewPointEditor::done(result);
}
