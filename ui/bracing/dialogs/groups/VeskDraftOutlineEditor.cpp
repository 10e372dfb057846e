/*
 * Runs a dialog in which an outline is traced over a plan by clicking its lines. Paint box clicks
 * go through PlanClicked to PickLine or PickNode, and pointer moves go to HoverAt while points are
 * being added. The tracer, the picked node, the hovered line and the selected flags of the plan's
 * objects are shared between these steps, and Finish brings tracing and hovering to an end. The
 * model, the plane and the derived dialog's outline have to be set before InitialiseControls,
 * which reads all three.
 */
#include "VeskDraftOutlineEditor.h"

#include <QHBoxLayout>
#include <QSplitter>
#include <QVBoxLayout>

#include "VeskBracingEditorsCommand.h"
#include "VeskBracingModel.h"
#include "VeskBracingSpanGroup.h"
#include "VeskDraftLine.h"
#include "VeskDraftListParts.h"
#include "VeskDraftNode.h"
#include "VeskDrawingPlane.h"
#include "VeskDrawingToolbars.h"
#include "VeskPaintBoxView.h"
#include "VeskPlanPointerRules.h"
#include "VeskSystemData.h"

namespace {
// Picking a line near the pointer, in model millimetres whatever the zoom.
constexpr double kHoverTolerance = 80;
}  // namespace

// The menuParts bits decide which optional actions exist: 1 gives "Clear all" alone, 1 | 2 = 3
// adds "Set as origin position" and a separator. An action left out stays null, as do LeftPanel
// and pcMain without tabs, so code using them has to test first.
TFormVeskDraftOutlineEditor::TFormVeskDraftOutlineEditor(int menuParts, bool withTabs, QWidget* parent)
    : TFormVeskBaseEditor(parent) {
  setSizeGripEnabled(true);
  auto* h = new QHBoxLayout(PanelMain);
  auto* split = new QSplitter(PanelMain);
  h->addWidget(split);
  if (withTabs) {
    LeftPanel = new QWidget(split);
    LeftPanel->setObjectName(QStringLiteral("PanelLeft"));
    auto* lv = new QVBoxLayout(LeftPanel);
    lv->setContentsMargins(0, 0, 0, 12);
    pcMain = new QTabWidget(LeftPanel);
    pcMain->setObjectName(QStringLiteral("pcMain"));
    lv->addWidget(pcMain);
  }
  auto* right = new QWidget(split);
  auto* rv = new QVBoxLayout(right);
  FramePaintBoxToolBar = new TFrameVeskPaintBoxToolBar(right);
  FramePaintBoxToolBar->setObjectName(QStringLiteral("FramePaintBoxToolBar"));
  pbMain = new TVeskPaintBoxView(right);
  pbMain->setObjectName(QStringLiteral("pbMain"));
  pbMain->setMinimumSize(420, 320);
  // Without tracking Qt sends moves only while a button is held, and hovering needs them without
  // one.
  pbMain->setMouseTracking(true);
  pbMain->box().setDoubleBuffer(true);
  FramePaintBoxToolBar->setPaintBox(&pbMain->box());
  FramePaintBoxToolBar->onResetMode = [this](TFrameVeskPaintBoxToolBar*) {
    p_Fit = true;
    Redraw();
  };
  pbMain->box().OnPaint = [this](TVeskPaintBox* box) {
    box->Clear(true);
    VeskBracingModelClass* m = plan();
    if (m && p_Plane) {
      // The fit waits for the paint and is used up by it; with no plan or plane yet the request
      // stays pending for a later paint.
      if (p_Fit) m->SetPaintBoxOnPlane(*box, p_Plane.get());
      p_Fit = false;
      UsePlanPaintSettings(*box, veskSystemData());
      DrawPlan(*box);
    }
    box->UpdateScreen();
  };
  pbMain->box().OnClicked = [this](TVeskPaintBox*, TMouseButton button, TShiftState shift, int list, int thing, int,
                                   int) { PlanClicked(int(button), (shift & ssShift), list, thing); };
  pbMain->box().OnNothingClicked = [this](TVeskPaintBox*, TMouseButton button, TShiftState shift) {
    // Only noted here, and the selection is cleared at mouse up. Shift, or adding points, keeps
    // the selection as it is.
    if (button == mbLeft && !(shift & ssShift) && !adding()) p_NothingClicked = true;
  };
  pbMain->box().OnMouseUp = [this](TVeskPaintBox*, TMouseButton, TShiftState, int, int) {
    if (p_NothingClicked)
      if (VeskBracingModelClass* m = plan()) {
        m->SetSelectedState(false);
        m->SetLabelSelectedState(false);
        Redraw();
      }
    p_NothingClicked = false;
  };
  pbMain->box().OnMouseMove = [this](TVeskPaintBox* box, TShiftState, int x, int y) {
    if (!adding()) return;
    pbMain->setCursor(Qt::CrossCursor);
    const QPointF at = box->CanvasToWorld(x, y);
    HoverAt(at.x(), at.y());
  };
  pbMain->box().OnWindowZoomed = [this](TVeskPaintBox*, TMouseButton, TShiftState, int, int) {
    FramePaintBoxToolBar->CancelZoomSelect();
  };
  rv->addWidget(FramePaintBoxToolBar);
  rv->addWidget(pbMain, 1);
  // The plan is the last pane, index 1 beside the tabs and index 0 without them, and takes the
  // spare width.
  split->setStretchFactor(split->count() - 1, 1);

  ppmDraw = new QMenu(this);
  auto add = [this](const char* name, const char* caption, void (TFormVeskDraftOutlineEditor::*run)()) {
    QAction* a = ppmDraw->addAction(QLatin1String(caption));
    a->setObjectName(QLatin1String(name));
    // The call through the member pointer is virtual, so SetAsOrigin reaches the derived dialog's
    // version.
    connect(a, &QAction::triggered, this, [this, run] { (this->*run)(); });
    return a;
  };
  ActionAddNode = add("ActionAddNode", "Add node", &TFormVeskDraftOutlineEditor::AddNode);
  ActionDeleteNode = add("ActionDeleteNode", "Delete node", &TFormVeskDraftOutlineEditor::DeleteNode);
  if (menuParts & WithClearAll) {
    ActionClearAll = add("ActionClearAll", "Clear all", &TFormVeskDraftOutlineEditor::ClearAll);
    if (menuParts & WithOrigin) ppmDraw->addSeparator();
  }
  ActionSetAsFirstNode = add("ActionSetAsFirstNode", "Set as first node", &TFormVeskDraftOutlineEditor::SetAsFirstNode);
  if (menuParts & WithOrigin)
    ActionSetAsOrigin = add("ActionSetAsOrigin", "Set as origin position", &TFormVeskDraftOutlineEditor::SetAsOrigin);
  ppmDraw->addSeparator();
  ActionFinish = add("ActionFinish", "Finish", &TFormVeskDraftOutlineEditor::Finish);
  connect(ppmDraw, &QMenu::aboutToShow, this, [this] { UpdateActions(); });
  pbMain->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(pbMain, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& at) { ppmDraw->popup(pbMain->mapToGlobal(at)); });
  resize(1000, 640);
}

