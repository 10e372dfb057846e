/*
 * Holds one job: its plain fields in jobData, six name-and-address records, the client library and
 * revisions carried by older files. The constructor fills all records, and later code only swaps
 * one for another, so the record getters do not return null. A job file is read by handing each
 * restored child to RestoreObject, which puts it in the slot of its class; without such a file the
 * older ini file is tried. The client library comes from the database folder afterwards and
 * replaces whatever the job held, so numbering and fixing up are done last.
 */
#include "VeskJob.h"

#include <QFileInfo>
#include <QImage>

#include "VeskFileUtils.h"
#include "VeskJobFiles.h"
#include "VeskLegacyIniFile.h"
#include "VeskLibraryFile.h"
#include "VeskModel.h"
#include "VeskMessages.h"
#include "VeskProgress.h"
#include "VeskReadJobModel.h"
#include "VeskTextUtils.h"
#include "VeskXMLWriter.h"

VESK_CLASS_IMPL(VeskJobClass, VeskBaseModelClass)

VeskJobClass::VeskJobClass(VeskObjectClass* parent) : VeskBaseModelClass(parent) {
  // Set on the field directly and not through setCreationDate, so that creating a job does not
  // mark it as modified by way of SetDate.
  jobData.CreationDate.set(VeskToday());
  CreateRecords();
}

VeskJobClass::~VeskJobClass() = default;

// Other methods use these pointers without a null test, so each must be filled here before
// anything else runs. The library starts empty until a loaded one is set.
void VeskJobClass::CreateRecords() {
  p_Client = std::make_unique<VeskClientClass>(this);
  p_Architect = std::make_unique<VeskArchitectClass>(this);
  p_Geologist = std::make_unique<VeskGeologistClass>(this);
  p_Builder = std::make_unique<VeskBuilderClass>(this);
  p_BuildingSurveyor = std::make_unique<VeskBuildingSurveyorClass>(this);
  p_JobData = std::make_unique<VeskJobDataClass>(this);
  p_ClientCollection = std::make_unique<VeskClientCollectionClass>(this);
}

void VeskJobClass::CreateLists() {
  VeskBaseModelClass::CreateLists();
  p_OldRevisions.Clear();
}

// An equal value returns early, so writing back an unchanged date from an editor does not mark the
// job as modified. setDesignTime and setSavedDateTime bypass this and leave the mark alone.
void VeskJobClass::SetDate(VeskDateTimeField& field, TDateTime v) {
  if (field.get() == v) return;
  field.set(v);
  SetModified();
}

void VeskJobClass::SetFlag(bool& field, bool v) {
  if (field == v) return;
  field = v;
  SetModified();
}

// Null stands for an empty library, which keeps p_ClientCollection usable at all times. The former
// library is destroyed here, so pointers taken from clientCollection() or to its records must be
// fetched again.
void VeskJobClass::setClientCollection(std::unique_ptr<VeskClientCollectionClass> collection) {
  if (!collection) collection = std::make_unique<VeskClientCollectionClass>(this);
  collection->setParent(this);
  p_ClientCollection = std::move(collection);
}

// Chosen anew on each call, so switching AddressAsClients changes the address shown without
// copying or losing either one. The cast gives both branches the common base type.
const VeskClientDataClass* VeskJobClass::AddressRecord() const {
  return jobData.AddressAsClients ? static_cast<const VeskClientDataClass*>(p_Client.get()) : p_JobData.get();
}

// Commas inside the two address lines are removed because the comma separates the parts. Name
// "House 12", address "Unit 3, 5 High St", suburb "Kew" and post code "3101", the rest blank, give
// "House 12 at Unit 3 5 High St, Kew, 3101". A blank name gives an empty text even when there is
// an address.
QString VeskJobClass::jobStr() const {
  const QString jobName = name();
  if (jobName.trimmed().isEmpty()) return QString();
  auto noCommas = [](QString s) { return s.remove(QLatin1Char(',')); };
  QStringList parts;
  for (const QString& part :
       {noCommas(address()), noCommas(address2()), suburb(), state(), postCode()})
    if (!part.trimmed().isEmpty()) parts << part;
  if (parts.isEmpty()) return jobName;
  return jobName + QStringLiteral(" at ") + parts.join(QStringLiteral(", "));
}

