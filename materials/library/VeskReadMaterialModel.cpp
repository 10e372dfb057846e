/*
 * Brings steel, timber and concrete libraries of older file versions into the current form while
 * they are parsed. FileVersion gives the hooks the version held by the root object. OnStartElement
 * refuses a version that is too new before the plain reader goes on, CreateElementObject picks the
 * class of an element, TranslateAttribute changes names and values, and AfterReadObject repairs
 * the finished object. The rules tied to a version run only below their limit, and the two tables
 * hold those that are plain renames.
 */
#include "VeskReadMaterialModel.h"

#include <algorithm>

#include "ConcreteMaterialSize.h"
#include "DefaultMaterialData.h"
#include "MaterialSizeFormat.h"
#include "SteelMaterial.h"
#include "SteelMaterialColdFormedCSectionSize.h"
#include "SteelMaterialSize.h"
#include "TimberMaterial.h"
#include "VeskBaseModel.h"
#include "VeskXMLWriter.h"

namespace read_material_model {

// Versions from which each translation is no longer needed.
constexpr std::int32_t kSpeciesFormats = 3002;
// Limits are exclusive: a file of version 3007 gets the purlin changes, one of version 3008 is
// left alone. This limit serves an element name, an attribute value and a repair of C sections.
constexpr std::int32_t kPurlinNames = 3008;
constexpr std::int32_t kDimensionsCollection = 3015;
constexpr std::int32_t kGradeDuplicates = 3019;
constexpr std::int32_t kUserCost = 3020;
constexpr std::int32_t kGradeDuplicatesAgain = 3031;
constexpr std::int32_t kIBeamCodes = 3034;
constexpr std::int32_t kTimberSizeFormats = 3036;
constexpr std::int32_t kConcreteVersion54 = 3054;
constexpr std::int32_t kSteelChoiceNames = 3057;
constexpr std::int32_t kCrossLamLayerNames = 3062;
constexpr std::int32_t kResidualStress = 3064;

const VeskClassInfo* RegisteredClass(const char* name) {
  return VeskObjectClass::GetClassReferenceByName(QString::fromLatin1(name));
}

// False also when className is not registered, so a table row for such a class is passed over.
bool IsOf(const VeskObjectClass* object, const char* className) {
  const VeskClassInfo* info = RegisteredClass(className);
  return info && VeskObjectClass::IsA(object, info);
}

struct AttributeRename {
  std::int32_t below;
  const char* className;
  const char16_t* from;
  const char16_t* to;
};

// The first row that fits ends the search, so an attribute is renamed once at most and rows cannot
// be chained.
constexpr AttributeRename kAttributeRenames[] = {
    {kSpeciesFormats, "TimberMaterialClass", u"Notes", u"Note"},
    {kGradeDuplicates, "ManufacturedCodeClass", u"GJ_", u"GJ"},
    {kUserCost, "SteelMaterialSizeClass", u"Cost", u"UserCost"},
    {kSteelChoiceNames, "SteelDataClass", u"SteelMaterialName", u"MaterialName"},
    {kSteelChoiceNames, "SteelDataClass", u"SteelMaterialSizeName", u"MaterialSizeName"},
    {kSteelChoiceNames, "SteelDataClass", u"SteelMaterialGradeName", u"MaterialGradeName"},
    {kCrossLamLayerNames, "TimberCrossLamCodeLayerClass", u"TimberMaterialName", u"MaterialName"},
    {kCrossLamLayerNames, "TimberCrossLamCodeLayerClass", u"TimberGradeName", u"GradeName"},
    {kCrossLamLayerNames, "TimberCrossLamCodeLayerClass", u"DepthDimensionName", u"DepthName"},
    {kCrossLamLayerNames, "TimberCrossLamCodeLayerClass", u"WidthDimensionName", u"WidthName"},
};

// The version from which no attribute needs translating.
constexpr std::int32_t NewestAttributeTranslation() {
  // The value rules written out in TranslateAttribute have no row in the table, so their limits
  // start the search at 3008; the rows then raise it to 3062. A new value rule needs its limit
  // here, or TranslatesAttributes answers false for files that still need it.
  std::int32_t newest = std::max(kSpeciesFormats, kPurlinNames);
  for (const auto& rename : kAttributeRenames) newest = std::max(newest, rename.below);
  return newest;
}
constexpr std::int32_t kAttributeTranslationsEnd = NewestAttributeTranslation();

struct ElementRename {
  std::int32_t below;
  const char16_t* element;
  const char* className;
};

// The attribute rules later test the class of the object made from this table, not the element
// name in the file.
constexpr ElementRename kElementRenames[] = {
    {kPurlinNames, u"SteelMaterialPurlinSizeClass", "SteelMaterialColdFormedZSectionSizeClass"},
    {kDimensionsCollection, u"VeskCompDimensionsCollectionClass", "VeskDimensionsCollectionClass"},
    {kIBeamCodes, u"ManufacturedCodeClass", "TimberIBeamCodeClass"},
};

}  // namespace read_material_model

