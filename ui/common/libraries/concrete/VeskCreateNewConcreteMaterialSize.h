#pragma once
// Asks the name of a new size of the current concrete material (Add, Copy,
// or the first size of a new material) and appends an empty size of the
// material's kind at OK. Names are unique within the material, letter case
// counting.
#include <QLineEdit>
#include <QPushButton>

#include "VeskLibraryDialog.h"
#include "VeskSteelMaterialImportEditor.h"

class ConcreteMaterialClass;
class ConcreteMaterialSizeClass;
enum class VeskNewSizeMode;

class TFormVeskCreateNewConcreteMaterialSize : public TFormVeskLibraryDialog {
  Q_OBJECT
 public:
  explicit TFormVeskCreateNewConcreteMaterialSize(QWidget* parent = nullptr);

  ConcreteMaterialClass* material = nullptr;
  VeskNewSizeMode editModeType;
  // After OK the new size.
  ConcreteMaterialSizeClass* materialSize() const { return p_Size; }

  QLineEdit* ebNewName = nullptr;
  QPushButton* btnImport = nullptr;
  // Handed to the import; not handed back.
  TSaveInitialData p_SaveInitialData;

  // The refusal of the trimmed name, empty when it is taken: a name is
  // needed, and no size of the material may have exactly it.
  static QString CheckNewSizeName(const ConcreteMaterialClass& material, const QString& text);

  void InitialiseControls() override;
  // Nothing changes before OK: there is nothing to put back.
  void UndoUnconfirmedChanges() override {}

 protected:
  void ActionOKExecute() override;

 private:
  ConcreteMaterialSizeClass* p_Size = nullptr;
};
