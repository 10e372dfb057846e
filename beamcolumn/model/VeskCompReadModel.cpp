/*
 * Reads the module's XML files and turns the elements and attributes of older file versions into
 * today's classes while they are being read. A start tag is first checked against the newest known
 * version and may be absorbed without making an object; otherwise its class is chosen, its
 * attributes are translated, and the finished object gets its version upgrades. Values that belong
 * to an object not yet ready are kept in fields of the reader and applied once the owner is
 * complete. Those fields and the element counters depend on the order of the file and must be
 * reset at the end of their owner, or one member's data would reach the next.
 */
#include "VeskCompReadModel.h"

#include <QStringView>
#include <cmath>
#include <span>

#include "VeskBaseModel.h"
#include "VeskCompCommonDataCollection.h"
#include "VeskCompCommonLCFactorsCollection.h"
#include "VeskCompFrameModel.h"
#include "MemberSpanSteelData.h"
#include "MemberSpanTimberData.h"
#include "VeskCompLoadCombinationFactors.h"
#include "VeskCompMaterialData.h"
#include "VeskMaterialData.h"
#include "VeskCompMember.h"
#include "VeskCompMemberBearing.h"
#include "VeskCompMemberRigidData.h"
#include "VeskCompMemberUDLoad.h"
#include "VeskCompModel.h"
#include "VeskCompSteelWebStiffnerDimensionsCollection.h"
#include "VeskCompTimberWebStiffnerDimensionsCollection.h"
#include "VeskCompMemberLoad.h"
#include "VeskCompMemberLoadCollection.h"
#include "VeskCompSupport.h"
#include "VeskCompSupportMaterial.h"
#include "VeskExceptions.h"
#include "VeskFileUtils.h"
#include "VeskMemberModel.h"
#include "VeskModuleLibraryFiles.h"
#include "VeskTextUtils.h"
#include "VeskXMLWriter.h"
#include "Variable.h"

