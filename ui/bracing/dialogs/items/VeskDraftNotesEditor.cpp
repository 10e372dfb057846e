/*
 * Holds three dialogs: one for a draft note's fonts, border and text, one for a leader line's pen
 * and end, and one for a label's offsets. The first two take a snapshot of the whole note when
 * they fill their controls, while the label dialog keeps just the two old offsets and restores
 * them itself in done(). Edits are written while the dialog is open: choices at once, sizes and
 * note text when their field is left, and label offsets with each keystroke.
 */
#include "VeskDraftNotesEditor.h"

#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "VeskAddictSpellEdit.h"
#include "VeskAddictSpellRichEdit.h"
#include "VeskBracingEditorsCommand.h"
#include "VeskBracingModel.h"
#include "VeskCalcEdit.h"
#include "VeskFontEditor.h"
#include "VeskItemDialogSnapshot.h"
#include "VeskPenEditor.h"
#include "VeskSystemData.h"

namespace {

// A frame in a titled box.
template <class Frame>
Frame* Boxed(QWidget* parent, QVBoxLayout* into, const char* title, const char* name) {
  // The frame belongs to the group box and the box to the given parent, so Qt deletes them with
  // the page and the returned pointer must not be deleted by the caller.
  auto* box = new QGroupBox(QLatin1String(title), parent);
  auto* l = new QVBoxLayout(box);
  auto* frame = new Frame(box);
  frame->setObjectName(QLatin1String(name));
  l->addWidget(frame);
  into->addWidget(box);
  return frame;
}

}  // namespace

// ---- notes ----

TFormVeskDraftNotesEditor::TFormVeskDraftNotesEditor(QWidget* parent) : TFormVeskBaseEditor(parent) {
  setObjectName(QStringLiteral("FormVeskDraftNotesEditor"));
  setWindowTitle(QStringLiteral("Draft notes editor"));
  auto* v = new QVBoxLayout(PanelMain);
  pcMain = new QTabWidget(PanelMain);
  pcMain->setObjectName(QStringLiteral("pcMain"));
  v->addWidget(pcMain);

  auto* properties = new QWidget(pcMain);
  auto* pv = new QVBoxLayout(properties);
  FrameVeskDraftNotesFontEditor = Boxed<TFrameVeskFontEditor>(properties, pv, " Notes Font ", "FrameVeskDraftNotesFontEditor");
  FrameVeskDraftNotesCADFontEditor =
      Boxed<TFrameVeskFontEditor>(properties, pv, " Notes CAD Font ", "FrameVeskDraftNotesCADFontEditor");
  chbDrawBorder = new QCheckBox(QStringLiteral("Draw border"), properties);
  chbDrawBorder->setObjectName(QStringLiteral("chbDrawBorder"));
  pv->addWidget(chbDrawBorder);
  FrameVeskBorderPenEditor =
      Boxed<TFrameVeskPenEditor>(properties, pv, " Border line pen properties", "FrameVeskBorderPenEditor");
  auto* form = new QFormLayout;
  sebRotationAngle = new QSpinBox(properties);
  sebRotationAngle->setObjectName(QStringLiteral("sebRotationAngle"));
  sebRotationAngle->setRange(0, 10000);
  sebRotationAngle->setSuffix(QStringLiteral(" deg"));
  form->addRow(QStringLiteral("Rotation angle"), sebRotationAngle);
  cbTextAlignment = new QComboBox(properties);
  cbTextAlignment->setObjectName(QStringLiteral("cbTextAlignment"));
  cbTextAlignment->addItem(QStringLiteral("Left"), int(ha_Left));
  cbTextAlignment->addItem(QStringLiteral("Center"), int(ha_Center));
  cbTextAlignment->addItem(QStringLiteral("Right"), int(ha_Right));
  form->addRow(QStringLiteral("Alignment"), cbTextAlignment);
  pv->addLayout(form);
  pv->addStretch(1);
  pcMain->addTab(properties, QStringLiteral("Properties"));

  auto* text = new QWidget(pcMain);
  auto* tv = new QVBoxLayout(text);
  rebText = new TVeskAddictSpellRichEdit(text);
  rebText->setObjectName(QStringLiteral("rebText"));
  // Only plain text gets in, even by pasting, because the note is stored as lines of plain text.
  rebText->setAcceptRichText(false);
  // A text edit has no editingFinished signal, so eventFilter watches for the loss of focus
  // instead.
  rebText->installEventFilter(this);
  tv->addWidget(rebText, 1);
  btnSpellCheck = new QPushButton(QStringLiteral("Spell check"), text);
  btnSpellCheck->setObjectName(QStringLiteral("btnSpellCheck"));
  btnSpellCheck->setToolTip(QStringLiteral("Spell check"));
  auto* row = new QHBoxLayout;
  row->addStretch(1);
  row->addWidget(btnSpellCheck);
  tv->addLayout(row);
  pcMain->addTab(text, QStringLiteral("Text"));

  connect(chbDrawBorder, &QCheckBox::clicked, this, [this](bool on) {
    if (VeskDraftNotesClass* n = draftNotes()) n->setDrawBorder(on);
  });
  // The angle is written when the entry is finished, and setValue from code does not send this
  // signal.
  connect(sebRotationAngle, &QSpinBox::editingFinished, this, [this] {
    if (VeskDraftNotesClass* n = draftNotes()) n->setRotationAngle(sebRotationAngle->value());
  });
  connect(cbTextAlignment, &QComboBox::activated, this, [this] {
    if (VeskDraftNotesClass* n = draftNotes()) n->setHAlignement(HAlignementTypeSet(cbTextAlignment->currentData().toInt()));
  });
  connect(btnSpellCheck, &QPushButton::clicked, this, [this] { SpellCheck(true); });
  resize(460, 560);
}

