#include "VeskCommonDraftInputEditor.h"

#include <array>
#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QSignalBlocker>
#include <QSplitter>
#include <QVBoxLayout>

#include "BracingEditRecording.h"
#include "VeskBracingCommonDataCollection.h"
#include "VeskBracingFloorData.h"
#include "VeskBracingModel.h"
#include "VeskBracingSystemData.h"
#include "VeskCellGrid.h"
#include "VeskDrawingPlane.h"
#include "VeskDrawingToolbars.h"
#include "VeskExceptions.h"
#include "VeskInputCheck.h"
#include "VeskMessages.h"
#include "VeskModel.h"
#include "VeskNumberEntry.h"
#include "VeskOpenGLViewer.h"
#include "VeskPaintBoxView.h"
#include "VeskProgressForm.h"
#include "VeskSystemData.h"

namespace {

TVeskCellGrid* NamesGrid(QWidget* page, const QString& objectName, const QStringList& headings) {
  auto* grid = new TVeskCellGrid(page);
  grid->setObjectName(objectName);
  grid->SetColumns(int(headings.size()) + 1);
  for (int c = 0; c < headings.size(); ++c) grid->SetHeading(c + 1, headings[c]);
  grid->SetStretchColumn(int(headings.size()));
  grid->SetDataRowCount(0);
  return grid;
}

// The 1-based number of the grid's selected row; 0 while it has none.
int SelectedRowNumber(const TVeskCellGrid* grid) {
  const int rows = grid->DataRowCount();
  return rows == 0 ? 0 : qBound(0, grid->currentRow(), rows - 1) + 1;
}

// The hourglass goes however the work ends.
struct HourGlass {
  HourGlass() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~HourGlass() { QApplication::restoreOverrideCursor(); }
  HourGlass(const HourGlass&) = delete;
  HourGlass& operator=(const HourGlass&) = delete;
};

}  // namespace

TFrameVeskCommonDraftInputEditor::TFrameVeskCommonDraftInputEditor(QWidget* parent) : TFrameVeskInputEditor(parent) {
  setObjectName(QStringLiteral("FrameVeskCommonDraftInputEditor"));
  setMinimumSize(1190, 680);
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* split = new QSplitter(Qt::Horizontal, this);
  layout->addWidget(split);
  pcMain = new QTabWidget(split);
  pcMain->setObjectName(QStringLiteral("pcMain"));
  pcDrawing = new QTabWidget(split);
  pcDrawing->setObjectName(QStringLiteral("pcDrawing"));
  pcDrawing->setTabPosition(QTabWidget::South);
  split->setStretchFactor(0, 0);
  split->setStretchFactor(1, 1);
  split->setSizes({420, 770});
  BuildInputPages();
  BuildDrawingPages();
  pcInput->setCurrentWidget(pcInput->widget(0));
  pcDrawing->setCurrentWidget(ts2DView);
}

TFrameVeskCommonDraftInputEditor::~TFrameVeskCommonDraftInputEditor() = default;

