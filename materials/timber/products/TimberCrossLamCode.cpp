#include "TimberCrossLamCode.h"

#include <cmath>

#include "TimberGrade.h"
#include "TimberMaterial.h"
#include "VeskFace.h"
#include "VeskInputCheck.h"
#include "VeskMaths.h"
#include "LoadMaterialCollectionRecord.h"
#include "VeskSystemData.h"
#include "VeskTimberText.h"
#include "VeskXMLWriter.h"

VESK_CLASS_IMPL(TimberCrossLamCodeLayerClass, VeskCommonTimberDataClass)
VESK_CLASS_IMPL(TimberCrossLamCodeClass, ManufacturedCodeClass)

namespace {

// A closed rectangle face of the section.
void AddCrossLamRectangle(VeskSelectableObjectClass& owner, FaceMaterialTypeSet type, double x1, double y1, double x2,
                          double y2, TColor color) {
  VeskFaceClass* f = owner.CreateAndAddFace();
  f->setFaceMaterialType(type);
  f->setFaceType(fct_For2D);
  f->setColor(color);
  for (const auto& [x, y] : {std::pair{x1, y1}, {x1, y2}, {x2, y2}, {x2, y1}, {x1, y1}})
    f->CreateAndAddFacePoint(MakePoint3D(x, y, 0));
}

// Rounds halves to the even neighbour.
double CrossLamRound(double v) { return std::nearbyint(v); }

}  // namespace

// ---------------------------------------------------------------------------
// Layer

TimberCrossLamCodeLayerClass::TimberCrossLamCodeLayerClass(VeskObjectClass* parent)
    : VeskCommonTimberDataClass(parent) {
  layerData.recordSize = sizeof(layerData);
}

TimberCrossLamCodeClass* TimberCrossLamCodeLayerClass::panel() const {
  return GetParent<TimberCrossLamCodeClass>();
}

void TimberCrossLamCodeLayerClass::setLaminateHorizontally(bool value) {
  if (value == layerData.LaminateHorizontally) return;
  layerData.LaminateHorizontally = value;
  SetModified();
  SetToCalculate();
  SetToRedraw();
}

void TimberCrossLamCodeLayerClass::setLaminateLongways(bool value) {
  if (value == layerData.LaminateLongways) return;
  layerData.LaminateLongways = value;
  SetModified();
  SetToCalculate();
  SetToRedraw();
}

void TimberCrossLamCodeLayerClass::setColor(TColor value) {
  if (value == color()) return;
  VeskCommonTimberDataClass::setColor(value);
  SetModified();
}

void TimberCrossLamCodeLayerClass::GetDefaultMaterialNames(const VeskSystemDataClass* settings,
                                                           DefaultMaterialDataRecord& names) const {
  VeskCommonTimberDataClass::GetDefaultMaterialNames(settings, names);
  const VeskMaterialSystemDataClass* material = settings ? settings->materialSystemData() : nullptr;
  const VeskDefaultTimberMaterialClass* d = material ? material->crossLamLayerMaterial() : nullptr;
  if (!d) return;
  names.MaterialName.Assign(d->materialName());
  names.GradeName.Assign(d->materialGradeName());
  names.DepthName.Assign(d->materialDepthName());
  names.WidthName.Assign(d->materialWidthName());
  names.CodeName.Assign(d->materialCodeName());
}

