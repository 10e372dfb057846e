/*
 * Keeps a webbed beam as four timber parts (two flanges, web, blocking) and two result sets, and
 * turns the parts into plain numbers for the calculation and into faces for the 2D view.
 * Recalculating validates first, then fills the working stress and limit state sets from the same
 * parts; a failed check clears both. WebPanel decides for validation and calculation alike whether
 * the web can be used. Property setters mark the object modified and due for calculation, while
 * restoring XML attributes writes straight into the records.
 */
#include "TimberWebbedBeamCode.h"

#include <cmath>

#include "TimberCrossLamCode.h"
#include "TimberGrade.h"
#include "TimberMaterial.h"
#include "VeskFace.h"
#include "VeskInputCheck.h"
#include "VeskMaths.h"
#include "LoadMaterialCollectionRecord.h"
#include "VeskMaterialLibraries.h"
#include "VeskSystemData.h"
#include "VeskTimberText.h"
#include "VeskXMLWriter.h"

VESK_CLASS_IMPL(TimberWebbedBeamFlangeClass, VeskCommonTimberDataClass)
VESK_CLASS_IMPL(TimberWebbedBeamTopFlangeClass, TimberWebbedBeamFlangeClass)
VESK_CLASS_IMPL(TimberWebbedBeamBottomFlangeClass, TimberWebbedBeamFlangeClass)
VESK_CLASS_IMPL(TimberWebbedBeamWebClass, VeskCommonTimberDataClass)
VESK_CLASS_IMPL(TimberWebbedBeamBlockingClass, VeskCommonTimberDataClass)
VESK_CLASS_IMPL(TimberWebbedBeamCodeClass, CommonManufacturedCodeClass)
VESK_CLASS_IMPL(TimberWebbedBeamBlockingElementClass, VeskSelectableElementClass)

std::span<const char* const> VeskEnumNames(WebbedBeamWebTypeSet) {
  // The order must follow the enum: SaveXMLAttributes picks the name by the enum's value and
  // RestoreAttribute casts the index back. The names are also the text stored in XML, so a renamed
  // entry would no longer match existing data.
  static const char* const names[] = {"wbwt_Left", "wbwt_Center", "wbwt_Right", "wbwt_BothSides"};
  return names;
}

namespace {

// Anything but "NONE" resolves to the base length, so this default means blocking at the span ends
// of the base length. It is left out of the XML, so changing it would change what data without the
// attribute means.
const QString kWebbedDefaultSpacing = QStringLiteral("SPN");

// The first material of the library of the first kind that has one.
TimberMaterialClass* FirstWebbedPartMaterial(const VeskCommonTimberDataClass& part,
                                            std::initializer_list<TimberType> kinds) {
  IVeskTimberMaterialLibrary* library = part.GetTimberLibrary();
  if (!library) return nullptr;
  // The kind is the outer loop, so the order of the kinds outranks the order in the library: with
  // {LVL, SST}, an LVL material in place 4 wins over an SST material in place 1. Places count from
  // 1, and an empty one is skipped.
  for (TimberType kind : kinds)
    for (int i = 1; i <= library->numberOfMaterials(); ++i)
      if (TimberMaterialClass* m = library->GetMaterial(i); m && m->typeOfTimber() == kind) return m;
  return nullptr;
}

// All five names are replaced together, so a material never ends up with the grade or size of
// another default. Without a default the names stay as they came in.
void CopyWebbedDefaults(const VeskDefaultTimberMaterialClass* d, DefaultMaterialDataRecord& names) {
  if (!d) return;
  names.MaterialName.Assign(d->materialName());
  names.GradeName.Assign(d->materialGradeName());
  names.DepthName.Assign(d->materialDepthName());
  names.WidthName.Assign(d->materialWidthName());
  names.CodeName.Assign(d->materialCodeName());
}

const VeskMaterialSystemDataClass* WebbedMaterialSettings(const VeskSystemDataClass* settings) {
  return settings ? settings->materialSystemData() : nullptr;
}

FaceMaterialTypeSet WebbedPartFaceType(const VeskCommonTimberDataClass& part) {
  return part.material() ? part.material()->GetfaceMaterialType() : fmt_NotDef;
}

}  // namespace

