/*
 * Builds a calculator pad around one equation edit and extends it into the load magnitude editor.
 * The caller sets equation first; InitialiseControls copies it into the edit and enables the
 * buttons the current mark can use, and ConfirmText copies it back on OK. Buttons change the text
 * through Insert or their own handlers, while typed text arrives through textEdited, which setText
 * does not emit. In the magnitude editor, a button, a typed character or a double click can open
 * the reaction editor, and CompLoadCalculatorRules works out the resulting text.
 */
#include "VeskCompLoadCalculator.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QVBoxLayout>

#include "CompEditCommandTarget.h"
#include "CompLoadCalculatorRules.h"
#include "CompReactionRules.h"
#include "Variable.h"
#include "VeskCompMember.h"
#include "VeskCompModel.h"
#include "VeskCompReactionEditor.h"
#include "VeskCompWindData.h"
#include "VeskMessageDialogs.h"

namespace {
// The edit upper-cases what is typed, keeping the caret.
void UpperCase(QLineEdit* edit) {
  // textEdited fires only for the user's own edits, so the setText below does not call this
  // handler again.
  QObject::connect(edit, &QLineEdit::textEdited, edit, [edit](const QString& text) {
    const QString upper = text.toUpper();
    if (upper == text) return;
    // setText moves the caret to the end, so its place is saved here and put back afterwards;
    // otherwise typing in the middle of an equation would jump.
    const int at = edit->cursorPosition();
    edit->setText(upper);
    edit->setCursorPosition(at);
  });
}
}  // namespace

TFormVeskCompCalculatorPad::TFormVeskCompCalculatorPad(bool magnitude, QWidget* parent) : TFormVeskBaseEditor(parent) {
  auto* layout = new QVBoxLayout(PanelMain);
  ebEquation = new QLineEdit(PanelMain);
  ebEquation->setObjectName(QStringLiteral("ebEquation"));
  UpperCase(ebEquation);
  layout->addWidget(ebEquation);
  auto* pads = new QHBoxLayout;
  auto* digits = new QGridLayout;
  const char* keys[] = {"7", "8", "9", "/", "(", ")", "4", "5", "6", "*", "^", ",", "1", "2", "3", "-", "'", "",
                        "0", ".", "+", "",  "",  ""};
  // The table is read in rows of six and an empty string leaves a gap: index 9, "*", lands in row
  // 1, column 3.
  for (int i = 0; i < 24; ++i)
    if (*keys[i]) {
      const QString k = QString::fromLatin1(keys[i]);
      AddButton(digits, i / 6, i % 6, k, k,
                k == u"'" ? QStringLiteral("Any characters after the ' are ignored by the solver routines") : QString());
    }
  // Takes the cell that index 21 of the key table leaves empty (21 / 6 = 3, 21 % 6 = 3).
  if (magnitude) AddButton(digits, 3, 3, QStringLiteral("@"), QStringLiteral("@"));
  QPushButton* back = AddButton(digits, 4, 0, QStringLiteral("Backspace"), QString(), QStringLiteral("Delete Last Character"));
  QPushButton* clear = AddButton(digits, 4, 2, QStringLiteral("Clear"), QString(), QStringLiteral("Clear Equation"));
  // Must stay ahead of the two connects below, since it drops every connection from the button to
  // this form.
  disconnect(back, nullptr, this, nullptr);
  disconnect(clear, nullptr, this, nullptr);
  connect(back, &QPushButton::clicked, this, [this] {
    // Removes the character before the caret, not the last of the text: "12+3" with the caret at 3
    // becomes "123" with the caret at 2. With the caret at 0 nothing happens.
    const int at = ebEquation->cursorPosition();
    if (ebEquation->text().isEmpty() || at == 0) return;
    QString t = ebEquation->text();
    t.remove(at - 1, 1);
    ebEquation->setText(t);
    ebEquation->setCursorPosition(at - 1);
    ebEquation->setFocus();
  });
  connect(clear, &QPushButton::clicked, this, [this] {
    ebEquation->clear();
    ebEquation->setFocus();
  });
  const char* functions[] = {"ATAN", "SIN", "EXP", "SQR", "COS", "SQRT", "LN", "TAN"};
  // The caption is the bare name but the inserted text adds the opening bracket. Four go in a row
  // from row 5, so index 5, SQRT, sits in row 6, column 1.
  for (int i = 0; i < 8; ++i)
    AddButton(digits, 5 + i / 4, i % 4, QString::fromLatin1(functions[i]), QString::fromLatin1(functions[i]) + QLatin1Char('('));
  pads->addLayout(digits);
  auto* variables = new QGroupBox(QStringLiteral(" Variables "), PanelMain);
  variables->setToolTip(QStringLiteral("Any of the dimension variables may be used in the equation."));
  auto* vg = new QGridLayout(variables);
  AddButton(vg, 0, 0, QStringLiteral("SPN"), QStringLiteral("SPN"), QStringLiteral("Span of member"));
  AddButton(vg, 0, 1, QStringLiteral("SPC"), QStringLiteral("SPC"));
  // These start disabled; InitialiseControls enables the ones the current mark defines.
  for (int i = 0; i <= 8; ++i) {
    AddButton(vg, 1 + i, 0, QStringLiteral("LW%1").arg(i), QStringLiteral("LW%1").arg(i))->setEnabled(false);
    AddButton(vg, 1 + i, 1, QStringLiteral("LS%1").arg(i), QStringLiteral("LS%1").arg(i))->setEnabled(false);
  }
  pads->addWidget(variables);
  layout->addLayout(pads);
  auto* comments = new QLabel(QStringLiteral("Comments"), PanelMain);
  layout->addWidget(comments);
  lblNote = new QLabel(PanelMain);
  lblNote->setWordWrap(true);
  layout->addWidget(lblNote);
}

