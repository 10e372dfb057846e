// The checks of a member's input before it is calculated: load rows,
// headings and factors, materials, span texts and lengths, cantilever
// fixity, holes, notches and rigid data. Messages are the system's own; a
// check stops at its first problem.
#include <QStringList>
#include <cmath>

#include "CrossingData.h"
#include "McKCombinationCase.h"
#include "MemberSpanTimberData.h"
#include "SystemFactors.h"
#include "TimberMaterial.h"
#include "Variable.h"
#include "VeskCommonBaseModel.h"
#include "VeskCompAxialSupportMaterialData.h"
#include "VeskCompCommonLCFactorsCollection.h"
#include "VeskCompCope.h"
#include "VeskCompLoadCase.h"
#include "VeskCompLoadCaseCollection.h"
#include "VeskCompLoadCombinationData.h"
#include "VeskCompLoadCombinationFactors.h"
#include "VeskCompMaterialData.h"
#include "VeskCompMember.h"
#include "VeskCompMemberChecks.h"
#include "VeskCompMemberGridElement.h"
#include "VeskCompMemberHole.h"
#include "VeskCompMemberLoadCollection.h"
#include "VeskCompMemberNotch.h"
#include "VeskCompMemberUDLoad.h"
#include "VeskCompNaturalFrequencyFactors.h"
#include "VeskCompSupportMaterial.h"
#include "VeskCompWindData.h"
#include "VeskEvaluator.h"
#include "VeskInputCheck.h"
#include "VeskMessageDialogs.h"
#include "VeskMessages.h"
#include "VeskTextUtils.h"

namespace member_checks {

// Each of these checks takes its own code out of InputValidationCodes before it starts and
// registers it as a warning when it fails. The three have to stay distinct, or one check would act
// on the code of another.
constexpr int kHoleCheckCode = 5;
constexpr int kNotchCheckCode = 14;
constexpr int kRigidDataCheckCode = 15;
// Compared with the absolute length of one span, not with the total of an axis. The refusal texts
// spell out 200000 themselves, so a new limit has to be written there as well.
constexpr double kMaximumSpan = 200000;  // mm

// One problem: shown only when asked for; the result is always false.
struct CheckMessages {
  QObject* owner = nullptr;
  bool show = false;
  QString* first = nullptr;  // takes the first problem when given
  bool Fail(const QString& text) const {
    // The first text is kept even when nothing is shown, so a caller can check silently and still
    // learn the reason. Texts that follow do not replace it.
    if (first && first->isEmpty()) *first = text;
    if (show) ShowMessageDialog(owner, nullptr, text);
    return false;
  }
};

QString WithoutBlanks(QString text) {
  text.remove(QLatin1Char(' '));
  return text;
}

bool ParsesAgainst(const QString& text, const VariablesArray& values) {
  ParseresultRec r;
  ParseExpression(text, values, r, false);
  return r.ParsErrMsg.isEmpty();
}

QStringList Words(const QString& text) { return text.split(QLatin1Char(' '), Qt::SkipEmptyParts); }

// A load-sharing marker counts only before the comment quote.
bool MarkerCounts(const QString& upper, const QString& marker) {
  // The first place found is the leftmost, so if that lies behind the quote, the others do too. "5
  // G42 'note" has the marker at 2 and the quote at 6 and counts; "5 'G42" has them at 3 and 2 and
  // does not. The text must already be in upper case.
  const int at = upper.indexOf(marker);
  if (at < 0) return false;
  const int quote = upper.indexOf(QLatin1Char('\''));
  return quote < 0 || at < quote;
}

// The magnitude without its bracketed label and its comment.
QString MagnitudeBody(const QString& magnitude) {
  QString text = magnitude, bracket;
  ExtractBracketText(text, bracket);
  const int quote = text.indexOf(QLatin1Char('\''));
  return quote < 0 ? text : text.left(quote);
}

// The braced items of an "M" or "S" magnitude: "{a}{b c}" gives "a", "b c".
QStringList MagnitudeItems(const QString& body, bool braced) {
  // An unbraced body comes back as one item even when it is empty, which is what lets CheckItem
  // report a missing magnitude. A braced body can split into no items at all, which CheckRow
  // refuses by itself.
  if (!braced) return {body};
  if (const IVeskCompLoadPositionTexts* texts = CompLoadPositionTexts()) return texts->SplitBracedList(body);
  return {body};
}

// "AU", "AF", "SU" or "SF": a code word that is not parsed.
bool HoldsUserFactorCode(const QString& word) {
  if (const IVeskCompLoadPositionTexts* texts = CompLoadPositionTexts()) return texts->IsUserFactorString(word);
  const QString t = word.trimmed().toUpper();
  for (const char* code : {"AU", "AF", "SU", "SF"})
    if (t.contains(QLatin1String(code))) return true;
  return false;
}

// The next reference to another mark's reaction ("R>"), moment ("M>") or
// axial load ("A>"); empty when the text names none.
QString NextReferenceKey(const QString& text) {
  const int r = text.indexOf(QStringLiteral("R>")), a = text.indexOf(QStringLiteral("A>"));
  if (r >= 0 && (a < 0 || r < a)) return QStringLiteral("R>");
  if (text.contains(QStringLiteral("M>"))) return QStringLiteral("M>");
  if (a >= 0) return QStringLiteral("A>");
  return QString();
}

// The text with each reference read as 1, as the evaluator can read it.
QString ReferencesAsOne(QString rest) {
  // Each pass keeps what stands before the reference, puts 1 in its place and goes on with what
  // follows, until no key is left. With "2*R>1B5" the part before is "2*" and the result "2*1",
  // which the evaluator can read without knowing the other mark.
  QString out;
  for (QString key = NextReferenceKey(rest); !key.isEmpty(); key = NextReferenceKey(rest)) {
    const VeskTokenSplit split = SplitAtToken(rest, key);
    out += split.Before + QStringLiteral("1");
    rest = split.After;
  }
  return out + rest;
}

// Looks through both axes and stops at the first applied load with a counting G42, G43 or G45. A
// yes brings further demands: one material for all spans and a grid in
// ValidateCompLoadCombinations, and valid crossing data in ValidateCompMemberMaterials.
bool MemberHasGLoad(const VeskCompMemberClass& m) {
  for (const VeskCompMemberLoadCollectionClass* loads : {m.memberLoadsX(), m.memberLoadsY()}) {
    if (!loads) continue;
    for (int i = 1; i <= loads->numberOfMemberLoads(); ++i) {
      const VeskCompMemberLoadClass* l = loads->GetMemberLoad(i);
      if (!l->toApply()) continue;
      const QString upper = l->magnitude().toUpper();
      // "~G4" begins "~G42", "~G43" and "~G45" alike, so one of them anywhere takes the whole row
      // out of the search.
      if (upper.contains(QStringLiteral("~G4"))) continue;
      for (const char* g : {"G42", "G43", "G45"})
        if (MarkerCounts(upper, QString::fromLatin1(g))) return true;
    }
  }
  return false;
}

// Puts the test to the material of one span after another, X spans first, and stops at the first
// yes. A span without material data counts as a no, so the tests can take a reference.
template <class Test>
bool AnySpan(const VeskCompMemberClass& m, Test test) {
  for (bool x : {true, false}) {
    if (!x && m.applySameSpan()) break;
    for (int i = 1; i <= m.GetNumberOfMemberXYSpans(x); ++i)
      if (const VeskCompMaterialDataClass* d = m.GetMemberXYSpan(x, i)->materialData(); d && test(*d)) return true;
  }
  return false;
}

bool TimberOfKind(const VeskCompMaterialDataClass& d, std::initializer_list<TimberType> kinds) {
  if (d.spanMaterialType() != smt_Timber || !d.timberData() || !d.timberData()->material()) return false;
  const TimberType t = d.timberData()->material()->typeOfTimber();
  for (TimberType k : kinds)
    if (k == t) return true;
  return false;
}

bool MemberHasTimber(const VeskCompMemberClass& m) {
  return AnySpan(m, [](const VeskCompMaterialDataClass& d) { return d.spanMaterialType() == smt_Timber; });
}

bool MemberHasTimberMCL(const VeskCompMemberClass& m) {
  return AnySpan(m, [](const VeskCompMaterialDataClass& d) { return TimberOfKind(d, {MCL}); });
}

bool SpanCanApplyHaunch(const VeskCompMemberSpanClass& s) {
  const VeskCompMaterialDataClass* d = s.materialData();
  return d && d->spanMaterialType() == smt_Steel && d->numberOf() == 1;
}

bool MemberCanApplyBasePlate(const VeskCompMemberClass& m) {
  // The last span decides, as n is its one-based number. The test for n == 0 has to come before
  // GetMemberSpan(n), which would otherwise be asked for a span 0.
  const int n = m.numberOfMemberSpans();
  if (m.memberType() == mt_CompAnc || !m.isColumn() || n == 0) return false;
  const VeskCompMaterialDataClass* d = m.GetMemberSpan(n)->materialData();
  return d && d->spanMaterialType() == smt_Steel;
}

QString AxisText(bool x) { return x ? QStringLiteral(" about the X-Axis") : QStringLiteral(" about the Y-Axis"); }

// ---- the load rows of one axis ----

struct RowCheck {
  VeskCompMemberClass& member;
  CheckMessages msg;
  // Lets unfinished rows through: a missing LCC, type, load or magnitude and unset UDL or wind
  // values are then not reported. Misplaced G markers and expressions that cannot be read are
  // reported either way.
  bool skipRowChecks = false;
  VariablesArray values{};

