/*
 * Shows the fasteners used by the plan in a grid, one per row, and writes each accepted edit
 * straight into the fastener object held by the library. setVeskModel has to run before
 * InitialiseControls, because it finds the library from which the rows are then collected. Row r
 * stands for p_Fasteners[r], and both the cell check and the font buttons go back through that
 * list. FillGrid draws everything from the fasteners, while CellChanged handles labels and logos
 * and the button handler handles fonts.
 */
#include "VeskBracingFastenerLabelEditor.h"

#include <QHeaderView>
#include <QPainter>
#include <QPixmap>
#include <QVBoxLayout>

#include "VeskBracingCommonDataCollection.h"
#include "VeskBracingFastener.h"
#include "VeskBracingLibraryEditing.h"
#include "VeskBracingModel.h"
#include "VeskCellGrid.h"
#include "VeskEditorsCommand.h"
#include "VeskFastenerLibraryRules.h"
#include "VeskFont.h"
#include "VeskLabelFontChoice.h"
#include "VeskPaintBox.h"

using namespace bracing_library_editing;

namespace {

// The position in this list is the logo type: index 2, "CircleFill", is stored as
// FastenerLogoTypeSet(2). The order must therefore stay that of the enum, or a row would show one
// logo and store another.
const QStringList& LogoNames() {
  static const QStringList names = {"Circle", "CircleCross", "CircleFill", "CircleFillCross",
                                    "Square", "SquareCross", "SquareFill", "SquareFillCross"};
  return names;
}

// Each kind drawn as the plan draws it, by a fastener of its own that is
// the picture's side less 4 pixels wide, centred.
QList<QIcon> LogoPictures(int side, const VeskSystemDataClass* systemData) {
  QList<QIcon> pictures;
  for (int kind = 0; kind < LogoNames().size(); ++kind) {
    QPixmap picture(side, side);
    picture.fill(Qt::transparent);
    VeskBracingFastenerClass logo(nullptr);
    logo.setLogoType(FastenerLogoTypeSet(kind));
    logo.setWidth(side - 4);
    // With a side of 30 the logo is 26 wide around 15.0, which leaves 2 pixels free on each side.
    // Dividing by a float keeps the half pixel of an odd side: 25 gives 12.5.
    const float centre = side / 2.0f;
    logo.setPoint(TPoint3D{centre, centre, 0});
    QPainter painter(&picture);
    TVeskCanvas canvas;
    canvas.Attach(&painter);
    canvas.setBrush(TVeskBrush{clWhite, bsClear});
    logo.DrawOutlineToCanvas(canvas, systemData);
    // The canvas lets go of the painter before the painter ends, and the painter ends before the
    // pixmap goes into the icon, so the icon takes a finished drawing.
    canvas.Detach();
    painter.end();
    pictures.append(QIcon(picture));
  }
  return pictures;
}

}  // namespace

TFormVeskBracingFastenerLabelEditor::TFormVeskBracingFastenerLabelEditor(QWidget* parent)
    : TFormVeskBaseEditor(parent) {
  setObjectName(QStringLiteral("FormVeskBracingFastenerLabelEditor"));
  setWindowTitle(QStringLiteral("Fastener label editor"));
  helpKeyword = QStringLiteral("Fastener_Label_Editor");
  setSizeGripEnabled(true);
  auto* layout = new QVBoxLayout(PanelMain);
  StringGrid = new TVeskCellGrid(PanelMain);
  StringGrid->setObjectName(QStringLiteral("StringGrid"));
  StringGrid->SetColumns(7);
  const char* const titles[7] = {"", "Group name", "Fastener name", "Label", "Logo", "Font", "CAD Font"};
  // A width of 0 means that no fixed width is set; that column takes the remaining space as the
  // stretch column.
  const int widths[7] = {25, 0, 180, 55, 55, 55, 60};
  for (int c = 0; c < 7; ++c) {
    StringGrid->SetHeading(c, QLatin1String(titles[c]));
    if (widths[c] > 0) StringGrid->SetColumnWidthPx(c, widths[c]);
  }
  StringGrid->SetStretchColumn(1);
  layout->addWidget(StringGrid, 1);
  StringGrid->SetCellCheck([this](const TVeskCellEdit& edit) { return CellChanged(edit); });
  StringGrid->SetButtonHandler([this](int row, int column) {
    if (row < 0 || row >= p_Fasteners.size()) return;
    VeskBracingFastenerClass* f = p_Fasteners[row];
    // One handler serves both font columns. The fastener hands out its own font object, so the
    // dialog edits it in place; any other column gives null and nothing opens.
    VeskFontClass* font = column == columnFont ? f->labelFont() : column == columnCADFont ? f->labelCADFont() : nullptr;
    if (!font) return;
    StringGrid->SelectCell(row, 1);
    const bool chosen = chooseFont ? chooseFont(font) : ChooseLabelFont(this, font);
    // The font is the library's: the library must be written at OK.
    if (chosen && p_Library) p_Library->SetModified();
  });
  resize(640, 360);
}

