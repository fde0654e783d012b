#include "equipment/stripping_steam.h"

// Placeholder: replaced when this step is built.
namespace tw {

void make_stripping_steam(CvkValueObject&, CvkValueObject&, CvkValueObject&, int) {}
int read_stripper_steam_temperature(const CvkValueObject&, const CvkValueObject&, double&, std::string&) { return 0; }
int read_stripper_steam_pressure(const CvkValueObject&, const CvkValueObject&, double&, std::string&) { return 0; }

}  // namespace tw
