/*
 * Describes a steel span's haunch and works out the section properties of the span with that
 * haunch below it. A distance along the member goes through the left or right class's
 * HaunchDepthOnDistance, which uses the shared slope, and UpdateSpanDataProperties turns the added
 * depth into area, inertia, moduli, torsion and warping values written into the caller's span
 * data. The stored kind decides which inputs count: entered depths, plate sizes or the chosen
 * library size. Validation, comparison, saving and pasting work on the same haunchData record and
 * leave the library material to the base class.
 */
#include "VeskCompHaunch.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "SpanFeatureSupport.h"
#include "SpanMaterialData.h"
#include "SteelMaterial.h"
#include "SteelMaterialSize.h"
#include "VeskBuilUpSection.h"
#include "VeskCompMaterialLookup.h"
#include "VeskMaterialSystemData.h"
#include "VeskStream.h"
#include "VeskSystemData.h"
#include "VeskXMLWriter.h"

VESK_CLASS_IMPL(VeskCompHaunchClass, VeskCommonMaterialSetClass)
VESK_CLASS_IMPL(VeskCompHaunchOneClass, VeskCompHaunchClass)
VESK_CLASS_IMPL(VeskCompHaunchTwoClass, VeskCompHaunchClass)

std::span<const char* const> VeskEnumNames(HaunchTypeSet) {
  static const char* const names[] = {"ht_One", "ht_Two", "ht_Three", "ht_Four"};
  return names;
}

namespace haunch_data {
constexpr int kHaunchCheckCode = 10;
}  // namespace haunch_data

// A new haunch starts from the defaults in the field table, such as a 10 thick flange and 4
// segments, and is not applied.
VeskCompHaunchClass::VeskCompHaunchClass(VeskObjectClass* parent) : VeskCommonMaterialSetClass(parent) {
  VeskCompHaunchSaveDataTypeFields().ResetToDefaults(&haunchData);
}

// ---- writers ----


VESK_FEATURE_SETTER(VeskCompHaunchClass, haunchData, setHaunchType, HaunchTypeSet, HaunchType, true)
VESK_FEATURE_SETTER(VeskCompHaunchClass, haunchData, setApply, bool, Apply, false)
VESK_FEATURE_SETTER(VeskCompHaunchClass, haunchData, setUserLength, double, UserLength, true)
VESK_FEATURE_SETTER(VeskCompHaunchClass, haunchData, setStartDepth, double, StartDepth, true)
VESK_FEATURE_SETTER(VeskCompHaunchClass, haunchData, setEndDepth, double, EndDepth, true)
VESK_FEATURE_SETTER(VeskCompHaunchClass, haunchData, setOverlap, double, Overlap, true)
VESK_FEATURE_SETTER(VeskCompHaunchClass, haunchData, setFlangeThickness, double, FlangeThickness, true)
VESK_FEATURE_SETTER(VeskCompHaunchClass, haunchData, setFlangeWidth, double, FlangeWidth, true)
VESK_FEATURE_SETTER(VeskCompHaunchClass, haunchData, setWebThickness, double, WebThickness, true)
VESK_FEATURE_SETTER(VeskCompHaunchClass, haunchData, setSegments, std::int32_t, Segments, true)

// ---- geometry ----

double VeskCompHaunchClass::chosenSizeDepth() const {
  return steelMaterialSize() ? steelMaterialSize()->depth() : 0;
}

// 0 stands for no steel size. PlateDepthMin then falls back to 6, and the overlap subtracts
// nothing.
double VeskCompHaunchClass::spanSteelDepth() const {
  const IVeskCompSpanSection* section = span_feature::OwnerSection(this);
  return section && section->hasSteelSize() ? section->steelSizeDepth() : 0;
}

// With ht_Four and a chosen size both ends give the same depth, so the slope is flat and the
// stored StartDepth is ignored. Without a size the stored value still counts.
double VeskCompHaunchClass::startDepth() const {
  return haunchData.HaunchType == ht_Four && steelMaterialSize() ? chosenSizeDepth() : haunchData.StartDepth;
}

double VeskCompHaunchClass::endDepth() const {
  return haunchData.HaunchType == ht_Four && steelMaterialSize() ? chosenSizeDepth() : haunchData.EndDepth;
}

