/*
 * Edits the cuts at the two ends of one span, with a frame for each end and a picture of the
 * result. The frames write straight into the span's cuts, so InitialiseControls first records what
 * done() needs to put back: the cuts, the node display switches and the mark's edit date. The
 * span, the plane or plan to draw and editType must therefore be set before InitialiseControls
 * runs. An editType of 0 with a drawing plane uses the 2D picture, while 1 and 2 use the 3D viewer
 * where OpenGL exists. The 3D menu finds its settings by position, so the captions, the actions
 * and the settings share one order.
 */
#include "VeskSpanCuttingPlaneEditor.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

#include "CompFramingPlan.h"
#include "VeskBracingSystemData.h"
#include "VeskColor.h"
#include "VeskCompEditorsCommand.h"
#include "VeskCompMemberSpan.h"
#include "VeskCuttingPlaneNormalEditor.h"
#include "VeskDrawingPlane.h"
#include "VeskEditControls.h"
#include "VeskEditorsCommand.h"
#include "VeskMember.h"
#include "VeskModel.h"
#include "VeskNode.h"
#include "VeskOpenGLViewer.h"
#include "VeskOpenGLWidget.h"
#include "VeskPaintBox.h"
#include "VeskPendingEditCommand.h"
#include "VeskSystemData.h"

// The 2D picture: a paint box sized with the widget.
class TVeskSpanPictureView : public QWidget, public TVeskPaintBoxHost {
 public:
  explicit TVeskSpanPictureView(QWidget* parent) : QWidget(parent) { p_Box.setHost(this); }
  // The box is a member and outlives this body, so its pointer to the widget is cleared before the
  // widget goes.
  ~TVeskSpanPictureView() override { p_Box.setHost(nullptr); }
  TVeskPaintBox& box() { return p_Box; }
  void Invalidate() override { update(); }
  void SetCursor(int) override {}
  void SetZoomTimerEnabled(bool) override {}

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    p_Box.Paint(painter);
  }
  void resizeEvent(QResizeEvent* event) override {
    QWidget::resizeEvent(event);
    // The box is kept at least 1 by 1, so a collapsed widget never gives it an empty area to scale
    // to.
    p_Box.SetBounds(0, 0, std::max(1, width()), std::max(1, height()));
  }

 private:
  TVeskPaintBox p_Box;
};

namespace {
// The 3D view's switches, in menu order: the first six are bracing settings.
const char* const ShowItemCaptions[kSpanEndShowItems] = {
    "Show Solid Wall",   "Show Outside Wall", "Show Inside Wall",   "Show Drawing Plane",
    "Show Nodes",        "Show Node Numbers", "Show Global Coordinate System", "Show Background"};

// Makes a box that only shows a reading; the dialog fills it in.
QLineEdit* SpanReadingBox(const QString& name, QWidget* parent) {
  auto* e = new QLineEdit(parent);
  e->setObjectName(name);
  e->setAlignment(Qt::AlignRight);
  e->setMaximumWidth(90);
  SetEditReadOnly(e, true);
  return e;
}
}  // namespace