QPushButton* TFormVeskCompCalculatorPad::AddButton(QGridLayout* grid, int row, int column, const QString& caption,
                                                   const QString& inserted, const QString& hint) {
  // A grid not yet installed in a widget has no parent widget, as with the digits grid while it is
  // filled, so its buttons go on PanelMain. A grid built on a group box gives that box.
  auto* b = new QPushButton(caption, grid->parentWidget() ? grid->parentWidget() : PanelMain);
  // Keeps Enter in the edit from pressing a pad button.
  b->setAutoDefault(false);
  // A click leaves the focus in the edit.
  b->setFocusPolicy(Qt::NoFocus);
  if (!hint.isEmpty()) b->setToolTip(hint);
  grid->addWidget(b, row, column);
  // A button with empty inserted text gets no handler here; its caller connects its own.
  if (!inserted.isEmpty()) connect(b, &QPushButton::clicked, this, [this, inserted] { Insert(inserted); });
  // The caption is the key, so captions must be unique in the window, and the names passed to
  // Button in both InitialiseControls methods must match them.
  p_Buttons.insert(caption, b);
  return b;
}

// Inserts at the caret and leaves the caret after the new text: "SPN" into "2*" at 2 gives "2*SPN"
// with the caret at 5. Selected text is not replaced. As setText emits no textEdited, text from a
// button does not pass through TextEdited.
void TFormVeskCompCalculatorPad::Insert(const QString& text) {
  const int at = ebEquation->cursorPosition();
  QString t = ebEquation->text();
  t.insert(at, text);
  ebEquation->setText(t);
  ebEquation->setCursorPosition(at + int(text.size()));
  ebEquation->setFocus();
}

VeskCompMemberClass* TFormVeskCompCalculatorPad::member() const {
  VeskCompModelClass* model = comp_edit_command::CompModelOf(veskModel());
  return model ? dynamic_cast<VeskCompMemberClass*>(model->currentMember()) : nullptr;
}

