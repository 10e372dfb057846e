#pragma once
// "Import marks": the marks of the running module in another job, ticked
// in the source tree and copied into the current job with "Copy all". A
// mark whose name is taken or breaks the mark rules is renamed first; Cancel
// takes back the marks this dialog added.
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>

#include <memory>

#include "VeskBaseEditor.h"
#include "VeskMemberImport.h"

class TFormVeskImportMembers : public TFormVeskBaseEditor {
  Q_OBJECT
 public:
  explicit TFormVeskImportMembers(QWidget* parent = nullptr);
  ~TFormVeskImportMembers() override;

  void setVeskModel(IVeskJobModel* model) override;
  void InitialiseControls() override;
  void UndoUnconfirmedChanges() override;
  // The module whose marks are imported; by default the settings' module.
  void setImportModule(VeskImportModule module) { p_Module = std::move(module); p_ModuleSet = true; }

  QTreeWidget* tvAvaliableMarks = nullptr;
  QTreeWidget* tvAvaliableMarksSour = nullptr;
  QLabel* LabelNumMarks = nullptr;
  QLabel* LabelNumMarksSour = nullptr;
  QLabel* sbSource = nullptr;
  QLabel* sbDestination = nullptr;
  QPushButton* btnOpenSourceFile = nullptr;
  QPushButton* btnSelectAll = nullptr;
  QPushButton* btnUnselectAll = nullptr;
  QPushButton* btnCopyAll = nullptr;

  // Reads the marks of a job file; false after telling the user why not.
  bool OpenSourceFile(const QString& jobFile);
  void ActionOpenSourceFileExecute();
  void ActionCopyAllSelectedMarksExecute();
  VeskMemberImportClass* import() const { return p_Import.get(); }

 protected:
  // The job file the user picks; empty on Cancel.
  virtual QString ChooseSourceFile();
  // A new name for a mark that cannot keep its own; false skips the mark.
  virtual bool AskImportName(QString& name);

 private:
  void FillTree(QTreeWidget* tree, QLabel* label, VeskCommonBaseModelClass* model, bool source);
  void RefreshSourceStates();
  void UpdateButtons();
  VeskCommonBaseModelClass* p_Destination = nullptr;
  VeskImportModule p_Module;
  bool p_ModuleSet = false;
  std::unique_ptr<VeskMemberImportClass> p_Import;
};
