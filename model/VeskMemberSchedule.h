/*
 * Declares a schedule made of the shared settings, a record of four captions and two child objects
 * it owns. The captions are read and set through accessors over the public record, while the
 * children are lent out as plain pointers. The overrides extend the base class's saving, restoring
 * and pasting to these additions.
 */
#pragma once
// The member schedule of a module model: a named list of marks printed as
// one table. Schedule 1 of a model is "ALL SCHEDULES".
#include "VeskMemberCommonSchedule.h"

// Forward declarations are enough for the unique_ptr members as long as the constructor and
// destructor are defined where the full types are known.
class VeskScheduleViewDataClass;
class VeskReportSTDSelectionCollectionClass;

#pragma pack(push, 4)
// The initial values double as the defaults that SaveXMLAttributes leaves out. Changing one here
// alone would give files without that attribute a different caption.
struct VeskMemberScheduleSaveDataType {
  std::int32_t recordSize = 0;
  str60 CaptionSection{};
  str60 CaptionRevision{QStringLiteral("Rev")};
  str60 CaptionSize{QStringLiteral("Size required")};
  str60 CaptionDescription{QStringLiteral("Description")};
};
#pragma pack(pop)

class VeskMemberScheduleClass : public VeskMemberCommonScheduleClass {
  VESK_CLASS(VeskMemberScheduleClass)
 public:
  explicit VeskMemberScheduleClass(VeskObjectClass* parent);
  ~VeskMemberScheduleClass() override;

  // Colour 0 is therefore not written to XML, and a file without a colour stands for it.
  TColor GetDefaultColor() const override { return 0; }
  void setColor(TColor value) override;

  QString captionSection() const { return scheduleData.CaptionSection.ToString(); }
  void setCaptionSection(const QString& value) { SetText(scheduleData.CaptionSection, value); }
  QString captionRevision() const { return scheduleData.CaptionRevision.ToString(); }
  void setCaptionRevision(const QString& value) { SetText(scheduleData.CaptionRevision, value); }
  QString captionSize() const { return scheduleData.CaptionSize.ToString(); }
  void setCaptionSize(const QString& value) { SetText(scheduleData.CaptionSize, value); }
  QString captionDescription() const { return scheduleData.CaptionDescription.ToString(); }
  void setCaptionDescription(const QString& value) { SetText(scheduleData.CaptionDescription, value); }

  // The schedule keeps ownership. CreateLists and RestoreObject replace the objects, so fetch
  // these pointers anew after either.
  VeskScheduleViewDataClass* viewData() const { return p_ViewData.get(); }
  VeskReportSTDSelectionCollectionClass* STDSelection() const { return p_STDSelection.get(); }
  void SetDefaultViewData(VeskScheduleViewDataClass* viewData);

  void CreateLists() override;
  void SaveItObjects(VeskMemoryStream& stream) override;
  void RestoreObject(std::unique_ptr<VeskObjectClass> child) override;
  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  void SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) override;
  void RestoreAttribute(const QString& name, const QString& value) override;

  VeskMemberScheduleSaveDataType scheduleData;

 private:
  // Never null once constructed: saving and pasting dereference both members without a test, so
  // any new code that resets them must fill them again.
  std::unique_ptr<VeskScheduleViewDataClass> p_ViewData;
  std::unique_ptr<VeskReportSTDSelectionCollectionClass> p_STDSelection;
};

class VeskMemberScheduleListClass : public VeskOwningList<VeskMemberScheduleClass> {};
