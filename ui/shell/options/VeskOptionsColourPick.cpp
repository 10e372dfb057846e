/*
 * Runs a modal colour dialog, the common module's own if there is a module, and returns the
 * choice.
 */
#include "VeskOptionsColourPick.h"

#include <QColorDialog>

#include "VeskColor.h"
#include "VeskCommonDataModule.h"

QColor PickOptionsColour(QWidget* parent, const QColor& current) {
  if (TVeskCommonDataModuleUnit* module = VeskCommonDataModule()) {
    TVeskColorDialog* dialog = module->VeskColorDialog();
    dialog->setCurrentColor(current);
    // Cancel returns an invalid QColor, which callers must check for.
    if (dialog->exec() != QDialog::Accepted) return {};
    return dialog->currentColor();
  }
  QColorDialog dialog(current, parent);
  if (dialog.exec() != QDialog::Accepted) return {};
  return dialog.currentColor();
}