bool TimberCrossLamCodeLayerClass::UpdateDrawingPoints() {
  VeskCommonTimberDataClass::UpdateDrawingPoints();
  const TimberCrossLamCodeClass* p = panel();
  if (!p || !GetValidationText().isEmpty()) return false;
  const double a = p->drawnWidth();
  if (a <= 0) return false;
  const int index = [&] {
    for (int i = 1; i <= p->numberOfLayers(); ++i)
      if (p->GetLayer(i) == this) return i;
    return 0;
  }();
  if (index == 0) return false;
  double above = 0;
  for (int i = 1; i <= index; ++i) above += p->GetLayer(i)->layerDepth();
  const double e = CrossLamRound(p->glueGap() / 2);
  const double g = p->actualDepth() - above;
  const double h = layerDepth();
  const double l = laminateHorizontally() ? actualWidth() : actualDepth();
  const bool first = index == 1, last = index == p->numberOfLayers();
  const double o = last && !first ? 0 : e;
  const double m = first ? 0 : e;
  if (laminateLongways() && l > 0) {
    for (double x = 0; x < a; x += l) {
      const double end = std::min(x + l, a);
      AddCrossLamRectangle(*this, fmt_UseFaceColor, x == 0 ? x : x + e, g + o, end >= a ? end : end - e, g + h - m,
                           color());
      if (end < a) AddCrossLamRectangle(*this, fmt_GlueGap, end - e, g + o, end + e, g + h - m, color());
    }
  } else {
    AddCrossLamRectangle(*this, fmt_UseFaceColor, 0, g + o, a, g + h - m, color());
  }
  if (!last) AddCrossLamRectangle(*this, fmt_GlueGap, 0, g - e, a, g + e, color());
  return true;
}

void TimberCrossLamCodeLayerClass::SaveIt(VeskMemoryStream& stream) {
  VeskCommonTimberDataClass::SaveIt(stream);
  WriteSaveRecord(stream, layerData);
}

void TimberCrossLamCodeLayerClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  VeskCommonTimberDataClass::RestoreIt(parent, stream);
  ReadSaveRecord(stream, layerData, "TimberCrossLamCodeLayerClass");
}

void TimberCrossLamCodeLayerClass::SaveXMLAttributes(VeskXMLAttributes& attributes) {
  VeskCommonTimberDataClass::SaveXMLAttributes(attributes);
  attributes.AddBooleanIfNot(QStringLiteral("LaminateHorizontally"), layerData.LaminateHorizontally, true);
  attributes.AddBooleanIfNot(QStringLiteral("LaminateLongways"), layerData.LaminateLongways, true);
  if (color() != GetDefaultColor()) attributes.AddInteger(QStringLiteral("Color"), color());
}

void TimberCrossLamCodeLayerClass::RestoreAttribute(const QString& name, const QString& value) {
  if (VeskSameText(name, u"LaminateHorizontally"))
    layerData.LaminateHorizontally = XMLTextToBoolean(value);
  else if (VeskSameText(name, u"LaminateLongways"))
    layerData.LaminateLongways = XMLTextToBoolean(value);
  else
    VeskCommonTimberDataClass::RestoreAttribute(name, value);
}

void TimberCrossLamCodeLayerClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskCommonTimberDataClass::PastePropertiesTo(target, copyName);
  auto* layer = dynamic_cast<TimberCrossLamCodeLayerClass*>(target);
  if (!layer || layer == this) return;
  layer->setLaminateHorizontally(laminateHorizontally());
  layer->setLaminateLongways(laminateLongways());
  layer->SetToRedraw();
}

// ---------------------------------------------------------------------------
// Panel

TimberCrossLamCodeClass::TimberCrossLamCodeClass(VeskObjectClass* parent)
    : ManufacturedCodeClass(parent), p_Results(std::make_unique<TimberCrossLamResultsClass>(this)) {
  panelData.recordSize = sizeof(panelData);
}

void TimberCrossLamCodeClass::setWidth(double value) {
  if (std::fabs(value - panelData.Width) <= 1e-6) return;
  panelData.Width = value;
  SetModified();
  SetToCalculate();
}

void TimberCrossLamCodeClass::setBaseLength(double value) {
  if (std::fabs(value - panelData.BaseLength) <= 1e-6) return;
  panelData.BaseLength = value;
  SetModified();
  SetToCalculate();
}

void TimberCrossLamCodeClass::setPNMethodType(CrossLamPNMethodTypeSet value) {
  if (value == panelData.PNMethodType) return;
  panelData.PNMethodType = value;
  SetModified();
}

void TimberCrossLamCodeClass::setPAMethodType(CrossLamPAMethodTypeSet value) {
  if (value == panelData.PAMethodType) return;
  panelData.PAMethodType = value;
  SetModified();
}

double TimberCrossLamCodeClass::drawnWidth() const {
  return panelData.DrawSingle || panelData.DrawWidth <= 0 ? panelData.Width : panelData.DrawWidth;
}

