/*
 * Holds the distributed loads of a member as a list of entries, one for each load combination, and
 * moves them through snapshots, XML and a comma-separated text. A list whose entries are all
 * default keeps none of them: p_DefaultEntries is set, p_Entries is empty, and queries are
 * answered from one shared entry. Entries() makes the fifteen real ones when a caller needs them,
 * and DropDefaultEntries() or FixUp() returns to the short form after reading. Code that uses
 * p_Entries directly must therefore deal with the flag first.
 */
#include "VeskCompMemberUDLoad.h"

#include <algorithm>
#include <cmath>

#include "DynamicLoadData.h"  // LegacyTextToReal
#include "VeskCompLoadCase.h"  // LoadTextUsesWind
#include "VeskCompLoadTypes.h"
#include "VeskEvaluator.h"
#include "VeskSnapshotText.h"
#include "VeskXMLWriter.h"

VESK_CLASS_IMPL(UDLoadCaseClass, VeskObjectClass)
VESK_CLASS_IMPL(VeskCompMemberUDLoadClass, VeskObjectClass)

namespace udl_lists {

// Runs of blanks give no empty items: "5  RLL " yields "5" and "RLL", and a blank text yields an
// empty list.
QStringList UDLItems(const QString& text) { return text.split(u' ', Qt::SkipEmptyParts); }

// The words that UDLString() and UpdateLoadCasesMagnitudeFromString() accept besides numbers.
bool IsUDLWord(const QString& item) {
  return VeskSameText(item, u"RLS") || VeskSameText(item, u"RLL") || VeskSameText(item, u"WIND");
}

}  // namespace udl_lists

UDLoadCaseClass::UDLoadCaseClass(VeskObjectClass* parent) : VeskObjectClass(parent) {
  // Zero padding: a default one written without being made is the same bytes.
  ResetRecordBytes(udlData, [](auto& r) { UDLoadCaseSaveDataTypeFields().ResetToDefaults(&r); });
}

// The modified and calculate flags are raised only when VeskStoreText reports true. setNumber, in
// contrast, raises neither.
void UDLoadCaseClass::setMagnitude(const QString& value) {
  if (!VeskStoreText(udlData.Magnitude, value)) return;
  SetModified();
  SetToCalculate();
}

void UDLoadCaseClass::setLocation(const QString& value) {
  if (!VeskStoreText(udlData.Location, value)) return;
  SetModified();
  SetToCalculate();
}

void UDLoadCaseClass::setApplyLocation(bool value) {
  if (value == udlData.ApplyLocation) return;
  udlData.ApplyLocation = value;
  SetModified();
  SetToCalculate();
}

// One failing item decides for the whole text: "5 0" is not set, because its second item is 0.
// Values up to 1e-6 in size count as 0, and an item that does not parse or is not finite fails as
// well.
bool UDLoadCaseClass::isSet() const {
  const QStringList items = udl_lists::UDLItems(magnitude());
  if (items.isEmpty()) return false;
  VariablesArray ones;
  ones.fill(1.0);
  for (const QString& item : items) {
    ParseresultRec result;
    if (ParseExpression(item, ones, result, true) <= 0) return false;
    const double v = ExpressionTokenValue(1, result);
    if (!std::isfinite(v) || std::fabs(v) <= 1e-6) return false;
  }
  return true;
}

bool UDLoadCaseClass::useWind() const { return LoadTextUsesWind(magnitude()); }

// Decides whether the list writes this entry to XML. The number is left out of the test, since
// FixUp() makes a missing entry again from its number. An emptied magnitude differs from "0" and
// so counts as changed.
bool UDLoadCaseClass::hasChanged() const {
  return VeskObjectClass::hasChanged() || !VeskSameText(magnitude(), u"0") || !udlData.Location.IsEmpty() ||
         udlData.ApplyLocation;
}

