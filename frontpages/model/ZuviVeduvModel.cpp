/*
 * Keeps a job's front-page choices as saved names and turns them into pointers to library items.
 * Owning lists hold the saved entries, which are what gets stored; reference lists point at the
 * library codes, notes and pages of those names and can be rebuilt at any time. Once the entries
 * and the library are both in place, or either is replaced, FixUp must run to link them. In the
 * other direction, a library item whose include flag has changed is passed to an UpdateSave
 * method, which brings the saved entry and the link into step. The variable tree is filled
 * separately from the model, the settings and the job.
 */
#include "ZuviVeduvModel.h"

#include <QDate>
#include <cmath>

#include "VeskNamedLists.h"
#include "VeskFileUtils.h"
#include "VeskJob.h"
#include "VeskProgress.h"
#include "VeskSystemData.h"
#include "VeskTextUtils.h"
#include "VeskXMLWriter.h"
#include "ZuviVeduvObjectLists.h"
#include "ZuviVeduvCommonDataCollection.h"
#include "ZuviVeduvNote.h"
#include "ZuviVeduvTemplate.h"

VESK_CLASS_IMPL(ZuviVeduvModelClass, VeskCommonModelClass)

namespace {
// Names of the variables directly under the root. CompType has to stay first: CreateLists gives
// the entry in slot 0 an extra text of its own.
const char* const kFirstLevel[] = {"CompType",  "CertifiedBy",    "CertificationDate", "TotalNumberOfPages",
                                   "PDFPrinterName", "ReferenceNumber", "PrintDate", "PageNumber",
                                   "Client",    "Architect",      "Builder",           "BuildingSurveyor",
                                   "Geologist", "User",           "Job",               "Brief",
                                   "Brief2",    "CurrentDate",    "Project Type"};

template <class T>
T* SavedByName(const VeskOwningList<T>& list, const QString& name) {
  return VeskFindByName(list, name);
}

// Reads the selected flag, which Link and UpdateSaved set to true and FixUp first sets to false.
// The answer is therefore only as fresh as the last FixUp; with no library attached it is the
// whole list.
template <class T>
QStringList Unlinked(const VeskOwningList<T>& list) {
  QStringList names;
  for (const auto& item : list)
    if (!item->selected()) names << item->name();
  return names;
}

// Appends fresh copies owned by the target list and parented to the target model; entries already
// in that list stay. The true argument copies the name as well, and without it the copies could
// not be linked to a library item.
template <class T>
void CopyList(const VeskOwningList<T>& from, VeskOwningList<T>& to, VeskObjectClass* parent) {
  for (const auto& item : from) item->PastePropertiesTo(to.Add(std::make_unique<T>(parent)), true);
}

// Links the saved names to the library items of those names: each found
// item is included and listed once; names the library lacks stay saved but
// unselected, which marks them missing.
template <class Saved, class Item, class Find, class Include>
void Link(VeskOwningList<Saved>& saved, VeskReferenceList<Item>& linked, Find find, Include include) {
  for (const auto& s : saved) {
    Item* item = find(s->name());
    // Skipping here leaves the entry in the saved list with the selected flag FixUp set to false.
    if (!item) continue;
    include(item);
    s->setSelected(true);
    // IndexOf gives 0 for an item that is not in the list, so two saved entries with the same name
    // produce a single link.
    if (linked.IndexOf(item) == 0) linked.Add(item);
  }
}

// Brings the saved entry and the link of one library item into line with its include flag. For a
// note N1 that is included but not saved, an entry N1 is created, selected and linked; a second
// call finds that entry and the link, and adds nothing. With included false, both the entry and
// the link go.
template <class Saved, class Item>
void UpdateSaved(VeskOwningList<Saved>& saved, VeskReferenceList<Item>& linked, Item* item, bool included,
                 VeskObjectClass* model) {
  Saved* entry = SavedByName(saved, item->name());
  if (included) {
    if (!entry) entry = saved.Add(std::make_unique<Saved>(model));
    entry->setName(item->name());
    entry->setSelected(true);
    if (linked.IndexOf(item) == 0) linked.Add(item);
  } else {
    // The entry may be absent, as when an item that was never chosen is switched off. The library
    // item itself stays in the library; only the reference to it is dropped.
    if (entry) saved.Remove(entry);
    linked.Remove(item);
  }
  // Reached on both branches, so the model is marked modified even when the lists were already
  // right.
  model->SetModified();
}
}  // namespace

