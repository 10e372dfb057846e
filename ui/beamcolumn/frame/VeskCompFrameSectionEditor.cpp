#include "VeskCompFrameSectionEditor.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QVBoxLayout>

#include "FrameEditorParts.h"

#include "VeskCompEditorsCommand.h"
#include "VeskCompFrameModel.h"
#include "VeskCompModel.h"
#include "VeskModel.h"

TFormVeskCompFrameSectionEditor::TFormVeskCompFrameSectionEditor(QWidget* parent) : TFormVeskBaseEditor(parent) {
  setObjectName(QStringLiteral("FormVeskCompFrameSectionEditor"));
  setWindowTitle(QStringLiteral("Frame member span select by section"));
  helpKeyword = QStringLiteral("CC_Member_Selection_by_Section");
  auto* layout = new QVBoxLayout(PanelMain);
  layout->addWidget(new QLabel(QStringLiteral("Frame sections"), PanelMain));
  sgSections = frame_ui::MakeTickGrid(PanelMain, QStringLiteral("sgSections"), QStringLiteral("Name"), 20);
  layout->addWidget(sgSections, 1);
  auto* buttons = new QHBoxLayout;
  btnSelectAll = new QPushButton(QStringLiteral("Select all"), PanelMain);
  btnUnselectAll = new QPushButton(QStringLiteral("Unselect all"), PanelMain);
  buttons->addWidget(btnSelectAll);
  buttons->addWidget(btnUnselectAll);
  buttons->addStretch(1);
  layout->addLayout(buttons);
  connect(btnSelectAll, &QPushButton::clicked, this, [this] { SetAll(true); });
  connect(btnUnselectAll, &QPushButton::clicked, this, [this] { SetAll(false); });
  connect(sgSections, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
    if (p_Filling || !frameModel || item->column() != 2) return;
    if (VeskCompFrameSectionClass* s = frameModel->GetSection(item->row() + 1))
      s->setSelected(item->checkState() == Qt::Checked);
  });
}

void TFormVeskCompFrameSectionEditor::InitialiseControls() {
  TFormVeskBaseEditor::InitialiseControls();
  auto* job = dynamic_cast<VeskModelClass*>(veskModel());
  if (auto* comp = job ? dynamic_cast<VeskCompModelClass*>(job->compModel()) : nullptr; comp && frameModel) {
    comp->setCurrentFrameModel(frameModel);
    auto* command =
        undoController().DoCommand(std::make_unique<VeskCompEditorsCommand>(job, urest_FrameModel), undoLimit());
    command->SetUndoValue(job);
  }
  if (frameModel)
    for (int i = 1; i <= frameModel->numberOfSections(); ++i) frameModel->GetSection(i)->setSelected(false);
  FillGrid();
}

void TFormVeskCompFrameSectionEditor::FillGrid() {
  p_Filling = true;
  const int n = frameModel ? frameModel->numberOfSections() : 0;
  frame_ui::ResizeTickGrid(sgSections, int(n));
  for (int i = 0; i < n; ++i) {
    const VeskCompFrameSectionClass* s = frameModel->GetSection(i + 1);
    frame_ui::FillTickRow(sgSections, i, s->name(), s->selected());
  }
  p_Filling = false;
}

void TFormVeskCompFrameSectionEditor::SetAll(bool state) {
  if (!frameModel) return;
  for (int i = 1; i <= frameModel->numberOfSections(); ++i) frameModel->GetSection(i)->setSelected(state);
  FillGrid();
}