// Goes through the setters so that the target's flags follow the change. The entry number is not
// copied here: the target keeps its own place in its list.
void UDLoadCaseClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskObjectClass::PastePropertiesTo(target, copyName);
  if (auto* t = dynamic_cast<UDLoadCaseClass*>(target)) {
    t->setMagnitude(magnitude());
    t->setLocation(location());
    t->setApplyLocation(applyLocation());
  }
}

// Every list carries fifteen entries of two 255-character texts, nearly all
// "0" and empty: the record's texts go by the characters they use.
void UDLoadCaseClass::SaveIt(VeskMemoryStream& stream) {
  VeskObjectClass::SaveIt(stream);
  // The size written is that of the whole record in memory, not of the shortened texts after it.
  // RestoreIt() compares it to recognise the same record layout.
  udlData.recordSize = std::int32_t(sizeof(UDLoadCaseSaveDataType));
  stream.WriteInt32(udlData.recordSize);
  WriteSnapshotText(stream, udlData.Magnitude);
  WriteSnapshotText(stream, udlData.Location);
  stream.Write(&udlData.ApplyLocation, sizeof udlData.ApplyLocation);
  stream.WriteInt32(udlData.Number);
}

void UDLoadCaseClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  VeskObjectClass::RestoreIt(parent, stream);
  // Size and extent are checked before the record is touched.
  const qsizetype at = stream.position();
  std::int32_t size = 0;
  stream.Peek(at, &size, sizeof size);
  if (size != std::int32_t(sizeof(UDLoadCaseSaveDataType))) {
    // The stream is moved past the size before the throw, so it is not left standing at the field
    // that was only peeked at.
    stream.Seek(at + qsizetype(sizeof size));
    throw EDBBlobSize(QStringLiteral("UDLoadCaseClass"));
  }
  // Adds up the stored lengths of both texts, then the flag and the number, so that a stream that
  // ends early is noticed while udlData still has its old values.
  qsizetype end = at + qsizetype(sizeof size);
  end += SnapshotTextSize<255>(stream, end);
  end += SnapshotTextSize<255>(stream, end);
  stream.Peek(end, nullptr, qsizetype(sizeof udlData.ApplyLocation + sizeof udlData.Number));
  udlData.recordSize = stream.ReadInt32();
  ReadSnapshotText(stream, udlData.Magnitude);
  ReadSnapshotText(stream, udlData.Location);
  stream.Read(&udlData.ApplyLocation, sizeof udlData.ApplyLocation);
  udlData.Number = stream.ReadInt32();
}

void UDLoadCaseClass::SaveXMLAttributes(VeskXMLAttributes& attributes) {
  VeskObjectClass::SaveXMLAttributes(attributes);
  // The field table marks Magnitude as Never, so it is written by hand here. A missing attribute
  // means "0", the value a new entry already has.
  if (!VeskSameText(magnitude(), u"0")) attributes.AddText(QStringLiteral("Magnitude"), magnitude());
  UDLoadCaseSaveDataTypeFields().SaveAttributes(&udlData, attributes);
}

void UDLoadCaseClass::RestoreAttribute(const QString& name, const QString& value) {
  if (VeskSameText(name, u"Magnitude"))
    udlData.Magnitude.Assign(DecodeXMLText(value));
  else if (!UDLoadCaseSaveDataTypeFields().RestoreAttribute(&udlData, name, value))
    VeskObjectClass::RestoreAttribute(name, value);
}

// ---- list ----

VeskCompMemberUDLoadClass::VeskCompMemberUDLoadClass(VeskObjectClass* parent) : VeskObjectClass(parent) {}

// Only sets the flag; no entry is made here. A list built with the constructor alone has the flag
// down and no entries.
std::unique_ptr<VeskCompMemberUDLoadClass> VeskCompMemberUDLoadClass::CreateMemberUDLoad(VeskObjectClass* parent) {
  static_assert(kDefaultEntries == kLoadCombinationCount);
  auto list = std::make_unique<VeskCompMemberUDLoadClass>(parent);
  list->p_DefaultEntries = true;
  return list;
}

