/*
 * Edits one cell format record through six tabbed pages and a clickable border preview. The
 * constructor builds the widgets and connects their signals to handlers that write into
 * p_FlxFormat. InitialiseControls works the other way and fills the widgets from the record, so
 * the record has to be set before it runs. The two number fields are read later than the rest,
 * when the focus leaves them or OK is pressed. Colours are palette indexes in the record but
 * QColor item data in the selectors, and ShowColor and ColorIndexOf convert between the two.
 */
#include "ZuviVeduvExcelImageCellFormatEditor.h"

#include <QColorDialog>
#include <QFocusEvent>
#include <QFontDatabase>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <cmath>

#include "ZuviVeduvCellFormatRules.h"

using namespace cell_format;

// The border preview: a frame with the word "Text"; each side and both
// diagonals are click targets.
class TZuviVeduvBorderPreview : public QWidget {
 public:
  // The editor pointer is kept because adding the preview to the page's layout gives it the page
  // as its parent, so parentWidget() would not lead back to the record.
  explicit TZuviVeduvBorderPreview(TFormZuviVeduvExcelImageCellFormatEditor* editor)
      : QWidget(editor), p_Editor(editor) {
    setFixedSize(220, 160);
  }

 protected:
  // The margin of 20 pixels holds the corner marks, which reach 8 pixels outwards, and lets a
  // click just outside a side still count. In the 220 by 160 widget the frame starts at (20, 20)
  // and measures 180 by 120.
  QRect Frame() const { return rect().adjusted(20, 20, -20, -20); }
  // Draws from the editor's record each time and keeps no copy, so after a change to the record an
  // update() is enough to bring the picture in line.
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    const QRect f = Frame();
    painter.setPen(palette().color(QPalette::Button).darker(130));
    for (const QPoint corner : {f.topLeft(), f.topRight(), f.bottomLeft(), f.bottomRight()}) {
      painter.drawLine(corner - QPoint(8, 0), corner + QPoint(8, 0));
      painter.drawLine(corner - QPoint(0, 8), corner + QPoint(0, 8));
    }
    // The diagonal kind is a small code: 1 is the falling line, 2 the rising one, 3 both. That is
    // why each diagonal tests for two values, while a side is drawn whenever its style is not 0.
    const ZuviVeduvCellFormatRecord& r = p_Editor->p_FlxFormat;
    const struct {
      bool drawn;
      QPoint a, b;
    } lines[] = {{r.top.style != 0, f.topLeft(), f.topRight()},
                 {r.bottom.style != 0, f.bottomLeft(), f.bottomRight()},
                 {r.left.style != 0, f.topLeft(), f.bottomLeft()},
                 {r.right.style != 0, f.topRight(), f.bottomRight()},
                 {r.diagonalKind == 2 || r.diagonalKind == 3, f.bottomLeft(), f.topRight()},
                 {r.diagonalKind == 1 || r.diagonalKind == 3, f.topLeft(), f.bottomRight()}};
    // The white lines of the sides that are off first, so they never cover
    // the text or a drawn side.
    for (bool drawn : {false, true}) {
      painter.setPen(QPen(drawn ? Qt::black : Qt::white, 2));
      for (const auto& l : lines)
        if (l.drawn == drawn) painter.drawLine(l.a, l.b);
      // The word belongs to the first pass only, after the white lines and before the black ones.
      // The second pass stops here, so the text is painted once.
      if (drawn) continue;
      painter.setPen(Qt::black);
      painter.setFont(QFont(QStringLiteral("Arial"), 10));
      painter.drawText(f, Qt::AlignCenter, QStringLiteral("Text"));
    }
  }
  // Turns the click into fractions of the frame, finds the nearest line within a tolerance and
  // hands its number to PreviewClick. A click at (110, 22) gives x = 0.5 and y = 2 / 120 = 0.017,
  // which is the top side. A click near no line changes nothing.
  void mousePressEvent(QMouseEvent* event) override {
    if (event->button() != Qt::LeftButton) return;
    const QRect f = Frame();
    const QPointF p = event->position();
    const double x = (p.x() - f.left()) / std::max(1, f.width()), y = (p.y() - f.top()) / std::max(1, f.height());
    // As a fraction of the frame the tolerance is 14.4 pixels across (0.08 of 180) and 9.6 pixels
    // down (0.08 of 120).
    constexpr double near = 0.08;
    int target = -1;
    // The order decides where targets overlap. Sides come before diagonals, so a corner counts as
    // the top or bottom side, and in the centre, where both diagonals cross, the rising one wins.
    // As y grows downwards, the rising diagonal is where x + y is 1.
    if (std::abs(y) < near) target = 0;
    else if (std::abs(y - 1) < near) target = 1;
    else if (std::abs(x) < near) target = 2;
    else if (std::abs(x - 1) < near) target = 3;
    else if (std::abs(x + y - 1) < near) target = 4;
    else if (std::abs(x - y) < near) target = 5;
    if (target >= 0) p_Editor->PreviewClick(target);
  }

 private:
  TFormZuviVeduvExcelImageCellFormatEditor* p_Editor;
};

