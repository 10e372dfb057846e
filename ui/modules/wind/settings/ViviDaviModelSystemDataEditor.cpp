/*
 * Runs the wind model settings dialog, where a picked region goes straight into the model, so both
 * undo and cancel rest on a snapshot of the job's settings. setVeskModel has to come before
 * InitialiseControls, which takes that snapshot and then shows the current region. done turns the
 * snapshot into an undo step on OK and puts the old settings back otherwise.
 */
#include "ViviDaviModelSystemDataEditor.h"

#include <QFormLayout>

#include "VeskInputEditorCore.h"
#include "VeskModel.h"
#include "VeskModelSettingsCommand.h"
#include "ViviDaviModel.h"
#include "ViviDaviModelSystemData.h"

TFormViviDaviModelSystemDataEditor::TFormViviDaviModelSystemDataEditor(QWidget* parent)
    : TFormVeskModelSystemDataEditor(parent) {
  setObjectName(QStringLiteral("FormViviDaviModelSystemDataEditor"));
  setWindowTitle(QStringLiteral("Wind model system data editor"));
  tsPreferences = new QWidget(pcMain);
  tsPreferences->setObjectName(QStringLiteral("tsPreferences"));
  auto* form = new QFormLayout(tsPreferences);
  cbRegion2002 = new QComboBox(tsPreferences);
  cbRegion2002->setObjectName(QStringLiteral("cbRegion2002"));
  cbRegion2002->setToolTip(QStringLiteral("Refer to Table 3.1"));
  // The items carry the region values 0 to 10 in this order.
  const char* const regions[] = {"A1", "A2", "A3", "A4", "A5", "A6", "A7", "B", "C", "D", "W"};
  for (int i = 0; i < 11; ++i) cbRegion2002->addItem(QString::fromLatin1(regions[i]), i);
  form->addRow(QStringLiteral("Region"), cbRegion2002);
  pcMain->addTab(tsPreferences, QStringLiteral("Preferences"));
  connect(cbRegion2002, &QComboBox::activated, this, [this](int index) {
    if (p_WindModelSystemData && index >= 0)
      p_WindModelSystemData->setRegionType(RegionTypeSet(cbRegion2002->itemData(index).toInt()));
  });
}

// Goes from the job to its wind model and on to that model's settings. A failed cast on the way
// leaves the pointer null, which the region box and its handler both test for.
void TFormViviDaviModelSystemDataEditor::setVeskModel(IVeskJobModel* model) {
  TFormVeskModelSystemDataEditor::setVeskModel(model);
  auto* job = dynamic_cast<VeskModelClass*>(model);
  auto* wind = job ? dynamic_cast<ViviDaviModelClass*>(job->windModel()) : nullptr;
  p_WindModelSystemData = wind ? dynamic_cast<ViviDaviModelSystemDataClass*>(wind->modelSystemData()) : nullptr;
  p_CommonModelSystemData = p_WindModelSystemData;
}

TFormViviDaviModelSystemDataEditor::~TFormViviDaviModelSystemDataEditor() = default;

void TFormViviDaviModelSystemDataEditor::InitialiseControls() {
  // Taken before the base's own snapshot, so the settings are whole as the
  // dialog found them, the wind region with the job's options.
  p_Snapshot = std::make_unique<VeskModelSettingsCommand>(veskModel());
  p_Snapshot->SetUndoValue(veskModel());
  TFormVeskModelSystemDataEditor::InitialiseControls();
  // Without wind settings the region is -1, a value no item carries, so findData returns -1 and
  // the box stays blank and disabled.
  const int region = p_WindModelSystemData ? int(p_WindModelSystemData->regionType()) : -1;
  cbRegion2002->setCurrentIndex(cbRegion2002->findData(region));
  cbRegion2002->setEnabled(p_WindModelSystemData != nullptr);
}

void TFormViviDaviModelSystemDataEditor::done(int result) {
  if (result == QDialog::Accepted && p_Snapshot) {
    p_Snapshot->SetRedoValue(veskModel());
    // An OK without a change adds no undo step. After the move p_Snapshot is null, so the reset
    // below then has nothing to free.
    if (p_Snapshot->changed()) VeskModuleUndoController().DoCommand(std::move(p_Snapshot), undoLimit());
  } else if (p_Snapshot) {
    p_Snapshot->PutBack(veskModel());
  }
  p_Snapshot.reset();
  TFormVeskModelSystemDataEditor::done(result);
}
