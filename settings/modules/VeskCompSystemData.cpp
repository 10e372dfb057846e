/*
 * Moves the beam/column settings and their schedule view in and out of storage, from one object to
 * another and out of the old text settings. In saving, restoring, copying and importing, the base
 * handles its own data first and the module's record follows as a whole; a single attribute goes
 * the other way, to the module's field table first and to the base if not found there. The two
 * fonts are written before the base's children and sorted out by class in RestoreObject, which
 * also keeps the schedule view slot filled with the module's own class.
 */
#include "VeskCompSystemData.h"

#include <QDir>

#include "VeskLegacyIniFile.h"
#include "VeskWallDefinition.h"
#include "VeskXMLWriter.h"

// The second argument has to be the base named in the class declaration: RestoreObject relies on
// IsA answering yes for a base class as well as for the class itself.
VESK_CLASS_IMPL(VeskCompScheduleViewDataClass, VeskScheduleViewDataClass)
VESK_CLASS_IMPL(VeskCompSystemDataClass, VeskSystemCommonDataClass)

// ---- VeskCompScheduleViewDataClass ----

void VeskCompScheduleViewDataClass::SetFlag(bool& field, bool value) {
  // Leaving early on an equal value means that a caller writing back an unchanged switch does not
  // mark the settings modified.
  if (field == value) return;
  field = value;
  SetModified();
}

void VeskCompScheduleViewDataClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskScheduleViewDataClass::PastePropertiesTo(target, copyName);
  auto* view = dynamic_cast<VeskCompScheduleViewDataClass*>(target);
  // A target that is a plain schedule view gets the base's properties only, as it has no switches
  // to receive.
  if (!view) return;
  // recordSize belongs to the target's own record. The assignment below overwrites it along with
  // the switches, so it is kept here and put back afterwards.
  const std::int32_t size = view->compScheduleData.recordSize;
  view->compScheduleData = compScheduleData;
  view->compScheduleData.recordSize = size;
}

void VeskCompScheduleViewDataClass::SaveIt(VeskMemoryStream& stream) {
  VeskScheduleViewDataClass::SaveIt(stream);
  WriteSaveRecord(stream, compScheduleData);
}

void VeskCompScheduleViewDataClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  VeskScheduleViewDataClass::RestoreIt(parent, stream);
  ReadSaveRecord(stream, compScheduleData, "VeskCompScheduleViewDataClass");
}

void VeskCompScheduleViewDataClass::SaveXMLAttributes(VeskXMLAttributes& attributes) {
  VeskScheduleViewDataClass::SaveXMLAttributes(attributes);
  VeskCompScheduleViewDataSaveDataTypeFields().SaveAttributes(&compScheduleData, attributes);
}

void VeskCompScheduleViewDataClass::RestoreAttribute(const QString& name, const QString& value) {
  // Files written before the span switches were saved under their own names
  // kept the "Show base spans" box in "ShowDesignSpans" and the other the
  // other way round: each is read as the box the user saw ticked.
  QString field = name;
  // An old "ShowDesignSpans" is looked up as "BaseSpansShown" and so sets ShowBaseSpans; an old
  // "ShowBaseSpans" sets ShowDesignSpans. The present names match neither test and go through
  // unchanged, which is why the stored names must stay different from the member names.
  if (name.compare(QLatin1String("ShowDesignSpans"), Qt::CaseInsensitive) == 0)
    field = QStringLiteral("BaseSpansShown");
  else if (name.compare(QLatin1String("ShowBaseSpans"), Qt::CaseInsensitive) == 0)
    field = QStringLiteral("DesignSpansShown");
  // The lookup uses the translated name, but the base gets the name as it was read.
  if (!VeskCompScheduleViewDataSaveDataTypeFields().RestoreAttribute(&compScheduleData, field, value))
    VeskScheduleViewDataClass::RestoreAttribute(name, value);
}

// ---- VeskCompSystemDataClass ----

VeskCompSystemDataClass::VeskCompSystemDataClass(VeskObjectClass* parent) : VeskSystemCommonDataClass(parent) {
  // The view has to be in the slot before compScheduleViewData() is first called, since that casts
  // without a check. Passing this makes the settings object the parent of the view and of both
  // fonts.
  SetScheduleViewData(std::make_unique<VeskCompScheduleViewDataClass>(this));
  p_FrameSpanFont = std::make_unique<VeskFrameSpanFontClass>(this);
  p_FrameNodeFont = std::make_unique<VeskFrameNodeFontClass>(this);
}

VeskCompScheduleViewDataClass* VeskCompSystemDataClass::compScheduleViewData() const {
  // The constructor fills the slot and RestoreObject keeps it of this class.
  return static_cast<VeskCompScheduleViewDataClass*>(scheduleViewData());
}

void VeskCompSystemDataClass::ResetScale(ScaleType scale) {
  if (scale == sct_DeflectionRatio) compData.DeflectionDiagramScale = 10;
}