void TFormVeskCompCalculatorPad::InitialiseControls() {
  TFormVeskBaseEditor::InitialiseControls();
  ebEquation->setText(equation.toUpper());
  const VeskCompMemberClass* m = member();
  // SPC is offered only when the mark has a non-zero spacing; without a mark it is disabled.
  Button(QStringLiteral("SPC"))->setEnabled(m && m->spacing() != 0);
  for (int i = 0; i <= 8; ++i) {
    // Adding i to LW0, and to LS0 below, relies on each set of nine values being consecutive in
    // the Variables enumeration.
    const bool lw = m && m->variables() && m->variables()->DimensionVariableDefined(Variables(LW0 + i));
    const bool ls = m && m->variables() && m->variables()->DimensionVariableDefined(Variables(LS0 + i));
    Button(QStringLiteral("LW%1").arg(i))->setEnabled(lw);
    Button(QStringLiteral("LS%1").arg(i))->setEnabled(ls);
  }
}

// An empty refusal means the text is accepted and the base class completes OK. Otherwise the
// message is shown and the window stays open. The equation is stored in both cases, so a caller
// must read it only after the dialog was accepted.
void TFormVeskCompCalculatorPad::ConfirmText(const QString& refusal) {
  equation = ebEquation->text();
  if (!refusal.isEmpty()) {
    ShowMessageDialog(this, nullptr, refusal, helpKeyword);
    ebEquation->setFocus();
    ebEquation->setCursorPosition(int(equation.size()));
    return;
  }
  TFormVeskBaseEditor::ActionOKExecute();
}

// Puts the caret at the end with nothing selected, so that typing continues the existing equation
// instead of replacing it.
void TFormVeskCompCalculatorPad::showEvent(QShowEvent* event) {
  TFormVeskBaseEditor::showEvent(event);
  ebEquation->setFocus();
  ebEquation->deselect();
  ebEquation->setCursorPosition(int(ebEquation->text().size()));
}

// ---- the load magnitude editor ----

TFormVeskCompLoadCalculator::TFormVeskCompLoadCalculator(QWidget* parent) : TFormVeskCompCalculatorPad(true, parent) {
  setWindowTitle(QStringLiteral("Load magnitude editor"));
  helpKeyword = QStringLiteral("Load_Magnitude_Calculator");
  auto* pads = new QHBoxLayout;
  auto* functions = new QGroupBox(QStringLiteral(" Functions "), PanelMain);
  functions->setToolTip(QStringLiteral("These functions calculate values based on the member geometry applicable "));
  auto* fg = new QGridLayout(functions);
  AddButton(fg, 0, 0, QStringLiteral("SW"), QStringLiteral("SW"), QStringLiteral("Self Weight of the Timber"));
  AddButton(fg, 0, 1, QStringLiteral("G42"), QStringLiteral("G42"), QStringLiteral("Load Distribution of Point Loads"));
  AddButton(fg, 1, 0, QStringLiteral("G43"), QStringLiteral("G43"), QStringLiteral("Load Distribution of Distributed Loads"));
  AddButton(fg, 1, 1, QStringLiteral("G45"), QStringLiteral("G45"), QStringLiteral("Load Distribution of Point Loads"));
  AddButton(fg, 2, 0, QStringLiteral("RLL"), QStringLiteral("RLL"),
            QStringLiteral("Automatically calculates the Roof Live Load (the spacing must be non-zero for UDLs)"));
  pads->addWidget(functions);
  auto* marks = new QGroupBox(QStringLiteral(" Loads from other marks "), PanelMain);
  marks->setObjectName(QStringLiteral("gbMarks"));
  marks->setToolTip(QStringLiteral("Select point loads from exisitng members in the job."));
  auto* mg = new QGridLayout(marks);
  const struct {
    const char* caption;
    ReactionActionType kind;
  } refs[] = {{"REACT", rat_Reaction}, {"AXIAL", rat_Axial}, {"MOMENT", rat_Moment}};
  // These buttons insert no text of their own; they open the reaction editor for their kind, and
  // the picked marks supply the text.
  for (int i = 0; i < 3; ++i) {
    const ReactionActionType kind = refs[i].kind;
    QPushButton* b = AddButton(mg, i, 0, QString::fromLatin1(refs[i].caption), QString());
    connect(b, &QPushButton::clicked, this, [this, kind] { PickReferences(kind); });
  }
  pads->addWidget(marks);
  auto* wind = new QGroupBox(QStringLiteral("  Wind variables "), PanelMain);
  auto* wg = new QGridLayout(wind);
  AddButton(wg, 0, 0, QStringLiteral("WPU"), QStringLiteral("WPU"), QStringLiteral("Wind Pressure for strength"));
  AddButton(wg, 1, 0, QStringLiteral("WIND"), QStringLiteral("WIND"), QStringLiteral("Wind Pressure"));
  AddButton(wg, 2, 0, QStringLiteral("WPS"), QStringLiteral("WPS"), QStringLiteral("Wind Pressure for servicibility"));
  pads->addWidget(wind);
  // The base constructor's layout holds the edit at 0, the pads at 1 and the Comments label at 2,
  // so index 2 puts these groups between the pads and the comments. The cast relies on that layout
  // being a QVBoxLayout.
  static_cast<QVBoxLayout*>(PanelMain->layout())->insertLayout(2, pads);
  lblNote->setText(QStringLiteral(
      "This window is intended to show you what features are available in defining a load magnitude. If you wish to "
      "type the magnitude directly into the magnitude column, you can turn this window off from the SET, SYSTEM DATA "
      "menu item."));
  lblNote->setStyleSheet(QStringLiteral("color: red"));
  ebEquation->installEventFilter(this);
  // Connected after the upper-casing handler of the base constructor, so that one runs first and
  // the edit is already in capitals with its caret restored when TextEdited reads the position.
  connect(ebEquation, &QLineEdit::textEdited, this, &TFormVeskCompLoadCalculator::TextEdited);
}

