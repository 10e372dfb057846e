/*
 * Holds the reinforcement of one hole in a member and builds its solids for the 3D view. The
 * settings sit in reinforcementData, next to a timber and a steel choice that both exist whichever
 * one is in use, so queries such as actualDepth switch on the material type. UpdateDrawingPoints
 * turns the settings and the parent hole's size into either a sleeve or up to two plate objects,
 * and BuildOpenGL then places those, drawing one plate object several times. The drawing objects
 * are derived and not saved; the record and both choices are.
 */
#include "VeskCompHoleReinforcement.h"

#include <algorithm>
#include <cmath>

#include "FeatureXML.h"
#include "ManufacturedCode.h"
#include "SpanFeatureSupport.h"
#include "SteelData.h"
#include "SteelMaterial.h"
#include "SteelMaterialSize.h"
#include "TimberData.h"
#include "TimberMaterial.h"
#include "VeskCompMaterialData.h"
#include "VeskCompMemberHole.h"
#include "VeskCompMemberInterfaces.h"
#include "VeskFieldTable.h"
#include "VeskHoleReinforcementSteelData.h"
#include "VeskHoleReinforcementTimberData.h"
#include "VeskMaterialSystemData.h"
#include "VeskMaths.h"
#include "VeskNode.h"
#include "VeskOpenGLInterface.h"
#include "VeskStream.h"
#include "VeskSystemData.h"
#include "VeskXMLWriter.h"

VESK_CLASS_IMPL(HoleReinforcementSteelCircleElementClass, VeskSelectableElementClass)
VESK_CLASS_IMPL(VeskCompHoleReinforcementClass, VeskSelectableObjectClass)

std::span<const char* const> VeskEnumNames(HoleReinforcementFaceTypeSet) {
  static const char* const names[] = {"hrft_Front", "hrft_Back", "hrft_Both"};
  return names;
}

std::span<const char* const> VeskEnumNames(HoleReinforcementExtentTypeSet) {
  static const char* const names[] = {"hret_Side", "hret_End", "hret_Both"};
  return names;
}

std::span<const char* const> VeskEnumNames(HoleReinforcementConnectionTypeSet) {
  static const char* const names[] = {"hrct_Nailed", "hrct_Glued", "hrct_BothNailandGlue", "hrct_bolted"};
  return names;
}

// Lengths of the plates along the hole's sides and at its ends, where 0 means no such plate.
// Plates through the hole ignore the extent: a hole 200 deep and 300 wide with a = 20 gets 300 for
// the sides and 200 - 40 = 160 for the ends, which stand between the side plates. On the faces,
// with hret_Both, a = 100 and an extension of 50, the side is 300 + 2 * 150 = 600 and the end 200.
HolePlateLengths HoleReinforcementPlateLengths(HoleReinforcementExtentTypeSet extent, bool penetration,
                                               double extension, double holeDepth, double holeWidth, double a) {
  HolePlateLengths l;
  if (extent != hret_End || penetration) {
    if (penetration)
      l.side = holeWidth;
    else
      l.side = holeWidth + 2 * (extension + (extent == hret_Both ? a : 0));
  }
  if (extent != hret_Side || penetration) {
    if (penetration)
      l.end = holeDepth - 2 * a;
    else
      l.end = extent == hret_End ? holeDepth + 2 * extension : holeDepth;
  }
  // Plates thicker than a quarter of the hole leave no room for end plates
  // inside it: none rather than one of negative length.
  l.side = std::max(0.0, l.side);
  // Inside a hole 200 deep, a = 120 would give 200 - 240 = -40, which becomes 0.
  l.end = std::max(0.0, l.end);
  return l;
}

// ---- the sleeve ----