  bool Fail(const QString& text) const { return msg.Fail(text); }

  QString RowText(int row, bool x) const { return QString::number(row) + AxisText(x); }

  bool UDLoadOfType(const VeskCompMemberUDLoadClass* udl, std::initializer_list<const char*> types) const {
    if (VeskSameText(udl->name(), u"NONE")) return true;
    for (const char* t : types)
      if (VeskSameText(udl->loadType(), QString::fromLatin1(t))) return true;
    return false;
  }

  // Matches a row's type with the type of its chosen load and with the markers and '@' in its
  // magnitude. It also runs when unfinished rows are let through and the load can still be null,
  // hence the test on udl in each branch.
  bool CheckGMarkers(const VeskCompMemberLoadClass& l, const QString& rowText) const {
    const VeskCompMemberUDLoadClass* udl = l.UDLoad();
    const QString upper = l.magnitude().toUpper();
    const QString type = l.loadType().toUpper();
    // Each of these three passes when the tilde form is present, or when the marker is absent or
    // lies in the comment. They are called in the branches where the marker does not belong.
    auto g42 = [&] {
      return upper.contains(QStringLiteral("~G42")) || !MarkerCounts(upper, QStringLiteral("G42")) ||
             Fail(QStringLiteral("G42 is only applicable for 'A' or 'P' type of load."));
    };
    auto g43 = [&] {
      return upper.contains(QStringLiteral("~G43")) || !MarkerCounts(upper, QStringLiteral("G43")) ||
             Fail(QStringLiteral("G43 is only applicable for 'U' type of load."));
    };
    auto g45 = [&] {
      return upper.contains(QStringLiteral("~G45")) || !MarkerCounts(upper, QStringLiteral("G45")) ||
             Fail(QStringLiteral("G45 is only applicable for 'A' or 'P' type of load on Overhangs."));
    };
    auto combination = [&](const QString& allowed) {
      return Fail(QStringLiteral("The Load selected in row ") + rowText + QStringLiteral(" is not valid combination.") +
                  QStringLiteral("\r\n") + allowed);
    };
    // Just the first '@' is located here. For types A and P a second one is searched from the next
    // position: "10@50" passes, while "10@50@20" has a second at 5 and is refused. Type M takes
    // none at all.
    const int at = upper.indexOf(QLatin1Char('@'));
    if (type == QLatin1String("U")) {
      if (udl && !UDLoadOfType(udl, {"U"}))
        return combination(QStringLiteral("Load selected must be \"NONE\" or one of type 'U'."));
      return g42() && g45();
    }
    if (type == QLatin1String("A") || type == QLatin1String("P")) {
      if (udl && !UDLoadOfType(udl, {"U", "P"}))
        return combination(QStringLiteral("Load selected must be 'NONE' or one of type 'U' or 'P'."));
      if (!g43()) return false;
      if (at >= 0 && upper.indexOf(QLatin1Char('@'), at + 1) >= 0)
        return Fail(QStringLiteral("When applying an eccentricity, you can apply it only once. This is in error in "
                                   "row number ") +
                    rowText + QStringLiteral("."));
      return true;
    }
    if (type == QLatin1String("M")) {
      if (udl && !UDLoadOfType(udl, {"U", "M"}))
        return combination(QStringLiteral("Load selected must be 'NONE' or one of type 'U' or 'M'."));
      if (!g42() || !g43() || !g45()) return false;
      if (at >= 0)
        return Fail(QStringLiteral("When applying an eccentricity, the 'TYPE' of load must be a point load ('P') or "
                                   "axial load ('A'). This is in error in row number ") +
                    rowText + QStringLiteral("."));
    }
    return true;
  }

  // Checks one magnitude item by the number of its words: one is a plain expression, several are
  // the values of a trapezoid load for type U or a list of loads for the other types. Messages
  // quote the whole magnitude, since the item may be one brace of it.
  bool CheckItem(const VeskCompMemberLoadClass& l, const QString& item, const QString& rowText) const {
    const QString magnitude = l.magnitude();
    const QString upper = item.toUpper();
    const QString invalid =
        QStringLiteral("The Magnitude '") + magnitude + QStringLiteral("' in row number ") + rowText;
    if (!skipRowChecks && WithoutBlanks(item).isEmpty())
      return Fail(QStringLiteral("No Magnitude has been entered in row number ") + rowText);
    if (upper.contains(QStringLiteral("WIND")) && l.loadCase() == QLatin1String("A"))
      return Fail(QStringLiteral("The variable 'WIND' can not be applied to all load combinations."));
    if (upper.contains(QStringLiteral("RLL"))) {
      if (l.loadCase() == QLatin1String("A"))
        return Fail(QStringLiteral("The variable 'RLL' can not be applied to all load combinations."));
      // A notice, not a failure; silent checks stay silent.
      if (!item.contains(QLatin1Char('*')) && msg.show)
        ShowMessageDialog(msg.owner, nullptr,
                          l.isLoadTypeU()
                              ? QStringLiteral("No load width has been defined for the RLL to act on. VESKcomp will "
                                               "assume a width of 1 m.")
                              : QStringLiteral("No area has been defined for the RLL to act on. VESKcomp will assume "
                                               "an area of 1.0 m2."));
    }
    // References to other marks are checked by CheckReferences.
    const QStringList words = Words(ReferencesAsOne(item));
    // The references were read as 1 above, so "2*R>1B5" is tested here as "2*1" and a bad mark
    // name is left for CheckReferences to report.
    if (words.size() == 1) {
      if (!ParsesAgainst(words.first(), values)) return Fail(invalid + QStringLiteral(" is invalid."));
    } else if (words.size() > 1) {
      if (l.isLoadTypeU()) {
        for (const QString& w : words)
          if (!ParsesAgainst(w, values)) return Fail(invalid + QStringLiteral(" is invalid result."));
        // A load of n values needs at least n - 1 locations: "5 8 5" needs two, and with "1000"
        // alone 1 < 2 refuses it. Two values without a location are the one exception.
        const QString location = l.loadData.Location.ToString().trimmed();
        const bool twoWithoutLocation = words.size() == 2 && location.isEmpty();
        if (!twoWithoutLocation && Words(location).size() < words.size() - 1)
          return Fail(QStringLiteral("There is not enough locations to produce the trapeziod load '") + magnitude +
                      QStringLiteral("' in row number ") + rowText + QStringLiteral("."));
      } else {
        const QString type = l.loadType().toUpper();
        for (int k = 0; k < words.size(); ++k) {
          const QString w = words[k].toUpper();
          // A code is looked for in first place only. A first word of two characters is tested
          // whatever it is: "AU" passes, "AX" is refused, and a number such as "10" passes because
          // it starts with none of the four letters.
          if (k == 0 && (type == QLatin1String("P") || type == QLatin1String("A") || type == QLatin1String("M")) &&
              w.size() == 2 && !UserFactorCodeValid(w))
            return Fail(
                (type == QLatin1String("M") ? QStringLiteral("When applying multiple moments")
                                            : QStringLiteral("When applying multiple point loads")) +
                QStringLiteral(" the first entry in the magnitude must be a 2 character word, with the first "
                               "character to be either 'A' or 'S' and the 2nd character to be either 'U' or 'F'"));
          // The code is no expression, so "AU 10 20" has just 10 and 20 parsed.
          if (k == 0 && HoldsUserFactorCode(w)) continue;
          if (!ParsesAgainst(words[k], values)) return Fail(invalid + QStringLiteral(" is invalid."));
        }
      }
    }
    if (!skipRowChecks && l.isLoadCaseD() && !l.ValidateDMSLocation())
      return Fail(QStringLiteral("You can not use numbers 1 – 9 in location string when applying dynamic loads."));
    return true;
  }

  // A two-letter code starting A, S, U or F must pair A/S with U/F.
  static bool UserFactorCodeValid(const QString& w) {
    // Both characters are read untested, so the word must have two; CheckItem asks for the size
    // first. The order of the pair is free: "AF" and "FA" pass, "AS" and "UF" do not, and a word
    // that starts with another character passes as no code.
    const QChar a = w[0], b = w[1];
    if (a == QLatin1Char('A') || a == QLatin1Char('S')) return b == QLatin1Char('U') || b == QLatin1Char('F');
    if (a == QLatin1Char('U') || a == QLatin1Char('F')) return b == QLatin1Char('A') || b == QLatin1Char('S');
    return true;
  }

