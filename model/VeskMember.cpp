/*
 * Implements the state that every designed member shares: its texts, dates and print flags, its
 * links to a schedule, a revision and a primary, and the status shown in mark lists. Each of those
 * links is held twice, as a raw pointer for use and as a number or name in memberData for saving:
 * StoreSaveData refreshes the saved form from the pointers, and FixUp finds the pointers again
 * after a load. Edits pass through SetModified, which stamps time and user, while SetToCalculate
 * holds the member until RunModuleCalculation designs it again. Families are not stored as lists;
 * they are found by scanning the model's members for those whose source is this one.
 */
#include "VeskMember.h"

#include <QDateTime>
#include <algorithm>
#include <cmath>

#include "VeskCommonBaseModel.h"
#include "VeskCommonDataCollection.h"
#include "VeskExceptions.h"
#include "VeskInputCheck.h"
#include "VeskJobModelServices.h"
#include "VeskMemberSchedule.h"
#include "VeskMessages.h"
#include "VeskNoteLineBreaks.h"
#include "VeskNoteText.h"
#include "VeskNotes.h"
#include "VeskReportSelection.h"
#include "VeskRevision.h"
#include "VeskStream.h"
#include "VeskXMLWriter.h"

VESK_CLASS_IMPL(VeskMemberClass, VeskSelectableObjectClass)

namespace {
// Indexed by the number of the kind: saving writes the name at that position, and loading takes
// the position of the matching name.
const std::span<const char* const> kMemberTypeNames = VeskEnumNames(MemberTypeSet{});
}  // namespace

// Exactly the size group (1, 6, 10, 12) and the geometry group (2, 4, 7) together, so a kind added
// to either must be added here too.
bool IsAlternativeKind(int k) { return k == 1 || k == 2 || k == 4 || k == 6 || k == 7 || k == 10 || k == 12; }
bool IsSizeAlternativeKind(int k) { return k == 1 || k == 6 || k == 10 || k == 12; }
bool IsGeometryAlternativeKind(int k) { return k == 2 || k == 4 || k == 7; }
bool IsFamilyPrimaryKind(int k) { return k == 0 || k == 3 || k == 5 || k == 9; }
// Shares no kind with IsAlternativeKind, and the two together cover 0 to 15. mt_Unknown (255) is
// in neither, so such a member is neither a base nor an alternative.
bool IsBaseKind(int k) {
  return k == 0 || k == 3 || k == 5 || k == 8 || k == 9 || k == 11 || k == 13 || k == 14 || k == 15;
}
bool IsBeamColumnKind(int k) { return k == 0 || k == 1 || k == 2 || k == 4 || k == 5 || k == 6 || k == 7; }

VeskMemberClass::VeskMemberClass(VeskObjectClass* parent) : VeskSelectableObjectClass(parent) {
  p_STDSelection = std::make_unique<VeskReportSTDSelectionCollectionClass>(this);
  ApplyDefaultMemberType();
}

// Only the revision is told here. Other members may still point to this one as their source or
// critical member, so ForgetMember has to be called on them first.
VeskMemberClass::~VeskMemberClass() {
  if (p_Revision) p_Revision->RemoveReference(this);
}

// Changes the pointer and the registration but neither the stored name nor the edit stamp, which
// lets FixUpRevision use it on loading. The early return keeps a member from being registered
// twice with one revision.
void VeskMemberClass::LinkRevision(VeskRevisionClass* revision) {
  if (revision == p_Revision) return;
  if (p_Revision) p_Revision->RemoveReference(this);
  p_Revision = revision;
  if (revision) revision->AddReference(this);
}

// Members are direct children of their model; a member of a module library
// has none.
VeskCommonBaseModelClass* VeskMemberClass::model() const { return dynamic_cast<VeskCommonBaseModelClass*>(parent()); }

// Visits the member list only, not the deleted one, and nobody at all when there is no model. The
// list is being iterated, so f must not add or remove members.
template <class F>
void VeskMemberClass::ForEachOtherMember(F f) const {
  if (auto* m = model())
    for (const auto& other : m->memberList())
      if (other.get() != this) f(other.get());
}

// ---- hooks ----

bool VeskMemberClass::isAnyHeld() const {
  // True only when this member and each alternative linked to it are held. A held primary with one
  // held and one passed alternative gives false.
  if (calculationStatus() != cst_CalculationHeld) return false;
  bool all = true;
  ForEachOtherMember([&](VeskMemberClass* o) {
    if (o->sourceMember() == this && o->calculationStatus() != cst_CalculationHeld) all = false;
  });
  return all;
}

