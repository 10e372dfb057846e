#pragma once
// What the stud rules editors of a wall face and of an opening share: the
// " Number of " box, check boxes that write their rule at once, the
// "Copy to" menu of faces, and the leaving of a whole-millimetre field.
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QSpinBox>

#include <functional>

#include "VeskBracingConstants.h"
#include "VeskNumberEntry.h"

class TFormVeskBaseEmptyEditor;
class VeskBracingWallDataClass;

// " Number of ": "Fill in", "User" and the number spin (1 to 99999).
QGroupBox* NewNumberOfBox(QWidget* parent, QRadioButton*& fillIn, QRadioButton*& user, QSpinBox*& number);

// The box writes its rule when the user ticks it (not while muted), then
// after runs.
template <class Rules>
void BindRuleCheck(QCheckBox* box, std::function<Rules*()> rules, void (Rules::*set)(bool),
                   std::function<bool()> muted, std::function<void()> after = {}) {
  QObject::connect(box, &QCheckBox::toggled, box, [rules, set, muted, after](bool on) {
    Rules* r = rules();
    if (muted() || !r) return;
    (r->*set)(on);
    if (after) after();
  });
}

// The four faces; choosing one calls copy with it.
QMenu* NewCopyToMenu(QWidget* owner, std::function<void(WallPlaneTypeSet)> copy);
// Only the faces the wall has, less own.
void ShowCopyToFaces(QMenu* menu, const VeskBracingWallDataClass* wall, WallPlaneTypeSet own);

// Leaving a whole-millimetre field of the rule: a refusal is told (not
// while the dialog's buttons are pressed) and the stored value shown;
// true with value when a number of the rule was taken.
bool LeaveRuleField(TFormVeskBaseEmptyEditor& dialog, QLineEdit* edit, const TVeskNumberRule& rule,
                    std::int32_t stored, std::int32_t& value);