  // "R>", "A>" and "M>" name another mark's reaction, axial or moment.
  bool CheckReferences(const VeskCompMemberLoadClass& l, const QString& rowText) const {
    const QString magnitude = l.magnitude();
    const QString invalid = QStringLiteral("The Magnitude '") + magnitude + QStringLiteral("' in row number ") +
                            rowText + QStringLiteral(" is invalid.");
    QString rest = MagnitudeBody(magnitude);
    QString test;
    VeskCommonBaseModelClass* model = member.model();
    bool any = false;
    for (QString key = NextReferenceKey(rest); !key.isEmpty(); key = NextReferenceKey(rest)) {
      any = true;
      const VeskTokenSplit split = SplitAtToken(rest, key);
      const QString before = split.Before.trimmed();
      // A reference may not follow straight on a number or name: "2*R>1B5" goes on, "2R>1B5" is
      // refused. The blank test comes first because back() needs a non-empty text.
      if (!before.isEmpty() && !QStringLiteral("(*+-/").contains(before.back())) return Fail(invalid);
      rest = split.After;
      test += split.Before + QStringLiteral("1");
      QString mark = split.Word.mid(key.size());
      int reaction = 0;
      if (key != QLatin1String("A>") && !mark.isEmpty()) {
        // The first character behind R> or M> is the number of the reaction and the rest is the
        // mark: "R>2B5" gives reaction 2 of mark "B5". An axial reference has no number, so "A>B5"
        // keeps the whole word.
        reaction = mark[0].isDigit() ? mark[0].digitValue() : 0;
        mark = mark.mid(1);
      }
      auto* other = model ? dynamic_cast<VeskCompMemberClass*>(model->GetMemberByMarkName(mark)) : nullptr;
      if (!other)
        return Fail(invalid + QStringLiteral("The specified reaction mark '") + mark +
                    QStringLiteral("' could not be found."));
      if (other->memberType() == mt_CompFrame)
        return Fail(invalid + QStringLiteral("The specified reaction mark '") + mark +
                    QStringLiteral("' must be a valid geometric member option."));
      // GetReactionIndex gives 0 when the other member has no such reaction. An axial reference
      // names no reaction, so nothing is looked up for it.
      if (key != QLatin1String("A>") &&
          other->GetReactionIndex(key == QLatin1String("R>") ? rat_Reaction : rat_Moment, reaction) == 0)
        return Fail(invalid + QStringLiteral("The specified reaction for mark '") + mark +
                    QStringLiteral("' could not be found."));
    }
    test += rest;
    // Without a reference the magnitude was already parsed word by word, and a list such as "5 8
    // 5" is not one expression, so this last parse is left out.
    if (any && !ParsesAgainst(test, values)) return Fail(invalid);
    return true;
  }

  // Goes from the row's own fields to the G markers, the chosen load, the magnitude items and at
  // last the references. With full checks the later steps can rely on a known type and a load that
  // is not null.
  bool CheckRow(const VeskCompMemberLoadClass& l, int row, bool x) const {
    const QString rowText = RowText(row, x);
    const QString lc = l.loadCase(), type = l.loadType();
    // A row passes as blank, even under full checks, when LCC, type, magnitude and location are
    // all empty. One that holds just a location is not blank and is then refused for its missing
    // LCC.
    const bool blank = WithoutBlanks(lc).isEmpty() && WithoutBlanks(type).isEmpty() &&
                       WithoutBlanks(l.magnitude()).isEmpty() &&
                       WithoutBlanks(l.loadData.Location.ToString()).isEmpty();
    if (blank) return true;
    if (!skipRowChecks) {
      static const QStringList cases{
          QStringLiteral("A"),  QStringLiteral("2"),  QStringLiteral("3"),  QStringLiteral("4"),  QStringLiteral("5"),
          QStringLiteral("6"),  QStringLiteral("7"),  QStringLiteral("8"),  QStringLiteral("9"),  QStringLiteral("10"),
          QStringLiteral("11"), QStringLiteral("12"), QStringLiteral("13"), QStringLiteral("14"), QStringLiteral("15"),
          QStringLiteral("D"),  QStringLiteral("M"),  QStringLiteral("S")};
      const QString lcText = QStringLiteral("The LCC in row number ") + rowText;
      if (WithoutBlanks(lc).isEmpty()) return Fail(QStringLiteral("No LCC has been entered in row number ") + rowText);
      if (lc == QLatin1String("1"))
        return Fail(lcText + QStringLiteral(" must be applied to all load combinations.") + QStringLiteral("\r\n") +
                    QStringLiteral("Replace '1' with 'A'."));
      if (!cases.contains(lc))
        return Fail(lcText + QStringLiteral(" must be A,2,3,4,5,6,7,8,9,10,11,12,13,14,15,D,M,S"));
      static const QStringList types{QStringLiteral("U"), QStringLiteral("P"), QStringLiteral("A"), QStringLiteral("M"),
                                     QStringLiteral("T")};
      if (!types.contains(type))
        return Fail(QStringLiteral("The Type in row number ") + rowText + QStringLiteral(" must be U,P,A,M or T"));
      // Past this block the load can be null only when skipRowChecks is set, which is why the
      // steps below still test it.
      if (!l.UDLoad())
        return Fail(QStringLiteral("No Load has been selected in row ") + rowText + QStringLiteral("\r\n") +
                    QStringLiteral("Load list '") + l.UDLVarible() + QStringLiteral("' not found in VESKLoad data."));
    }
    if (!CheckGMarkers(l, rowText)) return false;
    const VeskCompMemberUDLoadClass* udl = l.UDLoad();
    if (!skipRowChecks && udl) {
      if (VeskSameText(udl->name(), u"UDL1") && !udl->isSet())
        return Fail(QStringLiteral("Default UDL 1 has been used in row ") + rowText +
                    QStringLiteral(" but no values have been entered for this UDL."));
      if (VeskSameText(udl->name(), u"UDL2") && !udl->isSet())
        return Fail(QStringLiteral("Default UDL 2 has been used in row ") + rowText +
                    QStringLiteral(" but no values have been entered for this UDL."));
      if (udl->isSet() && udl->useWind() && member.windData() && !member.windData()->isSet())
        return Fail(QStringLiteral("'") + udl->name() + QStringLiteral("' has been used in row ") + rowText +
                    QStringLiteral(" and require WIND parameters to be set."));
    }
    // These are values of the load case, not of the load type, where M means a moment. Their
    // magnitude is a list in braces, and its items are checked one by one.
    const bool braced = lc == QLatin1String("M") || lc == QLatin1String("S");
    const QStringList items = MagnitudeItems(MagnitudeBody(l.magnitude()), braced);
    // A braced list without any item would otherwise pass unchecked and
    // leave the load out of the calculation.
    if (items.isEmpty()) return Fail(QStringLiteral("No Magnitude has been entered in row number ") + rowText);
    for (const QString& item : items)
      if (!CheckItem(l, item, rowText)) return false;
    return CheckReferences(l, rowText);
  }

  // Stops at the first bad row. Rows that are not applied pass unchecked, as does an axis without
  // a collection. The row number in the messages is the one-based place in the collection,
  // counting the rows passed over.
  bool CheckMemberLoadRows(bool x) const {
    const VeskCompMemberLoadCollectionClass* loads = x ? member.memberLoadsX() : member.memberLoadsY();
    if (!loads) return true;
    for (int i = 1; i <= loads->numberOfMemberLoads(); ++i) {
      const VeskCompMemberLoadClass* l = loads->GetMemberLoad(i);
      if (l->toApply() && !CheckRow(*l, i, x)) return false;
    }
    return true;
  }

  // The factor is an expression, so it is evaluated and not just parsed: "0*2" reads well but is
  // refused for its zero value. Anything below 1e-6 in size counts as zero. A missing factor
  // passes.
  bool CheckSystemFactor(int i, const SystemFactorsClass* factor, bool strength) const {
    if (!factor) return true;
    const QString prefix = (strength ? QStringLiteral("The Strength System Factor for Load Combination ")
                                     : QStringLiteral("The Deflection System Factor for Load Combination ")) +
                           QString::number(i);
    ParseresultRec r;
    ParseExpression(factor->systemFactorStr(), values, r, false);
    if (!r.ParsErrMsg.isEmpty())
      return Fail(prefix + QStringLiteral(" can NOT be solved - string entered is not valid equation."));
    if (std::fabs(ExpressionTokenValue(1, r)) < 1e-6) return Fail(prefix + QStringLiteral(" returns zero value."));
    return true;
  }