void TFrameVeskCommonDraftInputEditor::BuildInputPages() {
  tsBracing = new QWidget(pcMain);
  tsBracing->setObjectName(QStringLiteral("tsBracing"));
  pcMain->addTab(tsBracing, QStringLiteral("Bracing"));
  auto* v = new QVBoxLayout(tsBracing);
  pcInput = new QTabWidget(tsBracing);
  pcInput->setObjectName(QStringLiteral("pcInput"));
  v->addWidget(pcInput, 1);
  struct Page {
    const char* tab;
    const char* caption;
    TVeskCellGrid** grid;
    const char* gridName;
    QStringList headings;
    QStringList buttons;
  };
  const Page pages[] = {
      {"tsFloors", "Floor", &StringGridFloors, "StringGridFloors", {"Name", "Level"}, {"Add", "Copy", "Delete", "Edit"}},
      {"tsPlanes", "Plane", &StringGridPlanes, "StringGridPlanes", {"Name", "Type"}, {"Add", "Copy", "Delete", "Edit"}},
      {"tsPoints", "Point", &StringGridPoints, "StringGridPoints", {"X", "Y", "Z"}, {"Reset", "Apply"}},
      {"tsWalls", "Wall", &StringGridWalls, "StringGridWalls", {"Name", "Length"}, {}},
      {"tsSpans", "Span", &StringGridSpans, "StringGridSpans", {"Name"}, {}},
      {"tsLines", "Line", &StringGridLines, "StringGridLines", {"Name"}, {}},
      {"tsPipe", "Pipe", &StringGridPipes, "StringGridPipes", {"Name"}, {}},
      {"tsBlocking", "Blocking", &StringGridBlocking, "StringGridBlocking", {"Name"}, {}},
  };
  for (const Page& p : pages) {
    auto* page = new QWidget(pcInput);
    page->setObjectName(QLatin1String(p.tab));
    pcInput->addTab(page, QLatin1String(p.caption));
    auto* pv = new QVBoxLayout(page);
    *p.grid = NamesGrid(page, QLatin1String(p.gridName), p.headings);
    pv->addWidget(*p.grid, 1);
    if (!p.buttons.isEmpty()) {
      auto* row = new QHBoxLayout;
      for (const QString& b : p.buttons) {
        auto* button = new QPushButton(b, page);
        // Their dialogs and actions plug in with the plan's later parts.
        button->setEnabled(false);
        row->addWidget(button);
      }
      row->addStretch(1);
      pv->addLayout(row);
    }
  }
  chbShowOutLineBelow = new QCheckBox(QStringLiteral("Show outline of level below"), tsBracing);
  chbShowOutLineBelow->setObjectName(QStringLiteral("chbShowOutLineBelow"));
  chbShowOutLineAbove = new QCheckBox(QStringLiteral("Show outline of level above"), tsBracing);
  chbShowOutLineAbove->setObjectName(QStringLiteral("chbShowOutLineAbove"));
  v->addWidget(chbShowOutLineBelow);
  v->addWidget(chbShowOutLineAbove);
  connect(chbShowOutLineBelow, &QCheckBox::clicked, this,
          [this](bool on) { OutlineToggled(uret_BracingShowLevelBelow, on); });
  connect(chbShowOutLineAbove, &QCheckBox::clicked, this,
          [this](bool on) { OutlineToggled(uret_BracingShowLevelAbove, on); });
  PanelInputBottom = new QFrame(tsBracing);
  PanelInputBottom->setObjectName(QStringLiteral("PanelInputBottom"));
  new QVBoxLayout(PanelInputBottom);
  v->addWidget(PanelInputBottom);

  tsComp = new QWidget(pcMain);
  tsComp->setObjectName(QStringLiteral("tsComp"));
  pcMain->addTab(tsComp, QStringLiteral("Comp"));
  auto* cv = new QVBoxLayout(tsComp);
  FrameVeskBracingCompMemberEditorSlot = new QFrame(tsComp);
  FrameVeskBracingCompMemberEditorSlot->setObjectName(QStringLiteral("FrameVeskBracingCompMemberEditorSlot"));
  new QVBoxLayout(FrameVeskBracingCompMemberEditorSlot);
  cv->addWidget(FrameVeskBracingCompMemberEditorSlot, 1);
}

