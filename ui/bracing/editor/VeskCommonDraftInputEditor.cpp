/*
 * Lists a bracing plan's floors, planes and items in grids, draws them in 2D and 3D, and turns the
 * user's clicks, keys and cell edits into changes of the plan. The rows of the input grids are
 * tied to model objects through p_RowObjects, and the selected plane and floor rows are what
 * GetCurrentDrawingPlane and GetCurrentFloor read, so the grids must be filled before the current
 * plane is asked for. A row choice updates the model's current items, then the grids that depend
 * on them, then RedrawPlan, which repaints the 2D box or starts a short timer for the 3D view.
 * RecordEdit and RecordFlag pass edits through Recorded, which recalculates after a success, while
 * view options are written straight into the settings. p_Filling and signal blockers keep the
 * editor's own row moves from being taken for the user's.
 */
#include "VeskCommonDraftInputEditor.h"

#include <algorithm>
#include <array>
#include <QApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QMenu>
#include <QPointer>
#include <QScreen>
#include <QTimer>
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
#include "VeskBracingModelViewer.h"
#include "VeskBracingModel.h"
#include "VeskBracingSystemData.h"
#include "VeskBracingViewOptionsEditor.h"
#include "VeskBracingWallData.h"
#include "VeskDraftBlocking.h"
#include "VeskDraftNode.h"
#include "VeskDraftSpan.h"
#include "VeskDrawingPlaneSystemData.h"
#include "VeskPipe.h"
#include "VeskScaleSettingsFrame.h"
#include "VeskCellGrid.h"
#include "VeskDrawingPlane.h"
#include "VeskDrawingPlaneRules.h"
#include "VeskDrawingToolbars.h"
#include "VeskEditControls.h"
#include "VeskExceptions.h"
#include "VeskInputCheck.h"
#include "VeskMessages.h"
#include "VeskModel.h"
#include "VeskNumberEntry.h"
#include "VeskOpenGLViewer.h"
#include "VeskPaintBoxView.h"
#include "VeskProgressForm.h"
#include "VeskSettingsScales.h"
#include "VeskSystemData.h"

namespace {

// Column 0 is kept for a number, so the headings start at column 1 and the grid has one column
// more than there are headings: three headings give four columns, with headings in 1 to 3. The
// last column stretches until a caller picks another.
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
  // A grid with rows gives a row number even when no cell is current, because the index is clamped
  // first: with 3 rows and a current row of -1 the result is 0 + 1 = 1. Only an empty grid gives
  // 0.
  const int rows = grid->DataRowCount();
  return rows == 0 ? 0 : qBound(0, grid->currentRow(), rows - 1) + 1;
}

// The hourglass goes however the work ends.
struct HourGlass {
  // Qt keeps override cursors on a stack, so each set needs exactly one restore. Copying is
  // deleted because a copy's destructor would restore a second time and take off a cursor set by
  // someone else.
  HourGlass() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~HourGlass() { QApplication::restoreOverrideCursor(); }
  HourGlass(const HourGlass&) = delete;
  HourGlass& operator=(const HourGlass&) = delete;
};

}  // namespace

// The build order matters. BindPointer attaches to pbMain, which BuildDrawingPages creates, and
// KeepSubmenusBeside can only reach menus that exist, so it runs after the builders that add them.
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
  BuildViewMenus();
  BindPointer();
  BuildDrawActions();
  BuildPointActions();
  // geometric edits: their entries in the item menus
  BuildGeometryActions();
  BuildCopyPasteActions();  // copy and paste
  // Beam/column marks and conversions.
  BuildCompMarks();
  // Items: the delete, properties and view commands.
  BuildItemActions();
  KeepSubmenusBeside();
  // The view options window is the editor's own: not modal, nothing to record.
  static const bool viewOptionsPlugged = [] {
    // Runs once per process, as the initialiser of a static, and leaves a launcher registered
    // earlier in place. The lambda takes the editor as a parameter rather than capturing this one,
    // so it serves any editor that opens the dialog. It returns false so that RunDialog neither
    // records an edit nor refreshes after it.
    if (!HasBracingDialog(VeskBracingDialogSet::ViewOptions))
      RegisterBracingDialog(VeskBracingDialogSet::ViewOptions, [](TFrameVeskCommonDraftInputEditor& e, int) {
        e.SetViewOptions();
        return false;
      });
    return true;
  }();
  (void)viewOptionsPlugged;
  pcInput->setCurrentWidget(pcInput->widget(0));
  pcDrawing->setCurrentWidget(ts2DView);
}

namespace {

// A menu's width, then the widest menu of each level of submenus below it.
QList<int> CascadeWidths(const QMenu& menu) {
  // Works from the submenus up: each submenu gives its own list of widths, which is merged one
  // level deeper with the larger width kept. A menu 100 wide with submenus 80 and 120 wide, the
  // first having one 60 wide below it, gives 100, 120, 60. A visible menu is measured as it
  // stands, one not yet shown by its size hint.
  QList<int> chain{menu.isVisible() ? menu.width() : menu.sizeHint().width()};
  for (QAction* a : menu.actions()) {
    // Hidden entries are left out, as a submenu that cannot be opened needs no room.
    if (!a->menu() || !a->isVisible()) continue;
    const QList<int> deeper = CascadeWidths(*a->menu());
    for (int i = 0; i < deeper.size(); ++i) {
      // Entry i of the submenu's list belongs to level i + 1 here, since level 0 is this menu. A
      // level met for the first time is appended; a later submenu of that level can only widen it.
      if (chain.size() <= i + 1)
        chain << deeper[i];
      else
        chain[i + 1] = std::max(chain[i + 1], deeper[i]);
    }
  }
  return chain;
}

// Moves a submenu, as it shows, to the side of its parent menu its cascade
// fits (PlanSubmenuLeft): the menus place each level on its own.
class SubmenuBeside : public QObject {
 public:
  using QObject::QObject;
  // Acts as a submenu is shown, when its parent is already in place and its own position can still
  // be corrected. It returns false in every case, so the menu goes on handling its own events.
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* menu = qobject_cast<QMenu*>(watched);
    auto* parent = menu ? qobject_cast<QMenu*>(menu->parentWidget()) : nullptr;
    if (event->type() != QEvent::Show || !parent || !parent->isVisible() || !parent->screen()) return false;
    const auto* above = qobject_cast<QMenu*>(parent->parentWidget());
    // Tells the planner which way the cascade already runs: the parent lies to the left of its own
    // parent menu. A first-level submenu has no menu above its parent, so the value is false
    // there.
    const bool wentLeft = above && above->isVisible() && parent->x() < above->x();
    const int x = PlanSubmenuLeft(parent->geometry(), wentLeft, CascadeWidths(*menu),
                                  parent->screen()->availableGeometry(), menu->x());
    if (x != menu->x()) menu->move(x, menu->y());
    return false;
  }
};

}  // namespace

void TFrameVeskCommonDraftInputEditor::KeepSubmenusBeside() {
  // One filter object serves all the submenus and belongs to the editor, so it lives as long as
  // they do.
  auto* filter = new SubmenuBeside(this);
  // Only menus whose parent widget is itself a menu are submenus; the top-level pop-ups are placed
  // by their own popup call. A submenu added after this search does not get the filter.
  for (QMenu* m : findChildren<QMenu*>())
    if (qobject_cast<QMenu*>(m->parentWidget())) m->installEventFilter(filter);
}

TFrameVeskCommonDraftInputEditor::~TFrameVeskCommonDraftInputEditor() = default;

// Hands the current model, plane and settings to the pointer and drawing rules, which do not fetch
// them on their own here. Call it before either is used: an undo can replace the plan's objects
// and a grid choice can change the plane between two mouse events.
void TFrameVeskCommonDraftInputEditor::SyncPointer() {
  p_Pointer.setModel(GetBracingModel());
  p_Pointer.setPlane(GetCurrentDrawingPlane());
  p_Pointer.setSettings(settings());
  p_Pointer.setFloorCurrent(GetCurrentFloor() != nullptr);
  // The pointer is told only whether there is a current floor and whether a line is being drawn,
  // not which floor or which line.
  p_Pointer.setDrawing(p_StartLine);
  p_Drawing.setModel(GetBracingModel());
  p_Drawing.setPlane(GetCurrentDrawingPlane());
  p_Drawing.setSettings(settings());
}

// Connects the pointer rules to the editor. The hooks are how those rules reach the grids, menus,
// dialogs and recording, so a new effect of a plan click needs its hook set here.
void TFrameVeskCommonDraftInputEditor::BindPointer() {
  p_Pointer.Attach(pbMain->box());
  // An event filter sees an event before the view itself does, which is how eventFilter can bring
  // the pointer up to date ahead of the mouse handling.
  pbMain->installEventFilter(this);
  VeskPlanPointerRules::Hooks& h = p_Pointer.hooks();
  h.redraw = [this] { RedrawPlan(); };
  h.activateTab = [this](PlanItemKind kind) { ActivateTab(kind); };
  h.focusRow = [this](PlanItemKind kind, VeskObjectClass* item) { FocusRow(GridOf(kind), item); };
  h.hideGridSelection = [this] {
    // Only a grid whose page is in front is cleared; the others keep the selection they will show
    // when their page returns.
    for (TVeskCellGrid* g : {StringGridWalls, StringGridPoints, StringGridSpans, StringGridLines})
      if (g->parentWidget() == pcInput->currentWidget()) g->clearSelection();
  };
  h.popup = [this](PlanPopupMenu menu) {
    // Stored before the early returns, so the menu asked for is known even when none is put on the
    // screen.
    p_LastPopup = menu;
    // The menu is looked up by the object name the loop below gives it. An absent or empty menu
    // shows nothing.
    QMenu* m = findChild<QMenu*>(PlanPopupMenuName(menu));
    if (!m || m->actions().isEmpty()) return;
    // Not while a test drives the plan: a menu's own loop would wait for a click.
    if (QGuiApplication::platformName() == QLatin1String("offscreen")) return;
    m->popup(QCursor::pos());
  };
  h.openDialog = [this](VeskBracingDialogSet dialog) { return RunDialog(dialog); };
  // A plan edit by the pointer takes the same path as a grid edit, so it is recalculated and
  // reported by Recorded in the same way.
  h.record = [this](const std::function<bool(VeskBracingModelClass&)>& edit) {
    return RecordEdit(uret_BracingModel, edit);
  };
  // The plan's pop-up menus; entries of actions not plugged in stay disabled.
  for (PlanPopupMenu menu : {PlanPopupMenu::Wall, PlanPopupMenu::Points, PlanPopupMenu::DraftSpan,
                             PlanPopupMenu::DraftSpanGroup, PlanPopupMenu::ConstrSpan, PlanPopupMenu::Blocking,
                             PlanPopupMenu::Pipe, PlanPopupMenu::DraftLine, PlanPopupMenu::Label,
                             PlanPopupMenu::DraftNotes, PlanPopupMenu::DraftLeaderLine, PlanPopupMenu::DraftDimension,
                             PlanPopupMenu::Finish, PlanPopupMenu::Draw}) {
    // The menus start empty and are owned by the editor. Their object names are the only link to
    // them: the popup hook and the code that adds entries both find them by name.
    auto* m = new QMenu(this);
    m->setObjectName(PlanPopupMenuName(menu));
  }
  // This name has to stay equal to what PlanPopupMenuName gives for PlanPopupMenu::Label, as the
  // menu found is used right away.
  auto* label = findChild<QMenu*>(QStringLiteral("ppmLabel"));
  QAction* set = label->addAction(QStringLiteral("Set label offsets..."), this, [this] {
    // Without a label picked on the plan there is nothing to offset, and the dialog is not opened.
    if (p_Pointer.labelItem()) RunDialog(VeskBracingDialogSet::TranslateLabel);
  });
  set->setObjectName(QStringLiteral("MenuItemSetLabelOffset"));
  // Asked again each time the menu opens, because the dialog may be registered after this menu was
  // built.
  connect(label, &QMenu::aboutToShow, set, [set] { set->setEnabled(HasBracingDialog(VeskBracingDialogSet::TranslateLabel)); });
  QAction* reset = label->addAction(QStringLiteral("Reset label offsets"), this, [this] { p_Pointer.ResetLabelOffsets(); });
  reset->setObjectName(QStringLiteral("MenuItemResetLabelOffset"));
}

