/*
 * Holds the look of a table, its column widths and four grid pens, and carries it between objects,
 * binary records and XML. Setters skip a value equal to the stored one, within a small tolerance
 * for reals, and otherwise store it and mark the object modified; restoring writes the record
 * fields directly. SaveIt and RestoreIt run the base class before their own record, so a schedule
 * view's record follows the base view's record and both directions must keep that order. XML
 * output is measured against the defaults, so the constructors, hasChanged and SaveXMLAttributes
 * have to agree on them.
 */
#include "VeskViewData.h"

#include <cmath>

#include "VeskXMLWriter.h"

// The second name repeats the direct base class given in the header, so the two must change
// together.
VESK_CLASS_IMPL(VeskViewDataClass, VeskObjectClass)
VESK_CLASS_IMPL(VeskScheduleViewDataClass, VeskViewDataClass)
VESK_CLASS_IMPL(SmartConnectionScheduleViewDataClass, VeskViewDataClass)

// Records are packed to 4, so their reals are not aligned for a double
// reference: setters assign the fields by name.
namespace {
// An absolute tolerance, not a relative one: 0.1 and 0.1000005 count as equal, 0.1 and 0.1001 do
// not.
constexpr double kTolerance = 1e-6;

// Arguments come by value, so packed reals can be passed. If either side is NaN the comparison is
// false, so a width setter given NaN keeps its old value.
bool Differs(double a, double b) { return std::fabs(a - b) > kTolerance; }

// Reports whether the field changed, so that callers mark the object modified for real edits
// alone. It takes a reference to the field, which suits bool and 32-bit integer fields under
// packing 4. FirstColWidth sits at offset 4, right after recordSize, and so cannot go through
// here.
template <class T>
bool StoreViewValue(T& field, T value) {
  if (field == value) return false;
  field = value;
  return true;
}

// Takes ownership of the child and destroys the pen held before, so a pointer obtained earlier
// from the pen's getter no longer points to a live object. The static_cast does no check of its
// own: the caller must have tested the child's class first.
template <class P>
void ReplacePen(std::unique_ptr<P>& pen, std::unique_ptr<VeskObjectClass>& child) {
  pen.reset(static_cast<P*>(child.release()));
}
}  // namespace

// ---- VeskViewDataClass ----

VeskViewDataClass::VeskViewDataClass(VeskObjectClass* parent)
    : VeskObjectClass(parent),
      p_HorizontalLinePen(std::make_unique<VeskHorizontalPenClass>(this)),
      p_VerticalLinePen(std::make_unique<VeskVerticalPenClass>(this)),
      p_OutsideLinePen(std::make_unique<VeskOutsidePenClass>(this)),
      p_HeaderLinePen(std::make_unique<VeskHeaderPenClass>(this)) {
  // While this constructor runs, virtual calls resolve to this class, so SecondColWidth becomes
  // 0.6 even inside a schedule view. The schedule constructors call the method again to get their
  // 0.1.
  ApplyDefaultWidths();
}

// Writes the fields without marking the object modified, since starting values are not an edit. A
// second call overwrites all four widths, so it belongs in constructors, before any width is set
// or restored.
void VeskViewDataClass::ApplyDefaultWidths() {
  viewData.FirstColWidth = GetDefaultFirstColWidth();
  viewData.SecondColWidth = GetDefaultSecondColWidth();
  viewData.ThirdColWidth = GetDefaultThirdColWidth();
  viewData.TotalWidth = GetDefaultTotalWidth();
}

// From 0.1, a request for 0.1000005 leaves the width and the modified state alone, while a request
// for 0.01 stores 0.02.
void VeskViewDataClass::setFirstColWidth(double value) {
  if (!Differs(viewData.FirstColWidth, value)) return;
  viewData.FirstColWidth = value < 0.02 ? 0.02 : value;
  SetModified();
}

void VeskViewDataClass::setSecondColWidth(double value) {
  if (!Differs(viewData.SecondColWidth, value)) return;
  viewData.SecondColWidth = value < 0.02 ? 0.02 : value;
  SetModified();
}

void VeskViewDataClass::setThirdColWidth(double value) {
  if (!Differs(viewData.ThirdColWidth, value)) return;
  viewData.ThirdColWidth = value < 0.02 ? 0.02 : value;
  SetModified();
}

