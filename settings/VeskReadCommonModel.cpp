/*
 * Reads model files and brings older ones up to date while they are parsed. Each element start is
 * either skipped or passed to the base reader, which asks CreateElementObject for the object,
 * TranslateAttribute for names and values, and AfterReadObject for final repairs. What is
 * translated depends on the version number of the root object, so these steps do nothing of their
 * own until a root exists. Two pieces of state run through the parse: a flag for each open element
 * and a count of old pens.
 */
#include "VeskReadCommonModel.h"

#include "DodeDizuSystemData.h"
#include "VeskBaseModel.h"
#include "VeskCompSystemData.h"
#include "VeskModelInterfaces.h"
#include "VeskPen.h"
#include "VeskReportSelection.h"
#include "VeskSystemCommonData.h"
#include "VeskViewData.h"

namespace {

// Settings versions from which each translation is no longer needed.
constexpr std::int32_t kCompClassNames = 3002;
// These limits are compared with <, so a file of version 3013 has its report type names translated
// and one of version 3014 does not.
constexpr std::int32_t kReportTypeNames = 3014;
constexpr std::int32_t kReportDefaults = 3015;
constexpr std::int32_t kSystemUserData = 3017;
constexpr std::int32_t kPageLetter = 3019;
constexpr std::int32_t kMinWeight = 3021;
constexpr std::int32_t kToolBarPositions = 3045;
constexpr std::int32_t kBracingFloorLayout = 3046;
constexpr std::int32_t kBracingStudDetails = 3047;
constexpr std::int32_t kTableViewPens = 3050;
constexpr std::int32_t kScheduleViews = 3052;
constexpr std::int32_t kHotKeys = 3054;
constexpr std::int32_t kMaterialSettings = 3057;

struct TextPair {
  const char16_t* from;
  const char16_t* to;
};

// Replaces a text found in the table by its new text.
template <std::size_t N>
void Rename(QString& text, const TextPair (&table)[N]) {
  // The whole text must match, so "rt_DazadeCalculation" is not caught by the "rt_Dazade" row. The
  // search stops at the first match, which means a new text is not looked up again in the same
  // table.
  for (const auto& [from, to] : table)
    if (VeskSameText(text, from)) {
      text = QString::fromUtf16(to);
      return;
    }
}

constexpr TextPair kReportTypes[] = {{u"rt_Dazade", u"rt_Didudi"},
                                     {u"rt_DazadeCalculation", u"rt_DidudiCalculation"},
                                     {u"rt_Connection", u"rt_Connect"},
                                     {u"rt_ConnectionCalculation", u"rt_ConnectCalculation"}};
constexpr TextPair kBracingLayout[] = {{u"rt_BracingLayout", u"rt_BracingFloorLayout"}};
constexpr TextPair kPageLetterName[] = {{u"PageLetter", u"BeforePageNumber"}};
// PageLetter is repeated here because TranslateAttribute picks one table by object class: an
// object that gets this table does not get kPageLetterName as well.
constexpr TextPair kFootingNames[] = {{u"SafteyFactorGravity", u"SafetyFactorGravity"},
                                      {u"SafteyFactorUpLift", u"SafetyFactorUpLift"},
                                      {u"PageLetter", u"BeforePageNumber"}};
constexpr TextPair kScheduleColumns[] = {{u"MarkFieldWidth", u"FirstColWidth"},
                                         {u"PictureFieldWidth", u"SecondColWidth"},
                                         {u"RevisionFieldWidth", u"ThirdColWidth"},
                                         {u"SizeFieldWidth", u"FourtColWidth"},
                                         {u"TotalTableWidth", u"TotalWidth"}};
constexpr TextPair kMinWeightName[] = {{u"MinWeight", u"MinimumWeightToShow"}};
constexpr TextPair kCompClasses[] = {{u"VeskCompNotesClass", u"VeskNotesClass"},
                                     {u"VeskCompDescriptionClass", u"VeskDescriptionClass"},
                                     {u"VeskCompCommonDataCollectionClass", u"VeskCommonDataCollectionClass"}};

// Beam/column settings kept the default materials before they had settings
// of their own.
constexpr const char16_t* kMaterialAttributes[] = {
    u"TimberColor", u"CSTTimberColor", u"GLBTimberColor", u"LVLTimberColor", u"MIBTimberColor",
    u"MIBFlTimberColor", u"MTBTimberColor", u"MTBFlTimberColor", u"MIBCSTTimberColor", u"MCLTimberColor",
    u"RTTimberColor", u"SSTTimberColor", u"RFSTimberColor", u"GlueGapColor",
    u"ConcreteColor", u"EAConcreteColor", u"UBConcreteColor", u"CHConcreteColor", u"CHSConcreteColor",
    u"RHSConcreteColor", u"SHSConcreteColor", u"ITConcreteColor", u"UAConcreteColor", u"SPConcreteColor",
    u"MSFConcreteColor", u"TFBConcreteColor", u"UDOConcreteColor",
    u"SteelColor", u"EASteelColor", u"UASteelColor", u"UBSteelColor", u"UCSteelColor", u"TFBSteelColor",
    u"CHSteelColor", u"CHSSteelColor", u"RBSteelColor", u"CFZSSteelColor", u"CFCSSteelColor",
    u"RHSSteelColor", u"SHSSteelColor", u"ITSteelColor", u"MSFSteelColor", u"LSBSteelColor",
    u"THSteelColor", u"SPSteelColor",
    u"SteelBearingLength", u"SteelWebStiffnerWidth", u"SteelWebStiffnerDepth", u"ConcreteBearingLength",
    u"TimberBearingLength", u"TimberWebStiffnerWidth", u"TimberWebStiffnerDepth",
    u"SuppTimberMaterialName", u"SuppTimberGradeName", u"SuppSteelGradeName", u"SuppConcreteGradeName",
    u"SteelMaterialName", u"SteelMaterialSizeName", u"SteelMaterialGradeName", u"ConcreteMaterialName",
    u"ConcreteMaterialSizeName", u"ConcreteMaterialGradeName", u"TimberMaterialName", u"TimberGradeName",
    u"DepthDimensionName", u"WidthDimensionName", u"ManufacturedCodeName",
    u"DefaultSpanMaterialType", u"DefaultSupportMaterialType", u"CrossLamPNMethodType",
    u"CrossLamPAMethodType"};
// Adding or removing a name needs this number changed too, or the build stops.
static_assert(std::size(kMaterialAttributes) == 71);

bool IsMaterialAttribute(const QString& name) {
  for (const char16_t* material : kMaterialAttributes)
    if (VeskSameText(name, material)) return true;
  return false;
}

bool IsReportTypeName(const QString& name) {
  return VeskSameText(name, u"ReportType") || VeskSameText(name, u"FormReportType");
}


template <class T>
bool IsOf(const VeskObjectClass* object) {
  return VeskObjectClass::IsA(object, &T::StaticClassInfo());
}

// The old pens of a table view, in the order the view wrote them.
const VeskClassInfo* TableViewPen(std::int32_t index) {
  // Counting starts at 1. From the fifth pen on the result is null, and CreateElementObject then
  // leaves the element to the base reader under its own name.
  switch (index) {
    case 1: return &VeskHorizontalPenClass::StaticClassInfo();
    case 2: return &VeskVerticalPenClass::StaticClassInfo();
    case 3: return &VeskOutsidePenClass::StaticClassInfo();
    case 4: return &VeskHeaderPenClass::StaticClassInfo();
    default: return nullptr;
  }
}

// The record of a company and user: the one object that offers the record's
// services to the reader.
bool IsRecord(const VeskObjectClass* object) { return dynamic_cast<const IVeskSystemData*>(object) != nullptr; }

}  // namespace

