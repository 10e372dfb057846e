#pragma once
// Net pressure coefficients of canopies, free-standing roofs and walls to
// AS/NZS 1170.2:2011 Appendix D (Tables D1 to D7) and their pressures.
class ViviDaviMemberClass;

// Table D7 style canopy coefficient pair by height over eaves height.
void CanopyCoefficients(double heightRatio, double& first, double& second);
// Table D2: net coefficient of a free wall before the porosity factor.
double FreeWallNetCoefficient(double b_c, double c_h);

void CalculateCanopy(ViviDaviMemberClass& member, bool showMessages);
void CalculateFreeRoof(ViviDaviMemberClass& member, bool showMessages);
void CalculateFreeWall(ViviDaviMemberClass& member, bool showMessages);
