/*
 * Describes a free-standing roof: its values, the checks on them and its picture. The inherited
 * dimensions and the record here together drive Validate and BuildOpenGL, which use the same
 * geometry, with Height measured at the post lines and the slope going up or down from there. The
 * drawing elements are made when first needed and kept between pictures, while their placing is
 * worked out anew each time. Drawing does not call Validate, so it must cope with values that have
 * not been checked.
 */
#include "ViviDaviFreeRoofData.h"

#include <cmath>

#include "TWindInputData.h"
#include "VeskMaths.h"
#include "VeskOpenGLInterface.h"
#include "ViviDaviMember.h"
#include "ViviDaviSystemData.h"
#include "ViviDaviStore.h"
#include "ViviDaviValidation.h"

VESK_CLASS_IMPL(ViviDaviFreeRoofDataClass, ViviDaviCommonDataClass)

ViviDaviFreeRoofDataClass::ViviDaviFreeRoofDataClass(VeskObjectClass* parent) : ViviDaviCommonDataClass(parent) {
  // Padding too: equal records give equal snapshot bytes.
  ResetRecordBytes(freeRoofData, [](auto& r) { ViviDaviFreeRoofDataSaveDataTypeFields().ResetToDefaults(&r); });
  // Run again here so that the overridden height of 4000 and width of 6000 take effect; the length
  // stays at the base's 10000.
  ApplyDefaultDimensions();
  DoAfterRestoreItUndoRedo();
}

void ViviDaviFreeRoofDataClass::setRoofType(FreeRoofTypeSet value) {
  ViviDaviSetValue(*this, freeRoofData.RoofType, value);
}
void ViviDaviFreeRoofDataClass::setPitch(double value) { VIVIDAVI_SET_REAL(freeRoofData.Pitch, value); }
void ViviDaviFreeRoofDataClass::setThicknes(double value) { VIVIDAVI_SET_REAL(freeRoofData.Thicknes, value); }
void ViviDaviFreeRoofDataClass::setCladding(CladdingTypeSet value) {
  ViviDaviSetValue(*this, freeRoofData.Cladding, value);
}
void ViviDaviFreeRoofDataClass::setBlockedUnder(bool value) {
  ViviDaviSetValue(*this, freeRoofData.BlockedUnder, value);
}
void ViviDaviFreeRoofDataClass::setSinglePost(bool value) { ViviDaviSetValue(*this, freeRoofData.SinglePost, value); }
void ViviDaviFreeRoofDataClass::setCantileverA(double value) { VIVIDAVI_SET_REAL(freeRoofData.CantileverA, value); }
void ViviDaviFreeRoofDataClass::setCantileverB(double value) { VIVIDAVI_SET_REAL(freeRoofData.CantileverB, value); }
void ViviDaviFreeRoofDataClass::setCantileverC(double value) { VIVIDAVI_SET_REAL(freeRoofData.CantileverC, value); }
void ViviDaviFreeRoofDataClass::setCantileverD(double value) { VIVIDAVI_SET_REAL(freeRoofData.CantileverD, value); }
void ViviDaviFreeRoofDataClass::setPostDepth(double value) { VIVIDAVI_SET_REAL(freeRoofData.PostDepth, value); }
void ViviDaviFreeRoofDataClass::setPostWidth(double value) { VIVIDAVI_SET_REAL(freeRoofData.PostWidth, value); }

// Cantilevers A and C widen the roof and B and D lengthen it. With 500 each for A and C, the
// default 6000 by 10000 roof gives 7000 x 10000 x 0.000001 = 70 square metres. The slope is not
// counted.
double ViviDaviFreeRoofDataClass::RoofSurfaceArea() const {
  return (width() + cantileverA() + cantileverC()) * (length() + cantileverB() + cantileverD()) * 0.000001;
}

