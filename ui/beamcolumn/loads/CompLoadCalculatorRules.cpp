#include "CompLoadCalculatorRules.h"

#include <cmath>

#include "CompReactionRules.h"
#include "VeskCompEditStringCommand.h"
#include "VeskCompMember.h"
#include "VeskCompSystemData.h"
#include "VeskEvaluator.h"
#include "VeskInputEditorCore.h"
#include "VeskSystemData.h"

namespace {
bool HoldsReference(const QString& upper) {
  return upper.contains(QLatin1String("R>")) || upper.contains(QLatin1String("A>")) ||
         upper.contains(QLatin1String("M>"));
}

// One item evaluated with the variables given; false when it cannot be
// read (the evaluator refuses non-finite results as well). A name like
// "X9" reads as a spreadsheet cell, which a member's formula has none of.
bool Evaluates(const QString& item, const VariablesArray& values, bool convertLengths, double& first) {
  int kind = 0;
  QString message;
  bool failed = false;
  ParseFormula(item, kind, values, message, false, convertLengths, failed);
  if (!failed && kind == 2) return false;
  ParseresultRec result;
  const int n = ParseExpression(item, values, result, convertLengths);
  if (n < 1 || !result.ParsErrMsg.isEmpty()) return false;
  first = ExpressionTokenValue(1, result);
  return std::isfinite(first);
}

QString LetterOf(ReactionActionType kind) { return CompReactionRules::Prefix(kind).left(1); }
}  // namespace

QString CompLoadCalculatorRules::MagnitudeMessage() {
  return QStringLiteral("The equation entered is invalid or returns a zero result.");
}

QString CompLoadCalculatorRules::LoadAreaMessage() { return QStringLiteral("The equation entered is invalid."); }

QString CompLoadCalculatorRules::CheckMagnitude(const QString& text) {
  if (HoldsReference(text.toUpper())) return QString();
  QString t = text.trimmed().toUpper();
  if (const int quote = t.indexOf(QLatin1Char('\'')); quote >= 0) t = t.left(quote);
  QStringList items = t.split(QLatin1Char(' '), Qt::SkipEmptyParts);
  if (items.isEmpty()) return QString();
  VariablesArray ones;
  ones.fill(1.0);
  double value = 0;
  if (items.size() == 1) return Evaluates(items[0], ones, false, value) && value != 0 ? QString() : MagnitudeMessage();
  static const QStringList leads = {QStringLiteral("AU"), QStringLiteral("AF"), QStringLiteral("SU"),
                                    QStringLiteral("SF")};
  if (leads.contains(items[0])) items.removeFirst();
  for (const QString& item : items)
    if (!Evaluates(item, ones, false, value)) return MagnitudeMessage();
  return QString();
}

QString CompLoadCalculatorRules::CheckLoadArea(VeskCompMemberClass* member, const QString& text) {
  const QString t = text.trimmed();
  if (t.isEmpty()) return QString();
  if (!member) return LoadAreaMessage();
  const LoadAxisTypeSet saved = member->currentAxis();
  member->setCurrentAxis(lat_XAxis);
  member->UpdateMemberDesignVariables(lat_XAxis);
  const VariablesArray values = member->designVariables();
  member->setCurrentAxis(saved);
  double value = 0;
  return Evaluates(t.toUpper(), values, true, value) ? QString() : LoadAreaMessage();
}

QString CompLoadCalculatorRules::EccentricityPart(const QString& text) {
  const int at = text.indexOf(QLatin1Char('@'));
  return at < 0 ? QString() : text.mid(at);
}

QString CompLoadCalculatorRules::InsertReferences(const QString& text, int& caret, ReactionActionType kind,
                                                  const QString& items, const QString& eccentricity) {
  QString t = text;
  caret = std::clamp(caret, 0, int(t.size()));
  if (const int at = t.indexOf(QLatin1Char('@')); at >= 0) {
    t = t.left(at);
    caret = std::min(caret, int(t.size()));
  }
  const QString refs = CompReactionRules::References(kind, items, QString());
  t.insert(caret, refs);
  caret += int(refs.size());
  if (!eccentricity.trimmed().isEmpty()) t += eccentricity;
  return t;
}

