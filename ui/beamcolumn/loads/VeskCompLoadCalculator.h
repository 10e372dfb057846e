#pragma once
// The calculator pads: the load magnitude editor of one load and, on the
// same pad, the load area equation editor of the mark
// (VeskCompLoadAreaCalculator.h). Each composes a text at the caret; the
// checks and the references are CompLoadCalculatorRules. They hand back
// the text only: the caller stores it and records its command.
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>

#include "VeskBaseEditor.h"
#include "VeskCompResultTypes.h"

class QGridLayout;
class VeskCompMemberClass;
class VeskCompMemberLoadClass;

class TFormVeskCompCalculatorPad : public TFormVeskBaseEditor {
  Q_OBJECT
 public:
  explicit TFormVeskCompCalculatorPad(bool magnitude, QWidget* parent = nullptr);

  // In: the text to edit; out (after OK): the edit's text, untrimmed.
  QString equation;

  void InitialiseControls() override;
  // The pad button of that caption; none when the pad has no such button.
  QPushButton* Button(const QString& caption) const { return p_Buttons.value(caption); }
  void Insert(const QString& text);

  QLineEdit* ebEquation = nullptr;
  QLabel* lblNote = nullptr;

 protected:
  VeskCompMemberClass* member() const;
  // OK: equation takes the text; a refusal is told and keeps the pad open
  // with the caret at the end; otherwise the pad closes with OK.
  void ConfirmText(const QString& refusal);
  QPushButton* AddButton(QGridLayout* grid, int row, int column, const QString& caption, const QString& inserted,
                         const QString& hint = QString());
  void showEvent(QShowEvent* event) override;

 private:
  QMap<QString, QPushButton*> p_Buttons;
};

class TFormVeskCompLoadCalculator : public TFormVeskCompCalculatorPad {
  Q_OBJECT
 public:
  explicit TFormVeskCompLoadCalculator(QWidget* parent = nullptr);

  QString loadType;
  VeskCompMemberLoadClass* currentLoad = nullptr;
  bool showWind = true;

  void InitialiseControls() override;
  // "REACT", "AXIAL", "MOMENT": the reaction editor on the text.
  void PickReferences(ReactionActionType kind);
  // A double click: the reference expression re-edited in the reaction editor.
  void ReEditReferences();

 protected:
  void ActionOKExecute() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The reaction editor: false on Cancel.
  bool RunReactionEditor(ReactionActionType& kind, const QString& selected, const QString& eccentricity,
                         QString& items, QString& returnedEccentricity);
  void TextEdited(const QString& text);
  bool p_Typing = false;
};
