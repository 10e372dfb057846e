#pragma once
// The load-combination heading check the frame and framing-plan member
// editors run before the current mark changes or members are made from it:
// an applied combination still carrying a default heading ("DL+BC" or
// "DL+LC" with a case 2 to 15) opens the factors editor until the user sets
// it or gives up.
#include <QString>

#include <functional>

class TFrameVeskCompInputEditor;
class VeskCompMemberClass;
class QWidget;

// True for a default heading, ignoring case and surrounding blanks; the
// case number goes to caseNumber.
bool IsUnsetCombinedHeading(const QString& heading, int* caseNumber = nullptr);
// The case number of the first applied combination 2.. of the X axis whose
// combined heading is a default one; 0 when there is none.
int UnsetCombinedHeadingCase(const VeskCompMemberClass& member);

struct CompHeadingCheck {
  TFrameVeskCompInputEditor* editor = nullptr;  // runs the factors editor
  QString helpKeyword;
  // OK in the factors editor of a frame member or its alternative passes
  // the factors on from the frame member rather than to the alternatives.
  bool frameTwin = false;
  std::function<void()> onRefreshMember;
};

// True when the member may be used (at once without one).
bool CheckLoadCombinationHeadings(const CompHeadingCheck& check, VeskCompMemberClass* member);