  // The counterpart of CheckMemberLoadRows for members with the load case structure. The rows of
  // the axis are gone through first, and the system factors of its combinations are looked at just
  // when no row has failed.
  bool CheckLoadCaseRows(bool x) const {
    const VeskCompLoadCaseCollectionClass* cases = x ? member.LCCollectionX() : member.LCCollectionY();
    if (!cases) return true;
    bool result = true;
    static const QStringList types{QStringLiteral("U"), QStringLiteral("P"), QStringLiteral("A"), QStringLiteral("M"),
                                   QStringLiteral("T")};
    for (int row = 1; row <= cases->numberOfLoadCases(); ++row) {
      const VeskCompLoadCaseClass* c = cases->GetLoadCase(row);
      const QString rowText = RowText(row, x);
      const QString type = c->loadType();
      if (!skipRowChecks && !types.contains(type)) {
        result = Fail(QStringLiteral("The Type in row number ") + rowText + QStringLiteral(" must be U,P,A,M or T"));
      }
      // A failure does not leave the loop; result stays false and the magnitude checks of the rows
      // that follow are passed over.
      if (!result) continue;
      const QString upper = c->magnitude().toUpper();
      // "~G4" lifts the rules for all three markers, "~G43" the one for G43. As the longer text
      // contains the shorter, a row with "~G43" has both flags set.
      const bool g4Exempt = upper.contains(QStringLiteral("~G4"));
      const bool g43Exempt = upper.contains(QStringLiteral("~G43"));
      auto g42g45 = [&] {
        if (MarkerCounts(upper, QStringLiteral("G42")))
          return Fail(QStringLiteral("G42 is only applicable for 'A' or 'P' type of load."));
        if (MarkerCounts(upper, QStringLiteral("G45")))
          return Fail(QStringLiteral("G45 is only applicable for 'A' or 'P' type of loads on overhangs."));
        return true;
      };
      auto g43 = [&] {
        return !MarkerCounts(upper, QStringLiteral("G43")) ||
               Fail(QStringLiteral("G43 is only applicable for 'U' type of load."));
      };
      // Types are tested for the markers that are foreign to them: U for G42 and G45, A and P for
      // G43, M for all three. Type T is tested for none.
      if (type == QLatin1String("U") && !g4Exempt) result = g42g45();
      if ((type == QLatin1String("A") || type == QLatin1String("P")) && !g43Exempt) result = g43();
      if (type == QLatin1String("M") && !g4Exempt) result = g42g45() && (g43Exempt || g43());
      if (!result) continue;
      const QString magnitude = c->magnitude();
      const QString lc = c->name();
      const bool braced = lc == QLatin1String("M") || lc == QLatin1String("S");
      for (const QString& item : MagnitudeItems(MagnitudeBody(magnitude), braced)) {
        if (WithoutBlanks(item).isEmpty()) {
          if (!skipRowChecks) result = Fail(QStringLiteral("No Magnitude has been entered in row number ") + rowText);
          if (!result) break;
          continue;
        }
        const QStringList words = Words(item);
        if (words.size() == 1 && !ParsesAgainst(words.first(), values)) {
          result = Fail(QStringLiteral("The Magnitude '") + magnitude + QStringLiteral("' in row number ") + rowText +
                        QStringLiteral(" is invalid."));
          break;
        }
        if (!skipRowChecks && c->useWind() && member.windData() && !member.windData()->isSet()) {
          result = Fail(QStringLiteral("The Magnitude '") + magnitude + QStringLiteral("' in row number ") + rowText +
                        QStringLiteral(" require WIND parameters to be set."));
          break;
        }
      }
    }
    if (!result) return false;
    // With useLS() set, the strength and the deflection factor come from two sets; otherwise both
    // come from combFactors(). The cast brings the two arms of the conditional to one pointer
    // type.
    const bool ls = member.useLS();
    for (int i = 1; i <= cases->numberOfLoadCombinations(); ++i) {
      const VeskCompLoadCombinationDataClass* comb = cases->GetLoadCombination(i);
      const McKCombinationCaseClass* strength =
          ls ? static_cast<const McKCombinationCaseClass*>(comb->LSStrengthCombFactors()) : comb->combFactors();
      const McKCombinationCaseClass* deflection =
          ls ? static_cast<const McKCombinationCaseClass*>(comb->LSServiceCombFactors()) : comb->combFactors();
      if (!CheckSystemFactor(i, strength ? strength->strengthFactor() : nullptr, true)) return false;
      if (!CheckSystemFactor(i, deflection ? deflection->deflectionFactor() : nullptr, false)) return false;
    }
    return true;
  }
};

bool CheckHeadingFactors(const VeskCompMemberClass& m, const CheckMessages& msg) {
  const VeskCompLCFactorsCollectionClass* headings = &m.headings();
  if (!headings) return true;
  auto fail = [&](const QString& text) {
    // Registered in addition to the message, so the error is on record after a silent check too.
    RegisterInputError(icc_LoadCombinationFactors, QString());
    return msg.Fail(text);
  };
  if (headings->hasDuplicateName()) return fail(QStringLiteral("Two Load Combinations can not have same Heading."));
  const QString dead = QStringLiteral("The load modification factor for Dead Loads for Load Combination ");
  const QString live = QStringLiteral("The load modification factor for Live Loads for Load Combination ");
  for (int i = 1; i <= headings->numberOfLoadCombinationFactors(); ++i) {
    const VeskCompLoadCombinationFactorsClass* h = headings->GetLoadCombinationFactors(i);
    const QString n = QString::number(i);
    auto check = [&](const VeskCompFactorsClass* f, const QString& what) {
      if (!f) return true;
      if (f->deadLoad() == 0) return fail(dead + n + what);
      // The first combination may have a live load factor of 0; from the second on it is refused.
      // A dead load factor of 0 is refused in the first as well.
      if (i >= 2 && f->liveLoad() == 0) return fail(live + n + what);
      return true;
    };
    // The design method picks the sets to look at: strength and serviceability for limit state,
    // working stress otherwise. The sets not in use can stay at 0.
    if (m.markDesignMethod() == dmt_LimitState) {
      if (!check(h->lSStrength(), QStringLiteral(" for Limit State Strength has not been set."))) return false;
      if (!check(h->lSServiceability(), QStringLiteral(" for Limit State Servicibility has not been set.")))
        return false;
    } else if (!check(h->workingStress(), QStringLiteral(" for Permissible Stress has not been set."))) {
      return false;
    }
  }
  return true;
}

}  // namespace member_checks

// ---- the member look-ups the checks and the calculation share ----


bool MemberCanApplyNotch(const VeskCompMemberClass& member) { return member.canApplyNotch(); }


// ---- the four checks of a calculation ----

bool ValidateCompLoadCombinations(QObject* owner, VeskCompMemberClass& member, const VeskSystemDataClass*,
                                  bool showMessages, bool skipRowChecks, QString* firstProblem) {
  member_checks::RowCheck rows{member, member_checks::CheckMessages{owner, showMessages, firstProblem}, skipRowChecks,
                               member.loadDesignVariables()};
  const member_checks::CheckMessages& msg = rows.msg;
  bool result = true;
  if (member.useVeskDLDLoadStructure()) {
    result = rows.CheckLoadCaseRows(true) && rows.CheckLoadCaseRows(false);
  } else {
    if (member.memberType() != mt_CompFrameAltGeo)
      result = rows.CheckMemberLoadRows(true) && rows.CheckMemberLoadRows(false);
    if (result && !skipRowChecks) result = member_checks::CheckHeadingFactors(member, msg);
  }
  // Asked only when the loads above have passed; otherwise gLoad is false and both demands below
  // fall away.
  const bool gLoad = result && member_checks::MemberHasGLoad(member);
  // The markers need one material along the member, which a single span has by itself; from two
  // spans on it has to be set for all spans.
  if (gLoad && member.GetNumberOfMemberXYSpans(true) > 1 && !member.applyMaterialToAllSpans())
    result =
        msg.Fail(QStringLiteral("G42, G43 and G45 are only applicable for members with same material for all "
                                "spans."));
  if (result && gLoad && member.numberOfGridElements() <= 1)
    result =
        msg.Fail(QStringLiteral("G42, G43 and G45 are only applicable if the number of elements making a grid "
                                "is greater than 2.\nUse the [Set Grid] button to assign the member either side"));
  // The equation matters for members with a timber span only. A blank one is allowed; other text
  // has to parse against the same variables as the loads.
  if (result && member_checks::MemberHasTimber(member)) {
    const QString area = member.loadAreaEquation().trimmed();
    if (!area.isEmpty() && !member_checks::ParsesAgainst(area, rows.values))
      result = msg.Fail(QStringLiteral("The Load area equation '") + area + QStringLiteral("' is invalid."));
  }
  return result;
}

