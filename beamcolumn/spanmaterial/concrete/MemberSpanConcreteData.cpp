/*
 * Joins a concrete choice to the reinforcement it owns and serves both as one span: drawing,
 * saving, renumbering and redraw requests go to the base class and to the bars. Values for the
 * calculation engine are copied from the linked size into a span record. Section analysis runs on
 * a temporary object built from the section's contours, the bars at a position and the stored
 * dividing line. KeepAnalysis writes the outcome back, so a run starts from where the last one
 * ended.
 */
#include "MemberSpanConcreteData.h"

#include <algorithm>
#include <cmath>

#include "ConcreteDesignValues.h"
#include "SpanHandOverUnits.h"
#include "SpanMaterialData.h"
#include "VeskMaterialLibraries.h"
#include "VeskCompMaterialLookup.h"
#include "VeskCompMemberInterfaces.h"
#include "VeskCompReinforcement.h"
#include "VeskOpenGLInterface.h"
#include "VeskPaintBox.h"
#include "VeskMaterialSystemData.h"
#include "VeskStream.h"
#include "VeskSystemData.h"
#include "VeskTimberText.h"
#include "VeskXMLWriter.h"

VESK_CLASS_IMPL(MemberSpanConcreteDataClass, ConcreteDataClass)

MemberSpanConcreteDataClass::MemberSpanConcreteDataClass(VeskObjectClass* parent)
    : ConcreteDataClass(parent), p_Reinforcement(std::make_unique<VeskCompReinforcementClass>(this)) {}

// Defaulted here and not in the header, where the reinforcement class is only declared: unique_ptr
// needs the complete type to delete it.
MemberSpanConcreteDataClass::~MemberSpanConcreteDataClass() = default;

bool MemberSpanConcreteDataClass::ValidateReinforcement(QObject* owner, const VeskSystemDataClass* settings,
                                                        const QString& prefix, bool showError) {
  return p_Reinforcement->Validate(owner, settings, prefix, showError);
}

// Libraries found through the model win; the base class's lookup serves a span that finds none
// there.
IVeskMaterialLibraries* MemberSpanConcreteDataClass::materialCollection() const {
  if (IVeskMaterialLibraries* libraries = FindModelMaterialCollection(this)) return libraries;
  return ConcreteDataClass::materialCollection();
}

// Nothing happens unless the linked size reports a change, so the base refresh is skipped too. The
// bars are worked out again only when sizeModified is set, and before their list is updated.
void MemberSpanConcreteDataClass::UpdateOnMaterialDataChanged() {
  if (!p_MaterialSize || !p_MaterialSize->modified()) return;
  ConcreteDataClass::UpdateOnMaterialDataChanged();
  if (p_MaterialSize->sizeModified()) {
    p_Reinforcement->RecalculateBars();
    p_Reinforcement->UpdateBarList();
  }
}

TVeskRectF MemberSpanConcreteDataClass::GetboundingRectR() const {
  TVeskRectF r = ConcreteDataClass::GetboundingRectR();
  if (!p_Reinforcement) return r;
  const TVeskRectF bars = p_Reinforcement->boundingRect();
  // An inverted rectangle would still pull the limits through min and max, so it is dropped. With
  // a section from -150 to 150 and bars from -110 to 170, Left stays at -150 and Right grows to
  // 170.
  if (bars.Left > bars.Right || bars.Bottom > bars.Top) return r;  // no bars
  r.Left = std::min(r.Left, bars.Left);
  r.Bottom = std::min(r.Bottom, bars.Bottom);
  r.Right = std::max(r.Right, bars.Right);
  r.Top = std::max(r.Top, bars.Top);
  return r;
}

double MemberSpanConcreteDataClass::GetrotationAngle() const {
  const IVeskCompMember* member = FindCompAncestor<IVeskCompMember>(this);
  return member ? member->memberRotation() : 0;
}