void VeskCompSystemDataClass::LoadFromFile(const QString& settingsFolder, VeskProgressClass* progress) {
  VeskSystemCommonDataClass::LoadFromFile(settingsFolder, progress);
  // A fresh record supplies the fallback for each key, so a missing key gives the table's default
  // and not the value held before the call.
  const VeskCompSystemDataSaveDataType defaults;
  VeskCompSystemDataSaveDataType& d = compData;
  const QDir folder(settingsFolder);
  {
    const TLegacyIniFile ini(folder.filePath(QStringLiteral("Vesksys.sys")));
    const QString section = QStringLiteral("SysData");
    auto readBool = [&](const char* key, bool def) { return ini.ReadBool(section, QString::fromLatin1(key), def); };
    auto readInt = [&](const char* key, std::int32_t def) {
      return ini.ReadInteger(section, QString::fromLatin1(key), def);
    };
    d.ShowUDLListEditor = readBool("ShowUDLListEditor", defaults.ShowUDLListEditor);
    // Keys are matched as text, so their spelling stays as it is even where it differs from the
    // field's name. Another spelling would look for another key and, finding none, give the
    // default, here true.
    d.UseLoadMagnitudeEditor = readBool("UseLoadMagintudecalculator", defaults.UseLoadMagnitudeEditor);
    d.FMListLEft = readInt("FloatingMarkListLEft", defaults.FMListLEft);
    d.FMListTop = readInt("FloatingMarkListTop", defaults.FMListTop);
    d.FMListWidth = readInt("FloatingMarkListWidth", defaults.FMListWidth);
    d.FMListHeight = readInt("FloatingMarkListHeight", defaults.FMListHeight);
    d.FMShowDependiciesType = readInt("FloatingMarkShowDependiciesType", defaults.FMShowDependiciesType);
    // The old files knew only the first four columns.
    d.FMColumnWidth0 = readInt("FMColumnWidth0", defaults.FMColumnWidth0);
    d.FMColumnWidth1 = readInt("FMColumnWidth1", defaults.FMColumnWidth1);
    d.FMColumnWidth2 = readInt("FMColumnWidth2", defaults.FMColumnWidth2);
    // Columns 4 to 7 are not assigned, so they keep the widths they had when the import began,
    // which is 120 in a new object.
    d.FMColumnWidth3 = readInt("FMColumnWidth3", defaults.FMColumnWidth3);
    d.FMListVisible = readBool("FloatingMarkListVisible", defaults.FMListVisible);
    d.FMShowSize = readBool("FloatingMarkShowSizeSelect", defaults.FMShowSize);
    d.FMShowDescription = readBool("FloatingMarkShowDescriptionSelect", defaults.FMShowDescription);
    d.FMShowReactions = readBool("FloatingMarkShowAppliedLoadToMarksSelect", defaults.FMShowReactions);
    d.UseHalfLayEqn = readBool("UseHalfLayEqn", defaults.UseHalfLayEqn);
  }
  {
    const TLegacyIniFile ini(folder.filePath(QStringLiteral("Veskprogram.sys")));
    const QString section = QStringLiteral("SysData_SD");
    // One old switch served every material.
    const bool liveLoadOnly = ini.ReadBool(section, QStringLiteral("LL_def"), defaults.LiveLoadDeflectionOnly);
    // With LL_def read as false, the general switch and the T, S and C ones all become false;
    // without the key all four become true, the default of LiveLoadDeflectionOnly.
    d.LiveLoadDeflectionOnly = liveLoadOnly;
    d.LiveLoadDeflectionOnlyT = liveLoadOnly;
    d.LiveLoadDeflectionOnlyS = liveLoadOnly;
    d.LiveLoadDeflectionOnlyC = liveLoadOnly;
    d.DesignLimitState = ini.ReadBool(section, QStringLiteral("DesignLimitState"), defaults.DesignLimitState);
    d.AxialReactsPosDown = ini.ReadBool(section, QStringLiteral("AxialReactsPosDown"), defaults.AxialReactsPosDown);
  }
}

void VeskCompSystemDataClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskSystemCommonDataClass::PastePropertiesTo(target, copyName);
  auto* to = dynamic_cast<VeskCompSystemDataClass*>(target);
  if (!to) return;
  // Families and names through the setters, so that a change marks the
  // target; the rest of the record then directly.
  to->setDefaultSpanMaterialType(compData.DefaultSpanMaterialType);
  to->setDefaultSupportMaterialType(compData.DefaultSupportMaterialType);
  to->setCrossLamPNMethodType(compData.CrossLamPNMethodType);
  to->setCrossLamPAMethodType(compData.CrossLamPAMethodType);
  to->setTimberMaterialName(timberMaterialName());
  to->setTimberGradeName(timberGradeName());
  to->setDepthDimensionName(depthDimensionName());
  to->setWidthDimensionName(widthDimensionName());
  to->setManufacturedCodeName(manufacturedCodeName());
  to->setSteelMaterialName(steelMaterialName());
  to->setSteelMaterialSizeName(steelMaterialSizeName());
  to->setSteelMaterialGradeName(steelMaterialGradeName());
  to->setConcreteMaterialName(concreteMaterialName());
  to->setConcreteMaterialSizeName(concreteMaterialSizeName());
  to->setConcreteMaterialGradeName(concreteMaterialGradeName());
  to->setSuppTimberMaterialName(suppTimberMaterialName());
  to->setSuppTimberGradeName(suppTimberGradeName());
  to->setSuppSteelGradeName(suppSteelGradeName());
  to->setSuppConcreteGradeName(suppConcreteGradeName());
  // The setters above have to run before the record is copied: once it is overwritten they would
  // find equal values and not mark the target. The assignment itself marks nothing, so a
  // difference in DeflectionDiagramScale alone leaves no mark at this step.
  const std::int32_t size = to->compData.recordSize;
  to->compData = compData;
  to->compData.recordSize = size;
  // A font's name is its face, so names are copied.
  p_FrameSpanFont->PastePropertiesTo(to->p_FrameSpanFont.get(), true);
  // Properties go into the target's own font objects, so the two settings objects do not share a
  // font.
  p_FrameNodeFont->PastePropertiesTo(to->p_FrameNodeFont.get(), true);
}