// The older revisions stay in this job after the copy, so a second call for the same model would
// add them to it again.
void VeskJobClass::UpdateDataVer50(VeskObjectClass* model) {
  auto* jobModel = dynamic_cast<VeskModelClass*>(model);
  if (!jobModel) return;
  for (const auto& revision : p_OldRevisions) revision->PastePropertiesTo(jobModel->CreateAndAddRevision(), true);
}

// An empty path or a missing file answers false silently and leaves the image as it was; only a
// file that exists but cannot be decoded is reported.
bool VeskJobClass::LoadPhoto(QImage& image) const {
  const QString path = photoPath().trimmed();
  if (path.isEmpty()) return false;
  // Only a plain file is read: a device or pipe named in a job would block.
  if (!QFileInfo(path).isFile()) return false;
  // The job file names the photo, a restored one too: read as a raster
  // picture only, as an SVG one would open whatever it names.
  QString why;
  image = ReadRasterPicture(path, kRasterPictureAllocationLimitMb, &why);
  if (!image.isNull()) return true;
  // Only the last failing path is remembered. A different failing photo is told and takes its
  // place, after which the first one would be told again.
  if (p_PhotoFailureTold != path) {
    p_PhotoFailureTold = path;
    ShowErrorMessage(QStringLiteral("The picture \"%1\" cannot be read.\n%2").arg(path, why));
  }
  image = QImage();
  return false;
}

// Callers pass the name without its extension: "Job1" is written as "Job1.3VJB", and passing
// "Job1.3VJB" would double the ending.
void VeskJobClass::SaveToFile(const QString& fileName, VeskProgressClass* progress) {
  VeskBaseModelClass::SaveToFile(fileName + Extension(), progress);
}

void VeskJobClass::SaveCommonCollections(const QString& dataBaseFolder, VeskProgressClass* progress) {
  p_ClientCollection->SaveCollection(dataBaseFolder, progress);
}

// Replaces the library of the job and the one in the database folder with that of the source
// folder; records are not merged.
void VeskJobClass::UpdateCommonCollections(VeskObjectClass* /*parent*/, const QString& sourceDataBaseFolder,
                                           VeskSystemDataClass& settings, VeskProgressClass* progress) {
  // A folder without a client library (new or older form) would give an
  // empty one: the database folder's stays.
  const QString source = FolderWithSeparator(sourceDataBaseFolder);
  if (!QFileInfo(source + VeskClientCollectionClass::FileNameOf()).isFile() &&
      !QFileInfo(source + QStringLiteral("ZuviVeduvDataBase.dta")).isFile())
    return;
  // Auto-save is off so that the source folder is only read, even when it holds just the older
  // file. A failed load throws before the current library is touched, and nothing is saved.
  setClientCollection(LoadClientCollection(source, progress, false));
  SaveCommonCollections(settings.dataBaseSystemPath(), progress);
}