namespace udl_lists {

// What every default entry answers, numbered 0.
const UDLoadCaseClass& DefaultEntry() {
  // Shared by all lists, hence const and without a parent. Its number is 0 whatever position it
  // stands for, so callers must go by the index they asked for.
  static const UDLoadCaseClass entry(nullptr);
  return entry;
}

}  // namespace udl_lists

// One difference, such as a name or a colour, is enough to keep an entry, because the shared
// default entry could not give that state back.
bool HasNewObjectState(const VeskObjectSaveDataType& a, const VeskObjectSaveDataType& b) {
  return a.Name.ToString() == b.Name.ToString() && a.SaveNumber == b.SaveNumber && a.Modified == b.Modified &&
         a.JustModified == b.JustModified && a.Calculated == b.Calculated && a.Color == b.Color &&
         a.Selected == b.Selected && a.Visible == b.Visible && a.Process == b.Process &&
         a.ModifySelf == b.ModifySelf && a.ModifyParent == b.ModifyParent;
}

// Positions count from 1. Unlike GetUDLoadCase() it leaves a default list in its short form.
const UDLoadCaseClass* VeskCompMemberUDLoadClass::UDLoadCaseToRead(int i) const {
  if (i < 1 || i > numberOfUDLoadCases()) return nullptr;
  return p_DefaultEntries ? &udl_lists::DefaultEntry() : p_Entries.GetItem(i);
}

const VeskOwningList<UDLoadCaseClass>& VeskCompMemberUDLoadClass::Entries() const {
  if (p_DefaultEntries) {
    // Making the entries changes the storage but not what the list answers, which is why a const
    // method may do it.
    auto* self = const_cast<VeskCompMemberUDLoadClass*>(this);
    // Must come before the loop: AddEntry() calls Entries() while the flag is set, and the two
    // would call each other without end.
    self->p_DefaultEntries = false;
    for (int n = 1; n <= kDefaultEntries; ++n) self->AddEntry(n);
  }
  return p_Entries;
}

// One test stands for all fifteen default entries because they differ only in their number. A test
// passed in must therefore not look at the number.
template <class Test>
bool VeskCompMemberUDLoadClass::AnyEntry(Test test) const {
  if (p_DefaultEntries) return test(udl_lists::DefaultEntry());
  return std::any_of(p_Entries.begin(), p_Entries.end(), [&](const auto& e) { return test(*e); });
}

// Goes back to the short form only if there are exactly fifteen entries, each default and each
// numbered by its position. If the third entry has number 4, all are kept, as the short form could
// not reproduce that. Clearing ends the life of the entries, so pointers to them must not be held
// across this call.
void VeskCompMemberUDLoadClass::DropDefaultEntries() {
  if (p_Entries.count() != kDefaultEntries) return;
  const UDLoadCaseSaveDataType defaults = udl_lists::DefaultEntry().udlData;
  int n = 0;
  for (const auto& e : p_Entries) {
    ++n;
    const UDLoadCaseSaveDataType& d = e->udlData;
    if (d.Number != n || !(d.Magnitude == defaults.Magnitude) || !(d.Location == defaults.Location) ||
        d.ApplyLocation != defaults.ApplyLocation || !HasNewObjectState(e->saveData, udl_lists::DefaultEntry().saveData))
      return;
  }
  p_Entries.Clear();
  p_DefaultEntries = true;
}

QString VeskCompMemberUDLoadClass::DefaultDescription(int number) {
  switch (number) {
    case 1: return QStringLiteral("No UDL list");
    case 2: return QStringLiteral("UDL list 1");
    case 3: return QStringLiteral("UDL list 2");
    default: return QString();
  }
}

// The flag goes down with the entries, so the list is really empty and RestoreObject() can add to
// it.
void VeskCompMemberUDLoadClass::CreateLists() {
  VeskObjectClass::CreateLists();
  p_Entries.Clear();
  p_DefaultEntries = false;
}

