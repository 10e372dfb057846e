/*
 * Adds four buttons below the inherited grid for adding, copying, deleting and clearing bars whose
 * positions are typed in. Each handler changes the list in p_Data and then ends in SelectLast,
 * which rebuilds the rows, makes the last bar current, sets the buttons and asks for a redraw. The
 * handlers can be called without their buttons, so they test the side or the selected bar
 * themselves.
 */
#include "VeskCompUserReinforcementBarEditor.h"

#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QVBoxLayout>

#include "VeskCompLoadCombinationFactorsTemplateEditor.h"
#include "VeskCompReinforcementBar.h"
#include "VeskCompReinforcementData.h"

TFrameVeskCompUserReinforcementBarEditor::TFrameVeskCompUserReinforcementBarEditor(QWidget* parent)
    : TFrameVeskCompReinforcementBarEditor(parent) {
  StringGrid->setFixedHeight(228);
  auto* row = new QHBoxLayout;
  btnAdd = new QPushButton(QStringLiteral("Add"), this);
  btnCopy = new QPushButton(QStringLiteral("Copy"), this);
  btnDelete = new QPushButton(QStringLiteral("Delete"), this);
  btnClear = new QPushButton(QStringLiteral("Clear"), this);
  for (auto [b, name] : {std::pair{btnAdd, "btnAdd"}, std::pair{btnCopy, "btnCopy"}, std::pair{btnDelete, "btnDelete"},
                         std::pair{btnClear, "btnClear"}}) {
    b->setObjectName(QString::fromLatin1(name));
    // In a dialog, an auto-default button could be pressed by the Enter key while a cell is being
    // edited.
    b->setAutoDefault(false);
    row->addWidget(b);
  }
  // The base constructor has already set this layout with the grid in it. The stretch takes the
  // spare height, since the grid's height is fixed.
  if (auto* main = qobject_cast<QVBoxLayout*>(layout())) {
    main->addLayout(row);
    main->addStretch(1);
  }
  connect(btnAdd, &QPushButton::clicked, this, [this] { AddBar(); });
  connect(btnCopy, &QPushButton::clicked, this, [this] { CopyBar(); });
  connect(btnDelete, &QPushButton::clicked, this, [this] { DeleteBar(); });
  connect(btnClear, &QPushButton::clicked, this, [this] { ClearBars(); });
  // A second listener beside the base one. It ignores MuteChangeEvents, so the buttons follow the
  // current row during refills too.
  connect(StringGrid->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] { EnableButtons(); });
}

void TFrameVeskCompUserReinforcementBarEditor::RefreshControls() {
  // The base goes first because EnableButtons depends on the current row that the refill leaves.
  TFrameVeskCompReinforcementBarEditor::RefreshControls();
  EnableButtons();
}

void TFrameVeskCompUserReinforcementBarEditor::EnableButtons() {
  btnAdd->setEnabled(p_Data != nullptr);
  for (QPushButton* b : {btnCopy, btnDelete, btnClear}) b->setEnabled(selectedBar() != nullptr);
}

void TFrameVeskCompUserReinforcementBarEditor::SelectLast() {
  FillRows();
  // FillRows has left row 0 current. This move is not muted, so with 3 bars going to row 2 also
  // flags the third bar as selected through the base handler. An empty list selects nothing.
  if (p_Data && p_Data->numberOfBars() > 0) StringGrid->SelectCell(p_Data->numberOfBars() - 1, gc_Name);
  EnableButtons();
  Refresh();
  StringGrid->setFocus();
}

void TFrameVeskCompUserReinforcementBarEditor::AddBar() {
  if (!p_Data) return;
  // The name is worked out before the new bar joins the list, so the unnamed newcomer plays no
  // part in it.
  const QString name = p_Data->GetNextLongitudinalBarName(QStringLiteral("User Bar "));
  LongitudinalBarClass* bar = p_Data->CreateAndAddLongitudinalBar();
  bar->setName(name);
  bar->UpdateDefaultMaterialData(veskSystemData());
  bar->FixUp();
  SelectLast();
}

void TFrameVeskCompUserReinforcementBarEditor::CopyBar() {
  LongitudinalBarClass* source = selectedBar();
  if (!source) return;
  const QString name = p_Data->GetNextLongitudinalBarName(source->name());
  LongitudinalBarClass* bar = p_Data->CreateAndAddLongitudinalBar();
  source->PastePropertiesTo(bar, false);
  // Set after the paste, so the copy ends up with its own name whatever the paste brought over.
  bar->setName(name);
  bar->FixUp();
  SelectLast();
}

void TFrameVeskCompUserReinforcementBarEditor::DeleteBar() {
  LongitudinalBarClass* bar = selectedBar();
  // The bar is tested first, so no question appears when nothing is selected.
  if (!bar || !AskCompListDelete(this, veskSystemData(), QStringLiteral("the selected bar?"))) return;
  p_Data->RemoveLongitudinalBar(bar);
  SelectLast();
}

void TFrameVeskCompUserReinforcementBarEditor::ClearBars() {
  // Clearing needs a selected bar as its button does; an empty list therefore never asks.
  if (!selectedBar() || !AskCompListDelete(this, veskSystemData(), QStringLiteral("all bars?"))) return;
  p_Data->ClearBars();
  SelectLast();
}