// Stops at the first problem, in the order ranges, slope, single post, so one call reports one
// message at most.
bool ViviDaviFreeRoofDataClass::Validate(QObject* owner, const VeskDimmerSettings* systemData, bool showError) const {
  auto failed = [&](const QString& message) { return ViviDaviValidationFailed(message, showError, owner, systemData); };
  const QString ranged = ViviDaviFirstRangeMessage({
      {length(), "The value for Free Roof Length must be between ", 100, 0, 100000},
      {height(), "The value for Free Roof Height must be between ", 100, 0, 10000},
      {width(), "The value for Free Roof Width must be between ", 100, 0, 100000},
      {pitch(), "The value for Free Roof Pitch must be between ", 0, 0, 60},
  });
  // The slope test below is reached only with dimensions and a pitch that passed their ranges.
  if (!ranged.isEmpty()) return failed(ranged);
  // The roof's drop over its run at the pitch must leave part of the height.
  double run = 0, drop = 0;
  QString text, ending = QStringLiteral("deg.");
  // A type outside these three would leave run and drop at 0 and so pass the slope test.
  switch (roofType()) {
    case frt_Pitched:
      // A pitched roof rises inward from the posts, so only the overhangs drop below Height, and
      // the longer one governs. Without overhangs the run is 0 and the test passes.
      run = std::max(cantileverA(), cantileverC());
      drop = 0.9 * height();
      text = QStringLiteral("Site Height must be at least 10% of Height entered.\r\n");
      break;
    case frt_Troughed:
      // The valley lies midway between the post lines, so the fall runs over half the width and
      // the cantilevers play no part.
      run = width() / 2;
      drop = 0.7 * height();
      text = QStringLiteral("Bottom end of roof must be at least 30% of Height entered.\r\n");
      ending = QStringLiteral(".");
      break;
    case frt_Monoslope:
      // The single slope falls across the whole width and on over cantilever C; cantilever A does
      // not lengthen this fall.
      run = width() + cantileverC();
      drop = 0.9 * height();
      text = QStringLiteral("Right site Height must be at least 10% of Height entered.\r\n");
      break;
  }
  // A troughed roof 6000 wide and 4000 high has a run of 3000 and an allowed drop of 2800. At 15
  // degrees it drops about 804 and passes; at 45 degrees it drops 3000 and fails, with a limit of
  // 43 degrees in the message.
  if (TanDeg(pitch()) * run > drop) {
    // The pitch whose drop over the run is the allowed one, cut to degrees.
    const double limit = std::trunc(run == 0 ? 90 : AngleOfVector(drop, run));
    return failed(text + QStringLiteral("To achieve that Roof pitch value must be less than ") +
                  QString::number(qint64(limit)) + ending);
  }
  if (roofType() != frt_Monoslope && singlePost())
    return failed(QStringLiteral("Single post could be applied only for Monoslope roof type."));
  return true;
}

void ViviDaviFreeRoofDataClass::BuildOpenGL(IVeskOpenGL& gl, const TVeskDrawSettings& settings) {
  BuildOpenGL(gl, settings, ViviDaviSystemDataSaveDataType{});
}

// The elements themselves are kept for the next picture; those not yet made are null and skipped.
void ViviDaviFreeRoofDataClass::ResetOpenGL() {
  ViviDaviCommonDataClass::ResetOpenGL();
  for (WindDrawElementClass* e : {p_PostLeft.get(), p_PostRight.get(), p_RoofLeft.get(), p_RoofRight.get()})
    if (e) e->ResetOpenGL();
}

namespace {

// The element, made on first use; the roof may have changed since the last
// picture, so it sizes itself again.
template <class T>
WindDrawElementClass* Refreshed(std::unique_ptr<WindDrawElementClass>& e, VeskObjectClass* owner) {
  // An existing element is never replaced, so each pointer must be used with the same T in every
  // call.
  if (!e) e = std::make_unique<T>(owner);
  e->setUpdateDrawingPoints(true);
  e->setUpdateFacePoints(true);
  e->setUpdateGLDisplayList(true);
  return e.get();
}

}  // namespace

void ViviDaviFreeRoofDataClass::BuildOpenGL(IVeskOpenGL& gl, const TVeskDrawSettings& settings,
                                            const ViviDaviSystemDataSaveDataType& colours) {
  // Outside a member nothing is drawn and no element is made.
  if (!GetParent<ViviDaviMemberClass>()) return;
  const double L = length(), W = width(), H = height(), p = pitch(), pw = postWidth(), pd = postDepth();
  // Positions come in millimetres and are drawn in metres. The translation is issued before the
  // rotations so that the post turns about its own origin and is then moved; the other order would
  // swing it about the origin of the roof. Push and pop keep one post's placing from reaching the
  // next.
  auto post = [&](WindDrawElementClass* e, double x, double y, double z) {
    e->setFaceColour(colours.PostColor);
    gl.PushMatrix();
    gl.Translate(x * 0.001, y * 0.001, z * 0.001);
    gl.Rotate(90, 0, 0, 1);
    gl.Rotate(-90, 1, 0, 0);
    e->BuildOpenGL(gl, settings);
    gl.PopMatrix();
  };
  WindDrawElementClass* left = Refreshed<WindPostLeftElementClass>(p_PostLeft, this);
  if (singlePost()) {
    // Centres the post both ways. With the default sizes x is (10000 - 300) / 2 = 4850 and z is
    // -(6000 + 400) / 2 = -3200, so a post 400 deep reaches from -3200 to -2800, around the middle
    // at -3000.
    post(left, (L - pw) / 2, 0, -(W + pd) / 2);
  } else {
    WindDrawElementClass* right = Refreshed<WindPostRightElementClass>(p_PostRight, this);
    // Each element serves both posts of its line. Taking off the post width at the far end, and
    // the post depth on the line at z = 0, keeps the posts within the length and width.
    post(left, 0, 0, -W);
    post(left, L - pw, 0, -W);
    post(right, 0, 0, -pd);
    post(right, L - pw, 0, -pd);
  }

  // The sign of the slope seen from the left posts: the plate rises towards the middle for a
  // pitched roof and falls for the other two types.
  const double s = roofType() == frt_Pitched ? 1 : -1;
  // The floor on the cosine keeps the division by c below from meeting zero at a pitch of 90
  // degrees.
  const double c = std::fabs(CosDeg(p)) > 1e-9 ? CosDeg(p) : 1e-9, t = TanDeg(p);
  WindDrawElementClass* plate = Refreshed<WindRoofLeftElementClass>(p_RoofLeft, this);
  // Must come before transPoint is read, since the placing below is built on that point.
  plate->UpdateDimensions();
  const TPoint3D at = plate->transPoint();
  plate->setFaceColour(colours.RoofColor);
  gl.PushMatrix();
  // Dividing the thickness by the cosine gives its vertical measure: 300 at 15 degrees is about
  // 311. The offset at.Z reaches outward from the left post line, so the plate's edge there is
  // lower than at the posts on a pitched roof and higher on the others.
  gl.Translate(at.X * 0.001, (thicknes() / c + H - t * s * at.Z) * 0.001, (-W - at.Z) * 0.001);
  gl.Rotate(-s * p, 1, 0, 0);
  gl.Rotate(-90, 0, 1, 0);
  plate->BuildOpenGL(gl, settings);
  gl.PopMatrix();
  // A monoslope roof has the one plate. A right plate left from an earlier roof type stays in
  // memory but is not drawn.
  if (roofType() == frt_Monoslope) return;
  WindDrawElementClass* other = Refreshed<WindRoofRightElementClass>(p_RoofRight, this);
  other->setFaceColour(colours.RoofColor);
  gl.PushMatrix();
  // Starts at the middle of the width, at ridge or valley level. With the default sizes and pitch
  // the rise over 3000 is about 804, so the level before thickness is about 4804 for a pitched
  // roof and 3196 for a troughed one.
  gl.Translate(at.X * 0.001, (thicknes() / c + H + t * s * W / 2) * 0.001, (-W / 2) * 0.001);
  gl.Rotate(s * p, 1, 0, 0);
  gl.Rotate(-90, 0, 1, 0);
  other->BuildOpenGL(gl, settings);
  gl.PopMatrix();
}