TFormVeskDraftOutlineEditor::~TFormVeskDraftOutlineEditor() = default;

VeskBracingModelClass* TFormVeskDraftOutlineEditor::plan() const {
  return VeskBracingEditorsCommand::BracingModelOf(dynamic_cast<VeskObjectClass*>(veskModel()));
}

void TFormVeskDraftOutlineEditor::setVeskModel(IVeskJobModel* model) {
  TFormVeskBaseEditor::setVeskModel(model);
  // Tracing marks nothing to recalculate; the plan's own setting comes back
  // when the dialog closes.
  p_Paused.reset();
  // An earlier pause ends before the new one begins, so setting a model twice does not nest two
  // pauses on one plan.
  p_Paused.emplace(plan());
}

void TFormVeskDraftOutlineEditor::InitialiseControls() {
  TFormVeskBaseEditor::InitialiseControls();
  // The tracer is made here and not in the constructor because outline() is pure virtual in this
  // class.
  p_Tracer.emplace(outline());
  if (VeskBracingModelClass* m = plan()) m->SetSelectedState(false);
  if (const VeskSystemDataClass* s = veskSystemData()) pbMain->box().setColor(s->systemData.BackgroundColour);
  p_Fit = true;
  if (FitsOutlineOnOpening())
    if (VeskBracingCommonGroupClass* o = outline(); o && o->numberOfNodes() > 1 && p_Plane) {
      const TVeskRectF r = o->GetBoundingRectOnPlane(p_Plane.get());
      // Height may have either sign, so it is only tested against zero. An outline with Left 0,
      // Right 5000 and Top equal to Bottom has no area, and the whole plane is fitted instead.
      if (r.Right > r.Left && r.Bottom != r.Top) {
        pbMain->box().setWorldRect(r);
        p_Fit = false;
      }
    }
  Finish();
}

void TFormVeskDraftOutlineEditor::done(int result) {
  // Set before anything else, so that a field losing focus during the close can see that
  // validation is off. The pause is lifted last, after the base has finished closing.
  ignoreValidate = true;
  Finish();
  TFormVeskBaseEditor::done(result);
  p_Paused.reset();
}

void TFormVeskDraftOutlineEditor::resizeEvent(QResizeEvent* event) {
  TFormVeskBaseEditor::resizeEvent(event);
  // A resize gives up the present zoom, as the next paint fits the plane again.
  p_Fit = true;
  Redraw();
}

void TFormVeskDraftOutlineEditor::Redraw() { pbMain->update(); }

