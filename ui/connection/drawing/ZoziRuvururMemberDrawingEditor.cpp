/*
 * Shows the connection model's current member on two pages: the 2D page paints its current joint
 * in a paint box, the 3D page draws the whole member through a scene object. Member and joint are
 * looked up again at each refresh and not stored by the frame, so a change of the current one
 * shows at the next RefreshDrawings. The menu's switches and the view options window work on the
 * shared system settings, after which captions and picture are brought into line. p_Refit carries
 * a wish to refit the 3D view until that page is next drawn.
 */
#include "ZoziRuvururMemberDrawingEditor.h"

#include "ConnectJointDrawing.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QSignalBlocker>
#include <QTabBar>
#include <QVBoxLayout>

#include "VeskColor.h"
#include "VeskDrawingToolbars.h"
#include "VeskModel.h"
#include "VeskObjectLink.h"
#include "VeskOpenGLViewer.h"
#include "VeskOpenGLWidget.h"
#include "VeskPaintBoxView.h"
#include "VeskSelectableObject.h"
#include "VeskSystemData.h"
#include "ZoziRuvururMember.h"
#include "ZoziRuvururModel.h"
#include "ZoziRuvururSystemData.h"
#include "ZoziRuvururViewOptionsEditor.h"

namespace {

// One view options window in the process; forgotten when its owner frees it.
QPointer<TFormZoziRuvururViewOptionsEditor>& ViewOptionsWindow() {
  static QPointer<TFormZoziRuvururViewOptionsEditor> window;
  return window;
}

// "Show ..." while off, "Hide ..." while on.
QString SwitchCaption(const QString& caption, bool on) {
  // "Show" and "Hide" both have four letters, so mid(4) leaves the same rest in either state:
  // "Show Bolts" gives " Bolts" and then "Hide Bolts".
  return (on ? QStringLiteral("Hide") : QStringLiteral("Show")) + caption.mid(4);
}

void SetPanelColour(QWidget* widget, TColor colour) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::Window, TColorToQColor(colour));
  widget->setPalette(palette);
  // A plain child widget does not paint its palette's window colour by itself, so without this the
  // new colour would not be seen.
  widget->setAutoFillBackground(true);
}

}  // namespace

// What the 3D view draws: the member with its visible joints, as the
// connection settings' show switches choose. The link lets go of a member
// that is freed.
class ZoziRuvururMemberScene3D : public VeskSelectableObjectClass {
 public:
  ZoziRuvururMemberScene3D() : VeskSelectableObjectClass(nullptr) {}
  // The member may be null, which empties the scene. The settings are held by a plain pointer, so
  // they must outlive their use here; RefreshDrawings hands them over anew each time.
  void setMember(ZoziRuvururMemberClass* member, const VeskSystemDataClass* settings) {
    p_Member = member;
    p_Settings = settings;
  }
  void BuildOpenGL(IVeskOpenGL& gl, const TVeskDrawSettings&) override {
    if (ZoziRuvururMemberClass* m = p_Member.get())
      m->BuildMemberOpenGL(gl, p_Settings ? p_Settings->connectSystemData() : nullptr);
  }
  // With no member the base class supplies the volume, so the viewer still gets an answer.
  TVeskVolumeF boundingVolume() const override {
    const ZoziRuvururMemberClass* m = p_Member.get();
    return m ? m->GetboundingVolume() : VeskSelectableObjectClass::boundingVolume();
  }
  QString name() const override {
    const ZoziRuvururMemberClass* m = p_Member.get();
    return m ? m->markName() : QString();
  }

 private:
  VeskObjectLink<ZoziRuvururMemberClass> p_Member;
  const VeskSystemDataClass* p_Settings = nullptr;
};

