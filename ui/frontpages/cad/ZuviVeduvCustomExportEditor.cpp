/*
 * Builds a three-tab dialog over a TVeskCADPDFExportParams record and moves values between the
 * record and the controls. The constructor makes the controls and connects their signals,
 * InitialiseControls copies exportParams into them, and ActionOKExecute copies them back by way of
 * ReadNumbers, which checks the typed numbers. The two colours live in p_Background and p_Default,
 * and their buttons just display them. exportParams has to be set before InitialiseControls runs,
 * and OK assigns it once, after the numbers have been accepted. The table of standard page sizes
 * feeds the combo box and, from there, the size boxes.
 */
#include "ZuviVeduvCustomExportEditor.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTabWidget>
#include <QVBoxLayout>

#include "VeskCADEditorRules.h"
#include "VeskColor.h"
#include "VeskMessages.h"
#include "VeskNumberEntry.h"

namespace {
// Four decimals are all that survive a round trip through a text box: 841.88976 is shown as
// 841.8898, and OK then stores the shown value.
QString Fixed4(double v) { return QString::number(v, 'f', 4); }

// The button does not follow the colour members by itself, so this has to run after a change to
// p_Background or p_Default.
void Paint(QPushButton* button, TColor colour) {
  button->setStyleSheet(QStringLiteral("background-color: %1").arg(TColorToQColor(colour).name()));
}

// Sides in upright order, the shorter one first, in the unit of the table holding the entry:
// millimetres in one, inches in the other.
struct SizeRule {
  const char* name;
  double w, h;
};
}  // namespace

// ISO 216 (A, B) and ISO 269 (C) in millimetres; ANSI Y14.1, the
// architectural and the North American sizes in inches.
const QList<CADStandardPageSize>& CADStandardPageSizes() {
  // Built once, on the first call, and kept for the life of the program, so the returned reference
  // and indexes into the list stay valid.
  static const QList<CADStandardPageSize> sizes = [] {
    QList<CADStandardPageSize> list;
    const SizeRule mm[] = {{"A0", 841, 1189}, {"A1", 594, 841},   {"A2", 420, 594},  {"A3", 297, 420},
                           {"A4", 210, 297},  {"A5", 148, 210},   {"A6", 105, 148},  {"A7", 74, 105},
                           {"B0", 1000, 1414}, {"B1", 707, 1000}, {"B2", 500, 707},  {"B3", 353, 500},
                           {"B4", 250, 353},  {"B5", 176, 250},   {"B6", 125, 176},  {"C0", 917, 1297},
                           {"C1", 648, 917},  {"C2", 458, 648},   {"C3", 324, 458},  {"C4", 229, 324},
                           {"C5", 162, 229},  {"C6", 114, 162}};
    const SizeRule in[] = {{"ANSI A", 8.5, 11},  {"ANSI B", 11, 17},     {"ANSI C", 17, 22},     {"ANSI D", 22, 34},
                           {"ANSI E", 34, 44},   {"ANSI E1", 30, 42},    {"ANSI F", 28, 40},     {"ARCH A", 9, 12},
                           {"ARCH B", 12, 18},   {"ARCH C", 18, 24},     {"ARCH D", 24, 36},     {"ARCH E", 36, 48},
                           {"Flsa", 8.5, 13},    {"Half Letter", 5.5, 8.5}, {"Legal", 8.5, 14}, {"Letter", 8.5, 11},
                           {"Note", 7.5, 10},    {"Tabloid / Ledger", 11, 17}};
    // The 'g' format drops trailing zeros, giving 8.5 and 11, and six digits are enough for the
    // longest side, 1414.
    const auto n = [](double v) { return QString::number(v, 'g', 6); };
    // Each size goes in twice, upright and then turned, so entry k of this table lands at 2k and
    // 2k + 1. A4 is entry 4: index 8 holds 210 x 297, with 8.27 x 11.69 inches in brackets, and
    // index 9 holds 297 x 210.
    for (const SizeRule& s : mm)
      for (bool turned : {false, true}) {
        const double w = turned ? s.h : s.w, h = turned ? s.w : s.h;
        // arg() replaces numbered markers only, so %s passes through untouched and is left for the
        // user of the list to fill in.
        list.append({QStringLiteral("%1 %2 x %3 %s (%4 x %5 \")")
                         .arg(QLatin1String(s.name), n(w), n(h), QString::number(w / 25.4, 'f', 2),
                              QString::number(h / 25.4, 'f', 2)),
                     w, h});
      }
    // The inch sizes start at index 44, after the 22 metric ones taken twice. Their text leads
    // with inches while the numeric fields hold millimetres: Letter upright reads 8.5 x 11 and
    // stores 215.9 x 279.4.
    for (const SizeRule& s : in)
      for (bool turned : {false, true}) {
        const double w = turned ? s.h : s.w, h = turned ? s.w : s.h;
        list.append({QStringLiteral("%1 %2 x %3 %s (%4 x %5 mm)")
                         .arg(QLatin1String(s.name), n(w), n(h), QString::number(w * 25.4, 'f', 1),
                              QString::number(h * 25.4, 'f', 1)),
                     w * 25.4, h * 25.4});
      }
    return list;
  }();
  return sizes;
}