// The limit here is an upper one, unlike the column setters: 1.5 stores 1. The total is kept
// independently and is not derived from the column widths.
void VeskViewDataClass::setTotalWidth(double value) {
  if (!Differs(viewData.TotalWidth, value)) return;
  viewData.TotalWidth = value > 1 ? 1 : value;
  SetModified();
}

// Compares with the virtual defaults, so the same width can count differently by class: a
// SecondColWidth of 0.1 is a change in a plain view, whose default is 0.6, but not in a schedule
// view. A change in one of the pens is enough to count for the whole view.
bool VeskViewDataClass::hasChanged() const {
  return VeskObjectClass::hasChanged() || p_HorizontalLinePen->hasChanged() ||
         p_VerticalLinePen->hasChanged() || p_OutsideLinePen->hasChanged() ||
         p_HeaderLinePen->hasChanged() || Differs(viewData.FirstColWidth, GetDefaultFirstColWidth()) ||
         Differs(viewData.SecondColWidth, GetDefaultSecondColWidth()) ||
         Differs(viewData.ThirdColWidth, GetDefaultThirdColWidth()) ||
         Differs(viewData.TotalWidth, GetDefaultTotalWidth());
}

// The base class part is pasted first. A target that is not a view stops at the cast, with its
// view part untouched.
void VeskViewDataClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskObjectClass::PastePropertiesTo(target, copyName);
  auto* view = dynamic_cast<VeskViewDataClass*>(target);
  if (!view) return;
  // Going through the target's setters applies the limits and marks the target modified where a
  // width differs. A FirstColWidth of 0.01 that was read from XML arrives as 0.02 in a target that
  // held 0.1.
  view->setFirstColWidth(viewData.FirstColWidth);
  view->setSecondColWidth(viewData.SecondColWidth);
  view->setThirdColWidth(viewData.ThirdColWidth);
  view->setTotalWidth(viewData.TotalWidth);
  // The pens are copied into the target's own pen objects, so nothing is shared between the views.
  // They get true for copyName whatever the caller passed.
  p_HorizontalLinePen->PastePropertiesTo(view->p_HorizontalLinePen.get(), true);
  p_VerticalLinePen->PastePropertiesTo(view->p_VerticalLinePen.get(), true);
  p_OutsideLinePen->PastePropertiesTo(view->p_OutsideLinePen.get(), true);
  p_HeaderLinePen->PastePropertiesTo(view->p_HeaderLinePen.get(), true);
}

// The base data comes first and the view record after it; RestoreIt reads in the same order, and
// swapping one side alone would make it read the wrong bytes.
void VeskViewDataClass::SaveIt(VeskMemoryStream& stream) {
  VeskObjectClass::SaveIt(stream);
  WriteSaveRecord(stream, viewData);
}

void VeskViewDataClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  VeskObjectClass::RestoreIt(parent, stream);
  ReadSaveRecord(stream, viewData, "VeskViewDataClass");
}

// The four pens go out ahead of the children of the base class. RestoreObject recognises a pen by
// its class, so their order among themselves does not decide which role they take.
void VeskViewDataClass::SaveItObjects(VeskMemoryStream& stream) {
  p_HorizontalLinePen->SaveIt(stream);
  p_VerticalLinePen->SaveIt(stream);
  p_OutsideLinePen->SaveIt(stream);
  p_HeaderLinePen->SaveIt(stream);
  VeskObjectClass::SaveItObjects(stream);
}

// Owns the child from here on. A null child is ignored, a pen of a known role goes to its slot,
// and anything else is handed on to the base class.
void VeskViewDataClass::RestoreObject(std::unique_ptr<VeskObjectClass> child) {
  if (!child) return;
  if (child->IsA(VeskHorizontalPenClass::StaticClassInfo()))
    ReplacePen(p_HorizontalLinePen, child);
  else if (child->IsA(VeskVerticalPenClass::StaticClassInfo()))
    ReplacePen(p_VerticalLinePen, child);
  else if (child->IsA(VeskOutsidePenClass::StaticClassInfo()))
    ReplacePen(p_OutsideLinePen, child);
  else if (child->IsA(VeskHeaderPenClass::StaticClassInfo()))
    ReplacePen(p_HeaderLinePen, child);
  else
    VeskObjectClass::RestoreObject(std::move(child));
}

