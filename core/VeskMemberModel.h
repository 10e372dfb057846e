#pragma once
// Member models: named templates from which users create new marks, kept in
// a tree of named groups (roof, wall, floor ...) in each module's common
// library.
#include <QStringList>

#include "VeskObject.h"

// Line break of notes held in memory: the six characters "#13#10".
inline constexpr QStringView VeskNoteLineBreak = u"#13#10";

#pragma pack(push, 4)
struct VeskMemberModelSaveDataType {
  std::int32_t recordSize = 0;
  str80 Description{};
  Str1000 Note{};
  str255 MemberBitmap{};     // file name of the member's picture
  str80 MemberBitmapOrg{};   // picture the model was made with
  bool Import = false;
  bool SaveBitmap = false;
};
struct VeskMemberModelGroupSaveDataType {
  std::int32_t recordSize = 0;
  bool Expanded = true;  // snapshots only, never in XML
};
#pragma pack(pop)

class VeskMemberModelClass : public VeskObjectClass {
  VESK_CLASS(VeskMemberModelClass)
 public:
  using VeskObjectClass::VeskObjectClass;

  QString description() const { return modelData.Description.ToString(); }
  void setDescription(const QString& value);
  QString note() const { return modelData.Note.ToString(); }
  void setNote(const QString& value);
  QString memberBitmap() const { return modelData.MemberBitmap.ToString(); }
  void setMemberBitmap(const QString& value);
  QString memberBitmapOrg() const { return modelData.MemberBitmapOrg.ToString(); }
  void setMemberBitmapOrg(const QString& value);
  bool import() const { return modelData.Import; }
  void setImport(bool value) { modelData.Import = value; }
  bool saveBitmap() const { return modelData.SaveBitmap; }
  void setSaveBitmap(bool value) { modelData.SaveBitmap = value; }

  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  void RestoreAttribute(const QString& name, const QString& value) override;

  VeskMemberModelSaveDataType modelData;
};

class VeskMemberModelListClass : public VeskOwningList<VeskMemberModelClass> {};

class VeskMemberModelGroupClass;
class VeskMemberModelGroupListClass : public VeskOwningList<VeskMemberModelGroupClass> {};

class VeskMemberModelGroupClass : public VeskObjectClass {
  VESK_CLASS(VeskMemberModelGroupClass)
 public:
  using VeskObjectClass::VeskObjectClass;

  bool expanded() const { return groupData.Expanded; }
  void setExpanded(bool value) { groupData.Expanded = value; }

  // Module libraries override these to build their own kinds.
  virtual VeskMemberModelClass* CreateAndAddMemberModel();
  virtual VeskMemberModelGroupClass* CreateAndAddMemberModelGroup();

  VeskMemberModelClass* GetMemberModel(int i) const { return p_MemberModelList.GetItem(i); }
  VeskMemberModelGroupClass* GetMemberModelGroup(int i) const { return p_MemberModelGroupList.GetItem(i); }
  int numberOfMemberModels() const { return p_MemberModelList.count(); }
  int numberOfMemberModelGroups() const { return p_MemberModelGroupList.count(); }
  // Recursive counts.
  int totalOfMemberModels() const;
  int totalOfMemberModelGroups() const;
  int numberOfSelectedMemberModels() const;
  // This group alone.
  int numberOfMemberModelsToImport() const;
  // 0 without sub-groups, else 1 + the deepest sub-group's.
  int downLevel() const;

  // Here first, then each sub-group in turn; names ignore case.
  VeskMemberModelClass* GetMemberModelByName(const QString& name) const;
  bool MemberModelNameAlreadyExists(const QString& name, const VeskMemberModelClass* except) const;
  // Direct sub-groups only.
  bool MemberModelGroupNameAlreadyExists(const QString& name, const VeskMemberModelGroupClass* except) const;
  // base1, base2, ... without a blank: the first no direct sub-group has.
  QString GetNextMemberModelGroupName(const QString& base) const;

  void RemoveMemberModel(VeskMemberModelClass* model);
  // Moves the model itself into another group, so a module's model keeps
  // all its own data; none when the model is not in this group.
  bool MoveMemberModelTo(VeskMemberModelClass* model, VeskMemberModelGroupClass* target);
  void RemoveMemberModelGroup(VeskMemberModelGroupClass* group);
  void RemoveSelectedMemberModels();
  // Appends the names of the selected member models at every depth.
  void UpdateDeletedMemberModelsList(QStringList& list) const;
  void SetSelectedState(bool state) override;
  // 0 natural order by name, 1 the reverse, anything else keeps the order.
  void SortMemberModels(int sortIndex);
  void SortModelGroups(int sortIndex);
  // Empties the member-model list; the sub-groups stay.
  void ClearAllLists();

  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;
  void CreateLists() override;
  void RestoreObject(std::unique_ptr<VeskObjectClass> child) override;
  void SaveItObjects(VeskMemoryStream& stream) override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) override;

  VeskMemberModelGroupSaveDataType groupData;

 protected:
  VeskMemberModelListClass p_MemberModelList;
  VeskMemberModelGroupListClass p_MemberModelGroupList;
};