// The values come from the job and not from the settings passed in; a member outside a job keeps
// those it had.
void VeskMemberClass::UpdateCalculationSettings(VeskSystemDataClass*) {
  if (auto* job = FindJobModel(this)) {
    memberData.MaterialCodeType = job->materialCodeType();
    memberData.AllowableStress = job->allowableStress();
  }
}

void VeskMemberClass::Calculate(bool, bool, bool, VeskSystemDataClass* settings, VeskProgressClass*) {
  UpdateCalculationSettings(settings);
}

// ---- writers ----

void VeskMemberClass::setMarkName(const QString& value) {
  // The new mark is cut to the field's length before it is compared. Otherwise an overlong text
  // that cuts to the present mark would count as a change, and oldMarkName would be overwritten
  // with the current mark.
  if (value.left(qsizetype(str25::MaxLength)) == markName()) return;
  memberData.oldMarkName = memberData.MarkName;
  SetText(memberData.MarkName, value);
}

void VeskMemberClass::setDescription(const QString& value) {
  // A text that leaves the stored one as it was ends here, so neither the edit stamp nor the
  // alternatives are touched.
  if (!VeskStoreText(memberData.Description, value)) return;
  SetModified();
  UpdateAlternativeProperties(1);
}

void VeskMemberClass::setDateCreated(TDateTime value) {
  // Dates count in days, so 1e-6 is about 0.09 seconds; a smaller difference is rounding and not a
  // change.
  if (std::fabs(memberData.DateCreated - value) <= 1e-6) return;
  memberData.DateCreated = value;
  SetModified();
}

void VeskMemberClass::setDateEdited(TDateTime value) {
  if (std::fabs(memberData.DateEdited - value) <= 1e-6) return;
  // SetModified stamps the present time; the date given is the one kept.
  SetModified();
  memberData.DateEdited = value;
}

void VeskMemberClass::setMemberSchedule(VeskMemberScheduleClass* value) {
  if (value == p_MemberSchedule) return;
  p_MemberSchedule = value;
  memberData.MemberScheduleIndex = value ? value->number() : -1;
  // Called once the pointer and the index are both set, so an override that passes the schedule on
  // to alternatives reads the new one.
  UpdateAlternativeProperties(2);
  SetModified();
}

void VeskMemberClass::SetMemberScheduleIndex(std::int32_t index) {
  // Stored before the look-up so that an unlinked member without a model yet keeps the number for
  // FixUp to resolve. When the link does change, setMemberSchedule writes the index again from the
  // schedule found.
  memberData.MemberScheduleIndex = index;
  auto* m = model();
  VeskMemberScheduleClass* schedule = nullptr;
  if (m && index >= 1 && index <= m->numberOfMemberSchedules()) schedule = m->GetMemberSchedule(index);
  setMemberSchedule(schedule);
}

void VeskMemberClass::setRevision(VeskRevisionClass* value) {
  if (value == p_Revision) return;
  LinkRevision(value);
  // The name is what finds the revision again after a load, so it changes together with the link;
  // passing null clears both.
  memberData.RevisionName.Assign(value ? value->name() : QString());
  SetModified();
}

// Reads the link and not the stored name: a member whose saved revision was not found gives an
// empty text, although memberData still holds the name.
QString VeskMemberClass::revisionName() const { return p_Revision ? p_Revision->name() : QString(); }

void VeskMemberClass::setSourceMember(VeskMemberClass* value) {
  if (value == p_SourceMember) return;
  p_SourceMember = value;
  memberData.SourceMemberIndex = value ? value->number() : -1;
  SetModified();
}

void VeskMemberClass::ForgetMember(const VeskMemberClass* other) {
  if (p_SourceMember == other) {
    p_SourceMember = nullptr;
    // Cleared with the pointer, or a later FixUp would link this member to whichever one has taken
    // over that number. No edit is stamped, as losing a link this way is not a change to the
    // member itself.
    memberData.SourceMemberIndex = -1;
  }
  if (p_CriticalMember == other) p_CriticalMember = nullptr;
}

VeskMemberClass* VeskMemberClass::criticalMember() const {
  const int k = memberType();
  if (IsFamilyPrimaryKind(k)) return p_CriticalMember;
  // These alternatives share the critical member of their primary. The test on the primary's kind
  // ends the call there after one step, even if links were chained.
  if (k == 1 || k == 2 || k == 4 || k == 6 || k == 7 || k == 10)
    if (p_SourceMember && IsFamilyPrimaryKind(p_SourceMember->memberType())) return p_SourceMember->criticalMember();
  return nullptr;
}