// Later drawing covers earlier, so the dotted outline lies over the section and the bars over
// both. p_LeftFaces is empty until an analysis has been kept, and then no outline appears.
void MemberSpanConcreteDataClass::DrawTo(TVeskPaintBox& pb, const TVeskDrawSettings& settings,
                                         VeskObjectClass* selectedObject, VeskCADDataClass* cadData) {
  ConcreteDataClass::DrawTo(pb, settings, selectedObject, cadData);
  TVeskCanvas& canvas = pb.canvas();
  const TVeskPen oldPen = canvas.pen();
  const TVeskBrush oldBrush = canvas.brush();
  TVeskPen pen = oldPen;
  pen.Color = 0x008000;  // green
  pen.Style = psDot;
  pen.Width = 1;
  canvas.setPen(pen);
  TVeskBrush brush = oldBrush;
  brush.Style = bsClear;
  canvas.setBrush(brush);
  for (const ConcreteSectionPolygon& polygon : p_LeftFaces) {
    QList<TPointF> points;
    for (const ConcreteSectionPoint& p : polygon.points) points << TPointF{float(p.x), float(p.y)};
    pb.DPolygon(points);
  }
  // Pen and brush are put back before the bars draw, so that they do not start with the dotted pen
  // and clear brush.
  canvas.setBrush(oldBrush);
  canvas.setPen(oldPen);
  p_Reinforcement->DrawTo(pb, settings, selectedObject, cadData);
}

void MemberSpanConcreteDataClass::DrawShapeToCanvas(TVeskCanvas& outCanvas, const TVeskRect& outRect,
                                                    VeskCADDataClass* CADData, double rotation, double scale,
                                                    const TVeskRectF& rect) {
  ConcreteDataClass::DrawShapeToCanvas(outCanvas, outRect, CADData, rotation, scale, rect);
  p_Reinforcement->DrawCrossSection(outCanvas, outRect, CADData, rotation, scale, rect);
}

void MemberSpanConcreteDataClass::BuildOpenGL(IVeskOpenGL& gl, const TVeskDrawSettings& settings) {
  // The section on its own is seen through to its bars as the user asks.
  if (drawTransparent() != settings.DrawTransparent) {
    // Geometry already built carries the old transparency, so a changed setting has to discard it
    // before the build below.
    setDrawTransparent(settings.DrawTransparent);
    ResetOpenGL();
  }
  p_Reinforcement->SetBarsUnitLength(std::int32_t(std::nearbyint(UnitLength())));
  // Push and pop confine the turn to the bars; the section is built once the matrix is back. The
  // bars come first because a see-through surface blends only with what has already been drawn.
  gl.PushMatrix();
  if (GetrotationAngle() != 0) gl.Rotate(-GetrotationAngle(), 1, 0, 0);
  p_Reinforcement->BuildOpenGL(gl, settings);
  gl.PopMatrix();
  ConcreteDataClass::BuildOpenGL(gl, settings);
}

// modifySelf guards against re-entry. It is off while the bars are told, so a redraw request that
// comes back from them to this span returns at the first line instead of looping.
void MemberSpanConcreteDataClass::SetToRedraw() {
  if (!modifySelf()) return;
  ConcreteDataClass::SetToRedraw();
  setModifySelf(false);
  p_Reinforcement->SetToRedraw();
  setModifySelf(true);
}

void MemberSpanConcreteDataClass::ResetOpenGL() {
  ConcreteDataClass::ResetOpenGL();
  p_Reinforcement->ResetOpenGL();
}

// The reinforcement goes ahead of the base class's objects; on reading, RestoreObject tells it
// from them by its class.
void MemberSpanConcreteDataClass::SaveItObjects(VeskMemoryStream& stream) {
  p_Reinforcement->SaveIt(stream);
  ConcreteDataClass::SaveItObjects(stream);
}

void MemberSpanConcreteDataClass::SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) {
  p_Reinforcement->SaveToXML(writer);
  ConcreteDataClass::SaveXMLObjects(writer, progress);
}

