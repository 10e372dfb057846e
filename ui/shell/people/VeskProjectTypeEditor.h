#pragma once
// The list of project types the job details offer. Edits go into the
// settings at once: Cancel does not bring the list back.
#include <QTableWidget>

#include "VeskBaseEditor.h"

class TFormVeskProjectTypeEditor : public TFormVeskBaseEditor {
  Q_OBJECT
 public:
  explicit TFormVeskProjectTypeEditor(QWidget* parent = nullptr);
  void InitialiseControls() override;

  QTableWidget* grid = nullptr;
  QPushButton* btnAdd = nullptr;
  QPushButton* btnCopy = nullptr;
  QPushButton* btnDelete = nullptr;
  QPushButton* btnSortUp = nullptr;
  QPushButton* btnSortDown = nullptr;
  QPushButton* btnSpellCheck = nullptr;

  void AddType();
  void CopyType();
  void DeleteType();
  void Sort(int order);
  bool SetName(int row, const QString& text);
  void SpellCheck(bool explicitCheck);
  int selectedRow() const;

 protected:
  void ActionOKExecute() override;

 private:
  void FillGrid();
  void UpdateButtons();
  void SelectRow(int row);
  bool p_Filling = false;
};