// The palette is set in the initialiser list because the font, border and fill pages call
// NewColorSelector, which reads it while they are built. In this class the name palette means this
// member and hides QWidget::palette().
TFormZuviVeduvExcelImageCellFormatEditor::TFormZuviVeduvExcelImageCellFormatEditor(QWidget* parent)
    : TFormVeskBaseEditor(parent), palette(DefaultPalette()) {
  setWindowTitle(QStringLiteral("Format Cells:"));
  pcMain = new QTabWidget(PanelMain);
  auto* layout = new QVBoxLayout(PanelMain);
  layout->addWidget(pcMain);
  // This page has no controls, but it takes tab index 0, which is the page InitialiseControls
  // opens.
  pcMain->addTab(new QWidget, QStringLiteral("Number"));
  BuildAlignmentPage();
  BuildFontPage();
  BuildBorderPage();
  BuildFillPage();
  BuildProtectionPage();
  resize(620, 460);
}

// Entry 0 is "Automatic", followed by up to 40 palette colours, with "More Colors..." last.
// ShowColor and the handler below find that last entry by its position, so anything added later
// has to go in before it. It is also the one entry without item data.
QComboBox* TFormZuviVeduvExcelImageCellFormatEditor::NewColorSelector() {
  auto* box = new QComboBox;
  box->addItem(QStringLiteral("Automatic"), QColor(Qt::black));
  for (int i = 1; i <= 40 && i < palette.size(); ++i) {
    QPixmap swatch(16, 16);
    swatch.fill(palette[i]);
    box->addItem(QIcon(swatch), palette[i].name(), palette[i]);
  }
  box->addItem(QStringLiteral("More Colors..."));
  connect(box, &QComboBox::activated, this, [this, box](int index) {
    if (index != box->count() - 1) return;
    const QColor picked = QColorDialog::getColor(ShownColor(palette, ColorIndexOf(box)), this);
    ShowColor(box, picked.isValid() ? NearestColorIndex(palette, picked) : 1);
  });
  return box;
}

// Looks for the entry by its colour and not by its position, so when two palette entries have the
// same colour the first one is selected. The search leaves out "Automatic" at the start and "More
// Colors..." at the end.
void TFormZuviVeduvExcelImageCellFormatEditor::ShowColor(QComboBox* selector, int index) {
  const QColor colour = ShownColor(palette, index);
  // With signals blocked, filling a page leaves the record alone. Otherwise an index 0, shown as
  // black, would come back through ColorIndexOf as some index from 1 upwards and replace the
  // stored 0.
  QSignalBlocker block(selector);
  for (int i = 1; i < selector->count() - 1; ++i)
    if (selector->itemData(i).value<QColor>() == colour) {
      selector->setCurrentIndex(i);
      return;
    }
  // A palette colour beyond the standard ones: shown as an entry of its own.
  QPixmap swatch(16, 16);
  swatch.fill(colour);
  // The new entry goes in before "More Colors...", which stays last. With 42 entries it is
  // inserted at 41, the count becomes 43, and count() - 2 selects 41 again. The entry remains, so
  // the next search for this colour finds it.
  selector->insertItem(selector->count() - 1, QIcon(swatch), colour.name(), colour);
  selector->setCurrentIndex(selector->count() - 2);
}

// Goes through the colour, not the entry number, because inserted entries have positions that
// differ from their palette index. "Automatic" carries black, and an entry without data counts as
// black too, so the result is a palette index and not 0.
int TFormZuviVeduvExcelImageCellFormatEditor::ColorIndexOf(QComboBox* selector) const {
  const QVariant data = selector->currentData();
  return NearestColorIndex(palette, data.isValid() ? data.value<QColor>() : QColor(Qt::black));
}

// Sets a box without running its toggled handler. The Fill methods need this so that showing the
// record does not write to it, and the superscript and subscript handlers use it to untick each
// other without a second round.
void TFormZuviVeduvExcelImageCellFormatEditor::SetChecked(QCheckBox* box, bool checked) {
  QSignalBlocker block(box);
  box->setChecked(checked);
}

