/*
 * Holds what draft plan members share: a span between two nodes with a linked material, alignment,
 * offset and label, and the geometry that plan and 3D views draw from these. SetToRedraw raises
 * the outline flag, and RecalculateDrawingData rebuilds the edge lines when it finds the flag
 * raised. UpdateOutlines cuts those edge lines with a plane, so they have to be built first. Nodes
 * are saved as indices and the material as a name; FixUpNodeReferences and FixUp turn them back
 * into pointers after a restore. The free functions place, draw and link spans of other classes as
 * well.
 */
#include "VeskDraftCommonSpan.h"
#include "VeskSystemData.h"

#include <algorithm>
#include <cmath>

#include "PlanItemDrawing.h"
#include "VeskBracingCommonDataCollection.h"
#include "VeskOpenGLInterface.h"
#include "VeskOpenGLAids.h"
#include "VeskBracingModel.h"
#include "VeskDraftSpanMaterialData.h"
#include "MemberMaterialNotes.h"
#include "VeskFace.h"
#include "TimberCrossLamCode.h"
#include "TimberCrossLamGlueGap.h"
#include "TimberData.h"
#include "TimberMaterial.h"
#include "VeskTimberLamination.h"
#include "TimberZorIredCode.h"
#include "TimberZoriredWeb.h"
#include "VeskMaths.h"
#include "VeskModel.h"
#include "VeskStoreValue.h"
#include "VeskTextUtils.h"
#include "VeskXMLWriter.h"

VESK_CLASS_IMPL(VeskDraftCommonSpanClass, VeskSpanClass)

VeskBracingModelClass* BracingModelAbove(const VeskObjectClass* object) {
  return object ? object->GetParent<VeskBracingModelClass>() : nullptr;
}

VeskModelClass* JobModelAbove(const VeskObjectClass* object) {
  return object ? object->GetParent<VeskModelClass>() : nullptr;
}

VeskCommonBaseModelClass* BeamColumnModelAbove(const VeskObjectClass* object) {
  // The model is reached by way of the job model, so an object outside a job gets null.
  VeskModelClass* job = JobModelAbove(object);
  return job ? job->compModel() : nullptr;
}

// The solid line exists from construction on and is used without a test. The glue gap and the web
// are made when a material first needs them, so they are tested before use.
VeskDraftCommonSpanClass::VeskDraftCommonSpanClass(VeskObjectClass* parent)
    : VeskSpanClass(parent), p_SolidLine(std::make_unique<VeskSolidLineClass>(this)) {}

VeskDraftCommonSpanClass::~VeskDraftCommonSpanClass() = default;

// ---- setters ----

void VeskDraftCommonSpanClass::setDescription(const QString& value) {
  // The store helpers answer whether the value changed, so storing an equal value does not mark
  // the span modified.
  if (VeskStoreText(draftSpanData.Description, value)) SetModified();
}

void VeskDraftCommonSpanClass::setHAlignementType(HAlignementTypeSet value) {
  if (!VeskStoreValue(draftSpanData.HAlignementType, value)) return;
  SetModified();
  // The alignment moves the section, so the outline has to be rebuilt; SetToRedraw raises the flag
  // for that.
  SetToRedraw();
}

void VeskDraftCommonSpanClass::setVAlignementType(VAlignementTypeSet value) {
  if (!VeskStoreValue(draftSpanData.VAlignementType, value)) return;
  SetModified();
  SetToRedraw();
}

void VeskDraftCommonSpanClass::setLabelPositionRatio(double value) {
  // A value that is not finite is ignored, and so is a change of 1e-6 or less: 0.5 to 0.5000005
  // leaves the span unmodified.
  if (!std::isfinite(value) || std::fabs(value - draftSpanData.LabelPositionRatio) <= 1e-6) return;
  draftSpanData.LabelPositionRatio = value;
  SetModified();
}

void VeskDraftCommonSpanClass::setFirstNodeIsRed(bool value) {
  if (VeskStoreValue(draftSpanData.FirstNodeIsRed, value)) SetModified();
}

void VeskDraftCommonSpanClass::setGlobalOffset(bool value) {
  if (VeskStoreValue(draftSpanData.GlobalOffset, value)) SetModified();
}

void VeskDraftCommonSpanClass::setShowLabel(bool value) {
  if (!VeskStoreValue(draftSpanData.ShowLabel, value)) return;
  SetModified();
  SetToRedraw();
}

