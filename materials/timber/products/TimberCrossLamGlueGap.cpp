#include "TimberCrossLamGlueGap.h"

#include <cmath>

#include "TimberCrossLamCode.h"
#include "VeskFace.h"
#include "VeskMaths.h"
#include "VeskOpenGLInterface.h"

VESK_CLASS_IMPL(TimberGlueGapClass, VeskSelectableElementClass)
VESK_CLASS_IMPL(TimberCrossLamLayerGlueGapClass, VeskSelectableElementClass)
VESK_CLASS_IMPL(TimberCrossLamGlueGapClass, VeskSelectableElementClass)

// ---------------------------------------------------------------------------
// One glue gap

bool TimberGlueGapClass::UpdateDrawingPoints() {
  const bool result = VeskSelectableElementClass::UpdateDrawingPoints();
  const double d = depth(), w = width();
  VeskFaceClass *f = CreateAndAddFace();
  f->setFaceMaterialType(fmt_GlueGap);
  for (const auto &[x, y] : {std::pair{0.0, 0.0}, {0.0, d}, {w, d}, {w, 0.0}, {0.0, 0.0}})
    f->CreateAndAddFacePoint(MakePoint3D(x, y, 0));
  return result;
}

// ---------------------------------------------------------------------------
// The glue gaps of one cross layer

TimberCrossLamLayerGlueGapClass::TimberCrossLamLayerGlueGapClass(VeskObjectClass *parent)
    : VeskSelectableElementClass(parent) {
  layerGlueGapData.recordSize = sizeof(layerGlueGapData);
}

void TimberCrossLamLayerGlueGapClass::setPanelLayer(TimberCrossLamCodeClass *panel,
                                                    TimberCrossLamCodeLayerClass *layer) {
  p_Panel = panel;
  p_Layer = layer;
  SetToRedraw();
}

int TimberCrossLamLayerGlueGapClass::LayerIndex() const {
  const TimberCrossLamCodeClass *p = panel();
  const TimberCrossLamCodeLayerClass *l = layer();
  if (!p || !l) return 0;
  for (int i = 1; i <= p->numberOfLayers(); ++i)
    if (p->GetLayer(i) == l) return i;
  return 0;
}

double TimberCrossLamLayerGlueGapClass::LayerCentreHeight() const {
  const int index = LayerIndex();
  if (index == 0) return 0;
  const TimberCrossLamCodeClass *p = panel();
  double above = 0;
  for (int i = 1; i <= index; ++i) above += p->GetLayer(i)->layerDepth();
  return p->actualDepth() / 2 - above + layer()->layerDepth() / 2;
}

std::vector<double> TimberCrossLamLayerGlueGapClass::JointPositions() const {
  std::vector<double> positions;
  const TimberCrossLamCodeLayerClass *l = LayerIndex() ? layer() : nullptr;
  if (!l || l->laminateLongways()) return positions;
  const double lamella = l->laminateHorizontally() ? l->actualWidth() : l->actualDepth();
  // A layer without a lamella width has no joints (and would never end).
  if (!(lamella > 0)) return positions;
  const double gap = panel()->glueGap();
  for (double f = lamella; length() - gap >= f; f += lamella) positions.push_back(f);
  return positions;
}

bool TimberCrossLamLayerGlueGapClass::UpdateDrawingPoints() {
  const bool result = VeskSelectableElementClass::UpdateDrawingPoints();
  if (LayerIndex() == 0) return result;
  const TimberCrossLamCodeClass *p = panel();
  if (!p_GlueGap) p_GlueGap = std::make_unique<TimberGlueGapClass>(this);
  const double e = std::nearbyint(p->glueGap() / 2);
  const double drawWidth = p->drawWidth();
  const double across = !p->drawSinglePanel() && drawWidth > 0 ? drawWidth : width();
  p_GlueGap->setDepth(2 * e + layer()->layerDepth());
  p_GlueGap->setWidth(across + 2 * e);
  p_GlueGap->setLength(p->glueGap());
  // Redraws the glue gap without calling for this drawing again.
  setModifySelf(false);
  p_GlueGap->SetToRedraw();
  setModifySelf(true);
  return result;
}