// The item pages come from one table: each entry yields a tab, a grid and, where it names any, a
// row of buttons. What differs from grid to grid, such as cell checks and sort menus, is attached
// after the loop.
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
    // The address of the editor's own grid member, so that the loop can store the grid it makes
    // there.
    TVeskCellGrid** grid;
    const char* gridName;
    QStringList headings;  // column 1 on
    QStringList buttons;
  };
  const QStringList ends{QStringLiteral("I node"), QStringLiteral("J node")};
  // The order of the entries is the order of the tabs. InitialiseData returns to index 0, so the
  // first entry is the page shown at the start.
  const Page pages[] = {
      {"tsFloors", "Floor", &StringGridFloors, "StringGridFloors", {"Name", "Floor level (mm)"}, {"Add", "Copy", "Delete", "Edit"}},
      {"tsPlanes", "Plane", &StringGridPlanes, "StringGridPlanes", {"Name", "Type"}, {"Add", "Copy", "Delete", "Edit"}},
      {"tsPoints", "Point", &StringGridPoints, "StringGridPoints", {"X(mm)", "Y(mm)", "Z(mm)"}, {"Reset", "Apply"}},
      {"tsWalls", "Wall", &StringGridWalls, "StringGridWalls", QStringList{"Description"} + ends, {}},
      {"tsSpans", "Span", &StringGridSpans, "StringGridSpans", QStringList{"Description"} + ends, {}},
      {"tsLines", "Line", &StringGridLines, "StringGridLines", QStringList{"Name"} + ends, {}},
      {"tsPipe", "Pipe", &StringGridPipes, "StringGridPipes", QStringList{"Name"} + ends, {}},
      {"tsBlocking", "Blocking", &StringGridBlocking, "StringGridBlocking", QStringList{"Name"} + ends, {}},
  };
  for (const Page& p : pages) {
    auto* page = new QWidget(pcInput);
    page->setObjectName(QLatin1String(p.tab));
    pcInput->addTab(page, QLatin1String(p.caption));
    auto* pv = new QVBoxLayout(page);
    // The member is set before the comparisons below, which tell the grids apart by pointer. The
    // choice of number column and of row handler depends on that.
    TVeskCellGrid* grid = *p.grid = NamesGrid(page, QLatin1String(p.gridName), p.headings);
    pv->addWidget(grid, 1);
    // Floors and planes number their rows; the item grids show the item's own number.
    const bool numbered = grid == StringGridFloors || grid == StringGridPlanes;
    grid->SetNumbered(numbered);
    grid->SetColumnWidthPx(0, numbered ? 25 : 40);
    // The heading of column c is entry c - 1, since column 0 has none. Node columns hold only a
    // short number and are kept narrow; the coordinate headings do not end in "node" and keep
    // their width.
    for (int c = 2; c <= int(p.headings.size()) && !numbered; ++c)
      if (p.headings[c - 1].endsWith(QLatin1String("node"))) grid->SetColumnWidthPx(c, 40);
    // Replaces the stretch column chosen by NamesGrid: the name or description takes the spare
    // width instead of the last column.
    grid->SetStretchColumn(1);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    connect(grid, &QTableWidget::currentCellChanged, this, [this, grid](int row, int, int, int) {
      // p_Filling marks row moves made by the editor itself, and row is -1 when the grid loses its
      // current cell. Neither is a choice to act on.
      if (p_Filling || row < 0) return;
      if (grid == StringGridFloors) FloorRowChosen(row);
      else if (grid == StringGridPlanes) PlaneRowChosen(row);
      else ItemRowChosen(grid, row);
    });
    if (!p.buttons.isEmpty()) {
      auto* row = new QHBoxLayout;
      for (const QString& b : p.buttons) {
        auto* button = new QPushButton(b, page);
        // "tsFloorsDelete", ..: bound to their actions, or disabled until their dialogs come.
        button->setObjectName(QLatin1String(p.tab) + b);
        button->setEnabled(false);
        row->addWidget(button);
      }
      row->addStretch(1);
      pv->addLayout(row);
    }
  }
  // These checks decide whether a typed cell is taken. The point check only tests the number and
  // leaves the node alone, while the description checks also write the text to the model.
  StringGridPoints->SetCellCheck([this](const TVeskCellEdit& e) { return PointCellEdited(e); });
  StringGridWalls->SetCellCheck([this](const TVeskCellEdit& e) { return DescriptionEdited(StringGridWalls, e); });
  StringGridSpans->SetCellCheck([this](const TVeskCellEdit& e) { return DescriptionEdited(StringGridSpans, e); });
  connect(StringGridWalls, &QTableWidget::cellDoubleClicked, this, [this] {
    const VeskBracingModelClass* m = GetBracingModel();
    // A wall's properties open only while the plan is flagged as valid to draw.
    if (m && m->bracingModelData.ValidToDraw) RunDialog(VeskBracingDialogSet::WallProperties);
  });
  const QString name = QStringLiteral("name"), in = QStringLiteral("I node number"), jn = QStringLiteral("J node number"),
                description = QStringLiteral("description");
  // Each number is the code for ascending order and the next one is descending, so two keys must
  // be at least 2 apart: name uses 0 and 1, level uses 2 and 3. SortMenu derives the second code.
  ppmFloors = SortMenu(StringGridFloors, "ppmFloors", {{name, 0}, {QStringLiteral("level"), 2}});
  ppmPlanes = SortMenu(StringGridPlanes, "ppmPlanes", {{name, 10}});
  // The next plane chosen makes a framing span where it meets the current one.
  ppmPlanes->addAction(QStringLiteral("Intersect"), this, [this] { p_IntersectPlane = true; })
      ->setObjectName(QStringLiteral("MenuItemIntersect"));
  ppmInputWalls = SortMenu(StringGridWalls, "ppmInputWalls", {{description, 32}, {in, 34}, {jn, 36}});
  ppmInputSpans = SortMenu(StringGridSpans, "ppmInputSpans", {{description, 42}, {in, 44}, {jn, 46}});
  ppmInputLines = SortMenu(StringGridLines, "ppmInputLines", {{name, 52}, {in, 54}, {jn, 56}});
  // The pipes and blocking grids pop up the lines' menu: it sorts the construction lines.
  for (TVeskCellGrid* g : {StringGridPipes, StringGridBlocking}) {
    g->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(g, &QWidget::customContextMenuRequested, this,
            [this, g](const QPoint& at) { ppmInputLines->popup(g->viewport()->mapToGlobal(at)); });
  }
  // Connected after the tabs are in. Adding the first tab already changes the current page, and
  // the handler uses the plan view, which BuildDrawingPages creates later.
  connect(pcInput, &QTabWidget::currentChanged, this, [this] { InputPageChanged(); });
  chbShowOutLineBelow = new QCheckBox(QStringLiteral("Show outline of level below"), tsBracing);
  chbShowOutLineBelow->setObjectName(QStringLiteral("chbShowOutLineBelow"));
  chbShowOutLineAbove = new QCheckBox(QStringLiteral("Show outline of level above"), tsBracing);
  chbShowOutLineAbove->setObjectName(QStringLiteral("chbShowOutLineAbove"));
  v->addWidget(chbShowOutLineBelow);
  v->addWidget(chbShowOutLineAbove);
  // clicked is not emitted by setChecked, so showing the plan's state in the box does not come
  // back here as an edit.
  connect(chbShowOutLineBelow, &QCheckBox::clicked, this,
          [this](bool on) { OutlineToggled(uret_BracingShowLevelBelow, on); });
  connect(chbShowOutLineAbove, &QCheckBox::clicked, this,
          [this](bool on) { OutlineToggled(uret_BracingShowLevelAbove, on); });
  PanelInputBottom = new QFrame(tsBracing);
  PanelInputBottom->setObjectName(QStringLiteral("PanelInputBottom"));
  // A layout constructed with a widget installs itself there and is owned by it, so no pointer is
  // kept.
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