// ---- display texts ----

QString VeskMemberClass::markNameOptional() const {
  const int k = memberType();
  const QString primary = p_SourceMember ? p_SourceMember->markName() : QString();
  // The second option of B1 reads "B1 (Option 2)", and for kinds 2 and 4 "B1 (Case 2)". Kind 7 is
  // an alternative as well but shows its own mark.
  if (IsSizeAlternativeKind(k)) return primary + QStringLiteral(" (Option %1)").arg(alternativeIndex());
  if (k == 2 || k == 4) return primary + QStringLiteral(" (Case %1)").arg(alternativeIndex());
  return markName();
}

QString VeskMemberClass::markGroupName() const {
  // Members of one family give the same name here, the primary's mark; an alternative with no
  // primary gives an empty text.
  if (isAlternative()) return p_SourceMember ? p_SourceMember->markName() : QString();
  return markName();
}

QString VeskMemberClass::noteLine() const { return NoteAsOneLine(note()); }

QString VeskMemberClass::GetDecodedNotes(const QString& notes) const {
  return DecodeNoteReferences(notes, LibraryNoteLookup(model()));
}

// ---- families ----

VeskMemberClass* VeskMemberClass::primaryMember() const {
  // Null for an alternative whose link is missing, so callers must test the result. Other kinds
  // are their own primary.
  if (isAlternative()) return p_SourceMember;
  return const_cast<VeskMemberClass*>(this);
}

// Asks whether the member is part of a family with alternatives, so an alternative answers true at
// once. Kind 11 is searched here too, while numberOfAlternative counts only for 0, 3, 5 and 9.
bool VeskMemberClass::hasAlternative() const {
  const int k = memberType();
  if (k == 8) return false;
  if (isAlternative()) return true;
  if (IsFamilyPrimaryKind(k) || k == 11) {
    bool found = false;
    ForEachOtherMember([&](VeskMemberClass* o) { found = found || o->sourceMember() == this; });
    return found;
  }
  return false;
}

int VeskMemberClass::numberOfAlternative() const {
  if (!IsFamilyPrimaryKind(memberType())) return 0;
  int n = 0;
  // The comparison adds 1 for each member whose source is this one and 0 for the rest.
  ForEachOtherMember([&](VeskMemberClass* o) { n += o->sourceMember() == this; });
  return n;
}

int VeskMemberClass::numberOfAlternativeToPrint() const {
  if (!IsFamilyPrimaryKind(memberType())) return 0;
  int n = 0;
  ForEachOtherMember([&](VeskMemberClass* o) { n += o->sourceMember() == this && o->printToSched(); });
  return n;
}

// Counts over the whole family, whether asked of the primary or of one of its alternatives, which
// then counts itself. Deleted members are included: two of the kind in the list and one deleted
// give 3.
int VeskMemberClass::GetNumberOfAllAlternativeByType(MemberTypeSet kind) const {
  auto* m = model();
  const VeskMemberClass* primary = IsFamilyPrimaryKind(memberType()) ? this : p_SourceMember;
  if (!m || !primary) return 0;
  int n = 0;
  for (const auto* list : {&m->memberList(), &m->deletedMemberList()})
    for (const auto& o : *list)
      n += o.get() != primary && o->sourceMember() == primary && o->memberType() == kind;
  return n;
}

// The same family count, but over the live list and only for members marked to print: of two live
// and one deleted, at most 2.
int VeskMemberClass::GetNumberOfAllAlternativeToPrintByType(MemberTypeSet kind) const {
  auto* m = model();
  const VeskMemberClass* primary = IsFamilyPrimaryKind(memberType()) ? this : p_SourceMember;
  if (!m || !primary) return 0;
  int n = 0;
  for (const auto& o : m->memberList())
    n += o.get() != primary && o->sourceMember() == primary && o->memberType() == kind && o->printToSched();
  return n;
}

bool VeskMemberClass::ProcessAlternative(const VeskMemberClass* other) const {
  if (!other || other == this) return false;
  if (other->sourceMember() == this) return true;
  // Reached only when this member has a primary. Without that test two unlinked members would
  // match, both having a null source, and pass for siblings.
  if (p_SourceMember) return other == p_SourceMember || other->sourceMember() == p_SourceMember;
  return false;
}

