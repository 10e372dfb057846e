// The beam/column model: its lists, members, frame models and persistence.
#include "VeskCompModel.h"
#include "FreeNumberedName.h"

#include <QDateTime>
#include <QFileInfo>

#include "VeskCompCommonDataCollection.h"
#include "VeskCompFrameModel.h"
#include "VeskCompMaterialData.h"
#include "VeskCompMember.h"
#include "VeskCompMemberSpan.h"
#include "VeskCompModelSystemData.h"
#include "VeskCoordinateSystem.h"
#include "VeskFileUtils.h"
#include "VeskJobFiles.h"
#include "CompModelListItem.h"
#include "VeskStream.h"
#include "VeskXMLWriter.h"

VESK_CLASS_IMPL(VeskCompModelClass, VeskCommonModelClass)

namespace {

// The registered reader class of each frame model kind; a kind whose reader
// is not registered gets the base frame model.
const char* const kFrameModelClassNames[] = {"VeskCompMultiFrameModelClass", "VeskCompSpaceGassModelClass",
                                             "VeskCompMicroStranModelClass"};
const char* const kFrameModelBaseNames[] = {"MultiFrame model", "SpaceGass model", "MicroStran model"};

}  // namespace

VeskCompModelClass::VeskCompModelClass(VeskObjectClass* parent)
    : VeskCommonModelClass(parent), p_CoordinateSystem(std::make_unique<VeskCoordinateSystemClass>(this)) {
  SetModelName(QStringLiteral("Comp"));
  setModelSystemData(std::make_unique<VeskCompModelSystemDataClass>(this));
}

VeskCompModelClass::~VeskCompModelClass() {
  p_CurrentFrameModel = nullptr;
  p_MemberUDLoadList.Clear();
  p_FrameModelList.Clear();
}

bool VeskCompModelClass::hasMissingData() const {
  return hasMissingMemberData() || hasMissingMemberSpanData() || hasMissingMemberSupportData() ||
         hasMissingLoadData();
}

std::vector<VeskCompMaterialDataClass*> VeskCompModelClass::PictureSections(const VeskCompMemberClass& mark) {
  std::vector<VeskCompMaterialDataClass*> sections{mark.materialData()};
  for (bool x : {true, false})
    for (int k = 1; k <= mark.GetNumberOfMemberXYSpans(x); ++k)
      if (const VeskCompMemberSpanClass* span = mark.GetMemberXYSpan(x, k)) sections.push_back(span->ownMaterialData());
  std::erase(sections, nullptr);
  return sections;
}

QStringList VeskCompModelClass::JobReadFiles() const {
  QStringList files = VeskCommonModelClass::JobReadFiles();
  for (int i = 1; i <= numberOfFrameModels(); ++i)
    if (const VeskCompFrameModelClass* frame = GetFrameModel(i))
      for (const QString& file : {frame->sourceFile(), frame->imageFile()})
        if (!file.isEmpty()) files << file;
  for (const VeskCompMemberClass* m : CompMembers())
    for (const VeskCompMaterialDataClass* section : PictureSections(*m))
      if (section->hasCrossSectionFile()) files << section->crossSectionFile();
  return files;
}

void VeskCompModelClass::FindMovedJobReadFiles(const QString& jobFolder) {
  VeskCommonModelClass::FindMovedJobReadFiles(jobFolder);
  for (int i = 1; i <= numberOfFrameModels(); ++i) {
    VeskCompFrameModelClass* frame = GetFrameModel(i);
    if (!frame) continue;
    if (const QString moved = MovedJobReadFile(frame->sourceFile(), jobFolder); !moved.isEmpty())
      frame->setSourceFile(moved);
    if (const QString moved = MovedJobReadFile(frame->imageFile(), jobFolder); !moved.isEmpty())
      frame->setImageFile(moved);
  }
  for (const VeskCompMemberClass* m : CompMembers(true))
    for (VeskCompMaterialDataClass* section : PictureSections(*m))
      if (section->hasCrossSectionFile())
        if (const QString moved = MovedJobReadFile(section->crossSectionFile(), jobFolder); !moved.isEmpty()) {
          const QFileInfo at(moved);
          section->setCrossSectionPath(FolderWithSeparator(at.absolutePath()));
          section->setCrossSectionName(at.fileName());
        }
}

IVeskCompResultMember* VeskCompModelClass::GetResultMemberByMarkName(const QString& mark) const {
  return dynamic_cast<VeskCompMemberClass*>(GetMemberByMarkName(mark));
}

// ---- lists ----

