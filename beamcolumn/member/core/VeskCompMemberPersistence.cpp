// The member's stored forms: XML attributes and children, binary snapshots.
#include "CrossingData.h"
#include "MemberChildAdoption.h"
#include "MemberRestraintData.h"
#include "Variable.h"
#include "VeskClassRegistry.h"
#include "VeskCompCalculationData.h"
#include "VeskCompCommonLCFactorsCollection.h"
#include "VeskCompDeflection.h"
#include "VeskCompLoadCaseCollection.h"
#include "VeskCompMaterialData.h"
#include "VeskCompMember.h"
#include "VeskCompMemberGridElement.h"
#include "VeskCompMemberHole.h"
#include "VeskCompMemberLoadCollection.h"
#include "VeskCompMemberNotch.h"
#include "VeskCompMemberRestraint.h"
#include "VeskCompMemberSingleLoadCollection.h"
#include "VeskCompMemberUDLoad.h"
#include "VeskCompNaturalFrequencyFactors.h"
#include "VeskCompNode.h"
#include "VeskCompWindData.h"
#include "VeskFieldTable.h"
#include "VeskStream.h"
#include "VeskXMLWriter.h"

namespace {
std::span<const char* const> DesignMethodNames() {
  static const char* const names[] = {"dmt_PermissibleStress", "dmt_LimitState"};
  return names;
}
}  // namespace

void VeskCompMemberClass::SaveXMLAttributes(VeskXMLAttributes& a) {
  VeskMemberClass::SaveXMLAttributes(a);
  const auto& d = compData;
  if (!LD_Mark().isEmpty()) a.AddText(QStringLiteral("LD_Mark"), LD_Mark());
  if (d.IsColumn) a.AddBoolean(QStringLiteral("IsColumn"), true);
  if (!d.ApplySameSpan) a.AddBoolean(QStringLiteral("ApplySameSpan"), false);
  if (d.ReverseSpanOrder) a.AddBoolean(QStringLiteral("ReverseSpanOrder"), true);
  if (BM_lengthXAxis() != QLatin1String(" ")) a.AddText(QStringLiteral("BM_lengthXAxis"), BM_lengthXAxis());
  if (!d.ApplySameSpan && !BM_lengthYAxis().isEmpty() && BM_lengthYAxis() != QLatin1String(" "))
    a.AddText(QStringLiteral("BM_lengthYAxis"), BM_lengthYAxis());
  if (d.Spacing > 0) a.AddInteger(QStringLiteral("Spacing"), d.Spacing);
  if (std::fabs(d.Pitch) > 1e-6) a.AddReal(QStringLiteral("Pitch"), d.Pitch);
  if (std::fabs(d.MemberRotation) > 1e-6) a.AddReal(QStringLiteral("MemberRotation"), d.MemberRotation);
  if (!loadAreaEquation().isEmpty()) a.AddText(QStringLiteral("LoadAreaEquation"), loadAreaEquation());
  if (d.CurrentMemberXSpanIndex > 0) a.AddInteger(QStringLiteral("currentMemberXSpanIndex"), d.CurrentMemberXSpanIndex);
  if (!d.ApplySameSpan && d.CurrentMemberYSpanIndex > 0)
    a.AddInteger(QStringLiteral("currentMemberYSpanIndex"), d.CurrentMemberYSpanIndex);
  if (d.CalculationIndex > 0) a.AddInteger(QStringLiteral("CalculationIndex"), d.CalculationIndex);
  if (d.LastAppliedLoadCombination != 1)
    a.AddInteger(QStringLiteral("LastAppliedLoadCombination"), d.LastAppliedLoadCombination);
  VeskFieldDetail::WriteEnumValue("MarkDesignMethod", d.MarkDesignMethod, dmt_LimitState, DesignMethodNames(),
                 VeskWriteRule::IfChanged, a);
  const std::pair<const char*, bool> flags[] = {
      {"UseVeskDLDLoadStructure", d.UseVeskDLDLoadStructure}, {"AnalyseLoadsOnly", d.AnalyseLoadsOnly},
      {"TransferAxial", d.TransferAxial}, {"ShowFFInSchedule", d.ShowFFInSchedule},
      {"ShowDesignSpans", d.ShowDesignSpans}, {"ShowBaseSpans", d.ShowBaseSpans}, {"ShowSpacing", d.ShowSpacing}};
  for (const auto& [name, value] : flags)
    if (value) a.AddBoolean(QString::fromLatin1(name), true);
  const std::pair<const char*, bool> onFlags[] = {{"ApplyMaterialToAllSpans", d.ApplyMaterialToAllSpans},
                                                  {"ApplyRestraintToAllSpans", d.ApplyRestraintToAllSpans},
                                                  {"ContinuesBeam", d.ContinuesBeam}};
  for (const auto& [name, value] : onFlags)
    if (!value) a.AddBoolean(QString::fromLatin1(name), false);
  if (!spanList().isEmpty()) a.AddText(QStringLiteral("SpanList"), spanList());
  if (d.FrameModelIndex > 0) a.AddInteger(QStringLiteral("FrameModelIndex"), d.FrameModelIndex);
  if (d.UpdateFrameLoads) a.AddBoolean(QStringLiteral("UpdateFrameLoads"), true);
}