void TFormZuviVeduvExcelImageCellFormatEditor::BuildAlignmentPage() {
  auto* page = new QWidget;
  auto* form = new QFormLayout(page);
  cbHorizontal = new QComboBox;
  for (const auto& e : HorizontalAlignments()) cbHorizontal->addItem(e.text, e.code);
  cbVertical = new QComboBox;
  for (const auto& e : VerticalAlignments()) cbVertical->addItem(e.text, e.code);
  ebIndent = new QLineEdit;
  ebRotation = new QLineEdit;
  lblDegrees = new QLabel(QStringLiteral("Degrees"));
  auto* rotation = new QHBoxLayout;
  rotation->addWidget(ebRotation);
  rotation->addWidget(lblDegrees);
  chkWrap = new QCheckBox(QStringLiteral("Wrap text"));
  chkShrink = new QCheckBox(QStringLiteral("Shrink to fit"));
  form->addRow(QStringLiteral("Horizontal:"), cbHorizontal);
  form->addRow(QStringLiteral("Indent:"), ebIndent);
  form->addRow(QStringLiteral("Vertical:"), cbVertical);
  form->addRow(chkWrap);
  form->addRow(chkShrink);
  form->addRow(QStringLiteral("Rotation:"), rotation);
  pcMain->addTab(page, QStringLiteral("Alignment"));
  // The activated signal comes from a choice by the user and not from setCurrentIndex, so
  // FillAlignment can set the entry without a blocker. The code is read from the item data because
  // the list position need not equal it.
  connect(cbHorizontal, &QComboBox::activated, this, [this] {
    p_FlxFormat.hAlign = cbHorizontal->currentData().toInt();
    UpdateAlignmentEnabling();
  });
  connect(cbVertical, &QComboBox::activated, this, [this] {
    p_FlxFormat.vAlign = cbVertical->currentData().toInt();
    UpdateAlignmentEnabling();
  });
  // Wrapping is part of the record that the enabling rules look at, so the fields are enabled anew
  // after the value is stored.
  connect(chkWrap, &QCheckBox::toggled, this, [this](bool on) {
    p_FlxFormat.wrapText = on;
    UpdateAlignmentEnabling();
  });
  connect(chkShrink, &QCheckBox::toggled, this, [this](bool on) { p_FlxFormat.shrinkToFit = on; });
  // Neither number field has a text signal connected. The filter catches the moment the focus
  // leaves, so a half-typed number such as "-" is not judged while it is being entered.
  ebIndent->installEventFilter(this);
  ebRotation->installEventFilter(this);
}

