#pragma once
// "Import default models from job": the ticked primary marks of another
// job's module become default models of the running module, each an entry
// in the chosen group of the default-model library and a one-mark model
// file in the country folder of the job's material code.
//
// The other job is only read: its module file is taken from its folder, or
// from its archive into a private temporary folder (the mark import's
// reader). Every name passes the default-model name rule. The library is
// snapshotted on opening and written at OK; the model files are written at
// once, remembering what they replaced, and any close but OK removes the
// entries and puts the folder back as it was.
#include <QComboBox>
#include <QLabel>
#include <QStatusBar>
#include <QTableWidget>
#include <QTreeWidget>

#include <functional>
#include <memory>

#include "VeskBaseEditor.h"
#include "VeskDefaultModelFiles.h"
#include "VeskImportMarkViewer.h"
#include "VeskMemberImport.h"
#include "VeskStagedModelFiles.h"

class VeskCommonBaseModelClass;
class VeskCommonModelCollectionClass;
class VeskMemberModelGroupClass;
class TFormVeskMemberModelDetailsViewer;
struct VeskModuleImportRow;

class TFormVeskImportMemberModelsFromJob : public TFormVeskBaseEditor {
  Q_OBJECT
 public:
  explicit TFormVeskImportMemberModelsFromJob(QWidget* parent = nullptr);
  ~TFormVeskImportMemberModelsFromJob() override;

  // The job file dialog; tests answer it. Empty means cancelled.
  std::function<QString(const QString& startFolder)> chooseJobFile;
  // The reader of the other job's module; by default the module table's.
  void setImportModule(const VeskImportModule& module) {
    p_ImportModule = module;
    p_ImportModuleSet = true;
  }

  void setVeskModel(IVeskJobModel* model) override;
  void InitialiseControls() override;

  void btnOpenSourceClick();
  // Reads the job's marks; false (told) when it cannot be read.
  bool OpenSource(const QString& jobFile);
  VeskCommonBaseModelClass* sourceModel() const { return p_Import ? p_Import->sourceModel() : nullptr; }
  VeskCommonModelCollectionClass* destinationCollection() const { return p_Destination; }
  QString destinationModelsFolder() const { return p_Files.folder(); }
  // A click on the mark's tick: the mark and its alternatives.
  void ToggleMark(const QString& markName);
  void SelectAll(bool state);
  void CopyAll();
  void ChooseDestinationGroup(int index) { tcbModelGroupDes->setCurrentIndex(index); }
  void UpdateActions();
  // The whole tree folded or unfolded, its top node highlighted.
  void FullCollapse(bool collapse);
  // DisplayMemberModelInOrder and the chosen group's order, ascending or
  // descending.
  void SortDestination(bool ascending);
  // The mark-details viewer of the highlighted source mark, and the model
  // details viewer of the highlighted destination model.
  void ToggleMarkDetails();
  void ToggleModelDetails();
  VeskImportMarkViewer* markViewer() const { return p_MarkViewer.get(); }
  TFormVeskMemberModelDetailsViewer* modelViewer() const;

  QComboBox* tcbModelGroupDes = nullptr;
  QTableWidget* StringGridDestination = nullptr;
  QTreeWidget* tvAvaliableMarksSour = nullptr;
  QLabel *LabelNumMarksSour = nullptr, *lbSourceFile = nullptr, *lbDestinationFolder = nullptr;
  QPushButton *btnOpenSource = nullptr, *btnCopyAll = nullptr, *btnSelectAll = nullptr, *btnUnselectAll = nullptr;
  QPushButton *btnFullCollapse = nullptr, *btnFullExpand = nullptr;
  QPushButton *btnSortAscDestination = nullptr, *btnSortDesDestination = nullptr;
  QPushButton *btnViewMemDetails = nullptr, *btnViewModDetails = nullptr;
  QStatusBar *sbSource = nullptr, *sbDestination = nullptr;

 protected:
  void ActionOKExecute() override;
  void done(int result) override;

 private:
  void FillGroups();
  void FillDestinationGrid();
  void FillSourceTree();
  void RefreshTicks();
  VeskMemberModelGroupClass* ChosenGroup() const;
  VeskMemberClass* HighlightedMark() const;
  VeskMemberModelClass* HighlightedModel() const;
  void RefreshMarkViewer();
  void RefreshModelViewer();
  void CloseModelViewer();
  // The mark written as the model file of name; false (told) when it
  // could not be.
  bool WriteModelFile(VeskMemberClass* mark, const QString& name);

  VeskCommonBaseModelClass* p_Module = nullptr;
  VeskCommonModelCollectionClass* p_Destination = nullptr;
  const VeskModuleImportRow* p_Row = nullptr;
  VeskImportModule p_ImportModule;
  bool p_ImportModuleSet = false;
  std::unique_ptr<VeskMemberImportClass> p_Import;
  VeskDefaultModelFiles p_Files;
  VeskStagedModelFiles p_Staged;
  bool p_Filling = false;
  std::unique_ptr<VeskImportMarkViewer> p_MarkViewer;
  QPointer<TFormVeskMemberModelDetailsViewer> p_ModelViewer;
};