TFormVeskDraftNotesEditor::~TFormVeskDraftNotesEditor() = default;

// Each font or pen frame is given the note's own object before its DoOnShow runs. The snapshot
// comes before that, so it is taken before any frame has hold of the note's parts.
void TFormVeskDraftNotesEditor::InitialiseControls() {
  TFormVeskBaseEditor::InitialiseControls();
  VeskDraftNotesClass* n = draftNotes();
  if (!n) return;
  if (auto* m = VeskBracingEditorsCommand::BracingModelOf(dynamic_cast<VeskObjectClass*>(veskModel())))
    m->setCurrentDraftNotes(n);
  TakeItemSnapshot(*this, n, urest_DraftNotes);
  pcMain->setCurrentIndex(0);
  FrameVeskDraftNotesFontEditor->font = n->notesFont();
  FrameVeskDraftNotesFontEditor->DoOnShow();
  FrameVeskDraftNotesCADFontEditor->font = n->notesCADFont();
  FrameVeskDraftNotesCADFontEditor->DoOnShow();
  FrameVeskBorderPenEditor->linePen = n->linePen();
  FrameVeskBorderPenEditor->DoOnShow();
  {
    const QSignalBlocker quiet(chbDrawBorder);
    chbDrawBorder->setChecked(n->drawBorder());
  }
  sebRotationAngle->setValue(int(n->rotationAngle()));
  cbTextAlignment->setCurrentIndex(cbTextAlignment->findData(int(n->hAlignement())));
  // The note counts its lines from 1. They are joined with line breaks here, and ApplyText splits
  // at the same character, so text that was not edited compares equal to the stored lines.
  QStringList lines;
  for (int i = 1; i <= n->numberOfTextLines(); ++i) lines << n->GetTextLine(i)->description();
  // Lasts to the end of the method, so filling the box sends no change signals.
  const QSignalBlocker quiet(rebText);
  rebText->setPlainText(lines.join(QLatin1Char('\n')));
}

// Compares the box with the note line by line and calls SetText only if they differ. It can
// therefore run at every loss of focus and again on OK without rewriting unchanged text. An empty
// box counts as one empty line.
void TFormVeskDraftNotesEditor::ApplyText() {
  VeskDraftNotesClass* n = draftNotes();
  if (!n) return;
  const QStringList lines = rebText->toPlainText().split(QLatin1Char('\n'));
  QStringList now;
  for (int i = 1; i <= n->numberOfTextLines(); ++i) now << n->GetTextLine(i)->description();
  if (lines != now) n->SetText(lines);
}