void TFormVeskCompLoadCalculator::InitialiseControls() {
  TFormVeskCompCalculatorPad::InitialiseControls();
  // showWind selects between two sets: the marks group with WIND, or WPU with WPS.
  findChild<QGroupBox*>(QStringLiteral("gbMarks"))->setVisible(showWind);
  Button(QStringLiteral("WIND"))->setVisible(showWind);
  Button(QStringLiteral("WPU"))->setVisible(!showWind);
  Button(QStringLiteral("WPS"))->setVisible(!showWind);
  // Types P and A enable REACT and AXIAL, type M enables MOMENT, and any other type leaves all
  // three disabled.
  const QString t = loadType.trimmed().toUpper();
  Button(QStringLiteral("REACT"))->setEnabled(t == u"P" || t == u"A");
  Button(QStringLiteral("AXIAL"))->setEnabled(t == u"P" || t == u"A");
  Button(QStringLiteral("MOMENT"))->setEnabled(t == u"M");
  const VeskCompMemberClass* m = member();
  const VeskCompWindDataClass* w = m ? m->windData() : nullptr;
  // One non-zero value of the three is enough: WSS and WSU both 0 with WSP at 0.5 still enables
  // the wind buttons.
  const bool windy = w && (w->WSS() != 0 || w->WSU() != 0 || (w->WSS() == 0 && w->WSU() == 0 && w->WSP() != 0));
  for (const char* b : {"WIND", "WPU", "WPS"}) Button(QString::fromLatin1(b))->setEnabled(windy);
}

// Runs the reaction editor modally. kind goes in and may come back changed; kind, items and
// returnedEccentricity are written only after OK, so on cancel the caller's values stay untouched.
bool TFormVeskCompLoadCalculator::RunReactionEditor(ReactionActionType& kind, const QString& selected,
                                                    const QString& eccentricity, QString& items,
                                                    QString& returnedEccentricity) {
  TFormVeskCompReactionEditor editor(this);
  editor.actionType = kind;
  editor.currentLoad = currentLoad;
  editor.selectedMarks = selected;
  editor.eccentricity = eccentricity;
  editor.InitialiseData(veskJob(), veskModel(), veskSystemData());
  ShowDimmer();
  const bool ok = editor.exec() == QDialog::Accepted;
  // Released before the result is tested, so a cancelled editor does not leave the dimmer showing.
  ReleaseDimmer();
  if (!ok) return false;
  kind = editor.actionType;
  items = editor.selectedMarks;
  returnedEccentricity = editor.eccentricity;
  return true;
}

