/*
 * Shows the current member's spans, spacing, pitch and kind on one of three pages and hands the
 * user's changes to p_Rules, which applies them to the member. RefreshControls fills the boxes
 * with events muted; typing in a span box only checks the text, and the change itself is made when
 * the box loses focus, through eventFilter. After a change the handlers raise onRefreshMember or
 * onCalculate for the owner to act on. The frame page links and reloads frame models, and the
 * dialogs run behind a dimmer. InitialiseDataOnly must come first, as it creates p_Rules.
 */
#include "VeskCompMemberSpanGeometryEditor.h"

#include <QAction>
#include <QApplication>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QMenu>
#include <QVBoxLayout>

#include "VeskColor.h"
#include "VeskCompDialogLaunchers.h"
#include "VeskCompFrameModel.h"
#include "VeskCompInputEditor.h"
#include "VeskCompMaterialData.h"
#include "VeskCompMember.h"
#include "VeskCompMemberGridEditor.h"
#include "VeskCompMemberRestraintEditorForm.h"
#include "VeskCompModel.h"
#include "VeskEditControls.h"
#include "VeskInputCheck.h"
#include "VeskInputEditorCore.h"
#include "VeskMessageDialogs.h"
#include "VeskNumberEntry.h"
#include "VeskRounding.h"
#include "VeskSystemData.h"

namespace {
// The hourglass while a change runs.
struct SpanGeometryWaitCursor {
  // Qt stacks override cursors, so each one set needs its own restore. The destructor sees to that
  // on every way out of the block.
  SpanGeometryWaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~SpanGeometryWaitCursor() { QApplication::restoreOverrideCursor(); }
};

// The button takes its text, its enabled state and its click from the action, so UpdateActions has
// only the actions to switch.
QToolButton* SpanGeometryButton(QAction* action, QWidget* parent) {
  auto* b = new QToolButton(parent);
  b->setDefaultAction(action);
  b->setToolButtonStyle(Qt::ToolButtonTextOnly);
  return b;
}
}  // namespace

