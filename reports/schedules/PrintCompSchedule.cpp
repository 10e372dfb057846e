/*
 * Draws a member schedule as a five-column table with one block for a mark and its alternatives,
 * on screen, on paper or into CAD data. PrintCompSchedules runs over a report's schedules, and
 * PrintCompSchedule sets up font, colour and layouter, then gives the layouter a callback for each
 * mark that belongs to the schedule. The layouter calls back with a range of entries and a flag
 * that tells drawing from measuring, and CompScheduleDrawer fills the columns. The state they
 * share is the text.Top of the columns, which the helpers push downwards. Both passes must
 * therefore move it by the same amounts.
 */
#include "PrintCompSchedule.h"
#include "PrintMemberSchedules.h"

#include <QFileInfo>
#include <QHash>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>

#include "MemberScheduleDataRecord.h"
#include "VeskCADData.h"
#include "VeskCompMaterialData.h"
#include "VeskCompMember.h"
#include "VeskCompMemberSpan.h"
#include "VeskCompModel.h"
#include "VeskCompSystemData.h"
#include "VeskDrawText.h"
#include "VeskExceptions.h"
#include "VeskFont.h"
#include "VeskLibraryFile.h"
#include "VeskMaterialData.h"
#include "VeskMaterialTreatment.h"
#include "VeskMemberSchedule.h"
#include "VeskMessages.h"
#include "VeskModel.h"
#include "VeskPageBorder.h"
#include "VeskPaintBox.h"
#include "VeskPrinters.h"
#include "VeskProgressWindow.h"
#include "VeskReportDispatcher.h"
#include "VeskReportPage.h"
#include "VeskReportSelection.h"
#include "VeskReportSummary.h"
#include "VeskReportSummaryItem.h"
#include "SvgPictureToCAD.h"
#include "VeskScheduleTableLayouter.h"
#include "VeskSystemData.h"
#include "VeskTextUtils.h"
#include "VeskViewData.h"

// Only a deflection from one of the first 15 X combinations makes an
// option worth its label.
bool DeflectionFromXCombination(const VeskCompMemberClass& mark, const QString& line) {
  // The whole last word is compared, so a heading "C1" is not found in a line that ends in "C10".
  const QStringList words = line.split(u' ', Qt::SkipEmptyParts);
  if (words.isEmpty()) return false;
  for (int i = 1; i <= 15; ++i) {
    const QString heading = mark.GetCombinedHeading(i, lat_XAxis);
    if (!heading.isEmpty() && heading == words.last()) return true;
  }
  return false;
}

namespace {

constexpr QChar kNbsp = QChar(0x00A0);
// The low byte is red and the high byte blue, so 0x0000FF is red here and 0xFF0000 is blue.
constexpr TColor kRed = 0x0000FF;
constexpr TColor kBlue = 0xFF0000;
constexpr TColor kBlack = 0;
// A picture file read for a schedule is never allowed more than this.
constexpr int kPictureAllocationMB = 64;

// These values index the column vector in Block and must keep the order of the captions given to
// SetHeading.
enum Column { cMark, cSection, cRevision, cSize, cDescription };

// Frame kinds take their size text and picture from the member itself; other members are worked
// span by span in SizeEntry.
bool IsFrameKind(const VeskCompMemberClass& m) {
  const MemberTypeSet t = m.memberType();
  return t == mt_CompFrame || t == mt_CompFrameAltGeo || t == mt_CompAnc;
}

// One entry of a mark's block: what its Size, Section and Revision columns
// show (none for a geometric case, which shares the mark's size) and what
// its Description column shows.
struct TMarkEntry {
  // Null marks a geometric case. Block tells the two sorts of block apart by this pointer in the
  // second entry.
  VeskCompMemberClass* size = nullptr;
  VeskCompMemberClass* description = nullptr;
  bool isMark = false;
};

// Spans that share one material: span is the first of them and supplies size text and picture,
// spans holds their numbers, counted from 1. The pointer is not owned and can be null when the
// member returns no span.
struct TSpanGroup {
  VeskCompMemberSpanClass* span = nullptr;
  QList<int> spans;
};

// Fills one mark's block at a time. The caller sets baseSize, baseFont and p_FontColour once after
// construction; Block sets the canvas, CAD data and pass for the helpers.
class CompScheduleDrawer {
 public:
  // The call is kept by reference and must outlive the drawer. Its schedule, view data and
  // settings are dereferenced here without a test; PrintCompSchedule checks them first.
  CompScheduleDrawer(const TCompScheduleCall& call, VeskScheduleTableLayouter& table)
      : c(call), t(table), p_View(*call.schedule->viewData()), p_Settings(*call.settings) {
    const auto& sd = p_Settings.systemData;
    // Off paper the colours are always used; on paper only when colour printing is set.
    p_Colours = !sd.PrintToPrinter || sd.PrintColor;
  }

  int baseSize = 8;
  QFont baseFont;