// The answer tells only whether the file was there: it is true after a read error too, which is
// shown to the user here and not passed on.
bool VeskJobClass::ReadOldJobFile(const QString& fileName) {
  if (!QFileInfo(fileName).isFile()) return false;
  try {
    const TLegacyIniFile ini(fileName);
    const QString section = QStringLiteral("ClientData");
    auto read = [&](const QString& key) { return ini.ReadString(section, key, QString()); };
    // A missing or blank entry takes the default, so TextToDateTime never gets an empty text.
    // Without "JobCreated" the job is dated today; without "JobDueDate" the date is 0.
    auto date = [&](const QString& key, TDateTime def) {
      const QString text = read(key).trimmed();
      return text.isEmpty() ? def : TextToDateTime(text);
    };
    setName(read(QStringLiteral("Job")));
    setRefNo(read(QStringLiteral("RefNo")));
    setBrief(read(QStringLiteral("Brief")));
    setBrief2(read(QStringLiteral("Brief2")));
    setStatus(ini.ReadString(section, QStringLiteral("JobStatus"), QStringLiteral("Not Started")));
    setInvoiceNumber(read(QStringLiteral("JobInvoiceNumber")));
    setProjectType(read(QStringLiteral("ProjectType")));
    setPhotoPath(read(QStringLiteral("JobPhotoPath")));
    setCreationDate(date(QStringLiteral("JobCreated"), VeskToday()));
    setCompletionDate(date(QStringLiteral("JobCompletionDate"), 0));
    setDueDate(date(QStringLiteral("JobDueDate"), 0));
    setDesignTime(date(QStringLiteral("DesignTime"), 0));
    setSavedDateTime(date(QStringLiteral("SavedDateTime"), 0));
    setAddressAsClients(ini.ReadBool(section, QStringLiteral("ClientJobSameAddress"), true));
    // Keys are built from prefix and field: "Builder" and "Suburb" read "BuilderSuburb". All
    // persons and the site share the one section, so only the prefix keeps them apart.
    auto person = [&](VeskClientDataClass* r, const QString& prefix, bool withName) {
      if (withName) r->setName(read(prefix + QStringLiteral("Name")));
      r->setAddress(read(prefix + QStringLiteral("Address")));
      r->setAddress2(read(prefix + QStringLiteral("Address2")));
      r->setSuburb(read(prefix + QStringLiteral("Suburb")));
      r->setState(read(prefix + QStringLiteral("State")));
      r->setPostCode(read(prefix + QStringLiteral("PostCode")));
      r->setAddressMap(read(prefix + QStringLiteral("AddressMap")));
      if (!withName) return;  // the site has an address only
      r->setPhone(read(prefix + QStringLiteral("Phone")));
      r->setFax(read(prefix + QStringLiteral("Fax")));
      r->setMobile(read(prefix + QStringLiteral("Mobile")));
      r->setEmailAddress(read(prefix + QStringLiteral("EmailAddress")));
      r->setCompanyName(read(prefix + QStringLiteral("CompanyName")));
    };
    person(p_Client.get(), QStringLiteral("Client"), true);
    person(p_JobData.get(), QStringLiteral("Job"), false);
    person(p_Builder.get(), QStringLiteral("Builder"), true);
    person(p_BuildingSurveyor.get(), QStringLiteral("BuildingSurveyor"), true);
    person(p_Geologist.get(), QStringLiteral("Geologist"), true);
    person(p_Architect.get(), QStringLiteral("Architect"), true);
  } catch (const std::exception&) {
    ShowErrorMessage(QStringLiteral("Error reading job ") + name() + QStringLiteral("."));
  }
  return true;
}

// Unlike the XML form, this one includes the client library, so a restored snapshot brings back
// the library as it was. RestoreObject recognises each child by class, not by position.
void VeskJobClass::SaveItObjects(VeskMemoryStream& stream) {
  p_Client->SaveIt(stream);
  p_Architect->SaveIt(stream);
  p_Geologist->SaveIt(stream);
  p_Builder->SaveIt(stream);
  p_BuildingSurveyor->SaveIt(stream);
  p_JobData->SaveIt(stream);
  p_ClientCollection->SaveIt(stream);
  VeskBaseModelClass::SaveItObjects(stream);
}

// jobData follows the base part, and RestoreIt must read in that same order; changing one without
// the other would read the wrong bytes.
void VeskJobClass::SaveIt(VeskMemoryStream& stream) {
  VeskBaseModelClass::SaveIt(stream);
  WriteSaveRecord(stream, jobData);
}

void VeskJobClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  VeskBaseModelClass::RestoreIt(parent, stream);
  ReadSaveRecord(stream, jobData, "VeskJobClass");
}

