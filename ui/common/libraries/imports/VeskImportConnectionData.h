#pragma once
// What the bolt and weld imports share on the import frame: the copies
// ("Copy to new" under a name asked for, "Copy all" asking only where the
// name is taken, letter case not counting), the sort buttons and the save
// of the destination at OK. Only the items and their words differ.
#include "VeskImportLibraryBase.h"

struct VeskImportConnectionWords {
  QString caption;       // "Import bolt"
  QString nameHeading;   // "Bolt group name"
  QString listWord;      // "bolt": "Destination bolt list"
  QString itemWord;      // "bolt group": "Copy current bolt group"
  int undoKind = 0;
  int saveKind = 0;
};

class TFormVeskImportConnectionData : public TFormVeskImportLibraryBase {
  Q_OBJECT
 public:
  TFormVeskImportConnectionData(const VeskImportConnectionWords& words, QWidget* parent);

  void CopyToNew();
  void ActionCopyAllExecute();
  void UpdateActions() override;
  // The refusal of a copy's name; empty when the name may be taken.
  QString NameProblem(const QString& name) const;

  QPushButton *btnCopyToNew = nullptr, *btnCopyAll = nullptr;

 protected:
  int UndoKind() const override { return p_Words.undoKind; }
  void ActionOKExecute() override;
  // A new item at the end of the destination.
  virtual VeskObjectClass* CreateDestinationItem() = 0;
  // The item copied into the destination item (the name not).
  virtual void PasteInto(VeskObjectClass* source, VeskObjectClass* target);

 private:
  // Asks until a name passes or the user cancels (empty).
  QString AskCopyName(const QString& proposed);
  void CopyUnder(VeskObjectClass* source, const QString& name);
  VeskImportConnectionWords p_Words;
};