namespace comp_read_model {

// A row replaces a whole value; a text that merely contains the first part is left as it is.
struct TextPair {
  const char16_t* from;
  const char16_t* to;
};

// Classes made for an old element name in files below a version.
struct ElementRule {
  // The bound is exclusive: a row with 3007 applies to a file of 3006 but not to one of 3007.
  int below;
  const char16_t* element;
  const char* made;
};
// The first matching row decides and its result is not looked up again, so a row has to name the
// class that is made now, not one that a further row would translate.
constexpr ElementRule kElementRules[] = {
    {3007, u"VeskCompMemberSpanClass", "VeskCompMemberXSpanClass"},
    {3007, u"VeskCompMemberSpanXClass", "VeskCompMemberXSpanClass"},
    {3007, u"VeskCompMemberSupportClass", "VeskCompMemberXSupportClass"},
    {3007, u"VeskCompMemberRigidDataClass", "VeskCompMemberXRigidDataClass"},
    {3007, u"VeskCompMemberRestraintClass", "VeskCompMemberXRestraintClass"},
    {3007, u"VeskCompMemberRestraintXClass", "VeskCompMemberXColumnRestraintClass"},
    {3007, u"VeskCompMemberRestraintYClass", "VeskCompMemberYColumnRestraintClass"},
    {3007, u"SpanRestraintDataClass", "SpanXRestraintDataClass"},
    {3013, u"FacialDataClass", "FaciaDataClass"},
    {3017, u"VeskCompMultiFrameMemberClass", "VeskCompMemberClass"},
    {3017, u"VeskCompMultiFrameMemberSpanClass", "VeskCompFrameMemberSpanClass"},
    {3017, u"VeskCompMultiFrameMemberSpanLoadClass", "VeskCompFrameMemberSpanLoadClass"},
    {3017, u"VeskCompMultiFrameLoadClass", "VeskCompFrameLoadClass"},
    {3017, u"VeskCompMultiFrameLoadCombinationClass", "VeskCompFrameLoadCombinationClass"},
    {3017, u"VeskCompMultiFrameNodeClass", "VeskCompFrameNodeClass"},
    {3031, u"VeskCompCopeOneClass", "VeskCompSteelCopeLeftClass"},
    {3031, u"VeskCompCopeTwoClass", "VeskCompSteelCopeRightClass"},
    {3036, u"MemberHoleClass", "VeskCompMemberHoleClass"},
    {3045, u"VeskCompLoadCombinationFactorsTemplateClass", "VeskCompLoadCombinationFactorsClass"},
    {3052, u"NotchDataClass", "VeskCompMemberNotchClass"},
    {3052, u"MemberNotchClass", "VeskCompMemberNotchClass"},
    {3052, u"NaturalFrequencyFactorsClass", "VeskCompNaturalFrequencyFactorsClass"},
    {3053, u"VeskCompAncillaryMemberClass", "VeskCompMemberClass"},
    {3054, u"VeskCompMemberBearingClass", "VeskCompMemberBearingUpClass"},
    {3055, u"VeskCompMemberWebStiffnerUpClass", "VeskCompMemberWebStiffnerClass"},
};

// Attribute renames and enumerator texts: a row applies to an object of
// the class (or a descendant) in files below the version (or at it, when
// through is set).
struct AttributeRule {
  // Exclusive unless through is set, as worked out in Applies.
  int below;
  bool through;
  // Tested with Is against the object being filled, so a rule for a base class reaches its
  // descendants too.
  const char* objectClass;
  const char16_t* name;
  const char16_t* newName;  // none: the name stays
  // An empty list leaves the value unchanged, for rows that only rename the attribute.
  std::span<const TextPair> values;
};

constexpr TextPair kHAlign[] = {{u"hbat_Left", u"ha_Left"}, {u"hbat_Center", u"ha_Center"}, {u"hbat_Right", u"ha_Right"}};
constexpr TextPair kVAlign[] = {{u"vbat_Top", u"va_Top"}, {u"vbat_Center", u"va_Center"}, {u"vbat_Bottom", u"va_Bottom"}};
constexpr TextPair kLoadAxis[] = {{u"LA_bend_", u"lat_Bend"}, {u"LA_Xaxis_", u"lat_XAxis"}, {u"LA_Yaxis_", u"lat_YAxis"}};
constexpr TextPair kHoleTypes[] = {
    {u"mht_Duct", u"est_Rectangle"}, {u"mht_Round", u"est_Circle"}, {u"mht_Square", u"est_Square"}};
constexpr TextPair kFrameModelTypes[] = {{u"ifmt_MultiFrame", u"fmt_MultiFrame"}, {u"ifmt_None", u"fmt_None"}};
constexpr TextPair kLocationTypes[] = {{u"dmt_Roof", u"lt_Roof"},
                                       {u"dmt_Wall", u"lt_Wall"},
                                       {u"dmt_Lintel", u"lt_Lintel"},
                                       {u"dmt_Floor", u"lt_Floor"},
                                       {u"dmt_Special", u"lt_Special"}};
// The prefixes mflt_ and ilt_ both lead to the same flt_ names, so the values written for either
// kind share one table.
constexpr TextPair kFrameLoads[] = {
    {u"mflt_Load", u"flt_Load"},     {u"ilt_Load", u"flt_Load"},     {u"mflt_JointLoad", u"flt_JointLoad"},
    {u"ilt_JointLoad", u"flt_JointLoad"}, {u"mflt_Action", u"flt_Action"}, {u"ilt_Action", u"flt_Action"},
    {u"mflt_result", u"flt_result"}, {u"ilt_result", u"flt_result"}, {u"ilt_None", u"flt_None"}};
// These values were stored as numbers and become enumerator names here.
constexpr TextPair kNotchDefinitions[] = {{u"0", u"ndt_Ratio"}, {u"1", u"ndt_Depth"}, {u"2", u"ndt_Length"}};
// Bolt, nail and screw all become one fastener type; which of them it was is not kept.
constexpr TextPair kBearingTypes[] = {{u"est_Circle", u"bst_Circle"},     {u"est_Square", u"bst_Square"},
                                      {u"est_Rectangle", u"bst_Rectangle"}, {u"est_Strip", u"bst_Strip"},
                                      {u"bst_Bolt", u"bst_Fastener"},     {u"bst_Nail", u"bst_Fastener"},
                                      {u"bst_Screw", u"bst_Fastener"}};
// Top and bottom variants fall together, so just flush or bearing is left.
constexpr TextPair kVOffsets[] = {{u"vo_TopFlush", u"vo_Flush"},
                                  {u"vo_BottomFlush", u"vo_Flush"},
                                  {u"vo_TopBearing", u"vo_Bearing"},
                                  {u"vo_BottomBearing", u"vo_Bearing"}};
constexpr TextPair kNotchTypes[] = {{u"nt_VerticalHole", u"nt_Circle"}};

// The name column holds the attribute as written in the file, not the result of another row. More
// than one row can apply to one attribute, in table order, and each works on the value the row
// before it left.
const AttributeRule kAttributeRules[] = {
    {3002, false, "VeskCompMemberClass", u"BM_Mark", u"MarkName", {}},
    {3002, false, "VeskCompMemberBearingClass", u"HAlignement", nullptr, kHAlign},
    {3002, false, "VeskCompMemberBearingClass", u"VAlignement", nullptr, kVAlign},
    {3002, false, "VeskCompMemberLoadClass", u"HorizontalOffsetType", u"HOffsetType", {}},
    {3002, false, "VeskCompMemberLoadClass", u"VerticalOffsetType", u"VOffsetType", {}},
    {3003, false, "VeskCompMemberLoadClass", u"Axis", nullptr, kLoadAxis},
    {3003, false, "VeskCompMemberRigidDataClass", u"Axis", nullptr, kLoadAxis},
    {3005, false, "VeskCompMemberHoleClass", u"HoleType", nullptr, kHoleTypes},
    {3014, false, "VeskCompLoadCaseClass", u"LCType", u"LoadType", {}},
    {3014, false, "VeskCompLoadCaseClass", u"LCMagnitude", u"Magnitude", {}},
    {3014, false, "VeskCompLoadCaseClass", u"LCLocation", u"Location", {}},
    {3014, false, "VeskCompLoadCaseClass", u"LCPosition", u"Position", {}},
    {3014, false, "VeskCompLoadCaseClass", u"BCHeading", u"Heading", {}},
    {3014, false, "VeskCompLoadCaseClass", u"BCMagnitude", u"BaseMagnitude", {}},
    {3014, false, "VeskCompLoadCaseClass", u"BCOrigin", u"Origin", {}},
    {3014, false, "VeskCompLoadCaseClass", u"LDCalculate", u"ToApply", {}},
    {3014, false, "VeskCompLoadCaseClass", u"LDMagnitude", u"LoadMagnitude", {}},
    {3017, false, "VeskCompFrameModelClass", u"ModelType", nullptr, kFrameModelTypes},
    {3017, false, "CommonRestraintDataClass", u"RestraintDMT", u"MemberLoacationType", kLocationTypes},
    {3018, false, "VeskCompFrameCommonLoadClass", u"LoadType", nullptr, kFrameLoads},
    {3018, false, "VeskCompMemberLoadClass", u"ImportLoadType", u"FrameLoadType", kFrameLoads},
    {3018, false, "VeskCompLoadCaseClass", u"ImportLoadType", u"FrameLoadType", kFrameLoads},
    {3019, false, "McKCombinationCaseClass", u"_K1", u"K1", {}},
    {3019, false, "McKCombinationCaseClass", u"_SysF", u"SysF", {}},
    {3019, false, "McKCombinationCaseClass", u"_SysD", u"SysD", {}},
    {3019, false, "DeflectionMagnitudeClass", u"_Max", u"Maximum", {}},
    {3019, false, "DeflectionMagnitudeClass", u"_Ratio", u"Ratio", {}},
    {3019, false, "VeskCompMemberClass", u"ShowF_FInSchedule", u"ShowFFInSchedule", {}},
    {3019, false, "VeskCompMaterialDataClass", u"XSectPath", u"CrossSectionPath", {}},
    {3019, false, "VeskCompMaterialDataClass", u"XSectFName", u"CrossSectionName", {}},
    {3030, false, "VeskCompMemberNotchClass", u"DefinitionType", nullptr, kNotchDefinitions},
    {3033, false, "VeskCompMemberBearingClass", u"BearingType", nullptr, kBearingTypes},
    {3052, false, "VeskCompMemberNotchClass", u"Location", u"LocationStr", {}},
    {3053, false, "VeskCompMemberLoadClass", u"VOffsetType", nullptr, kVOffsets},
    {3057, false, "VeskCompMemberHoleClass", u"HoleType", u"ShapeType", {}},
    {3057, false, "VeskCompMemberNotchClass", u"NotchType", nullptr, kNotchTypes},
    {3059, true, "VeskCompSupportClass", u"DXFFileName", u"CADFileName", {}},
};

// The newest version any attribute rule of the reader translates.
constexpr int kLastTranslatedVersion = 3059;

// With a bound of 3059, a file of 3059 is included when through is set; without it 3058 is the
// last one.
bool Applies(int version, int below, bool through) { return through ? version <= below : version < below; }

// Replaces the value by the first pair that matches; a value without a pair stays as it is, which
// also covers files that already use the new text.
void Rename(QString& value, std::span<const TextPair> values) {
  for (const TextPair& p : values)
    if (VeskSameText(value, p.from)) {
      value = QString::fromUtf16(p.to);
      return;
    }
}

}  // namespace comp_read_model