void TFormVeskCompLoadCalculator::PickReferences(ReactionActionType kind) {
  if (const QString refused = CompLoadCalculatorRules::RefuseButton(kind, loadType); !refused.isEmpty()) {
    ShowMessageDialog(this, nullptr, refused, helpKeyword);
    return;
  }
  const QString text = ebEquation->text().toUpper();
  QString items, ecc;
  // Starts with no marks selected but passes on the eccentricity already in the equation. Cancel
  // leaves the text alone.
  if (!RunReactionEditor(kind, QString(), CompLoadCalculatorRules::EccentricityPart(text), items, ecc)) return;
  int caret = ebEquation->cursorPosition();
  // The kind used here is the one the reaction editor returned, which may differ from the button
  // pressed.
  const QString t = CompLoadCalculatorRules::InsertReferences(ebEquation->text(), caret, kind, items, ecc);
  ebEquation->setText(t);
  ebEquation->setCursorPosition(caret);
}

void TFormVeskCompLoadCalculator::ReEditReferences() {
  const QString text = ebEquation->text().toUpper();
  ReactionActionType kind = CompLoadCalculatorRules::KindOfText(text);
  // Text without a recognised reference kind has nothing to re-edit.
  if (kind == rat_None) return;
  QString items, ecc;
  // The whole text is passed as the selection, unlike a fresh pick, so the editor can start from
  // the marks already named.
  if (!RunReactionEditor(kind, text, CompLoadCalculatorRules::EccentricityPart(text), items, ecc)) return;
  // The result is built from the kind, items and eccentricity alone and replaces the entire text.
  ebEquation->setText(CompLoadCalculatorRules::ReplaceReferences(kind, items, ecc));
}

// Lets TypeGreater examine each typed change, which may alter the text, give a message or ask for
// the reaction editor. The argument still holds the text as typed, before upper-casing, hence the
// toUpper calls.
void TFormVeskCompLoadCalculator::TextEdited(const QString& text) {
  if (p_Typing) return;
  const CompLoadCalculatorRules::Typed typed =
      CompLoadCalculatorRules::TypeGreater(text.toUpper(), ebEquation->cursorPosition(), loadType);
  if (typed.text == text.toUpper() && typed.open == rat_None) return;
  // The message and the reaction editor run their own event loops; the flag makes edits arriving
  // meanwhile return at once. Any new exit below must clear it, or later typing would be ignored.
  p_Typing = true;
  if (typed.text != text.toUpper()) {
    ebEquation->setText(typed.text);
    ebEquation->setCursorPosition(typed.caret);
  }
  if (!typed.message.isEmpty()) ShowMessageDialog(this, nullptr, typed.message, helpKeyword);
  if (typed.open != rat_None) {
    ReactionActionType kind = typed.open;
    QString items, ecc;
    const bool ok = RunReactionEditor(kind, QString(), CompLoadCalculatorRules::EccentricityPart(typed.text), items, ecc);
    int caret = typed.caret;
    // Called after a cancel too, with ok false, so the rules also decide what becomes of the typed
    // text then.
    const QString t = CompLoadCalculatorRules::AfterTypedPick(typed.text, caret, kind, ok, items, ecc);
    ebEquation->setText(t);
    // The caret is limited to the text length: 7 in a text of 5 characters becomes 5.
    ebEquation->setCursorPosition(std::min(caret, int(t.size())));
  }
  p_Typing = false;
}

bool TFormVeskCompLoadCalculator::eventFilter(QObject* watched, QEvent* event) {
  if (watched == ebEquation && event->type() == QEvent::MouseButtonDblClick) {
    ReEditReferences();
    // The double click is consumed even when there was nothing to re-edit, so the edit's usual
    // word selection does not happen.
    return true;
  }
  return TFormVeskCompCalculatorPad::eventFilter(watched, event);
}

void TFormVeskCompLoadCalculator::ActionOKExecute() {
  // This check sees only the text, not the mark or the load type.
  ConfirmText(CompLoadCalculatorRules::CheckMagnitude(ebEquation->text()));
}
