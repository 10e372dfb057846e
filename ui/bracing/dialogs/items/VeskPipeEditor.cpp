/*
 * Edits one pipe directly: each list choice and each accepted number goes into the pipe at once,
 * and the snapshot taken on opening is what lets Cancel reverse it. The number boxes share one
 * path keyed by Box, where Edit finds the widget, Rule its range, and Stored and Store read and
 * write the pipe's value. Leave joins these when a box loses focus. Ranges and captions depend on
 * the pipe's present shape and depth, so they are worked out from the pipe whenever needed and not
 * kept.
 */
#include "VeskPipeEditor.h"

#include <QGridLayout>
#include <QSignalBlocker>

#include <algorithm>

#include "VeskBracingEditorsCommand.h"
#include "VeskBracingModel.h"
#include "VeskItemDialogSnapshot.h"
#include "VeskPipe.h"

namespace {

// The pipe lists show the first three shapes, the hole list four.
const char* const kShapeNames[] = {"Round", "Square", "Duct", "Oval"};

// Text for a number box, always with a decimal point whatever the locale: 45.26 becomes "45.3" and
// 90 becomes "90.0".
QString OneDecimal(double value) { return QString::number(value, 'f', 1); }

}  // namespace

TFormVeskPipeEditor::TFormVeskPipeEditor(QWidget* parent) : TFormVeskBaseEditor(parent) {
  setObjectName(QStringLiteral("FormVeskPipeEditor"));
  setWindowTitle(QStringLiteral("Pipe editor"));
  helpKeyword = QStringLiteral("Pipe editor");
  auto* g = new QGridLayout(PanelMain);
  int row = 0;
  // Places a caption on the current grid row without moving on; list and number advance the row
  // once their own widgets are in, which keeps caption and box side by side.
  auto label = [&](const char* name, const char* caption) {
    auto* l = new QLabel(QLatin1String(caption), PanelMain);
    l->setObjectName(QLatin1String(name));
    g->addWidget(l, row, 0);
    return l;
  };
  auto list = [&](const char* name, const char* caption, std::initializer_list<const char*> items) {
    label("", caption);
    auto* c = new QComboBox(PanelMain);
    c->setObjectName(QLatin1String(name));
    int value = 0;
    // Each item carries its position as data, and that number is later turned straight into the
    // pipe's enum value. The order of the names must therefore follow the enum's values, and a new
    // name can't be slipped in between.
    for (const char* item : items) c->addItem(QLatin1String(item), value++);
    g->addWidget(c, row++, 1, 1, 2);
    return c;
  };
  auto number = [&](QLabel*& caption, const char* labelName, const char* text, const char* name, QLabel** unit) {
    caption = label(labelName, text);
    auto* e = new QLineEdit(PanelMain);
    e->setObjectName(QLatin1String(name));
    g->addWidget(e, row, 1);
    auto* u = new QLabel(QStringLiteral("mm"), PanelMain);
    g->addWidget(u, row++, 2);
    if (unit) *unit = u;
    return e;
  };
  QLabel* thickness = nullptr;
  cbPipeType = list("cbPipeType", "Pipe type", {"Heating", "Sewerage", "Water"});
  cbPipeShapeType = list("cbPipeShapeType", "Pipe shape type", {kShapeNames[0], kShapeNames[1], kShapeNames[2]});
  ebDepth = number(lbDepth, "lbDepth", "Diameter", "ebDepth", nullptr);
  ebWidth = number(lbWidth, "lbWidth", "Width", "ebWidth", &lbWidthUnit);
  ebThickness = number(thickness, "lbThickness", "Thickness", "ebThickness", nullptr);
  cbHoleShapeType =
      list("cbHoleShapeType", "Hole shape type", {kShapeNames[0], kShapeNames[1], kShapeNames[2], kShapeNames[3]});
  ebHoleDepth = number(lbHoleDepth, "lbHoleDepth", "Hole diameter", "ebHoleDepth", nullptr);
  ebHoleWidth = number(lbHoleWidth, "lbHoleWidth", "Hole width", "ebHoleWidth", &lbHoleWidthUnit);
  g->setRowStretch(row, 1);

  connect(cbPipeType, &QComboBox::activated, this, [this] {
    if (VeskPipeClass* p = pipe(); p && !p_Filling) p->setPipeType(PipeTypeSet(cbPipeType->currentData().toInt()));
  });
  connect(cbPipeShapeType, &QComboBox::activated, this, [this] {
    if (VeskPipeClass* p = pipe(); p && !p_Filling) p->setShapeType(ElementShapeTypeSet(cbPipeShapeType->currentData().toInt()));
    UpdateCaptions();
  });
  connect(cbHoleShapeType, &QComboBox::activated, this, [this] {
    if (VeskPipeClass* p = pipe(); p && !p_Filling)
      p->setHoleShapeType(ElementShapeTypeSet(cbHoleShapeType->currentData().toInt()));
    UpdateCaptions();
  });
  // Runs after all the boxes exist, since Edit returns the member pointers as they are at that
  // moment and they start as null.
  for (Box box : {Box::Depth, Box::Width, Box::Thickness, Box::HoleDepth, Box::HoleWidth}) {
    QLineEdit* e = Edit(box);
    connect(e, &QLineEdit::editingFinished, this, [this, box] { Leave(box); });
    // textEdited comes only from the user's typing, not from setText. The rule is built anew at
    // each keystroke, so a hole box is coloured against the pipe depth stored at that time.
    connect(e, &QLineEdit::textEdited, this, [this, box, e] { ColourNumberEntry(e, Rule(box), veskSystemData()); });
  }
  resize(360, 300);
}

