/*
 * Offers the wall definitions of the model's bracing library in a combo box. InitialiseControls
 * refills the box and selects the definition preset by the opener; after that, each change of the
 * box's index writes the chosen pointer straight into p_Definition. The model has to be set before
 * InitialiseControls runs, or the list stays empty.
 */
#include "VeskBracingSelectWallDefinitionEditor.h"

#include <QLabel>
#include <QVBoxLayout>

#include "VeskBracingCommonDataCollection.h"
#include "VeskBracingModel.h"
#include "VeskWallDefinition.h"

TFormVeskBracingSelectWallDefinitionEditor::TFormVeskBracingSelectWallDefinitionEditor(QWidget* parent)
    : TFormVeskBaseEditor(parent) {
  setObjectName(QStringLiteral("FormVeskBracingSelectWallDefinitionEditor"));
  setWindowTitle(QStringLiteral("Select wall definition editor"));
  helpKeyword = QStringLiteral("Select wall definition editor");
  auto* v = new QVBoxLayout(PanelMain);
  v->addWidget(new QLabel(QStringLiteral("Wall definitions"), PanelMain));
  cbWallDefinitions = new QComboBox(PanelMain);
  cbWallDefinitions->setObjectName(QStringLiteral("cbWallDefinitions"));
  v->addWidget(cbWallDefinitions);
  v->addStretch(1);
  // The library counts from 1 and the box from 0, so index 2 takes definition 3. An index of -1,
  // no choice, fails the test and leaves the held definition as it was.
  connect(cbWallDefinitions, &QComboBox::currentIndexChanged, this, [this](int index) {
    const VeskBracingCommonDataCollectionClass* library = p_Model ? p_Model->bracingLibrary() : nullptr;
    if (library && index >= 0 && index < library->numberOfWallDefinitions())
      p_Definition = library->GetWallDefinition(index + 1);
  });
  resize(360, 140);
}

void TFormVeskBracingSelectWallDefinitionEditor::InitialiseControls() {
  TFormVeskBaseEditor::InitialiseControls();
  // The first item added to an empty box becomes current; unblocked, that would overwrite the
  // preset definition before the loop compares with it.
  const QSignalBlocker block(cbWallDefinitions);
  cbWallDefinitions->clear();
  const VeskBracingCommonDataCollectionClass* library = p_Model ? p_Model->bracingLibrary() : nullptr;
  int chosen = -1;
  if (library)
    for (int i = 1; i <= library->numberOfWallDefinitions(); ++i) {
      cbWallDefinitions->addItem(library->GetWallDefinition(i)->name());
      if (library->GetWallDefinition(i) == p_Definition) chosen = i - 1;
    }
  cbWallDefinitions->setCurrentIndex(chosen);
}
