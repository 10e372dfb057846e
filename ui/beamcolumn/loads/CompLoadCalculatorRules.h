#pragma once
// What the load magnitude and load area pads decide without a window: the
// OK checks of their texts, the references a pick of other marks puts into
// a magnitude, what typing ">" does, and the load area's one command.
#include <QString>

#include "VeskCompResultTypes.h"

class IVeskJobModel;
class VeskCompMemberClass;
class VeskSystemDataClass;

class CompLoadCalculatorRules {
 public:
  // Empty when the magnitude may be stored. References to other marks pass
  // unchecked; a comment after "'" is not evaluated; a lone item must give
  // a value other than 0 with every variable at 1; after "AU", "AF", "SU" or
  // "SF" every item must evaluate.
  static QString CheckMagnitude(const QString& text);
  // Empty when the load area may be stored: blank, or a formula over the
  // mark's design variables of its gravity axis.
  static QString CheckLoadArea(VeskCompMemberClass* member, const QString& text);
  static QString MagnitudeMessage();
  // The settings' "Show load magnitude calculator": the pad opens from a
  // load's magnitude.
  static bool MagnitudePadOn(const VeskSystemDataClass* settings);
  static QString LoadAreaMessage();

  // Everything from the first "@" (empty without one).
  static QString EccentricityPart(const QString& text);

  // The text after a pick: the old eccentricity cut off, the references
  // inserted at the caret, the returned eccentricity appended. caret is
  // moved behind what was inserted.
  static QString InsertReferences(const QString& text, int& caret, ReactionActionType kind, const QString& items,
                                  const QString& eccentricity);
  // The pick re-edited by a double click: the text emptied and refilled.
  static QString ReplaceReferences(ReactionActionType kind, const QString& items, const QString& eccentricity) {
    int caret = 0;
    return InsertReferences(QString(), caret, kind, items, eccentricity);
  }
  // The kind a double click re-edits; rat_None when the text names none.
  static ReactionActionType KindOfText(const QString& text);

  // What typing a ">" just before the caret does.
  struct Typed {
    QString text;    // the text to show
    QString message; // to tell first, when not empty
    ReactionActionType open = rat_None;  // the reaction editor to open
    int caret = 0;
  };
  // Only the first ">" of a text counts; a text whose first ">" is not just
  // before the caret is left as it is.
  static Typed TypeGreater(const QString& text, int caret, const QString& loadType);
  // After the editor opened by a typed ">": OK takes the letter and ">"
  // away before inserting the references, Cancel takes the first reference
  // prefix of the kind away.
  static QString AfterTypedPick(const QString& text, int& caret, ReactionActionType kind, bool ok, const QString& items,
                                const QString& eccentricity);

  // "REACT" and "AXIAL" need a point or axial load, "MOMENT" a moment load:
  // the refusal, or empty.
  static QString RefuseButton(ReactionActionType kind, const QString& loadType);

  // The load area pad's OK: one load area command on the module window's
  // stack when the text changed; false when nothing changed.
  static bool StoreLoadArea(IVeskJobModel* model, VeskSystemDataClass* settings, VeskCompMemberClass* member,
                            const QString& text);
};