// Leaves the controls with defaults of their own, which stay in place when exportParams is null.
// The signals are connected near the end, once the controls that UpdateEnabling touches exist;
// connecting earlier would let a setChecked reach a null pointer.
TFormZuviVeduvCustomExportEditor::TFormZuviVeduvCustomExportEditor(QWidget* parent) : TFormVeskBaseEditor(parent) {
  setWindowTitle(QStringLiteral("CAD custom export editor"));
  auto* layout = new QVBoxLayout(PanelMain);
  auto* tabs = new QTabWidget(PanelMain);
  layout->addWidget(tabs);

  auto* pages = new QWidget(tabs);
  auto* pagesLayout = new QVBoxLayout(pages);
  auto* sizes = new QGroupBox(QStringLiteral(" Page Sizes "), pages);
  auto* sizesLayout = new QFormLayout(sizes);
  rbStandard = new QRadioButton(QStringLiteral("Standard:"), sizes);
  cbStandard = new QComboBox(sizes);
  // Filled in list order, so a combo index is also an index into CADStandardPageSizes(); the
  // activated handler below relies on that.
  for (const CADStandardPageSize& s : CADStandardPageSizes()) cbStandard->addItem(QString(s.text).replace(QLatin1String("%s"), QLatin1String("mm")));
  sizesLayout->addRow(rbStandard, cbStandard);
  rbCustom = new QRadioButton(QStringLiteral("Custom size"), sizes);
  sizesLayout->addRow(rbCustom);
  edWidth = new QLineEdit(sizes);
  edHeight = new QLineEdit(sizes);
  cbUnits = new QComboBox(sizes);
  cbUnits->addItems({QStringLiteral("mm"), QStringLiteral("inches")});
  sizesLayout->addRow(QStringLiteral("Width"), edWidth);
  sizesLayout->addRow(QStringLiteral("Height"), edHeight);
  sizesLayout->addRow(QString(), cbUnits);
  rbPlotSettings = new QRadioButton(QStringLiteral("Get sizes from layout's plot settings"), sizes);
  sizesLayout->addRow(rbPlotSettings);
  pagesLayout->addWidget(sizes);
  auto* margin = new QHBoxLayout;
  edMargin = new QLineEdit(pages);
  margin->addWidget(new QLabel(QStringLiteral("Margin"), pages));
  margin->addWidget(edMargin);
  margin->addWidget(new QLabel(QStringLiteral("mm"), pages));
  pagesLayout->addLayout(margin);
  tabs->addTab(pages, QStringLiteral("Pages"));

  auto* look = new QWidget(tabs);
  auto* lookLayout = new QVBoxLayout(look);
  auto* palette = new QGroupBox(QStringLiteral("Palette"), look);
  auto* paletteLayout = new QHBoxLayout(palette);
  rbColour = new QRadioButton(QStringLiteral("Color palette"), palette);
  rbBlackWhite = new QRadioButton(QStringLiteral("B&lack/White"), palette);
  rbGrey = new QRadioButton(QStringLiteral("Gra&y"), palette);
  for (QRadioButton* r : {rbColour, rbBlackWhite, rbGrey}) paletteLayout->addWidget(r);
  lookLayout->addWidget(palette);
  auto* colours = new QGroupBox(QStringLiteral(" Colors "), look);
  auto* coloursLayout = new QFormLayout(colours);
  btnBackground = new QPushButton(colours);
  btnDefault = new QPushButton(colours);
  coloursLayout->addRow(QStringLiteral("Background color"), btnBackground);
  coloursLayout->addRow(QStringLiteral("Default color"), btnDefault);
  lookLayout->addWidget(colours);
  auto* quality = new QGroupBox(QStringLiteral(" Quality "), look);
  auto* qualityLayout = new QHBoxLayout(quality);
  tbQuality = new QSlider(Qt::Horizontal, quality);
  // The range goes in before the value, because QSlider clamps a value to the range it has at that
  // moment.
  tbQuality->setRange(kCADQualityLow, kCADQualityHigh);
  tbQuality->setValue(kCADQualityDefault);
  qualityLayout->addWidget(new QLabel(QStringLiteral("Low"), quality));
  qualityLayout->addWidget(tbQuality);
  qualityLayout->addWidget(new QLabel(QStringLiteral("High"), quality));
  // The PDF keeps the drawing's lines as vectors: no quality setting
  // changes the file, so the bar only shows the stored value.
  quality->setEnabled(false);
  quality->setToolTip(CADQualityHint());
  tbQuality->setToolTip(CADQualityHint());
  lookLayout->addWidget(quality);
  auto* lines = new QGroupBox(QStringLiteral(" Line width "), look);
  auto* linesLayout = new QFormLayout(lines);
  chbSaveLineWeight = new QCheckBox(QStringLiteral("&Save lineweight"), lines);
  chbSaveLineWeight->setChecked(true);
  edLineWeightScale = new QLineEdit(QStringLiteral("1.0"), lines);
  edNullWidth = new QLineEdit(lines);
  linesLayout->addRow(chbSaveLineWeight);
  linesLayout->addRow(QStringLiteral("Lineweight scale"), edLineWeightScale);
  linesLayout->addRow(QStringLiteral("Width of zero-width lines (mm)"), edNullWidth);
  lookLayout->addWidget(lines);
  tabs->addTab(look, QStringLiteral("Colors and lines"));

  auto* output = new QWidget(tabs);
  auto* outputLayout = new QVBoxLayout(output);
  auto* layouts = new QGroupBox(QStringLiteral(" Output layouts "), output);
  auto* layoutsLayout = new QGridLayout(layouts);
  rbModel = new QRadioButton(QStringLiteral("Model"), layouts);
  rbAllLayouts = new QRadioButton(QStringLiteral("All Layouts"), layouts);
  rbByName = new QRadioButton(QStringLiteral("Layouts by &name:"), layouts);
  rbAllAndModel = new QRadioButton(QStringLiteral("All Layouts + model"), layouts);
  rbCurrent = new QRadioButton(QStringLiteral("Current layout"), layouts);
  edLayoutNames = new QLineEdit(layouts);
  p_Layouts = new QButtonGroup(this);
  // The row number is also the button id, and the id is what LayoutExportMode stores: 0 Model, 1
  // All Layouts, 2 by name, 3 All Layouts + model, 4 Current layout. Reordering the loop would
  // change the meaning of stored parameters.
  int row = 0;
  for (QRadioButton* r : {rbModel, rbAllLayouts, rbByName, rbAllAndModel, rbCurrent}) {
    p_Layouts->addButton(r, row);
    layoutsLayout->addWidget(r, row++, 0);
  }
  // Row 2 is the row of rbByName, so the names box sits beside the button that enables it.
  layoutsLayout->addWidget(edLayoutNames, 2, 1);
  rbAllAndModel->setChecked(true);
  outputLayout->addWidget(layouts);
  auto* description = new QGroupBox(QStringLiteral(" Description "), output);
  auto* descriptionLayout = new QFormLayout(description);
  edTitle = new QLineEdit(description);
  edAuthor = new QLineEdit(description);
  edSubject = new QLineEdit(description);
  edKeywords = new QLineEdit(description);
  descriptionLayout->addRow(QStringLiteral("Title"), edTitle);
  descriptionLayout->addRow(QStringLiteral("Author"), edAuthor);
  descriptionLayout->addRow(QStringLiteral("Subject"), edSubject);
  descriptionLayout->addRow(QStringLiteral("Keywords"), edKeywords);
  outputLayout->addWidget(description);
  tabs->addTab(output, QStringLiteral("Output"));

  // Changing a choice toggles two buttons, the one released and the one pressed, so UpdateEnabling
  // runs twice. It only reads the checked states, so the last run leaves the right result.
  for (QRadioButton* r : {rbStandard, rbCustom, rbPlotSettings, rbModel, rbAllLayouts, rbByName, rbAllAndModel, rbCurrent})
    connect(r, &QRadioButton::toggled, this, [this] { UpdateEnabling(); });
  // A standard size fills the size boxes, in millimetres.
  connect(cbStandard, &QComboBox::activated, this, [this](int index) {
    if (index < 0 || index >= CADStandardPageSizes().size()) return;
    edWidth->setText(Fixed4(CADStandardPageSizes()[index].widthMm));
    edHeight->setText(Fixed4(CADStandardPageSizes()[index].heightMm));
  });
  // The colour comes in by reference, so a choice goes straight into the member while exportParams
  // still waits for OK. A cancelled colour dialog returns an invalid QColor and changes nothing.
  const auto pick = [this](QPushButton* button, TColor& colour) {
    const QColor chosen = QColorDialog::getColor(TColorToQColor(colour), this);
    if (!chosen.isValid()) return;
    colour = QColorToTColor(chosen);
    Paint(button, colour);
  };
  // pick is a local of the constructor, so the click handlers capture it by value; a reference
  // would dangle once the constructor returns.
  connect(btnBackground, &QPushButton::clicked, this, [this, pick] { pick(btnBackground, p_Background); });
  connect(btnDefault, &QPushButton::clicked, this, [this, pick] { pick(btnDefault, p_Default); });
  rbCustom->setChecked(true);
  // Index 9 is A4 turned, 297 x 210 mm. Setting the index in code does not emit activated, so the
  // size boxes keep their text.
  cbStandard->setCurrentIndex(9);
  UpdateEnabling();
}