// Creates the 2D page with its entry boxes and plan, the 3D page with its viewer, and the
// validation page, which is made but not added as a tab. The timers and the scale store that the
// two views share are also set up here.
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
  // The buttons span both rows of the grid layout, because the boxes beside them use row 0 for the
  // label and row 1 for the box.
  g->addWidget(ButtonStartPoint, 0, 0, 2, 1);
  g->addWidget(ButtonFinishWall, 0, 1, 2, 1);
  // The next free column, moved on by one with each box, so the boxes stand in the order of the
  // calls below.
  int column = 2;
  // The offset boxes' labels turn bold while their box has the focus, as the user's settings ask.
  auto* focus = new TVeskFocusLabels(this, [this] {
    const VeskSystemDataClass* s = settings();
    return s && s->systemData.ShowFocusColor;
  });
  auto edit = [&](const char* name, const char* caption, bool offset = false) {
    auto* e = new QLineEdit(buttons);
    e->setObjectName(QLatin1String(name));
    e->setMaximumWidth(80);
    auto* label = new QLabel(QLatin1String(caption), buttons);
    // name + 2 steps over the two-letter prefix of the box, so "ebOffsetX" gets a label called
    // "lbOffsetX". A name passed in must therefore begin with two prefix letters.
    label->setObjectName(QStringLiteral("lb") + QLatin1String(name + 2));
    g->addWidget(label, 0, column);
    g->addWidget(e, 1, column++);
    if (offset) focus->Add(e, label);
    return e;
  };
  ebStartX = edit("ebStartX", "Start X");
  ebStartY = edit("ebStartY", "Start Y");
  // Shown, never typed into: they look it and take no focus.
  for (QLineEdit* shown : {ebStartX, ebStartY}) {
    shown->setReadOnly(true);
    shown->setFocusPolicy(Qt::NoFocus);
    QPalette palette = shown->palette();
    // The field takes the window's colour as its background, so it no longer looks like a box to
    // type in.
    palette.setColor(QPalette::Base, palette.color(QPalette::Window));
    shown->setPalette(palette);
    shown->setToolTip(QStringLiteral("Where the element being drawn starts"));
  }
  cbWallDefinitions = new QComboBox(buttons);
  cbWallDefinitions->setObjectName(QStringLiteral("cbWallDefinitions"));
  cbWallDefinitions->setMinimumWidth(140);
  g->addWidget(new QLabel(QStringLiteral("Wall definitions"), buttons), 0, column);
  g->addWidget(cbWallDefinitions, 1, column++);
  ebOffsetX = edit("ebOffsetX", "Offset X", true);
  ebOffsetY = edit("ebOffsetY", "Offset Y", true);
  ebDistance = edit("ebDistance", "Distance", true);
  ebAngle = edit("ebAngle", "Angle", true);
  ebRotationAngle = edit("ebRotationAngle", "Rotation angle");
  // By now column is one past the last box, 10 after the eight columns from 2 to 9. Stretching
  // that empty column keeps the boxes together on the left.
  g->setColumnStretch(column, 1);
  v->addWidget(buttons);
  for (PlanOffsetBox box : {PlanOffsetBox::X, PlanOffsetBox::Y, PlanOffsetBox::Distance, PlanOffsetBox::Angle}) {
    QLineEdit* e = Box(box);
    // The filter lets eventFilter take the routing keys before the box types them. The boxes stay
    // disabled until BeginOffsetEntry gives them a start point to measure from.
    e->installEventFilter(this);
    e->setEnabled(false);
    // textEdited comes only from typing, not from setText, so writing a calculated value into a
    // box does not start another calculation.
    connect(e, &QLineEdit::textEdited, this, [this, box] { OffsetBoxChanged(box); });
    // Raised on Enter and when the box loses the focus, the points at which a text that could not
    // be read has to be put back.
    connect(e, &QLineEdit::editingFinished, this, [this] { RefuseUnreadOffset(); });
  }
  // The rotation angle is read only when the box is left, so a half-typed number is not applied.
  connect(ebRotationAngle, &QLineEdit::editingFinished, this, [this] { RotationAngleLeft(); });
  // activated comes from the user's choice and not from setCurrentIndex, so FillWallDefinitions
  // can set the box without passing through here.
  connect(cbWallDefinitions, &QComboBox::activated, this, [this] {
    if (VeskSystemDataClass* s = settings()) {
      VeskStoreText(s->bracingSystemData()->bracingData.WallDefinitionName, cbWallDefinitions->currentText());
      const VeskBracingModelClass* m = GetBracingModel();
      const VeskBracingCommonDataCollectionClass* library = m ? m->bracingLibrary() : nullptr;
      const int index = cbWallDefinitions->currentIndex();
      // The combo box counts from 0 and the library from 1: the first entry, index 0, is
      // definition 1. With no library or no entry chosen the settings get no definition.
      s->bracingSystemData()->setWallDefinition(library && index >= 0 ? library->GetWallDefinition(index + 1) : nullptr);
    }
  });

  auto* plan = new QFrame(ts2DView);
  plan->setObjectName(QStringLiteral("Panel2D"));
  auto* pv = new QVBoxLayout(plan);
  pv->setContentsMargins(0, 0, 0, 0);
  auto* toolbar = FramePaintBoxToolBar = new TFrameVeskPaintBoxToolBar(plan);
  toolbar->setObjectName(QStringLiteral("FramePaintBoxToolBar"));
  pbMain = new TVeskPaintBoxView(plan);
  pbMain->setObjectName(QStringLiteral("pbMain"));
  // Lets the plan take the focus by click as well as by Tab, which it needs to receive typed keys.
  pbMain->setFocusPolicy(Qt::StrongFocus);
  toolbar->setPaintBox(&pbMain->box());
  // Sets the box on the current plane even while p_Zoomed is set, the case in which RedrawPlan
  // leaves the view as it is.
  toolbar->onResetMode = [this](TFrameVeskPaintBoxToolBar*) {
    if (VeskBracingModelClass* m = GetBracingModel())
      if (VeskDrawingPlaneClass* p = GetCurrentDrawingPlane()) m->SetPaintBoxOnPlane(pbMain->box(), p);
    pbMain->update();
  };
  // The plan is drawn into the box's back buffer, then copied to the screen.
  pbMain->box().setDoubleBuffer(true);
  pbMain->box().OnPaint = [this](TVeskPaintBox* box) {
    // Painting comes some time after the update that asked for it, so the model, plane and
    // settings are fetched again instead of using those of the last mouse event.
    p_Pointer.setModel(GetBracingModel());
    p_Pointer.setPlane(GetCurrentDrawingPlane());
    p_Pointer.setSettings(settings());
    p_Pointer.Paint(*box);
  };
  auto* top = new QHBoxLayout;
  top->addWidget(toolbar, 1);
  FrameScaleSettings2D = new TFrameScaleSettings(plan);
  FrameScaleSettings2D->setObjectName(QStringLiteral("FrameScaleSettings2D"));
  top->addWidget(FrameScaleSettings2D);
  pv->addLayout(top);
  pv->addWidget(pbMain, 1);
  v->addWidget(plan, 1);

  ts3DView = new QWidget(pcDrawing);
  ts3DView->setObjectName(QStringLiteral("ts3DView"));
  pcDrawing->addTab(ts3DView, QStringLiteral("3DView "));
  auto* v3 = new QVBoxLayout(ts3DView);
  v3->setContentsMargins(0, 0, 0, 0);
  Panel3DScaling = new QFrame(ts3DView);
  Panel3DScaling->setObjectName(QStringLiteral("Panel3DScaling"));
  // Without this the panel would not paint its palette's Window colour, and ApplyBackgroundColour
  // would have no visible effect on it.
  Panel3DScaling->setAutoFillBackground(true);
  auto* scaling = new QHBoxLayout(Panel3DScaling);
  scaling->setContentsMargins(2, 2, 2, 2);
  scaling->addStretch(1);
  FrameScaleSettings3D = new TFrameScaleSettings(Panel3DScaling);
  FrameScaleSettings3D->setObjectName(QStringLiteral("FrameScaleSettings3D"));
  FrameScaleSettings3D->setAutoFillBackground(true);
  scaling->addWidget(FrameScaleSettings3D);
  v3->addWidget(Panel3DScaling);
  FrameOpenGLViewer = new TFrameVeskOpenGLViewer(ts3DView);
  FrameOpenGLViewer->setObjectName(QStringLiteral("FrameOpenGLViewer"));
  v3->addWidget(FrameOpenGLViewer, 1);
  // One store feeds both scale frames, so the 2D and 3D pages work on the same values. It is given
  // the actual settings in RefreshControls.
  p_Scales = std::make_unique<VeskSettingsScales>();
  FrameScaleSettings2D->setVeskSystemData(p_Scales.get());
  // The listed scales are a mask with one bit per scale. The 2D frame offers three and the 3D
  // frame two; the fastener logo size is listed only for the plan.
  FrameScaleSettings2D->setListedScales(ScaleBit(sct_NodeSize) | ScaleBit(sct_FastenerLogoSize) | ScaleBit(sct_LineDiameter));
  FrameScaleSettings2D->setControlScale(sct_FastenerLogoSize);
  FrameScaleSettings3D->setVeskSystemData(p_Scales.get());
  FrameScaleSettings3D->setListedScales(ScaleBit(sct_NodeSize) | ScaleBit(sct_LineDiameter));
  FrameScaleSettings3D->setControlScale(sct_NodeSize);
  for (TFrameScaleSettings* f : {FrameScaleSettings2D, FrameScaleSettings3D})
    f->onChange = [this](TFrameScaleSettings*) { RedrawPlan(); };

  tsValidationReport = new QWidget(pcDrawing);
  tsValidationReport->setObjectName(QStringLiteral("tsValidationReport"));
  auto* ve = new QVBoxLayout(tsValidationReport);
  StringGridErrors = NamesGrid(tsValidationReport, QStringLiteral("StringGridErrors"), {QStringLiteral("Error")});
  ve->addWidget(StringGridErrors, 1);
  // A tab only while the plan has errors to show.
  tsValidationReport->hide();
  // Connected after both view tabs are added, so building the page does not run the handler on
  // half-made views.
  connect(pcDrawing, &QTabWidget::currentChanged, this, [this] { DrawingPageChanged(); });
  // Starting a running single-shot timer restarts it, so a burst of redraws within 10 ms ends in
  // one rebuild of the 3D view.
  p_Rebuild3DTimer = new QTimer(this);
  p_Rebuild3DTimer->setSingleShot(true);
  p_Rebuild3DTimer->setInterval(10);
  connect(p_Rebuild3DTimer, &QTimer::timeout, this, [this] { Rebuild3D(); });
  // Delays the redraw after a view option is switched, so several switches in quick succession
  // share one.
  Timer1 = new QTimer(this);
  Timer1->setSingleShot(true);
  Timer1->setInterval(10);
  connect(Timer1, &QTimer::timeout, this, [this] { RedrawPlan(); });
}

// ---- the plan ----

VeskBracingModelClass* TFrameVeskCommonDraftInputEditor::GetBracingModel() const {
  // Looked up on each call and not kept, as the job can change. The cast of a null job model is
  // null too, so callers get null when there is no bracing plan and must test for it.
  auto* job = dynamic_cast<VeskModelClass*>(jobModel());
  return job ? dynamic_cast<VeskBracingModelClass*>(job->bracingModel()) : nullptr;
}

// The row number serves directly as the plane's number, which holds only because FillGrid lists
// all planes in model order: the second row is GetDrawingPlane(2). Filtering or reordering the
// plane rows alone would return the wrong plane.
VeskDrawingPlaneClass* TFrameVeskCommonDraftInputEditor::GetCurrentDrawingPlane() const {
  const VeskBracingModelClass* m = GetBracingModel();
  const int row = SelectedRowNumber(StringGridPlanes);
  return m && row > 0 ? m->GetDrawingPlane(row) : nullptr;
}