  // Handles entries first to last, both inclusive and counted from 0; entries must hold at least
  // the mark itself. Text helpers run in both passes on the canvas given, while pictures, rules
  // and click areas wait for drawing. The result has the bottom reached after each entry, so the
  // block can be split between entries.
  TScheduleBlockResult Block(TVeskCanvas& canvas, VeskCADDataClass* CADData, std::vector<TScheduleColumn>& cols,
                             const std::vector<TMarkEntry>& entries, int first, int last, bool drawing) {
    TScheduleBlockResult result;
    const QFont saved = canvas.font();
    const TColor savedColour = canvas.fontColor();
    p_Canvas = &canvas;
    p_CAD = CADData;
    p_Drawing = drawing;
    VeskCompMemberClass& mark = *entries.front().description;
    // The mark's name on every page it continues on.
    TVeskRect& markBox = cols[cMark].text;
    SetFont(6, true);
    Line(markBox, mark.markName());

    // Looking at the second entry is enough because EntriesOf never mixes geometric cases with
    // size options. A mark alone in its block counts as not geometric.
    const bool geometric = !entries.empty() && entries.size() > 1 && !entries[1].size;
    TVeskRect& desc = cols[cDescription].text;
    // The description of the mark leads each page of a block of sizes.
    if (!geometric) {
      // A geometric block skips this, since GeometricDescription writes description and spans for
      // its own entries.
      SetFont(3, true);
      Wrapped(desc, mark, mark.description());
      SpanLines(desc, mark, 2);
    }
    for (int i = first; i <= last && i < int(entries.size()); ++i) {
      const TMarkEntry& e = entries[size_t(i)];
      const int entryTop = desc.Top;
      // The mark's size is entry 0, so a geometric block continued on another page has no size
      // text there. Being last refers to the range on this page, not to the whole block: no rule
      // is drawn below the last size before a page break.
      if (e.size) SizeEntry(cols, *e.size, i == last, entries.size() > 1 && !geometric);
      if (geometric)
        GeometricDescription(desc, *e.description, e.isMark);
      else
        SizeDescription(desc, mark, *e.description, e.isMark);
      if (c.recordClickAreas && drawing) {
        // Recorded only while drawing, as positions from a measuring pass need not be where the
        // text ends up.
        e.description->descRect = QRect(QPoint(desc.Left, entryTop), QPoint(desc.Right, desc.Top));
        e.description->compData.PageIndex = t.pageCounter();
      }
      // The deepest column counts, so a tall picture beside a short description still keeps its
      // room.
      result.entryBottoms.push_back(Lowest(cols));
    }
    // An empty range still reports one bottom, that of the mark's heading text.
    if (result.entryBottoms.empty()) result.entryBottoms.push_back(Lowest(cols));
    canvas.setFont(saved);
    canvas.setFontColor(savedColour);
    return result;
  }

 private:
  // Lowest on the page means the largest Top, as y grows downwards.
  int Lowest(const std::vector<TScheduleColumn>& cols) const {
    int y = 0;
    for (int k : {cMark, cSection, cRevision, cSize, cDescription}) y = std::max(y, cols[size_t(k)].text.Top);
    return y;
  }

  // Sizes are relative to the schedule's base font and held at a minimum. With base 8, add 6 gives
  // 14 points; with base 3, add 2 and minimum 6 give 6.
  void SetFont(int add, bool bold, int minimum = 1) {
    QFont f = baseFont;
    f.setPointSize(std::max(minimum, baseSize + add));
    f.setBold(bold);
    p_Canvas->setFont(f);
  }
  // Without colours any request falls back to the base colour, so callers may ask for red or blue
  // without testing the output.
  void Colour(TColor colour) { p_Canvas->setFontColor(p_Colours ? colour : p_BaseColour()); }
  TColor p_BaseColour() const {
    const auto& sd = p_Settings.systemData;
    return sd.PrintToPrinter && !sd.PrintColor ? kBlack : p_FontColour;
  }

  void Line(TVeskRect& box, const QString& text) { ScheduleLine(*p_Canvas, p_Columns, box, text, p_CAD); }
  void Wrapped(TVeskRect& box, const VeskCompMemberClass& owner, const QString& text, int indent = 0) {
    ScheduleWrapped(*p_Canvas, p_Columns, box, owner, text, p_CAD, indent);
  }
  void Note(TVeskRect& box, const VeskCompMemberClass& owner, const QString& text) {
    ScheduleNote(*p_Canvas, p_Columns, box, owner, text, p_CAD);
  }

  // Prints up to two span lines. Base spans are dropped for a member with pitch 0 when design
  // spans are shown already; the spacing line appears only when both span flags are off.
  void SpanLines(TVeskRect& box, const VeskCompMemberClass& m, int add) {
    SetFont(add, false, 6);
    const auto& d = m.compData;
    const bool design = d.ShowDesignSpans;
    const bool base = d.ShowBaseSpans && (std::abs(m.pitch()) > 0 || !design);
    if (design) Wrapped(box, m, m.GetSpansString(false, true));
    if (base) Wrapped(box, m, m.GetSpansString(true, true));
    if (!design && !d.ShowBaseSpans && d.ShowSpacing) Wrapped(box, m, m.GetSpacingString());
  }