// Checks the text in the box and then writes it to the note, as setting it from code causes no
// loss of focus. explicitCheck is true for the button and false for the check on OK.
void TFormVeskDraftNotesEditor::SpellCheck(bool explicitCheck) {
  const QStringList checked = SpellCheckTexts(this, {rebText->toPlainText()}, explicitCheck);
  // The box is set only if the text has changed, because setPlainText also drops the undo history.
  // An empty result leaves the text as it is.
  if (!checked.isEmpty() && checked.first() != rebText->toPlainText()) rebText->setPlainText(checked.first());
  ApplyText();
}

void TFormVeskDraftNotesEditor::ActionOKExecute() {
  // Covers an OK that comes while the text box still has the focus, and writes the text even when
  // the spell check is switched off.
  ApplyText();
  if (const VeskSystemDataClass* s = veskSystemData(); s && s->systemData.DoSpellCheck) SpellCheck(false);
  TFormVeskBaseEditor::ActionOKExecute();
}

// Only looks at the event and passes it on to the base class, so the text box still handles its
// own loss of focus.
bool TFormVeskDraftNotesEditor::eventFilter(QObject* watched, QEvent* event) {
  if (watched == rebText && event->type() == QEvent::FocusOut) ApplyText();
  return TFormVeskBaseEditor::eventFilter(watched, event);
}

// ---- leader lines ----

TFormVeskDraftLeaderLineEditor::TFormVeskDraftLeaderLineEditor(QWidget* parent) : TFormVeskBaseEditor(parent) {
  setObjectName(QStringLiteral("FormVeskDraftLeaderLineEditor"));
  setWindowTitle(QStringLiteral("Leader line editor"));
  auto* v = new QVBoxLayout(PanelMain);
  FrameVeskLeaderLinePenEditor =
      Boxed<TFrameVeskPenEditor>(PanelMain, v, " Leader line pen properties", "FrameVeskLeaderLinePenEditor");
  auto* form = new QFormLayout;
  cbEndType = new QComboBox(PanelMain);
  cbEndType->setObjectName(QStringLiteral("cbEndType"));
  cbEndType->addItem(QStringLiteral("Arrow"), int(llet_Arrow));
  cbEndType->addItem(QStringLiteral("Circle"), int(llet_Circle));
  cbEndType->addItem(QStringLiteral("Rectangle"), int(llet_Rectangle));
  form->addRow(QStringLiteral("End type"), cbEndType);
  v->addLayout(form);
  pcEndType = new QStackedWidget(PanelMain);
  pcEndType->setObjectName(QStringLiteral("pcEndType"));
  // Builds one page of size fields and stores each new edit through the address of its member.
  auto page = [this](std::initializer_list<std::pair<const char*, QLineEdit**>> boxes) {
    auto* w = new QWidget(pcEndType);
    auto* f = new QFormLayout(w);
    for (const auto& [caption, edit] : boxes) {
      *edit = new QLineEdit(w);
      f->addRow(QLatin1String(caption), *edit);
    }
    pcEndType->addWidget(w);
  };
  // The pages must stand in the order of the combo entries, arrow, circle and rectangle, because
  // the page is chosen by the entry's index and not by its data.
  page({{"Arrow size", &ebArrowSize}});
  page({{"Diameter", &ebDiameter}});
  page({{" Width", &ebWidth}, {"Height", &ebHeight}});
  ebArrowSize->setObjectName(QStringLiteral("ebArrowSize"));
  ebDiameter->setObjectName(QStringLiteral("ebDiameter"));
  ebWidth->setObjectName(QStringLiteral("ebWidth"));
  ebHeight->setObjectName(QStringLiteral("ebHeight"));
  v->addWidget(pcEndType);
  v->addStretch(1);
  connect(cbEndType, &QComboBox::activated, this, [this] {
    if (VeskDraftLeaderLineClass* l = draftLeaderLine())
      l->setEndType(LeaderLineEndTypeSet(cbEndType->currentData().toInt()));
    pcEndType->setCurrentIndex(cbEndType->currentIndex());
  });
  for (QLineEdit* e : {ebArrowSize, ebDiameter, ebWidth, ebHeight})
    connect(e, &QLineEdit::editingFinished, this, [this, e] { LeaveSize(e); });
  resize(380, 340);
}

