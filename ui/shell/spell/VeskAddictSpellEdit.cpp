/*
 * Spell-checks text in two ways: live underlining inside a one-line edit, and a dialog-driven pass
 * over a list of texts that returns them corrected. Both take their checker from
 * VeskLiveSpellChecker, which requests the dictionary again once the language, the word list or
 * the module has changed. Controls built before a checker exists wait in a pending list until
 * ActivatePendingSpellControls rechecks them. The pass runs through one VeskSpellSequence, whose
 * ignore list and cancel flag carry over from text to text.
 */
#include "VeskAddictSpellEdit.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QInputMethodEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QSaveFile>
#include <QTableWidget>
#include <QTextCharFormat>
#include <QVBoxLayout>

#include "VeskAddictSpellRichEdit.h"
#include "VeskCommonDataModule.h"
#include "VeskMessageDialogs.h"

namespace {
// Weak pointers, so a control destroyed while it waits turns null here instead of dangling.
QList<QPointer<QWidget>>& Pending() {
  static QList<QPointer<QWidget>> pending;
  return pending;
}
QString gWordList;
VeskSpellLanguage gLanguage = VeskSpellLanguage::enAU;
// The module whose checker was given its dictionary and words (a new
// module may reuse a freed one's address).
QPointer<TVeskCommonDataModuleUnit> gPreparedFor;
bool gPrepared = false;

void Recheck(QWidget* w) {
  if (auto* edit = qobject_cast<TVeskAddictSpellEdit*>(w)) edit->RecheckSpelling();
  if (auto* rich = qobject_cast<TVeskAddictSpellRichEdit*>(w)) rich->RecheckSpelling();
}
}  // namespace

TVeskSpellChecker* VeskLiveSpellChecker() {
  TVeskCommonDataModuleUnit* module = VeskCommonDataModule();
  if (!module) return nullptr;
  // Both marks are set before the request, so a call made from inside it would get the checker at
  // once rather than request again.
  if (!gPrepared || gPreparedFor != module) {
    gPreparedFor = module;
    gPrepared = true;
    module->AddictSpell.RequestDictionary(gLanguage, gWordList);
  }
  return &module->AddictSpell;
}

void ActivatePendingSpellControls() {
  if (!VeskLiveSpellChecker()) return;
  // Copied and emptied before the rechecks, so a control that registers during one joins the fresh
  // list and does not disturb this loop.
  const QList<QPointer<QWidget>> waiting = Pending();
  Pending().clear();
  for (const QPointer<QWidget>& w : waiting)
    if (w) Recheck(w);
}

void RegisterPendingSpellControl(QWidget* control) {
  if (!Pending().contains(control)) Pending() << control;
}

void SetVeskPersonalWordList(const QString& fileName) {
  gWordList = fileName;
  gPrepared = false;
}

QString VeskPersonalWordList() { return gWordList; }

void SetVeskSpellLanguage(VeskSpellLanguage language) {
  if (language == gLanguage) return;
  gLanguage = language;
  // The next use loads the other dictionary and the user's words again.
  gPrepared = false;
}

VeskSpellLanguage VeskSpellLanguageInUse() { return gLanguage; }

void AddVeskPersonalWord(const QString& word) {
  const QString w = word.trimmed();
  if (w.isEmpty()) return;
  // The running checker learns the word at once; the file, one UTF-8 word per line, serves later
  // loads. Without a list name nothing is written.
  if (TVeskSpellChecker* checker = VeskLiveSpellChecker()) checker->AddWord(w);
  if (gWordList.isEmpty()) return;
  QDir().mkpath(QFileInfo(gWordList).absolutePath());
  QFile file(gWordList);
  if (file.open(QIODevice::Append | QIODevice::Text)) file.write((w + u'\n').toUtf8());
}

// ---------------------------------------------------------------------------

VeskSpellSequence::VeskSpellSequence(TVeskSpellChecker* checker, VeskSpellPrompt prompt)
    : p_Checker(checker), p_Prompt(std::move(prompt)) {}

