#pragma once
// A beam of the job's beam/column model for the restraint editor's tests:
// one span set through the member's span text, its restraints laid out
// from the default layouts, and what the tests compare.
#include "CommonRestraintData.h"
#include "CompWindowTestSupport.h"
#include "SpanRestraintData.h"
#include "VeskCompMemberRestraint.h"
#include "VeskCompMemberRestraintEditorForm.h"
#include "VeskCompMemberXYRestraintEditor.h"
#include "VeskCompSpanRestraintEditor.h"
#include "VeskCompMemberSpan.h"
#include "VeskXMLWriter.h"

namespace restraint_editor_test {

using namespace comp_window_test;

// The top flange's frame of a bending tab.
inline TFrameVeskCompSpanRestraintEditor* TopFrame(TFormVeskCompMemberRestraintEditor* d, int tab) {
  return static_cast<TFrameVeskCompMemberXYRestraintEditor*>(d->frame(tab))->frTop;
}

// A spacing typed over the box and left.
inline void TypeSpacing(TFrameVeskCompSpanRestraintEditor* f, const QString& text) {
  f->cbSpacing->setEditText(text);
  f->SpacingExit();
}

class RestraintEditorFixture : public CompWindowFixture {
 protected:
  void SetUp() override {
    CompWindowFixture::SetUp();
    beam = Add(QStringLiteral("B4"));
    beam->setBM_lengthXAxis(QStringLiteral("4200"));
    beam->restraintData()->setIsDefined(false);
    model->setCurrentMember(beam);
  }
  // The distances of a list's points that restrain the face (top, bottom,
  // or either for a column list).
  QList<double> Points(int list, int face = 0) const {
    QList<double> d;
    for (int i = 1; i <= beam->GetNumberOfRestraints(list); ++i) {
      const VeskCompMemberRestraintClass* r = beam->GetRestraint(i, list);
      if (face == 1 && r->topType() == mrt_Unrestrained) continue;
      if (face == 2 && r->bottomType() == mrt_Unrestrained) continue;
      d << r->distance();
    }
    return d;
  }
  QString Xml() const {
    VeskXMLWriter w;
    beam->SaveToXML(w);
    return w.text();
  }
  CommonRestraintDataClass* TopX(int span = 1) const {
    return beam->GetMemberXYSpan(true, span)->spanXRestraintData()->topData();
  }
  VeskCompMemberClass* beam = nullptr;
};

}  // namespace restraint_editor_test