void TFormZuviVeduvExcelImageCellFormatEditor::BuildFontPage() {
  auto* page = new QWidget;
  auto* grid = new QGridLayout(page);
  ebFont = new QLineEdit;
  ebSize = new QLineEdit;
  ebStyle = new QLineEdit;
  // These three fields only display the choice; the lists below them are what the user clicks.
  for (QLineEdit* e : {ebFont, ebSize, ebStyle}) e->setReadOnly(true);
  lbFonts = new QListWidget;
  // Leaves out a family called "default" in any letter case, and names starting with "@", which
  // Windows uses for the fonts turned for vertical writing.
  for (const QString& family : QFontDatabase::families())
    if (family.toUpper() != QStringLiteral("DEFAULT") && !family.startsWith(QLatin1Char('@')))
      lbFonts->addItem(new QListWidgetItem(style()->standardIcon(QStyle::SP_FileIcon), family));
  lbSizes = new QListWidget;
  lbSizes->addItems(FontSizes());
  lbStyles = new QListWidget;
  lbStyles->addItems(FontStyles());
  grid->addWidget(new QLabel(QStringLiteral("Font:")), 0, 0);
  grid->addWidget(new QLabel(QStringLiteral("Font style:")), 0, 1);
  grid->addWidget(new QLabel(QStringLiteral("Size:")), 0, 2);
  grid->addWidget(ebFont, 1, 0);
  grid->addWidget(ebStyle, 1, 1);
  grid->addWidget(ebSize, 1, 2);
  grid->addWidget(lbFonts, 2, 0);
  grid->addWidget(lbStyles, 2, 1);
  grid->addWidget(lbSizes, 2, 2);
  cbUnderline = new QComboBox;
  cbUnderline->addItems(UnderlineKinds());
  cbFontColor = NewColorSelector();
  chkNormalFont = new QCheckBox(QStringLiteral("Normal font"));
  chkStrike = new QCheckBox(QStringLiteral("Strikethrough"));
  chkSuperscript = new QCheckBox(QStringLiteral("Superscript"));
  chkSubscript = new QCheckBox(QStringLiteral("Subscript"));
  lblFontPreview = new QLabel;
  lblFontPreview->setMinimumSize(240, 60);
  auto* lower = new QFormLayout;
  lower->addRow(QStringLiteral("Underline:"), cbUnderline);
  lower->addRow(QStringLiteral("Color:"), cbFontColor);
  lower->addRow(chkNormalFont);
  lower->addRow(chkStrike);
  lower->addRow(chkSuperscript);
  lower->addRow(chkSubscript);
  grid->addLayout(lower, 3, 0);
  grid->addWidget(lblFontPreview, 3, 1, 1, 2);
  pcMain->addTab(page, QStringLiteral("Font"));

  connect(lbFonts, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    p_FlxFormat.fontName = item->text();
    ebFont->setText(item->text());
    DrawFontPreview();
  });
  connect(lbSizes, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    // The record holds the size in twentieths of a point, so a click on 11 stores 220.
    p_FlxFormat.fontSize20 = item->text().toInt() * 20;
    ebSize->setText(item->text());
    DrawFontPreview();
  });
  connect(lbStyles, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    SetFontStyleIndex(p_FlxFormat, lbStyles->row(item));
    ebStyle->setText(item->text());
    DrawFontPreview();
  });
  connect(cbUnderline, &QComboBox::activated, this, [this](int index) {
    p_FlxFormat.underline = index;
    DrawFontPreview();
  });
  // This selector is connected to currentIndexChanged, which setCurrentIndex also emits, unlike
  // activated. ShowColor's blocker is therefore what keeps FillFont from triggering this handler.
  connect(cbFontColor, &QComboBox::currentIndexChanged, this, [this] {
    p_FlxFormat.fontColorIndex = ColorIndexOf(cbFontColor);
    DrawFontPreview();
  });
  connect(chkStrike, &QCheckBox::toggled, this, [this](bool on) {
    SetEffect(p_FlxFormat, fsb_StrikeOut, on);
    DrawFontPreview();
  });
  // SetEffect keeps the two effects exclusive in the record; the line after it only makes the
  // other box agree with that. Unticking one effect does not tick the other.
  connect(chkSuperscript, &QCheckBox::toggled, this, [this](bool on) {
    SetEffect(p_FlxFormat, fsb_Superscript, on);
    if (on) SetChecked(chkSubscript, false);
    DrawFontPreview();
  });
  connect(chkSubscript, &QCheckBox::toggled, this, [this](bool on) {
    SetEffect(p_FlxFormat, fsb_Subscript, on);
    if (on) SetChecked(chkSuperscript, false);
    DrawFontPreview();
  });
  // Ticking the box is a one-way action: it replaces the font part of the record and refills the
  // page. Unticking does nothing and does not bring the former font back.
  connect(chkNormalFont, &QCheckBox::toggled, this, [this](bool on) {
    if (!on) return;
    SetNormalFont(p_FlxFormat);
    FillFont();
  });
}