TFormVeskSpanCuttingPlaneEditor::TFormVeskSpanCuttingPlaneEditor(QWidget* parent) : TFormVeskBaseEditor(parent) {
  setObjectName(QStringLiteral("FormVeskSpanCuttingPlaneEditor"));
  setWindowTitle(QStringLiteral("Span end conditions"));
  setMinimumSize(800, 494);
  helpKeyword = QStringLiteral("CC_SpanEndCutting");
  for (QPushButton* b : {btnOK, btnCancel}) {
    connect(b, &QPushButton::pressed, this, [this] { btnMouseActivate(); });
    connect(b, &QPushButton::released, this, [this] { btnMouseUp(); });
  }
  auto* main = new QHBoxLayout(PanelMain);
  auto* left = new QVBoxLayout;
  auto* gbI = new QGroupBox(QStringLiteral(" INode cutting parameters "), PanelMain);
  auto* gbJ = new QGroupBox(QStringLiteral(" JNode cutting parameters "), PanelMain);
  frameI = new TFrameVeskCuttingPlaneNormalEditor(gbI);
  frameI->setObjectName(QStringLiteral("FrameINode"));
  frameJ = new TFrameVeskCuttingPlaneNormalEditor(gbJ);
  frameJ->setObjectName(QStringLiteral("FrameJNode"));
  frameI->ebB->setToolTip(QString());
  frameJ->ebA->setToolTip(
      QStringLiteral("Cutting angle across depth of section as defined in Materisal properties editor"));
  frameJ->ebB->setToolTip(QStringLiteral("Cutting angle across with of section (as defined in material properties)"));
  // Both frames report to the same handler, since a change at either end alters the same picture.
  for (auto [box, frame] : {std::pair{gbI, frameI}, std::pair{gbJ, frameJ}}) {
    (new QVBoxLayout(box))->addWidget(frame);
    left->addWidget(box);
    frame->onDataChanged = [this] { PlaneNormalDataChanged(); };
  }
  auto* readings = new QHBoxLayout;
  readings->addWidget(new QLabel(QStringLiteral("Length"), PanelMain));
  ebLength = SpanReadingBox(QStringLiteral("ebLength"), PanelMain);
  readings->addWidget(ebLength);
  readings->addWidget(new QLabel(QStringLiteral("mm"), PanelMain));
  readings->addWidget(new QLabel(QStringLiteral("Slope"), PanelMain));
  ebSlope = SpanReadingBox(QStringLiteral("ebSlope"), PanelMain);
  readings->addWidget(ebSlope);
  readings->addWidget(new QLabel(QStringLiteral("deg"), PanelMain));
  readings->addStretch(1);
  left->addLayout(readings);
  left->addStretch(1);
  main->addLayout(left);
  picture = new TVeskSpanPictureView(PanelMain);
  picture->setObjectName(QStringLiteral("pbMain"));
  picture->setMinimumSize(300, 300);
  // The span and the plane are read at each paint, so this can be set up before either is known.
  // Without both, the picture is just cleared.
  picture->box().OnPaint = [this](TVeskPaintBox* b) {
    b->Clear(true);
    if (commonSpan && drawingPlane) commonSpan->DrawOnPlanePT(*b, TVeskDrawSettings{}, *drawingPlane);
  };
  main->addWidget(picture, 1);
  popup3D = new QMenu(this);
  popup3D->setObjectName(QStringLiteral("PopupMenu3D"));
  // An action is later recognised by its position in this menu, so an extra entry or separator
  // before or among these would shift the settings they switch.
  for (const char* caption : ShowItemCaptions) {
    QAction* item = popup3D->addAction(QLatin1String(caption));
    connect(item, &QAction::triggered, this, [this, item] { MenuItemShowClick(item); });
  }
  Timer1 = new QTimer(this);
  Timer1->setInterval(10);
  connect(Timer1, &QTimer::timeout, this, &TFormVeskSpanCuttingPlaneEditor::Timer1Timer);
}

TFormVeskSpanCuttingPlaneEditor::~TFormVeskSpanCuttingPlaneEditor() = default;

void TFormVeskSpanCuttingPlaneEditor::setVeskModel(IVeskJobModel* model) {
  TFormVeskBaseEditor::setVeskModel(model);
  FrameHandOver();
}

// Gives each frame its cut, the span that limits its offset and the types it may offer: X, a free
// vector or two angles. Without a span the frames get null cuts. It shows nothing by itself; the
// refresh in InitialiseControls does that.
void TFormVeskSpanCuttingPlaneEditor::FrameHandOver() {
  const unsigned types = TFrameVeskPlaneNormalEditor::TypeBit(_vtX) |
                         TFrameVeskPlaneNormalEditor::TypeBit(_vtUserXYZ) |
                         TFrameVeskPlaneNormalEditor::TypeBit(_vtSpherical);
  VeskCuttingPlaneClass* cuts[] = {commonSpan ? commonSpan->ICuttingPlane() : nullptr,
                                   commonSpan ? commonSpan->JCuttingPlane() : nullptr};
  int i = 0;
  for (TFrameVeskCuttingPlaneNormalEditor* f : {frameI, frameJ}) {
    f->veskSpan = commonSpan;
    f->setCuttingPlane(cuts[i++]);
    f->helpKeyword = helpKeyword;
    f->vectorTypes = types;
    f->InitialiseData(veskJob(), nullptr, veskSystemData());
  }
}

