/*
 * Runs the dialog in which a concrete outline is edited as a picture, as lists of nodes and edges,
 * or through the measurements of a standard shape. All of these work on one outline object held by
 * pointer; handlers change it and then refresh the visible grid and the visible view from it, so
 * the outline stays the single source of what is shown. A separate drawing object turns mouse
 * moves and typed offsets into new edges and reports back through callbacks. The outline has to be
 * set before the controls are initialised, and has to be looked up again after a snapshot restore.
 */
#include "VeskCommonOutlineEditor.h"

#include <QApplication>
#include <QCursor>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMenu>
#include <QSplitter>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>

#include "ConcreteMaterial.h"
#include "ConcreteMaterialUserDefinedOutlineSize.h"
#include "MaterialOutline.h"
#include "VeskCellGrid.h"
#include "VeskCommonMaterialData.h"
#include "VeskCompSystemData.h"
#include "VeskConcreteMaterialCollection.h"
#include "VeskDrawingToolbars.h"
#include "VeskEditControls.h"
#include "VeskMaterialCollection.h"
#include "VeskMessageDialogs.h"
#include "VeskOpenGLViewer.h"
#include "VeskOutlineNewPointEditor.h"
#include "VeskOutlineView.h"
#include "VeskSystemData.h"
#include "VeskEditorsCommand.h"
#include "VeskCADFileSelector.h"
#include "VeskImportDXFReader.h"
#include "VeskImportFromCADDataEditor.h"
#include "VeskImportFromCADEditor.h"

namespace {

// The parameters of the standard shapes: the range the boxes take (mm).
constexpr double kOutlineParameterLow = 50;
constexpr double kOutlineParameterHigh = 5000;

QString OutlineNumberText(double v) { return VeskLimitText(v); }

// A text the program writes: no change event, not counted as typed.
void SetOutlineBoxText(QLineEdit* edit, const QString& text) {
  const QSignalBlocker block(edit);
  edit->setText(text);
  edit->setModified(false);
}

}  // namespace

// Node cells, edge boxes, the link point and the typed drawing offsets share this rule, so a
// coordinate accepted in one place is accepted in the others. The range is symmetric about zero,
// and the quantity is the name handed to the rule for its messages.
TVeskNumberRule OutlineCoordinateRule(const QString& quantity) {
  return TVeskNumberRule::Between(quantity, -VeskOutlineEdgeDrawing::kCoordinateLimit,
                                  VeskOutlineEdgeDrawing::kCoordinateLimit, true);
}

// The layout is built before the drawing object because the drawing needs the paint box of pbMain.
// Handlers wired in BuildLayout use p_Drawing only when they run, which is after it exists.
TFormVeskCommonOutlineEditor::TFormVeskCommonOutlineEditor(QWidget* parent) : TFormVeskLibraryDialog(parent) {
  setWindowTitle(QStringLiteral("Outline editor"));
  spanMaterialType = smt_Concrete;
  // The concrete editor that opens us writes the library.
  openedByLibraryEditor = true;
  asksOnCancel = false;
  BuildLayout();
  // One step every 100 ms, ten a second, for as long as a zoom or move key is held. The first step
  // is taken by keyPressEvent itself and does not wait for the timer.
  p_HeldKeyTimer.setInterval(100);
  connect(&p_HeldKeyTimer, &QTimer::timeout, this, [this] { StepHeldKey(); });
  // Lets eventFilter see the grid losing the keyboard, which is when the node marks are taken off.
  StringGridNodes->installEventFilter(this);
  // The drawing starts without an outline; SetOutline supplies it later and keeps it the same as
  // the form's.
  p_Drawing = std::make_unique<VeskOutlineEdgeDrawing>(nullptr, &pbMain->box());
  // Node numbers count from 1 and grid rows from 0, so highlighted node 3 makes row 2 current. A
  // number of 0 or less, or another page in front, leaves the grid and the current node alone.
  p_Drawing->onNodeHighlighted = [this](int node) {
    if (pcLeft->currentWidget() == tsNodes && node > 0) {
      p_CurrentNodeNumber = node;
      const QSignalBlocker block(StringGridNodes);
      StringGridNodes->SelectCell(node - 1, 1);
    }
  };
  // Each change in the drawing goes the same way: its numbers go to the boxes, its two end pixels
  // go to the view as the band, and the view is then asked to repaint.
  p_Drawing->onChanged = [this] {
    FillDrawingBoxes();
    pbMain->SetBand(p_Drawing->bandShown(), p_Drawing->startPixel(), p_Drawing->endPixel());
    pbMain->update();
  };
  // Kept after p_Drawing is made, since the view's resize handler calls into it.
  resize(1100, 700);
  setMinimumSize(1100, 700);
}

TFormVeskCommonOutlineEditor::~TFormVeskCommonOutlineEditor() = default;

// The object name given here is what box() searches by, so it has to stay unique among the line
// edits of this form.
QLineEdit* TFormVeskCommonOutlineEditor::NumberBox(QWidget* parent, const char* name) {
  auto* e = new QLineEdit(parent);
  e->setObjectName(QString::fromLatin1(name));
  return e;
}

// Searches the child widgets by object name and gives null when no line edit has that name.
QLineEdit* TFormVeskCommonOutlineEditor::box(const char* name) const {
  return findChild<QLineEdit*>(QString::fromLatin1(name));
}