void VeskCompMemberClass::RestoreAttribute(const QString& name, const QString& value) {
  auto& d = compData;
  auto is = [&](const char16_t* n) { return VeskSameText(name, n); };
  if (is(u"LD_Mark")) d.LD_Mark = DecodeXMLText(value);
  else if (is(u"IsColumn")) d.IsColumn = XMLTextToBoolean(value);
  else if (is(u"ApplySameSpan")) d.ApplySameSpan = XMLTextToBoolean(value);
  else if (is(u"ReverseSpanOrder")) d.ReverseSpanOrder = XMLTextToBoolean(value);
  else if (is(u"BM_lengthXAxis")) d.BM_lengthXAxis = DecodeXMLText(value);
  else if (is(u"BM_lengthYAxis")) d.BM_lengthYAxis = DecodeXMLText(value);
  else if (is(u"Spacing")) d.Spacing = XMLTextToInteger(value);
  else if (is(u"Pitch")) d.Pitch = XMLTextToReal(value);
  else if (is(u"MemberRotation")) d.MemberRotation = XMLTextToReal(value);
  else if (is(u"LoadAreaEquation")) d.LoadAreaEquation = DecodeXMLText(value);
  else if (is(u"currentMemberXSpanIndex") || is(u"currentMemberSpanIndex")) d.CurrentMemberXSpanIndex = XMLTextToInteger(value);
  else if (is(u"currentMemberYSpanIndex")) d.CurrentMemberYSpanIndex = XMLTextToInteger(value);
  else if (is(u"CalculationIndex")) d.CalculationIndex = XMLTextToInteger(value);
  else if (is(u"LastAppliedLoadCombination")) d.LastAppliedLoadCombination = XMLTextToInteger(value);
  else if (is(u"MarkDesignMethod")) {
    const int i = VeskFieldDetail::ReadEnumValue(value, DesignMethodNames());
    if (i >= 0) d.MarkDesignMethod = DesignMethodTypeSet(i);
  } else if (is(u"UseVeskDLDLoadStructure")) d.UseVeskDLDLoadStructure = XMLTextToBoolean(value);
  else if (is(u"AnalyseLoadsOnly")) d.AnalyseLoadsOnly = XMLTextToBoolean(value);
  else if (is(u"TransferAxial")) d.TransferAxial = XMLTextToBoolean(value);
  else if (is(u"ShowFFInSchedule")) d.ShowFFInSchedule = XMLTextToBoolean(value);
  else if (is(u"ShowDesignSpans")) d.ShowDesignSpans = XMLTextToBoolean(value);
  else if (is(u"ShowBaseSpans")) d.ShowBaseSpans = XMLTextToBoolean(value);
  else if (is(u"ShowSpacing")) d.ShowSpacing = XMLTextToBoolean(value);
  else if (is(u"ApplyMaterialToAllSpans")) d.ApplyMaterialToAllSpans = XMLTextToBoolean(value);
  else if (is(u"ApplyRestraintToAllSpans")) d.ApplyRestraintToAllSpans = XMLTextToBoolean(value);
  else if (is(u"ContinuesBeam")) d.ContinuesBeam = XMLTextToBoolean(value);
  else if (is(u"SpanList")) d.SpanList = DecodeXMLText(value);
  else if (is(u"FrameModelIndex")) d.FrameModelIndex = XMLTextToInteger(value);
  else if (is(u"UpdateFrameLoads")) d.UpdateFrameLoads = XMLTextToBoolean(value);
  else VeskMemberClass::RestoreAttribute(name, value);
}