TFrameVeskCompMemberSpanGeometryEditor::TFrameVeskCompMemberSpanGeometryEditor(QWidget* parent)
    : TFrameVeskBaseEmptyEditor(parent) {
  setObjectName(QStringLiteral("FrameVeskCompMemberSpanGeometryEditor"));
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  PageControl = new QStackedWidget(this);
  outer->addWidget(PageControl);

  ActionSetRestraints = new QAction(QStringLiteral("Set r&estraints"), this);
  ActionSetMemberGrid = new QAction(QStringLiteral("Set grid"), this);
  ActionViewFrameModel = new QAction(QStringLiteral("View"), this);
  ActionRefreshFrameModel = new QAction(QStringLiteral("Refresh"), this);
  MenuItemEditFrameModels = new QAction(QStringLiteral("Frame models..."), this);

  // Page "Comp".
  tsComp = new QWidget(PageControl);
  tsComp->setObjectName(QStringLiteral("tsComp"));
  // Three rows, the caption beside the span boxes: the detailed screen
  // keeps its pages and diagrams their height.
  auto* grid = new QGridLayout(tsComp);
  grid->setContentsMargins(4, 2, 4, 2);
  grid->setVerticalSpacing(2);
  lbCaption = new QLabel(QStringLiteral("Beam Span(s) (Height)"), tsComp);
  grid->addWidget(lbCaption, 0, 0, 2, 1, Qt::AlignTop);
  const QString spanHint = QStringLiteral("Beam span segments | Enter up to 9 span segments");
  auto spanBox = [&](const char* name, int row) {
    auto* label = new QLabel(QString::fromLatin1(name), tsComp);
    auto* box = new QLineEdit(tsComp);
    box->setObjectName(QString::fromLatin1(name));
    box->setToolTip(spanHint);
    box->setMaxLength(VeskCompSpanGeometryRules::MaximumSpanTextLength);
    label->setBuddy(box);
    grid->addWidget(label, row, 1);
    grid->addWidget(box, row, 2);
    // The filter lets the frame see the focus leave the box, which is when the text is applied.
    box->installEventFilter(this);
    // textEdited reports typing but not setText, so filling the box from the member does not start
    // a check.
    connect(box, &QLineEdit::textEdited, this, [this, box] { SpanTextEdited(box); });
    return box;
  };
  ebXAxis = spanBox("X-Axis", 0);
  ebYAxis = spanBox("Y-Axis", 1);
  grid->setColumnStretch(2, 1);

  auto* spcLabel = new QLabel(QStringLiteral("SPC"), tsComp);
  sebSpacing = new QSpinBox(tsComp);
  sebSpacing->setObjectName(QStringLiteral("SPC"));
  sebSpacing->setToolTip(QStringLiteral("Spacing of the member"));
  sebSpacing->setRange(0, 99999);
  sebSpacing->setSingleStep(50);
  // Without this, typing 1200 would report 1, 12, 120 and 1200, and each would reach StepSpacing.
  // Now the value is reported once the entry is finished or an arrow is used.
  sebSpacing->setKeyboardTracking(false);
  sebSpacing->installEventFilter(this);
  spcLabel->setBuddy(sebSpacing);
  connect(sebSpacing, &QSpinBox::valueChanged, this, [this](int v) {
    if (MuteChangeEvents || !p_Rules) return;
    p_Rules->StepSpacing(v);
    Raise(onCalculate);
  });
  auto* pitchLabel = new QLabel(QStringLiteral("Pitch"), tsComp);
  ebPitch = new QLineEdit(QStringLiteral("0.0"), tsComp);
  ebPitch->setObjectName(QStringLiteral("Pitch"));
  ebPitch->installEventFilter(this);
  pitchLabel->setBuddy(ebPitch);
  chbApplySameSpan = new QCheckBox(QStringLiteral("Apply same span"), tsComp);
  rbBeam = new QRadioButton(QStringLiteral("Beam"), tsComp);
  rbColumn = new QRadioButton(QStringLiteral("Column"), tsComp);
  btnSetGrid = SpanGeometryButton(ActionSetMemberGrid, tsComp);
  btnSetRestraints = SpanGeometryButton(ActionSetRestraints, tsComp);
  auto* row = new QHBoxLayout();
  for (QWidget* w : std::initializer_list<QWidget*>{spcLabel, sebSpacing, pitchLabel, ebPitch, chbApplySameSpan,
                                                    rbBeam, rbColumn, btnSetGrid, btnSetRestraints})
    row->addWidget(w);
  row->addStretch(1);
  grid->addLayout(row, 2, 0, 1, 3);
  connect(chbApplySameSpan, &QCheckBox::clicked, this, [this] { ApplySameSpanClick(); });
  // Both buttons call the same handler, which reads rbColumn. clicked comes from the button
  // pressed and not from the one that goes off, so one choice makes one change.
  connect(rbBeam, &QRadioButton::clicked, this, [this] { BeamColumnClick(); });
  connect(rbColumn, &QRadioButton::clicked, this, [this] { BeamColumnClick(); });
  PageControl->addWidget(tsComp);

  // Page "Frame".
  tsFrame = new QWidget(PageControl);
  tsFrame->setObjectName(QStringLiteral("tsFrame"));
  auto* frameRow = new QHBoxLayout(tsFrame);
  auto* fmLabel = new QLabel(QStringLiteral("Frame models"), tsFrame);
  cbFrameModels = new QComboBox(tsFrame);
  cbFrameModels->setObjectName(QStringLiteral("Frame models"));
  cbFrameModels->setMaxVisibleItems(12);
  cbFrameModels->setMinimumWidth(220);
  cbFrameModels->setContextMenuPolicy(Qt::ActionsContextMenu);
  cbFrameModels->addAction(MenuItemEditFrameModels);
  fmLabel->setBuddy(cbFrameModels);
  btnView = SpanGeometryButton(ActionViewFrameModel, tsFrame);
  btnRefresh = SpanGeometryButton(ActionRefreshFrameModel, tsFrame);
  for (QWidget* w : std::initializer_list<QWidget*>{fmLabel, cbFrameModels, btnView, btnRefresh})
    frameRow->addWidget(w);
  frameRow->addStretch(1);
  // activated comes from a choice by the user and not from setCurrentIndex, and also when the item
  // already shown is picked again.
  connect(cbFrameModels, &QComboBox::activated, this, [this](int i) { FrameModelChange(i); });
  PageControl->addWidget(tsFrame);

  // Page "Ancillary".
  tsAncillary = new QWidget(PageControl);
  tsAncillary->setObjectName(QStringLiteral("tsAncillary"));
  auto* ancRow = new QHBoxLayout(tsAncillary);
  auto* csLabel = new QLabel(QStringLiteral("Cross section size"), tsAncillary);
  ebCrossSectionSize = new QLineEdit(tsAncillary);
  ebCrossSectionSize->setObjectName(QStringLiteral("Cross section size"));
  ebCrossSectionSize->setMaxLength(255);
  ebCrossSectionSize->installEventFilter(this);
  csLabel->setBuddy(ebCrossSectionSize);
  ancRow->addWidget(csLabel);
  ancRow->addWidget(ebCrossSectionSize, 1);
  PageControl->addWidget(tsAncillary);

  connect(ActionSetRestraints, &QAction::triggered, this, [this] { SetRestraints(); });
  connect(ActionSetMemberGrid, &QAction::triggered, this, [this] { SetMemberGrid(); });
  connect(ActionViewFrameModel, &QAction::triggered, this, [this] { ViewFrameModel(); });
  connect(ActionRefreshFrameModel, &QAction::triggered, this, [this] { RefreshFrameModel(); });
  connect(MenuItemEditFrameModels, &QAction::triggered, this, [this] { EditFrameModels(); });
  // There is no p_Rules yet, so this starts all five actions disabled.
  UpdateActions();
}