// Each width is passed together with its virtual default. A width left out of the XML keeps what
// the constructor gave it on reading, so changing a default also changes what existing XML without
// that attribute means.
void VeskViewDataClass::SaveXMLAttributes(VeskXMLAttributes& attributes) {
  VeskObjectClass::SaveXMLAttributes(attributes);
  attributes.AddRealIfNot(QStringLiteral("FirstColWidth"), viewData.FirstColWidth, GetDefaultFirstColWidth());
  attributes.AddRealIfNot(QStringLiteral("SecondColWidth"), viewData.SecondColWidth, GetDefaultSecondColWidth());
  attributes.AddRealIfNot(QStringLiteral("ThirdColWidth"), viewData.ThirdColWidth, GetDefaultThirdColWidth());
  attributes.AddRealIfNot(QStringLiteral("TotalWidth"), viewData.TotalWidth, GetDefaultTotalWidth());
}

void VeskViewDataClass::SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) {
  // The casts give the list one element type, since the four pens have different classes. A pen
  // that is left out keeps its constructor state in the view that reads the XML.
  for (VeskPenClass* pen : {static_cast<VeskPenClass*>(p_HorizontalLinePen.get()),
                            static_cast<VeskPenClass*>(p_VerticalLinePen.get()),
                            static_cast<VeskPenClass*>(p_OutsideLinePen.get()),
                            static_cast<VeskPenClass*>(p_HeaderLinePen.get())})
    if (pen->hasChanged()) pen->SaveToXML(writer);
  VeskObjectClass::SaveXMLObjects(writer, progress);
}

void VeskViewDataClass::RestoreAttribute(const QString& name, const QString& value) {
  // Stored as read: the limits belong to the setters.
  if (VeskSameText(name, u"FirstColWidth"))
    viewData.FirstColWidth = XMLTextToReal(value);
  else if (VeskSameText(name, u"SecondColWidth"))
    viewData.SecondColWidth = XMLTextToReal(value);
  else if (VeskSameText(name, u"ThirdColWidth"))
    viewData.ThirdColWidth = XMLTextToReal(value);
  else if (VeskSameText(name, u"TotalWidth"))
    viewData.TotalWidth = XMLTextToReal(value);
  else
    VeskObjectClass::RestoreAttribute(name, value);
}

// ---- VeskScheduleViewDataClass ----

namespace {
using ScheduleData = VeskScheduleViewDataSaveDataType;
// Ties an XML name to its field by member pointer, so hasChanged, SaveXMLAttributes and
// RestoreAttribute can share one table. A switch added to the table still needs its own line in
// PastePropertiesTo.
struct ScheduleFlag {
  const char16_t* name;
  bool ScheduleData::*field;
};
// The switches written before the fourth column width, in file order; all
// of them count in hasChanged.
constexpr ScheduleFlag kScheduleFlags[] = {
    {u"ShowScheduleNote", &ScheduleData::ShowScheduleNote},
    {u"ShowCrossSections", &ScheduleData::ShowCrossSections},
    {u"ShowRevisions", &ScheduleData::ShowRevisions},
    {u"ShowWeights", &ScheduleData::ShowWeights},
    {u"ShowMaterialCost", &ScheduleData::ShowMaterialCost},
    {u"ShowTreatmentCost", &ScheduleData::ShowTreatmentCost},
    {u"ShowEmbodiedEnergy", &ScheduleData::ShowEmbodiedEnergy}};
// Built from the header's member initialisers, which makes them the single source of these
// defaults. ShowWeights starts as true, so turning it off is what counts as a change.
const ScheduleData kScheduleDefaults{};
}  // namespace

VeskScheduleViewDataClass::VeskScheduleViewDataClass(VeskObjectClass* parent) : VeskViewDataClass(parent) {
  // Runs again now that the override is reachable, replacing the base constructor's SecondColWidth
  // of 0.6 with 0.1.
  ApplyDefaultWidths();
}