// Values the controls cannot show fall back to a default, and OK then stores that default: a
// DrawMode other than 1 or 2 shows as the colour palette and is saved as 0, and a layout mode
// without a button shows as All Layouts + model and is saved as 3.
void TFormZuviVeduvCustomExportEditor::InitialiseControls() {
  TFormVeskBaseEditor::InitialiseControls();
  cbStandard->setCurrentIndex(9);
  if (exportParams) {
    const TVeskCADPDFExportParams& p = *exportParams;
    edWidth->setText(Fixed4(p.PageWidth));
    edHeight->setText(Fixed4(p.PageHeight));
    edMargin->setText(Fixed4(p.Margin));
    (p.UseExtentsFromPlotSettings ? rbPlotSettings : rbCustom)->setChecked(true);
    (p.DrawMode == 1 ? rbBlackWhite : p.DrawMode == 2 ? rbGrey : rbColour)->setChecked(true);
    p_Background = p.BackgroundColor;
    p_Default = p.DefaultColor;
    chbSaveLineWeight->setChecked(p.SaveLineWeight);
    edLineWeightScale->setText(Fixed4(p.LineWeightScale));
    edNullWidth->setText(Fixed4(p.NullWidth));
    tbQuality->setValue(CADQualityPosition(p.Quality));
    if (QAbstractButton* b = p_Layouts->button(p.LayoutExportMode))
      b->setChecked(true);
    else
      rbAllAndModel->setChecked(true);
    edLayoutNames->setText(p.LayoutNameExportMode);
    edTitle->setText(p.Title);
    edAuthor->setText(p.Author);
    edSubject->setText(p.Subjct);
    edKeywords->setText(p.Keywords);
  }
  // Painted outside the block above, so the buttons also show the member defaults when there are
  // no parameters.
  Paint(btnBackground, p_Background);
  Paint(btnDefault, p_Default);
  // setChecked on a button that is already checked emits no toggled signal, which is the case for
  // rbCustom after the constructor, so the enabling is refreshed explicitly.
  UpdateEnabling();
}