QString FrontDateText(TDateTime date) {
  // Written as a negated comparison so that NaN, which compares false with everything, is caught
  // too; isfinite then catches infinity. A date of 0 or -1 also gives Unknown.
  if (!(date > 0) || !std::isfinite(date)) return QStringLiteral("Unknown");
  const QString text = DateToText(date);
  return text.isEmpty() ? QStringLiteral("Unknown") : text;
}

// CreateLists is virtual, but during construction the call resolves to this class's version. The
// date is written straight into the record, so a new model starts with today's date without going
// through SetModified.
ZuviVeduvModelClass::ZuviVeduvModelClass(VeskObjectClass* parent) : VeskCommonModelClass(parent) {
  CreateLists();
  frontData.CertificationDate = VeskToday();
  SetModelName(QStringLiteral("Front"));
}

// The reference lists and the data sources, which were built with a pointer to this model, are
// emptied while the saved lists and the rest of the model still exist.
ZuviVeduvModelClass::~ZuviVeduvModelClass() {
  p_Codes.Clear();
  p_Notes.Clear();
  p_Pages.Clear();
  p_DataSources.clear();
}

// Brings the lists and the variable tree to their starting state, and can be called again on a
// used model. The fields in frontData are left as they are. A new root replaces the old one, so a
// pointer obtained from rootVariable before the call must not be kept.
void ZuviVeduvModelClass::CreateLists() {
  VeskCommonModelClass::CreateLists();
  p_Codes.Clear();
  p_Notes.Clear();
  p_Pages.Clear();
  p_DataSources.clear();
  p_RootVariable = std::make_unique<ZuviVeduvPageVariableClass>(QStringLiteral("FrontPageData"));
  // The test compares pointers, not text, so it is true for the first array slot alone.
  for (const char* name : kFirstLevel)
    p_RootVariable->CreateChild(QString::fromLatin1(name), QString(),
                                name == kFirstLevel[0] ? QStringLiteral("Type of Computations") : QString());
  p_SaveCodes.Clear();
  p_SaveNotes.Clear();
  p_SavePages.Clear();
  p_DocumentsCert.Clear();
  p_DocumentsUsed.Clear();
  // The flag is turned off while the data sources are built with this model as their parent, then
  // put back to its earlier value rather than simply to true, so a caller that had already turned
  // it off keeps it off.
  const bool was = modifySelf();
  setModifySelf(false);
  // The order of these four fixes the numbers GetDataSource takes: 1 is codes, 2 documents to
  // certify, 3 documents used and 4 notes.
  p_DataSources.push_back(std::make_unique<ZuviVeduvListOfCodes>(this));
  p_DataSources.push_back(std::make_unique<ZuviVeduvListOfDocumentsToCertify>(this));
  p_DataSources.push_back(std::make_unique<ZuviVeduvListOfDocumentsUsed>(this));
  p_DataSources.push_back(std::make_unique<ZuviVeduvListOfNotes>(this));
  setModifySelf(was);
}

// Differences up to 0.000001 count as no change, so rounding noise does not mark the model
// modified: going from 45000 to 45000.0000005 is ignored, while 45001 is stored.
void ZuviVeduvModelClass::setCertificationDate(TDateTime v) {
  if (std::abs(v - frontData.CertificationDate) <= 1e-6) return;
  frontData.CertificationDate = v;
  SetModified();
}

// The base class is named explicitly because the override of commonDataCollection in this class
// calls library; an unqualified call would recurse without end. The result is null when no library
// is attached or it is of another class, and callers test for that.
ZuviVeduvCommonDataCollectionClass* ZuviVeduvModelClass::library() const {
  return dynamic_cast<ZuviVeduvCommonDataCollectionClass*>(VeskCommonModelClass::commonDataCollection());
}
ZuviVeduvPageCollectionClass* ZuviVeduvModelClass::commonDataCollection() const { return library(); }

// Generates the add and remove methods of one saved list. Add returns a plain pointer to an item
// the list goes on owning, so the caller must not delete it. Remove marks the model modified only
// if the item was in the list. Neither touches the links to the library; FixUp does that.
#define ZUVI_SAVED_LIST(Kind, Type, list)                                               \
  Type* ZuviVeduvModelClass::CreateAndAdd##Kind() {                                     \
    Type* item = list.Add(std::make_unique<Type>(this));                                \
    SetModified();                                                                      \
    return item;                                                                        \
  }                                                                                     \
  void ZuviVeduvModelClass::Remove##Kind(Type* item) {                                  \
    if (list.Remove(item)) SetModified();                                               \
  }