  // The result lines; a member without results is never shown as OK.
  void Results(TVeskRect& box, VeskCompMemberClass& m) {
    // Prints nothing for members that only analyse loads or have results switched off in the
    // schedule.
    if (m.analyseLoadsOnly() || !m.compData.ShowFFInSchedule) return;
    // The frame mark itself is never analysed, whether or not it was asked
    // to calculate: its designed members' lines follow.
    if (m.numberOfFrameAlternatives() > 0) return;
    SetFont(2, false, 6);
    // Returns before the result record is read, so an uncalculated member shows this one red line
    // and no ratios.
    if (!m.calculated()) {
      // The word its page uses, with why where Design said it.
      Colour(kRed);
      const QString why = m.notDesignedReason().simplified();
      Wrapped(box, m, why.isEmpty() ? QStringLiteral("not designed") : QStringLiteral("not designed: ") + why);
      Colour(p_BaseColour());
      return;
    }
    MemberScheduleDataRecord r;
    m.GetScheduleDataRecord(&p_Settings, r);
    // A missing or zero allowable means a limit of 1.0: a ratio of 1.02 passes with an allowable
    // of 1.05 but exceeds when none is set.
    const double allowable = m.allowableStress() > 0 ? m.allowableStress() : 1.0;
    // A value that is no number was never checked: it is never a pass.
    auto verdict = [&](const QString& line, double value, bool exceeds) {
      // An empty line means the check does not apply and prints nothing. Otherwise exceeding comes
      // before an incomplete check, and OK is left only when neither holds. For example, "f/F =
      // 0.87" against 1.0 becomes "f/F = 0.87, OK" in blue, or ends in the record's
      // not-fully-checked text in red.
      if (line.isEmpty()) return;
      const bool unknown = !std::isfinite(value);
      const bool notChecked = r.NotFullyChecked;
      const QString end = exceeds      ? QStringLiteral(", Exceeds Allowable")
                          : notChecked ? QStringLiteral(", ") + r.NotFullyCheckedString
                                       : QStringLiteral(", OK");
      Colour(unknown || exceeds || notChecked ? kRed : kBlue);
      // For a value that is not finite, the text is kept up to the equals sign, so "f/F = nan"
      // reads "f/F = not checked".
      const qsizetype equals = line.indexOf(u'=');
      Wrapped(box, m, unknown ? line.left(equals + 1).trimmed() + QStringLiteral(" not checked") : line + end);
    };
    // No ratio while checks were left out was never worked: it reads not
    // checked, never 0.00.
    if (r.NotFullyChecked && !(std::fabs(r.Maxf_F) > 0) && !r.f_FString.isEmpty())
      verdict(r.f_FString.left(r.f_FString.indexOf(u'=') + 1) + QStringLiteral(" not checked"), 0, false);
    else
      verdict(r.f_FString, r.Maxf_F, r.Maxf_F > allowable);
    verdict(r.Dynamicstring, r.DynamicRatio, r.DynamicRatio > allowable);
    if (r.DeflectionChecked) {
      verdict(r.DeflectionString, r.MaxDefection, r.DeflectionExceeds);
    } else {
      // Nothing to judge: the line says the check was not made.
      Colour(kRed);
      Wrapped(box, m, r.DeflectionString);
    }
    // The notes that follow use the current colour, so it must not stay red or blue.
    Colour(p_BaseColour());
  }

  // Decides whether a size option gets its label. A stress or dynamic line, a note or a restraint
  // note is enough by itself, but a deflection line counts only when it names an X combination.
  bool HasSomethingToShow(const VeskCompMemberClass& mark, VeskCompMemberClass& m) {
    MemberScheduleDataRecord r;
    m.GetScheduleDataRecord(&p_Settings, r);
    const bool results = !m.analyseLoadsOnly() && m.compData.ShowFFInSchedule &&
                         (!r.f_FString.isEmpty() || !r.Dynamicstring.isEmpty() ||
                          DeflectionFromXCombination(mark, r.DeflectionString));
    return results || !m.GetScheduleNote(&p_Settings).trimmed().isEmpty() ||
           !m.GetScheduleRestraintNotes().trimmed().isEmpty();
  }

  void Notes(TVeskRect& box, VeskCompMemberClass& m) {
    SetFont(2, false, 6);
    Note(box, m, m.GetScheduleNote(&p_Settings));
    Note(box, m, m.GetScheduleRestraintNotes());
  }

  void SizeDescription(TVeskRect& box, const VeskCompMemberClass& mark, VeskCompMemberClass& m, bool isMark) {
    // The mark itself is never labelled; its text stands directly under the block's heading.
    if (!isMark && HasSomethingToShow(mark, m)) {
      SetFont(1, false);
      Line(box, QStringLiteral("(Size Option") + kNbsp + QString::number(m.alternativeIndex()) + u')');
    }
    Results(box, m);
    Notes(box, m);
  }

