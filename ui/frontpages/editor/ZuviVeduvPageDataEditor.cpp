/*
 * Edits the properties of the selected page item in a tabbed dialog and writes edits into the live
 * page as they are made, repainting after them. The item is held as a path from the root item and
 * looked up again by each handler, so the handlers still find it after the items are rebuilt.
 * setVeskPage has to come before InitialiseControls, which snapshots the page data for undo and
 * fills the tabs. While p_Filling is set, the change handlers ignore what the filling itself sets
 * off. OK stores entries still being typed and applies the default row and column sizes;
 * PushPageDataEdit then turns the whole session into one undo step of the editor.
 */
#include "ZuviVeduvPageDataEditor.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <cmath>

#include "VeskAddictSpellEdit.h"
#include "VeskColor.h"
#include "VeskMessageDialogs.h"
#include "VeskModel.h"
#include "VeskNumberEntry.h"
#include "VeskSystemData.h"
#include "ZuviVeduvEditObjectCommand.h"
#include "ZuviVeduvDataSource.h"
#include "ZuviVeduvFont.h"
#include "ZuviVeduvModel.h"
#include "ZuviVeduvPage.h"
#include "ZuviVeduvPageData.h"
#include "ZuviVeduvPageGroup.h"
#include "ZuviVeduvPageImage.h"
#include "ZuviVeduvPageRectangle.h"
#include "ZuviVeduvPageTable.h"
#include "ZuviVeduvPageText.h"
#include "ZuviVeduvFileEditorOpeners.h"
#include "ZuviVeduvPageVariableEditor.h"
#include "ZuviVeduvPen.h"
#include "ZuviVeduvSceneRectangle.h"
#include "ZuviVeduvSceneTable.h"
#include "ZuviVeduvSceneText.h"
#include "ZuviVeduvSpreadsheetWindows.h"

namespace {

// The five pen styles as sample lines captioned "1" to "5".
void FillPenStyles(QComboBox* combo) {
  // The order matters: WirePen casts the combo index to TPenStyle and FillPen casts the style back
  // to an index. The entry captioned "3" is index 2 and is stored as TPenStyle(2).
  const Qt::PenStyle styles[] = {Qt::SolidLine, Qt::DashLine, Qt::DotLine, Qt::DashDotLine, Qt::DashDotDotLine};
  for (int i = 0; i < 5; ++i) {
    QPixmap sample(60, 12);
    sample.fill(Qt::white);
    QPainter painter(&sample);
    painter.setPen(QPen(Qt::black, 1, styles[i]));
    painter.drawLine(2, 6, 58, 6);
    // The painter has to let go of the pixmap before the icon copies it.
    painter.end();
    combo->addItem(QIcon(sample), QString::number(i + 1));
  }
  // Without this the combo would shrink the samples to its default icon size, and the dash
  // patterns would be hard to tell apart.
  combo->setIconSize(QSize(60, 12));
}

// The style sheet shows the converted colour, while the "colour" property keeps the TColor number
// as it was given.
void PaintSwatch(QPushButton* swatch, TColor colour) {
  swatch->setStyleSheet(QStringLiteral("QPushButton { background: %1; border: none; }")
                            .arg(TColorToQColor(colour).name()));
  swatch->setProperty("colour", int(colour));
}

// "Bold; Italic; " and so on, in that order, for the styles present.
QString FontStyleText(TFontStyles styles) {
  // Each name brings its own separator, so the trailing one stays: bold with underline gives
  // "Bold; Underline; ", and no style gives an empty text.
  QString text;
  const struct {
    TFontStyle style;
    const char* name;
  } names[] = {{fsBold, "Bold; "}, {fsItalic, "Italic; "}, {fsUnderline, "Underline; "}, {fsStrikeOut, "StrikeOut; "}};
  for (const auto& n : names)
    if (styles & FontStyleBit(n.style)) text += QString::fromLatin1(n.name);
  return text;
}

// Makes a plain field with no validator, so out of range text can be typed; the check comes from
// WireNumber, while typing and on leaving.
QLineEdit* NumberEdit(QWidget* parent) {
  auto* edit = new QLineEdit(parent);
  edit->setMaximumWidth(80);
  return edit;
}

}  // namespace

// The modal questions go through function members that the handlers call at the time of the click,
// so a member replaced after construction takes effect without wiring anything again.
TFormZuviVeduvPageDataEditor::TFormZuviVeduvPageDataEditor(QWidget* parent) : TFormVeskBaseEditor(parent) {
  setWindowTitle(QStringLiteral("Properties editor"));
  helpKeyword = QStringLiteral("Edit_Object_Properties");
  askReplace = [this](const QString& target) {
    // The settings are passed by address, so this local has to live until the modal message
    // returns.
    const VeskDimmerSettings dimmer = DimmerSettingsOf(veskSystemData());
    return MessageDialogDimmed(this, &dimmer,
                               QStringLiteral("The file \"%1\" already exists.\nDo you want to replace it?").arg(target),
                               VeskMsgDlgType::mtConfirmation, mbYes | mbNo) == mrYes;
  };
  pickColour = [this](QColor& colour) {
    const QColor chosen = QColorDialog::getColor(colour, this);
    // A cancelled colour dialog returns an invalid colour; the caller's colour then stays as it
    // was and the answer is false.
    if (!chosen.isValid()) return false;
    colour = chosen;
    return true;
  };
  pickFont = [this](QFont& font) {
    bool ok = false;
    // On cancel getFont still returns a font, so ok is what tells a choice from a cancel.
    const QFont chosen = QFontDialog::getFont(&ok, font, this);
    if (ok) font = chosen;
    return ok;
  };
  BuildControls();
}

TFormZuviVeduvPageDataEditor::~TFormZuviVeduvPageDataEditor() = default;

// Takes the first selected item, counted from 1, and keeps its path instead of its pointer. A null
// page or an empty selection leaves the path empty, which selectedItem reads as no item. Earlier
// state is cleared first, so the form can be given another page.
void TFormZuviVeduvPageDataEditor::setVeskPage(ZuviVeduvPageClass* page) {
  p_Page = page;
  p_DataSource = nullptr;
  p_ItemPath.clear();
  ZuviVeduvPageDataClass* data = page ? page->pageData() : nullptr;
  ZuviVeduvPageItemClass* item = data && data->numberOfSelectedItems() > 0 ? data->GetSelectedItem(1) : nullptr;
  if (item) p_ItemPath = PageItemPath(data->rootItem(), item);
  // A table brings its present source along; for other items, and for no item, the cast gives null
  // and p_DataSource stays null.
  if (auto* table = dynamic_cast<ZuviVeduvPageTableClass*>(item)) p_DataSource = table->dataSource();
}

