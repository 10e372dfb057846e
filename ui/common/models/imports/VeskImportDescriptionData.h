#pragma once
// "Import description": standard descriptions from another database
// folder's module library. An entry is its text: a source text is new
// unless the destination holds exactly that text (letter case counts), and
// a copy takes the text only. A typed text must differ from every
// destination text also without letter case.
#include "VeskImportCommonData.h"

class TFormVeskImportDescriptionData : public TFormVeskImportCommonData {
  Q_OBJECT
 public:
  explicit TFormVeskImportDescriptionData(QWidget* parent = nullptr);

  void InitialiseControls() override;
  QString NameProblem(const QString& text) const override;

 protected:
  int DestinationCount() const override;
  VeskObjectClass* DestinationItemAt(int i) const override;
  int SourceCount() const override;
  VeskObjectClass* SourceItemAt(int i) const override;
  QString ItemText(const VeskObjectClass* item) const override;
  bool DestinationHasName(const QString& text) const override;
  bool ClashesOnCopyAll(const VeskObjectClass* source) const override;
  void CopyUnder(VeskObjectClass* source, const QString& text) override;
  bool Offered(bool) const override { return true; }
  void SortLoadedSource() override;
  void SortDestination(bool ascending) override;
  void SortSource(bool ascending) override;
};