VeskCompMemberClass* VeskCompModelClass::GetCompMember(int i) const {
  return dynamic_cast<VeskCompMemberClass*>(CompModelListItem(memberList(), i));
}
VeskCompMemberClass* VeskCompModelClass::GetDeletedCompMember(int i) const {
  return dynamic_cast<VeskCompMemberClass*>(CompModelListItem(deletedMemberList(), i));
}
VeskCompMemberUDLoadClass* VeskCompModelClass::GetMemberUDLoad(int i) const {
  return CompModelListItem(p_MemberUDLoadList, i);
}
VeskCompFrameModelClass* VeskCompModelClass::GetFrameModel(int i) const {
  return CompModelListItem(p_FrameModelList, i);
}

int VeskCompModelClass::currentFrameModelPlace() const {
  for (int i = 1; p_CurrentFrameModel && i <= numberOfFrameModels(); ++i)
    if (GetFrameModel(i) == p_CurrentFrameModel) return i;
  return 0;
}

std::vector<VeskCompMemberClass*> VeskCompModelClass::CompMembers(bool withDeleted) const {
  std::vector<VeskCompMemberClass*> v;
  v.reserve(size_t(numberOfMembers()));
  for (const auto* list : {&memberList(), &deletedMemberList()}) {
    for (const auto& m : *list)
      if (auto* cm = dynamic_cast<VeskCompMemberClass*>(m.get())) v.push_back(cm);
    if (!withDeleted) break;
  }
  return v;
}

int VeskCompModelClass::numberOfCompMembers() const {
  int n = 0;
  for (const auto& m : memberList()) {
    const int k = m->memberType();
    n += k == mt_Comp || k == mt_CompFrame || k == mt_CompDraft;
  }
  return n;
}

int VeskCompModelClass::numberOfMembersWithSteel() const {
  int n = 0;
  for (VeskCompMemberClass* m : CompMembers()) {
    bool steel = m->applyMaterialToAllSpans() && m->materialData() &&
                 m->materialData()->spanMaterialType() == smt_Steel;
    for (int i = 1; !steel && i <= m->GetNumberOfMemberXYSpans(true); ++i)
      if (auto* d = m->GetMemberXYSpan(true, i)->materialData()) steel = d->spanMaterialType() == smt_Steel;
    n += steel;
  }
  return n;
}

VeskCompMemberClass* VeskCompModelClass::GetFirstCompMember() const {
  for (VeskCompMemberClass* m : CompMembers()) {
    const int k = m->memberType();
    if (k == mt_Comp || k == mt_CompFrameAltGeo || k == mt_CompDraft) return m;
  }
  return nullptr;
}

VeskCompModelSystemDataClass* VeskCompModelClass::compModelSystemData() const {
  return dynamic_cast<VeskCompModelSystemDataClass*>(modelSystemData());
}

VeskCompCommonDataCollectionClass* VeskCompModelClass::compCommonDataCollection() const {
  return dynamic_cast<VeskCompCommonDataCollectionClass*>(commonDataCollection());
}

// ---- members ----

VeskMemberClass* VeskCompModelClass::CreateAndAddMember(bool deleted) { return CreateAndAddCompMember(deleted); }

VeskCompMemberClass* VeskCompModelClass::CreateAndAddCompMember(bool deleted) {
  auto member = VeskCompMemberClass::CreateMember(this);
  for (const auto& u : p_MemberUDLoadList) {
    VeskCompMemberUDLoadClass* own = member->GetMemberUDLoadByName(u->name());
    if (!own) own = member->CreateAndAddMemberUDLoad(QString(), QString());
    u->PastePropertiesTo(own, true);
  }
  VeskCompMemberClass* m = member.get();
  AddNewMember(std::move(member), deleted);
  return m;
}

VeskCompMemberUDLoadClass* VeskCompModelClass::CreateAndAddMemberUDLoad(const QString& name,
                                                                       const QString& description) {
  auto* u = p_MemberUDLoadList.Add(VeskCompMemberUDLoadClass::CreateMemberUDLoad(this));
  u->setName(name);
  u->setDescription(description);
  u->setNumber(p_MemberUDLoadList.count());
  return u;
}

void VeskCompModelClass::ClearAllLists() {
  VeskCommonModelClass::ClearAllLists();
  p_MemberUDLoadList.Clear();
  p_CurrentFrameModel = nullptr;
  p_FrameModelList.Clear();
}

// ---- frame models ----