// Resolves the path against the page's present tree at each call. The pointer is good until
// something rebuilds the items, so fetch it again after a nested dialog instead of keeping it.
ZuviVeduvPageItemClass* TFormZuviVeduvPageDataEditor::selectedItem() const {
  return p_Page && !p_ItemPath.isEmpty() ? PageItemAtPath(p_Page->pageData()->rootItem(), p_ItemPath) : nullptr;
}

// Null both when nothing is selected and when the item is of another kind, so callers test it
// before use.
ZuviVeduvPageImageClass* TFormZuviVeduvPageDataEditor::image() const {
  return dynamic_cast<ZuviVeduvPageImageClass*>(selectedItem());
}

// Reads back the command that InitialiseControls put on the dialog's own undo list, or null before
// that has run. The command stays owned by the undo controller, so the pointer must not outlive
// the dialog. The const_cast is there just to reach the controller; nothing is changed.
const ZuviVeduvEditObjectCommand* TFormZuviVeduvPageDataEditor::openingSnapshot() const {
  auto& undo = const_cast<TFormZuviVeduvPageDataEditor*>(this)->undoController();
  return undo.undoCount() > 0 ? dynamic_cast<const ZuviVeduvEditObjectCommand*>(undo.UndoItem(0)) : nullptr;
}

void TFormZuviVeduvPageDataEditor::RefreshPage() const {
  if (p_Page) p_Page->pageData()->Invalidate();
}

// ---- controls ---------------------------------------------------------------