// Works from the materials through crossing data, haunches, copes, dynamics, supports and base
// plate, and leaves out what follows once result is false. ValidateMaterials is cleared on success
// and set on failure, which decides whether the next call checks again.
bool ValidateCompMemberMaterials(QObject* owner, VeskCompMemberClass& member, const VeskSystemDataClass* settings,
                                 bool showMessages, bool allSpans) {
  // A cleared flag stands for a run that passed, and the answer is given without a look at the
  // materials. Code that changes something checked here has to set the flag, or the change goes
  // unchecked.
  if (!member.compData.ValidateMaterials) return true;
  const member_checks::CheckMessages msg{owner, showMessages};
  // Happens behind the early return, so a call that is answered from the flag leaves the codes
  // alone.
  InputValidationCodes.Clear();
  member.setValidToDraw(false);
  const QString mark = member.markName() + QStringLiteral(" - ");
  auto finish = [&](bool result) {
    member.setValidToDraw(result);
    member.setValidToDraw3D(result);
    member.compData.ValidateMaterials = !result;
    return result;
  };
  // This type keeps its material on the member and adds the reinforcement of its holes. It returns
  // before the supports switch the current axis, so there is no axis to restore.
  if (member.memberType() == mt_CompFrame) {
    VeskCompMaterialDataClass* d = member.materialData();
    bool result = d && d->Validate(owner, settings, mark, showMessages) &&
                  d->ValidateReinforcement(owner, settings, mark, showMessages);
    for (int i = 1; result && i <= member.numberOfMemberHoles(); ++i)
      result = member.GetMemberHole(i)->ValidateReinforcement(owner, settings, mark, showMessages);
    member.setValidToDraw(result);
    member.compData.ValidateMaterials = !result;
    return result;
  }
  // Kept because the support checks below switch the current axis; it is put back at the end on
  // success and failure alike.
  const LoadAxisTypeSet axis = member.currentAxis();
  const int spans = member.numberOfMemberSpans();
  bool result = spans > 0;
  if (result && member_checks::MemberHasTimberMCL(member) && spans > 1 && !member.applyMaterialToAllSpans())
    result = msg.Fail(QStringLiteral("When using '") + QStringLiteral("Manufactured cross laminated timber") +
                      QStringLiteral("' material you have to Apply same material to all spans."));
  if (result) {
    if (member.applyMaterialToAllSpans()) {
      VeskCompMaterialDataClass* d = member.materialData();
      result = d && d->Validate(owner, settings, mark, showMessages) &&
               d->ValidateReinforcement(owner, settings, mark, showMessages);
    } else {
      for (int i = 1; result && i <= spans; ++i) {
        VeskCompMemberSpanClass* s = member.GetMemberSpan(i);
        // Without allSpans just the current span is validated; CompMemberDesignRefusal asks for
        // all of them.
        if (!allSpans && s != member.currentMemberSpan()) continue;
        const QString prefix = mark + s->name() + QStringLiteral(" - ");
        VeskCompMaterialDataClass* d = s->materialData();
        result = d && d->Validate(owner, settings, prefix, showMessages) &&
                 d->ValidateReinforcement(owner, settings, prefix, showMessages);
      }
    }
  }
  VeskCompNaturalFrequencyFactorsClass* dynamics = member.naturalFrequencyFactors();
  const bool checkDynamics = dynamics && dynamics->checkDynamics();
  // Crossing data counts just for a load with a G marker or a dynamic check, so it may stay
  // unfinished otherwise.
  if (result && (member_checks::MemberHasGLoad(member) || checkDynamics))
    for (int i = 1; result && i <= spans; ++i) {
      VeskCompMemberSpanClass* s = member.GetMemberSpan(i);
      // A span that holds no crossing data passes. The inner check is called with false, and the
      // text that names the span is reported here.
      if (CrossingDataClass* c = s->heldCrossingData(); c && !c->ValidateAllData(owner, settings, QString(), false))
        result = msg.Fail(s->name() + QStringLiteral(" - ") +
                          QStringLiteral("Properties for the crossing member data are not valid."));
    }
  for (int i = 1; result && i <= spans; ++i)
    if (member_checks::SpanCanApplyHaunch(*member.GetMemberSpan(i)))
      result = member.GetMemberSpan(i)->ValidateHaunchData(owner, settings, showMessages);
  for (int i = 1; result && i <= spans; ++i)
    result = member.GetMemberSpan(i)->ValidateCopeData(owner, settings, showMessages);
  if (result && checkDynamics) {
    // Spacing is tested before the factors, so a member with spacing 0 is told about the spacing
    // and not about its frequency data.
    if (member.spacing() > 0) {
      if (!dynamics->Validate(owner, settings, false))
        result = msg.Fail(QStringLiteral("Data entered for the 'Natural frequency factors' data are not valid."));
    } else {
      result = msg.Fail(QStringLiteral("The value for Spacing(SPC) must be greater than 0."));
    }
  }
  for (bool x : {true, false}) {
    if (!result || (!x && member.applySameSpan())) break;
    const LoadAxisTypeSet a = x ? lat_XAxis : lat_YAxis;
    // The support material is validated with its axis made current and handed over as well. A
    // failure ends the loops but still leads to the line that restores the axis.
    member.setCurrentAxis(a);
    for (int i = 1; result && i <= member.GetNumberOfMemberXYSupports(x); ++i)
      if (VeskCompSupportMaterialClass* sm = member.GetMemberXYSupport(x, i)->material())
        result = sm->Validate(showMessages, a);
  }
  if (result && member_checks::MemberCanApplyBasePlate(member) && member.axialMemberSupport())
    if (VeskCompAxialSupportMaterialDataClass* plate = member.axialMemberSupport()->basePlateMaterialData())
      result = plate->Validate(owner, settings, member.markName() + QStringLiteral(" (Axial support base plate) - "),
                               showMessages);
  member.setCurrentAxis(axis);
  return finish(result);
}

// Two results are kept apart: drawing becomes the flag for drawing, while result becomes the 3D
// flag and the return value. A wrong span text clears both, a wrong hole or notch just result.
// Later steps build on earlier ones, so they are left out after a failure.
bool ValidateSpanStrings(QObject* owner, VeskCompMemberClass& member, const VeskSystemDataClass* settings,
                         bool showMessages, bool skipSpanChecks, bool checkSpanTexts) {
  if (member.memberType() == mt_CompAnc) return true;
  const member_checks::CheckMessages msg{owner, showMessages};
  bool result = true, drawing = true;
  auto fail = [&](const QString& text) {
    drawing = false;
    result = msg.Fail(text);
  };
  const bool sameSpan = member.applySameSpan();
  if (!skipSpanChecks && member.memberType() != mt_CompFrameAltGeo) {
    if (checkSpanTexts) {
      if (member_checks::WithoutBlanks(member.BM_lengthXAxis()).isEmpty())
        fail(QStringLiteral("X-axis Span string is empty."));
      else if (!sameSpan && member_checks::WithoutBlanks(member.BM_lengthYAxis()).isEmpty())
        fail(QStringLiteral("Y-axis Span string is empty."));
    }
    for (bool x : {true, false}) {
      if (!result || (!x && sameSpan)) break;
      const VariableCollectionClass* vars = member.variables();
      for (const QString& raw : member_checks::Words(x ? member.BM_lengthXAxis() : member.BM_lengthYAxis())) {
        QString item = raw.trimmed();
        // The text behind the first dash is the name, so the cantilever entry "-L1" is looked up
        // as "L1".
        if (const int dash = item.indexOf(QLatin1Char('-')); dash >= 0) item = item.mid(dash + 1);
        const DimensionVariableClass* v = vars ? vars->GetDimensionVariableByName(item) : nullptr;
        // A span has to be a length; SubstituteDimensionVariables refuses the same other units.
        // Words that name no variable are left for the checks below.
        if (v && v->units() != TDimensionUnits::m && v->units() != TDimensionUnits::mm_) {
          fail((x ? QStringLiteral("X") : QStringLiteral("Y")) +
               QStringLiteral("-axis Span string holds Dimension variable '") + v->codeName() + QStringLiteral("'.") +
               QStringLiteral("Variable unit must be m or mm."));
          break;
        }
      }
    }
    // A text from a file is not checked as typed ones are: one whose
    // repeat counts were laid out short, or one the entry refuses, must not
    // be calculated as if it were the text.
    for (bool x : {true, false}) {
      if (!result || (!x && sameSpan)) break;
      const QString text = x ? member.BM_lengthXAxis() : member.BM_lengthYAxis();
      // Comes before SpanTextRefusal so that too many repeats get a message of their own, and not
      // the general one that the text does not read.
      if (!member.SpanTextFitsAxis(text))
        fail((x ? QStringLiteral("X") : QStringLiteral("Y")) + QStringLiteral("-axis Span string repeats a span more than ") +
             QString::number(VeskCompMemberClass::MaximumSpansPerAxis) +
             QStringLiteral(" times.\r\nSet the spans before continuing."));
      else if (const QString refusal = SpanTextRefusal(member, text); !refusal.isEmpty())
        fail((x ? QStringLiteral("X") : QStringLiteral("Y")) + QStringLiteral("-axis Span string \"") + text.trimmed() +
             QStringLiteral("\" is not valid: ") + refusal + QStringLiteral(".\r\nSet the spans before continuing."));
    }
    // X is kept in place 0 and Y in place 1. With the same spans on both axes place 1 stays 0, so
    // the tests below must ask sameSpan before they read it.
    double totals[2] = {0, 0};
    for (bool x : {true, false}) {
      if (!result || (!x && sameSpan)) break;
      for (int i = 1; i <= member.GetNumberOfMemberXYSpans(x); ++i) {
        const double length = member.GetMemberXYSpan(x, i)->spanLength();
        totals[x ? 0 : 1] += length;
        // The absolute value is taken, so a negative length meets the limit too. Asking for result
        // keeps a second long span from being reported again.
        if (std::fabs(length) > member_checks::kMaximumSpan && result)
          fail(QStringLiteral("One of the spans is greater then the maximum allowable span of ") +
               QStringLiteral("200000") + QStringLiteral(".") + QStringLiteral("\r\n") +
               QStringLiteral("Reduce this spans before continuing."));
      }
    }
    if (result) {
      // A total below 1e-6 mm counts as no span. The two axes may differ by up to 1 mm: 6000 and
      // 6000.5 pass, 6000 and 6002 do not.
      if (std::fabs(totals[0]) < 1e-6 || (!sameSpan && std::fabs(totals[1]) < 1e-6))
        fail(QStringLiteral("No span has been set.\r\nSet the spans before continuing."));
      else if (!sameSpan && std::fabs(totals[0] - totals[1]) > 1)
        fail(
            QStringLiteral("Total length for X-axis and Y-axis spans must be same.\r\nSet the spans before "
                           "continuing."));
    }
    if (checkSpanTexts) drawing = false;
  }
  if (drawing && member.memberType() != mt_CompFrameAltGeo)
    for (bool x : {true, false}) {
      if (!drawing || (!x && sameSpan)) break;
      // Concerns an axis that is one cantilever and nothing else; with a second span on it this
      // rule is not applied.
      if (member.GetNumberOfMemberXYSpans(x) != 1 || !member.GetMemberXYSpan(x, 1)->isCantilever()) continue;
      bool fixed = false;
      for (int i = 1; i <= std::min(2, member.GetNumberOfMemberXYSupports(x)); ++i)
        fixed = fixed || member.GetMemberXYSupport(x, i)->supportType() == mst_Fixed;
      if (!fixed)
        fail(
            QStringLiteral("Cantilevers require one end to be specified as Fixed.\r\nTo do this, use the letter 'R' to "
                           "indicate the restrained end\r\n(eg. R -1200 or -1200 R)"));
    }
  // Holes, notches and rigid data follow in this order, each only after the one before has passed.
  // The first two leave drawing as it is, so a bad hole does not by itself keep the member from
  // being drawn.
  if (result) result = member.ValidateMemberHoles(owner, settings, showMessages);
  if (result) result = member.ValidateMemberNotches(owner, settings, showMessages);
  if (result) {
    result = member.ValidateMemberRigidData(owner, settings, true, showMessages);
    if (result && !sameSpan && drawing) result = member.ValidateMemberRigidData(owner, settings, false, showMessages);
    if (!result) drawing = false;
  }
  member.setValidToDraw(drawing);
  member.setValidToDraw3D(result);
  return result;
}