VeskCompFrameModelClass* VeskCompModelClass::CreateAndAddFrameModel(FrameModelTypeSet fmt) {
  if (fmt >= fmt_None) return nullptr;
  std::unique_ptr<VeskCompFrameModelClass> fm;
  if (const VeskClassInfo* info =
          VeskObjectClass::GetClassReferenceByName(QString::fromLatin1(kFrameModelClassNames[fmt]));
      info && info->InheritsFrom(VeskCompFrameModelClass::StaticClassInfo()))
    fm.reset(static_cast<VeskCompFrameModelClass*>(VeskObjectClass::CreateInstance(*info, this).release()));
  else
    fm = std::make_unique<VeskCompFrameModelClass>(this);
  fm->CreateModel();
  fm->setName(GetNextFrameModelName(QString::fromLatin1(kFrameModelBaseNames[fmt])));
  fm->setModelType(fmt);
  VeskCompFrameModelClass* added = p_FrameModelList.Add(std::move(fm));
  added->setNumber(p_FrameModelList.count());
  return added;
}

QString VeskCompModelClass::GetNextFrameModelName(const QString& baseText) const {
  return FreeNumberedName(baseText, [this](const QString& name) { return FrameModelNameAlreadyExists(name, nullptr); });
}

bool VeskCompModelClass::FrameModelNameAlreadyExists(const QString& name, const VeskCompFrameModelClass* ifm) const {
  for (const auto& fm : p_FrameModelList)
    if (fm.get() != ifm && VeskSameText(fm->name(), name)) return true;
  return false;
}

void VeskCompModelClass::RemoveFrameModel(VeskCompFrameModelClass* ifm) {
  if (!p_FrameModelList.IndexOf(ifm)) return;
  if (p_CurrentFrameModel == ifm) p_CurrentFrameModel = nullptr;
  for (VeskCompMemberClass* cm : CompMembers(true))
    if (cm->frameModel() == ifm) cm->setFrameModel(nullptr);
  p_FrameModelList.Remove(ifm);
  SetModified();
}

void VeskCompModelClass::RefreshMFMemberDescription(const QString& oldName, const VeskCompFrameModelClass* fm) {
  if (!fm) return;
  for (VeskCompMemberClass* m : CompMembers())
    if (m->memberType() == mt_CompFrameAltGeo && m->frameModel() == fm) {
      QString text = m->description();
      ReplaceText(text, oldName, fm->name());
      m->setDescription(text);
    }
}

void VeskCompModelClass::SetUpdateFrameLoads(const VeskCompFrameModelClass* frameModel) {
  for (VeskCompMemberClass* m : CompMembers())
    if (m->memberType() == mt_CompFrameAltGeo && (!frameModel || m->frameModel() == frameModel))
      m->compData.UpdateFrameLoads = true;
}

QString VeskCompModelClass::spansUsed(const VeskCompMemberClass* cm) const {
  if (!cm || cm->memberType() != mt_CompFrame) return QString();
  QString text;
  for (VeskCompMemberClass* m : CompMembers())
    if (m->memberType() == mt_CompFrameAltGeo && m->sourceMember() == cm) text += u' ' + m->spanList();
  return text.trimmed();
}

void VeskCompModelClass::SelectCurrentMemberSpans() {
  for (const auto& fm : p_FrameModelList) fm->SelectCurrentMemberSpans();
  ResetOpenGL();
}

void VeskCompModelClass::AdjustNumberOfLoadCombinations() {
  for (const auto& fm : p_FrameModelList) fm->AdjustNumberOfLoadCombinations();
  for (VeskCompMemberClass* cm : CompMembers(true)) cm->AdjustNumberOfLoadCombinations();
}

void VeskCompModelClass::SaveItUndoRedoFrameModels(VeskMemoryStream& stream) {
  DoBeforeUndoRedoPages();
  for (const auto& fm : p_FrameModelList) fm->SaveIt(stream);
  stream.WriteInt32(0);
  // The current model by its place after the list: Undo and Redo give it
  // back with the models (0: none).
  stream.WriteInt32(currentFrameModelPlace());
}

void VeskCompModelClass::RestoreItUndoRedoFrameModels(VeskMemoryStream& stream) {
  p_CurrentFrameModel = nullptr;
  p_FrameModelList.Clear();
  ReadStream(stream, [this](std::unique_ptr<VeskObjectClass> o) { RestoreObject(std::move(o)); });
  for (const auto& fm : p_FrameModelList) fm->FixUp();
  p_CurrentFrameModel = GetFrameModel(stream.ReadInt32());
  DoAfterRestoreItUndoRedo();
}

void VeskCompModelClass::LinkMarksToLibraries() {
  DoBeforeUndoRedo();
  // The marks' own records leave out their materials and treatments.
  StoreSaveMaterialData();
  StoreSaveTreatmentData();
  DoAfterRestoreItUndoRedo();
}

// ---- object framework ----

void VeskCompModelClass::CreateLists() {
  VeskCommonModelClass::CreateLists();
  p_MemberUDLoadList.Clear();
  p_CurrentFrameModel = nullptr;
  p_FrameModelList.Clear();
}