VeskReadCommonModelClass::VeskReadCommonModelClass(VeskObjectClass* readerObject, VeskObjectClass* parent)
    : VeskReadObjectClass(readerObject, parent) {}

std::int32_t VeskReadCommonModelClass::FileVersion() const {
  const auto* root = dynamic_cast<const VeskBaseModelClass*>(ModelObject());
  // A root of another class also gives 0. As 0 lies below each of the limits above, such a file
  // goes through the translations of the oldest versions.
  return root ? root->versionNumber() : 0;
}

bool VeskReadCommonModelClass::IsSkipped(const QString& elementName, std::int32_t version) const {
  // The two limits are independent: a file of version 3020 has its VeskSystemUserDataClass
  // elements read, but its tool bar positions are still skipped.
  if (version < kSystemUserData && VeskSameText(elementName, u"VeskSystemUserDataClass")) return true;
  return version < kToolBarPositions && (VeskSameText(elementName, u"VeskCompToolBarPositionClass") ||
                                         VeskSameText(elementName, u"VeskToolBarPositionClass") ||
                                         VeskSameText(elementName, u"VeskLastToolBarPositionClass"));
}

void VeskReadCommonModelClass::OnStartElement(const QString& elementName,
                                              const VeskXMLAttributeList& attributes) {
  // The root always reads as itself: its version is not known before.
  if (ModelObject()) {
    const std::int32_t version = FileVersion();
    // A file of exactly the newest version is accepted. The test comes before the base reader sees
    // the element, so no object is created for it.
    if (version > ModelVersionTable::Newest) throw EWrongVersionNumberException();
    if (IsSkipped(elementName, version)) {
      // Retired: what it held belongs to the enclosing object.
      p_Skipped.push_back(true);
      return;
    }
  }
  VeskReadObjectClass::OnStartElement(elementName, attributes);
  // The entry is added after the base call, so if that call throws, no flag is left behind for an
  // element that did not open.
  p_Skipped.push_back(false);
}