// The text is checked afresh after each answer because a replacement shifts the positions behind
// it. Errors before from are settled; taking the first remaining one relies on the checker listing
// errors by position. In "teh cta", changing the first word to "their" sets from to 0 + 5 = 5, and
// the next round finds "cta" at 6.
QString VeskSpellSequence::CheckText(const QString& text) {
  if (!p_Checker || p_Cancelled) return text;
  QString result = text;
  int from = 0;
  for (;;) {
    const QList<VeskSpellError> errors = p_Checker->CheckText(result);
    const VeskSpellError* next = nullptr;
    for (const VeskSpellError& e : errors)
      if (e.Position >= from && !p_IgnoreAll.contains(e.Word)) {
        next = &e;
        break;
      }
    if (!next) return result;
    const VeskSpellAnswer answer = p_Prompt(result, next->Position, next->Word, p_Checker->Suggest(next->Word));
    switch (answer.kind) {
      case VeskSpellAnswer::Change:
        result.replace(next->Position, next->Length, answer.replacement);
        from = next->Position + int(answer.replacement.size());
        break;
      case VeskSpellAnswer::Ignore:
        // Passes this occurrence only; the same word further on is asked about again.
        from = next->Position + next->Length;
        break;
      case VeskSpellAnswer::IgnoreAll:
        // from stays put: the next round skips the word through the ignore list, which compares
        // case-sensitively.
        p_IgnoreAll << next->Word;
        break;
      case VeskSpellAnswer::Add:
        AddVeskPersonalWord(next->Word);
        // The sequence's checker is handed in by the caller and need not be the live one, so it is
        // told too. As from has not moved, a checker still ignorant of the word would bring the
        // same prompt again.
        p_Checker->AddWord(next->Word);
        break;
      case VeskSpellAnswer::Cancel:
        // Changes made so far are kept; later calls return their text untouched.
        p_Cancelled = true;
        return result;
    }
  }
}

TVeskSpellDialog::TVeskSpellDialog(QWidget* parent, const QString& word, const QStringList& suggestions)
    : QDialog(parent) {
  setWindowTitle(QStringLiteral("Spelling"));
  auto* layout = new QHBoxLayout(this);
  auto* left = new QVBoxLayout;
  auto* label = new QLabel(QStringLiteral("Not in dictionary: <b><font color=\"red\">") + word.toHtmlEscaped() +
                           QStringLiteral("</font></b>"));
  left->addWidget(label);
  auto* list = new QListWidget(this);
  list->addItems(suggestions);
  if (!suggestions.isEmpty()) list->setCurrentRow(0);
  left->addWidget(list);
  layout->addLayout(left);
  auto* buttons = new QVBoxLayout;
  auto add = [&](const QString& caption, VeskSpellAnswer::Kind kind) {
    auto* b = new QPushButton(caption, this);
    buttons->addWidget(b);
    connect(b, &QPushButton::clicked, this, [this, list, kind] {
      answer.kind = kind;
      if (kind == VeskSpellAnswer::Change) {
        if (!list->currentItem()) return;
        answer.replacement = list->currentItem()->text();
      }
      if (kind == VeskSpellAnswer::Cancel) reject();
      else accept();
    });
    return b;
  };
  add(QStringLiteral("&Change"), VeskSpellAnswer::Change)->setEnabled(!suggestions.isEmpty());
  add(QStringLiteral("&Ignore"), VeskSpellAnswer::Ignore)->setDefault(true);
  add(QStringLiteral("Ignore &All"), VeskSpellAnswer::IgnoreAll);
  add(QStringLiteral("&Add"), VeskSpellAnswer::Add);
  add(QStringLiteral("Cancel"), VeskSpellAnswer::Cancel);
  buttons->addStretch(1);
  layout->addLayout(buttons);
  // Closing the dialog by Escape or its title bar runs none of the button handlers, so this preset
  // makes it count as Cancel; the struct's own default is Ignore.
  answer.kind = VeskSpellAnswer::Cancel;
}

QStringList SpellCheckTexts(QWidget* owner, const QStringList& texts, bool explicitCheck,
                            const std::function<void(int index)>& beforeText) {
  VeskSpellSequence sequence(VeskLiveSpellChecker(), [owner](const QString&, int, const QString& word,
                                                             const QStringList& suggestions) {
    TVeskSpellDialog dialog(owner, word, suggestions);
    dialog.exec();
    return dialog.answer;
  });
  // Gets one entry per input text in the same order, after a Cancel too, so callers can match the
  // results by index.
  QStringList result;
  for (int i = 0; i < texts.size(); ++i) {
    if (beforeText) beforeText(i);
    result << sequence.CheckText(texts.at(i));
  }
  if (explicitCheck && !sequence.cancelled()) ShowMessageNoDimmer(QStringLiteral("The spelling check is complete."));
  return result;
}

