#pragma once
// "Note editor": the named notes of the front-page library, a note chosen
// above, its lines in a grid below and the chosen line's text in a box of
// its own. Every change acts on the library at once; Cancel puts the whole
// library back and OK writes it when it changed.
#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QTextEdit>

#include "ZuviVeduvLibraryEditorBase.h"

class TVeskCellGrid;
class ZuviVeduvNoteClass;
class ZuviVeduvNoteLineClass;

class TFormZuviVeduvNoteEditor : public TFormZuviVeduvLibraryEditorBase {
  Q_OBJECT
 public:
  explicit TFormZuviVeduvNoteEditor(QWidget* parent = nullptr);

  void InitialiseControls() override;
  ZuviVeduvNoteClass* currentNote() const;
  ZuviVeduvNoteLineClass* currentLine() const;

  void ActionAddNoteExecute(bool copy);
  void ActionDeleteNoteExecute();
  void ActionAddLineExecute(bool copy);
  void ActionDeleteLineExecute();
  void SpellCheck(bool explicitCheck);
  // The text box shows the current line, and is enabled only with one.
  void ShowLineText();
  // The text box left: the line takes its text, trimmed.
  void StoreLineText();
  void UpdateActions();

  QGroupBox* gbNotes = nullptr;
  QComboBox* cbNotes = nullptr;
  QPushButton *btnAddNote = nullptr, *btnCopyNote = nullptr, *btnDeleteNote = nullptr;
  TVeskCellGrid* StringGrid = nullptr;
  QPushButton *btnAddLine = nullptr, *btnCopyLine = nullptr, *btnDeleteLine = nullptr;
  QTextEdit* reLine = nullptr;
  QPushButton* btnSpellCheck = nullptr;

 protected:
  void ActionOKExecute() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The selector sorted by name, the note given (else the first) chosen.
  void FillNotes(const ZuviVeduvNoteClass* select);
  void FillLines();
  void FillLine(int row, int i);
  void ClearLineRow();
  bool p_Filling = false;
};