// ---------------------------------------------------------------------------
// Parts

TimberMaterialClass* TimberWebbedBeamFlangeClass::GetDefaultMaterial() const {
  return FirstWebbedPartMaterial(*this, {LVL, SST});
}

void TimberWebbedBeamFlangeClass::GetDefaultMaterialNames(const VeskSystemDataClass* settings,
                                                          DefaultMaterialDataRecord& names) const {
  // The base class fills the names first so that the webbed beam settings can override them.
  // Without settings, or without a flange default in them, the base names remain.
  VeskCommonTimberDataClass::GetDefaultMaterialNames(settings, names);
  if (const auto* m = WebbedMaterialSettings(settings)) CopyWebbedDefaults(m->webbedFlangeMaterial(), names);
}

TimberMaterialClass* TimberWebbedBeamBlockingClass::GetDefaultMaterial() const {
  return FirstWebbedPartMaterial(*this, {LVL, SST});
}

void TimberWebbedBeamBlockingClass::GetDefaultMaterialNames(const VeskSystemDataClass* settings,
                                                            DefaultMaterialDataRecord& names) const {
  VeskCommonTimberDataClass::GetDefaultMaterialNames(settings, names);
  if (const auto* m = WebbedMaterialSettings(settings)) CopyWebbedDefaults(m->webbedBlockingMaterial(), names);
}

TimberWebbedBeamWebClass::TimberWebbedBeamWebClass(VeskObjectClass* parent) : VeskCommonTimberDataClass(parent) {
  webData.recordSize = sizeof(webData);
}

TimberMaterialClass* TimberWebbedBeamWebClass::GetDefaultMaterial() const {
  return FirstWebbedPartMaterial(*this, {LVL, MCL, SST});
}

void TimberWebbedBeamWebClass::GetDefaultMaterialNames(const VeskSystemDataClass* settings,
                                                       DefaultMaterialDataRecord& names) const {
  VeskCommonTimberDataClass::GetDefaultMaterialNames(settings, names);
  if (const auto* m = WebbedMaterialSettings(settings)) CopyWebbedDefaults(m->webbedWebMaterial(), names);
}

void TimberWebbedBeamWebClass::setGlued(bool value) {
  // An unchanged value returns early, here and in the other setters, so setting the same value
  // again neither marks the data modified nor asks for a new calculation.
  if (value == webData.Glued) return;
  webData.Glued = value;
  SetModified();
  SetToCalculate();
}

void TimberWebbedBeamWebClass::setNailed(bool value) {
  if (value == webData.Nailed) return;
  webData.Nailed = value;
  SetModified();
  SetToCalculate();
}

void TimberWebbedBeamWebClass::setNailDiameter(double value) {
  // Compared with a tolerance, so a diameter that differs only by rounding, such as 3.15 against
  // 3.1500000001, does not count as a change.
  if (std::fabs(value - webData.NailDiameter) <= 1e-6) return;
  webData.NailDiameter = value;
  SetModified();
  SetToCalculate();
}

void TimberWebbedBeamWebClass::setNailSpacing(std::int32_t value) {
  if (value == webData.NailSpacing) return;
  webData.NailSpacing = value;
  SetModified();
  SetToCalculate();
}

void TimberWebbedBeamWebClass::SaveIt(VeskMemoryStream& stream) {
  VeskCommonTimberDataClass::SaveIt(stream);
  WriteSaveRecord(stream, webData);
}

void TimberWebbedBeamWebClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  VeskCommonTimberDataClass::RestoreIt(parent, stream);
  ReadSaveRecord(stream, webData, "TimberWebbedBeamWebClass");
}

