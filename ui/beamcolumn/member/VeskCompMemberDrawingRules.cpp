/*
 * Works out what the member picture and the critical results viewer show, applies the user's
 * clicks and picks, and guards print runs. The tab list is built first and handed back with an
 * index to get a caption; the critical rows are built the same way and handed back with the picked
 * row. Either list describes the axis or current member it was built for, so it has to be built
 * again when that changes. Clicks and picks write straight into the member, the model and the
 * shared current parts. Print runs go through a scope object that resets the settings they alter.
 */
#include "VeskCompMemberDrawingRules.h"

#include <cmath>
#include <exception>

#include "VeskCompCurrentParts.h"
#include "CriticalFactors.h"
#include "VeskCompLoadCaseCollection.h"
#include "VeskCompLoadCombinationData.h"
#include "VeskCompMember.h"
#include "VeskCompMemberRigidData.h"
#include "VeskCompMemberSingleLoad.h"
#include "VeskCompMemberSingleLoadCollection.h"
#include "VeskCompModel.h"
#include "VeskCompSupport.h"
#include "VeskMessageDialogs.h"
#include "VeskRounding.h"
#include "VeskCompStressDiagramsViewer.h"
#include "VeskSystemData.h"
#include "VeskTextUtils.h"

// ---- tabs and captions ----

QList<CompDrawingTab> CompMemberDrawingTabs(const VeskCompMemberClass* member, LoadAxisTypeSet axis, bool with3D) {
  QList<CompDrawingTab> tabs;
  // The member's own load cases: a mark not yet calculated has its loads
  // drawn too.
  const VeskCompLoadCaseCollectionClass* cases =
      member ? (axis == lat_YAxis ? member->LCCollectionY() : member->LCCollectionX()) : nullptr;
  // Combinations are numbered from 1 and that number goes into the tab unchanged, which leaves 0
  // free to mean no combination. If 1 and 3 of three combinations have an applied axis, tab 0
  // holds combination 1 and tab 1 holds combination 3, so a tab index cannot stand in for a
  // combination number.
  for (int i = 1; cases && i <= cases->numberOfLoadCombinations(); ++i)
    if (cases->GetLoadCombination(i)->appliedAxis()) tabs.append({member->GetCombinedHeading(i, axis), i, false});
  // A null member ends up here too, so the list has at least one tab. The test has to come before
  // the 3D tab is added, or the list would no longer be empty and "DL" would be lost.
  if (tabs.isEmpty()) tabs.append({QStringLiteral("DL"), 0, false});
  if (with3D) tabs.append({QStringLiteral("3D View"), 0, true});
  return tabs;
}

QString CompMemberDrawingCaption(const VeskCompMemberClass* member, LoadAxisTypeSet axis,
                                 const QList<CompDrawingTab>& tabs, int tab) {
  // No selected tab (-1) or an index past the end gets the same text as the "DL" tab.
  if (!member || tab < 0 || tab >= tabs.size()) return QStringLiteral("not Applied loads for");
  const CompDrawingTab& t = tabs[tab];
  // Tested before the combination, because a 3D tab also carries combination 0 and would otherwise
  // read as not applied.
  if (t.is3D) return QStringLiteral("3D view of member");
  if (t.combination <= 0) return QStringLiteral("not Applied loads for");
  return QStringLiteral("Applied loads for ") + member->GetCombinedHeading(t.combination, axis);
}

// ---- clicks on the 2D picture ----

bool ApplyCompPictureHit(VeskCompMemberClass& member, VeskCompModelClass* model, CompPictureHit hit, int number) {
  // Span and support numbers count from 1. The range tests come before the old selection is
  // cleared, so a bad number leaves it as it was.
  switch (hit) {
    case CompPictureHit::Span: {
      if (number < 1 || number > member.numberOfMemberSpans()) return false;
      member.SetSpansSelected(false);
      VeskCompMemberSpanClass* span = member.GetMemberSpan(number);
      member.SetSpanSelected(true, number);
      member.setCurrentMemberSpan(span);
      return true;
    }
    case CompPictureHit::Support: {
      if (number < 1 || number > member.numberOfMemberSupports()) return false;
      member.SetSupportsSelected(false);
      VeskCompMemberSupportClass* support = member.GetMemberSupport(number);
      support->setSelected(true);
      // The support dialogs and the support paste read the current support.
      CompCurrentParts().setCurrentMemberSupport(member, support);
      // The model keeps its own pointer to the current support, so it is moved together with the
      // shared current parts.
      if (model) model->currentMemberSupport = support;
      // The rigid data point is found by distance and limited to the support type. A support
      // without such a point is still selected and still reported as a change.
      if (VeskCompMemberRigidDataClass* rigid =
              member.FindMemberRigidDataOnDistanceByType({mrd_Support}, support->distance()))
        rigid->setSelected(true);
      return true;
    }
    case CompPictureHit::AxialSupport: {
      VeskCompAxialMemberSupportClass* axial = member.axialMemberSupport();
      if (!axial) return false;
      member.SetSupportsSelected(false);
      member.SetAxialSupportSelected(true);
      CompCurrentParts().setCurrentMemberSupport(member, axial);
      // The axial support has its own class and is recorded in the current parts alone. Null here
      // stops the model from pointing at the support picked before.
      if (model) model->currentMemberSupport = nullptr;
      return true;
    }
    case CompPictureHit::Nothing: {
      // Read before the clearing, which would wipe out the answer. A click on empty space with no
      // support selected returns false, and the span selection is not touched either way.
      const bool had = member.HasSupportSelected();
      member.SetSupportsSelected(false);
      return had;
    }
  }
  return false;
}