bool HoleReinforcementSteelCircleElementClass::UpdateDrawingPoints() {
  // Draws the ring as one closed outline: the outer arc runs from 360 down to 0, a cut leads
  // inwards, the inner arc runs back from 0 to 360 and a second cut returns to the rim.
  VeskSelectableElementClass::UpdateDrawingPoints();
  const double d = depth(), t = width();
  VeskFaceClass* f = CreateAndAddFace();
  f->setFaceType(fct_For3D);
  f->setFaceMaterialType(fmt_MSF);
  AddArcPointsToFace(*f, false, false, d / 2, d / 2, 360, 0, d / 2, false, 10);
  // The cut ends on the inner circle: with d = 100 and t = 10 it lies at x = 90, which is the
  // centre at 50 plus the inner radius of 40.
  VeskFacePointClass* slit = f->CreateAndAddFacePoint(TPoint3D{float(d - t), float(d / 2), 0});
  slit->setIsHole(true);
  slit->setDummy(true);
  if (d / 2 - t > 1e-6) {
    AddArcPointsToFace(*f, false, false, d / 2, d / 2, 0, 360, d / 2 - t, true, 10);
    VeskFacePointClass* back = f->CreateAndAddFacePoint(TPoint3D{float(d), float(d / 2), 0});
    back->setIsHole(true);
    back->setDummy(true);
  }
  return true;
}

// ---- the reinforcement ----

VeskCompHoleReinforcementClass::VeskCompHoleReinforcementClass(VeskObjectClass* parent)
    : VeskSelectableObjectClass(parent),
      // Every snapshot carries both: one it fills gets them from there.
      p_Timber(fillingFromSnapshot() ? nullptr : std::make_unique<VeskHoleReinforcementTimberDataClass>(this)),
      p_Steel(fillingFromSnapshot() ? nullptr : std::make_unique<VeskHoleReinforcementSteelDataClass>(this)) {
  reinforcementData.recordSize = sizeof(reinforcementData);
}

// Defaulted here, where the includes make the held types complete, as the unique_ptr members need
// for deleting them.
VeskCompHoleReinforcementClass::~VeskCompHoleReinforcementClass() = default;

// Stores and marks only on a real change, as FieldDiffers judges it; an equal value returns before
// anything is marked.
template <class T>
void VeskCompHoleReinforcementClass::StoreValue(T& field, T value) {
  if (!span_feature::FieldDiffers(field, value)) return;
  field = value;
  // The plates change with every setting.
  span_feature::MarkFeatureChanged(*this, true);
}

// The record is packed: each field goes through a copy.
#define VESK_HOLE_REINFORCEMENT_SETTER(setter, Type, Field) \
  void VeskCompHoleReinforcementClass::setter(Type value) { \
    Type v = reinforcementData.Field;                      \
    StoreValue(v, value);                                  \
    reinforcementData.Field = v;                           \
  }

VESK_HOLE_REINFORCEMENT_SETTER(setToApply, bool, ToApply)
VESK_HOLE_REINFORCEMENT_SETTER(setPenetration, bool, Penetration)
VESK_HOLE_REINFORCEMENT_SETTER(setMaterialType, SpanMaterialTypeSet, MaterialType)
VESK_HOLE_REINFORCEMENT_SETTER(setFaceType, HoleReinforcementFaceTypeSet, FaceType)
VESK_HOLE_REINFORCEMENT_SETTER(setExtentType, HoleReinforcementExtentTypeSet, ExtentType)
VESK_HOLE_REINFORCEMENT_SETTER(setConnectionType, HoleReinforcementConnectionTypeSet, ConnectionType)
VESK_HOLE_REINFORCEMENT_SETTER(setExtension, double, Extension)

#undef VESK_HOLE_REINFORCEMENT_SETTER

double VeskCompHoleReinforcementClass::actualDepth() const {
  switch (materialType()) {
    case smt_Timber: return p_Timber->actualDepth();
    case smt_Steel: return p_Steel->materialSize() ? p_Steel->materialSize()->depth() : 0;
    default: return 0;
  }
}

double VeskCompHoleReinforcementClass::actualWidth() const {
  switch (materialType()) {
    case smt_Timber: return p_Timber->actualWidth();
    case smt_Steel: return p_Steel->materialSize() ? p_Steel->materialSize()->width() : 0;
    default: return 0;
  }
}

bool VeskCompHoleReinforcementClass::hasMaterialSet() const {
  switch (materialType()) {
    case smt_Timber: return p_Timber->hasMaterialSet();
    case smt_Steel: return p_Steel->hasMaterialSet();
    default: return false;
  }
}

