#include <gtest/gtest.h>

#include <memory>

#include "ConcreteMaterial.h"
#include "MaterialsTestSupport.h"
#include "VeskBuilUpFaceSection.h"
#include "VeskColor.h"
#include "VeskMaths.h"
#include "VeskSelectableObject.h"

namespace {

using namespace materials_test;

constexpr TColor kPensFace = 0x00A000;      // the material colour (green)
constexpr TColor kPensSelected = 0xC00000;  // the selection colour (blue)

enum class PensMode { Screen, ScreenNoSelection, Printer, PrinterInColour, PDF };

TVeskDrawSettings PensSettings(PensMode mode) {
  TVeskDrawSettings s;
  s.SelectedColor = kPensSelected;
  s.Materials.MSFConcreteColor = kPensFace;
  s.DrawSelected = mode != PensMode::ScreenNoSelection;
  s.PrintToPrinter = mode == PensMode::Printer || mode == PensMode::PrinterInColour;
  s.PrintColor = mode == PensMode::PrinterInColour;
  s.PrintToPDF = mode == PensMode::PDF;
  return s;
}

// The pen a selected section and a selected face element are drawn with:
// printed pages never show the selection, and take the material colour only
// when printing in colour. A PDF page still gets the outline.
TEST(SectionPens, ScreenPrinterAndPDF) {
  RegisterAll();
  struct Case {
    PensMode mode;
    TColor expected;
  } cases[] = {
      {PensMode::Screen, kPensSelected},     {PensMode::ScreenNoSelection, kPensFace},
      {PensMode::Printer, 0x000000},         {PensMode::PrinterInColour, kPensFace},
      {PensMode::PDF, kPensSelected},
  };
  auto material = ConcreteMaterialClass::CreateMaterial(nullptr);
  material->setTypeOfConcrete(ct_MSF);
  ConcreteMaterialSizeClass* plate = material->CreateAndAddSize();
  plate->setDepth(100);
  plate->setWidth(200);
  VeskBuilUpFaceSectionClass section(nullptr);
  VeskBuilUpFaceElementClass* element = section.CreateAndAddFaceElement();
  VeskFaceClass* face = element->CreateAndAddFace();
  face->setFaceType(fct_For2D);
  face->setFaceMaterialType(fmt_UseFaceColor);
  face->setColor(kPensFace);
  for (const auto& [x, y] : {std::pair{0, 0}, {0, 100}, {200, 100}, {200, 0}, {0, 0}})
    face->CreateAndAddFacePoint(MakePoint3D(x, y, 0));
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.mode));
    for (VeskSelectableObjectClass* object : {static_cast<VeskSelectableObjectClass*>(plate),
                                              static_cast<VeskSelectableObjectClass*>(element)}) {
      SCOPED_TRACE(object->ClassName().toStdString());
      ImagePaintBox picture(260, 160, TVeskRectF{-30, 130, 230, -30});
      object->DrawTo(picture.box, PensSettings(c.mode), object, nullptr);
      // Both are 200 wide (x) and 100 high (y).
      EXPECT_EQ(picture.InkNear(100, 0), TColorToQColor(c.expected).rgb());
      EXPECT_EQ(picture.InkNear(0, 50), TColorToQColor(c.expected).rgb());
      EXPECT_EQ(picture.InkNear(100, 50, 3), qRgb(255, 255, 255));  // hollow
    }
  }
}

}  // namespace
