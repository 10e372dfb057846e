/*
 * Implements the base of the model tree: class registry, binary snapshots, XML, links that clear
 * themselves and the passing of changes up to the parents. A snapshot is written by SaveIt and
 * read back by RestoreIt, either into a new object (Duplicate, RestoreFromStream) or into the
 * existing one (undo and redo). Class identifiers in the stream select the class to create, so
 * classes must be registered before they are saved or read. After a whole object is read,
 * components are renumbered before links are fixed up. Changes climb through p_Parent as far as
 * the ModifySelf and ModifyParent flags allow.
 */
#include "VeskObject.h"

#include "VeskKeepModifiedFlags.h"

#include <atomic>
#include <unordered_map>

#include "VeskChangeCount.h"
#include "VeskLegacyIniFile.h"
#include "VeskObjectLink.h"
#include "VeskXMLWriter.h"

const VeskClassInfo& VeskObjectClass::StaticClassInfo() {
  static const VeskClassInfo info{"VeskObjectClass", nullptr,
                                  [](VeskObjectClass* p) -> VeskObjectClass* {
                                    return new VeskObjectClass(p);
                                  }};
  return info;
}

namespace {
std::atomic<std::uint64_t> g_ChangeCount{0};
}  // namespace

// Relaxed order is enough for a bare count: it tells that something changed, but does not make
// other data written by another thread visible.
std::uint64_t VeskChangeCount() { return g_ChangeCount.load(std::memory_order_relaxed); }
void VeskCountChange() { g_ChangeCount.fetch_add(1, std::memory_order_relaxed); }

namespace {
// Set by CreateFromStream for the one object it constructs, with that
// object's parent: the first object made for that parent takes it, so the
// children its constructors make (their parent is the object) see none.
// Parts made as arguments of a base constructor come before the object's own
// base; they take it only if made for the same parent.
struct ConstructingForSnapshot {
  bool pending = false;
  const VeskObjectClass* parent = nullptr;
};
thread_local ConstructingForSnapshot t_ConstructingForSnapshot;

// Answers true at most once per mark, and only for the expected parent; an object made for another
// parent leaves the mark pending.
bool TakeSnapshotConstruction(const VeskObjectClass* parent) {
  ConstructingForSnapshot& c = t_ConstructingForSnapshot;
  if (!c.pending || c.parent != parent) return false;
  c.pending = false;
  return true;
}
}  // namespace

VeskObjectClass::VeskObjectClass(VeskObjectClass* parent)
    : p_FillingFromSnapshot(TakeSnapshotConstruction(parent)), p_Parent(parent) {
  // Here the defaults are the base's own (an empty name, as the record
  // starts); classes with others apply them with ApplyDefaultNameAndColor.
  saveData.Color = VeskObjectClass::GetDefaultColor();
}

namespace {
// The first link to each linked object; the links to one object form a
// chain through the links themselves.
// Never freed: objects that outlive static destruction still clear their links.
std::unordered_map<const VeskObjectClass*, VeskObjectLinkBase*>& LinkHeads() {
  static auto* heads = new std::unordered_map<const VeskObjectClass*, VeskObjectLinkBase*>;
  return *heads;
}
}  // namespace

// Links to this object are set to null here, so a link that outlives its target does not dangle.
VeskObjectClass::~VeskObjectClass() { VeskObjectLinkBase::ClearLinksTo(this); }

void VeskObjectLinkBase::ClearLinksTo(const VeskObjectClass* target) {
  auto& heads = LinkHeads();
  if (heads.empty()) return;
  const auto it = heads.find(target);
  if (it == heads.end()) return;
  for (VeskObjectLinkBase* link = it->second; link;) {
    // Read before the link is reset, since the reset wipes the way to the rest of the chain.
    VeskObjectLinkBase* next = link->p_Next;
    link->p_Target = nullptr;
    link->p_Prev = link->p_Next = nullptr;
    link = next;
  }
  heads.erase(it);
}