namespace {
template <class List>
void SaveAllToXML(const List& list, VeskXMLWriter& writer) {
  for (const auto& item : list) item->SaveToXML(writer);
}
template <class List>
void SaveAllSnapshots(const List& list, VeskMemoryStream& stream) {
  for (const auto& item : list) item->SaveIt(stream);
}
}  // namespace

// Nodes; spans, supports and rigid data of the X axis and (when asked) the
// Y axis; holes, notches and grid elements: the order both stored forms keep.
template <class F>
void VeskCompMemberClass::ForEachPlacedPart(bool yAxisToo, F f) {
  auto each = [&f](auto& list) {
    for (const auto& item : list) f(*item);
  };
  each(p_NodeList);
  for (bool x : {true, false}) {
    if (!x && !yAxisToo) break;
    each(x ? p_XSpans : p_YSpans);
    each(x ? p_XSupports : p_YSupports);
    each(x ? p_XRigidData : p_YRigidData);
  }
  each(p_HoleList);
  each(p_NotchList);
  each(p_GridList);
}

void VeskCompMemberClass::SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) {
  ForEachPlacedPart(!compData.ApplySameSpan, [&writer](VeskObjectClass& o) { o.SaveToXML(writer); });
  if (compData.ApplyMaterialToAllSpans && p_MaterialData) p_MaterialData->SaveToXML(writer);
  for (VeskObjectClass* o : std::initializer_list<VeskObjectClass*>{
           p_RestraintData.get(), p_RestraintXData.get(), p_RestraintYData.get(), p_RestraintColumnData.get(),
           p_Variables.get(), p_WindData.get(), p_NaturalFrequencyFactors.get()})
    if (o->hasChanged()) o->SaveToXML(writer);
  p_AxialMemberSupport->SaveToXML(writer);
  if (VeskCompLCFactorsCollectionClass* headings = HeadingsToWrite()) headings->SaveToXML(writer);
  if (compData.UseVeskDLDLoadStructure) {
    p_LCCollectionX->SaveToXML(writer);
    p_LCCollectionY->SaveToXML(writer);
  }
  for (const auto* list : {&p_XRestraints, &p_YRestraints, &p_XColumnRestraints, &p_YColumnRestraints})
    SaveAllToXML(*list, writer);
  const int last = std::max(p_LCCollectionX->indexOfLastAppliedLoadCombination(),
                            p_LCCollectionY->indexOfLastAppliedLoadCombination());
  for (VeskCompMemberLoadCollectionClass* loads : {p_MemberLoadsX.get(), p_MemberLoadsY.get()}) {
    for (int i = 1; i <= loads->numberOfMemberLoads(); ++i) loads->GetMemberLoad(i)->setLastAppliedLoadCombination(last);
    if (loads->hasChanged()) loads->SaveToXML(writer);
  }
  for (const auto& u : p_UDLoadList)
    if (!u->isImported() && u->hasChanged()) u->SaveToXML(writer);
  if (compData.UseVeskDLDLoadStructure) SaveAllToXML(p_TimberProfileList, writer);
  // A frame member writes its crossing data, a default one too.
  if (memberType() == mt_CompFrame) {
    if (p_CrossingData)
      p_CrossingData->SaveToXML(writer);
    else
      CrossingDataClass(this).SaveToXML(writer);
  }
  VeskMemberClass::SaveXMLObjects(writer, progress);
}