// Cantilevers, posts, thickness and blockage are not read from the old record and keep the values
// they had.
void ViviDaviFreeRoofDataClass::SetPropertiesFromRecord(const TWindInputData& record) {
  ViviDaviCommonDataClass::SetPropertiesFromRecord(record);
  const T1989InputRecord& r = record.InputRecord1989;
  const QString kind = r.Roof_type.trimmed().isEmpty() ? QString() : r.Roof_type;
  // The first letter decides, and its case matters. A blank name, or one starting with neither P
  // nor T, gives a monoslope roof.
  freeRoofData.RoofType = kind.startsWith(u'P') ? frt_Pitched : kind.startsWith(u'T') ? frt_Troughed : frt_Monoslope;
  freeRoofData.Pitch = r.PitchSkil;
  freeRoofData.Cladding = r.WhereisOpening != 0 ? ct_Ribs : ct_Corrugations;
}

// Lists the fields by hand, as PastePropertiesTo does, so a field added to the table must be added
// in both places or its changes go unnoticed and are not pasted.
bool ViviDaviFreeRoofDataClass::hasChanged() const {
  const ViviDaviFreeRoofDataSaveDataType d{};
  const ViviDaviFreeRoofDataSaveDataType& r = freeRoofData;
  return ViviDaviCommonDataClass::hasChanged() || r.RoofType != d.RoofType || ViviDaviDiffers(r.Pitch, d.Pitch) ||
         ViviDaviDiffers(r.Thicknes, d.Thicknes) || r.Cladding != d.Cladding || r.BlockedUnder != d.BlockedUnder ||
         r.SinglePost != d.SinglePost || ViviDaviDiffers(r.CantileverA, 0) || ViviDaviDiffers(r.CantileverB, 0) ||
         ViviDaviDiffers(r.CantileverC, 0) || ViviDaviDiffers(r.CantileverD, 0) ||
         ViviDaviDiffers(r.PostDepth, d.PostDepth) || ViviDaviDiffers(r.PostWidth, d.PostWidth);
}

// Only values are pasted. The target keeps its own drawing elements, which are refreshed when it
// is next drawn.
void ViviDaviFreeRoofDataClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  ViviDaviCommonDataClass::PastePropertiesTo(target, copyName);
  auto* t = dynamic_cast<ViviDaviFreeRoofDataClass*>(target);
  if (!t) return;
  t->setRoofType(roofType());
  t->setPitch(pitch());
  t->setThicknes(thicknes());
  t->setCladding(cladding());
  t->setBlockedUnder(blockedUnder());
  t->setSinglePost(singlePost());
  t->setCantileverA(cantileverA());
  t->setCantileverB(cantileverB());
  t->setCantileverC(cantileverC());
  t->setCantileverD(cantileverD());
  t->setPostDepth(postDepth());
  t->setPostWidth(postWidth());
}

VIVIDAVI_SNAPSHOT(ViviDaviFreeRoofDataClass, ViviDaviCommonDataClass, freeRoofData)
VIVIDAVI_XML_FIELDS(ViviDaviFreeRoofDataClass, ViviDaviCommonDataClass, freeRoofData, ViviDaviFreeRoofDataSaveDataType)
