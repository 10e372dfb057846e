// The plan editor's creation actions and its drawing point by point: the
// actions' menus and one update pass, the pointer's steps handed to the
// drawing rules, the offset boxes and the band over the plan.
#include <QActionGroup>
#include <QApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QTimer>

#include <cmath>

#include "VeskBracingCreateObjectsEditor.h"
#include "VeskBracingModel.h"
#include "VeskBracingNewPointEditor.h"
#include "VeskBracingNewStartPointEditor.h"
#include "VeskBracingWallData.h"
#include "VeskDraftBlocking.h"
#include "VeskDraftLine.h"
#include "VeskDraftSpan.h"
#include "VeskCommonDraftInputEditor.h"

#include "VeskBracingDialogLaunchers.h"
#include "VeskDrawingPlane.h"
#include "VeskEditControls.h"
#include "VeskMessages.h"
#include "VeskOpenGL.h"
#include "VeskOpenGLViewer.h"
#include "VeskPaintBoxView.h"

namespace {

// The band drawn over the plan's back buffer, never into it.
class PlanBandOverlay : public QWidget {
 public:
  explicit PlanBandOverlay(QWidget* parent) : QWidget(parent) {
    // The overlay lies over pbMain, so without this attribute it would take the presses and moves
    // meant for the plan beneath it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // Qt then does not erase the widget before a paint, and only the strokes of the band cover the
    // plan.
    setAttribute(Qt::WA_NoSystemBackground);
    setObjectName(QStringLiteral("PlanBand"));
  }
  // Called with a painter already open on the overlay, and an empty function draws nothing.
  // BuildDrawActions sets it to read the drawing's current state, so a plain update() is enough to
  // move the band.
  std::function<void(QPainter&)> paint;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    if (paint) paint(p);
  }
};

// The item's number in the plan's list of its kind; -1 for none.
template <class Get>
int NumberIn(int count, Get get, const VeskObjectClass* item) {
  // The plan's lists count from 1, so the last index is count itself and the number returned can
  // go straight back into the same getter. Items are compared by address, and an empty list gives
  // -1.
  for (int i = 1; i <= count; ++i)
    if (get(i) == item) return i;
  return -1;
}
// Turns a pointer back into the number that the dialogs take in setElementNumber. Kinds other than
// these four have no list here and give -1, the same answer as for an item that is not found.
int ItemNumber(const VeskBracingModelClass& m, DraftElementTypeSet kind, const VeskObjectClass* item) {
  switch (kind) {
    case det_Wall: return NumberIn(m.numberOfWallData(), [&](int i) { return m.GetWallData(i); }, item);
    case det_ConstructionSpan:
      return NumberIn(m.numberOfConstructionSpans(), [&](int i) { return m.GetConstructionSpan(i); }, item);
    case det_DraftSpan: return NumberIn(m.numberOfDraftSpans(), [&](int i) { return m.GetDraftSpan(i); }, item);
    case det_Line: return NumberIn(m.numberOfDraftLines(), [&](int i) { return m.GetDraftLine(i); }, item);
    default: return -1;
  }
}

}  // namespace

// Makes one menu entry and enters it for the update pass. With an execute function the entry is a
// command; with an empty one it is the head of a new submenu, which the caller reaches through the
// action's menu(). Either way updateActions later enables it by its rule.
QAction* TFrameVeskCommonDraftInputEditor::DrawAction(QMenu* menu, const QString& name, const QString& caption,
                                                      PlanDrawAction rule, std::function<void()> execute) {
  QAction* a = nullptr;
  if (execute) {
    a = menu->addAction(caption);
    connect(a, &QAction::triggered, this, [execute = std::move(execute)] { execute(); });
  } else {
    // A parent of a submenu: enabled or not, nothing else.
    a = menu->addMenu(caption)->menuAction();
  }
  a->setObjectName(name);
  // Names repeat, so the first action keeps the name: ActionCreateWall is made for ppmNew and
  // again for ppmDraw, and a lookup gives the ppmNew one. The rules below are keyed by action
  // instead, so both are kept up to date.
  if (!p_DrawActions.contains(name)) p_DrawActions.insert(name, a);
  p_DrawRules.insert(a, rule);
  return a;
}

