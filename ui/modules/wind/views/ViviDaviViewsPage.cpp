/*
 * Shows one wind building as three 2D drawings on one tab and as a 3D model on the other. The
 * settings and the building are borrowed pointers set by setSettings and setMark, and drawing
 * needs both. RefreshDrawings sizes the boxes, finds the common scale and passes each box to the
 * building; the painting itself comes later, when a box calls back into Paint. Tab changes and
 * resizes reach RefreshDrawings through Timer1, and the background switch reaches the 3D viewer
 * through Timer2.
 */
#include "ViviDaviViewsPage.h"

#include <QGridLayout>
#include <QMenu>
#include <QResizeEvent>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "VeskCommonDataModule.h"
#include "VeskOpenGLViewer.h"
#include "VeskPaintBoxView.h"
#include "VeskSystemData.h"
#include "VeskTabHints.h"
#include "ViviDaviMember.h"
#include "ViviDaviTerrainData.h"

namespace {

// The order is also the index order of the arrays in RefreshDrawings, so the two must change
// together.
enum { kPlan, kSide, kEnd };

// The scale at which a view's bounds fill the box: pixels per millimetre.
double FittingScale(const TVeskRectF& bounds, const QSize& box) {
  // The absolute values let the bounds have their top above or below their bottom.
  const double w = std::fabs(bounds.Right - bounds.Left), h = std::fabs(bounds.Top - bounds.Bottom);
  // 0 means that no scale exists, for an empty building or a box not laid out yet; the caller
  // leaves such a view out of the comparison.
  if (w <= 0 || h <= 0 || box.width() <= 0 || box.height() <= 0) return 0;
  // The tighter direction decides: 20000 x 10000 mm in 400 x 300 pixels gives min(0.02, 0.03) =
  // 0.02, so the width fills the box.
  return std::min(box.width() / w, box.height() / h);
}

}  // namespace