  // Picks the heading by kind. The mark gets its bold description. An alternative with results
  // shown gets a plain heading: its description for a frame, "(Geometric Case 2)" for others.
  void GeometricDescription(TVeskRect& box, VeskCompMemberClass& m, bool isMark) {
    const bool frame = m.memberType() == mt_CompFrame || m.memberType() == mt_CompFrameAltGeo;
    if (!isMark && m.compData.ShowFFInSchedule) {
      SetFont(2, false, 6);
      if (frame)
        Wrapped(box, m, m.description());
      else
        Line(box, QStringLiteral("(Geometric Case") + kNbsp + QString::number(m.alternativeIndex()) + u')');
    } else if (isMark || !frame) {
      // Reached by the mark, or by a non-frame case with results switched off. A frame case with
      // results switched off gets no heading and goes straight to its span lines.
      SetFont(3, true, 6);
      Wrapped(box, m, m.description());
    }
    SpanLines(box, m, 2);
    Results(box, m);
    Notes(box, m);
  }

  // Spans of one material form one group; the first span not yet in a
  // group starts the next.
  static std::vector<TSpanGroup> Groups(const VeskCompMemberClass& m) {
    // Materials 1, 2, 1 over three spans give two groups, spans 1 and 3 and then span 2, so a
    // group need not be a run of neighbours.
    std::vector<TSpanGroup> groups;
    const int n = m.numberOfMemberSpans();
    if (n <= 0) return groups;
    // One element more than the spans, because span numbers start at 1 and index it directly.
    std::vector<bool> taken(size_t(n) + 1, false);
    for (int i = 1; i <= n; ++i) {
      if (taken[size_t(i)]) continue;
      TSpanGroup g;
      g.span = m.GetMemberSpan(i);
      for (int k = i; k <= n; ++k) {
        if (taken[size_t(k)]) continue;
        const VeskCompMemberSpanClass* s = m.GetMemberSpan(k);
        // The starting span always joins its own group, even without a span object or material, so
        // no span is left untaken. Others need a material on the group's span to compare with.
        const bool same = k == i || (g.span && s && g.span->materialData() &&
                                     g.span->materialData()->HasSameMaterial(s->materialData()));
        if (!same) continue;
        taken[size_t(k)] = true;
        g.spans.append(k);
      }
      groups.push_back(g);
    }
    return groups;
  }

  static QString Join(const QList<int>& spans) {
    QStringList s;
    for (int k : spans) s << QString::number(k);
    return s.join(QStringLiteral(", "));
  }