// Widgets are created first and most signals are connected at the end. Adding the first tab
// already changes the current page, and a handler connected by then would reach p_Drawing while it
// is still null. Keep new connections that lead to UpdateActions or RefreshViews in the wiring
// part.
void TFormVeskCommonOutlineEditor::BuildLayout() {
  auto* main = new QHBoxLayout(PanelMain);
  PanelLeft = new QWidget(PanelMain);
  PanelLeft->setObjectName(QStringLiteral("PanelLeft"));
  PanelLeft->setFixedWidth(340);
  auto* left = new QVBoxLayout(PanelLeft);
  left->setContentsMargins(0, 0, 0, 0);
  main->addWidget(PanelLeft);

  pcLeft = new QTabWidget(PanelLeft);
  pcLeft->setObjectName(QStringLiteral("pcLeft"));
  tsNodes = new QWidget;
  tsNodes->setObjectName(QStringLiteral("tsNodes"));
  auto* nodes = new QVBoxLayout(tsNodes);
  StringGridNodes = new TVeskCellGrid(tsNodes);
  StringGridNodes->setObjectName(QStringLiteral("StringGridNodes"));
  StringGridNodes->SetColumns(3);
  StringGridNodes->SetNumbered(false);
  nodes->addWidget(StringGridNodes, 1);
  auto* nodeButtons = new QHBoxLayout;
  btnApplyPoints = new QPushButton(QStringLiteral("Apply"), tsNodes);
  btnResetPoints = new QPushButton(QStringLiteral("Reset"), tsNodes);
  nodeButtons->addStretch(1);
  nodeButtons->addWidget(btnApplyPoints);
  nodeButtons->addWidget(btnResetPoints);
  nodes->addLayout(nodeButtons);
  pcLeft->addTab(tsNodes, QStringLiteral("Nodes"));

  tsEdges = new QWidget;
  tsEdges->setObjectName(QStringLiteral("tsEdges"));
  auto* edges = new QVBoxLayout(tsEdges);
  StringGridEdges = new TVeskCellGrid(tsEdges);
  StringGridEdges->setObjectName(QStringLiteral("StringGridEdges"));
  StringGridEdges->SetColumns(5);
  StringGridEdges->SetNumbered(false);
  StringGridEdges->setSelectionBehavior(QAbstractItemView::SelectRows);
  edges->addWidget(StringGridEdges, 1);
  auto* edgeBoxes = new QHBoxLayout;
  ebEdgePointX1 = NumberBox(tsEdges, "ebEdgePointX1");
  ebEdgePointY1 = NumberBox(tsEdges, "ebEdgePointY1");
  ebEdgePointX2 = NumberBox(tsEdges, "ebEdgePointX2");
  ebEdgePointY2 = NumberBox(tsEdges, "ebEdgePointY2");
  // textEdited is raised by the user's typing but not by setText, so filling these boxes from an
  // edge does not count as a change to apply.
  for (QLineEdit* e : {ebEdgePointX1, ebEdgePointY1, ebEdgePointX2, ebEdgePointY2}) {
    edgeBoxes->addWidget(e);
    connect(e, &QLineEdit::textEdited, this, [this] {
      p_EdgeChanged = true;
      UpdateActions();
    });
  }
  edges->addLayout(edgeBoxes);
  auto* edgeButtons = new QHBoxLayout;
  btnApplyEdges = new QPushButton(QStringLiteral("Apply"), tsEdges);
  btnResetEdges = new QPushButton(QStringLiteral("Reset"), tsEdges);
  edgeButtons->addStretch(1);
  edgeButtons->addWidget(btnApplyEdges);
  edgeButtons->addWidget(btnResetEdges);
  edges->addLayout(edgeButtons);
  pcLeft->addTab(tsEdges, QStringLiteral("Edges"));
  left->addWidget(pcLeft, 1);

  auto* type = new QFormLayout;
  cbOutlineType = new QComboBox(PanelLeft);
  cbOutlineType->setObjectName(QStringLiteral("cbOutlineType"));
  // Alphabetical, each item with its type.
  const std::pair<const char*, OutlineTypeSet> types[] = {{"Circle", olt_Circle},
                                                          {"Polygon", olt_Polygon},
                                                          {"Rectangle", olt_Rectangle},
                                                          {"Triangle", olt_Triangle},
                                                          {"User defined", olt_User}};
  // The list order differs from the order of the type values, so the type travels as item data.
  // Reading goes through itemData and setting through findData; the row index must not be used as
  // a type.
  for (const auto& [text, value] : types) cbOutlineType->addItem(QString::fromLatin1(text), int(value));
  type->addRow(QStringLiteral("Outline shape type"), cbOutlineType);
  left->addLayout(type);

  pcOutline = new QStackedWidget(PanelLeft);
  pcOutline->setObjectName(QStringLiteral("pcOutline"));
  auto page = [this](const char* name) {
    auto* w = new QWidget;
    w->setObjectName(QString::fromLatin1(name));
    new QFormLayout(w);
    pcOutline->addWidget(w);
    return w;
  };
  auto row = [](QWidget* page, const QString& label, QWidget* field) {
    auto* line = new QHBoxLayout;
    line->addWidget(field);
    line->addWidget(new QLabel(QStringLiteral("mm"), page));
    static_cast<QFormLayout*>(page->layout())->addRow(label, line);
  };
  // In the order of the types.
  QWidget* r = page("tsRectangle");
  ebDepthR = NumberBox(r, "ebDepthR");
  ebWidthR = NumberBox(r, "ebWidthR");
  row(r, QStringLiteral("Depth"), ebDepthR);
  row(r, QStringLiteral("Width"), ebWidthR);
  QWidget* c = page("tsCircle");
  ebDepthC = NumberBox(c, "ebDepthC");
  row(c, QStringLiteral("Diameter"), ebDepthC);
  QWidget* t = page("tsTriangle");
  ebDepthT = NumberBox(t, "ebDepthT");
  ebWidthT = NumberBox(t, "ebWidthT");
  row(t, QStringLiteral("Depth"), ebDepthT);
  row(t, QStringLiteral("Width"), ebWidthT);
  QWidget* p = page("tsPolygon");
  ebDepthP = NumberBox(p, "ebDepthP");
  row(p, QStringLiteral("Diameter"), ebDepthP);
  sebSegments = new QSpinBox(p);
  sebSegments->setObjectName(QStringLiteral("sebSegments"));
  sebSegments->setRange(3, 36);
  sebSegments->setToolTip(QStringLiteral("Selct spacing between elements"));
  static_cast<QFormLayout*>(p->layout())->addRow(QStringLiteral("Segments"), sebSegments);
  chbApplyOutside = new QCheckBox(QStringLiteral("Applay outside"), p);
  chbApplyOutside->setObjectName(QStringLiteral("chbApplyOutside"));
  static_cast<QFormLayout*>(p->layout())->addRow(chbApplyOutside);
  page("tsUser");
  left->addWidget(pcOutline);

  auto* link = new QGroupBox(QStringLiteral(" Link point "), PanelLeft);
  link->setObjectName(QStringLiteral("gbLinkPoint"));
  auto* linkLayout = new QHBoxLayout(link);
  ebLinkPointX = NumberBox(link, "ebLinkPointX");
  ebLinkPointY = NumberBox(link, "ebLinkPointY");
  linkLayout->addWidget(new QLabel(QStringLiteral("X"), link));
  linkLayout->addWidget(ebLinkPointX);
  linkLayout->addWidget(new QLabel(QStringLiteral("(mm)"), link));
  linkLayout->addWidget(new QLabel(QStringLiteral("Y"), link));
  linkLayout->addWidget(ebLinkPointY);
  linkLayout->addWidget(new QLabel(QStringLiteral("(mm)"), link));
  left->addWidget(link);
  auto* cad = new QHBoxLayout;
  btnImportCAD = new QPushButton(QStringLiteral("Import CAD"), PanelLeft);
  btnImportCAD->setObjectName(QStringLiteral("btnImportCAD"));
  btnAddShape = new QPushButton(QStringLiteral("Add shape"), PanelLeft);
  btnAddShape->setObjectName(QStringLiteral("btnAddShape"));
  cad->addWidget(btnImportCAD);
  cad->addWidget(btnAddShape);
  left->addLayout(cad);
  connect(btnImportCAD, &QPushButton::clicked, this, [this] { ActionImportCAD(); });
  connect(btnAddShape, &QPushButton::clicked, this, [this] { ActionAddShape(); });

  pcMain = new QTabWidget(PanelMain);
  pcMain->setObjectName(QStringLiteral("pcMain"));
  pcMain->setTabPosition(QTabWidget::South);
  TabSheet2DView = new QWidget;
  TabSheet2DView->setObjectName(QStringLiteral("TabSheet2DView"));
  auto* view = new QVBoxLayout(TabSheet2DView);
  FramePaintBoxToolBar = new TFrameVeskPaintBoxToolBar(TabSheet2DView);
  view->addWidget(FramePaintBoxToolBar);
  pbMain = new TVeskOutlineView(TabSheet2DView);
  pbMain->setObjectName(QStringLiteral("pbMain"));
  view->addWidget(pbMain, 1);
  FramePaintBoxToolBar->setPaintBox(&pbMain->box());
  auto* drawingPanel = new QWidget(TabSheet2DView);
  drawingPanel->setObjectName(QStringLiteral("PanelButtons"));
  auto* dp = new QGridLayout(drawingPanel);
  ButtonStartPoint = new QPushButton(QStringLiteral("New edge"), drawingPanel);
  // A click on these buttons leaves the keyboard focus where it was, so the drawing keys handled
  // in keyPressEvent go on working after it.
  ButtonStartPoint->setFocusPolicy(Qt::NoFocus);
  ButtonFinishWall = new QPushButton(QStringLiteral("Finish"), drawingPanel);
  ButtonFinishWall->setFocusPolicy(Qt::NoFocus);
  ebStartX = NumberBox(drawingPanel, "ebStartX");
  ebStartY = NumberBox(drawingPanel, "ebStartY");
  // The start point is only shown here; it is set by the drawing, so the boxes take neither text
  // nor focus.
  for (QLineEdit* e : {ebStartX, ebStartY}) {
    e->setReadOnly(true);
    e->setFocusPolicy(Qt::NoFocus);
  }
  ebRotationAngle = NumberBox(drawingPanel, "ebRotationAngle");
  ebOffsetX = NumberBox(drawingPanel, "ebOffsetX");
  ebOffsetY = NumberBox(drawingPanel, "ebOffsetY");
  ebDistance = NumberBox(drawingPanel, "ebDistance");
  ebAngle = NumberBox(drawingPanel, "ebAngle");
  const std::pair<const char*, QLineEdit*> labelled[] = {{"Start X(mm)", ebStartX},     {"Start Y(mm)", ebStartY},
                                                         {"Offset X(mm)", ebOffsetX},   {"Offset Y(mm)", ebOffsetY},
                                                         {"Distance (mm)", ebDistance}, {"Angle (deg)", ebAngle},
                                                         {"Rotation Angle (deg)", ebRotationAngle}};
  dp->addWidget(ButtonStartPoint, 0, 0);
  dp->addWidget(ButtonFinishWall, 1, 0);
  // Two rows of label and box pairs: the start and the step, then the
  // four boxes typed into.
  int index = 0;
  for (const auto& [text, edit] : labelled) {
    // Entries 0, 1 and 6 go to the upper row and entries 2 to 5 to the lower one.
    const int line = index < 2 || index == 6 ? 0 : 1;
    // Each entry takes two columns, label then box, after the buttons in column 0. Entry 1 gets
    // columns 3 and 4, entry 4 gets 1 + 2 * 2 = 5 and 6 in the lower row, and entry 6, the
    // rotation angle, gets 5 and 6 in the upper row.
    const int column = index < 2 ? 1 + 2 * index : index == 6 ? 5 : 1 + 2 * (index - 2);
    auto* label = new QLabel(QString::fromLatin1(text), drawingPanel);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    dp->addWidget(label, line, column);
    dp->addWidget(edit, line, column + 1);
    ++index;
  }
  view->addWidget(drawingPanel);
  pcMain->addTab(TabSheet2DView, QStringLiteral("2DView"));
  TabSheet3DView = new QWidget;
  TabSheet3DView->setObjectName(QStringLiteral("TabSheet3DView"));
  auto* view3D = new QVBoxLayout(TabSheet3DView);
  FrameOpenGLViewer = new TFrameVeskOpenGLViewer(TabSheet3DView);
  view3D->addWidget(FrameOpenGLViewer);
  pcMain->addTab(TabSheet3DView, QStringLiteral("3DView"));
  main->addWidget(pcMain, 1);

  // ---- wiring ----
  connect(btnApplyPoints, &QPushButton::clicked, this, [this] { ActionApplyPoints(); });
  connect(btnResetPoints, &QPushButton::clicked, this, [this] { ActionResetPoints(); });
  connect(btnApplyEdges, &QPushButton::clicked, this, [this] { ActionApplyEdges(); });
  connect(btnResetEdges, &QPushButton::clicked, this, [this] { ActionResetEdges(); });
  connect(ButtonStartPoint, &QPushButton::clicked, this, [this] { ActionStartNewEdge(); });
  connect(ButtonFinishWall, &QPushButton::clicked, this, [this] { ActionFinishDrawing(); });
  // activated comes from the user's choice alone, so setting the current item in code does not
  // start a change of type.
  connect(cbOutlineType, &QComboBox::activated, this,
          [this](int index) { SelectOutlineType(OutlineTypeSet(cbOutlineType->itemData(index).toInt())); });
  for (QLineEdit* e : {ebDepthR, ebWidthR, ebDepthC, ebDepthT, ebWidthT, ebDepthP})
    connect(e, &QLineEdit::editingFinished, this, [this, e] { ParameterExit(e); });
  // valueChanged also fires when ShowParameters sets the value, hence the p_Muted test. Without
  // it, showing the parameters would write the segments back and refresh everything in the middle
  // of the fill.
  connect(sebSegments, &QSpinBox::valueChanged, this, [this](int value) {
    if (p_Muted || !p_Outline) return;
    p_Outline->setSegments(value);
    RefreshGrids();
    FitView();
    RefreshViews();
  });
  // clicked is raised by the user and not by setChecked, so no p_Muted test is needed here.
  connect(chbApplyOutside, &QCheckBox::clicked, this, [this](bool on) {
    if (!p_Outline) return;
    p_Outline->setApplyOutside(on);
    RefreshGrids();
    FitView();
    RefreshViews();
  });
  for (QLineEdit* e : {ebLinkPointX, ebLinkPointY})
    connect(e, &QLineEdit::editingFinished, this, [this, e] { LinkPointExit(e); });
  connect(ebRotationAngle, &QLineEdit::editingFinished, this, [this] { RotationAngleExit(); });
  const std::pair<QLineEdit*, VeskDrawingBox> drawingBoxes[] = {{ebOffsetX, VeskDrawingBox::OffsetX},
                                                                {ebOffsetY, VeskDrawingBox::OffsetY},
                                                                {ebDistance, VeskDrawingBox::Distance},
                                                                {ebAngle, VeskDrawingBox::Angle}};
  // Each box needs both hooks: textEdited moves the band while a number is being typed, and the
  // event filter gives Enter and Escape their meaning during drawing.
  for (const auto& [edit, which] : drawingBoxes) {
    const VeskDrawingBox w = which;
    connect(edit, &QLineEdit::textEdited, this, [this, w] { DrawingBoxEdited(w); });
    edit->installEventFilter(this);
  }
  connect(pcLeft, &QTabWidget::currentChanged, this, [this] { LeftPageChanged(); });
  connect(pcMain, &QTabWidget::currentChanged, this, [this] { RefreshViews(); });
  // Runs when a cell is edited. Standard shapes refuse every edit without a message, because their
  // nodes follow from the parameters; a number that breaks the rule is refused with the rule's
  // text. An accepted number stays in the grid and raises p_NodesChanged, and the outline is not
  // touched until ActionApplyPoints.
  StringGridNodes->SetCellCheck([this](const TVeskCellEdit& e) -> TVeskCellVerdict {
    if (!p_Outline || p_Outline->outlineType() != olt_User || e.Row >= p_Outline->numberOfNodes())
      return TVeskCellVerdict::Refuse();
    const TVeskNumberRule rule = OutlineCoordinateRule(e.Column == 1 ? QStringLiteral("X") : QStringLiteral("Y"));
    double value = 0;
    if (!rule.Read(e.Text, value)) return TVeskCellVerdict::Refuse(rule.message);
    // The cell gets the number back as whole millimetres, with any fraction cut off towards zero.
    // ActionApplyPoints relies on this when it reads the cell as a whole number.
    StringGridNodes->SetTextCell(e.Row, e.Column, QString::number(std::int32_t(value)));
    p_NodesChanged = true;
    UpdateActions();
    return TVeskCellVerdict::Accept();
  });
  // Moving through the rows selects the matching node in the view. Rows at or past the node count
  // are ignored, and p_Muted keeps out the changes made while the grid is being filled or set from
  // a click in the view.
  connect(StringGridNodes->selectionModel(), &QItemSelectionModel::currentChanged, this,
          [this](const QModelIndex& current) {
            if (p_Muted || !p_Outline || !current.isValid() || current.row() >= p_Outline->numberOfNodes()) return;
            SelectNode(current.row() + 1);
          });
  connect(StringGridEdges->selectionModel(), &QItemSelectionModel::currentChanged, this,
          [this](const QModelIndex& current) {
            if (p_Muted || !p_Outline || !current.isValid() || current.row() >= p_Outline->numberOfEdges()) return;
            SelectEdge(current.row() + 1);
          });
  pbMain->box().OnPaint = [this](TVeskPaintBox*) { PaintView(); };
  // While an edge is being drawn, left presses belong to ViewMousePress, which places points. This
  // handler and the one for empty space both stand aside then, so one press cannot draw and select
  // at once.
  pbMain->box().OnClicked = [this](TVeskPaintBox* box, TMouseButton button, TShiftState shift, int list, int thing,
                                   int, int) {
    if (button == mbLeft && !p_Drawing->drawing()) ViewClicked(list, box->ClickedID(list, thing), shift & ssShift);
  };
  pbMain->box().OnNothingClicked = [this](TVeskPaintBox*, TMouseButton button, TShiftState) {
    if (button == mbLeft && !p_Drawing->drawing()) {
      ClearSelection();
      RefreshViews();
    }
  };
  // The band is kept as pixels, so the drawing has to hear of each change of scale or position.
  // Resizing, resetting the view and the held keys report it in the same way.
  pbMain->box().OnDynamicZoom = [this](TVeskPaintBox*) { p_Drawing->ViewChanged(); };
  // A double click on the current node or edge swallows the next press.
  pbMain->box().OnDblClick = [this](TVeskPaintBox*) {
    if (p_CurrentNodeNumber > 0 || p_CurrentEdgeNumber > 0) p_DoubleClick = true;
  };
  pbMain->onMousePress = [this](const QPoint& pixel, Qt::MouseButton button, Qt::KeyboardModifiers modifiers) {
    ViewMousePress(pixel, button, modifiers);
  };
  // A drawing box with the focus takes precedence over the mouse. Otherwise the slightest move
  // would replace the number being typed. Shift and Ctrl are passed on to the drawing.
  pbMain->onMouseMove = [this](const QPoint& pixel, Qt::KeyboardModifiers modifiers) {
    if (!p_Drawing->drawing() || DrawingBoxFocused()) return;
    p_Drawing->MouseMove(pixel, modifiers & Qt::ShiftModifier, modifiers & Qt::ControlModifier);
  };
  pbMain->onResized = [this] {
    FitView();
    p_Drawing->ViewChanged();
  };
  FramePaintBoxToolBar->onResetMode = [this](TFrameVeskPaintBoxToolBar*) {
    FitView();
    p_Drawing->ViewChanged();
    pbMain->update();
  };
}