double VeskCompHaunchClass::overlap() const { return haunchData.HaunchType == ht_Four ? haunchData.Overlap : 0; }

double VeskCompHaunchClass::lengthMax() const { return span_feature::SpanLengthOr(this, 5000); }
double VeskCompHaunchClass::overlapMax() const { return std::min(lengthMax(), haunchData.UserLength); }
double VeskCompHaunchClass::IOnLength() const { return span_feature::SpanIOnLength(this); }
double VeskCompHaunchClass::JOnLength() const { return span_feature::SpanJOnLength(this); }

// For ht_Three both ends share one limit and the caller's value is ignored: a 300 deep span asks
// for at least 300 even at the end where the other kinds may taper to 0.
double VeskCompHaunchClass::PlateDepthMin(double otherwise) const {
  if (haunchData.HaunchType != ht_Three) return otherwise;
  const double sd = spanSteelDepth();
  return sd > 0 ? sd : 6;
}

// Largest depth a haunch can get out of the chosen size. For the three types tested one flange
// thickness is lost, so a 300 deep size with 10 thick flanges gives 290. Without a size the limit
// is 6, which is also the least depth at the deep end, leaving that single value.
double VeskCompHaunchClass::DepthMax() const {
  if (haunchData.HaunchType == ht_Three) return 1000;
  const SteelMaterialSizeClass* size = steelMaterialSize();
  if (!size) return 6;
  const SteelType type = steelMaterial() ? steelMaterial()->typeOfSteel() : NotDef;
  return type == UB || type == UC || type == TFB ? size->depth() - size->flange_thk() : size->depth();
}

double VeskCompHaunchClass::HaunchDepthOnDistance(double) const { return 0; }

// Interpolates linearly between the two depths and gives 0 outside the haunch. With 300 at the
// start, 0 at the end and a length of 1000, a point 250 in gives 300 - 300 * 0.25 = 225.
double VeskCompHaunchClass::SlopeDepthOnDistance(double distance) const {
  const double start = startOnLength();
  // The tolerance keeps points that rounding has put just outside an end from losing the haunch.
  if (distance < start - 1e-6 || distance > endOnLength() + 1e-6) return 0;
  const double a = startDepth();
  const double b = endDepth();
  // Equal depths return before the length is used, so a flat haunch needs no division.
  if (std::fabs(a - b) < 1e-6) return a;
  const double length = haunchData.UserLength;
  if (length <= 0) return 0;
  return a + (b - a) * (distance - start) / length;
}

double VeskCompHaunchOneClass::HaunchDepthOnDistance(double distance) const {
  double depth = SlopeDepthOnDistance(distance);
  // A haunch cut from a section overlaps the span over its inner end.
  if (depth > 0 && haunchData.HaunchType == ht_Four) {
    const double end = endOnLength();
    // A chosen size 400 deep on a 300 deep span adds 400 outside the overlap and 100 within it.
    // The result can reach 0 or less when the span is at least as deep, and
    // UpdateSpanDataProperties then leaves the section alone.
    if (distance >= end - overlap() - 1e-6 && distance <= end + 1e-6) depth -= spanSteelDepth();
  }
  return depth;
}

double VeskCompHaunchTwoClass::HaunchDepthOnDistance(double distance) const {
  double depth = SlopeDepthOnDistance(distance);
  if (depth > 0 && haunchData.HaunchType == ht_Four) {
    const double start = startOnLength();
    if (distance >= start - 1e-6 && distance <= endOnLength() - overlap() + 1e-6) depth -= spanSteelDepth();
  }
  return depth;
}

// ---- section of the haunched span ----