bool VeskCompHoleReinforcementClass::hasMissingData() const {
  // A reinforcement that is switched off needs no material, so a gap in its choice is not
  // reported.
  if (!toApply()) return false;
  switch (materialType()) {
    case smt_Timber: return p_Timber->hasMissingData();
    case smt_Steel: return p_Steel->hasMissingData();
    default: return false;
  }
}

QString VeskCompHoleReinforcementClass::memberName() const {
  const IVeskCompMember* member = FindCompAncestor<IVeskCompMember>(this);
  return member ? member->markName() : QString();
}

bool VeskCompHoleReinforcementClass::Validate(QObject* owner, const VeskSystemDataClass* settings,
                                              const QString& prefixText, bool showError) {
  switch (materialType()) {
    case smt_Timber: return p_Timber->Validate(owner, settings, prefixText, showError);
    case smt_Steel: return p_Steel->Validate(owner, settings, prefixText, showError);
    default: return false;
  }
}

VeskCompMemberHoleClass* VeskCompHoleReinforcementClass::hole() const {
  return dynamic_cast<VeskCompMemberHoleClass*>(parent());
}

// ---- holder protocol ----

void VeskCompHoleReinforcementClass::UpdateCurrentDataSet(MaterialDataSetClass& set) const {
  set.setMaterialType(materialType());
  if (materialType() == smt_Timber) p_Timber->UpdateCurrentDataSet(set);
  if (materialType() == smt_Steel) p_Steel->UpdateCurrentDataSet(set);
}

// A switched-off reinforcement never matches, so a conditional replacement passes it by and its
// choice stays as it is.
bool VeskCompHoleReinforcementClass::HasSameMaterialDataForReplacement(
    const MaterialDataSetClass& set, const ReplaceMaterialDataRecord& replace) const {
  if (!toApply() || materialType() != set.materialType()) return false;
  switch (materialType()) {
    case smt_Timber: return p_Timber->HasSameDataForReplacement(set, replace);
    case smt_Steel: return p_Steel->HasSameDataForReplacement(set, replace);
    default: return false;
  }
}

void VeskCompHoleReinforcementClass::ReplaceMaterialData(const MaterialDataSetClass& set,
                                                         const MaterialDataSetClass& newSet,
                                                         const ReplaceMaterialDataRecord& replace) {
  // This form is conditional and the one below is not: a caller that has already matched the set
  // can use the shorter one.
  if (HasSameMaterialDataForReplacement(set, replace)) ReplaceMaterialData(newSet, replace);
}

// The new set may be of the other material. Its type then becomes the one in use, while the
// previous choice stays held. The type goes straight into the record, past setMaterialType, so
// StoreValue does not run for it.
void VeskCompHoleReinforcementClass::ReplaceMaterialData(const MaterialDataSetClass& newSet,
                                                         const ReplaceMaterialDataRecord& replace) {
  if (newSet.materialType() == smt_Timber) {
    p_Timber->ReplaceMaterialData(newSet, replace);
    reinforcementData.MaterialType = smt_Timber;
  } else if (newSet.materialType() == smt_Steel) {
    p_Steel->ReplaceMaterialData(newSet, replace);
    reinforcementData.MaterialType = smt_Steel;
  }
}

bool VeskCompHoleReinforcementClass::HasSameMissingData(const VeskCompHoleReinforcementClass& other) const {
  if (!toApply() || materialType() != other.materialType()) return false;
  switch (materialType()) {
    case smt_Timber: return p_Timber->HasSameMissingData(*other.p_Timber);
    case smt_Steel: return p_Steel->HasSameMissingData(*other.p_Steel);
    default: return false;
  }
}

