#include "VeskRevision.h"

#include <QDate>

#include "VeskMember.h"
#include "VeskNoteLineBreaks.h"
#include "VeskNoteText.h"
#include "VeskXMLWriter.h"

VESK_CLASS_IMPL(VeskRevisionClass, VeskObjectClass)

VeskRevisionClass::VeskRevisionClass(VeskObjectClass* parent) : VeskObjectClass(parent) {
  revisionData.CreationDate = QDateToDateTime(QDate::currentDate());
}

VeskRevisionClass::~VeskRevisionClass() {
  while (numberOfReferences() > 0) {
    VeskObjectClass* object = GetReference(1);
    RemoveReference(object);
    if (auto* member = dynamic_cast<VeskMemberClass*>(object)) member->ForgetRevision();
  }
}

void VeskRevisionClass::setCreationDate(TDateTime value) {
  if (revisionData.CreationDate == value) return;
  revisionData.CreationDate = value;
  SetModified();
}

QString VeskRevisionClass::GetDecodedDescription() const {
  return JoinPrintedNoteLines(SplitNoteLines(description()));
}

void VeskRevisionClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskObjectClass::PastePropertiesTo(target, copyName);
  auto* revision = dynamic_cast<VeskRevisionClass*>(target);
  if (!revision) return;
  revision->setDescription(description());
  revision->setCreationDate(creationDate());
  revision->setUserName(userName());
  revision->setUserInitials(userInitials());
}

void VeskRevisionClass::SaveIt(VeskMemoryStream& stream) {
  VeskObjectClass::SaveIt(stream);
  WriteSaveRecord(stream, revisionData);
}

void VeskRevisionClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  VeskObjectClass::RestoreIt(parent, stream);
  ReadSaveRecord(stream, revisionData, "VeskRevisionClass");
}

// Revisions write every attribute on every save.
void VeskRevisionClass::SaveXMLAttributes(VeskXMLAttributes& attributes) {
  VeskObjectClass::SaveXMLAttributes(attributes);
  attributes.AddText(QStringLiteral("Description"), EncodeNoteLineBreaks(description()));
  attributes.Add(QStringLiteral("CreationDate"), DateTimeToText(creationDate()));
  attributes.AddText(QStringLiteral("UserName"), userName());
  attributes.AddText(QStringLiteral("UserInitials"), userInitials());
}

void VeskRevisionClass::RestoreAttribute(const QString& name, const QString& value) {
  if (VeskSameText(name, u"Description"))
    revisionData.Description.Assign(DecodeNoteLineBreaks(DecodeXMLText(value)));
  else if (VeskSameText(name, u"CreationDate"))
    revisionData.CreationDate = TextToDateTime(value);
  else if (VeskSameText(name, u"UserName"))
    revisionData.UserName.Assign(DecodeXMLText(value));
  else if (VeskSameText(name, u"UserInitials"))
    revisionData.UserInitials.Assign(DecodeXMLText(value));
  else
    VeskObjectClass::RestoreAttribute(name, value);
}

// ---- list ----

VeskRevisionClass* VeskRevisionListClass::GetRevisionByName(const QString& name) const {
  for (const auto& r : *this)
    if (r->name() == name) return r.get();
  return nullptr;
}

bool VeskRevisionListClass::RevisionNameAlreadyExists(const QString& name, const VeskRevisionClass* except) const {
  for (const auto& r : *this)
    if (r.get() != except && VeskSameText(r->name(), name)) return true;
  return false;
}

QString VeskRevisionListClass::GetNextRevisionName(const QString& base) const {
  for (int n = 1;; ++n) {
    const QString candidate = base + u'_' + QString::number(n);
    if (!RevisionNameAlreadyExists(candidate, nullptr)) return candidate;
  }
}

void VeskRevisionListClass::SortRevisions(int index) {
  if (index == 0)
    Sort([](const VeskRevisionClass* a, const VeskRevisionClass* b) { return CompareNaturalText(b->name(), a->name()); });
  else if (index == 1)
    Sort([](const VeskRevisionClass* a, const VeskRevisionClass* b) { return CompareNaturalText(a->name(), b->name()); });
}

void VeskRevisionListClass::Renumber() const {
  int i = 0;
  for (const auto& r : *this) r->setNumber(++i);
}

void VeskRevisionListClass::SaveItUndoRedo(VeskMemoryStream& stream) const {
  Renumber();
  for (const auto& r : *this) r->SaveIt(stream);
  stream.WriteInt32(0);
}

void VeskRevisionListClass::RestoreItUndoRedo(VeskMemoryStream& stream, VeskObjectClass* owner) {
  Clear();
  stream.Seek(0);
  for (std::int32_t id = stream.ReadInt32(); id != 0; id = stream.ReadInt32()) {
    const VeskClassInfo* info = VeskObjectClass::GetClassReferenceByID(id);
    if (!info) throw EReadError(QStringLiteral("Unknown class identifier %1 in snapshot").arg(id));
    auto object = VeskObjectClass::CreateFromStream(*info, stream, owner);
    if (auto* revision = dynamic_cast<VeskRevisionClass*>(object.get())) {
      object.release();
      Add(std::unique_ptr<VeskRevisionClass>(revision));
    }
  }
  Renumber();
  for (const auto& r : *this) r->FixUp();
}
