/*
 * Moves, turns and classifies the lines of the plan's import buffer, working on the live buffer
 * while the dialog is open. InitialiseControls takes a snapshot of the buffer and of the settings'
 * wall definition, and done puts both back on a result other than Accepted. The geometry edits
 * hang on the buffer's current node: NodeClicked sets it, NothingClicked clears it, and Translate
 * and Rotate return at once without it. Buffer and settings are looked up afresh at each use and
 * may be null, so the handlers test them first.
 */
#include "VeskBracingImportDataEditor.h"

#include <algorithm>

#include <QEvent>
#include <QResizeEvent>
#include <QAction>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <cmath>

#include "VeskBracingCommonDataCollection.h"
#include "VeskBracingImportData.h"
#include "VeskBracingModel.h"
#include "VeskBracingSelectWallDefinitionEditor.h"
#include "VeskBracingSystemData.h"
#include "VeskWallDefinition.h"
#include "VeskEditControls.h"
#include "VeskMessageDialogs.h"
#include "VeskModel.h"
#include "VeskNumberEntry.h"
#include "VeskPaintBox.h"
#include "VeskPaintBoxView.h"
#include "VeskSystemData.h"

namespace {

QLineEdit* Box(QWidget* parent, const char* name, bool readOnly) {
  auto* e = new QLineEdit(parent);
  e->setObjectName(QLatin1String(name));
  e->setReadOnly(readOnly);
  return e;
}

// The two boxes arrive with another parent. Adding them to the group's layout makes them children
// of the group, which then owns and deletes them.
QGroupBox* PointGroup(QWidget* parent, const QString& caption, QLineEdit* x, QLineEdit* y) {
  auto* g = new QGroupBox(caption, parent);
  auto* l = new QGridLayout(g);
  l->addWidget(new QLabel(QStringLiteral("X"), g), 0, 0);
  l->addWidget(x, 0, 1);
  l->addWidget(new QLabel(QStringLiteral("(mm)"), g), 0, 2);
  l->addWidget(new QLabel(QStringLiteral("Y"), g), 1, 0);
  l->addWidget(y, 1, 1);
  l->addWidget(new QLabel(QStringLiteral("(mm)"), g), 1, 2);
  return g;
}

}  // namespace

