/*
 * Adds two whole-number limits, cover and spacing, to the steel default editor and holds them
 * apart from the material until saving. RefreshControls loads them from the settings'
 * reinforcement material, ebExit replaces one when its edit is left with a number in range, and
 * SaveData writes both back. SaveData reads the held numbers and not the edits' texts, so text
 * that ebExit turned down cannot reach the material.
 */
#include "VeskDefaultReinforceMaterialEditor.h"

#include <QEvent>
#include <QGridLayout>

#include "VeskMaterialSystemData.h"
#include "VeskMessageDialogs.h"
#include "VeskMessages.h"
#include "VeskNumberEntry.h"
#include "VeskSystemData.h"

bool ReinforceLimitInRange(const QString& text, int& value) {
  std::int32_t read = 0;
  // value is assigned only on success, so a caller's variable survives a bad text. The ends pass:
  // 20 and 1000 are taken, 19 and 1001 are not.
  if (!ReadVeskWholeNumber(text, read) || read < kReinforceLimitLow || read > kReinforceLimitHigh) return false;
  value = read;
  return true;
}

QString ReinforceLimitMessage(const QString& what) {
  return VeskRangeMessage(what, kReinforceLimitLow, kReinforceLimitHigh);
}

TFrameVeskDefaultReinforceMaterialEditor::TFrameVeskDefaultReinforceMaterialEditor(QWidget* parent)
    : TFrameVeskDefaultSteelMaterialEditor(parent) {
  ebMinimumCover = new QLineEdit(this);
  ebMinimumCover->setObjectName(QStringLiteral("ebMinimumCover"));
  ebMinimumSpacing = new QLineEdit(this);
  ebMinimumSpacing->setObjectName(QStringLiteral("ebMinimumSpacing"));
  lbCoverUnit = new QLabel(QStringLiteral("mm"), this);
  lbSpacingUnit = new QLabel(QStringLiteral("mm"), this);
  // Read once before anything is added: the new rows go below those of the base class, and
  // rowCount grows with each row added.
  const int row = p_Layout->rowCount();
  p_Layout->addWidget(new QLabel(QStringLiteral("Minimum cover"), this), row, 0);
  p_Layout->addWidget(ebMinimumCover, row, 1);
  p_Layout->addWidget(lbCoverUnit, row, 2);
  p_Layout->addWidget(new QLabel(QStringLiteral("Minimum spacing"), this), row + 1, 0);
  p_Layout->addWidget(ebMinimumSpacing, row + 1, 1);
  p_Layout->addWidget(lbSpacingUnit, row + 1, 2);
  for (QLineEdit* e : {ebMinimumCover, ebMinimumSpacing}) {
    e->installEventFilter(this);
    connect(e, &QLineEdit::editingFinished, this, [this, e] { ebExit(e); });
  }
}

void TFrameVeskDefaultReinforceMaterialEditor::RefreshControls() {
  // Set ahead of the base refresh, so that the base class already finds the reinforcement kind
  // while it runs.
  defaultType = dmt_Reinforce;
  TFrameVeskDefaultSteelMaterialEditor::RefreshControls();
  VeskSystemDataClass* s = veskSystemData();
  p_ReinforceMaterial = s && s->materialSystemData() ? s->materialSystemData()->reinforceMaterial() : nullptr;
  if (p_ReinforceMaterial) {
    p_Cover = p_ReinforceMaterial->minimumCover();
    p_Spacing = p_ReinforceMaterial->minimumSpacing();
  }
  ebMinimumCover->setText(QString::number(p_Cover));
  ebMinimumSpacing->setText(QString::number(p_Spacing));
}

void TFrameVeskDefaultReinforceMaterialEditor::ebExit(QLineEdit* edit) {
  // A reference, so that accepting a number below changes the field behind the edit being left.
  int& held = edit == ebMinimumCover ? p_Cover : p_Spacing;
  int value = 0;
  if (ReinforceLimitInRange(edit->text(), value)) {
    held = value;
    return;
  }
  // The held number goes back before the message opens. If the message takes the focus and
  // editingFinished fires again, the edit then holds the earlier number and not the refused text.
  edit->setText(QString::number(held));
  if (!ignoreValidate) {
    const VeskDimmerSettings dimmer = DimmerSettingsOf(veskSystemData());
    ShowMessageDialog(this, &dimmer,
                      ReinforceLimitMessage(edit == ebMinimumCover ? QStringLiteral("Minimum Cover")
                                                                    : QStringLiteral("Minimum Spacing")),
                      helpKeyword);
  }
}

bool TFrameVeskDefaultReinforceMaterialEditor::eventFilter(QObject* watched, QEvent* event) {
  QLabel* unit = watched == ebMinimumCover ? lbCoverUnit : watched == ebMinimumSpacing ? lbSpacingUnit : nullptr;
  if (unit && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)) {
    QFont font = unit->font();
    font.setBold(event->type() == QEvent::FocusIn && veskSystemData() &&
                 veskSystemData()->systemData.ShowFocusColor);
    unit->setFont(font);
  }
  return TFrameVeskDefaultSteelMaterialEditor::eventFilter(watched, event);
}

void TFrameVeskDefaultReinforceMaterialEditor::SaveData() {
  TFrameVeskDefaultSteelMaterialEditor::SaveData();
  VeskSystemDataClass* s = veskSystemData();
  if (!p_ReinforceMaterial || !s) return;
  // Equal limits end here, so saving an unchanged editor neither marks the material modified nor
  // asks for a recalculation on their account. The steel part has been saved by then.
  if (p_ReinforceMaterial->minimumCover() == p_Cover && p_ReinforceMaterial->minimumSpacing() == p_Spacing) return;
  p_ReinforceMaterial->setMinimumCover(p_Cover);
  p_ReinforceMaterial->setMinimumSpacing(p_Spacing);
  p_ReinforceMaterial->SetModified();
  s->systemData.RecalculateAll = true;
}