void TFrameVeskCommonDraftInputEditor::BuildDrawingPages() {
  ts2DView = new QWidget(pcDrawing);
  ts2DView->setObjectName(QStringLiteral("ts2DView"));
  pcDrawing->addTab(ts2DView, QStringLiteral("2DView "));
  auto* v = new QVBoxLayout(ts2DView);
  auto* buttons = new QFrame(ts2DView);
  buttons->setObjectName(QStringLiteral("PanelButtons"));
  auto* g = new QGridLayout(buttons);
  ButtonStartPoint = new QPushButton(QStringLiteral("New"), buttons);
  ButtonStartPoint->setObjectName(QStringLiteral("ButtonStartPoint"));
  ButtonFinishWall = new QPushButton(QStringLiteral("Finish"), buttons);
  ButtonFinishWall->setObjectName(QStringLiteral("ButtonFinishWall"));
  // The drawing actions plug in with the plan's later parts.
  ButtonStartPoint->setEnabled(false);
  ButtonFinishWall->setEnabled(false);
  g->addWidget(ButtonStartPoint, 0, 0, 2, 1);
  g->addWidget(ButtonFinishWall, 0, 1, 2, 1);
  int column = 2;
  auto edit = [&](const char* name, const char* caption) {
    auto* e = new QLineEdit(buttons);
    e->setObjectName(QLatin1String(name));
    e->setMaximumWidth(80);
    g->addWidget(new QLabel(QLatin1String(caption), buttons), 0, column);
    g->addWidget(e, 1, column++);
    return e;
  };
  ebStartX = edit("ebStartX", "Start X");
  ebStartY = edit("ebStartY", "Start Y");
  ebStartX->setReadOnly(true);
  ebStartY->setReadOnly(true);
  cbWallDefinitions = new QComboBox(buttons);
  cbWallDefinitions->setObjectName(QStringLiteral("cbWallDefinitions"));
  cbWallDefinitions->setMinimumWidth(140);
  g->addWidget(new QLabel(QStringLiteral("Wall definitions"), buttons), 0, column);
  g->addWidget(cbWallDefinitions, 1, column++);
  ebOffsetX = edit("ebOffsetX", "Offset X");
  ebOffsetY = edit("ebOffsetY", "Offset Y");
  ebDistance = edit("ebDistance", "Distance");
  ebAngle = edit("ebAngle", "Angle");
  ebRotationAngle = edit("ebRotationAngle", "Rotation angle");
  g->setColumnStretch(column, 1);
  v->addWidget(buttons);
  for (PlanOffsetBox box : {PlanOffsetBox::X, PlanOffsetBox::Y, PlanOffsetBox::Distance, PlanOffsetBox::Angle}) {
    QLineEdit* e = Box(box);
    e->installEventFilter(this);
    e->setEnabled(false);
    connect(e, &QLineEdit::textEdited, this, [this, box] { OffsetBoxChanged(box); });
  }
  connect(ebRotationAngle, &QLineEdit::editingFinished, this, [this] { RotationAngleLeft(); });
  connect(cbWallDefinitions, &QComboBox::activated, this, [this] {
    if (VeskSystemDataClass* s = settings())
      VeskStoreText(s->bracingSystemData()->bracingData.WallDefinitionName, cbWallDefinitions->currentText());
  });

  auto* plan = new QFrame(ts2DView);
  plan->setObjectName(QStringLiteral("Panel2D"));
  auto* pv = new QVBoxLayout(plan);
  pv->setContentsMargins(0, 0, 0, 0);
  auto* toolbar = FramePaintBoxToolBar = new TFrameVeskPaintBoxToolBar(plan);
  toolbar->setObjectName(QStringLiteral("FramePaintBoxToolBar"));
  pbMain = new TVeskPaintBoxView(plan);
  pbMain->setObjectName(QStringLiteral("pbMain"));
  pbMain->setFocusPolicy(Qt::StrongFocus);
  toolbar->setPaintBox(&pbMain->box());
  toolbar->onResetMode = [this](TFrameVeskPaintBoxToolBar*) {
    if (VeskBracingModelClass* m = GetBracingModel())
      if (VeskDrawingPlaneClass* p = GetCurrentDrawingPlane()) m->SetPaintBoxOnPlane(pbMain->box(), p);
    pbMain->update();
  };
  pbMain->box().OnPaint = [this](TVeskPaintBox* box) {
    VeskBracingModelClass* m = GetBracingModel();
    VeskDrawingPlaneClass* p = GetCurrentDrawingPlane();
    if (m && p) m->DrawOnPlane(*box, settings(), nullptr, p);
  };
  pv->addWidget(toolbar);
  pv->addWidget(pbMain, 1);
  v->addWidget(plan, 1);

  ts3DView = new QWidget(pcDrawing);
  ts3DView->setObjectName(QStringLiteral("ts3DView"));
  pcDrawing->addTab(ts3DView, QStringLiteral("3DView "));
  auto* v3 = new QVBoxLayout(ts3DView);
  v3->setContentsMargins(0, 0, 0, 0);
  FrameOpenGLViewer = new TFrameVeskOpenGLViewer(ts3DView);
  FrameOpenGLViewer->setObjectName(QStringLiteral("FrameOpenGLViewer"));
  v3->addWidget(FrameOpenGLViewer, 1);

  tsValidationReport = new QWidget(pcDrawing);
  tsValidationReport->setObjectName(QStringLiteral("tsValidationReport"));
  auto* ve = new QVBoxLayout(tsValidationReport);
  StringGridErrors = NamesGrid(tsValidationReport, QStringLiteral("StringGridErrors"), {QStringLiteral("Error")});
  ve->addWidget(StringGridErrors, 1);
  // A tab only while the plan has errors to show.
  tsValidationReport->hide();
  connect(pcDrawing, &QTabWidget::currentChanged, this, [this] { RedrawPlan(); });
}

