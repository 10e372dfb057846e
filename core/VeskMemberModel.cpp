#include "VeskMemberModel.h"

#include "VeskProgress.h"
#include "VeskTextUtils.h"
#include "VeskXMLWriter.h"

VESK_CLASS_IMPL(VeskMemberModelClass, VeskObjectClass)
VESK_CLASS_IMPL(VeskMemberModelGroupClass, VeskObjectClass)

namespace {

const QString kAttributeLineBreak = QStringLiteral("@&");

// Stores the text cut to the field's length; true when the field changed.
template <std::size_t N>
bool AssignText(VeskFixedText<N>& field, const QString& value) {
  const VeskFixedText<N> cut(value);
  if (cut == field) return false;
  field = cut;
  return true;
}

// The note as its attribute text: every line followed by "@&". Notes read
// from files hold the marker and lose their blank lines here; notes typed by
// users hold carriage returns and keep every line.
QString NoteLinesToAttribute(const QString& note) {
  QString out;
  const QString marker = VeskNoteLineBreak.toString();
  if (note.contains(marker)) {
    for (const QString& line : note.split(marker))
      if (IsNotBlank(line)) out += line + kAttributeLineBreak;
    return out;
  }
  if (note.contains(u'\r')) {
    qsizetype start = 0;
    for (qsizetype p = note.indexOf(u'\r'); p >= 0; p = note.indexOf(u'\r', start)) {
      out += note.mid(start, p - start) + kAttributeLineBreak;
      start = p + 1;
      if (start < note.size() && note[start] == u'\n') ++start;
    }
    return out + note.mid(start) + kAttributeLineBreak;
  }
  return note;
}

QString AttributeToNoteLines(const QString& value) {
  QString note = DecodeXMLText(value);
  note.replace(kAttributeLineBreak, VeskNoteLineBreak.toString());
  return note;
}

// Natural order of names; equal names keep their order.
template <class T>
void SortByName(VeskOwningList<T>& list, int sortIndex) {
  if (sortIndex == 0)
    list.Sort([](const T* a, const T* b) {
      const QString na = a->name(), nb = b->name();
      return na != nb && CompareNaturalText(nb, na);
    });
  else if (sortIndex == 1)
    list.Sort([](const T* a, const T* b) {
      const QString na = a->name(), nb = b->name();
      return na != nb && CompareNaturalText(na, nb);
    });
}

}  // namespace

// ---- VeskMemberModelClass ----

void VeskMemberModelClass::setDescription(const QString& value) {
  if (AssignText(modelData.Description, value)) SetModified();
}

void VeskMemberModelClass::setNote(const QString& value) {
  if (AssignText(modelData.Note, value)) SetModified();
}

void VeskMemberModelClass::setMemberBitmap(const QString& value) {
  if (AssignText(modelData.MemberBitmap, value)) SetModified();
}

void VeskMemberModelClass::setMemberBitmapOrg(const QString& value) {
  if (AssignText(modelData.MemberBitmapOrg, value)) SetModified();
}

void VeskMemberModelClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskObjectClass::PastePropertiesTo(target, copyName);
  auto* t = dynamic_cast<VeskMemberModelClass*>(target);
  if (!t) return;
  t->setDescription(description());
  t->setNote(note());
  t->setMemberBitmap(memberBitmap());
  t->setMemberBitmapOrg(memberBitmapOrg());
}

void VeskMemberModelClass::SaveIt(VeskMemoryStream& stream) {
  VeskObjectClass::SaveIt(stream);
  WriteSaveRecord(stream, modelData);
}

void VeskMemberModelClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  VeskObjectClass::RestoreIt(parent, stream);
  ReadSaveRecord(stream, modelData, "VeskMemberModelClass");
}

void VeskMemberModelClass::SaveXMLAttributes(VeskXMLAttributes& attributes) {
  VeskObjectClass::SaveXMLAttributes(attributes);
  attributes.AddText(QStringLiteral("Description"), description());
  // Escaped before the lines are marked, so the file holds "@&" itself.
  attributes.Add(QStringLiteral("Note"), NoteLinesToAttribute(EncodeXMLText(note())));
  attributes.AddText(QStringLiteral("MemberBitmap"), memberBitmap());
  attributes.AddText(QStringLiteral("MemberBitmapOrg"), memberBitmapOrg());
}

