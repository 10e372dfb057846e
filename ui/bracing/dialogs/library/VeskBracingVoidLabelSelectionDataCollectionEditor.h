#pragma once
// "Wall Bracing labels Selection data editor": for each bracing type of the
// plan's panels, the length ranges that get a label of their own, written
// to and read from ".3BLD" files. Changes go into the plan's selection data
// at once; OK refuses ranges of one type that overlap, any other close puts
// the selection data back.
#include <QPushButton>
#include <QStringList>

#include <functional>

#include "VeskBaseEditor.h"

class TVeskCellGrid;
class VeskBracingVoidLabelClass;
class VeskBracingVoidLabelSelectionDataCollectionClass;
struct TVeskCellEdit;
struct TVeskCellVerdict;

class TFormVeskBracingVoidLabelSelectionDataCollectionEditor : public TFormVeskBaseEditor {
  Q_OBJECT
 public:
  explicit TFormVeskBracingVoidLabelSelectionDataCollectionEditor(QWidget* parent = nullptr);

  void InitialiseControls() override;

  TVeskCellGrid* StringGrid = nullptr;
  QPushButton* btnAdd = nullptr;
  QPushButton* btnDelete = nullptr;
  QPushButton* btnCopy = nullptr;
  QPushButton* btnExport = nullptr;
  QPushButton* btnImport = nullptr;
  QPushButton* btnSort = nullptr;
  // The file names the save and open dialogs give; empty when none was
  // chosen (tests answer in their place).
  std::function<QString()> chooseExportFile;
  std::function<QString()> chooseImportFile;

  const QStringList& bracingTypes() const { return p_Types; }
  VeskBracingVoidLabelClass* currentLabel() const;
  void Add(bool copy);
  void Delete();
  void Export();
  void Import();
  void Sort();

 protected:
  void ActionOKExecute() override;

 private:
  VeskBracingVoidLabelSelectionDataCollectionClass* selection() const;
  void FillGrid();
  void UpdateActions();
  TVeskCellVerdict CellChanged(const TVeskCellEdit& edit);
  void Tell(const QString& message, bool error);
  QStringList p_Types;
};
