#include "VeskOptionsColourPick.h"

#include <QColorDialog>

#include "VeskColor.h"
#include "VeskCommonDataModule.h"

QColor OptionsShownColour(TColor colour, const QPalette& palette) {
  constexpr std::uint32_t kInfoBackground = 24;
  const auto bits = std::uint32_t(colour);
  if ((bits >> 24) == 0) return TColorToQColor(colour);
  return (bits & 0xFFu) == kInfoBackground ? palette.color(QPalette::ToolTipBase) : palette.color(QPalette::Button);
}

QColor PickOptionsColour(QWidget* parent, const QColor& current) {
  if (TVeskCommonDataModuleUnit* module = VeskCommonDataModule()) {
    TVeskColorDialog* dialog = module->VeskColorDialog();
    dialog->setCurrentColor(current);
    if (dialog->exec() != QDialog::Accepted) return {};
    return dialog->currentColor();
  }
  QColorDialog dialog(current, parent);
  if (dialog.exec() != QDialog::Accepted) return {};
  return dialog.currentColor();
}