VeskCompReadModelClass::VeskCompReadModelClass(VeskObjectClass* readerObject, VeskObjectClass* parent)
    : VeskReadBaseModelClass(readerObject, parent) {}

// Looks a class up by name once and remembers the answer. A name that is not registered is
// remembered as null too, so it is not searched for again with every attribute.
const VeskClassInfo* VeskCompReadModelClass::Class(const char* name) const {
  const auto [at, added] = p_ClassOf.try_emplace(name, nullptr);
  if (added) at->second = VeskObjectClass::GetClassReferenceByName(QString::fromLatin1(name));
  return at->second;
}

// False for a null object and for a class name that is not registered, so callers need no test of
// their own. After a true answer a static_cast to that class is allowed, which this reader relies
// on in several places.
bool VeskCompReadModelClass::Is(const VeskObjectClass* object, const char* className) const {
  const VeskClassInfo* info = Class(className);
  return object && info && VeskObjectClass::IsA(object, info);
}

// Decides whether an element of an older file makes no object of its own. When it returns true
// nothing is put on the stack, so the elements inside it go to the enclosing object as if the
// wrapper were not there.
bool VeskCompReadModelClass::TakeTransparentElement(const QString& elementName,
                                                    const VeskXMLAttributeList& attributes) {
  const int version = FileVersion();
  VeskObjectClass* enclosing = TopOfStack();
  // Plain wrappers: their content is read into the enclosing object and their own attributes are
  // ignored.
  if (version < 3002 && (VeskSameText(elementName, u"ViviDaviMemberData1989Class") ||
                         VeskSameText(elementName, u"ViviDaviMemberData2002Class") ||
                         VeskSameText(elementName, u"ViviDaviEnclosedData1989Class")))
    return true;
  // Inside a haunch or a cope the steel data was an element of its own; its attributes now belong
  // to the haunch or cope itself. Under another parent the element is read in the usual way.
  if (version < 3027 && VeskSameText(elementName, u"SteelDataClass") &&
      (Is(enclosing, "VeskCompHaunchClass") || Is(enclosing, "VeskCompCopeClass"))) {
    RestoreAttributes(enclosing, attributes);
    return true;
  }
  if (version < 3063) {
    const bool x = VeskSameText(elementName, u"ReactionMultiplierXClass");
    if (x || VeskSameText(elementName, u"ReactionMultiplierYClass")) {
      // Each old element's own multiplier and load number go into its entry,
      // so that the member's loads receive them once it is complete.
      const int combination = std::clamp(p_LCCombinationIndex, 1, 15) - 1;
      int& index = x ? p_LCIndexX : p_LCIndexY;
      ++index;
      ReactionMultiplierType entry;
      // Attributes are matched by name, so their order in the file does not matter and others are
      // passed over.
      for (const auto& [name, value] : attributes) {
        if (VeskSameText(name, u"Multiplier")) entry.Multiplier = XMLTextToReal(value);
        if (VeskSameText(name, u"Number")) entry.Number = XMLTextToInteger(value);
      }
      (x ? p_LCCombinationX : p_LCCombinationY)[size_t(combination)].push_back(entry);
      return true;
    }
  }
  return false;
}

// Every start tag that gets through pushes one entry on p_Transparent, and OnEndElement takes one
// off. A new way out of this method has to push as well, or later end tags are matched with the
// wrong element.
void VeskCompReadModelClass::OnStartElement(const QString& elementName, const VeskXMLAttributeList& attributes) {
  // The checks begin with the element after the root, because they need the model object that the
  // root makes.
  if (ModelObject()) {
    const std::int32_t version = FileVersion();
    if (version > ModelVersionTable::Newest) throw EWrongVersionNumberException();
    FModelVersionNumber = version;
    if (TakeTransparentElement(elementName, attributes)) {
      // The base class is not told of this element, so it must not be told of its end either; the
      // entry tells OnEndElement that.
      p_Transparent.push_back(true);
      return;
    }
  }
  p_Transparent.push_back(false);
  // Asked before the base class runs, because that call can make the model object and the answer
  // would then be lost.
  const bool root = !ModelObject();
  VeskReadBaseModelClass::OnStartElement(elementName, attributes);
  // BeginReading is called once, for the root; AfterReadObject calls the matching EndReading when
  // the root is complete.
  if (root)
    if (auto* model = dynamic_cast<VeskCompModelClass*>(ModelObject())) model->BeginReading();
}

