/*
 * Brings front-page files of older versions to the present form during reading, so that the
 * classes being restored meet present names and units. CreateElementObject first turns an old
 * element name into a present class; TranslateAttribute then looks at the class of that object to
 * decide which names and values to convert. Both depend on the file version and do nothing of
 * their own while ModelObject() is null.
 */
#include "ZuviVeduvReadModel.h"

#include <cmath>

#include "VeskExceptions.h"
#include "VeskXMLWriter.h"

namespace {
// Each limit is exclusive: a file of version 3017 has its table sizes converted, one of version
// 3018 is taken as it stands.
constexpr std::int32_t kOldClassNamesBefore = 3012;
constexpr std::int32_t kModuleRenamesBefore = 3014;
constexpr std::int32_t kTableMillimetresBefore = 3018;
constexpr std::int32_t kBracingFloorLayoutBefore = 3046;

// The name in the file stands left, the class to create right. The right-hand names are looked up
// as text at run time, so a renamed class must be changed here too; the compiler will not notice.
const char16_t* const kOldClasses[][2] = {
    {u"ZuviVeduvSTDFormClass", u"ZuviVeduvPageClass"},
    {u"ZuviVeduvSaveSTDFormClass", u"ZuviVeduvSavePageClass"},
    {u"CCEditBoxDataClass", u"ZuviVeduvPageDataClass"},
    {u"CCStdBorderClass", u"ZuviVeduvPageBorderClass"},
    {u"CCFontClass", u"ZuviVeduvFontClass"},
    {u"CCSolidBrushClass", u"ZuviVeduvSolidBrushClass"},
    {u"CCPenClass", u"ZuviVeduvPenClass"},
    {u"CCEditFormLineClass", u"ZuviVeduvPageLineClass"},
    {u"CCEditFormRectangleClass", u"ZuviVeduvPageRectangleClass"},
    {u"CCEditFormFieldClass", u"ZuviVeduvPageTextClass"},
    {u"CCEditFormTextLineClass", u"ZuviVeduvPageTextLineClass"},
    {u"CCEditFormImageClass", u"ZuviVeduvPageImageClass"},
    {u"CCEditFormReportTableClass", u"ZuviVeduvPageTableClass"},
    {u"CCEditFormGroupClass", u"ZuviVeduvPageGroupClass"},
    {u"CCEditFormLayerClass", u"ZuviVeduvPageLayerClass"},
    {u"CCMatrix32Class", u"ZuviVeduvMatrix32Class"},
    {u"CCSceneNodeBorderClass", u"ZuviVeduvSceneNodeBorderClass"},
    {u"CCSceneNodeClass", u"ZuviVeduvSceneNodeClass"},
    {u"CCSceneTextLineClass", u"ZuviVeduvSceneTextLineClass"},
    {u"CCSceneTextClass", u"ZuviVeduvSceneTextClass"},
    {u"CCSceneRectangleClass", u"ZuviVeduvSceneRectangleClass"},
    {u"CCSceneBorderRectangleClass", u"ZuviVeduvSceneBorderRectangleClass"},
    {u"CCSceneImageClass", u"ZuviVeduvSceneImageClass"},
    {u"CCSceneLineClass", u"ZuviVeduvSceneLineClass"},
    {u"CCSceneGroupClass", u"ZuviVeduvSceneGroupClass"},
    {u"CCSceneTableRowClass", u"ZuviVeduvSceneTableRowClass"},
    {u"CCSceneTableColumnClass", u"ZuviVeduvSceneTableColumnClass"},
    {u"CCSceneTableClass", u"ZuviVeduvSceneTableClass"},
};

// The loop that uses these rows does not stop at a match. A new name on the right must therefore
// not appear on the left of a later row, or one value would be renamed twice.
const char16_t* const kModuleRenames[][2] = {{u"rt_Dazade", u"rt_Didudi"},
                                             {u"rt_DazadeCalculation", u"rt_DidudiCalculation"},
                                             {u"rt_Connection", u"rt_Connect"},
                                             {u"rt_ConnectionCalculation", u"rt_ConnectCalculation"}};

// Tests by class name, which spares this reader the headers of the page classes.
bool Is(const VeskObjectClass* object, const char* className) {
  return VeskObjectClass::IsA(object, VeskObjectClass::GetClassReferenceByName(QString::fromLatin1(className)));
}

// A converted number; a value that is no number fails the read.
QString Scaled(const QString& value, double factor, bool whole) {
  // The number comes from XMLTextToReal; the second conversion serves to set ok, with a decimal
  // comma accepted as a point. It works on a trimmed copy, so the value passed in is unchanged.
  bool ok = false;
  const double v = XMLTextToReal(value);
  value.trimmed().replace(u',', u'.').toDouble(&ok);
  if (!ok || !std::isfinite(v)) throw EReadError(QStringLiteral("Invalid property value"));
  const double scaled = v * factor;
  // Whole results are rounded to the nearest integer: "21.04" times 10 is 210.4 and gives "210".
  return whole ? QString::number(std::llround(scaled)) : XMLRealText(scaled);
}
}  // namespace

