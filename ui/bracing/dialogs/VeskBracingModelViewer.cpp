/*
 * Hosts an OpenGL frame in a window of its own and remembers the window's place in the bracing
 * settings. The setters pass the model and settings on to the frame; showEvent then places the
 * window, chooses the frame's modes and draws through RefreshDrawings. The settings have to be set
 * before the first show, because the stored place is read there. Closing writes the place back and
 * then calls the owner.
 */
#include "VeskBracingModelViewer.h"

#include <QCloseEvent>
#include <QShowEvent>
#include <QVBoxLayout>

#include "VeskBracingModel.h"
#include "VeskBracingSystemData.h"
#include "VeskOpenGLViewer.h"
#include "VeskSystemData.h"
#include "VeskWindowPlacement.h"
#include "VeskWindowState.h"

namespace {
// Null when there are no settings or no bracing part in them; the window then opens at its default
// size and saves nothing.
VeskLastScreenPositionClass* PositionOf(const VeskSystemDataClass* s) {
  return s && s->bracingSystemData() ? s->bracingSystemData()->viewModelPosition() : nullptr;
}
}  // namespace

TFormVeskBracingModelViewer::TFormVeskBracingModelViewer(QWidget* owner) : QWidget(owner, Qt::Window) {
  setObjectName(QStringLiteral("FormVeskBracingModelViewer"));
  setWindowTitle(QStringLiteral("Model viewer"));
  auto* v = new QVBoxLayout(this);
  v->setContentsMargins(0, 0, 0, 0);
  FrameOpenGLViewer = new TFrameVeskOpenGLViewer(this);
  FrameOpenGLViewer->setObjectName(QStringLiteral("FrameOpenGLViewer"));
  FrameOpenGLViewer->setCameraMoveType(mSpin);
  v->addWidget(FrameOpenGLViewer);
  resize(500, 500);
}

TFormVeskBracingModelViewer::~TFormVeskBracingModelViewer() = default;

void TFormVeskBracingModelViewer::setVeskBracingModel(VeskBracingModelClass* model) {
  p_Model = model;
  FrameOpenGLViewer->setDrawingObject(model);
}

void TFormVeskBracingModelViewer::setVeskSystemData(VeskSystemDataClass* settings) {
  p_Settings = settings;
  FrameOpenGLViewer->setVeskSystemData(settings);
}

void TFormVeskBracingModelViewer::RefreshDrawings() {
  FrameOpenGLViewer->setDrawingObject(p_Model);
  FrameOpenGLViewer->DoOnShow();
  if (p_Model) p_Model->ResetOpenGL();
  // True goes to the frame once in the window's life. Later calls pass false, also after another
  // model has been set.
  FrameOpenGLViewer->Refresh3DView(p_FirstDisplay);
  p_FirstDisplay = false;
}

void TFormVeskBracingModelViewer::SaveFormProperties() {
  VeskLastScreenPositionClass* p = PositionOf(p_Settings);
  if (!p) return;
  // geometry() leaves out the window frame, as setGeometry() does on opening, so the window does
  // not creep by its border each time.
  const QRect r = geometry();
  p->setFormLeft(r.left());
  p->setFormTop(r.top());
  p->setFormWidth(r.width());
  p->setFormHeight(r.height());
}

void TFormVeskBracingModelViewer::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // A spontaneous event comes from the window system, such as on restoring a minimised window;
  // placing again would undo the user's move.
  if (event->spontaneous()) return;
  // Where the user left it; the first time beside its owner's screen centre,
  // large enough to see the model (the record's default is 324 x 200).
  const QRect work = VeskWorkAreaFor(parentWidget());
  if (const VeskLastScreenPositionClass* p = PositionOf(p_Settings); p && !VeskNeverPlaced(*p) && p->formWidth() > 0 &&
                                                                     p->formHeight() > 0)
    setGeometry(VeskFitIntoWorkArea(QRect(p->formLeft(), p->formTop(), p->formWidth(), p->formHeight()), work));
  else
    setGeometry(VeskOpeningRect(work, kVeskLeastOpeningSize));
  FrameOpenGLViewer->setListedOpenGLModes(OpenGLModeTypes(OpenGLModeBit(mt_Select) | OpenGLModeBit(mt_Spin) | OpenGLModeBit(mt_InOut) |
                                                          OpenGLModeBit(mt_Reset) | OpenGLModeBit(mt_SelectWindow)));
  RefreshDrawings();
}

void TFormVeskBracingModelViewer::closeEvent(QCloseEvent* event) {
  SaveFormProperties();
  QWidget::closeEvent(event);
  // Called last, with the place already saved, and no member is used after it.
  if (onFormClose) onFormClose(this);
}