void TFormZuviVeduvPageDataEditor::BuildControls() {
  // Runs once, before a page is set. That works because the lambdas wired below look the item up
  // when a signal arrives and do nothing harmful when there is none.
  auto* main = new QVBoxLayout(PanelMain);
  pcTabs = new QTabWidget(PanelMain);
  main->addWidget(pcTabs);
  setMinimumSize(480, 520);
  // The pages of the tabs an item does not show wait here, hidden.
  p_Unused = new QWidget(this);
  p_Unused->hide();

  // Colours and lines.
  tabLines = new QWidget(p_Unused);
  auto* lines = new QVBoxLayout(tabLines);
  auto* pen = new QFormLayout;
  btnLineColour = new QPushButton(tabLines);
  btnLineColour->setFixedSize(60, 20);
  edThickness = NumberEdit(tabLines);
  cbStyle = new QComboBox(tabLines);
  FillPenStyles(cbStyle);
  pen->addRow(QStringLiteral("Colour"), btnLineColour);
  auto* thickness = new QHBoxLayout;
  thickness->addWidget(edThickness);
  thickness->addWidget(new QLabel(QStringLiteral("pt"), tabLines));
  pen->addRow(QStringLiteral("Thickness"), thickness);
  pen->addRow(QStringLiteral("Style"), cbStyle);
  lines->addLayout(pen);
  // Both group boxes sit on the lines page; ShowItemProperties shows this one for a rectangle item
  // and the table box for a table.
  gbRectangle = new QGroupBox(QStringLiteral("Rectangle"), tabLines);
  auto* rect = new QFormLayout(gbRectangle);
  chbRoundCorners = new QCheckBox(QStringLiteral("Round corners"), gbRectangle);
  edRadius = NumberEdit(gbRectangle);
  edRectangleRotation = NumberEdit(gbRectangle);
  rect->addRow(chbRoundCorners);
  rect->addRow(QStringLiteral("Corner radius (pt)"), edRadius);
  rect->addRow(QStringLiteral("Rotation angle (°)"), edRectangleRotation);
  lines->addWidget(gbRectangle);
  gbTable = new QGroupBox(QStringLiteral("Table"), tabLines);
  auto* table = new QFormLayout(gbTable);
  chbHorLines = new QCheckBox(QStringLiteral("Show horizontal lines"), gbTable);
  chbVerLines = new QCheckBox(QStringLiteral("Show vertical lines"), gbTable);
  edLineSpacing = NumberEdit(gbTable);
  table->addRow(chbHorLines);
  table->addRow(chbVerLines);
  table->addRow(QStringLiteral("Line spacing"), edLineSpacing);
  lines->addWidget(gbTable);
  lines->addStretch(1);

  // Text.
  tabText = new QWidget(p_Unused);
  auto* text = new QFormLayout(tabText);
  btnFont = new QPushButton(QStringLiteral("Select a Font"), tabText);
  edFontName = new QLineEdit(tabText);
  edFontSize = new QLineEdit(tabText);
  edFontStyle = new QLineEdit(tabText);
  // The font is changed through btnFont alone; these three fields just show it and are refilled by
  // FillFont.
  for (QLineEdit* e : {edFontName, edFontSize, edFontStyle}) e->setReadOnly(true);
  cbAlignment = new QComboBox(tabText);
  cbAlignment->addItems({QStringLiteral("Left"), QStringLiteral("Center"), QStringLiteral("Right")});
  meText = new QPlainTextEdit(tabText);
  // QPlainTextEdit has no editingFinished signal, so eventFilter watches for the loss of focus and
  // stores the text then.
  meText->installEventFilter(this);
  edTextRotation = NumberEdit(tabText);
  btnInsertVariable = new QPushButton(QStringLiteral("Insert variable"), tabText);
  btnSpellCheck = new QPushButton(QStringLiteral("Spell check"), tabText);
  text->addRow(btnFont);
  text->addRow(QStringLiteral("Name"), edFontName);
  text->addRow(QStringLiteral("Size"), edFontSize);
  text->addRow(QStringLiteral("Style"), edFontStyle);
  text->addRow(QStringLiteral("Alignment"), cbAlignment);
  text->addRow(QStringLiteral("Text"), meText);
  text->addRow(QStringLiteral("Rotation angle (°)"), edTextRotation);
  auto* textButtons = new QHBoxLayout;
  textButtons->addWidget(btnInsertVariable);
  textButtons->addWidget(btnSpellCheck);
  text->addRow(textButtons);

  // The file of a picture, spreadsheet, PDF or CAD item.
  tabFile = new QWidget(p_Unused);
  auto* file = new QFormLayout(tabFile);
  edFileName = new QLineEdit(tabFile);
  chbKeepProportions = new QCheckBox(QStringLiteral("Keep original proportions"), tabFile);
  edPictureRotation = NumberEdit(tabFile);
  btnSaveAt = new QPushButton(QStringLiteral("Save at"), tabFile);
  btnSaveAt->setToolTip(QStringLiteral("Save file at project directory"));
  btnViewer = new QPushButton(QStringLiteral("Viewer"), tabFile);
  btnEditor = new QPushButton(QStringLiteral("Editor"), tabFile);
  btnViewer->setEnabled(false);
  btnEditor->setEnabled(false);
  btnBrowse = new QPushButton(QStringLiteral("..."), tabFile);
  btnBrowse->setToolTip(QStringLiteral("Choose the file"));
  auto* fileRow = new QHBoxLayout;
  fileRow->addWidget(edFileName, 1);
  fileRow->addWidget(btnBrowse);
  file->addRow(QStringLiteral("File name"), fileRow);
  file->addRow(chbKeepProportions);
  file->addRow(QStringLiteral("Rotation angle (°)"), edPictureRotation);
  auto* fileButtons = new QHBoxLayout;
  fileButtons->addWidget(btnSaveAt);
  fileButtons->addWidget(btnViewer);
  fileButtons->addWidget(btnEditor);
  file->addRow(fileButtons);
  lblNotDrawn = new QLabel(tabFile);
  lblNotDrawn->setWordWrap(true);
  file->addRow(lblNotDrawn);

  // Grid.
  tabGrid = new QWidget(p_Unused);
  auto* grid = new QFormLayout(tabGrid);
  edColumns = NumberEdit(tabGrid);
  edRows = NumberEdit(tabGrid);
  edColumnWidth = NumberEdit(tabGrid);
  edRowHeight = NumberEdit(tabGrid);
  grid->addRow(QStringLiteral("Columns"), edColumns);
  grid->addRow(QStringLiteral("Rows"), edRows);
  // Radio buttons with the same parent exclude one another, so each pair gets a box of its own;
  // put straight on the tab, the column and row choices would form one group of four. The buttons
  // are handed back through the reference parameters.
  auto choice = [](QWidget* parent, QRadioButton*& all, QRadioButton*& fresh) {
    auto* box = new QWidget(parent);
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    all = new QRadioButton(QStringLiteral("Apply to all"), box);
    fresh = new QRadioButton(QStringLiteral("Apply to new created"), box);
    all->setChecked(true);
    row->addWidget(all);
    row->addWidget(fresh);
    return box;
  };
  grid->addRow(QStringLiteral("Column width (mm)"), edColumnWidth);
  grid->addRow(QString(), choice(tabGrid, rbColumnsAll, rbColumnsNew));
  grid->addRow(QStringLiteral("Row heignt (mm)"), edRowHeight);
  grid->addRow(QString(), choice(tabGrid, rbRowsAll, rbRowsNew));
  chbShowPageCount = new QCheckBox(QStringLiteral("Show page count in document list"), tabGrid);
  grid->addRow(chbShowPageCount);

  // Data source.
  tabSource = new QWidget(p_Unused);
  auto* source = new QVBoxLayout(tabSource);
  source->addWidget(new QLabel(QStringLiteral("Data source"), tabSource));
  lvSources = new QListWidget(tabSource);
  source->addWidget(lvSources);

  // Border.
  tabBorder = new QWidget(p_Unused);
  auto* border = new QFormLayout(tabBorder);
  chbShowBorder = new QCheckBox(QStringLiteral("Show border"), tabBorder);
  btnBorderColour = new QPushButton(tabBorder);
  btnBorderColour->setFixedSize(60, 20);
  edBorderThickness = NumberEdit(tabBorder);
  cbBorderStyle = new QComboBox(tabBorder);
  FillPenStyles(cbBorderStyle);
  border->addRow(chbShowBorder);
  border->addRow(QStringLiteral("Colour"), btnBorderColour);
  border->addRow(QStringLiteral("Thickness (pt)"), edBorderThickness);
  border->addRow(QStringLiteral("Style"), cbBorderStyle);

  // ---- writing back, each at once ----
  WirePen(btnLineColour, edThickness, cbStyle, [this]() -> ZuviVeduvPenClass* {
    // The getter runs anew at each signal and gives null when there is no item or no node. The
    // returned address points into the node, so it is used at once and not kept.
    ZuviVeduvPageItemClass* item = selectedItem();
    return item && item->node() ? &item->node()->pen() : nullptr;
  });
  WirePen(btnBorderColour, edBorderThickness, cbBorderStyle, [this]() -> ZuviVeduvPenClass* {
    ZuviVeduvPageItemClass* item = selectedItem();
    return item && item->node() ? &item->node()->border().pen() : nullptr;
  });
  auto sceneRect = [this]() -> ZuviVeduvSceneRectangleClass* {
    auto* item = selectedItem();
    return item ? dynamic_cast<ZuviVeduvSceneRectangleClass*>(item->node()) : nullptr;
  };
  // clicked comes from the user and not from setChecked, which is why the check box handlers need
  // no p_Filling test.
  connect(chbRoundCorners, &QCheckBox::clicked, this, [this, sceneRect](bool on) {
    if (ZuviVeduvSceneRectangleClass* r = sceneRect()) {
      r->setRoundRect(on);
      r->SetModified();
    }
    // The radius can be typed while the corners are round; switching them off disables the field
    // but leaves the stored radius alone.
    edRadius->setEnabled(on);
    RefreshPage();
  });
  WireNumber(edRadius, QStringLiteral("Corner radius"), 0, 10000, false,
             [sceneRect] { return sceneRect() ? sceneRect()->radius() : 0.0; },
             [this, sceneRect](double v) {
               // An edited radius is kept.
               if (ZuviVeduvSceneRectangleClass* r = sceneRect()) {
                 r->setRadius(v);
                 r->SetModified();
               }
               RefreshPage();
             });
  // Three fields on three tabs edit the same angle of the item. Fractions are allowed, from -360
  // to 360.
  for (QLineEdit* rotation : {edRectangleRotation, edTextRotation, edPictureRotation})
    WireNumber(rotation, QStringLiteral("Rotation angle"), -360, 360, false,
               [this] { return selectedItem() ? selectedItem()->rotationAngle() : 0.0; },
               [this](double v) {
                 if (ZuviVeduvPageItemClass* item = selectedItem()) item->setRotationAngle(v);
                 RefreshPage();
               });
  // Null for an item that is not a table, so the handlers sharing this lookup then leave the page
  // data alone.
  auto sceneTable = [this]() -> ZuviVeduvSceneTableClass* {
    auto* t = dynamic_cast<ZuviVeduvPageCommonTableClass*>(selectedItem());
    return t ? t->table() : nullptr;
  };
  connect(chbHorLines, &QCheckBox::clicked, this, [this, sceneTable](bool on) {
    if (ZuviVeduvSceneTableClass* t = sceneTable()) t->setShowHorLines(on);
    RefreshPage();
  });
  connect(chbVerLines, &QCheckBox::clicked, this, [this, sceneTable](bool on) {
    if (ZuviVeduvSceneTableClass* t = sceneTable()) t->setShowVerLines(on);
    RefreshPage();
  });
  WireNumber(edLineSpacing, QStringLiteral("Line spacing"), 0, 30, true,
             [sceneTable] { return sceneTable() ? double(sceneTable()->lineSpacing()) : 0.0; },
             [this, sceneTable](double v) {
               // Numbers travel through WireNumber as double even under a whole number rule, so
               // they are rounded back to int here.
               if (ZuviVeduvSceneTableClass* t = sceneTable()) t->setLineSpacing(int(std::lround(v)));
               RefreshPage();
             });
  connect(btnFont, &QPushButton::clicked, this, [this, sceneTable] {
    ZuviVeduvPageItemClass* item = selectedItem();
    auto* textItem = dynamic_cast<ZuviVeduvPageTextLineGroupClass*>(item);
    // The address is that of the live font inside the item, so the setters below change the page
    // directly. Anything but a text item or a table gives null and the click does nothing.
    ZuviVeduvFontClass* font = textItem ? &textItem->text()->font() : sceneTable() ? &sceneTable()->font() : nullptr;
    if (!font) return;
    QFont chosen(font->name());
    // Qt refuses a point size of zero or less, so the dialog starts at 1 at the least.
    chosen.setPointSize(std::max(1, int(font->size())));
    chosen.setBold(font->style() & FontStyleBit(fsBold));
    chosen.setItalic(font->style() & FontStyleBit(fsItalic));
    chosen.setUnderline(font->style() & FontStyleBit(fsUnderline));
    chosen.setStrikeOut(font->style() & FontStyleBit(fsStrikeOut));
    if (!pickFont(chosen)) return;
    // Built up from nothing, so a style unticked in the dialog is dropped as well as a ticked one
    // added.
    TFontStyles styles = 0;
    if (chosen.bold()) styles |= FontStyleBit(fsBold);
    if (chosen.italic()) styles |= FontStyleBit(fsItalic);
    if (chosen.underline()) styles |= FontStyleBit(fsUnderline);
    if (chosen.strikeOut()) styles |= FontStyleBit(fsStrikeOut);
    font->setName(chosen.family());
    // pointSize gives -1 for a font set in pixels; the lower limit turns that into 1.
    font->setSize(std::max(1, chosen.pointSize()));
    font->setStyle(styles);
    // Changing the table's font object is followed by UpdateFonts on the table; a text item takes
    // the null branch and skips it.
    if (ZuviVeduvSceneTableClass* t = textItem ? nullptr : sceneTable()) t->UpdateFonts();
    FillFont();
    RefreshPage();
  });
  connect(cbAlignment, &QComboBox::currentIndexChanged, this, [this](int index) {
    // Unlike clicked, currentIndexChanged also fires when code sets the index, so filling the form
    // would write back without this test.
    if (p_Filling) return;
    if (auto* t = dynamic_cast<ZuviVeduvPageTextLineGroupClass*>(selectedItem()))
      t->text()->setHAlignement(HAlignementTypeSet(std::clamp(index, 0, 2)));
    RefreshPage();
  });
  connect(btnInsertVariable, &QPushButton::clicked, this, [this] { InsertVariable(); });
  connect(btnSpellCheck, &QPushButton::clicked, this, [this] {
    const QStringList checked = SpellCheckTexts(this, {meText->toPlainText()}, true);
    // An empty answer or an unchanged text stores nothing. Setting the text from code causes no
    // loss of focus, so StoreText has to be called by hand.
    if (!checked.isEmpty() && checked.first() != meText->toPlainText()) {
      meText->setPlainText(checked.first());
      StoreText();
    }
  });
  // editingFinished comes on Return and again when the focus leaves, changed or not; comparing
  // with the stored name keeps the picture from being rendered again for nothing.
  connect(edFileName, &QLineEdit::editingFinished, this, [this] {
    // A name that does not exist is taken as typed; the page shows its
    // missing-picture mark.
    if (ZuviVeduvPageImageClass* i = image(); i && i->fileName() != edFileName->text()) {
      i->setFileName(edFileName->text());
      // A document picture (CAD, PDF, spreadsheet) is rendered through its
      // preview: at once, not at the page's next reload.
      i->FixUpImages();
      RefreshPage();
      // The Viewer, Editor and Save at buttons and the note on what is not drawn depend on the
      // file, so they are worked out again.
      ShowTabs();
    }
  });
  connect(chbKeepProportions, &QCheckBox::clicked, this, [this](bool on) {
    // On every file tab, the document pictures' too.
    if (ZuviVeduvPageImageClass* i = image()) i->setLockProportions(on);
    RefreshPage();
  });
  connect(btnSaveAt, &QPushButton::clicked, this, [this] { SaveFileAt(); });
  connect(btnBrowse, &QPushButton::clicked, this, [this] { ChooseFile(); });
  // The file's viewer and editor; the picture is made again from the file.
  // A spreadsheet picture has its own viewer.
  connect(btnViewer, &QPushButton::clicked, this, [this] {
    // The spreadsheet test comes first and returns, so such an item does not go on to the general
    // file viewer below.
    if (CanViewSpreadsheetOf(selectedItem())) {
      if (ViewSpreadsheetOf(this, selectedItem())) RefreshPage();
      return;
    }
    // The picture is made again just when the opener reports true; a viewer that did not open
    // leaves it as it is.
    if (image() && OpenPageItemFileViewer(*this, image())) image()->FixUpImages();
    RefreshPage();
  });
  connect(btnEditor, &QPushButton::clicked, this, [this] {
    if (CanEditSpreadsheetOf(selectedItem())) {
      if (EditSpreadsheetOf(this, selectedItem())) RefreshPage();
      return;
    }
    if (!image()) return;
    // The opener's result is not looked at here: the file may have been changed, so the picture is
    // made again in either case.
    OpenPageItemFileEditor(*this, image());
    image()->FixUpImages();
    RefreshPage();
  });
  auto textTable = [this] { return dynamic_cast<ZuviVeduvPageTextTableClass*>(selectedItem()); };
  // Changes one dimension and reads the other from the table as it stands. With 5 rows and 3
  // columns, typing 4 under Columns calls SetTableSize(5, 4); the row count goes first.
  auto setSize = [this, textTable](bool rows, double v) {
    ZuviVeduvPageTextTableClass* t = textTable();
    if (!t) return;
    const int n = int(std::lround(v));
    t->SetTableSize(rows ? n : t->table()->numberOfRows(), rows ? t->table()->numberOfColumns() : n);
    RefreshPage();
  };
  WireNumber(edColumns, QStringLiteral("Columns"), 1, 1000, true,
             [textTable] { return textTable() ? double(textTable()->table()->numberOfColumns()) : 0.0; },
             [setSize](double v) { setSize(false, v); });
  WireNumber(edRows, QStringLiteral("Rows"), 1, 1000, true,
             [textTable] { return textTable() ? double(textTable()->table()->numberOfRows()) : 0.0; },
             [setSize](double v) { setSize(true, v); });
  WireNumber(edColumnWidth, QStringLiteral("Column width"), 1, 1000, true,
             [textTable] { return textTable() ? double(textTable()->defaultColumnWidth()) : 0.0; },
             [textTable](double v) {
               // This stores the default alone. The widths of the table's columns are set in
               // ApplyDefaultSizes on OK, and the row heights below work the same way.
               if (ZuviVeduvPageTextTableClass* t = textTable()) {
                 t->textTableData.DefaultColumnWidth = int(std::lround(v));
                 t->SetModified();
               }
             });
  WireNumber(edRowHeight, QStringLiteral("Row heignt"), 1, 1000, true,
             [textTable] { return textTable() ? double(textTable()->defaultRowHeight()) : 0.0; },
             [textTable](double v) {
               if (ZuviVeduvPageTextTableClass* t = textTable()) {
                 t->textTableData.DefaultRowHeight = int(std::lround(v));
                 t->SetModified();
               }
             });
  connect(chbShowPageCount, &QCheckBox::clicked, this, [this](bool on) {
    if (p_Page) p_Page->pageData()->setShowPageCount(on);
  });
  connect(lvSources, &QListWidget::currentRowChanged, this, [this](int row) {
    // The list also signals when it is cleared, filled or left without a current row; none of
    // these is a choice by the user.
    if (p_Filling || row < 0) return;
    // The pointer was stored as this same class before it became void*, so it must be cast back to
    // exactly this class. The empty placeholder row carries no data and gives null.
    p_DataSource =
        static_cast<ZuviVeduvPageTableDataSourceClass*>(lvSources->item(row)->data(Qt::UserRole).value<void*>());
  });
  connect(chbShowBorder, &QCheckBox::clicked, this, [this](bool on) {
    if (ZuviVeduvPageItemClass* item = selectedItem(); item && item->node()) item->node()->setShowBorder(on);
    RefreshPage();
  });
}