void TFormZuviVeduvExcelImageCellFormatEditor::BuildBorderPage() {
  auto* page = new QWidget;
  auto* grid = new QGridLayout(page);
  cbLineStyle = new QComboBox;
  for (const auto& e : BorderStyles()) cbLineStyle->addItem(e.text, e.code);
  cbLineColor = NewColorSelector();
  // Each side button is made here, so all of them end in SideButton. The clicked signal comes from
  // the user and not from setChecked, which lets ShowBorders set the buttons without starting
  // SideButton again.
  auto toggle = [this](const QString& text) {
    auto* b = new QToolButton;
    b->setText(text);
    b->setCheckable(true);
    connect(b, &QToolButton::clicked, this, [this, b] { SideButton(b); });
    return b;
  };
  btnTop = toggle(QStringLiteral("Top"));
  btnBottom = toggle(QStringLiteral("Bottom"));
  btnLeft = toggle(QStringLiteral("Left"));
  btnRight = toggle(QStringLiteral("Right"));
  btnDiagonalUp = toggle(QStringLiteral("Diagonal up"));
  btnDiagonalDown = toggle(QStringLiteral("Diagonal down"));
  btnMiddleH = toggle(QStringLiteral("Middle horizontal"));
  btnMiddleV = toggle(QStringLiteral("Middle vertical"));
  // The middle lines stay disabled because one cell format has no inner borders: SideButton has no
  // branch for these two buttons. The "Inside" preset is disabled as well and has no handler.
  btnMiddleH->setEnabled(false);
  btnMiddleV->setEnabled(false);
  btnPresetNone = new QPushButton(QStringLiteral("None"));
  btnPresetOutline = new QPushButton(QStringLiteral("Outline"));
  btnPresetInside = new QPushButton(QStringLiteral("Inside"));
  btnPresetInside->setEnabled(false);
  borderPreview = new TZuviVeduvBorderPreview(this);
  auto* presets = new QHBoxLayout;
  presets->addWidget(btnPresetNone);
  presets->addWidget(btnPresetOutline);
  presets->addWidget(btnPresetInside);
  auto* sides = new QHBoxLayout;
  for (QToolButton* b : {btnTop, btnMiddleH, btnBottom, btnDiagonalUp, btnLeft, btnMiddleV, btnRight, btnDiagonalDown})
    sides->addWidget(b);
  auto* line = new QFormLayout;
  line->addRow(QStringLiteral("Style:"), cbLineStyle);
  line->addRow(QStringLiteral("Color:"), cbLineColor);
  grid->addLayout(line, 0, 0, 3, 1);
  grid->addLayout(presets, 0, 1);
  grid->addLayout(sides, 1, 1);
  grid->addWidget(borderPreview, 2, 1);
  auto* note = new QLabel(
      QStringLiteral("The selected border style can be applied by clicking the presets, preview diagram or the buttons above."));
  note->setWordWrap(true);
  grid->addWidget(note, 3, 0, 1, 2);
  pcMain->addTab(page, QStringLiteral("Border"));
  connect(btnPresetNone, &QPushButton::clicked, this, [this] {
    PresetNone(p_FlxFormat);
    ShowBorders();
  });
  connect(btnPresetOutline, &QPushButton::clicked, this, [this] {
    PresetOutline(p_FlxFormat, SelectedLineStyle(), SelectedLineColor());
    ShowBorders();
  });
}

void TFormZuviVeduvExcelImageCellFormatEditor::BuildFillPage() {
  auto* page = new QWidget;
  auto* form = new QFormLayout(page);
  cbBackground = NewColorSelector();
  cbPatternColor = NewColorSelector();
  cbPattern = new QComboBox;
  for (const auto& e : FillPatterns()) cbPattern->addItem(e.text, e.code);
  form->addRow(QStringLiteral("Background Color:"), cbBackground);
  form->addRow(QStringLiteral("Pattern Color:"), cbPatternColor);
  form->addRow(QStringLiteral("Pattern Style:"), cbPattern);
  pcMain->addTab(page, QStringLiteral("Fill"));
  connect(cbBackground, &QComboBox::currentIndexChanged, this,
          [this] { p_FlxFormat.fillBackgroundIndex = ColorIndexOf(cbBackground); });
  // The pattern colour is the record's foreground index, while the selector above it sets the
  // background index. FillFill uses the same pairing, and the two must be changed together.
  connect(cbPatternColor, &QComboBox::currentIndexChanged, this,
          [this] { p_FlxFormat.fillForegroundIndex = ColorIndexOf(cbPatternColor); });
  connect(cbPattern, &QComboBox::activated, this, [this] { p_FlxFormat.fillPattern = cbPattern->currentData().toInt(); });
}

void TFormZuviVeduvExcelImageCellFormatEditor::BuildProtectionPage() {
  auto* page = new QWidget;
  auto* box = new QVBoxLayout(page);
  chkLocked = new QCheckBox(QStringLiteral("Locked"));
  chkHidden = new QCheckBox(QStringLiteral("Hidden"));
  auto* note = new QLabel(
      QStringLiteral("Locking cell or hiding formulas has no effect until you protect the worksheet (Review tab, "
                     "Changes group, Protect Sheet button)."));
  note->setWordWrap(true);
  box->addWidget(chkLocked);
  box->addWidget(chkHidden);
  box->addWidget(note);
  box->addStretch();
  pcMain->addTab(page, QStringLiteral("Protection"));
  connect(chkLocked, &QCheckBox::toggled, this, [this](bool on) { p_FlxFormat.locked = on; });
  connect(chkHidden, &QCheckBox::toggled, this, [this](bool on) { p_FlxFormat.hidden = on; });
}