bool ValidateCompMemberInput(QObject* owner, VeskCompMemberClass& member, const VeskSystemDataClass* settings,
                             bool showMessages, bool skipRowChecks, bool skipSpanChecks, bool checkSpanTexts,
                             bool allSpans) {
  ClearInputErrors();
  if (!ValidateCompLoadCombinations(owner, member, settings, showMessages, skipRowChecks)) return false;
  if (!ValidateCompMemberMaterials(owner, member, settings, showMessages, allSpans)) return false;
  // The engine works on the rigid data of the point loads and ValidateSpanStrings validates rigid
  // data, so this has to come first. Without an engine the data is checked as it stands.
  if (IVeskCompMemberEngine* engine = CompMemberEngine()) {
    engine->CalculatePointLoadRigidData(member, true);
    if (!member.applySameSpan()) engine->CalculatePointLoadRigidData(member, false);
  }
  return ValidateSpanStrings(owner, member, settings, showMessages, skipSpanChecks, checkSpanTexts);
}

QString CompMemberDesignRefusal(VeskCompMemberClass& member, const VeskSystemDataClass* settings) {
  static const QString kRefused = QStringLiteral("Its entries do not pass the checks of its design.");
  // A check set on the member itself replaces the others; it gives just yes or no, so the general
  // text is used.
  if (member.validateInput) return member.validateInput(member) ? QString() : kRefused;
  // The window's own words, kept rather than shown.
  VeskKeptMessages kept;
  // Messages are asked for with true because CheckMessages hands on its texts only then. The rows,
  // the span lengths and the material of each span are all included.
  if (ValidateCompMemberInput(nullptr, member, settings, true, false, false, false, true)) return QString();
  // Covers a refusal without a text, such as that of a member with no spans.
  return kept.last().isEmpty() ? kRefused : kept.last();
}

// ---- the member's own checks ----

bool VeskCompMemberClass::SubstituteDimensionVariables(QStringList& items) const {
  for (int i = 1; i < items.size(); ++i) {
    const QString item = items[i].trimmed();
    const int dash = item.indexOf(QLatin1Char('-'));
    // The dash is taken off for the look-up and put back as a sign: "-L1" with L1 = 1.2 m becomes
    // "-1200", and with L1 = 900 mm it becomes "-900".
    const double sign = dash >= 0 ? -1 : 1;
    const QString name = dash >= 0 ? item.mid(dash + 1) : item;
    const DimensionVariableClass* v = p_Variables ? p_Variables->GetDimensionVariableByName(name) : nullptr;
    if (!v) continue;
    // Span texts are in mm, so a value in metres is multiplied by 1000. Another unit ends the work
    // with the items before it already replaced; ValidateSpanString then refuses the text and
    // drops the list.
    if (v->units() == TDimensionUnits::mm_)
      items[i] = QString::number(sign * v->value(), 'g', 15);
    else if (v->units() == TDimensionUnits::m)
      items[i] = QString::number(sign * v->value() * 1000, 'g', 15);
    else
      return false;
  }
  return true;
}

bool VeskCompMemberClass::SpanStringHasDimensionVariable(bool xSet) const {
  for (const QString& raw : member_checks::Words(xSet ? BM_lengthXAxis() : BM_lengthYAxis())) {
    QString item = raw.trimmed();
    if (const int dash = item.indexOf(QLatin1Char('-')); dash >= 0) item = item.mid(dash + 1);
    if (p_Variables && p_Variables->GetDimensionVariableByName(item)) return true;
  }
  return false;
}

QString SpanTextRefusal(const VeskCompMemberClass& member, const QString& text) {
  // An empty return means no refusal. These types are let through whatever the text holds.
  switch (member.memberType()) {
    case mt_CompFrame: case mt_CompFrameAltGeo: case mt_CompAnc:
    case mt_CompDraft: case mt_CompDraftAltSize: case mt_CompDraftAltGeo:
      return {};
    default:
      break;
  }
  const QString t = text.trimmed();
  // A blank text is not refused here; ValidateSpanStrings reports it as empty or as a member
  // without a span.
  if (t.isEmpty()) return {};
  // The span entry's limits: 80 characters, 9 spans, 200000 mm a span.
  if (t.size() > 80) return QStringLiteral("it is longer than 80 characters");
  if (!member.ValidateSpanString(t))
    return QStringLiteral("it does not read as up to %1 spans").arg(VeskCompMemberClass::MaximumSpansPerAxis);
  if (!member.SpanTextWithinLimit(t, member_checks::kMaximumSpan))
    return QStringLiteral("a span is longer than 200000 mm");
  return {};
}

// Counts the spans while it reads the items: "R 2@3000 -1200" has R for a restrained end, which
// counts nothing, two spans of 3000 and a cantilever, 3 in all. It stops at the first item it
// cannot read.
bool VeskCompMemberClass::ValidateSpanString(const QString& pStr) const {
  const QString text = pStr.trimmed();
  if (text.isEmpty()) return false;
  const VariablesArray values = designVariables();
  QStringList items = SplitText(text, QLatin1Char(' '));
  // Has to come before the loop: a variable whose name holds an R would otherwise be refused as a
  // misplaced support letter, since the loop works in upper case.
  if (!SubstituteDimensionVariables(items)) return false;
  qint64 spans = 0;
  for (int i = 1; i < items.size(); ++i) {
    const QString item = items[i].toUpper();
    if (item.contains(QLatin1Char('R'))) {
      // The letter must stand alone between blanks, so "R" goes on and "R1200" is refused.
      if (item.trimmed().size() != 1) return false;
      continue;
    }
    if (const int at = item.indexOf(QLatin1Char('@')); at >= 0) {
      bool whole = false;
      const int n = item.left(at).trimmed().toInt(&whole);
      if (!member_checks::ParsesAgainst(item.mid(at + 1), values)) return false;
      // A negative count would take spans off the others and let a text
      // of too many spans pass; a count past the limit is refused before it
      // is added, so no sum of counts can wrap back into range.
      if (whole && (n < 0 || n > MaximumSpansPerAxis)) return false;
      // For "3@4000" this adds 3. A count that is no whole number adds 0, so a text of such items
      // alone ends with no span and is refused.
      spans += whole ? n : 0;
      if (spans > MaximumSpansPerAxis) return false;
      continue;
    }
    if (!member_checks::ParsesAgainst(item, values)) return false;
    if (++spans > MaximumSpansPerAxis) return false;
  }
  // The lower limit catches a text that holds nothing but "R".
  return spans >= 1 && spans <= MaximumSpansPerAxis;
}