// Builds and wires the controls without reading the buffer: the model may come later, through
// setBracingModel. InitialiseControls fills the controls in.
TFormVeskBracingImportDataEditor::TFormVeskBracingImportDataEditor(QWidget* parent) : TFormVeskBaseEditor(parent) {
  setObjectName(QStringLiteral("FormVeskBracingImportDataEditor"));
  setWindowTitle(QStringLiteral("Import Data Editor"));
  helpKeyword = QStringLiteral("Import Data Editor");
  setSizeGripEnabled(true);
  auto* h = new QHBoxLayout(PanelMain);
  auto* left = new QVBoxLayout;
  h->addLayout(left);
  ebCurrentX = Box(PanelMain, "ebCurrentX", true);
  ebCurrentY = Box(PanelMain, "ebCurrentY", true);
  left->addWidget(PointGroup(PanelMain, QStringLiteral(" Selected node "), ebCurrentX, ebCurrentY));
  ebNewX = Box(PanelMain, "ebNewX", false);
  ebNewY = Box(PanelMain, "ebNewY", false);
  left->addWidget(PointGroup(PanelMain, QStringLiteral(" Selected node new position "), ebNewX, ebNewY));
  btnTranslate = new QPushButton(QStringLiteral("Translate"), PanelMain);
  btnTranslate->setObjectName(QStringLiteral("btnTranslate"));
  left->addWidget(btnTranslate);
  auto* rotate = new QGroupBox(QStringLiteral(" Rotate around selected node "), PanelMain);
  auto* rl = new QGridLayout(rotate);
  ebAngle = Box(rotate, "ebAngle", false);
  rl->addWidget(new QLabel(QStringLiteral("Angle"), rotate), 0, 0);
  rl->addWidget(ebAngle, 0, 1);
  rl->addWidget(new QLabel(QStringLiteral("(deg)"), rotate), 0, 2);
  btnRotate = new QPushButton(QStringLiteral("Rotate"), rotate);
  btnRotate->setObjectName(QStringLiteral("btnRotate"));
  rl->addWidget(btnRotate, 1, 0, 1, 3);
  left->addWidget(rotate);
  auto* kind = new QGroupBox(QStringLiteral(" Type of item to create "), PanelMain);
  auto* kl = new QVBoxLayout(kind);
  rbConstructionSpan = new QRadioButton(QStringLiteral("Construction line"), kind);
  rbConstructionSpan->setObjectName(QStringLiteral("rbConstructionSpan"));
  rbDraftSpan = new QRadioButton(QStringLiteral("Draft span"), kind);
  rbDraftSpan->setObjectName(QStringLiteral("rbDraftSpan"));
  rbWall = new QRadioButton(QStringLiteral("Wall"), kind);
  rbWall->setObjectName(QStringLiteral("rbWall"));
  for (QRadioButton* b : {rbConstructionSpan, rbDraftSpan, rbWall}) kl->addWidget(b);
  left->addWidget(kind);
  lbWallDefinitions = new QLabel(QStringLiteral("Wall definitions"), PanelMain);
  left->addWidget(lbWallDefinitions);
  cbWallDefinitions = new QComboBox(PanelMain);
  cbWallDefinitions->setObjectName(QStringLiteral("cbWallDefinitions"));
  left->addWidget(cbWallDefinitions);
  left->addStretch(1);

  pbMain = new TVeskPaintBoxView(PanelMain);
  pbMain->setObjectName(QStringLiteral("pbMain"));
  pbMain->setMinimumSize(480, 400);
  // The view's resize events reach eventFilter this way, which is where the paint box gets its
  // bounds.
  pbMain->installEventFilter(this);
  pbMain->box().setDoubleBuffer(true);
  // The buffer is fetched at each paint, so an edit needs only pbMain->update() to show. With no
  // buffer the picture is just cleared.
  pbMain->box().OnPaint = [this](TVeskPaintBox* box) {
    box->Clear(true);
    if (VeskBracingImportDataClass* b = buffer()) {
      // The flag lives in the shared system data, so it is cleared before each drawing of the
      // buffer, whatever value it had.
      if (VeskSystemDataClass* s = veskSystemData()) s->systemData.UseMinimumScale = false;
      b->DrawTo(*box, veskSystemData(), nullptr);
    }
    box->UpdateScreen();
  };
  pbMain->box().OnClicked = [this](TVeskPaintBox* box, TMouseButton button, TShiftState shift, int list, int thing,
                                   int, int) {
    // Only the left button picks. The right one opens the context menu, whose actions work on the
    // selection as it stands, so it must not alter it.
    if (button != mbLeft) return;
    // A click comes as a list and an item in it; ClickedID turns the pair into the number that
    // GetNode and GetSpan take. Lists other than 29 and 2 are ignored.
    const int number = box->ClickedID(list, thing);
    if (list == 29) NodeClicked(number);
    if (list == 2) SpanClicked(number, (shift & ssShift) != 0);
  };
  pbMain->box().OnNothingClicked = [this](TVeskPaintBox*, TMouseButton button, TShiftState) {
    if (button == mbLeft) NothingClicked();
  };
  h->addWidget(pbMain, 1);
  ActionSelectAllSpans = new QAction(QStringLiteral("Select all spans"), pbMain);
  ActionSelectAllSpans->setObjectName(QStringLiteral("ActionSelectAllSpans"));
  pbMain->addAction(ActionSelectAllSpans);
  pbMain->setContextMenuPolicy(Qt::ActionsContextMenu);
  ActionSelectWallDefinition = new QAction(QStringLiteral("Select wall definition..."), pbMain);
  ActionSelectWallDefinition->setObjectName(QStringLiteral("ActionSelectWallDefinition"));
  pbMain->addAction(ActionSelectWallDefinition);
  connect(ActionSelectAllSpans, &QAction::triggered, this, [this] {
    if (VeskBracingImportDataClass* b = buffer()) b->SelectAllSpans(true);
    UpdateActions();
    pbMain->update();
  });
  connect(ActionSelectWallDefinition, &QAction::triggered, this, [this] { SelectWallDefinition(); });
  connect(btnTranslate, &QPushButton::clicked, this, [this] { Translate(); });
  connect(btnRotate, &QPushButton::clicked, this, [this] { Rotate(); });
  // Going from one kind to another fires toggled twice, false for the old button and true for the
  // new one. Testing on gives one KindChosen for each change.
  connect(rbConstructionSpan, &QRadioButton::toggled, this, [this](bool on) {
    if (on) KindChosen(det_ConstructionSpan);
  });
  connect(rbDraftSpan, &QRadioButton::toggled, this, [this](bool on) {
    if (on) KindChosen(det_DraftSpan);
  });
  connect(rbWall, &QRadioButton::toggled, this, [this](bool on) {
    if (on) KindChosen(det_Wall);
  });
  // activated comes from the user's choice alone, so filling the box and setting its row in
  // InitialiseControls leaves the settings untouched.
  connect(cbWallDefinitions, &QComboBox::activated, this, [this](int index) {
    VeskSystemDataClass* s = veskSystemData();
    const VeskBracingModelClass* m = model();
    const VeskBracingCommonDataCollectionClass* library = m ? m->bracingLibrary() : nullptr;
    if (!s || !library || index < 0 || index >= library->numberOfWallDefinitions()) return;
    // Rows count from 0 and definitions from 1: row 0 is definition 1. The pointer and the name
    // are stored together, as InitialiseControls finds the row again by name.
    VeskBracingWallDefinitionClass* d = library->GetWallDefinition(index + 1);
    s->bracingSystemData()->setWallDefinition(d);
    s->bracingSystemData()->setWallDefinitionName(d->name());
  });
  resize(980, 620);
}