TFormVeskPipeEditor::~TFormVeskPipeEditor() = default;

QLineEdit* TFormVeskPipeEditor::Edit(Box box) const {
  switch (box) {
    case Box::Depth: return ebDepth;
    case Box::Width: return ebWidth;
    case Box::Thickness: return ebThickness;
    case Box::HoleDepth: return ebHoleDepth;
    case Box::HoleWidth: return ebHoleWidth;
  }
  return nullptr;
}

TVeskNumberRule TFormVeskPipeEditor::Rule(Box box) const {
  const VeskPipeClass* p = pipe();
  const bool round = p && p->shapeType() == est_Circle;
  const bool roundHole = p && p->holeShapeType() == est_Circle;
  // A hole is never smaller than the pipe through it, nor than 10.
  const double holeLow = std::max(10.0, p ? p->depth() : 10.0);
  switch (box) {
    case Box::Depth: return TVeskNumberRule::Between(round ? QStringLiteral("Diameter") : QStringLiteral("Depth"), 10, 500);
    case Box::Width: return TVeskNumberRule::Between(QStringLiteral("Width"), 10, 500);
    case Box::Thickness: return TVeskNumberRule::Between(QStringLiteral("Thickness"), 10, 100);
    // Both hole sizes take the pipe's depth as their lower bound, the hole width included: a pipe
    // 90 deep allows 90 to 500, and without a pipe the bound is 10.
    case Box::HoleDepth:
      return TVeskNumberRule::Between(roundHole ? QStringLiteral("Hole Diameter") : QStringLiteral("Hole Depth"), holeLow, 500);
    case Box::HoleWidth: return TVeskNumberRule::Between(QStringLiteral("Hole Width"), holeLow, 500);
  }
  return {};
}

double TFormVeskPipeEditor::Stored(Box box) const {
  const VeskPipeClass* p = pipe();
  if (!p) return 0;
  switch (box) {
    case Box::Depth: return p->depth();
    case Box::Width: return p->width();
    case Box::Thickness: return p->thickness();
    case Box::HoleDepth: return p->holeDepth();
    case Box::HoleWidth: return p->holeWidth();
  }
  return 0;
}

