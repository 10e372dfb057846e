#pragma once
// The strip of the beam/column screens where the current mark's schedule
// and description are chosen after the mark was made: each change is one
// command on the module window's undo controller.
#include <QComboBox>

#include "VeskBaseEmptyEditor.h"
#include "VeskMember.h"
#include "VeskObjectLink.h"

class VeskCompMemberClass;
class VeskMemberScheduleClass;

class TFrameVeskCompMemberPrintingPropertiesEditor : public TFrameVeskBaseEmptyEditor {
  Q_OBJECT
 public:
  explicit TFrameVeskCompMemberPrintingPropertiesEditor(QWidget* parent = nullptr);

  // The schedules of the model with the mark's selected, the library's
  // descriptions with the mark's as the text; both disabled without a mark.
  void RefreshControls() override;
  // A schedule chosen: one command when it differs from the mark's.
  void ScheduleChanged();
  // The description box left: an empty text is refused and the mark's put
  // back; a different one (letter case counts) is one command.
  void DescriptionLeft();

  // On resize both boxes take the frame's width less 74 pixels.
  bool alignComponents = false;

  QComboBox* cbSchedule = nullptr;
  QComboBox* cbDescription = nullptr;

 signals:
  void onScheduleChange(QObject* sender);
  void onDescriptionChange(QObject* sender);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  VeskCompMemberClass* CurrentMember() const;
  // The mark the boxes show; cleared when it is freed.
  VeskObjectLink<VeskMemberClass> p_CurrentMember;
  VeskMemberScheduleClass* p_VeskCompMemberSchedule = nullptr;
};