void VeskDraftCommonSpanClass::setOffset(const TPoint3D& value) {
  // One bad coordinate rejects the whole point, so the offset is never half changed.
  if (!std::isfinite(value.X) || !std::isfinite(value.Y) || !std::isfinite(value.Z)) return;
  // The offset counts as unchanged only when all three axes are within 1e-4; a larger move on one
  // axis stores all three.
  if (std::fabs(value.X - p_Offset.X) <= 1e-4 && std::fabs(value.Y - p_Offset.Y) <= 1e-4 &&
      std::fabs(value.Z - p_Offset.Z) <= 1e-4)
    return;
  p_Offset = value;
  SetModified();
}

void VeskDraftCommonSpanClass::setOffsetX(float value) {
  // The finite test has to stand first, because VeskStoreValue stores as well as compares.
  if (std::isfinite(value) && VeskStoreValue(p_Offset.X, value)) SetModified();
}
void VeskDraftCommonSpanClass::setOffsetY(float value) {
  if (std::isfinite(value) && VeskStoreValue(p_Offset.Y, value)) SetModified();
}
void VeskDraftCommonSpanClass::setOffsetZ(float value) {
  if (std::isfinite(value) && VeskStoreValue(p_Offset.Z, value)) SetModified();
}

void VeskDraftCommonSpanClass::setMaterialData(VeskDraftSpanMaterialDataClass* value) {
  if (p_MaterialData.get() == value) return;
  p_MaterialData = value;
  if (value) {
    // Taking a material overwrites the span's own alignment and description. The fields are
    // written directly, not through the setters, so that the one SetModified and SetToRedraw at
    // the end serve the whole change.
    draftSpanData.HAlignementType = value->HAlignementType();
    draftSpanData.VAlignementType = value->VAlignementType();
    VeskStoreText(draftSpanData.Description, value->description());
    VeskStoreText(draftSpanData.MaterialDataName, value->name());
    ApplyMaterialDefaults();
  } else {
    // Taken off by the user: the name goes too, or the next load would
    // link the material again.
    VeskStoreText(draftSpanData.MaterialDataName, QString());
  }
  SetModified();
  SetToRedraw();
}

// ---- geometry ----

TPoint3D VeskDraftCommonSpanClass::midPoint() const {
  const VeskNodeClass* i = INode();
  const VeskNodeClass* j = JNode();
  // With a single node its point stands in for the middle; without nodes the result is the zero
  // point.
  if (!i || !j) return i ? i->point() : j ? j->point() : TPoint3D{};
  return ScalePoint3D(AddPoint3D(i->point(), j->point()), 0.5);
}

SpanScheduleDataRecord VeskDraftCommonSpanClass::GetScheduleDataRecord(int numberOf) const {
  return MaterialScheduleRecord(materialData(), numberOf);
}

QString VeskDraftCommonSpanClass::GetSizeString() const {
  const VeskDraftSpanMaterialDataClass* material = materialData();
  if (!material) return QString();
  // The count in the text is the material's own, while GetScheduleDataRecord takes its count from
  // the caller.
  return MaterialSizeText(material, MaterialScheduleRecord(material, material->numberOf()));
}

bool VeskDraftCommonSpanClass::IsSpanOnPlane(const VeskPlaneClass* plane, double tolerance) const {
  return plan_drawing::EndsOnPlane(INode(), JNode(), plane, tolerance);
}

bool VeskDraftCommonSpanClass::SpanFrame(TPoint3D& ex, TPoint3D& ey, TPoint3D& ez) const {
  const VeskNodeClass* i = INode();
  const VeskNodeClass* j = JNode();
  if (!i || !j) return false;
  const TPoint3D d = SubtractPoint3D(j->point(), i->point());
  const double length = std::sqrt(DotProduct3D(d, d));
  // Nodes at the same place give no direction, and dividing by such a length would spoil the
  // frame.
  if (length <= 1e-6) return false;
  ex = ScalePoint3D(d, 1.0 / length);
  // The section stands upright; a vertical member takes -X as its up.
  TPoint3D up{0, 1, 0};
  // An up vector parallel to the span would make the cross product below zero. For a span straight
  // up, the -X choice gives ey (-1,0,0) and ez (0,0,1).
  if (std::fabs(ex.Y) > 1 - 1e-9) up = TPoint3D{-1, 0, 0};
  // On a sloping member ex and up are not at right angles, so this product is shorter than 1 and
  // is normalized. ey is the product of two perpendicular unit vectors and needs no such step.
  ez = NormalizePoint3D(CrossProduct3D(ex, up));
  ey = CrossProduct3D(ez, ex);
  return true;
}