// ---- the critical results viewer's rows ----

namespace {
// Two places; one over the member's limit never reads as the limit.
QString MemberRatio(const VeskCompMemberClass& member, double ratio) {
  // A limit that is zero, negative, infinite or not a number cannot be compared with, so 1.0 takes
  // its place.
  const double limit = member.allowableStress();
  return CheckRatioText(nullptr, ratio, std::isfinite(limit) && limit > 0 ? limit : 1.0);
}

// Gives null both for a number outside 1 to the count and for a factor of another class, so
// callers need a single pointer test.
const CriticalFactorsClass* CriticalFactors(const VeskCompMemberClass& member, int n) {
  if (n < 1 || n > member.numberOfCriticalStressFactors()) return nullptr;
  return dynamic_cast<const CriticalFactorsClass*>(member.GetCriticalStressFactor(n));
}

// Without settings or a distance rounding rule the value goes to the nearest whole number, so
// 1234.6 reads 1235.
QString Distance(const VeskSystemDataClass* settings, double value) {
  if (settings && settings->distanceRound()) return settings->distanceRound()->GetString(value);
  return QString::number(qRound(value));
}

void StudGroupRows(const VeskCompMemberClass& member, const VeskSystemDataClass* settings, CompCriticalRows& out) {
  out.heading1 = QStringLiteral("LCC & (f/F)");
  out.heading2 = QStringLiteral("Magnitude");
  const VeskCompMemberSingleLoadCollectionClass* loads = member.memberSingleLoadsX();
  const bool factors = member.numberOfCriticalStressFactors() > 0;
  for (int i = 1; loads && i <= loads->numberOfMemberLoads(); ++i) {
    auto* load = dynamic_cast<VeskCompMemberSingleLoadClass*>(loads->GetMemberLoad(i));
    if (!load || !load->toApply()) continue;
    // Counts listed rows, not loads. If load 2 of three is not applied, load 3 becomes row 2: it
    // takes critical factor 2 and is compared with critical case 2, while its text still shows its
    // own load number.
    const int n = int(out.rows.size()) + 1;
    CompCriticalRow row;
    row.text = QString::number(load->memberLoadNumber());
    if (factors) {
      if (const CriticalFactorsClass* f = CriticalFactors(member, n)) {
        // Where deflection governs, the row shows the deflection as a distance in mm instead of
        // the stress ratio.
        if (f->factorsData.ActionType == at_Deflect)
          row.text += QStringLiteral(", (") + Distance(settings, f->factorsData.Deflection) + QStringLiteral("mm)");
        else
          row.text += QStringLiteral(", (") + MemberRatio(member, f->factorsData.CheckRatio) + QStringLiteral(")");
      }
    }
    row.value = load->magnitude();
    if (n == member.compData.CriticalCase) row.marker = QStringLiteral("*");
    out.rows.append(row);
  }
  // The case counts from 1 and the row from 0. With five rows, case 3 gives row 2, while case 0 or
  // 6 falls back to row 0; without rows the result is -1.
  const int current = member.compData.CurrentCriticalCase;
  out.currentRow = out.rows.isEmpty() ? -1 : (current >= 1 && current <= out.rows.size() ? current - 1 : 0);
}

void FramePieceRows(const VeskCompModelClass& model, const VeskCompMemberClass& current,
                    const VeskSystemDataClass* settings, CompCriticalRows& out) {
  out.framePiece = true;
  out.heading1 = QStringLiteral("Member");
  out.heading2 = QStringLiteral("(f/F)");
  const VeskMemberClass* source = current.sourceMember();
  const VeskMemberClass* critical = source ? source->criticalMember() : nullptr;
  for (int i = 1; i <= model.numberOfMembers(); ++i) {
    auto* piece = dynamic_cast<VeskCompMemberClass*>(model.GetMember(i));
    // Pieces belong together when they share the current member's source. The current piece passes
    // the same tests, so currentRow is set only if it is listed itself.
    if (!piece || piece->memberType() != mt_CompFrameAltGeo || piece->sourceMember() != source ||
        !piece->calculated())
      continue;
    CompCriticalRow row;
    row.member = piece;
    row.text = piece->markName();
    // Only a piece's first critical factor is shown; a piece without one keeps an empty value but
    // still gets its row.
    if (const CriticalFactorsClass* f = CriticalFactors(*piece, 1)) {
      row.value = f->factorsData.ActionType == at_Deflect
                      ? Distance(settings, f->factorsData.Deflection) + QStringLiteral(" (mm)")
                      : MemberRatio(*piece, f->factorsData.CheckRatio);
    }
    if (critical && piece == critical) row.marker = QStringLiteral("*");
    if (piece == &current) out.currentRow = int(out.rows.size());
    out.rows.append(row);
  }
}
}  // namespace

