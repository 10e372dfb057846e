/*
 * Keeps the suite's settings in memory and moves them to and from the settings file, undo streams
 * and change markers. The collection owns its records in lists counted from 1, while the current
 * user, the current record and the links between records and users are plain pointers that must be
 * cleared before their target is freed. Loading builds the objects through a reader, hands them to
 * RestoreObject by class, and then needs FixUp to turn the stored index back into a link.
 * StoreSaveData does the reverse before saving. Loading falls back to default or converted
 * settings when no usable file exists, but passes a newer version's file on as an exception.
 */
#include "VeskSystemDataCollection.h"

#include "VeskReadCommonModel.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "VeskFileUtils.h"
#include "VeskOldSystemData.h"
#include "VeskProgress.h"
#include "VeskReadObject.h"
#include "VeskXMLWriter.h"

VESK_CLASS_IMPL(VeskSystemDataCollectionClass, VeskBaseModelClass)
VESK_CLASS_IMPL(VeskSystemDataChangeClass, VeskBaseModelClass)

// ---- VeskSystemDataCollectionClass ----

VeskSystemDataCollectionClass::VeskSystemDataCollectionClass(VeskObjectClass* parent)
    : VeskBaseModelClass(parent), p_ApplicationSettings(std::make_unique<VeskApplicationSettingsClass>(this)) {}

VeskSystemDataCollectionClass::~VeskSystemDataCollectionClass() = default;

VeskSystemDataClass* VeskSystemDataCollectionClass::currentSystemData() const {
  if (p_CurrentSystemData) return p_CurrentSystemData;
  // Lists count from 1, so GetItem(1) is the first record. The result is null only while the list
  // is empty, which FixUp rules out by adding a default record.
  return p_SystemDataList.isEmpty() ? nullptr : p_SystemDataList.GetItem(1);
}

VeskUserDataClass* VeskSystemDataCollectionClass::currentUser() const {
  if (p_CurrentUser) return p_CurrentUser;
  return p_UserList.isEmpty() ? nullptr : p_UserList.GetItem(1);
}

// ---- settings records ----

VeskSystemDataClass* VeskSystemDataCollectionClass::CreateAndAddSystemData() {
  return p_SystemDataList.Add(std::make_unique<VeskSystemDataClass>(this));
}

void VeskSystemDataCollectionClass::RemoveSystemData(VeskSystemDataClass* systemData) {
  // The link does not own the record. It is dropped before the list removes the record, and
  // currentSystemData then falls back to the first one left.
  if (systemData == p_CurrentSystemData) p_CurrentSystemData = nullptr;
  p_SystemDataList.Remove(systemData);
}

VeskSystemDataClass* VeskSystemDataCollectionClass::GetSystemDataByName(const QString& name) const {
  for (const auto& s : p_SystemDataList)
    if (VeskSameText(s->name(), name)) return s.get();
  return nullptr;
}

VeskSystemDataClass* VeskSystemDataCollectionClass::FindSystemDataByCompanyNameAndUser(
    const QString& companyName, const VeskUserDataClass* user) const {
  for (const auto& s : p_SystemDataList)
    if (VeskSameText(s->companyName(), companyName) && s->user() == user) return s.get();
  return nullptr;
}