// Derives the enabled states from the checked buttons alone, so it can be called repeatedly and in
// any order once the constructor has made the controls.
void TFormZuviVeduvCustomExportEditor::UpdateEnabling() {
  const bool custom = rbCustom->isChecked();
  edWidth->setEnabled(custom);
  edHeight->setEnabled(custom);
  cbUnits->setEnabled(custom);
  cbStandard->setEnabled(rbStandard->isChecked());
  edLayoutNames->setEnabled(rbByName->isChecked());
}

// Stops at the first refused field, shows its message and puts the focus in its box. Fields
// earlier in the table have been written to p by then, so the caller has to pass a copy it can
// throw away.
bool TFormZuviVeduvCustomExportEditor::ReadNumbers(TVeskCADPDFExportParams& p) {
  // Each row ties a text box to its limits and to its target in p. The boxes are read whether
  // enabled or not, so width and height are held to 10 and 5000 even when the plot settings supply
  // the sizes.
  const struct {
    QLineEdit* edit;
    const char* quantity;
    double low, high;
    double* value;
  } fields[] = {{edWidth, "Width", 10, 5000, &p.PageWidth},
                {edHeight, "Height", 10, 5000, &p.PageHeight},
                {edMargin, "Margin", 0, 1000, &p.Margin},
                {edNullWidth, "Width of zero-width lines", 0, 1000, &p.NullWidth},
                {edLineWeightScale, "Lineweight scale", 0, 1000, &p.LineWeightScale}};
  for (const auto& f : fields) {
    const TVeskNumberRule rule = TVeskNumberRule::Between(QLatin1String(f.quantity), f.low, f.high);
    double value = 0;
    if (!rule.Read(f.edit->text(), value)) {
      ShowErrorMessage(rule.message);
      f.edit->setFocus();
      return false;
    }
    *f.value = value;
  }
  return true;
}

