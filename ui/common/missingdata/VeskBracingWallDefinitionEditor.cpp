#include "VeskBracingWallDefinitionEditor.h"

#include "BracingLibraryUsers.h"
#include "VeskBracingCommonDataCollection.h"
#include "VeskBracingLibraryEditing.h"
#include "VeskBracingModel.h"
#include "VeskBracingSystemData.h"
#include "VeskBracingWallDefinitionDetailsEditor.h"
#include "VeskCellGrid.h"
#include "VeskColor.h"
#include "VeskSystemData.h"
#include "VeskWallDefinition.h"

using namespace bracing_library_editing;

namespace {
enum { wc_Name = 1, wc_In = 2, wc_InColor = 3, wc_Gap = 4, wc_Out = 5, wc_OutColor = 6 };
}

TFormVeskBracingWallDefinitionEditor::TFormVeskBracingWallDefinitionEditor(QWidget* parent)
    : TFormVeskBracingLibraryListEditor(parent, 7) {
  setObjectName(QStringLiteral("FormVeskBracingWallDefinitionEditor"));
  setWindowTitle(QStringLiteral("Wall Definition Editor"));
  helpKeyword = QStringLiteral("Wall_definitions");
  resize(809, 538);
}

VeskBracingWallDefinitionClass* TFormVeskBracingWallDefinitionEditor::wallDefinition() const {
  return static_cast<VeskBracingWallDefinitionClass*>(selectedItem());
}

int TFormVeskBracingWallDefinitionEditor::count() const {
  return library() ? library()->numberOfWallDefinitions() : 0;
}

VeskObjectClass* TFormVeskBracingWallDefinitionEditor::item(int i) const { return library()->GetWallDefinition(i); }

void TFormVeskBracingWallDefinitionEditor::FillGridHeader() {
  const struct {
    int column;
    const char* text;
    int width;
  } headings[] = {{wc_In, "In thicknes (mm)", 120},  {wc_InColor, "In color", 75}, {wc_Gap, "Gap thicknes (mm)", 120},
                  {wc_Out, "Out thicknes (mm)", 120}, {wc_OutColor, "Out color", 75}};
  StringGrid->SetColumnWidthPx(0, 20);
  StringGrid->SetHeading(wc_Name, QStringLiteral("Name"));
  for (const auto& h : headings) {
    StringGrid->SetHeading(h.column, QString::fromLatin1(h.text));
    StringGrid->SetColumnWidthPx(h.column, h.width);
  }
}

void TFormVeskBracingWallDefinitionEditor::FillGridRow(int row, VeskObjectClass* object) {
  const auto* w = static_cast<VeskBracingWallDefinitionClass*>(object);
  StringGrid->SetReadOnlyCell(row, wc_Name, w->name());
  for (const auto& [column, value] :
       {std::pair{wc_In, w->inThickness()}, {wc_Gap, w->gapThickness()}, {wc_Out, w->outThickness()}}) {
    StringGrid->SetReadOnlyCell(row, column, QString::number(value));
    StringGrid->SetCellAlignment(row, column, Qt::AlignCenter);
  }
  for (const auto& [column, color] : {std::pair{wc_InColor, w->inColor()}, {wc_OutColor, w->outColor()}}) {
    StringGrid->SetReadOnlyCell(row, column, QString());
    StringGrid->SetCellColors(row, column, TColorToQColor(color));
  }
}

VeskObjectClass* TFormVeskBracingWallDefinitionEditor::CreateItem() {
  if (!library()) return nullptr;
  VeskBracingWallDefinitionClass* w = library()->CreateAndAddWallDefinition();
  const VeskBracingSystemDataClass* bracing = veskSystemData() ? veskSystemData()->bracingSystemData() : nullptr;
  if (bracing) {
    w->setOutColor(bracing->bracingData.WallFillColor);
    w->setInColor(bracing->bracingData.InsideWallFillColor);
  }
  return w;
}

int TFormVeskBracingWallDefinitionEditor::RunDetails(VeskObjectClass* object) {
  TFormVeskBracingWallDefinitionDetailsEditor details(this);
  details.wallDefinition = static_cast<VeskBracingWallDefinitionClass*>(object);
  details.InitialiseData(veskJob(), veskModel(), veskSystemData());
  return runDetails ? runDetails(details) : details.exec();
}

void TFormVeskBracingWallDefinitionEditor::RemoveItem(VeskObjectClass* object) {
  if (VeskBracingModelClass* model = BracingModelOf(veskModel()))
    bracing_library_users::RemoveWallDefinition(*model, static_cast<VeskBracingWallDefinitionClass*>(object));
}

void TFormVeskBracingWallDefinitionEditor::Sort(int sortIndex) { library()->SortWallDefinitions(sortIndex); }

QString TFormVeskBracingWallDefinitionEditor::DeleteQuestion() const {
  return QStringLiteral("Are you sure you wish to delete the selected Wall Definition?");
}