ZUVI_SAVED_LIST(SaveCode, ZuviVeduvSaveCodeClass, p_SaveCodes)
ZUVI_SAVED_LIST(SaveNote, ZuviVeduvSaveNoteClass, p_SaveNotes)
ZUVI_SAVED_LIST(SaveSTDForm, ZuviVeduvSavePageClass, p_SavePages)
ZUVI_SAVED_LIST(DocumentCert, ZuviVeduvDocumentCertClass, p_DocumentsCert)
ZUVI_SAVED_LIST(DocumentUsed, ZuviVeduvDocumentUsedClass, p_DocumentsUsed)
#undef ZUVI_SAVED_LIST

template <class T>
void ZuviVeduvModelClass::SaveUndoList(const VeskOwningList<T>& list, VeskMemoryStream& stream) {
  for (const auto& item : list) item->SaveIt(stream);
  stream.WriteInt32(0);
}

// Replaces the whole list with the items in the stream. An item TakeIntoFrontList refuses still
// belongs to the lambda's parameter and is destroyed with it.
template <class T>
void ZuviVeduvModelClass::RestoreUndoList(VeskOwningList<T>& list, VeskMemoryStream& stream) {
  list.Clear();
  // A stream of another list gives nothing rather than items in the wrong place.
  ReadStream(stream, [this, &list](std::unique_ptr<VeskObjectClass> item) { TakeIntoFrontList(item, list, this); });
  // The new entries have not been matched against the library yet, and the links may still include
  // items of the list just cleared.
  FixUp();
}

// Generates the named undo methods of one list. Save and restore must be given the same list,
// because restoring drops items of another class.
#define ZUVI_UNDO_PAIR(Kind, list)                                                                          \
  void ZuviVeduvModelClass::SaveItUndoRedo##Kind(VeskMemoryStream& stream) { SaveUndoList(list, stream); } \
  void ZuviVeduvModelClass::RestoreItUndoRedo##Kind(VeskMemoryStream& stream) { RestoreUndoList(list, stream); }
ZUVI_UNDO_PAIR(SaveCode, p_SaveCodes)
ZUVI_UNDO_PAIR(SaveNote, p_SaveNotes)
ZUVI_UNDO_PAIR(SaveSTDForm, p_SavePages)
ZUVI_UNDO_PAIR(DocumentCert, p_DocumentsCert)
ZUVI_UNDO_PAIR(DocumentUsed, p_DocumentsUsed)
#undef ZUVI_UNDO_PAIR

ZuviVeduvSaveCodeClass* ZuviVeduvModelClass::GetSaveCodeByName(const QString& name) const {
  return SavedByName(p_SaveCodes, name);
}
ZuviVeduvSaveNoteClass* ZuviVeduvModelClass::GetSaveNoteByName(const QString& name) const {
  return SavedByName(p_SaveNotes, name);
}
ZuviVeduvSavePageClass* ZuviVeduvModelClass::GetSaveSTDFormByName(const QString& name) const {
  return SavedByName(p_SavePages, name);
}
QStringList ZuviVeduvModelClass::MissingCodeNames() const { return Unlinked(p_SaveCodes); }
QStringList ZuviVeduvModelClass::MissingNoteNames() const { return Unlinked(p_SaveNotes); }
QStringList ZuviVeduvModelClass::MissingSTDFormNames() const { return Unlinked(p_SavePages); }

// Numbers run from 1: with four sources, 1 to 4 are valid and map to slots 0 to 3, while 0 and 5
// give null. Update runs at each call, so a source shows the model as it was when last asked for
// and should be fetched again after a change.
ZuviVeduvDataSource* ZuviVeduvModelClass::GetDataSource(int i) const {
  if (i < 1 || i > int(p_DataSources.size())) return nullptr;
  ZuviVeduvDataSource* source = p_DataSources[size_t(i - 1)].get();
  source->Update();
  return source;
}

// Goes through GetDataSource rather than the vector itself, so the sources are refreshed on the
// way. The pointers stay owned by this model and end with the next CreateLists.
QList<ZuviVeduvPageTableDataSourceClass*> ZuviVeduvModelClass::dataSources() const {
  QList<ZuviVeduvPageTableDataSourceClass*> list;
  for (int i = 1; i <= numberOfDataSources(); ++i) list << GetDataSource(i);
  return list;
}