// The form and the drawing must point at the same outline, so change p_Outline through this method
// and not directly. Null is allowed and leaves an empty editor.
void TFormVeskCommonOutlineEditor::SetOutline(CommonOutlineClass* value) {
  p_Outline = value;
  p_Drawing->setOutline(value);
}

// Climbs the parents, starting with the outline itself, until it meets a material size. Gives null
// when there is no outline or none of its parents is one.
ConcreteMaterialSizeClass* TFormVeskCommonOutlineEditor::OwningSize() const {
  for (VeskObjectClass* o = p_Outline; o; o = o->parent())
    if (auto* size = dynamic_cast<ConcreteMaterialSizeClass*>(o)) return size;
  return nullptr;
}

// Expects SetOutline to have been called already. The owning material and size are made current
// before the snapshot is taken, and the grids, parameters and boxes are filled after it.
void TFormVeskCommonOutlineEditor::InitialiseControls() {
  TFormVeskLibraryDialog::InitialiseControls();
  // The snapshot is of the library's current material: the one that holds
  // the outline.
  ConcreteMaterialSizeClass* size = OwningSize();
  auto* material = size ? dynamic_cast<ConcreteMaterialClass*>(size->parent()) : nullptr;
  if (material && materialCollection && materialCollection->concreteCollection()) {
    materialCollection->concreteCollection()->setCurrentMaterial(material);
    material->setCurrentSize(size);
  }
  // The name is what survives a restore of the snapshot, when the size object itself is replaced;
  // RetakeItems finds the new one by it.
  p_SizeName = size ? size->name() : QString();
  // Remembers whether the object shown in 3D is the owning size, because in that case RetakeItems
  // has to point materialData at the rebuilt size as well.
  p_MaterialDataIsSize = materialData && materialData == size;
  TakeSnapshot(urest_ConcreteMaterial, false);
  StringGridNodes->SetHeading(0, QStringLiteral("Number"));
  StringGridNodes->SetHeading(1, QStringLiteral("X(mm)"));
  StringGridNodes->SetHeading(2, QStringLiteral("Y(mm)"));
  StringGridNodes->SetColumnWidthPx(0, 50);
  StringGridNodes->SetStretchColumn(2);
  StringGridEdges->SetHeading(0, QStringLiteral("Number"));
  const char* edgeHeadings[] = {"X1(mm)", "Y1(mm)", "X2(mm)", "Y2(mm)"};
  for (int i = 0; i < 4; ++i) StringGridEdges->SetHeading(i + 1, QString::fromLatin1(edgeHeadings[i]));
  StringGridEdges->SetColumnWidthPx(0, 50);
  StringGridEdges->SetStretchColumn(4);
  StringGridNodes->SetMessageSettings(nullptr, helpKeyword);
  // Ahead of the settings' Return-as-Tab filter, installed with them.
  for (QLineEdit* e : {ebOffsetX, ebOffsetY, ebDistance, ebAngle}) {
    // Qt asks the filter installed last first. Removing ours and installing it again puts it ahead
    // of the settings' filter, which would otherwise turn Enter into a move to the next box before
    // eventFilter could add the edge.
    e->removeEventFilter(this);
    e->installEventFilter(this);
  }
  ebRotationAngle->setText(QStringLiteral("10"));
  // The same 10 as the text written in the box above; the two have to agree, since the box is not
  // read until the user leaves it.
  p_Drawing->setRotationStep(10);
  p_Initialize3DView = true;
  FrameOpenGLViewer->setListedOpenGLModes(
      OpenGLModeBit(mt_Select) | OpenGLModeBit(mt_Spin) | OpenGLModeBit(mt_InOut) | OpenGLModeBit(mt_Reset) |
      OpenGLModeBit(mt_SelectWindow));
  FrameOpenGLViewer->setCameraMoveType(mSpin);
  FrameOpenGLViewer->setVeskSystemData(veskSystemData());
  if (VeskSystemDataClass* s = veskSystemData()) {
    s->systemData.UseMinimumScale = false;
    pbMain->box().setFont(QApplication::font());
  }
  FitView();
  RefreshGrids();
  if (p_Outline) {
    const QSignalBlocker block(cbOutlineType);
    cbOutlineType->setCurrentIndex(cbOutlineType->findData(int(p_Outline->outlineType())));
  }
  ShowParameters();
  FillDrawingBoxes();
  if (p_Outline) {
    SetOutlineBoxText(ebLinkPointX, QString::number(p_Outline->linkPointX()));
    SetOutlineBoxText(ebLinkPointY, QString::number(p_Outline->linkPointY()));
  }
  UpdateActions();
}

