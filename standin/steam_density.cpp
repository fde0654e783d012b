#include "standin/steam_density.h"

#include <cctype>
#include <cmath>
#include <string_view>

#include "host/services.h"

namespace tw::standin {
namespace {

// Specific gas constant of water, kJ/(kg K), as the formulation gives it.
constexpr double kGasConstant = 0.461526;
constexpr double kMpaPerAtm = 0.101325;

constexpr double kMinTemperature = 273.15;      // K
constexpr double kRegion13Temperature = 623.15;  // K, upper end of region 1
constexpr double kRegion23Temperature = 863.15;  // K, where the 2-3 boundary reaches 100 MPa
constexpr double kMaxTemperature = 1073.15;     // K, upper end of region 2
constexpr double kMaxPressure = 100.0;          // MPa
constexpr double kCriticalTemperature = 647.096;

struct Term {
  int i;     // exponent of the pressure term
  int j;     // exponent of the temperature term
  double n;  // coefficient
};

// Region 1: dimensionless Gibbs free energy
//   gamma = sum n (7.1 - pi)^I (tau - 1.222)^J,  pi = p / 16.53 MPa, tau = 1386 K / T.
constexpr Term kRegion1[] = {
    {0, -2, 0.14632971213167},     {0, -1, -0.84548187169114},
    {0, 0, -0.37563603672040e1},   {0, 1, 0.33855169168385e1},
    {0, 2, -0.95791963387872},     {0, 3, 0.15772038513228},
    {0, 4, -0.16616417199501e-1},  {0, 5, 0.81214629983568e-3},
    {1, -9, 0.28319080123804e-3},  {1, -7, -0.60706301565874e-3},
    {1, -1, -0.18990068218419e-1}, {1, 0, -0.32529748770505e-1},
    {1, 1, -0.21841717175414e-1},  {1, 3, -0.52838357969930e-4},
    {2, -3, -0.47184321073267e-3}, {2, 0, -0.30001780793026e-3},
    {2, 1, 0.47661393906987e-4},   {2, 3, -0.44141845330846e-5},
    {2, 17, -0.72694996297594e-15}, {3, -4, -0.31679644845054e-4},
    {3, 0, -0.28270797985312e-5},  {3, 6, -0.85205128120103e-9},
    {4, -5, -0.22425281908000e-5}, {4, -2, -0.65171222895601e-6},
    {4, 10, -0.14341729937924e-12}, {5, -8, -0.40516996860117e-6},
    {8, -11, -0.12734301741641e-8}, {8, -6, -0.17424871230634e-9},
    {21, -29, -0.68762131295531e-18}, {23, -31, 0.14478307828521e-19},
    {29, -38, 0.26335781662795e-22}, {30, -39, -0.11947622640071e-22},
    {31, -40, 0.18228094581404e-23}, {32, -41, -0.93537087292458e-25},
};
constexpr double kRegion1Pressure = 16.53;     // MPa
constexpr double kRegion1Temperature = 1386.0;  // K

// Region 2: gamma = ln(pi) + sum n0 tau^J0 (the ideal-gas part) + gammar.
// Only the pressure derivative enters the volume, and that of the ideal-gas
// part is 1 / pi: its coefficients are not needed here.
//
// Region 2, residual part: gammar = sum n pi^I (tau - 0.5)^J,
// pi = p / 1 MPa, tau = 540 K / T.
constexpr Term kRegion2Residual[] = {
    {1, 0, -0.17731742473213e-2},  {1, 1, -0.17834862292358e-1},
    {1, 2, -0.45996013696365e-1},  {1, 3, -0.57581259083432e-1},
    {1, 6, -0.50325278727930e-1},  {2, 1, -0.33032641670203e-4},
    {2, 2, -0.18948987516315e-3},  {2, 4, -0.39392777243355e-2},
    {2, 7, -0.43797295650573e-1},  {2, 36, -0.26674547914087e-4},
    {3, 0, 0.20481737692309e-7},   {3, 1, 0.43870667284435e-6},
    {3, 3, -0.32277677238570e-4},  {3, 6, -0.15033924542148e-2},
    {3, 35, -0.40668253562649e-1}, {4, 1, -0.78847309559367e-9},
    {4, 2, 0.12790717852285e-7},   {4, 3, 0.48225372718507e-6},
    {5, 7, 0.22922076337661e-5},   {6, 3, -0.16714766451061e-10},
    {6, 16, -0.21171472321355e-2}, {6, 35, -0.23895741934104e2},
    {7, 0, -0.59059564324270e-17}, {7, 11, -0.12621808899101e-5},
    {7, 25, -0.38946842435739e-1}, {8, 8, 0.11256211360459e-10},
    {8, 36, -0.82311340897998e1},  {9, 13, 0.19809712802088e-7},
    {10, 4, 0.10406965210174e-18}, {10, 10, -0.10234747095929e-12},
    {10, 14, -0.10018179379511e-8}, {16, 29, -0.80882908646985e-10},
    {16, 50, 0.10693031879409},    {18, 57, -0.33662250574171},
    {20, 20, 0.89185845355421e-24}, {20, 35, 0.30629316876232e-12},
    {20, 48, -0.42002467698208e-5}, {21, 21, -0.59056029685639e-25},
    {22, 53, 0.37826947613457e-5}, {23, 39, -0.12768608934681e-14},
    {24, 26, 0.73087610595061e-28}, {24, 40, 0.55414715350778e-16},
    {24, 58, -0.94369707241210e-6},
};
constexpr double kRegion2Pressure = 1.0;      // MPa
constexpr double kRegion2Temperature = 540.0;  // K

// Region 4: saturation line, as the quadratic in beta = ps^(1/4) whose
// coefficients depend on theta = T + n9 / (T - n10).
constexpr double kSaturation[] = {
    0.11670521452767e4,  -0.72421316598320e6, -0.17073846940092e2, 0.12020824702470e5,
    -0.32325550322333e7, 0.14915108613530e2,  -0.48232657361591e4, 0.40511340542057e6,
    -0.23855557567849,   0.65017534844798e3,
};

// Boundary between regions 2 and 3: p = n1 + n2 T + n3 T^2 (MPa, K).
constexpr double kBoundary23[] = {0.34805185628969e3, -0.11671859879975e1, 0.10192970039326e-2};

// R T / p in m3/kg: kJ/(kg K) x K / MPa = 1e-3 m3/kg.
double ideal_volume(double temperature, double pressure) {
  return kGasConstant * temperature / pressure * 1.0e-3;
}

bool equals_ignoring_case(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t k = 0; k < a.size(); ++k) {
    if (std::tolower(static_cast<unsigned char>(a[k])) !=
        std::tolower(static_cast<unsigned char>(b[k]))) {
      return false;
    }
  }
  return true;
}

}  // namespace

