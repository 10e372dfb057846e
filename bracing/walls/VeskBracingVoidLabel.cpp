/*
 * Holds the data of one label and decides by type name and length whether the label fits a void.
 * Text, range, type and flag live in labelData, while the two fonts and the pen are owned objects
 * that are written, restored and pasted separately. The same data travels through three formats:
 * the binary stream, XML attributes with child objects, and the older ini file. Each override also
 * calls its base class version, which handles what this class does not know.
 */
#include "VeskBracingVoidLabel.h"

#include "BracingLibraryLink.h"
#include "VeskBracingVoid.h"
#include "VeskFont.h"
#include "VeskLegacyIniFile.h"
#include "VeskOwnedChildren.h"
#include "VeskPen.h"
#include "VeskTextUtils.h"
#include "VeskXMLWriter.h"

VESK_CLASS_IMPL(VeskBracingVoidLabelClass, VeskObjectClass)

VESK_LEVEL_SNAPSHOT(VeskBracingVoidLabelClass, VeskObjectClass, labelData)

VeskBracingVoidLabelClass::VeskBracingVoidLabelClass(VeskObjectClass* parent)
    : VeskObjectClass(parent),
      p_LabelFont(std::make_unique<VeskFontClass>(this)),
      p_LabelCADFont(std::make_unique<VeskFontClass>(this)),
      p_LinePen(std::make_unique<VeskPenClass>(this)) {}

// Defined here because the header only forward-declares the font and pen classes, and unique_ptr
// needs the complete types to delete them.
VeskBracingVoidLabelClass::~VeskBracingVoidLabelClass() = default;

void VeskBracingVoidLabelClass::setVoidLabel(const QString& value) {
  // The stored text holds 20 characters, so only the first 20 of the new one are compared. A
  // 25-character text that starts with the stored 20 counts as no change and does not mark the
  // label modified.
  if (value.left(20) == voidLabel()) return;
  labelData.VoidLabel.Assign(value);
  SetModified();
}

bool VeskBracingVoidLabelClass::IsInRange(const VeskBracingVoidClass& v) const {
  if (!VeskSameText(v.name(), name())) return false;
  // For a void that is not bracing the name alone decides. The no-range flag is not looked at
  // here, so callers that care test isNoRange themselves.
  if (!v.isBracing()) return true;
  const double length = v.length();
  return labelData.MinimumLength <= length && length <= labelData.MaximumLength;
}

void VeskBracingVoidLabelClass::CreateLists() {
  VeskObjectClass::CreateLists();
  // The count is handed to TakeLabelFont with both fonts, so it has to start from 0 before another
  // set of children is restored.
  p_FontsRestored = 0;
}

void VeskBracingVoidLabelClass::SaveItObjects(VeskMemoryStream& stream) {
  p_LabelFont->SaveIt(stream);
  p_LabelCADFont->SaveIt(stream);
  p_LinePen->SaveIt(stream);
  VeskObjectClass::SaveItObjects(stream);
}

void VeskBracingVoidLabelClass::SaveXMLAttributes(VeskXMLAttributes& attributes) {
  VeskObjectClass::SaveXMLAttributes(attributes);
  attributes.AddReal(QStringLiteral("MinimumLength"), labelData.MinimumLength);
  attributes.AddReal(QStringLiteral("MaximumLength"), labelData.MaximumLength);
  attributes.AddText(QStringLiteral("VoidLabel"), voidLabel());
  attributes.AddBoolean(QStringLiteral("IsNoRange"), isNoRange());
  const auto names = VeskEnumNames(labelData.BracingVoidType);
  const std::size_t kind = labelData.BracingVoidType;
  // The type is written by name. A value beyond the name table falls back to the first name
  // instead of reading past the end.
  attributes.Add(QStringLiteral("BracingVoidType"), QString::fromLatin1(kind < names.size() ? names[kind] : names[0]));
}