// Builds the menus' entries first, then the button and timer connections, the band and the hooks.
// The menus fetched by findChild, such as ppmDraw, ppmFinish and ppmWall, must exist under those
// names before this runs, for they are used at once.
void TFrameVeskCommonDraftInputEditor::BuildDrawActions() {
  // Only for actions made without an execute function: a command entry has no submenu, and menu()
  // would give null for it.
  auto sub = [](QAction* parent) { return parent->menu(); };
  // The two ways of drawing, continuous or cut at crossings ("multiple").
  auto twoWays = [&](QMenu* menu, const QString& name, const QString& caption, PlanDrawAction rule,
                     const std::function<void(bool)>& start) {
    // The head and its two entries share one rule, so they are enabled and disabled together. The
    // suffixes tell them apart: ActionCreateWall gives ActionCreateWallContinuous, which passes
    // true, and ActionCreateWallMultiple, which passes false.
    QMenu* m = sub(DrawAction(menu, name, caption, rule, {}));
    DrawAction(m, name + QStringLiteral("Continuous"), QStringLiteral("continuous"), rule, [start] { start(true); });
    DrawAction(m, name + QStringLiteral("Multiple"), QStringLiteral("multiple"), rule, [start] { start(false); });
  };
  // These helpers fix the kind and leave the continuous flag open for twoWays to fill. The kind is
  // captured by value because the functions returned are run from the menus long after this method
  // has ended.
  auto draw = [this](DraftElementTypeSet kind) { return [this, kind](bool c) { StartDrawing(kind, c); }; };
  auto middle = [this](DraftElementTypeSet kind) {
    return [this, kind](bool c) { StartDrawingFromMiddle(kind, c); };
  };
  auto fromPoint = [this](DraftElementTypeSet kind) {
    return [this, kind](bool c) { StartDrawingFromCurrentPoint(kind, c); };
  };

  auto* ppmNew = new QMenu(this);
  ppmNew->setObjectName(QStringLiteral("ppmNew"));
  auto* ppmDraw = findChild<QMenu*>(QStringLiteral("ppmDraw"));
  for (QMenu* menu : {ppmNew, ppmDraw}) {
    twoWays(menu, QStringLiteral("ActionCreateWall"), QStringLiteral("New wall"), PlanDrawAction::CreateWall,
            draw(det_Wall));
    twoWays(menu, QStringLiteral("ActionCreateDraftSpan"), QStringLiteral("New draft span"),
            PlanDrawAction::CreateDraftSpan, draw(det_DraftSpan));
    twoWays(menu, QStringLiteral("ActionCreateConstructionLine"), QStringLiteral("New construction line"),
            PlanDrawAction::CreateConstructionLine, draw(det_ConstructionSpan));
  }
  twoWays(ppmDraw, QStringLiteral("ActionCreateBlocking"), QStringLiteral("New blocking"),
          PlanDrawAction::CreateBlocking, draw(det_Blocking));
  DrawAction(ppmDraw, QStringLiteral("ActionCreateDraftPipe"), QStringLiteral("New draft pipe"),
             PlanDrawAction::CreateDraftPipe, [this] { StartDrawing(det_Pipe, false); });
  DrawAction(ppmDraw, QStringLiteral("ActionCreateDraftNotes"), QStringLiteral("New draft notes"),
             PlanDrawAction::CreateDraftNotes, [this] { StartDrawing(det_DraftNotes, false); });
  ppmDraw->addSeparator();
  // Added directly and not through DrawAction, so it has no rule and updateActions leaves its
  // enabled state alone.
  QAction* clear = ppmDraw->addAction(QStringLiteral("Clear zero length items"), this, [this] {
    SyncPointer();
    p_Drawing.ClearZeroLengthItems();
    RefreshActiveInputGrid();
    RedrawPlan();
  });
  clear->setObjectName(QStringLiteral("MenuItemClearZeroLengthItems"));

  QMenu* area = ppmDraw->addMenu(QStringLiteral("Select in area"));
  const std::pair<const char*, ZoomSelectTypeSet> areas[] = {
      {"Construction spans in area", zst_ConstSpansIn},  {"Construction spans in/cross area", zst_ConstSpansInCross},
      {"Construction spans cross area", zst_ConstSpansCross}, {"Nodes in area", zst_Nodes},
      {"Spans in area", zst_SpansIn},                    {"Spans in/cross area", zst_SpansInCross},
      {"Spans cross area", zst_SpansCross},              {"Walls in area", zst_WallsIn},
      {"Walls in/cross area", zst_WallsInCross},         {"Walls cross area", zst_WallsCross}};
  // The init-capture gives each entry its own copy of the type; C++17 does not let a lambda
  // capture a structured binding by its plain name.
  for (const auto& [caption, type] : areas)
    area->addAction(QLatin1String(caption), this, [this, type = type] {
      SyncPointer();
      p_Pointer.ArmAreaSelect(type);
    });
  area->addSeparator();
  area->addAction(QStringLiteral("Finish select"), this, [this] { p_Pointer.FinishAreaSelect(); });
  // Its dialog comes with the span selector: present and disabled until then.
  QMenu* byDescription = ppmDraw->addMenu(QStringLiteral("Select by description..."));
  byDescription->addAction(QStringLiteral("spans"))->setEnabled(false);
  byDescription->menuAction()->setEnabled(false);
  p_Pointer.hooks().cancelZoomSelect = [this] { FramePaintBoxToolBar->CancelZoomSelect(); };

  // Between the two points selected in the 3D view, one command each.
  auto* ppmPoints3D = new QMenu(this);
  ppmPoints3D->setObjectName(QStringLiteral("ppmPoints3D"));
  auto create3D = [this](DraftElementTypeSet kind) {
    SyncPointer();
    // When nothing was created, the tab, the focused row and the plan all stay as they are.
    if (!p_Drawing.CreateBetweenSelectedPoints(kind)) return;
    // Only two kinds are passed in here, so whatever is not a construction span is taken as a
    // draft span. The row focused below is found from the selected number in p_State, read after
    // the creation.
    const PlanItemKind item = kind == det_ConstructionSpan ? pik_ConstructionLine : pik_DraftSpan;
    ActivateTab(item);
    if (VeskBracingModelClass* m = GetBracingModel())
      FocusRow(GridOf(item), item == pik_ConstructionLine
                                 ? static_cast<VeskObjectClass*>(m->GetConstructionSpan(p_State.selectedItem(item)))
                                 : static_cast<VeskObjectClass*>(m->GetDraftSpan(p_State.selectedItem(item))));
    // The alignment ticks mirror the current draft span, so they are read again once a new one has
    // been made. A construction line has no such ticks.
    if (item == pik_DraftSpan) CheckSpanAlignmentMenus();
    RedrawPlan();
  };
  DrawAction(ppmPoints3D, QStringLiteral("ActionCreateNewConstructionLine3D"), QStringLiteral("New construction line"),
             PlanDrawAction::ConstructionLine3D, [create3D] { create3D(det_ConstructionSpan); });
  DrawAction(ppmPoints3D, QStringLiteral("ActionCreateNewDraftSpan3D"), QStringLiteral("New draft span"),
             PlanDrawAction::DraftSpan3D, [create3D] { create3D(det_DraftSpan); });

  // The 3D view's item menus that other actions fill.
  for (const char* name : {"ppmWall3D", "ppmConstrSpan3D"}) {
    // Made empty and found again by object name: BuildGeometryActions looks up ppmWall3D and
    // ppmConstrSpan3D and leaves out their entries when they are missing. The names must match
    // there, and this method has to run first.
    auto* menu = new QMenu(this);
    menu->setObjectName(QLatin1String(name));
  }
  TVeskOpenGL& gl = FrameOpenGLViewer->openGLControl();
  gl.OnSelect = [this](Qt::KeyboardModifiers keys, int name) {
    // Picks come once the 3D toolbar selects: a camera mode moves, never picks.
    if (!GetBracingModel() || FrameOpenGLViewer->cameraMoveType() != mNone) return;
    SyncPointer();
    // Only Shift is passed on from the keyboard, so Ctrl and Alt make no difference to a pick. The
    // alignment ticks are read again only when the pick reports success.
    if (p_Pointer.Select3D(keys & Qt::ShiftModifier ? TShiftState(ssShift) : TShiftState{}, name))
      CheckSpanAlignmentMenus();
  };
  gl.OnMouseDown = [this](Qt::MouseButton button, Qt::MouseButtons, Qt::KeyboardModifiers, int, int) {
    if (button == Qt::RightButton) Choose3DMenu();
  };

  auto* ppmFinish = findChild<QMenu*>(QStringLiteral("ppmFinish"));
  // One-shot snaps for the next end point.
  ppmFinish->addAction(QStringLiteral("Snap perpendicular"), this, [this] { p_Drawing.setSnapNormal(true); })
      ->setObjectName(QStringLiteral("MenuItemSnapPerpendicular"));
  ppmFinish->addAction(QStringLiteral("Snap to the point"), this, [this] { p_Drawing.setSnapPoint(true); })
      ->setObjectName(QStringLiteral("MenuItemSnapPoint"));
  DrawAction(ppmFinish, QStringLiteral("ActionFinishDrawing"), QStringLiteral("Finish"), PlanDrawAction::FinishDrawing,
             [this] { FinishDrawing(); });

  auto* ppmWall = findChild<QMenu*>(QStringLiteral("ppmWall"));
  QMenu* wallFrom = sub(DrawAction(ppmWall, QStringLiteral("ActionCreateWallFrom"), QStringLiteral("New wall from"),
                                   PlanDrawAction::WallFrom, {}));
  twoWays(wallFrom, QStringLiteral("ActionCreateWallFromMiddle"), QStringLiteral("wall middle"),
          PlanDrawAction::WallFrom, middle(det_Wall));
  auto itemPoint = [this](DraftElementTypeSet kind) {
    return [this, kind](bool c) { StartDrawingFromItemPoint(kind, c); };
  };
  // The start defined in the start-point dialog ("continuous...", "multiple...").
  auto pointWays = [&](QMenu* menu, const QString& name, PlanDrawAction rule, DraftElementTypeSet kind) {
    QMenu* m = sub(DrawAction(menu, name, QStringLiteral("point"), rule, {}));
    DrawAction(m, name + QStringLiteral("Continuous"), QStringLiteral("continuous..."), rule,
               [start = itemPoint(kind)] { start(true); });
    DrawAction(m, name + QStringLiteral("Multiple"), QStringLiteral("multiple..."), rule,
               [start = itemPoint(kind)] { start(false); });
  };
  pointWays(wallFrom, QStringLiteral("ActionCreateWallFromWPoint"), PlanDrawAction::WallFrom, det_Wall);
  auto* ppmSpan = findChild<QMenu*>(QStringLiteral("ppmDraftSpan"));
  QMenu* spanFrom = sub(DrawAction(ppmSpan, QStringLiteral("ActionCreateDraftSpanFrom"),
                                   QStringLiteral("New draft span from"), PlanDrawAction::DraftSpanFrom, {}));
  twoWays(spanFrom, QStringLiteral("ActionCreateDraftSpanFromMiddle"), QStringLiteral("span middle"),
          PlanDrawAction::DraftSpanFrom, middle(det_DraftSpan));
  pointWays(spanFrom, QStringLiteral("ActionCreateDraftSpanFromSPoint"), PlanDrawAction::DraftSpanFrom, det_DraftSpan);
  // The span alignments, in the 2D span menu and the 3D view's, ticked alike.
  auto* ppmSpan3D = new QMenu(this);
  ppmSpan3D->setObjectName(QStringLiteral("ppmDraftSpan3D"));
  // The value 0 to 2 serves as caption index, as index into p_AlignmentItems and as the alignment
  // passed on. CheckSpanAlignmentMenus casts a span's alignment type to the same index, so the
  // caption order must follow that type. Horizontal "Right" has value 2 and is stored at [0][2][0]
  // for the 2D menu and at [0][2][1] for the 3D one.
  for (bool horizontal : {true, false}) {
    const QStringList captions = horizontal ? QStringList{"Left", "Center", "Right"} : QStringList{"Top", "Center", "Bottom"};
    const QString stem = horizontal ? QStringLiteral("SubMenuItemHorizontalAlignement")
                                    : QStringLiteral("SubMenuItemVerticalAlignement");
    for (QMenu* menu : {ppmSpan, ppmSpan3D}) {
      const bool in3D = menu == ppmSpan3D;
      QMenu* m = menu->addMenu(horizontal ? QStringLiteral("Horizontal alignment") : QStringLiteral("Vertical alignment"));
      // The group makes the three ticks exclude each other inside one submenu only. The 2D and 3D
      // submenus have separate groups and are kept alike by CheckAlignmentItems.
      auto* group = new QActionGroup(m);
      for (int value = 0; value < 3; ++value) {
        QAction* a = m->addAction(captions[value]);
        a->setCheckable(true);
        a->setActionGroup(group);
        // The suffix keeps the twins apart by name, for example
        // SubMenuItemHorizontalAlignementLeft and SubMenuItemHorizontalAlignementLeft3D.
        a->setObjectName(stem + (captions[value] == QLatin1String("Center") ? QStringLiteral("Center") : captions[value]) +
                         (in3D ? QStringLiteral("3D") : QString()));
        p_AlignmentItems[horizontal ? 0 : 1][value][in3D ? 1 : 0] = a;
        // Bound to triggered and not to toggled: setChecked in CheckAlignmentItems emits toggled
        // but never triggered, so ticking an item from code does not align the spans again.
        connect(a, &QAction::triggered, this, [this, horizontal, value] {
          SyncPointer();
          p_Drawing.AlignSelectedSpans(horizontal, value);
          // The click has ticked only the item in its own menu; this ticks its twin in the other
          // view's menu too.
          CheckAlignmentItems(horizontal, value);
          RedrawPlan();
        });
      }
    }
  }
  auto* ppmLine = findChild<QMenu*>(QStringLiteral("ppmConstrSpan"));
  QMenu* lineFrom = sub(DrawAction(ppmLine, QStringLiteral("ActionCreateConstructionLineFrom"),
                                   QStringLiteral("New construction line from"), PlanDrawAction::ConstructionLineFrom,
                                   {}));
  twoWays(lineFrom, QStringLiteral("ActionCreateConstructionLineFromMiddle"), QStringLiteral("line middle"),
          PlanDrawAction::ConstructionLineFrom, middle(det_ConstructionSpan));
  pointWays(lineFrom, QStringLiteral("ActionCreateConstructionLineFromLPoint"), PlanDrawAction::ConstructionLineFrom,
            det_ConstructionSpan);
  auto* ppmDraftLine = findChild<QMenu*>(QStringLiteral("ppmDraftLine"));
  DrawAction(ppmDraftLine, QStringLiteral("ActionStartNewSpanFromDraftLineMiddle"),
             QStringLiteral("Start new span from line middle"), PlanDrawAction::SpanFromDraftLineMiddle,
             [this] { StartDrawingFromMiddle(det_Line, false); });
  // A leader line from the current handle of the current notes.
  DrawAction(findChild<QMenu*>(QStringLiteral("ppmDraftNotes")), QStringLiteral("ActionAddLeaderLine"),
             QStringLiteral("Add leader line"), PlanDrawAction::AddLeaderLine,
             [this] { StartDrawing(det_LeaderLine, false); });
  // An outline traced in the polygon dialog: its OK is one command.
  QMenu* polygon = sub(DrawAction(ppmDraftLine, QStringLiteral("ActionCreatePolygonFromDraftLines"),
                                  QStringLiteral("Create polygon of"), PlanDrawAction::PolygonOf, {}));
  DrawAction(polygon, QStringLiteral("ActionCreatePolygonOfConstructionLines"), QStringLiteral("construction lines..."),
             PlanDrawAction::PolygonOf, [this] { RunDialog(VeskBracingDialogSet::PolygonOf, det_ConstructionSpan); });
  DrawAction(polygon, QStringLiteral("ActionCreatePolygonOfDraftSpans"), QStringLiteral("draft spans..."),
             PlanDrawAction::PolygonOf, [this] { RunDialog(VeskBracingDialogSet::PolygonOf, det_DraftSpan); });

  // A row of items across the area the selected ones bound.
  const std::pair<QMenu*, PlanDrawAction> multipleMenus[] = {{ppmWall, PlanDrawAction::MultipleFromWalls},
                                                             {ppmSpan, PlanDrawAction::MultipleFromDraftSpans},
                                                             {ppmLine, PlanDrawAction::MultipleFromConstructionLines},
                                                             {ppmDraftLine, PlanDrawAction::MultipleFromDraftLines}};
  for (const auto& [menu, rule] : multipleMenus) {
    // mid(3) drops the "ppm" of the menu's name, so each head has a name of its own: ppmWall gives
    // ActionCreateMultipleFromWall and ppmConstrSpan gives ActionCreateMultipleFromConstrSpan.
    QMenu* m = sub(DrawAction(menu, QStringLiteral("ActionCreateMultipleFrom") + menu->objectName().mid(3),
                              QStringLiteral("Create multiple"), rule, {}));
    // These three names are the same in all four menus. A lookup by name finds the entry made for
    // ppmWall, while p_DrawRules holds all twelve and keeps each one up to date.
    DrawAction(m, QStringLiteral("ActionCreateMultipleWalls"), QStringLiteral("walls..."),
               PlanDrawAction::CreateMultiple, [this] { CreateMultiple(det_Wall); });
    DrawAction(m, QStringLiteral("ActionCreateMultipleDraftSpan"), QStringLiteral("draft spans..."),
               PlanDrawAction::CreateMultiple, [this] { CreateMultiple(det_DraftSpan); });
    DrawAction(m, QStringLiteral("ActionCreateMultipleConstructionLines"), QStringLiteral("construction lines..."),
               PlanDrawAction::CreateMultiple, [this] { CreateMultiple(det_ConstructionSpan); });
  }

  auto* ppmPoints = findChild<QMenu*>(QStringLiteral("ppmPoints"));
  twoWays(ppmPoints, QStringLiteral("ActionCreateWallFromPoint"), QStringLiteral("New wall from point"),
          PlanDrawAction::WallFromPoint, fromPoint(det_Wall));
  twoWays(ppmPoints, QStringLiteral("ActionCreateDraftSpanFromPoint"), QStringLiteral("New draft span from point"),
          PlanDrawAction::DraftSpanFromPoint, fromPoint(det_DraftSpan));
  twoWays(ppmPoints, QStringLiteral("ActionCreateConstructionLineFromPoint"),
          QStringLiteral("New construction line from point"), PlanDrawAction::ConstructionLineFromPoint,
          fromPoint(det_ConstructionSpan));
  QMenu* plane = ppmPoints->addMenu(QStringLiteral("Add plane with origin at the point"));
  const std::pair<const char*, DrawingPlaneTypeSet> planes[] = {
      {"Floor Plane", dpt_FloorPlane}, {"XY Plane", dpt_XYPlane}, {"XZ Plane", dpt_XZPlane}, {"YZ Plane", dpt_YZPlane}};
  for (const auto& [caption, type] : planes)
    plane->addAction(QLatin1String(caption), this, [this, type = type] {
      SyncPointer();
      // The controls are refreshed only when a plane was really added.
      if (p_Drawing.AddPlaneAtCurrentPoint(type)) RefreshControls();
    });

  connect(ButtonStartPoint, &QPushButton::clicked, this, [this, ppmNew] {
    // Called directly because no menu opens on the offscreen platform, and so no aboutToShow would
    // bring the entries up to date there.
    updateActions();
    if (QGuiApplication::platformName() != QLatin1String("offscreen")) ppmNew->popup(QCursor::pos());
  });
  connect(ButtonFinishWall, &QPushButton::clicked, this, [this] { FinishDrawing(); });
  // This reaches the menus that are the editor's descendants at this moment, submenus included. A
  // menu added later needs a connection of its own.
  for (QMenu* m : findChildren<QMenu*>()) connect(m, &QMenu::aboutToShow, this, [this] { updateActions(); });

  p_ActionTimer = new QTimer(this);
  // A single shot with interval 0 fires once control is back in the event loop. Several steps
  // within one event restart the same timer and end in one update pass.
  p_ActionTimer->setSingleShot(true);
  p_ActionTimer->setInterval(0);
  connect(p_ActionTimer, &QTimer::timeout, this, [this] { updateActions(); });

  auto* band = new PlanBandOverlay(pbMain);
  band->paint = [this](QPainter& p) {
    // Before the first point is set there is no start to draw from, so the overlay stays empty
    // although a drawing has begun.
    if (!p_Drawing.drawing() || p_Drawing.firstPoint()) return;
    const TVeskPaintBox& box = pbMain->box();
    // Both ends are kept in world units and converted at each paint, so a band painted after a
    // zoom or a pan falls in the right place.
    const TPoint a = box.WorldToCanvas(p_Drawing.start().x(), p_Drawing.start().y());
    const TPoint b = box.WorldToCanvas(p_EndPointActual.x(), p_EndPointActual.y());
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(200, 0, 0), 1.5, Qt::DashLine));
    p.drawLine(QPoint(a.X, a.Y), QPoint(b.X, b.Y));
    p.setPen(QPen(QColor(200, 0, 0), 1));
    p.drawEllipse(QPoint(a.X, a.Y), 4, 4);
    // The circle marks the start and this square the end. It is centred on the end: at canvas
    // point (100, 50) it starts at (97, 47) and is 6 wide and high.
    p.drawRect(b.X - 3, b.Y - 3, 6, 6);
  };
  p_BandOverlay = band;
  // The overlay covers pbMain from its corner, so the canvas coordinates from WorldToCanvas hold
  // in the overlay without a shift.
  band->setGeometry(pbMain->rect());
  band->raise();

  VeskPlanPointerRules::Hooks& h = p_Pointer.hooks();
  h.drawClick = [this](const QPointF& world) { DrawClick(world); };
  h.drawMove = [this](TShiftState shift, const QPointF& world) { DrawMove(shift, world); };
  VeskPlanDrawingRules::Hooks& d = p_Drawing.hooks();
  // The drawing rules change the plan through this hook, so each of their edits passes through
  // RecordEdit as a bracing model edit, and its answer goes back to them.
  d.record = [this](const std::function<bool(VeskBracingModelClass&)>& edit) {
    return RecordEdit(uret_BracingModel, edit);
  };
  d.error = [](const QString& message) { ShowErrorMessage(message); };
  // Asks for an end point in a dialog. A missing model or plane, or a Cancel, returns false and
  // leaves end untouched, so the caller must test the result before it reads the point.
  d.definePoint = [this](DraftElementTypeSet kind, VeskObjectClass* item, QPointF& end) {
    VeskBracingModelClass* m = GetBracingModel();
    VeskDrawingPlaneClass* plane = GetCurrentDrawingPlane();
    if (!m || !plane) return false;
    TFormVeskBracingNewPointEditor dialog(window());
    dialog.setBracingModel(m);
    dialog.setDrawingPlane(plane);
    dialog.setDraftElementType(kind);
    dialog.setElementNumber(ItemNumber(*m, kind, item));
    dialog.InitialiseData(nullptr, jobModel(), settings());
    if (ModalOverDimmer(dialog) != QDialog::Accepted) return false;
    // The dialog answers in global coordinates while the drawing works in those of the current
    // plane, hence the conversion.
    const TPointF at = plane->GlobalToLocal(dialog.startPoint());
    end = QPointF(at.X, at.Y);
    return true;
  };
}