// Spreads this member's lock through its family: a primary or kind 11 sets its alternatives, and a
// member of kind 2 or 4 sets its primary and all of that primary's members. Locked is written
// directly because setLocked would stamp each relative as edited.
void VeskMemberClass::UpdateAlternativeLock() {
  auto* m = model();
  if (!m) return;
  const int k = memberType();
  if (IsFamilyPrimaryKind(k) || k == 11) {
    for (const auto& o : m->memberList())
      if (o.get() != this && o->sourceMember() == this && o->isAlternative()) o->memberData.Locked = locked();
  } else if ((k == 2 || k == 4) && p_SourceMember) {
    p_SourceMember->memberData.Locked = locked();
    for (const auto& o : m->memberList())
      if (o.get() != this && o->sourceMember() == p_SourceMember) o->memberData.Locked = locked();
  }
}

bool VeskMemberClass::calculatedOkAll() const { return FamilyPassed(false); }

// Asked twice by GetStateIndex, strictly and then leniently. A passed primary with one alternative
// not fully checked gives false for the strict question and true for the lenient one, which is how
// a failure is told from checks left out.
bool VeskMemberClass::FamilyPassed(bool orNotFullyChecked) const {
  const auto passed = [orNotFullyChecked](const VeskMemberClass* m) {
    return m->calculationStatus() == cst_CalculationPass ||
           (orNotFullyChecked && m->calculationStatus() == cst_CalculationNotFullyChecked);
  };
  // A frame member passes with the members designed from it, and not
  // while there are none: nothing of it was checked.
  const bool frame = memberType() == mt_CompFrame;
  // A frame's own status is not tested for a pass, only that it is not held; its verdict comes
  // from its members. Any other kind must itself have passed before its alternatives count.
  bool ok = frame ? !isAnyHeld() : passed(this), designed = false;
  ForEachOtherMember([&](VeskMemberClass* o) {
    if (o->sourceMember() != this) return;
    designed = true;
    if (!passed(o)) ok = false;
  });
  // With none designed nothing failed either: it reads not fully checked.
  return ok && (designed || !frame || orNotFullyChecked);
}

QString VeskMemberClass::notFullyCheckedText() const {
  if (!notFullyChecked()) return QString();
  const QString text = QString::fromLatin1(kNotFullyCheckedText);
  // With the status set but no checks listed, the bare words are shown without a colon.
  return p_ChecksNotMade.isEmpty() ? text : text + QStringLiteral(": ") + p_ChecksNotMade.join(QStringLiteral("; "));
}

int VeskMemberClass::GetStateIndex(const VeskMemberClass* currentMember, bool ownStatusOnly) {
  bool allPassed, partlyPassed, held;
  if (memberType() == mt_CompFrame) {
    // Has to run before the status is read, since a module's override may change it. Frames take
    // this branch even when only the own status is asked for.
    UpdateCalculationQueryStatus();
    allPassed = calculatedOkAll();
    partlyPassed = FamilyPassed(true);
    held = isAnyHeld();
  } else if (ownStatusOnly) {
    allPassed = calculationStatus() == cst_CalculationPass;
    partlyPassed = allPassed || calculationStatus() == cst_CalculationNotFullyChecked;
    held = calculationStatus() == cst_CalculationHeld;
  } else {
    allPassed = calculatedOkAll();
    partlyPassed = FamilyPassed(true);
    held = isAnyHeld();
  }
  int index = 1;
  // A mark of another schedule starts at 6 instead of 1, but a mark in schedule 1 is never
  // shifted, whatever the current member's schedule.
  if (currentMember && currentMember->memberSchedule() && p_MemberSchedule &&
      currentMember->memberSchedule() != p_MemberSchedule && p_MemberSchedule->number() != 1)
    index = 6;
  // The first test that holds decides, so a query hides a held state, and a held state hides a
  // failure. In the current schedule and unlocked, a failed mark gives 1 + 1 = 2 and one not fully
  // checked 1 + 20 = 21.
  if (calculationStatus() == cst_CalculationQuery)
    index += 2;
  else if (held)
    index += 3;
  else if (memberType() == mt_CompFrame && calculationStatus() == cst_CalculationRefreshQuery && partlyPassed)
    // A frame whose source file changed or went and nothing of it failed:
    // the refresh comes before a verdict that is not yet made.
    index += 4;
  else if (!allPassed)
    // Nothing failed but checks were left out: a pass of its own kind,
    // never shown as a plain one.
    index += partlyPassed ? kNotFullyCheckedStateOffset : 1;
  else if (calculationStatus() == cst_CalculationRefreshQuery)
    index += 4;
  // Added last, on top of the others: a failed, locked mark of another schedule gives 6 + 1 + 10 =
  // 17.
  if (locked()) index += 10;
  return index;
}

