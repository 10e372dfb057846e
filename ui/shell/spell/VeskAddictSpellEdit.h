#pragma once
// Live spell checking of names, addresses, descriptions and notes: a
// one-line edit that underlines misspelt words while typing, the explicit
// spell check every editor runs over its texts as one sequence, and the
// user's own words, kept in a personal word list in the config folder.
#include <QDialog>
#include <QLineEdit>
#include <QStringList>

#include <cstdint>
#include <functional>

class QTableWidget;
class TVeskSpellChecker;

// The checker of the common data module, none before the module exists.
// Its dictionary (en-AU at first) and the user's words load on the first
// check, or earlier on a worker thread (ApplySpellConfig starts one).
TVeskSpellChecker* VeskLiveSpellChecker();
// Controls created before the checker waited; now they check.
void ActivatePendingSpellControls();
// A control that checks once the checker exists.
void RegisterPendingSpellControl(QWidget* control);

// The user's own words: read once into the checker, appended by "Add".
void SetVeskPersonalWordList(const QString& fileName);
QString VeskPersonalWordList();
void AddVeskPersonalWord(const QString& word);

// The English the checker's dictionary follows (Australian at first).
enum class VeskSpellLanguage : std::uint8_t;
void SetVeskSpellLanguage(VeskSpellLanguage language);
VeskSpellLanguage VeskSpellLanguageInUse();

// What the user does about one misspelt word.
struct VeskSpellAnswer {
  enum Kind { Change, Ignore, IgnoreAll, Add, Cancel } kind = Ignore;
  QString replacement;
};
using VeskSpellPrompt =
    std::function<VeskSpellAnswer(const QString& text, int position, const QString& word, const QStringList& suggestions)>;

// One spell check over several texts: one ignore list, one end message.
class VeskSpellSequence {
 public:
  explicit VeskSpellSequence(TVeskSpellChecker* checker, VeskSpellPrompt prompt);
  // The text with the user's changes; stops asking after Cancel.
  QString CheckText(const QString& text);
  bool cancelled() const { return p_Cancelled; }

 private:
  TVeskSpellChecker* p_Checker;
  VeskSpellPrompt p_Prompt;
  QStringList p_IgnoreAll;
  bool p_Cancelled = false;
};

// Checks texts in order with the spelling dialog and returns them
// corrected; the explicit check (a spell-check button) ends with a message
// unless cancelled, the check on OK does not.
// BeforeText, when given, runs before text i is checked (to show the page
// that holds it).
QStringList SpellCheckTexts(QWidget* owner, const QStringList& texts, bool explicitCheck,
                            const std::function<void(int index)>& beforeText = {});
// The same over the texts of one-line edits, the corrected ones put back.
void SpellCheckEdits(QWidget* owner, const QList<QLineEdit*>& edits, bool explicitCheck);
// Marks the misspelt cells of one grid column (no dialog).
void MarkMisspeltCells(QTableWidget* grid, int column);

// The spelling dialog: the word, suggestions, Change, Ignore, Ignore all,
// Add and Cancel.
class TVeskSpellDialog : public QDialog {
  Q_OBJECT
 public:
  TVeskSpellDialog(QWidget* parent, const QString& word, const QStringList& suggestions);
  VeskSpellAnswer answer;
};

class VeskSpellUnderliner;

class TVeskAddictSpellEdit : public QLineEdit {
  Q_OBJECT
  Q_PROPERTY(bool ManualSpellConfig READ manualSpellConfig WRITE setManualSpellConfig)
 public:
  explicit TVeskAddictSpellEdit(QWidget* parent = nullptr);
  ~TVeskAddictSpellEdit() override;
  bool manualSpellConfig() const { return p_Manual; }
  void setManualSpellConfig(bool value);
  // The ranges shown underlined (position, length).
  QList<QPair<int, int>> underlined() const { return p_Underlined; }
  // Checks again (the checker arrived, a word was added).
  void RecheckSpelling();

 protected:
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  bool p_Manual = false;
  QList<QPair<int, int>> p_Underlined;
};