void VeskCompHoleReinforcementClass::UpdateMissingMaterialData(const MaterialDataSetClass& currentSet,
                                                               const MaterialDataSetClass& missingSet,
                                                               const MaterialDataSetClass& newSet) {
  // Three things must agree before the choice is updated: the material type, the current material
  // name and the recorded missing data. The name alone could match a material whose missing data
  // differs.
  if (materialType() == currentSet.materialType()) {
    MaterialDataSetClass own(nullptr);
    UpdateCurrentDataSet(own);
    if (materialType() == smt_Timber && own.materialName() == currentSet.materialName() &&
        p_Timber->missingData()->IsSameAs(missingSet, mds_TimberData))
      p_Timber->UpdateMissingData(newSet);
    if (materialType() == smt_Steel && own.materialName() == currentSet.materialName() &&
        p_Steel->missingData()->IsSameAs(missingSet, mds_SteelData))
      p_Steel->UpdateMissingData(newSet);
  }
  // Asked for even when nothing above matched.
  SetToCalculate();
}

void VeskCompHoleReinforcementClass::UpdateDefaultMaterialData(const VeskSystemDataClass* settings) {
  const VeskMaterialSystemDataClass* m = settings ? settings->materialSystemData() : nullptr;
  if (m && m->holeReinforceMaterial()) reinforcementData.MaterialType = m->holeReinforceMaterial()->materialType();
  // Both, so that switching the material type later finds its default.
  p_Timber->UpdateDefaultMaterialData(settings);
  p_Steel->UpdateDefaultMaterialData(settings);
}

// ---- plates ----

void VeskCompHoleReinforcementClass::UpdatePlate(std::unique_ptr<TimberDataClass>& timberPlate,
                                                 std::unique_ptr<SteelDataClass>& steelPlate, double length) {
  // Brings one plate up to date for the material in use and drops its counterpart of the other
  // material, so at most one of the two pointers is set afterwards. An existing plate is reused,
  // and its data is copied afresh on every call because the choice may have changed.
  VeskCommonMaterialDataClass* plate = nullptr;
  if (materialType() == smt_Timber) {
    steelPlate.reset();
    if (!timberPlate) {
      timberPlate = std::make_unique<TimberDataClass>(this);
      // Drawing objects: nothing they do marks the hole modified.
      timberPlate->setModifyParent(false);
    }
    timberPlate->setMaterial(p_Timber->material());
    timberPlate->setMaterialGrade(p_Timber->materialGrade());
    timberPlate->setMaterialCode(p_Timber->materialCode());
    timberPlate->setMaterialDepth(p_Timber->materialDepth());
    timberPlate->setMaterialWidth(p_Timber->materialWidth());
    plate = timberPlate.get();
  } else {
    timberPlate.reset();
    if (!steelPlate) {
      steelPlate = std::make_unique<SteelDataClass>(this);
      steelPlate->setModifyParent(false);
    }
    steelPlate->setMaterial(p_Steel->material());
    steelPlate->setMaterialSize(p_Steel->materialSize());
    steelPlate->setMaterialGrade(p_Steel->materialGrade());
    plate = steelPlate.get();
  }
  plate->setDrawSingle(false);
  plate->setUseUserLength(true);
  plate->setUserLength(length);
  plate->SetToRedraw();
}

// Rebuilds the drawing objects to match the settings: a sleeve or plates, never both. Each branch
// resets what the other may have left behind, since objects from an earlier setting would
// otherwise stay.
bool VeskCompHoleReinforcementClass::UpdateDrawingPoints() {
  VeskSelectableObjectClass::UpdateDrawingPoints();
  const VeskCompMemberHoleClass* h = hole();
  if (h && h->isCircle() && penetration()) {
    if (!p_Sleeve) {
      p_Sleeve = std::make_unique<HoleReinforcementSteelCircleElementClass>(this);
      p_Sleeve->setModifyParent(false);
    }
    // The sleeve takes the steel choice whatever the material type says. The size's depth becomes
    // the wall thickness and its width the length through the member; without a size both are 0.
    const SteelMaterialSizeClass* size = p_Steel->materialSize();
    p_Sleeve->setDepth(h->depth());
    p_Sleeve->setWidth(size ? size->depth() : 0);
    p_Sleeve->setLength(size ? size->width() : 0);
    p_Sleeve->SetToRedraw();
    p_TimberSide.reset();
    p_TimberEnd.reset();
    p_SteelSide.reset();
    p_SteelEnd.reset();
    return true;
  }
  const HolePlateLengths l =
      h ? HoleReinforcementPlateLengths(extentType(), penetration(), extension(), h->depth(), h->width(), actualDepth())
        : HolePlateLengths{};
  // Length 0 removes the plates of both materials, not just of the one in use.
  if (l.side > 0) {
    UpdatePlate(p_TimberSide, p_SteelSide, l.side);
  } else {
    p_TimberSide.reset();
    p_SteelSide.reset();
  }
  if (l.end > 0) {
    UpdatePlate(p_TimberEnd, p_SteelEnd, l.end);
  } else {
    p_TimberEnd.reset();
    p_SteelEnd.reset();
  }
  p_Sleeve.reset();
  return true;
}

