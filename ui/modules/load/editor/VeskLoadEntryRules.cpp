/*
 * Holds the load editor's decisions apart from its window: which marks a list shows, what a typed
 * text may be, how magnitudes and sums read, and which wind surfaces and pressure a mark gets. The
 * functions keep no state beyond constant rules and word lists; they work on the mark or model
 * passed in. Changes to the current mark's list or pitch also leave an undo command with the
 * controller. The text checks return a message, and an empty one means the text is accepted.
 */
#include "VeskLoadEntryRules.h"

#include <QRegularExpression>
#include <QStringList>

#include <cmath>

#include "DeadLoad.h"
#include "VeskDrawRoutines.h"
#include "VeskEvaluator.h"
#include "VeskLoadEditDoubleCommand.h"
#include "VeskLoadMember.h"
#include "VeskLoadModel.h"
#include "VeskLoadingSummary.h"
#include "VeskNumberEntry.h"
#include "VeskRounding.h"
#include "VeskSystemData.h"
#include "VeskUndoRedo.h"
#include "ViviDaviBuildingData.h"
#include "ViviDaviMember.h"
#include "ViviDaviRoofData.h"

namespace load_entry {

namespace {

VeskLoadMemberClass* CurrentLoadMark(const VeskLoadModelClass& model) {
  // Null both when no member is current and when the current one is not a load mark, so callers
  // have one case to test.
  return dynamic_cast<VeskLoadMemberClass*>(model.currentMember());
}

// The text before the first apostrophe: the rest is the user's comment.
QString WithoutComment(const QString& text) {
  // "1.5*2 'roof" gives "1.5*2 "; a text that starts with the apostrophe gives an empty one.
  const qsizetype quote = text.indexOf(QLatin1Char('\''));
  return quote < 0 ? text : text.left(quote);
}

}  // namespace

bool HasMarkList(LocationTypeSet location) {
  // Lintel and special marks have no list here, so they are neither listed by MarksOfList() nor a
  // target for CanMoveMarkTo().
  return location == lt_Roof || location == lt_Wall || location == lt_Floor;
}

QList<VeskLoadMemberClass*> MarksOfList(const VeskLoadModelClass& model, LocationTypeSet location) {
  QList<VeskLoadMemberClass*> marks;
  if (!HasMarkList(location)) return marks;
  // Members count from 1 up to and including numberOfMembers(). An index that yields no load mark
  // is skipped.
  for (int i = 1; i <= model.numberOfMembers(); ++i)
    if (VeskLoadMemberClass* m = model.GetLoadMemberAt(i); m && m->locationType() == location) marks << m;
  return marks;
}

bool CanMoveMarkTo(const VeskLoadMemberClass* mark, LocationTypeSet target, bool canEditMember) {
  // The list the mark is already on is refused as well, so no undo step arises that changes
  // nothing. The target must have a list, but the mark may come from a location without one.
  return mark && canEditMember && !mark->locked() && HasMarkList(target) && mark->locationType() != target;
}

bool MoveCurrentMarkTo(VeskLoadModelClass& model, IVeskJobModel* jobModel, TController& controller, int limit,
                       LocationTypeSet target, bool canEditMember) {
  VeskLoadMemberClass* mark = CurrentLoadMark(model);
  if (!CanMoveMarkTo(mark, target, canEditMember)) return false;
  auto* command =
      controller.DoCommand(std::make_unique<VeskLoadEditDoubleCommand>(jobModel, uret_LoadLocationType), limit);
  // The order matters: the undo value is read before the mark changes and the redo value after it.
  // The location travels as a double because the command holds doubles.
  command->SetUndoValue(double(mark->locationType()));
  mark->setLocationType(target);
  command->SetRedoValue(double(mark->locationType()));
  return true;
}

LocationTypeSet NewMarkLocation(bool popupOnList, LocationTypeSet popupLocation, const VeskLoadMemberClass* current) {
  // The list the popup was opened on wins over the current mark; with neither, the new mark goes
  // to the roof.
  if (popupOnList) return popupLocation;
  return current ? current->locationType() : lt_Roof;
}

LoadKind KindOf(const QString& loadType) {
  // Spaces and case don't count, so " p " is a point load. Empty or unknown text counts as
  // uniform.
  const QString t = loadType.trimmed().toUpper();
  if (t == QLatin1String("P")) return LoadKind::Point;
  if (t == QLatin1String("M")) return LoadKind::Moment;
  return LoadKind::Uniform;
}

LoadKind KindOf(const VeskLoadMemberClass* mark) { return mark ? KindOf(mark->loadType()) : LoadKind::Uniform; }

const TVeskNumberRule& PitchRule() {
  // The upper end keeps an entered pitch clear of 90 degrees, where a pitch-modified load has no
  // sum.
  static const TVeskNumberRule rule = TVeskNumberRule::Between(QStringLiteral("Pitch"), 0, 85);
  return rule;
}

QString MarkCaption(const VeskLoadMemberClass* mark) {
  return mark ? mark->markName() : QStringLiteral("No mark set");
}

bool CommitPitch(VeskLoadModelClass& model, IVeskJobModel* jobModel, TController& controller, int limit,
                 double value) {
  VeskLoadMemberClass* mark = CurrentLoadMark(model);
  // The range is tested here again because the value arrives as a number and not through the
  // rule's Read(). Both ends, 0 and 85, are allowed.
  if (!mark || mark->locked() || !std::isfinite(value) || value < PitchRule().low || value > PitchRule().high)
    return false;
  // A difference up to 1e-6 counts as no change: 22.5000004 against 22.5 adds no undo step. False
  // therefore means that the mark is as it was, whether the value was refused or equal.
  if (std::fabs(value - mark->pitch()) <= 1e-6) return false;
  auto* command = controller.DoCommand(std::make_unique<VeskLoadEditDoubleCommand>(jobModel, uret_LoadPich), limit);
  command->SetUndoValue(mark->pitch());
  mark->setPitch(value);
  // Read back from the mark, so redo restores what the setter kept.
  command->SetRedoValue(mark->pitch());
  return true;
}

int DeadLoadColumnCount(const VeskLoadMemberClass* mark) {
  return mark && mark->locationType() == lt_Roof ? 5 : 4;
}

QString MagnitudeHeading(const VeskLoadMemberClass* mark) {
  switch (KindOf(mark)) {
    case LoadKind::Point: return QStringLiteral("P (kN)");
    case LoadKind::Moment: return QStringLiteral("M (kNm)");
    // The uniform case leaves the switch for the common return, which also serves a missing mark,
    // since KindOf() takes that as uniform.
    case LoadKind::Uniform: break;
  }
  return QStringLiteral("W (kPa)");
}

QString DeadLoadSumText(const VeskLoadMemberClass* mark, const VeskSystemDataClass& settings) {
  if (!mark) return settings.pressureRound()->GetString(0.0) + QStringLiteral(" kPa");
  // A pitch-modified load on a roof read from a file at 90 degrees has no sum.
  if (!mark->deadLoadSumValid()) return VeskLoadMemberClass::InvalidSumText();
  const double sum = mark->deadLoadMagnitudeSum();
  // Force, moment and pressure have their own roundings in the settings, so the number and its
  // unit must be chosen together.
  switch (KindOf(mark)) {
    case LoadKind::Point: return settings.forceRound()->GetString(sum) + QStringLiteral(" kN");
    case LoadKind::Moment: return settings.momentRound()->GetString(sum) + QStringLiteral(" kNm");
    case LoadKind::Uniform: break;
  }
  return settings.pressureRound()->GetString(sum) + QStringLiteral(" kPa");
}

QString MagnitudeText(double value, const VeskSystemDataClass& settings) {
  // The pressure's decimals serve loads of all kinds, held within 0 to 15. With 2 decimals 0.4567
  // reads "0.46"; a value that is not finite reads as zero.
  const int decimals = std::clamp(int(settings.pressureRound()->signficantDigits1()), 0, 15);
  return QString::number(std::isfinite(value) ? value : 0.0, 'f', decimals);
}

QString CheckDescription(const QString& text) {
  return text.trimmed().isEmpty() ? QStringLiteral("Description can not be empty.") : QString();
}

bool ReadDeadLoadMagnitude(const QString& text, double& value, QString& message) {
  // The message is written only on failure, so a caller must go by the returned bool and not by
  // the message being empty.
  if (ReadVeskNumber(text.trimmed(), value)) return true;
  message = QStringLiteral("The value '") + text.trimmed() + QStringLiteral("' is not a valid Real number string.");
  return false;
}

DeadLoadClass* AddMaterialToMark(VeskLoadMemberClass* mark, const DeadLoadClass* material,
                                 const VeskSystemDataClass& settings) {
  if (!mark || !material) return nullptr;
  double shown = 0;
  // The magnitude goes through its shown text, so the mark stores what the user sees: with 2
  // decimals 0.4567 is added as 0.46. This is done before the load is created, so a failure leaves
  // no half-filled load on the mark.
  if (!ReadVeskNumber(MagnitudeText(material->magnitude(), settings), shown)) return nullptr;
  DeadLoadClass* added = mark->CreateAndAddDeadLoad();
  added->setDescription(material->description());
  added->setMagnitude(shown);
  return added;
}

QString LiveMagnitudeHeading(const VeskLoadMemberClass* mark) {
  switch (KindOf(mark)) {
    case LoadKind::Point: return QStringLiteral("Magnitude (kN)");
    case LoadKind::Moment: return QStringLiteral("Magnitude (kNm)");
    case LoadKind::Uniform: break;
  }
  return QStringLiteral("Magnitude (kPa)");
}

// Rows count from 0 and their cases from 2: row 0 is case 2, row 3 is case 5.
int BaseCaseOfRow(int row) { return row + 2; }

QString CheckLiveLoadMagnitude(const QString& text) {
  const QString trimmed = text.trimmed();
  VariablesArray ones;
  // The variables get 1.0 as a placeholder, because just the parser's error text is of interest;
  // the computed number is dropped.
  ones.fill(1.0);
  ParseresultRec result;
  ParseExpression(WithoutComment(trimmed), ones, result, false);
  if (result.ParsErrMsg.isEmpty()) return QString();
  // The parser sees the text without its comment, but the message quotes the whole entry as typed.
  return QStringLiteral("Can not solve equation '") + trimmed +
         QStringLiteral("' - string entered is not valid magnitude string.");
}

QString CheckLiveLoadLocation(const QString& text) {
  const QString trimmed = text.trimmed();
  const TVeskNumberRule& range = LiveLoadLocationRule();
  // "0 3000 6000 'bays" is checked as three numbers. An empty text or a lone comment has no items
  // and is accepted.
  const QStringList items = WithoutComment(trimmed).split(QLatin1Char(' '), Qt::SkipEmptyParts);
  for (const QString& item : items) {
    double value = 0;
    // One bad item refuses the whole text. Something that is no number is told apart from a number
    // out of range, which gets the rule's own message.
    if (!ReadVeskNumber(item, value))
      return QStringLiteral("The value '") + trimmed + QStringLiteral("' is not a valid Real number string.");
    if (!range.Read(item, value)) return range.message;
  }
  return QString();
}

const TVeskNumberRule& LiveLoadLocationRule() {
  static const TVeskNumberRule rule = TVeskNumberRule::Between(
      QStringLiteral("Location"), -ViviDaviBuildingDataClass::MaxLength, ViviDaviBuildingDataClass::MaxLength);
  return rule;
}

const TVeskNumberRule& WindPositionRule() {
  // Starts at 0, unlike a live load's location, which may be negative.
  static const TVeskNumberRule rule =
      TVeskNumberRule::Between(QStringLiteral("Position"), 0, ViviDaviBuildingDataClass::MaxLength, true);
  return rule;
}

bool LiveLoadAddChanged(const QString& stored, const QString& entered) {
  // "dl" against "DL" is no change, but an added space is.
  return stored.compare(entered, Qt::CaseInsensitive) != 0;
}

QList<QPair<QString, BuildingAreaType>> WindSurfaces(LocationTypeSet location, const ViviDaviMemberClass* building) {
  QList<QPair<QString, BuildingAreaType>> surfaces;
  const auto walls = [&] {
    surfaces << qMakePair(QStringLiteral("Wall A"), bat_WallA) << qMakePair(QStringLiteral("Wall B"), bat_WallB)
             << qMakePair(QStringLiteral("Wall C"), bat_WallC) << qMakePair(QStringLiteral("Wall D"), bat_WallD);
  };
  const auto roofs = [&] {
    const ViviDaviRoofDataClass* roof = building ? building->roofData() : nullptr;
    // Without a building or its roof data no roof surface is offered: a roof mark gets an empty
    // list and a special mark just the four walls.
    if (!roof) return;
    const RoofTypeSet b = roof->roofBType(), d = roof->roofDType();
    const WallTypeSet from = roof->fromWall();
    // A skillion leaves out the slope it doesn't rise from. With both ends skillion and from wall
    // C, roof A is dropped and roof C stays; with hips at both ends all four surfaces are listed.
    if (!(b == rt_Skillion && from != wt_A)) surfaces << qMakePair(QStringLiteral("Roof A"), bat_RoofA);
    if (b == rt_Hip || b == rt_D_Gable) surfaces << qMakePair(QStringLiteral("Roof B"), bat_RoofB);
    if (!(d == rt_Skillion && from != wt_C)) surfaces << qMakePair(QStringLiteral("Roof C"), bat_RoofC);
    if (d == rt_Hip || d == rt_D_Gable) surfaces << qMakePair(QStringLiteral("Roof D"), bat_RoofD);
  };
  switch (location) {
    // A lintel stands in a wall and carries that wall's pressure.
    case lt_Wall:
    case lt_Lintel: walls(); break;
    case lt_Floor: surfaces = {{QStringLiteral("Floor"), bat_Floor}}; break;
    case lt_Roof: roofs(); break;
    // A special mark may be on any wall or roof surface.
    case lt_Special:
      walls();
      roofs();
      break;
  }
  return surfaces;
}

namespace {

// A word of the mark is the stem, or its plural.
bool NamesStem(const QString& word, QLatin1String stem) {
  // "doors" and "trusses" match their stems, while "doorway" doesn't, as nothing but a plural
  // ending may follow.
  if (!word.startsWith(stem)) return false;
  const QStringView rest = QStringView(word).mid(stem.size());
  return rest.isEmpty() || rest == u"s" || rest == u"es";
}

}  // namespace

WindPressureChoice WindPressureUseByWords(const VeskLoadMemberClass* mark) {
  WindPressureChoice choice;
  if (!mark) return choice;
  // The location decides before any word, so a lintel named after a column is still treated as a
  // lintel.
  if (mark->locationType() == lt_Lintel) {
    choice.lintel = true;
    return choice;
  }
  // Cladding and the members it is fixed to, and the frame members.
  static const QLatin1String cladding[] = {
      QLatin1String("cladding"), QLatin1String("clad"),    QLatin1String("sheet"),
      QLatin1String("sheeting"), QLatin1String("roofing"), QLatin1String("glazing"),
      QLatin1String("glass"),    QLatin1String("window"),  QLatin1String("door"),
      QLatin1String("stud"),     QLatin1String("mullion"), QLatin1String("jamb"),
      QLatin1String("lintel"),   QLatin1String("batten"),  QLatin1String("purlin"),
      QLatin1String("girt")};
  static const QLatin1String frame[] = {QLatin1String("frame"),  QLatin1String("portal"), QLatin1String("rafter"),
                                        QLatin1String("column"), QLatin1String("truss"),  QLatin1String("bracing")};
  // Name and description are cut at everything but a to z: "G1 Girts" gives "g" and "girts". The
  // stems must therefore be lower case.
  const QStringList words = (mark->markName() + u' ' + mark->description())
                                .toLower()
                                .split(QRegularExpression(QStringLiteral("[^a-z]+")), Qt::SkipEmptyParts);
  const auto first = [&](const auto& stems) -> QString {
    // Words form the outer loop, so the match that stands first in the mark's text is returned,
    // whatever the order of the stems.
    for (const QString& w : words)
      for (const QLatin1String stem : stems)
        if (NamesStem(w, stem)) return w;
    return QString();
  };
  // Cladding words are sought through the whole text before frame words: "Rafter over window" is
  // taken for "window". When neither list matches, the word stays empty and the use keeps its
  // initial value.
  choice.word = first(cladding);
  if (!choice.word.isEmpty()) return choice;
  choice.word = first(frame);
  if (!choice.word.isEmpty()) choice.use = WindPressureUse::Structure;
  return choice;
}

WindPressureChoice WindPressureUseOf(const VeskLoadMemberClass* mark) {
  // A choice stored on the mark overrules its words. The word stays empty then, and kept tells
  // WindPressureReason() why.
  if (mark && mark->windPressureChoice() != wpc_ByMark) {
    WindPressureChoice choice;
    choice.use = mark->windPressureChoice() == wpc_Structure ? WindPressureUse::Structure : WindPressureUse::Cladding;
    choice.kept = true;
    return choice;
  }
  return WindPressureUseByWords(mark);
}

WindPressureChoiceSet WindPressureChoiceToKeep(const VeskLoadMemberClass* mark, WindPressureUse use) {
  // A use that the words give anyway is kept as wpc_ByMark, so it follows when the mark is
  // renamed. For a mark named "Rafter", Structure is kept as by mark and Cladding as an explicit
  // choice.
  if (WindPressureUseByWords(mark).use == use) return wpc_ByMark;
  return use == WindPressureUse::Structure ? wpc_Structure : wpc_Cladding;
}

QString WindPressureReason(const WindPressureChoice& choice) {
  // Cladding and the members that directly support it take the local
  // pressure factor near edges (Cl 5.4.4): the "Local" loads.
  const QString local = choice.use == WindPressureUse::Cladding
                            ? QStringLiteral(" Near edges \"Local\" gives the local pressures (Kl).")
                            : QString();
  // The kept and lintel choices carry no word, so both must be tested before the empty word, which
  // would give them the wrong reason.
  if (choice.kept)
    return (choice.use == WindPressureUse::Cladding ? QStringLiteral("The cladding's pressure")
                                                    : QStringLiteral("The structure's pressure")) +
           QStringLiteral(", as chosen for this mark before.") + local;
  if (choice.lintel)
    return QStringLiteral("A lintel supports the cladding over its opening: the cladding's pressure is taken.") + local;
  if (choice.word.isEmpty())
    return QStringLiteral("The mark names no frame member: the cladding's pressure is taken.") + local;
  return QStringLiteral("Taken for \"") + choice.word + QStringLiteral("\" in the mark.") + local;
}

VeskLoadMemberClass* MarkAtPicturePoint(const VeskLoadModelClass& model, TSelectRectList& hotRects, int x, int y) {
  TRect rect;
  const int id = HitTestHotRects(nullptr, x, y, hotRects, rect, false, TColor(), TColor());
  const QList<VeskLoadMemberClass*> marks = LoadMarksInSummaryOrder(model);
  // The hit id counts from 1 in summary order, so id 3 is the mark at index 2. The rectangles must
  // come from a picture drawn in that same order; an id outside the list gives null.
  return id >= 1 && id <= marks.size() ? marks.at(id - 1) : nullptr;
}

}  // namespace load_entry
