#pragma once
// Units of the values every family's span material hands the engine's span
// record (SpanMaterialDataClass) in the same way.

// Design self weight in kN/m of a weight in kg/m: g = 9.80665 m/s²,
// kg/m × 9.80665 N/kg / 1000 N/kN.
inline double SelfWeightFromMass(double kgPerMetre) { return kgPerMetre * 9.80665 / 1000; }

// The engine reads Zexx in mm³, as Zxx: the library's effective modulus
// Zefx (10³ mm³, like its Zxx) times 1000, or the full section's Zxx_u (mm³)
// when the size has no effective modulus.
inline double EngineZexx(double Zefx, double Zxx_u) { return Zefx > -1e-6 && Zefx < 1e-6 ? Zxx_u : Zefx * 1000; }