namespace hole_reinforcement_3d {

// The web the plates sit on: a product's web, a timber's width, a UB's or
// UC's web, another steel's width.
double WebThickness(const VeskCompMaterialDataClass* material) {
  if (!material) return 0;
  if (material->spanMaterialType() == smt_Timber && material->timberData()) {
    const TimberDataClass& t = *material->timberData();
    if (t.manufactured()) {
      const auto* product = dynamic_cast<const CommonManufacturedCodeClass*>(t.materialCode());
      // A code of another class counts as 0, which puts the inner faces of the plates on the
      // member's mid-plane.
      return product ? product->webThick() : 0;
    }
    return t.GetactualWidth();
  }
  if (material->spanMaterialType() == smt_Steel && material->steelData()) {
    const SteelMaterialSizeClass* size = material->steelData()->materialSize();
    const SteelMaterialClass* steel = material->steelData()->material();
    if (!size) return 0;
    if (steel && (steel->typeOfSteel() == UB || steel->typeOfSteel() == UC)) return size->web_thk();
    return size->width();
  }
  return 0;
}

}  // namespace hole_reinforcement_3d

// Draws one plate object two or four times around the hole's centre. Here b is the centre's offset
// across the member from x, y, c the pitch in degrees, and offset the distance from the centre to
// a plate's middle. The end flag tells plates standing across the member from those lying along
// it.
void VeskCompHoleReinforcementClass::BuildPlatesOpenGL(IVeskOpenGL& gl, const TVeskDrawSettings& settings,
                                                       VeskSelectableObjectClass* plate, double offset, double b,
                                                       double c, double x, double y, double zFace, bool end) {
  auto* sized = dynamic_cast<VeskCommonMaterialDataClass*>(plate);
  if (!sized) return;
  const int count = penetration() || faceType() != hrft_Both ? 2 : 4;
  for (int i = 0; i < count; ++i) {
    const double s = i == 0 || i == 2 ? -1 : 1;
    double z = 0;
    // The first pair goes to the front and the second to the back; with hrft_Back the only pair
    // goes to the back. Plates through the hole stay on the mid-plane.
    if (!penetration()) z = i < 2 && faceType() != hrft_Back ? zFace : -zFace;
    const double t = s * offset;
    double cx = 0, cy = 0;
    if (end) {
      // The step t runs along the member here and across it in the other branch. At c = 0 an end
      // plate is at x + t, y + b and a side plate at x, y + b + t.
      cx = x - SinDeg(c) * b + CosDeg(c) * t;
      cy = y + CosDeg(c) * b + SinDeg(c) * t;
    } else {
      cx = x - SinDeg(c) * (t + b);
      cy = y + CosDeg(c) * (t + b);
    }
    gl.PushMatrix();
    // The transforms act on the plate from last to first: it is centred on its own length, turned,
    // then moved into place. The factor 0.001 turns millimetres into metres.
    gl.Translate(cx * 0.001, cy * 0.001, z * 0.001);
    gl.Rotate(end ? c + 90 : c, 0, 0, 1);
    gl.Translate(-sized->userLength() / 2 * 0.001, 0, 0);
    plate->BuildOpenGL(gl, settings);
    gl.PopMatrix();
  }
}