TFormVeskBracingImportDataEditor::~TFormVeskBracingImportDataEditor() = default;

// A model given by setBracingModel wins over the job's own. The casts yield null for a job or
// model of another type, and callers must allow for that.
VeskBracingModelClass* TFormVeskBracingImportDataEditor::model() const {
  if (p_Model) return p_Model;
  auto* job = dynamic_cast<VeskModelClass*>(veskModel());
  return job ? dynamic_cast<VeskBracingModelClass*>(job->bracingModel()) : nullptr;
}

VeskBracingImportDataClass* TFormVeskBracingImportDataEditor::buffer() const {
  const VeskBracingModelClass* m = model();
  return m ? m->importData() : nullptr;
}

void TFormVeskBracingImportDataEditor::InitialiseControls() {
  TFormVeskBaseEditor::InitialiseControls();
  VeskBracingImportDataClass* b = buffer();
  VeskSystemDataClass* s = veskSystemData();
  if (s) pbMain->box().setColor(s->systemData.BackgroundColour);
  // Cleared first, so that opening without a buffer cannot leave done with the snapshot of an
  // earlier opening.
  p_Snapshot = false;
  if (b) {
    p_Taken = VeskMemoryStream();
    b->SaveIt(p_Taken);
    // The spans' definitions are kept as pointers beside the stream, span i at index i - 1, and
    // done sets them by hand after reading the stream. The definitions must therefore outlive the
    // dialog.
    p_TakenDefinitions.clear();
    for (int i = 1; i <= b->numberOfSpans(); ++i) p_TakenDefinitions.push_back(b->GetSpan(i)->wallDefinition());
    p_Snapshot = true;
  }
  if (s && s->bracingSystemData()) {
    p_TakenDefinition = s->bracingSystemData()->wallDefinition();
    p_TakenDefinitionName = s->bracingSystemData()->wallDefinitionName();
  }
  const DraftElementTypeSet kind = b ? b->elementType() : det_Wall;
  SetRadioButtonSilently(rbConstructionSpan, kind == det_ConstructionSpan);
  SetRadioButtonSilently(rbDraftSpan, kind == det_DraftSpan);
  SetRadioButtonSilently(rbWall, kind == det_Wall);
  // Set here as well as in KindChosen, so that the opening state does not depend on a button's
  // signal.
  cbWallDefinitions->setVisible(kind == det_Wall);
  lbWallDefinitions->setVisible(kind == det_Wall);
  cbWallDefinitions->clear();
  const VeskBracingModelClass* m = model();
  const VeskBracingCommonDataCollectionClass* library = m ? m->bracingLibrary() : nullptr;
  int chosen = -1;
  if (library)
    for (int i = 1; i <= library->numberOfWallDefinitions(); ++i) {
      const QString name = library->GetWallDefinition(i)->name();
      cbWallDefinitions->addItem(name);
      // The first definition of the settings' name wins when names repeat. A match at definition 3
      // gives row 2.
      if (s && chosen < 0 && name == s->bracingSystemData()->wallDefinitionName()) chosen = i - 1;
    }
  // With no match the first row is shown, but the settings keep their definition until the user
  // picks a row. An empty library leaves the row at -1, nothing chosen.
  if (chosen < 0 && cbWallDefinitions->count() > 0) chosen = 0;
  cbWallDefinitions->setCurrentIndex(chosen);
  ebNewX->setText(QStringLiteral("0"));
  ebNewY->setText(QStringLiteral("0"));
  ebAngle->setText(QStringLiteral("0"));
  Refit();
  ShowPoint();
  UpdateActions();
}