TimberCrossLamCodeLayerClass* TimberCrossLamCodeClass::CreateAndAddLayer() {
  auto* layer = p_Layers.Add(std::make_unique<TimberCrossLamCodeLayerClass>(this));
  SetModified();
  SetToCalculate();
  SetToRedraw();
  return layer;
}

void TimberCrossLamCodeClass::RemoveLayer(TimberCrossLamCodeLayerClass* layer) {
  if (!p_Layers.Remove(layer)) return;
  SetModified();
  SetToCalculate();
  SetToRedraw();
}

void TimberCrossLamCodeClass::MoveLayer(TimberCrossLamCodeLayerClass* layer, bool up) {
  const int i = p_Layers.IndexOf(layer);
  if (i > 0) {
    const int j = up ? i - 1 : i + 1;
    if (j >= 1 && j <= p_Layers.count()) p_Layers.Move(i, j);
  }
  SetModified();
  SetToCalculate();
}

bool TimberCrossLamCodeClass::LayerNameAlreadyExists(const QString& name,
                                                     const TimberCrossLamCodeLayerClass* except) const {
  for (const auto& l : p_Layers)
    if (l.get() != except && l->name() == name) return true;
  return false;
}

QString TimberCrossLamCodeClass::GetNextLayerName(const QString& name) const {
  for (int n = 1;; ++n) {
    const QString candidate = name + QStringLiteral(" ") + QString::number(n);
    if (!LayerNameAlreadyExists(candidate, nullptr)) return candidate;
  }
}

double TimberCrossLamCodeClass::GetactualDepth() const {
  double d = 0;
  for (const auto& l : p_Layers) d += l->layerDepth();
  return d;
}

double TimberCrossLamCodeClass::glueGap() const {
  const double width = panelData.Width;  // a copy: the record is packed
  return CrossLamRound(0.04 * std::min(width, GetactualDepth()));
}

double TimberCrossLamCodeClass::outsidePerimeter() const { return 2 * (depth() + panelData.Width); }
double TimberCrossLamCodeClass::sectionArea() const { return depth() * panelData.Width; }
double TimberCrossLamCodeClass::weight() const { return p_Results->resultsData.SelfWeight; }

TColor TimberCrossLamCodeClass::Get3DColor(const VeskSystemDataClass* systemData) const {
  if (!systemData || !systemData->materialSystemData()) return 0;
  return systemData->materialSystemData()->materialData.MCLTimberColor;
}

std::vector<CrossLamLayerValues> TimberCrossLamCodeClass::LayerValues() const {
  std::vector<CrossLamLayerValues> values;
  for (const auto& l : p_Layers) {
    CrossLamLayerValues v;
    v.Thickness = l->layerDepth();
    v.Longways = l->laminateLongways();
    if (const TimberGradeClass* g = l->materialGrade()) {
      v.E = g->E();
      v.G = g->G();
      v.Gr = g->Gr();
      v.Density = g->density();
      v.Fb = g->limitStateSW()->Fb();
      v.Fs = g->limitStateSW()->Fs();
      v.Fsj = g->limitStateSW()->Fsj();
    }
    values.push_back(v);
  }
  return values;
}

void TimberCrossLamCodeClass::CalculateProperties(CrossLamPNMethodTypeSet pnMethod, TimberCrossLamResultsClass& results,
                                                  double width, double length) {
  ManufacturedPropertiesRecord P = limitStateData();
  const std::int32_t size = results.resultsData.recordSize;
  results.resultsData = TimberCrossLamResultsSaveDataType{};
  results.resultsData.recordSize = size;
  CalculateCrossLamPanel(LayerValues(), pnMethod, panelData.PAMethodType, width, length, P, results.resultsData);
  setLimitStateData(P);
}

void TimberCrossLamCodeClass::RecalculateWith(CrossLamPNMethodTypeSet pnMethod) {
  if (numberOfLayers() > 0) CalculateProperties(pnMethod, *p_Results, panelData.Width, panelData.BaseLength);
}

void TimberCrossLamCodeClass::RecalculateProperties(const LoadMaterialCollectionRecord* record) {
  RecalculateWith(record ? record->CrossLamPNMethodType : panelData.PNMethodType);
}