void VeskCompHoleReinforcementClass::BuildOpenGL(IVeskOpenGL& gl, const TVeskDrawSettings& settings) {
  VeskSelectableObjectClass::BuildOpenGL(gl, settings);
  const VeskCompMemberHoleClass* h = hole();
  const IVeskCompMemberGeometry* geometry = h ? h->memberGeometry() : nullptr;
  const VeskNodeClass* n = h ? h->node() : nullptr;
  if (!geometry || !n) return;
  const TPoint3D p = n->point();
  const IVeskCompMemberSpan* span = h->SpanForDistance(p.X);
  const VeskCompMaterialDataClass* material = span ? h->MaterialAt(span, false) : nullptr;
  if (!VeskCompMemberHoleClass::SectionTakesHoles(material)) return;
  // The plates draw without their own axes.
  TVeskDrawSettings quiet = settings;
  quiet.ShowCoordinateSystem = false;
  // Offset of the hole's centre measured across the member: the bottom edge at this point plus the
  // hole's position.
  const double b = geometry->BottomEdgeOnDistance(p) + h->actualPositionY();
  const double c = geometry->currentPitch();
  const double w = hole_reinforcement_3d::WebThickness(material);
  const double e = actualDepth(), f = actualWidth();
  if (h->isCircle() && penetration()) {
    if (!p_Sleeve) return;
    gl.PushMatrix();
    // Starts at half the sleeve's length and turns local x to minus z, so a sleeve 100 long that
    // runs along its own x reaches from 50 to -50 about the mid-plane.
    gl.Translate((p.X - SinDeg(c) * b) * 0.001, (p.Y + CosDeg(c) * b) * 0.001, p_Sleeve->length() / 2 * 0.001);
    gl.Rotate(90, 0, 1, 0);
    p_Sleeve->BuildOpenGL(gl, quiet);
    gl.PopMatrix();
    return;
  }
  const bool timber = materialType() == smt_Timber;
  VeskSelectableObjectClass* side = timber ? static_cast<VeskSelectableObjectClass*>(p_TimberSide.get())
                                           : static_cast<VeskSelectableObjectClass*>(p_SteelSide.get());
  VeskSelectableObjectClass* endPlate = timber ? static_cast<VeskSelectableObjectClass*>(p_TimberEnd.get())
                                               : static_cast<VeskSelectableObjectClass*>(p_SteelEnd.get());
  // Half the web plus half the plate puts the plate's inner face on the web: a web of 40 and a
  // plate of 10 give 25.
  const double zFace = (f + w) / 2;
  // The offset is the distance from the hole's centre to the plate's middle. A hole 200 deep with
  // plates 20 deep gives 90 when they are inside it and 110 when they are outside, so in both
  // cases they touch the edge at 100.
  if (side && (extentType() != hret_End || penetration()))
    BuildPlatesOpenGL(gl, quiet, side, penetration() ? (h->depth() - e) / 2 : (h->depth() + e) / 2, b, c, p.X, p.Y,
                      zFace, false);
  if (endPlate && (extentType() != hret_Side || penetration()))
    BuildPlatesOpenGL(gl, quiet, endPlate, penetration() ? (h->width() - e) / 2 : (h->width() + e) / 2, b, c, p.X,
                      p.Y, zFace, true);
}

// ---- persistence ----

void VeskCompHoleReinforcementClass::SaveItObjects(VeskMemoryStream& stream) {
  // Both choices are written, also the one not in use: an object filled from a snapshot is
  // constructed without them, and they have to come back through RestoreObject.
  p_Timber->SaveIt(stream);
  p_Steel->SaveIt(stream);
  VeskSelectableObjectClass::SaveItObjects(stream);
}

void VeskCompHoleReinforcementClass::SaveIt(VeskMemoryStream& stream) {
  VeskSelectableObjectClass::SaveIt(stream);
  WriteSaveRecord(stream, reinforcementData);
}

void VeskCompHoleReinforcementClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  VeskSelectableObjectClass::RestoreIt(parent, stream);
  ReadSaveRecord(stream, reinforcementData, "VeskCompHoleReinforcementClass");
}