void TFormZuviVeduvCustomExportEditor::ActionOKExecute() {
  if (exportParams) {
    // Starting from a copy keeps the parameters that have no control here, and makes the change
    // all or nothing.
    TVeskCADPDFExportParams p = *exportParams;
    // A refused number keeps the dialog open and the parameters as they were.
    if (!ReadNumbers(p)) return;
    p.DrawMode = rbBlackWhite->isChecked() ? 1 : rbGrey->isChecked() ? 2 : 0;
    p.BackgroundColor = p_Background;
    p.DefaultColor = p_Default;
    p.SaveLineWeight = chbSaveLineWeight->isChecked();
    // A child of a disabled group box counts as disabled too, so while the quality group is off
    // the stored Quality passes through unchanged instead of being derived again from the slider
    // position.
    if (tbQuality->isEnabled()) p.Quality = CADQualityOfPosition(tbQuality->value());
    // checkedId() is -1 when no button is checked; qMax turns that into 0, the Model mode.
    p.LayoutExportMode = qMax(0, p_Layouts->checkedId());
    p.LayoutNameExportMode = edLayoutNames->text();
    p.Title = edTitle->text();
    p.Author = edAuthor->text();
    p.Subjct = edSubject->text();
    p.Keywords = edKeywords->text();
    p.UseExtentsFromPlotSettings = rbPlotSettings->isChecked();
    *exportParams = p;
  }
  TFormVeskBaseEditor::ActionOKExecute();
}