void TFormVeskSpanCuttingPlaneEditor::InitialiseControls() {
  TFormVeskBaseEditor::InitialiseControls();
  // Again now that the settings are known: the frames' focus labels and
  // pictures follow them.
  FrameHandOver();
  if (const VeskSystemDataClass* s = veskSystemData()) {
    QPalette p = picture->palette();
    p.setColor(QPalette::Window, TColorToQColor(s->systemData.BackgroundColour));
    picture->setAutoFillBackground(true);
    picture->setPalette(p);
    picture->box().setColor(s->systemData.BackgroundColour);
    // Once: a second initialisation would find the nodes shown by the first.
    if (VeskBracingSystemDataClass* b = s->bracingSystemData(); b && !p_NodesWereHidden) {
      // If the nodes were already visible, nothing is changed here and done() leaves the switches
      // alone. Otherwise the nodes are shown without their numbers for as long as the dialog is
      // open.
      p_NodesWereHidden = !b->bracingData.ShowNode3D;
      p_NodeNumbersShown = b->bracingData.ShowNodeNumber3D;
      if (p_NodesWereHidden) {
        b->bracingData.ShowNode3D = true;
        b->bracingData.ShowNodeNumber3D = false;
      }
    }
  }
  VeskCuttingPlaneClass* cuts[] = {commonSpan ? commonSpan->ICuttingPlane() : nullptr,
                                   commonSpan ? commonSpan->JCuttingPlane() : nullptr};
  // Cancel puts both cuts back whatever the span: a beam/column member span
  // through the mark's span snapshot, any other from their records.
  p_HasCuts = cuts[0] && cuts[1];
  // Both cuts are required because done() writes both back without testing them again.
  if (p_HasCuts)
    for (int i = 0; i < 2; ++i) p_Cuts[i] = {cuts[i]->cuttingData, cuts[i]->planeNormal()->normalData};
  auto* job = dynamic_cast<VeskModelClass*>(veskModel());
  p_CompSnapshot = job && dynamic_cast<VeskCompMemberSpanClass*>(commonSpan);
  if (p_CompSnapshot) {
    auto* command = undoController().DoCommand(std::make_unique<VeskCompEditorsCommand>(job, urest_CompMemberSpan), 2);
    // Taken before the frames can change anything, so it holds the cuts as they were on opening.
    command->SetUndoValue(job);
    // Climbs from the span to the nearest parent that is a member. If there is none, p_Mark stays
    // null and no date is kept.
    for (VeskObjectClass* o = commonSpan->parent(); o && !p_Mark; o = o->parent())
      p_Mark = dynamic_cast<VeskMemberClass*>(o);
    if (p_Mark) p_MarkEdited = p_Mark->dateEdited();
    // Begun here and ended in done(), which says whether the edit was kept.
    p_MarkCommand = std::make_unique<VeskPendingEditCommand>();
    p_MarkCommand->Begin(veskModel(), uret_VeskMember);
  }
  frameI->RefreshControls();
  frameJ->RefreshControls();
  // Comes after the refresh, because that sets the enabled state of the controls and would undo
  // the disabling.
  if (!commonSpan) {
    EnableContainerControls(frameI, false);
    EnableContainerControls(frameJ, false);
    picture->hide();
    return;
  }
  ebLength->setText(QString::number(commonSpan->spanLength(), 'f', 1));
  // Marks the two end nodes while the dialog is open; done() sets them back to nst_None.
  if (VeskNodeClass* n = commonSpan->INode()) n->setNodeState(nst_INode);
  if (VeskNodeClass* n = commonSpan->JNode()) n->setNodeState(nst_JNode);
  double slope = 0;
  // On a drawing plane the slope is the angle as seen on that plane; otherwise it is the span's
  // own slope and the 2D picture is hidden.
  if (editType == 0 && drawingPlane) {
    slope = commonSpan->GetSpanAngleOnPlane(*drawingPlane);
    SetWorld();
  } else {
    slope = commonSpan->spanSlope();
    picture->hide();
  }
  if (editType == 1 || editType == 2) {
    // The texts depend on the current settings, which the constructor did not have.
    for (QAction* item : popup3D->actions()) CaptionItem(item);
    // The 3D view needs OpenGL: without it the dialog edits without a picture.
    if (!viewer3D && VeskOpenGLContextsAvailable()) {
      viewer3D = new TFrameVeskOpenGLViewer(PanelMain);
      viewer3D->setObjectName(QStringLiteral("FrameOpenGLViewer"));
      viewer3D->setMinimumSize(300, 300);
      // The cast holds because the constructor gave PanelMain a horizontal box layout.
      static_cast<QBoxLayout*>(PanelMain->layout())->addWidget(viewer3D, 1);
    }
  }
  if (viewer3D) {
    viewer3D->setVeskSystemData(veskSystemData());
    // The wall is drawn for editType 1; for other types it is the framing plan's object, or
    // nothing without a plan.
    viewer3D->setDrawingObject(editType == 1 ? currentWall : framingPlan ? framingPlan->drawingObject() : nullptr);
    viewer3D->SetOpenGLPopUpMenu(popup3D);
    viewer3D->show();
    viewer3D->DoOnShow();
    viewer3D->setCameraMoveType(mSpin);
    viewer3D->Refresh3DView(true);
  }
  // A slope that is not finite is shown as 0.00.
  ebSlope->setText(QString::number(std::isfinite(slope) ? slope : 0, 'f', 2));
}