void VeskMemberModelClass::RestoreAttribute(const QString& name, const QString& value) {
  if (VeskSameText(name, u"Description"))
    modelData.Description.Assign(DecodeXMLText(value));
  else if (VeskSameText(name, u"Note"))
    modelData.Note.Assign(AttributeToNoteLines(value));
  else if (VeskSameText(name, u"MemberBitmap"))
    modelData.MemberBitmap.Assign(DecodeXMLText(value));
  else if (VeskSameText(name, u"MemberBitmapOrg"))
    modelData.MemberBitmapOrg.Assign(DecodeXMLText(value));
  else
    VeskObjectClass::RestoreAttribute(name, value);
}

// ---- VeskMemberModelGroupClass ----

VeskMemberModelClass* VeskMemberModelGroupClass::CreateAndAddMemberModel() {
  auto* model = p_MemberModelList.Add(std::make_unique<VeskMemberModelClass>(this));
  model->setNumber(p_MemberModelList.count());
  return model;
}

VeskMemberModelGroupClass* VeskMemberModelGroupClass::CreateAndAddMemberModelGroup() {
  auto* group = p_MemberModelGroupList.Add(std::make_unique<VeskMemberModelGroupClass>(this));
  group->setNumber(p_MemberModelGroupList.count());
  return group;
}

int VeskMemberModelGroupClass::totalOfMemberModels() const {
  int n = numberOfMemberModels();
  for (const auto& g : p_MemberModelGroupList) n += g->totalOfMemberModels();
  return n;
}

int VeskMemberModelGroupClass::totalOfMemberModelGroups() const {
  int n = numberOfMemberModelGroups();
  for (const auto& g : p_MemberModelGroupList) n += g->totalOfMemberModelGroups();
  return n;
}

int VeskMemberModelGroupClass::numberOfSelectedMemberModels() const {
  int n = 0;
  for (const auto& m : p_MemberModelList)
    if (m->selected()) ++n;
  for (const auto& g : p_MemberModelGroupList) n += g->numberOfSelectedMemberModels();
  return n;
}

int VeskMemberModelGroupClass::numberOfMemberModelsToImport() const {
  int n = 0;
  for (const auto& m : p_MemberModelList)
    if (m->import()) ++n;
  return n;
}

int VeskMemberModelGroupClass::downLevel() const {
  if (p_MemberModelGroupList.isEmpty()) return 0;
  int deepest = 0;
  for (const auto& g : p_MemberModelGroupList) deepest = std::max(deepest, g->downLevel());
  return deepest + 1;
}

VeskMemberModelClass* VeskMemberModelGroupClass::GetMemberModelByName(const QString& name) const {
  for (const auto& m : p_MemberModelList)
    if (VeskSameText(m->name(), name)) return m.get();
  for (const auto& g : p_MemberModelGroupList)
    if (auto* m = g->GetMemberModelByName(name)) return m;
  return nullptr;
}

bool VeskMemberModelGroupClass::MemberModelNameAlreadyExists(const QString& name,
                                                             const VeskMemberModelClass* except) const {
  for (const auto& m : p_MemberModelList)
    if (m.get() != except && VeskSameText(m->name(), name)) return true;
  for (const auto& g : p_MemberModelGroupList)
    if (g->MemberModelNameAlreadyExists(name, except)) return true;
  return false;
}

bool VeskMemberModelGroupClass::MemberModelGroupNameAlreadyExists(
    const QString& name, const VeskMemberModelGroupClass* except) const {
  for (const auto& g : p_MemberModelGroupList)
    if (g.get() != except && VeskSameText(g->name(), name)) return true;
  return false;
}

QString VeskMemberModelGroupClass::GetNextMemberModelGroupName(const QString& base) const {
  for (int i = 1;; ++i) {
    const QString candidate = base + QString::number(i);
    if (!MemberModelGroupNameAlreadyExists(candidate, nullptr)) return candidate;
  }
}

void VeskMemberModelGroupClass::RemoveMemberModel(VeskMemberModelClass* model) {
  if (p_MemberModelList.Remove(model)) SetModified();
}

bool VeskMemberModelGroupClass::MoveMemberModelTo(VeskMemberModelClass* model, VeskMemberModelGroupClass* target) {
  const int i = p_MemberModelList.IndexOf(model);
  if (i == 0 || !target || target == this) return false;
  std::unique_ptr<VeskMemberModelClass> moved = p_MemberModelList.Extract(i);
  moved->setParent(target);
  target->p_MemberModelList.Add(std::move(moved));
  model->setNumber(target->p_MemberModelList.count());
  SetModified();
  target->SetModified();
  return true;
}