// The base class goes first, then each page is filled from the record. p_FlxFormat must already
// hold the format to edit, since nothing here reads it again later.
void TFormZuviVeduvExcelImageCellFormatEditor::InitialiseControls() {
  TFormVeskBaseEditor::InitialiseControls();
  FillAlignment();
  FillFont();
  FillBorder();
  FillFill();
  FillProtection();
  pcMain->setCurrentIndex(0);
}

// A code missing from its list gives -1, which leaves the box without a selection while the record
// keeps the code. The rotation is converted for display, so a stored 135 appears as -45.
void TFormZuviVeduvExcelImageCellFormatEditor::FillAlignment() {
  cbHorizontal->setCurrentIndex(IndexOfCode(HorizontalAlignments(), p_FlxFormat.hAlign));
  cbVertical->setCurrentIndex(IndexOfCode(VerticalAlignments(), p_FlxFormat.vAlign));
  ebIndent->setText(QString::number(p_FlxFormat.indent));
  ebRotation->setText(QString::number(RotationShown(p_FlxFormat.rotation)));
  SetChecked(chkWrap, p_FlxFormat.wrapText);
  SetChecked(chkShrink, p_FlxFormat.shrinkToFit);
  UpdateAlignmentEnabling();
}

// Only the enabling changes here; the stored indent and shrink values stay as they are. It has to
// run after each change of the alignment or wrapping, and once when the page is filled.
void TFormZuviVeduvExcelImageCellFormatEditor::UpdateAlignmentEnabling() {
  chkShrink->setEnabled(ShrinkToFitEnabled(p_FlxFormat));
  ebIndent->setEnabled(IndentEnabled(p_FlxFormat));
}

void TFormZuviVeduvExcelImageCellFormatEditor::FillFont() {
  ebFont->setText(p_FlxFormat.fontName);
  // The search ignores letter case. A font that is not installed leaves the list without a
  // selection, but its name still stands in the field above and in the record.
  const auto found = lbFonts->findItems(p_FlxFormat.fontName, Qt::MatchFixedString);
  lbFonts->setCurrentItem(found.isEmpty() ? nullptr : found.first());
  // The whole-number division drops half points, so 210 (10.5 points) is shown as 10. The record
  // keeps 210 until a size in the list is clicked.
  ebSize->setText(QString::number(p_FlxFormat.fontSize20 / 20));
  const auto size = lbSizes->findItems(ebSize->text(), Qt::MatchExactly);
  lbSizes->setCurrentItem(size.isEmpty() ? nullptr : size.first());
  lbStyles->setCurrentRow(FontStyleIndex(p_FlxFormat.fontStyle));
  ebStyle->setText(FontStyles().at(FontStyleIndex(p_FlxFormat.fontStyle)));
  {
    QSignalBlocker block(cbUnderline);
    // A kind outside 0 to 4 is shown as entry 0, and the record is left unchanged.
    cbUnderline->setCurrentIndex(p_FlxFormat.underline >= 0 && p_FlxFormat.underline <= 4 ? p_FlxFormat.underline : 0);
  }
  const int colour = p_FlxFormat.fontColorIndex;
  ShowColor(cbFontColor, colour);
  SetChecked(chkStrike, p_FlxFormat.fontStyle & fsb_StrikeOut);
  SetChecked(chkSuperscript, p_FlxFormat.fontStyle & fsb_Superscript);
  SetChecked(chkSubscript, p_FlxFormat.fontStyle & fsb_Subscript);
  DrawFontPreview();
}