void VeskReadCommonModelClass::OnEndElement(const QString& elementName) {
  // Flags match elements by nesting. For a skipped element with one ordinary child inside an
  // ordinary element the flags are false, true, false; the child's end pops false and closes
  // normally, then the skipped element's end pops true and the base reader is not told. The empty
  // test is needed because back() on an empty vector is undefined.
  const bool skipped = !p_Skipped.empty() && p_Skipped.back();
  if (!p_Skipped.empty()) p_Skipped.pop_back();
  if (!skipped) VeskReadObjectClass::OnEndElement(elementName);
  ReportParsePosition();
}

std::unique_ptr<VeskObjectClass> VeskReadCommonModelClass::CreateElementObject(const QString& elementName,
                                                                               VeskObjectClass* parent) {
  // The root element itself is created by the base reader, since no version is known at that
  // point.
  if (ModelObject()) {
    const std::int32_t version = FileVersion();
    const VeskClassInfo* chosen = nullptr;
    if (version < kCompClassNames) {
      // Rename works on a copy, and a difference from elementName is what shows that a row
      // matched.
      QString name = elementName;
      Rename(name, kCompClasses);
      if (name != elementName) chosen = VeskObjectClass::GetClassReferenceByName(name);
    }
    // The counter is raised before use, so the first old pen of a view gets index 1, the
    // horizontal pen, and the fourth the header pen.
    if (version < kTableViewPens && VeskSameText(elementName, u"VeskPenClass"))
      chosen = TableViewPen(++p_PenIndex);
    // One old class name stood for two present classes, and the parent tells which is meant. Under
    // any other parent nothing is chosen here and the base reader decides.
    if (version < kScheduleViews && VeskSameText(elementName, u"VeskScheduleViewDataClass")) {
      if (IsOf<VeskCompSystemDataClass>(parent))
        chosen = &VeskCompScheduleViewDataClass::StaticClassInfo();
      else if (IsOf<DodeDizuSystemDataClass>(parent))
        chosen = &DodeDizuScheduleViewDataClass::StaticClassInfo();
    }
    // A class without a create function cannot be built here, so it falls through to the base
    // reader with the unchanged element name.
    if (chosen && chosen->create) return VeskObjectClass::CreateInstance(*chosen, parent);
  }
  return VeskReadObjectClass::CreateElementObject(elementName, parent);
}