void VeskDraftCommonSpanClass::ClearEdgeLines() {
  // The two lists run in step: addLine in BuildEdgeLines puts a solid line beside each edge line,
  // so they are cleared together.
  p_EdgeLines.Clear();
  p_SolidLines.Clear();
}

void VeskDraftCommonSpanClass::BuildEdgeLines(const TVeskRectF& section, double rotation, double extraPlanAngle) {
  // Cleared before the frame is tested, so a span without a usable direction ends with no edges
  // instead of its old ones.
  ClearEdgeLines();
  TPoint3D ex, ey, ez;
  if (!SpanFrame(ex, ey, ez)) return;
  if (std::fabs(extraPlanAngle) > 1e-9) {
    // Turned about the vertical, as a stud follows its wall.
    const double a = extraPlanAngle * M_PI / 180.0, c = std::cos(a), s = std::sin(a);
    // At 90 degrees this takes (1,0,0) to (0,0,-1) and (0,0,1) to (1,0,0). All three axes get the
    // same turn, so they stay at right angles.
    auto turn = [&](const TPoint3D& v) { return MakePoint3D(c * v.X + s * v.Z, v.Y, -s * v.X + c * v.Z); };
    ex = turn(ex), ey = turn(ey), ez = turn(ez);
  }
  // Section corners (x across, y up) turned about the span's axis, then
  // placed in the frame: x along -Z, y along Y.
  const double r = rotation * M_PI / 180.0, cr = std::cos(r), sr = std::sin(r);
  // The first corner is repeated as the fifth, so the loop over sides can take k and k + 1 without
  // wrapping round.
  const TPointF corners[5] = {{section.Left, section.Bottom},
                              {section.Left, section.Top},
                              {section.Right, section.Top},
                              {section.Right, section.Bottom},
                              {section.Left, section.Bottom}};
  TPoint3D frame[5];
  double minY = 1e300, maxY = -1e300, minZ = 1e300, maxZ = -1e300;
  for (int k = 0; k < 5; ++k) {
    // A section 40 wide and 90 high turned by 90 degrees has w 90 and h 40. The sizes are taken
    // from the turned corners, so the alignment below works with the section as it stands in the
    // frame.
    const double x = cr * corners[k].X - sr * corners[k].Y, y = sr * corners[k].X + cr * corners[k].Y;
    frame[k] = MakePoint3D(0, y, -x);
    minY = std::min(minY, y), maxY = std::max(maxY, y), minZ = std::min(minZ, -x), maxZ = std::max(maxZ, -x);
  }
  const double w = maxZ - minZ, h = maxY - minY;
  TPoint3D shift{};
  // With va_Top and h 40, a section centred on the axis moves down by 20, which puts its top on
  // the line between the nodes.
  if (HAlignementType() == ha_Left) shift.Z -= float(w / 2);
  if (HAlignementType() == ha_Right) shift.Z += float(w / 2);
  if (VAlignementType() == va_Top) shift.Y -= float(h / 2);
  if (VAlignementType() == va_Bottom) shift.Y += float(h / 2);
  // A local offset is added here in the member's axes; a global one is added to the origin further
  // down, so just one of the two applies.
  if (!globalOffset()) shift = AddPoint3D(shift, p_Offset);

  VeskPlaneClass startPlane(nullptr), endPlane(nullptr);
  // Both planes are met with lines given in the member's frame, where X runs along the span, so
  // they have to be set in that frame and not in model coordinates.
  ApplyStartCuttingPlane(startPlane);
  ApplyEndCuttingPlane(endPlane);
  TPoint3D start[5], end[5];
  bool cut[5];
  for (int k = 0; k < 5; ++k) {
    // The 100 only gives the line a direction along the span; the cut may lie far beyond it, as at
    // the end of a 3000 mm member.
    const VeskLineClass along(nullptr, frame[k], AddPoint3D(frame[k], TPoint3D{100, 0, 0}));
    // True only when both planes are met; a side with a corner that misses one of them is left out
    // below.
    cut[k] = startPlane.IntersectWithLine(along, start[k]) && endPlane.IntersectWithLine(along, end[k]);
    // The shift is applied after the cuts, so a skew cut keeps its place on the section when the
    // alignment or local offset moves it.
    start[k] = AddPoint3D(start[k], shift);
    end[k] = AddPoint3D(end[k], shift);
  }
  TPoint3D origin = INode()->point();
  if (globalOffset()) origin = AddPoint3D(origin, p_Offset);
  auto toModel = [&](const TPoint3D& p) {
    return AddPoint3D(origin, AddPoint3D(ScalePoint3D(ex, p.X), AddPoint3D(ScalePoint3D(ey, p.Y), ScalePoint3D(ez, p.Z))));
  };
  auto addLine = [&](const TPoint3D& a, const TPoint3D& b) {
    const TPoint3D ga = toModel(a), gb = toModel(b);
    p_EdgeLines.Add(std::make_unique<VeskLineClass>(this, ga, gb));
    auto* solid = p_SolidLines.Add(std::make_unique<VeskSolidLineClass>(this));
    // The solid line's length is rounded to a whole number, 2400.6 to 2401, while the edge line
    // keeps its exact ends.
    solid->setLength(std::int32_t(std::nearbyint(Distance3D(ga, gb))));
    solid->setOrigin(ga);
    solid->setAngles(RotationAngles3D(ga, gb));
  };
  // Each side adds one long edge and its two end edges, so a full box section gives twelve lines.
  for (int k = 0; k < 4; ++k) {
    if (!cut[k] || !cut[k + 1]) continue;
    // A side without width at both ends is skipped; one that closes at a single end is still
    // drawn.
    if (Distance3D(start[k], start[k + 1]) <= 1e-6 && Distance3D(end[k], end[k + 1]) <= 1e-6) continue;
    addLine(start[k], end[k]);
    addLine(start[k], start[k + 1]);
    addLine(end[k], end[k + 1]);
  }
}

