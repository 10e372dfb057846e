#pragma once
// The support grades of the steel or the concrete library: a name and a
// compressive strength each, the grades a beam/column support refers to by
// name. The steel and concrete editors are one design; they differ in their
// library, caption and strength range. The editing rules are a plain class
// the dialog and the tests share.
#include <QPushButton>
#include <QString>

#include <memory>
#include <utility>
#include <vector>

#include "VeskLibraryDialog.h"

class TVeskCellGrid;
class VeskObjectClass;

// One library's grade list, 0-based as the grid shows it.
class VeskSupportGradeEditing {
 public:
  virtual ~VeskSupportGradeEditing() = default;
  virtual int count() const = 0;
  virtual VeskObjectClass* grade(int i) const = 0;
  virtual double strength(int i) const = 0;
  // "Grade n", the first n from 1 that no grade has (case ignored); a copy
  // takes the strength of grade copyOf. The new grade's index.
  virtual int Add(int copyOf) = 0;
  virtual void Delete(int i) = 0;
  // The refusal of the text, empty when it is stored.
  virtual QString Rename(int i, const QString& text) = 0;
  virtual QString SetStrength(int i, const QString& text) = 0;
  // Shows the first grade that breaks a rule, false then.
  virtual bool ValidateAll(QObject* owner, const VeskDimmerSettings* settings) = 0;
  // The grades as they are, and put back as they were.
  virtual void TakeSnapshot() = 0;
  virtual void RestoreSnapshot() = 0;

  double low = 0;
  double high = 0;
  QString RangeMessage() const;
};

class TFormVeskSupportGradeEditor : public TFormVeskLibraryDialog {
  Q_OBJECT
 public:
  TVeskCellGrid* StringGrid = nullptr;
  QPushButton* btnAdd = nullptr;
  QPushButton* btnCopy = nullptr;
  QPushButton* btnDelete = nullptr;

  void InitialiseControls() override;
  void UndoUnconfirmedChanges() override;
  void FillGrid();
  void AddGrade(bool copy);
  void DeleteGrade();
  VeskSupportGradeEditing* editing() const { return p_Editing.get(); }

 protected:
  TFormVeskSupportGradeEditor(SpanMaterialTypeSet family, const QString& caption, QWidget* parent);
  void ActionOKExecute() override;

 private:
  void FillRow(int row);
  int currentGrade() const;
  void UpdateActions();

  std::unique_ptr<VeskSupportGradeEditing> p_Editing;
  QString p_Caption;
};
