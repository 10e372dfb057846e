/*
 * Shows the current footing as a section in a paint box and as a 3D scene, on two tabs.
 * RefreshDrawings is the common way in: on the 2D tab it fits the paint box and leaves the drawing
 * to pbMainPaint, on the 3D tab it hands the mark to a scene object that the viewer draws. The
 * frame looks the mark up in the model anew each time, while the scene holds it through a link.
 * p_Initialize3DView carries over from one refresh to the next and decides whether the camera is
 * fitted again.
 */
#include "DodeDizuMemberDrawingEditor.h"

#include <QEvent>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <QTabBar>
#include <QVBoxLayout>

#include "DodeDizuMember.h"
#include "DodeDizuModel.h"
#include "DodeDizuSystemData.h"
#include "VeskColor.h"
#include "VeskDrawingToolbars.h"
#include "VeskModel.h"
#include "VeskObjectLink.h"
#include "VeskOpenGLViewer.h"
#include "VeskOpenGLWidget.h"
#include "VeskPaintBoxView.h"
#include "VeskSelectableObject.h"
#include "VeskSystemData.h"

namespace {

// The footing settings' drawing choices; the defaults without them.
DodeDizuSystemDataSaveDataType FootDrawingSettingsOf(const VeskSystemDataClass* settings) {
  const DodeDizuSystemDataClass* foot = settings ? settings->footSystemData() : nullptr;
  return foot ? foot->footData : DodeDizuSystemDataSaveDataType{};
}

// "Show ..." while off, "Hide ..." while on.
QString FootSwitchCaption(const QString& caption, bool on) {
  // Both words have four letters, so cutting four works from either state: "Hide Dimensions"
  // leaves " Dimensions" with its space, and then becomes "Show Dimensions".
  return (on ? QStringLiteral("Hide") : QStringLiteral("Show")) + caption.mid(4);
}

// The palette alone is not enough: a plain child widget fills itself with its own Window colour
// once auto fill is on.
void SetFootPanelColour(QWidget* widget, TColor colour) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::Window, TColorToQColor(colour));
  widget->setPalette(palette);
  widget->setAutoFillBackground(true);
}

}  // namespace

// What the 3D view draws: the mark built with the footing settings' choices
// (coordinate system, dimensions, colours). The link lets go of a mark that
// is freed.
class DodeDizuMemberScene3D : public VeskSelectableObjectClass {
 public:
  DodeDizuMemberScene3D() : VeskSelectableObjectClass(nullptr) {}
  void setMark(DodeDizuMemberClass* mark, const VeskSystemDataClass* settings) {
    p_Mark = mark;
    p_Settings = settings;
  }
  DodeDizuMemberClass* mark() const { return p_Mark.get(); }
  void BuildOpenGL(IVeskOpenGL& gl, const TVeskDrawSettings& settings) override {
    // The footing settings are read at each build, so a flipped menu switch shows at the next
    // redraw without setMark being called again.
    if (DodeDizuMemberClass* m = p_Mark.get()) m->BuildOpenGL(gl, settings, FootDrawingSettingsOf(p_Settings));
  }
  // Falls back to the base's volume when there is no mark or the linked one has been freed.
  TVeskVolumeF boundingVolume() const override {
    const DodeDizuMemberClass* m = p_Mark.get();
    return m ? m->boundingVolume() : VeskSelectableObjectClass::boundingVolume();
  }
  QString name() const override {
    const DodeDizuMemberClass* m = p_Mark.get();
    return m ? m->markName() : QString();
  }

 private:
  VeskObjectLink<DodeDizuMemberClass> p_Mark;
  // Borrowed and, unlike the mark, not watched: the settings must live as long as the scene may be
  // drawn with them.
  const VeskSystemDataClass* p_Settings = nullptr;
};