// Joins a field to a value: typing just colours the entry by the rule, and leaving it checks the
// text and calls store if it is accepted. stored is asked at that moment, so a refused entry falls
// back to the item's present value and not to the one at opening.
void TFormZuviVeduvPageDataEditor::WireNumber(QLineEdit* edit, const QString& quantity, double low, double high,
                                              bool whole, std::function<double()> stored,
                                              std::function<void(double)> store) {
  // The lambdas keep their own copies of the rule and the two functions, since they run long after
  // this call has returned.
  const TVeskNumberRule rule = TVeskNumberRule::Between(quantity, low, high, whole);
  connect(edit, &QLineEdit::textEdited, this, [this, edit, rule] { ColourNumberEntry(edit, rule, veskSystemData()); });
  connect(edit, &QLineEdit::editingFinished, this, [this, edit, rule, stored, store] {
    // isModified is set by typing and not by setText, so passing through an untouched field stores
    // nothing.
    if (p_Filling || !edit->isModified()) return;
    TVeskEntryTeller teller;
    teller.owner = this;
    teller.settings = veskSystemData();
    teller.helpKeyword = helpKeyword;
    teller.silent = ignoreValidate;
    const double was = stored();
    // Starts as the present value and is stored only after an accepted entry.
    double value = was;
    if (LeaveNumberEntry(edit, rule, was, VeskLimitText(was), teller, value) == TVeskNumberRule::Exit::Accepted)
      store(value);
    // Cleared whether the entry was accepted or refused, so the second editingFinished after
    // Return, or the loop in ActionOKExecute, does not handle it again.
    edit->setModified(false);
  });
}

