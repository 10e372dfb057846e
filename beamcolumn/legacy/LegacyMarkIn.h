#pragma once
// Reads the values of one old mark, remembering the field so that a damaged
// value is reported by name.
#include <QString>
#include <span>

#include "BeamDetailsStream.h"
#include "VeskExceptions.h"
#include "VeskZEZStream.h"

namespace bd32 {

// Reads through the stream, remembering the field so a failure can name it.
class MarkIn {
 public:
  explicit MarkIn(ZEZReader& reader) : p_Reader(reader) {}
  const char* field = "BM_Mark";

  template <class F>
  auto At(const char* name, F read) {
    field = name;
    try {
      return read(p_Reader);
    } catch (const EReadError& e) {
      throw ELegacyMarkError(QString::fromLatin1(name), e.message());
    }
  }
  int I(const char* name) { return At(name, [](ZEZReader& r) { return int(r.ReadInteger()); }); }
  double F(const char* name) { return At(name, [](ZEZReader& r) { return r.ReadFloat(); }); }
  bool B(const char* name) { return At(name, [](ZEZReader& r) { return r.ReadBoolean(); }); }
  QString S(const char* name) { return At(name, [](ZEZReader& r) { return r.ReadString(); }); }
  QString C(const char* name) { return At(name, [](ZEZReader& r) { return QString(r.ReadChar()); }); }
  // A count the record has room for.
  int Count(const char* name, int most) {
    const int n = I(name);
    if (n < 0 || n > most)
      throw ELegacyMarkError(QString::fromLatin1(name),
                             QStringLiteral("The count %1 is outside 0 to %2").arg(n).arg(most));
    return n;
  }
  Variables V(const char* name) { return At(name, [](ZEZReader& r) { return r.ReadVariable(); }); }
  int DU(const char* name) { return At(name, [](ZEZReader& r) { return int(r.ReadDimensionUnits()); }); }
  int LU(const char* name) { return At(name, [](ZEZReader& r) { return int(r.ReadLoadUnits()); }); }

 private:
  ZEZReader& p_Reader;
};

// The timber part in the order every stream form shares: Depth .. Timber;
// CrossDepth_ .. NotchLocation; SupportingMemberGrade .. FaciaGrade.
void ReadTimberHead(MarkIn& in, TTimberRecord& t);
void ReadTimberBody(MarkIn& in, TTimberRecord& t);
void ReadTimberExtras(MarkIn& in, TTimberRecord& t);
// What the steel part of a stream form holds.
struct SteelForm {
  bool rotate = true;  // RotateXAxis of further sections
  int webStiffeners = 10;
  bool internalWeb = true;
  bool overrides = true;
};
void ReadSteel(MarkIn& in, TSteelRecord& s, const SteelForm& form);
// PrintToSched .. ApplyAditionalPointLoad.
void ReadOutputs(MarkIn& in, TBeamDetails& d);
// CalculatedOkXAxis .. DisplayOnScheduleNumber.
void ReadMarkState(MarkIn& in, TBeamDetails& d);
// One load-case group of the block order (versions 16 on): factors,
// headings, K1, axial loads, reactions of `supports` supports, deflections
// and, for marks without dynamic loads, the reactions set.
void ReadCaseGroup(MarkIn& in, TBeamDetails& d, size_t c, int supports);
// A count within room, then that many variables (code, text, value, unit);
// returns the count.
int ReadVariableList(MarkIn& in, std::span<TLegacyVariable> entries, int room, bool loads);
// One axis's restraints: the discrete-location values only when they are set,
// except in the old streams, which always hold them; purlin bridging from
// the forms that have it.
void ReadRestraint(MarkIn& in, TRestraintData& r, bool purlinBridging, bool discreteAlways = false);

}  // namespace bd32