void VeskCompReadModelClass::OnEndElement(const QString& elementName) {
  // An empty stack counts as an ordinary element, and the end tag goes to the base class.
  const bool transparent = !p_Transparent.empty() && p_Transparent.back();
  // The entry is taken off before the early return, so start and end stay paired for absorbed
  // elements too.
  if (!p_Transparent.empty()) p_Transparent.pop_back();
  if (transparent) return;
  VeskReadBaseModelClass::OnEndElement(elementName);
}

// Chooses the class for an element: first by the table of renamed elements, then by position or
// parent for names that once served several classes. A choice made later replaces an earlier one,
// and without a choice the base class makes the object from the element's own name.
std::unique_ptr<VeskObjectClass> VeskCompReadModelClass::CreateElementObject(const QString& elementName,
                                                                             VeskObjectClass* parent) {
  if (!ModelObject()) return VeskReadBaseModelClass::CreateElementObject(elementName, parent);
  const int version = FileVersion();
  const char* made = nullptr;
  for (const comp_read_model::ElementRule& rule : comp_read_model::kElementRules)
    if (version < rule.below && VeskSameText(elementName, rule.element)) {
      made = rule.made;
      break;
    }
  // Below 3048 the collections of a member shared one element name and are told apart by their
  // order inside the member. AfterReadObject sets the counters back to 0 when the member ends.
  if (version < 3048) {
    if (VeskSameText(elementName, u"VeskCompLoadCaseCollectionClass")) {
      // The first collection of a member is the X one and the second the Y one; a third would be
      // left to the base class under its own name.
      ++p_LCCollectionIndex;
      made = p_LCCollectionIndex == 1   ? "VeskCompLoadCaseXCollectionClass"
             : p_LCCollectionIndex == 2 ? "VeskCompLoadCaseYCollectionClass"
                                        : nullptr;
    } else if (VeskSameText(elementName, u"VeskCompLCFactorsCollectionClass")) {
      // The first collection keeps its class, the second holds the applied factors and the third
      // the reaction factors.
      ++p_LCFactorsCollectionIndex;
      made = p_LCFactorsCollectionIndex == 2   ? "VeskCompAppliedLCFactorsCollectionClass"
             : p_LCFactorsCollectionIndex == 3 ? "VeskCompReactionLCFactorsCollectionClass"
                                               : nullptr;
    } else if (VeskSameText(elementName, u"VeskCompMemberLoadCollectionClass")) {
      ++p_MemberLoadIndex;
      made = p_MemberLoadIndex == 1   ? "VeskCompMemberLoadXCollectionClass"
             : p_MemberLoadIndex == 2 ? "VeskCompMemberLoadYCollectionClass"
                                      : nullptr;
    }
  }
  // The same counting by position, but within one load combination data object; the counters go
  // back to 0 when that object ends.
  if (version < 3050) {
    if (VeskSameText(elementName, u"DeflectionMagnitudeClass")) {
      ++p_DeflectionIndex;
      made = p_DeflectionIndex == 1 ? "Deflection1MagnitudeClass" : p_DeflectionIndex == 2 ? "Deflection2MagnitudeClass" : nullptr;
    } else if (VeskSameText(elementName, u"McKCombinationCaseClass")) {
      // The order in the file is working, strength, serviceability, so the second case of a
      // combination becomes the strength one.
      ++p_McKCombinationIndex;
      made = p_McKCombinationIndex == 1   ? "WorkingMcKCombinationCaseClass"
             : p_McKCombinationIndex == 2 ? "StrengthMcKCombinationCaseClass"
             : p_McKCombinationIndex == 3 ? "ServiceMcKCombinationCaseClass"
                                          : nullptr;
    }
  }
  // This bound is inclusive, unlike the others in this method. The parent decides, since the same
  // element names are also used outside the library. A nested group matches as well, because the
  // group around it was itself made by this rule.
  if (version <= 3060) {
    if (VeskSameText(elementName, u"VeskMemberModelGroupClass") &&
        (Is(parent, "VeskCompCommonDataCollectionClass") || Is(parent, "VeskCompMemberModelGroupClass")))
      made = "VeskCompMemberModelGroupClass";
    else if (VeskSameText(elementName, u"VeskMemberModelClass") && Is(parent, "VeskCompMemberModelGroupClass"))
      made = "VeskCompMemberModelClass";
  }
  if (version < 3063) {
    if (VeskSameText(elementName, u"VeskCompLCReactionMultipliesCollectionClass")) {
      // A new collection of multipliers begins, so the lists of both axes are emptied and the
      // count starts again at 0.
      for (auto* lists : {&p_LCCombinationX, &p_LCCombinationY})
        for (auto& list : *lists) list.clear();
      p_LCCombinationIndex = p_LCIndexX = p_LCIndexY = 0;
    } else if (VeskSameText(elementName, u"VeskCompLoadCombinationReactionMultipliersClass")) {
      // Counted up before its multipliers are read: the first combination becomes number 1, whose
      // entries go to list position 0.
      ++p_LCCombinationIndex;
      p_LCIndexX = p_LCIndexY = 0;
    }
  }
  const VeskClassInfo* info = made ? Class(made) : nullptr;
  // A class that is not registered or cannot be created falls back to the base class with the name
  // from the file.
  if (!info || !info->create) return VeskReadBaseModelClass::CreateElementObject(elementName, parent);
  std::unique_ptr<VeskObjectClass> object = VeskObjectClass::CreateInstance(*info, parent);
  if (auto* member = dynamic_cast<VeskCompMemberClass*>(object.get())) {
    // The element name was the only sign that this member is ancillary; once it is read as an
    // ordinary member, the type has to carry that.
    if (version < 3053 && VeskSameText(elementName, u"VeskCompAncillaryMemberClass")) member->setMemberType(mt_CompAnc);
    if (version < 3036) GridNumberOf = GridSpacing = 0;
  }
  return object;
}