// ---- the plan ----

VeskBracingModelClass* TFrameVeskCommonDraftInputEditor::GetBracingModel() const {
  auto* job = dynamic_cast<VeskModelClass*>(jobModel());
  return job ? dynamic_cast<VeskBracingModelClass*>(job->bracingModel()) : nullptr;
}

VeskDrawingPlaneClass* TFrameVeskCommonDraftInputEditor::GetCurrentDrawingPlane() const {
  const VeskBracingModelClass* m = GetBracingModel();
  const int row = SelectedRowNumber(StringGridPlanes);
  return m && row > 0 ? m->GetDrawingPlane(row) : nullptr;
}

VeskBracingFloorDataClass* TFrameVeskCommonDraftInputEditor::GetCurrentFloor() const {
  const VeskBracingModelClass* m = GetBracingModel();
  const int row = SelectedRowNumber(StringGridFloors);
  return m && row > 0 ? m->GetFloorData(row) : nullptr;
}

bool TFrameVeskCommonDraftInputEditor::canImportData() const {
  const VeskDrawingPlaneClass* p = GetCurrentDrawingPlane();
  return p && p->planType() == dpt_FloorPlane;
}

// ---- recording ----

bool TFrameVeskCommonDraftInputEditor::Recorded(const std::function<bool()>& record) {
  try {
    const bool recorded = record();
    if (recorded) DoOnActivateMDTime();
    return recorded;
  } catch (const std::exception& e) {
    ShowErrorMessage(QString::fromUtf8(e.what()));
  }
  return false;
}

bool TFrameVeskCommonDraftInputEditor::RecordEdit(VeskUndoRedoEditTypeSet kind,
                                                  const std::function<bool(VeskBracingModelClass&)>& edit) {
  return Recorded([&] {
    return RecordBracingEdit(VeskModuleUndoController(), jobModel(), kind, UndoRedoCopiesOf(settings()), edit) != nullptr;
  });
}

bool TFrameVeskCommonDraftInputEditor::RecordFlag(VeskUndoRedoEditTypeSet kind, bool value) {
  return Recorded([&] {
    return RecordBracingFlag(VeskModuleUndoController(), jobModel(), kind, UndoRedoCopiesOf(settings()), value) != nullptr;
  });
}

void TFrameVeskCommonDraftInputEditor::OutlineToggled(VeskUndoRedoEditTypeSet kind, bool on) {
  RecordFlag(kind, on);
  RedrawPlan();
}

// ---- dialogs ----