void SpellCheckEdits(QWidget* owner, const QList<QLineEdit*>& edits, bool explicitCheck) {
  QStringList texts;
  for (const QLineEdit* e : edits) texts << e->text();
  const QStringList checked = SpellCheckTexts(owner, texts, explicitCheck);
  for (int i = 0; i < edits.size() && i < checked.size(); ++i) edits.at(i)->setText(checked.at(i));
}

void MarkMisspeltCells(QTableWidget* grid, int column) {
  TVeskSpellChecker* checker = VeskLiveSpellChecker();
  for (int r = 0; r < grid->rowCount(); ++r) {
    QTableWidgetItem* item = grid->item(r, column);
    if (!item) continue;
    QFont f = item->font();
    // Without a checker no cell counts as wrong, so earlier marks are removed, as they are from a
    // corrected cell.
    const bool wrong = checker && !checker->CheckText(item->text()).isEmpty();
    f.setUnderline(wrong);
    item->setFont(f);
    item->setForeground(wrong ? QBrush(Qt::red) : QBrush());
  }
}

// ---------------------------------------------------------------------------

TVeskAddictSpellEdit::TVeskAddictSpellEdit(QWidget* parent) : QLineEdit(parent) {
  connect(this, &QLineEdit::textChanged, this, &TVeskAddictSpellEdit::RecheckSpelling);
  if (!VeskLiveSpellChecker()) RegisterPendingSpellControl(this);
}

TVeskAddictSpellEdit::~TVeskAddictSpellEdit() = default;

void TVeskAddictSpellEdit::setManualSpellConfig(bool value) {
  p_Manual = value;
  RecheckSpelling();
}

// The underlines go in as input method attributes, whose start counts from the cursor: an error at
// 6 with the cursor at 10 is sent as -4. In manual mode or without a checker the format list is
// empty, and sending it wipes the earlier underlines.
void TVeskAddictSpellEdit::RecheckSpelling() {
  p_Underlined.clear();
  TVeskSpellChecker* checker = p_Manual ? nullptr : VeskLiveSpellChecker();
  QList<QInputMethodEvent::Attribute> formats;
  if (checker) {
    QTextCharFormat wrong;
    wrong.setUnderlineStyle(QTextCharFormat::SpellCheckUnderline);
    wrong.setUnderlineColor(Qt::red);
    for (const VeskSpellError& e : checker->CheckText(text())) {
      p_Underlined << qMakePair(e.Position, e.Length);
      formats << QInputMethodEvent::Attribute(QInputMethodEvent::TextFormat, e.Position - cursorPosition(), e.Length,
                                              wrong);
    }
  }
  // Formats only: no text is committed or composed.
  QInputMethodEvent event(QString(), formats);
  // The text stays the same, so textChanged does not fire and this method is not entered again.
  QCoreApplication::sendEvent(this, &event);
}

void TVeskAddictSpellEdit::contextMenuEvent(QContextMenuEvent* event) {
  QMenu* menu = createStandardContextMenu();
  TVeskSpellChecker* checker = p_Manual ? nullptr : VeskLiveSpellChecker();
  const int at = cursorPositionAt(event->pos());
  if (checker) {
    for (const auto& range : p_Underlined) {
      // Both ends count: for a range of (4, 3) positions 4 to 7 match, 7 being the place behind
      // the last letter.
      if (at < range.first || at > range.first + range.second) continue;
      const QString word = text().mid(range.first, range.second);
      // Inserting each item before this same action keeps their order above the standard entries.
      // If the menu is empty, first is null and insertAction appends.
      QAction* first = menu->actions().isEmpty() ? nullptr : menu->actions().first();
      for (const QString& s : checker->Suggest(word).mid(0, 6)) {
        QAction* a = new QAction(s, menu);
        // range and s are captured by value, since setText triggers a recheck that rebuilds
        // p_Underlined.
        connect(a, &QAction::triggered, this, [this, range, s] {
          QString t = text();
          t.replace(range.first, range.second, s);
          setText(t);
        });
        menu->insertAction(first, a);
      }
      QAction* addWord = new QAction(QStringLiteral("Add to dictionary"), menu);
      connect(addWord, &QAction::triggered, this, [this, word] {
        AddVeskPersonalWord(word);
        RecheckSpelling();
      });
      menu->insertAction(first, addWord);
      menu->insertSeparator(first);
      break;
    }
  }
  menu->exec(event->globalPos());
  delete menu;
}
