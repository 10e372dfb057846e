/*
 * Keeps a module model's front pages in step with the model: stream and XML saving, restoring,
 * image work, renumbering, fix-up and pasting each run the base model's step and the matching step
 * on the page collection. The collection is held as a plain object made through the class registry
 * and reached as IVeskPageCollection by a dynamic cast, so the code here copes with having none.
 * Bolt and weld changes go to the members instead.
 */
#include "VeskCommonModel.h"

#include "VeskJobModelServices.h"
#include "VeskXMLWriter.h"

VESK_CLASS_IMPL(VeskCommonModelClass, VeskCommonBaseModelClass)

namespace {
const VeskClassInfo* PageCollectionClass() {
  // The lookup by name lets this code build without a front-page header; a null result means the
  // class is not registered.
  return VeskObjectClass::GetClassReferenceByName(QStringLiteral("ZuviVeduvPageCollectionClass"));
}

// An empty page collection without parent, as the front-page library makes it.
std::unique_ptr<VeskObjectClass> NewPageCollection() {
  const VeskClassInfo* info = PageCollectionClass();
  // A class without a create function also gives null, which the rest of the model takes as having
  // no front pages.
  return info && info->create ? VeskObjectClass::CreateInstance(*info, nullptr) : nullptr;
}
}  // namespace

VeskCommonModelClass::VeskCommonModelClass(VeskObjectClass* parent)
    : VeskCommonBaseModelClass(parent), p_PageCollection(NewPageCollection()) {}

// The pages go before the base part of the model.
VeskCommonModelClass::~VeskCommonModelClass() { p_PageCollection.reset(); }

VeskObjectClass* VeskCommonModelClass::boltCollection() const {
  // The bolts belong to the job model found from this model, so a model outside a job has none.
  auto* job = FindJobModel(this);
  return job ? job->boltCollection() : nullptr;
}

void VeskCommonModelClass::UpdateOnBoltDataChanged() {
  for (const auto& m : memberList()) m->UpdateOnBoltDataChanged();
}

void VeskCommonModelClass::UpdateOnWeldDataChanged() {
  for (const auto& m : memberList()) m->UpdateOnWeldDataChanged();
}

void VeskCommonModelClass::ClearImages() {
  VeskCommonBaseModelClass::ClearImages();
  // Page numbers run from 1 to numberOfPages() inclusive; with 2 pages the calls are GetPage(1)
  // and GetPage(2).
  if (auto* p = pages())
    for (int i = 1; i <= p->numberOfPages(); ++i) p->GetPage(i)->ClearImages();
}

void VeskCommonModelClass::FixUpImages() {
  VeskCommonBaseModelClass::FixUpImages();
  if (auto* p = pages())
    for (int i = 1; i <= p->numberOfPages(); ++i) p->GetPage(i)->FixUpImages();
}

QStringList VeskCommonModelClass::JobReadFiles() const {
  QStringList files = VeskCommonBaseModelClass::JobReadFiles();
  if (auto* p = pages())
    for (int i = 1; i <= p->numberOfPages(); ++i) files << p->GetPage(i)->PictureFiles();
  return files;
}

void VeskCommonModelClass::FindMovedJobReadFiles(const QString& jobFolder) {
  VeskCommonBaseModelClass::FindMovedJobReadFiles(jobFolder);
  if (auto* p = pages())
    for (int i = 1; i <= p->numberOfPages(); ++i) p->GetPage(i)->FindMovedPictureFiles(jobFolder);
}

void VeskCommonModelClass::DoBeforeUndoRedoPages() {
  if (p_PageCollection) p_PageCollection->StoreSaveData();
}

void VeskCommonModelClass::CreateLists() {
  VeskCommonBaseModelClass::CreateLists();
  // The assignment destroys the previous collection, so page pointers taken before this call are
  // no longer valid.
  p_PageCollection = NewPageCollection();
}

void VeskCommonModelClass::SaveItObjects(VeskMemoryStream& stream) {
  if (p_PageCollection) p_PageCollection->SaveIt(stream);
  VeskCommonBaseModelClass::SaveItObjects(stream);
}

void VeskCommonModelClass::RestoreObject(std::unique_ptr<VeskObjectClass> child) {
  // The child is recognised by its class, not by its place in the stream; whatever is not a page
  // collection goes on to the base model.
  if (child && VeskObjectClass::IsA(child.get(), PageCollectionClass())) {
    // The collection is kept without a parent, as NewPageCollection makes it, and replaces the one
    // held so far.
    child->setParent(nullptr);
    p_PageCollection = std::move(child);
  } else {
    VeskCommonBaseModelClass::RestoreObject(std::move(child));
  }
}

void VeskCommonModelClass::SaveIt(VeskMemoryStream& stream) {
  VeskCommonBaseModelClass::SaveIt(stream);
  WriteSaveRecord(stream, commonModelData);
}

void VeskCommonModelClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  VeskCommonBaseModelClass::RestoreIt(parent, stream);
  // The record must be read after the base part, in the order SaveIt writes them, or the stream
  // positions no longer match.
  ReadSaveRecord(stream, commonModelData, "VeskCommonModelClass");
}

void VeskCommonModelClass::SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) {
  if (p_PageCollection) p_PageCollection->SaveToXML(writer);
  VeskCommonBaseModelClass::SaveXMLObjects(writer, progress);
}

void VeskCommonModelClass::RenumberComponents() {
  VeskCommonBaseModelClass::RenumberComponents();
  if (p_PageCollection) p_PageCollection->RenumberComponents();
}

void VeskCommonModelClass::FixUp() {
  VeskCommonBaseModelClass::FixUp();
  // The pages get their report type before the collection's own FixUp, which can then rely on it.
  if (auto* p = pages())
    for (int i = 1; i <= p->numberOfPages(); ++i) p->GetPage(i)->setReportType(GetReportType());
  if (p_PageCollection) p_PageCollection->FixUp();
}

void VeskCommonModelClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskCommonBaseModelClass::PastePropertiesTo(target, copyName);
  auto* t = dynamic_cast<VeskCommonModelClass*>(target);
  // The pages are pasted into the target's existing collection, and only when both models have
  // one. Passing true copies the names whatever copyName says.
  if (t && p_PageCollection && t->p_PageCollection) p_PageCollection->PastePropertiesTo(t->p_PageCollection.get(), true);
}