// Takes the menu the pointer rules choose, finds it by its object name and hands it to the 3D
// view. When that menu is missing or empty, the view's general menu takes its place.
void TFrameVeskCommonDraftInputEditor::Choose3DMenu() {
  SyncPointer();
  const PlanPopupMenu chosen = p_Pointer.MenuNow3D();
  // A plan not valid to draw keeps the view's menu as it is.
  if (chosen == PlanPopupMenu::None) return;
  auto* menu = findChild<QMenu*>(PlanPopupMenuName(chosen));
  // An item menu with no entries yet leaves the view's own.
  if (!menu || menu->actions().isEmpty()) menu = ppm3DDraw;
  // Records the menu really set and not the one asked for: if the chosen item menu is empty,
  // ppm3DDraw is shown and Draw3D is stored.
  p_Last3DPopup = menu == ppm3DDraw ? PlanPopupMenu::Draw3D : chosen;
  updateActions();
  FrameOpenGLViewer->SetOpenGLPopUpMenu(menu);
}

int TFrameVeskCommonDraftInputEditor::ModalOverDimmer(QDialog& dialog) {
  // The destructor releases the dimmer on every way out, an exception included, and only after the
  // dialog has closed.
  struct Dimmed {
    TFrameVeskCommonDraftInputEditor* editor;
    ~Dimmed() { editor->ReleaseDimmer(); }
  } dimmed{this};
  ShowDimmer();
  // exec runs an event loop of its own, so timers and repaints of the editor go on while the
  // dialog is open.
  return dialog.exec();
}