// Changes name and value in place to what the object understands today. Some values of older files
// have no place on this object: they are written straight to a related object or kept in the
// reader until AfterReadObject can hand them on.
void VeskCompReadModelClass::TranslateAttribute(VeskObjectClass* object, QString& name, QString& value) {
  VeskReadBaseModelClass::TranslateAttribute(object, name, value);
  if (!ModelObject() || !object) return;
  const int version = FileVersion();
  // Every rule below is of files of 3059 and older: a newer file's attributes
  // stand as they are (asked for each of the file's attributes).
  if (version > comp_read_model::kLastTranslatedVersion) return;
  // The rules test the attribute as the file stores it.
  const QString fileName = name;
  // Copies are needed because name and value change below while the later rules still compare with
  // the stored text.
  const QString fileValue = value;
  // The loop does not stop at a match. In a file of 3004 a hole's HoleType "mht_Round" first
  // becomes "est_Circle" by the row for 3005, then the row for 3057 renames the attribute to
  // ShapeType.
  for (const comp_read_model::AttributeRule& rule : comp_read_model::kAttributeRules) {
    if (!comp_read_model::Applies(version, rule.below, rule.through) || !VeskSameText(fileName, rule.name) ||
        !Is(object, rule.objectClass))
      continue;
    if (rule.newName) name = QString::fromUtf16(rule.newName);
    comp_read_model::Rename(value, rule.values);
  }
  if (version < 3002 && Is(object, "VeskCompDeflectionClass") && VeskSameText(fileName, u"Notes")) {
    name = QStringLiteral("Note");
    // Decoding comes before the replacement, because the marker contains an ampersand, which XML
    // text stores in escaped form. A note "first@&second" becomes two lines.
    value = DecodeXMLText(fileValue).replace(QStringLiteral("@&"), VeskNoteLineBreak.toString());
  }
  // Only a true value is turned into a member type; a false one goes on under its old name.
  if (version < 3006 && Is(object, "VeskCompMemberClass") && VeskSameText(fileName, u"IsAlternative") &&
      XMLTextToBoolean(fileValue)) {
    name = QStringLiteral("MemberType");
    value = QStringLiteral("mt_CompAltSize");
  }
  // Two old flags are folded into one support type, and only for these exact texts: "-1" for
  // restrained gives fixed, "0" for applied gives free. With other values the attribute passes
  // unchanged.
  if (version < 3009 && Is(object, "VeskCompSupportClass")) {
    if (VeskSameText(fileName, u"IsRestrained") && fileValue == QLatin1String("-1")) {
      name = QStringLiteral("SupportType");
      value = QStringLiteral("mst_Fixed");
    } else if (VeskSameText(fileName, u"IsApplied") && fileValue == QLatin1String("0")) {
      name = QStringLiteral("SupportType");
      value = QStringLiteral("mst_Free");
    }
  }
  // The values are collected in file order, because the supports that need them are filled when
  // the whole member has been read; see SetSupportMaterials.
  if (version < 3012) {
    if ((Is(object, "VeskCompMaterialDataClass") || Is(object, "VeskCompMemberSpanClass")) &&
        VeskSameText(fileName, u"SupportMaterialType"))
      p_ListMaterialType.append(fileValue);
    if (Is(object, "MemberSpanTimberDataClass")) {
      if (VeskSameText(fileName, u"SupportingMaterialName")) p_ListTimberMaterial.append(fileValue);
      if (VeskSameText(fileName, u"SupportingGradeName")) p_ListTimberGrade.append(fileValue);
    }
  }
  // These values stood on the material itself and now belong to its timber and steel data. They
  // wait in the reader until the material is complete.
  if (version < 3026 && Is(object, "VeskCompMaterialDataClass")) {
    // Compared by the name after the older renames, so that a path stored
    // as "XSectPath" is carried too.
    if (VeskSameText(fileName, u"NumberOf")) NumberOf = XMLTextToInteger(fileValue);
    if (VeskSameText(fileName, u"Spacing")) Spacing = XMLTextToInteger(fileValue);
    if (VeskSameText(fileName, u"LaminateHorizontally")) LaminateHorizontally = XMLTextToBoolean(fileValue);
    if (VeskSameText(name, u"CrossSectionPath")) p_Str1 = DecodeXMLText(fileValue);
    if (VeskSameText(name, u"CrossSectionName")) p_Str2 = DecodeXMLText(fileValue);
  }
  // Empty values are left out so that they cannot wipe a path or name the parent material already
  // has.
  if (version < 3053 && !fileValue.isEmpty()) {
    VeskCompMaterialDataClass* holder = nullptr;
    // The inner material data passes its section on to the material that owns it; the cast relies
    // on the class test just before it.
    if (Is(object, "VeskMaterialDataClass") && Is(object->parent(), "VeskCompMaterialDataClass"))
      holder = static_cast<VeskCompMaterialDataClass*>(object->parent());
    if (holder) {
      if (VeskSameText(fileName, u"CrossSectionPath")) holder->setCrossSectionPath(fileValue);
      if (VeskSameText(fileName, u"CrossSectionName")) holder->setCrossSectionName(fileValue);
    }
  }
  if (version < 3053 && Is(object, "VeskCompMemberClass")) {
    // The member's material element comes after its attributes: kept until
    // the member is complete.
    if (VeskSameText(fileName, u"CrossSectionPath")) p_MemberSection[0] = fileValue;
    if (VeskSameText(fileName, u"CrossSectionName")) p_MemberSection[1] = fileValue;
    if (VeskSameText(fileName, u"Size")) p_MemberSection[2] = fileValue;
  }
  // These attributes moved from the support to its material data. They are passed on under their
  // stored names, and a support without material data drops them.
  if (version < 3059 && Is(object, "VeskCompSupportClass")) {
    static const char16_t* const kSupportMaterialNames[] = {u"TimberMaterialName", u"TimberGradeName",
                                                            u"SteelGradeName",     u"ConcreteGradeName",
                                                            u"StructuralApplication", u"MaterialType",
                                                            u"OrientationType"};
    for (const char16_t* n : kSupportMaterialNames)
      if (VeskSameText(fileName, n))
        if (auto* material = static_cast<VeskCompSupportClass*>(object)->materialData())
          material->RestoreAttribute(fileName, fileValue);
  }
  if (version < 3056)
    if (auto* heading = dynamic_cast<VeskCompLoadCombinationFactorsClass*>(object)) {
      // Older headings kept their factors on themselves; a text that is no
      // number raises as the old reader did.
      VeskCompFactorsClass* ws = heading->workingStress();
      VeskCompFactorsClass* str = heading->lSStrength();
      VeskCompFactorsClass* ser = heading->lSServiceability();
      struct FactorRow {
        const char16_t* name;
        VeskCompFactorsClass* factors;
        bool dead;
      };
      // Each row ties an old attribute to a set and to the dead or live factor in it:
      // "LiveLoadLSSer" with 1.5 sets the live load factor of the serviceability set to 1.5.
      const FactorRow rows[] = {{u"DeadLoadWS", ws, true},   {u"DeadLoadLSStr", str, true}, {u"DeadLoadLSSer", ser, true},
                                {u"LiveLoadWS", ws, false},  {u"LiveLoadLSStr", str, false}, {u"LiveLoadLSSer", ser, false}};
      for (const FactorRow& r : rows)
        if (r.factors && VeskSameText(fileName, r.name)) {
          const double v = XMLTextToReal(fileValue);
          r.dead ? r.factors->setDeadLoad(v) : r.factors->setLiveLoad(v);
        }
      // One old K1 value fills both the beam and the joint factor of each set given. The text is
      // converted before the sets are tested, so a bad number is noticed even if no set exists.
      auto k1 = [&](std::initializer_list<VeskCompFactorsClass*> sets) {
        const double v = XMLTextToReal(fileValue);
        for (VeskCompFactorsClass* f : sets)
          if (f) {
            f->setK1Beam(v);
            f->setK1Joint(v);
          }
      };
      if (VeskSameText(fileName, u"K1WS")) k1({ws});
      // Limit states had a single K1, which goes to strength and serviceability alike.
      if (VeskSameText(fileName, u"K1LS")) k1({str, ser});
    }
  // Kept until the member is complete, when UpdateGridElements receives both numbers together.
  if (version < 3036 && Is(object, "VeskCompMemberClass")) {
    if (VeskSameText(fileName, u"NumElementsToFormGrid")) GridNumberOf = XMLTextToInteger(fileValue);
    if (VeskSameText(fileName, u"Spacing")) GridSpacing = XMLTextToInteger(fileValue);
  }
  if (version < 3043 && Is(object, "VeskCompMemberClass") && VeskSameText(fileName, u"MemberRotation")) {
    bool ok = false;
    const double rotation = fileValue.trimmed().toDouble(&ok);
    // The old files turned the other way; a text that is no number stays.
    if (ok && std::isfinite(rotation)) value = QString::number(rotation == 0 ? 0.0 : -rotation, 'g', 17);
  }
}

