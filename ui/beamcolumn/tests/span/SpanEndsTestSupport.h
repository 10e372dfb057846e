#pragma once
// The span-end dialogs' tests: mark B1 of one span on the window test job,
// its window editor shown (which calculates it), the window's undo stack
// and the messages emptied; typed boxes left as a user leaves them.
#include <QApplication>
#include <QLineEdit>

#include <string>

#include "MemberSpanSteelData.h"
#include "SpanMaterialFrameTestSupport.h"
#include "SteelMaterial.h"
#include "SteelMaterialSize.h"
#include "VeskCompSectionDataEditor.h"
#include "VeskXMLWriter.h"

namespace span_ends_test {

using namespace span_material_test;

inline SteelMaterialSizeClass* SizeNamed(SteelMaterialClass* m, const QString& name) {
  for (int i = 1; m && i <= m->numberOfSizes(); ++i)
    if (m->GetSize(i)->name() == name) return m->GetSize(i);
  return nullptr;
}

class SpanEndsFixture : public SpanMaterialFrameFixture {
 protected:
  // B1 of one span of that length on the family's default material.
  void MakeB1(const QString& length, SpanMaterialTypeSet family) {
    b1 = AddSpanMark(QStringLiteral("B1"), length);
    model->setCurrentMember(b1);
    span = b1->GetMemberSpan(1);
    b1->setCurrentMemberSpan(span);
    VeskCompMaterialDataClass* m = span->materialData();
    m->setSpanMaterialType(family);
    b1->UpdateDefaultMaterialData(Settings());
    if (m->spanMaterialType() != family) m->setSpanMaterialType(family);
  }
  // A steel span of that size of the default steel material.
  void UseSteelSize(const QString& size) {
    MemberSpanSteelDataClass* steel = span->materialData()->steelData();
    ASSERT_TRUE(steel && steel->material());
    SteelMaterialSizeClass* s = SizeNamed(steel->material(), size);
    ASSERT_TRUE(s) << size.toStdString();
    steel->setMaterialSize(s);
  }
  // The editor shown, the stack and the messages empty.
  void Settled() {
    Editor();
    // An old edit date, so that one the edits move shows.
    b1->setDateEdited(45000);
    VeskModuleUndoController().Clear();
    VeskHeadlessMessages().clear();
  }
  std::string Xml() const {
    VeskXMLWriter w;
    b1->SaveToXML(w);
    return w.text().toStdString();
  }
  template <class Form>
  void Open(Form& d) {
    d.InitialiseData(road->job(), road->model(), Settings());
    d.show();
    QApplication::processEvents();
  }
  static void Type(TFormVeskCompSectionDataEditor& d, QLineEdit* e, const QString& text) {
    e->setText(text);
    e->setModified(true);
    d.LeaveNumber(e);
  }
  static QStringList Told() { return VeskHeadlessMessages().dialogs() + VeskHeadlessMessages().errors(); }
  VeskCompMemberClass* b1 = nullptr;
  VeskCompMemberSpanClass* span = nullptr;
};

}  // namespace span_ends_test