void TFrameVeskCommonDraftInputEditor::ScheduleActionUpdate() {
  // The timer is made in BuildDrawActions; a call before that does nothing.
  if (p_ActionTimer) p_ActionTimer->start();
}

void TFrameVeskCommonDraftInputEditor::CheckAlignmentItems(bool horizontal, int value) {
  // Any other value would index past the three items, so it is ignored and the ticks stay as they
  // are.
  if (value < 0 || value > 2) return;
  // Goes through the 2D and the 3D item of this value. Each one's group then unticks the other two
  // in its menu.
  for (QAction* a : p_AlignmentItems[horizontal ? 0 : 1][value])
    if (a) a->setChecked(true);
}

void TFrameVeskCommonDraftInputEditor::CheckSpanAlignmentMenus() {
  const VeskBracingModelClass* m = GetBracingModel();
  const VeskDraftSpanClass* span = m ? m->GetDraftSpan(p_State.selectedItem(pik_DraftSpan)) : nullptr;
  // Without a current span the ticks keep showing the last one.
  if (!span) return;
  CheckAlignmentItems(true, int(span->HAlignementType()));
  CheckAlignmentItems(false, int(span->VAlignementType()));
}

void TFrameVeskCommonDraftInputEditor::updateActions() {
  CheckSpanAlignmentMenus();
  // One snapshot is taken and each rule is judged against it, so the entries agree with one
  // another. The fields set below complete it with what PlanDrawContextOf is not given.
  PlanDrawContext context =
      PlanDrawContextOf(GetBracingModel(), GetCurrentDrawingPlane(), p_State, p_Drawing.drawing() || p_StartLine);
  context.floor = GetCurrentFloor() != nullptr;
  context.pointsChanged = p_PointsChanged;
  context.page2D = page2D();
  context.polygonDialog = HasBracingDialog(VeskBracingDialogSet::PolygonOf);
  for (auto it = p_DrawRules.cbegin(); it != p_DrawRules.cend(); ++it)
    it.key()->setEnabled(PlanDrawActionEnabled(it.value(), context));
}