  // Fills the size, section and revision columns for one entry, then brings them level for the
  // next. The description column is not touched and runs on independently.
  void SizeEntry(std::vector<TScheduleColumn>& cols, VeskCompMemberClass& m, bool lastEntry,
                 bool hasSizeAlternatives) {
    TVeskRect& size = cols[cSize].text;
    TVeskRect& section = cols[cSection].text;
    TVeskRect& revision = cols[cRevision].text;
    const bool sections = p_View.showCrossSections();
    // Taken before any text moves the column, so that revision and picture start level with the
    // size text.
    const int top = size.Top;
    if (p_View.showRevisions() && !m.revisionName().isEmpty()) {
      SetFont(3, false);
      // Draws on a copy and then takes the larger Top, so the revision column can never move back
      // up.
      TVeskRect r = revision;
      r.Top = top;
      Line(r, m.revisionName());
      revision.Top = std::max(revision.Top, r.Top);
    }
    if (IsFrameKind(m)) {
      SetFont(5, true);
      Wrapped(size, m, m.GetSizeString(QStringLiteral("\r\n")));
      if (sections) Picture(section, m.materialData(), m, nullptr, true);
    } else {
      const std::vector<TSpanGroup> groups = Groups(m);
      const int n = m.numberOfMemberSpans();
      // With one material throughout, the label needs no span numbers and the picture stands for
      // the whole member.
      const bool all = groups.size() == 1;
      for (size_t g = 0; g < groups.size(); ++g) {
        VeskCompMemberSpanClass* span = groups[g].span;
        if (!span) continue;
        QString entry = span->GetSizeString();
        if (span->hasBuildUpSection()) entry += QStringLiteral("\r\n+ ") + span->GetBuildUpSizeString();
        const QString option = QStringLiteral(" ^(Option") + kNbsp + QString::number(m.alternativeIndex());
        const bool alternative = m.isAlternative();
        // A single-span mark without size options needs no label. Otherwise option 2 with one
        // material gets "(Option 2)", option 2 with spans 1 and 3 in a group gets "(Option 2 -
        // Spans 1, 3)", and the mark itself in that case "(Spans 1, 3)".
        if (hasSizeAlternatives || n > 1) {
          if (all) {
            if (alternative) entry += option + QStringLiteral(")^");
          } else {
            const bool many = groups[g].spans.size() > 1;
            const QString spans = Join(groups[g].spans);
            if (alternative)
              entry += option + (many ? QStringLiteral(" - Spans") : QStringLiteral(" - Span")) + kNbsp + spans +
                       QStringLiteral(")^");
            else
              entry += (many ? QStringLiteral(" ^(Spans") : QStringLiteral(" ^(Span")) + kNbsp + spans +
                       QStringLiteral(")^");
          }
        }
        SetFont(5, true);
        Wrapped(size, m, entry);
        Treatments(size, m, span->materialData());
        if (sections) {
          section.Top = std::max(section.Top, top);
          Picture(section, span->materialData(), m, span, all);
          if (g + 1 < groups.size()) {
            // Half a line separates two groups, and both columns continue from the lower one so
            // that the next picture stands beside its own size text.
            section.Top += HHeight() / 2;
            const int lower = std::max(section.Top, size.Top);
            section.Top = size.Top = lower;
          }
        }
      }
    }
    if (sections) {
      if (!lastEntry) {
        // A quarter line is enough between entries; the last one on the page takes the layouter's
        // full gap instead.
        section.Top += HHeight() / 4;
      } else {
        section.Top += t.Gap(*p_Canvas);
      }
    }
    if (!lastEntry) {
      // The next entry starts below the deepest of the three columns, so its texts and picture
      // begin at one height.
      const int lower = std::max({section.Top, revision.Top, size.Top});
      section.Top = revision.Top = size.Top = lower;
      if (hasSizeAlternatives) {
        // The next size entry is ruled off from this one.
        const int left = cols[cSection].cell.Left, right = cols[cSize].cell.Right;
        // Only the line itself depends on the pass. The step below it is added in both, or the
        // measured height would differ from the drawn one.
        if (p_Drawing) {
          const TVeskPen saved = p_Canvas->pen();
          p_Canvas->setPen(VeskScheduleTableLayouter::PenOf(p_View.horizontalLinePen()));
          if (p_CAD)
            p_CAD->AddLine(*p_Canvas, QPointF(left, lower), QPointF(right, lower));
          else if (p_Canvas->painter()) {
            p_Canvas->MoveTo(left, lower);
            p_Canvas->LineTo(right, lower);
          }
          p_Canvas->setPen(saved);
        }
        // Three tenths of a text line, cut to whole pixels: a height of 20 gives 6.
        const int step = int(0.3 * HHeight());
        section.Top = revision.Top = size.Top = lower + step;
      }
    }
  }

  // Measured with the font set on the canvas at that moment, so the spacing depends on the SetFont
  // call before it.
  int HHeight() const { return GetOutputTextHeight(*p_Canvas, QStringLiteral("H"), p_CAD); }

  void Treatments(TVeskRect& box, const VeskCompMemberClass& m, const VeskCompMaterialDataClass* material) {
    const VeskMaterialDataClass* data = material ? material->currentData() : nullptr;
    if (!data) return;
    QStringList names;
    // Treatments are counted from 1; those not applied or without a name are passed over, and with
    // none left no line is printed.
    for (int i = 1; i <= data->numberOfTreatments(); ++i)
      if (const VeskMaterialDataTreatmentClass* tr = data->GetTreatment(i); tr && tr->toApply())
        if (!tr->treatmentName().isEmpty()) names << tr->treatmentName();
    if (names.isEmpty()) return;
    SetFont(1, false);
    Wrapped(box, m, QStringLiteral("Treatment : ") + names.join(QStringLiteral(", ")));
  }

  // The picture box is square at the column's top; a file draws by its
  // kind, a material without one draws its section shape.
  void Picture(TVeskRect& box, VeskCompMaterialDataClass* material, VeskCompMemberClass& m,
               VeskCompMemberSpanClass* span, bool wholeMark) {
    if (!material) return;
    // A hidden or zero-width column takes no room.
    const int w = box.Right - box.Left;
    if (w <= 0) return;
    // The square's side is the column width, and the drawing is moved down by the gap. With Left
    // 10, Right 110, Top 50 and gap 5, moved runs from 55 to 155 and the column continues at 155.
    TRect pict{box.Left, box.Top, box.Right, box.Top + w};
    const int gap = t.Gap(*p_Canvas);
    TVeskRect moved;
    moved.Create(pict.Left, pict.Top + gap, pict.Right, pict.Bottom + gap);
    if (p_Drawing) {
      // A picture file takes precedence over the section shape; there is no fallback to the shape
      // if that file draws nothing.
      if (material->hasCrossSectionFile()) {
        DrawPictureFileOf(material->crossSectionFile(), pict, moved);
      } else if (VeskMaterialDataClass* data = material->currentData()) {
        try {
          data->DrawCrossSection(*p_Canvas, moved, -m.memberRotation(), false, p_CAD);
        } catch (const std::exception&) {
          // A section that cannot be drawn leaves its box empty.
        }
      }
      if (c.recordClickAreas) {
        const QRect r(QPoint(pict.Left, pict.Top), QPoint(pict.Right, pict.Bottom));
        // When the member has several materials, the area and page go to the group's first span,
        // so each picture can be picked separately. Otherwise the area belongs to the whole
        // member.
        if (span && !wholeMark) {
          span->pictRect = r;
          span->spanData2.PageIndex = t.pageCounter();
        } else {
          m.pictRect = r;
        }
      }
    }
    // Advanced whether or not anything was drawn, so measuring and drawing agree and an unreadable
    // picture still keeps its box.
    box.Top = pict.Bottom + gap;
  }