void VeskObjectLinkBase::Attach(VeskObjectClass* target) {
  if (target == p_Target) return;
  auto& heads = LinkHeads();
  if (p_Target) {
    // Takes this link out of its old chain. With a predecessor, that one is joined to the
    // successor; a first link hands its place in the map to the successor; a sole link removes the
    // map entry, so the map holds no empty chains.
    if (p_Prev) {
      p_Prev->p_Next = p_Next;
    } else if (p_Next) {
      heads[p_Target] = p_Next;
    } else {
      heads.erase(p_Target);
    }
    if (p_Next) p_Next->p_Prev = p_Prev;
    p_Prev = p_Next = nullptr;
  }
  p_Target = target;
  if (target) {
    // For a target without links, the map makes a null head here, which ends the new chain. With B
    // already linked, the chain becomes this, then B: new links go in front, and the first link
    // has no p_Prev.
    VeskObjectLinkBase*& head = heads[target];
    p_Next = head;
    if (p_Next) p_Next->p_Prev = this;
    head = this;
  }
}

// Writes the record directly rather than through setName, so applying defaults does not mark the
// object or its parents modified.
void VeskObjectClass::ApplyDefaultNameAndColor() {
  saveData.Name.Assign(GetDefaultName());
  saveData.Color = GetDefaultColor();
}

// ---- registry ----

void VeskObjectClass::RegisterClass(const VeskClassInfo& info) {
  const std::int32_t id = TClassRegistryListClass::Instance().Add(info);
  // An identifier already given is kept; 0 stands for a class not yet registered, which GetClassID
  // refuses.
  if (info.classID == 0) info.classID = id;
}

std::int32_t VeskObjectClass::GetClassID(const VeskClassInfo& info) {
  if (info.classID == 0)
    throw EVeskException(QStringLiteral("Class %1 not registered").arg(QLatin1String(info.className)));
  return info.classID;
}

const VeskClassInfo* VeskObjectClass::GetClassReferenceByID(std::int32_t id) {
  return TClassRegistryListClass::Instance().Find(id);
}

const VeskClassInfo* VeskObjectClass::GetClassReferenceByName(const QString& name) {
  return TClassRegistryListClass::Instance().Find(name);
}

std::unique_ptr<VeskObjectClass> VeskObjectClass::CreateInstance(const VeskClassInfo& info,
                                                                 VeskObjectClass* parent) {
  if (!info.create)
    throw EVeskException(QStringLiteral("Class %1 cannot be created").arg(QLatin1String(info.className)));
  return std::unique_ptr<VeskObjectClass>(info.create(parent));
}

// ---- snapshots ----

std::unique_ptr<VeskObjectClass> VeskObjectClass::CreateFromStream(const VeskClassInfo& info,
                                                                   VeskMemoryStream& stream,
                                                                   VeskObjectClass* parent) {
  // The mark is set only if the class can be created; otherwise CreateInstance throws before any
  // constructor could take it.
  t_ConstructingForSnapshot = {info.create != nullptr, parent};
  std::unique_ptr<VeskObjectClass> object;
  try {
    object = CreateInstance(info, parent);
  } catch (...) {
    t_ConstructingForSnapshot = {};
    throw;
  }
  // Cleared on success too, so that no mark can be left for an unrelated object made later on this
  // thread.
  t_ConstructingForSnapshot = {};
  // The caller has already read the class identifier, so the stream stands at the children.
  object->RestoreIt(parent, stream);
  return object;
}

namespace {
const VeskClassInfo& ClassOfIdentifier(std::int32_t id) {
  const VeskClassInfo* info = VeskObjectClass::GetClassReferenceByID(id);
  if (!info) throw EReadError(QStringLiteral("Unknown class identifier %1 in snapshot").arg(id));
  return *info;
}
}  // namespace