void VeskJobClass::SaveXMLAttributes(VeskXMLAttributes& attributes) {
  VeskBaseModelClass::SaveXMLAttributes(attributes);
  VeskJobSaveDataTypeFields().SaveAttributes(&jobData, attributes);
  attributes.AddInteger(QStringLiteral("VersionNumber"), ModelVersionTable::Newest);
}

// The client library is left out because it has a file of its own, shared by the jobs of the
// database folder and written by SaveCommonCollections. Older revisions are not written either.
void VeskJobClass::SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) {
  StartProgress(progress, QStringLiteral("Saving client data"), 0, 10);
  int position = 0;
  for (VeskClientDataClass* r : std::initializer_list<VeskClientDataClass*>{
           p_Client.get(), p_Architect.get(), p_Geologist.get(), p_Builder.get(), p_BuildingSurveyor.get(),
           p_JobData.get()}) {
    r->SaveToXML(writer);
    SetProgressPosition(progress, ++position);
  }
  VeskBaseModelClass::SaveXMLObjects(writer, progress);
}

// The job's own field table is asked first, and names it does not know go to the base class. A
// field added to the table is thus saved and restored without changes here.
void VeskJobClass::RestoreAttribute(const QString& name, const QString& value) {
  if (!VeskJobSaveDataTypeFields().RestoreAttribute(&jobData, name, value))
    VeskBaseModelClass::RestoreAttribute(name, value);
}

namespace {

template <class T>
bool Take(std::unique_ptr<VeskObjectClass>& child, std::unique_ptr<T>& slot, VeskObjectClass* owner) {
  // The class must match exactly: a derived class does not count, so a record cannot land in the
  // slot of its base. On false the child is left untouched for the next attempt.
  if (&child->ClassInfo() != &T::StaticClassInfo()) return false;
  child->setParent(owner);
  // The record made by the constructor is destroyed here, so pointers to it from before the
  // restore are no longer valid.
  slot.reset(static_cast<T*>(child.release()));
  return true;
}

}  // namespace

void VeskJobClass::RestoreObject(std::unique_ptr<VeskObjectClass> child) {
  if (!child) return;
  // The chain stops at the first match, which matters because a successful Take leaves child null
  // and the next one would dereference it.
  if (Take(child, p_Client, this) || Take(child, p_Architect, this) || Take(child, p_Geologist, this) ||
      Take(child, p_Builder, this) || Take(child, p_BuildingSurveyor, this) || Take(child, p_JobData, this) ||
      Take(child, p_ClientCollection, this))
    return;
  // Kept as generic objects until UpdateDataVer50 copies them into the job model. Children of any
  // other class are destroyed on return.
  if (child->ClassName() == QLatin1String("VeskRevisionClass")) {
    child->setParent(this);
    p_OldRevisions.Add(std::move(child));
  }
}

// The six records exist once each and need no number; only the older revisions and the library's
// lists are counted, from 1.
void VeskJobClass::RenumberComponents() {
  int n = 0;
  for (const auto& r : p_OldRevisions) r->setNumber(++n);
  p_ClientCollection->RenumberComponents();
}

void VeskJobClass::FixUp() {
  VeskBaseModelClass::FixUp();
  for (VeskObjectClass* r : std::initializer_list<VeskObjectClass*>{
           p_Client.get(), p_Architect.get(), p_Geologist.get(), p_Builder.get(), p_BuildingSurveyor.get(),
           p_JobData.get(), p_ClientCollection.get()})
    r->FixUp();
  for (const auto& r : p_OldRevisions) r->FixUp();
}