// A restored reinforcement replaces the one the constructor made, so p_Reinforcement is not null
// before or after. The parent is set first, while child still holds the object.
void MemberSpanConcreteDataClass::RestoreObject(std::unique_ptr<VeskObjectClass> child) {
  if (child && child->IsA(VeskCompReinforcementClass::StaticClassInfo())) {
    child->setParent(this);
    p_Reinforcement = TakeAs<VeskCompReinforcementClass>(child);
    return;
  }
  ConcreteDataClass::RestoreObject(std::move(child));
}

void MemberSpanConcreteDataClass::RenumberComponents() {
  ConcreteDataClass::RenumberComponents();
  p_Reinforcement->RenumberComponents();
}

void MemberSpanConcreteDataClass::FixUp() {
  ConcreteDataClass::FixUp();
  p_Reinforcement->FixUp();
}

void MemberSpanConcreteDataClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  ConcreteDataClass::PastePropertiesTo(target, copyName);
  auto* to = dynamic_cast<MemberSpanConcreteDataClass*>(target);
  // A target of another kind has been given the base properties and has no bars to fill. Pasting
  // onto itself must stop here, since ClearLists would empty the very bars that are to be copied.
  if (!to || to == this) return;
  to->p_Reinforcement->ClearLists();
  p_Reinforcement->PastePropertiesTo(to->p_Reinforcement.get(), true);
}

// An equal value returns early, so entering the same cover again marks nothing as modified. A new
// one also calls SetToCalculate, which drops the cached Ixx.
void MemberSpanConcreteDataClass::setMinimumCover(std::int32_t value) {
  if (value == spanConcreteData.MinimumCover) return;
  spanConcreteData.MinimumCover = value;
  SetModified();
  SetToCalculate();
}

void MemberSpanConcreteDataClass::setMinimumSpacing(std::int32_t value) {
  if (value == spanConcreteData.MinimumSpacing) return;
  spanConcreteData.MinimumSpacing = value;
  SetModified();
  SetToCalculate();
}

// With no grade linked the factor is worked out for a strength of 0.
double MemberSpanConcreteDataClass::gamma() const {
  return ConcreteGamma(p_MaterialGrade ? p_MaterialGrade->strength() : 0);
}

// The result is kept until SetToCalculate clears p_IxxValid; with no size linked, 0 is cached in
// the same way.
double MemberSpanConcreteDataClass::Ixx() const {
  if (p_IxxValid) return p_Ixx;
  double value = 0;
  if (p_MaterialSize) {
    const double i = p_MaterialSize->Ixx_u(), z = p_MaterialSize->Zxx_u();
    const double t = z != 0 ? i / z : 0;
    const double c = std::min(p_MaterialSize->depth() - t, t);
    // For a single part n equals c + 1000, so the transfer term below cancels and i alone remains.
    // A rectangle 300 wide and 600 deep has i = 5.4e9 and z = 1.8e7, which gives t = 300, c = 300,
    // n = 1300 and a result of 5400.
    const double n = i != 0 ? (c + 1000) * i / i : 0;
    value = (p_MaterialSize->csa() * (c + 1000 - n) * (c + 1000 - n) + i) / 1e6;
  }
  p_Ixx = value;
  p_IxxValid = true;
  return value;
}

// A change that affects the section has to come through here, or Ixx goes on returning the cached
// figure.
void MemberSpanConcreteDataClass::SetToCalculate() {
  ConcreteDataClass::SetToCalculate();
  p_IxxValid = false;
}

