/*
 * Adds the wind pages to the program options and edits the wind settings through p_Edited, a copy
 * of their save record. InitialiseControls loads the copy and sets the controls from it, the
 * region box writes into the copy at each pick, and StoreControls gathers the other controls and
 * writes the whole record back if it differs. Fields without a control here pass through the copy
 * unchanged.
 */
#include "ViviDaviSystemDataEditor.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <cstring>

#include "VeskSystemData.h"
#include "ViviDaviEntryRules.h"

TFormViviDaviSystemDataEditor::TFormViviDaviSystemDataEditor(QWidget* parent) : TFormVeskSystemDataEditor(parent) {
  setObjectName(QStringLiteral("FormViviDaviSystemDataEditor"));
  setWindowTitle(QStringLiteral("VIVIdavi system data editor"));
  helpKeyword = QStringLiteral("VIVIdavi_System_Data");
  tsWindDesign = new QWidget(pcMain);
  tsWindDesign->setObjectName(QStringLiteral("tsWindDesign"));
  auto* design = new QVBoxLayout(tsWindDesign);
  chbShowLocalAreaPressure = new QCheckBox(QStringLiteral("Show local area pressure"), tsWindDesign);
  chbShowLocalAreaPressure->setObjectName(QStringLiteral("chbShowLocalAreaPressure"));
  design->addWidget(chbShowLocalAreaPressure);
  design->addStretch(1);
  pcMain->insertTab(0, tsWindDesign, QStringLiteral("Design"));

  tsDrawingOptions = new QWidget(pcPreferences);
  tsDrawingOptions->setObjectName(QStringLiteral("tsDrawingOptions"));
  auto* drawing = new QFormLayout(tsDrawingOptions);
  chbDrawSimpleLoadArrow = new QCheckBox(QStringLiteral("Show simple load arrow"), tsDrawingOptions);
  drawing->addRow(chbDrawSimpleLoadArrow);
  sebLoadArrowSpacing = new QSpinBox(tsDrawingOptions);
  sebLoadArrowSpacing->setObjectName(QStringLiteral("sebLoadArrowSpacing"));
  // The box clamps what it is given: a stored spacing of 2 shows as 4, and OK then writes 4 and
  // marks the settings as modified.
  sebLoadArrowSpacing->setRange(4, 20);
  auto* spacing = new QHBoxLayout;
  spacing->addWidget(sebLoadArrowSpacing);
  spacing->addWidget(new QLabel(QStringLiteral("widths"), tsDrawingOptions));
  drawing->addRow(QStringLiteral("Load arrow spacing"), spacing);
  pcPreferences->addTab(tsDrawingOptions, QStringLiteral("Drawing options"));

  cbRegion2002 = new QComboBox(tsDesign);
  cbRegion2002->setObjectName(QStringLiteral("cbRegion2002"));
  cbRegion2002->setToolTip(QStringLiteral("Refer to Table 3.1"));
  // The region value travels as item data, so the handler and findData work by value and do not
  // depend on the order of the list.
  for (const wind_entries::WindChoice& item : wind_entries::FindWindChoiceList(QStringLiteral("cbRegion2002"))->items)
    cbRegion2002->addItem(item.text, item.value);
  if (auto* form = qobject_cast<QFormLayout*>(tsDesign->layout())) form->addRow(QStringLiteral("Region"), cbRegion2002);
  // The region goes into the copy; the settings take it on OK.
  connect(cbRegion2002, &QComboBox::activated, this, [this] {
    p_Edited.RegionType = RegionTypeSet(cbRegion2002->currentData().toInt());
  });
  // Wind marks have no schedules.
  if (tsSchedule) pcMain->setTabVisible(pcMain->indexOf(tsSchedule), false);
}

void TFormViviDaviSystemDataEditor::setVeskSystemData(VeskSystemDataClass* settings) {
  TFormVeskSystemDataEditor::setVeskSystemData(settings);
  // p_WindSystemData and the inherited moduleSystemData must name the same object, so both are set
  // here, and null settings clear both.
  p_WindSystemData = settings ? settings->windSystemData() : nullptr;
  moduleSystemData = p_WindSystemData;
}

void TFormViviDaviSystemDataEditor::InitialiseControls() {
  TFormVeskSystemDataEditor::InitialiseControls();
  pcMain->setCurrentWidget(tsWindDesign);
  // Without wind settings the wind controls keep their present state, and StoreControls stops at
  // the same test.
  if (!p_WindSystemData) return;
  p_Edited = p_WindSystemData->windData;
  chbShowLocalAreaPressure->setChecked(p_Edited.ShowLocalAreaPressure);
  chbDrawSimpleLoadArrow->setChecked(p_Edited.DrawSimpleLoadArrow);
  sebLoadArrowSpacing->setValue(p_Edited.LoadArrowSpacing);
  // A region that is not in the list leaves the box blank. p_Edited still holds it, and as
  // StoreControls does not read this box, it survives an OK unless the user picks another.
  cbRegion2002->setCurrentIndex(cbRegion2002->findData(int(p_Edited.RegionType)));
}

void TFormViviDaviSystemDataEditor::StoreControls() {
  TFormVeskSystemDataEditor::StoreControls();
  if (!p_WindSystemData) return;
  p_Edited.ShowLocalAreaPressure = chbShowLocalAreaPressure->isChecked();
  p_Edited.DrawSimpleLoadArrow = chbDrawSimpleLoadArrow->isChecked();
  p_Edited.LoadArrowSpacing = sebLoadArrowSpacing->value();
  // Comparing the whole record also catches a region picked earlier, which is already in the copy.
  // When nothing differs, the settings are not marked as modified.
  if (std::memcmp(&p_Edited, &p_WindSystemData->windData, sizeof p_Edited) == 0) return;
  p_WindSystemData->windData = p_Edited;
  p_WindSystemData->SetModified();
}