// Depends on the floor grid in the same way: its rows must match the model's floors one for one.
VeskBracingFloorDataClass* TFrameVeskCommonDraftInputEditor::GetCurrentFloor() const {
  const VeskBracingModelClass* m = GetBracingModel();
  const int row = SelectedRowNumber(StringGridFloors);
  return m && row > 0 ? m->GetFloorData(row) : nullptr;
}

bool TFrameVeskCommonDraftInputEditor::canImportData() const {
  // Import is offered on floor planes only; no current plane means no import.
  const VeskDrawingPlaneClass* p = GetCurrentDrawingPlane();
  return p && p->planType() == dpt_FloorPlane;
}

// ---- recording ----

bool TFrameVeskCommonDraftInputEditor::Recorded(const std::function<bool()>& record) {
  // The common frame of recorded edits: record does the work and tells whether anything was
  // recorded. Only then is the member recalculated and the change reported, in that order, so a
  // listener finds the new results. A std::exception from any of these steps is shown as a message
  // and the result is false.
  try {
    const bool recorded = record();
    if (recorded) {
      // Every recorded edit is checked at once (the bracing editor
      // recalculates its current floor).
      CalculateMember();
      DoOnActivateMDTime();
    }
    return recorded;
  } catch (const std::exception& e) {
    ShowErrorMessage(QString::fromUtf8(e.what()));
  }
  return false;
}

bool TFrameVeskCommonDraftInputEditor::RecordEdit(VeskUndoRedoEditTypeSet kind,
                                                  const std::function<bool(VeskBracingModelClass&)>& edit) {
  // The edit works on the model it is handed and returns whether it changed anything. A null
  // result from RecordBracingEdit counts as nothing recorded, and Recorded then skips the
  // recalculation.
  return Recorded([&] {
    return RecordBracingEdit(VeskModuleUndoController(), jobModel(), kind, UndoRedoCopiesOf(settings()), edit) != nullptr;
  });
}

// For a single on/off value that kind alone identifies, so no edit function is needed.
bool TFrameVeskCommonDraftInputEditor::RecordFlag(VeskUndoRedoEditTypeSet kind, bool value) {
  return Recorded([&] {
    return RecordBracingFlag(VeskModuleUndoController(), jobModel(), kind, UndoRedoCopiesOf(settings()), value) != nullptr;
  });
}

void TFrameVeskCommonDraftInputEditor::OutlineToggled(VeskUndoRedoEditTypeSet kind, bool on) {
  // The redraw follows whatever the recording returned, so the plan shows the model's actual
  // state.
  RecordFlag(kind, on);
  RedrawPlan();
}

// ---- dialogs ----

bool TFrameVeskCommonDraftInputEditor::RunDialog(VeskBracingDialogSet dialog, int option) {
  // Opens a registered dialog with the editor dimmed and records its edits as one. It returns the
  // dialog's own answer, and false at once when no launcher is registered or there is no plan.
  const VeskBracingDialogLauncher launcher = BracingDialogLauncher(dialog);
  if (!launcher || !GetBracingModel()) return false;
  // Releases the dimmer on each way out, including an exception from the dialog. It is declared
  // before ShowDimmer so that the release is already assured when the dimmer appears.
  struct Dimmed {
    TFrameVeskCommonDraftInputEditor* editor;
    ~Dimmed() { editor->ReleaseDimmer(); }
  } dimmed{this};
  ShowDimmer();
  // Kept outside the lambda because the refresh below depends on the dialog's answer and not on
  // what the recording returns.
  bool ok = false;
  // The dialog writes its edits at once and puts them back itself on
  // Cancel: its OK is the edit recorded.
  RecordLibraryEdit([&](VeskBracingModelClass&) {
    ok = launcher(*this, option);
    return ok;
  });
  if (ok) {
    // Covers only the refresh. It is destroyed at the end of this block, before the dimmer is
    // released.
    HourGlass busy;
    RefreshActiveInputGrid();
    RedrawPlan();
  }
  return ok;
}

// ---- the input editor's operations ----

void TFrameVeskCommonDraftInputEditor::InitialiseData(VeskObjectClass* job, IVeskJobModel* model,
                                                      VeskSystemDataClass* settings) {
  // The base class and the editor data come first, because RefreshControls reads the model and
  // settings through jobModel() and settings().
  TFrameVeskInputEditor::InitialiseData(job, model, settings);
  SetEditorData(model, settings);
  FrameOpenGLViewer->setVeskSystemData(settings);
  RefreshControls();
  // If another page was in front, this runs InputPageChanged, which clears the selection and fills
  // the new page's grid.
  pcInput->setCurrentIndex(0);
  // Beam/column marks and conversions.
  InitialiseCompMarks();
}

// Brings every part of the editor in line with the model. ShowPlanData comes early because the
// later steps ask for the current floor and plane, which are read from the grids it fills.
void TFrameVeskCommonDraftInputEditor::RefreshControls() {
  TFrameVeskInputEditor::RefreshControls();
  ShowPlanData();
  const VeskBracingModelClass* m = GetBracingModel();
  // Without a plan the box shows 10.00, a stand-by value that is not written anywhere.
  ebRotationAngle->setText(QString::number(m ? m->rotationAngleIncrement() : 10.0, 'f', 2));
  // An element being drawn keeps its boxes open, so a refresh in the middle of an entry does not
  // lock the user out.
  if (!p_StartLine)
    for (PlanOffsetBox box : {PlanOffsetBox::X, PlanOffsetBox::Y, PlanOffsetBox::Distance, PlanOffsetBox::Angle})
      Box(box)->setEnabled(false);
  if (VeskBracingModelClass* model = GetBracingModel()) FrameOpenGLViewer->setDrawingObject(model);
  p_Scales->setSettings(settings());
  // The plan's current floor is the one its grid shows.
  if (VeskBracingModelClass* model = GetBracingModel(); model && GetCurrentFloor()) model->setCurrentFloorData(GetCurrentFloor());
  FrameOpenGLViewer->SetOpenGLPopUpMenu(ppm3DDraw);
  // The view starts turning the camera; its toolbar switches to picking.
  FrameOpenGLViewer->setCameraMoveType(mSpin);
  // Makes the next Rebuild3D initialise the 3D view once; later rebuilds pass false.
  p_Initialize3DView = true;
  page2D() ? UpdateViewMenus2D() : UpdateViewMenus3D();
  ApplyBackgroundColour();
  RefreshValidationReport();
  RedrawPlan();
}

void TFrameVeskCommonDraftInputEditor::ShowPlanData() {
  // Holds only what is read from the plan, so that DoOnUndoRedo can use it without the camera and
  // viewer setup of RefreshControls.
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
  // Beam/column marks and conversions.
  ShowCompMarks();
}

void TFrameVeskCommonDraftInputEditor::DoOnUndoRedo() {
  // The plan's objects are new: nothing the pointer held may be read again.
  p_Pointer.DropItems();
  // Beam/column marks and conversions.
  RefreshCompMarks();
  // Refills the rows with the new objects before the redraw, which finds the current plane through
  // the plane grid.
  ShowPlanData();
  TFrameVeskInputEditor::DoOnUndoRedo();
  RedrawPlan();
}

void TFrameVeskCommonDraftInputEditor::CalculateVeskModel(bool confirm, bool /*refresh*/) {
  const VeskBracingModelClass* m = GetBracingModel();
  // Tested before the question, so the user is not asked about a plan with nothing to calculate.
  if (!m || !m->GethasMemberToCalculate()) return;
  if (confirm && !AskYesNo(QStringLiteral("Do you wish to re-analyse all of the floors?"), true)) return;
  CalculateAllMarks();
}