double if97_region1_volume(double temperature, double pressure) {
  const double pi = pressure / kRegion1Pressure;
  const double tau = kRegion1Temperature / temperature;
  double gamma_pi = 0.0;
  for (const Term& t : kRegion1) {
    if (t.i == 0) continue;
    gamma_pi -= t.n * t.i * std::pow(7.1 - pi, t.i - 1) * std::pow(tau - 1.222, t.j);
  }
  return ideal_volume(temperature, pressure) * pi * gamma_pi;
}

double if97_region2_volume(double temperature, double pressure) {
  const double pi = pressure / kRegion2Pressure;
  const double tau = kRegion2Temperature / temperature;
  const double ideal_gamma_pi = 1.0 / pi;
  double residual_gamma_pi = 0.0;
  for (const Term& t : kRegion2Residual) {
    residual_gamma_pi += t.n * t.i * std::pow(pi, t.i - 1) * std::pow(tau - 0.5, t.j);
  }
  return ideal_volume(temperature, pressure) * pi * (ideal_gamma_pi + residual_gamma_pi);
}

double if97_saturation_pressure(double temperature) {
  if (!(temperature >= kMinTemperature && temperature <= kCriticalTemperature)) return 0.0;
  const double* n = kSaturation;
  const double theta = temperature + n[8] / (temperature - n[9]);
  const double a = theta * theta + n[0] * theta + n[1];
  const double b = n[2] * theta * theta + n[3] * theta + n[4];
  const double c = n[5] * theta * theta + n[6] * theta + n[7];
  const double root = b * b - 4.0 * a * c;
  if (root < 0.0) return 0.0;
  const double denominator = -b + std::sqrt(root);
  if (denominator == 0.0) return 0.0;
  const double x = 2.0 * c / denominator;
  return x * x * x * x;
}

double if97_boundary23_pressure(double temperature) {
  return kBoundary23[0] + kBoundary23[1] * temperature + kBoundary23[2] * temperature * temperature;
}

double if97_liquid_density(double temperature, double pressure) {
  if (!(temperature >= kMinTemperature && temperature <= kRegion13Temperature)) return 0.0;
  if (!(pressure <= kMaxPressure && pressure >= if97_saturation_pressure(temperature))) return 0.0;
  const double v = if97_region1_volume(temperature, pressure);
  return v > 0.0 ? 1.0 / v : 0.0;
}

double if97_steam_density(double temperature, double pressure) {
  if (!(temperature >= kMinTemperature && temperature <= kMaxTemperature)) return 0.0;
  if (!(pressure > 0.0)) return 0.0;
  double upper = kMaxPressure;
  if (temperature <= kRegion13Temperature) {
    upper = if97_saturation_pressure(temperature);
  } else if (temperature <= kRegion23Temperature) {
    upper = if97_boundary23_pressure(temperature);
  }
  if (pressure > upper) return 0.0;
  const double v = if97_region2_volume(temperature, pressure);
  return v > 0.0 ? 1.0 / v : 0.0;
}

}  // namespace tw::standin

// The host property library's pure-component density, for water and steam.
double lib_den_for_phase(std::string_view component, double temperature_k, double pressure_atm,
                         std::string_view phase) {
  using namespace tw::standin;
  const double pressure_mpa = pressure_atm * kMpaPerAtm;
  double density = 0.0;  // kg/m3
  if (equals_ignoring_case(component, "Steam") && equals_ignoring_case(phase, "gas")) {
    density = if97_steam_density(temperature_k, pressure_mpa);
  } else if (equals_ignoring_case(component, "Water") && equals_ignoring_case(phase, "liquid")) {
    density = if97_liquid_density(temperature_k, pressure_mpa);
  }
  return std::isfinite(density) ? density / 1000.0 : 0.0;  // gm/cc
}
