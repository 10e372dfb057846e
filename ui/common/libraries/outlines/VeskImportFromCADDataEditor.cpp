/*
 * Moves and turns an imported shape about one selected node and sets its link point, writing each
 * edit straight into importData. That pointer has to be set before InitialiseControls runs,
 * because the snapshot that a close without OK restores is taken there. Clicks in the view go
 * through SelectNode, which stores the choice in importData->currentNode; the commands test that
 * pointer first, and ShowCurrentNode brings the boxes and buttons into line with it. Typed numbers
 * pass through ReadWhole, and a refused one leaves the shape unchanged.
 */
#include "VeskImportFromCADDataEditor.h"

#include <QAction>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <cmath>

#include "VeskEditControls.h"
#include "VeskImportDXFReader.h"
#include "VeskImportFromCADData.h"
#include "VeskMaths.h"
#include "VeskNumberEntry.h"
#include "VeskOutlineView.h"
#include "VeskSystemData.h"

namespace {

// Puts each edit beside its own unit label and registers the pair with the focus labels. The
// group's layout is a QFormLayout, which the constructor relies on when it appends a button row.
QGroupBox* CADDataGroup(QWidget* parent, const QString& title, std::initializer_list<std::pair<QString, QLineEdit*>> rows,
                        const QString& unit, TVeskFocusLabels* focus) {
  auto* group = new QGroupBox(title, parent);
  auto* form = new QFormLayout(group);
  for (const auto& [label, edit] : rows) {
    auto* line = new QHBoxLayout;
    line->addWidget(edit);
    auto* unitLabel = new QLabel(unit, group);
    line->addWidget(unitLabel);
    focus->Add(edit, unitLabel);
    form->addRow(label, line);
  }
  return group;
}

}  // namespace

TFormVeskImportFromCADDataEditor::TFormVeskImportFromCADDataEditor(QWidget* parent) : TFormVeskBaseEditor(parent) {
  setWindowTitle(QStringLiteral("Import From CAD Data Editor"));
  auto make = [this](const char* name) {
    auto* e = new QLineEdit(PanelMain);
    e->setObjectName(QString::fromLatin1(name));
    return e;
  };
  ebCurrentX = make("ebCurrentX");
  ebCurrentY = make("ebCurrentY");
  for (QLineEdit* e : {ebCurrentX, ebCurrentY}) e->setReadOnly(true);
  ebNewX = make("ebNewX");
  ebNewY = make("ebNewY");
  ebAngle = make("ebAngle");
  ebLinkPointX = make("ebLinkPointX");
  ebLinkPointY = make("ebLinkPointY");
  auto* main = new QHBoxLayout(PanelMain);
  auto* left = new QVBoxLayout;
  const QString mm = QStringLiteral("(mm)");
  // The setting is looked up each time the lambda is called, not once at construction, and missing
  // system data counts as off.
  p_FocusLabels = new TVeskFocusLabels(this, [this] {
    const VeskSystemDataClass* s = veskSystemData();
    return s && s->systemData.ShowFocusColor;
  });
  left->addWidget(CADDataGroup(PanelMain, QStringLiteral(" Selected node "),
                               {{QStringLiteral("X"), ebCurrentX}, {QStringLiteral("Y"), ebCurrentY}}, mm, p_FocusLabels));
  QGroupBox* moved = CADDataGroup(PanelMain, QStringLiteral(" Selected node new position "),
                                  {{QStringLiteral("X"), ebNewX}, {QStringLiteral("Y"), ebNewY}}, mm, p_FocusLabels);
  btnTranslate = new QPushButton(QStringLiteral("Translate"), moved);
  // The cast holds because CADDataGroup gives the group a QFormLayout; changing the layout there
  // would break this line and the one for the Rotate button.
  static_cast<QFormLayout*>(moved->layout())->addRow(btnTranslate);
  left->addWidget(moved);
  QGroupBox* turned = CADDataGroup(PanelMain, QStringLiteral(" Rotate around selected node "),
                                   {{QStringLiteral("Angle"), ebAngle}}, QStringLiteral("(\u00B0)"), p_FocusLabels);
  btnRotate = new QPushButton(QStringLiteral("Rotate"), turned);
  static_cast<QFormLayout*>(turned->layout())->addRow(btnRotate);
  left->addWidget(turned);
  left->addWidget(CADDataGroup(PanelMain, QStringLiteral(" Link point "),
                               {{QStringLiteral("X"), ebLinkPointX}, {QStringLiteral("Y"), ebLinkPointY}}, mm, p_FocusLabels));
  btnSetAsLinkPoint = new QPushButton(QStringLiteral("Set as link point"), PanelMain);
  left->addWidget(btnSetAsLinkPoint);
  left->addStretch(1);
  auto* leftPanel = new QWidget(PanelMain);
  leftPanel->setLayout(left);
  leftPanel->setFixedWidth(208);
  main->addWidget(leftPanel);
  pbMain = new TVeskOutlineView(PanelMain);
  pbMain->setObjectName(QStringLiteral("pbMain"));
  main->addWidget(pbMain, 1);
  pbMain->box().OnPaint = [this](TVeskPaintBox*) { PaintView(); };
  pbMain->box().OnClicked = [this](TVeskPaintBox* box, TMouseButton button, TShiftState, int list, int thing, int,
                                   int) {
    if (button != mbLeft || !importData || list != 29) return;
    // The clicked id is compared with each node's number(), and the 1-based position of the match
    // is what SelectNode expects. An id that matches no node leaves the selection as it was.
    const std::int32_t id = box->ClickedID(list, thing);
    for (int i = 1; i <= importData->numberOfNodes(); ++i)
      if (importData->GetNode(i)->number() == id) return SelectNode(i);
  };
  pbMain->box().OnNothingClicked = [this](TVeskPaintBox*, TMouseButton button, TShiftState) {
    // Zero lies below the first node, so SelectNode takes it as a request to clear the selection.
    if (button == mbLeft) SelectNode(0);
  };
  // The view's menu: selecting every span is not offered here.
  ActionSelectAllSpans = new QAction(QStringLiteral("Select all spans"), pbMain);
  ActionSelectAllSpans->setVisible(false);
  ActionSetAsLinkPoint = new QAction(QStringLiteral("Set as link point"), pbMain);
  auto* separator = new QAction(pbMain);
  separator->setSeparator(true);
  pbMain->addActions({ActionSelectAllSpans, separator, ActionSetAsLinkPoint});
  // With this policy Qt builds the context menu from the actions added to the view, so no menu
  // handler is needed.
  pbMain->setContextMenuPolicy(Qt::ActionsContextMenu);
  connect(ActionSetAsLinkPoint, &QAction::triggered, this, [this] { ActionSetAsLinkPointExecute(); });
  connect(btnTranslate, &QPushButton::clicked, this, [this] { ActionTranslateExecute(); });
  connect(btnRotate, &QPushButton::clicked, this, [this] { ActionRotateExecute(); });
  connect(btnSetAsLinkPoint, &QPushButton::clicked, this, [this] { ActionSetAsLinkPointExecute(); });
  // Link point boxes have no button of their own: Enter or loss of focus writes the value.
  for (QLineEdit* e : {ebLinkPointX, ebLinkPointY})
    connect(e, &QLineEdit::editingFinished, this, [this, e] { LinkPointExit(e); });
  setFixedSize(894, 531 + 48);
}