void VeskMemberClass::FixUpRevision() {
  auto* job = FindJobModel(this);
  // A name the job does not know leaves the member unlinked, but the name itself stays in
  // memberData.
  LinkRevision(job ? job->GetRevisionByName(memberData.RevisionName.ToString()) : nullptr);
}

void VeskMemberClass::StoreScheduleSaveData() {
  // Writes -1 when there is no schedule, whereas StoreSaveData leaves the stored index alone in
  // that case.
  memberData.MemberScheduleIndex = p_MemberSchedule ? p_MemberSchedule->number() : -1;
}

// ---- object framework ----

// Every snapshot of a member carries its selection, which replaces this one.
void VeskMemberClass::CreateLists() {
  VeskSelectableObjectClass::CreateLists();
  // Keeps the selection the constructor made. The save methods and PastePropertiesTo use it
  // without a test, so it must not be left null.
  if (!p_STDSelection) p_STDSelection = std::make_unique<VeskReportSTDSelectionCollectionClass>(this);
}

void VeskMemberClass::SaveItObjects(VeskMemoryStream& stream) {
  p_STDSelection->SaveIt(stream);
  VeskSelectableObjectClass::SaveItObjects(stream);
}

void VeskMemberClass::RestoreObject(std::unique_ptr<VeskObjectClass> child) {
  // The selection is stored as a child object and recognised by its class. Ownership passes from
  // child to p_STDSelection, which destroys the earlier selection; other children go to the base.
  if (child && child->IsA(VeskReportSTDSelectionCollectionClass::StaticClassInfo())) {
    child->setParent(this);
    p_STDSelection.reset(static_cast<VeskReportSTDSelectionCollectionClass*>(child.release()));
  } else {
    VeskSelectableObjectClass::RestoreObject(std::move(child));
  }
}

namespace {

template <std::size_t N>
void WriteCutText(VeskMemoryStream& stream, const VeskCutText<N>& text) {
  // A count of UTF-16 units and then the units themselves, with no terminator: five characters
  // take 4 + 10 = 14 bytes. ReadCutText relies on this layout.
  stream.WriteInt32(std::int32_t(text.Length()));
  stream.Write(text.text().constData(), qsizetype(text.Length() * sizeof(char16_t)));
}

template <std::size_t N>
void ReadCutText(VeskMemoryStream& stream, VeskCutText<N>& text) {
  const std::int32_t n = stream.ReadInt32();
  // Tested before anything is allocated or read: for a note, a count of -1 or 1001 means the
  // stream is damaged or out of step.
  if (n < 0 || std::size_t(n) > N) throw EReadError(QStringLiteral("Stream read error"));
  QString read(n, Qt::Uninitialized);
  stream.Read(read.data(), qsizetype(n) * qsizetype(sizeof(char16_t)));
  text.Assign(read);
}

}  // namespace

void VeskMemberClass::SaveIt(VeskMemoryStream& stream) {
  VeskSelectableObjectClass::SaveIt(stream);
  // RestoreIt reads in this same order, so the two must change together. The cast limits the
  // record to its fixed part, as the note and the picture path are of variable length and go ahead
  // of it.
  WriteCutText(stream, memberData.Note);
  WriteCutText(stream, memberData.MemberBitmap);
  WriteSaveRecord(stream, static_cast<VeskMemberSaveDataType&>(memberData));
}

// Brings back the numbers and names of the links but not the pointers, which need FixUp
// afterwards.
void VeskMemberClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  VeskSelectableObjectClass::RestoreIt(parent, stream);
  ReadCutText(stream, memberData.Note);
  ReadCutText(stream, memberData.MemberBitmap);
  ReadSaveRecord(stream, static_cast<VeskMemberSaveDataType&>(memberData), "VeskMemberClass");
}

