/*
 * Keeps the list of recently opened jobs and the list of project types. A recent job holds a file
 * name and a folder, the folder being split over two fixed-size texts and joined again when read.
 * The job list counts from 1 with the newest in front, so recording a job removes an old entry for
 * it or makes room at the end, then inserts a new one at place 1.
 */
#include "VeskRecentFiles.h"

#include "VeskTextUtils.h"
#include "VeskXMLWriter.h"

VESK_CLASS_IMPL(VeskFileDataClass, VeskObjectClass)
VESK_CLASS_IMPL(ProjectTypeClass, VeskObjectClass)

// ---- VeskFileDataClass ----

void VeskFileDataClass::setLastFileName(const QString& value) {
  // Setting the value already held does not mark the object as modified.
  if (value == lastFileName()) return;
  fileData.LastFileName.Assign(value);
  SetModified();
}

void VeskFileDataClass::setLastDataPath(const QString& value) {
  if (value == lastDataPath()) return;
  // Lengths count UTF-16 units. A folder of 300 units is stored as 255 and 45; if unit 255 is the
  // first half of a surrogate pair, the split is 254 and 46.
  constexpr qsizetype half = 255;
  if (value.size() > half) {
    // Never split a surrogate pair between the halves: the joined path
    // must read back as it was given.
    const qsizetype split = value.at(half - 1).isHighSurrogate() ? half - 1 : half;
    fileData.LastDataPath1.Assign(value.left(split));
    fileData.LastDataPath2.Assign(value.mid(split));
  } else {
    fileData.LastDataPath1.Assign(value);
    // Without clearing the second part, a short folder would read back with the tail of a longer
    // one set before it.
    fileData.LastDataPath2.Clear();
  }
  SetModified();
}

void VeskFileDataClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskObjectClass::PastePropertiesTo(target, copyName);
  // A target of another class receives only what the base class copies.
  if (!target->IsA(StaticClassInfo())) return;
  auto* file = static_cast<VeskFileDataClass*>(target);
  file->setLastFileName(lastFileName());
  file->setLastDataPath(lastDataPath());
}

void VeskFileDataClass::SaveIt(VeskMemoryStream& stream) {
  VeskObjectClass::SaveIt(stream);
  WriteSaveRecord(stream, fileData);
}

void VeskFileDataClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  VeskObjectClass::RestoreIt(parent, stream);
  ReadSaveRecord(stream, fileData, "VeskFileDataClass");
}

void VeskFileDataClass::SaveXMLAttributes(VeskXMLAttributes& attributes) {
  VeskObjectClass::SaveXMLAttributes(attributes);
  attributes.AddText(QStringLiteral("LastFileName"), fileData.LastFileName.ToString());
  attributes.AddText(QStringLiteral("LastDataPath1"), fileData.LastDataPath1.ToString());
  attributes.AddText(QStringLiteral("LastDataPath2"), fileData.LastDataPath2.ToString());
}

void VeskFileDataClass::RestoreAttribute(const QString& name, const QString& value) {
  // Reading fills the record directly instead of using the setters, so it does not call
  // SetModified. The two folder parts may arrive in either order.
  if (VeskSameText(name, u"LastFileName"))
    fileData.LastFileName.Assign(DecodeXMLText(value));
  else if (VeskSameText(name, u"LastDataPath1"))
    fileData.LastDataPath1.Assign(DecodeXMLText(value));
  else if (VeskSameText(name, u"LastDataPath2"))
    fileData.LastDataPath2.Assign(DecodeXMLText(value));
  else
    VeskObjectClass::RestoreAttribute(name, value);
}

// ---- VeskFileDataListClass ----

VeskFileDataClass* VeskFileDataListClass::CreateAndAddFileData(VeskObjectClass* owner) {
  return Add(std::make_unique<VeskFileDataClass>(owner));
}

QString VeskFileDataListClass::lastFileName() const {
  return isEmpty() ? QString() : GetItem(1)->lastFileName();
}

QString VeskFileDataListClass::lastDataPath() const {
  return isEmpty() ? QString() : GetItem(1)->lastDataPath();
}

void VeskFileDataListClass::SetLastFileData(VeskObjectClass* owner, const QString& dataPath,
                                            const QString& fileName, std::int32_t lastFileCount) {
  // A count below 1 comes only from a file edited by hand.
  const std::int32_t maximum = std::max<std::int32_t>(lastFileCount, 1);
  const QString wanted = dataPath + fileName;
  bool found = false;
  // Removing a listed job and inserting it again leaves the count as it was, so room is made only
  // for a new one. With a limit of 4 and 4 entries, a new job cuts the list to 3 and the insert
  // brings it back to 4.
  for (int i = 1; i <= count(); ++i) {
    const VeskFileDataClass* entry = GetItem(i);
    if (VeskSameText(entry->lastDataPath() + entry->lastFileName(), wanted)) {
      Delete(i);
      found = true;
      break;
    }
  }
  // A list that came longer from a file is cut back as well, so that it
  // never grows past its length.
  if (!found) ShortenTo(maximum - 1);
  auto entry = std::make_unique<VeskFileDataClass>(owner);
  entry->setLastFileName(fileName);
  entry->setLastDataPath(dataPath);
  Insert(1, std::move(entry));
}

void VeskFileDataListClass::ShortenTo(std::int32_t count) {
  while (this->count() > std::max<std::int32_t>(count, 0)) Delete(this->count());
}

void VeskFileDataListClass::ClearBackupDirFromFileData() {
  // Walking backwards keeps a deletion from shifting entries still to be checked, and stopping at
  // 2 spares the first. Upper-casing lets "(Backup" match too.
  for (int i = count(); i >= 2; --i)
    if (VeskUpperAscii(GetItem(i)->lastDataPath()).contains(QLatin1String("(BACKUP"))) Delete(i);
}

// ---- ProjectTypeListClass ----

ProjectTypeClass* ProjectTypeListClass::CreateAndAddProjectType(VeskObjectClass* owner) {
  return Add(std::make_unique<ProjectTypeClass>(owner));
}

bool ProjectTypeListClass::ProjectTypeNameAlreadyExists(const QString& name,
                                                        const ProjectTypeClass* skip) const {
  // The comparison is exact, so names that differ only in letter case count as different.
  for (const auto& type : *this)
    if (type.get() != skip && type->name() == name) return true;
  return false;
}

QString ProjectTypeListClass::GetNextProjectTypeName(const QString& base) const {
  // Gaps are filled first: with "Type 1" and "Type 3" present, the base "Type" gives "Type 2".
  for (std::int32_t n = 1;; ++n) {
    const QString candidate = base + QLatin1Char(' ') + QString::number(n);
    if (!ProjectTypeNameAlreadyExists(candidate, nullptr)) return candidate;
  }
}

void ProjectTypeListClass::SortProjectTypes(std::int32_t key) {
  // CompareNaturalText(a, b) is true when a sorts after b.
  if (key == 0)
    Sort([](const ProjectTypeClass* a, const ProjectTypeClass* b) {
      // Swapping the arguments turns "sorts after" into "a comes before b", which gives ascending
      // order. Equal names give false both ways.
      return CompareNaturalText(b->name(), a->name());
    });
  else if (key == 1)
    Sort([](const ProjectTypeClass* a, const ProjectTypeClass* b) {
      return CompareNaturalText(a->name(), b->name());
    });
}