// Picks up the rebuilt objects after a restore and drops every number and pointer that belonged to
// the old ones. If the size is not found, the outline becomes null and the grids come out empty.
void TFormVeskCommonOutlineEditor::RetakeItems() {
  // The snapshot rebuilt the material's sizes: the outline is found again
  // by its size's name.
  ConcreteMaterialClass* material =
      materialCollection && materialCollection->concreteCollection()
          ? materialCollection->concreteCollection()->currentMaterial()
          : nullptr;
  auto* size = material ? dynamic_cast<ConcreteMaterialUserDefinedOutlineSizeClass*>(
                              material->GetSizeByName(p_SizeName))
                        : nullptr;
  if (size) material->setCurrentSize(size);
  if (p_MaterialDataIsSize) materialData = size;
  // The 3D view gives up its object here and gets the new one from RefreshViews, when that page is
  // in front and the outline is valid.
  FrameOpenGLViewer->setDrawingObject(nullptr);
  SetOutline(size ? size->outline() : nullptr);
  p_CurrentEdgeNumber = p_CurrentNodeNumber = -1;
  RefreshGrids();
  RefreshViews();
}

void TFormVeskCommonOutlineEditor::UndoUnconfirmedChanges() {
  // The restore rebuilds the sizes: the 3D view lets go of the old one first.
  if (result() != QDialog::Accepted) FrameOpenGLViewer->setDrawingObject(nullptr);
  TFormVeskLibraryDialog::UndoUnconfirmedChanges();
}

// Collects what a message needs: the form as owner, the settings and the help keyword. It stays
// silent while ignoreValidate is set. The const_cast is there because the method is const while
// the owner is held as a plain pointer.
TVeskEntryTeller TFormVeskCommonOutlineEditor::Teller() const {
  TVeskEntryTeller teller;
  teller.owner = const_cast<TFormVeskCommonOutlineEditor*>(this);
  teller.settings = veskSystemData();
  teller.helpKeyword = helpKeyword;
  teller.silent = ignoreValidate;
  return teller;
}

// Passes the paint box to the outline after anything that may alter its extent, then asks for a
// repaint. The picture itself is drawn later, when Qt calls back into PaintView.
void TFormVeskCommonOutlineEditor::FitView() {
  if (p_Outline) p_Outline->SetPaintBox(pbMain->box());
  pbMain->update();
}

// Runs from the box's OnPaint. Clearing and the final UpdateScreen happen with or without an
// outline, so losing the outline does not leave the old picture standing.
void TFormVeskCommonOutlineEditor::PaintView() {
  TVeskPaintBox& b = pbMain->box();
  b.canvas().setPen(TVeskPen{clBlack, 1, psSolid, pmCopy});
  b.canvas().setBrush(TVeskBrush{clWhite, bsSolid});
  b.Clear(true);
  if (p_Outline) {
    TVeskDrawSettings settings = VeskDrawSettingsFrom(veskSystemData());
    p_Outline->DrawOutlineToPaintBox(b, nullptr, settings);
  }
  b.UpdateScreen();
}

// Refreshes just the page in front. The other page may fall behind, which is harmless because
// switching tabs calls this method again.
void TFormVeskCommonOutlineEditor::RefreshViews() {
  if (pcMain->currentWidget() == TabSheet2DView) {
    pbMain->SetBand(p_Drawing->bandShown(), p_Drawing->startPixel(), p_Drawing->endPixel());
    pbMain->update();
    return;
  }
  // The 3D view stays as it was while the outline is not valid.
  if (!p_Outline || !p_Outline->Validate(nullptr, nullptr, QString(), false) || !materialData) return;
  materialData->SetToRedraw();
  FrameOpenGLViewer->setDrawingObject(materialData);
  // The first refresh that gets this far passes true and the later ones false. An invalid outline
  // returns earlier, so the flag then waits for the first valid one.
  FrameOpenGLViewer->Refresh3DView(p_Initialize3DView);
  p_Initialize3DView = false;
}

// ---------------------------------------------------------------------------
// Grids

void TFormVeskCommonOutlineEditor::RefreshNodesGrid() {
  // Changing the rows can move the grid's current cell, and the selection handler would take that
  // for a choice by the user. p_Muted is a counter and not a flag, so muted sections may lie
  // inside one another; each increment needs its decrement.
  ++p_Muted;
  const int n = p_Outline ? p_Outline->numberOfNodes() : 0;
  StringGridNodes->SetDataRowCount(n);
  // Nodes can be typed only for a user-defined outline. For the other types they are computed from
  // depth, width or segments, and the cells are read-only.
  const bool editable = p_Outline && p_Outline->outlineType() == olt_User;
  for (int i = 1; i <= n; ++i) {
    const OutlineNodeClass* node = p_Outline->GetNode(i);
    // Three numbers are in play: the position i used by GetNode, the number() matched against
    // clicks in the view, and this saveNumber() shown to the user. Only the position leads from a
    // grid row back to its node.
    StringGridNodes->SetReadOnlyCell(i - 1, 0, QString::number(node->saveNumber()));
    for (int column : {1, 2}) {
      const QString text = QString::number(column == 1 ? node->X() : node->Y());
      if (editable)
        StringGridNodes->SetTextCell(i - 1, column, text);
      else
        StringGridNodes->SetReadOnlyCell(i - 1, column, text);
    }
  }
  --p_Muted;
  // The cells now repeat the outline, so whatever was typed and not applied is gone and nothing is
  // left to apply.
  p_NodesChanged = false;
}

void TFormVeskCommonOutlineEditor::RefreshEdgesGrid() {
  ++p_Muted;
  const int n = p_Outline ? p_Outline->numberOfEdges() : 0;
  StringGridEdges->SetDataRowCount(n);
  for (int i = 1; i <= n; ++i) {
    const OutlineEdgeClass* edge = p_Outline->GetEdge(i);
    StringGridEdges->SetReadOnlyCell(i - 1, 0, QString::number(edge->saveNumber()));
    const OutlineNodeClass* ends[] = {edge->INode(), edge->JNode()};
    // The start node goes to columns 1 and 2 and the end node to 3 and 4: for k = 1 the columns
    // are 1 + 2 = 3 and 2 + 2 = 4. An edge that lacks an end gets blank cells there.
    for (int k = 0; k < 2; ++k) {
      StringGridEdges->SetReadOnlyCell(i - 1, 1 + 2 * k, ends[k] ? QString::number(ends[k]->X()) : QString());
      StringGridEdges->SetReadOnlyCell(i - 1, 2 + 2 * k, ends[k] ? QString::number(ends[k]->Y()) : QString());
    }
  }
  --p_Muted;
}

// Fills the grid of the page in front only; LeftPageChanged fills the other one when it is brought
// forward.
void TFormVeskCommonOutlineEditor::RefreshGrids() {
  if (pcLeft->currentWidget() == tsEdges)
    RefreshEdgesGrid();
  else
    RefreshNodesGrid();
  UpdateActions();
}

void TFormVeskCommonOutlineEditor::LeftPageChanged() {
  ClearSelection();
  // The edge boxes stay disabled until SelectEdge has an edge to show in them.
  for (QLineEdit* e : {ebEdgePointX1, ebEdgePointY1, ebEdgePointX2, ebEdgePointY2}) e->setEnabled(false);
  RefreshGrids();
  RefreshViews();
}

// Drops both current numbers and the marks inside the outline, which have to go together. It does
// not repaint, so a caller whose picture changes follows it with RefreshViews.
void TFormVeskCommonOutlineEditor::ClearSelection() {
  p_CurrentEdgeNumber = p_CurrentNodeNumber = -1;
  if (p_Outline) p_Outline->SetSelectedState(false);
  UpdateActions();
}