void TimberCrossLamCodeClass::UpdateDefaultMaterialData(const VeskSystemDataClass* settings) {
  const VeskMaterialSystemDataClass* material = settings ? settings->materialSystemData() : nullptr;
  if (!material) return;
  panelData.PNMethodType = material->crossLamPNMethodType();
  panelData.PAMethodType = material->crossLamPAMethodType();
}

QString TimberCrossLamCodeClass::CheckPositiveValues() const {
  if (numberOfLayers() <= 2) return QStringLiteral("Cross lam must have at least 3 layers.");
  for (const auto& l : p_Layers) {
    const QString text = l->GetValidationText();
    if (!text.isEmpty()) return l->name() + QStringLiteral(" - ") + text;
  }
  QString label;
  if (panelData.Width <= 0)
    label = QStringLiteral("width");
  else if (panelData.BaseLength <= 0)
    label = QStringLiteral("unit length");
  else
    label = ManufacturedCodeClass::CheckPositiveValues();
  return label.isEmpty() ? QString() : QStringLiteral("The value for ") + label + QStringLiteral(" must be greater than 0.");
}

bool TimberCrossLamCodeClass::Validate(QObject* owner, const VeskSystemDataClass* systemData, bool showError) {
  InputValidationCodes.Exclude(icc_ManufacturedCode);
  const QString message = CheckPositiveValues();
  if (message.isEmpty()) return true;
  if (showError) ShowTimberError(owner, systemData, QStringLiteral("Cross lam code ") + name() + QStringLiteral(" - ") + message);
  RegisterInputWarning(icc_ManufacturedCode);
  return false;
}

bool TimberCrossLamCodeClass::ValidateLayers(QObject* owner, const VeskSystemDataClass* systemData,
                                             const QString& prefix, bool showError) {
  if (numberOfLayers() < 3) {
    if (showError) ShowTimberError(owner, systemData, QStringLiteral("Cross lam must have at least 3 layers."));
    return false;
  }
  for (const auto& l : p_Layers)
    if (!l->Validate(owner, systemData, prefix, showError)) return false;
  return true;
}

bool TimberCrossLamCodeClass::ValidateAllData1(QObject* owner, const VeskSystemDataClass* systemData, bool showError) {
  return ValidateLayers(owner, systemData, QString(), showError);
}

// ---- drawing ----

void TimberCrossLamCodeClass::SetToRedraw() {
  if (!modifySelf()) return;
  ManufacturedCodeClass::SetToRedraw();
  setModifySelf(false);
  for (const auto& l : p_Layers) l->SetToRedraw();
  setModifySelf(true);
}

bool TimberCrossLamCodeClass::UpdateDrawingPoints() {
  if (!ManufacturedCodeClass::UpdateDrawingPoints()) return false;
  for (const auto& l : p_Layers) l->UpdateDrawingPoints();
  // Glue lines last, so they lie on top.
  for (const bool glue : {false, true})
    for (const auto& l : p_Layers)
      for (const auto& f : l->faceList())
        if ((f->faceMaterialType() == fmt_GlueGap) == glue) f->PastePropertiesTo(CreateAndAddFace(), true);
  return true;
}

void TimberCrossLamCodeClass::ResetOpenGL() {
  ManufacturedCodeClass::ResetOpenGL();
  for (const auto& l : p_Layers) l->ResetOpenGL();
}

// ---- persistence ----

void TimberCrossLamCodeClass::CreateLists() {
  ManufacturedCodeClass::CreateLists();
  p_Layers.Clear();
}

void TimberCrossLamCodeClass::SaveItObjects(VeskMemoryStream& stream) {
  for (const auto& l : p_Layers) l->SaveIt(stream);
  p_Results->SaveIt(stream);
  ManufacturedCodeClass::SaveItObjects(stream);
}

void TimberCrossLamCodeClass::SaveIt(VeskMemoryStream& stream) {
  ManufacturedCodeClass::SaveIt(stream);
  WriteSaveRecord(stream, panelData);
}

void TimberCrossLamCodeClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  ManufacturedCodeClass::RestoreIt(parent, stream);
  ReadSaveRecord(stream, panelData, "TimberCrossLamCodeClass");
}

