/*
 * Builds the shared dialog frame, enables each box by asking the derived class, and turns the
 * ticks into a bit set on OK. A box's position in p_Boxes is its kind number throughout, so
 * derived constructors must add their captions in kind order. The model has to be set before
 * InitialiseControls, or all boxes end up disabled.
 */
#include "VeskCompPasteEditorBase.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "VeskCompModel.h"
#include "VeskModel.h"

TFormVeskCompPasteEditorBase::TFormVeskCompPasteEditorBase(QWidget* parent) : TFormVeskBaseEditor(parent) {
  helpKeyword = QStringLiteral("CC_Copy_Material_Properties");
  auto* layout = new QVBoxLayout(PanelMain);
  // The empty grid goes in first because AddBoxes fetches it as item 0 of this layout with an
  // unchecked cast.
  layout->addLayout(new QGridLayout);
  auto* bevel = new QFrame(PanelMain);
  bevel->setFrameShape(QFrame::HLine);
  bevel->setFrameShadow(QFrame::Sunken);
  layout->addWidget(bevel);
  auto* buttons = new QHBoxLayout;
  btnSelectAll = new QPushButton(QStringLiteral("Select all"), PanelMain);
  btnSelectAll->setObjectName(QStringLiteral("btnSelectAll"));
  btnUnselectAll = new QPushButton(QStringLiteral("Unselect all"), PanelMain);
  btnUnselectAll->setObjectName(QStringLiteral("btnUnselectAll"));
  buttons->addWidget(btnSelectAll);
  buttons->addWidget(btnUnselectAll);
  buttons->addStretch(1);
  layout->addLayout(buttons);
  connect(btnSelectAll, &QPushButton::clicked, this, [this] { SetAllChecks(true); });
  connect(btnUnselectAll, &QPushButton::clicked, this, [this] { SetAllChecks(false); });
}

void TFormVeskCompPasteEditorBase::AddBoxes(const QStringList& captions, int splitAt) {
  auto* grid = static_cast<QGridLayout*>(PanelMain->layout()->itemAt(0)->layout());
  for (int i = 0; i < captions.size(); ++i) {
    auto* box = new QCheckBox(captions[i], PanelMain);
    box->setObjectName(QStringLiteral("cbKind%1").arg(i));
    // With splitAt 7, box 8 lands in column 1, row 1; with splitAt 0 all boxes stay in column 0.
    const bool right = splitAt > 0 && i >= splitAt;
    grid->addWidget(box, right ? i - splitAt : i, right ? 1 : 0);
    p_Boxes.append(box);
  }
}

void TFormVeskCompPasteEditorBase::setVeskModel(IVeskJobModel* model) {
  TFormVeskBaseEditor::setVeskModel(model);
  auto* job = dynamic_cast<VeskModelClass*>(model);
  // A job without a beam/column model, or no job at all, leaves this null.
  p_CompModel = job ? dynamic_cast<VeskCompModelClass*>(job->compModel()) : nullptr;
}

void TFormVeskCompPasteEditorBase::EnableAsAllowed(int kind) {
  // The null test must come first: the CanPaste overrides dereference the model unchecked.
  if (QCheckBox* box = Box(kind)) box->setEnabled(p_CompModel && CanPaste(kind));
}

void TFormVeskCompPasteEditorBase::InitialiseControls() {
  TFormVeskBaseEditor::InitialiseControls();
  setWindowTitle(CaptionFor(group()));
  for (int k = 0; k < p_Boxes.size(); ++k) {
    const QSignalBlocker quiet(p_Boxes[k]);
    p_Boxes[k]->setChecked(false);
    EnableAsAllowed(k);
  }
}

void TFormVeskCompPasteEditorBase::SetAllChecks(bool state) {
  // Disabled boxes keep their state, so a kind the model refuses is never ticked from here.
  for (QCheckBox* box : p_Boxes)
    if (box->isEnabled()) {
      const QSignalBlocker quiet(box);
      box->setChecked(state);
    }
}

void TFormVeskCompPasteEditorBase::ActionOKExecute() {
  TFormVeskBaseEditor::ActionOKExecute();
  std::uint32_t kinds = 0;
  for (int k = 0; k < p_Boxes.size(); ++k)
    if (p_Boxes[k]->isChecked() && p_Boxes[k]->isEnabled()) kinds |= PasteBit(k);
  p_Chosen = kinds;
  StoreResult(kinds);
}