TFormVeskDraftLeaderLineEditor::~TFormVeskDraftLeaderLineEditor() = default;

// Gives the stored number behind a size field as a reference, so that LeaveSize can also write
// through it. The link is followed without a test, so callers must first make sure there is a
// leader line. Any edit other than the three tested here stands for the arrow size.
std::int32_t& TFormVeskDraftLeaderLineEditor::Size(QLineEdit* edit) const {
  VeskDraftLeaderLineSaveDataType& d = p_Line.get()->leaderData;
  if (edit == ebDiameter) return d.Diameter;
  if (edit == ebWidth) return d.Width;
  if (edit == ebHeight) return d.Height;
  return d.ArrowSize;
}

void TFormVeskDraftLeaderLineEditor::InitialiseControls() {
  TFormVeskBaseEditor::InitialiseControls();
  VeskDraftLeaderLineClass* l = draftLeaderLine();
  if (!l) return;
  // The note with its leader lines is the snapshot.
  if (auto* m = VeskBracingEditorsCommand::BracingModelOf(dynamic_cast<VeskObjectClass*>(veskModel())); m && l->note())
    m->setCurrentDraftNotes(l->note());
  TakeItemSnapshot(*this, l->note(), urest_DraftNotes);
  FrameVeskLeaderLinePenEditor->linePen = l->linePen();
  FrameVeskLeaderLinePenEditor->DoOnShow();
  cbEndType->setCurrentIndex(cbEndType->findData(int(l->endType())));
  // An end type that is not in the list gives index -1. The combo box then shows no entry and the
  // arrow page, number 0, is shown.
  pcEndType->setCurrentIndex(std::max(0, cbEndType->currentIndex()));
  for (QLineEdit* e : {ebArrowSize, ebDiameter, ebWidth, ebHeight}) e->setText(QString::number(Size(e)));
}

// Serves all four size fields. An entry that is not accepted leaves the stored number alone, and
// the last line shows that number again in either case.
void TFormVeskDraftLeaderLineEditor::LeaveSize(QLineEdit* edit) {
  VeskDraftLeaderLineClass* l = draftLeaderLine();
  if (!l) return;
  // Whole drawing units that the field holds; no other range.
  const QString field = edit == ebArrowSize ? QStringLiteral("Arrow size")
                        : edit == ebDiameter ? QStringLiteral("Diameter")
                        : edit == ebWidth    ? QStringLiteral("Width")
                                             : QStringLiteral("Height");
  // The upper limit is the largest 32-bit integer, so the casts to std::int32_t below cannot
  // overflow.
  const TVeskNumberRule rule = TVeskNumberRule::Between(field, 0, 2147483647.0, true);
  const TVeskEntryTeller teller{this, veskSystemData(), helpKeyword, ignoreValidate};
  const std::int32_t stored = Size(edit);
  double value = stored;
  if (LeaveNumberEntry(edit, rule, stored, QString::number(stored), teller, value) == TVeskNumberRule::Exit::Accepted) {
    // The arrow size has its own setter. The other three are written straight into the leader
    // line's data, so SetModified has to be called here for them.
    if (edit == ebArrowSize) {
      l->setArrowSize(std::int32_t(value));
    } else {
      Size(edit) = std::int32_t(value);
      l->SetModified();
    }
  }
  edit->setText(QString::number(Size(edit)));
}

// ---- label offsets ----