void VeskScheduleViewDataClass::setShowScheduleNote(bool value) {
  if (StoreViewValue(scheduleData.ShowScheduleNote, value)) SetModified();
}
void VeskScheduleViewDataClass::setShowCrossSections(bool value) {
  if (StoreViewValue(scheduleData.ShowCrossSections, value)) SetModified();
}
void VeskScheduleViewDataClass::setShowRevisions(bool value) {
  if (StoreViewValue(scheduleData.ShowRevisions, value)) SetModified();
}
void VeskScheduleViewDataClass::setShowWeights(bool value) {
  if (StoreViewValue(scheduleData.ShowWeights, value)) SetModified();
}
void VeskScheduleViewDataClass::setShowMaterialCost(bool value) {
  if (StoreViewValue(scheduleData.ShowMaterialCost, value)) SetModified();
}
void VeskScheduleViewDataClass::setShowTreatmentCost(bool value) {
  if (StoreViewValue(scheduleData.ShowTreatmentCost, value)) SetModified();
}
void VeskScheduleViewDataClass::setShowEmbodiedEnergy(bool value) {
  if (StoreViewValue(scheduleData.ShowEmbodiedEnergy, value)) SetModified();
}
// The lower limit is ten times that of the other columns: from 0.3, a request for 0.05 stores 0.2.
void VeskScheduleViewDataClass::setFourtColWidth(double value) {
  if (!Differs(scheduleData.FourtColWidth, value)) return;
  scheduleData.FourtColWidth = value < 0.2 ? 0.2 : value;
  SetModified();
}
void VeskScheduleViewDataClass::setShowCriticalOnly(bool value) {
  if (StoreViewValue(scheduleData.ShowCriticalOnly, value)) SetModified();
}
// Compared exactly and stored without limits, so zero and negative values are kept as given.
void VeskScheduleViewDataClass::setMinimumWeightToShow(std::int32_t value) {
  if (StoreViewValue(scheduleData.MinimumWeightToShow, value)) SetModified();
}

bool VeskScheduleViewDataClass::hasChanged() const {
  if (VeskViewDataClass::hasChanged()) return true;
  // Checks the table's switches against their defaults, stopping at the first difference.
  for (const auto& f : kScheduleFlags)
    if (scheduleData.*f.field != kScheduleDefaults.*f.field) return true;
  return Differs(scheduleData.FourtColWidth, kScheduleDefaults.FourtColWidth);
}

// A plain view as target still receives the widths and pens from the base call; the schedule
// fields need a target of this class.
void VeskScheduleViewDataClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskViewDataClass::PastePropertiesTo(target, copyName);
  auto* view = dynamic_cast<VeskScheduleViewDataClass*>(target);
  if (!view) return;
  view->setShowScheduleNote(scheduleData.ShowScheduleNote);
  view->setShowCrossSections(scheduleData.ShowCrossSections);
  view->setShowRevisions(scheduleData.ShowRevisions);
  view->setShowWeights(scheduleData.ShowWeights);
  view->setShowMaterialCost(scheduleData.ShowMaterialCost);
  view->setShowTreatmentCost(scheduleData.ShowTreatmentCost);
  view->setShowEmbodiedEnergy(scheduleData.ShowEmbodiedEnergy);
  view->setFourtColWidth(scheduleData.FourtColWidth);
  // These last two values are pasted although hasChanged does not look at them.
  view->setShowCriticalOnly(scheduleData.ShowCriticalOnly);
  view->setMinimumWeightToShow(scheduleData.MinimumWeightToShow);
}

// Adds the schedule record behind the base view's record, the order in which RestoreIt reads them
// back.
void VeskScheduleViewDataClass::SaveIt(VeskMemoryStream& stream) {
  VeskViewDataClass::SaveIt(stream);
  WriteSaveRecord(stream, scheduleData);
}

void VeskScheduleViewDataClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  VeskViewDataClass::RestoreIt(parent, stream);
  ReadSaveRecord(stream, scheduleData, "VeskScheduleViewDataClass");
}

void VeskScheduleViewDataClass::SaveXMLAttributes(VeskXMLAttributes& attributes) {
  VeskViewDataClass::SaveXMLAttributes(attributes);
  for (const auto& f : kScheduleFlags)
    attributes.AddBooleanIfNot(QString::fromUtf16(f.name), scheduleData.*f.field, kScheduleDefaults.*f.field);
  attributes.AddRealIfNot(QStringLiteral("FourtColWidth"), scheduleData.FourtColWidth,
                          kScheduleDefaults.FourtColWidth);
  // Kept out of the table because they follow the fourth width in the output and must not count in
  // hasChanged.
  attributes.AddBooleanIfNot(QStringLiteral("ShowCriticalOnly"), scheduleData.ShowCriticalOnly,
                             kScheduleDefaults.ShowCriticalOnly);
  attributes.AddIntegerIfNot(QStringLiteral("MinimumWeightToShow"), scheduleData.MinimumWeightToShow,
                             kScheduleDefaults.MinimumWeightToShow);
}