// The item's own include flag decides between adding and removing, so it has to be set before this
// call. Null is ignored. The note and page versions work the same way.
void ZuviVeduvModelClass::UpdateSaveCode(ZuviVeduvCodeClass* code) {
  if (code) UpdateSaved(p_SaveCodes, p_Codes, code, code->include(), this);
}
void ZuviVeduvModelClass::UpdateSaveNote(ZuviVeduvNoteClass* note) {
  if (note) UpdateSaved(p_SaveNotes, p_Notes, note, note->include(), this);
}
void ZuviVeduvModelClass::UpdateSaveSTDForm(ZuviVeduvPageClass* page) {
  if (page) UpdateSaved(p_SavePages, p_Pages, page, page->include(), this);
}

// Rebuilds the links from the saved names and can be repeated freely. Example: with saved notes A,
// B and A and a library holding A and C, note A is included and linked once, both A entries become
// selected, C is not included, and MissingNoteNames returns B.
void ZuviVeduvModelClass::FixUp() {
  VeskCommonModelClass::FixUp();
  p_Codes.Clear();
  p_Notes.Clear();
  p_Pages.Clear();
  // Flags are cleared before linking, so an entry whose item has since left the library does not
  // go on counting as found.
  for (const auto& s : p_SaveCodes) s->setSelected(false);
  for (const auto& s : p_SaveNotes) s->setSelected(false);
  for (const auto& s : p_SavePages) s->setSelected(false);
  ZuviVeduvCommonDataCollectionClass* lib = library();
  if (lib) {
    // Include flags belong to this job's choices and are not edits of the library, so its modify
    // flag is off while they are rewritten.
    const bool was = lib->modifySelf();
    lib->setModifySelf(false);
    // The flags of the whole library are reset first; otherwise items chosen earlier, but no
    // longer saved, would stay included.
    for (int i = 1; i <= lib->numberOfCodes(); ++i) lib->GetCode(i)->codeData.Include = false;
    for (int i = 1; i <= lib->numberOfFrontNotes(); ++i) lib->GetFrontNote(i)->setInclude(false);
    for (int i = 1; i <= lib->numberOfPages(); ++i) lib->GetPage(i)->setInclude(false);
    Link(p_SaveCodes, p_Codes, [lib](const QString& n) { return lib->GetCodeByName(n); },
         [](ZuviVeduvCodeClass* c) { c->codeData.Include = true; });
    Link(p_SaveNotes, p_Notes, [lib](const QString& n) { return lib->GetFrontNoteByName(n); },
         [](ZuviVeduvNoteClass* c) { c->setInclude(true); });
    Link(p_SavePages, p_Pages, [lib](const QString& n) { return lib->GetPageByName(n); },
         [](ZuviVeduvPageClass* c) { c->setInclude(true); });
    // Runs after the include flags have their final values and while the modify flag is still off.
    lib->FixUp();
    lib->setModifySelf(was);
  }
  // Names the library lacks are kept (unselected): a job opened against
  // another or an unreadable library must not lose them at its next save.
  if (lib)
    for (int i = 1; i <= lib->numberOfPages(); ++i) lib->GetPage(i)->FixUp();
}

// Writes the current choices into a template, emptying it first. Names without a library item are
// copied too, since the saved lists are read and not the links. The certification date is not
// passed on.
void ZuviVeduvModelClass::UpdateTemplateData(ZuviVeduvTemplateClass* item) const {
  if (!item) return;
  item->ClearData();
  for (const auto& s : p_SaveCodes) s->PastePropertiesTo(item->CreateAndAddCode(), true);
  for (const auto& s : p_SaveNotes) s->PastePropertiesTo(item->CreateAndAddNote(), true);
  for (const auto& s : p_SavePages) s->PastePropertiesTo(item->CreateAndAddPage(), true);
  for (const auto& d : p_DocumentsCert) d->PastePropertiesTo(item->CreateAndAddDocumentCert(), true);
  for (const auto& d : p_DocumentsUsed) d->PastePropertiesTo(item->CreateAndAddDocumentUsed(), true);
  item->setComputationType(computationType());
  item->setCertifiedBy(certifiedBy());
}

