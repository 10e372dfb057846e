/*
 * Hands the viewer's drawing, bounds and name requests to a bracing model held by reference, which
 * must outlive the view, and draws with that model's system data.
 */
#include "BracingFramingView.h"

#include "VeskBracingModel.h"

BracingFramingView::BracingFramingView(VeskBracingModelClass& model)
    : VeskSelectableObjectClass(nullptr), p_Model(model) {}

void BracingFramingView::BuildOpenGL(IVeskOpenGL& gl, const TVeskDrawSettings&) {
  p_Model.BuildOpenGL(gl, p_Model.veskSystemData());
}

void BracingFramingView::ResetOpenGL() { p_Model.ResetOpenGL(); }

TVeskVolumeF BracingFramingView::boundingVolume() const { return p_Model.boundingVolume(); }

QString BracingFramingView::name() const { return p_Model.name(); }