TFrameVeskCompMemberSpanGeometryEditor::~TFrameVeskCompMemberSpanGeometryEditor() = default;

void TFrameVeskCompMemberSpanGeometryEditor::InitialiseDataOnly(VeskObjectClass* job, IVeskJobModel* model,
                                                                VeskSystemDataClass* settings) {
  TFrameVeskBaseEmptyEditor::InitialiseDataOnly(job, model, settings);
  // Replaces the rules of an earlier job or model. Until this has run, the handlers find p_Rules
  // null and do nothing.
  p_Rules = std::make_unique<VeskCompSpanGeometryRules>(model, settings, VeskModuleUndoController());
}

void TFrameVeskCompMemberSpanGeometryEditor::Raise(const std::function<void()>& event) const {
  // Holding events back while the controls are filled keeps a refresh from starting another
  // refresh or a calculation. onChangeFrameModels is called directly and is not held back here.
  if (event && !MuteChangeEvents && !RefreshingData) event();
}

void TFrameVeskCompMemberSpanGeometryEditor::RefreshControls() {
  TFrameVeskBaseEmptyEditor::RefreshControls();
  // Stays set until the boxes are filled; both ways out of this method must clear it, or the frame
  // would stop reacting to the user.
  MuteChangeEvents = true;
  VeskCompMemberClass* m = p_Rules ? p_Rules->member() : nullptr;
  if (!m) {
    EnableEditorControls(this, false);
    UpdateActions();
    MuteChangeEvents = false;
    return;
  }
  // Has to come before the single controls are switched below, since enabling everything
  // afterwards would open boxes that must stay closed.
  EnableEditorControls(this, true);
  const bool frame = VeskCompSpanGeometryRules::IsFrameMember(m);
  // The frame test comes first, so a frame member gets the frame page whatever its type; of the
  // rest, the ancillary type has its own page and the others share tsComp.
  PageControl->setCurrentWidget(frame ? tsFrame : m->memberType() == mt_CompAnc ? tsAncillary : tsComp);
  if (frame) FillFrameModels();
  // A draft member has its spans, pitch and kind closed, while the spacing is not in the list and
  // stays open.
  const bool drawn = !VeskCompSpanGeometryRules::IsDraftMember(m);
  for (QWidget* w : std::initializer_list<QWidget*>{ebXAxis, chbApplySameSpan, ebPitch, rbBeam, rbColumn, lbCaption})
    EnableEditControl(w, drawn);
  EnableEditControl(ebYAxis, drawn && !m->applySameSpan());
  // The error colours and the kept message go together with the refused text, which the member's
  // own text replaces just below.
  ShowEditErrorState(ebXAxis, false, veskSystemData());
  ShowEditErrorState(ebYAxis, false, veskSystemData());
  p_Refused.clear();
  ebXAxis->setText(m->BM_lengthXAxis());
  ebYAxis->setText(m->BM_lengthYAxis());
  SetSpinEditSilently(sebSpacing, m->spacing());
  ShowPitch(m->pitch());
  SetCheckBoxSilently(chbApplySameSpan, m->applySameSpan() ? Qt::Checked : Qt::Unchecked);
  SetRadioButtonSilently(m->isColumn() ? rbColumn : rbBeam, true);
  ebCrossSectionSize->setText(m->memberType() == mt_CompAnc && m->materialData() ? m->materialData()->crossSectionSize()
                                                                                  : QString());
  UpdateActions();
  MuteChangeEvents = false;
}