// Replaces the current choices with those of the template. Codes, notes and pages are taken only
// if the library has an item of that name, which differs from FixUp, where unmatched names are
// kept. Documents do not depend on the library and are copied as they are. The certification date
// keeps its value.
void ZuviVeduvModelClass::UpdateFromTemplateData(ZuviVeduvTemplateClass* item) {
  if (!item) return;
  // The links go first, then the entries they were made from; both are rebuilt below.
  p_Codes.Clear();
  p_Notes.Clear();
  p_Pages.Clear();
  p_SaveCodes.Clear();
  p_SaveNotes.Clear();
  p_SavePages.Clear();
  p_DocumentsCert.Clear();
  p_DocumentsUsed.Clear();
  if (ZuviVeduvCommonDataCollectionClass* lib = library()) {
    const bool was = lib->modifySelf();
    lib->setModifySelf(false);
    for (int i = 1; i <= lib->numberOfCodes(); ++i) lib->GetCode(i)->codeData.Include = false;
    for (int i = 1; i <= item->numberOfCodes(); ++i)
      if (ZuviVeduvCodeClass* c = lib->GetCodeByName(item->GetCode(i)->name())) {
        c->codeData.Include = true;
        item->GetCode(i)->PastePropertiesTo(p_SaveCodes.Add(std::make_unique<ZuviVeduvSaveCodeClass>(this)), true);
        // Linking happens in the same pass, so the reference lists are filled without a call to
        // FixUp. A name that occurs twice in the template gives two saved entries but one link.
        if (p_Codes.IndexOf(c) == 0) p_Codes.Add(c);
      }
    for (int i = 1; i <= lib->numberOfFrontNotes(); ++i) lib->GetFrontNote(i)->setInclude(false);
    for (int i = 1; i <= item->numberOfNotes(); ++i)
      if (ZuviVeduvNoteClass* n = lib->GetFrontNoteByName(item->GetNote(i)->name())) {
        n->setInclude(true);
        item->GetNote(i)->PastePropertiesTo(p_SaveNotes.Add(std::make_unique<ZuviVeduvSaveNoteClass>(this)), true);
        if (p_Notes.IndexOf(n) == 0) p_Notes.Add(n);
      }
    for (int i = 1; i <= lib->numberOfPages(); ++i) lib->GetPage(i)->setInclude(false);
    for (int i = 1; i <= item->numberOfPages(); ++i)
      if (ZuviVeduvPageClass* p = lib->GetPageByName(item->GetPage(i)->name())) {
        p->setInclude(true);
        item->GetPage(i)->PastePropertiesTo(p_SavePages.Add(std::make_unique<ZuviVeduvSavePageClass>(this)), true);
        if (p_Pages.IndexOf(p) == 0) p_Pages.Add(p);
      }
    lib->setModifySelf(was);
  }
  for (int i = 1; i <= item->numberOfDocumentsCert(); ++i)
    item->GetDocumentCert(i)->PastePropertiesTo(CreateAndAddDocumentCert(), true);
  for (int i = 1; i <= item->numberOfDocumentsUsed(); ++i)
    item->GetDocumentUsed(i)->PastePropertiesTo(CreateAndAddDocumentUsed(), true);
  setComputationType(item->computationType());
  setCertifiedBy(item->certifiedBy());
}