bool TFrameVeskCommonDraftInputEditor::RunDialog(VeskBracingDialogSet dialog, int option) {
  const VeskBracingDialogLauncher launcher = BracingDialogLauncher(dialog);
  if (!launcher || !GetBracingModel()) return false;
  struct Dimmed {
    TFrameVeskCommonDraftInputEditor* editor;
    ~Dimmed() { editor->ReleaseDimmer(); }
  } dimmed{this};
  ShowDimmer();
  bool ok = false;
  // The dialog writes its edits at once and puts them back itself on
  // Cancel: its OK is the edit recorded.
  RecordEdit(uret_BracingModel, [&](VeskBracingModelClass&) {
    ok = launcher(*this, option);
    return ok;
  });
  if (ok) {
    HourGlass busy;
    RefreshActiveInputGrid();
    RedrawPlan();
  }
  return ok;
}

// ---- the input editor's operations ----

void TFrameVeskCommonDraftInputEditor::InitialiseData(VeskObjectClass* job, IVeskJobModel* model,
                                                      VeskSystemDataClass* settings) {
  TFrameVeskInputEditor::InitialiseData(job, model, settings);
  SetEditorData(model, settings);
  FrameOpenGLViewer->setVeskSystemData(settings);
  RefreshControls();
  pcInput->setCurrentIndex(0);
}

void TFrameVeskCommonDraftInputEditor::RefreshControls() {
  TFrameVeskInputEditor::RefreshControls();
  ShowPlanData();
  const VeskBracingModelClass* m = GetBracingModel();
  ebRotationAngle->setText(QString::number(m ? m->rotationAngleIncrement() : 10.0, 'f', 2));
  if (!p_StartLine)
    for (PlanOffsetBox box : {PlanOffsetBox::X, PlanOffsetBox::Y, PlanOffsetBox::Distance, PlanOffsetBox::Angle})
      Box(box)->setEnabled(false);
  if (VeskBracingModelClass* model = GetBracingModel()) FrameOpenGLViewer->setDrawingObject(model);
  RefreshValidationReport();
  RedrawPlan();
}

void TFrameVeskCommonDraftInputEditor::ShowPlanData() {
  FillGrids();
  FillWallDefinitions();
  const VeskBracingModelClass* m = GetBracingModel();
  // Shown from the plan: no edit is recorded for it.
  const QSignalBlocker b1(chbShowOutLineBelow), b2(chbShowOutLineAbove);
  chbShowOutLineBelow->setChecked(m && m->showLevelBelow());
  chbShowOutLineAbove->setChecked(m && m->showLevelAbove());
}

void TFrameVeskCommonDraftInputEditor::ShowFrame() {
  TFrameVeskInputEditor::ShowFrame();
  RefreshResults();
}

void TFrameVeskCommonDraftInputEditor::DoOnUndoRedo() {
  ShowPlanData();
  TFrameVeskInputEditor::DoOnUndoRedo();
  RedrawPlan();
}

void TFrameVeskCommonDraftInputEditor::CalculateVeskModel(bool confirm, bool /*refresh*/) {
  const VeskBracingModelClass* m = GetBracingModel();
  if (!m || !m->GethasMemberToCalculate()) return;
  if (confirm && !AskYesNo(QStringLiteral("Do you wish to re-analyse all of the floors?"), true)) return;
  CalculateAllMarks();
}

int TFrameVeskCommonDraftInputEditor::CalculateAllMarks() {
  VeskBracingModelClass* m = GetBracingModel();
  if (!m) return 0;
  struct Finally {
    TFrameVeskCommonDraftInputEditor* editor;
    ~Finally() {
      if (editor->isVisible()) editor->RefreshResults();
    }
  } finally{this};
  TFormVeskProgress progress(window());
  progress.setWindowTitle(QStringLiteral("Status"));
  ClearInputErrors();
  const bool ok = m->CalculateAllMembers(true, false, false, settings(), &progress);
  progress.close();
  return ok ? 1 : 0;
}

