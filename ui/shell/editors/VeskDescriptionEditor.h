#pragma once
// "Description editor": the standard descriptions of the running module's
// common library, which marks take their descriptions from. OK saves the
// library; Cancel puts the descriptions back.
#include <QPushButton>
#include <QTableWidget>

#include "VeskBaseEditor.h"
#include "VeskListEditButtons.h"

class VeskCommonBaseModelClass;
class VeskCommonDataCollectionClass;
class VeskDescriptionClass;

// Saves the module's common library with the saving window when modified.
void SaveCommonDataWithProgress(QWidget* owner, VeskCommonBaseModelClass* model, VeskSystemDataClass* settings,
                                bool fitWidth);

// The same from a library editor's OK: a save that fails is told, naming
// the library, its file and the reason, and gives false so that the editor
// stays open with its edits.
bool SaveCommonDataOrTell(QWidget* owner, VeskCommonBaseModelClass* model, VeskSystemDataClass* settings,
                          const QString& library, const QString& file);

// Runs the dialog on the job model's current module; its result.
int RunDescriptionEditor(QWidget* owner, VeskObjectClass* job, IVeskJobModel* model, VeskSystemDataClass* settings);

class TFormVeskDescriptionEditor : public TFormVeskBaseEditor {
  Q_OBJECT
 public:
  explicit TFormVeskDescriptionEditor(QWidget* parent = nullptr);

  void setVeskModel(IVeskJobModel* model) override;
  void InitialiseControls() override;
  // The text of the current row; empty when it holds none.
  QString description() const;
  VeskCommonDataCollectionClass* library() const;

  QTableWidget* StringGrid = nullptr;
  VeskListEditButtons buttons;

  void ActionAddExecute();
  void ActionCopyExecute();
  void ActionDeleteExecute();
  void ActionSortExecute(int key);
  // The spelling of the texts; corrected texts are stored as they are.
  // The explicit check ends with a message.
  void SpellCheck(bool explicitCheck);
  VeskDescriptionClass* DescriptionOfRow(int row) const;
  void UpdateButtons();

 protected:
  void ActionOKExecute() override;

 private:
  void FillGrid(int currentRow);
  void CellChanged(int row, int column);
  VeskCommonBaseModelClass* p_Module = nullptr;
  bool p_Filling = false;
};