void VeskDraftCommonSpanClass::UpdateOutlineLines() {
  // The section comes from the material, so without one the edges of an earlier material are
  // dropped.
  if (!materialData()) {
    ClearEdgeLines();
    return;
  }
  UpdateDrawingPoints();
  BuildEdgeLines(sectionRect(), 0, 0);
}

void VeskDraftCommonSpanClass::UpdateOutlines(VeskCoordinateSystemClass& plane) {
  p_OutLines.Clear();
  // The face is a temporary holder for the crossing points, which come in the order of the edges
  // and need sorting before they are joined.
  VeskFaceClass face(nullptr);
  for (const auto& edge : p_EdgeLines) {
    TPoint3D at;
    if (!plane.IntersectWithLineSegment(*edge, at)) continue;
    // The points are in the plane's own coordinates with Z 0, so p_OutLines is only meaningful for
    // the plane passed last, unlike the edge lines, which are in model coordinates.
    const TPointF p = plane.GlobalToLocal(at);
    face.CreateAndAddFacePoint(TPoint3D{p.X, p.Y, 0});
  }
  if (face.numberOfFacePoints() == 0) return;
  face.SortPointsXY1();
  const int n = face.numberOfFacePoints();
  for (int k = 1; k <= n; ++k) {
    const TPoint3D a = face.GetFacePoint(k)->point();
    // The last point joins back to the first: four points give 1-2, 2-3, 3-4 and 4-1. A single
    // point gives one line from the point to itself.
    const TPoint3D b = face.GetFacePoint(k == n ? 1 : k + 1)->point();
    p_OutLines.Add(std::make_unique<VeskLineClass>(this, a, b));
    if (n == 1) break;
  }
}

void VeskDraftCommonSpanClass::RecalculateDrawingData() {
  VeskSpanClass::RecalculateDrawingData();
  // The edges are costly to rebuild and depend on no view setting, so an unraised flag means that
  // those of the last call still hold.
  if (!updateOutline()) return;
  UpdateOutlineLines();
  setUpdateOutline(false);
}

void VeskDraftCommonSpanClass::UpdateFaceList(VeskFaceListClass& faceList) {
  VeskSpanClass::UpdateFaceList(faceList);
  if (materialData()) materialData()->UpdateFaceList(faceList);
}