// Paints the sample onto a pixmap from the record alone, so a handler must store its change before
// calling this. The label's minimum size, 240 by 60, is the size of the picture.
void TFormZuviVeduvExcelImageCellFormatEditor::DrawFontPreview() {
  const QSize size = lblFontPreview->minimumSize();
  QPixmap picture(size);
  picture.fill(Qt::white);
  QPainter painter(&picture);
  const bool raised = p_FlxFormat.fontStyle & fsb_Superscript, lowered = p_FlxFormat.fontStyle & fsb_Subscript;
  // The lower bound keeps the size above zero, which QFont requires, even when the record holds 0.
  double points = std::max(1, p_FlxFormat.fontSize20) / 20.0;
  // Raised or lowered text is shown at two thirds of its size, rounded up: 10 points become 6.67
  // and then 7.
  if (raised || lowered) points = std::ceil(points * 2 / 3);
  QFont font(p_FlxFormat.fontName);
  // Sizes above 40 points are drawn at 40, so the sample stays near the size of its small picture.
  // The record is not touched.
  font.setPointSizeF(std::min(points, 40.0));
  font.setBold(p_FlxFormat.fontStyle & fsb_Bold);
  font.setItalic(p_FlxFormat.fontStyle & fsb_Italic);
  font.setStrikeOut(p_FlxFormat.fontStyle & fsb_StrikeOut);
  painter.setFont(font);
  const QString text = QStringLiteral("AaBbCcYyZz");
  const QFontMetrics metrics(font);
  const int width = metrics.horizontalAdvance(text);
  const int x = (size.width() - width) / 2;
  int base = size.height() / 2 + metrics.ascent() / 2;
  const int shift = metrics.height() / 3;
  // This is the unshifted base line. The grey guides on both sides of the sample stay on it while
  // the text moves up or down by a third of the font height, which makes the shift visible.
  const int line = size.height() / 2 + metrics.ascent() / 2;
  if (raised) base -= shift;
  if (lowered) base += shift;
  painter.setPen(Qt::gray);
  painter.drawLine(0, line, x - 4, line);
  painter.drawLine(x + width + 4, line, size.width(), line);
  painter.setPen(ShownColor(palette, p_FlxFormat.fontColorIndex));
  painter.drawText(x, base, text);
  if (p_FlxFormat.underline > 0) {
    // The underline is drawn by hand because QFont has no double one; kinds 2 and 4 get a second
    // line two pixels lower. Both follow the shifted base, so they stay under raised or lowered
    // text.
    painter.drawLine(x, base + 2, x + width, base + 2);
    if (p_FlxFormat.underline == 2 || p_FlxFormat.underline == 4) painter.drawLine(x, base + 4, x + width, base + 4);
  }
  // Painting has to end before the pixmap is handed to the label, as the painter is still active
  // on it until then.
  painter.end();
  lblFontPreview->setPixmap(picture);
}

void TFormZuviVeduvExcelImageCellFormatEditor::FillBorder() {
  const ZuviVeduvCellBorder first = FirstDrawnBorder(p_FlxFormat);
  // A style that is not in the list would give -1 and no current entry. The first entry is taken
  // instead, so SelectedLineStyle has data to read.
  cbLineStyle->setCurrentIndex(std::max(0, IndexOfCode(BorderStyles(), first.style)));
  ShowColor(cbLineColor, first.colorIndex);
  ShowBorders();
}

// Brings the six side buttons and the preview in line with the record. Every border action ends
// here, so a change made with a button shows in the diagram and the other way round.
void TFormZuviVeduvExcelImageCellFormatEditor::ShowBorders() {
  const ZuviVeduvCellFormatRecord& r = p_FlxFormat;
  btnTop->setChecked(r.top.style != 0);
  btnBottom->setChecked(r.bottom.style != 0);
  btnLeft->setChecked(r.left.style != 0);
  btnRight->setChecked(r.right.style != 0);
  btnDiagonalUp->setChecked(r.diagonalKind == 2 || r.diagonalKind == 3);
  btnDiagonalDown->setChecked(r.diagonalKind == 1 || r.diagonalKind == 3);
  borderPreview->update();
}

// The style and colour are read at the moment a side is set. Choosing another style afterwards
// does not alter the sides already drawn.
int TFormZuviVeduvExcelImageCellFormatEditor::SelectedLineStyle() const { return cbLineStyle->currentData().toInt(); }

int TFormZuviVeduvExcelImageCellFormatEditor::SelectedLineColor() const { return ColorIndexOf(cbLineColor); }

void TFormZuviVeduvExcelImageCellFormatEditor::SideButton(QToolButton* button) {
  ZuviVeduvCellFormatRecord& r = p_FlxFormat;
  // A checkable button has already changed its state when clicked arrives, so this is the new
  // state.
  const bool down = button->isChecked();
  const int style = SelectedLineStyle(), colour = SelectedLineColor();
  if (button == btnTop) SetSide(r.top, down, style, colour);
  else if (button == btnBottom) SetSide(r.bottom, down, style, colour);
  else if (button == btnLeft) SetSide(r.left, down, style, colour);
  else if (button == btnRight) SetSide(r.right, down, style, colour);
  else if (button == btnDiagonalUp || button == btnDiagonalDown) {
    // The record has a single line for both diagonals, so pressing one button gives its style and
    // colour to the other diagonal too if that is drawn.
    SetSide(r.diagonal, down, style, colour);
    r.diagonalKind = button == btnDiagonalUp ? DiagonalUpButton(r.diagonalKind, down)
                                             : DiagonalDownButton(r.diagonalKind, down);
  }
  ShowBorders();
}