// Serves the line pen and the border pen alike; the getter decides which one, and is called again
// at each signal because the item may have been rebuilt.
void TFormZuviVeduvPageDataEditor::WirePen(QPushButton* swatch, QLineEdit* thickness, QComboBox* style,
                                           std::function<ZuviVeduvPenClass*()> pen) {
  connect(swatch, &QPushButton::clicked, this, [this, swatch, pen] {
    ZuviVeduvPenClass* p = pen();
    if (!p) return;
    QColor colour = TColorToQColor(p->color());
    if (!pickColour(colour)) return;
    p->setColor(QColorToTColor(colour));
    // The swatch is painted from the pen's own colour, read back after the store, so it shows what
    // the pen really holds.
    PaintSwatch(swatch, p->color());
    RefreshPage();
  });
  WireNumber(thickness, QStringLiteral("Thickness"), 0, 10000, true,
             [pen] { return pen() ? double(pen()->width()) : 0.0; },
             [this, pen](double v) {
               if (ZuviVeduvPenClass* p = pen()) p->setWidth(int(std::lround(v)));
               RefreshPage();
             });
  connect(style, &QComboBox::currentIndexChanged, this, [this, pen](int index) {
    if (p_Filling || index < 0) return;
    // The limits 0 to 4 match the five samples made by FillPenStyles.
    if (ZuviVeduvPenClass* p = pen()) p->setStyle(TPenStyle(std::clamp(index, 0, 4)));
    RefreshPage();
  });
}

// ---- opening ------------------------------------------------------------------