// Makes one node current and the only thing marked. Numbers outside 1 to the node count are
// ignored. The current edge is dropped because ShowMenu and the Delete key look at which of the
// two numbers is positive.
void TFormVeskCommonOutlineEditor::SelectNode(int node) {
  if (!p_Outline || node < 1 || node > p_Outline->numberOfNodes()) return;
  p_Outline->SetSelectedState(false);
  p_CurrentEdgeNumber = -1;
  p_CurrentNodeNumber = node;
  p_Outline->GetNode(node)->setSelected(true);
  UpdateActions();
  RefreshViews();
}

// A plain call marks one edge, makes it current and loads its coordinates. An adding call, with an
// edge already current, only flips the mark of the edge given. With edge 2 current, adding edge 5
// marks both while the boxes still show edge 2; adding 5 again unmarks it.
void TFormVeskCommonOutlineEditor::SelectEdge(int edge, bool addToSelection) {
  if (!p_Outline || edge < 1 || edge > p_Outline->numberOfEdges()) return;
  p_CurrentNodeNumber = -1;
  OutlineEdgeClass* e = p_Outline->GetEdge(edge);
  if (addToSelection && p_CurrentEdgeNumber > 0) {
    e->setSelected(!e->selected());
  } else {
    p_Outline->SetSelectedState(false);
    e->setSelected(true);
    p_CurrentEdgeNumber = edge;
    const bool user = p_Outline->outlineType() == olt_User;
    const OutlineNodeClass* i = e->INode();
    const OutlineNodeClass* j = e->JNode();
    const QLineEdit* boxes[] = {ebEdgePointX1, ebEdgePointY1, ebEdgePointX2, ebEdgePointY2};
    const std::int32_t values[] = {i ? i->X() : 0, i ? i->Y() : 0, j ? j->X() : 0, j ? j->Y() : 0};
    for (int k = 0; k < 4; ++k) {
      auto* b = const_cast<QLineEdit*>(boxes[k]);
      SetOutlineBoxText(b, QString::number(values[k]));
      b->setEnabled(true);
      // A standard shape shows its coordinates but does not take new ones; the box stays enabled
      // so that its text can be read and copied.
      b->setReadOnly(!user);
    }
  }
  UpdateActions();
  RefreshViews();
}

// Translates a hit in the view into a selection. The id is compared with number(), which need not
// equal the position, so the list is searched and the position found is what gets selected. An id
// that matches nothing changes nothing.
void TFormVeskCommonOutlineEditor::ViewClicked(int listIndex, int id, bool shift) {
  if (!p_Outline) return;
  if (p_DoubleClick) {
    p_DoubleClick = false;
    return;
  }
  // The list index tells what was hit: 40 stands for nodes and 41, below, for edges. Other lists
  // are ignored.
  if (listIndex == 40) {
    for (int i = 1; i <= p_Outline->numberOfNodes(); ++i)
      if (p_Outline->GetNode(i)->number() == id) {
        // The page is changed before the selection is made, because LeftPageChanged clears the
        // selection and would wipe out a node chosen earlier. The same order holds for edges
        // below.
        if (pcLeft->currentWidget() != tsNodes) pcLeft->setCurrentWidget(tsNodes);
        SelectNode(i);
        ++p_Muted;
        StringGridNodes->SelectCell(i - 1, 1);
        --p_Muted;
        return;
      }
  } else if (listIndex == 41) {
    for (int i = 1; i <= p_Outline->numberOfEdges(); ++i)
      if (p_Outline->GetEdge(i)->number() == id) {
        if (pcLeft->currentWidget() != tsEdges) pcLeft->setCurrentWidget(tsEdges);
        SelectEdge(i, shift);
        // Without the muting, the grid would call SelectEdge a second time for the same click and
        // upset the marks that a Shift click has just set.
        ++p_Muted;
        StringGridEdges->SelectCell(i - 1, 1);
        --p_Muted;
        return;
      }
  }
}

// The right button opens the menu, in the middle of a drawing too. The left button matters here
// only while drawing; ordinary selection arrives through OnClicked.
void TFormVeskCommonOutlineEditor::ViewMousePress(const QPoint& pixel, Qt::MouseButton button,
                                                  Qt::KeyboardModifiers) {
  if (button == Qt::RightButton) {
    ShowMenu(pixel);
    return;
  }
  if (button != Qt::LeftButton || !p_Drawing->drawing()) return;
  const bool added = p_Drawing->LeftButton(pixel);
  // The grids and views are renewed only when the press changed the outline; a press that added
  // nothing leaves them as they are.
  if (!added) return;
  RefreshGrids();
  RefreshViews();
  // The cursor follows the new start where the platform lets a program
  // move it (X11); elsewhere it stays.
  if (QGuiApplication::platformName() == QStringLiteral("xcb"))
    QCursor::setPos(pbMain->mapToGlobal(p_Drawing->startPixel()));
}

void TFormVeskCommonOutlineEditor::ShowMenu(const QPoint& pixel) {
  QMenu menu(this);
  const bool user = p_Outline && p_Outline->outlineType() == olt_User;
  // The first state that applies decides the menu: a current edge, then a current node, then a
  // drawing under way, and last the general commands. Clearing the selection is therefore what
  // brings back the general menu.
  if (p_CurrentEdgeNumber > 0) {
    menu.addAction(QStringLiteral("Delete Edge"), this, [this] { ActionDeleteEdge(); })->setEnabled(edgeCommandsEnabled());
    QMenu* split = menu.addMenu(QStringLiteral("Breake edge"));
    split->setEnabled(edgeCommandsEnabled());
    split->addAction(QStringLiteral("at middle"), this, [this] { ActionBreakEdgeAtMiddle(); });
    split->addAction(QStringLiteral("at location"), this, [this] { ActionBreakEdgeAtLocation(); })
        ->setEnabled(breakAtLocationEnabled());
    menu.addAction(QStringLiteral("Select All Edges"), this, [this] { ActionSelectAllEdges(); })->setEnabled(user);
  } else if (p_CurrentNodeNumber > 0) {
    menu.addAction(QStringLiteral("Start New Edge From Node"), this, [this] { ActionStartNewEdgeFromNode(); })
        ->setEnabled(user && !p_Drawing->drawing());
    menu.addAction(QStringLiteral("Set as first point"), this, [this] { ActionSetAsFirstPoint(); });
    menu.addAction(QStringLiteral("Set as link point"), this, [this] { ActionSetAsLinkPoint(); });
  } else if (p_Drawing->drawing()) {
    menu.addAction(QStringLiteral("Finish"), this, [this] { ActionFinishDrawing(); });
  } else {
    menu.addAction(QStringLiteral("New edge"), this, [this] { ActionStartNewEdge(); })->setEnabled(user);
    menu.addAction(QStringLiteral("Finish"), this, [this] { ActionFinishDrawing(); });
    menu.addSeparator();
    for (const char* what : {"Coordinate System", "Points", "Point Numbers"}) {
      const QString name = QString::fromLatin1(what);
      // The name serves both as part of the caption and as the key for ShownSetting, so its
      // spelling has to match there exactly.
      menu.addAction(ShowHideCaption(name), this, [this, name] { ToggleShown(name); });
    }
    menu.addSeparator();
    menu.addAction(QStringLiteral("Renumber"), this, [this] { ActionRenumber(); });
    menu.addAction(QStringLiteral("Sort nodes and edges"), this, [this] { ActionSortNodesAndEdges(); });
    menu.addAction(QStringLiteral("Clear Zero Length Edges"), this, [this] { ActionClearZeroLengthEdges(); });
    menu.addAction(QStringLiteral("Clear All Edges"), this, [this] { ActionClearAllEdges(); });
  }
  menu.exec(pbMain->mapToGlobal(pixel));
}

// Gives the address of the flag inside the system data, so that one lookup serves reading for the
// caption and flipping in ToggleShown. Null means that there is no system data or the name is
// unknown, and the caption then reads "Show".
bool* TFormVeskCommonOutlineEditor::ShownSetting(const QString& what) const {
  VeskSystemDataClass* s = veskSystemData();
  if (!s) return nullptr;
  if (what == QStringLiteral("Coordinate System")) return &s->systemData.ShowCoordinateSystem;
  if (what == QStringLiteral("Points")) return &s->systemData.ShowNode;
  if (what == QStringLiteral("Point Numbers")) return &s->systemData.ShowNodeNumber;
  return nullptr;
}

QString TFormVeskCommonOutlineEditor::ShowHideCaption(const QString& what) const {
  const bool* shown = ShownSetting(what);
  return (shown && *shown ? QStringLiteral("Hide ") : QStringLiteral("Show ")) + what;
}

void TFormVeskCommonOutlineEditor::ToggleShown(const QString& what) {
  bool* shown = ShownSetting(what);
  if (!shown) return;
  // A setting of the user's: written at once, not undone by Cancel.
  *shown = !*shown;
  // The refresh runs from the event loop, after this menu action has returned. Because the form is
  // the timer's context object, the call is dropped if the form is destroyed first.
  QTimer::singleShot(10, this, [this] { RefreshViews(); });
}

// ---------------------------------------------------------------------------
// Standard shapes and their parameters