TFrameViviDaviViewsPage::TFrameViviDaviViewsPage(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("FrameViviDaviViewsPage"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  pcViews = new QTabWidget(this);
  pcViews->setObjectName(QStringLiteral("pcViews"));
  layout->addWidget(pcViews);

  ts2DView = new QWidget(pcViews);
  ts2DView->setObjectName(QStringLiteral("ts2DView"));
  // The boxes are in no Qt layout; LayOut2D places them by hand.
  const auto view = [this](const char* name) {
    auto* v = new TVeskPaintBoxView(ts2DView);
    v->setObjectName(QLatin1String(name));
    v->box().setDoubleBuffer(true);
    return v;
  };
  pbSideView = view("pbSideView");
  pbPlanView = view("pbPlanView");
  pbEndView = view("pbEndView");
  // The callbacks read p_Mark when they run, so a change of building needs no new connection.
  pbPlanView->box().OnPaint = [this](TVeskPaintBox*) { Paint(pbPlanView, kPlan); };
  pbSideView->box().OnPaint = [this](TVeskPaintBox*) { Paint(pbSideView, kSide); };
  pbEndView->box().OnPaint = [this](TVeskPaintBox*) { Paint(pbEndView, kEnd); };
  pbPlanView->box().OnClicked = [this](TVeskPaintBox*, TMouseButton, TShiftState, int list, int id, int, int) {
    // The plan can report clicks from other lists too, so the list index must be the building's
    // own before the id is taken as a wall.
    if (p_Mark && list == p_Mark->GetClickListIndex() && id >= 1 && id <= 4 && onWallClicked) onWallClicked(id);
  };
  PanelNorthPoint = new QWidget(ts2DView);
  PanelNorthPoint->setObjectName(QStringLiteral("PanelNorthPoint"));
  auto* north = new QVBoxLayout(PanelNorthPoint);
  lblNorth = new QLabel(QStringLiteral("North"), PanelNorthPoint);
  lblNorth->setAlignment(Qt::AlignCenter);
  imgNorthPoint = new QLabel(PanelNorthPoint);
  imgNorthPoint->setObjectName(QStringLiteral("imgNorthPoint"));
  imgNorthPoint->setAlignment(Qt::AlignCenter);
  // The picture stretches with its label; LayOut2D keeps the panel square to limit the distortion.
  imgNorthPoint->setScaledContents(true);
  north->addWidget(lblNorth);
  north->addWidget(imgNorthPoint, 1);
  pcViews->addTab(ts2DView, QStringLiteral("2DView"));

  ts3DView = new QWidget(pcViews);
  ts3DView->setObjectName(QStringLiteral("ts3DView"));
  auto* gl = new QVBoxLayout(ts3DView);
  gl->setContentsMargins(0, 0, 0, 0);
  FrameOpenGLViewer = new TFrameVeskOpenGLViewer(ts3DView);
  FrameOpenGLViewer->setOutlineModel(true);
  gl->addWidget(FrameOpenGLViewer);
  pcViews->addTab(ts3DView, QStringLiteral("3DView"));
  FollowTabHints(pcViews, {QStringLiteral("Side view, plan and end view with the pressure zones"),
                           QStringLiteral("The building in 3D")});
  ppm3DView = new QMenu(this);
  MenuItemShowBackground = ppm3DView->addAction(QStringLiteral("Show Background"));
  connect(MenuItemShowBackground, &QAction::triggered, this, [this] { MenuItemShowClick(); });
  FrameOpenGLViewer->SetOpenGLPopUpMenu(ppm3DView);

  // Starting a running timer begins its wait again, so a drag that resizes many times ends in one
  // redraw.
  Timer1.setSingleShot(true);
  Timer1.setInterval(10);
  connect(&Timer1, &QTimer::timeout, this, [this] { RefreshDrawings(); });
  Timer2.setSingleShot(true);
  Timer2.setInterval(1000);
  connect(&Timer2, &QTimer::timeout, this, [this] {
    FrameOpenGLViewer->RefreshBackgroundColour();
    RefreshOpenGLView();
  });
  // Connected after both tabs exist, since adding the first tab already changes the current index
  // and would start the timer.
  connect(pcViews, &QTabWidget::currentChanged, this, [this] { Timer1.start(); });
}

TFrameViviDaviViewsPage::~TFrameViviDaviViewsPage() {
  Timer1.stop();
  Timer2.stop();
}

void TFrameViviDaviViewsPage::setSettings(VeskSystemDataClass* settings) {
  p_Settings = settings;
  FrameOpenGLViewer->setVeskSystemData(settings);
  ShowBackgroundCaption();
  RefreshBackgroundColour();
}

void TFrameViviDaviViewsPage::setMark(ViviDaviMemberClass* mark) {
  // Compared before the pointer is replaced. The flag is only raised here, so setting the same
  // building again does not ask for a fresh fit.
  if (mark != p_Mark) p_Initialize3DView = true;
  p_Mark = mark;
  FrameOpenGLViewer->setDrawingObject(mark);
  if (mark) FrameOpenGLViewer->DoOnShow();
  ShowNorthPoint();
  RefreshDrawings();
}

void TFrameViviDaviViewsPage::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // The boxes follow the new size at once, while the costlier scaling waits for the timer.
  LayOut2D();
  Timer1.start();
}

void TFrameViviDaviViewsPage::LayOut2D() {
  // The left two thirds: the side view over the plan; the right third: the
  // end view as high as the side view, over the north point.
  const int w = ts2DView->width(), h = ts2DView->height();
  // For 900 x 601 pixels, left is 600 and upper 300; the plan takes the remaining 301 rows, so no
  // odd pixel is lost.
  const int left = int(std::lround(w * 2.0 / 3.0)), upper = h / 2;
  pbSideView->setGeometry(0, 0, left, upper);
  pbPlanView->setGeometry(0, upper, left, h - upper);
  pbEndView->setGeometry(left, 0, w - left, upper);
  // The largest square that fits the lower right cell, centred in it.
  const int side = std::min(w - left, h - upper);
  PanelNorthPoint->setGeometry(left + (w - left - side) / 2, upper + (h - upper - side) / 2, side, side);
}