void TFormZuviVeduvPageDataEditor::InitialiseControls() {
  TFormVeskBaseEditor::InitialiseControls();
  // One snapshot of the page data; no item is renamed to be found again.
  auto* command = undoController().DoCommand(
      std::make_unique<ZuviVeduvEditObjectCommand>(veskModel(), uret_FrontPageData), undoLimit());
  // Has to happen before the form is filled and before the first edit, since handlers change the
  // live page at once. The command already belongs to the undo controller; the pointer is just
  // borrowed.
  command->SetUndoValue(veskModel());
  if (auto* t = dynamic_cast<ZuviVeduvPageTextTableClass*>(selectedItem())) {
    // Remembered so that ApplyDefaultSizes can tell rows and columns added in this session from
    // those there at opening.
    p_OpenRows = t->table()->numberOfRows();
    p_OpenColumns = t->table()->numberOfColumns();
  }
  ShowItemProperties();
}

// Rebuilds the tab row from the item and then sets the buttons and the note on the file page.
// Called at opening, when the variable dialog closes, and after a change of file name.
void TFormZuviVeduvPageDataEditor::ShowTabs() {
  ZuviVeduvPageItemClass* item = selectedItem();
  const QList<PagePropertyTab> tabs = PagePropertyTabsOf(item);
  // clear takes the tabs out but does not delete their pages, so these go back under the hidden
  // p_Unused to be used again.
  pcTabs->clear();
  for (QWidget* tab : {tabLines, tabText, tabFile, tabGrid, tabSource, tabBorder}) tab->setParent(p_Unused);
  using T = PagePropertyTab;
  auto pageOf = [this](T tab) -> QWidget* {
    switch (tab) {
      case T::ColoursAndLines: return tabLines;
      case T::Text: return tabText;
      // Four kinds of file share one page; just the caption and the state of its controls differ.
      case T::Spreadsheet:
      case T::PDF:
      case T::CAD:
      case T::Picture: return tabFile;
      case T::Grid: return tabGrid;
      case T::DataSource: return tabSource;
      case T::Border: return tabBorder;
    }
    return nullptr;
  };
  for (T tab : tabs) pcTabs->addTab(pageOf(tab), PagePropertyTabCaption(tab));
  // A page can be made current once it is a tab, so this follows the loop. Each call therefore
  // ends on the item's first tab, whichever was open before.
  pcTabs->setCurrentWidget(pageOf(PagePropertyFirstTab(item)));
  btnSpellCheck->setVisible(tabs.contains(T::Text));
  const bool cad = tabs.contains(T::CAD), picture = tabs.contains(T::Picture);
  // The CAD tab has no viewer.
  btnViewer->setVisible(!cad && !picture);
  btnEditor->setVisible(!picture);
  btnViewer->setEnabled(PageItemHasFileViewer(image()) || CanViewSpreadsheetOf(selectedItem()));
  btnEditor->setEnabled(PageItemHasFileEditor(image()) || CanEditSpreadsheetOf(selectedItem()));
  // The angle can be typed for a plain picture; for a spreadsheet, PDF or CAD item the field stays
  // disabled.
  edPictureRotation->setEnabled(picture);
  // Why a drawing or a PDF page gives no picture, else what a drawing
  // holds that is not drawn.
  const ZuviVeduvSceneImageClass* node = image() ? image()->image() : nullptr;
  const auto* drawing = dynamic_cast<const ZuviVeduvSceneCADImageClass*>(node);
  const bool document = cad || tabs.contains(T::PDF);
  // A refusal goes before the list of things not drawn, and that list is asked of a CAD item
  // alone. A PDF without a refusal therefore gives an empty text, and the label is hidden.
  lblNotDrawn->setText(!document || !node ? QString()
                       : !node->refusal().isEmpty() ? node->refusal()
                       : cad && drawing ? drawing->notDrawn()
                                        : QString());
  lblNotDrawn->setVisible(!lblNotDrawn->text().isEmpty());
  const QString folder = veskSystemData() ? veskSystemData()->lastDataPath() : QString();
  btnSaveAt->setEnabled(image() && CanSavePageFileAt(image()->fileName(), folder));
}

// Setting the index sends the change signal that WirePen listens to, so call this with p_Filling
// on, as ShowItemProperties does.
void TFormZuviVeduvPageDataEditor::FillPen(QPushButton* swatch, QLineEdit* thickness, QComboBox* style,
                                           const ZuviVeduvPenClass& pen) {
  PaintSwatch(swatch, pen.color());
  thickness->setText(QString::number(pen.width()));
  style->setCurrentIndex(int(pen.style()));
}

// Used when filling the form and again after the font dialog. An item that is neither text nor
// table has no font here and leaves the fields as they are.
void TFormZuviVeduvPageDataEditor::FillFont() {
  ZuviVeduvPageItemClass* item = selectedItem();
  const ZuviVeduvFontClass* font = nullptr;
  if (auto* t = dynamic_cast<ZuviVeduvPageTextLineGroupClass*>(item)) font = &t->text()->font();
  if (auto* t = dynamic_cast<ZuviVeduvPageCommonTableClass*>(item)) font = &t->table()->font();
  if (!font) return;
  edFontName->setText(font->name());
  edFontSize->setText(QString::number(font->size()));
  edFontStyle->setText(FontStyleText(font->style()));
}

