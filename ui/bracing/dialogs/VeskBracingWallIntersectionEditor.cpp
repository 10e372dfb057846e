/*
 * Lists the wall intersections at one point beside a plan of the walls, and lets the joins be
 * applied or locked face by face. Check boxes write straight into the intersections, so the undo
 * command set up in InitialiseControls must come before the first edit. Clicking a point in the
 * plan makes it the current one and refills the grid; clicking a grid cell selects a wall in the
 * plan. done restores the display setting that was changed for the session, and ActionOKExecute
 * passes the joins on to the walls' studs.
 */
#include "VeskBracingWallIntersectionEditor.h"

#include <QHBoxLayout>
#include <QSplitter>
#include <QVBoxLayout>

#include "VeskBracingEditorsCommand.h"
#include "VeskBracingFloorData.h"
#include "VeskBracingIntersection.h"
#include "VeskBracingModel.h"
#include "VeskBracingNode.h"
#include "VeskBracingWallData.h"
#include "VeskCellGrid.h"
#include "VeskDrawingPlane.h"
#include "VeskDrawingToolbars.h"
#include "VeskModel.h"
#include "VeskPaintBoxView.h"
#include "VeskPlanPointerRules.h"
#include "VeskSystemData.h"

TFormVeskBracingWallIntersectionEditor::TFormVeskBracingWallIntersectionEditor(QWidget* parent)
    : TFormVeskBaseEditor(parent) {
  setObjectName(QStringLiteral("FormVeskBracingWallIntersectionEditor"));
  setWindowTitle(QStringLiteral("Wall intersection editor"));
  helpKeyword = QStringLiteral("Wall intersection editor");
  setSizeGripEnabled(true);
  auto* h = new QHBoxLayout(PanelMain);
  auto* split = new QSplitter(PanelMain);
  h->addWidget(split);

  auto* left = new QWidget(split);
  // Every column in sight: the row number, six of 50 pixels and "First".
  left->setMinimumWidth(440);
  auto* lv = new QVBoxLayout(left);
  StringGrid = new TVeskCellGrid(left);
  StringGrid->setObjectName(QStringLiteral("StringGrid"));
  StringGrid->SetColumns(8);
  const char* headings[] = {"", "First", "Out", "In", "Second", "Out", "In"};
  // Column 0 holds the row number and has no entry in the array, hence c - 1.
  for (int c = colApply; c <= colSecondIn; ++c) StringGrid->SetHeading(c, QLatin1String(headings[c - 1]));
  StringGrid->SetColumnWidthPx(0, 25);
  for (int c : {colApply, colFirstOut, colFirstIn, colSecond, colSecondOut, colSecondIn}) StringGrid->SetColumnWidthPx(c, 50);
  StringGrid->SetStretchColumn(colFirst);
  // A row without an intersection, such as the placeholder, and a cell that is not a check box are
  // refused, so nothing is written for them.
  StringGrid->SetCellCheck([this](const TVeskCellEdit& e) {
    VeskBracingIntersectionClass* i = RowIntersection(e.Row);
    if (!i || e.Kind != VeskCellKind::ck_CheckBox) return TVeskCellVerdict::Refuse();
    // Written at once; the snapshot taken at the start puts it back on Cancel.
    switch (e.Column) {
      case colApply: i->setToApply(e.Checked); break;
      case colFirstOut: i->setFirstOutLocked(e.Checked); break;
      case colFirstIn: i->setFirstInLocked(e.Checked); break;
      case colSecondOut: i->setSecondOutLocked(e.Checked); break;
      case colSecondIn: i->setSecondInLocked(e.Checked); break;
      default: return TVeskCellVerdict::Refuse();
    }
    pbMain->update();
    return TVeskCellVerdict::Accept();
  });
  connect(StringGrid, &QTableWidget::currentCellChanged, this,
          [this](int row, int column, int, int) { RowClicked(row, column); });
  lv->addWidget(StringGrid, 1);
  btnReset = new QPushButton(QStringLiteral("Reset"), left);
  btnReset->setObjectName(QStringLiteral("btnReset"));
  connect(btnReset, &QPushButton::clicked, this, [this] { btnResetClick(); });
  lv->addWidget(btnReset, 0, Qt::AlignLeft);

  auto* right = new QWidget(split);
  auto* rv = new QVBoxLayout(right);
  FramePaintBoxToolBar = new TFrameVeskPaintBoxToolBar(right);
  FramePaintBoxToolBar->setObjectName(QStringLiteral("FramePaintBoxToolBar"));
  pbMain = new TVeskPaintBoxView(right);
  pbMain->setObjectName(QStringLiteral("pbMain"));
  pbMain->setMinimumSize(400, 300);
  pbMain->box().setDoubleBuffer(true);
  pbMain->box().setColor(clWhite);
  FramePaintBoxToolBar->setPaintBox(&pbMain->box());
  // Only asks for a fit; the next paint carries it out, when the box is ready to be drawn on.
  FramePaintBoxToolBar->onResetMode = [this](TFrameVeskPaintBoxToolBar*) {
    p_Fit = true;
    pbMain->update();
  };
  pbMain->box().OnPaint = [this](TVeskPaintBox* box) {
    box->Clear(true);
    VeskBracingModelClass* m = model();
    if (m && p_Plane) {
      // The request is used up by one paint, so later repaints keep the user's zoom and position.
      // Without a model or plane it stays pending.
      if (p_Fit) m->SetPaintBoxOnPlane(*box, p_Plane.get());
      p_Fit = false;
      UsePlanPaintSettings(*box, veskSystemData());
      m->DrawOnPlaneWallOnly(*box, veskSystemData(), p_Plane.get());
    }
    box->UpdateScreen();
  };
  pbMain->box().OnClicked = [this](TVeskPaintBox* box, TMouseButton button, TShiftState, int list, int thing, int,
                                   int) {
    // Left clicks on points count, other buttons and other kinds of item are passed over.
    // ClickedID gives the node number that PickPoint looks up.
    if (button == mbLeft && list == PlanClickList(pik_Point)) PickPoint(box->ClickedID(list, thing));
  };
  // Once a window has been zoomed, the toolbar's zoom selection is ended.
  pbMain->box().OnWindowZoomed = [this](TVeskPaintBox*, TMouseButton, TShiftState, int, int) {
    FramePaintBoxToolBar->CancelZoomSelect();
  };
  rv->addWidget(FramePaintBoxToolBar);
  rv->addWidget(pbMain, 1);
  split->setStretchFactor(1, 1);
  resize(1000, 640);
}

