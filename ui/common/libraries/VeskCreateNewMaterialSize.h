#pragma once
// Asks the name of a new size of the current steel or concrete material
// (Add, Copy, or the first size of a new material) and appends an empty size
// of the material's kind at OK. Names are unique within the material, letter
// case counting. The family's dialog says how a name is checked and a size
// appended; the first sizes of a new material may come from a spreadsheet.
#include <QLineEdit>
#include <QPushButton>

#include "VeskLibraryDialog.h"
#include "VeskSectionImportEditor.h"

enum class VeskNewSizeMode { fem_Create, fem_Copy, fem_CreateFirst };

class TFormVeskCreateNewMaterialSize : public TFormVeskLibraryDialog {
  Q_OBJECT
 public:
  // family: "steel" or "concrete", as the captions and messages name it.
  TFormVeskCreateNewMaterialSize(QWidget* parent, SpanMaterialTypeSet family, const QString& familyWord);

  VeskNewSizeMode editModeType = VeskNewSizeMode::fem_Create;

  QLineEdit* ebNewName = nullptr;
  QPushButton* btnImport = nullptr;
  // Handed to the import; not handed back.
  TSaveInitialData p_SaveInitialData;

  // The refusal of a trimmed name: empty when it is taken.
  static QString NewSizeNameRefusal(const QString& familyWord, const QString& name, bool taken);

  void InitialiseControls() override;
  // Nothing changes before OK: there is nothing to put back.
  void UndoUnconfirmedChanges() override {}

 protected:
  void ActionOKExecute() override;
  virtual QString CheckName(const QString& text) const = 0;
  virtual void AppendSize(const QString& name) = 0;

 private:
  QString p_FamilyWord;
};