std::unique_ptr<VeskObjectClass> VeskObjectClass::RestoreFromStream(VeskMemoryStream& stream,
                                                                    VeskObjectClass* newParent,
                                                                    bool performFixUp) {
  stream.Seek(0);
  const std::int32_t id = stream.ReadInt32();
  auto object = CreateFromStream(ClassOfIdentifier(id), stream, newParent);
  object->RenumberComponents();
  if (performFixUp) object->FixUp();
  return object;
}

std::unique_ptr<VeskObjectClass> VeskObjectClass::Duplicate(VeskObjectClass* newParent,
                                                            bool performFixUp) {
  VeskMemoryStream stream;
  // The size of the last copy is kept per class and reserved up front to spare regrowth. It is
  // only a hint: a stale value affects the buffer, not the result.
  std::atomic<qsizetype>& hint = ClassInfo().lastCopySize;
  stream.Reserve(hint.load(std::memory_order_relaxed));
  SaveIt(stream);
  hint.store(stream.size(), std::memory_order_relaxed);
  return RestoreFromStream(stream, newParent, performFixUp);
}

// The order in the stream is fixed: class identifier, children, a closing 0, then the base record;
// derived classes add their records after it. An object with identifier 7 and no children thus
// gives 7, 0, record. RestoreIt reads the same order, so a change here needs its match there.
void VeskObjectClass::SaveIt(VeskMemoryStream& stream) {
  stream.WriteInt32(GetClassID());
  RenumberComponents();
  SaveItObjects(stream);
  StoreSaveData();
  VeskObjectSaveRecord record;
  ResetRecordBytes(record, [this](VeskObjectSaveRecord& r) {
    const VeskObjectSaveDataType& d = saveData;
    d.Name.ToFixed(r.Name);
    r.SaveNumber = d.SaveNumber;
    r.Modified = d.Modified;
    r.JustModified = d.JustModified;
    r.Calculated = d.Calculated;
    r.Color = d.Color;
    r.Selected = d.Selected;
    r.Visible = d.Visible;
    r.Process = d.Process;
    r.ModifySelf = d.ModifySelf;
    r.ModifyParent = d.ModifyParent;
  });
  WriteSaveRecord(stream, record);
}

// The 0 ends the list of children. An override that writes children must still end with it, or
// RestoreIt would take the bytes of the record for a class identifier.
void VeskObjectClass::SaveItObjects(VeskMemoryStream& stream) { stream.WriteInt32(0); }

namespace {
// Children read from a snapshot count as one change with the object that
// reads them: one count per tree, not one per object.
thread_local int t_ReadingChildren = 0;
struct ReadingChildren {
  ReadingChildren() { ++t_ReadingChildren; }
  ~ReadingChildren() { --t_ReadingChildren; }
};
}  // namespace

void VeskObjectClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  // Only the outermost object counts here: a parent read with 50 children adds one from this line,
  // not 51, because the children are read while t_ReadingChildren is above 0.
  if (t_ReadingChildren == 0) VeskCountChange();
  p_Parent = parent;
  // Lists and fixed parts are set up before the children are read, since RestoreObject receives
  // each child as soon as it is complete.
  CreateLists();
  CreateObjects();
  {
    ReadingChildren reading;
    for (std::int32_t id = stream.ReadInt32(); id != 0; id = stream.ReadInt32()) {
      auto child = CreateFromStream(ClassOfIdentifier(id), stream, this);
      RestoreObject(std::move(child));
    }
  }
  // Lowered only after all the children are in place; while they are being read, the object still
  // counts as being filled.
  p_FillingFromSnapshot = false;
  VeskObjectSaveRecord record;
  ReadSaveRecord(stream, record, "VeskObjectClass");
  VeskObjectSaveDataType& d = saveData;
  // Fields are set directly, not through the setters, so the saved Modified and Calculated flags
  // come back as they were taken.
  d.Name.Assign(record.Name.ToString());
  d.SaveNumber = record.SaveNumber;
  d.Modified = record.Modified;
  d.JustModified = record.JustModified;
  d.Calculated = record.Calculated;
  d.Color = record.Color;
  d.Selected = record.Selected;
  d.Visible = record.Visible;
  d.Process = record.Process;
  d.ModifySelf = record.ModifySelf;
  d.ModifyParent = record.ModifyParent;
}

