#pragma once
// What the reaction editor, the multiple load editor and the framing-plan
// reaction editor decide without a window: the marks they offer, which
// reaction of a mark a box stands for, reading and writing the reference
// texts, the picks they refuse, the totals beside the multipliers and the
// loads they add.
//
// A reference names one reaction by one digit ("R>12B1" is reaction 1 of
// "2B1"), so reactions 1 to 9 are offered: a tenth could not be read back.
// Boxes, labels and loads use the reaction number, which skips a free first
// support, as every reader of a reference does.
#include <QList>
#include <QString>

#include <optional>

#include "CompLoadGridRules.h"
#include "VeskCompResultTypes.h"

class IVeskJobModelServices;
class VeskCompMemberClass;
class VeskCompModelClass;
class VeskRoundingClass;

// One box of a row: the reaction number (0 for an axial load) and whether
// the mark has a result there in some combination (a box without one is
// drawn grey).
struct CompReactionBox {
  int number = 0;
  bool live = false;
};

struct CompReactionRow {
  VeskCompMemberClass* member = nullptr;
  QList<CompReactionBox> boxes;
  bool hasBox(int number) const;
};

// A ticked box: the mark and its reaction number (0 for an axial load).
struct CompReactionPick {
  QString mark;
  int number = 0;
  bool operator==(const CompReactionPick& o) const { return number == o.number && mark == o.mark; }
};

// A row of the framing-plan editor: its boxes stand for the supports of the
// mark on the current mark's plan line (with where they lie along it), and
// it holds the fifteen multipliers its loads take.
struct CompDraftRow {
  CompReactionRow row;
  QList<int> locations;  // mm from the current mark's first support, by box
  QList<double> multipliers = QList<double>(15, 1.0);
};

class CompReactionRules {
 public:
  static constexpr int MaxReactionNumber = 9;
  static constexpr int Combinations = 15;

  CompReactionRules(VeskCompModelClass* model, VeskCompMemberClass* current, ReactionActionType kind,
                    LoadAxisTypeSet axis)
      : p_Model(model), p_Current(current), p_Kind(kind), p_Axis(axis) {}

  ReactionActionType kind() const { return p_Kind; }
  LoadAxisTypeSet axis() const { return p_Axis; }
  VeskCompMemberClass* current() const { return p_Current; }
  bool axial() const { return p_Kind == rat_Axial; }

  // "R>", "A>" or "M>".
  static QString Prefix(ReactionActionType kind);

  // The marks that may be picked, in model order: calculated marks of the
  // beam/column, frame and framing-plan kinds (a frame mark by its members)
  // with their alternatives, never the current mark, its source, an
  // alternative size or a held mark, and only where a result of the kind
  // exists. With draftOnly, framing-plan marks crossing the current one.
  QList<CompReactionRow> Candidates(bool draftOnly = false) const;
  // The row of one mark; no boxes when it offers nothing.
  CompReactionRow RowOf(VeskCompMemberClass* member) const;
  VeskCompMemberClass* MemberNamed(const QString& mark) const;

  // The picks a magnitude text names for this kind, in text order.
  QList<CompReactionPick> ReadPicks(const QString& text) const;
  // The editor's answer: each item and a blank ("1B2 3B2 ", "C1 ").
  static QString ItemsText(const QList<CompReactionPick>& picks, ReactionActionType kind);
  // "R>1B2+R>3B2" and the eccentricity ("@150") from the editor's answer.
  static QString References(ReactionActionType kind, const QString& items, const QString& eccentricity);
  // The eccentricity as returned: empty stays empty, "@" is put in front of
  // a bare distance; false for anything but a finite distance.
  static bool ReadEccentricity(const QString& typed, QString& returned);
  // A multiplier typed into one of the fifteen boxes: finite only.
  static bool ReadMultiplier(const QString& typed, double& value);

  // The refusal of ticking a box of member while the picks stand ticked:
  // the circular message when member takes a load from the current mark at
  // any depth, the headings message when its headings do not match those
  // of a mark ticked; empty when the tick stands.
  QString RefusePick(const VeskCompMemberClass* member, const QList<CompReactionPick>& ticked) const;
  bool ClosesLoop(const VeskCompMemberClass* member) const;
  // Every applied heading of one has an applied heading of the same name in
  // the other, both ways.
  static bool HeadingsMatch(const VeskCompMemberClass& a, const VeskCompMemberClass& b);

