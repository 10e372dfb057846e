#pragma once
// Section properties of hot-rolled and hollow steel sections from their
// dimensions, for the sizes of the default steel library. Areas, centroids,
// second moments and plastic moduli are exact for the drawn shape (root
// fillets and rounded corners included); torsion and warping constants use
// the usual thin-walled formulas with their fillet terms.
//
// All values in mm units (mm, mm^2, mm^3, mm^4, mm^6). x runs across the
// width, y up the depth; "x" properties are for bending about the horizontal
// (major) axis.

namespace steel_geometry {

struct SectionValues {
  double area = 0;
  double xc = 0;  // centroid from the left edge (the back of a channel's web)
  double yc = 0;  // centroid from the bottom
  double Ix = 0, Iy = 0;
  double Zx = 0, Zy = 0;  // the smaller elastic modulus for each axis
  double Sx = 0, Sy = 0;  // plastic moduli
  double rx = 0, ry = 0;
  double J = 0;   // torsion constant
  double Iw = 0;  // warping constant
};

// Doubly symmetric I-section (universal or welded beam or column): depth D,
// flange width B, thicknesses tf and tw, root radius r (0 for welded).
SectionValues ISection(double D, double B, double tf, double tw, double r);
// Channel with parallel flanges, web on the left.
SectionValues Channel(double D, double B, double tf, double tw, double r);
// Circular hollow section of outside diameter D and wall t.
SectionValues CircularHollow(double D, double t);
// Rectangular or square hollow section: depth D, width B, wall t, outside
// corner radius ro (the inside radius is ro - t, none when that is not
// positive).
SectionValues RectangularHollow(double D, double B, double t, double ro);

}  // namespace steel_geometry