void PlaceSolidLine(VeskSolidLineClass& line, const VeskCommonSpanClass& span) {
  const VeskNodeClass* i = span.INode();
  const VeskNodeClass* j = span.JNode();
  // With a node missing the line keeps the place and length it had.
  if (!i || !j) return;
  // Whole millimetres: a length beyond 32 bits (never read from a file)
  // is held at the limit, not converted out of range.
  const double length = span.spanLength();
  // The conversion drops the fraction, so 3000.7 becomes 3000. The finite test is needed because a
  // NaN would pass through clamp unchanged.
  line.setLength(std::isfinite(length) ? std::int32_t(std::clamp(length, 0.0, double(INT32_MAX))) : 0);
  line.setOrigin(i->point());
  line.setAngles(RotationAngles3D(i->point(), j->point()));
}

double LineDiameterOf(const VeskSystemDataClass* systemData) {
  return systemData ? systemData->systemData.LineDiameter : 1.0;
}

void BuildThinLine(IVeskOpenGL& gl, const TVeskDrawSettings& settings, VeskSolidLineClass& line, TColor colour,
                   bool selected, double lineDiameter) {
  line.setColor(selected ? settings.SelectedColor : colour);
  line.setSelected(selected);
  // Zero, negative and non-finite diameters fall back to 1.0, the value that LineDiameterOf gives
  // without settings.
  if (!std::isfinite(lineDiameter) || lineDiameter <= 0) lineDiameter = 1.0;
  // In the view's units.
  const double size = lineDiameter * 1000 * gl.GetDotSize();
  line.setDiameter(std::isfinite(size) ? std::int32_t(std::clamp(std::lround(size), 0L, long(INT32_MAX))) : 0);
  gl.PushMatrix();
  line.BuildOpenGL(gl, settings);
  gl.PopMatrix();
}

void VeskDraftCommonSpanClass::UpdateSectionDrawings(const VeskCompMaterialDataClass* material) {
  const MemberSpanTimberDataClass* timber =
      material && material->spanMaterialType() == smt_Timber ? material->timberData() : nullptr;
  const TimberMaterialClass* kind = timber ? timber->material() : nullptr;
  // A glue gap or web from an earlier material is left in place here; BuildSectionDrawings tests
  // the timber type again before it draws one.
  if (!kind) return;
  if (auto* panel = kind->typeOfTimber() == MCL ? dynamic_cast<TimberCrossLamCodeClass*>(timber->materialCode()) : nullptr) {
    if (!p_GlueGap) p_GlueGap = std::make_unique<TimberCrossLamGlueGapClass>(this);
    p_GlueGap->setPanel(panel);
    p_GlueGap->setLength(spanLengthExt());
    p_GlueGap->setDepth(timber->userDepth());
    p_GlueGap->setWidth(timber->userWidth());
    // The panel starts from the cut at node I: a plane offset of 50 gives an X offset of -50.
    p_GlueGap->setOffsetX(-ICuttingPlane()->offset());
    p_GlueGap->SetToRedraw();
  } else if (auto* code = kind->typeOfTimber() == MTB ? dynamic_cast<TimberZorIredCodeClass*>(timber->materialCode())
                                                       : nullptr) {
    if (!p_ZoriredWeb) p_ZoriredWeb = std::make_unique<TimberZoriredWebClass>(this);
    p_ZoriredWeb->materialCode = code;
    // The web's width runs along the span and its length is the web thickness;
    // BuildSectionDrawings hands that length on as the thickness to centre by.
    p_ZoriredWeb->setWidth(spanLength());
    p_ZoriredWeb->setDepth(code->depth());
    p_ZoriredWeb->setLength(code->webThick());
    p_ZoriredWeb->setICuttingPlane(ICuttingPlane());
    p_ZoriredWeb->setJCuttingPlane(JCuttingPlane());
    p_ZoriredWeb->SetToRedraw();
  }
}