void TimberWebbedBeamWebClass::SaveXMLAttributes(VeskXMLAttributes& attributes) {
  VeskCommonTimberDataClass::SaveXMLAttributes(attributes);
  // Only values that differ from the defaults are written. The defaults given here must equal the
  // values a new record starts with, or a left-out attribute would come back as something else.
  attributes.AddBooleanIfNot(QStringLiteral("Glued"), webData.Glued, false);
  attributes.AddBooleanIfNot(QStringLiteral("Nailed"), webData.Nailed, true);
  attributes.AddRealIfNot(QStringLiteral("NailDiameter"), webData.NailDiameter, 3.15);
  attributes.AddIntegerIfNot(QStringLiteral("NailSpacing"), webData.NailSpacing, 75);
}

void TimberWebbedBeamWebClass::RestoreAttribute(const QString& name, const QString& value) {
  // Values go straight into the record and not through the setters, so reading them does not
  // itself mark the web modified or due for calculation.
  if (VeskSameText(name, u"Glued"))
    webData.Glued = XMLTextToBoolean(value);
  else if (VeskSameText(name, u"Nailed"))
    webData.Nailed = XMLTextToBoolean(value);
  else if (VeskSameText(name, u"NailDiameter"))
    webData.NailDiameter = XMLTextToReal(value);
  else if (VeskSameText(name, u"NailSpacing"))
    webData.NailSpacing = XMLTextToInteger(value);
  else
    VeskCommonTimberDataClass::RestoreAttribute(name, value);
}

void TimberWebbedBeamWebClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskCommonTimberDataClass::PastePropertiesTo(target, copyName);
  // A target of another class still receives the common timber properties from the base call
  // above, but none of the web's own.
  auto* web = dynamic_cast<TimberWebbedBeamWebClass*>(target);
  if (!web || web == this) return;
  // The setters are used so that the target is marked only where a value really differs.
  web->setGlued(glued());
  web->setNailed(nailed());
  web->setNailDiameter(nailDiameter());
  web->setNailSpacing(nailSpacing());
}

// ---------------------------------------------------------------------------
// Code

TimberWebbedBeamCodeClass::TimberWebbedBeamCodeClass(VeskObjectClass* parent)
    : CommonManufacturedCodeClass(parent),
      p_TopFlange(std::make_unique<TimberWebbedBeamTopFlangeClass>(this)),
      p_BottomFlange(std::make_unique<TimberWebbedBeamBottomFlangeClass>(this)),
      p_Web(std::make_unique<TimberWebbedBeamWebClass>(this)),
      p_Blocking(std::make_unique<TimberWebbedBeamBlockingClass>(this)),
      p_WorkingStressResults(std::make_unique<TimberWebbedBeamWorkingStressResultsClass>(this)),
      p_LimitStateResults(std::make_unique<TimberWebbedBeamLimitStateResultsClass>(this)) {
  webbedData.recordSize = sizeof(webbedData);
  webbedData.Spacing.Assign(kWebbedDefaultSpacing);
}

void TimberWebbedBeamCodeClass::setWebType(WebbedBeamWebTypeSet value) {
  if (value == webbedData.WebType) return;
  webbedData.WebType = value;
  SetModified();
  SetToCalculate();
}

void TimberWebbedBeamCodeClass::setSpacing(const QString& value) {
  // Only the first eight characters of the new text are compared. With "ABCDEFGH" stored,
  // "ABCDEFGHI" is treated as no change.
  if (value.left(8) == spacing()) return;
  webbedData.Spacing.Assign(value);
  SetModified();
  SetToCalculate();
}

double TimberWebbedBeamCodeClass::GetWebbedBeamBlockingSpacing(const QString& text) const {
  return WebbedBeamBlockingSpacing(text, baseLength());
}

