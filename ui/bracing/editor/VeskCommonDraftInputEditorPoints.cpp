// The plan editor's point, plane and floor actions: the add-point menus of
// the item menus, the point grid's "Apply" and "Reset", and the planes'
// and floors' "Delete", over the window-free point actions.
#include <QMenu>
#include <QPushButton>

#include <cmath>
#include <tuple>

#include "VeskBracingFloorData.h"
#include "VeskBracingMeasureDistanceViewer.h"
#include "VeskBracingNode.h"
#include "VeskBracingNewPointsEditor.h"
#include "VeskBracingPlaneForItemEditor.h"
#include "VeskBracingWallIntersectionEditor.h"
#include "VeskDraftDimension.h"
#include "VeskDraftDimensionEditor.h"
#include "VeskBracingFloorDataEditor.h"
#include "VeskDrawingPlaneEditor.h"
#include "VeskPrinters.h"
#include "VeskBracingModel.h"
#include "VeskCellGrid.h"
#include "VeskCommonDraftInputEditor.h"
#include "VeskDraftNode.h"
#include "VeskDrawingPlane.h"
#include "VeskMessages.h"
#include "VeskNumberEntry.h"

// Hands the point actions the pointer, plan model and settings as they stand now. The handlers
// below that go through p_Points call this first, because a model or settings kept from an earlier
// click may no longer be the current ones.
void TFrameVeskCommonDraftInputEditor::SyncPointActions() {
  SyncPointer();
  p_Points.setModel(GetBracingModel());
  p_Points.setSettings(settings());
}

