#pragma once
// The base of each module's common library file in the database folder:
// library notes, standard descriptions, groups of member models and, while
// an older library is converted, the members of the old format.
#include "VeskBaseModel.h"
#include "VeskMember.h"
#include "VeskMemberModel.h"
#include "VeskModelInterfaces.h"
#include "VeskNotes.h"

class VeskSystemDataClass;

class VeskCommonDataCollectionClass : public VeskBaseModelClass, public IVeskCommonDataCollection {
  VESK_CLASS(VeskCommonDataCollectionClass)
 public:
  // The first version with member-model groups.
  static constexpr std::int32_t ModelGroupsVersion = 3029;

  explicit VeskCommonDataCollectionClass(VeskObjectClass* parent);
  ~VeskCommonDataCollectionClass() override;

  // Reads the old "NoteFile.Dta" of the database folder, when there is one.
  virtual void LoadFromFile(const QString& databaseFolder, VeskProgressClass* progress,
                            VeskSystemDataClass* settings);
  virtual void FixUpImages() {}
  virtual void ResetImportFlag();
  virtual std::unique_ptr<VeskMemberClass> CreateMember();
  virtual void LoadMemberModel(const QString& /*name*/, VeskSystemDataClass* /*settings*/) {}
  virtual VeskMemberModelGroupClass* CreateAndAddModelGroup();
  void SetModelGroupDefaults() override;
  virtual void UpdateToVersion30(VeskSystemDataClass* settings, VeskProgressClass* progress);
  // Converts a library older than ModelGroupsVersion once: with AutoSave and
  // a writable folder the converted library is saved back.
  virtual void FixUpAfterLoad(const QString& databaseFolder, VeskProgressClass* progress, bool autoSave,
                              VeskSystemDataClass* settings);

  // Whether the library holds edits its file does not: its own and those of
  // parts it keeps outside its object tree.
  virtual bool HasChangesToSave() const { return modified(); }

  VeskMemberClass* CreateAndAddMember();
  void RemoveMember(VeskMemberClass* member);
  void RemoveNote(VeskNotesClass* note);
  void RemoveDescription(VeskDescriptionClass* description);
  void ClearMemberList() { p_MemberList.Clear(); }
  void ClearAllLists();
  VeskNotesClass* CreateAndAddNote();
  VeskDescriptionClass* CreateAndAddDescription();

  VeskMemberClass* GetMember(int i) const { return p_MemberList.GetItem(i); }
  VeskMemberModelGroupClass* GetModelGroup(int i) const override { return p_ModelGroupList.GetItem(i); }
  VeskNotesClass* GetNote(int i) const { return p_NotesList.GetItem(i); }
  VeskDescriptionClass* GetDescription(int i) const { return p_DescriptionList.GetItem(i); }
  int numberOfMembers() const { return p_MemberList.count(); }
  int numberOfModelGroups() const override { return p_ModelGroupList.count(); }
  int numberOfNotes() const { return p_NotesList.count(); }
  int numberOfDescriptions() const { return p_DescriptionList.count(); }
  int numberOfNotesesToImport() const;
  int numberOfDescriptionsToImport() const;

  IVeskMember* GetMemberByName(const QString& name) const override;
  VeskMemberModelGroupClass* GetModelGroupByName(const QString& name) const override;
  VeskNotesClass* GetNoteByName(const QString& name) const;
  VeskDescriptionClass* GetDescriptionByDescriptin(const QString& text) const;
  VeskMemberModelClass* GetMemberModelByName(const QString& name) const;
  bool NoteNameAlreadyExists(const QString& name) const;
  bool DescriptionDescriptionAlreadyExists(const QString& text, const VeskDescriptionClass* skip) const;
  bool MemberModelNameAlreadyExists(const QString& name, const VeskMemberModelClass* skip) const;
  QString GetNextDescriptionName(const QString& base) const;
  void SortNoteses(int index);
  void SortDescriptions(int index);
  void SortMemberModels(int index);

  void SetSelectedState(bool state) override;
  void CreateLists() override;
  void SaveItObjects(VeskMemoryStream& stream) override;
  void RestoreObject(std::unique_ptr<VeskObjectClass> child) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  void SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) override;
  // A new library gets the default model groups; one read from its file or
  // a snapshot keeps the groups it was read with, none included, so that an
  // Undo writes the file back as it was.
  void FixUp() override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  // For a reader of the library's file outside FixUpAfterLoad.
  void KeepGroupsAsRead() { p_GroupsAsRead = true; }
  void RenumberComponents() override;
  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;

 protected:
  bool p_GroupsAsRead = false;
  VeskMemberListClass p_MemberList;
  VeskMemberModelGroupListClass p_ModelGroupList;
  VeskNotesListClass p_NotesList;
  VeskDescriptionListClass p_DescriptionList;
};

// A name that stays one file of its folder: not blank, "." or "..", and
// without a separator or a drive.
bool IsPlainFileName(const QString& name);
// The file name an old library member is saved under as a member model: the
// name with the characters file names forbid replaced by "_"; empty for "",
// "." and "..".
QString DefaultMemberModelFileName(const QString& memberName);
