/*
 * Shows one drawing object in an OpenGL view that fills the frame, with a toolbar, an orientation
 * cross, a model switch, a selection rectangle and a picture button laid over it. Setters and
 * handlers change the camera, the settings or the object and ask for a repaint; the view then
 * calls back into oglMainMakeModel, where the object draws itself and the cross takes over the
 * camera. Setting an object does not move the camera: Refresh3DView does that, unless SetEyePoint
 * has just copied another view's position. Saving a picture hides the panels, renders at once and
 * writes through the common data module.
 */
#include "VeskOpenGLViewer.h"

#include <QApplication>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QMenu>
#include <QRadioButton>
#include <QResizeEvent>
#include <QSignalBlocker>
#include <QStyle>
#include <QToolButton>

#include <algorithm>
#include <cmath>

#include "VeskCommonBaseModel.h"
#include "VeskCommonDataModule.h"
#include "VeskMessageDialogs.h"
#include "VeskOpenGLWidget.h"
#include "VeskOrientationOpenGL.h"
#include "VeskPaintBox.h"
#include "VeskSelectableObject.h"
#include "VeskSelectionBevel.h"
#include "VeskSystemData.h"

namespace {

// The toolbar steers the frame's view through this.
class ViewerToolBarView : public IVeskOpenGLToolBarView {
 public:
  // Keeps a reference to the view, so the toolbar must let go of this adapter before the view is
  // deleted.
  explicit ViewerToolBarView(TVeskOpenGLWidget& widget) : p_Widget(widget) {}
  void setCameraMoveMode(VeskToolBarMoveMode mode) override {
    switch (mode) {
      case VeskToolBarMoveMode::None: p_Widget.view().Camera().setMoveMode(mNone); break;
      case VeskToolBarMoveMode::Spin: p_Widget.view().Camera().setMoveMode(mSpin); break;
      case VeskToolBarMoveMode::InOut: p_Widget.view().Camera().setMoveMode(mInOut); break;
    }
  }
  double cameraDistance() const override { return p_Widget.view().Camera().Distance(); }
  void setCameraDistance(double distance) override { p_Widget.view().Camera().setDistance(distance); }
  void RepaintView() override { p_Widget.update(); }

 private:
  TVeskOpenGLWidget& p_Widget;
};

// The space diagonal of a bounding volume: 3 wide, 4 high and 12 deep gives sqrt(9 + 16 + 144) =
// 13. Each difference is taken in double, and squaring makes the direction of an axis irrelevant.
double Diagonal(const TVeskVolumeF& vol) {
  const double dx = double(vol.Right) - vol.Left;
  const double dy = double(vol.Top) - vol.Bottom;
  const double dz = double(vol.Front) - vol.Back;
  return std::sqrt(dx * dx + dy * dy + dz * dz);
}

// Changes the window role alone in a copy of the widget's palette. Without the automatic fill a
// plain child widget would not paint that colour.
void SetPanelBackground(QWidget* widget, const QColor& colour) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::Window, colour);
  widget->setPalette(palette);
  widget->setAutoFillBackground(true);
}

}  // namespace