// With the decimals of the settings' angle rounding.
void TFrameVeskCompMemberSpanGeometryEditor::ShowPitch(double pitch) {
  const VeskSystemDataClass* s = veskSystemData();
  // Without settings one decimal is shown, and the setting is held between 0 and 6. A pitch of
  // 12.34 shows as 12.3 with one decimal, and a setting of 9 gives six.
  const int decimals = s && s->angleRound() ? std::clamp(int(s->angleRound()->signficantDigits1()), 0, 6) : 1;
  const bool blocked = ebPitch->blockSignals(true);
  ebPitch->setText(QString::number(pitch, 'f', decimals));
  ebPitch->setModified(false);
  ebPitch->blockSignals(blocked);
}

void TFrameVeskCompMemberSpanGeometryEditor::UpdateActions() {
  VeskCompMemberClass* m = p_Rules ? p_Rules->member() : nullptr;
  ActionSetMemberGrid->setEnabled(m != nullptr);
  // The member is tested first because the later conditions use it. Besides the dialog being
  // available, it needs a current span and must be valid to draw.
  ActionSetRestraints->setEnabled(m &&
                                  CanRunCompDialog(VeskCompDialogSet::MemberRestraints, inputEditor, restraintsOver) &&
                                  m->currentMemberSpan() && m->validToDraw());
  // Viewing and refreshing need a linked frame model, but the models can be edited for a member
  // that has none yet.
  const bool hasModel = p_Rules && p_Rules->memberFrameModel();
  ActionViewFrameModel->setEnabled(hasModel);
  ActionRefreshFrameModel->setEnabled(hasModel);
  MenuItemEditFrameModels->setEnabled(
      m && CanRunCompDialog(VeskCompDialogSet::FrameModelEditor, inputEditor, frameModelsOver));
}

void TFrameVeskCompMemberSpanGeometryEditor::Tell(const QString& message) {
  TVeskEntryTeller{this, veskSystemData(), QString(), ignoreValidate}.Tell(message);
}