void TFormVeskCommonOutlineEditor::ShowParameters() {
  if (!p_Outline) return;
  ++p_Muted;
  // The type value doubles as the page index, which rests on the order in which BuildLayout adds
  // the pages.
  pcOutline->setCurrentIndex(int(p_Outline->outlineType()));
  const QString depth = OutlineNumberText(p_Outline->depth()), width = OutlineNumberText(p_Outline->width());
  // All pages are written, not just the visible one. The diameter of a circle or polygon is the
  // outline's depth, so the measurement carries over when another type is chosen.
  for (QLineEdit* e : {ebDepthR, ebDepthC, ebDepthT, ebDepthP}) SetOutlineBoxText(e, depth);
  for (QLineEdit* e : {ebWidthR, ebWidthT}) SetOutlineBoxText(e, width);
  sebSegments->setValue(p_Outline->segments());
  chbApplyOutside->setChecked(p_Outline->applyOutside());
  --p_Muted;
}

// A drawing under way is ended before the outline changes its type. The new type has to be set
// before ShowParameters, which reads it to choose the page, and the old selection is dropped
// because its numbers may no longer fit the new nodes and edges.
void TFormVeskCommonOutlineEditor::SelectOutlineType(OutlineTypeSet type) {
  if (!p_Outline) return;
  if (p_Drawing->drawing()) p_Drawing->Finish();
  p_Outline->setOutlineType(type);
  {
    const QSignalBlocker block(cbOutlineType);
    cbOutlineType->setCurrentIndex(cbOutlineType->findData(int(type)));
  }
  ShowParameters();
  ClearSelection();
  RefreshGrids();
  FitView();
  RefreshViews();
}

// One handler serves six boxes: the two width boxes set the width and the rest set the depth,
// diameters included. With limits of 50 and 5000 mm, an entry of 49 is not accepted and the
// outline keeps its value. After an accepted entry ShowParameters copies the value to the other
// pages.
void TFormVeskCommonOutlineEditor::ParameterExit(QLineEdit* box) {
  if (!p_Outline || !box) return;
  const bool width = box == ebWidthR || box == ebWidthT;
  const double stored = width ? p_Outline->width() : p_Outline->depth();
  const TVeskNumberRule rule = TVeskNumberRule::Between(width ? QStringLiteral("Width") : QStringLiteral("Depth"),
                                                        kOutlineParameterLow, kOutlineParameterHigh);
  double value = stored;
  const TVeskNumberRule::Exit exit =
      LeaveNumberEntry(box, rule, stored, OutlineNumberText(stored), Teller(), value);
  if (exit != TVeskNumberRule::Exit::Accepted) return;
  if (width)
    p_Outline->setWidth(value);
  else
    p_Outline->setDepth(value);
  ShowParameters();
  RefreshGrids();
  FitView();
  RefreshViews();
}

// Takes either link box and stores whole millimetres, dropping a fraction towards zero. Unlike the
// shape parameters the value may be zero or negative. The grids do not show the link point, so
// only the views are refreshed.
void TFormVeskCommonOutlineEditor::LinkPointExit(QLineEdit* box) {
  if (!p_Outline) return;
  const bool x = box == ebLinkPointX;
  const double stored = x ? p_Outline->linkPointX() : p_Outline->linkPointY();
  double value = stored;
  if (LeaveNumberEntry(box, OutlineCoordinateRule(x ? QStringLiteral("X") : QStringLiteral("Y")), stored,
                       QString::number(std::int32_t(stored)), Teller(), value) != TVeskNumberRule::Exit::Accepted)
    return;
  if (x)
    p_Outline->setLinkPointX(std::int32_t(value));
  else
    p_Outline->setLinkPointY(std::int32_t(value));
  RefreshViews();
}

// ---------------------------------------------------------------------------
// Nodes and edges

void TFormVeskCommonOutlineEditor::ActionApplyPoints() {
  if (!p_Outline || !p_NodesChanged) return;
  // Copies the typed cells into the nodes by position, which works because the grid has one row
  // per node in the same order. Both cells of a row are read before either is stored, so a row
  // that cannot be read leaves its node whole and the loop goes on.
  for (int i = 1; i <= p_Outline->numberOfNodes(); ++i) {
    std::int32_t x = 0, y = 0;
    // Each cell passed the coordinate rule when it was typed.
    if (!ReadVeskWholeNumber(StringGridNodes->CellText(i - 1, 1), x) ||
        !ReadVeskWholeNumber(StringGridNodes->CellText(i - 1, 2), y))
      continue;
    p_Outline->GetNode(i)->setX(x);
    p_Outline->GetNode(i)->setY(y);
  }
  ClearSelection();
  if (materialData) materialData->SetToRedraw();
  p_Drawing->KeepStartPointInView();
  RefreshNodesGrid();
  RefreshViews();
}

// Refilling the grid from the outline is the reset: it overwrites the typed cells and lowers
// p_NodesChanged. The buttons are updated afterwards because they depend on that flag.
void TFormVeskCommonOutlineEditor::ActionResetPoints() {
  RefreshNodesGrid();
  UpdateActions();
}

// Checks all four boxes before storing any of them. The first bad one gets the message and the
// focus, and the edge stays as it was.
void TFormVeskCommonOutlineEditor::ActionApplyEdges() {
  if (!p_Outline || !p_EdgeChanged || p_Outline->outlineType() != olt_User) return;
  OutlineEdgeClass* edge = p_CurrentEdgeNumber > 0 && p_CurrentEdgeNumber <= p_Outline->numberOfEdges()
                               ? p_Outline->GetEdge(p_CurrentEdgeNumber)
                               : nullptr;
  QLineEdit* boxes[] = {ebEdgePointX1, ebEdgePointY1, ebEdgePointX2, ebEdgePointY2};
  std::int32_t values[4] = {};
  // Boxes 0 and 2 hold X and boxes 1 and 3 hold Y, in the same order as values[] is used below.
  for (int k = 0; k < 4; ++k) {
    const TVeskNumberRule rule = OutlineCoordinateRule(k % 2 == 0 ? QStringLiteral("X") : QStringLiteral("Y"));
    double v = 0;
    if (!rule.Read(boxes[k]->text(), v)) {
      Teller().Tell(rule.message);
      boxes[k]->setFocus();
      return;
    }
    values[k] = std::int32_t(v);
  }
  // The coordinates are written to the end nodes and not to the edge, so any other edge that uses
  // the same node moves along with it.
  if (edge && edge->INode() && edge->JNode()) {
    edge->INode()->setX(values[0]);
    edge->INode()->setY(values[1]);
    edge->JNode()->setX(values[2]);
    edge->JNode()->setY(values[3]);
    if (materialData) materialData->SetToRedraw();
  }
  ActionResetEdges();
  p_Drawing->KeepStartPointInView();
  RefreshViews();
}

// Leaves the page with no edge chosen and zeros in the boxes; it does not bring back the
// coordinates of the edge. ActionApplyEdges also ends with it, after the new values are stored.
void TFormVeskCommonOutlineEditor::ActionResetEdges() {
  for (QLineEdit* e : {ebEdgePointX1, ebEdgePointY1, ebEdgePointX2, ebEdgePointY2}) SetOutlineBoxText(e, QStringLiteral("0"));
  p_CurrentEdgeNumber = -1;
  RefreshEdgesGrid();
  ClearSelection();
  // ClearSelection has already updated the buttons, but with the old flag, so they are updated
  // once more after it is lowered.
  p_EdgeChanged = false;
  UpdateActions();
}

// Needs a current edge that still exists, at least one marked edge and a user-defined outline. The
// upper bound matters because edges can disappear while the current number stays.
bool TFormVeskCommonOutlineEditor::edgeCommandsEnabled() const {
  return p_Outline && p_CurrentEdgeNumber > 0 && p_CurrentEdgeNumber <= p_Outline->numberOfEdges() &&
         p_Outline->numberOfSelectedEdges() > 0 && p_Outline->outlineType() == olt_User;
}

bool TFormVeskCommonOutlineEditor::breakAtLocationEnabled() const {
  // An edge of no rounded length has no point along it to ask for.
  return edgeCommandsEnabled() && p_Outline->GetEdge(p_CurrentEdgeNumber)->edgeLength() > 0;
}

// Deletes every marked edge, not just the current one, once the user has confirmed.
void TFormVeskCommonOutlineEditor::ActionDeleteEdge() {
  if (!p_Outline || p_CurrentEdgeNumber < 1 || p_Outline->numberOfSelectedEdges() == 0) return;
  if (!ConfirmDeletion(QStringLiteral("the selected edge(s)?"))) return;
  // Goes from the last edge to the first, so that a deletion cannot shift edges still to be
  // examined. Going upwards with edges 2 and 3 marked, the old edge 3 would move to place 2 and be
  // passed over.
  for (int i = p_Outline->numberOfEdges(); i >= 1; --i)
    if (p_Outline->GetEdge(i)->selected()) p_Outline->DeleteEdge(i);
  p_CurrentEdgeNumber = -1;
  if (materialData) materialData->SetToRedraw();
  RefreshGrids();
  RefreshViews();
}

void TFormVeskCommonOutlineEditor::ActionBreakEdgeAtMiddle() {
  if (!edgeCommandsEnabled()) return;
  p_Outline->SplitEdge(p_Outline->GetEdge(p_CurrentEdgeNumber)->CalcMidCoordinate(), p_CurrentEdgeNumber);
  ClearSelection();
  RefreshGrids();
  RefreshViews();
}