void VeskCompSystemDataClass::SaveIt(VeskMemoryStream& stream) {
  VeskSystemCommonDataClass::SaveIt(stream);
  WriteSaveRecord(stream, compData);
}

void VeskCompSystemDataClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  VeskSystemCommonDataClass::RestoreIt(parent, stream);
  ReadSaveRecord(stream, compData, "VeskCompSystemDataClass");
}

void VeskCompSystemDataClass::SaveItObjects(VeskMemoryStream& stream) {
  p_FrameSpanFont->SaveIt(stream);
  p_FrameNodeFont->SaveIt(stream);
  VeskSystemCommonDataClass::SaveItObjects(stream);
}

void VeskCompSystemDataClass::RestoreObject(std::unique_ptr<VeskObjectClass> child) {
  if (!child) return;
  if (child->IsA(VeskFrameSpanFontClass::StaticClassInfo())) {
    // Ownership is released only after the class test has passed; reset() then deletes the font
    // held before.
    p_FrameSpanFont.reset(static_cast<VeskFrameSpanFontClass*>(child.release()));
  } else if (child->IsA(VeskFrameNodeFontClass::StaticClassInfo())) {
    p_FrameNodeFont.reset(static_cast<VeskFrameNodeFontClass*>(child.release()));
  } else if (child->IsA(VeskScheduleViewDataClass::StaticClassInfo()) &&
             !child->IsA(VeskCompScheduleViewDataClass::StaticClassInfo())) {
    // The settings reader turns the plain schedule views of older files into
    // the module's class; one that still arrives plain is taken over into it
    // here, since the slot must hold the module's switches (left at their
    // defaults).
    auto view = std::make_unique<VeskCompScheduleViewDataClass>(nullptr);
    // A plain view copies only what it knows, so the new view keeps ShowFFInSchedule at true and
    // the other three switches at false. The modified mark is cleared last, because taking over
    // loaded data is not an edit.
    child->PastePropertiesTo(view.get(), true);
    view->setParent(this);
    view->ReSetModified();
    VeskSystemCommonDataClass::RestoreObject(std::move(view));
  } else {
    VeskSystemCommonDataClass::RestoreObject(std::move(child));
  }
}

void VeskCompSystemDataClass::SaveXMLAttributes(VeskXMLAttributes& attributes) {
  VeskSystemCommonDataClass::SaveXMLAttributes(attributes);
  VeskCompSystemDataSaveDataTypeFields().SaveAttributes(&compData, attributes);
}

void VeskCompSystemDataClass::SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) {
  p_FrameSpanFont->SaveToXML(writer);
  p_FrameNodeFont->SaveToXML(writer);
  VeskSystemCommonDataClass::SaveXMLObjects(writer, progress);
}

void VeskCompSystemDataClass::RestoreAttribute(const QString& name, const QString& value) {
  QString field = name;
  // "SupportingGradeName", for example, ends up in SuppTimberGradeName. A name that is neither of
  // the two old ones is looked up as it stands.
  if (VeskSameText(name, u"SupportingMaterialName"))
    field = QStringLiteral("SuppTimberMaterialName");
  else if (VeskSameText(name, u"SupportingGradeName"))
    field = QStringLiteral("SuppTimberGradeName");
  if (!VeskCompSystemDataSaveDataTypeFields().RestoreAttribute(&compData, field, value))
    VeskSystemCommonDataClass::RestoreAttribute(name, value);
}

void RegisterCompSettingsClasses() {
  // The flag lives as long as the program, so a second call returns at once and registers no class
  // twice.
  static bool done = false;
  if (done) return;
  done = true;
  // This order fixes the class identifiers of snapshots; keep it.
  for (const VeskClassInfo* info : {
           &VeskCompScheduleViewDataClass::StaticClassInfo(),
           &VeskCompSystemDataClass::StaticClassInfo(),
           &VeskWallDefinitionClass::StaticClassInfo(),
           &VeskBracingWallDefinitionClass::StaticClassInfo(),
       })
    VeskObjectClass::RegisterClass(*info);
}
