/*
 * Lists the library's wall bracings or wall openings in a grid and supplies the base list editor
 * with the steps that differ for them: counting, fetching, drawing, creating, editing, sorting and
 * removing. editBracings picks the set and is read afresh in most of these steps, so it must be
 * set before initialisation and then left alone. A new item takes its kind from the list in the
 * button row. Editing hands the item to the details form, marked so that this form does not write
 * the library itself.
 */
#include "VeskBracingVoidEditor.h"

#include <QHBoxLayout>
#include <QLabel>

#include "BracingLibraryUsers.h"
#include "VeskBracingCommonDataCollection.h"
#include "VeskBracingLibraryEditing.h"
#include "VeskBracingModel.h"
#include "VeskBracingSystemData.h"
#include "VeskBracingVoidDetailsEditor.h"
#include "VeskCellGrid.h"
#include "VeskColor.h"
#include "VeskSystemData.h"

using namespace bracing_library_editing;

namespace {
// Columns 4 to 9 hold the six sizes and are addressed by number below. Colour, column 10, is the
// last of the 11 columns asked for in the constructor and must agree with lastCellColumn.
enum { vc_Name = 1, vc_Type = 2, vc_Rating = 3, vc_Color = 10 };
}

TFormVeskBracingVoidEditor::TFormVeskBracingVoidEditor(QWidget* parent)
    : TFormVeskBracingLibraryListEditor(parent, 11) {
  setObjectName(QStringLiteral("FormVeskBracingVoidEditor"));
  helpKeyword = QStringLiteral("Void_editor");
  cbBracingVoidType = new QComboBox(PanelMain);
  cbBracingVoidType->setObjectName(QStringLiteral("cbBracingVoidType"));
  buttonRow->insertWidget(0, cbBracingVoidType);
  // Inserted at 0 after the list, the label pushes the list to the right and so ends up in front
  // of it.
  buttonRow->insertWidget(0, new QLabel(QStringLiteral("Type"), PanelMain));
  resize(909, 538);
}

void TFormVeskBracingVoidEditor::InitialiseControls() {
  // Cleared first so that a second initialisation does not list the kinds twice.
  cbBracingVoidType->clear();
  setWindowTitle(editBracings ? QStringLiteral("Wall bracing editor") : QStringLiteral("Wall opening editor"));
  const int first = editBracings ? bvt_DiagonalLeft : bvt_Door;
  const int last = editBracings ? bvt_Playwood : bvt_Opening;
  for (int t = first; t <= last; ++t) cbBracingVoidType->addItem(BracingVoidTypeText(BracingVoidTypeSet(t)), t);
  cbBracingVoidType->setCurrentIndex(0);
  // The base comes last because mayAdd answers from the number of kinds in the list, which must be
  // filled by the time it is asked.
  TFormVeskBracingLibraryListEditor::InitialiseControls();
}

// The cast is sound because item() hands out nothing but wall bracings and wall openings. With
// nothing selected the result is null.
VeskBracingCommonVoidClass* TFormVeskBracingVoidEditor::bracingVoid() const {
  return static_cast<VeskBracingCommonVoidClass*>(selectedItem());
}

void TFormVeskBracingVoidEditor::GridDoubleClicked() {
  if (selectMode) {
    // A double click with no item selected leaves the form open, so an accepted selection has a
    // type behind it.
    if (bracingVoid()) accept();  // the opener reads bracingVoid
    return;
  }
  TFormVeskBracingLibraryListEditor::GridDoubleClicked();
}

// Zero without a library also protects item(), which uses the library pointer untested.
int TFormVeskBracingVoidEditor::count() const {
  if (!library()) return 0;
  return editBracings ? library()->numberOfWallBracings() : library()->numberOfWallOpenings();
}

VeskObjectClass* TFormVeskBracingVoidEditor::item(int i) const {
  // The two getters return different classes, so one branch is cast to the common base to give the
  // conditional a single type.
  return editBracings ? static_cast<VeskObjectClass*>(library()->GetWallBracing(i)) : library()->GetWallOpening(i);
}

void TFormVeskBracingVoidEditor::FillGridHeader() {
  const struct {
    int column;
    const char* text;
    int width;
  } headings[] = {{vc_Type, "Type", 140},   {4, "L min(mm)", 65}, {5, "L max(mm)", 65},     {6, "L Initial(mm)", 65},
                  {7, "H min(mm)", 65}, {8, "H max(mm)", 65}, {9, "H Initial(mm)", 65}, {vc_Color, "Color", 40}};
  StringGrid->SetColumnWidthPx(0, 25);
  StringGrid->SetHeading(vc_Name, QStringLiteral("Name"));
  // Each heading shows whole ("L Initial(mm)" was cut at 65 pixels).
  for (const auto& h : headings) {
    StringGrid->SetHeading(h.column, QString::fromLatin1(h.text));
    StringGrid->SetColumnWidthPx(h.column, h.width);
    StringGrid->FitColumnWidthPx(h.column);
  }
  // Openings carry no rating: the column has neither heading nor width.
  StringGrid->SetHeading(vc_Rating, editBracings ? QStringLiteral("Rating (kN/m)") : QString());
  StringGrid->SetColumnWidthPx(vc_Rating, editBracings ? 75 : 0);
  if (editBracings) StringGrid->FitColumnWidthPx(vc_Rating);
  StringGrid->setColumnHidden(vc_Rating, !editBracings);
}

