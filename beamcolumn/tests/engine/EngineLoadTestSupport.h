#pragma once
// What the engine's load tests share: a member as the load positions read
// it (length and spans), the member's headings with chosen factors, and an
// axis's load-case collection with its fifteen combinations.
#include <gtest/gtest.h>

#include <QList>

#include <memory>
#include <vector>

#include "VeskCompLoadCaseCollection.h"
#include "VeskCompLoadCombinationFactors.h"
#include "MemberLoadCases.h"
#include "VeskCompMemberInterfaces.h"
#include "VeskInputCheck.h"
#include "VeskMessages.h"

namespace engine_load_test {

// Spans given as (start, end) along the member, mm.
class LoadSpansMember : public IVeskCompMemberLoadPositions {
 public:
  LoadSpansMember(double memberLength, QList<std::pair<double, double>> spanEnds)
      : length(memberLength), spans(std::move(spanEnds)) {}
  double loadMemberLength() const override { return length; }
  int numberOfLoadSpans() const override { return int(spans.size()); }
  double loadSpanIOnLength(int i) const override { return spans[i - 1].first; }
  double loadSpanJOnLength(int i) const override { return spans[i - 1].second; }
  double loadSpanLength(int i) const override { return spans[i - 1].second - spans[i - 1].first; }
  VariablesArray loadDesignVariables() const override { return values; }

  double length = 0;
  QList<std::pair<double, double>> spans;
  VariablesArray values{};
};

struct HeadingFactors {
  const char* name;
  double strengthDead, strengthLive, serviceDead, serviceLive;
};

// The member's headings, heading 1 first; working stress takes the
// serviceability factors.
class Headings {
 public:
  explicit Headings(std::initializer_list<HeadingFactors> factors) {
    for (const HeadingFactors& f : factors) {
      auto h = std::make_unique<VeskCompLoadCombinationFactorsClass>(nullptr);
      h->setName(QString::fromLatin1(f.name));
      h->lSStrength()->setDeadLoad(f.strengthDead);
      h->lSStrength()->setLiveLoad(f.strengthLive);
      h->lSServiceability()->setDeadLoad(f.serviceDead);
      h->lSServiceability()->setLiveLoad(f.serviceLive);
      h->workingStress()->setDeadLoad(f.serviceDead);
      h->workingStress()->setLiveLoad(f.serviceLive);
      list << h.get();
      owned.push_back(std::move(h));
    }
  }
  QList<VeskCompLoadCombinationFactorsClass*> list;

 private:
  std::vector<std::unique_ptr<VeskCompLoadCombinationFactorsClass>> owned;
};

inline std::unique_ptr<VeskCompLoadCaseCollectionClass> AxisCollection() {
  return VeskCompLoadCaseCollectionClass::CreateLoadCaseCollection<VeskCompLoadCaseXCollectionClass>(nullptr);
}

// The factor of load case u in combination p of one factor case.
inline double FactorOf(const McKCombinationCaseClass* c, int u) {
  return u >= 1 && u <= c->numberOfCombinationFacts() ? c->GetCombinationFact(u)->fact() : 0;
}

// A member load of the case, type and magnitude given.
inline MemberLoadInput MemberLoad(const char* loadCase, const char* type, const char* magnitude) {
  MemberLoadInput load;
  load.loadCase = QString::fromLatin1(loadCase);
  load.loadType = QString::fromLatin1(type);
  load.magnitude = QString::fromLatin1(magnitude);
  return load;
}

inline QString LastMessageText() {
  const auto records = VeskHeadlessMessages().records();
  return records.isEmpty() ? QString() : records.last().Text;
}

// A reference named a heading the member lacks: the calculation halts on
// the load combination factors with one message saying which.
inline void ExpectMissingHeadingHalt(const char* heading, const char* referencedMark, const char* mark) {
  EXPECT_TRUE(InputErrorCodes.Contains(icc_CalculationHalted));
  EXPECT_TRUE(InputErrorCodes.Contains(icc_LoadCombinationFactors));
  EXPECT_EQ(VeskHeadlessMessages().count(), 1);
  EXPECT_EQ(LastMessageText(), QStringLiteral("Combination '%1' is found in applied member '%2'.\r\n"
                                              "Please define combination with same heading for member '%3'.")
                                   .arg(QString::fromLatin1(heading), QString::fromLatin1(referencedMark),
                                        QString::fromLatin1(mark)));
}

}  // namespace engine_load_test