void VeskCompModelClass::SaveItObjects(VeskMemoryStream& stream) {
  for (const auto& u : p_MemberUDLoadList) u->SaveIt(stream);
  for (const auto& fm : p_FrameModelList) fm->SaveIt(stream);
  VeskCommonModelClass::SaveItObjects(stream);
}

void VeskCompModelClass::SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) {
  // The UD loads are not written: they come again from the load module.
  for (const auto& fm : p_FrameModelList) fm->SaveToXML(writer);
  VeskCommonModelClass::SaveXMLObjects(writer, progress);
}

void VeskCompModelClass::RestoreObject(std::unique_ptr<VeskObjectClass> child) {
  if (!child) return;
  if (child->IsA(VeskCompMemberUDLoadClass::StaticClassInfo())) {
    child->setParent(this);
    p_MemberUDLoadList.Add(TakeAs<VeskCompMemberUDLoadClass>(child))->setNumber(p_MemberUDLoadList.count());
  } else if (child->IsA(VeskCompFrameModelClass::StaticClassInfo())) {
    child->setParent(this);
    p_FrameModelList.Add(TakeAs<VeskCompFrameModelClass>(child))->setNumber(p_FrameModelList.count());
  } else {
    VeskCommonModelClass::RestoreObject(std::move(child));
  }
}

void VeskCompModelClass::RenumberComponents() {
  VeskCommonModelClass::RenumberComponents();
  int i = 0;
  for (const auto& u : p_MemberUDLoadList) u->setNumber(++i);
  i = 0;
  for (const auto& fm : p_FrameModelList) {
    fm->setNumber(++i);
    fm->RenumberComponents();
  }
  // A frame member stores its frame model by number. One read but not yet
  // fixed up has no link so far: it keeps the number it was stored with.
  for (VeskCompMemberClass* cm : CompMembers(true))
    if (cm->memberType() == mt_CompFrame && cm->frameModel()) {
      const auto* fm = dynamic_cast<const VeskCompFrameModelClass*>(cm->frameModel());
      cm->compData.FrameModelIndex = fm ? p_FrameModelList.IndexOf(fm) : 0;
    }
}

void VeskCompModelClass::FixUp() {
  VeskCommonModelClass::FixUp();
  for (const auto& u : p_MemberUDLoadList) u->FixUp();
  for (const auto& fm : p_FrameModelList) fm->FixUp();
  for (VeskCompMemberClass* cm : CompMembers(true))
    if (cm->memberType() == mt_CompFrame) cm->setFrameModel(GetFrameModel(cm->compData.FrameModelIndex));
}

void VeskCompModelClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskCommonModelClass::PastePropertiesTo(target, copyName);
  auto* t = dynamic_cast<VeskCompModelClass*>(target);
  if (!t || t == this) return;
  for (const auto* list : {&memberList(), &deletedMemberList()}) {
    const bool deleted = list == &deletedMemberList();
    for (const auto& m : *list) {
      VeskCompMemberClass* copy = t->CreateAndAddCompMember(deleted);
      m->PastePropertiesTo(copy, true);
      copy->setMemberType(m->memberType());
    }
  }
  for (const auto& u : p_MemberUDLoadList) u->PastePropertiesTo(t->CreateAndAddMemberUDLoad(QString(), QString()), true);
  for (const auto& fm : p_FrameModelList) {
    VeskCompFrameModelClass* copy = t->CreateAndAddFrameModel(fm->modelType());
    if (!copy) {
      copy = t->p_FrameModelList.Add(std::make_unique<VeskCompFrameModelClass>(t));
      copy->setNumber(t->p_FrameModelList.count());
    }
    fm->PastePropertiesTo(copy, true);
  }
}

void VeskCompModelClass::SetModified() {
  if (!modifySelf()) return;
  VeskCommonModelClass::SetModified();
  p_CoordinateSystemCalculated = false;
}

void VeskCompModelClass::EndReading() {
  p_Reading = false;
  if (p_RedrawAfterReading) SetToRedraw();
  p_RedrawAfterReading = false;
}

void VeskCompModelClass::SetToRedraw() {
  if (!modifySelf()) return;
  if (p_Reading) {
    p_RedrawAfterReading = true;
    return;
  }
  VeskCommonModelClass::SetToRedraw();
  setModifySelf(false);
  for (const auto* list : {&memberList(), &deletedMemberList()})
    for (const auto& m : *list) m->SetToRedraw();
  for (const auto& fm : p_FrameModelList) fm->SetToRedraw();
  setModifySelf(true);
}

void VeskCompModelClass::SetSelectedState(bool state) {
  VeskCommonModelClass::SetSelectedState(state);
  for (const auto& fm : p_FrameModelList) fm->SetSelectedState(state);
}
