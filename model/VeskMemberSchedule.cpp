/*
 * Adds column captions, a view-data object and a report selection to the shared schedule settings.
 * The captions travel in one stream record or as XML attributes, while the two child objects are
 * written separately and come back through RestoreObject, which tells them apart by class. Each
 * override also calls its base version, and names or children not known here are passed down to
 * it. Both children exist from construction on, and the other methods use them without a null
 * test.
 */
#include "VeskMemberSchedule.h"

#include "VeskReportSelection.h"
#include "VeskViewData.h"
#include "VeskXMLWriter.h"

VESK_CLASS_IMPL(VeskMemberScheduleClass, VeskMemberCommonScheduleClass)

VeskMemberScheduleClass::VeskMemberScheduleClass(VeskObjectClass* parent) : VeskMemberCommonScheduleClass(parent) {
  // Called from this constructor because a virtual call made while a base constructor runs would
  // not reach this class's GetDefaultColor.
  ApplyDefaultNameAndColor();
  p_ViewData = std::make_unique<VeskScheduleViewDataClass>(this);
  p_STDSelection = std::make_unique<VeskReportSTDSelectionCollectionClass>(this);
}

// Defined here, where the full types of both children are included; unique_ptr cannot delete a
// type that is only forward declared.
VeskMemberScheduleClass::~VeskMemberScheduleClass() = default;

void VeskMemberScheduleClass::setColor(TColor value) {
  // Setting the same colour again returns early and so does not mark the schedule as modified.
  if (color() == value) return;
  VeskMemberCommonScheduleClass::setColor(value);
  SetModified();
}

void VeskMemberScheduleClass::SetDefaultViewData(VeskScheduleViewDataClass* viewData) {
  // Copies into the existing view data instead of replacing it, so pointers taken from viewData()
  // stay valid. A null argument leaves the current settings.
  if (viewData) viewData->PastePropertiesTo(p_ViewData.get(), true);
}

void VeskMemberScheduleClass::CreateLists() {
  VeskMemberCommonScheduleClass::CreateLists();
  // Both children are replaced by fresh ones, which ends the life of the old objects; pointers
  // fetched earlier must not be used afterwards.
  p_ViewData = std::make_unique<VeskScheduleViewDataClass>(this);
  p_STDSelection = std::make_unique<VeskReportSTDSelectionCollectionClass>(this);
}

void VeskMemberScheduleClass::SaveItObjects(VeskMemoryStream& stream) {
  p_ViewData->SaveIt(stream);
  p_STDSelection->SaveIt(stream);
  VeskMemberCommonScheduleClass::SaveItObjects(stream);
}

void VeskMemberScheduleClass::RestoreObject(std::unique_ptr<VeskObjectClass> child) {
  if (child && child->IsA(VeskScheduleViewDataClass::StaticClassInfo())) {
    child->setParent(this);
    // IsA has confirmed the class, so the static_cast holds. The restored object takes the place
    // of the one already there, and release() passes ownership on without a second owner.
    p_ViewData.reset(static_cast<VeskScheduleViewDataClass*>(child.release()));
  } else if (child && child->IsA(VeskReportSTDSelectionCollectionClass::StaticClassInfo())) {
    child->setParent(this);
    p_STDSelection.reset(static_cast<VeskReportSTDSelectionCollectionClass*>(child.release()));
  } else {
    VeskMemberCommonScheduleClass::RestoreObject(std::move(child));
  }
}

void VeskMemberScheduleClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskMemberCommonScheduleClass::PastePropertiesTo(target, copyName);
  auto* t = dynamic_cast<VeskMemberScheduleClass*>(target);
  if (!t) return;
  t->setCaptionSection(captionSection());
  t->setCaptionRevision(captionRevision());
  t->setCaptionSize(captionSize());
  t->setCaptionDescription(captionDescription());
  t->setColor(color());
  // The values go into the target's own children; the two schedules never share an object.
  p_ViewData->PastePropertiesTo(t->p_ViewData.get(), true);
  p_STDSelection->PastePropertiesTo(t->p_STDSelection.get(), true);
}

void VeskMemberScheduleClass::SaveIt(VeskMemoryStream& stream) {
  VeskMemberCommonScheduleClass::SaveIt(stream);
  WriteSaveRecord(stream, scheduleData);
}

void VeskMemberScheduleClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  VeskMemberCommonScheduleClass::RestoreIt(parent, stream);
  ReadSaveRecord(stream, scheduleData, "VeskMemberScheduleClass");
}

void VeskMemberScheduleClass::SaveXMLAttributes(VeskXMLAttributes& a) {
  VeskMemberCommonScheduleClass::SaveXMLAttributes(a);
  auto caption = [&](const char* attr, const str60& value, const char16_t* def) {
    // Writes a caption only when it differs from its default: "Rev" is left out, "Revision" is
    // written. The defaults passed below must agree with the initial values of the save record.
    if (!VeskSameText(value.ToString(), def)) a.AddText(QString::fromLatin1(attr), value.ToString());
  };
  caption("CaptionSection", scheduleData.CaptionSection, u"");
  caption("CaptionRevision", scheduleData.CaptionRevision, u"Rev");
  caption("CaptionSize", scheduleData.CaptionSize, u"Size required");
  caption("CaptionDescription", scheduleData.CaptionDescription, u"Description");
}

void VeskMemberScheduleClass::SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) {
  p_ViewData->SaveToXML(writer);
  // The selection is left out while unchanged; the view data above is written every time.
  if (p_STDSelection->hasChanged()) p_STDSelection->SaveToXML(writer);
  VeskMemberCommonScheduleClass::SaveXMLObjects(writer, progress);
}

void VeskMemberScheduleClass::RestoreAttribute(const QString& name, const QString& value) {
  if (VeskSameText(name, u"CaptionSection"))
    scheduleData.CaptionSection.Assign(DecodeXMLText(value));
  else if (VeskSameText(name, u"CaptionRevision"))
    scheduleData.CaptionRevision.Assign(DecodeXMLText(value));
  else if (VeskSameText(name, u"CaptionSize"))
    scheduleData.CaptionSize.Assign(DecodeXMLText(value));
  else if (VeskSameText(name, u"CaptionDescription"))
    scheduleData.CaptionDescription.Assign(DecodeXMLText(value));
  else
    VeskMemberCommonScheduleClass::RestoreAttribute(name, value);
}