// Asks for the point in a modal dialog. The current edge number cannot be changed by the user in
// the meantime, so the same number is used for the split afterwards.
void TFormVeskCommonOutlineEditor::ActionBreakEdgeAtLocation() {
  if (!breakAtLocationEnabled()) return;
  TFormVeskOutlineNewPointEditor editor(this);
  editor.outline = p_Outline;
  editor.setElementNumber(p_CurrentEdgeNumber);
  ShowDimmer();
  editor.InitialiseData(veskJob(), veskModel(), veskSystemData());
  const int result = editor.exec();
  // Released before the result is looked at, so a cancelled dialog lifts the dimming as well.
  ReleaseDimmer();
  if (result != QDialog::Accepted) return;
  // Qt keeps override cursors on a stack; each one set here needs its restore, or the wait cursor
  // would stay.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  p_Outline->SplitEdge(editor.startPoint(), p_CurrentEdgeNumber);
  QApplication::restoreOverrideCursor();
  ClearSelection();
  RefreshGrids();
  RefreshViews();
}

// Marks every edge without altering the current one, so the edge commands keep their target while
// a deletion then takes all of the edges.
void TFormVeskCommonOutlineEditor::ActionSelectAllEdges() {
  if (!p_Outline) return;
  for (int i = 1; i <= p_Outline->numberOfEdges(); ++i) p_Outline->GetEdge(i)->setSelected(true);
  RefreshViews();
}

void TFormVeskCommonOutlineEditor::ActionSetAsFirstPoint() {
  if (!p_Outline || p_CurrentNodeNumber < 1) return;
  // No node number is passed, so the outline goes by the node that SelectNode marked. The
  // selection must not be cleared until after this call.
  p_Outline->SetAsFirstNode();
  p_Outline->SortNodesAndEdges();
  ClearSelection();
  RefreshGrids();
  RefreshViews();
}

void TFormVeskCommonOutlineEditor::ActionSetAsLinkPoint() {
  if (!p_Outline || p_CurrentNodeNumber < 1 || p_CurrentNodeNumber > p_Outline->numberOfNodes()) return;
  const OutlineNodeClass* node = p_Outline->GetNode(p_CurrentNodeNumber);
  p_Outline->setLinkPointX(node->X());
  p_Outline->setLinkPointY(node->Y());
  // The link boxes are otherwise filled only when the form opens, so they have to be written here
  // along with the outline.
  SetOutlineBoxText(ebLinkPointX, QString::number(node->X()));
  SetOutlineBoxText(ebLinkPointY, QString::number(node->Y()));
  RefreshViews();
}

void TFormVeskCommonOutlineEditor::ActionRenumber() {
  if (!p_Outline) return;
  p_Outline->Renumber(1);
  RefreshGrids();
  RefreshViews();
}

void TFormVeskCommonOutlineEditor::ActionSortNodesAndEdges() {
  if (!p_Outline) return;
  p_Outline->SortNodesAndEdges();
  RefreshGrids();
  RefreshViews();
}

void TFormVeskCommonOutlineEditor::ActionClearZeroLengthEdges() {
  if (!p_Outline) return;
  const VeskSystemDataClass* s = veskSystemData();
  // Without system data the minimum handed over is 0.
  const std::int32_t minimum = s && s->compSystemData() ? s->compSystemData()->compData.MinimumEdgeLength : 0;
  p_Outline->ClearZeroLengthEdges(minimum);
  ClearSelection();
  RefreshGrids();
  RefreshViews();
}

// The drawing is ended before the data goes, so that it does not carry on from a point that has
// been removed.
void TFormVeskCommonOutlineEditor::ActionClearAllEdges() {
  if (!p_Outline) return;
  if (p_Drawing->drawing()) p_Drawing->Finish();
  p_Outline->ClearAllData();
  ClearSelection();
  RefreshGrids();
  RefreshViews();
}

// Two dialogs in a row: one picks the file and the other shows what was read from it. Cancelling,
// an empty name or a failed read ends the command before the form is dimmed.
void TFormVeskCommonOutlineEditor::ActionImportCAD() {
  if (!p_Outline) return;
  TFormVeskCADFileSelector selector(this);
  selector.InitialiseData(veskJob(), veskModel(), veskSystemData());
  if (selector.exec() != QDialog::Accepted || selector.CADFileName.isEmpty()) return;
  TFormVeskImportFromCADEditor editor(this);
  editor.outline = p_Outline;
  editor.InitialiseData(veskJob(), veskModel(), veskSystemData());
  if (!editor.ReadDrawing(selector.CADFileName)) return;
  ShowDimmer();
  editor.exec();
  ReleaseDimmer();
}

// The dialog works on the outline's own import data. Only an accepted dialog goes on to
// AddShapeFromImportData, which builds edges from that same data.
void TFormVeskCommonOutlineEditor::ActionAddShape() {
  if (!p_Outline) return;
  TFormVeskImportFromCADDataEditor editor(this);
  editor.importData = p_Outline->importData();
  editor.InitialiseData(veskJob(), veskModel(), veskSystemData());
  ShowDimmer();
  const int result = editor.exec();
  ReleaseDimmer();
  if (result == QDialog::Accepted) AddShapeFromImportData();
}

// An import error is told to the user and ends the step without a refresh; other exceptions pass
// through to the caller. On success the view is fitted again, since the added shape may reach past
// the old extent.
void TFormVeskCommonOutlineEditor::AddShapeFromImportData() {
  if (!p_Outline) return;
  try {
    p_Outline->UpdateEdgesFromImportData();
  } catch (const ECADImportError& e) {
    Teller().Tell(e.message());
    return;
  }
  if (materialData) materialData->SetToRedraw();
  FitView();
  RefreshGrids();
  RefreshViews();
}

// ---------------------------------------------------------------------------
// Drawing

bool TFormVeskCommonOutlineEditor::DrawingBoxFocused() const {
  // While one of these four boxes has the focus, the mouse and the letter shortcuts leave the
  // drawing to the keyboard.
  for (const QLineEdit* e : {ebOffsetX, ebOffsetY, ebDistance, ebAngle})
    if (e->hasFocus()) return true;
  return false;
}

// Overwrites all the boxes from the drawing, including one that is being typed into;
// DrawingBoxEdited makes up for that. The four input boxes are enabled only while there is a band
// to change.
void TFormVeskCommonOutlineEditor::FillDrawingBoxes() {
  const VeskOutlineEdgeDrawing::Boxes& b = p_Drawing->boxes();
  SetOutlineBoxText(ebStartX, QString::number(b.startX));
  SetOutlineBoxText(ebStartY, QString::number(b.startY));
  SetOutlineBoxText(ebOffsetX, QString::number(b.offsetX));
  SetOutlineBoxText(ebOffsetY, QString::number(b.offsetY));
  SetOutlineBoxText(ebDistance, QString::number(b.distance));
  SetOutlineBoxText(ebAngle, QString::number(b.angle));
  const bool on = p_Drawing->bandShown();
  for (QLineEdit* e : {ebOffsetX, ebOffsetY, ebDistance, ebAngle}) e->setEnabled(on);
}

// Runs at each keystroke in a drawing box and moves the band at once. All four boxes are held to
// the coordinate limits, the angle too.
void TFormVeskCommonOutlineEditor::DrawingBoxEdited(VeskDrawingBox which) {
  QLineEdit* edit = which == VeskDrawingBox::OffsetX   ? ebOffsetX
                    : which == VeskDrawingBox::OffsetY ? ebOffsetY
                    : which == VeskDrawingBox::Distance ? ebDistance
                                                        : ebAngle;
  const TVeskNumberRule rule = OutlineCoordinateRule(QStringLiteral("the offset"));
  double value = 0;
  // Half-typed text ("-", "") waits; a refused number keeps the band.
  if (!rule.Read(edit->text(), value)) return;
  // TypeInto can come back through onChanged and FillDrawingBoxes, which rewrites this box. Text
  // and caret are kept and put back so that typing is not disturbed: "007" would otherwise turn
  // into "7" under the user's hands.
  const QString keep = edit->text();
  const int caret = edit->cursorPosition();
  p_Drawing->TypeInto(which, std::int32_t(value));
  SetOutlineBoxText(edit, keep);
  edit->setCursorPosition(caret);
}

// The step changes only when the entry is accepted and lies between the drawing's own minimum and
// maximum; otherwise the old step stays in force.
void TFormVeskCommonOutlineEditor::RotationAngleExit() {
  const TVeskNumberRule rule =
      TVeskNumberRule::Between(QStringLiteral("Rotation Angle"), VeskOutlineEdgeDrawing::kMinimumRotationStep,
                               VeskOutlineEdgeDrawing::kMaximumRotationStep, true);
  double value = p_Drawing->rotationStep();
  if (LeaveNumberEntry(ebRotationAngle, rule, value, QString::number(p_Drawing->rotationStep()), Teller(), value) ==
      TVeskNumberRule::Exit::Accepted)
    p_Drawing->setRotationStep(int(value));
}

// Only for user-defined outlines, and not while another drawing is running. The tooltip names the
// keys that keyPressEvent sends to the boxes.
void TFormVeskCommonOutlineEditor::ActionStartNewEdge() {
  if (!p_Outline || p_Drawing->drawing() || p_Outline->outlineType() != olt_User) return;
  setToolTip(QStringLiteral(
      "Press 'x' to Focus 'Offset X ;' 'y' to Focus 'Offset Y ;' 'd' to Focus 'Distance ;' 'a' to Focus 'Angle ;' "));
  ClearSelection();
  // The shape type, the grids and the imports are out of reach while drawing, so the outline
  // cannot be replaced underneath it. ActionFinishDrawing enables the panel again, so a drawing
  // started here has to end there.
  PanelLeft->setEnabled(false);
  p_Drawing->Start();
  RefreshViews();
}

