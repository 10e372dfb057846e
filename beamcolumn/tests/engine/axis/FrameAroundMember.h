#pragma once
// A frame model around an axis test member: its span "S1" joins the
// member's two end nodes, and the frame's case "G" moves them hs and he mm
// along global Y. TakeFromFrame makes the member one taken from the frame,
// so its deflections add the chord between the moved nodes.
#include <memory>

#include "AxisTestSupport.h"
#include "VeskCompFrameModel.h"
#include "VeskCompLoadCase.h"
#include "VeskCompMemberSpan.h"

namespace axis_test {

struct FrameAroundMember {
  // The member's load case 1 must exist: it takes the frame case's name.
  FrameAroundMember(VeskObjectClass* job, AxisMemberFixture& member, double length, double hs, double he)
      : f(member), frame(job) {
    f.data()->LCCollection()->GetLoadCase(1)->setSourceLoadName(QStringLiteral("G"));
    frame.CreateModel();
    VeskCompFrameLoadClass* g = frame.GetLoadCombination(1)->CreateAndAddFrameLoad();
    g->setName(QStringLiteral("G"));
    g->setApply(true);
    VeskCompMemberSpanClass* span = f.member->GetMemberXYSpan(true, 1);
    VeskCompFrameNodeClass* a = frame.CreateAndAddNode({0, 0, 0});
    VeskCompFrameNodeClass* b = frame.CreateAndAddNode({static_cast<float>(length), 0, 0});
    a->setName(span->INode()->name());
    b->setName(span->JNode()->name());
    frame.CreateAndAddMemberSpanBetween(a, b)->setName(QStringLiteral("S1"));
    for (auto [n, id, y] : {std::tuple{a, 1, hs}, std::tuple{b, 2, he}}) {
      VeskCompFrameMemberSpanLoadClass* r = n->CreateAndAddLoad();
      r->setName(QStringLiteral("G"));
      r->setLoadType(flt_Result);
      r->setLoadString(QStringLiteral("%1 0 %2 0 0 0 0").arg(id).arg(y, 0, 'f', 1));
    }
    source = VeskCompMemberClass::CreateMember(job);
    source->setMemberType(mt_CompFrame);
    source->setFrameModel(&frame);
  }
  void TakeFromFrame() {
    f.member->setMemberType(mt_CompFrameAltGeo);
    f.member->setSourceMember(source.get());
    f.member->compData.SpanList.Assign(QStringLiteral("S1"));
  }
  AxisMemberFixture& f;
  VeskCompFrameModelClass frame;
  std::unique_ptr<VeskCompMemberClass> source;
};

}  // namespace axis_test