// The snapshot comes before any command can edit the shape, so it holds the state at opening.
// Without importData the link point boxes are not filled.
void TFormVeskImportFromCADDataEditor::InitialiseControls() {
  TFormVeskBaseEditor::InitialiseControls();
  p_Snapshot.Take(importData);
  if (VeskSystemDataClass* s = veskSystemData()) pbMain->box().setColor(s->systemData.BackgroundColour);
  ebNewX->setText(QStringLiteral("0"));
  ebNewY->setText(QStringLiteral("0"));
  ebAngle->setText(QStringLiteral("0"));
  if (importData) {
    ebLinkPointX->setText(QString::number(importData->linkPointX()));
    ebLinkPointY->setText(QString::number(importData->linkPointY()));
  }
  Fit();
  ShowCurrentNode();
}

void TFormVeskImportFromCADDataEditor::UndoUnconfirmedChanges() {
  // Moves, turns and the link point go with every other edit of a dialog
  // left without OK.
  if (result() != QDialog::Accepted) p_Snapshot.Restore();
}

bool TFormVeskImportFromCADDataEditor::nodeActionsEnabled() const { return importData && importData->currentNode; }

// With no current node the position boxes show zero and are disabled together with the node
// commands. The link point boxes stay usable, as they need no node.
void TFormVeskImportFromCADDataEditor::ShowCurrentNode() {
  const bool current = nodeActionsEnabled();
  const VeskImportNodeClass* node = current ? importData->currentNode : nullptr;
  ebCurrentX->setText(VeskLimitText(node ? node->X() : 0));
  ebCurrentY->setText(VeskLimitText(node ? node->Y() : 0));
  for (QWidget* w : std::initializer_list<QWidget*>{ebCurrentX, ebCurrentY, btnTranslate, btnRotate, btnSetAsLinkPoint})
    w->setEnabled(current);
  ActionSetAsLinkPoint->setEnabled(current);
  pbMain->update();
}

// An empty shape has nothing to fit, so the view's scaling is left alone and only a repaint is
// requested.
void TFormVeskImportFromCADDataEditor::Fit() {
  if (importData && importData->numberOfNodes() > 0) importData->SetPaintBox(pbMain->box());
  pbMain->update();
}