TFrameVeskOpenGLViewer::TFrameVeskOpenGLViewer(QWidget* owner) : QFrame(owner) {
  resize(486, 449);

  // Where a GL widget cannot be shown (the offscreen test platform) any GL
  // child turns the whole window's painting to a GL flush that crashes: the
  // view is kept, working but out of the window.
  p_OglMain = new TVeskOpenGLWidget(VeskOpenGLContextsAvailable() ? this : nullptr);
  p_OglMain->setObjectName(QStringLiteral("oglMain"));
  TVeskOpenGL& gl = p_OglMain->view();
  gl.setBackgroundColour(0);  // black until the settings apply
  gl.setDrawSolid(true);
  gl.setSelectObjects(true);
  // The object draws itself in the model event; the view's own picture
  // lists, numbered from 1, would call some object's display list again.
  gl.setNumberOfLists(0);
  GLCameraClass& camera = gl.Camera();
  camera.setMoveMode(mNone);
  camera.Projection = pPerspective;
  camera.setViewAngle(30.0);
  camera.MinViewDistance = 0.1;
  camera.MaxViewDistance = 1000.0;
  camera.TimerInterval = 10;
  camera.FlyingSpeed = 0.1;
  gl.OnMakeModel = [this](int mode, int& listStart, int& numberOfLists) {
    oglMainMakeModel(mode, listStart, numberOfLists);
  };
  p_OglMain->OnDblClick = [this] { oglMainDblClick(); };

  // The bevel, the cross and the picture button are children of the view, not of the frame: they
  // move with it, stay out of the window when it does, and are deleted with it.
  p_CbvSelectWindow = new TVeskSelectionBevel(p_OglMain);
  p_CbvSelectWindow->setObjectName(QStringLiteral("cbvSelectWindow"));
  p_CbvSelectWindow->hide();

  p_FrameOrientation = new TFrameVeskOrientationOpenGL(p_OglMain);
  p_FrameOrientation->setObjectName(QStringLiteral("FrameOrientationOpenGLControl"));
  p_FrameOrientation->resize(75, 75);
  // The cross is repainted with the main view.
  gl.Buddy = &p_FrameOrientation->GL3DOrientation();

  p_PanelSavePicture = new QWidget(p_OglMain);
  p_PanelSavePicture->setObjectName(QStringLiteral("PanelSavePicture"));
  auto* pictureLayout = new QHBoxLayout(p_PanelSavePicture);
  pictureLayout->setContentsMargins(0, 0, 0, 0);
  p_BtnPicture = new QToolButton(p_PanelSavePicture);
  p_BtnPicture->setObjectName(QStringLiteral("btnPicture"));
  p_BtnPicture->setToolTip(QStringLiteral("Save Picture..."));
  p_BtnPicture->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
  p_BtnPicture->setAutoRaise(true);
  p_BtnPicture->setFixedSize(24, 24);
  pictureLayout->addWidget(p_BtnPicture);
  p_PanelSavePicture->resize(24, 24);
  connect(p_BtnPicture, &QToolButton::clicked, this, &TFrameVeskOpenGLViewer::btnPictureClick);

  p_FrameToolBar = new TFrameVeskOpenGLToolBar(this);
  p_FrameToolBar->setObjectName(QStringLiteral("FrameOpenGLToolBar"));
  // The frame owns the adapter and the toolbar gets only a bare pointer to it, which the
  // destructor takes back.
  p_ToolBarView = std::make_unique<ViewerToolBarView>(*p_OglMain);
  p_FrameToolBar->setOpenGLControl(p_ToolBarView.get());
  // After the toolbar's own handlers, which were connected first.
  for (QAction* action : {p_FrameToolBar->ActionSelect, p_FrameToolBar->ActionRotate, p_FrameToolBar->ActionInOut})
    connect(action, &QAction::triggered, this, &TFrameVeskOpenGLViewer::ChangeOpenGLMainMode);
  connect(p_FrameToolBar->ActionReset, &QAction::triggered, this, &TFrameVeskOpenGLViewer::ResetOpenGLMainMode);
  connect(p_FrameToolBar->ActionSelectWindow, &QAction::triggered, this,
          &TFrameVeskOpenGLViewer::SelectOpenGLMainWindow);

  p_PanelModel = new QWidget(this);
  p_PanelModel->setObjectName(QStringLiteral("PanelModel"));
  auto* modelLayout = new QHBoxLayout(p_PanelModel);
  modelLayout->setContentsMargins(4, 2, 4, 2);
  p_RbSolidModel = new QRadioButton(QStringLiteral("Solid Model"), p_PanelModel);
  p_RbSolidModel->setObjectName(QStringLiteral("rbSolidModel"));
  // Checked before the signal is connected, so building the frame does not write to the settings.
  p_RbSolidModel->setChecked(true);
  p_RbOutlineModel = new QRadioButton(QStringLiteral("Outline Model"), p_PanelModel);
  p_RbOutlineModel->setObjectName(QStringLiteral("rbOutlineModel"));
  modelLayout->addWidget(p_RbSolidModel);
  modelLayout->addWidget(p_RbOutlineModel);
  p_PanelModel->adjustSize();
  // One connection is enough: the two buttons exclude each other, so choosing either one toggles
  // the solid button.
  connect(p_RbSolidModel, &QRadioButton::toggled, this, [this] { rbSolidModelClick(); });

  // The view covers the whole frame, so its siblings, the bar and the model switch, have to lie
  // above it to be seen.
  p_FrameToolBar->raise();
  p_PanelModel->raise();
  p_CbvSelectWindow->setEnabled(false);
  p_CbvSelectWindow->setAttribute(Qt::WA_TransparentForMouseEvents, true);
  UpdateActions();
  // The resize at the top came before the children existed, and a hidden widget gets its resize
  // event only when shown; this lays them out for the starting size.
  FrameResize();
}