void TFrameVeskCommonDraftInputEditor::FormKeyUp(int key, bool /*shift*/, bool /*ctrl*/, bool /*alt*/) {
  // The mark hot keys of other modules do nothing on the plan.
  if (key == Qt::Key_PageUp || key == Qt::Key_PageDown) FramePaintBoxToolBar->StopZoom();
  if (key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down)
    FramePaintBoxToolBar->StopMove();
  if (key != Qt::Key_Escape) return;
  p_State.ClearCurrentItems(0);
  if (VeskBracingModelClass* m = GetBracingModel()) {
    m->SetSelectedState(false);
    m->SetLabelSelectedState(false);
  }
  RedrawPlan();
}

// ---- refresh ----

void TFrameVeskCommonDraftInputEditor::RedrawPlan() {
  if (pcDrawing->currentWidget() == ts2DView) {
    if (VeskBracingModelClass* m = GetBracingModel())
      if (VeskDrawingPlaneClass* p = GetCurrentDrawingPlane(); p && !p_Zoomed) m->SetPaintBoxOnPlane(pbMain->box(), p);
    pbMain->update();
  } else if (pcDrawing->currentWidget() == ts3DView && GetBracingModel()) {
    FrameOpenGLViewer->Refresh3DView(false);
  }
}

void TFrameVeskCommonDraftInputEditor::FillGrids() {
  const VeskBracingModelClass* m = GetBracingModel();
  auto fill = [](TVeskCellGrid* grid, int count, const std::function<QStringList(int)>& row) {
    const int keep = grid->currentRow();
    grid->SetDataRowCount(count);
    for (int i = 1; i <= count; ++i) {
      const QStringList cells = row(i);
      for (int c = 0; c < cells.size(); ++c) grid->SetReadOnlyCell(i - 1, c + 1, cells[c]);
    }
    if (count > 0) grid->SelectCell(qBound(0, keep, count - 1), 1);
  };
  auto number = [](double v) { return QString::asprintf("%.0f", v); };
  if (!m) {
    for (TVeskCellGrid* g : {StringGridFloors, StringGridPlanes, StringGridPoints, StringGridWalls, StringGridSpans,
                             StringGridLines, StringGridPipes, StringGridBlocking})
      g->SetDataRowCount(0);
    return;
  }
  fill(StringGridFloors, m->numberOfFloorData(), [&](int i) {
    const VeskBracingFloorDataClass* f = m->GetFloorData(i);
    return QStringList{f->name(), number(f->floorLevel())};
  });
  fill(StringGridPlanes, m->numberOfDrawingPlanes(), [&](int i) { return QStringList{m->GetDrawingPlane(i)->name()}; });
  fill(StringGridPoints, m->numberOfNodes(), [&](int i) {
    const TPoint3D p = m->GetNode(i)->point();
    return QStringList{number(p.X), number(p.Y), number(p.Z)};
  });
  fill(StringGridWalls, m->numberOfWallData(), [&](int i) {
    const VeskBracingWallDataClass* w = m->GetWallData(i);
    return QStringList{w->name(), number(w->wallLength())};
  });
  fill(StringGridSpans, m->numberOfDraftSpans(), [&](int i) { return QStringList{m->GetDraftSpan(i)->name()}; });
  fill(StringGridLines, m->numberOfConstructionSpans(), [&](int i) { return QStringList{m->GetConstructionSpan(i)->name()}; });
  fill(StringGridPipes, m->numberOfPipes(), [&](int i) { return QStringList{m->GetPipe(i)->name()}; });
  fill(StringGridBlocking, m->numberOfBlockings(), [&](int i) { return QStringList{m->GetBlocking(i)->name()}; });
}

void TFrameVeskCommonDraftInputEditor::RefreshActiveInputGrid() { FillGrids(); }