void VeskCompHaunchClass::UpdateSpanDataProperties(LoadAxisTypeSet, SpanMaterialDataClass& s, double distance) const {
  // No depth added, no haunch here: the span's own section holds.
  const double hd = HaunchDepthOnDistance(distance);
  // Written as a negation so that a NaN depth also leaves the section unchanged.
  if (!(hd > 0)) return;
  const bool plates = haunchData.HaunchType == ht_Three;
  // Only ht_Three has plates of its own; the other kinds borrow the span's width, flange and web
  // for the haunch.
  const double hB = plates ? haunchData.FlangeWidth : s.basicData.Width;
  // Near its tip a haunch is shallower than its flange: what is left there
  // is a part of the flange, without web or fillets.
  const double htf = std::min(plates ? haunchData.FlangeThickness : s.Flange_thk(), hd);
  const double htw = plates ? haunchData.WebThickness : s.Web_thk();
  const double D = s.basicData.Depth, B = s.basicData.Width, tf = s.Flange_thk(), tw = s.Web_thk();
  // The rolled section's own root radius; a record without one takes the
  // flange thickness, at least 5. Plates are welded: they keep that rule.
  const double r = s.spanData.RootRadius > 0 ? s.spanData.RootRadius : std::max(tf, 5.0);
  const double haunchRadius = plates ? std::max(tf, 5.0) : r;
  const double hw = D - 2 * tf;
  // Without flanges there is no I-section to haunch.
  if (!(tf > 0) || !(htf > 0) || !(D > 0)) {
    // Nothing has been written to s at this point, so the span keeps its previous section.
    span_feature::HaltSectionChange(QStringLiteral("An error has occured while calculating the 'haunch' properties for ") +
                                    (steelMaterial() ? steelMaterial()->name() : caption()));
    return;
  }
  // The rolled section with its four root fillets.
  const double A1 = 0.8584 * r * r + hw * tw + 2 * B * tf;
  // The web, then two flanges carried to mid-depth by the parallel axis term, then four fillets of
  // 0.2146 r squared each, with their centroid 0.223 r from the corner.
  const double Ix1 = std::pow(hw, 3) * tw / 12 + 2 * B * tf * std::pow(D / 2 - tf / 2, 2) + 2 * B * tf * tf * tf / 12 +
                     4 * (0.00755 * std::pow(r, 4) + 0.2146 * r * r * std::pow(hw / 2 - 0.223 * r, 2));
  const double Iy1 = std::pow(tw, 3) * hw / 12 + 2 * B * tf * B * B / 12 +
                     4 * (0.00755 * std::pow(r, 4) + 0.2146 * r * r * std::pow(tw / 2 + 0.223 * r, 2));
  // Diameter of the circle that fits in the junction of web and flange; the torsion constant adds
  // a share of its fourth power. With tf = 10, r = 10 and tw = 6 it is (400 + 69) / 30, about
  // 15.6.
  const double Dj1 = (std::pow(tf + r, 2) + (tw / 4 + r) * tw) / (2 * r + tf);
  const double a1 = 0.2204 * tw / tf - 0.042 + 0.1355 * r / tf - 0.0865 * tw * r / (tf * tf) - 0.0725 * std::pow(tw / tf, 2);
  const double J1 = 2.0 / 3.0 * B * std::pow(tf, 3) + hw * std::pow(tw, 3) / 3 + 2 * a1 * std::pow(Dj1, 4) - 0.42 * std::pow(tf, 4);
  // The haunch: a tee of flange, web and two fillets below the section.
  const double hh = hd - htf;
  // The haunch's fillets are no larger than the web beside them.
  const double hr = std::min(haunchRadius, std::max(hh, 0.0));
  // Areas of the flange, the web and two fillets of 0.2146 hr squared each. A haunch 200 deep with
  // a 10 thick flange has hh = 190.
  const double Af = hB * htf, Aw = hh * htw, Ar = 0.4292 * hr * hr;
  const double A2 = Af + Aw + Ar;
  const double y2 = (Af * htf / 2 + Aw * (hh / 2 + htf) + Ar * (0.223 * hr + htf)) / A2;
  const double Ix2 = std::pow(hh, 3) * htw / 12 + htf * htf * Af / 12 + std::pow(y2 - htf / 2, 2) * Af +
                     Aw * std::pow(hh / 2 + htf - y2, 2) + 0.0151 * std::pow(hr, 4) + Ar * std::pow(y2 - htf - 0.223 * hr, 2);
  const double Iy2 = 2 * (0.00755 * std::pow(hr, 4) + 0.2146 * hr * hr * std::pow(htw / 2 + 0.223 * hr, 2)) +
                     std::pow(htw, 3) * hh / 12 + hB * hB * Af / 12;
  const double Dj2 = (std::pow(htf + hr, 2) + (htw / 4 + hr) * htw) / (2 * hr + htf);
  const double a2 =
      0.2204 * htw / htf - 0.042 + 0.1355 * hr / htf - 0.0865 * htw * hr / (htf * htf) - 0.0725 * std::pow(htw / htf, 2);
  // Without a web the tee is its flange plate alone.
  const double J2 = hh > 0 ? std::pow(htw, 3) * hh / 3 + htf * htf * Af / 3 + a2 * std::pow(Dj2, 4) -
                                 0.21 * std::pow(htf, 4) - 0.105 * std::pow(htw, 4)
                           : htf * htf * Af / 3 - 0.21 * std::pow(htf, 4);
  // Combined, heights from the bottom of the haunch.
  const double CSA = A1 + A2;
  // The rolled section's centroid lies D / 2 + hd above the underside. With D = 300, hd = 200, A1
  // = 5000, A2 = 3000 and y2 = 70 this gives (1750000 + 210000) / 8000 = 245.
  const double cy = ((D / 2 + hd) * A1 + A2 * y2) / CSA;
  const double Ixx = std::pow(D / 2 + hd - cy, 2) * A1 + Ix1 + Ix2 + std::pow(cy - y2, 2) * A2;
  // The smaller modulus belongs to the face farther from the centroid; with the numbers above the
  // top is 255 away against 245 for the underside, so the top governs.
  const double Zexx = std::min(Ixx / (D + hd - cy), Ixx / cy);
  const double Iyy = Iy1 + Iy2;
  const double ryy = std::sqrt(Iyy / CSA);
  // The plastic modulus about the axis that halves the area, wherever it
  // falls: in the web, the bottom flange or the haunch (depths from the top).
  const double fillet = 0.4292 * r * r;
  // The strips cover the depth from 0 to D + hd without gaps, and each lump is a pair of fillets.
  // With D = 300, hd = 200 and hh = 190 the haunch web is 300 to 490 and its flange 490 to 500.
  const std::vector<PlasticStrip> parts = {
      PlasticStrip::Band(0, tf, B),
      PlasticStrip::Band(tf, D - tf, tw),
      PlasticStrip::Band(D - tf, D, B),
      PlasticStrip::Lump(fillet, tf + 0.223 * r),
      PlasticStrip::Lump(fillet, D - tf - 0.223 * r),
      PlasticStrip::Band(D, D + hh, htw),
      PlasticStrip::Band(D + hh, D + hd, hB),
      PlasticStrip::Lump(Ar, D + hd - htf - 0.223 * hr),
  };
  const double Sxx = PlasticModulusAbout(parts, PlasticAxisOf(parts));
  // Warping of the three flanges about the shear centre, where their lateral
  // second moments balance: Iw = sum Iyi (yi - ys)^2 (the web's part is
  // negligible); for two flanges Iyt Iyb / (Iyt + Iyb) h^2. The doubly
  // symmetric (h^2 Iy / 4) overstates it for the unequal flanges of a haunch.
  const double flanges[3][2] = {{tf * std::pow(B, 3) / 12, hd + D - tf / 2},
                                {tf * std::pow(B, 3) / 12, hd + tf / 2},
                                {htf * std::pow(hB, 3) / 12, htf / 2}};
  double sumIy = 0, sumIyY = 0;
  for (const auto& f : flanges) {
    sumIy += f[0];
    sumIyY += f[0] * f[1];
  }
  const double ys = sumIy > 0 ? sumIyY / sumIy : 0;
  double Iw = 0;
  for (const auto& f : flanges) Iw += f[0] * std::pow(f[1] - ys, 2);
  // Catches a NaN or infinity from the divisions above before a value reaches the span; the
  // results are written together or not at all.
  if (!span_feature::AllFinite({CSA, cy, Ixx, Zexx, Iyy, ryy, J1 + J2, Sxx, Iw}) || !(CSA > 0) || !(cy > 0)) {
    span_feature::HaltSectionChange(QStringLiteral("An error has occured while calculating the 'haunch' properties for ") +
                                    (steelMaterial() ? steelMaterial()->name() : caption()));
    return;
  }
  // The sums start from the section's dimensions and not from its earlier area or inertia, so
  // these values replace the old ones instead of adding to them.
  s.basicData.CSA = CSA;
  s.spanData.CSA = s.basicData.CSA;
  // The centroid's height above the bottom of the haunch; across it stays
  // on the web.
  s.spanData.cy = cy;
  s.setIxx(Ixx);
  s.spanData.Zexx = Zexx;
  s.spanData.Iyy = Iyy;
  s.spanData.ryy = ryy;
  s.spanData.Jxy = J1 + J2;
  s.spanData.Sxx = Sxx;
  s.spanData.Iw = Iw;
}

