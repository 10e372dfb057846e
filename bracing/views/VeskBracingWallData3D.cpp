// A wall in the 3D view, built in its own frame (origin at node J, x along
// the wall towards node I), and its extent in metres.
#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "BracingItemViews.h"
#include "VeskBracingCommonWallData.h"
#include "VeskBracingModel.h"
#include "VeskBracingSystemData.h"
#include "VeskBracingWallData.h"
#include "VeskBracingWallEdge.h"
#include "VeskDraftCommonSpan.h"
#include "VeskDraftSpan.h"
#include "VeskOpenGLInterface.h"
#include "VeskSystemData.h"
#include "VeskWallDefinition.h"
#include "VeskWallPoint.h"

// ---- a wire-frame line ----

void VeskBracingWallSolidLineClass::BuildOpenGL(IVeskOpenGL& gl, const TVeskDrawSettings& settings) {
  // The name goes in before the geometry, so the line is drawn under its own name and not the one
  // loaded before it.
  gl.LoadName(displayListName());
  VeskSolidLineClass::BuildOpenGL(gl, settings);
}

// ---- a leaf ----

void VeskBracingCommonWallDataClass::BuildOpenGL(IVeskOpenGL& gl, const VeskSystemDataClass* systemData) {
  const VeskBracingSystemDataSaveDataType& flags = BracingSettingsOf(systemData);
  const TVeskDrawSettings settings = VeskDrawSettingsFrom(systemData);
  // LeafColor, reached through GetFaceColor during the base build, reads p_BuildSettings. The
  // former value is kept and put back at the end, so the leaf does not hold on to this build's
  // system data.
  const VeskBracingSystemDataClass* kept = p_BuildSettings;
  p_BuildSettings = systemData ? systemData->bracingSystemData() : nullptr;
  VeskBracingWallDataClass* w = wall();
  // Has to come before the base build: UpdateDrawingPoints makes either a solid face or wire-frame
  // lines by this flag, and a changed value marks the leaf for redrawing.
  setShowSolidWall(flags.ShowSolidWall3D);
  const bool solid = showSolidWall();
  if (solid && w) setDrawTransparent(w->transparent());
  // The texture is the outer face's picture only.
  const bool textured = solid && flags.ShowTexture3D && leafFace() == wpt_FrontOut;
  if (textured) {
    // Without a wall, a definition or a readable picture the leaf is built in its plain colour;
    // the same happens when the binding fails.
    const QImage picture = w && w->wallDefinition() ? LoadTexturePicture(w->wallDefinition()->textureImage()) : QImage();
    if (!picture.isNull() && gl.BindTexture2D(picture)) {
      gl.SetTexturing(true);
      setDrawTexture(true);
    }
  }
  VeskSelectableObjectClass::BuildOpenGL(gl, settings);
  // Switched off before the lines and panels are built, so that they do not take the leaf's
  // picture.
  if (textured) {
    gl.SetTexturing(false);
    setDrawTexture(false);
  }
  if (!solid) {
    const TColor colour = LeafColor(settings, p_BuildSettings);
    // Scaled from metres to mm and then by the dot size. The clamp to 0..1e6 comes before the cast
    // because converting an out-of-range double to an integer is undefined; a size that is not
    // finite gives 0.
    const double size = LineDiameterOf(systemData) * 1000 * gl.GetDotSize();
    const std::int32_t diameter = std::isfinite(size) ? std::int32_t(std::clamp(std::nearbyint(size), 0.0, 1e6)) : 0;
    for (int i = 1; i <= numberOfSolidLines(); ++i) {
      VeskBracingWallSolidLineClass* line = GetSolidLine(i);
      line->setColor(colour);
      line->setDiameter(diameter);
      // Bracketed, so that a line's own placing does not carry over to the next one.
      gl.PushMatrix();
      line->BuildOpenGL(gl, settings);
      gl.PopMatrix();
    }
  }
  // With both leaves built the panels show on each.
  if (w) {
    for (int i = 1; i <= w->numberOfWallBracings(); ++i) {
      gl.PushMatrix();
      w->GetWallBracing(i)->BuildOpenGL(gl, settings);
      gl.PopMatrix();
    }
  }
  p_BuildSettings = kept;
}

// The wire-frame lines are selectable objects of their own, so selection and resets are handed on
// to them as well.
void VeskBracingCommonWallDataClass::ClearSelected() {
  VeskSelectableObjectClass::ClearSelected();
  for (int i = 1; i <= numberOfSolidLines(); ++i) GetSolidLine(i)->ClearSelected();
}

void VeskBracingCommonWallDataClass::SetSelectedState(bool state) {
  VeskSelectableObjectClass::SetSelectedState(state);
  for (int i = 1; i <= numberOfSolidLines(); ++i) GetSolidLine(i)->SetSelectedState(state);
}

void VeskBracingCommonWallDataClass::ResetOpenGL() {
  VeskSelectableObjectClass::ResetOpenGL();
  for (int i = 1; i <= numberOfSolidLines(); ++i) GetSolidLine(i)->ResetOpenGL();
}

// ---- the wall ----