// Unlike RestoreItAsTaken alone, this also clears Calculated, here and in the parents the flags
// let it reach, so results are worked out again.
void VeskObjectClass::RestoreItUndoRedo(VeskMemoryStream& stream) {
  RestoreItAsTaken(stream);
  SetToCalculate();
}

void VeskObjectClass::RestoreItAsTaken(VeskMemoryStream& stream) {
  stream.Seek(0);
  // Skips the class identifier: the object already exists and keeps its class and its parent.
  stream.ReadInt32();
  RestoreIt(p_Parent, stream);
  RenumberComponents();
  FixUp();
}

// Expects a stream of children alone, closed by 0, with no class identifier or record of the owner
// in front. It neither empties the lists nor renumbers or fixes up, which is left to the caller.
void VeskObjectClass::RestoreItUndoRedoItems(VeskMemoryStream& stream) {
  stream.Seek(0);
  for (std::int32_t id = stream.ReadInt32(); id != 0; id = stream.ReadInt32())
    RestoreObject(CreateFromStream(ClassOfIdentifier(id), stream, this));
}

// The base has no place for children: one handed to it is destroyed on return. Classes that save
// children must override this to keep them.
void VeskObjectClass::RestoreObject(std::unique_ptr<VeskObjectClass>) {}

// ---- XML ----

void VeskObjectClass::SaveToXML(VeskXMLWriter& writer, const QString& elementName) {
  const QString element = elementName.isEmpty() ? ClassName() : elementName;
  VeskXMLAttributes attributes;
  SaveXMLAttributes(attributes);
  writer.StartElement(element, attributes);
  SaveXMLObjects(writer, nullptr);
  writer.EndElement(element);
}

void VeskObjectClass::SaveXMLAttributes(VeskXMLAttributes& attributes) {
  StoreSaveData();
  const QString n = name();
  // A default name is left out, compared without outer blanks and ignoring case: with the default
  // "Beam", the name " beam " is not written. Any other name is written untrimmed.
  if (!VeskSameText(n.trimmed(), GetDefaultName())) attributes.AddText(QStringLiteral("Name"), n);
}

// Writing an object's XML counts as saving it: its modified flag goes.
void VeskObjectClass::SaveXMLObjects(VeskXMLWriter&, VeskProgressClass*) {
  // With the flags kept, for example, a save leaves Modified as it is; otherwise the clearing is
  // noted first, while the flag is still set.
  if (VeskModifiedFlagsKept() || !saveData.Modified) return;
  VeskNoteModifiedFlagCleared(this);
  saveData.Modified = false;
}

// Names match ignoring case and unknown ones are passed over. Values go straight into the record,
// so reading a file does not mark the object modified.
void VeskObjectClass::RestoreAttribute(const QString& name, const QString& value) {
  if (VeskSameText(name, u"Name"))
    saveData.Name.Assign(DecodeXMLText(value));
  else if (VeskSameText(name, u"Color"))
    saveData.Color = XMLTextToInteger(value);
  else if (VeskSameText(name, u"SaveNumber"))
    saveData.SaveNumber = XMLTextToInteger(value);
  else if (VeskSameText(name, u"Visible"))
    saveData.Visible = XMLTextToBoolean(value);
}

void VeskObjectClass::RestoreRecord(const QString&, bool, const QString&, const QString&) {}

// ---- life cycle ----

void VeskObjectClass::CreateLists() { p_ReferenceList.Clear(); }

void VeskObjectClass::ClearLists() { p_ReferenceList.Clear(); }

void VeskObjectClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  RenumberComponents();
  // setName marks the target modified if the name differs; setColor below does not, so pasting a
  // color alone leaves the flag untouched.
  if (copyName) target->setName(name());
  target->setColor(color());
}

// Prefix "A" and number 3 give the section "A3CSObjectClass". The ending is part of the key in the
// files, so changing it would make their sections unfindable.
QString VeskObjectClass::IniSectionName(const QString& prefix, std::int32_t number) {
  return prefix + QString::number(number) + QStringLiteral("CSObjectClass");
}

void VeskObjectClass::LoadFromIniFile(const TLegacyIniFile& iniFile, const QString& prefix) {
  const QString section = IniSectionName(prefix, number());
  saveData.Name.Assign(iniFile.ReadString(section, QStringLiteral("Name"), QString()));
  saveData.SaveNumber = iniFile.ReadInteger(section, QStringLiteral("SaveNumber"), 0);
}

void VeskObjectClass::PasteDrawPropertiesTo(VeskObjectClass* target) { target->setVisible(visible()); }

// ---- change propagation ----

void VeskObjectClass::SetModified() {
  // A loose object (a drawing's cutting plane) belongs to no model.
  if (p_Parent) VeskCountChange();
  // With ModifySelf off the change stops here: neither this object nor its parents are marked,
  // though the change was counted above.
  if (!saveData.ModifySelf) return;
  saveData.Modified = true;
  if (p_Parent && saveData.ModifyParent) p_Parent->SetModified();
  saveData.JustModified = true;
}

void VeskObjectClass::SetToCalculate() {
  if (p_Parent) VeskCountChange();
  // The same gate as in SetModified: an object with ModifySelf off keeps its Calculated flag and
  // shields its parents.
  if (!saveData.ModifySelf) return;
  saveData.Calculated = false;
  if (p_Parent && saveData.ModifyParent) p_Parent->SetToCalculate();
}

void VeskObjectClass::SetToRedraw() {
  if (saveData.ModifySelf && saveData.ModifyParent && p_Parent) p_Parent->SetToRedraw();
}

// ---- properties ----

void VeskObjectClass::setName(const QString& value) {
  // Setting the same name again is no change, so it neither counts nor marks anything.
  if (value == name()) return;
  saveData.Name.Assign(value);
  SetModified();
}

void VeskObjectClass::setColor(TColor value) {
  if (saveData.Color != value) saveData.Color = value;
}

void VeskObjectClass::setVisible(bool value) {
  if (saveData.Visible != value) saveData.Visible = value;
}

// An inside-out rectangle to be grown by minimum and maximum: a first point at x = 5 makes both
// Left and Right 5. Top starts low and Bottom high, as y runs upward. This holds for coordinates
// within 100000 of the origin.
TVeskRectF VeskObjectClass::InitBoundingRect() const {
  TVeskRectF r;
  r.Left = 100000;
  r.Top = -100000;
  r.Right = -100000;
  r.Bottom = 100000;
  return r;
}

// As InitBoundingRect, with depth added: Front starts low and takes the largest value, Back starts
// high and takes the smallest.
TVeskVolumeF VeskObjectClass::InitBoundingVolume() const {
  TVeskVolumeF v;
  v.Left = 100000;
  v.Top = -100000;
  v.Front = -100000;
  v.Right = -100000;
  v.Bottom = 100000;
  v.Back = 100000;
  return v;
}

void VeskObjectClass::AddReference(VeskObjectClass* object) {
  if (!HasAsReference(object)) p_ReferenceList.Add(object);
}

VeskObjectClass* VeskObjectClass::GetParent(const VeskClassInfo& classReference) const {
  // The search starts at the parent, so an object of the wanted class does not find itself; the
  // nearest match wins.
  for (VeskObjectClass* p = p_Parent; p; p = p->p_Parent)
    if (p->IsA(classReference)) return p;
  return nullptr;
}