  void DrawPictureFileOf(const QString& file, const TRect& box, const TVeskRect& moved) {
    const QFileInfo info(file);
    // Only a readable regular file is opened; any other draws nothing, as a missing one does.
    if (!IsReadableNamedFile(file)) return;
    // Lower case lets "DXF" and "dxf" take the same path.
    const QString ext = info.suffix().toLower();
    try {
      if (ext == QLatin1String("dxf") || ext == QLatin1String("svg")) {
        const TRect r{moved.Left, moved.Top, moved.Right, moved.Bottom};
        if (p_CAD && ext == QLatin1String("dxf"))
          p_CAD->ImportCADFile(r, file);
        else if (p_CAD)
          PlaceSvgPictureInCAD(*p_CAD, r, file);
        else if (!p_CAD && p_Canvas->painter()) {
          // The canvas font is put back because text after the picture relies on it.
          const QFont keep = p_Canvas->font();
          DrawPictureFile(*p_Canvas, r, file);
          p_Canvas->setFont(keep);
        }
        // Also taken when there is neither CAD data nor a painter, so a vector file never reaches
        // the image reader below.
        return;
      }
    } catch (const std::exception&) {
      return;  // a damaged drawing draws nothing
    }
    // Kinds without a reader here draw nothing, whatever a plug-in offers.
    static const QStringList none{QStringLiteral("dwg"), QStringLiteral("plt"), QStringLiteral("cgm"),
                                  QStringLiteral("pdf"), QStringLiteral("swf"), QStringLiteral("wmf")};
    // Images go to a painter only; CAD output gets none.
    if (p_CAD || !p_Canvas->painter() || none.contains(ext)) return;
    // No reader for this kind: nothing, as for a missing file.
    const QImage image = ReadPictureImage(file, kPictureAllocationMB);
    if (image.isNull()) return;
    p_Canvas->painter()->drawImage(QRect(QPoint(box.Left, box.Top), QPoint(box.Right, box.Bottom)), image);
  }

 public:
  TColor p_FontColour = kBlack;

 private:
  const TCompScheduleCall& c;
  VeskScheduleTableLayouter& t;
  VeskScheduleViewDataClass& p_View;
  VeskSystemDataClass& p_Settings;
  // Valid only during a Block call, which sets the canvas, CAD data and pass anew each time; no
  // helper may run outside one.
  TVeskCanvas* p_Canvas = nullptr;
  VeskCADDataClass* p_CAD = nullptr;
  bool p_Drawing = false;
  bool p_Colours = true;
  TVeskTextColumns p_Columns;
};

// The alternatives of a mark drawn inside its block, in model order.
std::vector<TMarkEntry> EntriesOf(VeskCompModelClass& model, VeskCompMemberClass& mark, bool criticalOnly,
                                  int& continuable) {
  // The mark is always entry 0, with its own size and description, so the list is never empty.
  std::vector<TMarkEntry> entries{TMarkEntry{&mark, &mark, true}};
  const MemberTypeSet t = mark.memberType();
  // An ordinary mark looks for ordinary cases and a draft for draft ones; any other type looks for
  // frame cases.
  const MemberTypeSet geoKind = t == mt_Comp ? mt_CompAltGeo : t == mt_CompDraft ? mt_CompDraftAltGeo : mt_CompFrameAltGeo;
  const MemberTypeSet sizeKind = t == mt_Comp ? mt_CompAltSize : mt_CompDraftAltSize;
  const int geo = mark.GetNumberOfAllAlternativeToPrintByType(geoKind);
  // Geometric cases rule out size options: with both present only the cases are counted.
  const int sizes = geo > 0 ? 0 : mark.GetNumberOfAllAlternativeToPrintByType(sizeKind);
  continuable = std::max(geo, sizes);
  const VeskMemberClass* critical = mark.criticalMember();
  // Counts cases whether or not they are marked for printing, so a mark whose cases are all
  // unprinted does not list size options instead.
  const bool anyGeo = mark.GetNumberOfAllAlternativeByType(geoKind) > 0;
  for (int i = 1; i <= model.numberOfMembers(); ++i) {
    auto* m = dynamic_cast<VeskCompMemberClass*>(model.GetMember(i));
    // An alternative belongs to the mark through its source member, not through its place in the
    // model.
    if (!m || m == &mark || m->sourceMember() != &mark) continue;
    if (anyGeo && m->memberType() == geoKind) {
      // Critical only: the critical case whatever its print flag.
      if (criticalOnly ? m == critical : m->printToSched()) entries.push_back(TMarkEntry{nullptr, m, false});
    } else if (!anyGeo && m->memberType() == sizeKind && m->printToSched()) {
      entries.push_back(TMarkEntry{m, m, false});
    }
  }
  // In critical-only mode the block holds at most the mark and one case, and is not to be
  // continued on another page.
  if (criticalOnly && anyGeo) continuable = 0;
  return entries;
}


}  // namespace