void TimberCrossLamLayerGlueGapClass::BuildOpenGL(IVeskOpenGL &gl, const TVeskDrawSettings &settings) {
  RecalculateDrawingData();
  if (!p_GlueGap) return;
  const double y = LayerCentreHeight();
  for (const double f : JointPositions()) {
    gl.PushMatrix();
    gl.Translate((f + offsetX()) * 0.001, y * 0.001, 0);
    p_GlueGap->BuildOpenGL(gl, settings);
    gl.PopMatrix();
  }
}

void TimberCrossLamLayerGlueGapClass::SetToRedraw() {
  if (!modifySelf()) return;
  VeskSelectableElementClass::SetToRedraw();
  if (!p_GlueGap) return;
  setModifySelf(false);
  p_GlueGap->SetToRedraw();
  setModifySelf(true);
}

void TimberCrossLamLayerGlueGapClass::ResetOpenGL() {
  VeskSelectableElementClass::ResetOpenGL();
  if (p_GlueGap) p_GlueGap->ResetOpenGL();
}

void TimberCrossLamLayerGlueGapClass::SaveIt(VeskMemoryStream &stream) {
  VeskSelectableElementClass::SaveIt(stream);
  WriteSaveRecord(stream, layerGlueGapData);
}

void TimberCrossLamLayerGlueGapClass::RestoreIt(VeskObjectClass *parent, VeskMemoryStream &stream) {
  VeskSelectableElementClass::RestoreIt(parent, stream);
  ReadSaveRecord(stream, layerGlueGapData, "TimberCrossLamLayerGlueGapClass");
}

// ---------------------------------------------------------------------------
// All the glue gaps of a panel

TimberCrossLamGlueGapClass::TimberCrossLamGlueGapClass(VeskObjectClass *parent) : VeskSelectableElementClass(parent) {
  glueGapData.recordSize = sizeof(glueGapData);
}

void TimberCrossLamGlueGapClass::setPanel(TimberCrossLamCodeClass *panel) {
  p_Panel = panel;
  SetToRedraw();
}

bool TimberCrossLamGlueGapClass::UpdateDrawingPoints() {
  const bool result = VeskSelectableElementClass::UpdateDrawingPoints();
  p_LayerGlueGaps.Clear();
  TimberCrossLamCodeClass *p = panel();
  if (!p) return result;
  for (int i = 1; i <= p->numberOfLayers(); ++i) {
    TimberCrossLamCodeLayerClass *l = p->GetLayer(i);
    if (l->laminateLongways()) continue;
    auto *gap = p_LayerGlueGaps.Add(std::make_unique<TimberCrossLamLayerGlueGapClass>(this));
    gap->setPanelLayer(p, l);
    gap->setDepth(depth());
    gap->setWidth(width());
    gap->setLength(length());
    // The 3D model places the panel; its layers' gaps go with it.
    gap->setOffsetX(offsetX());
  }
  setModifySelf(true);
  return result;
}

void TimberCrossLamGlueGapClass::BuildOpenGL(IVeskOpenGL &gl, const TVeskDrawSettings &settings) {
  RecalculateDrawingData();
  for (const auto &gap : p_LayerGlueGaps) gap->BuildOpenGL(gl, settings);
}

void TimberCrossLamGlueGapClass::SetToRedraw() {
  if (!modifySelf()) return;
  VeskSelectableElementClass::SetToRedraw();
  setModifySelf(false);
  for (const auto &gap : p_LayerGlueGaps) gap->SetToRedraw();
  setModifySelf(true);
}

void TimberCrossLamGlueGapClass::ResetOpenGL() {
  VeskSelectableElementClass::ResetOpenGL();
  for (const auto &gap : p_LayerGlueGaps) gap->ResetOpenGL();
}

void TimberCrossLamGlueGapClass::SaveIt(VeskMemoryStream &stream) {
  VeskSelectableElementClass::SaveIt(stream);
  WriteSaveRecord(stream, glueGapData);
}

void TimberCrossLamGlueGapClass::RestoreIt(VeskObjectClass *parent, VeskMemoryStream &stream) {
  VeskSelectableElementClass::RestoreIt(parent, stream);
  ReadSaveRecord(stream, glueGapData, "TimberCrossLamGlueGapClass");
}