ReactionActionType CompLoadCalculatorRules::KindOfText(const QString& text) {
  const QString u = text.toUpper();
  if (u.contains(QLatin1String("A>"))) return rat_Axial;
  if (u.contains(QLatin1String("R>"))) return rat_Reaction;
  if (u.contains(QLatin1String("M>"))) return rat_Moment;
  return rat_None;
}

QString CompLoadCalculatorRules::RefuseButton(ReactionActionType kind, const QString& loadType) {
  const QString t = loadType.trimmed().toUpper();
  if (kind == rat_Moment)
    return t == u"M" ? QString() : QStringLiteral("When applying a moment load, the \"TYPE\" of load must be a Moment (\"M\").");
  if (t == u"P" || t == u"A") return QString();
  return kind == rat_Axial ? QStringLiteral(
                                 "When applying an axial load from another member, the \"TYPE\" of load must be a "
                                 "point load (\"P\") or an axial load (\"A\").")
                           : QStringLiteral(
                                 "When applying a reaction load from another member, the \"TYPE\" of load must be a "
                                 "point load (\"P\") or an axial load (\"A\").");
}

CompLoadCalculatorRules::Typed CompLoadCalculatorRules::TypeGreater(const QString& text, int caret,
                                                                    const QString& loadType) {
  Typed out{text, QString(), rat_None, caret};
  const int gt = text.indexOf(QLatin1Char('>'));
  if (gt < 0 || gt != caret - 1) return out;
  const auto cut = [&](int from, int count) {
    out.text.remove(from, count);
    out.caret = from;
  };
  if (gt == 0) {
    cut(0, 1);
    return out;
  }
  const QChar letter = text[gt - 1].toUpper();
  const ReactionActionType kind = letter == u'R'   ? rat_Reaction
                                  : letter == u'A' ? rat_Axial
                                  : letter == u'M' ? rat_Moment
                                                   : rat_None;
  const QString t = loadType.trimmed().toUpper();
  const bool carries = t == u"P" || t == u"A" || t == u"M";
  if (kind == rat_None) {
    cut(gt, 1);
    return out;
  }
  if (!carries) {
    static const QString rest = QStringLiteral(
        "load from another member, the \"TYPE\" of load must be a point load (\"P\"), axial load (\"A\")");
    out.message = kind == rat_Axial      ? QStringLiteral("When applying an axial ") + rest
                  : kind == rat_Reaction ? QStringLiteral("When applying a reaction ") + rest
                                         : RefuseButton(rat_Moment, t);
    cut(gt - 1, 2);
    return out;
  }
  // A point or axial load takes reactions and axial loads, a moment load
  // moments: the buttons' rule.
  out.message = RefuseButton(kind, t);
  if (!out.message.isEmpty()) {
    cut(gt - 1, 2);
    return out;
  }
  out.open = kind;
  return out;
}

QString CompLoadCalculatorRules::AfterTypedPick(const QString& text, int& caret, ReactionActionType kind, bool ok,
                                                const QString& items, const QString& eccentricity) {
  QString t = text;
  if (!ok) {
    const int at = t.toUpper().indexOf(CompReactionRules::Prefix(kind));
    if (at >= 0) {
      t.remove(at, 2);
      if (caret > at) caret = std::max(at, caret - 2);
    }
    return t;
  }
  // The letter and ">" just typed stand before the caret.
  if (caret >= 2 && t.mid(caret - 2, 2).toUpper() == LetterOf(kind) + QLatin1Char('>')) {
    t.remove(caret - 2, 2);
    caret -= 2;
  }
  return InsertReferences(t, caret, kind, items, eccentricity);
}

bool CompLoadCalculatorRules::StoreLoadArea(IVeskJobModel* model, VeskSystemDataClass* settings,
                                            VeskCompMemberClass* member, const QString& text) {
  if (!member || text == member->loadAreaEquation()) return false;
  auto* command = VeskModuleUndoController().DoCommand(
      std::make_unique<VeskCompEditStringCommand>(model, uret_LoadAreaEquation), UndoRedoCopiesOf(settings));
  command->SetUndoValue(member->loadAreaEquation());
  member->setLoadAreaEquation(text);
  command->SetRedoValue(member->loadAreaEquation());
  return true;
}

bool CompLoadCalculatorRules::MagnitudePadOn(const VeskSystemDataClass* settings) {
  const VeskCompSystemDataClass* comp = settings ? settings->compSystemData() : nullptr;
  return comp && comp->compData.UseLoadMagnitudeEditor;
}