TFormVeskBracingWallIntersectionEditor::~TFormVeskBracingWallIntersectionEditor() = default;

void TFormVeskBracingWallIntersectionEditor::setDrawingPlane(VeskDrawingPlaneClass* plane) { p_Plane = plane; }
VeskBracingNodeClass* TFormVeskBracingWallIntersectionEditor::wallPoint() const { return p_Point.get(); }
void TFormVeskBracingWallIntersectionEditor::setWallPoint(VeskBracingNodeClass* point) { p_Point = point; }

VeskBracingModelClass* TFormVeskBracingWallIntersectionEditor::model() const {
  if (p_Model) return p_Model;
  auto* job = dynamic_cast<VeskModelClass*>(veskModel());
  return job ? dynamic_cast<VeskBracingModelClass*>(job->bracingModel()) : nullptr;
}

// The drawing plane and the wall point must be set before this runs: the point is selected and its
// intersections are listed here, while setWallPoint does neither.
void TFormVeskBracingWallIntersectionEditor::InitialiseControls() {
  TFormVeskBaseEditor::InitialiseControls();
  if (VeskSystemDataClass* s = veskSystemData(); s && s->bracingSystemData()) {
    // Walls in detail while it is open, as before afterwards.
    p_ShowWallAs = s->bracingSystemData()->bracingData.ShowWallAsType;
    // Tells done that there is a saved value to put back, so closing without this step does not
    // overwrite the setting.
    p_ShowWallAsKept = true;
    s->bracingSystemData()->bracingData.ShowWallAsType = swat_WallDetails;
  }
  auto* job = dynamic_cast<VeskObjectClass*>(veskModel());
  auto* command =
      undoController().DoCommand(std::make_unique<VeskBracingEditorsCommand>(job, urest_BracingNodes), undoLimit());
  // Taken before the point is selected and before the grid can write a lock, so the undo state is
  // the one from before the dialog.
  command->SetUndoValue(job);
  if (VeskBracingNodeClass* point = p_Point.get()) point->setSelected(true);
  FillGrid();
  p_Fit = true;
  setWindowState(windowState() | Qt::WindowMaximized);
}

// Grid rows count from 0 and intersections from 1: row 2 is GetIntersection(3). Null for the
// placeholder row, a negative row or no point.
VeskBracingIntersectionClass* TFormVeskBracingWallIntersectionEditor::RowIntersection(int row) const {
  const VeskBracingNodeClass* point = p_Point.get();
  if (!point || StringGrid->IsPlaceholderRow(row) || row < 0) return nullptr;
  return point->GetIntersection(row + 1);
}

