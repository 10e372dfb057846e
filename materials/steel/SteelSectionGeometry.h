#pragma once
// Section properties of hot-rolled and hollow steel sections from their
// dimensions, for the sizes of the default steel library. Areas, centroids,
// second moments and plastic moduli are exact for the drawn shape (root
// fillets and rounded corners included); torsion and warping constants use
// the usual thin-walled formulas with their fillet terms.
//
// The functions but CircularHollow remember the values of each set of
// dimensions for the rest of the process (from any thread), so a library
// built again costs a look-up a size.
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

// An angle adds its principal axes to the values about the axes parallel to
// its legs (x along the leg B, y along the leg D). n is the minor principal
// axis, the one an angle is designed about whichever way it is loaded, p the
// major one. Moduli are taken to the extreme fibre of the outline; c is that
// fibre's distance from the axis.
struct AngleValues : SectionValues {
  double Ixy = 0;            // product of inertia about the centroid (negative for legs along +x and +y)
  double alpha = 0;          // angle of the p axis from x, degrees
  double In = 0, Zn = 0, Sn = 0, rn = 0, cn = 0;
  double Ip = 0, Zp = 0, Sp = 0, rp = 0, cp = 0;
};

// Angle with legs D (vertical, up the left) and B (horizontal, along the
// bottom), thickness t, root radius r1 and toe radius r2 (at most t) as the
// section is drawn. J: the legs as rectangles and their junction with the root fillet
// (El Darwish and Johnston); Iw: the thin-walled value t^3 (b'^3 + d'^3) / 36
// of the legs' mid-lines.
AngleValues Angle(double D, double B, double t, double r1, double r2);

}  // namespace steel_geometry