// Gives 1 when all members were calculated, and 0 when the calculation failed or there is no plan.
int TFrameVeskCommonDraftInputEditor::CalculateAllMarks() {
  VeskBracingModelClass* m = GetBracingModel();
  if (!m) return 0;
  // Shows the results on each way out, including an exception, but only while the editor is on the
  // screen. It is declared before the progress window, so that window is destroyed first.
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

// The plan's zoom and move start on the key press in RouteKey and are stopped here on its release.
// Escape drops the selection.
void TFrameVeskCommonDraftInputEditor::FormKeyUp(int key, bool /*shift*/, bool /*ctrl*/, bool /*alt*/) {
  // The mark hot keys of other modules do nothing on the plan.
  if (key == Qt::Key_PageUp || key == Qt::Key_PageDown) FramePaintBoxToolBar->StopZoom();
  if (key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down)
    FramePaintBoxToolBar->StopMove();
  if (key != Qt::Key_Escape) return;
  // geometric edits: Escape puts an armed extend or translate away
  CancelGeometryMode();
  // The selection is held twice, as item numbers in p_State and as flags on the model's objects.
  // Both have to be cleared, or the plan would still draw items as selected that the commands no
  // longer know of.
  p_State.ClearCurrentItems(0);
  if (VeskBracingModelClass* m = GetBracingModel()) {
    m->SetSelectedState(false);
    m->SetLabelSelectedState(false);
  }
  RedrawPlan();
}

// ---- refresh ----

bool TFrameVeskCommonDraftInputEditor::page2D() const { return pcDrawing->currentWidget() == ts2DView; }

// The one entry for showing a change. On the 2D page it asks for a repaint, and on the other pages
// it starts the timer whose handler, Rebuild3D, does the costlier work.
void TFrameVeskCommonDraftInputEditor::RedrawPlan() {
  if (page2D()) {
    // The box is set on the plane again unless the user has zoomed, as that would undo the zoom.
    if (VeskBracingModelClass* m = GetBracingModel())
      if (VeskDrawingPlaneClass* p = GetCurrentDrawingPlane(); p && !p_Zoomed) m->SetPaintBoxOnPlane(pbMain->box(), p);
    pbMain->update();
  } else if (GetBracingModel()) {
    p_Rebuild3DTimer->start();
  }
  // The floating model viewer of the window follows every redraw.
  if (auto* viewer = window()->findChild<TFormVeskBracingModelViewer*>()) viewer->RefreshDrawings();
}

void TFrameVeskCommonDraftInputEditor::Rebuild3D() {
  VeskBracingModelClass* m = GetBracingModel();
  // The timer fires later than the request, so the plan may be gone or the 2D page back in front
  // by now.
  if (!m || page2D()) return;
  FrameOpenGLViewer->setDrawingObject(m);
  FrameOpenGLViewer->DoOnShow();
  m->ResetOpenGL();
  m->SetToRedraw();
  // The flag is passed on and then cleared, so only the first rebuild after RefreshControls
  // initialises the view and later ones leave the camera to the user.
  FrameOpenGLViewer->Refresh3DView(p_Initialize3DView);
  p_Initialize3DView = false;
  ++p_Rebuilds3D;
}

// ---- the grids ----

namespace {

QString PlaneTypeName(DrawingPlaneTypeSet type) { return VeskDrawingPlaneRules::TypeName(type); }

constexpr double kItemOnPlane = 2;   // mm, both end points
constexpr double kPointOnPlane = 1;  // mm
const QColor kInvalidWall(255, 255, 0);

// For display only: 1234.6 shows as 1235, while the model keeps its full value.
QString Rounded(double v) { return QString::asprintf("%.0f", v); }

// An item with no node at that end shows a blank cell.
QString NodeNumber(const VeskNodeClass* n) { return n ? QString::number(n->number()) : QString(); }

}  // namespace

void TFrameVeskCommonDraftInputEditor::RecolourWallRows() {
  // Changes colours only, so rows, texts and selection stay as they are. Rows with no wall behind
  // them are passed over.
  for (int row = 0; row < StringGridWalls->rowCount(); ++row) {
    const auto* wall = dynamic_cast<const VeskBracingWallDataClass*>(RowObject(StringGridWalls, row));
    if (!wall) continue;
    const QColor colour = wall->valid() ? QColor() : kInvalidWall;
    for (int c = 0; c < StringGridWalls->columnCount(); ++c) StringGridWalls->SetCellColors(row, c, colour);
  }
}

VeskObjectClass* TFrameVeskCommonDraftInputEditor::RowObject(const TVeskCellGrid* grid, int row) const {
  // Entry r of the list belongs to grid row r. A grid not yet filled and a row outside the list
  // both give null, so handlers can pass on a row unchecked and test the result.
  const auto it = p_RowObjects.find(grid);
  if (it == p_RowObjects.end() || row < 0 || row >= int(it->second.size())) return nullptr;
  return it->second[size_t(row)].get();
}

// Works in two steps: it collects the rows from the model, then writes them to the grid and to
// p_RowObjects together, so that both have the same length and order. Without a plan the grid ends
// up empty.
void TFrameVeskCommonDraftInputEditor::FillGrid(TVeskCellGrid* grid) {
  VeskBracingModelClass* m = GetBracingModel();
  // On the 2D page the item grids list only what lies on the current plane; on the other pages
  // plane stays null and they list everything.
  VeskDrawingPlaneClass* plane = page2D() ? GetCurrentDrawingPlane() : nullptr;
  const bool onPlaneOnly = page2D();
  struct Row {
    VeskObjectClass* object;
    QStringList cells;
  };
  std::vector<Row> rows;
  // On the 2D page with no current plane nothing is listed. The callers write "plane && ..." in
  // the argument, so the test on the plane is not run with a null plane.
  auto listed = [&](bool onPlane) { return !onPlaneOnly || (plane && onPlane); };
  auto ends = [](const auto* s) { return QStringList{NodeNumber(s->INode()), NodeNumber(s->JNode())}; };
  if (m) {
    if (grid == StringGridFloors) {
      // The model numbers its items from 1. Floors are not filtered, because GetCurrentFloor takes
      // the row number for the floor's number.
      for (int i = 1; i <= m->numberOfFloorData(); ++i) {
        VeskBracingFloorDataClass* f = m->GetFloorData(i);
        rows.push_back({f, {f->name(), Rounded(f->floorLevel())}});
      }
    } else if (grid == StringGridPlanes) {
      for (int i = 1; i <= m->numberOfDrawingPlanes(); ++i) {
        VeskDrawingPlaneClass* p = m->GetDrawingPlane(i);
        rows.push_back({p, {p->name(), PlaneTypeName(p->planType())}});
      }
    } else if (grid == StringGridPoints) {
      for (int i = 1; i <= m->numberOfNodes(); ++i) {
        VeskDraftNodeClass* n = m->GetNode(i);
        const TPoint3D g = n->point();
        // The point grid uses a tighter tolerance than the walls and spans: a node 1.5 mm off the
        // plane is left out, though an item ending there can still be listed.
        if (!listed(plane && plane->OnPlane(g, kPointOnPlane))) continue;
        QStringList cells{QString::number(n->number())};
        // With a plane the coordinates are its own X and Y; without one they are the global X, Y
        // and Z. The cells are then three or four, counting the node's number.
        if (plane) {
          const TPointF l = plane->GlobalToLocal(g);
          cells << Rounded(l.X) << Rounded(l.Y);
        } else {
          cells << Rounded(g.X) << Rounded(g.Y) << Rounded(g.Z);
        }
        rows.push_back({n, cells});
      }
    } else if (grid == StringGridWalls) {
      for (int i = 1; i <= m->numberOfWallData(); ++i) {
        VeskBracingWallDataClass* w = m->GetWallData(i);
        if (!listed(plane && w->IsWallOnPlane(plane, kItemOnPlane))) continue;
        rows.push_back({w, {QString::number(w->number()), w->description(), NodeNumber(w->GetNode(1)), NodeNumber(w->GetNode(2))}});
      }
    } else {
      // The items between two points: number, text, I and J node.
      auto between = [&](int count, auto get, auto onPlane, auto text) {
        // One loop for spans, lines, pipes and blocking, which differ only in how an item is
        // fetched, tested against the plane and named. The text goes to column 1 and the node
        // numbers to columns 2 and 3.
        for (int i = 1; i <= count; ++i) {
          auto* item = get(i);
          if (!listed(plane && onPlane(*item))) continue;
          rows.push_back({item, QStringList{QString::number(item->number()), text(*item)} + ends(item)});
        }
      };
      const auto name = [](const auto& item) { return item.name(); };
      if (grid == StringGridSpans)
        between(m->numberOfDraftSpans(), [&](int i) { return m->GetDraftSpan(i); },
                [&](const VeskDraftSpanClass& sp) { return sp.IsSpanOnPlane(plane, kItemOnPlane); },
                [](const VeskDraftSpanClass& sp) { return sp.description(); });
      else if (grid == StringGridLines)
        between(m->numberOfConstructionSpans(), [&](int i) { return m->GetConstructionSpan(i); },
                [&](const VeskConstructionSpanClass& l) { return l.IsSpanOnPlane(plane, kItemOnPlane); }, name);
      else if (grid == StringGridPipes)
        between(m->numberOfPipes(), [&](int i) { return m->GetPipe(i); },
                [&](const VeskPipeClass& pp) { return pp.IsPipeOnPlane(plane, kItemOnPlane); }, name);
      else if (grid == StringGridBlocking)
        between(m->numberOfBlockings(), [&](int i) { return m->GetBlocking(i); },
                [&](const VeskDraftBlockingClass& b) { return b.IsSpanOnPlane(plane, kItemOnPlane); }, name);
    }
  }
  // The row moves the fill makes are no choice of the user's.
  const bool was = p_Filling;
  // The earlier value is put back at the end instead of false, so a fill started while the flag is
  // already set does not clear it too early.
  p_Filling = true;
  const QSignalBlocker silent(grid);
  const bool numbered = grid == StringGridFloors || grid == StringGridPlanes;
  // Read before the row count changes, since shrinking the grid can move its current row.
  const int keep = grid->currentRow();
  // Plane coordinates on the 2D page have no Z.
  if (grid == StringGridPoints) grid->setColumnHidden(3, onPlaneOnly);
  grid->SetDataRowCount(int(rows.size()));
  // Cleared and rebuilt with the rows, so no entry from an earlier fill can answer for a new row.
  auto& objects = p_RowObjects[grid];
  objects.clear();
  for (size_t r = 0; r < rows.size(); ++r) {
    objects.emplace_back();
    objects.back() = rows[r].object;
    const int row = int(r);
    const QStringList& cells = rows[r].cells;
    for (int c = 0; c < cells.size(); ++c) {
      // Numbered grids show the row number in column 0, so their cells move one to the right. A
      // floor's two cells go to columns 1 and 2, while a wall's four, starting with its own
      // number, go to columns 0 to 3.
      const int column = numbered ? c + 1 : c;
      // Typing is allowed in the coordinates of points and in the descriptions of walls and spans;
      // the rest is read-only. Column 0 holds the item's number and is excluded.
      const bool editable = (grid == StringGridPoints && column >= 1) ||
                            ((grid == StringGridWalls || grid == StringGridSpans) && column == 1);
      if (editable)
        grid->SetTextCell(row, column, cells[c]);
      else
        grid->SetReadOnlyCell(row, column, cells[c]);
    }
    // A node that cannot move has its coordinates locked again. The cast is sound because the rows
    // of this grid come from GetNode alone.
    if (grid == StringGridPoints && !static_cast<VeskDraftNodeClass*>(rows[r].object)->canMove())
      for (int c = 1; c < cells.size(); ++c) grid->SetCellEditable(row, c, false);
    if (grid == StringGridWalls && !static_cast<VeskBracingWallDataClass*>(rows[r].object)->valid())
      for (int c = 0; c < grid->columnCount(); ++c) grid->SetCellColors(row, c, kInvalidWall);
  }
  if (!rows.empty()) {
    // The former row is kept as far as it still exists: row 5 of a grid that now has 3 rows
    // becomes row 2, and no row at all becomes row 0.
    int current = qBound(0, keep, int(rows.size()) - 1);
    VeskObjectClass* wanted = nullptr;
    if (m && grid == StringGridFloors) wanted = m->currentFloorData();
    if (m && grid == StringGridPlanes) wanted = m->currentDrawingPlane();
    if (m && grid == StringGridSpans) wanted = m->currentDraftSpan();
    // Floors, planes and spans follow the model's current item instead of the former row. If that
    // item is not listed, the first row is taken.
    if (grid == StringGridFloors || grid == StringGridPlanes || grid == StringGridSpans) {
      current = 0;
      for (size_t r = 0; r < rows.size(); ++r)
        if (rows[r].object == wanted) current = int(r);
    }
    grid->SelectCell(current, 1);
  }
  p_Filling = was;
}

void TFrameVeskCommonDraftInputEditor::FillGrids() {
  for (TVeskCellGrid* g : {StringGridFloors, StringGridPlanes, StringGridPoints, StringGridWalls, StringGridSpans,
                           StringGridLines, StringGridPipes, StringGridBlocking})
    FillGrid(g);
}

void TFrameVeskCommonDraftInputEditor::RefreshActiveInputGrid() {
  QWidget* page = pcInput->currentWidget();
  // Only the page in front is filled, as the others are filled when they are opened. The wall grid
  // is not in the list, because it is what remains when none of these matches.
  for (TVeskCellGrid* g : {StringGridFloors, StringGridPlanes, StringGridPoints, StringGridSpans, StringGridLines,
                           StringGridBlocking, StringGridPipes})
    if (g->parentWidget() == page) return FillGrid(g);
  FillGrid(StringGridWalls);
}

TVeskCellGrid* TFrameVeskCommonDraftInputEditor::GridOf(PlanItemKind kind) const {
  // Kinds without a grid of their own give null, which ActivateTab and FocusRow accept and ignore.
  switch (kind) {
    case pik_Wall: return StringGridWalls;
    case pik_Point: return StringGridPoints;
    case pik_DraftSpan: return StringGridSpans;
    case pik_ConstructionLine: return StringGridLines;
    case pik_Pipe: return StringGridPipes;
    case pik_Blocking: return StringGridBlocking;
    default: return nullptr;
  }
}

void TFrameVeskCommonDraftInputEditor::ActivateTab(PlanItemKind kind) {
  TVeskCellGrid* grid = GridOf(kind);
  // If the page is already in front, its grid is left as it is and keeps its current row.
  if (!grid || pcInput->currentWidget() == grid->parentWidget()) return;
  {
    // InputPageChanged would clear the selection that the click on the plan has just made. The
    // signal is blocked, and the grid is filled by hand below instead.
    const QSignalBlocker silent(pcInput);
    pcInput->setCurrentWidget(grid->parentWidget());
  }
  FillGrid(grid);
}

// Finds the row by the object itself and not by its text or number. An object that is not listed
// leaves the current row as it was.
void TFrameVeskCommonDraftInputEditor::FocusRow(TVeskCellGrid* grid, const VeskObjectClass* object) {
  if (!grid) return;
  const auto it = p_RowObjects.find(grid);
  if (it == p_RowObjects.end()) return;
  for (size_t r = 0; r < it->second.size(); ++r)
    if (it->second[r].get() == object) {
      // Keeps the row handlers from acting on this move. FloorRowChosen and PlaneRowChosen each
      // move the other's grid through here and would otherwise set each other off.
      const bool was = p_Filling;
      p_Filling = true;
      grid->SelectCell(int(r), 1);
      grid->selectRow(int(r));
      p_Filling = was;
      return;
    }
}

// Makes the chosen floor current and, with it, the floor plane at the same level.
void TFrameVeskCommonDraftInputEditor::FloorRowChosen(int row) {
  RefreshResults();
  VeskBracingModelClass* m = GetBracingModel();
  auto* floor = dynamic_cast<VeskBracingFloorDataClass*>(RowObject(StringGridFloors, row));
  if (!m || !floor) return;
  m->setCurrentFloorData(floor);
  VeskDrawingPlaneClass* plane = m->FindDrawingPlaneOnHeight(dpt_FloorPlane, floor->floorLevel());
  // With no floor plane at that height only the floor changes; the plan and the item grids stay on
  // the plane they were on.
  if (!plane) return;
  m->setCurrentDrawingPlane(plane);
  // Must come before FillGrids and the redraw, since both take the current plane from the row
  // selected in this grid.
  FocusRow(StringGridPlanes, plane);
  m->SetPaintBoxOnPlane(pbMain->box(), plane);
  if (TFormVeskBracingViewOptionsEditor* options = viewOptions()) {
    options->setDrawingPlane(plane);
    options->RefreshData();
  }
  // Off the 2D page the item grids do not depend on the plane, so there is nothing to refill.
  if (page2D()) FillGrids();
  UpdateViewMenus2D();
  RedrawPlan();
}

// The counterpart of FloorRowChosen: makes the plane current and takes the floor on it along, if
// there is one.
void TFrameVeskCommonDraftInputEditor::PlaneRowChosen(int row) {
  VeskBracingModelClass* m = GetBracingModel();
  auto* plane = dynamic_cast<VeskDrawingPlaneClass*>(RowObject(StringGridPlanes, row));
  if (!m || !plane) return;
  // Read before the new plane is set; an armed "Intersect" needs both planes.
  VeskDrawingPlaneClass* before = m->currentDrawingPlane();
  m->setCurrentDrawingPlane(plane);
  // "Intersect" armed: a framing span where the plane left meets the one chosen.
  if (p_IntersectPlane && before && before != plane) {
    // Disarmed after one use. Choosing the same plane again does not reach this point, so the
    // command stays armed for the next different one.
    p_IntersectPlane = false;
    // The drawing rules need the model and the newly chosen plane before they can create the span.
    SyncPointer();
    p_Drawing.CreateSpanAtIntersection(plane, before);
  }
  if (VeskBracingFloorDataClass* floor = m->FindFloorDataOnPlane(plane)) {
    m->setCurrentFloorData(floor);
    FocusRow(StringGridFloors, floor);
  }
  m->SetPaintBoxOnPlane(pbMain->box(), plane);
  const VeskBracingSystemDataClass* bracing = settings() ? settings()->bracingSystemData() : nullptr;
  // While drawing planes are hidden in 3D, the choice would not be visible there, so the 2D page
  // comes to the front. That also runs DrawingPageChanged.
  if (bracing && !bracing->bracingData.ShowDrawingPlane3D && !page2D()) pcDrawing->setCurrentWidget(ts2DView);
  if (TFormVeskBracingViewOptionsEditor* options = viewOptions()) {
    options->setDrawingPlane(plane);
    options->RefreshData();
  }
  // The item grids are refilled after the plane is set, as on the 2D page they list only what lies
  // on it. The floor and plane grids do not depend on it.
  for (TVeskCellGrid* g : {StringGridPoints, StringGridWalls, StringGridSpans, StringGridLines, StringGridBlocking,
                           StringGridPipes})
    FillGrid(g);
  UpdateViewMenus2D();
  RedrawPlan();
}

void TFrameVeskCommonDraftInputEditor::ItemRowChosen(TVeskCellGrid* grid, int row) {
  VeskBracingModelClass* m = GetBracingModel();
  VeskObjectClass* item = RowObject(grid, row);
  if (!m || !item) return;
  // A row choice replaces the selection: everything is deselected first, labels included, and only
  // then is this item marked.
  m->SetSelectedState(false);
  m->SetLabelSelectedState(false);
  item->setSelected(true);
  // Finds the kind that belongs to this grid by asking GridOf for each one. The item's number goes
  // to p_State and the item itself becomes the model's current one of that kind.
  for (int k = pik_Wall; k <= kPlanItemKinds; ++k)
    if (GridOf(PlanItemKind(k)) == grid) {
      p_State.ClearCurrentItems(0);
      p_State.setSelectedItem(PlanItemKind(k), item->number());
      VeskPlanPointerRules::SetModelCurrent(*m, PlanItemKind(k), item);
    }
  RedrawPlan();
}

// Opening another page drops the selection, which belonged to the page just left. ActivateTab
// blocks the signal so that this does not happen when the plan itself changes the page.
void TFrameVeskCommonDraftInputEditor::InputPageChanged() {
  p_State.ClearCurrentItems(0);
  if (VeskBracingModelClass* m = GetBracingModel()) {
    m->SetSelectedState(false);
    m->SetLabelSelectedState(false);
  }
  RefreshActiveInputGrid();
  RedrawPlan();
}

void TFrameVeskCommonDraftInputEditor::DrawingPageChanged() {
  if (!page2D())
    if (TFormVeskBracingViewOptionsEditor* options = viewOptions()) delete options;
  page2D() ? UpdateViewMenus2D() : UpdateViewMenus3D();
  // The 2D page lists items on the current plane in its coordinates, the other pages list all of
  // them in global ones, so each change of page needs new rows.
  for (TVeskCellGrid* g : {StringGridPoints, StringGridWalls, StringGridSpans, StringGridLines, StringGridBlocking,
                           StringGridPipes})
    FillGrid(g);
  RedrawPlan();
}

// Only checks the typed coordinate. An accepted value stays in the cell, and the node keeps its
// position until the points are applied.
TVeskCellVerdict TFrameVeskCommonDraftInputEditor::PointCellEdited(const TVeskCellEdit& edit) {
  auto* node = dynamic_cast<VeskDraftNodeClass*>(RowObject(StringGridPoints, edit.Row));
  if (!node || !node->canMove() || edit.Column < 1) return TVeskCellVerdict::Refuse();
  const QString field = StringGridPoints->horizontalHeaderItem(edit.Column)
                            ? StringGridPoints->horizontalHeaderItem(edit.Column)->text()
                            : QStringLiteral("X(mm)");
  // The same limit applies to each coordinate column, in both directions from zero. The column's
  // heading is used as the field name in the refusal message.
  const double limit = VeskPlanEditorState::BoxLimit(PlanOffsetBox::X);
  const TVeskNumberRule rule = TVeskNumberRule::Between(field, -limit, limit);
  double value = 0;
  if (!rule.Read(edit.Text, value)) return TVeskCellVerdict::Refuse(rule.message);
  // The point moves when the typed points are applied.
  p_PointsChanged = true;
  ScheduleActionUpdate();
  return TVeskCellVerdict::Accept();
}

TVeskCellVerdict TFrameVeskCommonDraftInputEditor::DescriptionEdited(TVeskCellGrid* grid, const TVeskCellEdit& edit) {
  VeskObjectClass* item = RowObject(grid, edit.Row);
  if (!item || edit.Column != 1) return TVeskCellVerdict::Refuse();
  // The item's number is carried into the edit and looked up there in the model it is handed, so
  // the edit does not hold on to an object pointer.
  const int number = item->number();
  const bool wall = grid == StringGridWalls;
  const QString text = edit.Text;
  RecordEdit(uret_BracingModel, [&](VeskBracingModelClass& m) {
    if (wall) {
      VeskBracingWallDataClass* w = m.GetWallData(number);
      // Leaving a cell with its text unchanged returns false, so no edit is recorded and nothing
      // is recalculated.
      if (!w || w->description() == text) return false;
      w->setDescription(text);
    } else {
      VeskDraftSpanClass* sp = m.GetDraftSpan(number);
      if (!sp || sp->description() == text) return false;
      sp->setDescription(text);
    }
    return true;
  });
  return TVeskCellVerdict::Accept();
}

// Sorting renumbers the items, so the selection has to be carried over. FollowRenumbering encloses
// the edit, and the grids are then refilled and marked afresh.
bool TFrameVeskCommonDraftInputEditor::SortModelItems(int code) {
  VeskBracingModelClass* m = GetBracingModel();
  if (!m) return false;
  bool sorted = false;
  // The current items keep pointing at the same objects under their new numbers.
  p_Pointer.FollowRenumbering([&] {
    sorted = RecordEdit(uret_BracingModel, [code](VeskBracingModelClass& plan) { return plan.SortModelItems(code); });
  });
  RefreshActiveInputGrid();
  // The rows moved: each grid marks the plan's current item again, or none.
  if (VeskBracingModelClass* now = GetBracingModel()) {
    const auto numbered = [this](PlanItemKind kind, auto get) -> const VeskObjectClass* {
      // p_State holds item numbers, with 0 for none, and these are already the new ones here.
      const int n = p_State.selectedItem(kind);
      return n > 0 ? get(n) : nullptr;
    };
    const std::pair<TVeskCellGrid*, const VeskObjectClass*> current[] = {
        {StringGridFloors, now->currentFloorData()},
        {StringGridPlanes, now->currentDrawingPlane()},
        {StringGridWalls, numbered(pik_Wall, [now](int n) { return now->GetWallData(n); })},
        {StringGridSpans, numbered(pik_DraftSpan, [now](int n) { return now->GetDraftSpan(n); })},
        {StringGridLines, numbered(pik_ConstructionLine, [now](int n) { return now->GetConstructionSpan(n); })}};
    for (const auto& [grid, object] : current) {
      // Taking away the current cell would otherwise raise the row handler. With the cell at (-1,
      // -1), a grid whose kind has no current item ends with no row marked.
      const QSignalBlocker quiet(grid);
      grid->clearSelection();
      grid->setCurrentCell(-1, -1);
      FocusRow(grid, object);
    }
  }
  RedrawPlan();
  return sorted;
}

// Adds one submenu per key, each with an ascending and a descending entry, and opens the menu on a
// right click in the grid. The code given for a key is the ascending one and the next number is
// descending: key 32 sorts with 32 and 33.
QMenu* TFrameVeskCommonDraftInputEditor::SortMenu(TVeskCellGrid* grid, const char* name,
                                                  const std::vector<std::pair<QString, int>>& keys) {
  auto* menu = new QMenu(this);
  menu->setObjectName(QLatin1String(name));
  for (const auto& [key, code] : keys) {
    QMenu* sub = menu->addMenu(key);
    // The code is part of the name, as in "ppmFloors_2", so submenus with the same caption can
    // still be told apart.
    sub->setObjectName(QLatin1String(name) + QLatin1Char('_') + QString::number(code));
    const int ascending = code, descending = code + 1;
    sub->addAction(QStringLiteral("ascending"), this, [this, ascending] { SortModelItems(ascending); });
    sub->addAction(QStringLiteral("descending"), this, [this, descending] { SortModelItems(descending); });
  }
  grid->setContextMenuPolicy(Qt::CustomContextMenu);
  // The position comes in the coordinates of the grid's viewport, not of its frame, so it is
  // mapped from there.
  connect(grid, &QWidget::customContextMenuRequested, this,
          [menu, grid](const QPoint& at) { menu->popup(grid->viewport()->mapToGlobal(at)); });
  return menu;
}

// Checks the plan and shows the messages on a tab that exists only while there are any. It can be
// called repeatedly: the tab is added once and afterwards only its rows change.
void TFrameVeskCommonDraftInputEditor::RefreshValidationReport() {
  VeskBracingModelClass* m = GetBracingModel();
  QStringList errors;
  // One row per message: the tab itself says the input is not valid.
  const bool valid = !m || m->Validate(&errors, false, settings());
  const int at = pcDrawing->indexOf(tsValidationReport);
  if (valid || errors.isEmpty()) {
    // removeTab takes the page out of the tabs without deleting it, so the same page and grid are
    // used when errors return. indexOf gives -1 while the page is not a tab.
    if (at >= 0) pcDrawing->removeTab(at);
    tsValidationReport->hide();
    StringGridErrors->SetDataRowCount(0);
    return;
  }
  StringGridErrors->SetDataRowCount(int(errors.size()));
  for (int i = 0; i < errors.size(); ++i) StringGridErrors->SetReadOnlyCell(i, 1, errors[i]);
  StringGridErrors->clearSelection();
  if (at >= 0) return;
  // The report's tab is drawn bold in red, the others as usual.
  const int index = pcDrawing->addTab(tsValidationReport, QString());
  // The tab's own text is left empty and a label takes its place, because a label can have its own
  // font and colour without changing the other tabs.
  auto* caption = new QLabel(QStringLiteral("Validation Report   "), pcDrawing->tabBar());
  caption->setObjectName(QStringLiteral("ValidationReportCaption"));
  QFont bold = caption->font();
  bold.setBold(true);
  caption->setFont(bold);
  QPalette red = caption->palette();
  red.setColor(QPalette::WindowText, Qt::red);
  caption->setPalette(red);
  pcDrawing->tabBar()->setTabButton(index, QTabBar::LeftSide, caption);
}

// ---- views ----

namespace {

QPointer<TFormVeskBracingViewOptionsEditor>& TheViewOptions() {
  // A single window serves all editors of the process. The pointer turns null when the window is
  // deleted, so a null result from viewOptions() means that none is open.
  static QPointer<TFormVeskBracingViewOptionsEditor> window;
  return window;
}

// Ties a menu entry to the setting it switches. Each row of the table fills exactly one of the two
// member pointers, which ToggleViewOption depends on.
struct ViewItem {
  const char* name;
  const char* caption;
  bool VeskBracingSystemDataSaveDataType::*flag;  // none: a flag of the settings
  bool VeskSystemDataSaveDataType::*setting;
};
using B = VeskBracingSystemDataSaveDataType;
using S = VeskSystemDataSaveDataType;
// The order here is the order of the menu. The names serve as keys for ViewItemOf and must be
// unique, and the captions need the word "Show", which ToggleViewOption exchanges.
const ViewItem kViewItems[] = {
    {"MenuItemShowSolidWall", "Show solid wall", &B::ShowSolidWall3D, nullptr},
    {"MenuItemShowOutsideWall", "Show outside wall", &B::ShowOutsideWall3D, nullptr},
    {"MenuItemShowInsideWall", "Show inside wall", &B::ShowInsideWall3D, nullptr},
    {"MenuItemShowFlooring", "Show flooring", &B::ShowFlooring3D, nullptr},
    {"MenuItemShowTexture", "Show texture", &B::ShowTexture3D, nullptr},
    {"MenuItemShowDraftSpan", "Show span", &B::ShowDraftSpan3D, nullptr},
    {"MenuItemShowSolidSpan", "Show solid span", &B::ShowSolidDraftSpan3D, nullptr},
    {"MenuItemShowSpanMarks", "Show span marks", &B::ShowDraftSpanLabel3D, nullptr},
    {"MenuItemShowSpanFullMarks", "Show span full marks", &B::ShowDraftSpanFullLabel3D, nullptr},
    {"MenuItemShowWallDraftSpan", "Show wall span", &B::ShowWallDraftSpan3D, nullptr},
    {"MenuItemShowConstructionLine", "Show construction line", &B::ShowConstructionLine3D, nullptr},
    {"MenuItemShowPipe", "Show pipe", &B::ShowPipe3D, nullptr},
    {"MenuItemShowDrawingPlan", "Show drawing plane", &B::ShowDrawingPlane3D, nullptr},
    {"MenuItemShowNodes", "Show node", &B::ShowNode3D, nullptr},
    {"MenuItemShowNodeNumberss", "Show node number", &B::ShowNodeNumber3D, nullptr},
    {"MenuItemShowGlobalCoordinateSystem", "Show global coordinate system", nullptr, &S::ShowCoordinateSystem},
    {"MenuItemShowBackground", "Show background", nullptr, &S::ShowBackground},
};

// Gives null for an entry that is not in the table, and for a null action.
const ViewItem* ViewItemOf(const QAction* item) {
  for (const ViewItem& v : kViewItems)
    if (item && item->objectName() == QLatin1String(v.name)) return &v;
  return nullptr;
}

}  // namespace

void TFrameVeskCommonDraftInputEditor::BuildViewMenus() {
  ppm3DDraw = new QMenu(this);
  ppm3DDraw->setObjectName(QStringLiteral("ppm3DDraw"));
  for (const ViewItem& v : kViewItems) {
    QAction* a = ppm3DDraw->addAction(QLatin1String(v.caption));
    a->setObjectName(QLatin1String(v.name));
    // A click toggles the option; UpdateViewMenus3D calls the same method with false to set only
    // the captions.
    connect(a, &QAction::triggered, this, [this, a] { ToggleViewOption(a, true); });
  }
  ActionFillWallColor = new QAction(QStringLiteral("Fill wall color"), this);
  ActionFillWallColor->setObjectName(QStringLiteral("ActionFillWallColor"));
  ActionFillWallColor->setEnabled(false);
}

QAction* TFrameVeskCommonDraftInputEditor::ViewMenuItem(const QString& name) const {
  for (QAction* a : ppm3DDraw->actions())
    if (a->objectName() == name) return a;
  return nullptr;
}

void TFrameVeskCommonDraftInputEditor::ToggleViewOption(QAction* item, bool toggle) {
  const ViewItem* v = ViewItemOf(item);
  VeskSystemDataClass* s = settings();
  if (!v || !s) return;
  // A reference into the live settings, taken from the bracing options if the entry has a flag
  // there and from the general settings otherwise. Writing to it below changes the setting itself.
  bool& flag = v->flag ? s->bracingSystemData()->bracingData.*(v->flag) : s->systemData.*(v->setting);
  // A view setting: edited directly, never recorded.
  if (toggle) flag = !flag;
  // The caption names what a click will do next: with pipes shown, "Show pipe" becomes "Hide
  // pipe". If the word is already right nothing is replaced, so repeated calls do no harm.
  QString caption = item->text();
  if (flag)
    caption.replace(QLatin1String("Show"), QLatin1String("Hide"));
  else
    caption.replace(QLatin1String("Hide"), QLatin1String("Show"));
  item->setText(caption);
  if (v->setting == &S::ShowBackground) ApplyBackgroundColour();
  if (toggle) Timer1->start();
}

void TFrameVeskCommonDraftInputEditor::UpdateViewMenus2D() {
  const VeskDrawingPlaneClass* p = GetCurrentDrawingPlane();
  // With no plane, or no settings for it, the action reads "Fill wall color".
  const bool filled = p && p->planeSystemData() && p->planeSystemData()->fillWallsColor();
  ActionFillWallColor->setText(filled ? QStringLiteral("Clear wall color") : QStringLiteral("Fill wall color"));
}

void TFrameVeskCommonDraftInputEditor::UpdateViewMenus3D() {
  for (QAction* a : ppm3DDraw->actions()) ToggleViewOption(a, false);
}

void TFrameVeskCommonDraftInputEditor::ApplyBackgroundColour() {
  const VeskSystemDataClass* s = settings();
  // With the background switched off, the panels take the ordinary button colour of the palette.
  const QColor colour = s && s->systemData.ShowBackground ? TColorToQColor(s->systemData.BackgroundColour)
                                                           : palette().color(QPalette::Button);
  // The two are cast to QWidget* because a braced list in a range loop needs a single element
  // type.
  for (QWidget* w : {static_cast<QWidget*>(Panel3DScaling), static_cast<QWidget*>(FrameScaleSettings3D)}) {
    QPalette p = w->palette();
    p.setColor(QPalette::Window, colour);
    w->setPalette(p);
  }
}

TFormVeskBracingViewOptionsEditor* TFrameVeskCommonDraftInputEditor::viewOptions() const { return TheViewOptions(); }

// Opens the view options window or brings the open one up to date and to the front. Settings and
// plane are handed over before RefreshData, which has them to show.
void TFrameVeskCommonDraftInputEditor::SetViewOptions() {
  QPointer<TFormVeskBracingViewOptionsEditor>& window = TheViewOptions();
  if (!window) {
    window = new TFormVeskBracingViewOptionsEditor(this);
    // Set only when the window is made, so its changes go to the editor that created it.
    window->onDataChanged = [this] {
      UpdateViewMenus2D();
      RedrawPlan();
    };
  }
  window->setVeskSystemData(settings());
  window->setDrawingPlane(GetCurrentDrawingPlane());
  PlaceViewOptions();
  window->RefreshData();
  window->show();
  window->raise();
  QApplication::restoreOverrideCursor();
}

void TFrameVeskCommonDraftInputEditor::PlaceViewOptions() {
  TFormVeskBracingViewOptionsEditor* window = viewOptions();
  if (!window) return;
  // The window gets its final size first, as its width is needed to place it.
  window->adjustSize();
  const QPoint origin = mapToGlobal(QPoint(0, 0));
  // Lines up the right edges: for an editor at x = 100 and 1190 wide, a window 300 wide goes to
  // 100 + 1190 - 300 = 990. Vertically it clears the scale frame, with the frame's own top offset
  // counted twice: 30 high at y = 4 gives 38 below the editor's top.
  window->move(origin.x() + width() - window->width(), origin.y() + FrameScaleSettings2D->height() + 2 * FrameScaleSettings2D->y());
}

// Fills the box from the plan's library and selects the definition named in the settings. Without
// a library the box stays empty and the settings are not touched.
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
  // A stored name that the library lacks gives -1 and falls back to the first definition. In an
  // empty library the index stays -1, and the stored name is then kept.
  if (index < 0 && cbWallDefinitions->count() > 0) index = 0;
  cbWallDefinitions->setCurrentIndex(index);
  // Written back so that after a fallback the settings name the definition the box shows.
  if (s && index >= 0) VeskStoreText(s->bracingSystemData()->bracingData.WallDefinitionName, cbWallDefinitions->currentText());
  // New walls take the chosen definition.
  if (s) s->bracingSystemData()->setWallDefinition(index >= 0 ? library->GetWallDefinition(index + 1) : nullptr);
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

// Starts the entry of an element at the given point. The drawing rules are brought up to date
// first, and the offsets are reset before the boxes are opened, so the boxes show the reset
// values.
void TFrameVeskCommonDraftInputEditor::BeginOffsetEntry(const QPointF& start) {
  SyncPointer();
  p_Drawing.StartAt(det_None, false, start);
  p_StartLine = true;
  // Start and end coincide until an offset is entered, so the element begins with no length.
  p_StartPointActual = p_EndPointActual = start;
  p_State.ResetOffsets();
  for (PlanOffsetBox box : {PlanOffsetBox::X, PlanOffsetBox::Y, PlanOffsetBox::Distance, PlanOffsetBox::Angle}) {
    Box(box)->setEnabled(true);
    Box(box)->setText(p_State.BoxText(box));
  }
  ebStartX->setText(QString::asprintf("%.0f", start.x()));
  ebStartY->setText(QString::asprintf("%.0f", start.y()));
}

// Ends the entry and locks the boxes; their texts stay as they are until the next
// BeginOffsetEntry.
void TFrameVeskCommonDraftInputEditor::EndOffsetEntry() {
  p_Drawing.Finish();
  p_StartLine = false;
  for (PlanOffsetBox box : {PlanOffsetBox::X, PlanOffsetBox::Y, PlanOffsetBox::Distance, PlanOffsetBox::Angle})
    Box(box)->setEnabled(false);
}

void TFrameVeskCommonDraftInputEditor::OffsetBoxChanged(PlanOffsetBox box) {
  // SyncOffsetBoxes is writing the other boxes at this moment, and its texts are not entries to
  // evaluate.
  if (p_Syncing) return;
  // A text that does not evaluate leaves the line and the other boxes.
  p_CalcError = !p_State.EnterBoxText(box, Box(box)->text());
  // Remembered together with p_CalcError, so that RefuseUnreadOffset knows which box to put right
  // once the focus has moved on.
  p_ErrorBox = box;
  ShowEditErrorState(Box(box), p_CalcError, settings());
  if (p_CalcError) return;
  // The end is measured from the fixed start and not from the previous end, so repeated edits do
  // not add up: start (1000, 2000) with offsets 500 and 0 gives (1500, 2000) each time.
  p_EndPointActual = p_StartPointActual + QPointF(p_State.offsetX(), p_State.offsetY());
  SyncOffsetBoxes(box);
  pbMain->update();
  if (p_BandOverlay) p_BandOverlay->update();
}

// Returns true if there was an unreadable text, which is then replaced by the last good value and
// explained. RouteKey uses the answer to hold back the creation of an element.
bool TFrameVeskCommonDraftInputEditor::RefuseUnreadOffset() {
  if (!p_CalcError) return false;
  // Cleared first: the message may take the focus and leave the box again.
  p_CalcError = false;
  QLineEdit* box = Box(p_ErrorBox);
  // Fetched before the text is replaced, since the reason is worked out from what the user typed.
  const QString why = p_State.BoxRefusal(p_ErrorBox, box->text());
  box->setText(p_State.BoxText(p_ErrorBox));
  ShowEditErrorState(box, false, settings());
  ShowErrorMessage(why);
  return true;
}

// X and Y describe the same offset as distance and angle, so only the pair not being typed in is
// rewritten. Typing in X updates Distance and Angle and leaves X and Y alone, which keeps the
// cursor and a half-typed number in place.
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
  // Only a number that the 0 to 360 rule accepts reaches the model. The box is rewritten either
  // way: 15 comes back as 15.00, while 400 is replaced by the increment still in force.
  if (rule.Read(ebRotationAngle->text(), value)) m->setRotationAngleIncrement(value);
  ebRotationAngle->setText(QString::number(m->rotationAngleIncrement(), 'f', 2));
}