void TFrameVeskCommonDraftInputEditor::StartDrawing(DraftElementTypeSet kind, bool continuous) {
  SyncPointer();
  if (kind == det_DraftNotes) {
    // The next press places the notes box.
    p_Pointer.ArmNotesBox();
    return;
  }
  p_Drawing.StartDrawing(kind, continuous);
  // Comes after the change to p_Drawing, because it copies the new state to the pointer, the
  // boxes, the tooltip and the band.
  DrawingStepped();
  RedrawPlan();
}

void TFrameVeskCommonDraftInputEditor::StartDrawingFromMiddle(DraftElementTypeSet kind, bool continuous) {
  SyncPointer();
  // A refused start ends here, so a drawing already shown, its boxes and the grid are not touched.
  if (!p_Drawing.StartFromMiddle(kind, continuous)) return;
  DrawingStepped();
  RefreshActiveInputGrid();
  RedrawPlan();
}

void TFrameVeskCommonDraftInputEditor::StartDrawingFromItemPoint(DraftElementTypeSet kind, bool continuous) {
  SyncPointer();
  VeskBracingModelClass* m = GetBracingModel();
  VeskDrawingPlaneClass* plane = GetCurrentDrawingPlane();
  if (!m || !plane) return;
  // The kind to draw decides which selected item the start is measured on: a wall starts from a
  // wall, a construction line from a construction line, and any other kind from a draft span.
  const PlanItemKind source = kind == det_Wall               ? pik_Wall
                              : kind == det_ConstructionSpan ? pik_ConstructionLine
                                                             : pik_DraftSpan;
  const DraftElementTypeSet element = source == pik_DraftSpan ? det_DraftSpan : kind;
  {
    // The block closes the dialog's life before the selection it was working on is dropped below.
    TFormVeskBracingNewStartPointEditor dialog(window());
    dialog.setBracingModel(m);
    dialog.setDrawingPlane(plane);
    dialog.setDefinePointType(dpt_StartPoint);
    dialog.setDraftElementType(element);
    dialog.setElementNumber(p_State.selectedItem(source));
    dialog.setSelectPoint(SelectPointDataType{});
    dialog.InitialiseData(nullptr, jobModel(), settings());
    if (ModalOverDimmer(dialog) == QDialog::Accepted) {
      const TPointF at = plane->GlobalToLocal(dialog.selectPoint().StartPoint);
      p_Drawing.StartAt(kind, continuous, QPointF(at.X, at.Y));
      RefreshActiveInputGrid();
    }
  }
  // However it closed, the item and the selection are left.
  p_State.setSelectedItem(source, -1);
  m->SetSelectedState(false);
  // Reached after a Cancel as well. Without an accepted point nothing new was started, and the
  // boxes are simply written again from the present state.
  DrawingStepped();
  RedrawPlan();
}

