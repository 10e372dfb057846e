#pragma once
// Writes the sizes of one steel material of the library to a spreadsheet
// file that the import reads back as it stands. Only the "Process" ticks
// may be changed; the library is never changed.
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

#include "VeskLibraryDialog.h"

class SteelMaterialClass;
class VeskSectionPreviewModel;

class TFormVeskSteelMaterialExportEditor : public TFormVeskLibraryDialog {
  Q_OBJECT
 public:
  explicit TFormVeskSteelMaterialExportEditor(QWidget* parent = nullptr);

  SteelMaterialClass* p_SteelMaterial = nullptr;

  QComboBox* cbMaterialName = nullptr;
  QLineEdit* ebSectionCode = nullptr;
  QTableView* StringGrid = nullptr;
  QPushButton *btnSelectAll = nullptr, *btnUnSelectAll = nullptr, *btnSave = nullptr;

  void InitialiseControls() override;
  void SelectMaterial(SteelMaterialClass* m);
  void setAllTicks(bool ticked);
  QList<bool> ticks() const;
  // Writes the file (all or nothing); false with the message shown.
  bool SaveToFile(const QString& path);
  // Nothing is changed: there is nothing to put back.
  void UndoUnconfirmedChanges() override {}

 protected:
  void ActionOKExecute() override { accept(); }

 private:
  void FillGrid();
  VeskSectionPreviewModel* p_Model = nullptr;
};

// The section code of a steel kind as the export shows it ("PFC" for CH).
QString SteelSectionCode(SteelType kind);