// A value equal to its default is left out, so the defaults given here must agree with those of a
// new record. A schedule index of 2, for example, is not written and reads back as 2 only because
// the record starts with it.
void VeskMemberClass::SaveXMLAttributes(VeskXMLAttributes& a) {
  VeskSelectableObjectClass::SaveXMLAttributes(a);
  const auto& d = memberData;
  a.AddTextIfNot(QStringLiteral("MarkName"), markName(), QString());
  a.AddTextIfNot(QStringLiteral("Description"), description(), QString());
  if (!d.Note.IsEmpty()) a.AddText(QStringLiteral("Note"), EncodeNoteLineBreaks(note()));
  a.AddTextIfNot(QStringLiteral("MemberBitmap"), memberBitmap(), QString());
  a.AddTextIfNot(QStringLiteral("ModelGroupName"), modelGroupName(), QString());
  a.AddTextIfNot(QStringLiteral("RevisionName"), d.RevisionName.ToString(), QString());
  // The size test keeps a kind with no name, such as mt_Unknown, from reading past the end of the
  // names; its attribute is simply left out.
  if (d.MemberType != GetdefaultMemberType() && d.MemberType < kMemberTypeNames.size())
    a.Add(QStringLiteral("MemberType"), QString::fromLatin1(kMemberTypeNames[d.MemberType]));
  a.AddIntegerIfNot(QStringLiteral("SourceMemberIndex"), d.SourceMemberIndex, -1);
  a.AddIntegerIfNot(QStringLiteral("MemberScheduleIndex"), d.MemberScheduleIndex, 2);
  a.AddBooleanIfNot(QStringLiteral("TemporaryDeleted"), d.TemporaryDeleted, false);
  if (d.DateCreated > 0) a.Add(QStringLiteral("DateCreated"), DateTimeToText(d.DateCreated));
  if (d.DateEdited > 0) a.Add(QStringLiteral("DateEdited"), DateTimeToText(d.DateEdited));
  a.AddTextIfNot(QStringLiteral("UserNameCreated"), userNameCreated(), QString());
  a.AddTextIfNot(QStringLiteral("UserNameEdited"), userNameEdited(), QString());
  a.AddBooleanIfNot(QStringLiteral("PrintToSched"), d.PrintToSched, true);
  a.AddBooleanIfNot(QStringLiteral("PrintToComps"), d.PrintToComps, true);
  a.AddBooleanIfNot(QStringLiteral("ShowWeights"), d.ShowWeights, false);
  a.AddBooleanIfNot(QStringLiteral("ShowMaterialCost"), d.ShowMaterialCost, false);
  a.AddBooleanIfNot(QStringLiteral("ShowTreatmentCost"), d.ShowTreatmentCost, false);
  a.AddBooleanIfNot(QStringLiteral("ShowEmbodiedEnergy"), d.ShowEmbodiedEnergy, false);
  a.AddBooleanIfNot(QStringLiteral("Locked"), d.Locked, false);
  if (d.InputIndex > 0) a.AddInteger(QStringLiteral("InputIndex"), d.InputIndex);
  if (d.AlternativeIndex > 0) a.AddInteger(QStringLiteral("AlternativeIndex"), d.AlternativeIndex);
  // The file keeps no results, but a member that was not fully checked
  // must never read back as one that passed.
  if (notFullyChecked()) a.AddText(QStringLiteral("ChecksNotMade"), p_ChecksNotMade.join(QLatin1Char('|')));
}

void VeskMemberClass::SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) {
  if (p_STDSelection->hasChanged()) p_STDSelection->SaveToXML(writer);
  VeskSelectableObjectClass::SaveXMLObjects(writer, progress);
}

