/*
 * Adds five schedule boxes to the common options, each tied to one flag of the footing through a
 * getter and setter pair.
 */
#include "DodeDizuMemberViewOptionsEditor.h"

#include "DodeDizuMember.h"

TFormDodeDizuMemberViewOptionsEditor::TFormDodeDizuMemberViewOptionsEditor(QWidget* parent)
    : TFormVeskMemberViewOptionsEditor(parent) {
  // Looked up at every call and not kept, so the boxes follow whichever member the form holds at
  // that moment.
  auto mark = [this] { return dynamic_cast<DodeDizuMemberClass*>(member()); };
  using Get = bool (DodeDizuMemberClass::*)() const;
  using Set = void (DodeDizuMemberClass::*)(bool);
  // With no footing the box reads as unticked and a tick writes nothing. "Show footing depth", for
  // example, reads showFootingDepth and writes through setShowFootingDepth.
  auto box = [this, mark](const char* caption, Get get, Set set) {
    return AddScheduleBox(
        QString::fromLatin1(caption), [mark, get] { return mark() && (mark()->*get)(); },
        [mark, set](bool v) {
          if (mark()) (mark()->*set)(v);
        });
  };
  chbShowVolumeOfConcrete = box("Show volume of concrete", &DodeDizuMemberClass::showVolumeOfConcrete,
                                &DodeDizuMemberClass::setShowVolumeOfConcrete);
  chbShowFootingDepth =
      box("Show footing depth", &DodeDizuMemberClass::showFootingDepth, &DodeDizuMemberClass::setShowFootingDepth);
  chbShowFoundingDepth =
      box("Show founding depth", &DodeDizuMemberClass::showFoundingDepth, &DodeDizuMemberClass::setShowFoundingDepth);
  chbShowFootingSoilType = box("Show footing soil type", &DodeDizuMemberClass::showFootingSoilType,
                               &DodeDizuMemberClass::setShowFootingSoilType);
  chbShowBearingCapacity = box("Show bearing capacity", &DodeDizuMemberClass::showBearingCapacity,
                               &DodeDizuMemberClass::setShowBearingCapacity);
}
