#pragma once
// Adds a material to a library, or renames an existing one and changes its
// kind. The name check and the change itself are a plain class the dialog
// and the tests share; nothing changes before OK.
#include <QComboBox>
#include <QLineEdit>

#include "VeskLibraryDialog.h"
#include "VeskMaterialTypes.h"

class VeskMaterialClass;

class VeskNewMaterialRules {
 public:
  explicit VeskNewMaterialRules(VeskLibraryOfFamily library) : p_Library(library) {}

  // The refusal of the trimmed name, empty when it is taken. In edit mode
  // the edited material is left out of the comparison (case ignored).
  QString CheckNewMaterialName(const QString& name, bool editMode, const VeskMaterialClass* edited) const;
  // Creates the material (create mode, or edit mode without one) or takes
  // the edited one, and gives it the name and the kind. A kind below 0 (the
  // edited material's kind is undefined and none was chosen) keeps the
  // material's kind. A steel or concrete material whose kind changed has
  // its sizes made again as the new kind's sections with their data.
  VeskMaterialClass* Apply(bool editMode, VeskMaterialClass* edited, const QString& name, int kind,
                           ResidualStressTypeSet residualStress) const;

 private:
  VeskLibraryOfFamily p_Library;
};

class TFormVeskCreateNewMaterial : public TFormVeskLibraryDialog {
  Q_OBJECT
 public:
  explicit TFormVeskCreateNewMaterial(QWidget* parent = nullptr);

  // false: create; true: edit the material given.
  bool editMode = false;
  // In edit mode the material to edit; after OK the material made or edited.
  VeskMaterialClass* veskMaterial = nullptr;

  QLineEdit* ebMaterialName = nullptr;
  QComboBox* cbMaterialType = nullptr;
  QComboBox* cbResidualStressType = nullptr;

  void InitialiseControls() override;
  void UndoUnconfirmedChanges() override {}

 protected:
  void ActionOKExecute() override;
};