double TimberWebbedBeamCodeClass::GetactualWidth() const {
  // The web's smaller size is its thickness. With a 90 mm flange and a 12 mm web the width is 102
  // mm for a web on one side and 114 mm for webs on both sides. A centre web lies within the
  // flange width, so the width stays 90 mm. UpdateDrawingPoints lays the parts out to the same
  // widths.
  const double t = p_Web->minSize();
  switch (webbedData.WebType) {
    case wbwt_Left:
    case wbwt_Right: return p_TopFlange->actualWidth() + t;
    case wbwt_BothSides: return p_TopFlange->actualWidth() + 2 * t;
    default: return p_TopFlange->actualWidth();
  }
}

// The sizes are passed on unrounded, unlike in PartValues: a 44.6 mm flange is checked as 44.6 but
// calculated as 45.
WebbedBeamSizes TimberWebbedBeamCodeClass::PartSizes() const {
  WebbedBeamSizes s;
  s.TopHasWidth = p_TopFlange->materialWidth() != nullptr;
  s.BottomHasWidth = p_BottomFlange->materialWidth() != nullptr;
  s.TopWidth = p_TopFlange->actualWidth();
  s.BottomWidth = p_BottomFlange->actualWidth();
  s.WebMaxSize = p_Web->maxSize();
  s.Nailed = p_Web->nailed();
  s.NailDiameter = p_Web->nailDiameter();
  s.NailSpacing = p_Web->nailSpacing();
  s.Depth = depth();
  s.TopFlangeDepth = p_TopFlange->actualDepth();
  s.BottomFlangeDepth = p_BottomFlange->actualDepth();
  return s;
}

WebbedBeamValues TimberWebbedBeamCodeClass::PartValues(CrossLamPNMethodTypeSet pnMethod, double length) const {
  WebbedBeamValues v;
  v.Depth = depth();
  v.FlangeWidth = std::round(p_TopFlange->actualWidth());
  v.FlangeDepthTop = std::round(p_TopFlange->actualDepth());
  v.FlangeDepthBottom = std::round(p_BottomFlange->actualDepth());
  v.WebThick = p_Web->minSize();
  v.WebType = webbedData.WebType;
  v.Glued = p_Web->glued();
  // Without a grade the stresses, modulus and density stay 0, so a missing top flange grade leads
  // to a moment capacity of 0 and not to an error.
  if (const TimberGradeClass* top = p_TopFlange->materialGrade()) {
    v.Ef = top->E();
    v.FbWorkingStress = top->workingStress()->Fb();
    v.FbLimitState = top->limitStateSW()->Fb();
    v.DensityTop = top->density();
  }
  if (const TimberGradeClass* bottom = p_BottomFlange->materialGrade()) v.DensityBottom = bottom->density();
  v.WebHasMaterial = p_Web->material() != nullptr;
  TimberCrossLamCodeClass* panel = WebPanel();
  v.WebIsPlywood = panel != nullptr;
  // WebIsPlywood is false at this point, which makes CalculateWebbedBeam clear its results and
  // refuse, so the web values may stay at 0.
  if (!panel) return v;
  // The panel works itself out for the beam's depth as its width.
  TimberCrossLamResultsClass panelResults(nullptr);
  // The panel's figures go into a temporary result set, of which only the modulus of the top layer
  // is used. The set has no parent and ends with this call.
  panel->CalculateProperties(pnMethod, panelResults, v.Depth, length);
  v.Ew = panelResults.resultsData.ETopLam;
  v.WebPlys = panel->numberOfLayers();
  // Layer 1 exists here because WebPanel does not return a panel without layers.
  if (const TimberGradeClass* g = panel->GetLayer(1)->materialGrade()) {
    v.WebG = g->G();
    v.WebGradeName = g->name();
    v.Fs1 = g->limitStateSW()->Fs();
  }
  return v;
}

TimberCrossLamCodeClass* TimberWebbedBeamCodeClass::WebPanel() const {
  // The material must be of the cross-laminated kind and its chosen code a panel class. Either
  // test failing gives null, which callers read as a web that is not plywood.
  if (!p_Web->material() || !p_Web->material()->timberMCL()) return nullptr;
  auto* panel = dynamic_cast<TimberCrossLamCodeClass*>(p_Web->materialCode());
  // A panel without layers counts as no panel, since PartValues reads layer 1 without a further
  // test.
  return panel && panel->numberOfLayers() > 0 ? panel : nullptr;
}