// Writes the fields directly and not through the setters, so that loading does not stamp each
// member as edited now. Names not known here are passed to the base.
void VeskMemberClass::RestoreAttribute(const QString& name, const QString& value) {
  auto& d = memberData;
  auto is = [&](const char16_t* n) { return VeskSameText(name, n); };
  if (is(u"MarkName"))
    d.MarkName.Assign(DecodeXMLText(value));
  else if (is(u"Description"))
    d.Description.Assign(DecodeXMLText(value));
  else if (is(u"Note"))
    d.Note.Assign(NoteFromAttribute(DecodeXMLText(value), int(decltype(d.Note)::MaxLength)));
  else if (is(u"MemberBitmap"))
    d.MemberBitmap.Assign(DecodeXMLText(value));
  else if (is(u"ModelGroupName"))
    d.ModelGroupName.Assign(DecodeXMLText(value));
  else if (is(u"RevisionName"))
    d.RevisionName.Assign(DecodeXMLText(value));
  else if (is(u"MemberType")) {
    // Set first, so that it remains when no name matches.
    d.MemberType = mt_Unknown;
    for (std::size_t i = 0; i < kMemberTypeNames.size(); ++i)
      if (VeskSameText(value, QString::fromLatin1(kMemberTypeNames[i]))) d.MemberType = MemberTypeSet(i);
  } else if (is(u"SourceMemberIndex"))
    d.SourceMemberIndex = XMLTextToInteger(value);
  else if (is(u"MemberScheduleIndex"))
    d.MemberScheduleIndex = XMLTextToInteger(value);
  else if (is(u"TemporaryDeleted"))
    d.TemporaryDeleted = XMLTextToBoolean(value);
  else if (is(u"DateCreated"))
    d.DateCreated = TextToDateTime(value);
  else if (is(u"DateEdited"))
    d.DateEdited = TextToDateTime(value);
  else if (is(u"UserNameCreated"))
    d.UserNameCreated.Assign(DecodeXMLText(value));
  else if (is(u"UserNameEdited"))
    d.UserNameEdited.Assign(DecodeXMLText(value));
  else if (is(u"PrintToSched"))
    d.PrintToSched = XMLTextToBoolean(value);
  else if (is(u"PrintToComps"))
    d.PrintToComps = XMLTextToBoolean(value);
  else if (is(u"ShowWeights"))
    d.ShowWeights = XMLTextToBoolean(value);
  else if (is(u"ShowMaterialCost"))
    d.ShowMaterialCost = XMLTextToBoolean(value);
  else if (is(u"ShowTreatmentCost"))
    d.ShowTreatmentCost = XMLTextToBoolean(value);
  else if (is(u"ShowEmbodiedEnergy"))
    d.ShowEmbodiedEnergy = XMLTextToBoolean(value);
  else if (is(u"Locked"))
    d.Locked = XMLTextToBoolean(value);
  else if (is(u"InputIndex"))
    d.InputIndex = XMLTextToInteger(value);
  else if (is(u"AlternativeIndex"))
    d.AlternativeIndex = XMLTextToInteger(value);
  else if (is(u"ChecksNotMade")) {
    // The attribute being present is enough to set the status, even if its list turns out empty.
    // Empty parts are dropped, so an empty text gives no checks and not one nameless check.
    d.CalculationStatus = cst_CalculationNotFullyChecked;
    p_ChecksNotMade = DecodeXMLText(value).split(QLatin1Char('|'), Qt::SkipEmptyParts);
  } else
    VeskSelectableObjectClass::RestoreAttribute(name, value);
}

void VeskMemberClass::StoreSaveData() {
  VeskSelectableObjectClass::StoreSaveData();
  // A primary in the other list cannot be named by a number of this one.
  if (p_SourceMember)
    memberData.SourceMemberIndex =
        p_SourceMember->temporaryDeleted() == temporaryDeleted() ? p_SourceMember->number() : -1;
  // A missing schedule or revision leaves the stored number or name untouched, so a revision name
  // that could not be resolved survives another save.
  if (p_MemberSchedule) memberData.MemberScheduleIndex = p_MemberSchedule->number();
  if (p_Revision) memberData.RevisionName.Assign(p_Revision->name());
}

// Turns saved numbers and names back into pointers, so the model's schedules and members must all
// be loaded by then.
void VeskMemberClass::FixUp() {
  VeskSelectableObjectClass::FixUp();
  if (auto* m = model()) {
    const int s = memberData.MemberScheduleIndex;
    // Numbers start at 1. With three schedules, 5 or -1 falls back to the first one; only a model
    // without schedules leaves the member with none.
    p_MemberSchedule = s >= 1 && s <= m->numberOfMemberSchedules() ? m->GetMemberSchedule(s)
                       : m->numberOfMemberSchedules() > 0       ? m->GetMemberSchedule(1)
                                                                : nullptr;
    // A source number counts within the list this member is in, which matches what StoreSaveData
    // wrote. A number outside the list, such as -1, means no primary.
    const auto& list = temporaryDeleted() ? m->deletedMemberList() : m->memberList();
    const int i = memberData.SourceMemberIndex;
    p_SourceMember = i >= 1 && i <= list.count() ? list.GetItem(i) : nullptr;
  }
  FixUpRevision();
}

void VeskMemberClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskSelectableObjectClass::PastePropertiesTo(target, copyName);
  auto* t = dynamic_cast<VeskMemberClass*>(target);
  if (!t) return;
  // Brings this member's index and revision name up to date with its pointers before they are
  // copied.
  StoreSaveData();
  // Only the index and the name are copied. The target keeps its old pointers until its FixUp
  // runs, and a StoreSaveData before that would overwrite the index again from the old schedule.
  t->memberData.MemberScheduleIndex = memberData.MemberScheduleIndex;
  t->memberData.RevisionName = memberData.RevisionName;
  if (copyName) t->setMarkName(markName());
  t->setDescription(description());
  t->setNote(note());
  t->setMemberBitmap(memberBitmap());
  t->setPrintToSched(printToSched());
  t->setPrintToComps(printToComps());
  t->setShowWeights(showWeights());
  t->setShowMaterialCost(showMaterialCost());
  t->setShowTreatmentCost(showTreatmentCost());
  t->setShowEmbodiedEnergy(showEmbodiedEnergy());
  t->setLocked(locked());
  p_STDSelection->PastePropertiesTo(t->p_STDSelection.get(), true);
}

// Asking for the local time reads the time zone afresh, a file system
// look-up each time, and a member notes the time of every change (thousands
// while a job opens): the offset from UTC is asked at most once a second.
TDateTime VeskNowAsDateTime() {
  // Kept per thread, so calls from several threads need no lock.
  thread_local bool offsetTaken = false;
  thread_local qint64 offsetTakenAt = 0;
  thread_local qint64 offsetSeconds = 0;
  const qint64 now = QDateTime::currentMSecsSinceEpoch();
  // A clock set back also asks afresh; otherwise the old offset would stay in use until the clock
  // had caught up again.
  if (!offsetTaken || now < offsetTakenAt || now - offsetTakenAt >= 1000) {
    offsetSeconds = QDateTime::fromMSecsSinceEpoch(now).offsetFromUtc();
    offsetTakenAt = now;
    offsetTaken = true;
  }
  // The offset is added and the result labelled UTC, so reading its date and time needs no time
  // zone look-up. At ten hours ahead, 36000 seconds are added and 02:00 UTC is noted as 12:00.
  return QDateTimeToDateTime(QDateTime::fromMSecsSinceEpoch(now + offsetSeconds * 1000, Qt::UTC));
}

void VeskMemberClass::SetModified() {
  if (!modifySelf()) return;
  VeskSelectableObjectClass::SetModified();
  // Written straight to the field, because setDateEdited calls SetModified and would come back
  // here without end.
  memberData.DateEdited = VeskNowAsDateTime();
  if (auto* job = FindJobModel(this)) VeskStoreText(memberData.UserNameEdited, job->currentUserName());
}

void VeskMemberClass::SetToCalculate() {
  if (!modifySelf()) return;
  // Read before the status is overwritten with held below, which would lose whether a query was
  // pending.
  const bool designed = calculated() && calculationStatus() != cst_CalculationQuery;
  VeskSelectableObjectClass::SetToCalculate();
  memberData.ValidateEntries = true;
  // Goes through the setter, which also empties the list of checks not made.
  setCalculationStatus(cst_CalculationHeld);
  p_NotDesignedReason.clear();
  // What was designed from this design stands no more.
  if (designed)
    if (VeskCommonBaseModelClass* owner = model()) owner->MemberDesignUnset(*this);
}

void VeskMemberClass::SetToRedraw() {
  if (modifySelf()) VeskSelectableObjectClass::SetToRedraw();
}

void VeskMemberClass::RunModuleCalculation(bool validate, const std::function<bool()>& inputCheck,
                                           const std::function<void()>& design) {
  // Has to come first: whether the member counts as calculated is decided below by the error list
  // being empty, so an error left from an earlier run would keep it uncalculated.
  ClearInputErrors();
  if (calculated() && calculationStatus() != cst_CalculationQuery) return;
  try {
    // With validate clear the input check is not even called, and the design runs on the input as
    // it stands.
    if (!validate || inputCheck()) {
      design();
    } else {
      if (auto* owner = dynamic_cast<VeskCommonBaseModelClass*>(parent())) owner->MakeFailedMemberCurrent(this, false);
      RegisterInputError(icc_CalculationHalted, QString());
    }
    SetToRedraw();
    // An error registered by the design itself counts as well, so a design that returns normally
    // can still leave the member uncalculated.
    setCalculated(InputErrorCodes.IsEmpty());
  } catch (...) {
    // Nothing is thrown on to the caller; the failure shows only in the error code and the held
    // status, which also drops the checks not made.
    RegisterInputError(icc_CalculationHalted, QString());
    setCalculated(false);
    setCalculationStatus(cst_CalculationHeld);
  }
}