void VeskDraftCommonSpanClass::BuildSectionDrawings(IVeskOpenGL& gl, const TVeskDrawSettings& settings) {
  const VeskDraftSpanMaterialDataClass* material = materialData();
  const MemberSpanTimberDataClass* timber =
      material && material->spanMaterialType() == smt_Timber ? material->timberData() : nullptr;
  const TimberMaterialClass* kind = timber ? timber->material() : nullptr;
  // A kind is found only through a material and its timber data, so the code below uses the
  // material without another test.
  if (!kind) return;
  if (kind->typeOfTimber() == MCL) {
    if (p_GlueGap) p_GlueGap->BuildOpenGL(gl, settings);
    return;
  }
  // An I-beam's web is cut by the holes of a linked member, which only a
  // framing span has (it draws that web itself).
  if (kind->typeOfTimber() != MTB || !p_ZoriredWeb || !material->laminateHorizontally()) return;
  BuildWebSideBySide(gl, settings, *material, *p_ZoriredWeb, p_ZoriredWeb->length());
}

void VeskDraftCommonSpanClass::BuildFacingLabel3D(IVeskOpenGL& gl, const TVeskDrawSettings& settings,
                                                  const QString& text, TColor colour, double raise) {
  // The label size is in points at the view's scale, as node labels.
  const double h = settings.LabelSize * gl.GetDotSize();
  const TPoint3D mid = midPoint();
  // The smoothing, list base and winding set here are put back at the end, since items drawn later
  // would otherwise inherit them.
  GLColorFromRGB(gl, colour);
  gl.Enable(VeskGLCapability::PolygonSmooth);
  gl.ListBase(1000);
  gl.FrontFaceClockwise(true);
  gl.PushMatrix();
  // The raise is added after the scaling and so is in scene units: a middle at Z 3000 with a raise
  // of 0.1 is drawn at 3.1.
  gl.Translate(mid.X * 0.001, mid.Y * 0.001, mid.Z * 0.001 + raise);
  gl.DrawFacingText(text, settings.SystemFont, h);
  gl.PopMatrix();
  gl.FrontFaceClockwise(false);
  gl.ListBase(0);
  gl.Disable(VeskGLCapability::PolygonSmooth);
}

double SideBySideSpacing(const VeskCompMaterialDataClass& material) {
  const MemberSpanTimberDataClass* timber =
      material.spanMaterialType() == smt_Timber ? material.timberData() : nullptr;
  const TimberMaterialClass* kind = timber ? timber->material() : nullptr;
  // Laminated pieces touch, so their spacing is 0. Timber that can laminate counts as laminated
  // unless its lamination says lt_None; a missing lamination record counts too. Other materials
  // keep their own spacing.
  if (kind && kind->canLaminate() && (!timber->lamination() || timber->lamination()->laminationType() != lt_None))
    return 0;
  return material.spacing();
}

void BuildWebSideBySide(IVeskOpenGL& gl, const TVeskDrawSettings& settings, const VeskCompMaterialDataClass& material,
                        VeskSelectableObjectClass& web, double webThickness) {
  // A count of zero or less still draws one web.
  const int n = std::max(1, int(material.numberOf()));
  const MemberSpanTimberDataClass* timber = material.timberData();
  const double step = SideBySideSpacing(material) + (timber ? timber->GetoffsetPoint().X : 0);
  for (int k = 1; k <= n; ++k) {
    gl.PushMatrix();
    gl.Rotate(-90, 0, 1, 0);
    // The row is centred: three webs with step 50 and thickness 10 go to -55, -5 and 45, so their
    // middles lie at -50, 0 and 50. The move follows the turn and runs along the turned Z axis.
    gl.Translate(0, 0, (((k - 1) - (n - 1) / 2.0) * step - webThickness / 2) * 0.001);
    web.BuildOpenGL(gl, settings);
    // Popped for each web, because the positions are measured from the middle and must not add up.
    gl.PopMatrix();
  }
}

bool VeskDraftCommonSpanClass::UpdateDrawingPoints() {
  const bool result = VeskSpanClass::UpdateDrawingPoints();
  // The section parts and the solid line are refreshed whatever the base class answered; they take
  // their lengths and end planes from the span.
  UpdateSectionDrawings(materialData());
  PlaceSolidLine(*p_SolidLine, *this);
  return result;
}

void FixUpSpanEnds(VeskCommonSpanClass& span) {
  VeskBracingModelClass* model = BracingModelAbove(&span);
  // Outside a bracing model the indices cannot be looked up, and the present node links are left
  // alone.
  if (!model) return;
  for (int end = 1; end <= 2; ++end) {
    const std::int32_t index = end == 1 ? span.commonSpanData.INodeIndex : span.commonSpanData.JNodeIndex;
    // The result is stored even when it is null, so an index without a node clears that end.
    VeskDraftNodeClass* node = model->GetNode(index);
    if (end == 1)
      span.setINode(node);
    else
      span.setJNode(node);
    // The node is told which span uses it, which needs both the node and its link to be in place.
    if (node) node->AddReference(&span);
  }
}