// ---- material choice ----

void VeskCompHaunchClass::GetValidationText(QString& text) const {
  using span_feature::Outside;
  using span_feature::RangeText;
  // The first fault found ends the search, and an empty text means valid. The order is plates or
  // material, then depths, then length, segments and overlap. A haunch that is not applied passes
  // at once.
  text.clear();
  const VeskCompHaunchSaveDataType& h = haunchData;
  if (!h.Apply) return;
  if (h.HaunchType == ht_Three) {
    if (Outside(h.FlangeThickness, 3, 50))
      text = RangeText(QStringLiteral("Flange thickness"), 3, 50);
    else if (Outside(h.FlangeWidth, 50, 400))
      text = RangeText(QStringLiteral("Flange width"), 50, 400);
    else if (Outside(h.WebThickness, 3, 30))
      text = RangeText(QStringLiteral("Web thickness"), 3, 30);
  } else {
    VeskCommonMaterialSetClass::GetValidationText(text);
  }
  if (!text.isEmpty()) return;
  // The entered depths are checked only for the kinds that use them; ht_Four takes its depth from
  // the chosen size.
  if (h.HaunchType != ht_Four) {
    if (Outside(h.StartDepth, startDepthMin(), startDepthMax()))
      text = RangeText(QStringLiteral("Start depth"), startDepthMin(), startDepthMax());
    else if (Outside(h.EndDepth, endDepthMin(), endDepthMax()))
      text = RangeText(QStringLiteral("end depth"), endDepthMin(), endDepthMax());
  } else if (span_feature::OwnerSpan(this) && spanSteelDepth() > chosenSizeDepth()) {
    text = QStringLiteral("Depth of selected material size must be bigger than Depth of Span material size.");
  }
  if (!text.isEmpty()) return;
  if (Outside(h.UserLength, lengthMin(), lengthMax()))
    text = RangeText(QStringLiteral("Length"), lengthMin(), lengthMax());
  else if (Outside(h.Segments, 1, 8))
    text = RangeText(QStringLiteral("Segments"), 1, 8);
  else if (h.HaunchType == ht_Four && Outside(h.Overlap, overlapMin(), overlapMax()))
    text = RangeText(QStringLiteral("Overlap"), overlapMin(), overlapMax());
}

