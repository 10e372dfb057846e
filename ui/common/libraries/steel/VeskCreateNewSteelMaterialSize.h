#pragma once
// Asks the name of a new size of the current steel material (Add, Copy, or
// the first size of a new material) and appends it at OK. Names are unique
// within the material, letter case counting. The first sizes of a new
// material may come from a spreadsheet instead: an import closed with OK
// closes this dialog with OK too.
#include <QLineEdit>
#include <QPushButton>

#include "VeskLibraryDialog.h"
#include "VeskSteelMaterialImportEditor.h"

class SteelMaterialClass;
class SteelMaterialSizeClass;

enum class VeskNewSizeMode { fem_Create, fem_Copy, fem_CreateFirst };

class TFormVeskCreateNewSteelMaterialSize : public TFormVeskLibraryDialog {
  Q_OBJECT
 public:
  explicit TFormVeskCreateNewSteelMaterialSize(QWidget* parent = nullptr);

  SteelMaterialClass* material = nullptr;
  VeskNewSizeMode editModeType = VeskNewSizeMode::fem_Create;
  // After OK the new size.
  SteelMaterialSizeClass* materialSize() const { return p_Size; }

  QLineEdit* ebNewName = nullptr;
  QPushButton* btnImport = nullptr;
  // Handed to the import; not handed back.
  TSaveInitialData p_SaveInitialData;

  void ImportData();

  // The refusal of the trimmed name, empty when the material has no size of
  // exactly that name.
  static QString CheckNewSizeName(const SteelMaterialClass& material, const QString& text);

  void InitialiseControls() override;
  // Nothing changes before OK: there is nothing to put back.
  void UndoUnconfirmedChanges() override {}

 protected:
  void ActionOKExecute() override;

 private:
  SteelMaterialSizeClass* p_Size = nullptr;
};