TFrameVeskOpenGLViewer::~TFrameVeskOpenGLViewer() {
  // The children outlive this body; none may reach back into the frame.
  TVeskOpenGL& gl = p_OglMain->view();
  gl.OnMakeModel = nullptr;
  gl.Buddy = nullptr;
  p_OglMain->OnDblClick = nullptr;
  // The adapter is a member and dies before the base class deletes the toolbar, which would
  // otherwise keep a dangling pointer.
  p_FrameToolBar->setOpenGLControl(nullptr);
  // A view kept out of the window has no parent to delete it. It goes last, since the lines above
  // still work on it and on what it holds.
  if (!p_OglMain->parent()) delete p_OglMain;
}

// ---- properties ----

TVeskOpenGL& TFrameVeskOpenGLViewer::openGLControl() { return p_OglMain->view(); }

// The object is only pointed to and is not deleted by the frame. The actions are brought up to
// date here because whether they are enabled depends on it.
void TFrameVeskOpenGLViewer::setDrawingObject(VeskObjectClass* value) {
  p_DrawingObject = value;
  UpdateActions();
  p_OglMain->update();
}

// The settings are stored first because RefreshBackgroundColour reads them from the member.
void TFrameVeskOpenGLViewer::setVeskSystemData(VeskSystemDataClass* value) {
  p_VeskSystemData = value;
  p_FrameOrientation->setVeskSystemData(value);
  RefreshBackgroundColour();
}

MoveModeType TFrameVeskOpenGLViewer::cameraMoveType() const { return p_OglMain->view().Camera().MoveMode(); }

void TFrameVeskOpenGLViewer::setCameraMoveType(MoveModeType value) { p_OglMain->view().Camera().setMoveMode(value); }

void TFrameVeskOpenGLViewer::setListedOpenGLModes(OpenGLModeTypes modes) {
  p_FrameToolBar->setListedOpenGLModes(modes);
  // The bar's width changed; the model switch sits beside it.
  FrameResize();
}

void TFrameVeskOpenGLViewer::UpdateActions() {
  const bool drawable = Drawable();
  for (QAction* action : {p_FrameToolBar->ActionSelect, p_FrameToolBar->ActionRotate, p_FrameToolBar->ActionInOut,
                          p_FrameToolBar->ActionReset, p_FrameToolBar->ActionSelectWindow})
    action->setEnabled(drawable);
  // Only a module model can move to its selection; none is shown here.
  p_FrameToolBar->ActionTranslate->setEnabled(false);
}

// ---- operations ----

void TFrameVeskOpenGLViewer::DoOnShow() {
  p_FrameToolBar->DoOnShow();
  RefreshBackgroundColour();
  p_PanelModel->setVisible(p_OutlineModel);
  p_RbSolidModel->setVisible(p_OutlineModel);
  p_RbOutlineModel->setVisible(p_OutlineModel);
  const bool solid = p_VeskSystemData ? p_VeskSystemData->systemData.DrawSolid : true;
  // Both signals are blocked while the stored choice is shown; otherwise the toggle would run
  // rbSolidModelClick, which writes the settings and repaints. Blocking the outline button alone
  // would not do, as checking it unchecks the solid one.
  const QSignalBlocker blockSolid(p_RbSolidModel);
  const QSignalBlocker blockOutline(p_RbOutlineModel);
  p_RbSolidModel->setChecked(solid);
  p_RbOutlineModel->setChecked(!solid);
}

QColor TFrameVeskOpenGLViewer::ViewBackground() const {
  return TColorToQColor(p_OglMain->view().BackgroundColour());
}

// The view's colour is set first and then read back through ViewBackground, so the panels match
// what the view holds. With ShowBackground off the application's window colour is used. Without
// settings nothing changes, and the black from the constructor stays.
void TFrameVeskOpenGLViewer::RefreshBackgroundColour() {
  if (!p_VeskSystemData) return;
  TVeskOpenGL& gl = p_OglMain->view();
  const VeskSystemDataSaveDataType& data = p_VeskSystemData->systemData;
  gl.setBackgroundColour(data.ShowBackground ? data.BackgroundColour : QColorToTColor(QApplication::palette().color(QPalette::Window)));
  const QColor background = ViewBackground();
  p_FrameOrientation->setBackgroundColour(gl.BackgroundColour());
  SetPanelBackground(p_FrameToolBar, background);
  SetPanelBackground(this, background);
  SetPanelBackground(p_PanelModel, background);
  p_OglMain->update();
}

// Initialize chooses between a fresh fit and an update of the present viewing position. A position
// from SetEyePoint is honoured once: the flag is cleared here, initialize is ignored for this
// call, and the next refresh frames the object again.
void TFrameVeskOpenGLViewer::Refresh3DView(bool initialize) {
  TVeskOpenGL& gl = p_OglMain->view();
  if (p_EyePointSet || !p_DrawingObject) {
    p_EyePointSet = false;
  } else {
    if (initialize)
      FitViewToObject();
    else
      UpdateViewToObject();
    p_OglMain->update();
  }
  if (!p_DrawingObject) gl.setEnabled(true);
  // Repainted without an object too, so that the model event can clear the old picture.
  p_OglMain->update();
}

