/*
 * Holds the rules for the heading rows of a load combination factors grid: which cells show, which
 * take input, how values read as text and how typed text is checked and stored. Each write asks
 * CellEditable first, and CellEditable asks CellShown, so a hidden cell cannot be changed through
 * SetCell or SetCheck. Dead, live and K1 factors go through FactorsOf, which follows the current
 * p_Case, while the deflection values sit on the heading itself and are the same for each design
 * case. Names come from the library: ChooseHeading pastes a library entry, and AddHeading first
 * creates one and raises p_LibraryAdded until TakeLibraryAdded reads it.
 */
#include "CompCombinationFactorsRules.h"

#include <algorithm>
#include <cmath>

#include "VeskCompCommonDataCollection.h"
#include "VeskCompCommonLCFactorsCollection.h"
#include "VeskCompLoadCombinationFactors.h"
#include "VeskCompMember.h"
#include "VeskNumberEntry.h"
#include "VeskTextUtils.h"

const QString& CompCombinationFactorsRules::GreaterThanZeroMessage() {
  static const QString m = QStringLiteral("The value entered must be greater than 0.");
  return m;
}

const QString& CompCombinationFactorsRules::RatioMessage() {
  static const QString m = QStringLiteral("The value for Deflection Ratio must be between 0 and 2000.");
  return m;
}

// Any column other than fc_LimitCan gets the plain "Deflection Limit" wording, so call it for the
// two limit columns only; the ratio has its own message.
QString CompCombinationFactorsRules::LimitMessage(int column) {
  return QStringLiteral("The value for %1 must be between 0 and 300.")
      .arg(column == fc_LimitCan ? QStringLiteral("Deflection limit for cantilever")
                                 : QStringLiteral("Deflection Limit"));
}

CompCombinationFactorsRules::CompCombinationFactorsRules(VeskCompMemberClass* member,
                                                         VeskCompCommonDataCollectionClass* library)
    : p_Member(member), p_Library(library) {
  p_Case = openingCase();
}

VeskCompLCFactorsCollectionClass* CompCombinationFactorsRules::headings() const {
  return p_Member ? p_Member->LCFactorsCollection() : nullptr;
}

// Without a member this gives working stress, so the constructor can call it with a null member.
CompDesignCase CompCombinationFactorsRules::openingCase() const {
  return p_Member && p_Member->markDesignMethod() == dmt_LimitState ? CompDesignCase::LSStrength
                                                                     : CompDesignCase::WorkingStress;
}

// Hands out a writable set even for a const heading; SetCell relies on that to store factors. Null
// comes back for a null heading.
VeskCompFactorsClass* CompCombinationFactorsRules::FactorsOf(const VeskCompLoadCombinationFactorsClass* h) const {
  if (!h) return nullptr;
  switch (p_Case) {
    case CompDesignCase::WorkingStress: return h->workingStress();
    case CompDesignCase::LSStrength: return h->lSStrength();
    case CompDesignCase::LSService: return h->lSServiceability();
  }
  return nullptr;
}

// Headings are counted from 1 and those without a name are skipped, so a row's index says nothing
// certain about its heading. If the second of three has no name, the third sits at index 1. The
// vector holds plain pointers to the member's headings, not copies.
std::vector<VeskCompLoadCombinationFactorsClass*> CompCombinationFactorsRules::rows() const {
  std::vector<VeskCompLoadCombinationFactorsClass*> out;
  if (const VeskCompLCFactorsCollectionClass* h = headings())
    for (int i = 1; i <= h->numberOfLoadCombinationFactors(); ++i)
      if (!h->GetLoadCombinationFactors(i)->name().isEmpty()) out.push_back(h->GetLoadCombinationFactors(i));
  return out;
}

// The test is on the heading's number, not on its row. Heading 1 still shows fc_Normal, which
// CellEditable then refuses.
bool CompCombinationFactorsRules::CellShown(const VeskCompLoadCombinationFactorsClass* h, int column) {
  if (!h || IsGap(column)) return false;
  if (h->number() == 1) return column != fc_Live && column != fc_Other && column != fc_DeadOnly;
  return true;
}

// For heading 1 the name and the dead factor are shown but locked, which also makes ChooseHeading
// and AddHeading refuse it. For the others, only the case, prefix and colour cells and the gaps
// are closed.
bool CompCombinationFactorsRules::CellEditable(const VeskCompLoadCombinationFactorsClass* h, int column) {
  if (!CellShown(h, column)) return false;
  if (h->number() == 1) return column == fc_K1Beam || column == fc_K1Joint || IsDeflectionColumn(column);
  return column != fc_Case && column != fc_Prefix && column != fc_Color;
}