// Draws one schedule and returns the layouter's result with the marks that were cut. Without a
// composite model, schedule, view data, canvases or settings it returns an empty result and leaves
// the cursor alone.
TCompScheduleResult PrintCompSchedule(const TCompScheduleCall& call, TVeskRect& cursor) {
  TCompScheduleResult result;
  auto* model = call.model ? dynamic_cast<VeskCompModelClass*>(call.model->compModel()) : nullptr;
  if (!model || !call.schedule || !call.canvas || !call.measureCanvas || !call.settings) return result;
  VeskMemberScheduleClass& schedule = *call.schedule;
  VeskScheduleViewDataClass* view = schedule.viewData();
  if (!view) return result;
  VeskSystemDataClass& settings = *call.settings;
  auto& sd = settings.systemData;
  TVeskCanvas& canvas = *call.canvas;

  // Preparation: the canvas's state comes back on return.
  const QFont savedFont = canvas.font();
  const TVeskPen savedPen = canvas.pen();
  const TVeskBrush savedBrush = canvas.brush();
  const TColor savedColour = canvas.fontColor();
  QFont base = canvas.font();
  TColor colour = canvas.fontColor();
  // The schedule font is laid over the canvas's own font; without one, the canvas's font and
  // colour are used as they are.
  if (const VeskScheduleFontClass* f = settings.compSystemData() ? settings.compSystemData()->scheduleFont() : nullptr) {
    f->PasteDataTo(base);
    colour = f->color();
  }
  if (sd.PrintToPrinter && !sd.PrintColor) colour = kBlack;
  canvas.setFont(base);
  canvas.setFontColor(colour);
  // Covers all composite members, not only those of this schedule, and must come before drawing
  // starts to record click areas.
  for (int i = 1; i <= model->numberOfMembers(); ++i)
    if (auto* m = dynamic_cast<VeskCompMemberClass*>(model->GetMember(i))) m->ResetScheduleDrawingProperties();
  if (call.CADData) {
    // The style is made from the canvas, so the schedule font has to be set on it first.
    call.CADData->CreateAndAddStyle(canvas);
    call.CADData->CreateDefaultLineTypes();
  }

  TScheduleTarget target = ScheduleTargetOf(call);
  VeskScheduleTableLayouter table(target);
  const bool sections = view->showCrossSections(), revisions = view->showRevisions();
  // A hidden column keeps its place with width 0, so the column indexes hold in any layout.
  table.SetColumns({view->firstColWidth(), sections ? view->secondColWidth() : 0.0,
                    revisions ? view->thirdColWidth() : 0.0, view->fourtColWidth()},
                   view->totalWidth());
  table.SetHeading(schedule.name(),
                   {schedule.captionMark(), schedule.captionSection(), schedule.captionRevision(),
                    schedule.captionSize(), schedule.captionDescription()},
                   schedule.captionAlignment());
  table.SetPens(*view);
  // Qt gives a point size of -1 for a font sized in pixels; 8 is used then, here and in the drawer
  // alike.
  table.SetBaseFontSize(base.pointSize() > 0 ? base.pointSize() : 8);
  table.Prepare();

  CompScheduleDrawer drawer(call, table);
  drawer.baseSize = base.pointSize() > 0 ? base.pointSize() : 8;
  drawer.baseFont = base;
  drawer.p_FontColour = colour;

  const bool criticalOnly = view->showCriticalOnly();
  for (int i = 1; i <= model->numberOfMembers() && !table.stopped(); ++i) {
    auto* mark = dynamic_cast<VeskCompMemberClass*>(model->GetMember(i));
    // Frame cases are drawn within the block of their mark and get none of their own.
    if (!mark || mark->memberType() == mt_CompFrameAltGeo) continue;
    if (!model->MemberBelongsToSchedule(mark, &schedule, &settings)) continue;
    if (call.progress) call.progress->WriteStatusLabel(QStringLiteral("Member : ") + mark->markName(), 3);
    if (call.CADData) {
      // One block per mark, named by schedule and mark.
      QString name = schedule.name() + u'_' + mark->markName();
      // Spaces become underscores: schedule "Floor 1" and mark "B 2" give the block name
      // "Floor_1_B_2".
      name.replace(u' ', u'_');
      TVeskCADBlock* block = call.CADData->CreateBlock(name);
      call.CADData->setBlockName(name);
      call.CADData->setBlock(block);
    }
    int continuable = 0;
    const std::vector<TMarkEntry> entries = EntriesOf(*model, *mark, criticalOnly, continuable);
    const bool canContinue = continuable > 0;
    // The callback refers to entries, which lives only for this turn of the loop, so it must not
    // be kept for later use.
    table.PlaceBlock(mark->markName(), int(entries.size()), canContinue,
                     [&](TVeskCanvas& on, VeskCADDataClass* cad, std::vector<TScheduleColumn>& cols, int first,
                         int last, bool drawing) {
                       return drawer.Block(on, cad, cols, entries, first, last, drawing);
                     });
    if (call.CADData) {
      // Fetched before the current block is cleared, since it is needed for the two calls after
      // that.
      TVeskCADBlock* block = call.CADData->block();
      call.CADData->setBlock(nullptr);
      call.CADData->AddBlockEntities(block);
      call.CADData->InsertBlockScaledToSize(block, 0, 0, 0, 0, 0);
    }
    if (call.progress) {
      // Lets pending messages through.
      call.progress->IncreaseProgress();
    }
  }
  table.Finish();

  if (view->showScheduleNote() && !table.stopped()) {
    const QString note = schedule.GetDecodedNotes(schedule.note());
    // Returns the bottom reached. The pass flag is ignored, as the text calls are the same for
    // measuring and drawing.
    table.PlaceNote([&](TVeskCanvas& on, VeskCADDataClass* cad, TVeskRect& r, bool) {
      const QFont keep = on.font();
      on.setFont(base);
      TVeskTextColumns cols;
      VeskDrawTextClass item(nullptr);
      const int hw = GetOutputTextWidth(on, QStringLiteral("H"));
      AdvanceBlankLine(on, r, base.pointSize());
      if (!note.trimmed().isEmpty()) {
        const int label = GetOutputTextWidth(on, QStringLiteral("NOTE: "));
        // Label and note are laid out from the same Top on separate rectangles, the note indented
        // by the label's width; the lower of their ends becomes the new position.
        TVeskRect l = r;
        l.Bottom = l.Top;
        item.SetData(QStringLiteral("NOTE:"), taLeftJustify);
        DrawTextLine(on, cols, l, item, cad);
        TVeskRect n = r;
        n.Left += label;
        n.Bottom = n.Top;
        item.SetData(note, taLeftJustify);
        // Leaves room for the label and one more letter. A table 500 wide with a label of 45 and
        // an "H" of 8 wraps at 447; the floor of 1 keeps a narrow table from giving zero or less.
        item.setMaxLength(std::max(1, table.tableWidth() - GetOutputTextWidth(on, QStringLiteral("NOTES: ")) - hw));
        DrawWrappedText(on, cols, n, item, cad);
        r.Top = std::max(l.Top, n.Top);
      }
      on.setFont(keep);
      return r.Top;
    });
  }

  // The layouter fills the common part of the result; the cut marks are added separately for the
  // caller's message.
  static_cast<TMemberScheduleResult&>(result) = table.Result(cursor);
  result.cutMarks = table.cutBlocks();
  canvas.setFont(savedFont);
  canvas.setPen(savedPen);
  canvas.setBrush(savedBrush);
  canvas.setFontColor(savedColour);
  return result;
}