// A kind of steel without a case falls to the default and keeps its value.
ResidualStressTypeSet ResidualStressOfSteelType(SteelType type, ResidualStressTypeSet current) {
  switch (type) {
    case ZPR:
    case CPR:
    case LSB:
    case TH:
      return rst_CF;
    case IT:
      return rst_LW;
    case EA:
    case UB:
    case UC:
    case CH:
    case CHS:
    case RB:
    case RHS:
    case SHS:
    case UA:
    case MSF:
    case TFB:
      return rst_HR;
    default:
      return current;
  }
}

VeskReadMaterialModelClass::VeskReadMaterialModelClass(VeskObjectClass* readerObject, VeskObjectClass* parent)
    : VeskReadObjectClass(readerObject, parent) {}

// Asks each root object once and answers from the cache afterwards. With no root on the stack, or
// a root that is not a VeskBaseModelClass, the last stored number counts; it starts at 0, which is
// below every limit.
std::int32_t VeskReadMaterialModelClass::FileVersion() const {
  const VeskObjectClass* top = ModelObject();
  if (top && top == FVersionRoot) return FVersionOfRoot;
  if (const auto* root = dynamic_cast<const VeskBaseModelClass*>(top)) {
    FVersionRoot = top;
    FVersionOfRoot = root->versionNumber();
    return FVersionOfRoot;
  }
  return FModelVersionNumber;
}

// While the root element starts there is no root object to ask, so the check first happens at the
// root's first nested element. A version equal to Newest is accepted.
void VeskReadMaterialModelClass::OnStartElement(const QString& elementName, const VeskXMLAttributeList& attributes) {
  if (ModelObject()) {
    const std::int32_t version = FileVersion();
    if (version > ModelVersionTable::Newest) throw EWrongVersionNumberException();
    FModelVersionNumber = version;
  }
  VeskReadObjectClass::OnStartElement(elementName, attributes);
}

std::unique_ptr<VeskObjectClass> VeskReadMaterialModelClass::CreateElementObject(const QString& elementName,
                                                                                 VeskObjectClass* parent) {
  using namespace read_material_model;
  if (ModelObject()) {
    const std::int32_t version = FileVersion();
    for (const auto& rename : kElementRenames) {
      if (version >= rename.below || !VeskSameText(elementName, rename.element)) continue;
      const VeskClassInfo* info = RegisteredClass(rename.className);
      // If the class is not registered or cannot be created, the loop goes on and the element
      // keeps its own name for the steps below.
      if (info && info->create) return VeskObjectClass::CreateInstance(*info, parent);
    }
    // A library written before the shape classes were registered holds
    // sizes of the base class: each is read as its material's shape.
    if (VeskSameText(elementName, u"SteelMaterialSizeClass"))
      if (const auto* steel = dynamic_cast<const SteelMaterialClass*>(parent)) {
        // The parent's kind of steel selects the shape, so it has to be set before its sizes are
        // created. No version is tested here. A kind whose shape is the base class itself goes on
        // to the plain reader.
        const VeskClassInfo& shape = SteelMaterialClass::SizeClassOf(steel->typeOfSteel());
        if (&shape != &SteelMaterialSizeClass::StaticClassInfo() && shape.create)
          return VeskObjectClass::CreateInstance(shape, parent);
      }
  } else if (FReaderObject && (VeskSameText(elementName, u"VeskMaterialCollectionClass") ||
                               VeskSameText(elementName, u"VeskCompMaterialCollectionClass"))) {
    // The combined file of older versions: its root becomes the library
    // being loaded, which takes the entries of its own kind.
    return VeskObjectClass::CreateInstance(FReaderObject->ClassInfo(), parent);
  }
  return VeskReadObjectClass::CreateElementObject(elementName, parent);
}