// Without a material and a size the record is left as it was. n is the caller's count: area,
// stiffness, Zxx and self weight are multiplied by it, while values such as Iyy, Zyy, Sxx and Jxy
// are handed over for one member.
void MemberSpanConcreteDataClass::UpdateSpanDataProperties(int loadAxis, SpanMaterialDataClass& span, bool) const {
  if (!p_Material || !p_MaterialSize) return;
  const ConcreteMaterialSizeClass& size = *p_MaterialSize;
  const int n = span.basicData.NumberOf;
  span.spanData.TypeOfConcrete = p_Material->typeOfConcrete();
  double depth = size.depth(), width = size.width();
  // A ct_UDO section takes depth and width from the extent of its outline instead of the size's
  // own fields; abs makes the result independent of which edge has the larger coordinate.
  if (span.spanData.TypeOfConcrete == ct_UDO) {
    const TVeskRectF r = size.boundingRect();
    depth = std::abs(r.Top - r.Bottom);
    width = std::abs(r.Right - r.Left);
  }
  // The second axis swaps the dimensions: a section 600 deep and 300 wide goes over as Depth 300
  // and Width 600 for a loadAxis other than 0.
  if (loadAxis == 0) {
    span.basicData.Depth = depth;
    span.basicData.Width = width;
    span.basicData.EIxx = size.Ixx_u() * size.ymod() * n;
    span.basicData.Zxx = size.Zxx_u() * n;
    span.setIxx(Ixx_u() * n);
  } else {
    span.basicData.Depth = width;
    span.basicData.Width = depth;
    span.basicData.EIxx = size.Iyy_u() * size.ymod() * n;
    span.basicData.Zxx = size.Zyy_u() * n;
    span.setIxx(size.Iyy_u() * n);
  }
  span.basicData.CSA = n * size.csa();
  span.spanData.Moisture = 0;
  span.basicData.YMod = size.ymod();
  // The concrete checks of the engine read none of these factors.
  span.spanData.PhiMoment = span.spanData.PhiTens = span.spanData.PhiShear = span.spanData.Phicomp =
      span.spanData.PhiBear = 0.9;
  // Like area and stiffness, the self weight counts every member.
  span.basicData.DesSW = ConcreteDesignSelfWeight(size.Mass_u(), n);
  span.setName(p_Material->name());
  span.spanData.d = size.d_u();
  span.spanData.sp1 = size.sp1();
  span.spanData.mass = size.Mass_u();
  if (span.spanData.TypeOfConcrete == ct_UDO) {
    span.spanData.Flange_thk = span.spanData.Web_thk = 10;
  } else {
    span.spanData.Flange_thk = size.flange_thk();
    span.spanData.Web_thk = size.web_thk();
  }
  // A size that gives a flange thickness but no web thickness uses the flange's for both.
  if (span.spanData.Web_thk == 0) span.spanData.Web_thk = span.spanData.Flange_thk;
  span.spanData.Jxy = size.Jxy_u();
  span.spanData.Iw = size.Iw_u();
  span.spanData.GJf = size.GJf_u();
  span.spanData.Rxx = size.Rxx();
  // As for steel: the library's x-axis distance runs up the depth.
  span.spanData.Cx = size.Cy_u();
  span.spanData.Iyy = size.Iyy_u();
  span.spanData.Zyy = size.Zyy_u();
  span.spanData.ryy = size.Ryy();
  span.spanData.cy = size.Cx_u();
  span.spanData.Sxx = size.Sxx_u();
  span.spanData.Syy = size.Syy_u();
  span.spanData.Zexx = EngineZexx(size.Zefx(), size.Zxx_u());
  // An effective modulus within 1e-6 of zero counts as not given, and the full Zyy takes its
  // place.
  span.spanData.Zeyy = std::abs(size.ZeyL_u()) < 1e-6 ? size.Zyy_u() : size.ZeyL_u();
  span.spanData.d1 = size.d1();

  const double fc = fyldweb();
  // Depth and Width are read back from the record, so they are already the pair for the chosen
  // load axis; this call must stay below the swap.
  const ConcreteSectionDesignValues v =
      ConcreteDesignValues(span.basicData.Depth, span.basicData.Width, fc, size.density());
  span.spanData.Conc_Fyld = v.Conc_Fyld;
  span.spanData.Conc_ymod = v.Conc_ymod;
  span.spanData.fyld = v.fyld;
  span.spanData.Conc_d = v.Conc_d;
  span.spanData.Conc_Ast = v.Conc_Ast;
  span.spanData.Conc_q = v.Conc_q;
  span.spanData.Conc_k = v.Conc_k;
  span.spanData.Conc_ku = v.Conc_ku;
  span.spanData.Conc_au = v.Conc_au;
  span.spanData.Conc_a = v.Conc_a;
  span.spanData.Conc_ju = v.Conc_ju;
  span.spanData.conc_p = v.conc_p;
  span.spanData.Conc_Vu = v.Conc_Vu;
  // NumberOf is replaced only now because n was taken from it at the top. GradeValues gets the
  // whole number, 32 for an fc of 31.6. With no grade, the caller's count and these two strength
  // fields stay as they came.
  if (p_MaterialGrade) {
    span.spanData.GradeValues = std::nearbyint(fc);
    span.spanData.fyldweb = fc;
    span.basicData.NumberOf = numberOf();
  }
}