bool TimberWebbedBeamCodeClass::CalculateProperties(CrossLamPNMethodTypeSet pnMethod, DesignMethodTypeSet method,
                                                    double length, double blockingSpacing,
                                                    TimberWebbedBeamResultsClass& results) {
  // The geometry is taken from the parts without marking the code changed.
  const bool modify = modifySelf();
  // The earlier setting is put back afterwards instead of simply switching marking on, so a caller
  // that had already switched it off keeps it off. Any return added between the two calls would
  // have to restore it as well.
  setModifySelf(false);
  // The flange sizes are stored as whole millimetres, rounded the same way as in PartValues, so
  // the stored geometry agrees with the calculated one.
  setFlangeDepthTop(std::int32_t(std::round(p_TopFlange->actualDepth())));
  setFlangeWidth(std::int32_t(std::round(p_TopFlange->actualWidth())));
  setFlangeDepthBottom(std::int32_t(std::round(p_BottomFlange->actualDepth())));
  setWebThick(p_Web->minSize());
  const WebbedBeamValues values = PartValues(pnMethod, length);
  setModifySelf(modify);
  // Any method other than dmt_LimitState counts as working stress. The choice affects only the
  // bending stress behind MomentMax; all other results come out the same for both methods.
  return CalculateWebbedBeam(values, method == dmt_LimitState, length, blockingSpacing, results.resultsData);
}

void TimberWebbedBeamCodeClass::ClearCalculatedResults() {
  // Capacities of an earlier state of the parts must not stay readable.
  for (TimberWebbedBeamResultsClass* r : {p_WorkingStressResults.get(), p_LimitStateResults.get()}) {
    // Only the results go back to their defaults; recordSize belongs to the record and is kept.
    const std::int32_t size = r->resultsData.recordSize;
    r->resultsData = TimberWebbedBeamResultsSaveDataType{};
    r->resultsData.recordSize = size;
  }
}

void TimberWebbedBeamCodeClass::RecalculateWith(CrossLamPNMethodTypeSet pnMethod) {
  // Runs without dialogs, but a failure still records the manufactured code warning. Because a
  // pass guarantees a usable web panel, the return values of the two calculations below need no
  // test.
  if (!Validate(nullptr, nullptr, false)) {
    ClearCalculatedResults();
    return;
  }
  const double spacing = GetWebbedBeamBlockingSpacing(this->spacing());
  CalculateProperties(pnMethod, dmt_PermissibleStress, baseLength(), spacing, *p_WorkingStressResults);
  CalculateProperties(pnMethod, dmt_LimitState, baseLength(), spacing, *p_LimitStateResults);
}

void TimberWebbedBeamCodeClass::RecalculateProperties(const LoadMaterialCollectionRecord* record) {
  const TimberCrossLamCodeClass* panel = WebPanel();
  // The record's method comes first, then that of the web's own panel. The last choice applies
  // only without a panel, where validation fails and the results are cleared, so it never reaches
  // a calculation.
  RecalculateWith(record ? record->CrossLamPNMethodType : panel ? panel->PNMethodType() : clpnmt_SAM);
}

void TimberWebbedBeamCodeClass::UpdateDefaultMaterialData1(const VeskSystemDataClass* settings) {
  p_TopFlange->UpdateDefaultMaterialData(settings);
  p_BottomFlange->UpdateDefaultMaterialData(settings);
  p_Web->UpdateDefaultMaterialData(settings);
  p_Blocking->UpdateDefaultMaterialData(settings);
}

QString TimberWebbedBeamCodeClass::CheckPositiveValues() const { return CheckWebbedBeamSizes(PartSizes()); }