// Applies the boxes' values on loss of focus and then passes the event on, so the widgets still do
// their own focus handling. Focus changes during a refresh are ignored, or half-filled boxes could
// be written to the member.
bool TFrameVeskCompMemberSpanGeometryEditor::eventFilter(QObject* watched, QEvent* event) {
  const bool in = event->type() == QEvent::FocusIn, out = event->type() == QEvent::FocusOut;
  if ((in || out) && p_Rules && !MuteChangeEvents) {
    if (watched == ebXAxis || watched == ebYAxis) {
      if (const VeskSystemDataClass* s = veskSystemData(); s && s->systemData.ShowFocusColor) {
        TFocusLook look;
        look.ShowFocusColor = true;
        look.ShowFocusLabel = true;
        // Both span boxes share the one caption, so it is highlighted for either.
        HighlightControlLabel(static_cast<QWidget*>(watched), lbCaption, in, look);
      }
      if (out) SpanBoxExit(static_cast<QLineEdit*>(watched));
    } else if (watched == sebSpacing) {
      if (in) p_Rules->EnterSpacing();
      else {
        // The filter runs before the spin box handles the event, so value() would still give the
        // old number. If 1200 is replaced by 1500, this line sets 1500, which goes through
        // StepSpacing, and LeaveSpacing then gets 1500 too.
        sebSpacing->interpretText();
        SpanGeometryWaitCursor busy;
        if (p_Rules->LeaveSpacing(sebSpacing->value())) Raise(onCalculate);
      }
    } else if (watched == ebPitch && out) {
      PitchExit();
    } else if (watched == ebCrossSectionSize && out) {
      p_Rules->SetCrossSectionSize(ebCrossSectionSize->text());
    }
  }
  return TFrameVeskBaseEmptyEditor::eventFilter(watched, event);
}

// Only colours the box and notes the result; the member is not changed until the box is left, so a
// half-typed span does no harm.
void TFrameVeskCompMemberSpanGeometryEditor::SpanTextEdited(QLineEdit* box) {
  if (!p_Rules || MuteChangeEvents) return;
  const bool valid = p_Rules->ValidEntry(box == ebXAxis, box->text());
  ShowEditErrorState(box, !valid, veskSystemData());
  p_ValidEntry = valid;
}

void TFrameVeskCompMemberSpanGeometryEditor::SpanBoxExit(QLineEdit* box) {
  QString message;
  // The inner block ends the hourglass before Tell can show a message.
  VeskCompSpanGeometryRules::Exit exit;
  {
    SpanGeometryWaitCursor busy;
    exit = p_Rules->LeaveSpanBox(box == ebXAxis, box->text(), &message);
  }
  // A refused text stays in the box in the error colours; the member keeps
  // its own.
  if (exit == VeskCompSpanGeometryRules::Exit::Refused) {
    // Kept until a span text is applied or the controls are refreshed.
    p_Refused = message;
    p_ValidEntry = false;
    Tell(message);
    return;
  }
  // An exit that is neither refused nor applied raises no event, so passing through a box does not
  // refresh the member.
  if (exit != VeskCompSpanGeometryRules::Exit::Applied) return;
  p_Refused.clear();
  ShowEditErrorState(box, false, veskSystemData());
  p_ValidEntry = true;
  Raise(onRefreshMember);
}

void TFrameVeskCompMemberSpanGeometryEditor::PitchExit() {
  QString message;
  VeskCompSpanGeometryRules::Exit exit;
  {
    SpanGeometryWaitCursor busy;
    exit = p_Rules->LeavePitch(ebPitch->text(), &message);
  }
  // Unlike a refused span text, a refused pitch does not stay in the box: the member's own pitch
  // is shown again.
  if (exit == VeskCompSpanGeometryRules::Exit::Refused) {
    Tell(message);
    if (VeskCompMemberClass* m = p_Rules->member()) ShowPitch(m->pitch());
  } else if (exit == VeskCompSpanGeometryRules::Exit::Applied) {
    Raise(onCalculate);
  }
}

void TFrameVeskCompMemberSpanGeometryEditor::ApplySameSpanClick() {
  if (!p_Rules || MuteChangeEvents || !p_Rules->member()) return;
  {
    SpanGeometryWaitCursor busy;
    // Goes to the rules with the text of the box and is shown again afterwards, so a text the
    // rules put in its place reaches the box.
    QString yText = ebYAxis->text();
    p_Rules->SetApplySameSpan(chbApplySameSpan->isChecked(), yText);
    ebYAxis->setText(yText);
    EnableEditControl(ebYAxis, !chbApplySameSpan->isChecked());
  }
  // Comes before onCalculate, so whatever the owner does for the same span is done when the
  // calculation is asked for.
  Raise(onApplySameSpan);
  Raise(onCalculate);
}