// Wires the hooks of the point actions, then creates the menu entries and the button actions. The
// menus and buttons are found by object name, so they must exist before this runs. It is meant for
// one run per editor: a second one would connect the buttons again and a click would then fire two
// actions.
void TFrameVeskCommonDraftInputEditor::BuildPointActions() {
  VeskPlanPointActions::Hooks& h = p_Points.hooks();
  // Edits made inside the point actions go through the editor's own recording, so they reach the
  // same undo list as the dialog edits below.
  h.record = [this](VeskUndoRedoEditTypeSet kind, const std::function<bool(VeskBracingModelClass&)>& edit) {
    return RecordEdit(kind, edit);
  };
  h.message = [](const QString& text) { ShowErrorMessage(text); };
  h.confirm = [](const QString& question) { return AskYesNo(question, false); };

  // One row per item menu: the menu's object name, the stem of the action names, the caption, the
  // kind of item and the four rules. The stem "Wall" gives ActionAddPointAtWall for the submenu
  // and ActionAddPointAtWallMiddle, ActionAddPointAtWallLocation and
  // ActionAddPointAtWallIntersection for its entries.
  struct Menu {
    const char* menu;
    const char* stem;
    const char* caption;
    DraftElementTypeSet kind;
    PlanDrawAction parent, middle, location, intersection;
  };
  const Menu menus[] = {
      {"ppmWall", "Wall", "Add point at wall", det_Wall, PlanDrawAction::PointAtWall,
       PlanDrawAction::PointAtWallMiddle, PlanDrawAction::PointAtWallLocation, PlanDrawAction::PointAtWallIntersection},
      {"ppmDraftSpan", "Span", "Add point at span", det_DraftSpan, PlanDrawAction::PointAtSpan,
       PlanDrawAction::PointAtSpanMiddle, PlanDrawAction::PointAtSpanLocation, PlanDrawAction::PointAtSpanIntersection},
      {"ppmConstrSpan", "ConstructionLine", "Add point at construction line", det_ConstructionSpan,
       PlanDrawAction::PointAtConstructionLine, PlanDrawAction::PointAtConstructionLineMiddle,
       PlanDrawAction::PointAtConstructionLineLocation, PlanDrawAction::PointAtConstructionLineIntersection},
      {"ppmDraftLine", "DraftLine", "Add point at line", det_Line, PlanDrawAction::PointAtDraftLine,
       PlanDrawAction::PointAtDraftLineMiddle, PlanDrawAction::PointAtDraftLineLocation,
       PlanDrawAction::PointAtDraftLineIntersection},
  };
  for (const Menu& m : menus) {
    const QString name = QStringLiteral("ActionAddPointAt") + QLatin1String(m.stem);
    // The parent entry gets an empty callback, since it just opens the submenu that holds the
    // three real entries.
    QMenu* sub = DrawAction(findChild<QMenu*>(QLatin1String(m.menu)), name, QLatin1String(m.caption), m.parent, {})->menu();
    // Copied out of the row because the callbacks below run long after the menus array is gone.
    const DraftElementTypeSet kind = m.kind;
    DrawAction(sub, name + QStringLiteral("Middle"), QStringLiteral("middle"), m.middle,
               [this, kind] { AddPointAtMiddle(kind); });
    DrawAction(sub, name + QStringLiteral("Location"), QStringLiteral("location..."), m.location,
               [this, kind] { AddPointsAtLocations(kind); });
    DrawAction(sub, name + QStringLiteral("Intersection"), QStringLiteral("intersection"), m.intersection,
               [this, kind] { AddPointAtIntersection(kind); });
  }

  // Planes through the current item, at its point I or J.
  const std::tuple<const char*, const char*, DraftElementTypeSet, PlanDrawAction> planes[] = {
      {"ppmWall", "Wall", det_Wall, PlanDrawAction::PlaneForWallAtNode},
      {"ppmDraftSpan", "DraftSpan", det_DraftSpan, PlanDrawAction::PlaneForDraftSpanAtNode},
      {"ppmConstrSpan", "ConstructionLine", det_ConstructionSpan, PlanDrawAction::PlaneForConstructionLineAtNode}};
  // The submenu and both of its entries share one rule, so they follow the same condition. The
  // names are built in two steps: "Wall" gives ActionAddPlaneForWall and then
  // ActionAddPlaneForWallAtINode or ActionAddPlaneForWallAtJNode.
  for (const auto& [menu, stem, kind, rule] : planes) {
    const QString name = QStringLiteral("ActionAddPlaneFor") + QLatin1String(stem);
    QMenu* sub = DrawAction(findChild<QMenu*>(QLatin1String(menu)), name, QStringLiteral("Add plane with origin at"),
                            rule, {})
                     ->menu();
    // The kind is taken by an init capture, as a structured binding cannot be captured by its
    // plain name before C++20.
    for (bool iNode : {true, false})
      DrawAction(sub, name + (iNode ? QStringLiteral("AtINode") : QStringLiteral("AtJNode")),
                 iNode ? QStringLiteral("I node") : QStringLiteral("J node"), rule, [this, kind = kind, iNode] {
                   // The model is synchronised at the click, not when the menu is built, and the
                   // grids are refreshed just when a plane was really added.
                   SyncPointActions();
                   if (p_Points.AddPlaneAtItemNode(kind, iNode)) RefreshControls();
                 });
  }
  DrawAction(findChild<QMenu*>(QStringLiteral("ppmConstrSpan")), QStringLiteral("ActionAddPlaneAtConstructionLineLocation"),
             QStringLiteral("Add plane at location..."), PlanDrawAction::PlaneAtConstructionLineLocation,
             [this] { AddPlaneForItem(det_ConstructionSpan); });
  DrawAction(findChild<QMenu*>(QStringLiteral("ppmDraftSpan")), QStringLiteral("ActionAddPlaneAtDraftSpanLocation"),
             QStringLiteral("Add plane at location..."), PlanDrawAction::PlaneAtDraftSpanLocation,
             [this] { AddPlaneForItem(det_DraftSpan); });
  auto* ppmPoints = findChild<QMenu*>(QStringLiteral("ppmPoints"));
  DrawAction(ppmPoints, QStringLiteral("ActionAddDimension"), QStringLiteral("Add dimension..."),
             PlanDrawAction::AddDimension, [this] { EditDimension(false); });
  DrawAction(findChild<QMenu*>(QStringLiteral("ppmDraftDimension")), QStringLiteral("ActionEditDraftDimension"),
             QStringLiteral("Dimension properties..."), PlanDrawAction::EditDimension, [this] { EditDimension(true); });
  DrawAction(ppmPoints, QStringLiteral("ActionMeasureDistance"), QStringLiteral("Measure distance..."),
             PlanDrawAction::MeasureDistance, [this] { MeasureDistance(); });
  DrawAction(ppmPoints, QStringLiteral("ActionWallIntersections"), QStringLiteral("Wall intersections editor..."),
             PlanDrawAction::WallIntersections, [this] { EditWallIntersections(); });

  // The grid pages' buttons follow their actions.
  auto bind = [this](const char* button, const QString& name, PlanDrawAction rule, std::function<void()> execute) {
    // The action is registered under its name and rule even where the page has no such button, so
    // the menus at the end of this method can still find it.
    auto* b = findChild<QPushButton*>(QLatin1String(button));
    auto* a = new QAction(this);
    a->setObjectName(name);
    p_DrawActions.insert(name, a);
    p_DrawRules.insert(a, rule);
    connect(a, &QAction::triggered, this, [execute = std::move(execute)] { execute(); });
    if (!b) return;
    // The click goes through the action instead of calling the handler directly, so button and
    // menu entry run the same code.
    connect(b, &QPushButton::clicked, a, &QAction::trigger);
    // The button copies the enabled state when the action next changes, not at the moment of
    // connecting.
    connect(a, &QAction::changed, b, [a, b] { b->setEnabled(a->isEnabled()); });
  };
  bind("tsPointsApply", QStringLiteral("ActionApplyPoints"), PlanDrawAction::ApplyPoints, [this] { ApplyPoints(); });
  // Reset shares the rule of Apply, so both are available under the same condition. The Edit
  // actions below share the rule of their Copy action in the same way.
  bind("tsPointsReset", QStringLiteral("ActionResetPoints"), PlanDrawAction::ApplyPoints, [this] { ResetPoints(); });
  bind("tsPlanesDelete", QStringLiteral("ActionDeletePlane"), PlanDrawAction::DeletePlane,
       [this] { DeleteCurrentPlane(); });
  // Add, Copy and Edit open the same dialog; the cet_ value travels as an int and is cast back in
  // EditFloor or EditPlane.
  bind("tsFloorsAdd", QStringLiteral("ActionAddFloor"), PlanDrawAction::AddFloor, [this] { EditFloor(cet_Add); });
  bind("tsFloorsCopy", QStringLiteral("ActionCopyFloor"), PlanDrawAction::CopyFloor, [this] { EditFloor(cet_Copy); });
  bind("tsFloorsEdit", QStringLiteral("ActionEditFloor"), PlanDrawAction::CopyFloor, [this] { EditFloor(cet_Edit); });
  bind("tsPlanesAdd", QStringLiteral("ActionAddPlane"), PlanDrawAction::AddPlane, [this] { EditPlane(cet_Add); });
  bind("tsPlanesCopy", QStringLiteral("ActionCopyPlane"), PlanDrawAction::CopyPlane, [this] { EditPlane(cet_Copy); });
  bind("tsPlanesEdit", QStringLiteral("ActionEditPlane"), PlanDrawAction::CopyPlane, [this] { EditPlane(cet_Edit); });
  bind("tsFloorsDelete", QStringLiteral("ActionDeleteFloor"), PlanDrawAction::DeleteFloor,
       [this] { DeleteCurrentFloor(); });
  // The menu entries are the very actions made by bind above, looked up by name. This part must
  // therefore stay after the bind calls: value() returns null for a name not yet registered, and
  // the next line uses the pointer at once.
  ppmPlanes->addSeparator();
  const std::pair<const char*, const char*> planeEntries[] = {
      {"ActionAddPlane", "Add"}, {"ActionCopyPlane", "Copy"}, {"ActionEditPlane", "Edit"}, {"ActionDeletePlane", "Delete"}};
  for (const auto& [name, caption] : planeEntries) {
    QAction* a = p_DrawActions.value(QLatin1String(name));
    // The caption is for the menu. Changing it also emits the action's changed signal, which makes
    // the bound button take over the enabled state.
    a->setText(QLatin1String(caption));
    ppmPlanes->addAction(a);
  }
  ppmFloors->addSeparator();
  const std::pair<const char*, const char*> floorEntries[] = {
      {"ActionAddFloor", "Add"}, {"ActionCopyFloor", "Copy"}, {"ActionEditFloor", "Edit"}, {"ActionDeleteFloor", "Delete"}};
  for (const auto& [name, caption] : floorEntries) {
    QAction* a = p_DrawActions.value(QLatin1String(name));
    a->setText(QLatin1String(caption));
    ppmFloors->addAction(a);
  }
}

