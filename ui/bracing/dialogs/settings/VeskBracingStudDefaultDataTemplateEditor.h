#pragma once
// "Stud default data template editor": the named templates of the default
// component data kept in the bracing library. In save mode templates are
// added, copied and deleted, and OK copies the model's data into the
// selected one; in load mode OK copies the selected one into the model.
// Names are typed in the grid in either mode. Any close but OK puts the
// whole library back.
#include <QPushButton>

#include "VeskBaseEditor.h"

class TVeskCellGrid;
class VeskBracingCommonDataCollectionClass;
class VeskBracingStudDefaultDataCollectionClass;
class VeskBracingStudDefaultDataCollectionTemplateClass;
struct TVeskCellEdit;
struct TVeskCellVerdict;

class TFormVeskBracingStudDefaultDataTemplateEditor : public TFormVeskBaseEditor {
  Q_OBJECT
 public:
  explicit TFormVeskBracingStudDefaultDataTemplateEditor(QWidget* parent = nullptr);

  // Set by the opener before InitialiseData.
  bool saveMode = false;
  VeskBracingStudDefaultDataCollectionClass* studDefaultDataCollection = nullptr;

  void setVeskModel(IVeskJobModel* model) override;
  void InitialiseControls() override;

  TVeskCellGrid* StringGrid = nullptr;
  QPushButton* btnAdd = nullptr;
  QPushButton* btnCopy = nullptr;
  QPushButton* btnDelete = nullptr;
  QPushButton* btnSortAsc = nullptr;
  QPushButton* btnSortDes = nullptr;

  void Add();
  void Copy();
  void Delete();
  void Sort(int order);
  // The template of the selected row; none on the empty row.
  VeskBracingStudDefaultDataCollectionTemplateClass* selected() const;

 protected:
  void ActionOKExecute() override;

 private:
  int count() const;
  VeskBracingStudDefaultDataCollectionTemplateClass* item(int row) const;
  void FillGrid();
  void Append(VeskBracingStudDefaultDataCollectionTemplateClass* made);
  void EnableButtons();
  TVeskCellVerdict CellEdited(const TVeskCellEdit& edit);

  VeskBracingCommonDataCollectionClass* p_Library = nullptr;
};