// True only when the dialog was accepted and RecordEdit reported success; a missing model or plane
// and a Cancel give false.
bool TFrameVeskCommonDraftInputEditor::CreateMultiple(DraftElementTypeSet kind) {
  VeskBracingModelClass* m = GetBracingModel();
  VeskDrawingPlaneClass* plane = GetCurrentDrawingPlane();
  if (!m || !plane) return false;
  bool made = false;
  {
    TFormVeskBracingCreateObjectsEditor dialog(window());
    dialog.setBracingModel(m);
    dialog.setDrawingPlane(plane);
    dialog.setDraftElementType(kind);
    dialog.InitialiseData(nullptr, jobModel(), settings());
    if (ModalOverDimmer(dialog) == QDialog::Accepted) {
      // The whole row is one command.
      made = RecordEdit(uret_BracingModel, [&](VeskBracingModelClass& plan) {
        // Works on the plan that RecordEdit passes in, not on m. The request and the layout are
        // read from the dialog, which is still alive inside this block.
        plan.CreateMultipleDraftItems(GetCurrentDrawingPlane(), settings(), dialog.request(), dialog.layout(), kind);
        return true;
      });
      RefreshActiveInputGrid();
    }
  }
  // The items that bounded the area are no longer marked, however it closed.
  if (VeskBracingModelClass* now = GetBracingModel()) now->ReSetSelectedProcess(kind);
  RedrawPlan();
  return made;
}

