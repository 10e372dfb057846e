#pragma once
// "Pipe editor": what one pipe carries, the shape and size of its section,
// its wall thickness and the hole it needs through framing members. Each
// number is checked on leaving its box; the pipe is put back as it opened
// when the dialog is cancelled.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "VeskBaseEditor.h"
#include "VeskNumberEntry.h"
#include "VeskObjectLink.h"
#include "VeskPipe.h"

class TFormVeskPipeEditor : public TFormVeskBaseEditor {
  Q_OBJECT
 public:
  explicit TFormVeskPipeEditor(QWidget* parent = nullptr);
  ~TFormVeskPipeEditor() override;

  void setPipe(VeskPipeClass* pipe) { p_Pipe = pipe; }
  VeskPipeClass* pipe() const { return p_Pipe.get(); }

  // The boxes' ranges on the pipe as it is stored (the hole's lower bound
  // is the pipe's depth, never below 10).
  enum class Box { Depth, Width, Thickness, HoleDepth, HoleWidth };
  TVeskNumberRule Rule(Box box) const;

  QComboBox* cbPipeType = nullptr;
  QComboBox* cbPipeShapeType = nullptr;
  QComboBox* cbHoleShapeType = nullptr;
  QLabel* lbDepth = nullptr;
  QLabel* lbWidth = nullptr;
  QLabel* lbWidthUnit = nullptr;
  QLabel* lbHoleDepth = nullptr;
  QLabel* lbHoleWidth = nullptr;
  QLabel* lbHoleWidthUnit = nullptr;
  QLineEdit* ebDepth = nullptr;
  QLineEdit* ebWidth = nullptr;
  QLineEdit* ebThickness = nullptr;
  QLineEdit* ebHoleDepth = nullptr;
  QLineEdit* ebHoleWidth = nullptr;

  void InitialiseControls() override;

 private:
  QLineEdit* Edit(Box box) const;
  double Stored(Box box) const;
  void Store(Box box, double value);
  void Leave(Box box);
  void ShowNumbers();
  void UpdateCaptions();

  VeskObjectLink<VeskPipeClass> p_Pipe;
  bool p_Filling = false;
};
