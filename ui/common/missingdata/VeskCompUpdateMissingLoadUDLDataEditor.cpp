/*
 * Supplies the shared grid with UDL names and their possible replacements, and applies the chosen
 * rows to the model through comp_missing_load.
 */
#include "VeskCompUpdateMissingLoadUDLDataEditor.h"

#include "VeskCompModel.h"

TFrameVeskCompUpdateMissingLoadUDLDataEditor::TFrameVeskCompUpdateMissingLoadUDLDataEditor(bool replaceMode,
                                                                                           QWidget* parent)
    : TFrameVeskCompUpdateMissingLoadDataEditor(replaceMode, QStringLiteral("UDL"), parent) {
  setObjectName(QStringLiteral("FrameVeskCompUpdateMissingLoadUDLDataEditor"));
}

QStringList TFrameVeskCompUpdateMissingLoadUDLDataEditor::FillNameList() {
  p_hasMissingLoadData = replaceMode() || compModel()->hasMissingLoadUDLData();
  return comp_missing_load::UDLNames(*compModel(), replaceMode());
}

QStringList TFrameVeskCompUpdateMissingLoadUDLDataEditor::Choices() const {
  return comp_missing_load::UDLChoices(*compModel());
}

void TFrameVeskCompUpdateMissingLoadUDLDataEditor::ActionUpdateLoadDataExecute() {
  if (!compModel()) return;
  // Rows() is read before the refresh, which in update mode rebuilds the grid with fresh,
  // unselected boxes.
  comp_missing_load::ApplyUDLRows(*compModel(), Rows(), replaceMode());
  RefreshAfterUpdate();
}