// Works by mark and sweep over the selected flag, so any earlier selection is lost and all
// surviving records end up selected. Example: with one first record that has no user, companies A
// and B and two users, four records are added, giving five. A later call with only A leaves the
// two B records unmarked and removes them, giving three.
void VeskSystemDataCollectionClass::UpdateSystemDataList(const QStringList& companyNames) {
  // Creation order by unique number puts an earlier user before a later copy of it. For a company
  // that is new in this call, the source user's record then already exists when the copy's turn
  // comes.
  SortUsers(3);
  for (const auto& s : p_SystemDataList) s->setSelected(false);
  // The first record is marked even when it matches no pair, and the sweep below stops at item 2,
  // so the collection keeps one record even with no companies or no users.
  if (!p_SystemDataList.isEmpty()) p_SystemDataList.GetItem(1)->setSelected(true);
  for (const QString& company : companyNames) {
    for (const auto& u : p_UserList) {
      VeskSystemDataClass* s = FindSystemDataByCompanyNameAndUser(company, u.get());
      if (!s) {
        s = CreateAndAddSystemData();
        // A user made as a copy starts from its source's record for the same company. If the
        // source has no such record, the new one keeps its initial values.
        if (u->copyUser)
          if (VeskSystemDataClass* original = FindSystemDataByCompanyNameAndUser(company, u->copyUser))
            original->PastePropertiesTo(s, true);
        // Company and user are set after the paste, so the record belongs to this pair whatever
        // the paste carried over. The next lookup for the same pair finds it, so a company listed
        // twice adds nothing.
        s->setCompanyName(company);
        s->setUser(u.get());
      }
      s->setSelected(true);
    }
  }
  // Runs from the end because removing an item moves the later ones down. Counting upwards would
  // skip the item after each removed one.
  for (int i = p_SystemDataList.count(); i >= 2; --i)
    if (!p_SystemDataList.GetItem(i)->selected()) RemoveSystemData(p_SystemDataList.GetItem(i));
  // The copy source counts for one update only. Left set, it would also fill records created for
  // companies added later.
  for (const auto& u : p_UserList) u->copyUser = nullptr;
  for (const auto& s : p_SystemDataList) s->FixUp();
  // The users end up in sort number order, whatever order they had before the call.
  SortUsers(2);
}

// ---- users ----

VeskUserDataClass* VeskSystemDataCollectionClass::CreateAndAddUserData() {
  auto* user = p_UserList.Add(std::make_unique<VeskUserDataClass>(this));
  // The counter is raised first, so the first user gets 1. RemoveUserData does not lower it, so
  // the number of a removed user is not given out again. The counter is part of the saved record
  // and goes on from there after loading.
  ++collectionData.UserCounter;
  user->setUniqueNumber(collectionData.UserCounter);
  return user;
}

void VeskSystemDataCollectionClass::RemoveUserData(VeskUserDataClass* user) {
  if (user == p_CurrentUser) p_CurrentUser = nullptr;
  // No settings record may keep pointing at the freed user.
  for (const auto& s : p_SystemDataList)
    if (s->user() == user) s->setUser(nullptr);
  // Users waiting to be copied from this one lose their source too, otherwise UpdateSystemDataList
  // would look up records by a freed pointer. All links must be gone before the Remove below.
  for (const auto& u : p_UserList)
    if (u->copyUser == user) u->copyUser = nullptr;
  p_UserList.Remove(user);
}

VeskUserDataClass* VeskSystemDataCollectionClass::FindUserByName(const QString& name) const {
  for (const auto& u : p_UserList)
    if (VeskSameText(u->name(), name)) return u.get();
  return nullptr;
}

bool VeskSystemDataCollectionClass::UserDataNameAlreadyExists(const QString& name,
                                                              const VeskUserDataClass* skip) const {
  // The skip argument lets a user being renamed keep its own name. The comparison is exact, so
  // "Anna" and "anna" count as different here although FindUserByName treats them as the same.
  for (const auto& u : p_UserList)
    if (u.get() != skip && u->name() == name) return true;
  return false;
}

QString VeskSystemDataCollectionClass::GetNextUserDataName(const QString& base) const {
  // Tries numbers upwards and so fills gaps: with User_1, User_2 and User_4 present, base "User"
  // gives User_3. The loop ends because a finite list cannot hold all candidates.
  for (std::int32_t n = 1;; ++n) {
    const QString candidate = base + u'_' + QString::number(n);
    if (!UserDataNameAlreadyExists(candidate, nullptr)) return candidate;
  }
}