// Gives the supports of a complete member the material texts collected while its spans were read.
// The three lists are emptied on every call, even if nothing could be applied, so that the next
// member starts with none.
void VeskCompReadModelClass::SetSupportMaterials(VeskObjectClass* object) {
  auto* member = dynamic_cast<VeskCompMemberClass*>(object);
  // The list of material types decides alone: if it is empty, the timber names and grades are not
  // applied either.
  if (member && !p_ListMaterialType.isEmpty()) {
    // The position of a name in this list is used as the enumerator's value, so the names have to
    // stand in the order of the enumeration.
    const auto names = VeskEnumNames(SpanMaterialTypeSet{});
    auto typeOf = [&](const QString& text, SpanMaterialTypeSet& type) {
      for (size_t k = 0; k < names.size(); ++k)
        if (VeskSameText(text, QString::fromLatin1(names[k]))) {
          type = SpanMaterialTypeSet(k);
          return true;
        }
      return false;
    };
    // A support takes the value of its span; the support at an axis's end
    // also takes its last span's.
    auto set = [&](VeskCompSupportClass* support, const QStringList& list, qsizetype i, int field) {
      // The field number says what the text is: 0 the material type, 1 the timber material, 2 the
      // timber grade.
      if (!support || !support->materialData() || list.isEmpty()) return;
      // When one material applies to all spans, the first entry serves every support. Otherwise
      // entry i is used, and a support beyond the end of the list keeps what it has.
      const QString& text = member->applyMaterialToAllSpans() ? list.front() : list.value(i);
      if (!member->applyMaterialToAllSpans() && i >= list.size()) return;
      SpanMaterialTypeSet type{};
      // A type text that matches no enumerator leaves the support's type unchanged.
      if (field == 0 && typeOf(text, type)) support->materialData()->setMaterialType(type);
      if (field == 1) support->materialData()->setTimberMaterialName(text);
      if (field == 2) support->materialData()->setTimberGradeName(text);
    };
    // The position runs on from the X axis into the Y axis and moves one step per support: after 3
    // X supports, the first Y support takes entry 3.
    qsizetype i = 0;
    for (bool x : {true, false}) {
      const int supports = member->GetNumberOfMemberXYSupports(x);
      const int spans = member->GetNumberOfMemberXYSpans(x);
      for (int k = 1; k <= supports; ++k) {
        int field = 0;
        for (const QStringList* list : {&p_ListMaterialType, &p_ListTimberMaterial, &p_ListTimberGrade}) {
          set(member->GetMemberXYSupport(x, k), *list, i, field);
          // With 2 spans, at k = 2 the entry that goes to support 2 goes to support 3 as well.
          if (k == spans) set(member->GetMemberXYSupport(x, k + 1), *list, i, field);
          ++field;
        }
        ++i;
      }
    }
  }
  p_ListMaterialType.clear();
  p_ListTimberMaterial.clear();
  p_ListTimberGrade.clear();
}