// Tries the table, then the three fields outside it, then the base class, which handles the common
// widths. Values are stored without the setters, so a FourtColWidth of 0.1 stays 0.1 here.
void VeskScheduleViewDataClass::RestoreAttribute(const QString& name, const QString& value) {
  for (const auto& f : kScheduleFlags)
    if (VeskSameText(name, f.name)) {
      scheduleData.*f.field = XMLTextToBoolean(value);
      return;
    }
  if (VeskSameText(name, u"FourtColWidth"))
    scheduleData.FourtColWidth = XMLTextToReal(value);
  else if (VeskSameText(name, u"ShowCriticalOnly"))
    scheduleData.ShowCriticalOnly = XMLTextToBoolean(value);
  else if (VeskSameText(name, u"MinimumWeightToShow"))
    scheduleData.MinimumWeightToShow = XMLTextToInteger(value);
  else
    VeskViewDataClass::RestoreAttribute(name, value);
}

// ---- SmartConnectionScheduleViewDataClass ----

SmartConnectionScheduleViewDataClass::SmartConnectionScheduleViewDataClass(VeskObjectClass* parent)
    : VeskViewDataClass(parent) {
  // Needed for the same reason as in the member schedule: without it SecondColWidth would stay at
  // 0.6 and hasChanged would report a new object as changed.
  ApplyDefaultWidths();
}

void SmartConnectionScheduleViewDataClass::setShowScheduleNote(bool value) {
  if (StoreViewValue(connectionData.ShowScheduleNote, value)) SetModified();
}
void SmartConnectionScheduleViewDataClass::setShowPicture(bool value) {
  if (StoreViewValue(connectionData.ShowPicture, value)) SetModified();
}
void SmartConnectionScheduleViewDataClass::setFourtColWidth(double value) {
  if (!Differs(connectionData.FourtColWidth, value)) return;
  connectionData.FourtColWidth = value < 0.2 ? 0.2 : value;
  SetModified();
}

// Both switches default to false, so their values serve directly as the test. The 0.3 repeats the
// header's initialiser and the default in SaveXMLAttributes; all three must change together.
bool SmartConnectionScheduleViewDataClass::hasChanged() const {
  return VeskViewDataClass::hasChanged() || connectionData.ShowScheduleNote || connectionData.ShowPicture ||
         Differs(connectionData.FourtColWidth, 0.3);
}

// The setters mark the target modified where a value differs. A member schedule as target fails
// the cast and gets the common view part alone.
void SmartConnectionScheduleViewDataClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskViewDataClass::PastePropertiesTo(target, copyName);
  auto* view = dynamic_cast<SmartConnectionScheduleViewDataClass*>(target);
  if (!view) return;
  view->setShowScheduleNote(connectionData.ShowScheduleNote);
  view->setShowPicture(connectionData.ShowPicture);
  view->setFourtColWidth(connectionData.FourtColWidth);
}

void SmartConnectionScheduleViewDataClass::SaveIt(VeskMemoryStream& stream) {
  VeskViewDataClass::SaveIt(stream);
  WriteSaveRecord(stream, connectionData);
}

// Reads the base view's part before the connection record, mirroring SaveIt.
void SmartConnectionScheduleViewDataClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  VeskViewDataClass::RestoreIt(parent, stream);
  ReadSaveRecord(stream, connectionData, "SmartConnectionScheduleViewDataClass");
}

// The defaults are written out here as literals, with no shared defaults object as in the member
// schedule.
void SmartConnectionScheduleViewDataClass::SaveXMLAttributes(VeskXMLAttributes& attributes) {
  VeskViewDataClass::SaveXMLAttributes(attributes);
  attributes.AddBooleanIfNot(QStringLiteral("ShowScheduleNote"), connectionData.ShowScheduleNote, false);
  attributes.AddBooleanIfNot(QStringLiteral("ShowPicture"), connectionData.ShowPicture, false);
  attributes.AddRealIfNot(QStringLiteral("FourtColWidth"), connectionData.FourtColWidth, 0.3);
}

// The connection fields are matched here and the common widths in the base class. FourtColWidth is
// stored as read, without the 0.2 limit.
void SmartConnectionScheduleViewDataClass::RestoreAttribute(const QString& name, const QString& value) {
  if (VeskSameText(name, u"ShowScheduleNote"))
    connectionData.ShowScheduleNote = XMLTextToBoolean(value);
  else if (VeskSameText(name, u"ShowPicture"))
    connectionData.ShowPicture = XMLTextToBoolean(value);
  else if (VeskSameText(name, u"FourtColWidth"))
    connectionData.FourtColWidth = XMLTextToReal(value);
  else
    VeskViewDataClass::RestoreAttribute(name, value);
}