void TFormZuviVeduvPageDataEditor::ShowItemProperties() {
  ZuviVeduvPageItemClass* item = selectedItem();
  // From here to the end of the method the change handlers hold still; otherwise the first combo
  // set would write into the item. A return added in between would leave them switched off for
  // good.
  p_Filling = true;
  ShowTabs();
  if (item && item->node()) {
    FillPen(btnLineColour, edThickness, cbStyle, item->node()->pen());
    FillPen(btnBorderColour, edBorderThickness, cbBorderStyle, item->node()->border().pen());
    chbShowBorder->setChecked(item->node()->showBorder());
  }
  auto* rect = item ? dynamic_cast<ZuviVeduvSceneRectangleClass*>(item->node()) : nullptr;
  // Both the scene node and the page item have to be rectangles for the box to show; a rectangle
  // node under another kind of item still fills the fields, but unseen.
  gbRectangle->setVisible(rect && dynamic_cast<ZuviVeduvPageRectangleClass*>(item));
  if (rect) {
    chbRoundCorners->setChecked(rect->roundRect());
    edRadius->setText(VeskLimitText(rect->radius()));
    edRadius->setEnabled(rect->roundRect());
    edRectangleRotation->setText(VeskLimitText(item->rotationAngle()));
  }
  auto* textItem = dynamic_cast<ZuviVeduvPageTextLineGroupClass*>(item);
  auto* table = dynamic_cast<ZuviVeduvPageCommonTableClass*>(item);
  gbTable->setVisible(table != nullptr);
  // These belong to a text item alone, while the font fields on the same page also serve a table.
  // This overrides what ShowTabs set for the spell check button, so ShowTabs has to run first.
  for (QWidget* w : {static_cast<QWidget*>(cbAlignment), static_cast<QWidget*>(meText),
                     static_cast<QWidget*>(edTextRotation), static_cast<QWidget*>(btnInsertVariable),
                     static_cast<QWidget*>(btnSpellCheck)})
    w->setVisible(textItem != nullptr);
  if (textItem) {
    cbAlignment->setCurrentIndex(int(textItem->text()->hAlignement()));
    // The lines are counted from 1 and joined with the same newline that StoreText splits at, so
    // an untouched text compares equal and is not stored again.
    QStringList lines;
    for (int i = 1; i <= textItem->numberOfTextLines(); ++i) lines << textItem->GetTextLine(i)->description();
    meText->setPlainText(lines.join(QLatin1Char('\n')));
    edTextRotation->setText(VeskLimitText(item->rotationAngle()));
  }
  if (table) {
    chbHorLines->setChecked(table->table()->showHorLines());
    chbVerLines->setChecked(table->table()->showVerLines());
    edLineSpacing->setText(QString::number(table->table()->lineSpacing()));
    chbShowPageCount->setChecked(p_Page && p_Page->pageData()->pageData.ShowPageCount);
  }
  FillFont();
  if (auto* grid = dynamic_cast<ZuviVeduvPageTextTableClass*>(item)) {
    edColumns->setText(QString::number(grid->table()->numberOfColumns()));
    edRows->setText(QString::number(grid->table()->numberOfRows()));
    edColumnWidth->setText(QString::number(grid->defaultColumnWidth()));
    edRowHeight->setText(QString::number(grid->defaultRowHeight()));
  }
  if (dynamic_cast<ZuviVeduvPageTableClass*>(item)) {
    lvSources->clear();
    // The sources come from the front model inside the job model; if either cast fails the list
    // stays empty and the placeholder row is used.
    QList<ZuviVeduvDataSource*> sources;
    if (auto* job = dynamic_cast<VeskModelClass*>(veskModel()))
      if (auto* front = dynamic_cast<ZuviVeduvModelClass*>(job->frontModel()))
        for (int i = 1; i <= front->numberOfDataSources(); ++i) sources << front->GetDataSource(i);
    // Row 0 is shown when no source matches, which agrees with the fallback to the first source
    // below.
    int current = 0;
    for (int i = 0; i < sources.size(); ++i) {
      auto* row = new QListWidgetItem(sources[i]->description(), lvSources);
      // Converted to the base class before it becomes void*, because the row handler casts back to
      // that class; a pointer to the derived class could hold a different address.
      ZuviVeduvPageTableDataSourceClass* held = sources[i];
      row->setData(Qt::UserRole, QVariant::fromValue(static_cast<void*>(held)));
      if (sources[i] == p_DataSource) current = i;
    }
    // An empty list keeps one empty row.
    if (sources.isEmpty()) new QListWidgetItem(QString(), lvSources);
    // p_Filling keeps the row handler from acting on this, so the default source has to be set by
    // hand afterwards.
    lvSources->setCurrentRow(current);
    // A table without a source yet takes the first.
    if (!p_DataSource && !sources.isEmpty()) p_DataSource = sources.first();
  }
  if (ZuviVeduvPageImageClass* i = image()) {
    edFileName->setText(i->fileName());
    edFileName->setToolTip(i->fileName());
    chbKeepProportions->setChecked(i->lockProportions());
    edPictureRotation->setText(VeskLimitText(item->rotationAngle()));
  }
  // Reaches the pages parked under p_Unused too, since they are also descendants of the form.
  // Without it, a leftover mark would make OK store an entry nobody typed after this filling.
  for (QLineEdit* e : findChildren<QLineEdit*>()) e->setModified(false);
  p_Filling = false;
}

// ---- text ---------------------------------------------------------------------

void TFormZuviVeduvPageDataEditor::StoreText() {
  auto* t = dynamic_cast<ZuviVeduvPageTextLineGroupClass*>(selectedItem());
  if (!t || p_Filling) return;
  const QString text = meText->toPlainText();
  // An empty box means no lines, whereas split alone would give one empty line. A trailing newline
  // does count: "a" followed by a newline gives two lines, the second empty.
  QStringList lines = text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n'));
  QStringList now;
  for (int i = 1; i <= t->numberOfTextLines(); ++i) now << t->GetTextLine(i)->description();
  // Focus is often lost without a change; an equal list leaves the item and the page alone.
  if (lines == now) return;
  t->SetText(lines);
  RefreshPage();
}

void TFormZuviVeduvPageDataEditor::InsertVariable() {
  auto* t = dynamic_cast<ZuviVeduvPageTextLineGroupClass*>(selectedItem());
  if (!t) return;
  // The nested dialog works on the item and the form is refilled from it afterwards, so text still
  // only in the box has to be stored first.
  StoreText();
  TFormZuviVeduvPageVariableEditor dialog(this);
  dialog.selectedItem = t;
  dialog.InitialiseData(veskJob(), veskModel(), veskSystemData());
  ShowDimmer();
  // The nested dialog may rebuild the items, so t must not be used after this call.
  dialog.exec();
  ReleaseDimmer();
  // A cancel there rebuilt the page's items: the item is found again by its place.
  ShowItemProperties();
}

// Stores the text and still passes the event on, so the edit handles the loss of focus as usual.
bool TFormZuviVeduvPageDataEditor::eventFilter(QObject* watched, QEvent* event) {
  if (watched == meText && event->type() == QEvent::FocusOut) StoreText();
  return TFormVeskBaseEditor::eventFilter(watched, event);
}

// ---- files --------------------------------------------------------------------