void TFrameVeskCommonDraftInputEditor::StartDrawingFromCurrentPoint(DraftElementTypeSet kind, bool continuous) {
  SyncPointer();
  p_Drawing.StartFromCurrentPoint(kind, continuous);
  DrawingStepped();
  RedrawPlan();
  FocusIfPossible(PanelInputBottom);
}

void TFrameVeskCommonDraftInputEditor::FinishDrawing() {
  p_Drawing.Finish();
  // The current point is dropped too, so that it does not stay selected after the drawing it may
  // have started.
  p_State.setSelectedItem(pik_Point, -1);
  DrawingStepped();
  RedrawPlan();
}

void TFrameVeskCommonDraftInputEditor::CreateDrawnElement() {
  // An element needs a start, so the call does nothing while idle or while the first point is
  // still awaited.
  if (!p_Drawing.drawing() || p_Drawing.firstPoint()) return;
  SyncPointer();
  // Hands the end shown by the boxes and the band to the rules. It must come before the creation,
  // and before DrawingStepped, which overwrites p_EndPointActual with the rules' own end.
  p_Drawing.setEnd(p_EndPointActual);
  p_Drawing.CreateDrawnElement();
  DrawingStepped();
  RefreshActiveInputGrid();
  RedrawPlan();
  // A leader line ends its drawing.
  if (!p_Drawing.drawing()) FinishDrawing();
}