bool TimberWebbedBeamCodeClass::Validate(QObject* owner, const VeskSystemDataClass* systemData, bool showError) {
  // Removed at the start and recorded again only on failure, so the warning reflects the latest
  // check.
  InputValidationCodes.Exclude(icc_ManufacturedCode);
  const QString prefix = QStringLiteral("Webbed beam code ") + name() + QStringLiteral(" - ");
  bool valid = true;
  // The casts give the list one common pointer type. The loop stops at the first part that fails,
  // so later parts are not checked and their messages do not pile up.
  for (VeskCommonTimberDataClass* part :
       {static_cast<VeskCommonTimberDataClass*>(p_TopFlange.get()), static_cast<VeskCommonTimberDataClass*>(p_BottomFlange.get()),
        static_cast<VeskCommonTimberDataClass*>(p_Web.get()), static_cast<VeskCommonTimberDataClass*>(p_Blocking.get())}) {
    if (!part->Validate(owner, systemData, prefix, showError)) {
      valid = false;
      break;
    }
  }
  // Sizes are compared only once each part has passed by itself, because the comparison reads the
  // sizes of the chosen timber. A size problem is reported ahead of a web that is not plywood.
  if (valid) {
    QString message = CheckPositiveValues();
    if (message.isEmpty() && !WebPanel()) message = WebbedBeamWebNotPlywoodMessage();
    if (!message.isEmpty()) {
      if (showError) ShowTimberError(owner, systemData, prefix + message);
      valid = false;
    }
  }
  if (!valid) RegisterInputWarning(icc_ManufacturedCode);
  return valid;
}

bool TimberWebbedBeamCodeClass::ValidateAllData1(QObject* owner, const VeskSystemDataClass* systemData,
                                                 bool showError) {
  return Validate(owner, systemData, showError);
}

bool TimberWebbedBeamCodeClass::UpdateDrawingPoints() {
  if (!CommonManufacturedCodeClass::UpdateDrawingPoints()) return false;
  const TimberMaterialClass* owner = ownerMaterial();
  // A code whose material is not of the webbed beam kind gets no faces here, yet this still counts
  // as success.
  if (!owner || !owner->timberPWB()) return true;
  // Flange sizes are rounded as in the calculation, so the drawing shows the calculated section.
  const double D = depth(), W = std::round(p_TopFlange->actualWidth()), t = p_Web->minSize();
  const double FDT = std::round(p_TopFlange->actualDepth()), FDB = std::round(p_BottomFlange->actualDepth());
  // h1 is the underside of the top flange. Blocking fills the height from FDB up to h1: with D =
  // 300 and 45 mm flanges it runs from 45 to 255.
  const double B = p_Blocking->actualWidth(), h1 = D - FDT;
  auto face = [this](const VeskCommonTimberDataClass& part, double x1, double y1, double x2, double y2) {
    VeskFaceClass* f = CreateAndAddFace();
    f->setFaceMaterialType(WebbedPartFaceType(part));
    f->setFaceType(fct_For2D);
    // The first corner is repeated as the fifth point to close the outline.
    for (const auto& [x, y] : {std::pair{x1, y1}, {x1, y2}, {x2, y2}, {x2, y1}, {x1, y1}})
      f->CreateAndAddFacePoint(MakePoint3D(x, y, 0));
  };
  // The web splits each flange into two halves. With W = 90 and t = 12 the web stands from a = 39
  // to b = 51, and a blocking piece lies against each of its sides.
  if (webbedData.WebType == wbwt_Center) {
    const double a = (W - t) / 2, b = (W + t) / 2;
    face(*p_Blocking, a - B, FDB, a, h1);
    face(*p_Blocking, b, FDB, b + B, h1);
    face(*p_BottomFlange, 0, 0, a, FDB);
    face(*p_BottomFlange, b, 0, W, FDB);
    face(*p_TopFlange, 0, h1, a, D);
    face(*p_TopFlange, b, h1, W, D);
    face(*p_Web, a, 0, b, D);
    return true;
  }
  // The flanges move right by the web's thickness when a web stands on the left. With webs on both
  // sides, W = 90 and t = 12, the left web covers 0 to 12, the flanges 12 to 102 and the right web
  // 102 to 114.
  const double o = webbedData.WebType == wbwt_Right ? 0 : t;
  face(*p_Blocking, o + (W - B) / 2, FDB, o + (W + B) / 2, h1);
  face(*p_BottomFlange, o, 0, o + W, FDB);
  face(*p_TopFlange, o, h1, o + W, D);
  // Each test names the one side type that lacks this web, so webs on both sides pass both tests.
  if (webbedData.WebType != wbwt_Right) face(*p_Web, 0, 0, t, D);
  if (webbedData.WebType != wbwt_Left) face(*p_Web, o + W, 0, o + W + t, D);
  return true;
}

