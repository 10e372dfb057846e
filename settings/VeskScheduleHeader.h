#pragma once
// One column heading of a job schedule (revisions, treatments). The name
// identifies the column; the caption is what is printed above it.
#include <cstdint>

#include "VeskObject.h"

enum TAlignment : std::uint8_t { taLeftJustify = 0, taRightJustify = 1, taCenter = 2 };

#pragma pack(push, 4)
struct VeskScheduleHeaderSaveDataType {
  std::int32_t recordSize = 0;
  str60 CaptionText{};
  TAlignment CaptionAlignment = taCenter;
};
#pragma pack(pop)

class VeskScheduleHeaderClass : public VeskObjectClass {
  VESK_CLASS(VeskScheduleHeaderClass)
 public:
  using VeskObjectClass::VeskObjectClass;

  QString captionText() const { return headerData.CaptionText.ToString(); }
  // A text differing in any way (case included) is stored, cut to 60
  // characters, and marks the object modified.
  void setCaptionText(const QString& value);
  TAlignment captionAlignment() const { return headerData.CaptionAlignment; }
  void setCaptionAlignment(TAlignment value);

  // "taLeftJustify", "taRightJustify", "taCenter"; -1 for any other name.
  static QString AlignmentName(TAlignment value);
  static std::int32_t AlignmentFromName(const QString& name);

  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  void RestoreAttribute(const QString& name, const QString& value) override;

  VeskScheduleHeaderSaveDataType headerData;
};

class VeskScheduleHeaderListClass : public VeskOwningList<VeskScheduleHeaderClass> {};