void TFormVeskCommonOutlineEditor::ActionStartNewEdgeFromNode() {
  if (!p_Outline || p_CurrentNodeNumber < 1 || p_Outline->outlineType() != olt_User) return;
  PanelLeft->setEnabled(false);
  // Copied first because ClearSelection sets the current node number to -1.
  const int node = p_CurrentNodeNumber;
  ClearSelection();
  p_Drawing->StartFromNode(node);
  RefreshViews();
}

// The one place that undoes what starting a drawing did to the form: panel, selection and tooltip.
// The Finish button and the general menu also call it when nothing is being drawn.
void TFormVeskCommonOutlineEditor::ActionFinishDrawing() {
  p_Drawing->Finish();
  PanelLeft->setEnabled(true);
  ClearSelection();
  setToolTip(QString());
  RefreshViews();
}

// Watches the node grid for loss of focus and the four drawing boxes for Enter and Escape. The
// focus event is only observed and still goes on to the base class, while the two keys are used up
// here.
bool TFormVeskCommonOutlineEditor::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusOut && watched == StringGridNodes) {
    const Qt::FocusReason why = static_cast<QFocusEvent*>(event)->reason();
    // Another window or a menu taking the keyboard is not leaving the grid.
    if (why != Qt::ActiveWindowFocusReason && why != Qt::PopupFocusReason)
      NodesGridLeft();
  }
  const bool drawingBox = watched == ebOffsetX || watched == ebOffsetY || watched == ebDistance || watched == ebAngle;
  if (drawingBox && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Escape) {
      // Escape in a drawing box hands the band back to the mouse.
      pbMain->setFocus();
      return true;
    }
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      // Enter adds the edge rather than moving on to the next box.
      if (p_Drawing->AddDrawnEdge()) {
        RefreshGrids();
        pbMain->setFocus();
        RefreshViews();
      }
      return true;
    }
  }
  return TFormVeskLibraryDialog::eventFilter(watched, event);
}

// The tests run from the most specific to the least: ending a drawing, deleting, jumping to a
// drawing box, then the held view keys. A key that none of them takes goes to the base class.
void TFormVeskCommonOutlineEditor::keyPressEvent(QKeyEvent* event) {
  const int key = event->key();
  // Taken before the base class sees it, because Escape would close a dialog; during a drawing it
  // ends just the drawing.
  if (key == Qt::Key_Escape && p_Drawing->drawing()) {
    ActionFinishDrawing();
    return;
  }
  if (key == Qt::Key_Delete && !p_Drawing->drawing() && p_CurrentEdgeNumber > 0) {
    ActionDeleteEdge();
    return;
  }
  if (p_Drawing->bandShown() && !DrawingBoxFocused()) {
    const QString text = event->text();
    // Keys such as the arrows carry no text. They give a null character, which matches none of the
    // letters or digits below and falls through to the view keys.
    const QChar c = text.isEmpty() ? QChar() : text.at(0).toLower();
    QLineEdit* target = c == u'x' ? ebOffsetX : c == u'y' ? ebOffsetY : c == u'd' ? ebDistance : c == u'a' ? ebAngle : nullptr;
    if (target) {
      target->setFocus();
      target->selectAll();
      return;
    }
    // A digit or minus typed over the view starts a new Offset X. The press came to the form and
    // not to the box, so the character is written by hand and the caret put behind it: 2, 5, 0
    // gives 250.
    if (c.isDigit() || c == u'-') {
      ebOffsetX->setFocus();
      ebOffsetX->setText(QString(c));
      ebOffsetX->setCursorPosition(1);
      return;
    }
  }
  if (IsHeldKey(key, event->modifiers())) {
    // The system's own repeats are left out: the tick sets the pace.
    if (event->isAutoRepeat() && p_HeldKey == key) return;
    p_HeldKey = key;
    // The first step is immediate and the timer adds the rest, so a key held for half a second
    // moves the view about six times.
    StepHeldKey();
    p_HeldKeyTimer.start();
    return;
  }
  TFormVeskLibraryDialog::keyPressEvent(event);
}

// Only the real release of the held key stops the movement. Some platforms send a release with
// every automatic repeat, and those are passed over. Letting go of Shift first does not stop an
// arrow key.
void TFormVeskCommonOutlineEditor::keyReleaseEvent(QKeyEvent* event) {
  if (!event->isAutoRepeat() && event->key() == p_HeldKey) {
    StopHeldKey();
    return;
  }
  TFormVeskLibraryDialog::keyReleaseEvent(event);
}

void TFormVeskCommonOutlineEditor::changeEvent(QEvent* event) {
  // A key let go in another window never reaches this one.
  if (event->type() == QEvent::ActivationChange && !isActiveWindow()) StopHeldKey();
  TFormVeskLibraryDialog::changeEvent(event);
}

// Page Up and Page Down zoom at any time. The arrows need Shift and are left out while drawing,
// when Shift already has a meaning for the mouse moves.
bool TFormVeskCommonOutlineEditor::IsHeldKey(int key, Qt::KeyboardModifiers modifiers) const {
  if (key == Qt::Key_PageUp || key == Qt::Key_PageDown) return true;
  return (modifiers & Qt::ShiftModifier) && !p_Drawing->drawing() &&
         (key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down);
}

// Carries out one step for the held key, called by the key press and then by each tick. The
// drawing is told before the repaint, so that the band is shown for the new view. Any other key
// value stops the timer.
void TFormVeskCommonOutlineEditor::StepHeldKey() {
  TVeskPaintBox& b = pbMain->box();
  switch (p_HeldKey) {
    case Qt::Key_PageUp: b.ZoomInByFactor(); break;
    case Qt::Key_PageDown: b.ZoomOutByFactor(); break;
    case Qt::Key_Left: b.MoveLeftByFactor(); break;
    case Qt::Key_Right: b.MoveRightByFactor(); break;
    case Qt::Key_Up: b.MoveTopByFactor(); break;
    case Qt::Key_Down: b.MoveBottomByFactor(); break;
    default: StopHeldKey(); return;
  }
  p_Drawing->ViewChanged();
  pbMain->update();
}

// Timer and key are reset together; a key left behind would make the next automatic repeat of it
// look like one already being handled.
void TFormVeskCommonOutlineEditor::StopHeldKey() {
  p_HeldKeyTimer.stop();
  p_HeldKey = 0;
}

void TFormVeskCommonOutlineEditor::NodesGridLeft() {
  // The in-cell editor belongs to the grid: going there is not leaving it.
  const QWidget* now = QApplication::focusWidget();
  if (now && (now == StringGridNodes || StringGridNodes->isAncestorOf(now))) return;
  if (!p_Outline) return;
  // The marks go; the current node stays.
  p_Outline->SetSelectedState(false);
  RefreshViews();
}

// Has to be called after a change of the two change flags, the outline type or the drawing state,
// since nothing else keeps these buttons in step. The node buttons need no test of the type
// because the cell check raises p_NodesChanged only for a user-defined outline.
void TFormVeskCommonOutlineEditor::UpdateActions() {
  const bool user = p_Outline && p_Outline->outlineType() == olt_User;
  btnApplyPoints->setEnabled(p_NodesChanged);
  btnResetPoints->setEnabled(p_NodesChanged);
  btnApplyEdges->setEnabled(p_EdgeChanged && user);
  btnResetEdges->setEnabled(p_EdgeChanged && user);
  ButtonStartPoint->setEnabled(!p_Drawing->drawing() && user);
}

// ---------------------------------------------------------------------------
// OK

bool TFormVeskCommonOutlineEditor::ValidateOutline() {
  // The validation that talks to the user: it gets this form as parent and true as its last
  // argument, in contrast to the quiet check in RefreshViews. The caller has to make sure that
  // there is an outline.
  const VeskDimmerSettings dimmer = DimmerSettingsOf(veskSystemData());
  return p_Outline->Validate(this, &dimmer, QString(), true);
}

// A valid outline has its properties recalculated and the base class then completes the OK. For an
// invalid one the user decides: Yes goes on with the outline as it is and without the
// recalculation, anything else keeps the form open.
void TFormVeskCommonOutlineEditor::ActionOKExecute() {
  if (!p_Outline) return;
  // The drawing is ended first, so that the outline being checked is no longer in the middle of a
  // change.
  if (p_Drawing->drawing()) ActionFinishDrawing();
  if (ValidateOutline()) {
    p_Outline->RecalculateProperties();
  } else {
    const VeskDimmerSettings dimmer = DimmerSettingsOf(veskSystemData());
    if (MessageDialogDimmed(this, &dimmer, QStringLiteral("Do you want to close this editor anyway?"),
                            VeskMsgDlgType::mtConfirmation, mbYes | mbNo,
                            QStringLiteral("SteelDesignSectionProperties")) != mrYes) {
      // The form stays open, so messages have to be heard again: Teller keeps silent for as long
      // as this flag is set.
      ignoreValidate = false;
      return;
    }
  }
  TFormVeskLibraryDialog::ActionOKExecute();
}
