#pragma once
// One panel or opening type of the bracing library: name, kind, rating or
// leaves, the limits and steps of its length and height, colour, picture
// and notes. The colour, picture and (from the list editor) the kind
// change at once, the rest at OK; any other close puts the type back. Its
// OK writes the library only when it was opened on its own: opened from
// the list editor, that editor's OK writes it.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTextEdit>

#include "VeskBaseEditor.h"
#include "VeskBracingLibraryEditing.h"

class TVeskAddictSpellEdit;
class VeskBracingCommonDataCollectionClass;
class VeskBracingCommonVoidClass;

class TFormVeskBracingVoidDetailsEditor : public TFormVeskBaseEditor {
  Q_OBJECT
 public:
  explicit TFormVeskBracingVoidDetailsEditor(QWidget* parent = nullptr);

  // Set by the opener before InitialiseData.
  VeskBracingCommonVoidClass* bracingVoid = nullptr;
  // Opened on the type of a wall's panel or opening: the kind stays.
  bool editMode = false;
  // Set by the list editor, whose OK writes the library.
  bool openedByListEditor = false;

  void setVeskModel(IVeskJobModel* model) override;
  void InitialiseControls() override;

  TVeskAddictSpellEdit* ebBracingVoidName = nullptr;
  QLabel* lbName = nullptr;
  QLabel* lbType = nullptr;
  QComboBox* cbBracingVoidType = nullptr;
  QCheckBox* chbAxialCapacity = nullptr;
  QCheckBox* chbFrontPosition = nullptr;
  bracing_library_editing::TVeskColorBox* pbColor = nullptr;
  QStackedWidget* pcVoid = nullptr;
  QWidget* tsBracing = nullptr;
  QWidget* tsOpening = nullptr;
  QLineEdit* ebBracingCapacity = nullptr;
  QLabel* clbBracingCapacityUnit = nullptr;
  QLineEdit* ebFastenerSpacing = nullptr;
  QSpinBox* sebFoldCount = nullptr;
  QCheckBox* chbHasCavity = nullptr;
  QCheckBox* chbLeftCavity = nullptr;
  QLineEdit* ebMinimumLength = nullptr;
  QLineEdit* ebMaximumLength = nullptr;
  QComboBox* cbLengthInitial = nullptr;
  QLineEdit* ebLengthIncrement = nullptr;
  QLineEdit* ebMinimumHeight = nullptr;
  QLineEdit* ebMaximumHeight = nullptr;
  QComboBox* cbHeightInitial = nullptr;
  QLineEdit* ebHeightIncrement = nullptr;
  QTextEdit* rebNotes = nullptr;
  QLineEdit* ebLogoFileName = nullptr;
  QPushButton* btnLogoFile = nullptr;
  bracing_library_editing::TVeskPictureBox* pbLogo = nullptr;
  QPushButton* btnSpellCheck = nullptr;

  // The picture file chosen in the file dialog.
  void TakeImageFile(const QString& path);
  void SpellCheckNames(bool explicitCheck);

 protected:
  void ActionOKExecute() override;

 private:
  void ShowVoid();
  bool SaveVoid();
  void ShowCapacityUnit();
  void ShowCavityBoxes();
  bool isBracing() const;

  VeskBracingCommonDataCollectionClass* p_CommonDataCollection = nullptr;
};