// ---- persistence ----

void TimberWebbedBeamCodeClass::SaveItObjects(VeskMemoryStream& stream) {
  p_TopFlange->SaveIt(stream);
  p_BottomFlange->SaveIt(stream);
  p_Web->SaveIt(stream);
  p_Blocking->SaveIt(stream);
  p_WorkingStressResults->SaveIt(stream);
  p_LimitStateResults->SaveIt(stream);
  CommonManufacturedCodeClass::SaveItObjects(stream);
}

void TimberWebbedBeamCodeClass::SaveIt(VeskMemoryStream& stream) {
  CommonManufacturedCodeClass::SaveIt(stream);
  WriteSaveRecord(stream, webbedData);
}

void TimberWebbedBeamCodeClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  CommonManufacturedCodeClass::RestoreIt(parent, stream);
  ReadSaveRecord(stream, webbedData, "TimberWebbedBeamCodeClass");
}

void TimberWebbedBeamCodeClass::SaveXMLAttributes(VeskXMLAttributes& attributes) {
  CommonManufacturedCodeClass::SaveXMLAttributes(attributes);
  if (webbedData.WebType != wbwt_BothSides)
    attributes.AddText(QStringLiteral("WebType"), QString::fromLatin1(VeskEnumNames(webbedData.WebType)[webbedData.WebType]));
  if (!VeskSameText(spacing(), kWebbedDefaultSpacing)) attributes.AddText(QStringLiteral("Spacing"), spacing());
}

void TimberWebbedBeamCodeClass::SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) {
  // The result sets are not written to XML, although SaveItObjects streams them; RecalculateWith
  // can rebuild them from the parts.
  p_TopFlange->SaveToXML(writer);
  p_BottomFlange->SaveToXML(writer);
  p_Web->SaveToXML(writer);
  p_Blocking->SaveToXML(writer);
  CommonManufacturedCodeClass::SaveXMLObjects(writer, progress);
}

void TimberWebbedBeamCodeClass::RestoreAttribute(const QString& name, const QString& value) {
  if (VeskSameText(name, u"WebType")) {
    const auto names = VeskEnumNames(WebbedBeamWebTypeSet{});
    // Text that matches no name leaves the web type as it was.
    for (std::size_t i = 0; i < names.size(); ++i)
      if (VeskSameText(value.trimmed(), QString::fromLatin1(names[i]))) webbedData.WebType = WebbedBeamWebTypeSet(i);
  } else if (VeskSameText(name, u"Spacing")) {
    webbedData.Spacing.Assign(DecodeXMLText(value));
  } else {
    CommonManufacturedCodeClass::RestoreAttribute(name, value);
  }
}