// Hands the multipliers collected by TakeTransparentElement to the loads of the complete member.
// An entry finds its load by Number, the load's position counted from 1, and its combination by
// the list it stands in.
void VeskCompReadModelClass::SetReactionMultipliers(VeskObjectClass* object) {
  if (auto* member = dynamic_cast<VeskCompMemberClass*>(object)) {
    for (VeskCompMemberLoadCollectionClass* loads : {member->memberLoadsX(), member->memberLoadsY()}) {
      if (!loads) continue;
      for (int i = 1; i <= loads->numberOfMemberLoads(); ++i) {
        VeskCompMemberLoadClass* load = loads->GetMemberLoad(i);
        // Called before the number of multipliers is read, so that the loop below runs over the
        // load as it stands afterwards.
        load->FixUp();
        // The limit of 15 matches the clamp used while collecting. An X entry with Number 2 and
        // Multiplier 0.5 in combination 3 sets multiplier 3 for the X axis to 0.5 on load 2 of
        // both collections. If a number occurs twice in a list, the later entry is applied last;
        // infinite values and NaN are passed over.
        for (int j = 1; j <= std::min(load->numberOfCombinationMultipliers(), 15); ++j)
          for (const auto& [list, axis] : {std::pair{&p_LCCombinationX, lat_XAxis}, std::pair{&p_LCCombinationY, lat_YAxis}})
            for (const ReactionMultiplierType& e : (*list)[size_t(j - 1)])
              if (e.Number == i && std::isfinite(e.Multiplier)) load->SetCombinationMultiplier(j, axis, e.Multiplier);
      }
    }
  }
  // Emptied for every object passed in, so that no multiplier is left for the next member.
  for (auto* lists : {&p_LCCombinationX, &p_LCCombinationY})
    for (auto& list : *lists) list.clear();
  p_LCCombinationIndex = p_LCIndexX = p_LCIndexY = 0;
}