// Carries out what p_State or the key tables have decided, whether the key was pressed on the plan
// or in an offset box.
void TFrameVeskCommonDraftInputEditor::RouteKey(const PlanKeyRoute& route) {
  auto select = [](QLineEdit* e) {
    // The offset boxes are disabled while nothing is being drawn, and the key then has no effect.
    if (!e->isEnabled()) return;
    e->setFocus();
    e->selectAll();
  };
  switch (route.action) {
    case PlanKeyAction::TypeIntoX:
      ebOffsetX->setFocus();
      // The first character typed on the plan starts a new X offset and replaces the old text.
      // Character 8 is the backspace, which starts with an empty box instead.
      ebOffsetX->setText(route.typed == QChar(8) ? QString() : QString(route.typed));
      ebOffsetX->setCursorPosition(int(ebOffsetX->text().size()));
      // Called directly because setText does not emit textEdited, so the new text would otherwise
      // not be evaluated.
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
      // Tells RedrawPlan to leave the view alone from now on, or the next redraw would put the
      // whole plane back in the box.
      p_Zoomed = true;
      break;
    case PlanKeyAction::MoveLeft: FramePaintBoxToolBar->MoveLeft(); break;
    case PlanKeyAction::MoveRight: FramePaintBoxToolBar->MoveRight(); break;
    case PlanKeyAction::MoveUp: FramePaintBoxToolBar->MoveTop(); break;
    case PlanKeyAction::MoveDown: FramePaintBoxToolBar->MoveBottom(); break;
    case PlanKeyAction::FinishDrawing: FinishDrawing(); break;
    case PlanKeyAction::CreateElement:
      // A text that could not be read is refused first; the element is not created from the older
      // offset behind it.
      if (!RefuseUnreadOffset()) CreateDrawnElement();
      break;
    // Items: the Delete key deletes the selection of its kind.
    case PlanKeyAction::Delete: DeleteItems(route.deleteKind); break;
    default: break;
  }
}

