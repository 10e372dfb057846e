#include "SteelWebStiffeners.h"

#include "VeskMaths.h"

void AddStiffenerPlate(VeskFaceListClass& fl, double webFace, double tf, double D, double cut, double width,
                       FaceMaterialTypeSet kind, double direction, double shiftZ) {
  auto* face = fl.Add(std::make_unique<VeskFaceClass>(nullptr));
  face->setFaceType(fct_For3D);
  face->setFaceMaterialType(kind);
  const double x0 = webFace, x1 = webFace + direction * width;
  auto P = [&](double x, double y) { face->CreateAndAddFacePoint(MakePoint3D(x, y, 0)); };
  if (width > cut) {
    P(x0, tf + cut);
    P(x0 + direction * cut, tf);
    P(x1, tf);
    P(x1, D - tf);
    P(x0 + direction * cut, D - tf);
    P(x0, D - tf - cut);
    P(x0, tf + cut);
  } else {
    P(x0, tf);
    P(x1, tf);
    P(x1, D - tf);
    P(x0, D - tf);
    P(x0, tf);
  }
  face->Translate(MakePoint3D(0, -D / 2, shiftZ));
}

void AddIStiffeners(VeskFaceListClass& fl, double D, double B, double tf, double tw, double r, double width,
                    FaceMaterialTypeSet kind) {
  AddStiffenerPlate(fl, (B + tw) / 2, tf, D, r, width, kind, 1);
  AddStiffenerPlate(fl, (B - tw) / 2, tf, D, r, width, kind, -1);
}