void VeskSystemDataCollectionClass::SortUsers(std::int32_t key) {
  // CompareNaturalText(a, b) is true when a sorts after b.
  switch (key) {
    case 0:
      p_UserList.Sort([](const VeskUserDataClass* a, const VeskUserDataClass* b) {
        // The arguments are swapped: the result is true when b sorts after a, so a comes first and
        // names ascend.
        return CompareNaturalText(b->name(), a->name());
      });
      break;
    case 1:
      p_UserList.Sort([](const VeskUserDataClass* a, const VeskUserDataClass* b) {
        // With the arguments in plain order the result is true when a sorts after b, so the later
        // name comes first and names descend.
        return CompareNaturalText(a->name(), b->name());
      });
      break;
    case 2:
      p_UserList.Sort([](const VeskUserDataClass* a, const VeskUserDataClass* b) {
        return a->sortNumber() < b->sortNumber();
      });
      break;
    case 3:
      p_UserList.Sort([](const VeskUserDataClass* a, const VeskUserDataClass* b) {
        return a->uniqueNumber() < b->uniqueNumber();
      });
      break;
    // An unknown key leaves the order as it is.
    default:
      break;
  }
}

// ---- printers ----

VeskPrinterClass* VeskSystemDataCollectionClass::CreateAndAddPrinter() {
  return p_PrinterList.Add(std::make_unique<VeskPrinterClass>(this));
}

void VeskSystemDataCollectionClass::RemovePrinter(VeskPrinterClass* printer) { p_PrinterList.Remove(printer); }

VeskPrinterClass* VeskSystemDataCollectionClass::GetPrinterByName(const QString& name) const {
  for (const auto& p : p_PrinterList)
    if (VeskSameText(p->name(), name)) return p.get();
  return nullptr;
}

namespace {
std::unique_ptr<IVeskInstalledPrinters>& InstalledPrinters() {
  // A static inside the function is created on first use, so it does not depend on the order in
  // which other source files initialise their globals.
  static std::unique_ptr<IVeskInstalledPrinters> printers;
  return printers;
}
}  // namespace

void SetVeskInstalledPrinters(std::unique_ptr<IVeskInstalledPrinters> printers) {
  // The previous object is freed here, so a pointer obtained earlier from VeskInstalledPrinters
  // must not be used after this call. Passing null takes the printers away again.
  InstalledPrinters() = std::move(printers);
}

const IVeskInstalledPrinters* VeskInstalledPrinters() { return InstalledPrinters().get(); }

void VeskSystemDataCollectionClass::UpdatePrintersList(VeskProgressClass* progress) {
  // Without the printer unit an empty list would drop every entry.
  if (const IVeskInstalledPrinters* printers = VeskInstalledPrinters()) UpdatePrintersList(progress, *printers);
}

void VeskSystemDataCollectionClass::UpdatePrintersList(VeskProgressClass* progress,
                                                       const IVeskInstalledPrinters& printers) {
  // The system's list decides what stays. Example: with entries P1 and P2 stored and P2 and P3
  // installed, P2 is kept, P3 is added with its papers and P1 is deleted. The selected flag serves
  // as the mark, so earlier selections are lost.
  const QStringList names = printers.PrinterNames();
  if (progress) {
    progress->setCaption(QStringLiteral("Updating printers list"));
    progress->setMin(0);
    progress->setMax(int(names.size()));
    progress->setPosition(0);
    progress->Update();
  }
  for (const auto& p : p_PrinterList) p->setSelected(false);
  for (int i = 0; i < names.size(); ++i) {
    VeskPrinterClass* entry = GetPrinterByName(names[i]);
    if (!entry) {
      // Only new printers are asked for their papers.
      entry = CreateAndAddPrinter();
      entry->setName(names[i]);
      for (const IVeskInstalledPrinters::Paper& paper : printers.PaperSizes(names[i])) {
        VeskPaperSizeClass* size = entry->CreateAndAddPaperSize();
        // Paper names are cut to 64 characters, so two long names that differ only after that
        // become equal here.
        size->setName(paper.name.left(64));
        size->setPageWidth(paper.width);
        size->setPageHeight(paper.height);
      }
    }
    entry->setSelected(true);
    // Set for old and new entries alike, since a known printer may have gone offline or come back
    // since the last update.
    entry->setIsConnected(printers.IsAvailable(names[i]));
    SetProgressPosition(progress, i + 1);
  }
  // Deletes from the end down to item 1, so the items still to be checked keep their positions.
  // Unlike the settings records, no printer is spared, and the list may end up empty.
  for (int i = p_PrinterList.count(); i >= 1; --i)
    if (!p_PrinterList.GetItem(i)->selected()) p_PrinterList.Delete(i);
  // The flag starts out true in the field table and is cleared only once the whole update has run
  // through.
  collectionData.UpdatePrinters = false;
}