void VeskDraftCommonSpanClass::FixUpNodeReferences() { FixUpSpanEnds(*this); }

TColor VeskDraftCommonSpanClass::GetDrawColor(const TVeskDrawSettings& settings) const {
  return DrawnSelected(settings, selected()) ? settings.SelectedColor : color();
}

TColor VeskDraftCommonSpanClass::GetFaceColor(const TVeskDrawSettings& settings, const VeskFaceClass* face) const {
  if (DrawnSelected(settings, selected())) return settings.SelectedColor;
  // The base class is asked only when there is a material; without one the span's own colour is
  // used.
  return materialData() ? VeskSpanClass::GetFaceColor(settings, face) : color();
}

void VeskDraftCommonSpanClass::ResetOpenGL() {
  VeskSpanClass::ResetOpenGL();
  if (materialData()) materialData()->ResetOpenGL();
  if (p_ZoriredWeb) p_ZoriredWeb->ResetOpenGL();
  if (p_GlueGap) p_GlueGap->ResetOpenGL();
  p_SolidLine->ResetOpenGL();
}

void VeskDraftCommonSpanClass::setColor(TColor value) {
  // The test comes first so that setting the same colour does not mark the span modified.
  if (value == color()) return;
  VeskSpanClass::setColor(value);
  SetModified();
}

void VeskDraftCommonSpanClass::SetModified() {
  // Ignored while SetToRedraw has modifySelf switched off, so parts that report a change back
  // during that time do not mark the span modified.
  if (!modifySelf()) return;
  VeskSpanClass::SetModified();
  p_SolidLine->SetToRedraw();
}

void VeskDraftCommonSpanClass::SetToRedraw() {
  if (!modifySelf()) return;
  VeskSpanClass::SetToRedraw();
  // Switched off while the parts are told, so that a part calling back into this span returns at
  // the guard instead of starting the round again. It has to be switched on at the end, so no
  // return may be placed in between.
  setModifySelf(false);
  setUpdateOutline(true);
  if (materialData()) materialData()->SetToRedraw();
  if (p_ZoriredWeb) p_ZoriredWeb->SetToRedraw();
  if (p_GlueGap) p_GlueGap->SetToRedraw();
  p_SolidLine->SetToRedraw();
  setModifySelf(true);
}

// ---- persistence ----

void VeskDraftCommonSpanClass::CreateLists() {
  VeskSpanClass::CreateLists();
  // SaveItObjects writes none of these three lists; they are derived from the nodes, material and
  // planes and built anew when needed.
  p_EdgeLines.Clear();
  p_OutLines.Clear();
  p_SolidLines.Clear();
}

void VeskDraftCommonSpanClass::StoreSaveData() {
  VeskSpanClass::StoreSaveData();
  // The linked material may have been renamed since the name was stored, so the link has priority.
  // Without a link the stored name stays, and a material that was not found keeps its name in the
  // saved data.
  if (materialData()) VeskStoreText(draftSpanData.MaterialDataName, materialData()->name());
}

void VeskDraftCommonSpanClass::FixUp() {
  VeskSpanClass::FixUp();
  VeskBracingModelClass* model = BracingModelAbove(this);
  VeskBracingCommonDataCollectionClass* library = model ? model->bracingLibrary() : nullptr;
  // Assigned directly and not through setMaterialData, which would replace the span's restored
  // alignment and description with the material's and mark the span modified. Without a library
  // the link is cleared.
  p_MaterialData = library ? library->GetSpanMaterialDataByName(materialDataName()) : nullptr;
}

void VeskDraftCommonSpanClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskSpanClass::PastePropertiesTo(target, copyName);
  auto* to = dynamic_cast<VeskDraftCommonSpanClass*>(target);
  if (!to || to == this) return;
  to->setDescription(description());
  to->setHAlignementType(HAlignementType());
  to->setVAlignementType(VAlignementType());
  to->setLabelPositionRatio(labelPositionRatio());
  to->setFirstNodeIsRed(firstNodeIsRed());
  to->setGlobalOffset(globalOffset());
  to->setOffset(offset());
  to->setShowLabel(showLabel());
  // Only the name is pasted; the target's link stays as it was until its FixUp. That has to run
  // before the target's StoreSaveData, which would write the name of an older link over this one.
  VeskStoreText(to->draftSpanData.MaterialDataName, materialData() ? materialData()->name() : materialDataName());
}