// Measuring runs outside RecordEdit, so it adds no undo command, and the plan is not redrawn
// afterwards. The viewer may live on the stack because exec returns after it has closed.
void TFrameVeskCommonDraftInputEditor::MeasureDistance() {
  VeskBracingModelClass* m = GetBracingModel();
  if (!m) return;
  TFormVeskBracingMeasureDistanceViewer viewer(window());
  viewer.setBracingModel(m);
  viewer.setDrawingPlane(GetCurrentDrawingPlane());
  viewer.exec();
}

// Changes the selected dimension when edit is true, else adds one between two selected points.
// Three or more selected points are handled first, whatever edit says.
void TFrameVeskCommonDraftInputEditor::EditDimension(bool edit) {
  SyncPointActions();
  VeskBracingModelClass* m = GetBracingModel();
  VeskDrawingPlaneClass* plane = GetCurrentDrawingPlane();
  if (!m || !plane) return;
  // Three or more points in a row: their dimensions at once, no dialog.
  if (m->numberOfSelectedNodes() >= 3) {
    p_Points.AddDimensionThroughSelectedPoints(plane);
    RedrawPlan();
    return;
  }
  // For an edit the dimension must exist, and for an addition exactly two points must be selected;
  // otherwise the method ends before a dialog is shown.
  VeskDraftDimensionClass* current = m->GetDimension(p_State.selectedItem(pik_Dimension));
  if (edit && !current) return;
  if (!edit && m->numberOfSelectedNodes() != 2) return;
  // Filled inside the recorded edit and read after it, so that the new dimension can be selected
  // once the dialog is gone.
  VeskDraftDimensionClass* made = nullptr;
  // The dialog takes back what it changed on Cancel: its OK is one command.
  RecordEdit(uret_BracingModel, [&](VeskBracingModelClass& plan) {
    if (edit) plan.setCurrentDraftDimension(current);
    TFormVeskDraftDimensionEditor dialog(window());
    dialog.setBracingModel(&plan);
    dialog.setDrawingPlane(plane);
    dialog.setEditMode(edit);
    dialog.InitialiseData(nullptr, jobModel(), settings());
    // Returning false tells RecordEdit that nothing was changed.
    if (ModalOverDimmer(dialog) != QDialog::Accepted) return false;
    if (edit) {
      // The other selected dimensions take the edited one's properties.
      for (int i = 1; i <= plan.numberOfDimensions(); ++i)
        if (VeskDraftDimensionClass* other = plan.GetDimension(i); other != current && other->selected())
          current->PastePropertiesTo(other, false);
      // The selection is cleared after the loop, because the loop reads it to find the dimensions
      // that take the pasted properties.
      plan.SetSelectedState(false);
    } else {
      // Just the pointer is taken from the dialog here; the loop after the edit looks it up among
      // the plan's own dimensions.
      made = dialog.dimension();
    }
    return true;
  });
  if (made) {
    // The editor state keeps a selection as a number counted from 1, so the new dimension's number
    // is found by comparing pointers. If it is third in the plan, 3 is stored.
    for (int i = 1; i <= m->numberOfDimensions(); ++i)
      if (m->GetDimension(i) == made) p_State.setSelectedItem(pik_Dimension, i);
    m->setCurrentDraftDimension(made);
    made->setSelected(true);
  }
  RedrawPlan();
}