// The numbers are those mousePressEvent finds, so the two lists must stay in step. Any other
// number returns before the redraw.
void TFormZuviVeduvExcelImageCellFormatEditor::PreviewClick(int line) {
  ZuviVeduvCellFormatRecord& r = p_FlxFormat;
  const int style = SelectedLineStyle(), colour = SelectedLineColor();
  switch (line) {
    case 0: ClickSide(r.top, style, colour); break;
    case 1: ClickSide(r.bottom, style, colour); break;
    case 2: ClickSide(r.left, style, colour); break;
    case 3: ClickSide(r.right, style, colour); break;
    case 4: r.diagonalKind = RisingDiagonalClick(r.diagonalKind); break;
    case 5: r.diagonalKind = FallingDiagonalClick(r.diagonalKind); break;
    default: return;
  }
  // A drawn diagonal needs a line style of its own.
  if ((line == 4 || line == 5) && r.diagonalKind != 0 && r.diagonal.style == 0) r.diagonal = {style, colour};
  ShowBorders();
}

void TFormZuviVeduvExcelImageCellFormatEditor::FillFill() {
  ShowColor(cbBackground, p_FlxFormat.fillBackgroundIndex);
  ShowColor(cbPatternColor, p_FlxFormat.fillForegroundIndex);
  cbPattern->setCurrentIndex(IndexOfCode(FillPatterns(), p_FlxFormat.fillPattern));
}

void TFormZuviVeduvExcelImageCellFormatEditor::FillProtection() {
  SetChecked(chkLocked, p_FlxFormat.locked);
  SetChecked(chkHidden, p_FlxFormat.hidden);
}

// Works in the degrees shown and converts only an accepted value: -45 is stored as 135. A refused
// entry keeps its text and returns false, while in the other cases the field is rewritten from the
// record.
bool TFormZuviVeduvExcelImageCellFormatEditor::LeaveRotation() {
  const int shown = RotationShown(p_FlxFormat.rotation);
  double value = shown;
  const auto exit = LeaveNumberEntry(ebRotation, RotationRule(), shown, QString::number(shown),
                                     {this, veskSystemData(), helpKeyword, ignoreValidate}, value);
  if (exit == TVeskNumberRule::Exit::Accepted) p_FlxFormat.rotation = RotationStored(static_cast<int>(value));
  if (exit != TVeskNumberRule::Exit::Refused) ebRotation->setText(QString::number(RotationShown(p_FlxFormat.rotation)));
  return exit != TVeskNumberRule::Exit::Refused;
}

// Like LeaveRotation, but the shown and stored numbers are the same, so no conversion is needed.
// The fraction of an accepted value would be cut off by the cast.
bool TFormZuviVeduvExcelImageCellFormatEditor::LeaveIndent() {
  double value = p_FlxFormat.indent;
  const auto exit = LeaveNumberEntry(ebIndent, IndentRule(), p_FlxFormat.indent, QString::number(p_FlxFormat.indent),
                                     {this, veskSystemData(), helpKeyword, ignoreValidate}, value);
  if (exit == TVeskNumberRule::Exit::Accepted) p_FlxFormat.indent = static_cast<int>(value);
  return exit != TVeskNumberRule::Exit::Refused;
}

// Reads a number field when the focus leaves it. The event is passed on to the base class in every
// case, so the fields keep their normal focus handling.
bool TFormZuviVeduvExcelImageCellFormatEditor::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusOut) {
    if (watched == ebRotation) LeaveRotation();
    // A disabled indent is skipped, because its text does not apply to the chosen alignment and
    // must not hold the user up.
    if (watched == ebIndent && ebIndent->isEnabled()) LeaveIndent();
  }
  if (watched == ebRotation && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)) {
    // The label is highlighted together with its field, but only if system data is present and has
    // focus colours switched on. On leaving, the empty style sheet takes the highlight away.
    const bool focus = event->type() == QEvent::FocusIn && veskSystemData() && veskSystemData()->systemData.ShowFocusColor;
    lblDegrees->setStyleSheet(focus ? QStringLiteral("background: palette(highlight); color: palette(highlighted-text)")
                                    : QString());
  }
  return TFormVeskBaseEditor::eventFilter(watched, event);
}

void TFormZuviVeduvExcelImageCellFormatEditor::ActionOKExecute() {
  // A typed value still in a field is read before the dialog closes.
  if (!LeaveRotation() || (ebIndent->isEnabled() && !LeaveIndent())) return;
  TFormVeskBaseEditor::ActionOKExecute();
}