void VeskCompHoleReinforcementClass::SaveXMLAttributes(VeskXMLAttributes& attributes) {
  VeskSelectableObjectClass::SaveXMLAttributes(attributes);
  // Not applied: the settings go back to the defaults on reading.
  if (!toApply()) return;
  feature_xml::AddFlag(attributes, "ToApply", true);
  // A value equal to the default is left out, so the defaults named here must agree with those a
  // new record starts with, or a file would read back differently.
  feature_xml::AddEnumUnless(attributes, "MaterialType", materialType(), smt_Steel);
  feature_xml::AddFlag(attributes, "Penetration", penetration());
  feature_xml::AddEnumUnless(attributes, "FaceType", faceType(), hrft_Both);
  feature_xml::AddEnumUnless(attributes, "ExtentType", extentType(), hret_Both);
  feature_xml::AddEnumUnless(attributes, "ConnectionType", connectionType(), hrct_Nailed);
  feature_xml::AddRealUnless(attributes, "Extension", extension(), 0);
}

void VeskCompHoleReinforcementClass::SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) {
  // Written even when the reinforcement is not applied, unlike the attributes, so the material
  // choices stay in the file.
  p_Timber->SaveToXML(writer);
  p_Steel->SaveToXML(writer);
  VeskSelectableObjectClass::SaveXMLObjects(writer, progress);
}

void VeskCompHoleReinforcementClass::RestoreAttribute(const QString& name, const QString& value) {
  // Values go straight into the record, past the setters, so StoreValue does not run while
  // attributes are read.
  auto& r = reinforcementData;
  if (VeskSameText(name, u"ToApply"))
    r.ToApply = XMLTextToBoolean(value);
  else if (VeskSameText(name, u"MaterialType"))
    r.MaterialType = feature_xml::ReadEnum(value, r.MaterialType);
  else if (VeskSameText(name, u"Penetration"))
    r.Penetration = XMLTextToBoolean(value);
  else if (VeskSameText(name, u"FaceType"))
    r.FaceType = feature_xml::ReadEnum(value, r.FaceType);
  else if (VeskSameText(name, u"ExtentType"))
    r.ExtentType = feature_xml::ReadEnum(value, r.ExtentType);
  else if (VeskSameText(name, u"ConnectionType"))
    r.ConnectionType = feature_xml::ReadEnum(value, r.ConnectionType);
  else if (VeskSameText(name, u"Extension"))
    r.Extension = XMLTextToReal(value);
  else
    VeskSelectableObjectClass::RestoreAttribute(name, value);
}

// The first call that takes the child ends the method. Moving it to the base class has to come
// last, as child is empty afterwards.
void VeskCompHoleReinforcementClass::RestoreObject(std::unique_ptr<VeskObjectClass> child) {
  if (feature_xml::TakeRestored(child, p_Timber, this)) return;
  if (feature_xml::TakeRestored(child, p_Steel, this)) return;
  VeskSelectableObjectClass::RestoreObject(std::move(child));
}

void VeskCompHoleReinforcementClass::FixUp() {
  VeskSelectableObjectClass::FixUp();
  p_Timber->FixUp();
  p_Steel->FixUp();
}

void VeskCompHoleReinforcementClass::StoreSaveData() {
  VeskSelectableObjectClass::StoreSaveData();
  p_Timber->StoreSaveData();
  p_Steel->StoreSaveData();
}

void VeskCompHoleReinforcementClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskSelectableObjectClass::PastePropertiesTo(target, copyName);
  auto* to = dynamic_cast<VeskCompHoleReinforcementClass*>(target);
  if (!to || to == this) return;
  // The settings go through the setters, so StoreValue marks the target only where a value
  // differs.
  to->setToApply(toApply());
  to->setMaterialType(materialType());
  to->setPenetration(penetration());
  to->setFaceType(faceType());
  to->setExtentType(extentType());
  to->setConnectionType(connectionType());
  to->setExtension(extension());
  // The target keeps its own objects and receives only their contents. The last argument is true
  // whatever copyName says.
  p_Timber->PastePropertiesTo(to->p_Timber.get(), true);
  p_Steel->PastePropertiesTo(to->p_Steel.get(), true);
}