// Writes the values that front pages look up by dotted path. A null settings or job is allowed:
// the texts that depend on it are set to empty and its dates to Unknown, so nothing from a
// previously shown job remains.
void ZuviVeduvModelClass::UpdateRootVarData(VeskSystemDataClass* settings, VeskJobClass* job) {
  ZuviVeduvPageVariableClass& root = *p_RootVariable;
  auto set = [&root](const QString& path, const QString& value) { root.SetValue(path, value, true); };
  // Fills the twelve address fields of one role. For the role Client the paths are Client.Name,
  // Client.Company name and so on; a null contact blanks all twelve rather than leaving the old
  // ones.
  auto address = [&set](const QString& role, const VeskClientDataClass* c) {
    const QString n = role + u'.';
    set(n + QStringLiteral("Name"), c ? c->name() : QString());
    set(n + QStringLiteral("Company name"), c ? c->companyName() : QString());
    set(n + QStringLiteral("Address1"), c ? c->address() : QString());
    set(n + QStringLiteral("Address2"), c ? c->address2() : QString());
    set(n + QStringLiteral("Town"), c ? c->suburb() : QString());
    set(n + QStringLiteral("State"), c ? c->state() : QString());
    set(n + QStringLiteral("Postcode"), c ? c->postCode() : QString());
    set(n + QStringLiteral("Map"), c ? c->addressMap() : QString());
    set(n + QStringLiteral("Phone"), c ? c->phone() : QString());
    set(n + QStringLiteral("Fax"), c ? c->fax() : QString());
    set(n + QStringLiteral("Mobile"), c ? c->mobile() : QString());
    set(n + QStringLiteral("Email"), c ? c->emailAddress() : QString());
  };
  set(QStringLiteral("CompType"), computationType());
  set(QStringLiteral("CertifiedBy.Name"), certifiedBy());
  set(QStringLiteral("CertifiedBy.RegistrationNumber"), settings ? settings->FindUserRegNumber(certifiedBy()) : QString());
  set(QStringLiteral("CertifiedBy.Qualifications"),
      settings ? settings->FindUserQualification(certifiedBy()) : QString());
  set(QStringLiteral("CertificationDate"), FrontDateText(certificationDate()));
  set(QStringLiteral("TotalNumberOfPages"), settings ? QString::number(settings->actualTotalPageCount()) : QString());
  set(QStringLiteral("ReferenceNumber"), job ? job->refNo() : QString());
  set(QStringLiteral("PrintDate"), settings ? FrontDateText(settings->systemData.PrintDateTime.get()) : QString());
  set(QStringLiteral("PageNumber"), settings ? settings->pageString() : QString());
  address(QStringLiteral("Client"), job ? job->client() : nullptr);
  address(QStringLiteral("Architect"), job ? job->architect() : nullptr);
  address(QStringLiteral("Builder"), job ? job->builder() : nullptr);
  address(QStringLiteral("BuildingSurveyor"), job ? job->buildingSurveyor() : nullptr);
  address(QStringLiteral("Geologist"), job ? job->geologist() : nullptr);
  // The user's details are set one by one instead of through the address helper because they
  // include two more fields, and one of these, the subheading, comes from the settings and not
  // from the company data.
  const VeskClientDataClass* user = settings ? settings->companyData() : nullptr;
  set(QStringLiteral("User.Name"), user ? user->name() : QString());
  set(QStringLiteral("User.Company name"), user ? user->companyName() : QString());
  set(QStringLiteral("User.ACN"), user ? user->companyNumber() : QString());
  set(QStringLiteral("User.SubHeading"), settings ? settings->subHeading() : QString());
  set(QStringLiteral("User.Address1"), user ? user->address() : QString());
  set(QStringLiteral("User.Address2"), user ? user->address2() : QString());
  set(QStringLiteral("User.Town"), user ? user->suburb() : QString());
  set(QStringLiteral("User.State"), user ? user->state() : QString());
  set(QStringLiteral("User.Postcode"), user ? user->postCode() : QString());
  set(QStringLiteral("User.Map"), user ? user->addressMap() : QString());
  set(QStringLiteral("User.Phone"), user ? user->phone() : QString());
  set(QStringLiteral("User.Fax"), user ? user->fax() : QString());
  set(QStringLiteral("User.Mobile"), user ? user->mobile() : QString());
  set(QStringLiteral("User.Email"), user ? user->emailAddress() : QString());
  set(QStringLiteral("Job.Name"), job ? job->name() : QString());
  set(QStringLiteral("Job.Address1"), job ? job->address() : QString());
  set(QStringLiteral("Job.Address2"), job ? job->address2() : QString());
  set(QStringLiteral("Job.Town"), job ? job->suburb() : QString());
  set(QStringLiteral("Job.State"), job ? job->state() : QString());
  set(QStringLiteral("Job.Postcode"), job ? job->postCode() : QString());
  set(QStringLiteral("Job.Map"), job ? job->addressMap() : QString());
  set(QStringLiteral("Job.Job Status"), job ? job->status() : QString());
  set(QStringLiteral("Job.Invoice Number"), job ? job->invoiceNumber() : QString());
  set(QStringLiteral("Job.Date Created"), FrontDateText(job ? job->creationDate() : 0));
  set(QStringLiteral("Job.Completion Date"), FrontDateText(job ? job->completionDate() : 0));
  set(QStringLiteral("Job.Due Date"), FrontDateText(job ? job->dueDate() : 0));
  set(QStringLiteral("Brief"), job ? job->brief() : QString());
  set(QStringLiteral("Brief2"), job ? job->brief2() : QString());
  set(QStringLiteral("CurrentDate"), FrontDateText(VeskToday()));
  set(QStringLiteral("Project Type"), job ? job->projectType() : QString());
}