void VeskDraftCommonSpanClass::SaveItObjects(VeskMemoryStream& stream) {
  // Written ahead of the base class's objects; RestoreObject picks it out by class.
  p_SolidLine->SaveIt(stream);
  VeskSpanClass::SaveItObjects(stream);
}

void VeskDraftCommonSpanClass::SaveIt(VeskMemoryStream& stream) {
  VeskSpanClass::SaveIt(stream);
  // RestoreIt reads in this same order, base class, record, offset; a change to one has to be made
  // in both, or what follows in the stream is misread.
  WriteSaveRecord(stream, draftSpanData);
  stream.Write(&p_Offset, sizeof(p_Offset));
}

void VeskDraftCommonSpanClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  VeskSpanClass::RestoreIt(parent, stream);
  ReadSaveRecord(stream, draftSpanData, "VeskDraftCommonSpanClass");
  stream.Read(&p_Offset, sizeof(p_Offset));
}

void VeskDraftCommonSpanClass::SaveXMLAttributes(VeskXMLAttributes& attributes) {
  VeskSpanClass::SaveXMLAttributes(attributes);
  VeskDraftCommonSpanSaveDataTypeFields().SaveAttributes(&draftSpanData, attributes);
  // A colour equal to the default is left out of the file.
  attributes.AddIntegerIfNot(QStringLiteral("Color"), color(), GetDefaultColor());
}

void VeskDraftCommonSpanClass::RestoreAttribute(const QString& name, const QString& value) {
  if (!VeskDraftCommonSpanSaveDataTypeFields().RestoreAttribute(&draftSpanData, name, value))
    VeskSpanClass::RestoreAttribute(name, value);
}

void VeskDraftCommonSpanClass::SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) {
  VeskSpanClass::SaveXMLObjects(writer, progress);
  VeskXMLAttributes attributes;
  const struct {
    const char16_t* name;
    float value;
  } axes[] = {{u"X", p_Offset.X}, {u"Y", p_Offset.Y}, {u"Z", p_Offset.Z}};
  // Axes at zero are left out, so an offset of (0, 50, 0) writes Y alone. The element itself is
  // written even when it has no attributes.
  for (const auto& axis : axes)
    if (std::fabs(axis.value) > 1e-6) attributes.AddReal(QString::fromUtf16(axis.name), axis.value);
  writer.StartElement(QStringLiteral("OffsetData"), attributes);
  writer.EndElement(QStringLiteral("OffsetData"));
}

void VeskDraftCommonSpanClass::RestoreRecord(const QString& recordName, bool firstAttribute, const QString& value,
                                             const QString& attributeName) {
  // Each call brings one attribute of the record, so the three axes arrive separately; records of
  // other names belong to the base class.
  if (!VeskSameText(recordName, u"OffsetData")) {
    VeskSpanClass::RestoreRecord(recordName, firstAttribute, value, attributeName);
    return;
  }
  const double v = XMLTextToReal(value);
  // A value that is not finite leaves its axis as it was, the same rule as in the setters. The
  // axes are written directly, so loading does not mark the span modified.
  if (!std::isfinite(v)) return;
  if (VeskSameText(attributeName, u"X"))
    p_Offset.X = float(v);
  else if (VeskSameText(attributeName, u"Y"))
    p_Offset.Y = float(v);
  else if (VeskSameText(attributeName, u"Z"))
    p_Offset.Z = float(v);
}

void VeskDraftCommonSpanClass::RestoreObject(std::unique_ptr<VeskObjectClass> child) {
  // An object of exactly this class takes the place of the line built in the constructor. The
  // parent is set first, since the stored line has to belong to this span; release then passes
  // ownership on, so the object is not deleted twice.
  if (child && &child->ClassInfo() == &VeskSolidLineClass::StaticClassInfo()) {
    child->setParent(this);
    p_SolidLine.reset(static_cast<VeskSolidLineClass*>(child.release()));
    return;
  }
  VeskSpanClass::RestoreObject(std::move(child));
}