void VeskMemberModelGroupClass::RemoveMemberModelGroup(VeskMemberModelGroupClass* group) {
  if (p_MemberModelGroupList.Remove(group)) SetModified();
}

void VeskMemberModelGroupClass::RemoveSelectedMemberModels() {
  for (int i = p_MemberModelList.count(); i >= 1; --i)
    if (p_MemberModelList.GetItem(i)->selected()) p_MemberModelList.Delete(i);
  for (const auto& g : p_MemberModelGroupList) g->RemoveSelectedMemberModels();
}

void VeskMemberModelGroupClass::UpdateDeletedMemberModelsList(QStringList& list) const {
  for (const auto& m : p_MemberModelList)
    if (m->selected()) list.append(m->name());
  for (const auto& g : p_MemberModelGroupList) g->UpdateDeletedMemberModelsList(list);
}

void VeskMemberModelGroupClass::SetSelectedState(bool state) {
  VeskObjectClass::SetSelectedState(state);
  for (const auto& m : p_MemberModelList) m->SetSelectedState(state);
  for (const auto& g : p_MemberModelGroupList) g->SetSelectedState(state);
}

void VeskMemberModelGroupClass::SortMemberModels(int sortIndex) {
  SortByName(p_MemberModelList, sortIndex);
  for (const auto& g : p_MemberModelGroupList) g->SortMemberModels(sortIndex);
}

void VeskMemberModelGroupClass::SortModelGroups(int sortIndex) {
  SortByName(p_MemberModelGroupList, sortIndex);
  for (const auto& g : p_MemberModelGroupList) g->SortModelGroups(sortIndex);
}

void VeskMemberModelGroupClass::ClearAllLists() { p_MemberModelList.Clear(); }

void VeskMemberModelGroupClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskObjectClass::PastePropertiesTo(target, copyName);
  auto* t = dynamic_cast<VeskMemberModelGroupClass*>(target);
  if (!t) return;
  t->ClearAllLists();
  for (const auto& m : p_MemberModelList) m->PastePropertiesTo(t->CreateAndAddMemberModel(), true);
  for (const auto& g : p_MemberModelGroupList) g->PastePropertiesTo(t->CreateAndAddMemberModelGroup(), true);
}

void VeskMemberModelGroupClass::CreateLists() {
  VeskObjectClass::CreateLists();
  p_MemberModelList.Clear();
  p_MemberModelGroupList.Clear();
}

void VeskMemberModelGroupClass::RestoreObject(std::unique_ptr<VeskObjectClass> child) {
  if (child && child->IsA(VeskMemberModelClass::StaticClassInfo()))
    p_MemberModelList.Add(std::unique_ptr<VeskMemberModelClass>(static_cast<VeskMemberModelClass*>(child.release())));
  else if (child && child->IsA(VeskMemberModelGroupClass::StaticClassInfo()))
    p_MemberModelGroupList.Add(
        std::unique_ptr<VeskMemberModelGroupClass>(static_cast<VeskMemberModelGroupClass*>(child.release())));
  else
    VeskObjectClass::RestoreObject(std::move(child));
}

void VeskMemberModelGroupClass::SaveItObjects(VeskMemoryStream& stream) {
  for (const auto& m : p_MemberModelList) m->SaveIt(stream);
  for (const auto& g : p_MemberModelGroupList) g->SaveIt(stream);
  VeskObjectClass::SaveItObjects(stream);
}

void VeskMemberModelGroupClass::SaveIt(VeskMemoryStream& stream) {
  VeskObjectClass::SaveIt(stream);
  WriteSaveRecord(stream, groupData);
}

void VeskMemberModelGroupClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  VeskObjectClass::RestoreIt(parent, stream);
  ReadSaveRecord(stream, groupData, "VeskMemberModelGroupClass");
}

void VeskMemberModelGroupClass::SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) {
  StartProgress(progress, QStringLiteral("Saving member model data"), 0, numberOfMemberModels());
  for (int i = 1; i <= numberOfMemberModels(); ++i) {
    p_MemberModelList.GetItem(i)->SaveToXML(writer);
    SetProgressPosition(progress, i);
  }
  StartProgress(progress, QStringLiteral("Saving member model group data"), 0, numberOfMemberModelGroups());
  for (int i = 1; i <= numberOfMemberModelGroups(); ++i) {
    p_MemberModelGroupList.GetItem(i)->SaveToXML(writer);
    SetProgressPosition(progress, i);
  }
  VeskObjectClass::SaveXMLObjects(writer, progress);
}