void TFormVeskImportFromCADDataEditor::PaintView() {
  TVeskPaintBox& b = pbMain->box();
  b.Clear(true);
  if (importData) importData->DrawTo(b, VeskDrawSettingsFrom(veskSystemData()), nullptr);
  b.UpdateScreen();
}

// Takes a 1-based position. All nodes are deselected first, so at most one stays marked; a
// position out of range also deselects the spans and drops the current node.
void TFormVeskImportFromCADDataEditor::SelectNode(int node) {
  if (!importData) return;
  importData->SelectAllNodes(false);
  if (node < 1 || node > importData->numberOfNodes()) {
    importData->SelectAllSpans(false);
    importData->currentNode = nullptr;
  } else {
    importData->currentNode = importData->GetNode(node);
    importData->currentNode->setSelected(true);
  }
  ShowCurrentNode();
}

// Writes value only on success. On failure it shows the rule's message, returns the focus to the
// box and gives false, so callers must stop there. With the angle's limits of -360 and 360, an
// entry of 361 is refused and value keeps its old content.
bool TFormVeskImportFromCADDataEditor::ReadWhole(QLineEdit* box, const QString& quantity, double low, double high,
                                                 std::int32_t& value) {
  const TVeskNumberRule rule = TVeskNumberRule::Between(quantity, low, high, true);
  double v = 0;
  if (rule.Read(box->text(), v)) {
    value = std::int32_t(v);
    return true;
  }
  TVeskEntryTeller teller;
  teller.owner = this;
  teller.settings = veskSystemData();
  teller.helpKeyword = helpKeyword;
  teller.Tell(rule.message);
  box->setFocus();
  return false;
}

void TFormVeskImportFromCADDataEditor::ActionTranslateExecute() {
  if (!nodeActionsEnabled()) return;
  std::int32_t x = 0, y = 0;
  // Both numbers are read before anything moves, so a bad Y cannot leave the shape half moved. A
  // bad X ends the test at once, and only one message appears.
  if (!ReadWhole(ebNewX, QStringLiteral("X"), -MaxImportCoordinate, MaxImportCoordinate, x) ||
      !ReadWhole(ebNewY, QStringLiteral("Y"), -MaxImportCoordinate, MaxImportCoordinate, y))
    return;
  importData->TranslateToPoint(MakePoint3D(x, y, 0));
  importData->SetModified();
  // The moved shape may lie outside the area the view was scaled to, so it is fitted again before
  // the boxes are refreshed.
  Fit();
  ShowCurrentNode();
}

void TFormVeskImportFromCADDataEditor::ActionRotateExecute() {
  if (!nodeActionsEnabled()) return;
  std::int32_t angle = 0;
  if (!ReadWhole(ebAngle, QStringLiteral("Angle"), -360, 360, angle)) return;
  // Only the angle is passed, so the centre has to be the current node, which the check at the top
  // has made sure exists.
  importData->RotateAroundNode(angle);
  importData->SetModified();
  Fit();
  ShowCurrentNode();
}

void TFormVeskImportFromCADDataEditor::ActionSetAsLinkPointExecute() {
  if (!nodeActionsEnabled()) return;
  const VeskImportNodeClass* node = importData->currentNode;
  // A node turned or moved beyond the reader's limit has no whole-millimetre link.
  if (std::fabs(node->X()) > MaxImportCoordinate || std::fabs(node->Y()) > MaxImportCoordinate) return;
  // lround goes to the nearest whole number with halves away from zero, so 12.6 becomes 13 and
  // -12.5 becomes -13, where a plain cast would give 12 and -12.
  importData->setLinkPointX(std::int32_t(std::lround(node->X())));
  importData->setLinkPointY(std::int32_t(std::lround(node->Y())));
  ebLinkPointX->setText(QString::number(importData->linkPointX()));
  ebLinkPointY->setText(QString::number(importData->linkPointY()));
  pbMain->update();
}

// Serves both link point boxes and tells them apart by pointer. A refused entry is replaced by the
// stored value: with 40 stored, a number beyond the limit brings the message and then 40 again.
void TFormVeskImportFromCADDataEditor::LinkPointExit(QLineEdit* box) {
  if (!importData) return;
  const bool x = box == ebLinkPointX;
  std::int32_t value = 0;
  if (!ReadWhole(box, x ? QStringLiteral("X") : QStringLiteral("Y"), -MaxImportCoordinate, MaxImportCoordinate, value)) {
    box->setText(QString::number(x ? importData->linkPointX() : importData->linkPointY()));
    return;
  }
  if (x)
    importData->setLinkPointX(value);
  else
    importData->setLinkPointY(value);
  pbMain->update();
}
