#pragma once
// The copies every import on the frame makes: "Copy to new" under a name
// asked for, and "Copy all", which asks a name only where the item clashes
// with one of the destination. What counts as a clash, what a refused name
// is told and what a copy takes are the dialog's own.
#include "VeskImportLibraryBase.h"

struct VeskImportCopyWords {
  QString caption;        // "Import bolt"
  QString nameHeading;    // "Bolt group name"
  QString listWord;       // "bolt": "Destination bolt list"
  QString copyAllCaption; // the name question of "Copy all"
  QString copyAllLabel;
  QString copyNewCaption; // the name question of "Copy to new"
  QString copyNewLabel;
  int undoKind = 0;
};

class TFormVeskImportCopyBase : public TFormVeskImportLibraryBase {
  Q_OBJECT
 public:
  // Extra headings: the columns after the name (see the frame).
  TFormVeskImportCopyBase(const VeskImportCopyWords& words, QWidget* parent, const QStringList& extraHeadings = {});

  void CopyToNew();
  void ActionCopyAllExecute();
  void UpdateActions() override;
  // The refusal of a copy's name; empty when the name may be taken.
  virtual QString NameProblem(const QString& name) const = 0;

  QPushButton *btnCopyToNew = nullptr, *btnCopyAll = nullptr;

 protected:
  int UndoKind() const override { return p_Words.undoKind; }
  // Whether "Copy all" must ask a new name for the source item; by default
  // when its own name would be refused.
  virtual bool ClashesOnCopyAll(const VeskObjectClass* source) const;
  // A new destination item under that name taking what the copy takes.
  virtual void CopyUnder(VeskObjectClass* source, const QString& name) = 0;
  // The destination written at OK; a failure is told and keeps the dialog
  // open with the copies in memory, so that the user may retry.
  virtual void SaveDestination() = 0;
  void ActionOKExecute() override;

 private:
  // Asks until a name passes or the user cancels (empty).
  QString AskCopyName(const QString& caption, const QString& label, const QString& proposed);
  VeskImportCopyWords p_Words;
};