void VeskBracingVoidLabelClass::SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) {
  p_LabelFont->SaveToXML(writer);
  p_LabelCADFont->SaveToXML(writer);
  p_LinePen->SaveToXML(writer);
  VeskObjectClass::SaveXMLObjects(writer, progress);
}

void VeskBracingVoidLabelClass::RestoreAttribute(const QString& name, const QString& value) {
  const auto is = [&](const char16_t* n) { return VeskSameText(name, n); };
  if (is(u"MinimumLength"))
    labelData.MinimumLength = XMLTextToReal(value);
  else if (is(u"MaximumLength"))
    labelData.MaximumLength = XMLTextToReal(value);
  else if (is(u"VoidLabel"))
    labelData.VoidLabel.Assign(DecodeXMLText(value));
  else if (is(u"IsNoRange"))
    labelData.IsNoRange = XMLTextToBoolean(value);
  else if (is(u"BracingVoidType")) {
    const auto names = VeskEnumNames(BracingVoidTypeSet{});
    // The position of the name in the table becomes the enum value, so table and enum must keep
    // the same order. An unknown name leaves the type as it was.
    for (std::size_t i = 0; i < names.size(); ++i)
      if (VeskSameText(value, QString::fromLatin1(names[i]))) labelData.BracingVoidType = BracingVoidTypeSet(i);
  } else {
    VeskObjectClass::RestoreAttribute(name, value);
  }
}

void VeskBracingVoidLabelClass::RestoreObject(std::unique_ptr<VeskObjectClass> child) {
  if (bracing_links::TakeLabelFont(child, this, p_FontsRestored, p_LabelFont, p_LabelCADFont)) return;
  if (child && child->IsA(VeskPenClass::StaticClassInfo())) {
    child->setParent(this);
    // The pen from the file replaces the one the constructor made, which is deleted here; release
    // passes ownership on, so the child is not freed twice.
    p_LinePen.reset(static_cast<VeskPenClass*>(child.release()));
    return;
  }
  VeskObjectClass::RestoreObject(std::move(child));
}

void VeskBracingVoidLabelClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskObjectClass::PastePropertiesTo(target, copyName);
  auto* to = dynamic_cast<VeskBracingVoidLabelClass*>(target);
  // Another class of target gets just the base properties.
  if (!to || to == this) return;
  to->labelData.BracingVoidType = labelData.BracingVoidType;
  to->labelData.MinimumLength = labelData.MinimumLength;
  to->labelData.MaximumLength = labelData.MaximumLength;
  p_LabelFont->PastePropertiesTo(to->p_LabelFont.get(), true);
  p_LabelCADFont->PastePropertiesTo(to->p_LabelCADFont.get(), true);
  p_LinePen->PastePropertiesTo(to->p_LinePen.get(), true);
}

void VeskBracingVoidLabelClass::LoadFromIniFile(const TLegacyIniFile& iniFile, const QString& prefix) {
  VeskObjectClass::LoadFromIniFile(iniFile, prefix);
  // The section name is built from the prefix, the label's number and a fixed ending, so label 3
  // reads from prefix + "3WallVoidLabelClass". The number must be right before the keys are read.
  const QString s = prefix + QString::number(number()) + QStringLiteral("WallVoidLabelClass");
  const int kind = iniFile.ReadInteger(s, QStringLiteral("WallVoidType"), 0);
  // A number outside 0..bvt_Opening leaves the type alone, but a missing key reads as 0 and sets
  // the first type. Missing lengths keep their present values and a missing text becomes empty.
  if (kind >= 0 && kind <= bvt_Opening) labelData.BracingVoidType = BracingVoidTypeSet(kind);
  labelData.VoidLabel.Assign(iniFile.ReadString(s, QStringLiteral("VoidLabel"), QString()));
  labelData.MinimumLength = iniFile.ReadReal(s, QStringLiteral("MinimumLength"), labelData.MinimumLength);
  labelData.MaximumLength = iniFile.ReadReal(s, QStringLiteral("MaximumLength"), labelData.MaximumLength);
}
