#pragma once
// Edits the weld library of the database folder: each weld type's name,
// description, tensile stress, style, category and size range. Cancel puts
// the whole library back as it was on opening; OK checks the current weld
// and saves the library.
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QStatusBar>

#include "VeskConnectionLibraryDialog.h"

class VeskWeldClass;
class VeskWeldCollectionClass;

class TFormVeskWeldEditor : public TFormVeskConnectionLibraryDialog {
  Q_OBJECT
 public:
  explicit TFormVeskWeldEditor(QWidget* parent = nullptr);

  // Written before InitialiseData: the weld shown on opening; read after
  // closing: the current weld.
  VeskWeldClass* weld = nullptr;

  void InitialiseControls() override;
  void SelectWeld(VeskWeldClass* selected);
  void AddWeld(bool copy);
  void DeleteWeld();
  void RenameWeld();
  // 0 by name ascending, 1 descending, 2 in the user's order.
  void SortWelds(int order);
  // "Edit weld list order...": on OK the welds show in the new user order.
  void EditWeldListOrder();
  void LeaveTensileStress();
  void LeaveDescription();
  void UpdateActions();

  QComboBox *cbWeldName = nullptr, *cbWeldType = nullptr, *cbWeldCategory = nullptr;
  QLineEdit *ebDescription = nullptr, *ebTensileStress = nullptr;
  QSpinBox *sebMinSize = nullptr, *sebMaxSize = nullptr;
  QPushButton *btnAdd = nullptr, *btnCopy = nullptr, *btnDelete = nullptr, *btnRename = nullptr;
  QMenu* ppmSort = nullptr;
  QAction* sortActions[3] = {};
  QAction* ActionEditWeldListOrder = nullptr;
  QStatusBar* sbFileName = nullptr;

 protected:
  void ActionOKExecute() override;
  // After a child's Cancel the library's welds are new objects: the same
  // weld is taken again by name.
  void RetakeItems() override;

 private:
  void FillNames();
  void ShowWeld();
  // Asks until a name no other weld bears, letter case aside; empty on Cancel.
  QString AskName(const QString& caption, const QString& proposed, const VeskWeldClass* except);
  int DisplayOrder() const;
  bool p_Filling = false;
  QString p_HeldName;
};