// Runs when an object is complete. It applies what the reader kept back and then the upgrades,
// each bound to the versions that need it; several can apply to one object, and the order matters
// where a later step builds on an earlier one.
void VeskCompReadModelClass::AfterReadObject(VeskObjectClass* object) {
  VeskReadBaseModelClass::AfterReadObject(object);
  if (!ModelObject() || !object) return;
  // Closes what OnStartElement opened with BeginReading, before the model's own upgrade below.
  if (object == ModelObject())
    if (auto* model = dynamic_cast<VeskCompModelClass*>(object)) model->EndReading();
  const int version = FileVersion();
  const bool member = Is(object, "VeskCompMemberClass");
  auto* compMember = member ? static_cast<VeskCompMemberClass*>(object) : nullptr;
  // Every object of the file comes here; a file of this version needs
  // neither cast but for its marks' settling below.
  const bool older = version < ModelVersionTable::Newest;
  auto* library = older ? dynamic_cast<VeskCompCommonDataCollectionClass*>(object) : nullptr;
  auto* frameModel = older ? dynamic_cast<VeskCompFrameModelClass*>(object) : nullptr;
  // Libraries this old get default web stiffener tables; either table may be missing.
  if (version < 3001 && library) {
    if (auto* t = library->timberWebStiffnerDimensionsCollection()) t->SetDefaults();
    if (auto* st = library->steelWebStiffnerDimensionsCollection()) st->SetDefaults();
  }
  if (version < 3010)
    if (auto* model = dynamic_cast<VeskCompModelClass*>(object)) model->AdjustNumberOfLoadCombinations();
  if (version < 3012 && member) SetSupportMaterials(object);
  // The description of each library member is set to its name.
  if (version < 3016 && library)
    for (int i = 1; i <= library->numberOfMembers(); ++i)
      library->GetMember(i)->setDescription(library->GetMember(i)->name());
  if (version < 3026)
    if (auto* material = dynamic_cast<VeskCompMaterialDataClass*>(object)) {
      // Timber and steel data are cast to their common base so that one loop can serve both;
      // either may be null.
      for (VeskMaterialDataClass* data : {static_cast<VeskMaterialDataClass*>(material->timberData()),
                                          static_cast<VeskMaterialDataClass*>(material->steelData())}) {
        if (!data) continue;
        data->setNumberOf(NumberOf);
        data->setSpacing(Spacing);
      }
      // Horizontal lamination is a matter of the timber data alone.
      if (material->timberData()) material->timberData()->setLaminateHorizontally(LaminateHorizontally);
      material->setCrossSectionPath(p_Str1);
      material->setCrossSectionName(p_Str2);
      // Back to the starting values, because a material that leaves out one of these attributes
      // would otherwise take it from the material read before it.
      NumberOf = 1;
      Spacing = 0;
      LaminateHorizontally = true;
      p_Str1.clear();
      p_Str2.clear();
    }
  // Comes after the whole member has been read, since both numbers are taken from its attributes.
  if (version < 3036 && member)
    static_cast<VeskCompMemberClass*>(object)->UpdateGridElements(GridNumberOf, GridSpacing);
  // Older files stored no numbers on these lists: number them in file order.
  auto numberHeadings = [](VeskObjectClass* o) {
    // The cast is unchecked, so the lambda must be called only after the class test, as both
    // callers do. Three headings get the numbers 1, 2 and 3.
    auto* headings = static_cast<VeskCompCommonLCFactorsCollectionClass*>(o);
    for (int i = 1; i <= headings->numberOfLoadCombinationFactors(); ++i) headings->GetLoadCombinationFactors(i)->setNumber(i);
  };
  if (version < 3040) {
    if (Is(object, "VeskCompLCFactorsCollectionClass")) {
      numberHeadings(object);
    } else if (auto* udLoad = dynamic_cast<VeskCompMemberUDLoadClass*>(object)) {
      for (int i = 1; i <= udLoad->numberOfUDLoadCases(); ++i) udLoad->GetUDLoadCase(i)->setNumber(i);
    } else if (compMember) {
      for (int i = 1; i <= compMember->numberOfMemberUDLoads(); ++i) compMember->GetMemberUDLoad(i)->setNumber(i);
    }
  }
  // Applies to frame alternatives of this one type; other members pass.
  if (version < 3041 && compMember && compMember->memberType() == mt_CompFrameAltGeo) compMember->UpdateModelVersion42();
  if (version < 3045 && Is(object, "VeskCompLCFactorsCollectionTemplateClass")) numberHeadings(object);
  // The factors collection can belong to a member or to a frame model, so both are asked, and
  // either may have none.
  if (version < 3042) {
    if (compMember && compMember->LCFactorsCollection()) compMember->LCFactorsCollection()->UpdateModelVersion43();
    if (frameModel && frameModel->LCFactorsCollection()) frameModel->LCFactorsCollection()->UpdateModelVersion43();
  }
  // Without this reset the first X collection of the next member would be counted as the third and
  // lose its axis.
  if (version < 3048 && member) p_LCCollectionIndex = p_LCFactorsCollectionIndex = p_MemberLoadIndex = 0;
  // Reset for each combination, for the same reason.
  if (version < 3050 && Is(object, "VeskCompLoadCombinationDataClass")) p_DeflectionIndex = p_McKCombinationIndex = 0;
  if (version < 3054)
    if (auto* rigid = dynamic_cast<VeskCompMemberRigidDataClass*>(object)) {
      rigid->UpdateModelVersion55();
      // The single bearing of these files is read as the upper one, by the element rule for 3054.
      // Copying it to the lower one makes both sides start equal; this follows the update so that
      // the copy takes the updated values.
      if (rigid->bearingUp() && rigid->bearingDown()) rigid->bearingUp()->PastePropertiesTo(rigid->bearingDown(), false);
    }
  if (version < 3059) {
    if (compMember) compMember->UpdateModelVersion59();
    if (frameModel && frameModel->LCFactorsCollection()) frameModel->LCFactorsCollection()->UpdateModelVersion43();
  }
  // The order is the material's own text first, then the member's: a slot is used only where the
  // material is still empty.
  if (version < 3053 && compMember) {
    // What the material element itself held stays.
    if (VeskCompMaterialDataClass* material = compMember->materialData()) {
      if (material->crossSectionPath().isEmpty() && !p_MemberSection[0].isEmpty())
        material->setCrossSectionPath(p_MemberSection[0]);
      if (material->crossSectionName().isEmpty() && !p_MemberSection[1].isEmpty())
        material->setCrossSectionName(p_MemberSection[1]);
      if (material->crossSectionSize().isEmpty() && !p_MemberSection[2].isEmpty())
        material->setCrossSectionSize(p_MemberSection[2]);
    }
    // Cleared whether used or not, so that the next member does not take over this section.
    p_MemberSection = {};
  }
  // Needs the member's load collections, so it has to wait for the complete member.
  if (version < 3063 && member) SetReactionMultipliers(object);
  // The class test comes first and spares most objects the dynamic cast. No version is asked: a
  // description with a bar is split in a file of any age.
  if (auto* variable = object->IsA(DimensionVariableClass::StaticClassInfo())
                           ? dynamic_cast<DimensionVariableClass*>(object)
                           : nullptr) {
    // "word|equation": the equation is the owning member's load-area equation.
    const QString description = variable->description();
    // The first bar divides the text: "Width|2*a" leaves "Width" as the description and gives
    // "2*a" to the member, and a further bar would stay in the equation. Without a bar nothing
    // changes. If no member is found above the variable, the description is still shortened.
    if (const qsizetype bar = description.indexOf(u'|'); bar >= 0) {
      if (auto* owner = FindCompAncestor<VeskCompMemberClass>(variable))
        owner->setLoadAreaEquation(description.mid(bar + 1));
      variable->setDescription(description.left(bar));
    }
  }
  // A file of this form needs no update of its marks after reading: each
  // is settled as it comes.
  if (compMember && version >= ModelVersionTable::Newest) compMember->SettleAsRead();
  // OnStartElement tests the version only from the second element on; this catches a newer file
  // whose root has nothing inside it.
  if (object == ModelObject() && version > ModelVersionTable::Newest) throw EWrongVersionNumberException();
}

// Passes a factory for this reader to the common file routine and returns the root object, which
// the caller then owns.
std::unique_ptr<VeskObjectClass> ReadCompFileRoot(const QString& file, VeskProgressClass* progress,
                                                  VeskObjectClass* parent, int newerKind, int otherKind) {
  return ReadModuleFileRoot(file, &VeskMakeReader<VeskCompReadModelClass>, progress, parent, newerKind, otherKind);
}