TimberMaterialClass* VeskCompHaunchClass::GetFirstTimberMaterial() const {
  return FirstTimberMaterialOf({GLB, LVL, PWB, SST});
}

SteelMaterialClass* VeskCompHaunchClass::GetFirstSteelMaterial() const {
  return FirstSteelMaterialOf({UB, UC, MSF, TFB});
}

IVeskMaterialLibraries* VeskCompHaunchClass::GetModelMaterialCollection() const {
  return FindModelMaterialCollection(this);
}

// A plate haunch names no library material.
bool VeskCompHaunchClass::HasSameMissingTimberData(const VeskCommonMaterialSetClass& other) const {
  return haunchData.HaunchType != ht_Three && VeskCommonMaterialSetClass::HasSameMissingTimberData(other);
}

bool VeskCompHaunchClass::HasSameMissingSteelData(const VeskCommonMaterialSetClass& other) const {
  return haunchData.HaunchType != ht_Three && VeskCommonMaterialSetClass::HasSameMissingSteelData(other);
}

// Material still held by a plate haunch must not be matched for replacement, as its plates do not
// come from it.
bool VeskCompHaunchClass::HasSameDataForReplacement(const MaterialDataSetClass& set,
                                                    const ReplaceMaterialDataRecord& record) const {
  return haunchData.HaunchType != ht_Three && VeskCommonMaterialSetClass::HasSameDataForReplacement(set, record);
}