namespace {

// Null when the run has no model or its model is of another kind; callers must test it.
VeskCompModelClass* CompModelOfRun(const TReportRun& run) {
  return run.model ? dynamic_cast<VeskCompModelClass*>(run.model->compModel()) : nullptr;
}

}  // namespace

TCompScheduleCall CompScheduleCallOf(TReportRun& run, VeskMemberScheduleClass* schedule) {
  return MemberScheduleCallOf(run, schedule);
}

// Returns true even when there is no model or no settings: having nothing to print is not a
// failure.
bool PrintCompSchedules(TReportRun& run) {
  VeskCompModelClass* model = CompModelOfRun(run);
  if (!model || !run.settings) return true;
  const VeskCompSystemDataClass* comp = run.settings->compSystemData();
  QStringList cut;
  PrintMemberSchedules(run, *model, rt_CompSchedule, comp ? comp->scheduleFont() : nullptr,
                       [&](const TMemberScheduleCall& call, VeskMemberScheduleClass& schedule) {
                         // Each schedule starts from a fresh page rectangle, and its cut marks are
                         // gathered under its name for one message at the end.
                         TVeskRect cursor = run.PageRect();
                         const TCompScheduleResult r = PrintCompSchedule(call, cursor);
                         for (const QString& m : r.cutMarks) cut << schedule.name() + QStringLiteral(": ") + m;
                       });
  // Named once, after the run, outside the counting pass.
  if (!cut.isEmpty() && !run.counting())
    ShowInformationMessage(QStringLiteral("These marks are taller than a page and are printed cut off:\r\n") +
                    cut.join(QStringLiteral("\r\n")));
  return true;
}

void RegisterCompScheduleDrawer(TReportDispatchTable& table) {
  // The selection item is not passed on; PrintCompSchedules works from the run alone.
  table.SetDrawer(rt_CompSchedule, [](TReportRun& run, VeskReportSelectItemClass&) { PrintCompSchedules(run); });
}