// False can also mean that the cell is hidden or is no check column, so it does not prove that the
// stored flag is off.
bool CompCombinationFactorsRules::CheckOn(const VeskCompLoadCombinationFactorsClass* h, int column) {
  if (!CellShown(h, column)) return false;
  switch (column) {
    case fc_Normal: return h->modifyByPitch();
    case fc_Other: return h->applyToOther();
    case fc_DeadOnly: return h->deadLoadOnly();
    default: return false;
  }
}

// The text is rounded for display: a stored 1.347 reads "1.35", and a ratio of 300 reads "300".
// Passing the shown text back to SetCell would therefore store the rounded number. Check and
// colour columns give empty text.
QString CompCombinationFactorsRules::CellText(const VeskCompLoadCombinationFactorsClass* h, int column) const {
  if (!CellShown(h, column)) return QString();
  const VeskCompFactorsClass* f = FactorsOf(h);
  const auto two = [](double v) { return QString::asprintf("%.2f", v); };
  switch (column) {
    case fc_Case: return QStringLiteral("C.Case ") + QString::number(h->number());
    case fc_Prefix: return h->number() == 1 ? QString() : QStringLiteral("DL + ");
    case fc_Heading: return h->name();
    case fc_Dead: return two(f->deadLoad());
    case fc_Live: return two(f->liveLoad());
    case fc_K1Beam: return two(f->k1Beam());
    case fc_K1Joint: return two(f->k1Joint());
    case fc_Limit: return two(h->deflLimit());
    case fc_Ratio: return QString::asprintf("%.0f", h->deflRatio());
    case fc_LimitCan: return two(h->deflLimitCan());
    default: return QString();
  }
}

// True also covers a null heading and the columns that hold no factor, where there is nothing to
// mark. A stored NaN is not above 0 and so counts as invalid.
bool CompCombinationFactorsRules::FactorValid(const VeskCompLoadCombinationFactorsClass* h, int column) const {
  const VeskCompFactorsClass* f = FactorsOf(h);
  if (!f || !IsFactorColumn(column)) return true;
  const double v = column == fc_Dead   ? f->deadLoad()
                   : column == fc_Live ? f->liveLoad()
                   : column == fc_K1Beam ? f->k1Beam()
                                         : f->k1Joint();
  return v > 0;
}

// There are two kinds of false: an empty message means that the cell takes no input here, a filled
// one that the typed value was refused. The message is cleared first so that an old text cannot be
// taken for a new refusal.
bool CompCombinationFactorsRules::SetCell(VeskCompLoadCombinationFactorsClass* h, int column, const QString& text,
                                          QString& message) const {
  message.clear();
  if (!CellEditable(h, column)) return false;
  double value = 0;
  // NaN passes a check written "not above 0 fails": the number must be
  // finite before it is compared.
  const bool read = ReadVeskNumber(text, value);
  // The factor goes into the set of the current design case, so p_Case must be right before a
  // value is typed.
  if (IsFactorColumn(column)) {
    if (!read || value <= 0) {
      message = GreaterThanZeroMessage();
      return false;
    }
    VeskCompFactorsClass* f = FactorsOf(h);
    switch (column) {
      case fc_Dead: f->setDeadLoad(value); break;
      case fc_Live: f->setLiveLoad(value); break;
      case fc_K1Beam: f->setK1Beam(value); break;
      default: f->setK1Joint(value); break;
    }
    return true;
  }
  if (column == fc_Ratio) {
    // Unlike the limits, a ratio of 0 is accepted. The range is checked before rounding: 2000.4 is
    // refused although it would round to 2000, and 299.6 is stored as 300.
    if (!read || value < 0 || value > kMaxRatio) {
      message = RatioMessage();
      return false;
    }
    h->setDeflRatio(std::round(value));
    return true;
  }
  if (column == fc_Limit || column == fc_LimitCan) {
    // Zero and unreadable text get the "greater than 0" message, and 300.5 gets the range message;
    // 300 itself passes.
    if (!read || value <= 0) {
      message = GreaterThanZeroMessage();
      return false;
    }
    if (value > kMaxLimit) {
      message = LimitMessage(column);
      return false;
    }
    if (column == fc_Limit)
      h->setDeflLimit(value);
    else
      h->setDeflLimitCan(value);
    return true;
  }
  // An exact match with an offered name is chosen at once. Anything else goes to AddHeading, which
  // trims it and compares without regard to case before it creates an entry.
  if (column == fc_Heading) return HeadingChoices(h).contains(text) ? ChooseHeading(h, text) : AddHeading(h, text, message);
  return false;
}