// ---- button positions ----

VeskButtonPositionClass* VeskSystemDataCollectionClass::CreateAndAddVeskButtonPosition() {
  return p_ButtonPositionList.Add(std::make_unique<VeskButtonPositionClass>(this));
}

VeskButtonPositionClass* VeskSystemDataCollectionClass::FindVeskButtonPosition(const QString& buttonName) const {
  for (const auto& b : p_ButtonPositionList)
    if (VeskSameText(b->btnName(), buttonName)) return b.get();
  return nullptr;
}

void VeskSystemDataCollectionClass::SaveCollection(const QString& systemFolder, VeskProgressClass* progress) {
  // No settings folder: an empty path would write into whatever folder the
  // process runs in.
  if (systemFolder.trimmed().isEmpty()) return;
  SaveToFile(QDir(systemFolder).filePath(QString::fromUtf16(SystemDataFileName)), progress);
}

// ---- undo of the user editors ----

void VeskSystemDataCollectionClass::SaveItUndoRedoUsers(VeskMemoryStream& stream) {
  // Numbers the users by their present list positions before they are written, so the snapshot
  // carries current numbers.
  RenumberComponents();
  for (const auto& u : p_UserList) u->SaveIt(stream);
  // RestoreItUndoRedoUsers reads a class id ahead of each user, so a 0 in that place ends the
  // list. Without it the restore would read on into whatever follows.
  stream.WriteInt32(0);
}

void VeskSystemDataCollectionClass::RestoreItUndoRedoUsers(VeskMemoryStream& stream) {
  // Current link and record links are cleared before Clear frees the users they point at.
  // DoAfterRestoreItUndoRedo must follow, because until then no current user is chosen and the
  // settings records have no user.
  p_CurrentUser = nullptr;
  for (const auto& s : p_SystemDataList) s->setUser(nullptr);
  p_UserList.Clear();
  for (std::int32_t id = stream.ReadInt32(); id != 0; id = stream.ReadInt32()) {
    const VeskClassInfo* info = GetClassReferenceByID(id);
    if (!info) throw EReadError(QStringLiteral("Unknown class in snapshot"));
    RestoreObject(CreateFromStream(*info, stream, this));
  }
}

void VeskSystemDataCollectionClass::DoAfterRestoreItUndoRedo() {
  // Positions are numbered before FixUp, so that the fix-up of the records works with numbers that
  // match the restored list.
  RenumberComponents();
  FixUp();
}

// ---- persistence ----

void VeskSystemDataCollectionClass::FixUp() {
  VeskBaseModelClass::FixUp();
  // The stored index counts from 1. With three users, 2 selects the second, while 0 or 4 falls
  // back to the first. Without users the link is null.
  const std::int32_t index = collectionData.currentUserIndex;
  p_CurrentUser = index >= 1 && index <= numberOfUsers() ? GetUser(index)
                                                         : (numberOfUsers() > 0 ? GetUser(1) : nullptr);
  // Keeps the rule that at least one settings record exists. It is added before the loop below, so
  // it gets its own FixUp like the others.
  if (p_SystemDataList.isEmpty()) CreateAndAddSystemData()->setCompanyName(QStringLiteral("Default company"));
  for (const auto& s : p_SystemDataList) s->FixUp();
}

void VeskSystemDataCollectionClass::StoreSaveData() {
  const VeskUserDataClass* user = currentUser();
  // Stores the position as FixUp reads it back through GetUser, with 0 for no user. Sorting or
  // removing users afterwards makes the index stale, so it has to be taken from the list order
  // that is saved.
  collectionData.currentUserIndex = user ? p_UserList.IndexOf(user) : 0;
}

