/*
 * Opens the common module's font dialog, or a local one when there is no module, preset to the
 * label font; a confirmed choice keeps the font's own colour.
 */
#include "VeskLabelFontChoice.h"

#include <QFontDialog>

#include "VeskColor.h"
#include "VeskCommonDataModule.h"
#include "VeskFont.h"

bool ChooseLabelFont(QWidget* owner, VeskFontClass* font) {
  if (!font) return false;
  QFont current;
  font->PasteDataTo(current);
  QFontDialog own(owner);
  QFontDialog* dialog = &own;
  if (TVeskCommonDataModuleUnit* module = VeskCommonDataModule()) dialog = module->VeskFontDialog();
  dialog->setCurrentFont(current);
  if (dialog->exec() != QDialog::Accepted) return false;
  font->SetDataFrom(dialog->selectedFont(), TColorToQColor(font->color()));
  return true;
}
