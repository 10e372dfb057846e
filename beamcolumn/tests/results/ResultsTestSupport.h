#pragma once
// A module model and member stand-in that the result containers find up
// their parents: the member's length, spans, load case D and the reaction
// numbers its references read.
#include <QHash>

#include "BeamColumnTestSupport.h"
#include "CompSpanTestSupport.h"
#include "VeskCompResultInterfaces.h"

namespace results_test {

class ResultMemberStandInClass : public beamcolumn_test::CompMemberStandInClass, public IVeskCompResultMember {
 public:
  using CompMemberStandInClass::CompMemberStandInClass;
  int GetNumberOfMemberXYSpans(bool xAxis) const override { return xAxis ? xSpans : ySpans; }
  bool applySameSpan() const override { return sameSpan; }
  bool hasLoadCaseD() const override { return loadCaseD; }
  bool IsCantileverSpan(bool, int spanIndex) const override { return spanIndex == cantileverSpan; }
  // Kind and support told apart: 100 * (kind + 1) + support.
  int GetReactionIndex(ReactionActionType kind, int supportNumber) const override {
    return 100 * (int(kind) + 1) + supportNumber;
  }

  int xSpans = 1;
  int ySpans = 1;
  bool sameSpan = true;
  bool loadCaseD = false;
  int cantileverSpan = 0;
};

class ResultModelStandInClass : public VeskObjectClass, public IVeskCompResultModel {
 public:
  ResultModelStandInClass() : VeskObjectClass(nullptr) {}
  ResultMemberStandInClass* AddMember(const QString& mark) {
    auto member = std::make_unique<ResultMemberStandInClass>(this);
    ResultMemberStandInClass* m = member.get();
    members.insert(mark.toUpper(), m);
    owned.push_back(std::move(member));
    return m;
  }
  IVeskCompResultMember* GetResultMemberByMarkName(const QString& mark) const override {
    return members.value(mark.toUpper(), nullptr);
  }

  QHash<QString, ResultMemberStandInClass*> members;
  std::vector<std::unique_ptr<ResultMemberStandInClass>> owned;
};

}  // namespace results_test