void TFormVeskBracingFastenerLabelEditor::setVeskModel(IVeskJobModel* model) {
  TFormVeskBaseEditor::setVeskModel(model);
  p_Library = LibraryOf(model);
}

void TFormVeskBracingFastenerLabelEditor::InitialiseControls() {
  TFormVeskBaseEditor::InitialiseControls();
  // The snapshot has to be recorded before the first edit, since edits reach the library at once
  // and there would be no earlier state to return to. Without a library or a plan the list stays
  // empty.
  if (p_Library) RecordSnapshot(*this, urest_BracingCommonDataCollection);
  VeskBracingModelClass* plan = BracingModelOf(veskModel());
  p_Fasteners = p_Library && plan ? UsedFasteners(*p_Library, *plan) : QList<VeskBracingFastenerClass*>();
  FillGrid();
}

void TFormVeskBracingFastenerLabelEditor::FillGrid() {
  StringGrid->SetDataRowCount(int(p_Fasteners.size()));
  if (p_Fasteners.isEmpty())
    for (int c = 1; c < 7; ++c) StringGrid->SetCellColors(0, c, palette().color(QPalette::Button));
  const bool editable = p_Library && p_Library->loaded();
  const QColor shaded = palette().color(QPalette::Button);
  // The icons are drawn once per fill at the row height and shared by all rows; with no fasteners
  // none are drawn.
  const QList<QIcon> logos = p_Fasteners.isEmpty() ? QList<QIcon>()
                                                    : LogoPictures(StringGrid->verticalHeader()->defaultSectionSize(),
                                                                   veskSystemData());
  for (int r = 0; r < p_Fasteners.size(); ++r) {
    VeskBracingFastenerClass* f = p_Fasteners[r];
    // The group is reached as the fastener's parent. A parent that is missing or of another type
    // gives an empty group name.
    const auto* group = dynamic_cast<const VeskObjectClass*>(f->parent());
    StringGrid->SetReadOnlyCell(r, 1, group ? group->name() : QString());
    StringGrid->SetReadOnlyCell(r, 2, f->name());
    StringGrid->SetCellColors(r, 1, shaded);
    StringGrid->SetCellColors(r, 2, shaded);
    StringGrid->SetTextCell(r, columnLabel, f->fastenerLabel());
    StringGrid->SetDropDownCell(r, columnLogo, LogoNames(), int(f->logoType()));
    StringGrid->SetDropDownPictures(r, columnLogo, logos);
    StringGrid->SetCellHint(r, columnLogo, LogoNames().value(int(f->logoType())));
    StringGrid->SetButtonCell(r, columnFont);
    StringGrid->SetButtonCell(r, columnCADFont);
    StringGrid->SetCellEditable(r, columnLabel, editable);
    StringGrid->SetCellEditable(r, columnLogo, editable);
  }
}

TVeskCellVerdict TFormVeskBracingFastenerLabelEditor::CellChanged(const TVeskCellEdit& edit) {
  if (!p_Library || !p_Library->loaded() || edit.Row < 0 || edit.Row >= p_Fasteners.size())
    return TVeskCellVerdict::Refuse();
  VeskBracingFastenerClass* f = p_Fasteners[edit.Row];
  if (edit.Column == columnLabel) {
    const QString refusal = FastenerLabelRefusal(*p_Library, f, edit.Text);
    if (!refusal.isEmpty()) return TVeskCellVerdict::Refuse(refusal);
    f->setFastenerLabel(StoredFastenerLabel(edit.Text));
    // The cell is rewritten from the fastener so that it shows the label as stored, which can
    // differ from the text as typed.
    StringGrid->SetCellText(edit.Row, columnLabel, f->fastenerLabel());
    return TVeskCellVerdict::Accept();
  }
  // The range check keeps the cast below within the eight known logos, 0 to 7; an index outside it
  // falls through to the refusal.
  if (edit.Column == columnLogo && edit.Index >= 0 && edit.Index < LogoNames().size()) {
    f->setLogoType(FastenerLogoTypeSet(edit.Index));
    StringGrid->SetCellHint(edit.Row, columnLogo, LogoNames().value(edit.Index));
    return TVeskCellVerdict::Accept();
  }
  return TVeskCellVerdict::Refuse();
}

void TFormVeskBracingFastenerLabelEditor::ActionOKExecute() {
  // When the save does not succeed the dialog stays open with the edits still in place.
  if (SaveLibrary(this, veskModel(), veskSystemData())) accept();
}