UDLoadCaseClass* VeskCompMemberUDLoadClass::AddEntry(int number) {
  // An entry added to a default list has to follow the fifteen it stands for, so those are made
  // first and the new one becomes the sixteenth.
  if (p_DefaultEntries) Entries();
  auto* e = p_Entries.Add(std::make_unique<UDLoadCaseClass>(this));
  e->setNumber(number);
  return e;
}

// Searches by number, not by position, and returns the first match if a number occurs twice. On a
// default list the search makes the entries.
UDLoadCaseClass* VeskCompMemberUDLoadClass::GetUDLoadCaseByNumber(int n) const {
  for (const auto& e : Entries())
    if (e->number() == n) return e.get();
  return nullptr;
}

// A default list already counts as fifteen. A shorter one is filled by position, so twelve entries
// get 13, 14 and 15; a longer one is not cut.
void VeskCompMemberUDLoadClass::AdjustNumberOfLoadCombinations() {
  if (p_DefaultEntries) return;
  while (p_Entries.count() < kLoadCombinationCount) AddEntry(p_Entries.count() + 1);
}

// Sort index 0, by number, is the only one acted on. A single neighbouring pair out of order
// starts one full sort; equal numbers do not.
void VeskCompMemberUDLoadClass::SortUDLoadCases(int sortIndex) {
  if (sortIndex != 0 || p_DefaultEntries) return;
  const auto byNumber = [](const UDLoadCaseClass* a, const UDLoadCaseClass* b) { return a->number() < b->number(); };
  // A list read back is nearly always in order already.
  for (int i = 2; i <= p_Entries.count(); ++i)
    if (byNumber(p_Entries.GetItem(i), p_Entries.GetItem(i - 1))) {
      p_Entries.Sort(byNumber);
      return;
    }
}

bool VeskCompMemberUDLoadClass::isSet() const {
  return AnyEntry([](const UDLoadCaseClass& e) { return e.isSet(); });
}

int VeskCompMemberUDLoadClass::numberOfUDLoadCasesSet() const {
  // The default magnitude "0" is not set, so a default list gives 0 here without making its
  // entries.
  if (p_DefaultEntries) return udl_lists::DefaultEntry().isSet() ? kDefaultEntries : 0;
  return int(std::count_if(p_Entries.begin(), p_Entries.end(), [](const auto& e) { return e->isSet(); }));
}

// Gives a position, not a count: with entries 2 and 5 set the result is 5, while
// numberOfUDLoadCasesSet() gives 2.
int VeskCompMemberUDLoadClass::lastUDLoadCasesSet() const {
  if (p_DefaultEntries) return udl_lists::DefaultEntry().isSet() ? kDefaultEntries : 0;
  for (int i = p_Entries.count(); i >= 1; --i)
    if (p_Entries.GetItem(i)->isSet()) return i;
  return 0;
}

// Both conditions must hold for the same entry; a wind text in an entry that is not set does not
// count.
bool VeskCompMemberUDLoadClass::useWind() const {
  return AnyEntry([](const UDLoadCaseClass& e) { return e.isSet() && e.useWind(); });
}

bool VeskCompMemberUDLoadClass::hasLongMagnitude() const {
  return AnyEntry([](const UDLoadCaseClass& e) { return udl_lists::UDLItems(e.magnitude()).size() >= 2; });
}

// Magnitudes "0 RLL", "12.5 3" and "0" give "RLL,12.5,0". Only one item of each entry survives and
// locations are not included, so the text cannot restore a list in full.
QString VeskCompMemberUDLoadClass::UDLString() const {
  QStringList taken;
  for (const auto& e : Entries()) {
    QString chosen = QStringLiteral("0");
    for (const QString& item : udl_lists::UDLItems(e->magnitude())) {
      double v = 0;
      if (udl_lists::IsUDLWord(item) || (LegacyTextToReal(item, v) && v != 0)) {
        chosen = item;
        break;
      }
    }
    taken << chosen;
  }
  return taken.join(u',');
}