// Fits the 2D picture to the span. It returns at once without a span or a plane, so the show and
// resize events can call it in any mode.
void TFormVeskSpanCuttingPlaneEditor::SetWorld() {
  if (!commonSpan || !drawingPlane) return;
  const TVeskRectF r = commonSpan->GetBoundingRectOnPlane(drawingPlane);
  // The rectangle's edges may come in either order, so they are sorted before the margin is added.
  const double x0 = std::min(r.Left, r.Right), x1 = std::max(r.Left, r.Right);
  const double y0 = std::min(r.Top, r.Bottom), y1 = std::max(r.Top, r.Bottom);
  // A margin of a tenth of the larger side, so that a level span has a
  // height to show.
  const double pad = std::max({(x1 - x0) / 10, (y1 - y0) / 10, 100.0});
  // Top gets the larger y, so y grows upwards. For a span from (0, 0) to (6000, 200) the margin is
  // the largest of 600, 20 and 100, and the view runs from -600 to 6600 across and from -600 to
  // 800 in height.
  picture->box().setWorldRect(TVeskRectF{float(x0 - pad), float(y1 + pad), float(x1 + pad), float(y0 - pad)});
  picture->update();
}

// With a drawing plane the 2D picture is repainted and that is all. Otherwise the plan's finished
// drawing is dropped before the viewer is updated, so that the old cuts are not shown again.
void TFormVeskSpanCuttingPlaneEditor::PlaneNormalDataChanged() {
  picture->update();
  if (drawingPlane) return;
  if (framingPlan) framingPlan->DiscardDrawing();
  if (viewer3D) viewer3D->oglMain()->update();
}

// Returns a pointer into the settings, so that the caller can both read and switch the value. It
// is null for an index out of range or settings that are absent. Items 6 and 7 belong to the
// system data and work without bracing data.
bool* SpanEndShowSetting(VeskSystemDataClass* s, int index) {
  if (!s || index < 0 || index >= kSpanEndShowItems) return nullptr;
  if (index == 6) return &s->systemData.ShowCoordinateSystem;
  if (index == 7) return &s->systemData.ShowBackground;
  VeskBracingSystemDataClass* b = s->bracingSystemData();
  if (!b) return nullptr;
  // The order here must be that of the first six captions.
  bool* bracing[] = {&b->bracingData.ShowSolidWall3D,    &b->bracingData.ShowOutsideWall3D,
                     &b->bracingData.ShowInsideWall3D,   &b->bracingData.ShowDrawingPlane3D,
                     &b->bracingData.ShowNode3D,         &b->bracingData.ShowNodeNumber3D};
  return bracing[index];
}