TFrameZoziRuvururMemberDrawingEditor::TFrameZoziRuvururMemberDrawingEditor(QWidget* parent)
    : TFrameVeskBaseEmptyEditor(parent), p_Scene3D(std::make_unique<ZoziRuvururMemberScene3D>()) {
  setObjectName(QStringLiteral("FrameZoziRuvururMemberDrawingEditor"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  PanelDrawing = new QWidget(this);
  PanelDrawing->setObjectName(QStringLiteral("PanelDrawing"));
  layout->addWidget(PanelDrawing);
  auto* drawing = new QVBoxLayout(PanelDrawing);
  drawing->setContentsMargins(0, 0, 0, 0);
  pcDrawings = new QTabWidget(PanelDrawing);
  pcDrawings->setObjectName(QStringLiteral("pcDrawings"));
  pcDrawings->setTabPosition(QTabWidget::South);
  drawing->addWidget(pcDrawings);

  ts2DDrawing = new QWidget;
  ts2DDrawing->setObjectName(QStringLiteral("ts2DDrawing"));
  auto* page2D = new QVBoxLayout(ts2DDrawing);
  page2D->setContentsMargins(0, 0, 0, 0);
  Panel2DDrawing = new QWidget(ts2DDrawing);
  Panel2DDrawing->setObjectName(QStringLiteral("Panel2DDrawing"));
  // The paint box and its tool bar are in no layout, because the bar lies over the picture. The
  // event filter places them whenever this panel is resized.
  Panel2DDrawing->installEventFilter(this);
  page2D->addWidget(Panel2DDrawing);
  pbMain = new TVeskPaintBoxView(Panel2DDrawing);
  pbMain->setObjectName(QStringLiteral("pbMain"));
  pbMain->box().setDoubleBuffer(true);
  pbMain->box().OnPaint = [this](TVeskPaintBox*) { pbMainPaint(); };
  // The tool bar is created further down; the lambda reads the field only when a zoom happens, by
  // which time it is set.
  pbMain->box().OnWindowZoomed = [this](TVeskPaintBox*, TMouseButton, TShiftState, int, int) {
    FramePaintBoxToolBar->CancelZoomSelect();
  };
  pbMain->box().OnDblClick = [this](TVeskPaintBox*) {
    if (!MuteChangeEvents && onDblClickPicture) onDblClickPicture();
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
  FrameOpenGLViewer->oglMain()->OnDblClick = [this] {
    if (!MuteChangeEvents && onDblClickPicture) onDblClickPicture();
  };
  viewer->addWidget(FrameOpenGLViewer);
  pcDrawings->addTab(ts3DDrawing, QStringLiteral("3D view "));
  // Connected after both pages are in: adding the first tab already changes the current index and
  // would run RefreshDrawings in the middle of construction.
  connect(pcDrawings, &QTabWidget::currentChanged, this, [this](int) { RefreshDrawings(); });
  // Without tracking, move events come only while a button is held, and the event filter could not
  // follow the pointer over the tabs.
  pcDrawings->tabBar()->setMouseTracking(true);
  pcDrawings->tabBar()->installEventFilter(this);

  ppmOpenGL = new QMenu(this);
  ppmOpenGL->setObjectName(QStringLiteral("ppmOpenGL"));
  // These captions are also keys: SwitchFlag compares the text after the first four letters with
  // its own table. A caption changed here and not there finds no flag, and its click does nothing.
  for (const char* caption : {"Show Column", "Show Column End Plates", "Show Rafters", "Show Rafter End Plates",
                              "Show Rafter Cap Plates", "Show Doubler Plate", "Show Stiffener", "Show Bolts",
                              "Show Bolt Nuts", "Show Cleat"})
    ppmOpenGL->addAction(QLatin1String(caption));
  ppmOpenGL->addSeparator();
  ppmOpenGL->addAction(QStringLiteral("Show Background"));
  // Runs before "Set View Options..." is added, so that entry gets its own handler and is not
  // treated as a switch.
  for (QAction* item : ppmOpenGL->actions())
    if (!item->isSeparator()) connect(item, &QAction::triggered, this, [this, item] { MenuItemShowClick(item); });
  ppmOpenGL->addSeparator();
  QAction* options = ppmOpenGL->addAction(QStringLiteral("Set View Options..."));
  connect(options, &QAction::triggered, this, [this] { ShowViewOptionsEditor(); });

  Timer1 = new QTimer(this);
  Timer1->setObjectName(QStringLiteral("Timer1"));
  // Each start sets the 10 ms running anew, so switches changed in quick succession end in one
  // redraw. The false leaves the 3D view as the user has turned it.
  Timer1->setSingleShot(true);
  Timer1->setInterval(10);
  connect(Timer1, &QTimer::timeout, this, [this] {
    FrameOpenGLViewer->RefreshBackgroundColour();
    FrameOpenGLViewer->Refresh3DView(false);
  });
}

TFrameZoziRuvururMemberDrawingEditor::~TFrameZoziRuvururMemberDrawingEditor() {
  // The view lets go of the scene before the scene goes.
  FrameOpenGLViewer->setDrawingObject(nullptr);
  // The window may belong to another editor and outlive this one, so callbacks that capture this
  // object are taken out. If another editor has become the listener since, the callbacks are its
  // own and stay.
  if (TFormZoziRuvururViewOptionsEditor* window = ViewOptionsWindow(); window && window->listener == this) {
    window->onDataChanged = nullptr;
    window->onFormHidden = nullptr;
    window->listener = nullptr;
  }
}

// Gives null if there is no job or its connection model is of another type; currentMember and
// currentJoint pass that null on, so callers test only the last result.
ZoziRuvururModelClass* TFrameZoziRuvururMemberDrawingEditor::connectModel() const {
  auto* job = dynamic_cast<VeskModelClass*>(veskModel());
  return job ? dynamic_cast<ZoziRuvururModelClass*>(job->connectModel()) : nullptr;
}

ZoziRuvururMemberClass* TFrameZoziRuvururMemberDrawingEditor::currentMember() const {
  const ZoziRuvururModelClass* model = connectModel();
  return model ? dynamic_cast<ZoziRuvururMemberClass*>(model->currentMember()) : nullptr;
}

ZoziRuvururJointClass* TFrameZoziRuvururMemberDrawingEditor::currentJoint() const {
  const ZoziRuvururMemberClass* m = currentMember();
  return m ? m->currentConnectJoint() : nullptr;
}

bool TFrameZoziRuvururMemberDrawingEditor::drawsMember() const { return currentMember() != nullptr; }

void TFrameZoziRuvururMemberDrawingEditor::setVeskSystemData(VeskSystemDataClass* settings) {
  TFrameVeskBaseEmptyEditor::setVeskSystemData(settings);
  FrameOpenGLViewer->setVeskSystemData(settings);
}

void TFrameZoziRuvururMemberDrawingEditor::RefreshControls() {
  TFrameVeskBaseEmptyEditor::RefreshControls();
  // The next drawing of the 3D page refits the view, even if the 2D page is in front now.
  p_Refit = true;
  // Select, spin, in/out, reset and select window.
  FrameOpenGLViewer->setListedOpenGLModes(OpenGLModeTypes(103));
  FrameOpenGLViewer->setCameraMoveType(mSpin);
  FrameOpenGLViewer->SetOpenGLPopUpMenu(ppmOpenGL);
  RefreshMenuCaptions();
  MuteChangeEvents = false;
}

// Returns a pointer into the live settings, so writing through it changes them at once; null means
// the item is no switch or the settings are not there. "Hide Bolt Nuts" leaves " Bolt Nuts" and
// gives ShowBoltNut. The background flag is tested first because it needs no connection settings.
bool* TFrameZoziRuvururMemberDrawingEditor::SwitchFlag(const QAction* item) const {
  VeskSystemDataClass* s = veskSystemData();
  if (!s || !item) return nullptr;
  const QString what = item->text().mid(4);
  if (what == QStringLiteral(" Background")) return &s->systemData.ShowBackground;
  ZoziRuvururSystemDataClass* c = s->connectSystemData();
  if (!c) return nullptr;
  ZoziRuvururSystemDataSaveDataType& d = c->connectData;
  const std::pair<const char*, bool*> flags[] = {
      {" Column", &d.ShowColumn},           {" Column End Plates", &d.ShowColumnEndPlate},
      {" Rafters", &d.ShowRafter},          {" Rafter End Plates", &d.ShowRafterEndPlate},
      {" Rafter Cap Plates", &d.ShowRafterCapPlate}, {" Doubler Plate", &d.ShowDoublerPlate},
      {" Stiffener", &d.ShowStiffener},     {" Bolts", &d.ShowBolt},
      {" Bolt Nuts", &d.ShowBoltNut},       {" Cleat", &d.ShowCleat}};
  // The whole rest must match, leading space included, so " Column" is not taken for " Column End
  // Plates".
  for (const auto& [name, flag] : flags)
    if (what == QLatin1String(name)) return flag;
  return nullptr;
}

void TFrameZoziRuvururMemberDrawingEditor::RefreshMenuCaptions() {
  for (QAction* item : ppmOpenGL->actions()) {
    // "Set View Options..." leaves "View Options...", which is in no table, so its caption is not
    // touched.
    if (item->isSeparator() || !SwitchFlag(item)) continue;
    const bool* flag = SwitchFlag(item);
    item->setText(SwitchCaption(item->text(), flag && *flag));
  }
}

// The flag and caption change at once; the picture follows when the timer runs out.
void TFrameZoziRuvururMemberDrawingEditor::MenuItemShowClick(QAction* item) {
  bool* flag = SwitchFlag(item);
  if (!flag) return;
  *flag = !*flag;
  item->setText(SwitchCaption(item->text(), *flag));
  Timer1->start();
}

void TFrameZoziRuvururMemberDrawingEditor::ShowViewOptionsEditor() {
  QPointer<TFormZoziRuvururViewOptionsEditor>& window = ViewOptionsWindow();
  // The editor that first asks becomes the parent, and the window goes with it. Later callers use
  // the same window while it lives; after that the pointer reads null and a new one is made.
  if (!window) window = new TFormZoziRuvururViewOptionsEditor(this);
  window->setVeskSystemData(veskSystemData());
  // The callbacks are replaced at each showing, so changes reach the editor that asked last. The
  // listener is set with them, as the destructor uses it to tell whose callbacks these are.
  window->onDataChanged = [this] {
    RefreshMenuCaptions();
    FrameOpenGLViewer->RefreshBackgroundColour();
    RefreshDrawings();
  };
  window->onFormHidden = [this] { p_ViewOptionsShown = false; };
  window->listener = this;
  // The size is settled before the move, which uses the width to line up the right edges: with the
  // editor's right edge at 1200 and a window 300 wide, the left edge goes to 900.
  window->adjustSize();
  const QPoint topRight = mapToGlobal(QPoint(width(), 0));
  window->move(topRight.x() - window->width(), topRight.y());
  window->show();
  window->raise();
  p_ViewOptionsShown = true;
}

void TFrameZoziRuvururMemberDrawingEditor::setCurrentTabIndex(int index) {
  {
    // The blocker keeps currentChanged from drawing once before p_Refit is set. The explicit call
    // below then draws exactly once, also when the index was already the current one.
    const QSignalBlocker quiet(pcDrawings);
    pcDrawings->setCurrentIndex(index);
  }
  p_Refit = true;
  RefreshDrawings();
}

// The 2D page returns early and leaves p_Refit standing, so a refit asked for there is done when
// the 3D page is next drawn. Without a member the viewer is given no object at all.
void TFrameZoziRuvururMemberDrawingEditor::RefreshDrawings() {
  PanelDrawing->show();
  if (pcDrawings->currentWidget() == ts2DDrawing) {
    ResetPaintBoxMainMode();
    return;
  }
  ZoziRuvururMemberClass* m = currentMember();
  p_Scene3D->setMember(m, veskSystemData());
  FrameOpenGLViewer->setDrawingObject(m ? p_Scene3D.get() : nullptr);
  FrameOpenGLViewer->DoOnShow();
  FrameOpenGLViewer->Refresh3DView(p_Refit);
  p_Refit = false;
}

void TFrameZoziRuvururMemberDrawingEditor::RefreshBackgroundColour() {
  FrameOpenGLViewer->RefreshBackgroundColour();
  if (const VeskSystemDataClass* s = veskSystemData()) {
    const TColor colour = s->systemData.BackgroundColour;
    pbMain->box().setColor(colour);
    SetPanelColour(Panel2DDrawing, colour);
    SetPanelColour(Panel3DDrawing, colour);
  }
  RefreshDrawings();
}

// Prepares the paint box for the current joint and then asks for a repaint; the drawing itself is
// done in pbMainPaint. A joint that cannot be drawn, or missing settings, takes the plain setup,
// and with no joint the box keeps the setup it had.
void TFrameZoziRuvururMemberDrawingEditor::ResetPaintBoxMainMode() {
  ZoziRuvururJointClass* j = currentJoint();
  const VeskSystemDataClass* s = veskSystemData();
  // The picture takes its notes in whole, as the page does.
  if (j && s && j->validToDraw())
    SetConnectPaintBoxTakingNotes(pbMain->box(), VeskDrawSettingsFrom(s), j->owningMember(), j, 1);
  else if (j)
    j->SetPaintBox(pbMain->box(), 1);
  pbMain->update();
}

void TFrameZoziRuvururMemberDrawingEditor::pbMainPaint() {
  TVeskPaintBox& box = pbMain->box();
  // Clearing and UpdateScreen are done in every case, so without a drawable joint the old picture
  // gives way to an empty one.
  box.Clear(true);
  VeskSystemDataClass* s = veskSystemData();
  ZoziRuvururJointClass* j = currentJoint();
  if (s && j && j->validToDraw()) {
    // Set before the draw settings are made from the same system data, so that they are built with
    // it off.
    s->systemData.UseMinimumScale = false;
    j->DrawTo(box, VeskDrawSettingsFrom(s), nullptr, nullptr);
  }
  box.UpdateScreen();
}

// The box fills the whole panel, so the tool bar must be raised to stay visible over it.
void TFrameZoziRuvururMemberDrawingEditor::LayOut2DPanel() {
  pbMain->setGeometry(0, 0, Panel2DDrawing->width(), Panel2DDrawing->height());
  FramePaintBoxToolBar->adjustSize();
  FramePaintBoxToolBar->move(2, 2);
  FramePaintBoxToolBar->raise();
}

bool TFrameZoziRuvururMemberDrawingEditor::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Panel2DDrawing && event->type() == QEvent::Resize) {
    // The box gets its new size first, because the setup that follows has to work with that size.
    LayOut2DPanel();
    ResetPaintBoxMainMode();
  } else if (watched == pcDrawings->tabBar() && event->type() == QEvent::MouseMove) {
    // tabAt gives -1 beside the tabs, which clears the tip; otherwise the tab widget takes the tip
    // of the tab under the pointer.
    const int tab = pcDrawings->tabBar()->tabAt(static_cast<QMouseEvent*>(event)->position().toPoint());
    pcDrawings->setToolTip(tab >= 0 ? pcDrawings->tabBar()->tabToolTip(tab) : QString());
  }
  // Both cases only listen: the event still goes on to the base class, whose answer is returned.
  return TFrameVeskBaseEmptyEditor::eventFilter(watched, event);
}