// Looks at the key first and at the character it types second, so a key with a route of its own is
// not also taken as text. Returns false when neither has one, and the caller passes the event on.
bool TFrameVeskCommonDraftInputEditor::HandleKeyPress(QKeyEvent* event) {
  const PlanKeyRoute down = p_State.KeyDown(event->key(), event->modifiers() & Qt::ShiftModifier, p_StartLine);
  if (down.action != PlanKeyAction::None) {
    RouteKey(down);
    return true;
  }
  const QString text = event->text();
  // Keys that type nothing, or more than one character, have no character route.
  if (text.size() != 1) return false;
  QWidget* focus = QApplication::focusWidget();
  // Whether the focus is in an offset box is passed along, since a character typed there belongs
  // to that box.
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

// Watches the plan view and the offset boxes. Events of the plan are prepared here and passed on,
// while a routed key in a box is consumed.
bool TFrameVeskCommonDraftInputEditor::eventFilter(QObject* watched, QEvent* event) {
  if (watched == pbMain) {
    switch (event->type()) {
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonDblClick:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseMove:
        // The view handles the mouse event after this filter, so the pointer works with the
        // current model, plane and floor.
        SyncPointer();
        ScheduleActionUpdate();
        break;
      case QEvent::Resize:
        // The overlay is a widget of its own and has to follow the size of the plan it covers.
        if (p_BandOverlay) p_BandOverlay->setGeometry(pbMain->rect());
        break;
      case QEvent::ShortcutOverride: {
        // The plan wants the arrows and the characters typed on it, before
        // any shortcut of the window.
        auto* key = static_cast<QKeyEvent*>(event);
        const bool arrow = key->key() == Qt::Key_Left || key->key() == Qt::Key_Right || key->key() == Qt::Key_Up ||
                           key->key() == Qt::Key_Down;
        const bool character = key->text().size() == 1 && key->text().at(0).isPrint() &&
                               !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
        // Accepting this event makes Qt deliver the key to the plan as an ordinary key press
        // instead of triggering a shortcut. Combinations with Ctrl or Alt are left to the
        // shortcuts.
        if (arrow || character) event->accept();
        break;
      }
      default: break;
    }
    return TFrameVeskInputEditor::eventFilter(watched, event);
  }
  if (event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    const QString text = key->text();
    // A key that types no single character is passed with a null character, so only its key code
    // can match a route.
    const PlanKeyRoute route = VeskPlanEditorState::BoxKey(key->key(), text.size() == 1 ? text.at(0) : QChar());
    if (route.action != PlanKeyAction::None) {
      RouteKey(route);
      return true;  // the box letters are never typed
    }
  }
  return TFrameVeskInputEditor::eventFilter(watched, event);
}