void VeskCompMemberClass::RestoreObject(std::unique_ptr<VeskObjectClass> child) {
  using member_core::AppendTo;
  using member_core::ReplaceOwnedBy;
  if (!child) return;
  // A user UDL list belongs to its member load, never to the member.
  if (child->IsA(VeskCompMemberUDLoadClass::StaticClassInfo())) {
    if (child->name().trimmed().toUpper() == QLatin1String("USER")) return;
    AppendTo<VeskCompMemberUDLoadClass>(child, p_UDLoadList, this);
    return;
  }
  if (child->IsA(VeskCompAppliedLCFactorsCollectionClass::StaticClassInfo())) {
    ReplaceOwnedBy<VeskCompAppliedLCFactorsCollectionClass>(child, p_AppliedLCFactorsCollection, this);
    p_AppliedLCFactorsCollection->setModifySelf(false);
    return;
  }
  if (AppendTo<VeskCompMemberXSpanClass>(child, p_XSpans, this) ||
      AppendTo<VeskCompMemberYSpanClass>(child, p_YSpans, this) ||
      AppendTo<VeskCompMemberHoleClass>(child, p_HoleList, this) ||
      AppendTo<VeskCompMemberNotchClass>(child, p_NotchList, this) ||
      AppendTo<VeskCompMemberGridElementClass>(child, p_GridList, this) ||
      AppendTo<VeskCompNodeClass>(child, p_NodeList, this) ||
      AppendTo<VeskCompMemberXSupportClass>(child, p_XSupports, this) ||
      AppendTo<VeskCompMemberYSupportClass>(child, p_YSupports, this) ||
      AppendTo<VeskCompMemberXRigidDataClass>(child, p_XRigidData, this) ||
      AppendTo<VeskCompMemberYRigidDataClass>(child, p_YRigidData, this) ||
      AppendTo<VeskCompMemberXColumnRestraintClass>(child, p_XColumnRestraints, this) ||
      AppendTo<VeskCompMemberYColumnRestraintClass>(child, p_YColumnRestraints, this) ||
      AppendTo<VeskCompMemberXRestraintClass>(child, p_XRestraints, this) ||
      AppendTo<VeskCompMemberYRestraintClass>(child, p_YRestraints, this) ||
      AppendTo<VeskCompTimberProfileClass>(child, p_TimberProfileList, this) ||
      ReplaceOwnedBy<VeskCompAxialMemberSupportClass>(child, p_AxialMemberSupport, this) ||
      ReplaceOwnedBy<MemberXRestraintDataClass>(child, p_RestraintXData, this) ||
      ReplaceOwnedBy<MemberYRestraintDataClass>(child, p_RestraintYData, this) ||
      ReplaceOwnedBy<MemberColumnRestraintDataClass>(child, p_RestraintColumnData, this) ||
      ReplaceOwnedBy<MemberRestraintDataClass>(child, p_RestraintData, this) ||
      ReplaceOwnedBy<VeskCompMaterialDataClass>(child, p_MaterialData, this) ||
      ReplaceOwnedBy<VariableCollectionClass>(child, p_Variables, this) ||
      ReplaceOwnedBy<VeskCompWindDataClass>(child, p_WindData, this) ||
      ReplaceOwnedBy<VeskCompLCFactorsCollectionClass>(child, p_LCFactorsCollection, this) ||
      ReplaceOwnedBy<VeskCompLoadCaseXCollectionClass>(child, p_LCCollectionX, this) ||
      ReplaceOwnedBy<VeskCompLoadCaseYCollectionClass>(child, p_LCCollectionY, this) ||
      ReplaceOwnedBy<VeskCompCalculationDataXClass>(child, p_CalculationDataX, this) ||
      ReplaceOwnedBy<VeskCompCalculationDataYClass>(child, p_CalculationDataY, this) ||
      ReplaceOwnedBy<VeskCompMemberSingleLoadCollectionClass>(child, p_MemberSingleLoadsX, this) ||
      ReplaceOwnedBy<VeskCompMemberLoadXCollectionClass>(child, p_MemberLoadsX, this) ||
      ReplaceOwnedBy<VeskCompMemberLoadYCollectionClass>(child, p_MemberLoadsY, this) ||
      ReplaceOwnedBy<VeskCompNaturalFrequencyFactorsClass>(child, p_NaturalFrequencyFactors, this) ||
      ReplaceOwnedBy<CrossingDataClass>(child, p_CrossingData, this))
    return;
  if (child->IsA(MemberDrawing3DDataClass::StaticClassInfo())) {
    child->setParent(nullptr);
    p_Drawing3DData.reset(static_cast<MemberDrawing3DDataClass*>(child.release()));
    return;
  }
  VeskMemberClass::RestoreObject(std::move(child));
}

