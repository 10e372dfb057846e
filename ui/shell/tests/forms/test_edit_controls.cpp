/*
 * Checks the helpers that enable, empty, colour and fill edit controls, mostly on live widgets and
 * by reading back their text, state and palette. EditorFrame supplies a nest of controls for the
 * helpers that walk a whole frame, and FocusEdit the properties that the focus helper looks for.
 * Expected colours come from EditControlColors and EditFontColors, where index 0 is the disabled
 * or read-only look and 1 the enabled one. FocusEdit is a Q_OBJECT class declared in a source
 * file, so the moc output has to be included at the end.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextBlock>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include "VeskEditControls.h"
#include "VeskLabel.h"
#include "WidgetTestApp.h"

namespace {

// Reads the colour group the widget is in at the moment, so a disabled control answers with its
// disabled colour.
QColor Base(const QWidget* w) { return w->palette().color(QPalette::Base); }

// An edit that offers the focus properties, as the enhanced edits do.
class FocusEdit : public QLineEdit {
  Q_OBJECT
  Q_PROPERTY(bool FocusBorder MEMBER focusBorder)
  Q_PROPERTY(QColor FocusBorderColor MEMBER focusBorderColor)
  Q_PROPERTY(QColor FocusColor MEMBER focusColor)
  Q_PROPERTY(QColor FocusFontColor MEMBER focusFontColor)
  Q_PROPERTY(bool FocusLabel MEMBER focusLabel)
 public:
  using QLineEdit::QLineEdit;
  // Grey is a start value that no test sets, so an edit passed over can be told from one given a
  // colour or an invalid colour.
  bool focusBorder = false, focusLabel = false;
  QColor focusBorderColor{Qt::gray}, focusColor{Qt::gray}, focusFontColor{Qt::gray};
};

// An editor frame: edits at the top and inside a group box and a tab page.
struct EditorFrame {
  // Members are built in the order declared, so each parent has to stand above its children.
  // Everything ends up below frame, the page through addTab, and is deleted with it.
  QWidget frame;
  QLineEdit* edit = new QLineEdit(QStringLiteral("text"), &frame);
  QLineEdit* readOnly = new QLineEdit(QStringLiteral("fixed"), &frame);
  QLineEdit* inError = new QLineEdit(QStringLiteral("bad"), &frame);
  QGroupBox* group = new QGroupBox(&frame);
  QSpinBox* spin = new QSpinBox(group);
  QDoubleSpinBox* real = new QDoubleSpinBox(group);
  QComboBox* combo = new QComboBox(group);
  QTabWidget* tabs = new QTabWidget(&frame);
  QWidget* page = new QWidget;
  QTextEdit* rich = new QTextEdit(page);
  QTableWidget* grid = new QTableWidget(2, 2, page);
  QPushButton* button = new QPushButton(QStringLiteral("Go"), page);
  QToolButton* tool = new QToolButton(&frame);
  QAction* action = new QAction(QStringLiteral("Act"), &frame);
  QLabel* label = new QLabel(QStringLiteral("Label"), &frame);

  EditorFrame() {
    readOnly->setReadOnly(true);
    // Marked as in error and painted red: the helpers must leave this colour alone both when
    // disabling and when enabling.
    inError->setProperty(VeskErrorStateProperty, true);
    QPalette p = inError->palette();
    p.setColor(QPalette::Base, Qt::red);
    inError->setPalette(p);
    // The range reaches below 0, so a spin edit emptied to 0 can be told from one that fell to its
    // minimum of -10.
    spin->setRange(-10, 10);
    spin->setValue(7);
    real->setValue(2.5);
    combo->addItems({QStringLiteral("A"), QStringLiteral("B")});
    combo->setCurrentIndex(1);
    tabs->addTab(page, QStringLiteral("Page"));
    rich->setPlainText(QStringLiteral("note"));
    grid->setItem(0, 0, new QTableWidgetItem(QStringLiteral("cell")));
    grid->item(0, 0)->setForeground(Qt::blue);
    // A tool button with a default action takes its enabled state from that action, which is why
    // the frame helper leaves it alone.
    tool->setDefaultAction(action);
  }
};

class EditControlsTest : public ::testing::Test {
 protected:
  // Qt needs the application object before the first widget is built.
  void SetUp() override { WidgetTestApp(); }
};

}  // namespace

// Disabling throws the contents away, those of read-only edits too, and enabling restores only
// state and colours. A caller has to fill the controls again afterwards.
TEST_F(EditControlsTest, DisablingAnEditorFrameEmptiesItsControlsAndEnablingKeepsThemEmpty) {
  EditorFrame f;
  EnableEditorControls(&f.frame, false);
  EXPECT_EQ(f.edit->text(), QString());
  EXPECT_EQ(f.readOnly->text(), QString());
  EXPECT_EQ(f.spin->value(), 0);
  EXPECT_EQ(f.real->value(), 0.0);
  EXPECT_EQ(f.combo->currentIndex(), -1);
  EXPECT_EQ(f.rich->toPlainText(), QString());
  EXPECT_EQ(f.grid->item(0, 0)->text(), QStringLiteral("cell"));  // grids keep their cells
  for (QWidget* w : std::initializer_list<QWidget*>{f.edit, f.spin, f.combo, f.rich, f.grid, f.button, f.label, f.group})
    EXPECT_FALSE(w->isEnabled()) << w->metaObject()->className();
  EXPECT_EQ(Base(f.edit), EditControlColors()[0]);
  EXPECT_EQ(Base(f.spin), EditControlColors()[0]);
  EXPECT_EQ(Base(f.rich), EditControlColors()[0]);
  EXPECT_EQ(Base(f.inError), QColor(Qt::red));
  // The blue set on the cell is replaced by the grid's disabled text colour. It is not remembered:
  // enabling removes the cell's colour altogether.
  EXPECT_EQ(f.grid->item(0, 0)->foreground().color(), f.grid->palette().color(QPalette::Disabled, QPalette::Text));
  EXPECT_EQ(f.button->palette().color(QPalette::ButtonText), EditFontColors()[0]);
  EXPECT_TRUE(f.tool->isEnabled());  // left to its action
  EXPECT_TRUE(f.action->isEnabled());

  EnableEditorControls(&f.frame, true);
  EXPECT_EQ(f.edit->text(), QString());
  EXPECT_EQ(f.spin->value(), 0);
  EXPECT_EQ(f.combo->currentIndex(), -1);
  EXPECT_TRUE(f.edit->isEnabled());
  EXPECT_EQ(Base(f.edit), EditControlColors()[1]);
  EXPECT_EQ(Base(f.readOnly), EditControlColors()[0]);  // read-only edits stay grey
  EXPECT_EQ(Base(f.inError), QColor(Qt::red));
  EXPECT_FALSE(f.grid->item(0, 0)->data(Qt::ForegroundRole).isValid());  // the grid's own colour again
  EXPECT_EQ(f.button->palette().color(QPalette::ButtonText), EditFontColors()[1]);
}

// Differs from EnableEditorControls in two ways: a read-only edit is emptied but stays enabled,
// and the frame's actions are switched along with its controls.
TEST_F(EditControlsTest, ContainerControlsKeepReadOnlyEditsAndEnableActions) {
  EditorFrame f;
  EnableContainerControls(&f.frame, false);
  EXPECT_EQ(f.readOnly->text(), QString());
  EXPECT_TRUE(f.readOnly->isEnabled());  // emptied, state kept
  EXPECT_FALSE(f.edit->isEnabled());
  EXPECT_FALSE(f.action->isEnabled());
  EXPECT_FALSE(f.rich->isEnabled());  // reached through the tab page
  EXPECT_EQ(f.rich->toPlainText(), QString());
  EXPECT_FALSE(f.spin->isEnabled());  // and through the group box
  EXPECT_EQ(f.button->palette().color(QPalette::ButtonText), EditFontColors()[0]);
  EnableContainerControls(&f.frame, true);
  EXPECT_TRUE(f.action->isEnabled());
  EXPECT_TRUE(f.spin->isEnabled());
}

TEST_F(EditControlsTest, SingleControlsAndReadOnly) {
  QLineEdit edit;
  QListWidget checks;
  QLabel label;
  EnableEditControl(&checks, false);
  EXPECT_EQ(Base(&checks), EditControlColors()[0]);
  // A label changes its enabled state only; its palette must come out unchanged.
  const QPalette before = label.palette();
  EnableEditControl(&label, false);
  EXPECT_FALSE(label.isEnabled());
  EXPECT_EQ(label.palette(), before);
  // No control at all is accepted; the test merely has to get past this call.
  EnableEditControl(nullptr, true);

  SetEditReadOnly(&edit, true);
  EXPECT_TRUE(edit.isReadOnly());
  EXPECT_EQ(Base(&edit), EditControlColors()[0]);
  SetEditReadOnly(&edit, false);
  EXPECT_EQ(Base(&edit), EditControlColors()[1]);
  QTextEdit rich;
  SetEditReadOnly(&rich, true);  // other kinds are left alone
  EXPECT_FALSE(rich.isReadOnly());
}

// Each setter has to change the value without a signal and still leave the connections working, so
// the test counts signals both during the silent calls and after them.
TEST_F(EditControlsTest, SilentSettersFireNothing) {
  QWidget parent;
  QCheckBox check(&parent);
  QRadioButton first(&parent), second(&parent);
  QSpinBox spin;
  QDoubleSpinBox real;
  QLineEdit edit, calc;
  int fired = 0;
  auto count = [&] { ++fired; };
  QObject::connect(&check, &QCheckBox::stateChanged, count);
  QObject::connect(&first, &QRadioButton::toggled, count);
  QObject::connect(&second, &QRadioButton::toggled, count);
  QObject::connect(&spin, &QSpinBox::valueChanged, count);
  QObject::connect(&real, &QDoubleSpinBox::valueChanged, count);
  QObject::connect(&edit, &QLineEdit::textChanged, count);
  QObject::connect(&calc, &QLineEdit::textChanged, count);
  // Radio buttons with the same parent exclude each other, so setting first silently also switches
  // second off, and the signal of second must be held back as well. The count is cleared because
  // this preparation fires signals itself.
  second.setChecked(true);
  fired = 0;

  SetCheckBoxSilently(&check, Qt::Checked);
  SetRadioButtonSilently(&first, true);
  SetSpinEditSilently(&spin, 42);
  SetSpinValueSilently(&real, 1.25);
  // Set beforehand so that the setter can be seen to clear the modified flag; the same goes for
  // calc below.
  edit.setModified(true);
  SetEditIntSilently(&edit, -17);
  calc.setModified(true);
  SetCalcEditSilently(&calc, 0.1 + 0.2);
  EXPECT_EQ(fired, 0);
  EXPECT_TRUE(check.isChecked());
  EXPECT_TRUE(first.isChecked());
  EXPECT_FALSE(second.isChecked());
  EXPECT_EQ(spin.value(), 42);
  EXPECT_EQ(real.value(), 1.25);
  EXPECT_EQ(edit.text(), QStringLiteral("-17"));
  EXPECT_FALSE(edit.isModified());
  // 0.1 + 0.2 is not exactly 0.3, so the shortest text that reads back as the same number shows
  // that no digits were lost.
  EXPECT_EQ(calc.text(), QLocale().toString(0.1 + 0.2, 'g', QLocale::FloatingPointShortest));
  EXPECT_FALSE(calc.isModified());

  // The handlers are connected again afterwards.
  spin.setValue(3);
  EXPECT_EQ(fired, 1);
  // Both radio buttons too: the one set silently was once left blocked.
  second.setChecked(true);
  first.setChecked(true);
  // One signal from the spin edit, then two for each radio change, one button going on and the
  // other off: 1 + 2 + 2 = 5.
  EXPECT_EQ(fired, 5);
}

TEST_F(EditControlsTest, FocusAttributesAndLabels) {
  QWidget frame;
  auto* edit = new FocusEdit(&frame);
  auto* readOnly = new FocusEdit(&frame);
  readOnly->setReadOnly(true);
  auto* group = new QGroupBox(&frame);
  auto* nested = new FocusEdit(group);
  auto* plain = new QLineEdit(&frame);

  TFocusLook a;
  a.ShowFocusColor = true;
  a.ShowFocusBorder = true;
  a.ShowFocusLabel = true;
  a.FocusColor = Qt::yellow;
  a.FocusFontColor = Qt::black;
  a.FocusBorderColor = Qt::blue;
  ApplyFocusAttributes(&frame, a);
  for (FocusEdit* e : {edit, nested}) {
    EXPECT_TRUE(e->focusBorder && e->focusLabel);
    EXPECT_EQ(e->focusColor, QColor(Qt::yellow));
    EXPECT_EQ(e->focusFontColor, QColor(Qt::black));
    EXPECT_EQ(e->focusBorderColor, QColor(Qt::blue));
  }
  // A read-only edit is skipped and keeps its start values.
  EXPECT_FALSE(readOnly->focusBorder);
  EXPECT_EQ(readOnly->focusColor, QColor(Qt::gray));
  EXPECT_FALSE(plain->property("FocusColor").isValid());  // no property is added
  // ShowFocusColor rules the other two: with it off, border and label go off too though their own
  // flags are still set, and the edit gets an invalid colour.
  a.ShowFocusColor = false;
  ApplyFocusAttributes(&frame, a);
  EXPECT_FALSE(edit->focusBorder || edit->focusLabel);
  EXPECT_FALSE(edit->focusColor.isValid());

  a.ShowFocusColor = true;
  auto* label = new TVeskLabel(QStringLiteral("Span length"), &frame);
  label->setAdjustPosition(true);
  label->move(50, 5);
  // The right edge is the fixed point, so the label stays against its edit: if the bold text were
  // 6 pixels wider, the left edge would go from 50 to 44.
  const int right = label->geometry().right();
  const int normalWidth = label->width();
  HighlightControlLabel(edit, label, true, a);
  EXPECT_TRUE(label->font().bold());
  EXPECT_GT(label->width(), normalWidth);  // fitted to the bold text ...
  EXPECT_EQ(label->geometry().right(), right);  // ... and moved left by as much
  HighlightControlLabel(edit, label, false, a);
  EXPECT_FALSE(label->font().bold());
  EXPECT_EQ(label->geometry().right(), right);
  // The label is plain before this call, so staying plain shows that nothing was done.
  HighlightControlLabel(readOnly, label, true, a);  // nothing for read-only edits
  EXPECT_FALSE(label->font().bold());
  a.ShowFocusColor = false;
  HighlightControlLabel(edit, label, true, a);
  EXPECT_FALSE(label->font().bold());
}

TEST_F(EditControlsTest, RichEditNotes) {
  QTextEdit rich;
  const struct {
    const char* note;
    const char* shown;
  } cases[] = {
      {"first#13#10second#13#10", "first\r\nsecond"},
      {"first#13#10second", "first\r\nsecond"},  // a last line without a break is kept
      {"one line", "one line"},
      {"   ", ""},
  };
  for (const auto& c : cases) {
    // Each #13#10 in a stored note becomes a line break, but one at the very end adds no empty
    // line, and a note of blanks alone shows as empty.
    SetRichEditEncodedText(QString::fromUtf8(c.note), &rich);
    EXPECT_EQ(GetRichEditText(&rich), QString::fromUtf8(c.shown)) << c.note;
  }
  // What the user typed goes back into the file with every line.
  rich.setPlainText(QStringLiteral("  a\n\nb \n"));
  // Three lines, the second of them empty, give a@&, @& and b@&; the blanks before a and after b
  // are dropped.
  EXPECT_EQ(EncodeNoteLineBreaks(GetRichEditText(&rich)), QStringLiteral("a@&@&b@&"));
}

// The caret is given as column and line. Text put after a word gets a blank on either side: "is"
// at column 4 of "span end" gives "span", " is " and " end", hence two blanks before "end". Blanks
// that alone precede the caret are dropped, as in "headtail".
TEST_F(EditControlsTest, InsertTextAtCaret) {
  const struct {
    const char* before;
    QPoint caret;
    const char* text;
    const char* after;
    int caretColumn;
  } cases[] = {
      {"", {0, 0}, "Beam <$Cursor$>", "Beam ", 5},
      {"x\nspan end", {4, 1}, "is", "x\nspan is  end", 4},
      {"x\nspan end", {4, 1}, "[<$CURSOR$>]", "x\nspan []  end", 6},
      {"   tail", {3, 0}, "head", "headtail", 3},
      {"ab\nnext", {9, 0}, "c", "ab c \nnext", 5},  // the caret stays on its line
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    QTextEdit rich;
    rich.setPlainText(QString::fromUtf8(c.before));
    InsertTextAtCaret(QString::fromUtf8(c.text), &rich, c.caret);
    EXPECT_EQ(rich.toPlainText(), QString::fromUtf8(c.after));
    EXPECT_EQ(rich.textCursor().blockNumber(), c.caret.y());
    // The caret goes to the cursor mark, found in either case, and the mark is removed: after
    // "span [" that is column 6. With no mark it keeps its old column, cut to the length of the
    // line, so 9 becomes 5 in "ab c ".
    EXPECT_EQ(rich.textCursor().positionInBlock(), c.caretColumn);
  }
  QTextEdit rich;
  rich.setPlainText(QStringLiteral("only"));
  InsertTextAtCaret(QStringLiteral("x"), &rich, QPoint(0, 5));  // no such line
  EXPECT_EQ(rich.toPlainText(), QStringLiteral("only"));
}

// Left, Right, TopRight and BottomLeft go by the width: 400 x 200 / 300 gives a height of 267. The
// other four go by the height: 100 x 300 / 200 gives a width of 150. The side opposite the dragged
// one stays put, so from the left the top moves to 300 - 267 = 33, and from the top the left moves
// to 400 - 150 = 250.
TEST_F(EditControlsTest, KeepAspectRatioOnSizing) {
  const QRect start(100, 100, 300, 200);  // 200 : 300, dragged to 400 x 100
  const struct {
    int edge;
    QRect dragged;
    QRect kept;
  } cases[] = {
      {wmsz_Left, QRect(0, 100, 400, 200), QRect(0, 33, 400, 267)},
      {wmsz_TopRight, QRect(100, 100, 400, 200), QRect(100, 33, 400, 267)},
      {wmsz_Right, QRect(100, 100, 400, 200), QRect(100, 100, 400, 267)},
      {wmsz_BottomLeft, QRect(0, 100, 400, 200), QRect(0, 100, 400, 267)},
      {wmsz_Top, QRect(100, 200, 300, 100), QRect(250, 200, 150, 100)},
      {wmsz_TopLeft, QRect(100, 200, 300, 100), QRect(250, 200, 150, 100)},
      {wmsz_Bottom, QRect(100, 100, 300, 100), QRect(100, 100, 150, 100)},
      {wmsz_BottomRight, QRect(100, 100, 300, 100), QRect(100, 100, 150, 100)},
      {0, start, start},
  };
  for (const auto& c : cases) {
    QRect r = c.dragged;
    KeepAspectRatioOnSizing(c.edge, r, 200, 300);
    EXPECT_EQ(r, c.kept) << c.edge;
  }
  QRect r = start;
  // A ratio with a zero in it cannot be kept, so the rectangle is left as it was.
  KeepAspectRatioOnSizing(wmsz_Right, r, 2, 0);
  EXPECT_EQ(r, start);
}

TEST_F(EditControlsTest, ComboItemColours) {
  QComboBox combo;
  combo.addItem(QStringLiteral("90x45"));
  combo.addItem(QStringLiteral("240x45"));
  // Only an item marked false counts as not preferred; the first item has no such data and is
  // painted in the normal base colour.
  combo.setItemData(1, false, VeskPreferredItemRole);
  const QColor nonPreferred(255, 200, 0);
  auto paint = [&](int index, QStyle::State state) {
    QImage img(60, 20, QImage::Format_ARGB32);
    // Magenta is none of the expected colours, so a background left unpainted would fail the test.
    img.fill(Qt::magenta);
    QPainter p(&img);
    DrawComboItem(&p, &combo, index, img.rect(), nonPreferred, state);
    return img.pixelColor(59, 0);  // clear of the text
  };
  EXPECT_EQ(paint(0, QStyle::State_Enabled), combo.palette().color(QPalette::Base));
  EXPECT_EQ(paint(1, QStyle::State_Enabled), nonPreferred);
  // The selection colour wins over the colour of an item that is not preferred, and so does the
  // grey of a disabled combo below.
  EXPECT_EQ(paint(1, QStyle::State_Enabled | QStyle::State_Selected), combo.palette().color(QPalette::Highlight));
  combo.setEnabled(false);
  EXPECT_EQ(paint(1, QStyle::State_Enabled), EditControlColors()[0]);
}

TEST_F(EditControlsTest, CommitGridEditAndKeyStrokes) {
  QWidget window;
  auto* layout = new QVBoxLayout(&window);
  auto* grid = new QTableWidget(2, 2);
  auto* edit = new QLineEdit;
  layout->addWidget(grid);
  layout->addWidget(edit);
  window.show();
  window.activateWindow();
  QCoreApplication::processEvents();
  // Key strokes and cell editors depend on an active window, so the test is skipped where the
  // platform grants none.
  if (QApplication::activeWindow() != &window) GTEST_SKIP() << "the platform gives no window the focus";

  grid->setCurrentCell(1, 1);
  // A new grid has no items in its cells, and editItem needs one, so it is made first.
  grid->editItem(grid->item(1, 1) ? grid->item(1, 1) : (grid->setItem(1, 1, new QTableWidgetItem), grid->item(1, 1)));
  auto* editor = qobject_cast<QLineEdit*>(grid->indexWidget(grid->currentIndex()));
  ASSERT_TRUE(editor);
  editor->setText(QStringLiteral("3600"));
  CommitGridEdit(grid);
  // Events are run before the checks so that an editor closed or deleted later is gone by then.
  QCoreApplication::processEvents();
  EXPECT_EQ(grid->item(1, 1)->text(), QStringLiteral("3600"));
  EXPECT_FALSE(grid->indexWidget(grid->currentIndex()));

  // SendKeyStroke takes no target, so the edit must hold the focus to receive the keys.
  edit->setFocus();
  SendKeyStroke(Qt::Key_A, Qt::ShiftModifier);
  SendKeyStroke(Qt::Key_B, Qt::NoModifier);
  SendKeyStroke(Qt::Key_A, Qt::ControlModifier);  // select all
  QCoreApplication::processEvents();
  // Shift gives the capital A and the plain key a small b, while Ctrl+A selects the text and adds
  // no letter.
  EXPECT_EQ(edit->text(), QStringLiteral("Ab"));
  EXPECT_EQ(edit->selectedText(), QStringLiteral("Ab"));
  EXPECT_EQ(VirtualKeyToChar(Qt::Key_Return), QStringLiteral("\r"));
  EXPECT_EQ(VirtualKeyToChar(Qt::Key_F5), QString());
}

TEST_F(EditControlsTest, FocusIfPossible) {
  QWidget window;
  auto* hidden = new QLineEdit(&window);
  auto* disabled = new QLineEdit(&window);
  auto* able = new QLineEdit(&window);
  hidden->hide();
  disabled->setEnabled(false);
  window.show();
  FocusIfPossible(hidden);
  FocusIfPossible(disabled);
  // The window's own focus widget is asked, not hasFocus, so the test also holds where the window
  // never becomes active.
  EXPECT_NE(window.focusWidget(), hidden);
  EXPECT_NE(window.focusWidget(), disabled);
  FocusIfPossible(able);
  EXPECT_EQ(window.focusWidget(), able);
  FocusIfPossible(nullptr);
}

#include "test_edit_controls.moc"