void TFrameVeskCommonDraftInputEditor::RefreshValidationReport() {
  VeskBracingModelClass* m = GetBracingModel();
  QStringList errors;
  const bool valid = !m || m->Validate(&errors, true, settings());
  const int at = pcDrawing->indexOf(tsValidationReport);
  if (valid || errors.isEmpty()) {
    if (at >= 0) pcDrawing->removeTab(at);
    tsValidationReport->hide();
    StringGridErrors->SetDataRowCount(0);
    return;
  }
  StringGridErrors->SetDataRowCount(int(errors.size()));
  for (int i = 0; i < errors.size(); ++i) StringGridErrors->SetReadOnlyCell(i, 1, errors[i]);
  if (at < 0) pcDrawing->addTab(tsValidationReport, QStringLiteral("Validation Report   "));
}

void TFrameVeskCommonDraftInputEditor::FillWallDefinitions() {
  const QSignalBlocker silent(cbWallDefinitions);
  cbWallDefinitions->clear();
  const VeskBracingModelClass* m = GetBracingModel();
  const VeskBracingCommonDataCollectionClass* library = m ? m->bracingLibrary() : nullptr;
  VeskSystemDataClass* s = settings();
  if (!library) return;
  for (int i = 1; i <= library->numberOfWallDefinitions(); ++i)
    cbWallDefinitions->addItem(library->GetWallDefinition(i)->name());
  const QString current = s ? s->bracingSystemData()->bracingData.WallDefinitionName.ToString() : QString();
  int index = cbWallDefinitions->findText(current);
  if (index < 0 && cbWallDefinitions->count() > 0) index = 0;
  cbWallDefinitions->setCurrentIndex(index);
  if (s && index >= 0) VeskStoreText(s->bracingSystemData()->bracingData.WallDefinitionName, cbWallDefinitions->currentText());
}

// ---- the boxes of an element being drawn ----

QLineEdit* TFrameVeskCommonDraftInputEditor::Box(PlanOffsetBox box) const {
  switch (box) {
    case PlanOffsetBox::X: return ebOffsetX;
    case PlanOffsetBox::Y: return ebOffsetY;
    case PlanOffsetBox::Distance: return ebDistance;
    case PlanOffsetBox::Angle: return ebAngle;
  }
  return nullptr;
}

void TFrameVeskCommonDraftInputEditor::BeginOffsetEntry(const QPointF& start) {
  p_StartLine = true;
  p_StartPointActual = p_EndPointActual = start;
  p_State.ResetOffsets();
  for (PlanOffsetBox box : {PlanOffsetBox::X, PlanOffsetBox::Y, PlanOffsetBox::Distance, PlanOffsetBox::Angle}) {
    Box(box)->setEnabled(true);
    Box(box)->setText(p_State.BoxText(box));
  }
  ebStartX->setText(QString::asprintf("%.0f", start.x()));
  ebStartY->setText(QString::asprintf("%.0f", start.y()));
}

void TFrameVeskCommonDraftInputEditor::EndOffsetEntry() {
  p_StartLine = false;
  for (PlanOffsetBox box : {PlanOffsetBox::X, PlanOffsetBox::Y, PlanOffsetBox::Distance, PlanOffsetBox::Angle})
    Box(box)->setEnabled(false);
}

void TFrameVeskCommonDraftInputEditor::OffsetBoxChanged(PlanOffsetBox box) {
  if (p_Syncing) return;
  // A text that does not evaluate leaves the line and the other boxes.
  p_CalcError = !p_State.EnterBoxText(box, Box(box)->text());
  ShowEditErrorState(Box(box), p_CalcError, settings());
  if (p_CalcError) return;
  p_EndPointActual = p_StartPointActual + QPointF(p_State.offsetX(), p_State.offsetY());
  SyncOffsetBoxes(box);
  pbMain->update();
}

void TFrameVeskCommonDraftInputEditor::SyncOffsetBoxes(PlanOffsetBox changed) {
  p_Syncing = true;
  const bool xy = changed == PlanOffsetBox::X || changed == PlanOffsetBox::Y;
  // An array, not a list in a conditional: the list's array would end with the expression.
  const std::array<PlanOffsetBox, 2> others = xy ? std::array{PlanOffsetBox::Distance, PlanOffsetBox::Angle}
                                                 : std::array{PlanOffsetBox::X, PlanOffsetBox::Y};
  for (PlanOffsetBox other : others) Box(other)->setText(p_State.BoxText(other));
  p_Syncing = false;
}