// Must run after each change of the span selection, since the action's state is computed only
// here.
void TFormVeskBracingImportDataEditor::UpdateActions() {
  const VeskBracingImportDataClass* b = buffer();
  ActionSelectWallDefinition->setEnabled(b && b->numberOfSelectedSpans() > 0);
}

void TFormVeskBracingImportDataEditor::SelectWallDefinition() {
  VeskBracingImportDataClass* b = buffer();
  if (!b || b->numberOfSelectedSpans() == 0) return;
  TFormVeskBracingSelectWallDefinitionEditor dialog(this);
  dialog.setBracingModel(model());
  // The chooser starts on a definition only when one span is selected; several may have different
  // ones, so it then starts with none.
  const VeskBracingImportSpanClass* one = b->numberOfSelectedSpans() == 1 ? b->FindFirstSelectedSpan() : nullptr;
  dialog.setWallDefinition(one ? one->wallDefinition() : nullptr);
  dialog.InitialiseData(nullptr, veskModel(), veskSystemData());
  if (dialog.exec() != QDialog::Accepted) return;
  b->SetWallDefinitions(dialog.wallDefinition());
  pbMain->update();
}

bool TFormVeskBracingImportDataEditor::eventFilter(QObject* watched, QEvent* event) {
  // The base class sees the event first and its answer is returned unchanged, so the resize is not
  // swallowed here.
  const bool result = TFormVeskBaseEditor::eventFilter(watched, event);
  if (watched == pbMain && event->type() == QEvent::Resize) {
    // Filters run before the view takes its new size: the box gets it here.
    const QSize size = static_cast<QResizeEvent*>(event)->size();
    // The bounds must be set before Refit hands the box to the buffer. A side of 0 pixels becomes
    // 1, so the box is never empty.
    pbMain->box().SetBounds(0, 0, std::max(1, size.width()), std::max(1, size.height()));
    Refit();
  }
  return result;
}

// Needed when the geometry or the view's size changes. A change of selection only calls update,
// which leaves the fit as it is.
void TFormVeskBracingImportDataEditor::Refit() {
  if (VeskBracingImportDataClass* b = buffer()) b->SetPaintBox(pbMain->box());
  pbMain->update();
}

void TFormVeskBracingImportDataEditor::ShowPoint() {
  const VeskBracingImportDataClass* b = buffer();
  const VeskBracingImportNodeClass* n = b ? b->currentNode() : nullptr;
  // Shown to the whole millimetre, so 1234.6 reads 1235, while the node keeps its exact value.
  // Without a current node both boxes show 0 and are greyed with the two buttons.
  ebCurrentX->setText(QString::number(n ? n->exact().X : 0.0, 'f', 0));
  ebCurrentY->setText(QString::number(n ? n->exact().Y : 0.0, 'f', 0));
  for (QWidget* w : {static_cast<QWidget*>(ebCurrentX), static_cast<QWidget*>(ebCurrentY),
                     static_cast<QWidget*>(btnTranslate), static_cast<QWidget*>(btnRotate)})
    w->setEnabled(n != nullptr);
}

void TFormVeskBracingImportDataEditor::NodeClicked(int number) {
  VeskBracingImportDataClass* b = buffer();
  VeskBracingImportNodeClass* n = b ? b->GetNode(number) : nullptr;
  // Tested before anything is unselected, so a number with no node leaves the selection alone.
  if (!n) return;
  b->SelectAllNodes(false);
  n->setSelected(true);
  b->setCurrentNode(n);
  ShowPoint();
  pbMain->update();
}

void TFormVeskBracingImportDataEditor::SpanClicked(int number, bool shift) {
  VeskBracingImportDataClass* b = buffer();
  VeskBracingImportSpanClass* span = b ? b->GetSpan(number) : nullptr;
  if (!span) return;
  // Shift adds and does not toggle: with span 2 selected, Shift and span 5 gives both, and Shift
  // on span 5 again changes nothing. Without Shift only the clicked span remains.
  if (!shift) b->SelectAllSpans(false);
  span->setSelected(true);
  UpdateActions();
  pbMain->update();
}

void TFormVeskBracingImportDataEditor::NothingClicked() {
  if (VeskBracingImportDataClass* b = buffer()) {
    b->SelectAllSpans(false);
    b->SelectAllNodes(false);
    // With no current node, ShowPoint below disables Translate and Rotate. It must therefore run
    // after this line.
    b->setCurrentNode(nullptr);
  }
  ShowPoint();
  UpdateActions();
  pbMain->update();
}