void TFormZuviVeduvPageDataEditor::SaveFileAt() {
  ZuviVeduvPageImageClass* i = image();
  const QString folder = veskSystemData() ? veskSystemData()->lastDataPath() : QString();
  // The same condition that enables the button in ShowTabs, tested again because the state may
  // have changed since.
  if (!i || !CanSavePageFileAt(i->fileName(), folder)) return;
  // The first try does not overwrite: an existing target comes back as Clash, and just a Yes leads
  // to the second try, which may replace it.
  PageFileCopy copy = CopyPageFileInto(i->fileName(), folder, false);
  if (copy.result == PageFileCopy::Clash) {
    // No leaves the item on its own file.
    if (!askReplace(copy.target)) return;
    copy = CopyPageFileInto(i->fileName(), folder, true);
  }
  // Covers a failure of either try, and the message adds the reason in brackets when there is one.
  if (copy.result != PageFileCopy::Copied) {
    const VeskDimmerSettings dimmer = DimmerSettingsOf(veskSystemData());
    ShowMessageDialog(this, &dimmer,
                      QStringLiteral("Can not copy File: ") + i->fileName() +
                          (copy.message.isEmpty() ? QString() : QStringLiteral(" (") + copy.message + u')'));
    return;
  }
  // The item is pointed at the copy once the copy has succeeded; after a failure or a No it keeps
  // its old file.
  i->setFileName(copy.target);
  edFileName->setText(copy.target);
  ShowTabs();
}

void TFormZuviVeduvPageDataEditor::ChooseFile() {
  ZuviVeduvPageImageClass* i = image();
  if (!i) return;
  // Picture is the fallback; a spreadsheet, PDF or CAD tab among the item's tabs replaces it and
  // so decides the file filter.
  PagePropertyTab tab = PagePropertyTab::Picture;
  for (PagePropertyTab t : PagePropertyTabsOf(selectedItem()))
    if (t == PagePropertyTab::Spreadsheet || t == PagePropertyTab::PDF || t == PagePropertyTab::CAD) tab = t;
  const PageFileFilter filter = PagePropertyFileFilter(tab);
  // From the file's folder, else the data folder.
  const QFileInfo current(i->fileName());
  // A typed name may not exist, and then its folder is no use as a start; the data folder is
  // taken, or none when there are no system settings.
  const QString folder = current.exists() ? current.absolutePath()
                         : veskSystemData() ? veskSystemData()->lastDataPath()
                                            : QString();
  // value gives an empty text for an index outside the list, so a filter without a preselection
  // does no harm.
  const QString preselected = filter.entries.value(filter.preselected);
  QString chosen;
  // When this function is set it takes the place of the Qt file dialog; the constructor gives it
  // no default, unlike the other three.
  if (chooseFile) {
    chosen = chooseFile(folder, filter.entries, preselected);
  } else {
    QString selected = preselected;
    // Qt expects the filters in one string parted by ";;", and the last argument names the one to
    // start with.
    chosen = QFileDialog::getOpenFileName(this, QStringLiteral("File name"), folder, filter.entries.join(QStringLiteral(";;")),
                                          &selected);
  }
  // A cancel gives an empty name, and choosing the same file again changes nothing; both leave the
  // picture as it is.
  if (chosen.isEmpty() || chosen == i->fileName()) return;
  i->setFileName(chosen);
  // Follows the new name, because the picture is rendered from the file the item now names.
  i->FixUpImages();
  edFileName->setText(chosen);
  edFileName->setToolTip(chosen);
  RefreshPage();
  ShowTabs();
}

// ---- OK -------------------------------------------------------------------------

void TFormZuviVeduvPageDataEditor::ApplyDefaultSizes() {
  auto* t = dynamic_cast<ZuviVeduvPageTextTableClass*>(selectedItem());
  if (!t) return;
  ZuviVeduvSceneTableClass* table = t->table();
  // True marks a row that was there at opening, judged by its number: opened with 3 rows and now
  // at 5, the list is true, true, true, false, false. RowsTakingDefault returns the numbers to
  // change, which go straight to GetRow and GetColumn.
  QList<bool> rows, columns;
  for (int i = 1; i <= table->numberOfRows(); ++i) rows << (i <= p_OpenRows);
  for (int i = 1; i <= table->numberOfColumns(); ++i) columns << (i <= p_OpenColumns);
  for (int row : RowsTakingDefault(rows, rbRowsAll->isChecked()))
    table->GetRow(row)->setDefaultHeight(t->defaultRowHeight());
  for (int column : RowsTakingDefault(columns, rbColumnsAll->isChecked()))
    table->GetColumn(column)->setWidth(t->defaultColumnWidth());
}

void TFormZuviVeduvPageDataEditor::ActionOKExecute() {
  // What is being typed counts.
  StoreText();
  // Return or a shortcut can reach OK without the focus leaving the field, so the signal is sent
  // by hand and the field's own handler checks and stores the entry. Handled number fields clear
  // their mark, so they are not stored twice.
  for (QLineEdit* e : findChildren<QLineEdit*>())
    if (e->isModified()) emit e->editingFinished();
  if (ZuviVeduvPageItemClass* item = selectedItem()) {
    // Comes after the loop above, which may just have changed the table size or the defaults it
    // uses.
    ApplyDefaultSizes();
    if (item->node()) item->node()->SetModified();
    item->RefreshHandles();
    RefreshPage();
  }
  // isVisible is true while the button is really on the screen, so this automatic check runs for a
  // text item with its Text tab in front and with the setting on.
  if (btnSpellCheck->isVisible() && veskSystemData() && veskSystemData()->systemData.DoSpellCheck) {
    const QStringList checked = SpellCheckTexts(this, {meText->toPlainText()}, false);
    if (!checked.isEmpty() && checked.first() != meText->toPlainText()) {
      meText->setPlainText(checked.first());
      StoreText();
    }
  }
  // Last, so that the base class finishes the dialog with the text, the numbers and the spelling
  // changes already in the page.
  TFormVeskBaseEditor::ActionOKExecute();
}

// Adds the whole dialog session to the editor's undo list as one step. Call it while the dialog
// still exists and before the model is changed further, since the redo state is read from the
// model here.
void PushPageDataEdit(const TFormZuviVeduvPageDataEditor& dialog, IVeskJobModel* model, TController& editorUndo,
                      int limit) {
  const ZuviVeduvEditObjectCommand* snapshot = dialog.openingSnapshot();
  // No snapshot means the dialog was not initialised, and nothing is pushed.
  if (!snapshot) return;
  auto* command = editorUndo.DoCommand(std::make_unique<ZuviVeduvEditObjectCommand>(model, uret_FrontPageData), limit);
  // The undo state comes from the opening snapshot. SetUndoValue would not do here, because the
  // model already holds the edits and undoing would lead back to them.
  command->p_UndoStream = snapshot->p_UndoStream;
  command->SetRedoValue(model);
}