void MemberSpanConcreteDataClass::GetDefaultMaterialNames(const VeskSystemDataClass* settings,
                                                          DefaultMaterialDataRecord& record) const {
  // Reset first, so that missing settings give a default record and not the caller's old names.
  record = DefaultMaterialDataRecord{};
  const VeskMaterialSystemDataClass* m = settings ? settings->materialSystemData() : nullptr;
  if (!m) return;
  record.MaterialName.Assign(m->concreteMaterialName());
  record.CodeName.Assign(m->concreteMaterialSizeName());
  record.GradeName.Assign(m->concreteMaterialGradeName());
}

// Cover and spacing are written straight to the record, past the setters, so these two assignments
// mark nothing as modified or due for calculation. Without default reinforcement data both keep
// their values.
void MemberSpanConcreteDataClass::UpdateDefaultMaterialData(const VeskSystemDataClass* settings) {
  if (!settings) return;
  ConcreteDataClass::UpdateDefaultMaterialData(settings);
  const VeskMaterialSystemDataClass* m = settings->materialSystemData();
  if (const VeskReinforceDefaultMaterialClass* r = m ? m->reinforceMaterial() : nullptr) {
    spanConcreteData.MinimumCover = r->minimumCover();
    spanConcreteData.MinimumSpacing = r->minimumSpacing();
  }
}

bool MemberSpanConcreteDataClass::Validate(QObject* owner, const VeskSystemDataClass* settings, const QString& prefix,
                                           bool showError) {
  // The base check comes first because the message below reads p_Material without testing it.
  // Counts of 1 and 4 pass, 0 and 5 are refused.
  if (!ConcreteDataClass::Validate(owner, settings, prefix, showError)) return false;
  if (numberOf() >= 1 && numberOf() <= 4) return true;
  if (showError)
    ShowTimberError(owner, settings,
                    prefix + "The number of sections for " + p_Material->name() +
                        " is outside the allowable range of 1 to 4.");
  return false;
}

// The whole record is written, analysis values included, after the base class's data. RestoreIt
// reads in the same order; changing one without the other would misplace what is read next.
void MemberSpanConcreteDataClass::SaveIt(VeskMemoryStream& stream) {
  ConcreteDataClass::SaveIt(stream);
  WriteSaveRecord(stream, spanConcreteData);
}

void MemberSpanConcreteDataClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  ConcreteDataClass::RestoreIt(parent, stream);
  ReadSaveRecord(stream, spanConcreteData, "MemberSpanConcreteDataClass");
}

// Zero and negative values are left out, so on reading the field keeps what it holds, which is 0
// in a new object. Analysis values are not written here.
void MemberSpanConcreteDataClass::SaveXMLAttributes(VeskXMLAttributes& attributes) {
  ConcreteDataClass::SaveXMLAttributes(attributes);
  if (spanConcreteData.MinimumCover > 0)
    attributes.AddIntegerIfNot(QStringLiteral("MinimumCover"), spanConcreteData.MinimumCover, 0);
  if (spanConcreteData.MinimumSpacing > 0)
    attributes.AddIntegerIfNot(QStringLiteral("MinimumSpacing"), spanConcreteData.MinimumSpacing, 0);
}

