#pragma once
// "Import default model": default member models of the running module from
// the default-model library of another database folder, in the country
// folder of the job's material code on both sides. Each side lists the
// models held directly by its chosen group. "Copy to" and "Copy all" keep
// the names (asking before overwriting a model of that name anywhere in the
// library); "Copy to new" and "Copy all to new" take a new name where one is
// needed. Every name must be a plain file name of the folder: a name that is
// not is asked for again as a clash is, so that no copy reads or writes
// outside the two folders.
//
// The entries go to the module's default-model library, snapshotted on
// opening and written at OK. The model files and pictures are copied at
// once, remembering what they replaced: any close but OK puts the
// destination folder back as it was.
#include <QComboBox>
#include <memory>

#include "VeskCommonModelCollection.h"
#include "VeskDefaultModelFiles.h"
#include "VeskImportLibraryBase.h"
#include "VeskImportMarkViewer.h"
#include "VeskStagedModelFiles.h"

class VeskCommonBaseModelClass;
struct VeskModuleImportRow;

class TFormVeskImportMemberModels : public TFormVeskImportLibraryBase {
  Q_OBJECT
 public:
  explicit TFormVeskImportMemberModels(QWidget* parent = nullptr);
  ~TFormVeskImportMemberModels() override;

  void setVeskModel(IVeskJobModel* model) override;
  void InitialiseControls() override;
  void UpdateActions() override;

  VeskCommonModelCollectionClass* destinationCollection() const { return p_Destination; }
  VeskCommonModelCollectionClass* sourceCollection() const { return p_Source.get(); }
  // The default-model folders of the two sides (the job's country).
  QString destinationModelsFolder() const { return p_DestinationFiles.folder(); }
  QString sourceModelsFolder() const { return p_SourceFiles.folder(); }

  void CopyTo();
  void CopyAll();
  void CopyToNew();
  void CopyAllToNew();
  // Chooses the group of that side by its place in the selector (0 first).
  void ChooseDestinationGroup(int index);
  void ChooseSourceGroup(int index);
  // The refusal of a new model name; empty when it may be taken.
  QString NameProblem(const QString& name) const;

  QComboBox *tcbModelGroupDes = nullptr, *tcbModelGroupSou = nullptr;
  QPushButton *btnCopyTo = nullptr, *btnCopyAll = nullptr, *btnCopyToNew = nullptr, *btnCopyAllToNew = nullptr;
  // The mark-details viewers of the highlighted model's file on each side.
  QPushButton *btnViewDesDetails = nullptr, *btnViewSouDetails = nullptr;
  VeskImportMarkViewer* destinationViewer() const { return p_DesViewer.get(); }
  VeskImportMarkViewer* sourceViewer() const { return p_SouViewer.get(); }

 protected:
  VeskObjectClass* DestinationLibrary() const override { return p_Destination; }
  VeskObjectClass* UndoObject() const override;
  int UndoKind() const override;
  int DestinationCount() const override;
  VeskObjectClass* DestinationItemAt(int i) const override;
  bool HasSource() const override { return p_Source != nullptr; }
  int SourceCount() const override;
  VeskObjectClass* SourceItemAt(int i) const override;
  bool IsTicked(const VeskObjectClass* item) const override;
  void SetTicked(VeskObjectClass* item, bool state) override;
  bool DestinationHasName(const QString& name) const override;
  bool LoadSource(const QString& folder) override;
  void TickAllSource() override {}
  void SortDestination(bool ascending) override;
  void SortSource(bool ascending) override;
  void ActionOKExecute() override;
  void done(int result) override;

 private:
  enum class CopyMode { KeepName, NewName, NewNameWhenTaken };
  // One source model copied by the mode; false when skipped.
  bool CopyModel(VeskMemberModelClass* source, CopyMode mode);
  // The model's file and picture copied from the source folder under
  // name; a failure is told and the entry stays.
  void CopyModelFiles(VeskMemberModelClass* source, VeskMemberModelClass* target, const QString& name);
  QList<VeskMemberModelClass*> TickedSourceModels() const;
  VeskMemberModelGroupClass* ChosenGroup(const QComboBox* selector) const;
  void FillGroups(QComboBox* selector, VeskCommonModelCollectionClass* collection);
  bool RowHasTickedModel() const;
  void RefreshViewers();

  VeskCommonBaseModelClass* p_Module = nullptr;
  VeskCommonModelCollectionClass* p_Destination = nullptr;
  std::unique_ptr<VeskCommonModelCollectionClass> p_Source;
  const VeskModuleImportRow* p_Row = nullptr;
  MaterialCodeTypeSet p_Code = mct_Australia;
  VeskDefaultModelFiles p_DestinationFiles, p_SourceFiles;
  VeskStagedModelFiles p_Staged;
  std::unique_ptr<VeskImportMarkViewer> p_DesViewer, p_SouViewer;
};