void TimberCrossLamCodeClass::SaveXMLAttributes(VeskXMLAttributes& attributes) {
  ManufacturedCodeClass::SaveXMLAttributes(attributes);
  attributes.AddRealIfNot(QStringLiteral("Width"), panelData.Width, 1000);
  attributes.AddRealIfNot(QStringLiteral("BaseLength"), panelData.BaseLength, 6000);
  if (panelData.PNMethodType != clpnmt_SAM)
    attributes.AddText(QStringLiteral("PNMethodType"),
                       QString::fromLatin1(VeskEnumNames(panelData.PNMethodType)[panelData.PNMethodType]));
  if (panelData.PAMethodType != clpamt_Simple)
    attributes.AddText(QStringLiteral("PAMethodType"),
                       QString::fromLatin1(VeskEnumNames(panelData.PAMethodType)[panelData.PAMethodType]));
}

void TimberCrossLamCodeClass::SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) {
  for (const auto& l : p_Layers) l->SaveToXML(writer);
  ManufacturedCodeClass::SaveXMLObjects(writer, progress);
}

void TimberCrossLamCodeClass::RestoreAttribute(const QString& name, const QString& value) {
  auto enumValue = [&](std::span<const char* const> names, int fallback) {
    for (std::size_t i = 0; i < names.size(); ++i)
      if (VeskSameText(value.trimmed(), QString::fromLatin1(names[i]))) return int(i);
    return fallback;
  };
  if (VeskSameText(name, u"Width"))
    panelData.Width = XMLTextToReal(value);
  else if (VeskSameText(name, u"BaseLength"))
    panelData.BaseLength = XMLTextToReal(value);
  else if (VeskSameText(name, u"PNMethodType"))
    panelData.PNMethodType =
        CrossLamPNMethodTypeSet(enumValue(VeskEnumNames(CrossLamPNMethodTypeSet{}), panelData.PNMethodType));
  else if (VeskSameText(name, u"PAMethodType"))
    panelData.PAMethodType =
        CrossLamPAMethodTypeSet(enumValue(VeskEnumNames(CrossLamPAMethodTypeSet{}), panelData.PAMethodType));
  else
    ManufacturedCodeClass::RestoreAttribute(name, value);
}

void TimberCrossLamCodeClass::RestoreObject(std::unique_ptr<VeskObjectClass> child) {
  if (child && child->IsA(TimberCrossLamCodeLayerClass::StaticClassInfo())) {
    child->setParent(this);
    p_Layers.Add(TakeAs<TimberCrossLamCodeLayerClass>(child));
  } else if (child && child->IsA(TimberCrossLamResultsClass::StaticClassInfo())) {
    child->setParent(this);
    p_Results = TakeAs<TimberCrossLamResultsClass>(child);
  } else {
    ManufacturedCodeClass::RestoreObject(std::move(child));
  }
}

void TimberCrossLamCodeClass::RenumberComponents() {
  ManufacturedCodeClass::RenumberComponents();
  int n = 0;
  for (const auto& l : p_Layers) l->setNumber(++n);
}

void TimberCrossLamCodeClass::FixUp() {
  VeskObjectClass::FixUp();
  for (const auto& l : p_Layers) l->FixUp();
}

void TimberCrossLamCodeClass::StoreSaveData() {
  ManufacturedCodeClass::StoreSaveData();
  for (const auto& l : p_Layers) l->StoreSaveData();
}

void TimberCrossLamCodeClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  ManufacturedCodeClass::PastePropertiesTo(target, copyName);
  auto* panel = dynamic_cast<TimberCrossLamCodeClass*>(target);
  if (!panel || panel == this) return;
  panel->setWidth(width());
  panel->setBaseLength(baseLength());
  panel->setPNMethodType(PNMethodType());
  panel->setPAMethodType(PAMethodType());
  for (int i = 1; i <= numberOfLayers(); ++i) {
    TimberCrossLamCodeLayerClass* into = panel->GetLayer(i);
    if (!into) into = panel->CreateAndAddLayer();
    GetLayer(i)->PastePropertiesTo(into, true);
  }
}