void MemberSpanConcreteDataClass::RestoreAttribute(const QString& name, const QString& value) {
  if (VeskSameText(name, u"MinimumCover"))
    spanConcreteData.MinimumCover = XMLTextToInteger(value);
  else if (VeskSameText(name, u"MinimumSpacing"))
    spanConcreteData.MinimumSpacing = XMLTextToInteger(value);
  else
    ConcreteDataClass::RestoreAttribute(name, value);
}

// ---- section analysis ----

namespace member_span_concrete {

// The record keeps points in single precision, so an origin can lose digits between one run and
// the next. z is written as 0 and ignored on the way back.
TPoint3D ToPoint3D(const ConcreteSectionPoint& p) { return TPoint3D{float(p.x), float(p.y), 0.0f}; }
ConcreteSectionPoint FromPoint3D(const TPoint3D& p) { return {p.X, p.Y}; }

}  // namespace member_span_concrete

using member_span_concrete::FromPoint3D;
using member_span_concrete::ToPoint3D;

// Faces and their points are counted from 1. Faces of other types than the four tested are passed
// over, and an outline of fewer than three points encloses no area and is dropped. Without a
// linked size the result is empty.
std::vector<ConcreteSectionPolygon> MemberSpanConcreteDataClass::SectionPolygons() const {
  std::vector<ConcreteSectionPolygon> polygons;
  if (!p_MaterialSize) return polygons;
  VeskFaceListClass faces;
  p_MaterialSize->UpdateFaceList(faces);
  for (int i = 1; i <= faces.count(); ++i) {
    const VeskFaceClass* face = faces.GetItem(i);
    const FaceTypeSet type = face->faceType();
    if (type != fct_For2D && type != fct_For23D && type != fct_For2DHole && type != fct_Hole) continue;
    ConcreteSectionPolygon polygon;
    polygon.hole = type == fct_For2DHole || type == fct_Hole;
    for (int j = 1; j <= face->numberOfFacePoints(); ++j) {
      const TPoint3D p = face->GetFacePoint(j)->point();
      polygon.points.push_back({p.X, p.Y});
    }
    if (polygon.points.size() >= 3) polygons.push_back(std::move(polygon));
  }
  return polygons;
}

std::vector<ConcreteSectionBar> MemberSpanConcreteDataClass::SectionBars(double position) const {
  std::vector<ConcreteSectionBar> bars;
  for (const auto& group : p_Reinforcement->barGroupList()) {
    for (BarSubgroupTypeSet face : {bsgt_User, bsgt_Bottom, bsgt_Left, bsgt_Top, bsgt_Right}) {
      // This test has to come before GetSubgroup, whose result is used without a null check.
      if (!group->UsesFace(face)) continue;
      const VeskCompReinforcementDataClass* set = group->GetSubgroup(face);
      if (!set->IsDistanceOn(position)) continue;
      for (const auto& bar : set->barList()) {
        const SteelMaterialSizeClass* size = bar->materialSize();
        const SteelMaterialGradeClass* grade = bar->materialGrade();
        if (!size) continue;  // a bar without a size carries nothing
        const TPoint at = bar->referencePoint();
        // A bar with a size but no grade still enters with its area and modulus, at a strength of
        // 0.
        bars.push_back(
            {{double(at.X), double(at.Y)}, size->csa(), size->ymod(), grade ? double(grade->gradeValues()) : 0});
      }
    }
  }
  return bars;
}

