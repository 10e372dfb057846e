#pragma once
// "Member notch editor": the notches of the current timber mark in a grid
// (applied, name, type, label, top face, wall stud), the selected notch on
// the page of its type with its picture, and its strength factors through
// the notch properties dialog. Every box keeps the notch's limits and says
// which one a value breaks; Cancel puts the mark and all its notches back
// from the snapshot taken on opening, OK checks the notches first.
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>

#include "VeskCompSectionDataEditor.h"

class TFrameVeskCompInputEditor;
class TVeskCellGrid;
class TVeskCompPaintBoxView;
class VeskCompMemberNotchClass;

// The refusal of a typed notch value, or empty when the notch takes it (the
// messages of the editor's boxes, without a window).
struct CompNotchEntryRules {
  enum Box { BirdsmouthValue, Depth, Diameter, Location, SquareLength, TaperLength, TaperInside };
  static QString Refusal(const VeskCompMemberNotchClass& notch, Box box, double value);
  // The location's upper limit: the member's length, or its base length.
  static double LocationLimit(const VeskCompMemberNotchClass& notch);
};

class TFormVeskCompMemberNotchEditor : public TFormVeskCompSectionDataEditor {
  Q_OBJECT
 public:
  explicit TFormVeskCompMemberNotchEditor(QWidget* parent = nullptr);

  void InitialiseControls() override;
  VeskCompMemberClass* member() const { return target().member; }
  // The notch of the selected grid row; none on the empty row.
  VeskCompMemberNotchClass* selectedNotch() const;
  void SelectRow(int row);  // 1-based
  void ActionAddExecute();
  void ActionCopyExecute();
  void ActionDeleteExecute();
  void ActionEditExecute();
  // A page box left by the user: its value stored or refused with the
  // notch's message.
  void ValueLeft(QLineEdit* box);

  enum Column { gc_Number, gc_Apply, gc_Name, gc_Type, gc_Label, gc_Top, gc_Stud };
  TVeskCellGrid* StringGrid = nullptr;
  QPushButton *btnAdd = nullptr, *btnCopy = nullptr, *btnDelete = nullptr, *btnEdit = nullptr;
  QStackedWidget* pcNotch = nullptr;
  QWidget *tsBirdsmouth = nullptr, *tsRound = nullptr, *tsSquare = nullptr, *tsTaper = nullptr;
  QRadioButton *rbRatio = nullptr, *rbDepth = nullptr, *rbLength = nullptr;
  QLabel* lbValue = nullptr;
  QLineEdit* ebValue = nullptr;
  QComboBox* cbSupport = nullptr;
  QLineEdit *ebRoundDepth = nullptr, *ebRoundLocation = nullptr, *ebDiameter = nullptr;
  QLineEdit *ebSquareLength = nullptr, *ebSquareDepth = nullptr, *ebSquareLocation = nullptr;
  QLineEdit *ebTaperLength = nullptr, *ebTaperDepth = nullptr, *ebTaperLocation = nullptr, *ebTaperInside = nullptr;
  QCheckBox *chbRoundAlong = nullptr, *chbSquareAlong = nullptr, *chbTaperAlong = nullptr;
  QCheckBox *chbRoundOther = nullptr, *chbSquareOther = nullptr, *chbTaperOther = nullptr;
  QComboBox *cbRoundAlign = nullptr, *cbSquareAlign = nullptr, *cbTaperAlign = nullptr;
  QSpinBox *sebSquareSegments = nullptr, *sebTaperSegments = nullptr;
  // The picture's panel: empty without a notch.
  QFrame* PanelPicture = nullptr;
  TVeskCompPaintBoxView* pbMain = nullptr;

 protected:
  void ActionOKExecute() override;

 private:
  void FillGrid();
  void FillRow(int row);
  // A new notch named after the others, a copy of copyOf when given.
  void AddNotch(VeskCompMemberNotchClass* copyOf);
  void ShowSelectedNotch();
  void RefitPicture();
  // The drawings' background colour of the settings.
  QColor PictureBackground() const;
  void PaintNotch();
  void UpdateActions();
  QString ValueText(QLineEdit* box) const;
  bool p_Filling = false;
};

struct VeskCompDialogHost;
bool RunCompMemberNotchEditor(const VeskCompDialogHost& host, VeskCompMemberClass* member);