void VeskCompMemberUDLoadClass::UpdateLoadCasesMagnitudeFromString(const QString& text) {
  const QStringList fields = text.split(u',');
  // Called for its effect: the loop below uses p_Entries directly, which is empty while the
  // default entries are not made.
  Entries();
  // Runs over the entries, not the fields: "5,,RLL" sets entry 1 to "5", entry 2 to "0", entry 3
  // to "RLL" and the rest to "0". Surplus fields are ignored, and a field that is neither word nor
  // number leaves the old magnitude.
  for (int i = 1; i <= p_Entries.count(); ++i) {
    QString field = i <= fields.size() ? fields[i - 1].trimmed() : QString();
    if (field.isEmpty()) field = QStringLiteral("0");
    double v = 0;
    if (udl_lists::IsUDLWord(field) || LegacyTextToReal(field, v)) p_Entries.GetItem(i)->setMagnitude(field);
  }
}

// The description is measured against the standard one for the list's number: "UDL list 1" is
// unchanged for number 2 but a change for number 1. With a number outside 1 to 3 any description
// counts.
bool VeskCompMemberUDLoadClass::hasChanged() const {
  const QString description = listData.Description.ToString();
  const int n = listData.Number;
  const bool descriptionChanged =
      n >= 1 && n <= 3 ? !VeskSameText(description, DefaultDescription(n)) : !description.isEmpty();
  return VeskObjectClass::hasChanged() || descriptionChanged || listData.IsImported ||
         listData.LoadType.ToString() != QStringLiteral("U") ||
         (!p_DefaultEntries &&
          std::any_of(p_Entries.begin(), p_Entries.end(), [](const auto& e) { return e->hasChanged(); }));
}

void VeskCompMemberUDLoadClass::FixUp() {
  VeskObjectClass::FixUp();
  // A file's list without entries holds the default ones.
  if (p_Entries.count() == 0) p_DefaultEntries = true;
  // Entries 1 to 15 in their places need no search.
  int inPlace = 0;
  while (inPlace < std::min(kLoadCombinationCount, p_Entries.count()) &&
         p_Entries.GetItem(inPlace + 1)->number() == inPlace + 1)
    ++inPlace;
  // XML holds only changed entries, so gaps are filled here. With 1, 2 and 7 read, two are in
  // place and the search starts at 3. The flag is tested first because GetUDLoadCaseByNumber()
  // would otherwise make the default entries.
  for (int n = inPlace + 1; n <= kLoadCombinationCount && !p_DefaultEntries; ++n)
    if (!GetUDLoadCaseByNumber(n)) AddEntry(n);
  // Filled-in entries were added at the end. Entries 2 and 5 from a file become 2, 5, 1, 3 and so
  // on, and sorting makes position and number agree again.
  SortUDLoadCases(0);
  if (listData.Description.IsEmpty()) {
    const QString n = name();
    if (VeskSameText(n, u"NONE"))
      listData.Description.Assign(DefaultDescription(1));
    else if (VeskSameText(n, u"UDL1"))
      listData.Description.Assign(DefaultDescription(2));
    else if (VeskSameText(n, u"UDL2"))
      listData.Description.Assign(DefaultDescription(3));
  }
}

void VeskCompMemberUDLoadClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskObjectClass::PastePropertiesTo(target, copyName);
  auto* t = dynamic_cast<VeskCompMemberUDLoadClass*>(target);
  if (!t) return;
  // Default entries onto default entries change nothing.
  if (!(p_DefaultEntries && t->p_DefaultEntries))
  for (int i = 1; i <= numberOfUDLoadCases(); ++i) {
    while (t->numberOfUDLoadCases() < i) t->AddEntry(t->numberOfUDLoadCases() + 1);
    // GetUDLoadCase() makes the real entries on either side that is still in its short form.
    // Entries the target has beyond the source's count are left as they are.
    GetUDLoadCase(i)->PastePropertiesTo(t->GetUDLoadCase(i), false);
  }
  t->setName(name());
  t->setDescription(description());
  t->setIsImported(isImported());
  t->setLoadType(loadType());
}