// Refreshes just the two page-count values, without rebuilding the rest. UpdateRootVarData sets
// the same two paths, so a change in how they are made belongs in both methods.
void ZuviVeduvModelClass::UpdateRootVarPrintData(VeskSystemDataClass* settings, VeskJobClass* /*job*/) {
  if (!settings) return;
  p_RootVariable->SetValue(QStringLiteral("TotalNumberOfPages"), QString::number(settings->actualTotalPageCount()), true);
  p_RootVariable->SetValue(QStringLiteral("PageNumber"), settings->pageString(), true);
}

QString ZuviVeduvModelClass::GetCommonDataFileName() const { return FrontLibraryFileName(); }

// Attaches the library for a database folder; a blank folder gives a newly made collection instead
// of a loaded one. The link lists are not rebuilt here and still refer to the previous library, so
// FixUp has to run before they are read.
void ZuviVeduvModelClass::LoadCommonCollections(VeskObjectClass* parent, const QString& databaseFolder, bool autoSave,
                                                VeskSystemDataClass* settings, VeskProgressClass* progress) {
  VeskCommonModelClass::LoadCommonCollections(parent, databaseFolder, autoSave, settings, progress);
  setCommonDataCollection(nullptr);
  std::unique_ptr<ZuviVeduvCommonDataCollectionClass> lib =
      databaseFolder.trimmed().isEmpty()
          ? std::make_unique<ZuviVeduvCommonDataCollectionClass>(this)
          : LoadFrontCommonData(this, FolderWithSeparator(databaseFolder), progress, settings, autoSave);
  lib->FixUp();
  lib->setModifyParent(false);
  setCommonDataCollection(std::move(lib));
}

// Finishes a load by linking the saved names. The modify flag is off meanwhile and then restored,
// so this work does not count as an edit of the job.
void ZuviVeduvModelClass::FixUpAfterLoading(const QString& databaseFolder, VeskProgressClass* progress, bool autoSave,
                                            VeskSystemDataClass* settings) {
  VeskCommonModelClass::FixUpAfterLoading(databaseFolder, progress, autoSave, settings);
  const bool was = modifySelf();
  setModifySelf(false);
  StartProgress(progress, QStringLiteral("FixUp Front model data"), 0, 100);
  RenumberComponents();
  FixUp();
  setModifySelf(was);
}

void ZuviVeduvModelClass::RefreshCommonDataCollection(VeskSystemDataClass* settings) {
  VeskCommonModelClass::RefreshCommonDataCollection(settings);
  // The refresh may have changed which items exist, so the names are matched again.
  FixUp();
}

void ZuviVeduvModelClass::UpdateCurrentPrintingProperties() {
  VeskCommonModelClass::UpdateCurrentPrintingProperties();
  ZuviVeduvCommonDataCollectionClass* lib = library();
  if (!lib) return;
  // Looks pages up by saved name instead of using the links, so the result does not depend on an
  // earlier FixUp. Names without a page are skipped, and the flag is only ever turned on here.
  for (const auto& s : p_SavePages)
    if (ZuviVeduvPageClass* page = lib->GetPageByName(s->name())) page->setCurrPrintToComps(true);
}

void ZuviVeduvModelClass::ClearImages() {
  VeskCommonModelClass::ClearImages();
  // Covers all the library's pages, not just those this job uses; FixUpImages goes over the same
  // set.
  if (ZuviVeduvCommonDataCollectionClass* lib = library())
    for (int i = 1; i <= lib->numberOfPages(); ++i) lib->GetPage(i)->ClearImages();
}

void ZuviVeduvModelClass::FixUpImages() {
  VeskCommonModelClass::FixUpImages();
  if (ZuviVeduvCommonDataCollectionClass* lib = library())
    for (int i = 1; i <= lib->numberOfPages(); ++i) lib->GetPage(i)->FixUpImages();
}

// No count or marker separates the lists. RestoreObject assigns a child by its class and not by
// its position, so the five lists can follow one another directly.
void ZuviVeduvModelClass::SaveItObjects(VeskMemoryStream& stream) {
  for (const auto& i : p_SaveCodes) i->SaveIt(stream);
  for (const auto& i : p_SaveNotes) i->SaveIt(stream);
  for (const auto& i : p_SavePages) i->SaveIt(stream);
  for (const auto& i : p_DocumentsCert) i->SaveIt(stream);
  for (const auto& i : p_DocumentsUsed) i->SaveIt(stream);
  VeskCommonModelClass::SaveItObjects(stream);
}

void ZuviVeduvModelClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  VeskCommonModelClass::RestoreIt(parent, stream);
  // The base part comes first here and in SaveIt; the two must keep the same order for the record
  // to be read from the right place.
  ReadSaveRecord(stream, frontData, "ZuviVeduvModelClass");
}

void ZuviVeduvModelClass::SaveIt(VeskMemoryStream& stream) {
  VeskCommonModelClass::SaveIt(stream);
  WriteSaveRecord(stream, frontData);
}

void ZuviVeduvModelClass::SaveXMLAttributes(VeskXMLAttributes& attributes) {
  VeskCommonModelClass::SaveXMLAttributes(attributes);
  attributes.AddTextIfNot(QStringLiteral("ComputationType"), computationType(), QString());
  attributes.AddTextIfNot(QStringLiteral("CertifiedBy"), certifiedBy(), QString());
  // Certified pages must reprint the certification date, not the day the
  // job is opened again; older readers pass an unknown attribute on.
  if (frontData.CertificationDate > 0)
    attributes.Add(QStringLiteral("CertificationDate"), DateTimeToText(frontData.CertificationDate));
}

void ZuviVeduvModelClass::SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) {
  SaveFrontListToXML(p_SaveCodes, writer, progress, "Saving codes data");
  SaveFrontListToXML(p_SaveNotes, writer, progress, "Saving notes data");
  SaveFrontListToXML(p_SavePages, writer, progress, "Saving STD forms data");
  SaveFrontListToXML(p_DocumentsCert, writer, progress, "Saving documents data");
  SaveFrontListToXML(p_DocumentsUsed, writer, progress, "Saving documents data");
  VeskCommonModelClass::SaveXMLObjects(writer, progress);
}

// Values go straight into the record and not through the setters, so reading a date does not call
// SetModified. Names that are not this class's own are left to the base class.
void ZuviVeduvModelClass::RestoreAttribute(const QString& name, const QString& value) {
  if (VeskSameText(name, u"ComputationType")) {
    VeskStoreText(frontData.ComputationType, DecodeXMLText(value));
  } else if (VeskSameText(name, u"CertifiedBy")) {
    VeskStoreText(frontData.CertifiedBy, DecodeXMLText(value));
  } else if (VeskSameText(name, u"CertificationDate")) {
    // An unreadable date keeps today's.
    const TDateTime date = TextToDateTime(DecodeXMLText(value));
    if (date > 0) frontData.CertificationDate = date;
  } else {
    VeskCommonModelClass::RestoreAttribute(name, value);
  }
}

// Offers the child to each list in turn and stops at the first that takes it. This relies on
// TakeIntoFrontList leaving the pointer alone when it refuses, since the next list, and finally
// the base class, still need it.
void ZuviVeduvModelClass::RestoreObject(std::unique_ptr<VeskObjectClass> child) {
  if (child && (TakeIntoFrontList(child, p_SaveCodes, this) || TakeIntoFrontList(child, p_SaveNotes, this) ||
                TakeIntoFrontList(child, p_SavePages, this) || TakeIntoFrontList(child, p_DocumentsCert, this) ||
                TakeIntoFrontList(child, p_DocumentsUsed, this)))
    return;
  VeskCommonModelClass::RestoreObject(std::move(child));
}

void ZuviVeduvModelClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskCommonModelClass::PastePropertiesTo(target, copyName);
  auto* t = dynamic_cast<ZuviVeduvModelClass*>(target);
  // A target of another class receives the base properties only.
  if (!t) return;
  CopyList(p_SaveCodes, t->p_SaveCodes, t);
  CopyList(p_SaveNotes, t->p_SaveNotes, t);
  CopyList(p_SavePages, t->p_SavePages, t);
  CopyList(p_DocumentsCert, t->p_DocumentsCert, t);
  CopyList(p_DocumentsUsed, t->p_DocumentsUsed, t);
  t->setComputationType(computationType());
  t->setCertifiedBy(certifiedBy());
  t->setCertificationDate(certificationDate());
  // Links are not copied, because they point into this model's library. The target finds its own
  // items by name, after its lists are filled.
  t->FixUp();
}