// The stored origin and angle seed the new analysis, so its result can depend on the run kept
// before it. The qualified call bypasses this class's own Validate, which is why the count limits
// of 1 to 4 are repeated here; with showError false it only answers yes or no.
ConcreteSectionAnalysis MemberSpanConcreteDataClass::MakeAnalysis(double position) {
  ConcreteSectionAnalysis analysis(SectionPolygons(), SectionBars(position), fyldweb(), gamma());
  analysis.origin = FromPoint3D(spanConcreteData.Origin);
  analysis.angle = spanConcreteData.Angle;
  analysis.valid = ConcreteDataClass::Validate(nullptr, nullptr, QString(), false) && numberOf() >= 1 &&
                   numberOf() <= 4;
  return analysis;
}

// Copies one complete run, so that the stored figures, the dividing line and the faces for drawing
// belong together. A result added to the analysis must be copied here too before a getter can show
// it.
void MemberSpanConcreteDataClass::KeepAnalysis(const ConcreteSectionAnalysis& a) {
  MemberSpanConcreteDataSaveDataType& d = spanConcreteData;
  const ConcreteSectionResults& r = a.results;
  d.Origin = ToPoint3D(a.origin);
  d.Angle = a.angle;
  d.TotalArea = r.TotalArea;
  d.LeftArea = r.LeftArea;
  d.RightArea = r.RightArea;
  d.CcTotal = r.CcTotal;
  d.CcLeft = r.CcLeft;
  d.CcRight = r.CcRight;
  d.MaxDistLeft = r.MaxDistLeft;
  d.MaxDistRight = r.MaxDistRight;
  d.FbRatioLeft = r.FbRatioLeft;
  d.FbRatioRight = r.FbRatioRight;
  d.FbLeft = r.FbLeft;
  d.FbRight = r.FbRight;
  d.MbLeft = r.MbLeft;
  d.MbRight = r.MbRight;
  d.No = r.No;
  d.Dg = r.Dg;
  d.Dq = r.Dq;
  d.ConcCompArea = r.ConcCompArea;
  d.ConcAxialCap = r.ConcAxialCap;
  d.CentroidXY = ToPoint3D(r.CentroidXY);
  d.LeftCentroidXY = ToPoint3D(r.LeftCentroidXY);
  d.RightCentroidXY = ToPoint3D(r.RightCentroidXY);
  d.ACOriginLeft = ToPoint3D(r.ACOriginLeft);
  d.ACOriginRight = ToPoint3D(r.ACOriginRight);
  d.ACLeftCentroidXY = ToPoint3D(r.ACLeftCentroidXY);
  d.ACRightCentroidXY = ToPoint3D(r.ACRightCentroidXY);
  p_LeftFaces = a.leftFaces();
  p_RightFaces = a.rightFaces();
}

// Stores only a starting line, found with the bars at position 0; areas, forces and faces stay
// from the last kept run. Call it before RecalculateNeutralAxis, which picks up the origin and
// angle through MakeAnalysis.
void MemberSpanConcreteDataClass::RecalculateStartingNeutralAxis(double momentX, double momentY) {
  ConcreteSectionAnalysis analysis = MakeAnalysis(0);
  analysis.RecalculateStartingNeutralAxis(momentX, momentY);
  spanConcreteData.Origin = ToPoint3D(analysis.origin);
  spanConcreteData.Angle = analysis.angle;
}

// Returns true in every case, so the outcome has to be read from the stored values. The origin and
// angle it keeps become the start of the next call.
bool MemberSpanConcreteDataClass::RecalculateNeutralAxis(bool positiveMoment, bool applyGamma, double position) {
  ConcreteSectionAnalysis analysis = MakeAnalysis(position);
  analysis.RecalculateNeutralAxis(positiveMoment, applyGamma);
  KeepAnalysis(analysis);
  return true;
}

// Also starts from the stored line, so a preceding neutral axis run should use the same position
// if both are to see the same bars.
void MemberSpanConcreteDataClass::RecalculateProperties1(bool positiveMoment, double position) {
  ConcreteSectionAnalysis analysis = MakeAnalysis(position);
  analysis.RecalculateProperties1(positiveMoment);
  KeepAnalysis(analysis);
}