// Opens the dialog that places a plane at a location along the selected item. The menus call it
// for construction lines and draft spans.
void TFrameVeskCommonDraftInputEditor::AddPlaneForItem(DraftElementTypeSet kind) {
  SyncPointActions();
  VeskBracingModelClass* m = GetBracingModel();
  VeskDrawingPlaneClass* plane = GetCurrentDrawingPlane();
  if (!m || !plane) return;
  // Two kinds are told apart: whatever is not a construction line reads the number of the selected
  // draft span.
  const PlanItemKind source = kind == det_ConstructionSpan ? pik_ConstructionLine : pik_DraftSpan;
  // The plane is made on OK: one command.
  const bool made = RecordEdit(uret_BracingModel, [&](VeskBracingModelClass& plan) {
    TFormVeskBracingPlaneForItemEditor dialog(window());
    dialog.setBracingModel(&plan);
    dialog.setDraftElementType(kind);
    dialog.setElementNumber(p_State.selectedItem(source));
    dialog.setDrawingPlane(plane);
    dialog.InitialiseData(nullptr, jobModel(), settings());
    // Both conditions are needed: a dialog closed with OK but without a plane counts as no edit.
    return ModalOverDimmer(dialog) == QDialog::Accepted && dialog.madePlane();
  });
  if (made) {
    RefreshControls();
    return;
  }
  // Reached on Cancel and also when OK made no plane. The selection is dropped so that the plan
  // does not keep showing the item the dialog worked on.
  p_State.setSelectedItem(pik_DraftLine, -1);
  m->SetSelectedState(false);
  RedrawPlan();
}

