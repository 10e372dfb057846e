/*
 * Shows the font that the owner has assigned and lets the user replace it. The owner sets font and
 * then calls DoOnShow, which copies its values into the labels; nothing follows later changes by
 * itself. The button loads a temporary QFont into a dialog, writes an accepted choice back to font
 * and calls DoOnShow again.
 */
#include "VeskFontEditor.h"

#include <QFontDialog>
#include <QGridLayout>

#include "VeskColor.h"
#include "VeskCommonDataModule.h"
#include "VeskFont.h"

TFrameVeskFontEditor::TFrameVeskFontEditor(QWidget* parent) : QFrame(parent) {
  setMinimumSize(230, 80);
  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(4, 4, 4, 4);
  pbPenColour = new QLabel(this);
  pbPenColour->setFixedSize(40, 16);
  // The swatch is painted by its palette's Window colour, which a label fills in only with this
  // set.
  pbPenColour->setAutoFillBackground(true);
  LabelFontName = new QLabel(this);
  LabelFontName->setObjectName(QStringLiteral("LabelFontName"));
  LabelFontName->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
  LabelFontSize = new QLabel(this);
  LabelFontSize->setObjectName(QStringLiteral("LabelFontSize"));
  btnSelectFont = new QPushButton(QStringLiteral("&Font"), this);
  btnSelectFont->setToolTip(QStringLiteral("Select system font"));
  btnSelectFont->setAutoDefault(false);
  btnSelectFont->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  grid->addWidget(new QLabel(QStringLiteral("Colour"), this), 0, 0);
  grid->addWidget(pbPenColour, 0, 1, Qt::AlignLeft);
  grid->addWidget(new QLabel(QStringLiteral("Name"), this), 1, 0);
  grid->addWidget(LabelFontName, 1, 1);
  grid->addWidget(new QLabel(QStringLiteral("Size"), this), 2, 0);
  grid->addWidget(LabelFontSize, 2, 1);
  grid->addWidget(btnSelectFont, 0, 2, 3, 1, Qt::AlignVCenter);
  grid->setColumnStretch(0, 0);
  grid->setColumnStretch(1, 1);
  connect(btnSelectFont, &QPushButton::clicked, this, [this] { btnSelectFontClick(); });
}

void TFrameVeskFontEditor::DoOnShow() {
  // Without a font the labels keep what they last showed.
  if (!font) return;
  QFont shown = LabelFontName->font();
  font->PasteDataTo(shown);
  // The name in its own face and style, at the label's size.
  shown.setPointSize(QLabel().font().pointSize());
  LabelFontName->setFont(shown);
  LabelFontName->setText(font->name());
  QPalette palette = LabelFontName->palette();
  palette.setColor(QPalette::WindowText, TColorToQColor(font->color()));
  LabelFontName->setPalette(palette);
  LabelFontSize->setText(QString::number(font->size()));
  QPalette swatch = pbPenColour->palette();
  swatch.setColor(QPalette::Window, TColorToQColor(font->color()));
  pbPenColour->setPalette(swatch);
}

void TFrameVeskFontEditor::btnSelectFontClick() {
  if (!font) return;
  QFont current;
  font->PasteDataTo(current);
  QFontDialog own(this);
  QFontDialog* dialog = &own;
  // The module's dialog is shared and may still hold an earlier choice, so the current font is
  // loaded before it opens. The local dialog serves only when there is no module.
  if (TVeskCommonDataModuleUnit* module = VeskCommonDataModule()) dialog = module->VeskFontDialog();
  dialog->setCurrentFont(current);
  if (dialog->exec() != QDialog::Accepted) return;
  // A QFont carries no colour, so the saved colour is handed back unchanged.
  font->SetDataFrom(dialog->selectedFont(), TColorToQColor(font->color()));
  DoOnShow();
}