// The headings are filled in before any test, so the grid has them even when there is no member or
// the member is of neither kind. The frame test comes first and decides over the stud group test.
CompCriticalRows CompCriticalResultsRows(const VeskCompModelClass* model, const VeskSystemDataClass* settings) {
  CompCriticalRows out;
  out.heading1 = QStringLiteral("LCC & (f/F)");
  out.heading2 = QStringLiteral("Magnitude");
  const auto* member = model ? dynamic_cast<const VeskCompMemberClass*>(model->currentMember()) : nullptr;
  if (!member) return out;
  if (member->memberType() == mt_CompFrameAltGeo)
    FramePieceRows(*model, *member, settings, out);
  else if (member->designGroupOfStuds())
    StudGroupRows(*member, settings, out);
  return out;
}

bool PickCompCriticalRow(VeskCompModelClass& model, const CompCriticalRows& rows, int row,
                         const std::function<void()>& onCalculate, const std::function<void()>& onUpdateSelection) {
  if (row < 0 || row >= rows.rows.size()) return false;
  if (rows.framePiece) {
    if (!rows.rows[row].member) return false;
    // The member is switched before the callback, so whatever it redraws already sees the new
    // current member.
    model.setCurrentMember(rows.rows[row].member);
    if (onUpdateSelection) onUpdateSelection();
    return true;
  }
  auto* member = dynamic_cast<VeskCompMemberClass*>(model.currentMember());
  if (!member) return false;
  member->SetToCalculate();
  // Turns the 0-based row back into the 1-based case: row 2 stores case 3, which StudGroupRows
  // later reads back as row 2. Case and flag are set before onCalculate so that the run it starts
  // finds them.
  member->compData.CurrentCriticalCase = row + 1;
  member->compData.CalculateCriticalCase = true;
  if (onCalculate) onCalculate();
  return true;
}

// ---- printing ----

CompPrintSettingsScope::CompPrintSettingsScope(VeskSystemDataClass* settings) : p_Settings(settings) {
  // Null settings make the whole scope do nothing; the destructor has the same test.
  if (!p_Settings) return;
  const auto& sd = p_Settings->systemData;
  p_PrintPortrait = sd.PrintPortrait;
  p_PrintToDummyCanvas = sd.PrintToDummyCanvas;
  p_Current = sd.CurrentPageNumber;
  p_Total = sd.TotalPageCount;
  // The module's page counter sits behind an interface that may be absent, in which case nothing
  // is stored and the saved value stays 0.
  if (IVeskModulePageCounters* comp = p_Settings->ModulePageCounters(VeskPageModule::Comp))
    p_ModuleCurrent = comp->currentPageNumber();
}

CompPrintSettingsScope::~CompPrintSettingsScope() {
  if (!p_Settings) return;
  auto& sd = p_Settings->systemData;
  // The scale and the printer flag are not saved by the constructor; they go to fixed screen
  // values, 1.0 and false, whatever they were before.
  sd.PixelsPerInch = 1.0;
  sd.PrintToPrinter = false;
  sd.PrintPortrait = p_PrintPortrait;
  sd.PrintToDummyCanvas = p_PrintToDummyCanvas;
  sd.CurrentPageNumber = p_Current;
  sd.TotalPageCount = p_Total;
  if (IVeskModulePageCounters* comp = p_Settings->ModulePageCounters(VeskPageModule::Comp))
    comp->setCurrentPageNumber(p_ModuleCurrent);
}

// The result of print is passed on unchanged, so false means either that print itself said so or
// that it raised an error; only the error shows a message.
bool RunCompGuardedPrint(QObject* owner, VeskSystemDataClass* settings, const QString& helpKeyword,
                         const std::function<bool()>& print) {
  QString failure;
  {
    // Declared outside the try but inside the inner block, so its destructor runs on a normal
    // return and also after a caught error, before the message below.
    const CompPrintSettingsScope scope(settings);
    try {
      return print();
    } catch (const std::exception& e) {
      // The text is copied out because the exception object is gone once the handler ends.
      failure = QString::fromUtf8(e.what());
    } catch (...) {
      failure = QStringLiteral("unknown error");
    }
  }
  // Told once the screen scale is back, so the message draws at its size.
  ShowMessageDialog(owner, nullptr, QStringLiteral("Printing stopped: %1").arg(failure), helpKeyword);
  return false;
}
