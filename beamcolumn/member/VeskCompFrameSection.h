/*
 * Wraps one integer record in an object that can be named, copied and saved, and adds an owning
 * list type for such sections.
 */
#pragma once
// A section of an imported frame model, by its number in the source file.
#include "VeskFieldTable.h"
#include "VeskObject.h"

// The number starts at 0. The XML name in this row is part of the file format, so renaming it
// would leave existing files unread.
#define VESK_FIELDS_VeskCompFrameSection(X) X(std::int32_t, SectionNumber, 0, "SectionNumber", IfChanged)
VESK_RECORD(VeskCompFrameSectionSaveDataType, VESK_FIELDS_VeskCompFrameSection)

class VeskCompFrameSectionClass : public VeskObjectClass {
  VESK_CLASS(VeskCompFrameSectionClass)
 public:
  explicit VeskCompFrameSectionClass(VeskObjectClass* parent);
  std::int32_t sectionNumber() const { return sectionData.SectionNumber; }
  // Assigns without marking the section as modified.
  void setSectionNumber(std::int32_t value) { sectionData.SectionNumber = value; }

  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  void RestoreAttribute(const QString& name, const QString& value) override;

  VeskCompFrameSectionSaveDataType sectionData;
};

using VeskCompFrameSectionListClass = VeskOwningList<VeskCompFrameSectionClass>;