QString SpanEndShowCaption(VeskSystemDataClass* settings, int index) {
  if (index < 0 || index >= kSpanEndShowItems) return QString();
  const bool* on = SpanEndShowSetting(settings, index);
  QString caption = QLatin1String(ShowItemCaptions[index]);
  // Replaces the four letters of "Show", so "Show Nodes" reads "Hide Nodes" while nodes are shown.
  // If the setting is not available, the caption stays as it is.
  if (on && *on) caption.replace(0, 4, QStringLiteral("Hide"));
  return caption;
}

// An action that is not in the menu has index -1, for which the lookup gives null.
bool* TFormVeskSpanCuttingPlaneEditor::SettingOf(QAction* item) const {
  return SpanEndShowSetting(veskSystemData(), int(popup3D->actions().indexOf(item)));
}

void TFormVeskSpanCuttingPlaneEditor::CaptionItem(QAction* item) {
  const int index = int(popup3D->actions().indexOf(item));
  if (index >= 0) item->setText(SpanEndShowCaption(veskSystemData(), index));
}

void TFormVeskSpanCuttingPlaneEditor::MenuItemShowClick(QAction* item) {
  bool* on = SettingOf(item);
  if (!on) return;
  *on = !*on;
  CaptionItem(item);
  // The repaint is left to the timer; another click before it fires restarts the wait, so both end
  // in one repaint.
  Timer1->start();
}

void TFormVeskSpanCuttingPlaneEditor::Timer1Timer() {
  // The timer would otherwise repeat every 10 ms; stopping it here makes each start count once.
  Timer1->stop();
  if (!viewer3D) return;
  viewer3D->RefreshBackgroundColour();
  viewer3D->oglMain()->update();
}

void TFormVeskSpanCuttingPlaneEditor::showEvent(QShowEvent* event) {
  TFormVeskBaseEditor::showEvent(event);
  // The frames place the cameras of their small pictures in this call.
  frameI->DoOnShow();
  frameJ->DoOnShow();
  SetWorld();
}

void TFormVeskSpanCuttingPlaneEditor::resizeEvent(QResizeEvent* event) {
  TFormVeskBaseEditor::resizeEvent(event);
  SetWorld();
}

// Closes in a fixed order: cuts and pending command first, then node marks and display switches,
// and the base last. The display switches go back on OK as well as on Cancel, since they were
// changed just for this dialog.
void TFormVeskSpanCuttingPlaneEditor::done(int result) {
  const bool kept = result == QDialog::Accepted;
  // The base undoes the mark's span snapshot on any close but OK; other
  // spans get their records back here.
  if (!kept && p_HasCuts && !p_CompSnapshot) {
    VeskCuttingPlaneClass* cuts[] = {commonSpan->ICuttingPlane(), commonSpan->JCuttingPlane()};
    for (int i = 0; i < 2; ++i) {
      cuts[i]->cuttingData = p_Cuts[i].cut;
      cuts[i]->planeNormal()->normalData = p_Cuts[i].normal;
      // The records were assigned directly, so the cut has to be told that its drawing is out of
      // date.
      cuts[i]->SetToRedraw();
    }
  }
  if (p_MarkCommand) p_MarkCommand->Finish(kept, UndoRedoCopiesOf(veskSystemData()));
  p_MarkCommand.reset();
  if (commonSpan) {
    if (VeskNodeClass* n = commonSpan->INode()) n->setNodeState(nst_None);
    if (VeskNodeClass* n = commonSpan->JNode()) n->setNodeState(nst_None);
  }
  if (VeskSystemDataClass* s = veskSystemData(); s && p_NodesWereHidden)
    if (VeskBracingSystemDataClass* b = s->bracingSystemData()) {
      b->bracingData.ShowNode3D = false;
      b->bracingData.ShowNodeNumber3D = p_NodeNumbersShown;
    }
  // Cleared so that the next initialisation records the switches afresh.
  p_NodesWereHidden = false;
  Timer1->stop();
  TFormVeskBaseEditor::done(result);
  // Comes after the base call, whose undo of the snapshot runs on Cancel, so that the date found
  // on opening is what remains.
  if (!kept && p_Mark) p_Mark->setDateEdited(p_MarkEdited);
}