void TFrameVeskCompMemberSpanGeometryEditor::BeamColumnClick() {
  if (!p_Rules || MuteChangeEvents || !p_Rules->member()) return;
  {
    SpanGeometryWaitCursor busy;
    p_Rules->SetIsColumn(rbColumn->isChecked());
  }
  Raise(onCalculate);
}

void TFrameVeskCompMemberSpanGeometryEditor::SetFocusTo() { SetFocusTo(InputErrorCodes); }

// The rules choose the box for the given error codes; with None the focus stays where it is.
void TFrameVeskCompMemberSpanGeometryEditor::SetFocusTo(const VeskInputCheckSet& codes) {
  if (!p_Rules) return;
  switch (p_Rules->FocusFor(codes)) {
    case VeskCompSpanGeometryRules::Focus::XAxis:
      FocusIfPossible(ebXAxis);
      break;
    case VeskCompSpanGeometryRules::Focus::YAxis:
      FocusIfPossible(ebYAxis);
      break;
    case VeskCompSpanGeometryRules::Focus::Spacing:
      FocusIfPossible(sebSpacing);
      break;
    case VeskCompSpanGeometryRules::Focus::None:
      break;
  }
}

// ---- dialogs ----

void TFrameVeskCompMemberSpanGeometryEditor::SetMemberGrid() {
  if (!p_Rules || !p_Rules->member()) return;
  ShowDimmer();
  bool ok = false;
  {
    // The block destroys the editor before the dimmer is released and the owner is told.
    TFormVeskCompMemberGridEditor editor(this);
    editor.InitialiseData(veskJob(), veskModel(), veskSystemData());
    ok = editor.exec() == QDialog::Accepted;
  }
  ReleaseDimmer();
  // Cancel also refreshes the member, so that the boxes show what it holds after the editor has
  // closed. The calculation is asked for either way.
  if (!ok) Raise(onRefreshMember);
  Raise(onCalculate);
}

void TFrameVeskCompMemberSpanGeometryEditor::SetRestraints() {
  VeskCompMemberClass* m = p_Rules ? p_Rules->member() : nullptr;
  // Tested again here, so the dialog does not depend on the action's enabled state being up to
  // date.
  if (!m || !CanRunCompDialog(VeskCompDialogSet::MemberRestraints, inputEditor, restraintsOver)) return;
  ShowDimmer();
  const bool ok = RunCompDialog(VeskCompDialogSet::MemberRestraints, inputEditor, restraintsOver, m);
  ReleaseDimmer();
  // OK goes on to confirm the restraints on the member, and anything else refreshes it;
  // onCalculate follows in both cases.
  if (ok)
    ConfirmCompMemberRestraints(*m, p_Rules->compModel(), veskSystemData());
  else
    Raise(onRefreshMember);
  Raise(onCalculate);
}

// ---- frame models ----

void TFrameVeskCompMemberSpanGeometryEditor::FillFrameModels() {
  // The earlier state is put back at the end instead of false, because RefreshControls calls this
  // while muted and would otherwise go on filling its boxes with events on.
  const bool mute = MuteChangeEvents;
  MuteChangeEvents = true;
  cbFrameModels->clear();
  VeskCompModelClass* model = p_Rules ? p_Rules->compModel() : nullptr;
  // Frame models count from 1, and without a model the loop does not start.
  for (int i = 1; model && i <= model->numberOfFrameModels(); ++i) {
    VeskCompFrameModelClass* fm = model->GetFrameModel(i);
    cbFrameModels->addItem(fm->name(), QVariant::fromValue<void*>(fm));
  }
  // After sorting, a row no longer matches the model's number: the second model may stand in row
  // 0. The pointer stored with each item is what identifies it.
  cbFrameModels->model()->sort(0);
  const VeskCompFrameModelClass* current = p_Rules ? p_Rules->memberFrameModel() : nullptr;
  cbFrameModels->setCurrentIndex(current ? cbFrameModels->findData(QVariant::fromValue<void*>(
                                               const_cast<VeskCompFrameModelClass*>(current)))
                                         : -1);
  MuteChangeEvents = mute;
}