void TFrameVeskCommonDraftInputEditor::RotationAngleLeft() {
  VeskBracingModelClass* m = GetBracingModel();
  if (!m) return;
  double value = 0;
  const TVeskNumberRule rule = TVeskNumberRule::Between(QStringLiteral("Rotation angle"), 0, 360);
  if (rule.Read(ebRotationAngle->text(), value)) m->setRotationAngleIncrement(value);
  ebRotationAngle->setText(QString::number(m->rotationAngleIncrement(), 'f', 2));
}

void TFrameVeskCommonDraftInputEditor::RouteKey(const PlanKeyRoute& route) {
  auto select = [](QLineEdit* e) {
    if (!e->isEnabled()) return;
    e->setFocus();
    e->selectAll();
  };
  switch (route.action) {
    case PlanKeyAction::TypeIntoX:
      ebOffsetX->setFocus();
      ebOffsetX->setText(route.typed == QChar(8) ? QString() : QString(route.typed));
      ebOffsetX->setCursorPosition(int(ebOffsetX->text().size()));
      OffsetBoxChanged(PlanOffsetBox::X);
      break;
    case PlanKeyAction::SelectX: select(ebOffsetX); break;
    case PlanKeyAction::SelectY: select(ebOffsetY); break;
    case PlanKeyAction::SelectDistance: select(ebDistance); break;
    case PlanKeyAction::SelectAngle: select(ebAngle); break;
    case PlanKeyAction::FocusPlan: pbMain->setFocus(); break;
    case PlanKeyAction::ZoomIn:
    case PlanKeyAction::ZoomOut:
      route.action == PlanKeyAction::ZoomIn ? FramePaintBoxToolBar->ZoomIn() : FramePaintBoxToolBar->ZoomOut();
      p_Zoomed = true;
      break;
    case PlanKeyAction::MoveLeft: FramePaintBoxToolBar->MoveLeft(); break;
    case PlanKeyAction::MoveRight: FramePaintBoxToolBar->MoveRight(); break;
    case PlanKeyAction::MoveUp: FramePaintBoxToolBar->MoveTop(); break;
    case PlanKeyAction::MoveDown: FramePaintBoxToolBar->MoveBottom(); break;
    case PlanKeyAction::FinishDrawing: EndOffsetEntry(); break;
    default: break;
  }
}

bool TFrameVeskCommonDraftInputEditor::HandleKeyPress(QKeyEvent* event) {
  const PlanKeyRoute down = p_State.KeyDown(event->key(), event->modifiers() & Qt::ShiftModifier, p_StartLine);
  if (down.action != PlanKeyAction::None) {
    RouteKey(down);
    return true;
  }
  const QString text = event->text();
  if (text.size() != 1) return false;
  QWidget* focus = QApplication::focusWidget();
  const bool boxFocused = focus == ebOffsetX || focus == ebOffsetY || focus == ebDistance || focus == ebAngle;
  const PlanKeyRoute press = VeskPlanEditorState::KeyPress(text.at(0), p_StartLine, boxFocused);
  if (press.action == PlanKeyAction::None) return false;
  RouteKey(press);
  return true;
}

void TFrameVeskCommonDraftInputEditor::keyPressEvent(QKeyEvent* event) {
  if (HandleKeyPress(event))
    event->accept();
  else
    TFrameVeskInputEditor::keyPressEvent(event);
}

bool TFrameVeskCommonDraftInputEditor::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    const QString text = key->text();
    const PlanKeyRoute route = VeskPlanEditorState::BoxKey(key->key(), text.size() == 1 ? text.at(0) : QChar());
    if (route.action != PlanKeyAction::None) {
      RouteKey(route);
      return true;  // the box letters are never typed
    }
  }
  return TFrameVeskInputEditor::eventFilter(watched, event);
}