void VeskBracingWallDataClass::BuildOpenGL(IVeskOpenGL& gl, const VeskSystemDataClass* systemData) {
  if (wallLength() <= 0) return;
  const VeskBracingSystemDataSaveDataType& flags = BracingSettingsOf(systemData);
  gl.LoadName(displayListName());
  gl.PushMatrix();
  // The matrix works in metres and the node in mm: a J node at X = 2500 moves the frame by 2.5.
  // The turn follows the move, so the wall rotates about node J.
  const TPoint3D j = JNode()->point();
  gl.Translate(j.X * 0.001, j.Y * 0.001, j.Z * 0.001);
  gl.Rotate(wallAngle1(), 0, 1, 0);
  const WallTypeSet kind = wallType();
  // Remembers whether a leaf was built: openings are built with a leaf, or without one when the
  // wall is drawn on its own.
  bool built = false;
  if ((kind == wt_Full || kind == wt_Outside) && flags.ShowOutsideWall3D) {
    p_OutWall->BuildOpenGL(gl, systemData);
    built = true;
  }
  if ((kind == wt_Full || kind == wt_Inside) && flags.ShowInsideWall3D) {
    p_InWall->BuildOpenGL(gl, systemData);
    built = true;
  }
  gl.setDrawSolid(true);
  if (built || drawSingle()) {
    for (int i = 1; i <= numberOfWallOpenings(); ++i) {
      gl.PushMatrix();
      GetWallOpening(i)->BuildOpenGL(gl, VeskDrawSettingsFrom(systemData));
      gl.PopMatrix();
    }
  }
  // Ends the wall's own frame. The spans, nodes and drawing plane below are built outside it, so
  // they must stay after this line.
  gl.PopMatrix();
  VeskBracingModelClass* model = BracingModelAbove(this);
  if (!drawSingle() || !model) return;
  // Each node once: a mark of this build only, never the saved Visible flag.
  std::unordered_set<const VeskNodeClass*> marked;
  if (flags.ShowWallDraftSpan3D) {
    for (int i = 1; i <= model->numberOfDraftSpans(); ++i) {
      auto* span = dynamic_cast<VeskDraftWallSpanClass*>(model->GetDraftSpan(i));
      // Spans of another kind and spans that do not refer to this wall are passed over, and their
      // nodes are not marked.
      if (!span || !span->HasAsReference(this)) continue;
      span->BuildOpenGL(gl, systemData);
      marked.insert(span->INode());
      marked.insert(span->JNode());
    }
  }
  marked.insert(INode());
  marked.insert(JNode());
  // Goes through the model's list and not the set, so nodes are built in the model's order, and a
  // node shared by two spans comes up once.
  for (int i = 1; i <= model->numberOfNodes(); ++i) {
    VeskDraftNodeClass* node = model->GetNode(i);
    if (marked.count(node)) node->BuildOpenGL(gl, systemData);
  }
  VeskDrawingPlaneClass* plane = model->currentDrawingPlane();
  if (flags.ShowDrawingPlane3D && plane) plane->BuildOpenGL(gl, VeskDrawSettingsFrom(systemData));
}

// The settings carry the system data they were made from; this overload only hands it on.
void VeskBracingWallDataClass::BuildOpenGL(IVeskOpenGL& gl, const TVeskDrawSettings& settings) {
  BuildOpenGL(gl, settings.Source);
}

// Reaches what belongs to the wall. Nodes, spans and the drawing plane belong to the model and are
// not reset here.
void VeskBracingWallDataClass::ResetOpenGL() {
  VeskSelectableObjectClass::ResetOpenGL();
  for (int i = 1; i <= numberOfWallBracings(); ++i) GetWallBracing(i)->ResetOpenGL();
  for (int i = 1; i <= numberOfWallOpenings(); ++i) GetWallOpening(i)->ResetOpenGL();
  p_OutWall->ResetOpenGL();
  p_InWall->ResetOpenGL();
}

namespace {

// The greatest (top) or least (bottom) height of an edge, the height at the
// I end held on the floor's side of 0.
void Wall3DEdgeExtreme(const VeskBracingWallEdgeClass& edge, bool top, double& value) {
  const double start = top ? std::max(0, edge.startHeight()) : std::min(0, edge.startHeight());
  auto take = [&](double h) { value = top ? std::max(value, h) : std::min(value, h); };
  take(start);
  take(edge.endHeight());
  for (int i = 1; i <= edge.numberOfPoints(); ++i) take(edge.GetPoint(i)->Y());
}

}  // namespace

TVeskVolumeF VeskBracingWallDataClass::boundingVolume() const {
  TVeskVolumeF v = VeskSelectableObjectClass::boundingVolume();
  if (!hasBothNodes()) return v;
  // Start values beyond any real height, so the first edge read replaces them.
  double topMax = -1e300, bottomMin = 1e300;
  for (const VeskBracingWallHeightClass* height :
       {static_cast<const VeskBracingWallHeightClass*>(p_OutHeight.get()),
        static_cast<const VeskBracingWallHeightClass*>(p_InHeight.get())}) {
    Wall3DEdgeExtreme(*height->topEdge(), true, topMax);
    Wall3DEdgeExtreme(*height->bottomEdge(), false, bottomMin);
  }
  const TPoint3D i = INode()->point(), j = JNode()->point();
  v.Top = std::max(v.Top, float((i.Y + topMax) / 1000));
  v.Bottom = std::min(v.Bottom, float((i.Y + bottomMin) / 1000));
  // In plan the extent is taken from the two end nodes; leaf thickness is not added.
  v.Right = std::max(v.Right, std::max(i.X, j.X) / 1000);
  v.Left = std::min(v.Left, std::min(i.X, j.X) / 1000);
  v.Front = std::max(v.Front, std::max(i.Z, j.Z) / 1000);
  v.Back = std::min(v.Back, std::min(i.Z, j.Z) / 1000);
  return v;
}