bool VeskCompMemberClass::ValidateMemberSupportData(QObject* owner, const VeskSystemDataClass*, bool xSet,
                                                    bool showError, const QString&) const {
  const member_checks::CheckMessages msg{owner, showError};
  const QString axis = xSet ? QStringLiteral("(X axis)") : QStringLiteral("(Y axis)");
  // At least two supports have to be there before the cantilever test below reads numbers 1 and 2.
  const int n = GetNumberOfMemberXYSupports(xSet);
  if (n <= 1)
    return msg.Fail(QStringLiteral("The Member has to have at least 2 supports ") + axis + QStringLiteral("."));
  bool anyHeld = false;
  for (int i = 1; i <= n; ++i) anyHeld = anyHeld || !GetMemberXYSupport(xSet, i)->isFree();
  if (!anyHeld)
    return msg.Fail(QStringLiteral("The Member cannot have all supports set to free ") + axis + QStringLiteral("."));
  for (int i = 1; i <= n; ++i) {
    const VeskCompMemberSupportClass* s = GetMemberXYSupport(xSet, i);
    if (s->lateralFixed() && s->supportType() != mst_Pin && s->supportType() != mst_Fixed)
      return msg.Fail(QStringLiteral("The Member support that have set 'Lateral Fixed' has to have support type Pin or "
                                     "Fixed ") +
                      axis + QStringLiteral("."));
  }
  if (GetNumberOfMemberXYSpans(xSet) == 1 && GetMemberXYSpan(xSet, 1)->isCantilever() &&
      memberType() != mt_CompFrameAltGeo && GetMemberXYSupport(xSet, 1)->supportType() != mst_Fixed &&
      GetMemberXYSupport(xSet, 2)->supportType() != mst_Fixed)
    return msg.Fail(QStringLiteral("Cantilevers require one end to be specified as Fixed ") + axis +
                    QStringLiteral("."));
  // With one set of spans there is nothing to compare across the axes; the rest is for members
  // with separate X and Y spans.
  if (compData.ApplySameSpan) return true;
  auto firstLateral = [&](bool x) -> const VeskCompMemberSupportClass* {
    for (int i = 1; i <= GetNumberOfMemberXYSupports(x); ++i)
      if (GetMemberXYSupport(x, i)->lateralFixed()) return GetMemberXYSupport(x, i);
    return nullptr;
  };
  const VeskCompMemberSupportClass* lx = firstLateral(true);
  const VeskCompMemberSupportClass* ly = firstLateral(false);
  // Both axes have to have such a support or neither. The next test relies on it, since with lx
  // found ly cannot be null.
  if ((lx == nullptr) != (ly == nullptr))
    return msg.Fail(
        QStringLiteral("The Member has to have same value set for 'Lateral Fixed' for both axis (X and Y)."));
  // Only the first such support of each axis is compared, by its distance and with a tolerance of
  // 1e-6.
  if (lx && std::fabs(lx->distance() - ly->distance()) > 1e-6)
    return msg.Fail(
        QStringLiteral("The supports with value for 'Lateral Fixed' set to true must be on same distance."));
  return true;
}

bool VeskCompMemberClass::ValidateMemberRigidData(QObject* owner, const VeskSystemDataClass* settings, bool xSet,
                                                  bool showError, const QString& addErrorText) const {
  // Done for each axis. ValidateSpanStrings runs Y only after X has passed, so the Y run has no X
  // failure to take out.
  InputValidationCodes.Exclude(member_checks::kRigidDataCheckCode);
  for (int i = 1; i <= GetNumberOfMemberXYRigidData(xSet); ++i)
    if (!GetMemberXYRigidData(xSet, i)->Validate(this, settings, showError, addErrorText)) {
      RegisterInputWarning(member_checks::kRigidDataCheckCode);
      return false;
    }
  (void)owner;
  return true;
}

namespace member_checks {

// Where a hole lies along the member, whole millimetres.
double HolePlace(const VeskCompMemberHoleClass& h) {
  // Holes along X keep their place in another field than the rest, so a span has to be asked with
  // this value and not with actualPositionX() alone.
  return h.holeType() == ht_AlongX ? h.actualLocation() : h.actualPositionX();
}

QString HoleDescription(const VeskCompMemberHoleClass& h) {
  QString d;
  switch (h.shapeType()) {
    case est_Circle:
      d = QStringLiteral("The Round hole");
      break;
    case est_Square:
      d = QStringLiteral("The Square hole");
      break;
    case est_Rectangle:
      d = QStringLiteral("The Duct hole");
      break;
    case est_Oval:
      d = QStringLiteral("The Oval hole");
      break;
    default:
      break;
  }
  if (!h.holeLabel().isEmpty()) d += QStringLiteral(" '") + h.holeLabel() + QStringLiteral("'");
  return d + QStringLiteral(" located at ");
}

QString WholeNumber(double v) { return FormatFloatDecimals(0, 0, v, 0); }

}  // namespace member_checks

bool VeskCompMemberClass::ValidateHoleSpacing(QObject* owner, VeskCompMemberHoleClass* hole,
                                              VeskCompMemberSpanClass* span, const VeskSystemDataClass*,
                                              bool showError) const {
  const member_checks::CheckMessages msg{owner, showError};
  const QString description = member_checks::HoleDescription(*hole);
  const double x = hole->actualPositionX(), w = hole->width();
  if (hole->holeType() == ht_AlongY || hole->holeType() == ht_AlongZ) {
    // The edge distance is 1.5 times half the width, or 0.75 w, and the zone reaches that far
    // beyond both edges. A hole of 100 at 120 gives e = 75 and a zone from -5 to 245; a member end
    // at 0 lies inside and the hole is refused. At 125 the zone starts at 0, its bounds do not
    // count, and the hole passes.
    const double e = 1.5 * w / 2;
    const double from = x - w / 2 - e, to = x + w / 2 + e;
    auto inside = [&](double v) { return v > from && v < to; };
    const QString start = description + QStringLiteral(" '") + hole->name() +
                          QStringLiteral("' - hole not allowed less than ") + member_checks::WholeNumber(e);
    const int n = GetNumberOfMemberXYSpans(true);
    // Only the start of the first span and the end of the last are ends of the member; a single
    // span is tested for both.
    if (span == GetMemberXYSpan(true, 1) && inside(span->IOnLengthExt()))
      return msg.Fail(start + QStringLiteral(" mm from the LHE."));
    if (span == GetMemberXYSpan(true, n) && inside(span->JOnLengthExt()))
      return msg.Fail(start + QStringLiteral(" mm from the RHE."));
  }
  const VeskCompMaterialDataClass* material = span->materialData();
  for (int i = 1; i <= numberOfMemberHoles(); ++i) {
    VeskCompMemberHoleClass* other = GetMemberHole(i);
    if (other == hole || !other->toApply() || !span->IsDistanceOnSpan(member_checks::HolePlace(*other))) continue;
    const bool bothRound = hole->isCircle() && other->isCircle();
    // The section measure used as the least distance goes by the other hole: the width for one
    // along Y, else the depth. Without material it is 0, and then only an overlap is too close.
    const double sectionD =
        material ? (other->holeType() == ht_AlongY ? material->actualWidth() : material->actualDepth()) : 0;
    // The clear distance from edge to edge along the member: widths of 200 and 100 at 500 and 800
    // leave 300 - 150 = 150. It is negative when the holes overlap.
    const double clear = std::fabs(other->actualPositionX() - x) - (other->width() + w) / 2;
    double d = 0;
    bool tooClose = false;
    if (hole->holeType() == other->holeType()) {
      if (hole->holeType() == ht_AlongX) {
        const VeskCompMemberHoleClass* later = hole->actualLocation() >= other->actualLocation() ? hole : other;
        const VeskCompMemberHoleClass* earlier = later == hole ? other : hole;
        // Holes along X are compared only if they share some length. One from 0 with a length of
        // 500 and one from 500 do not, as 500 < 500 is false, and the pair is skipped.
        if (!(later->actualLocation() < earlier->actualLocation() + earlier->actualLength())) continue;
      }
      if (bothRound) {
        d = std::max(hole->depth(), other->depth());
        const double dx = other->actualPositionX() - x, dy = other->actualPositionY() - hole->actualPositionY();
        tooClose = std::hypot(dx, dy) < d;
      } else {
        d = sectionD;
        tooClose = clear < d;
      }
    } else if (hole->holeType() != ht_AlongX && other->holeType() != ht_AlongX) {
      // Holes along Y and along Z meet here. Two round ones with depths of 60 and 80 need 80 mm
      // between their edges; other pairs need the section measure.
      d = bothRound ? std::max(hole->depth(), other->depth()) : sectionD;
      tooClose = clear < d;
    } else {
      continue;
    }
    if (tooClose)
      return msg.Fail(description + member_checks::WholeNumber(x) + QStringLiteral(" mm from the LHE") +
                      QStringLiteral(" is too") + QStringLiteral("\r\n") + QStringLiteral("close to ") +
                      member_checks::HoleDescription(*other) + member_checks::WholeNumber(other->actualPositionX()) +
                      QStringLiteral(" mm from the LHE.") + QStringLiteral("\r\n") +
                      QStringLiteral("These two openings must be located at least ") + member_checks::WholeNumber(d) +
                      QStringLiteral(" mm apart from edge to edge."));
  }
  return true;
}