void TFrameVeskCompMemberSpanGeometryEditor::FrameModelChange(int index) {
  if (!p_Rules || MuteChangeEvents) return;
  auto* chosen = static_cast<VeskCompFrameModelClass*>(cbFrameModels->itemData(index).value<void*>());
  VeskCompMemberClass* m = p_Rules->member();
  // A member of this type takes its link through its source member. If the source is not a member
  // of this class, the cast gives null and the choice is dropped below.
  if (m && m->memberType() == mt_CompFrameAltGeo) m = dynamic_cast<VeskCompMemberClass*>(m->sourceMember());
  // The list already shows the new choice at this point, so refilling it selects the linked model
  // again.
  if (!chosen || !m || !chosen->HasSourceFile()) {
    FillFrameModels();
    return;
  }
  if (onChangeFrameModels) onChangeFrameModels();
  // The old model and its name are read before the link changes, as the descriptions are updated
  // from the old name.
  VeskCompFrameModelClass* old = p_Rules->memberFrameModel();
  const QString oldName = old ? old->name() : QString();
  m->LinkFrameModel(chosen);
  if (old) p_Rules->compModel()->RefreshMFMemberDescription(oldName, chosen);
  RefreshFrameModel();
}

void TFrameVeskCompMemberSpanGeometryEditor::RefreshFrameModel() {
  VeskCompFrameModelClass* fm = p_Rules ? p_Rules->memberFrameModel() : nullptr;
  if (!fm) return;
  if (onChangeFrameModels) onChangeFrameModels();
  // Has to come before RefreshAllData, which is given progress; the matching onFreeProgress
  // follows whether the data was read or not.
  Raise(onCreateProgress);
  VeskCompMemberClass* m = p_Rules->member();
  if (m && m->memberType() == mt_CompFrameAltGeo) m = dynamic_cast<VeskCompMemberClass*>(m->sourceMember());
  // For an alternative geometry member this makes its source the current member before the data is
  // read.
  if (m) p_Rules->compModel()->setCurrentMember(m);
  if (fm->RefreshAllData(veskSystemData(), progress)) Raise(onRefreshMember);
  Raise(onFreeProgress);
}

void TFrameVeskCompMemberSpanGeometryEditor::ViewFrameModel() {
  QString message;
  // A failure that brings no message is passed over without telling the user.
  if (p_Rules && !p_Rules->ViewSourceFile(&message) && !message.isEmpty()) Tell(message);
}

void TFrameVeskCompMemberSpanGeometryEditor::EditFrameModels() {
  VeskCompMemberClass* m = p_Rules ? p_Rules->member() : nullptr;
  if (!m || !CanRunCompDialog(VeskCompDialogSet::FrameModelEditor, inputEditor, frameModelsOver)) return;
  // Called before the dialog opens, since the models may change while it runs.
  if (onChangeFrameModels) onChangeFrameModels();
  ShowDimmer();
  const bool ok = RunCompDialog(VeskCompDialogSet::FrameModelEditor, inputEditor, frameModelsOver, m);
  ReleaseDimmer();
  // Its Cancel too puts the models back as new objects: the list takes them again.
  FillFrameModels();
  // After Cancel the model is marked for redrawing as well. The spans are then selected again and
  // the member refreshed whichever way the dialog closed.
  if (!ok)
    if (VeskCompModelClass* model = p_Rules->compModel()) model->SetToRedraw();
  if (VeskCompModelClass* model = p_Rules->compModel()) model->SelectCurrentMemberSpans();
  Raise(onRefreshMember);
}
