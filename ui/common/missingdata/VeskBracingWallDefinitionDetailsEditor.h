#pragma once
// One wall definition of the bracing library: its name, leaf thicknesses
// and colours, the defaults a wall of the type takes, its texture and
// notes. The colours and the texture change at once, the rest at OK; any
// other close puts the definition back as it was. It writes no file: the
// list editor's OK does.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTextEdit>

#include "VeskBaseEditor.h"
#include "VeskBracingLibraryEditing.h"

class TVeskAddictSpellEdit;
class VeskBracingCommonDataCollectionClass;
class VeskBracingWallDefinitionClass;

class TFormVeskBracingWallDefinitionDetailsEditor : public TFormVeskBaseEditor {
  Q_OBJECT
 public:
  explicit TFormVeskBracingWallDefinitionDetailsEditor(QWidget* parent = nullptr);

  // Set by the opener before InitialiseData.
  VeskBracingWallDefinitionClass* wallDefinition = nullptr;

  void setVeskModel(IVeskJobModel* model) override;
  void InitialiseControls() override;

  TVeskAddictSpellEdit* ebWallDefinitionName = nullptr;
  QLineEdit* ebInThickness = nullptr;
  QLineEdit* ebGapThickness = nullptr;
  QLineEdit* ebOutThickness = nullptr;
  bracing_library_editing::TVeskColorBox* pbInColor = nullptr;
  bracing_library_editing::TVeskColorBox* pbOutColour = nullptr;
  QComboBox* cbDefaultApplyPlaster = nullptr;
  QComboBox* cbFastenerGroup = nullptr;
  QComboBox* cbFastener = nullptr;
  QComboBox* cbFastenerType = nullptr;
  QSpinBox* sebDefaultFastenerSpacing = nullptr;
  QLineEdit* ebTextureFileName = nullptr;
  QPushButton* btnTextureFile = nullptr;
  QTextEdit* rebNotes = nullptr;
  bracing_library_editing::TVeskPictureBox* pbLogo = nullptr;
  QPushButton* btnSpellCheck = nullptr;

  // The texture file named in the box (typed or chosen) is taken.
  void TakeTextureFile(const QString& path);
  void SpellCheckNames(bool explicitCheck);

 protected:
  void ActionOKExecute() override;

 private:
  void ShowWallDefinition();
  bool SaveWallDefinition();
  void FillNominalFastenerList();
  void ChooseTextureFile();

  VeskBracingCommonDataCollectionClass* p_CommonDataCollection = nullptr;
};