TFormVeskBracingTranslateLabelEditor::TFormVeskBracingTranslateLabelEditor(QWidget* parent)
    : TFormVeskBaseEditor(parent) {
  setObjectName(QStringLiteral("FormVeskBracingTranslateLabelEditor"));
  setWindowTitle(QStringLiteral("Translate label"));
  helpKeyword = QStringLiteral("Translate label");
  auto* v = new QVBoxLayout(PanelMain);
  auto* box = new QGroupBox(QStringLiteral(" Translate offset "), PanelMain);
  auto* form = new QFormLayout(box);
  ebOffsetX = new QLineEdit(box);
  ebOffsetX->setObjectName(QStringLiteral("ebOffsetX"));
  ebOffsetY = new QLineEdit(box);
  ebOffsetY->setObjectName(QStringLiteral("ebOffsetY"));
  form->addRow(QStringLiteral("X"), ebOffsetX);
  form->addRow(QStringLiteral("Y"), ebOffsetY);
  v->addWidget(box);
  v->addStretch(1);
  // The two signals share the work: Typed moves the label, and Left checks the entry once the
  // field is finished.
  for (QLineEdit* e : {ebOffsetX, ebOffsetY}) {
    connect(e, &QLineEdit::textEdited, this, [this, e] { Typed(e); });
    connect(e, &QLineEdit::editingFinished, this, [this, e] { Left(e); });
  }
  resize(260, 160);
}

TFormVeskBracingTranslateLabelEditor::~TFormVeskBracingTranslateLabelEditor() = default;

// The same limit holds in both directions, so a label can be moved to either side of its place.
// The axis is the field name given to the rule.
TVeskNumberRule TFormVeskBracingTranslateLabelEditor::OffsetRule(const QString& axis) {
  return TVeskNumberRule::Between(axis, -kVeskCalcLimit, kVeskCalcLimit, true);
}

// The offsets are read before the fields can change them. As they are just two numbers, they are
// kept in members and no snapshot is taken.
void TFormVeskBracingTranslateLabelEditor::InitialiseControls() {
  TFormVeskBaseEditor::InitialiseControls();
  VeskSelectableObjectClass* o = veskObject();
  if (!o) return;
  o->setSelected(false);
  // Cancel puts these back.
  p_KeptX = o->labelHorizontalOffset();
  p_KeptY = o->labelVerticalOffset();
  // Tells done() that the kept offsets are real. Without an object this stays unset and nothing is
  // written back.
  p_Kept = true;
  ebOffsetX->setText(QString::number(p_KeptX));
  ebOffsetY->setText(QString::number(p_KeptY));
}

// Typing 250 moves the label to 2, then 25, then 250. A lone minus sign is coloured by the rule
// but leaves the label where it was.
void TFormVeskBracingTranslateLabelEditor::Typed(QLineEdit* edit) {
  VeskSelectableObjectClass* o = veskObject();
  const TVeskNumberRule rule = OffsetRule(edit == ebOffsetX ? QStringLiteral("X") : QStringLiteral("Y"));
  ColourNumberEntry(edit, rule, veskSystemData());
  double value = 0;
  // The label moves as the offset is typed; a text not yet a number moves nothing.
  if (!o || !rule.Read(edit->text(), value)) return;
  if (edit == ebOffsetX)
    o->setLabelHorizontalOffset(std::int32_t(value));
  else
    o->setLabelVerticalOffset(std::int32_t(value));
}

// Writes nothing to the object, because Typed has already done so. The stored value read here is
// therefore the last offset that could be read, and it is what the entry is checked against.
void TFormVeskBracingTranslateLabelEditor::Left(QLineEdit* edit) {
  VeskSelectableObjectClass* o = veskObject();
  if (!o) return;
  const bool x = edit == ebOffsetX;
  const std::int32_t stored = x ? o->labelHorizontalOffset() : o->labelVerticalOffset();
  const TVeskEntryTeller teller{this, veskSystemData(), helpKeyword, ignoreValidate};
  double value = stored;
  LeaveNumberEntry(edit, OffsetRule(x ? QStringLiteral("X") : QStringLiteral("Y")), stored, QString::number(stored),
                   teller, value);
}

// Any result but OK puts the old offsets back: a label opened at 0 and typed to 250 returns to 0.
// This happens before the base class closes the dialog.
void TFormVeskBracingTranslateLabelEditor::done(int result) {
  if (result != QDialog::Accepted && p_Kept)
    if (VeskSelectableObjectClass* o = veskObject()) {
      o->setLabelHorizontalOffset(p_KeptX);
      o->setLabelVerticalOffset(p_KeptY);
    }
  // Cleared after use, so a second call cannot write the old offsets over later changes.
  p_Kept = false;
  TFormVeskBaseEditor::done(result);
}
