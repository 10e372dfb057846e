/*
 * Brings the XML of older model files up to date while it is being parsed, so the objects are
 * built from current class names, attribute names and values. The root's version number decides
 * which rules run, and since the root only becomes known once its own attributes are restored, the
 * rules apply below it. At a start tag the version is checked, then a class is chosen, then each
 * attribute is rewritten before the object receives it. Some rules need a finished object and run
 * at its end tag. Member names and locations collected from attributes wait in two parallel lists
 * until the enclosing collection ends.
 */
#include "VeskReadBaseModel.h"

#include <cmath>

#include "VeskBaseModel.h"
#include "VeskExceptions.h"
#include "VeskFileUtils.h"
#include "VeskMemberModel.h"
#include "VeskModelInterfaces.h"
#include "VeskNotes.h"
#include "VeskProgress.h"
#include "VeskXMLWriter.h"

namespace {

// Model versions from which each translation is no longer needed.
constexpr std::int32_t kCompClassNames = 3002;
// The limits are exclusive: a file of version 3013 gets the report type renames, one of 3014 does
// not. A file passes through every rule whose limit lies above its version, so one attribute may
// meet several.
constexpr std::int32_t kReportTypeNames = 3014;
constexpr std::int32_t kReportDefaults = 3015;
constexpr std::int32_t kMemberLocations = 3017;
constexpr std::int32_t kBracingFloorLayout = 3046;
constexpr std::int32_t kSplitCuttingPlanes = 3050;
constexpr std::int32_t kCADNames = 3060;

const VeskClassInfo* Registered(const char* name) {
  return VeskObjectClass::GetClassReferenceByName(QString::fromLatin1(name));
}


struct TextPair {
  const char16_t* from;
  const char16_t* to;
};

// The new text of a value listed in the table; the value itself otherwise.
template <std::size_t N>
bool Rename(QString& value, const TextPair (&table)[N]) {
  // The first match wins and ends the search, so a new text is not looked up again in the same
  // table. The result false leaves the value untouched and tells the caller that the text is not
  // listed.
  for (const auto& [from, to] : table)
    if (VeskSameText(value, from)) {
      value = QString::fromUtf16(to);
      return true;
    }
  return false;
}

constexpr TextPair kReportTypes[] = {{u"rt_Dazade", u"rt_Didudi"},
                                     {u"rt_DazadeCalculation", u"rt_DidudiCalculation"},
                                     {u"rt_Connection", u"rt_Connect"},
                                     {u"rt_ConnectionCalculation", u"rt_ConnectCalculation"}};
constexpr TextPair kDefaultMemberTypes[] = {{u"dmt_Roof", u"lt_Roof"},
                                            {u"dmt_Wall", u"lt_Wall"},
                                            {u"dmt_Lintel", u"lt_Lintel"},
                                            {u"dmt_Floor", u"lt_Floor"},
                                            {u"dmt_Special", u"lt_Special"}};
// Other locations, such as a lintel, are not listed here and keep their text.
constexpr TextPair kLocations[] = {
    {u"ll_Roof", u"lt_Roof"}, {u"ll_Wall", u"lt_Wall"}, {u"ll_Floor", u"lt_Floor"}};
constexpr TextPair kMemberTypes[] = {{u"mt_CompMF", u"mt_CompFrame"},
                                     {u"mt_CompMFAltGeo", u"mt_CompFrameAltGeo"}};
// Applied to a copy of the value, to get a group's name; the member's own location text stays as
// it is.
constexpr TextPair kLocationGroups[] = {{u"lt_Roof", u"Roof"},
                                        {u"lt_Wall", u"Wall"},
                                        {u"lt_Lintel", u"Lintel"},
                                        {u"lt_Floor", u"Floor"},
                                        {u"lt_Special", u"Special"}};
constexpr TextPair kBracingLayout[] = {{u"rt_BracingLayout", u"rt_BracingFloorLayout"}};

bool IsReportTypeName(const QString& name) {
  return VeskSameText(name, u"ReportType") || VeskSameText(name, u"FormReportType");
}

}  // namespace

// The initializers fill the Classes struct by position. All its fields have the same type, so an
// entry out of order would still compile and attach rules to the wrong class.
VeskReadBaseModelClass::VeskReadBaseModelClass(VeskObjectClass* readerObject, VeskObjectClass* parent)
    : VeskReadObjectClass(readerObject, parent),
      p_Classes{Registered("VeskMemberScheduleClass"),
                Registered("VeskCommonDataCollectionClass"),
                Registered("VeskCuttingIPlaneClass"),
                Registered("VeskCuttingJPlaneClass"),
                Registered("VeskSpanClass"),
                Registered("VeskDrawingPlaneClass"),
                Registered("VeskMemberClass"),
                Registered("VeskReportSelectClass"),
                Registered("VeskReportSelectItemClass"),
                Registered("VeskReportSTDSelectionClass")} {}

