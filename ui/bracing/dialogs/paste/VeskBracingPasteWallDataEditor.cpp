/*
 * Drives six tick boxes and an opening list from one PasteWallDataBoxes value, which holds the
 * real state. A toggle or a select button changes that value through the rules functions, and
 * ShowBoxes then writes all of it back to the widgets. InitialiseControls derives the starting
 * state from the model's copied wall, so a model given through setBracingModel has to be set
 * before it. OK turns the state into the set that pasteWallData returns and notes the chosen
 * opening on the copied wall.
 */
#include "VeskBracingPasteWallDataEditor.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QStyle>
#include <QVBoxLayout>

#include "VeskBracingModel.h"
#include "VeskBracingWallData.h"
#include "VeskEditControls.h"
#include "VeskModel.h"
#include "VeskPasteEntryBoxes.h"

TFormVeskBracingPasteWallDataEditor::TFormVeskBracingPasteWallDataEditor(QWidget* parent)
    : TFormVeskBaseEditor(parent) {
  setObjectName(QStringLiteral("FormVeskBracingPasteWallDataEditor"));
  setWindowTitle(QStringLiteral("Paste wall data editor"));
  helpKeyword = QStringLiteral("Paste wall data editor");
  auto* v = new QVBoxLayout(PanelMain);
  auto* g = new QGridLayout;
  // The rows must stay in the order of PasteWallBox: the loop's index is cast to that enum and
  // also picks the grid row.
  const std::array<std::pair<const char*, const char*>, kPasteWallBoxes> boxes = {{
      {"chbPasteGeometry", "Paste geometry"},
      {"chbPasteOpening", "Paste openings"},
      {"chbPasteBracings", "Paste bracings"},
      {"chbPasteOpeningStudRules", "Paste opening stud rules"},
      {"chbPasteStudRules", "Paste stud rules"},
      {"chbPasteStudProperties", "Paste stud properties"},
  }};
  for (int i = 0; i < kPasteWallBoxes; ++i) {
    auto* box = new QCheckBox(QLatin1String(boxes[size_t(i)].second), PanelMain);
    box->setObjectName(QLatin1String(boxes[size_t(i)].first));
    chbPaste[size_t(i)] = box;
    g->addWidget(box, i, 0);
    connect(box, &QCheckBox::toggled, this, [this, i](bool on) {
      TickPasteWallBox(p_Boxes, PasteWallBox(i), on);
      ShowBoxes();
    });
  }
  cbOpenings = new QComboBox(PanelMain);
  cbOpenings->setObjectName(QStringLiteral("cbOpenings"));
  g->addWidget(cbOpenings, pwb_OpeningStudRules, 1);
  v->addLayout(g);
  AddPasteSelectButtons(PanelMain, v, btnSelectAll, btnUnselectAll);
  connect(btnSelectAll, &QToolButton::clicked, this, [this] {
    TickAllPasteWallBoxes(p_Boxes, true);
    ShowBoxes();
  });
  connect(btnUnselectAll, &QToolButton::clicked, this, [this] {
    TickAllPasteWallBoxes(p_Boxes, false);
    ShowBoxes();
  });
}

// A model set explicitly wins over the job's own. The result is null when the job's model is of
// another class or has no bracing model, so callers check it.
VeskBracingModelClass* TFormVeskBracingPasteWallDataEditor::model() const {
  if (p_Model) return p_Model;
  auto* job = dynamic_cast<VeskModelClass*>(veskModel());
  return job ? dynamic_cast<VeskBracingModelClass*>(job->bracingModel()) : nullptr;
}

void TFormVeskBracingPasteWallDataEditor::InitialiseControls() {
  TFormVeskBaseEditor::InitialiseControls();
  const VeskBracingModelClass* m = model();
  p_Boxes = PasteWallDataBoxesOf(m ? m->copyWallData() : nullptr);
  cbOpenings->clear();
  // The list skips openings without stud rules, so the opening's number travels as item data: with
  // rules on openings 2 and 5, row 1 carries 5.
  for (int number : p_Boxes.openings) cbOpenings->addItem(QStringLiteral("Opening %1").arg(number), number);
  if (cbOpenings->count() > 0) cbOpenings->setCurrentIndex(0);
  ShowBoxes();
}

void TFormVeskBracingPasteWallDataEditor::ShowBoxes() {
  for (int i = 0; i < kPasteWallBoxes; ++i) {
    // A toggled signal raised from here would come back through the constructor's handler into
    // ShowBoxes, hence the silent setter.
    SetCheckBoxSilently(chbPaste[size_t(i)], p_Boxes.ticked[size_t(i)] ? Qt::Checked : Qt::Unchecked);
    chbPaste[size_t(i)]->setEnabled(p_Boxes.enabled[size_t(i)]);
  }
  cbOpenings->setEnabled(p_Boxes.enabled[pwb_OpeningStudRules]);
}

void TFormVeskBracingPasteWallDataEditor::ActionOKExecute() {
  p_Paste = PasteWallDataOf(p_Boxes);
  if (VeskBracingModelClass* m = model(); m && m->copyWallData()) {
    VeskBracingWallDataClass* copied = m->copyWallData();
    // Cleared first, so that a choice left by an earlier OK doesn't survive when opening stud
    // rules are not pasted this time.
    copied->setCopyWallOpening(nullptr);
    // An empty list gives an invalid variant, which reads as 0 and fails the range test below.
    const int number = cbOpenings->currentData().toInt();
    if (p_Paste.has(pwdt_OpeningStudRules) && number >= 1 && number <= copied->numberOfWallOpenings())
      copied->setCopyWallOpening(copied->GetWallOpening(number));
  }
  TFormVeskBaseEditor::ActionOKExecute();
}