void TFormVeskBracingWallIntersectionEditor::FillGrid() {
  const VeskBracingNodeClass* point = p_Point.get();
  const int count = point ? point->numberOfIntersections() : 0;
  // Changing the rows can move the current cell, and the signal would reach RowClicked, which
  // changes the selection in the model.
  const QSignalBlocker quiet(StringGrid);
  StringGrid->SetDataRowCount(count);
  for (int r = 0; r < count; ++r) {
    const VeskBracingIntersectionClass* i = point->GetIntersection(r + 1);
    StringGrid->SetCheckCell(r, colApply, i->toApply());
    StringGrid->SetReadOnlyCell(r, colFirst, i->firstWall() ? QString::number(i->firstWall()->number()) : QString());
    StringGrid->SetCheckCell(r, colFirstOut, i->firstOutLocked());
    StringGrid->SetCheckCell(r, colFirstIn, i->firstInLocked());
    StringGrid->SetReadOnlyCell(r, colSecond, i->secondWall() ? QString::number(i->secondWall()->number()) : QString());
    StringGrid->SetCheckCell(r, colSecondOut, i->secondOutLocked());
    StringGrid->SetCheckCell(r, colSecondIn, i->secondInLocked());
    // The point on a wall's line: the second wall's faces are not joined here.
    if (i->INodeOnLine() || i->JNodeOnLine())
      for (int c : {colSecondOut, colSecondIn}) StringGrid->SetCellEditable(r, c, false);
  }
}

// Columns from First to its In select the first wall, those from Second on the second wall. The
// apply column just clears the selection, and the row number column leaves it as it is.
void TFormVeskBracingWallIntersectionEditor::RowClicked(int row, int column) {
  const VeskBracingIntersectionClass* i = RowIntersection(row);
  VeskBracingModelClass* m = model();
  if (!i || !m || column < colApply) return;
  m->SetSelectedState(false);
  if (column >= colFirst && column <= colFirstIn && i->firstWall()) i->firstWall()->setSelected(true);
  if (column >= colSecond && i->secondWall()) i->secondWall()->setSelected(true);
  pbMain->update();
}

// A node that is not a bracing node is ignored and the current point stays. The old point is
// deselected before the new one is selected, so picking the same point twice leaves it selected.
void TFormVeskBracingWallIntersectionEditor::PickPoint(int number) {
  VeskBracingModelClass* m = model();
  auto* picked = m ? dynamic_cast<VeskBracingNodeClass*>(m->GetNode(number)) : nullptr;
  if (!picked) return;
  if (VeskBracingNodeClass* old = p_Point.get()) old->setSelected(false);
  p_Point = picked;
  picked->setSelected(true);
  FillGrid();
  pbMain->update();
}

// Has the point update its intersection list, then recalculates the current floor. The grid is
// filled last so that it shows the rows and locks that result, whose number may differ from
// before.
void TFormVeskBracingWallIntersectionEditor::btnResetClick() {
  VeskBracingNodeClass* point = p_Point.get();
  VeskBracingModelClass* m = model();
  if (!point || !m) return;
  point->UpdateIntersectionList();
  m->SetToCalculate();
  if (VeskBracingFloorDataClass* floor = m->currentFloorData()) floor->Calculate(veskSystemData());
  FillGrid();
  pbMain->update();
}

void TFormVeskBracingWallIntersectionEditor::ActionOKExecute() {
  // Fetched before the base handles OK, as that may close the dialog. The studs are recalculated
  // only if the result is Accepted.
  VeskBracingNodeClass* point = p_Point.get();
  TFormVeskBaseEditor::ActionOKExecute();
  if (result() != QDialog::Accepted || !point) return;
  // The walls of the point at OK take their joins into their studs.
  for (int r = 1; r <= point->numberOfReferences(); ++r)
    if (auto* wall = dynamic_cast<VeskBracingWallDataClass*>(point->GetReference(r))) wall->RecalculateAllStuds();
}

// A new size asks for a new fit, which replaces the user's zoom. Opening maximized goes through
// here as well.
void TFormVeskBracingWallIntersectionEditor::resizeEvent(QResizeEvent* event) {
  TFormVeskBaseEditor::resizeEvent(event);
  p_Fit = true;
}

// Puts the wall display setting back and takes the selection off the current point, on OK and
// Cancel alike. Clearing p_ShowWallAsKept stops a second call from writing an outdated value over
// a later change.
void TFormVeskBracingWallIntersectionEditor::done(int result) {
  if (VeskSystemDataClass* s = veskSystemData(); s && p_ShowWallAsKept && s->bracingSystemData())
    s->bracingSystemData()->bracingData.ShowWallAsType = p_ShowWallAs;
  p_ShowWallAsKept = false;
  if (VeskBracingNodeClass* point = p_Point.get()) point->setSelected(false);
  TFormVeskBaseEditor::done(result);
}
