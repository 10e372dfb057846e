/*
 * Shows and edits the end conditions object handed to setEndConditions: a list for the type and
 * three number boxes for the bend. setEndConditions only stores the pointer, so RefreshControls
 * must follow before the controls show the new object. A picked type goes straight into the
 * object, and EnableControls then opens or shuts the bend boxes to match.
 */
#include "VeskReinforcementGroupEndConditionsEditor.h"

#include <QGridLayout>
#include <QLabel>

#include "BarGroupEndConditions.h"

TFrameVeskReinforcementGroupEndConditionsEditor::TFrameVeskReinforcementGroupEndConditionsEditor(QWidget* parent)
    : TFrameVeskBaseEmptyEditor(parent) {
  auto* grid = new QGridLayout(this);
  cbEndConditionType = new QComboBox(this);
  cbEndConditionType->setObjectName(QStringLiteral("cbEndConditionType"));
  for (const char* item : {"Straight", "Cog", "Hook"}) cbEndConditionType->addItem(QString::fromLatin1(item));
  using B = ReinforcementNumberBoxes;
  // The reader gives 0 without an object, while the writer uses p_Ends unchecked and counts on
  // EnableControls keeping the box disabled then. The cast cuts the entered double to a whole
  // number.
  ebBendLength = p_Numbers.Add(
      this, QStringLiteral("ebBendLength"), [] { return B::WholeBetween(QStringLiteral("Bend Length"), 10, 1000); },
      [this] { return p_Ends ? p_Ends->bendLength() : 0; }, [this](double v) { p_Ends->setBendLength(std::int32_t(v)); });
  ebBendRadius = p_Numbers.Add(
      this, QStringLiteral("ebBendRadius"), [] { return B::WholeBetween(QStringLiteral("Bend Radius"), 10, 500); },
      [this] { return p_Ends ? p_Ends->bendRadius() : 0; }, [this](double v) { p_Ends->setBendRadius(std::int32_t(v)); });
  ebBendAngle = p_Numbers.Add(
      this, QStringLiteral("ebBendAngle"), [] { return B::WholeBetween(QStringLiteral("Bend Angle"), -75, 75); },
      [this] { return p_Ends ? p_Ends->bendAngle() : 0; }, [this](double v) { p_Ends->setBendAngle(std::int32_t(v)); });
  p_Numbers.teller = [this] { return TVeskEntryTeller{window(), veskSystemData(), helpKeyword, ignoreValidate}; };
  // The four captions take rows 0 to 3, so row ends at 4 and the stretch goes to that empty row,
  // which keeps the controls together at the top.
  int row = 0;
  for (auto [caption, w] : {std::pair<const char*, QWidget*>{"End condition type", cbEndConditionType},
                            {"Bend length", ebBendLength}, {"Bend radius", ebBendRadius}, {"Bend angle", ebBendAngle}}) {
    grid->addWidget(new QLabel(QString::fromLatin1(caption), this), row, 0);
    grid->addWidget(w, row++, 1);
  }
  grid->setRowStretch(row, 1);
  // The list index is cast straight to the enum here and back in RefreshControls, so the order of
  // the items must match the enum's values. The signal comes from a user's pick, not from
  // setCurrentIndex.
  connect(cbEndConditionType, &QComboBox::activated, this, [this](int i) {
    if (p_Ends) p_Ends->setEndConditionType(BarGroupEndConditionTypeSet(i));
    EnableControls();
  });
}

void TFrameVeskReinforcementGroupEndConditionsEditor::RefreshControls() {
  TFrameVeskBaseEmptyEditor::RefreshControls();
  {
    const QSignalBlocker block(cbEndConditionType);
    // Index -1 leaves the list blank when there is no object.
    cbEndConditionType->setCurrentIndex(p_Ends ? int(p_Ends->endConditionType()) : -1);
  }
  p_Numbers.Show(p_Ends != nullptr);
  EnableControls();
}

void TFrameVeskReinforcementGroupEndConditionsEditor::EnableControls() {
  const bool bent = p_Ends && p_Ends->isBent();
  cbEndConditionType->setEnabled(p_Ends != nullptr);
  for (QLineEdit* e : {ebBendLength, ebBendRadius, ebBendAngle}) e->setEnabled(bent);
}