void TFrameVeskCommonDraftInputEditor::EditWallIntersections() {
  VeskBracingModelClass* m = GetBracingModel();
  // The cast also filters: with no point selected, or with a node of another class, the result is
  // null and no dialog opens.
  auto* point = m ? dynamic_cast<VeskBracingNodeClass*>(m->GetNode(p_State.selectedItem(pik_Point))) : nullptr;
  if (!point) return;
  // The dialog works on the plan's current floor, so it is set beforehand. This happens outside
  // the recorded edit and stays in place after Cancel.
  m->setCurrentFloorData(GetCurrentFloor());
  // The dialog puts the points back itself on Cancel: its OK is one command.
  RecordEdit(uret_BracingModel, [&](VeskBracingModelClass& plan) {
    TFormVeskBracingWallIntersectionEditor dialog(window());
    dialog.setBracingModel(&plan);
    dialog.setDrawingPlane(GetCurrentDrawingPlane());
    dialog.setWallPoint(point);
    dialog.InitialiseData(nullptr, jobModel(), settings());
    return dialog.exec() == QDialog::Accepted;
  });
  RedrawPlan();
}

// Shows the point an action has just made. A number of 0 or less means that none was made, and
// then the plan is just redrawn and the actions updated.
void TFrameVeskCommonDraftInputEditor::ShowCurrentPoint(int point) {
  VeskBracingModelClass* m = GetBracingModel();
  if (m && point > 0) {
    ActivateTab(pik_Point);
    // The grid is filled before the row is focused, as the row of a new point does not exist until
    // then.
    FillGrid(StringGridPoints);
    FocusRow(StringGridPoints, m->GetNode(point));
  }
  RedrawPlan();
  ScheduleActionUpdate();
}

void TFrameVeskCommonDraftInputEditor::AddPointAtMiddle(DraftElementTypeSet kind) {
  SyncPointActions();
  // The number of the new point goes straight on to the display, which copes with a failed action
  // itself.
  ShowCurrentPoint(p_Points.AddPointAtMiddle(kind));
}

void TFrameVeskCommonDraftInputEditor::AddPointAtIntersection(DraftElementTypeSet kind) {
  SyncPointActions();
  ShowCurrentPoint(p_Points.AddPointAtIntersection(kind));
}

// Asks for one or more locations along the selected item and adds the points there. The dialog
// just collects the text; the points are made afterwards by the point actions.
void TFrameVeskCommonDraftInputEditor::AddPointsAtLocations(DraftElementTypeSet kind) {
  SyncPointActions();
  VeskBracingModelClass* m = GetBracingModel();
  VeskDrawingPlaneClass* plane = GetCurrentDrawingPlane();
  // A 2D page needs a current plane, whereas the 3D view works without one.
  if (!m || (!plane && page2D())) return;
  // Maps the kind to the slot that holds the selected item's number. Kinds other than the three
  // named fall through to the draft line.
  const PlanItemKind source = kind == det_Wall               ? pik_Wall
                              : kind == det_ConstructionSpan ? pik_ConstructionLine
                              : kind == det_DraftSpan        ? pik_DraftSpan
                                                             : pik_DraftLine;
  // Declared outside the block so that the text outlives the dialog, which is destroyed before the
  // first point is added.
  QString locations;
  {
    TFormVeskBracingNewPointsEditor dialog(window());
    dialog.setBracingModel(m);
    dialog.setDraftElementType(kind);
    dialog.setElementNumber(p_State.selectedItem(source));
    // From the 3D view: the whole plan in 3D, without a plane.
    dialog.setEditType(page2D() ? npet_Span : npet_Model);
    dialog.setDrawingPlane(page2D() ? plane : nullptr);
    dialog.InitialiseData(nullptr, jobModel(), settings());
    if (ModalOverDimmer(dialog) == QDialog::Accepted) locations = dialog.locations();
  }
  // Empty after Cancel and also after OK with nothing entered; in both cases the selection is
  // cleared and no point is made.
  if (locations.isEmpty()) {
    p_State.setSelectedItem(pik_DraftLine, -1);
    m->SetSelectedState(false);
    RedrawPlan();
    return;
  }
  ShowCurrentPoint(p_Points.AddPointsAtLocations(kind, locations));
}