void TimberWebbedBeamCodeClass::RestoreObject(std::unique_ptr<VeskObjectClass> child) {
  auto take = [&](auto& slot) {
    using T = typename std::remove_reference_t<decltype(slot)>::element_type;
    // The parent is set while child still holds the object, because the next line hands it over to
    // the slot. That assignment destroys the part the slot held before, so pointers fetched
    // earlier from the slot become invalid.
    child->setParent(this);
    slot = TakeAs<T>(child);
  };
  if (!child) return;
  // Children are told apart by class and not by position, so their order does not matter here. A
  // part missing from the data keeps the one made by the constructor, and classes not listed go to
  // the base class.
  if (child->IsA(TimberWebbedBeamTopFlangeClass::StaticClassInfo()))
    take(p_TopFlange);
  else if (child->IsA(TimberWebbedBeamBottomFlangeClass::StaticClassInfo()))
    take(p_BottomFlange);
  else if (child->IsA(TimberWebbedBeamWebClass::StaticClassInfo()))
    take(p_Web);
  else if (child->IsA(TimberWebbedBeamBlockingClass::StaticClassInfo()))
    take(p_Blocking);
  else if (child->IsA(TimberWebbedBeamWorkingStressResultsClass::StaticClassInfo()))
    take(p_WorkingStressResults);
  else if (child->IsA(TimberWebbedBeamLimitStateResultsClass::StaticClassInfo()))
    take(p_LimitStateResults);
  else
    CommonManufacturedCodeClass::RestoreObject(std::move(child));
}

void TimberWebbedBeamCodeClass::FixUp() {
  VeskObjectClass::FixUp();
  // The parts are separate members, so the call has to be passed to each of them. A new part would
  // also need its line in StoreSaveData, SaveItObjects, SaveXMLObjects, RestoreObject and
  // Validate.
  p_TopFlange->FixUp();
  p_BottomFlange->FixUp();
  p_Web->FixUp();
  p_Blocking->FixUp();
}

void TimberWebbedBeamCodeClass::StoreSaveData() {
  CommonManufacturedCodeClass::StoreSaveData();
  p_TopFlange->StoreSaveData();
  p_BottomFlange->StoreSaveData();
  p_Web->StoreSaveData();
  p_Blocking->StoreSaveData();
}

void TimberWebbedBeamCodeClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  CommonManufacturedCodeClass::PastePropertiesTo(target, copyName);
  auto* code = dynamic_cast<TimberWebbedBeamCodeClass*>(target);
  if (!code || code == this) return;
  code->setWebType(webType());
  code->setSpacing(spacing());
  // The target keeps its own part objects and only their properties are overwritten. The parts are
  // pasted with true whatever copyName says; copyName reaches the base call alone.
  p_TopFlange->PastePropertiesTo(code->p_TopFlange.get(), true);
  p_BottomFlange->PastePropertiesTo(code->p_BottomFlange.get(), true);
  p_Web->PastePropertiesTo(code->p_Web.get(), true);
  p_Blocking->PastePropertiesTo(code->p_Blocking.get(), true);
}

// ---------------------------------------------------------------------------
// Drawn blocking

void TimberWebbedBeamBlockingElementClass::setMaterialCode(TimberWebbedBeamCodeClass* code) {
  // Both the outline and the length come from the code, so changing it calls for a redraw.
  p_Code = code;
  SetToRedraw();
}

bool TimberWebbedBeamBlockingElementClass::UpdateDrawingPoints() {
  const bool result = VeskSelectableElementClass::UpdateDrawingPoints();
  const TimberWebbedBeamCodeClass* code = materialCode();
  // Without a code there is no face and the length stays as it was; the base class's result is
  // returned either way.
  if (!code) return result;
  const TimberWebbedBeamBlockingClass& blocking = *code->blocking();
  const double d = blocking.actualDepth(), w = blocking.actualWidth();
  VeskFaceClass* f = CreateAndAddFace();
  f->setFaceMaterialType(WebbedPartFaceType(blocking));
  for (const auto& [x, y] : {std::pair{0.0, 0.0}, {0.0, d}, {w, d}, {w, 0.0}, {0.0, 0.0}})
    f->CreateAndAddFacePoint(MakePoint3D(x, y, 0));
  // The blocking's length is the clear height between the flanges: a 300 mm deep beam with two 45
  // mm flanges gives 210 mm. The depths are not rounded here, unlike in the section drawing.
  setLength(code->depth() - code->topFlange()->actualDepth() - code->bottomFlange()->actualDepth());
  return result;
}
