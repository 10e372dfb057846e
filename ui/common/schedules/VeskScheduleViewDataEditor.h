#pragma once
// "Schedule view data editor": the four line pens of a schedule and the
// module's schedule font. The frames edit copies; OK writes them back, any
// other close leaves pens and font as they were.
#include <QGroupBox>

#include <array>
#include <memory>

#include "VeskBaseEditor.h"

class TFrameVeskFontEditor;
class TFrameVeskPenEditor;
class VeskFontClass;
class VeskPenClass;
class VeskViewDataClass;
class VeskSystemCommonDataClass;

class TFormVeskScheduleViewDataEditor : public TFormVeskBaseEditor {
  Q_OBJECT
 public:
  explicit TFormVeskScheduleViewDataEditor(QWidget* parent = nullptr);
  ~TFormVeskScheduleViewDataEditor() override;

  VeskSystemCommonDataClass* veskSystemCommonData = nullptr;
  // Any schedule's view: only its pens are edited.
  VeskViewDataClass* scheduleViewData = nullptr;

  void InitialiseControls() override;
  void btnSelectFontClick();

  // Outside, header, horizontal, vertical.
  std::array<TFrameVeskPenEditor*, 4> penFrames{};
  TFrameVeskFontEditor* fontFrame = nullptr;

 protected:
  void ActionOKExecute() override;

 private:
  std::array<VeskPenClass*, 4> Pens() const;
  std::array<std::unique_ptr<VeskPenClass>, 4> p_PenCopies;
  std::unique_ptr<VeskFontClass> p_FontCopy;
};