// All refusals come before the library is touched, so a rejected name leaves no half-made entry
// behind. It works in a round trip: the heading's values are copied into a new library entry,
// which is then chosen for the same heading.
bool CompCombinationFactorsRules::AddHeading(VeskCompLoadCombinationFactorsClass* heading, const QString& typed,
                                             QString& message) const {
  VeskCompCommonLCFactorsCollectionClass* library = p_Library ? p_Library->LCFactorsCollection() : nullptr;
  if (!CellEditable(heading, fc_Heading) || !library) return false;
  const QString name = typed.trimmed();
  if (name.isEmpty()) {
    message = QStringLiteral("Type a name for the load combination heading.");
    return false;
  }
  // Names are told apart regardless of case, as the library does: a name
  // offered typed in another case is that name.
  for (const QString& offered : HeadingChoices(heading))
    if (offered.compare(name, Qt::CaseInsensitive) == 0) return ChooseHeading(heading, offered);
  const VeskCompLCFactorsCollectionClass* own = headings();
  // A library name that gets this far was not among the choices, which happens when another
  // heading of the member holds it.
  if ((own && own->LoadCombinationFactorsNameAlreadyExists(name, heading)) ||
      library->GetLoadCombinationFactorsByName(name)) {
    message = QStringLiteral("The heading \"%1\" is used by another load combination of this mark.").arg(name);
    return false;
  }
  VeskCompLoadCombinationFactorsClass* added = library->CreateAndAddLoadCombinationFactors();
  // The paste would overwrite the new entry's own number, so that is read before and put back
  // after. The typed name also has to be set after the paste, or the heading's old name would
  // replace it.
  const std::int32_t number = added->number();
  heading->PastePropertiesTo(added, true);
  added->setNumber(number);
  added->setName(name);
  library->SetModified();
  p_LibraryAdded = true;
  // ChooseHeading builds the choices afresh, so the entry must already have its name in the
  // library by now.
  return ChooseHeading(heading, added->name());
}

void CompCombinationFactorsRules::SetCheck(VeskCompLoadCombinationFactorsClass* h, int column, bool on) const {
  if (!CellEditable(h, column)) return;
  switch (column) {
    case fc_Normal: h->setModifyByPitch(on); break;
    case fc_Other: h->setApplyToOther(on); break;
    case fc_DeadOnly: h->setDeadLoadOnly(on); break;
    default: break;
  }
}

// The heading's own current name stays in the list; only names held by other headings are left
// out. Without a library the list is empty, and ChooseHeading then refuses every name.
QStringList CompCombinationFactorsRules::HeadingChoices(const VeskCompLoadCombinationFactorsClass* heading) const {
  QStringList out;
  const VeskCompCommonLCFactorsCollectionClass* library = p_Library ? p_Library->LCFactorsCollection() : nullptr;
  const VeskCompLCFactorsCollectionClass* own = headings();
  if (!library) return out;
  for (int i = 1; i <= library->numberOfLoadCombinationFactors(); ++i) {
    const QString name = library->GetLoadCombinationFactors(i)->name();
    if (name.isEmpty() || out.contains(name)) continue;
    if (own && own->LoadCombinationFactorsNameAlreadyExists(name, heading)) continue;
    out << name;
  }
  // Sorting breaks the link between list position and library position, so a choice has to be
  // looked up by name.
  std::stable_sort(out.begin(), out.end(), NaturalTextLess);
  return out;
}

// The name is checked against the choices again, so a caller cannot give two headings of the
// member the same name by skipping the list.
bool CompCombinationFactorsRules::ChooseHeading(VeskCompLoadCombinationFactorsClass* heading,
                                                const QString& name) const {
  if (!CellEditable(heading, fc_Heading) || !HeadingChoices(heading).contains(name)) return false;
  VeskCompLoadCombinationFactorsClass* source =
      p_Library && p_Library->LCFactorsCollection() ? p_Library->LCFactorsCollection()->GetLoadCombinationFactorsByName(name)
                                                    : nullptr;
  if (!source) return false;
  // The library heading's numbers are its place there: the member's
  // heading keeps its combination.
  const std::int32_t number = heading->number(), combination = heading->combinationNumber();
  source->PastePropertiesTo(heading, true);
  heading->setNumber(number);
  heading->setCombinationNumber(combination);
  return true;
}

// Works on any heading, heading 1 included, without asking CellEditable. The default heading text
// is set after SetDefaults and from the number the heading has at that point, so keep this order.
void CompCombinationFactorsRules::ResetToDefault(VeskCompLoadCombinationFactorsClass* heading) {
  if (!heading) return;
  heading->SetDefaults();
  heading->SetDefaultHeading(heading->number());
  heading->SetModified();
  heading->SetToCalculate();
}