void VeskReadCommonModelClass::TranslateAttribute(VeskObjectClass* object, QString& name, QString& value) {
  VeskReadObjectClass::TranslateAttribute(object, name, value);
  if (!ModelObject() || !object) return;
  const std::int32_t version = FileVersion();
  // Every rule sees the attribute as the file has it.
  const QString fileName = name;
  // Rename changes name and value in place, so the later conditions and the material copy use
  // these copies. Without them a renamed attribute would no longer be recognised further down.
  const QString fileValue = value;
  const bool selectItem = IsOf<VeskReportSelectItemClass>(object);
  const bool stdSelection = IsOf<VeskReportSTDSelectionClass>(object);

  // Select items are translated only in ReportType, standard selections in FormReportType as well.
  if (version < kReportTypeNames &&
      ((selectItem && VeskSameText(fileName, u"ReportType")) || (stdSelection && IsReportTypeName(fileName))))
    Rename(value, kReportTypes);
  // The first class that fits decides the table, so the order of these branches matters for an
  // object that would pass more than one test.
  if (version < kPageLetter) {
    if (IsOf<DodeDizuSystemDataClass>(object))
      Rename(name, kFootingNames);
    else if (IsRecord(object) || IsOf<VeskSystemCommonDataClass>(object))
      Rename(name, kPageLetterName);
    else if (IsOf<VeskScheduleViewDataClass>(object))
      Rename(name, kScheduleColumns);
  }
  if (version < kMinWeight && IsOf<VeskCompSystemDataClass>(object)) Rename(name, kMinWeightName);
  // Standard selections keep this translation longer than select items. In a file of version 3048,
  // rt_BracingLayout becomes rt_BracingFloorLayout in a standard selection but stays as it is in a
  // select item.
  if (IsReportTypeName(fileName) && ((version < kBracingFloorLayout && (selectItem || stdSelection)) ||
                                     (version < kScheduleViews && stdSelection)))
    Rename(value, kBracingLayout);

  // The value is handed to the material settings in addition: name and value are left unchanged
  // here, so the object being read still receives the attribute itself.
  if (version < kMaterialSettings && IsOf<VeskCompSystemDataClass>(object) && IsMaterialAttribute(fileName)) {
    // The element being read is not on the stack yet: the top is its record.
    VeskObjectClass* record = TopOfStack();
    // If the top of the stack is no record, or the record has no material settings, nothing is
    // copied.
    if (IsRecord(record))
      if (auto* data = dynamic_cast<IVeskSystemData*>(record))
        if (VeskObjectClass* materials = data->materialSystemData())
          materials->RestoreAttribute(fileName, fileValue);
  }
}

void VeskReadCommonModelClass::AfterReadObject(VeskObjectClass* object) {
  VeskReadObjectClass::AfterReadObject(object);
  if (!ModelObject() || !object) return;
  const std::int32_t version = FileVersion();

  // SetDefaults has to come first because it replaces the whole tree. For a file of version 3010
  // it already brings in the plane layout, stud details and wind bay rows, so the calls after it
  // find them and add nothing. The wind bay call needs no version test, as it looks for its own
  // row.
  if (auto* select = dynamic_cast<VeskReportSelectClass*>(object)) {
    if (version < kReportDefaults) select->SetDefaults();
    if (version < kBracingFloorLayout) select->UpdateModelVersion47();
    if (version < kBracingStudDetails) select->UpdateModelVersion48();
    select->AddWindBayReportRow();
  }
  // Each view counts its pens from 1 again. Without the reset, the first pen of the second view
  // would be the fifth and get no class of its own.
  if (version < kTableViewPens && IsOf<VeskViewDataClass>(object)) p_PenIndex = 0;
  if (version < kHotKeys && IsRecord(object))
    if (auto* data = dynamic_cast<IVeskSystemData*>(object)) data->UpdateHotKeys();
}
