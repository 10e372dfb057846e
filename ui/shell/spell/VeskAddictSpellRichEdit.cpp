/*
 * Builds a plain-text multi-line edit that underlines misspelt words through a syntax highlighter,
 * shows its focus, disabled and modified states through the palette, and keeps a label beside
 * itself. Focus-in stores the colours and the text that focus-out and Escape put back, so these
 * handlers depend on each other. The label sits in the parent's coordinates, so moves, resizes and
 * changes of its caption or font end in PlaceLabel.
 */
#include "VeskAddictSpellRichEdit.h"

#include <QKeyEvent>
#include <QSyntaxHighlighter>
#include <QTextBlock>

#include "VeskAddictSpellEdit.h"
#include "VeskCommonDataModule.h"

// Gives the label's top left corner in the coordinates of edit. With the edit at (50, 100) and 20
// high, a label of 30 by 13 and m = 4, lpLeftCenter gives x = 50 - 30 - 4 = 16 and y = 100 + 7 / 2
// = 103.
QPoint SpellEditLabelPosition(TLabelPosition position, const QRect& edit, const QSize& label, int m) {
  const int L = edit.left(), T = edit.top(), W = edit.width(), H = edit.height();
  const int w = label.width(), h = label.height();
  // Half the difference, toward zero, on the side that is larger.
  const int vCentre = T + (H - h) / 2;
  const int hCentre = L + (W - w) / 2;
  switch (position) {
    case lpLeftTop: return {L - w - m, T};
    case lpLeftCenter: return {L - w - m, vCentre};
    case lpLeftBottom: return {L - w - m, T + H - h};
    case lpTopLeft: return {L, T - h - m};
    case lpBottomLeft: return {L, T + H + m};
    // These three leave out the label's width, so a label wider than m reaches over the edit.
    case lpLeftTopLeft: return {L - m, T};
    case lpLeftCenterLeft: return {L - m, vCentre};
    case lpLeftBottomLeft: return {L - m, T + H - h};
    case lpTopCenter: return {hCentre, T - h - m};
    case lpBottomCenter: return {hCentre, T + H + m};
    case lpRightTop: return {L + W + m, T};
    case lpRightCenter: return {L + W + m, vCentre};
    case lpRighBottom: return {L + W + m, T + H - h};
    case lpTopRight: return {L + W - w, T - h - m};
    case lpBottomRight: return {L + W - w, T + H + m};
  }
  return {L, T};
}

class VeskSpellHighlighter : public QSyntaxHighlighter {
 public:
  using QSyntaxHighlighter::QSyntaxHighlighter;
  // Positions in the whole document, whereas the checker counts within one block: an error at 2 in
  // a block starting at 6 is stored as 8. highlightBlock only appends, and Qt calls it again for
  // edited blocks, so the list is exact only right after Reset and a full rehighlight.
  QList<QPair<int, int>> spans;
  void Reset() { spans.clear(); }

 protected:
  void highlightBlock(const QString& text) override {
    TVeskSpellChecker* checker = VeskLiveSpellChecker();
    if (!checker) return;
    QTextCharFormat wrong;
    wrong.setUnderlineStyle(QTextCharFormat::SpellCheckUnderline);
    wrong.setUnderlineColor(Qt::red);
    const int base = currentBlock().position();
    for (const VeskSpellError& e : checker->CheckText(text)) {
      setFormat(e.Position, e.Length, wrong);
      spans << qMakePair(base + e.Position, e.Length);
    }
  }
};

TVeskAddictSpellRichEdit::TVeskAddictSpellRichEdit(QWidget* parent) : QTextEdit(parent) {
  setAcceptRichText(false);
  p_Highlighter = new VeskSpellHighlighter(document());
  if (!VeskLiveSpellChecker()) RegisterPendingSpellControl(this);
  connect(this, &QTextEdit::textChanged, this, [this] {
    // Text set by code while the edit lacks the focus does not count as a change by the user.
    if (hasFocus() && ShowModified && !p_Modified) setModified(true);
  });
}

TVeskAddictSpellRichEdit::~TVeskAddictSpellRichEdit() = default;

void TVeskAddictSpellRichEdit::RecheckSpelling() {
  p_Highlighter->Reset();
  p_Highlighter->rehighlight();
}

QList<QPair<int, int>> TVeskAddictSpellRichEdit::underlined() const {
  // Spans gathered during typing may be repeated or out of date, so this getter runs a full
  // highlighting pass first.
  p_Highlighter->Reset();
  p_Highlighter->rehighlight();
  return p_Highlighter->spans;
}

QString TVeskAddictSpellRichEdit::LabelCaption() const { return p_Label ? p_Label->text() : QString(); }