// Reads the grid into a list of typed positions, applies the list in one call and then refills the
// grid from the plan.
void TFrameVeskCommonDraftInputEditor::ApplyPoints() {
  SyncPointActions();
  VeskBracingModelClass* m = GetBracingModel();
  if (!m) return;
  // Decides how the cells are read. With a plane, two columns hold coordinates local to it; on the
  // 3D page, or with no current plane, three columns hold X, Y and Z of the plan.
  VeskDrawingPlaneClass* plane = page2D() ? GetCurrentDrawingPlane() : nullptr;
  const double limit = VeskPlanEditorState::BoxLimit(PlanOffsetBox::X);
  std::vector<VeskPlanPointActions::TypedPoint> typed;
  for (int row = 0; row < StringGridPoints->rowCount(); ++row) {
    const auto* node = dynamic_cast<const VeskDraftNodeClass*>(RowObject(StringGridPoints, row));
    // Rows whose object is not a draft node carry no point and are passed over.
    if (!node) continue;
    // The cells were read when typed; a cell that reads no longer keeps the point's own value.
    double v[3] = {0, 0, 0};
    const int columns = plane ? 2 : 3;
    for (int c = 0; c < columns; ++c) {
      // Coordinates start in grid column 1, so c = 0 reads column 1 and c = 2 reads column 3.
      const QTableWidgetItem* cell = StringGridPoints->item(row, c + 1);
      const TVeskNumberRule rule = TVeskNumberRule::Between(QStringLiteral("X(mm)"), -limit, limit);
      // NaN marks a cell that is missing, unreadable or beyond the limits. Zero could not serve as
      // the mark, being a valid coordinate.
      if (!cell || !rule.Read(cell->text(), v[c])) v[c] = std::nan("");
    }
    TPoint3D at = node->point();
    if (plane) {
      // The fallback is taken per axis in plane coordinates. For a point at local (1000, 250) with
      // 1500 typed in the first cell and an unreadable second one, local becomes (1500, 250) and
      // is then turned back into plan coordinates.
      const TPointF own = plane->GlobalToLocal(at);
      const TPointF local{std::isfinite(v[0]) ? float(v[0]) : own.X, std::isfinite(v[1]) ? float(v[1]) : own.Y};
      at = plane->LocalToGlobal(local);
    } else {
      if (std::isfinite(v[0])) at.X = float(v[0]);
      if (std::isfinite(v[1])) at.Y = float(v[1]);
      if (std::isfinite(v[2])) at.Z = float(v[2]);
    }
    // The point actions take a point by its number from 1, which is found by comparing pointers.
    for (int i = 1; i <= m->numberOfNodes(); ++i)
      if (m->GetNode(i) == node) typed.push_back({i, at});
  }
  // The whole list is handed over before the grid is refilled, because refilling overwrites the
  // typed cells.
  p_Points.ApplyPoints(typed);
  ResetPoints();
  RefreshValidationReport();
  RedrawPlan();
}

// Drops what was typed and shows the plan's own values again. ApplyPoints also ends here, so the
// cells then show what the plan really took over.
void TFrameVeskCommonDraftInputEditor::ResetPoints() {
  FillGrid(StringGridPoints);
  // Cleared after the fill, so that a change flagged while the cells are being written does not
  // remain.
  p_PointsChanged = false;
  ScheduleActionUpdate();
}

