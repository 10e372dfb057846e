#pragma once
// An OpenGL 2.1 context drawing into an offscreen frame buffer, for tests
// that render a 3D view with Mesa (they need an X display: xvfb-run).
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QString>
#include <QSurfaceFormat>
#include <memory>

#include "VeskOpenGL.h"

namespace offscreen_gl {

class OffscreenGLTarget {
 public:
  ~OffscreenGLTarget() { Close(); }

  // Empty when the frame buffer is bound and current; else why it cannot be.
  QString Open(int size) {
    QSurfaceFormat format;
    format.setVersion(2, 1);
    format.setProfile(QSurfaceFormat::CompatibilityProfile);
    format.setDepthBufferSize(24);
    context = std::make_unique<QOpenGLContext>();
    context->setFormat(format);
    if (!context->create()) return QStringLiteral("no OpenGL context can be made (no display?)");
    surface = std::make_unique<QOffscreenSurface>();
    surface->setFormat(context->format());
    surface->create();
    if (!context->makeCurrent(surface.get())) return QStringLiteral("the OpenGL context cannot be made current");
    if (!TVeskOpenGL::CurrentFunctions()) return QStringLiteral("no OpenGL 2.1 compatibility functions");
    fbo = std::make_unique<QOpenGLFramebufferObject>(size, size, QOpenGLFramebufferObject::Depth);
    fbo->bind();
    return QString();
  }

  void Close() {
    if (fbo) fbo->release();
    fbo.reset();
    if (context) context->doneCurrent();
    surface.reset();
    context.reset();
  }

  std::unique_ptr<QOpenGLContext> context;
  std::unique_ptr<QOffscreenSurface> surface;
  std::unique_ptr<QOpenGLFramebufferObject> fbo;
};

}  // namespace offscreen_gl