std::int32_t VeskReadBaseModelClass::FileVersion() const {
  const VeskObjectClass* top = ModelObject();
  const VeskClassInfo* kind = top ? &top->ClassInfo() : nullptr;
  // The cast is made again only when the root or its class changes; the version number itself is
  // read afresh on each call. No root, or a root of another type, gives 0, which counts as older
  // than every limit.
  if (top != p_VersionOf || kind != p_VersionOfClass) {
    p_VersionOf = top;
    p_VersionOfClass = kind;
    p_VersionRoot = dynamic_cast<const VeskBaseModelClass*>(top);
  }
  return p_VersionRoot ? p_VersionRoot->versionNumber() : 0;
}

void VeskReadBaseModelClass::OnStartElement(const QString& elementName,
                                            const VeskXMLAttributeList& attributes) {
  // While the root's own start tag is handled there is no model object yet, so the check first
  // runs at its first child. It comes before the base call so that no child of a newer file is
  // created.
  if (ModelObject()) {
    const std::int32_t version = FileVersion();
    if (version > ModelVersionTable::Newest) throw EWrongVersionNumberException();
    FModelVersionNumber = version;
  }
  VeskReadObjectClass::OnStartElement(elementName, attributes);
}

std::unique_ptr<VeskObjectClass> VeskReadBaseModelClass::CreateElementObject(const QString& elementName,
                                                                             VeskObjectClass* parent) {
  if (ModelObject()) {
    const std::int32_t version = FileVersion();
    const VeskClassInfo* chosen = nullptr;
    if (version < kCompClassNames) {
      if (VeskSameText(elementName, u"VeskCompMemberScheduleClass"))
        chosen = p_Classes.memberSchedule;
      else if (VeskSameText(elementName, u"VeskCompNotesClass"))
        chosen = &VeskNotesClass::StaticClassInfo();
      else if (VeskSameText(elementName, u"VeskCompDescriptionClass"))
        chosen = &VeskDescriptionClass::StaticClassInfo();
      else if (VeskSameText(elementName, u"VeskCompCommonDataCollectionClass"))
        chosen = p_Classes.commonDataCollection;
    }
    if (version < kSplitCuttingPlanes &&
        (VeskSameText(elementName, u"VeskCompCuttingPlaneClass") ||
         VeskSameText(elementName, u"VeskCuttingPlaneClass"))) {
      // A span's first two cutting planes are its start and end planes.
      ++p_CuttingPlaneIndex;
      if (p_CuttingPlaneIndex == 1)
        chosen = p_Classes.cuttingIPlane;
      else if (p_CuttingPlaneIndex == 2)
        chosen = p_Classes.cuttingJPlane;
    }
    // A chosen class is created directly, without the class name prefix that the base lookup adds.
    if (chosen && chosen->create) return VeskObjectClass::CreateInstance(*chosen, parent);
  }
  return VeskReadObjectClass::CreateElementObject(elementName, parent);
}

void VeskReadBaseModelClass::TranslateAttribute(VeskObjectClass* object, QString& name, QString& value) {
  VeskReadObjectClass::TranslateAttribute(object, name, value);
  if (!ModelObject() || !object) return;
  const std::int32_t version = FileVersion();
  // The mark lists see the attribute as it stands in the file.
  const QString fileName = name;
  const QString fileValue = value;

  if (version < kCompClassNames && VeskObjectClass::IsA(object, &VeskCommonDataClass::StaticClassInfo()) &&
      VeskSameText(name, u"Description")) {
    // Decoding comes first, so that line break marks which only appear in the decoded text are
    // replaced too.
    value = DecodeXMLText(value);
    value.replace(QStringLiteral("@&"), VeskNoteLineBreak.toString());
  }
  if (version < kReportTypeNames) {
    if (VeskObjectClass::IsA(object, p_Classes.reportSelectItem)) {
      if (VeskSameText(name, u"ReportType")) Rename(value, kReportTypes);
    } else if (VeskObjectClass::IsA(object, p_Classes.reportSTDSelection) && IsReportTypeName(name)) {
      Rename(value, kReportTypes);
    }
  }
  if (version < kMemberLocations && VeskObjectClass::IsA(object, p_Classes.member)) {
    if (VeskSameText(name, u"DefaultMemberType")) {
      name = QStringLiteral("LocationType");
      Rename(value, kDefaultMemberTypes);
    } else if (VeskSameText(name, u"Location")) {
      name = QStringLiteral("LocationType");
      Rename(value, kLocations);
    } else if (VeskSameText(name, u"MemberType")) {
      Rename(value, kMemberTypes);
    }
    // Held as the member will hold its name, so that it is found again.
    if (VeskSameText(fileName, u"Name")) p_ListMarkNames.append(str80(DecodeXMLText(fileValue)).ToString());
    // Tests the name from the file, so a DefaultMemberType renamed above adds no mark. lt_Roof
    // adds the group Roof; an unlisted location adds nothing, which leaves the two lists unequal
    // in length.
    if (VeskSameText(fileName, u"LocationType")) {
      QString group = fileValue;
      if (Rename(group, kLocationGroups)) p_ListMarkLocations.append(group);
    }
  }
  if (version < kBracingFloorLayout &&
      (VeskObjectClass::IsA(object, p_Classes.reportSTDSelection) || VeskObjectClass::IsA(object, p_Classes.reportSelectItem)) &&
      IsReportTypeName(name))
    Rename(value, kBracingLayout);
  if (version < kCADNames && (VeskObjectClass::IsA(object, p_Classes.drawingPlane) || VeskObjectClass::IsA(object, p_Classes.memberSchedule))) {
    if (VeskSameText(name, u"SaveToDXF"))
      name = QStringLiteral("SaveToCAD");
    else if (VeskSameText(name, u"DXFFileName"))
      name = QStringLiteral("CADFileName");
  }
}

