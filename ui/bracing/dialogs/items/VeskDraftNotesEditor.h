#pragma once
// The dialogs on the plan's annotations: "Draft notes editor" (a note's
// fonts, border, rotation, alignment and text, spell-checked), "Leader
// line editor" (a leader line's pen and end shape) and "Translate label"
// (the offsets of an object's label, moved as they are typed). Each puts
// what it edited back when cancelled.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabWidget>

#include "VeskBaseEditor.h"
#include "VeskDraftNotes.h"
#include "VeskNumberEntry.h"
#include "VeskObjectLink.h"

class TFrameVeskFontEditor;
class TFrameVeskPenEditor;
class TVeskAddictSpellRichEdit;

class TFormVeskDraftNotesEditor : public TFormVeskBaseEditor {
  Q_OBJECT
 public:
  explicit TFormVeskDraftNotesEditor(QWidget* parent = nullptr);
  ~TFormVeskDraftNotesEditor() override;

  void setDraftNotes(VeskDraftNotesClass* notes) { p_Notes = notes; }
  VeskDraftNotesClass* draftNotes() const { return p_Notes.get(); }
  // The rich edit's lines become the note's text (on leaving it and at OK).
  void ApplyText();
  // The spell check of the text as one sequence; explicit shows its
  // closing message.
  void SpellCheck(bool explicitCheck);

  QTabWidget* pcMain = nullptr;
  TFrameVeskFontEditor* FrameVeskDraftNotesFontEditor = nullptr;
  TFrameVeskFontEditor* FrameVeskDraftNotesCADFontEditor = nullptr;
  QCheckBox* chbDrawBorder = nullptr;
  TFrameVeskPenEditor* FrameVeskBorderPenEditor = nullptr;
  QSpinBox* sebRotationAngle = nullptr;
  QComboBox* cbTextAlignment = nullptr;
  TVeskAddictSpellRichEdit* rebText = nullptr;
  QPushButton* btnSpellCheck = nullptr;

  void InitialiseControls() override;

 protected:
  void ActionOKExecute() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  VeskObjectLink<VeskDraftNotesClass> p_Notes;
};

class TFormVeskDraftLeaderLineEditor : public TFormVeskBaseEditor {
  Q_OBJECT
 public:
  explicit TFormVeskDraftLeaderLineEditor(QWidget* parent = nullptr);
  ~TFormVeskDraftLeaderLineEditor() override;

  void setDraftLeaderLine(VeskDraftLeaderLineClass* line) { p_Line = line; }
  VeskDraftLeaderLineClass* draftLeaderLine() const { return p_Line.get(); }

  TFrameVeskPenEditor* FrameVeskLeaderLinePenEditor = nullptr;
  QComboBox* cbEndType = nullptr;
  // One page an end type, without tabs: arrow, circle, rectangle.
  QStackedWidget* pcEndType = nullptr;
  QLineEdit* ebArrowSize = nullptr;
  QLineEdit* ebDiameter = nullptr;
  QLineEdit* ebWidth = nullptr;
  QLineEdit* ebHeight = nullptr;

  void InitialiseControls() override;

 private:
  void LeaveSize(QLineEdit* edit);
  std::int32_t& Size(QLineEdit* edit) const;

  VeskObjectLink<VeskDraftLeaderLineClass> p_Line;
};

class TFormVeskBracingTranslateLabelEditor : public TFormVeskBaseEditor {
  Q_OBJECT
 public:
  explicit TFormVeskBracingTranslateLabelEditor(QWidget* parent = nullptr);
  ~TFormVeskBracingTranslateLabelEditor() override;

  void setVeskObject(VeskSelectableObjectClass* object) { p_Object = object; }
  VeskSelectableObjectClass* veskObject() const { return p_Object.get(); }
  // The rule of both offsets: whole millimetres.
  static TVeskNumberRule OffsetRule(const QString& axis);

  QLineEdit* ebOffsetX = nullptr;
  QLineEdit* ebOffsetY = nullptr;

  void InitialiseControls() override;
  void done(int result) override;

 private:
  void Typed(QLineEdit* edit);
  void Left(QLineEdit* edit);

  VeskObjectLink<VeskSelectableObjectClass> p_Object;
  std::int32_t p_KeptX = 0;
  std::int32_t p_KeptY = 0;
  bool p_Kept = false;
};