// The fields are copied by hand, so a field added to jobData needs a line here to be carried over.
// The client library, the older revisions, the zip and template flags and the user page count of
// the target stay as they are. copyName concerns the job's own name; the six records take theirs
// along in any case.
void VeskJobClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskBaseModelClass::PastePropertiesTo(target, copyName);
  auto* t = dynamic_cast<VeskJobClass*>(target);
  if (!t || t == this) return;
  t->setRefNo(refNo());
  t->setBrief(brief());
  t->setBrief2(brief2());
  t->setStatus(status());
  t->setInvoiceNumber(invoiceNumber());
  t->setProjectType(projectType());
  t->setPhotoPath(photoPath());
  t->setCreationDate(creationDate());
  t->setCompletionDate(completionDate());
  t->setDueDate(dueDate());
  t->jobData.DesignTime = jobData.DesignTime;
  t->jobData.SavedDateTime = jobData.SavedDateTime;
  t->setAddressAsClients(addressAsClients());
  p_Client->PastePropertiesTo(t->p_Client.get(), true);
  p_Architect->PastePropertiesTo(t->p_Architect.get(), true);
  p_Geologist->PastePropertiesTo(t->p_Geologist.get(), true);
  p_Builder->PastePropertiesTo(t->p_Builder.get(), true);
  p_BuildingSurveyor->PastePropertiesTo(t->p_BuildingSurveyor.get(), true);
  p_JobData->PastePropertiesTo(t->p_JobData.get(), true);
}

std::unique_ptr<VeskJobClass> LoadJobFile(const QString& dataBaseFolder, const QString& jobFolder,
                                          const QString& jobName, VeskSystemDataClass* /*settings*/,
                                          VeskProgressClass* progress) {
  auto job = std::make_unique<VeskJobClass>(nullptr);
  const QString base = JobFilePath(jobFolder, jobName);
  const QString fileName = base + VeskJobClass::Extension();
  if (QFileInfo::exists(fileName)) {
    StartProgress(progress, QStringLiteral("Loading Job data"), 0, 100);
    std::unique_ptr<VeskReadObjectClass> reader;
    try {
      // A version that is too new gets its own message before the failure passes on. Other
      // exceptions leave unchanged, and the new empty job is destroyed with them.
      reader = LoadModelFile(fileName, &VeskMakeReader<VeskReadJobModelClass>, nullptr, progress);
    } catch (const EWrongVersionNumberException&) {
      ShowFileErrorMessage(fileName, fmk_JobFileNewerVersion);
      throw;
    }
    // The job exists: an empty job in its place would be saved over it.
    if (!reader) throw EJobFileReadError(fileName, QStringLiteral("The file cannot be opened."));
    auto top = reader->TakeTopObject();
    if (!top || !top->IsA(VeskJobClass::StaticClassInfo()))
      throw EJobFileReadError(fileName, QStringLiteral("The file holds no job."));
    // Replaces the empty job made at the top, which is used only when there is no current job
    // file.
    job.reset(static_cast<VeskJobClass*>(top.release()));
    job->FixUp();
  } else {
    // The result is ignored on purpose of the flow: with no older file either, the job stays empty
    // and is returned that way.
    job->ReadOldJobFile(base + QStringLiteral(".VJB"));
  }
  // Must come after the job is settled, since replacing the job would drop the library with it.
  // The database folder's library wins over any the file brought along.
  job->setClientCollection(LoadClientCollection(dataBaseFolder, progress, true));
  job->clientCollection()->FixUp();
  job->RenumberComponents();
  // The library was already fixed up while loading and once more above, and this call reaches it a
  // third time, so FixUp has to bear repetition. The last run sees the library in its final place
  // under the job.
  job->FixUp();
  return job;
}

// The new job is not written here, but with auto-save on, loading the library may create its file
// in the database folder. No renumbering follows, as the loader has numbered the library and a new
// job has no older revisions.
std::unique_ptr<VeskJobClass> CreateVeskJob(VeskObjectClass* parent, VeskProgressClass* progress,
                                            const QString& jobName, const QString& jobFolder,
                                            const QString& dataBaseFolder) {
  auto job = std::make_unique<VeskJobClass>(parent);
  job->SetDataPaths(dataBaseFolder, jobFolder, jobName);
  job->setClientCollection(LoadClientCollection(dataBaseFolder, progress, true));
  return job;
}