void TFormVeskBracingVoidEditor::FillGridRow(int row, VeskObjectClass* object) {
  const auto* v = static_cast<VeskBracingCommonVoidClass*>(object);
  StringGrid->SetReadOnlyCell(row, vc_Name, v->name());
  StringGrid->SetReadOnlyCell(row, vc_Type, v->typeString());
  const auto* panel = dynamic_cast<const VeskBracingCommonWallBracingClass*>(v);
  // An opening fails the dynamic_cast and gets an empty text, in the column that FillGridHeader
  // hides for openings.
  StringGrid->SetReadOnlyCell(row, vc_Rating, panel ? QString::number(panel->bracingCapacity()) : QString());
  StringGrid->SetCellAlignment(row, vc_Rating, Qt::AlignCenter);
  // The order must match the headings of columns 4 to 9: the first entry, the minimum length, goes
  // to column 4 and the last, the initial height, to column 9.
  const std::int32_t sizes[] = {v->lengthMinimum(), v->lengthMaximum(), v->lengthInitial(),
                                v->heightMinimum(), v->heightMaximum(), v->heightInitial()};
  for (int i = 0; i < 6; ++i) {
    StringGrid->SetReadOnlyCell(row, 4 + i, QString::number(sizes[i]));
    StringGrid->SetCellAlignment(row, 4 + i, Qt::AlignCenter);
  }
  // The cell has no text; its background shows the colour.
  StringGrid->SetReadOnlyCell(row, vc_Color, QString());
  StringGrid->SetCellColors(row, vc_Color, TColorToQColor(v->color()));
}

// Returns null, with nothing added to the library, when there is no library or no kind is
// selected.
VeskObjectClass* TFormVeskBracingVoidEditor::CreateItem() {
  if (!library() || cbBracingVoidType->currentIndex() < 0) return nullptr;
  const auto kind = BracingVoidTypeSet(cbBracingVoidType->currentData().toInt());
  const VeskBracingSystemDataClass* bracing = veskSystemData() ? veskSystemData()->bracingSystemData() : nullptr;
  VeskBracingCommonVoidClass* v = nullptr;
  TColor color = 0;
  if (editBracings) {
    v = library()->CreateAndAddWallBracing();
    color = bracing ? bracing->bracingData.BracingColor : v->GetDefaultColor();
  } else {
    v = library()->CreateAndAddWallOpening();
    // The settings hold one colour for doors and one shared by the other opening kinds. Without
    // settings the new object is asked, which is why it is created first.
    color = bracing ? (kind == bvt_Door ? bracing->bracingData.DoorColor : bracing->bracingData.WindowColor)
                    : v->GetDefaultColor();
  }
  v->setBracingVoidType(kind);
  v->SetDefaults(kind);
  // Set after SetDefaults, so the colour picked above stands whatever the defaults put there.
  v->setColor(color);
  return v;
}

int TFormVeskBracingVoidEditor::RunDetails(VeskObjectClass* object) {
  // The form lives on the stack, so a runDetails function must be done with it by the time it
  // returns.
  TFormVeskBracingVoidDetailsEditor details(this);
  details.bracingVoid = static_cast<VeskBracingCommonVoidClass*>(object);
  details.openedByListEditor = true;
  details.InitialiseData(veskJob(), veskModel(), veskSystemData());
  return runDetails ? runDetails(details) : details.exec();
}

void TFormVeskBracingVoidEditor::RemoveItem(VeskObjectClass* object) {
  // Removal works on the model, not on the library directly, and does nothing when there is no
  // bracing model.
  if (VeskBracingModelClass* model = BracingModelOf(veskModel()))
    bracing_library_users::RemoveCommonVoid(*model, static_cast<VeskBracingCommonVoidClass*>(object));
}

// Needs a library, as the pointer is used untested.
void TFormVeskBracingVoidEditor::Sort(int sortIndex) {
  if (editBracings)
    library()->SortWallBracings(sortIndex);
  else
    library()->SortWallOpenings(sortIndex);
}

QString TFormVeskBracingVoidEditor::DeleteQuestion() const {
  return editBracings ? QStringLiteral("Are you sure you wish to delete the selected Wall Bracing?")
                      : QStringLiteral("Are you sure you wish to delete the selected Wall Opening?");
}