TFrameDodeDizuMemberDrawingEditor::TFrameDodeDizuMemberDrawingEditor(QWidget* parent)
    : TFrameVeskBaseEmptyEditor(parent), p_Scene3D(std::make_unique<DodeDizuMemberScene3D>()) {
  setObjectName(QStringLiteral("FrameDodeDizuMemberDrawingEditor"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  PanelDrawing = new QWidget(this);
  PanelDrawing->setObjectName(QStringLiteral("PanelDrawing"));
  layout->addWidget(PanelDrawing);
  auto* drawing = new QVBoxLayout(PanelDrawing);
  drawing->setContentsMargins(0, 0, 0, 0);

  pcDrawings = new QTabWidget(PanelDrawing);
  pcDrawings->setObjectName(QStringLiteral("pcDrawings"));
  // Above the drawing: below it, the tabs were past the bottom of the
  // window's page and reached only by scrolling it.
  pcDrawings->setTabPosition(QTabWidget::North);
  drawing->addWidget(pcDrawings);

  ts2DDrawing = new QWidget;
  ts2DDrawing->setObjectName(QStringLiteral("ts2DDrawing"));
  auto* page2D = new QVBoxLayout(ts2DDrawing);
  page2D->setContentsMargins(0, 0, 0, 0);
  Panel2DDrawing = new QWidget(ts2DDrawing);
  Panel2DDrawing->setObjectName(QStringLiteral("Panel2DDrawing"));
  // This panel has no layout. eventFilter hears its resizes and places the paint box and the tool
  // bar by hand, the bar lying over the picture.
  Panel2DDrawing->installEventFilter(this);
  page2D->addWidget(Panel2DDrawing);
  pbMain = new TVeskPaintBoxView(Panel2DDrawing);
  pbMain->setObjectName(QStringLiteral("pbMain"));
  pbMain->box().setDoubleBuffer(true);
  pbMain->box().OnPaint = [this](TVeskPaintBox*) { pbMainPaint(); };
  pbMain->box().OnWindowZoomed = [this](TVeskPaintBox*, TMouseButton, TShiftState, int, int) {
    FramePaintBoxToolBar->CancelZoomSelect();
  };
  pbMain->box().OnDblClick = [this](TVeskPaintBox*) {
    if (p_OnDblClickPicture) p_OnDblClickPicture(this);
  };
  FramePaintBoxToolBar = new TFrameVeskPaintBoxToolBar(Panel2DDrawing);
  FramePaintBoxToolBar->setObjectName(QStringLiteral("FramePaintBoxToolBar"));
  FramePaintBoxToolBar->setPaintBox(&pbMain->box());
  FramePaintBoxToolBar->onResetMode = [this](TFrameVeskPaintBoxToolBar*) { ResetPaintBoxMainMode(); };
  pcDrawings->addTab(ts2DDrawing, QStringLiteral("2D view "));

  ts3DDrawing = new QWidget;
  ts3DDrawing->setObjectName(QStringLiteral("ts3DDrawing"));
  auto* page3D = new QVBoxLayout(ts3DDrawing);
  page3D->setContentsMargins(0, 0, 0, 0);
  Panel3DDrawing = new QWidget(ts3DDrawing);
  Panel3DDrawing->setObjectName(QStringLiteral("Panel3DDrawing"));
  page3D->addWidget(Panel3DDrawing);
  auto* viewer = new QVBoxLayout(Panel3DDrawing);
  viewer->setContentsMargins(0, 0, 0, 0);
  FrameOpenGLViewer = new TFrameVeskOpenGLViewer(Panel3DDrawing);
  FrameOpenGLViewer->setObjectName(QStringLiteral("FrameOpenGLViewer"));
  // The view's own double click answers only in the beam/column program.
  FrameOpenGLViewer->oglMain()->OnDblClick = [this] {
    if (p_OnDblClickPicture) p_OnDblClickPicture(this);
  };
  viewer->addWidget(FrameOpenGLViewer);
  pcDrawings->addTab(ts3DDrawing, QStringLiteral("3D view "));
  // Connected after both tabs are added, since the first addTab changes the current tab and would
  // start a refresh from inside the constructor.
  connect(pcDrawings, &QTabWidget::currentChanged, this, [this](int) { pcDrawingsChange(); });
  // Tracking delivers mouse moves with no button held, which eventFilter needs to follow the tab
  // under the pointer.
  pcDrawings->tabBar()->setMouseTracking(true);
  pcDrawings->tabBar()->installEventFilter(this);

  ppmOpenGL = new QMenu(this);
  ppmOpenGL->setObjectName(QStringLiteral("ppmOpenGL"));
  MenuItemShowGlobalCSystem = ppmOpenGL->addAction(QStringLiteral("Show Global Coordinate System"));
  MenuItemShowDimensions = ppmOpenGL->addAction(QStringLiteral("Show Dimensions"));
  MenuItemShowBackground = ppmOpenGL->addAction(QStringLiteral("Show Background"));
  // Each switch passes itself on, so one handler serves them and finds the right setting through
  // SwitchFlag.
  for (QAction* item : ppmOpenGL->actions())
    connect(item, &QAction::triggered, this, [this, item] { MenuItemShowClick(item); });

  Timer1 = new QTimer(this);
  Timer1->setObjectName(QStringLiteral("Timer1"));
  // Single shot and started again by each click, so several switches flipped less than 200 ms
  // apart cost one redraw.
  Timer1->setSingleShot(true);
  Timer1->setInterval(200);
  connect(Timer1, &QTimer::timeout, this, &TFrameDodeDizuMemberDrawingEditor::Timer1Timer);
}

// Members are destroyed before the child widgets, so p_Scene3D goes while the viewer still exists;
// a viewer left holding it would point at freed memory.
TFrameDodeDizuMemberDrawingEditor::~TFrameDodeDizuMemberDrawingEditor() {
  // The view lets go of the scene before the scene goes.
  FrameOpenGLViewer->setDrawingObject(nullptr);
}

DodeDizuModelClass* TFrameDodeDizuMemberDrawingEditor::footModel() const {
  auto* job = dynamic_cast<VeskModelClass*>(veskModel());
  return job ? dynamic_cast<DodeDizuModelClass*>(job->footModel()) : nullptr;
}

DodeDizuMemberClass* TFrameDodeDizuMemberDrawingEditor::currentMark() const {
  const DodeDizuModelClass* model = footModel();
  return model ? dynamic_cast<DodeDizuMemberClass*>(model->currentMember()) : nullptr;
}

void TFrameDodeDizuMemberDrawingEditor::setVeskSystemData(VeskSystemDataClass* settings) {
  TFrameVeskBaseEmptyEditor::setVeskSystemData(settings);
  FrameOpenGLViewer->setVeskSystemData(settings);
}

void TFrameDodeDizuMemberDrawingEditor::RefreshControls() {
  TFrameVeskBaseEmptyEditor::RefreshControls();
  p_Initialize3DView = true;
  // Select, spin, in/out, reset and select window.
  FrameOpenGLViewer->setListedOpenGLModes(OpenGLModeTypes(103));
  FrameOpenGLViewer->setCameraMoveType(mSpin);
  FrameOpenGLViewer->SetOpenGLPopUpMenu(ppmOpenGL);
  RefreshMenuCaptions();
  // Blocked, since going back to the first tab would otherwise run pcDrawingsChange and draw in
  // the middle of the set-up.
  const QSignalBlocker quiet(pcDrawings);
  pcDrawings->setCurrentIndex(0);
  MuteChangeEvents = false;
}

// Returns a pointer into the live settings, so flipping the result changes the setting itself. The
// background belongs to the general settings and is answered first, so it works without footing
// settings; the other two switches need both.
bool* TFrameDodeDizuMemberDrawingEditor::SwitchFlag(const QAction* item) const {
  VeskSystemDataClass* s = veskSystemData();
  if (!s) return nullptr;
  if (item == MenuItemShowBackground) return &s->systemData.ShowBackground;
  DodeDizuSystemDataClass* foot = s->footSystemData();
  if (!foot) return nullptr;
  if (item == MenuItemShowGlobalCSystem) return &foot->footData.ShowGlobalCSystem;
  if (item == MenuItemShowDimensions) return &foot->footData.ShowDimensions;
  return nullptr;
}

void TFrameDodeDizuMemberDrawingEditor::RefreshMenuCaptions() {
  for (QAction* item : ppmOpenGL->actions()) {
    const bool* flag = SwitchFlag(item);
    item->setText(FootSwitchCaption(item->text(), flag && *flag));
  }
}

void TFrameDodeDizuMemberDrawingEditor::MenuItemShowClick(QAction* item) {
  bool* flag = SwitchFlag(item);
  // Without settings nothing is flipped, the caption stays as it was and no redraw is started.
  if (!flag) return;
  *flag = !*flag;
  item->setText(FootSwitchCaption(item->text(), *flag));
  Timer1->start();
}

void TFrameDodeDizuMemberDrawingEditor::Timer1Timer() {
  Timer1->stop();
  FrameOpenGLViewer->RefreshBackgroundColour();
  // False keeps the camera where the user has put it: a display switch does not change the mark.
  FrameOpenGLViewer->Refresh3DView(false);
}

void TFrameDodeDizuMemberDrawingEditor::pcDrawingsChange() { RefreshDrawings(); }

// The signal is blocked so that the tab change does not draw by itself. The call at the end then
// draws once, with the flag already set, even when the index was the current one before.
void TFrameDodeDizuMemberDrawingEditor::setCurrentTabIndex(int index) {
  {
    const QSignalBlocker quiet(pcDrawings);
    pcDrawings->setCurrentIndex(index);
  }
  p_Initialize3DView = true;
  RefreshDrawings();
}

void TFrameDodeDizuMemberDrawingEditor::RefreshDrawings() {
  PanelDrawing->show();
  if (pcDrawings->currentWidget() == ts2DDrawing) {
    // The 2D way out leaves p_Initialize3DView and the model's remembered name alone, so a mark
    // changed meanwhile is still noticed when the 3D tab is next drawn.
    ResetPaintBoxMainMode();
    return;
  }
  DodeDizuMemberClass* mark = currentMark();
  const QString name = mark ? mark->markName() : QString();
  if (DodeDizuModelClass* model = footModel()) {
    // Compared before the name is overwritten below. Going from mark F1 to F2 fits the camera
    // afresh, while recalculating F2 keeps the user's view.
    if (!p_Initialize3DView && !VeskSameText(model->currentMemberName(), name)) p_Initialize3DView = true;
    model->setCurrentMemberName(name);
  }
  // The blocks are placed before the camera is fitted to them.
  if (mark) mark->RecalculateDrawingData();
  p_Scene3D->setMark(mark, veskSystemData());
  FrameOpenGLViewer->setDrawingObject(mark ? p_Scene3D.get() : nullptr);
  FrameOpenGLViewer->DoOnShow();
  FrameOpenGLViewer->Refresh3DView(p_Initialize3DView);
  p_Initialize3DView = false;
}

void TFrameDodeDizuMemberDrawingEditor::RefreshBackgroundColour() {
  FrameOpenGLViewer->RefreshBackgroundColour();
  if (const VeskSystemDataClass* s = veskSystemData()) {
    const TColor colour = s->systemData.BackgroundColour;
    pbMain->box().setColor(colour);
    pbMain->update();
    SetFootPanelColour(Panel2DDrawing, colour);
    SetFootPanelColour(Panel3DDrawing, colour);
  }
  RefreshDrawings();
}

void TFrameDodeDizuMemberDrawingEditor::ResetPaintBoxMainMode() {
  DodeDizuMemberClass* mark = currentMark();
  // With nothing valid to draw, the old world rectangle stays and the repaint just clears the box.
  if (mark && mark->validToDraw()) {
    // The section's extent with room for the dimension figures beside it,
    // as the printed footing drawing has.
    TVeskRectF world = mark->boundingRect();
    const float w = world.Right - world.Left;
    const float h = world.Top - world.Bottom;
    // A section 2000 wide and 1000 high with its lower left corner at 0,0 becomes -300 to 2400
    // across and -100 to 1100 upwards. The size is taken beforehand, so that moving one side does
    // not alter the margin of the other.
    world.Left -= 0.15f * w;
    world.Right += 0.2f * w;
    world.Top += 0.1f * h;
    world.Bottom -= 0.1f * h;
    TVeskPaintBox& box = pbMain->box();
    box.setWorldRect(world);
    box.Rescale();
  }
  pbMain->update();
}

void TFrameDodeDizuMemberDrawingEditor::pbMainPaint() {
  TVeskPaintBox& box = pbMain->box();
  box.Clear(true);
  VeskSystemDataClass* s = veskSystemData();
  DodeDizuMemberClass* mark = currentMark();
  if (s && mark && mark->validToDraw()) {
    // Written into the shared settings, not a copy, and before VeskDrawSettingsFrom reads them for
    // this drawing.
    s->systemData.UseMinimumScale = false;
    mark->DrawSection(box, VeskDrawSettingsFrom(s), FootDrawingSettingsOf(s), nullptr, nullptr);
  }
  box.UpdateScreen();
}

void TFrameDodeDizuMemberDrawingEditor::LayOut2DPanel() {
  pbMain->setGeometry(0, 0, Panel2DDrawing->width(), Panel2DDrawing->height());
  FramePaintBoxToolBar->adjustSize();
  FramePaintBoxToolBar->move(2, 2);
  // The paint box fills the whole panel, so the bar has to be lifted above it to stay visible.
  FramePaintBoxToolBar->raise();
}

bool TFrameDodeDizuMemberDrawingEditor::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Panel2DDrawing && event->type() == QEvent::Resize) {
    LayOut2DPanel();
    // Fitted after the layout, so that the rescale works with the box's new size.
    ResetPaintBoxMainMode();
  } else if (watched == pcDrawings->tabBar() && event->type() == QEvent::MouseMove) {
    const int tab = pcDrawings->tabBar()->tabAt(static_cast<QMouseEvent*>(event)->position().toPoint());
    pcDrawings->setToolTip(tab >= 0 ? pcDrawings->tabBar()->tabToolTip(tab) : QString());
  }
  // Both cases above merely look on; the event still goes to the base, which decides whether it
  // travels further.
  return TFrameVeskBaseEmptyEditor::eventFilter(watched, event);
}