// Adds, copies or edits a plane, depending on the cet_ value passed as an int by the bound
// actions.
void TFrameVeskCommonDraftInputEditor::EditPlane(int editing) {
  SyncPointActions();
  VeskBracingModelClass* m = GetBracingModel();
  if (!m) return;
  // The dialog puts every plane back on Cancel: its OK is one command.
  RecordEdit(uret_BracingModel, [&](VeskBracingModelClass& plan) {
    TFormVeskDrawingPlaneEditor dialog(window());
    dialog.setBracingModel(&plan);
    dialog.setDrawingPlane(GetCurrentDrawingPlane());
    dialog.setEditingType(VeskEditingTypeSet(editing));
    dialog.setCurrentPrinterName(GetCurrentPrinterName());
    dialog.InitialiseData(nullptr, jobModel(), settings());
    return ModalOverDimmer(dialog) == QDialog::Accepted;
  });
  // However it closed, the plan shows the plane the plan holds current.
  RefreshControls();
  if (VeskBracingModelClass* now = GetBracingModel())
    if (VeskDrawingPlaneClass* plane = now->currentDrawingPlane()) {
      // The row is focused after RefreshControls, when the grid already lists a plane that was
      // just added.
      FocusRow(StringGridPlanes, plane);
      now->SetPaintBoxOnPlane(pbMain->box(), plane);
    }
  RedrawPlan();
}

// Adds, copies or edits a floor and then brings its floor plane to the front. After OK the results
// are refreshed and the model is calculated again, which EditPlane does not do.
void TFrameVeskCommonDraftInputEditor::EditFloor(int editing) {
  SyncPointActions();
  VeskBracingModelClass* m = GetBracingModel();
  if (!m) return;
  m->setCurrentFloorData(GetCurrentFloor());
  // Carries the level out of the edit, because the dialog and its floor data are out of reach once
  // the lambda returns.
  int level = 0;
  // The dialog puts the floors back on Cancel: its OK is one command, with
  // the floor plane of a new level.
  const bool made = RecordEdit(uret_BracingModel, [&](VeskBracingModelClass& plan) {
    TFormVeskBracingFloorDataEditor dialog(window());
    dialog.setBracingModel(&plan);
    dialog.setFloorData(GetCurrentFloor());
    dialog.setEditingType(VeskEditingTypeSet(editing));
    dialog.setCurrentPrinterName(GetCurrentPrinterName());
    dialog.InitialiseData(nullptr, jobModel(), settings());
    // OK without floor data is treated like Cancel.
    if (ModalOverDimmer(dialog) != QDialog::Accepted || !dialog.floorData()) return false;
    level = dialog.floorData()->floorLevel();
    // The list is updated before the search, since a new level may have no floor plane until then.
    // A floor at level 3000 is then looked up as the floor plane at height 3000.
    plan.UpdateDrawingPlaneList();
    if (VeskDrawingPlaneClass* plane = plan.FindDrawingPlaneOnHeight(dpt_FloorPlane, level))
      plan.setCurrentDrawingPlane(plane);
    return true;
  });
  RefreshControls();
  // The plane is searched again by level in the model as it is now, not kept as a pointer from
  // inside the edit.
  if (VeskBracingModelClass* now = GetBracingModel(); now && made)
    if (VeskDrawingPlaneClass* plane = now->FindDrawingPlaneOnHeight(dpt_FloorPlane, level)) {
      now->setCurrentDrawingPlane(plane);
      FocusRow(StringGridPlanes, plane);
      if (VeskBracingFloorDataClass* floor = now->FindFloorDataOnPlane(plane)) FocusRow(StringGridFloors, floor);
      now->SetPaintBoxOnPlane(pbMain->box(), plane);
    }
  // Calculation is left out after Cancel, as the floors are then what they were before.
  if (made) {
    RefreshResults();
    CalculateVeskModel(false, true);
  }
  RedrawPlan();
}

// Deletes the plane selected in the grid. When the point actions report that nothing was deleted,
// the grids and the plan's current plane stay untouched.
void TFrameVeskCommonDraftInputEditor::DeleteCurrentPlane() {
  SyncPointActions();
  if (!p_Points.DeletePlane(GetCurrentDrawingPlane())) return;
  RefreshControls();
  // The plan's current plane is the one its grid shows now.
  if (VeskBracingModelClass* m = GetBracingModel()) m->setCurrentDrawingPlane(GetCurrentDrawingPlane());
  RedrawPlan();
}

// Works like deleting a plane, but the results are refreshed too.
void TFrameVeskCommonDraftInputEditor::DeleteCurrentFloor() {
  SyncPointActions();
  if (!p_Points.DeleteFloor(GetCurrentFloor())) return;
  RefreshControls();
  RefreshResults();
}