void TFrameVeskCommonDraftInputEditor::DrawClick(const QPointF& world) {
  // Read before Click, which may change it. The cursor is moved below only if this press was not
  // the one that set the first point.
  const bool first = p_Drawing.firstPoint();
  const bool asked = p_Drawing.Click(world);
  DrawingStepped();
  if (asked) RefreshActiveInputGrid();
  RedrawPlan();
  // A leader line ends its drawing.
  if (!p_Drawing.drawing()) {
    FinishDrawing();
    return;
  }
  // The pointer follows to the new start where the platform lets it.
  if (!first && asked && QGuiApplication::platformName() == QLatin1String("xcb")) {
    // The start is converted twice: from world to canvas, which is pbMain's own coordinate system,
    // and from there to the screen, where setPos works.
    const TPoint at = pbMain->box().WorldToCanvas(p_Drawing.start().x(), p_Drawing.start().y());
    QCursor::setPos(pbMain->mapToGlobal(QPoint(at.X, at.Y)));
  }
}

void TFrameVeskCommonDraftInputEditor::DrawMove(TShiftState shift, const QPointF& world) {
  // The band waits while a box is being typed into.
  QWidget* focus = QApplication::focusWidget();
  // Leaving here also protects the typed text: Move and DrawingStepped below would replace it with
  // the offsets of the pointer.
  if (focus == ebOffsetX || focus == ebOffsetY || focus == ebDistance || focus == ebAngle) return;
  // May be null, so it is tested at each use. Once the start is set, holding Ctrl or Shift skips
  // the hover below and leaves the selection alone, but the band still moves.
  VeskBracingModelClass* m = GetBracingModel();
  // The item under the pointer is shown selected, its row in its grid.
  if (p_Drawing.firstPoint() || !(shift & (ssCtrl | ssShift)))
    if (const VeskPlanDrawingRules::Hovered h = p_Drawing.Hover(world); h.changed && m) {
      // A leader line's notes stays selected while nothing is under the pointer.
      if (h.item || p_Drawing.firstPoint() || p_Drawing.kind() != det_LeaderLine) {
        // The old marks go first, so that at most the item now under the pointer is left selected.
        m->SetSelectedState(false);
        m->SetLabelSelectedState(false);
      }
      if (h.item) {
        h.item->setSelected(true);
        // Only these three kinds bring up their tab and row; an item of another kind is just
        // marked in the plan.
        if (h.kind == pik_Point || h.kind == pik_DraftSpan || h.kind == pik_ConstructionLine) {
          ActivateTab(h.kind);
          FocusRow(GridOf(h.kind), h.item);
        }
      }
      // The whole plan is redrawn only when the hovered item changed. An ordinary move repaints no
      // more than the overlay, through DrawingStepped.
      RedrawPlan();
    }
  p_Drawing.Move(world, shift & ssCtrl, shift & ssShift, m ? m->rotationAngleIncrement() : 0.0);
  DrawingStepped();
}

// Runs after a start, a click, a move or a finish and brings whatever shows the drawing into line
// with p_Drawing. It reads the rules and never advances them, so calling it again without a step
// is harmless.
void TFrameVeskCommonDraftInputEditor::DrawingStepped() {
  const bool drawing = p_Drawing.drawing();
  // Separates three states: idle, drawing but waiting for the first point, and drawing with a
  // start. Only the last has a band and usable offset boxes.
  const bool hasStart = drawing && !p_Drawing.firstPoint();
  p_StartLine = drawing;
  p_Pointer.setDrawing(drawing);
  // The keys of the offset boxes, told while drawing.
  setToolTip(drawing ? QStringLiteral("Press 'x' to Focus 'Offset X ;' 'y' to Focus 'Offset Y ;' 'd' to Focus "
                                      "'Distance ;' 'a' to Focus 'Angle ;' ")
                     : QString());
  // Without a start both points go back to the origin, so the start boxes below read 0.
  p_StartPointActual = hasStart ? p_Drawing.start() : QPointF();
  p_EndPointActual = hasStart ? p_Drawing.end() : QPointF();
  // The boxes show the band's end from its start, whole millimetres.
  p_State.ResetOffsets();
  if (hasStart) {
    const QPointF d = p_EndPointActual - p_StartPointActual;
    // Adding 0.0 turns a negative zero into a plain one: an offset of -0.3 rounds to -0.0 and
    // would show as "-0", but now shows "0". An offset of 1249.6 shows "1250". Only X and Y are
    // entered; the texts for distance and angle are read back from p_State below.
    p_State.EnterBoxText(PlanOffsetBox::X, QString::number(std::round(d.x()) + 0.0, 'f', 0));
    p_State.EnterBoxText(PlanOffsetBox::Y, QString::number(std::round(d.y()) + 0.0, 'f', 0));
  }
  for (PlanOffsetBox box : {PlanOffsetBox::X, PlanOffsetBox::Y, PlanOffsetBox::Distance, PlanOffsetBox::Angle}) {
    // The boxes can be used only once there is a start to measure from. Installing the same filter
    // again at each step does no harm: Qt moves it to the front and does not add a second one.
    Box(box)->setEnabled(hasStart);
    // Ahead of the settings' Return-is-Tab filter: Enter in a box makes the element.
    if (hasStart) Box(box)->installEventFilter(this);
    Box(box)->setText(p_State.BoxText(box));
    // The leading digits in sight, not the last decimals.
    Box(box)->setCursorPosition(0);
  }
  ebStartX->setText(QString::number(std::round(p_StartPointActual.x()) + 0.0, 'f', 0));
  ebStartY->setText(QString::number(std::round(p_StartPointActual.y()) + 0.0, 'f', 0));
  if (p_BandOverlay) p_BandOverlay->update();
  ScheduleActionUpdate();
}