void VeskSystemDataCollectionClass::RenumberComponents() {
  // Each list is numbered on its own from 1. Printers are not renumbered.
  int n = 0;
  for (const auto& b : p_ButtonPositionList) b->setNumber(++n);
  n = 0;
  for (const auto& s : p_SystemDataList) s->setNumber(++n);
  n = 0;
  for (const auto& u : p_UserList) u->setNumber(++n);
}

void VeskSystemDataCollectionClass::CreateLists() {
  VeskBaseModelClass::CreateLists();
  p_ButtonPositionList.Clear();
  p_SystemDataList.Clear();
  p_UserList.Clear();
  p_PrinterList.Clear();
  // The lists have just freed their objects, so both links would dangle. The application settings
  // object is kept and is replaced only when RestoreObject receives another.
  p_CurrentSystemData = nullptr;
  p_CurrentUser = nullptr;
}

void VeskSystemDataCollectionClass::SaveIt(VeskMemoryStream& stream) {
  VeskBaseModelClass::SaveIt(stream);
  // The record follows the base part, and RestoreIt must read both in the same order.
  WriteSaveRecord(stream, collectionData);
}

void VeskSystemDataCollectionClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  VeskBaseModelClass::RestoreIt(parent, stream);
  ReadSaveRecord(stream, collectionData, "VeskSystemDataCollectionClass");
}

void VeskSystemDataCollectionClass::SaveItObjects(VeskMemoryStream& stream) {
  // Items are written in list order, and RestoreObject appends them as they arrive, so positions
  // such as the current user index stay valid after reading.
  for (const auto& b : p_ButtonPositionList) b->SaveIt(stream);
  for (const auto& s : p_SystemDataList) s->SaveIt(stream);
  for (const auto& u : p_UserList) u->SaveIt(stream);
  for (const auto& p : p_PrinterList) p->SaveIt(stream);
  p_ApplicationSettings->SaveIt(stream);
  VeskBaseModelClass::SaveItObjects(stream);
}

void VeskSystemDataCollectionClass::RestoreObject(std::unique_ptr<VeskObjectClass> child) {
  // Takes ownership of the child. The IsA tests below choose the list and make the cast in the
  // helper valid. Application settings replace the present object instead of being added, and a
  // class not known here goes to the base class.
  if (!child) return;
  auto take = [&child]<class T>(VeskOwningList<T>& list) {
    list.Add(std::unique_ptr<T>(static_cast<T*>(child.release())));
  };
  if (child->IsA(VeskButtonPositionClass::StaticClassInfo()))
    take(p_ButtonPositionList);
  else if (child->IsA(VeskSystemDataClass::StaticClassInfo()))
    take(p_SystemDataList);
  else if (child->IsA(VeskUserDataClass::StaticClassInfo()))
    take(p_UserList);
  else if (child->IsA(VeskPrinterClass::StaticClassInfo()))
    take(p_PrinterList);
  else if (child->IsA(VeskApplicationSettingsClass::StaticClassInfo()))
    p_ApplicationSettings.reset(static_cast<VeskApplicationSettingsClass*>(child.release()));
  else
    VeskBaseModelClass::RestoreObject(std::move(child));
}

void VeskSystemDataCollectionClass::SaveXMLAttributes(VeskXMLAttributes& attributes) {
  VeskBaseModelClass::SaveXMLAttributes(attributes);
  // Only files written before this version go through the reader's
  // translations of older names.
  attributes.AddInteger(QStringLiteral("VersionNumber"), ModelVersionTable::Newest);
  VeskSystemDataCollectionSaveDataTypeFields().SaveAttributes(&collectionData, attributes);
}

namespace {
template <class T>
void SaveList(const VeskOwningList<T>& list, const char* caption, VeskXMLWriter& writer,
              VeskProgressClass* progress) {
  if (progress) {
    progress->setCaption(QString::fromLatin1(caption));
    progress->setMin(0);
    progress->setMax(list.count());
    progress->setPosition(0);
    progress->Update();
  }
  // The bar starts again at 0 for each list with that list's count as its maximum, so it shows
  // progress within one list and not over the whole file.
  int n = 0;
  for (const auto& item : list) {
    item->SaveToXML(writer);
    SetProgressPosition(progress, ++n);
  }
}
}  // namespace