void VeskCompHaunchClass::GetDefaultMaterialNames(const VeskSystemDataClass* settings,
                                                  DefaultMaterialDataRecord& record) const {
  const VeskMaterialSystemDataClass* m = settings ? settings->materialSystemData() : nullptr;
  RoleDefaultNames(m ? m->haunchMaterial() : nullptr, false, record);
}

// The kind of this haunch selects the comparison: plate sizes for ht_Three, where an object that
// is no haunch never matches, and the inherited material test otherwise.
bool VeskCompHaunchClass::HasSameMaterial(const VeskCommonMaterialSetClass& other) const {
  const auto* o = dynamic_cast<const VeskCompHaunchClass*>(&other);
  if (haunchData.HaunchType == ht_Three) {
    if (!o) return false;
    using span_feature::FieldDiffers;
    return !FieldDiffers<double>(haunchData.FlangeThickness, o->haunchData.FlangeThickness) &&
           !FieldDiffers<double>(haunchData.FlangeWidth, o->haunchData.FlangeWidth) &&
           !FieldDiffers<double>(haunchData.WebThickness, o->haunchData.WebThickness);
  }
  return VeskCommonMaterialSetClass::HasSameMaterial(other);
}

bool VeskCompHaunchClass::HasSameMaterial(const IVeskCompHaunch& other) const {
  const auto* o = dynamic_cast<const VeskCompHaunchClass*>(&other);
  // The cast picks the overload above. A haunch converts equally well to both base classes, so the
  // call would be ambiguous without it.
  return o && HasSameMaterial(static_cast<const VeskCommonMaterialSetClass&>(*o));
}

bool VeskCompHaunchClass::ValidateAllData(QObject* owner, const VeskSystemDataClass* settings, const QString& text,
                                          bool showError) {
  return span_feature::ValidateFeatureChoice(*this, haunch_data::kHaunchCheckCode, owner, settings, text, showError);
}

// ---- persistence ----

void VeskCompHaunchClass::SaveIt(VeskMemoryStream& stream) {
  // The base part comes first in the stream, and RestoreIt has to read in the same order.
  VeskCommonMaterialSetClass::SaveIt(stream);
  WriteSaveRecord(stream, haunchData);
}

void VeskCompHaunchClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  VeskCommonMaterialSetClass::RestoreIt(parent, stream);
  ReadSaveRecord(stream, haunchData, "VeskCompHaunchClass");
}

void VeskCompHaunchClass::SaveXMLAttributes(VeskXMLAttributes& attributes) {
  VeskCommonMaterialSetClass::SaveXMLAttributes(attributes);
  VeskCompHaunchSaveDataTypeFields().SaveAttributes(&haunchData, attributes);
}

void VeskCompHaunchClass::RestoreAttribute(const QString& name, const QString& value) {
  // Older files name the length "Length".
  const QString& field = VeskSameText(name, u"Length") ? QStringLiteral("UserLength") : name;
  // The field table has first claim; a name it does not accept goes to the base class as it was
  // read.
  if (!VeskCompHaunchSaveDataTypeFields().RestoreAttribute(&haunchData, field, value))
    VeskCommonMaterialSetClass::RestoreAttribute(name, value);
}

void VeskCompHaunchClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskCommonMaterialSetClass::PastePropertiesTo(target, copyName);
  auto* to = dynamic_cast<VeskCompHaunchClass*>(target);
  if (!to || to == this) return;
  // The getters pass on the values in effect, not the stored fields: with ht_Four and a chosen
  // size the target's depths become that size's depth, and for the other kinds its overlap becomes
  // 0. Casting to the common class lets a left haunch be pasted onto a right one.
  to->setHaunchType(haunchType());
  to->setApply(apply());
  to->setUserLength(userLength());
  to->setStartDepth(startDepth());
  to->setEndDepth(endDepth());
  to->setOverlap(overlap());
  to->setFlangeThickness(flangeThickness());
  to->setFlangeWidth(flangeWidth());
  to->setWebThickness(webThickness());
  to->setSegments(segments());
}
