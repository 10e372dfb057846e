#pragma once
// What the bolt and weld imports share on the import frame: names compared
// without letter case, the copy taking the whole item but its name, and the
// destination library saved by its kind at OK. Only the items and their
// words differ.
#include "VeskImportCopyBase.h"

struct VeskImportConnectionWords {
  QString caption;       // "Import bolt"
  QString nameHeading;   // "Bolt group name"
  QString listWord;      // "bolt": "Destination bolt list"
  QString itemWord;      // "bolt group": "Copy current bolt group"
  int undoKind = 0;
  int saveKind = 0;
};

class TFormVeskImportConnectionData : public TFormVeskImportCopyBase {
  Q_OBJECT
 public:
  TFormVeskImportConnectionData(const VeskImportConnectionWords& words, QWidget* parent);

  QString NameProblem(const QString& name) const override;

 protected:
  // A new item at the end of the destination.
  virtual VeskObjectClass* CreateDestinationItem() = 0;
  // The item copied into the destination item (the name not).
  virtual void PasteInto(VeskObjectClass* source, VeskObjectClass* target);
  void CopyUnder(VeskObjectClass* source, const QString& name) override;
  void SaveDestination() override;

 private:
  VeskImportConnectionWords p_Words;
};