void VeskReadMaterialModelClass::TranslateAttribute(VeskObjectClass* object, QString& name, QString& value) {
  using namespace read_material_model;
  // The base goes first, so the rules below judge the name and value it leaves.
  VeskReadObjectClass::TranslateAttribute(object, name, value);
  if (!ModelObject() || !object) return;
  const std::int32_t version = FileVersion();
  for (const auto& rename : kAttributeRenames)
    if (version < rename.below && VeskSameText(name, rename.from) && IsOf(object, rename.className)) {
      // Only the name changes, and the value rules below are not tried for a renamed attribute.
      name = QString::fromUtf16(rename.to);
      return;
    }
  if (version < kSpeciesFormats && object->IsA(MaterialSizeFormatClass::StaticClassInfo())) {
    // The value is decoded before comparing because XML requires a less-than sign to be escaped
    // inside an attribute.
    if (VeskSameText(name, u"Name") && VeskSameText(DecodeXMLText(value), u"Species"))
      value = QStringLiteral("Material name");
    else if (VeskSameText(name, u"Code") && VeskSameText(DecodeXMLText(value), u"<SPECIES>"))
      value = QStringLiteral("<MATERIAL_NAME>");
  }
  // The kind of steel later selects the shape of the sizes and the residual stress, so PR has to
  // become ZPR before either is asked for.
  if (version < kPurlinNames && object->IsA(SteelMaterialClass::StaticClassInfo()) &&
      VeskSameText(name, u"TypeOfSteel") && VeskSameText(value, u"PR"))
    value = QStringLiteral("ZPR");
}

bool VeskReadMaterialModelClass::TranslatesAttributes() const {
  using namespace read_material_model;
  // A file of version 3061 still needs its attributes translated, one of version 3062 does not.
  return ModelObject() && FileVersion() < kAttributeTranslationsEnd;
}

void VeskReadMaterialModelClass::AfterReadObject(VeskObjectClass* object) {
  using namespace read_material_model;
  VeskReadObjectClass::AfterReadObject(object);
  if (!object) return;
  const std::int32_t version = FileVersion();
  if (version < kPurlinNames && object->IsA(SteelMaterialColdFormedCSectionSizeClass::StaticClassInfo()))
    static_cast<SteelMaterialColdFormedCSectionSizeClass*>(object)->setD(16);
  if (object->IsA(TimberMaterialClass::StaticClassInfo())) {
    auto* timber = static_cast<TimberMaterialClass*>(object);
    // A file below 3019 passes through both blocks, one from 3019 to 3030 only through the second.
    // In each, the components are renumbered before the duplicates are fixed.
    if (version < kGradeDuplicates) {
      timber->RenumberComponents();
      timber->FixUpGradeNFDuplicates();
    }
    if (version < kGradeDuplicatesAgain) {
      timber->RenumberComponents();
      timber->FixUpGradeNFDuplicates();
    }
    // The timber library's size formats of older files: the defaults. Done
    // as each of its materials ends, which comes to the same.
    if (version < kTimberSizeFormats && IsOf(TopOfStack(), "VeskTimberMaterialCollectionClass")) {
      // Cleared first, so that the defaults replace the lists read from the file.
      timber->ClearSizeFormatLists();
      timber->SetDefaultSizeFormatList();
    }
  }
  if (version < kConcreteVersion54 && object->IsA(ConcreteMaterialSizeClass::StaticClassInfo()))
    static_cast<ConcreteMaterialSizeClass*>(object)->UpdateModelVersion54();
  // This step has no version limit: it runs for steel sizes from every file.
  if (object->IsA(SteelMaterialSizeClass::StaticClassInfo()))
    ApplyPublishedRootRadius(*static_cast<SteelMaterialSizeClass*>(object));
  if (version < kResidualStress && object->IsA(SteelMaterialClass::StaticClassInfo())) {
    auto* steel = static_cast<SteelMaterialClass*>(object);
    // The value already read is passed along, so it survives for a kind that implies none.
    steel->setResidualStressType(ResidualStressOfSteelType(steel->typeOfSteel(), steel->residualStressType()));
  }
}

// A root without nested elements has not had its version stored by OnStartElement. Unless it is
// stored before the base call, FileVersion would give 0 once the root is off the stack, and the
// root would be repaired as if from the oldest files.
void VeskReadMaterialModelClass::OnEndElement(const QString& elementName) {
  // The root's own repairs see the file's version after it leaves the stack.
  if (ModelObject()) FModelVersionNumber = FileVersion();
  VeskReadObjectClass::OnEndElement(elementName);
  ReportParsePosition();
}