// Runs at the object's end tag, when its children have been handed to it but before its own owner
// receives it.
void VeskReadBaseModelClass::AfterReadObject(VeskObjectClass* object) {
  VeskReadObjectClass::AfterReadObject(object);
  if (!ModelObject() || !object) return;
  const std::int32_t version = FileVersion();

  if (version < kReportDefaults && VeskObjectClass::IsA(object, p_Classes.reportSelect))
    if (auto* select = dynamic_cast<IVeskReportSelect*>(object)) select->SetDefaults();

  if (version < kMemberLocations && VeskObjectClass::IsA(object, p_Classes.commonDataCollection)) {
    auto* collection = dynamic_cast<IVeskCommonDataCollection*>(object);
    // Lists of unequal length (a member of no known location) assign nothing.
    if (collection && !p_ListMarkNames.isEmpty() && p_ListMarkNames.size() == p_ListMarkLocations.size()) {
      if (collection->numberOfModelGroups() == 0) collection->SetModelGroupDefaults();
      // Names and locations are paired by index alone. With three names and two locations nobody
      // could tell which member lacks one, hence the length test above.
      for (qsizetype i = 0; i < p_ListMarkNames.size(); ++i) {
        IVeskMember* member = collection->GetMemberByName(p_ListMarkNames[i]);
        if (!member) continue;
        VeskMemberModelGroupClass* group = collection->GetModelGroupByName(p_ListMarkLocations[i]);
        // A location without a group of that name falls back to group 1, provided the collection
        // has groups.
        if (!group && collection->numberOfModelGroups() > 0) group = collection->GetModelGroup(1);
        if (group) member->setModelGroupName(group->name());
      }
    }
    // Cleared even when nothing was assigned, so that marks do not carry over into a later
    // collection of the same file.
    p_ListMarkNames.clear();
    p_ListMarkLocations.clear();
  }

  if (version < kSplitCuttingPlanes && VeskObjectClass::IsA(object, p_Classes.span)) p_CuttingPlaneIndex = 0;
}

void VeskReadBaseModelClass::OnEndElement(const QString& elementName) {
  VeskReadObjectClass::OnEndElement(elementName);
  // The percentage comes from the parser's byte index: 500 of 2000 bytes gives 25. The display is
  // touched only when the rounded figure changes.
  ReportParsePosition();
}

std::unique_ptr<VeskObjectClass> ReadModuleFileRoot(const QString& file, VeskReaderFactory reader,
                                                    VeskProgressClass* progress, VeskObjectClass* parent,
                                                    int newerKind, int otherKind) {
  try {
    auto read = LoadModelFile(file, reader, nullptr, progress, parent);
    if (!read) return nullptr;
    // Ownership must leave the reader here, as the reader is destroyed on return and would take
    // the root with it. The root is null when its element has no class.
    std::unique_ptr<VeskObjectClass> root = read->TakeTopObject();
    if (root) root->setParent(parent);
    return root;
  } catch (const EWrongVersionNumberException&) {
    // This handler must stand before the catch-all, which would otherwise report a too new file as
    // otherKind. A file that cannot be opened returns null above and shows no message.
    ShowFileErrorMessage(file, newerKind);
    throw;
  } catch (...) {
    ShowFileErrorMessage(file, otherKind);
    throw;
  }
}
