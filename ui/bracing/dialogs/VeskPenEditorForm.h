#pragma once
// "Pen editor": one saved pen (colour, style, thickness) through the shared
// pen frame. The frame writes every change into the pen at once; Cancel
// puts the pen back as it was when the window opened.
#include <QDialog>
#include <QPushButton>

#include "VeskStream.h"

class TFrameVeskPenEditor;
class VeskPenClass;

class TFormVeskPenEditor : public QDialog {
  Q_OBJECT
 public:
  explicit TFormVeskPenEditor(QWidget* owner = nullptr);
  ~TFormVeskPenEditor() override;

  VeskPenClass* linePen() const { return p_Pen; }
  // Takes the pen as it is now for Cancel to put back.
  void setLinePen(VeskPenClass* pen);

  TFrameVeskPenEditor* FrameVeskPenEditor = nullptr;
  QPushButton* btnOK = nullptr;
  QPushButton* btnCancel = nullptr;
  QPushButton* btnHelp = nullptr;

  void reject() override;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  VeskPenClass* p_Pen = nullptr;
  VeskMemoryStream p_Opened;
};