// To be called before Refresh3DView, which would otherwise replace the copied position. When
// nothing can be drawn the flag stays as it was.
void TFrameVeskOpenGLViewer::SetEyePoint(const TVeskOpenGL& otherView) {
  if (!Drawable()) return;
  p_OglMain->view().UpdateViewingPositionToIdentical(otherView, p_DrawingObject->boundingVolume());
  p_EyePointSet = true;
}

void TFrameVeskOpenGLViewer::DoOnFontChanged() {
  p_OglMain->view().ClearFontLists();
  p_OglMain->update();
}

void TFrameVeskOpenGLViewer::SetOpenGLPopUpMenu(QMenu* menu) {
  if (!p_PopupMenu) {
    p_OglMain->setContextMenuPolicy(Qt::CustomContextMenu);
    // The menu is looked up at each request, so one put in place of another is used without a new
    // connection.
    connect(p_OglMain, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
      if (p_PopupMenu) p_PopupMenu->popup(p_OglMain->mapToGlobal(at));
    });
  }
  p_PopupMenu = menu;
}

void TFrameVeskOpenGLViewer::ResetOpenGLMainMode() { FitViewToObject(); }

void TFrameVeskOpenGLViewer::SelectOpenGLMainWindow() {
  // Tests the bevel's own hidden flag rather than isVisible, which stays false while a parent is
  // not shown and would keep the bevel from being switched off again.
  p_CbvSelectWindow->setVisible(p_CbvSelectWindow->isHidden());
}

// Relies on the toolbar's handler having set the camera's mode already. With mNone the mouse works
// on the bevel; in the other modes it passes through to the view.
void TFrameVeskOpenGLViewer::ChangeOpenGLMainMode() {
  const bool enabled = cameraMoveType() == mNone;
  p_CbvSelectWindow->setEnabled(enabled);
  // A disabled bevel would swallow the drags that turn the camera.
  p_CbvSelectWindow->setAttribute(Qt::WA_TransparentForMouseEvents, !enabled);
}

void TFrameVeskOpenGLViewer::FitViewToObject() {
  if (!Drawable()) return;
  const TVeskVolumeF vol = p_DrawingObject->boundingVolume();
  p_OglMain->view().SetViewingPositionForVolume(vol);
  p_Diagonal = Diagonal(vol);
  p_OglMain->update();
}

void TFrameVeskOpenGLViewer::UpdateViewToObject() {
  if (!Drawable()) return;
  const TVeskVolumeF vol = p_DrawingObject->boundingVolume();
  p_OglMain->view().UpdateViewingPositionForVolume(vol, Diagonal(vol));
}

// ---- picture ----

void TFrameVeskOpenGLViewer::btnPictureClick() {
  if (!p_DrawingObject) return;
  TVeskCommonDataModuleUnit* module = VeskCommonDataModule();
  if (!module) return;
  QFileDialog* dialog = module->dlgSaveImageEn();
  const QStringList filters = VeskImageSaveFilters();
  // The dialog comes from the common data module and is not made here, so the filters, folder and
  // name are set afresh each time. An object named B12 is proposed as B12.JPEG.
  dialog->setNameFilters(filters);
  dialog->selectNameFilter(filters.at(2));  // JPEG
  if (p_VeskSystemData) dialog->setDirectory(p_VeskSystemData->lastDataPath());
  dialog->selectFile(p_DrawingObject->name() + QStringLiteral(".JPEG"));
  if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty()) return;
  const QString fileName = dialog->selectedFiles().constFirst();
  if (!SavePictureToFile(fileName))
    ShowMessageNoDimmer(QStringLiteral("The picture could not be saved to \"%1\".").arg(fileName));
}

void TFrameVeskOpenGLViewer::ShowToolPanels() {
  p_FrameOrientation->show();
  p_FrameToolBar->show();
  p_PanelSavePicture->show();
  p_PanelModel->setVisible(p_OutlineModel);
  p_RbSolidModel->setVisible(p_OutlineModel);
  p_RbOutlineModel->setVisible(p_OutlineModel);
}

