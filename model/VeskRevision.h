#pragma once
// Revisions of a job: a named, dated change record that members refer to by
// name. The job model owns them; VeskRevisionListClass gives it the list
// operations it shares with the revision editors.
#include "VeskObject.h"
#include "VeskTextUtils.h"

#pragma pack(push, 4)
struct VeskRevisionSaveDataType {
  std::int32_t recordSize = 0;
  str255 Description{};
  TDateTime CreationDate = 0;
  str80 UserName{};
  VeskFixedText<4> UserInitials{};
  bool Expanded = true;  // snapshots only
};
#pragma pack(pop)

class VeskRevisionClass : public VeskObjectClass {
  VESK_CLASS(VeskRevisionClass)
 public:
  // A new revision is dated today, without a time.
  explicit VeskRevisionClass(VeskObjectClass* parent);
  // Unlinks the members that refer to the revision.
  ~VeskRevisionClass() override;

  QString description() const { return revisionData.Description.ToString(); }
  void setDescription(const QString& value) { SetText(revisionData.Description, value); }
  TDateTime creationDate() const { return revisionData.CreationDate; }
  void setCreationDate(TDateTime value);
  QString userName() const { return revisionData.UserName.ToString(); }
  void setUserName(const QString& value) { SetText(revisionData.UserName, value); }
  QString userInitials() const { return revisionData.UserInitials.ToString(); }
  void setUserInitials(const QString& value) { SetText(revisionData.UserInitials, value); }
  bool expanded() const { return revisionData.Expanded; }
  void setExpanded(bool value) { revisionData.Expanded = value; }

  // The description as lines joined by CR LF, trailing blank lines dropped.
  QString GetDecodedDescription() const;

  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  void RestoreAttribute(const QString& name, const QString& value) override;

  VeskRevisionSaveDataType revisionData;
};

// The job model's revisions, 1-based, with the operations the job model
// offers on them.
class VeskRevisionListClass : public VeskOwningList<VeskRevisionClass> {
 public:
  // The first revision whose label equals Name exactly, or none.
  VeskRevisionClass* GetRevisionByName(const QString& name) const;
  // Another revision than Except (may be none) has the label, ignoring case.
  bool RevisionNameAlreadyExists(const QString& name, const VeskRevisionClass* except) const;
  // Base_1, Base_2, ...: the first label no revision has.
  QString GetNextRevisionName(const QString& base) const;
  // 0 ascending, 1 descending, natural order of the labels; others keep it.
  void SortRevisions(int index);
  // Revision i gets number i.
  void Renumber() const;
  // Snapshots of every revision in list order and a closing 0.
  void SaveItUndoRedo(VeskMemoryStream& stream) const;
  // Replaces the list by the revisions of the stream, parented to Owner.
  void RestoreItUndoRedo(VeskMemoryStream& stream, VeskObjectClass* owner);
};