void VeskSystemDataCollectionClass::SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) {
  SaveList(p_ButtonPositionList, "Saving button position data", writer, progress);
  SaveList(p_SystemDataList, "Saving system data", writer, progress);
  SaveList(p_UserList, "Saving user data", writer, progress);
  SaveList(p_PrinterList, "Saving printer data", writer, progress);
  p_ApplicationSettings->SaveToXML(writer);
  VeskBaseModelClass::SaveXMLObjects(writer, progress);
}

void VeskSystemDataCollectionClass::RestoreAttribute(const QString& name, const QString& value) {
  // The collection's own field table is tried first, and only a name it does not take is offered
  // to the base class.
  if (!VeskSystemDataCollectionSaveDataTypeFields().RestoreAttribute(&collectionData, name, value))
    VeskBaseModelClass::RestoreAttribute(name, value);
}

// ---- VeskSystemDataChangeClass ----

void VeskSystemDataChangeClass::DoBackUpNextTime() {
  // The stamp is in local time, so it must be compared with local times.
  setSavedDateTime(QDateTimeToDateTime(QDateTime::currentDateTime()));
}

void VeskSystemDataChangeClass::SaveIt(VeskMemoryStream& stream) {
  VeskBaseModelClass::SaveIt(stream);
  WriteSaveRecord(stream, changeData);
}

void VeskSystemDataChangeClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  VeskBaseModelClass::RestoreIt(parent, stream);
  ReadSaveRecord(stream, changeData, "VeskSystemDataChangeClass");
}

void VeskSystemDataChangeClass::SaveXMLAttributes(VeskXMLAttributes& attributes) {
  VeskBaseModelClass::SaveXMLAttributes(attributes);
  VeskSystemDataChangeSaveDataTypeFields().SaveAttributes(&changeData, attributes);
}

void VeskSystemDataChangeClass::RestoreAttribute(const QString& name, const QString& value) {
  if (!VeskSystemDataChangeSaveDataTypeFields().RestoreAttribute(&changeData, name, value))
    VeskBaseModelClass::RestoreAttribute(name, value);
}

// ---- loading ----

std::unique_ptr<VeskReadObjectClass> LoadSettingsFileReader(const QString& fileName, VeskProgressClass* progress) {
  // The settings reader brings files of older versions up to date.
  return LoadModelFile(fileName, &VeskMakeReader<VeskReadCommonModelClass>, nullptr, progress);
}

namespace {

// Moves an unreadable settings file out of the way, so that nothing saved
// later overwrites it: "<name>.damaged", then "<name>.damaged 1", ...
bool SetAsideDamagedFile(const QString& fileName) {
  const QString base = fileName + QStringLiteral(".damaged");
  QString target = base;
  for (int n = 1; QFileInfo::exists(target); ++n) target = base + u' ' + QString::number(n);
  // The rename does not overwrite an existing target and returns false on failure. The caller
  // needs that result to know whether the old name is free.
  return QFile::rename(fileName, target);
}

template <class T>
std::unique_ptr<T> TakeTop(VeskReadObjectClass& reader) {
  // The object is taken out of the reader, so it outlives it. If it is missing or of another
  // class, the result is null and the object is freed here.
  std::unique_ptr<VeskObjectClass> top = reader.TakeTopObject();
  if (!top || !top->IsA(T::StaticClassInfo())) return nullptr;
  return std::unique_ptr<T>(static_cast<T*>(top.release()));
}

}  // namespace