void TVeskAddictSpellRichEdit::setLabelCaption(const QString& caption) {
  if (!p_Label) {
    p_Label = new QLabel(parentWidget());
    p_Label->setBuddy(this);
  }
  p_Label->setText(caption);
  p_Label->adjustSize();
  // A label captioned before the edit is shown stays hidden until showEvent shows it.
  p_Label->setVisible(isVisible());
  PlaceLabel();
}

void TVeskAddictSpellRichEdit::setLabelPosition(TLabelPosition value) {
  p_LabelPosition = value;
  PlaceLabel();
}

void TVeskAddictSpellRichEdit::setLabelMargin(int value) {
  p_LabelMargin = value;
  PlaceLabel();
}

void TVeskAddictSpellRichEdit::PlaceLabel() {
  if (!p_Label) return;
  p_Label->adjustSize();
  p_Label->move(SpellEditLabelPosition(p_LabelPosition, geometry(), p_Label->size(), p_LabelMargin));
}

void TVeskAddictSpellRichEdit::SetBackground(const QColor& color) {
  QPalette p = palette();
  p.setColor(QPalette::Base, color);
  setPalette(p);
}

void TVeskAddictSpellRichEdit::setModified(bool value) {
  p_Modified = value;
  QPalette p = palette();
  p.setColor(QPalette::Text, value && ShowModified ? ModifiedColor : p_NormalFontColor);
  setPalette(p);
}

void TVeskAddictSpellRichEdit::focusInEvent(QFocusEvent* event) {
  // Must be read before SetBackground overwrites Base, or focus-out would put back FocusColor.
  p_NormalColor = palette().color(QPalette::Base);
  p_NormalFontColor = palette().color(QPalette::Text);
  p_TextOnFocus = toPlainText();
  SetBackground(FocusColor);
  if (FocusFontColor.isValid()) {
    QPalette p = palette();
    p.setColor(QPalette::Text, FocusFontColor);
    setPalette(p);
  }
  if (p_Label && FocusLabel) {
    QFont f = p_Label->font();
    f.setBold(true);
    p_Label->setFont(f);
    // Bold changes the label's width, on which many of the positions depend.
    PlaceLabel();
  }
  QTextEdit::focusInEvent(event);
}

void TVeskAddictSpellRichEdit::focusOutEvent(QFocusEvent* event) {
  SetBackground(p_NormalColor);
  QPalette p = palette();
  p.setColor(QPalette::Text, p_Modified && ShowModified ? ModifiedColor : p_NormalFontColor);
  setPalette(p);
  if (p_Label && FocusLabel) {
    QFont f = p_Label->font();
    f.setBold(false);
    p_Label->setFont(f);
    PlaceLabel();
  }
  QTextEdit::focusOutEvent(event);
}

void TVeskAddictSpellRichEdit::changeEvent(QEvent* event) {
  if (event->type() == QEvent::EnabledChange) {
    if (!isEnabled()) {
      // The edit is already disabled here, so the Active group is named outright; a plain lookup
      // would give the disabled colour.
      p_NormalColor = palette().color(QPalette::Active, QPalette::Base);
      QPalette p = palette();
      p.setColor(QPalette::Disabled, QPalette::Base, DisabledColor);
      setPalette(p);
    } else {
      // Writes Base in all colour groups, the Disabled one included, which is why each disabling
      // sets DisabledColor anew.
      SetBackground(p_NormalColor);
    }
    if (p_Label && !LabelAlwaysEnabled) p_Label->setEnabled(isEnabled());
  }
  QTextEdit::changeEvent(event);
}

void TVeskAddictSpellRichEdit::moveEvent(QMoveEvent* event) {
  QTextEdit::moveEvent(event);
  PlaceLabel();
}

void TVeskAddictSpellRichEdit::resizeEvent(QResizeEvent* event) {
  QTextEdit::resizeEvent(event);
  PlaceLabel();
}

void TVeskAddictSpellRichEdit::showEvent(QShowEvent* event) {
  QTextEdit::showEvent(event);
  if (p_Label) p_Label->show();
  PlaceLabel();
}

void TVeskAddictSpellRichEdit::hideEvent(QHideEvent* event) {
  QTextEdit::hideEvent(event);
  if (p_Label) p_Label->hide();
}

void TVeskAddictSpellRichEdit::keyPressEvent(QKeyEvent* event) {
  // Escape puts back the text of the moment the edit took the focus and is
  // then passed on, so that the dialog's Cancel answers it.
  if (event->key() == Qt::Key_Escape) {
    // setPlainText also clears the undo history and resets the cursor, so it runs only if the text
    // differs.
    if (toPlainText() != p_TextOnFocus) setPlainText(p_TextOnFocus);
    event->ignore();
    return;
  }
  QTextEdit::keyPressEvent(event);
}
