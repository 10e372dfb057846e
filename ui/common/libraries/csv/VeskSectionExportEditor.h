#pragma once
// Writes the sizes of one steel or concrete material of the library to a
// spreadsheet file that the import reads back as it stands; the family's
// dialog names its materials, kinds and fields. Only the "Process" ticks
// may be changed; the library is never changed.
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

#include "VeskLibraryDialog.h"
#include "VeskSectionProperties.h"

class VeskMaterialClass;
struct VeskPreviewRow;
class VeskSectionPreviewModel;

class TFormVeskSectionExportEditor : public TFormVeskLibraryDialog {
  Q_OBJECT
 public:
  // familyWord: "Steel" or "Concrete", as the captions name the family.
  TFormVeskSectionExportEditor(QWidget* parent, SpanMaterialTypeSet family, const QString& familyWord);

  // Shown first; the one chosen.
  VeskMaterialClass* p_Material = nullptr;

  QComboBox* cbMaterialName = nullptr;
  QLineEdit* ebSectionCode = nullptr;
  QTableView* StringGrid = nullptr;
  QPushButton *btnSelectAll = nullptr, *btnUnSelectAll = nullptr, *btnSave = nullptr;

  void InitialiseControls() override;
  void SelectMaterial(VeskMaterialClass* m);
  void setAllTicks(bool ticked);
  QList<bool> ticks() const;
  // Writes the file (all or nothing); false with the message shown.
  bool SaveToFile(const QString& path);
  // Nothing is changed: there is nothing to put back.
  void UndoUnconfirmedChanges() override {}

 protected:
  void ActionOKExecute() override { accept(); }
  // The family's part: the kind of the material's sections and its code,
  // one size's fields as written, and the file.
  virtual section_properties::SectionKind KindOf(const VeskMaterialClass* m) const = 0;
  virtual QString SectionCodeOf(const VeskMaterialClass* m) const = 0;
  virtual int NumberOfSizes(const VeskMaterialClass* m) const = 0;
  virtual void FillRow(const VeskMaterialClass* m, int size, VeskPreviewRow& row) const = 0;
  virtual QByteArray FileBytesOf(const VeskMaterialClass* m, const QList<bool>& ticked) const = 0;

 private:
  void FillGrid();
  VeskSectionPreviewModel* p_Model = nullptr;
  QString p_FamilyWord;
};
