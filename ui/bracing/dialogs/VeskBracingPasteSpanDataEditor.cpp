/*
 * Offers a check box for each property that can be pasted and turns the ticked ones into a bit set
 * on OK. The boxes are indexed by PasteSpanDataType throughout, from the captions to the bits.
 * InitialiseControls disables what the copied span lacks, and both TickAll and ActionOKExecute
 * respect that.
 */
#include "VeskBracingPasteSpanDataEditor.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "VeskBracingModel.h"
#include "VeskModel.h"
#include "VeskPasteEntryBoxes.h"

TFormVeskBracingPasteSpanDataEditor::TFormVeskBracingPasteSpanDataEditor(QWidget* parent)
    : TFormVeskBaseEditor(parent) {
  setObjectName(QStringLiteral("FormVeskBracingPasteSpanDataEditor"));
  setWindowTitle(QStringLiteral("Paste span data editor"));
  helpKeyword = QStringLiteral("Paste span data editor");
  auto* v = new QVBoxLayout(PanelMain);
  auto* g = new QGridLayout;
  // Must stay in the order of PasteSpanDataType, as the index is cast to it on OK. The grid fills
  // downwards, seven to a column: index 8, "J cutting plane", lands in row 1 of column 1.
  const char* captions[] = {"Paste material data", "Paste description", "Horizontal alignment type",
                            "Vertical alignment type", "Label position ratio", "Span rotation", "Spacing",
                            "I cutting plane", "J cutting plane", "Comp draft member", "Offset", "Show label", "Color"};
  for (int i = 0; i <= psdt_Color; ++i) {
    auto* box = new QCheckBox(QLatin1String(captions[i]), PanelMain);
    box->setObjectName(QStringLiteral("chbPaste%1").arg(i));
    chbPaste[size_t(i)] = box;
    g->addWidget(box, i % 7, i / 7);
  }
  v->addLayout(g);
  AddPasteSelectButtons(PanelMain, v, btnSelectAll, btnUnselectAll);
  connect(btnSelectAll, &QToolButton::clicked, this, [this] { TickAll(true); });
  connect(btnUnselectAll, &QToolButton::clicked, this, [this] { TickAll(false); });
}

VeskBracingModelClass* TFormVeskBracingPasteSpanDataEditor::model() const {
  if (p_Model) return p_Model;
  auto* job = dynamic_cast<VeskModelClass*>(veskModel());
  return job ? dynamic_cast<VeskBracingModelClass*>(job->bracingModel()) : nullptr;
}

void TFormVeskBracingPasteSpanDataEditor::InitialiseControls() {
  TFormVeskBaseEditor::InitialiseControls();
  const VeskBracingModelClass* m = model();
  const VeskDraftSpanClass* copied = m ? m->copyDraftSpan() : nullptr;
  for (QCheckBox* box : chbPaste) {
    box->setEnabled(true);
    box->setChecked(true);
  }
  // What the copied span lacks cannot be pasted.
  const bool material = copied && copied->materialData();
  const bool member = copied && copied->compMember();
  // Unticked as well as disabled, so the box does not look chosen. With no copied span both are
  // off while the other boxes stay ticked.
  chbPaste[psdt_Material]->setEnabled(material);
  chbPaste[psdt_Material]->setChecked(material);
  chbPaste[psdt_CompMember]->setEnabled(member);
  chbPaste[psdt_CompMember]->setChecked(member);
}

void TFormVeskBracingPasteSpanDataEditor::TickAll(bool on) {
  for (QCheckBox* box : chbPaste)
    if (box->isEnabled()) box->setChecked(on);
}

// The set is rebuilt from zero, so an earlier OK leaves nothing behind. Nothing ticked gives 0 and
// still accepts.
void TFormVeskBracingPasteSpanDataEditor::ActionOKExecute() {
  p_Paste = 0;
  for (int i = 0; i <= psdt_Color; ++i)
    if (chbPaste[size_t(i)]->isEnabled() && chbPaste[size_t(i)]->isChecked())
      p_Paste |= PasteSpanBit(PasteSpanDataType(i));
  accept();
}
