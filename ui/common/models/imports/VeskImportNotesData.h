#pragma once
// "Import note": the module library's named notes from another database
// folder. A source note is new unless the destination holds a note of
// exactly its name (letter case counts); a copy takes its colour and text.
// A typed name must differ from every destination name also without letter
// case.
#include "VeskImportCommonData.h"

class TFormVeskImportNotesData : public TFormVeskImportCommonData {
  Q_OBJECT
 public:
  explicit TFormVeskImportNotesData(QWidget* parent = nullptr);

  void InitialiseControls() override;
  QString NameProblem(const QString& name) const override;

 protected:
  int DestinationCount() const override;
  VeskObjectClass* DestinationItemAt(int i) const override;
  int SourceCount() const override;
  VeskObjectClass* SourceItemAt(int i) const override;
  bool DestinationHasName(const QString& name) const override;
  bool ClashesOnCopyAll(const VeskObjectClass* source) const override;
  void CopyUnder(VeskObjectClass* source, const QString& name) override;
  bool Offered(bool moduleHasNotes) const override { return moduleHasNotes; }
  void SortLoadedSource() override { SortSource(true); }
  void SortDestination(bool ascending) override;
  void SortSource(bool ascending) override;
};