void TFrameViviDaviViewsPage::RefreshDrawings() {
  // The layout comes first because the scales below depend on the sizes of the views.
  LayOut2D();
  if (p_Mark && p_Settings) {
    const TVeskRectF bounds[3] = {p_Mark->boundingRectPW(), p_Mark->boundingRectSW(), p_Mark->boundingRectEW()};
    TVeskPaintBoxView* views[3] = {pbPlanView, pbSideView, pbEndView};
    double scales[3];
    double smallest = 0;
    for (int i = 0; i < 3; ++i) {
      scales[i] = FittingScale(bounds[i], views[i]->size());
      // The first positive scale is taken as it is, and later ones only when smaller; zero scales
      // never count.
      if (scales[i] > 0 && (smallest <= 0 || scales[i] < smallest)) smallest = scales[i];
    }
    // With scales 0.02, 0.03 and 0.05 the ratios are 1, 1.5 and 2.5, which bring all three views
    // to 0.02. A view without a scale keeps ratio 1.
    for (int i = 0; i < 3; ++i) {
      // Each view enlarged by its own scale over the smallest: one scale.
      const double ratio = smallest > 0 && scales[i] > 0 ? scales[i] / smallest : 1.0;
      TVeskPaintBox& box = views[i]->box();
      box.SetBounds(0, 0, views[i]->width(), views[i]->height());
      if (i == kPlan) p_Mark->SetPaintBoxPW(box, p_Settings, ratio);
      if (i == kSide) p_Mark->SetPaintBoxSW(box, p_Settings, ratio);
      if (i == kEnd) p_Mark->SetPaintBoxEW(box, p_Settings, ratio);
      box.Rescale();
    }
  }
  // Outside the condition, so that the old drawing is also cleared when the building is taken
  // away.
  for (TVeskPaintBoxView* v : {pbPlanView, pbSideView, pbEndView}) v->update();
  RefreshOpenGLView();
}

void TFrameViviDaviViewsPage::Paint(TVeskPaintBoxView* view, int which) {
  TVeskPaintBox& box = view->box();
  // Clearing comes before the checks: without a drawable building the box ends up empty instead of
  // keeping the last picture.
  box.Clear(true);
  if (p_Mark && p_Settings && p_Mark->validToDraw()) {
    if (which == kPlan) p_Mark->DrawPlaneView(box, *p_Settings);
    if (which == kSide) p_Mark->DrawSideView(box, *p_Settings, wt_B);
    if (which == kEnd) p_Mark->DrawEndView(box, *p_Settings, wt_A);
  }
  box.UpdateScreen();
}

void TFrameViviDaviViewsPage::RefreshOpenGLView() {
  // A tab at the back is not visible, so the request for a fresh fit stays pending until the 3D
  // tab is shown and its timer fires.
  if (!p_Mark || !ts3DView->isVisible()) return;
  FrameOpenGLViewer->Refresh3DView(p_Initialize3DView);
  p_Initialize3DView = false;
}

void TFrameViviDaviViewsPage::RefreshBackgroundColour() {
  if (!p_Settings) return;
  const TColor colour = p_Settings->systemData.BackgroundColour;
  for (TVeskPaintBoxView* v : {pbPlanView, pbSideView, pbEndView}) {
    v->box().setColor(colour);
    v->update();
  }
  FrameOpenGLViewer->RefreshBackgroundColour();
}

void TFrameViviDaviViewsPage::ShowBackgroundCaption() {
  // The caption names what the next click does; without settings the background counts as hidden.
  const bool shown = p_Settings && p_Settings->systemData.ShowBackground;
  MenuItemShowBackground->setText(shown ? QStringLiteral("Hide Background") : QStringLiteral("Show Background"));
}

void TFrameViviDaviViewsPage::MenuItemShowClick() {
  if (!p_Settings) return;
  p_Settings->systemData.ShowBackground = !p_Settings->systemData.ShowBackground;
  ShowBackgroundCaption();
  // Two clicks within the second put the setting back and cause a single refresh, as the second
  // click restarts the wait.
  Timer2.start();
}

void TFrameViviDaviViewsPage::ShowNorthPoint() {
  const ViviDaviTerrainDataClass* terrain = p_Mark ? p_Mark->terraindData() : nullptr;
  // One value kept per direction is enough to make the orientation matter and show the panel.
  const bool single = terrain && terrain->useSingleTC() && terrain->useSingleTM() && terrain->useSingleSM();
  PanelNorthPoint->setVisible(terrain && !single);
  if (!terrain) return;
  const TVeskCommonDataModuleUnit* module = VeskCommonDataModule();
  const int index = int(terrain->wallOrientation());
  // An orientation without a picture in the list leaves the previous picture in place.
  if (module && index >= 0 && index < module->ilNorthPoint.count())
    imgNorthPoint->setPixmap(QPixmap::fromImage(module->ilNorthPoint.image(index)));
}

void TFrameViviDaviViewsPage::FlushTimers() {
  // Each timer is stopped before its work is done here, so the same work does not run again later.
  // The calls must match those of the timer's own handler.
  if (Timer1.isActive()) {
    Timer1.stop();
    RefreshDrawings();
  }
  if (Timer2.isActive()) {
    Timer2.stop();
    FrameOpenGLViewer->RefreshBackgroundColour();
    RefreshOpenGLView();
  }
}