bool TFrameVeskOpenGLViewer::SavePictureToFile(const QString& fileName) {
  if (!p_DrawingObject) return false;
  TVeskCommonDataModuleUnit* module = VeskCommonDataModule();
  if (!module) return false;
  TVeskOpenGL& gl = p_OglMain->view();
  if (!p_CbvSelectWindow->isHidden()) {
    // The bevel's rectangle in the view's framebuffer pixels.
    const QRect bevel = p_CbvSelectWindow->geometry();
    const double ratio = p_OglMain->devicePixelRatioF();
    gl.SelectionBevel = [bevel, ratio] {
      return QRect(int(std::lround(bevel.x() * ratio)), int(std::lround(bevel.y() * ratio)),
                   int(std::lround(bevel.width() * ratio)), int(std::lround(bevel.height() * ratio)));
    };
  }
  // The panels come back and the selection goes, whatever happens below.
  struct Restore {
    TFrameVeskOpenGLViewer* frame;
    ~Restore() {
      frame->ShowToolPanels();
      frame->p_OglMain->view().SelectionBevel = nullptr;
      frame->p_OglMain->update();
    }
  } restore{this};
  p_FrameOrientation->hide();
  p_FrameToolBar->hide();
  p_PanelSavePicture->hide();
  p_PanelModel->hide();
  p_RbSolidModel->hide();
  p_RbOutlineModel->hide();
  p_CbvSelectWindow->hide();
  // Rendered here and now: update() would only queue a painting, and the dump would come before
  // it.
  p_OglMain->RenderNow();
  // A reference to the module's own image, so the dump fills the very bitmap that SaveToFile
  // writes.
  QImage& bitmap = module->ImageEnIO.bitmap();
  if (!gl.DumpToBitmap(bitmap)) return false;
  return module->ImageEnIO.SaveToFile(fileName);
}

// ---- events ----

void TFrameVeskOpenGLViewer::oglMainMakeModel(int, int&, int&) {
  TVeskOpenGL& gl = p_OglMain->view();
  if (!Drawable()) {
    p_FrameOrientation->setReset(true);
    gl.Reset();
    return;
  }
  // A module model (the bracing plan) is no selectable object: it draws
  // its items itself with the settings.
  if (auto* object = dynamic_cast<VeskSelectableObjectClass*>(p_DrawingObject))
    object->BuildOpenGL(gl, VeskDrawSettingsFrom(p_VeskSystemData));
  else if (auto* model = dynamic_cast<VeskCommonBaseModelClass*>(p_DrawingObject))
    model->BuildOpenGL(gl, p_VeskSystemData);
  p_FrameOrientation->setReset(false);
  // Done after each drawing, so the cross turns with the camera of the main view.
  p_FrameOrientation->UpdateCameraParameters(gl);
}

void TFrameVeskOpenGLViewer::oglMainDblClick() {
  if (!p_VeskSystemData || !onDblClickPicture) return;
  if (p_VeskSystemData->applicationName().compare(QStringLiteral("VESKcomp"), Qt::CaseInsensitive) != 0) return;
  onDblClickPicture(this);
}

// Writes the choice into the shared settings, which the next model event hands to the object.
void TFrameVeskOpenGLViewer::rbSolidModelClick() {
  if (p_VeskSystemData) p_VeskSystemData->systemData.DrawSolid = p_RbSolidModel->isChecked();
  p_OglMain->update();
}

void TFrameVeskOpenGLViewer::resizeEvent(QResizeEvent* event) {
  QFrame::resizeEvent(event);
  FrameResize();
}

void TFrameVeskOpenGLViewer::FrameResize() {
  p_OglMain->setGeometry(rect());
  const int w = p_OglMain->width();
  const int h = p_OglMain->height();
  p_PanelSavePicture->move(w - p_BtnPicture->width() - 5, 4);
  // The bevel keeps a margin of two tenths of the shorter side all round. At 486 by 449, m is
  // min(48, 44) = 44, which puts it at 88, 88 with a size of 310 by 273.
  const int m = std::min(w / 10, h / 10);
  p_CbvSelectWindow->setGeometry(2 * m, 2 * m, w - 4 * m, h - 4 * m);
  // The cross sits in the bottom left corner, at 449 - 75 = 374 for the starting height; in a
  // frame lower than the cross it stays at the top edge.
  p_FrameOrientation->move(0, std::max(h - p_FrameOrientation->height(), 0));
  p_FrameToolBar->move(0, 0);
  // Beside the bar while it clears the picture button, else under the bar.
  const int besideBar = p_FrameToolBar->width() + 4;
  // At a width of 486 the picture button starts at 486 - 24 - 5 = 457, so the switch stays beside
  // the bar while its right edge is at most 453.
  if (besideBar + p_PanelModel->width() <= p_PanelSavePicture->x() - 4)
    p_PanelModel->move(besideBar, 0);
  else
    p_PanelModel->move(0, p_FrameToolBar->height());
}