std::unique_ptr<VeskObjectClass> ZuviVeduvReadModelClass::CreateElementObject(const QString& elementName,
                                                                              VeskObjectClass* parent) {
  // In a file of version 3011 the element "CCPenClass" becomes a ZuviVeduvPenClass. A name without
  // a row, or whose class is unknown or cannot be created, goes to the base class unchanged.
  if (ModelObject() && FileVersion() < kOldClassNamesBefore)
    for (const auto& rule : kOldClasses)
      if (VeskSameText(elementName, rule[0])) {
        const VeskClassInfo* info = VeskObjectClass::GetClassReferenceByName(QString::fromUtf16(rule[1]));
        if (info && info->create) return VeskObjectClass::CreateInstance(*info, parent);
      }
  return VeskReadBaseModelClass::CreateElementObject(elementName, parent);
}

void ZuviVeduvReadModelClass::TranslateAttribute(VeskObjectClass* object, QString& name, QString& value) {
  // The base translation runs first, so the tests below see the name and value it leaves.
  VeskReadBaseModelClass::TranslateAttribute(object, name, value);
  if (!object || !ModelObject()) return;
  const std::int32_t version = FileVersion();
  // The new names hold tenths of the old unit: PageWidth "21" becomes PrinterPageWidth "210". An
  // attribute that already has the new name is not matched and so is not scaled again.
  if (version < kOldClassNamesBefore && Is(object, "ZuviVeduvPageDataClass")) {
    if (VeskSameText(name, u"PageWidth")) {
      name = QStringLiteral("PrinterPageWidth");
      value = Scaled(value, 10, true);
    } else if (VeskSameText(name, u"PageHeight")) {
      name = QStringLiteral("PrinterPageHeight");
      value = Scaled(value, 10, true);
    }
  }
  if (Is(object, "ZuviVeduvPageClass") && (VeskSameText(name, u"ReportType") || VeskSameText(name, u"FormReportType"))) {
    // Older pages named the attribute after the form.
    name = QStringLiteral("ReportType");
    if (version < kModuleRenamesBefore && VeskSameText(name, u"ReportType"))
      for (const auto& rule : kModuleRenames)
        if (VeskSameText(value.trimmed(), rule[0])) value = QString::fromUtf16(rule[1]);
    // This limit is independent of the one for the module names: a file of version 3020 keeps its
    // module names but still has this value changed.
    if (version < kBracingFloorLayoutBefore && VeskSameText(value.trimmed(), u"rt_BracingLayout"))
      value = QStringLiteral("rt_BracingFloorLayout");
  }
  // Row heights and column widths go from points to millimetres, 72 points being 25.4 mm, so "36"
  // becomes 12.7. A stored DefaultHeight is not converted but replaced by 5.
  if (version < kTableMillimetresBefore) {
    if (Is(object, "ZuviVeduvSceneTableRowClass")) {
      if (VeskSameText(name, u"Height"))
        value = Scaled(value, 25.4 / 72, false);
      else if (VeskSameText(name, u"DefaultHeight"))
        value = QStringLiteral("5");
    } else if (Is(object, "ZuviVeduvSceneTableColumnClass") && VeskSameText(name, u"Width")) {
      value = Scaled(value, 25.4 / 72, false);
    }
  }
}

// Naming VeskReadObjectClass passes over the direct base on purpose; calling
// VeskReadBaseModelClass here would bring its fix-ups back.
void ZuviVeduvReadModelClass::AfterReadObject(VeskObjectClass* object) { VeskReadObjectClass::AfterReadObject(object); }
