// The footing's 3D view: its blocks hanging from their nodes (model mm,
// drawn in metres), the coordinate system and the dimension lines.
#include <QFont>
#include <cmath>

#include "DodeDizuMember.h"
#include "DodeDizuSystemData.h"
#include "VeskOpenGLInterface.h"

namespace {

enum DimensionLine { dl_FoundingDepth = 1, dl_FootingDepth, dl_UpStandDepth, dl_FootDepth, dl_FootWidth };

// Rounds halves away from zero, so 2.5 gives 3. NaN and infinity give 0, as lround has no defined
// result for them.
std::int32_t Whole(double v) { return std::isfinite(v) ? static_cast<std::int32_t>(std::lround(v)) : 0; }

}  // namespace

void DodeDizuMemberClass::UpdateCoordinateSystem() {
  const TVeskVolumeF v = boundingVolume();
  // The volume is in metres and the lengths are in mm. With a largest side of 3 m and a diameter
  // of 20, each axis gets 3 * 1000 / 2 + 20 = 1520. The diameter is read here, so it must be set
  // before this method runs.
  const double M = std::fmax(std::fmax(v.Right - v.Left, v.Top - v.Bottom), v.Front - v.Back);
  const std::int32_t axis = Whole(M * 1000 / 2) + p_CoordinateSystem->diameter();
  p_CoordinateSystem->setLengthX(axis);
  p_CoordinateSystem->setLengthY(axis);
  p_CoordinateSystem->setLengthZ(axis);
  dimensionLine(dl_FoundingDepth)->setLength(Whole(footData.FoundingDepth));
  dimensionLine(dl_FootingDepth)->setLength(Whole(footData.FootingDepth));
  dimensionLine(dl_UpStandDepth)->setLength(Whole(upStand()));
  dimensionLine(dl_FootWidth)->setLength(Whole(sectionAcross()));
  dimensionLine(dl_FootDepth)->setLength(Whole(footData.FootingType == est_Circle ? sectionAcross() : sectionAlong()));
  p_CoordinateSystemUpToDate = true;
}

void DodeDizuMemberClass::BuildOpenGL(IVeskOpenGL& gl, const TVeskDrawSettings& settings) {
  BuildOpenGL(gl, settings, DodeDizuSystemDataSaveDataType{});
}

void DodeDizuMemberClass::BuildOpenGL(IVeskOpenGL& gl, const TVeskDrawSettings& settings,
                                      const DodeDizuSystemDataSaveDataType& foot) {
  VeskMemberClass::BuildOpenGL(gl, settings);
  RecalculateDrawingData();
  gl.LoadName(displayListName());
  const double d = gl.GetDotSize();
  // The dot size is in metres like the rest of the view, while offset and diameter are in mm: d =
  // 0.005 gives an offset of 40 and a diameter of 10.
  const double offset = 8 * d * 1000;
  const std::int32_t diameter = Whole(2000 * d);
  p_CoordinateSystem->setDiameter(diameter);
  for (const auto& line : p_DimensionLines) line->setDiameter(diameter);
  // Diameters follow the dot size on each call, but the lengths are worked out again only while
  // this flag is down.
  if (!p_CoordinateSystemUpToDate) {
    ResetOpenGL();
    p_CoordinateSystem->setDiameter(diameter);
    UpdateCoordinateSystem();
  }
  if (foot.ShowGlobalCSystem) p_CoordinateSystem->BuildOpenGL(gl, settings);

  const struct {
    DodeDizuMemberElementClass* element;
    TColor colour;
  } blocks[] = {{p_Ground.get(), foot.GroundSurfaceColor},
                {p_Footing.get(), foot.FootingColor},
                {p_BackFill.get(), foot.BackFillColor},
                {p_UpStandElement.get(), foot.UpStandColor}};
  for (const auto& b : blocks) {
    if (!b.element->isSet()) continue;
    b.element->setFaceColour(b.colour);
    const TPoint3D at = b.element->node()->point();
    // The matrix calls apply to the block in reverse order: it is first turned about its own
    // origin, then moved to the node. The turn takes its local +z to world +y, so a body built
    // from z = 0 to −length hangs below the node.
    gl.PushMatrix();
    gl.Translate(at.X * 0.001, at.Y * 0.001, at.Z * 0.001);
    // The block's own z runs down from its node.
    gl.Rotate(-90, 1, 0, 0);
    b.element->BuildOpenGL(gl, settings);
    gl.PopMatrix();
  }
  if (!foot.ShowDimensions) return;

  const double w = actualWidth();
  const double b = actualBredth();
  QFont font;
  // A line placed at (x, y, z) mm, turned about an axis, with its figure
  // beside its middle.
  auto dimension = [&](DimensionLine which, double x, double y, double z, double angle, double ax, double ay,
                       double az, double value) {
    // The line draws with the length UpdateCoordinateSystem gave it. The value passed in sets just
    // the figure and its place: 1200 puts the text 0.6 m along the line's local x, which is its
    // middle.
    VeskSolidLineClass* line = dimensionLine(which);
    gl.PushMatrix();
    gl.Translate(x * 0.001, y * 0.001, z * 0.001);
    gl.Rotate(angle, ax, ay, az);
    line->BuildOpenGL(gl, settings);
    gl.Translate(value * 0.0005, 8 * d, 0);
    gl.Color(0, 0, 0);
    gl.DrawFacingText(QString::number(Whole(value)), font, 8 * d);
    gl.PopMatrix();
  };
  if (p_Footing->isSet()) {
    const TPoint3D n = p_Footing->node()->point();
    const double underside = n.Y - p_Footing->length();
    // Turning by −90 about z points local x downwards, so depth lines start at their upper end,
    // here ground level at y = 0.
    dimension(dl_FoundingDepth, -offset - w / 2, 0, 0, -90, 0, 0, 1, footData.FoundingDepth);
    dimension(dl_FootingDepth, n.X + w / 2 + offset, n.Y, 0, -90, 0, 0, 1, footData.FootingDepth);
    dimension(dl_FootWidth, n.X - w / 2, underside, n.Z + b / 2 + offset, 0, 0, 0, 1, w);
    // Circles and squares have equal plan sizes, so the width line is enough for them. The 90 turn
    // about y runs this line from the front edge towards the back.
    if (footData.FootingType == est_Rectangle || footData.FootingType == est_Strip)
      dimension(dl_FootDepth, n.X + w / 2 + offset, underside, n.Z + b / 2, 90, 0, 1, 0, b);
  }
  if (p_UpStandElement->isSet())
    dimension(dl_UpStandDepth, -offset - w / 2, upStand(), 0, -90, 0, 0, 1, upStand());
}