void TFormVeskBracingImportDataEditor::Translate() {
  VeskBracingImportDataClass* b = buffer();
  if (!b || !b->currentNode()) return;
  // Whole millimetres within a kilometre a million times over, as the
  // calculator boxes hold.
  double x = 0, y = 0;
  const TVeskNumberRule ruleX = TVeskNumberRule::Between(QStringLiteral("X"), -1e9, 1e9, true);
  const TVeskNumberRule ruleY = TVeskNumberRule::Between(QStringLiteral("Y"), -1e9, 1e9, true);
  // The result for X is kept to choose the message. If X fails, Y is not read at all, so two bad
  // entries give X's message only, and nothing has moved yet.
  const bool readX = ruleX.Read(ebNewX->text(), x);
  if (!readX || !ruleY.Read(ebNewY->text(), y)) {
    const TVeskEntryTeller teller{this, veskSystemData(), helpKeyword, ignoreValidate};
    teller.Tell(readX ? ruleY.message : ruleX.message);
    return;
  }
  // The entry is a position, not an offset: a node at (1000, 500) with 0 and 0 typed shifts the
  // whole buffer by (-1000, -500).
  b->TranslateToPoint(TPoint3Dd{x, y, 0});
  Refit();
  ShowPoint();
}

void TFormVeskBracingImportDataEditor::Rotate() {
  VeskBracingImportDataClass* b = buffer();
  if (!b || !b->currentNode()) return;
  const TVeskNumberRule rule = TVeskNumberRule::Between(QStringLiteral("Angle"), -360, 360, true);
  double angle = 0;
  if (!rule.Read(ebAngle->text(), angle)) {
    const TVeskEntryTeller teller{this, veskSystemData(), helpKeyword, ignoreValidate};
    teller.Tell(rule.message);
    return;
  }
  // The rule asks for whole degrees, so the cast drops nothing. The entry stays in its box, and
  // pressing Rotate twice with 90 turns the buffer by 180 in all.
  b->RotateAroundNode(int(angle));
  Refit();
  ShowPoint();
}

void TFormVeskBracingImportDataEditor::KindChosen(int kind) {
  if (VeskBracingImportDataClass* b = buffer()) b->setElementType(DraftElementTypeSet(kind));
  cbWallDefinitions->setVisible(kind == det_Wall);
  lbWallDefinitions->setVisible(kind == det_Wall);
}

// A refusal ends here and keeps the dialog open for another try; a note is only shown, and
// acceptance goes on through the base class.
void TFormVeskBracingImportDataEditor::ActionOKExecute() {
  if (const VeskBracingImportDataClass* b = buffer()) {
    const VeskImportPlacement placement = b->PlanPlacement();
    const VeskDimmerSettings dimmer = DimmerSettingsOf(veskSystemData());
    if (!placement.refusal.isEmpty()) {
      ShowMessageDialog(this, &dimmer, placement.refusal, helpKeyword);
      return;
    }
    if (!placement.note.isEmpty()) ShowMessageDialog(this, &dimmer, placement.note, helpKeyword);
  }
  TFormVeskBaseEditor::ActionOKExecute();
}

// QDialog sends accepting, rejecting and closing the window through done, so the restoring below
// covers each way out.
void TFormVeskBracingImportDataEditor::done(int result) {
  TFormVeskBaseEditor::done(result);
  if (result == QDialog::Accepted) return;
  // Cancel: the buffer and the settings' wall definition as they were.
  if (VeskBracingImportDataClass* b = buffer(); b && p_Snapshot) {
    // Cleared before the stream is read, so that no node of the old content stays current while
    // the buffer is refilled, and again afterwards so that it ends with none.
    b->setCurrentNode(nullptr);
    b->RestoreItAsTaken(p_Taken);
    b->setCurrentNode(nullptr);
    // Bounded by both counts, so a difference between the spans and the kept pointers cannot run
    // past either.
    for (int i = 1; i <= b->numberOfSpans() && i <= int(p_TakenDefinitions.size()); ++i)
      b->GetSpan(i)->setWallDefinition(p_TakenDefinitions[size_t(i - 1)]);
  }
  // Apart from p_Snapshot, because a choice in the definitions box changes the settings whether or
  // not there is a buffer.
  if (VeskSystemDataClass* s = veskSystemData(); s && s->bracingSystemData()) {
    s->bracingSystemData()->setWallDefinition(p_TakenDefinition);
    s->bracingSystemData()->setWallDefinitionName(p_TakenDefinitionName);
  }
}