void TFormVeskPipeEditor::Store(Box box, double value) {
  VeskPipeClass* p = pipe();
  if (!p) return;
  switch (box) {
    case Box::Depth: p->setDepth(value); break;
    case Box::Width: p->setWidth(value); break;
    case Box::Thickness: p->setThickness(value); break;
    case Box::HoleDepth: p->setHoleDepth(value); break;
    case Box::HoleWidth: p->setHoleWidth(value); break;
  }
}

// Checks the number typed in a box and stores it only when it is accepted. Any other outcome
// leaves the pipe as it was.
void TFormVeskPipeEditor::Leave(Box box) {
  if (!pipe() || p_Filling) return;
  QLineEdit* e = Edit(box);
  const double stored = Stored(box);
  const TVeskEntryTeller teller{this, veskSystemData(), helpKeyword, ignoreValidate};
  double value = stored;
  if (LeaveNumberEntry(e, Rule(box), stored, OneDecimal(stored), teller, value) == TVeskNumberRule::Exit::Accepted)
    Store(box, value);
  // Written back from the pipe in either case, so the box never goes on showing a refused text or
  // more decimals than the others.
  e->setText(OneDecimal(Stored(box)));
}

void TFormVeskPipeEditor::InitialiseControls() {
  TFormVeskBaseEditor::InitialiseControls();
  VeskPipeClass* p = pipe();
  if (!p) return;
  if (VeskBracingModelClass* m = VeskBracingEditorsCommand::BracingModelOf(dynamic_cast<VeskObjectClass*>(veskModel())))
    m->setCurrentPipe(p);
  // The snapshot has to come before any control can write to the pipe, or Cancel would bring back
  // a state that was already changed.
  TakeItemSnapshot(*this, p, urest_DraftPipe);
  p_Filling = true;
  // Items are found by their data and not by position. A value the list doesn't hold gives index
  // -1, which leaves the list blank; an oval pipe shape would do so, as only the hole list offers
  // "Oval".
  cbPipeType->setCurrentIndex(cbPipeType->findData(int(p->pipeType())));
  cbPipeShapeType->setCurrentIndex(cbPipeShapeType->findData(int(p->shapeType())));
  cbHoleShapeType->setCurrentIndex(cbHoleShapeType->findData(int(p->holeShapeType())));
  ShowNumbers();
  p_Filling = false;
  UpdateCaptions();
}

void TFormVeskPipeEditor::ShowNumbers() {
  for (Box box : {Box::Depth, Box::Width, Box::Thickness, Box::HoleDepth, Box::HoleWidth}) {
    const QSignalBlocker quiet(Edit(box));
    Edit(box)->setText(OneDecimal(Stored(box)));
  }
}

// Matches captions and enabled boxes to the two shapes, which are independent of each other. A
// square pipe with an oval hole has Width disabled and Hole width enabled. A disabled box keeps
// its number, and the pipe's stored width isn't touched.
void TFormVeskPipeEditor::UpdateCaptions() {
  const VeskPipeClass* p = pipe();
  if (!p) return;
  const bool round = p->shapeType() == est_Circle;
  const bool duct = p->shapeType() == est_Rectangle;
  const bool roundHole = p->holeShapeType() == est_Circle;
  const bool wideHole = p->holeShapeType() == est_Rectangle || p->holeShapeType() == est_Oval;
  lbDepth->setText(round ? QStringLiteral("Diameter") : QStringLiteral("Depth"));
  for (QWidget* w : {static_cast<QWidget*>(lbWidth), static_cast<QWidget*>(ebWidth), static_cast<QWidget*>(lbWidthUnit)})
    w->setEnabled(duct);
  lbHoleDepth->setText(roundHole ? QStringLiteral("Hole diameter") : QStringLiteral("Hole depth"));
  for (QWidget* w :
       {static_cast<QWidget*>(lbHoleWidth), static_cast<QWidget*>(ebHoleWidth), static_cast<QWidget*>(lbHoleWidthUnit)})
    w->setEnabled(wideHole);
}