bool VeskCompMemberClass::ValidateMemberHoles(QObject* owner, const VeskSystemDataClass* settings,
                                              bool showError) const {
  InputValidationCodes.Exclude(member_checks::kHoleCheckCode);
  for (int s = 1; s <= GetNumberOfMemberXYSpans(true); ++s) {
    VeskCompMemberSpanClass* span = GetMemberXYSpan(true, s);
    const VeskCompMaterialDataClass* m = span->materialData();
    // Holes on a span whose section takes none, or that has no material, are passed over without
    // an error.
    if (!m || !VeskCompMemberHoleClass::SectionTakesHoles(m)) continue;
    for (int i = 1; i <= numberOfMemberHoles(); ++i) {
      VeskCompMemberHoleClass* h = GetMemberHole(i);
      if (!h->toApply() || !span->IsDistanceOnSpan(member_checks::HolePlace(*h))) continue;
      // The hole's own check goes first, so its spacing is looked at only once its data are valid.
      // Either failure registers the same code.
      if (!h->Validate(showError) || !ValidateHoleSpacing(owner, h, span, settings, showError)) {
        RegisterInputWarning(member_checks::kHoleCheckCode);
        return false;
      }
    }
  }
  return true;
}

bool VeskCompMemberClass::ValidateNotchSpacing(QObject* owner, VeskCompMemberNotchClass* notch,
                                               const VeskSystemDataClass*, bool showError) const {
  const member_checks::CheckMessages msg{owner, showError};
  const double a = notchSectionDepth();
  for (int i = 1; i <= numberOfMemberNotches(); ++i) {
    const VeskCompMemberNotchClass* other = GetMemberNotch(i);
    if (other == notch) continue;
    // The distance between the centres, while h is half of both lengths together, so g - h is the
    // gap. Notches of 200 and 100 at 1000 and 1260 give g = 260 and h = 150; with a depth of 240
    // the gap of 110 is under 120 and they are too close. A gap of exactly 120 is still refused.
    const double g = std::fabs(other->notchLocation() - notch->notchLocation());
    const double h = (other->notchLength() + notch->notchLength()) / 2;
    const QString pair = QStringLiteral("Notches '") + notch->name() + QStringLiteral("' and '") + other->name();
    if (g <= h) return msg.Fail(pair + QStringLiteral("' are overlapping."));
    if (g <= h + a / 2)
      return msg.Fail(pair + QStringLiteral("' are too close.") + QStringLiteral("\r\n") +
                      QStringLiteral("Minimum distance between notches should be greater than 1/2 x cross section "
                                     "depth."));
  }
  for (int s = 1; s <= GetNumberOfMemberXYSpans(true); ++s) {
    const VeskCompMemberSpanClass* span = GetMemberXYSpan(true, s);
    for (bool left : {true, false}) {
      const VeskCompCopeClass* taper = span->appliedCope(left);
      if (!taper) continue;
      // The mean gives the centre whichever end comes first. A taper from 0 to 600 has it at 300;
      // with a notch of 200 and a depth of 240 the centres must be more than 400 + 120 = 520
      // apart, so a notch at 800 is refused and one at 830 passes.
      const double c = (taper->startOnLength() + taper->endOnLength()) / 2;
      if (std::fabs(c - notch->notchLocation()) <= (notch->notchLength() + taper->actualLength()) / 2 + a / 2)
        return msg.Fail(
            QStringLiteral("Notch '") + notch->name() + QStringLiteral("' and span '") + span->name() +
            (left ? QStringLiteral("' left taper are too close.") : QStringLiteral("' right taper are too close.")) +
            QStringLiteral("\r\n") +
            QStringLiteral("Minimum distance between notch and taper should be greater than 1/2 cross "
                           "section depth."));
    }
  }
  return true;
}

bool VeskCompMemberClass::ValidateMemberNotches(QObject* owner, const VeskSystemDataClass* settings,
                                                bool showError) const {
  InputValidationCodes.Exclude(member_checks::kNotchCheckCode);
  if (!canApplyNotch()) return true;
  const member_checks::CheckMessages msg{owner, showError};
  bool result = true;
  for (int i = 1; result && i <= numberOfMemberNotches(); ++i) {
    VeskCompMemberNotchClass* n = GetMemberNotch(i);
    if (!n->toApply()) continue;
    result = n->Validate(showError) && ValidateNotchSpacing(owner, n, settings, showError);
  }
  // The rules for a wall stud notch are tried in turn: not more than one applied notch, a member
  // that is a column, and at least 5 grid elements. The first one broken gives the message.
  if (result && hasNotchWallStud()) {
    const QString mark = markName();
    if (numberOfMemberNotchesToApply() > 1)
      result =
          msg.Fail(mark + QStringLiteral(" - You can apply only one notch with property 'Wall stud' set to True."));
    else if (!isColumn())
      result = msg.Fail(mark + QStringLiteral(" - Member has to be set as a Column to apply notch with property 'Wall "
                                              "stud' set to True."));
    else if (numberOfGridElements() < 5)
      result = msg.Fail(mark + QStringLiteral(" - You can apply notch with property 'Wall stud' set to True only if "
                                              "number of grid elements is >= 5."));
  }
  if (!result) RegisterInputWarning(member_checks::kNotchCheckCode);
  return result;
}

// Unlike ValidateCompMemberMaterials this sets no flag, skips no span and hands on neither owner
// nor settings. A span without material data fails; with one material for all spans just the
// member's own is asked.
bool VeskCompMemberClass::ValidateMaterial(bool showError) const {
  if (compData.ApplyMaterialToAllSpans) {
    VeskCompMaterialDataClass* d = materialData();
    return d && d->ValidateMaterial(nullptr, nullptr, showError);
  }
  for (int i = 1; i <= numberOfMemberSpans(); ++i) {
    VeskCompMaterialDataClass* d = GetMemberSpan(i)->materialData();
    if (!d || !d->ValidateMaterial(nullptr, nullptr, showError)) return false;
  }
  return true;
}

namespace member_checks {

// The get function is a plain pointer, so the lambdas handed in can capture nothing and receive
// the member as an argument. The item in except is skipped, which lets it keep its own name; with
// null no item is skipped.
template <class Item>
bool OtherHasName(int count, Item* (*get)(const VeskCompMemberClass&, int), const VeskCompMemberClass& m,
                  const QString& name, const Item* except) {
  for (int i = 1; i <= count; ++i)
    if (Item* it = get(m, i); it != except && VeskSameText(it->name(), name)) return true;
  return false;
}

}  // namespace member_checks

// The item type is written out because it cannot be deduced from a lambda given for a function
// pointer.
bool VeskCompMemberClass::MemberHoleNameAlreadyExists(const QString& name, const VeskCompMemberHoleClass* mh) const {
  return member_checks::OtherHasName<VeskCompMemberHoleClass>(
      numberOfMemberHoles(), [](const VeskCompMemberClass& m, int i) { return m.GetMemberHole(i); }, *this, name, mh);
}

bool VeskCompMemberClass::MemberNotchNameAlreadyExists(const QString& name, const VeskCompMemberNotchClass* mn) const {
  return member_checks::OtherHasName<VeskCompMemberNotchClass>(
      numberOfMemberNotches(), [](const VeskCompMemberClass& m, int i) { return m.GetMemberNotch(i); }, *this, name,
      mn);
}

// Names have to differ within one axis only; a span of the other axis with the same name is not
// looked at. Pass the span being renamed as ms, or its own name counts as taken.
bool VeskCompMemberClass::MemberSpanNameAlreadyExists(bool xSet, const QString& name,
                                                      const VeskCompMemberSpanClass* ms) const {
  for (int i = 1; i <= GetNumberOfMemberXYSpans(xSet); ++i)
    if (const VeskCompMemberSpanClass* s = GetMemberXYSpan(xSet, i); s != ms && VeskSameText(s->name(), name))
      return true;
  return false;
}

bool VeskCompMemberClass::MemberSupportNameAlreadyExists(bool xSet, const QString& name,
                                                         const VeskCompMemberSupportClass* msp) const {
  for (int i = 1; i <= GetNumberOfMemberXYSupports(xSet); ++i)
    if (const VeskCompMemberSupportClass* s = GetMemberXYSupport(xSet, i); s != msp && VeskSameText(s->name(), name))
      return true;
  return false;
}
