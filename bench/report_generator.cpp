#include "bench/report_generator.h"

namespace tw::bench {

std::string generate_report(int objects, int slots, int stages) {
  std::string json = R"({"format": "tw-init-report", "version": 1,
"project": {"name": "PLANT-1"}, "simulator": {"file": "case1.rep", "type": 1},
"flowsheet_area": "AREA-1", "objects": {
)";
  for (int o = 0; o < objects; ++o) {
    json += "\"OBJECT " + std::to_string(o) + "\": {";
    for (int s = 0; s < slots; ++s) {
      if (s > 0) json += ", ";
      json += "\"SLOT " + std::to_string(s) + "\": ";
      switch (s % 3) {
        case 0:
          json += "\"text value " + std::to_string(o * slots + s) + "\"";
          break;
        case 1:
          json += "{\"value\": " + std::to_string(o + s * 0.125) + ", \"units\": \"PSIA\"}";
          break;
        default:
          json += "[\"S" + std::to_string(o) + "\", \"S" + std::to_string(s) + "\"]";
          break;
      }
    }
    json += "},\n";
  }
  json += R"("T-1": {"STAGE PRESSURE": "T-1 STAGE PRESSURE"}, "T-1 STAGE PRESSURE": {)";
  for (int s = 1; s <= stages; ++s) {
    if (s > 1) json += ", ";
    json += "\"" + std::to_string(s) + "\": \"" + std::to_string(14.7 + s * 0.01) + "\"";
  }
  json += "}}}\n";
  return json;
}

}  // namespace tw::bench
