/*
 * Keeps a column's caption and its alignment, and carries both through copies, binary streams and
 * XML. The binary record holds the alignment as a number, while XML holds its name, translated by
 * AlignmentName and AlignmentFromName. The setters call SetModified on a change; RestoreAttribute
 * writes the record directly, so reading attributes does not go through them.
 */
#include "VeskScheduleHeader.h"

#include <array>

#include "VeskXMLWriter.h"

VESK_CLASS_IMPL(VeskScheduleHeaderClass, VeskObjectClass)

namespace {
// Indexed by the value of TAlignment, so the entries must stay in the order left, right, center.
const std::array<QLatin1StringView, 3> kAlignmentNames{
    QLatin1StringView("taLeftJustify"), QLatin1StringView("taRightJustify"), QLatin1StringView("taCenter")};
}

QString VeskScheduleHeaderClass::AlignmentName(TAlignment value) {
  // A value past the table, such as 3, is written as "taCenter" instead of being read beyond the
  // end.
  return value < kAlignmentNames.size() ? QString(kAlignmentNames[value]) : QString(kAlignmentNames[taCenter]);
}

std::int32_t VeskScheduleHeaderClass::AlignmentFromName(const QString& name) {
  for (std::size_t i = 0; i < kAlignmentNames.size(); ++i)
    if (VeskSameText(name, QString(kAlignmentNames[i]))) return std::int32_t(i);
  return -1;
}

void VeskScheduleHeaderClass::setCaptionText(const QString& value) {
  if (value == captionText()) return;
  headerData.CaptionText.Assign(value);
  SetModified();
}

void VeskScheduleHeaderClass::setCaptionAlignment(TAlignment value) {
  if (value == headerData.CaptionAlignment) return;
  headerData.CaptionAlignment = value;
  SetModified();
}

void VeskScheduleHeaderClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskObjectClass::PastePropertiesTo(target, copyName);
  auto* header = dynamic_cast<VeskScheduleHeaderClass*>(target);
  if (!header) return;
  // Going through the setters marks the target modified only where its caption or alignment
  // differs.
  header->setCaptionText(captionText());
  header->setCaptionAlignment(headerData.CaptionAlignment);
}

void VeskScheduleHeaderClass::SaveIt(VeskMemoryStream& stream) {
  VeskObjectClass::SaveIt(stream);
  WriteSaveRecord(stream, headerData);
}

void VeskScheduleHeaderClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  VeskObjectClass::RestoreIt(parent, stream);
  ReadSaveRecord(stream, headerData, "VeskScheduleHeaderClass");
}

void VeskScheduleHeaderClass::SaveXMLAttributes(VeskXMLAttributes& attributes) {
  VeskObjectClass::SaveXMLAttributes(attributes);
  // The caption is free text, which RestoreAttribute decodes again; the alignment is a fixed name
  // and needs no decoding.
  attributes.AddText(QStringLiteral("CaptionText"), captionText());
  attributes.Add(QStringLiteral("CaptionAlignment"), AlignmentName(headerData.CaptionAlignment));
}

void VeskScheduleHeaderClass::RestoreAttribute(const QString& name, const QString& value) {
  if (VeskSameText(name, u"CaptionText")) {
    headerData.CaptionText.Assign(DecodeXMLText(value));
  } else if (VeskSameText(name, u"CaptionAlignment")) {
    // A name that is no alignment keeps the one the header has.
    const std::int32_t alignment = AlignmentFromName(value);
    if (alignment >= 0) headerData.CaptionAlignment = TAlignment(alignment);
  } else {
    VeskObjectClass::RestoreAttribute(name, value);
  }
}