void TFormVeskDraftOutlineEditor::PlanClicked(int button, bool, int list, int thing) {
  VeskBracingModelClass* m = plan();
  if (!m || button != mbLeft) return;
  // Ids count from 1, so the tests below let through 1 to the count and drop 0 or a number past
  // the end.
  const int id = pbMain->box().ClickedID(list, thing);
  if (list == VeskDraftLineClass::kClickList) {
    if (id >= 1 && id <= m->numberOfDraftLines()) PickLine(m->GetDraftLine(id));
  } else if (list == 29) {
    if (VeskBracingCommonGroupClass* o = outline(); o && id >= 1 && id <= o->numberOfNodes()) PickNode(o->GetNode(id));
  }
}

void TFormVeskDraftOutlineEditor::PickLine(VeskDraftLineClass* line) {
  VeskBracingModelClass* m = plan();
  if (!m || !line || !p_Tracer) return;
  // Outside tracing a pick replaces the selection; while tracing, the lines picked before stay
  // marked.
  if (!adding()) m->SetSelectedState(false);
  line->setSelected(true);
  // A line the tracer takes stops being the hovered one without being deselected, so the next
  // HoverAt or Finish does not clear its mark.
  if (p_Tracer->Pick(line)) p_Hover = nullptr;
  Redraw();
}

void TFormVeskDraftOutlineEditor::PickNode(VeskDraftNodeClass* node) {
  VeskBracingCommonGroupClass* o = outline();
  if (!node || !o) return;
  // Picking a node ends any tracing first, so the pick and the adding of points are not active
  // together.
  Finish();
  o->SetSelectedState(false);
  node->setSelected(true);
  p_Node = node;
  Redraw();
}

void TFormVeskDraftOutlineEditor::HoverAt(double x, double y) {
  VeskBracingModelClass* m = plan();
  if (!m || !p_Plane || !adding()) return;
  const TPoint3D global = p_Plane->LocalToGlobal(TPointF{float(x), float(y)});
  VeskDraftLineClass* line = m->FindDraftLineAtPoint(global, kHoverTolerance);
  // A line already selected is passed over; taken as the hovered line, it would lose its mark once
  // the pointer moved on.
  if (line && !line->selected() && line != p_Hover.get()) {
    if (VeskDraftLineClass* old = p_Hover.get()) old->setSelected(false);
    line->setSelected(true);
    p_Hover = line;
  }
  Redraw();
}

void TFormVeskDraftOutlineEditor::AddNode() {
  if (p_Tracer) p_Tracer->StartAdding();
  UpdateActions();
}

void TFormVeskDraftOutlineEditor::DeleteNode() {
  VeskDraftNodeClass* node = p_Node.get();
  VeskBracingCommonGroupClass* o = outline();
  if (!node || !o) return;
  if (!draft_list_parts::ConfirmDelete(this, veskSystemData(), QStringLiteral("the selected node?"), helpKeyword)) return;
  // The link is dropped before the node is taken out, so pickedNode() does not refer to it
  // afterwards.
  p_Node = nullptr;
  o->RemoveNode(node);
  Redraw();
}

void TFormVeskDraftOutlineEditor::ClearAll() {
  VeskBracingCommonGroupClass* o = outline();
  if (!o || o->numberOfNodes() == 0) return;
  p_Node = nullptr;
  o->ClearAll();
  // The derived dialog's hook runs once the outline is empty and before the repaint, so what it
  // rebuilds is drawn at once.
  AfterClearAll();
  Redraw();
}

void TFormVeskDraftOutlineEditor::SetAsFirstNode() {
  VeskDraftNodeClass* node = p_Node.get();
  VeskBracingCommonGroupClass* o = outline();
  if (!node || !o) return;
  o->SetAsFirstNode(node);
  // With the pick gone, the node entries of the menu stay disabled until another node is picked.
  p_Node = nullptr;
  o->setSelected(false);
  o->SetSelectedState(false);
  Redraw();
}

void TFormVeskDraftOutlineEditor::Finish() {
  if (p_Tracer) p_Tracer->Finish();
  // The hovered line was marked only as a preview, so its mark is taken back. The tracer is tested
  // above because this can run before InitialiseControls has made it.
  if (VeskDraftLineClass* hover = p_Hover.get()) hover->setSelected(false);
  p_Hover = nullptr;
  pbMain->unsetCursor();
  Redraw();
}

void TFormVeskDraftOutlineEditor::UpdateActions() {
  const VeskBracingCommonGroupClass* o = outline();
  ActionAddNode->setEnabled(p_Tracer && p_Tracer->canAddNode());
  ActionDeleteNode->setEnabled(p_Node.get() != nullptr);
  if (ActionClearAll) ActionClearAll->setEnabled(o && o->numberOfNodes() > 0);
  ActionSetAsFirstNode->setEnabled(p_Node.get() != nullptr);
  if (ActionSetAsOrigin) ActionSetAsOrigin->setEnabled(p_Node.get() != nullptr);
  ActionFinish->setEnabled(adding());
}