std::unique_ptr<VeskSystemDataCollectionClass> LoadSystemDataCollection(const QString& systemFolder,
                                                                        VeskProgressClass* progress) {
  // Stays empty while a file is being read and is used only when no collection could be loaded
  // from one.
  auto result = std::make_unique<VeskSystemDataCollectionClass>(nullptr);
  const QDir folder(systemFolder);
  QString fileName = folder.filePath(QString::fromUtf16(SystemDataFileName));
  // The older name is looked at only when the current one is missing, so with both present the
  // current file wins. Saving uses the current name in either case.
  if (!QFileInfo::exists(fileName)) fileName = folder.filePath(QString::fromUtf16(OlderSystemDataFileName));
  // Without a folder a settings file lying in the current one is not ours.
  const bool noFolder = systemFolder.trimmed().isEmpty();

  if (!noFolder && QFileInfo::exists(fileName)) {
    if (progress) progress->setCaption(QStringLiteral("Loading System model data"));
    try {
      std::unique_ptr<VeskReadObjectClass> reader = LoadSettingsFileReader(fileName, progress);
      if (reader) {
        if (auto read = TakeTop<VeskSystemDataCollectionClass>(*reader)) {
          read->FixUp();
          // Comes after FixUp, so that adjustments made while loading do not leave the collection
          // marked as modified.
          read->ReSetModified();
          return read;
        }
      }
    } catch (const EWrongVersionNumberException&) {
      // The newer program still needs its file: leave it untouched and let
      // the caller stop.
      ShowFileErrorMessage(fileName, fmk_SystemFileNewerVersion);
      throw;
    } catch (const EVeskException&) {
    }
    // A file that cannot be read is kept aside and the program starts with
    // the default company rather than not at all or over the old file.
    ShowFileErrorMessage(fileName, fmk_SystemFileCannotOpen);
    const bool keptAside = SetAsideDamagedFile(fileName);
    // The list is still empty here, so FixUp adds the default company's record.
    result->FixUp();
    // If the rename failed, the unreadable file is still in place. Nothing is written then, and
    // the default settings exist only in memory.
    if (keptAside && !IsFolderReadOnly(systemFolder)) result->SaveCollection(systemFolder, progress);
    return result;
  }

  // Reached when there is no settings file or no folder. Without a folder the source is a blank
  // record, so the conversion below runs the same way in both cases.
  std::unique_ptr<VeskSystemDataClass> old =
      noFolder ? std::make_unique<VeskSystemDataClass>(nullptr) : LoadOldSystemData(systemFolder, progress);
  VeskSystemDataClass* settings = result->CreateAndAddSystemData();
  settings->setCompanyName(QStringLiteral("Default company"));
  old->PastePropertiesTo(settings, true);
  old.reset();
  // The converted record is already in the list, so FixUp does not add a second default company.
  result->FixUp();
  if (!IsFolderReadOnly(systemFolder)) result->SaveCollection(systemFolder, progress);
  return result;
}

namespace {
std::unique_ptr<VeskSystemDataChangeClass> LoadChangeMarker(const QString& folder, const char16_t* name,
                                                            VeskProgressClass* progress) {
  const QString fileName = QDir(folder).filePath(QString::fromUtf16(name));
  std::unique_ptr<VeskSystemDataChangeClass> marker;
  if (QFileInfo::exists(fileName)) {
    try {
      if (std::unique_ptr<VeskReadObjectClass> reader = LoadSettingsFileReader(fileName, progress))
        marker = TakeTop<VeskSystemDataChangeClass>(*reader);
    } catch (const ESAXParseException&) {
      // A marker that does not parse only means a backup is due.
    } catch (const EVeskException&) {
      ShowFileErrorMessage(fileName, fmk_SystemFileCannotOpen);
      throw;
    }
  }
  // Covers a missing file, a reader that returned nothing, an object of another class and a file
  // that does not parse. The new marker has the field table's time of 0. Other program errors were
  // shown and passed on above, so they do not end up here.
  if (!marker) marker = std::make_unique<VeskSystemDataChangeClass>(nullptr);
  marker->FixUp();
  return marker;
}
}  // namespace

std::unique_ptr<VeskSystemDataChangeClass> LoadSystemDataChange(const QString& folder, VeskProgressClass* progress) {
  return LoadChangeMarker(folder, SystemDataChangeFileName, progress);
}

std::unique_ptr<VeskSystemDataChangeClass> LoadCommonDataChange(const QString& folder, VeskProgressClass* progress) {
  return LoadChangeMarker(folder, CommonDataChangeFileName, progress);
}