void VeskCompMemberUDLoadClass::SaveItObjects(VeskMemoryStream& stream) {
  if (p_DefaultEntries) {
    // Written as the default entries the list would have made, from one
    // entry of static storage, whose padding is zero, so that two snapshots
    // of one list are the same bytes.
    static UDLoadCaseClass entry(nullptr);
    for (int n = 1; n <= kDefaultEntries; ++n) {
      // Numbers 1 to 15 are needed for DropDefaultEntries() to recognise the entries when they are
      // read back. Since the number changes, the const shared entry cannot be used.
      entry.setNumber(n);
      entry.SaveIt(stream);
    }
  }
  // Writes nothing for a default list, whose p_Entries is empty, so the entries are not written
  // twice.
  for (const auto& e : p_Entries) e->SaveIt(stream);
  VeskObjectClass::SaveItObjects(stream);
}

void VeskCompMemberUDLoadClass::SaveIt(VeskMemoryStream& stream) {
  VeskObjectClass::SaveIt(stream);
  VeskCompMemberUDLoadSaveDataType record;
  ToSaveRecord(listData, record);
  WriteSaveRecord(stream, record);
}

void VeskCompMemberUDLoadClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  VeskObjectClass::RestoreIt(parent, stream);
  VeskCompMemberUDLoadSaveDataType record;
  ReadSaveRecord(stream, record, "VeskCompMemberUDLoadClass");
  FromSaveRecord(record, listData);
  // Works on the entries present at this point; with any count other than fifteen it does nothing.
  DropDefaultEntries();
}

void VeskCompMemberUDLoadClass::RestoreObject(std::unique_ptr<VeskObjectClass> child) {
  // Adds straight to p_Entries without looking at the flag, so the flag must be down, as
  // CreateLists() leaves it. A child of another class is not kept and ends with the pointer.
  if (child && child->IsA(UDLoadCaseClass::StaticClassInfo())) p_Entries.Add(TakeAs<UDLoadCaseClass>(child));
}

void VeskCompMemberUDLoadClass::SaveXMLAttributes(VeskXMLAttributes& attributes) {
  VeskObjectClass::SaveXMLAttributes(attributes);
  // A standard description is left out of the file; FixUp() fills an empty one from the list's
  // name.
  if (!VeskSameText(description(), DefaultDescription(listData.Number)))
    attributes.AddText(QStringLiteral("Description"), description());
  if (!VeskSameText(loadType(), u"U")) attributes.AddText(QStringLiteral("LoadType"), loadType());
  VeskCompMemberUDLoadSaveDataType record;
  ToSaveRecord(listData, record);
  VeskCompMemberUDLoadSaveDataTypeFields().SaveAttributes(&record, attributes);
}

void VeskCompMemberUDLoadClass::SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) {
  // Default entries are unchanged and not written.
  for (const auto& e : p_Entries)
    if (e->hasChanged()) e->SaveToXML(writer);
  // A list with only combinations 2 and 5 changed has written two entries by now, and a default
  // list none. FixUp() supplies the others after reading.
  VeskObjectClass::SaveXMLObjects(writer, progress);
}

void VeskCompMemberUDLoadClass::RestoreAttribute(const QString& name, const QString& value) {
  // Assigns directly instead of through setDescription(), whose SetModified() call would mark a
  // list as modified just by loading it. Names not matched here go to the field table and then to
  // the base class.
  if (VeskSameText(name, u"Description"))
    listData.Description.Assign(DecodeXMLText(value));
  else if (VeskSameText(name, u"LoadType"))
    listData.LoadType.Assign(DecodeXMLText(value));
  else if (!VeskCompMemberUDLoadDataReaders().RestoreAttribute(&listData, name, value))
    VeskObjectClass::RestoreAttribute(name, value);
}