  // The unfactored elastic result of a pick under a combination (0 outside
  // the mark's combinations); kN or kNm.
  double Value(const VeskCompMemberClass& member, int number, int combination) const;
  // What hovering over a box shows for a combination: the actual result
  // when the current mark is designed by limit state, else the elastic one
  // (kN or kNm; 0 outside the mark's combinations); none when the result is
  // no finite number.
  std::optional<double> Shown(const VeskCompMemberClass& member, int number, int combination) const;
  // The hover line of a combination: " heading = value kN"; empty without
  // an applied heading; grey when that heading is not passed to others;
  // "not checked" for a result that is no finite number.
  struct HoverLine {
    QString text;
    bool grey = false;
  };
  // The value by the settings' force (moment) rounding; two decimals
  // without one.
  HoverLine Hover(const VeskCompMemberClass& member, int number, int combination,
                  const VeskRoundingClass* rounding) const;
  // The factor the total takes for a combination: the dead load factor of
  // combination 1 and the live load factor otherwise, of the mark's applied
  // heading of that name (limit state strength or working stress by the
  // mark's design method); 0 without one.
  static double Factor(const VeskCompMemberClass& member, int combination);
  // The total beside multiplier box combination: the sum over the picks of
  // the increase over combination 1 (combination 1 itself) times its factor;
  // none when a result it takes is no finite number.
  std::optional<double> Total(const QList<CompReactionPick>& ticked, int combination) const;
  // The label of multiplier box combination, with the selected row's
  // heading: " DL = 13.50 kN x ", or " DL = not checked x ".
  QString MultiplierLabel(const VeskCompMemberClass& selected, const QList<CompReactionPick>& ticked,
                          int combination) const;
  // A value by the rounding (two decimals without one); "not checked" for none.
  static QString ValueText(std::optional<double> value, const VeskRoundingClass* rounding);
  static QString NotCheckedText() { return QStringLiteral("not checked"); }

  // What OK asks before it combines the picks of two marks: for every
  // combination in which both picks carry a result and the two marks name
  // their headings differently, the question, with the picks' places in
  // the list (first before second).
  struct HeadingQuestion {
    int first = 0;
    int second = 0;
    QString message;
  };
  QList<HeadingQuestion> HeadingQuestions(const QList<CompReactionPick>& ticked) const;

  // The loads the multiple load editor adds for the ticked boxes, in order:
  // case "M", the load type given, reaction and moment references read on
  // the rules' axis.
  QList<CompLoadGridRules::NewReference> MultipleLoads(const QList<CompReactionPick>& ticked,
                                                       const QString& loadType) const;

  // ---- the framing plan ----
  // The plan nodes come from plan (the job's own when none is given).
  void setPlan(const IVeskJobModelServices* plan) { p_Plan = plan; }
  // The framing-plan marks whose supports stand on the current mark's plan
  // line, with their alternatives (no sizes, nothing held), and only where a
  // result of the kind exists there; none when the current mark is no
  // framing-plan mark or its end nodes are not in the plan.
  QList<CompDraftRow> DraftRows() const;
  // The loads of the ticked boxes of the rows: one per ticked support, at
  // its place along the mark, with the row's multipliers.
  QList<CompLoadGridRules::NewReference> DraftLoads(const QList<CompDraftRow>& rows,
                                                    const QList<CompReactionPick>& ticked, const QString& loadCase,
                                                    const QString& loadType) const;

  static QString CircularMessage();
  static QString HeadingsMessage();

 private:
  const IVeskJobModelServices* plan() const;
  // A reaction (moment) of the mark about the rules' axis.
  bool HasSupportResult(const VeskCompMemberClass& k) const;
  double Result(const VeskCompMemberClass& member, int number, int combination, bool actual) const;

  VeskCompModelClass* p_Model;
  VeskCompMemberClass* p_Current;
  ReactionActionType p_Kind;
  LoadAxisTypeSet p_Axis;
  const IVeskJobModelServices* p_Plan = nullptr;
};