void VeskCompMemberClass::SaveIt(VeskMemoryStream& stream) {
  VeskMemberClass::SaveIt(stream);
  WriteSaveRecord(stream, compData);
}

void VeskCompMemberClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  // A snapshot taken while the member read the shared headings holds none.
  p_LCFactorsCollection.reset();
  // Nor does one of a member that held no crossing data.
  p_CrossingData.reset();
  VeskMemberClass::RestoreIt(parent, stream);
  ReadSaveRecord(stream, compData, "VeskCompMemberClass");
}

void VeskCompMemberClass::SaveItObjects(VeskMemoryStream& stream) {
  ForEachPlacedPart(true, [&stream](VeskObjectClass& o) { o.SaveIt(stream); });
  if (p_MaterialData) p_MaterialData->SaveIt(stream);
  for (VeskObjectClass* o : std::initializer_list<VeskObjectClass*>{
           p_RestraintData.get(), p_RestraintXData.get(), p_RestraintYData.get(), p_RestraintColumnData.get(),
           p_Variables.get(), p_WindData.get(), p_NaturalFrequencyFactors.get(), p_AxialMemberSupport.get(),
           p_LCFactorsCollection.get(), p_AppliedLCFactorsCollection.get(), p_LCCollectionX.get(),
           p_LCCollectionY.get()})
    if (o) o->SaveIt(stream);
  for (const auto* list : {&p_XRestraints, &p_YRestraints, &p_XColumnRestraints, &p_YColumnRestraints})
    SaveAllSnapshots(*list, stream);
  p_MemberLoadsX->SaveIt(stream);
  p_MemberLoadsY->SaveIt(stream);
  p_MemberSingleLoadsX->SaveIt(stream);
  SaveAllSnapshots(p_UDLoadList, stream);
  SaveAllSnapshots(p_TimberProfileList, stream);
  if (memberType() == mt_CompFrame && p_CrossingData) p_CrossingData->SaveIt(stream);
  p_Drawing3DData->SaveIt(stream);
  VeskMemberClass::SaveItObjects(stream);
}

void VeskCompMemberClass::StoreSaveData() {
  VeskMemberClass::StoreSaveData();
  // A mark read from a snapshot links its current spans and deflection
  // profile only at its fix-up, by these numbers: while unlinked they stay.
  const std::int32_t xSpan = compData.CurrentMemberXSpanIndex;
  const std::int32_t ySpan = compData.CurrentMemberYSpanIndex;
  const std::int32_t profile = compData.CurrentTimberProfileIndex;
  StoreSaveIndexes(compData);
  if (!p_CurrentXSpan) compData.CurrentMemberXSpanIndex = xSpan;
  if (!p_CurrentYSpan) compData.CurrentMemberYSpanIndex = ySpan;
  if (!p_CurrentTimberProfile) compData.CurrentTimberProfileIndex = profile;
}
