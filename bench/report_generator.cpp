/*
 * Builds report texts by appending JSON pieces to one string, without a JSON library, so commas
 * and closing braces must balance across the functions. Every value comes from loop indices and
 * constants, so equal arguments give the same text on each run and timings can be compared. For
 * columns, the generator writes the header and the separators, and a helper appends each column's
 * profiles and streams before the block object that refers to them by name.
 */
#include "bench/report_generator.h"

#include <cstdio>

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
      // The slot number picks the kind in turn, so 30 slots give ten of each.
      switch (s % 3) {
        case 0:
          // The number is unique within the report: with 30 slots, slot 3 of object 2 gives "text
          // value 63".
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
    // The comma is valid even after the last object, because "T-1" always follows.
    json += "},\n";
  }
  json += R"("T-1": {"STAGE PRESSURE": "T-1 STAGE PRESSURE"}, "T-1 STAGE PRESSURE": {)";
  for (int s = 1; s <= stages; ++s) {
    if (s > 1) json += ", ";
    // Profile values are written as texts, not JSON numbers: stage 1 gives "1": "14.710000".
    json += "\"" + std::to_string(s) + "\": \"" + std::to_string(14.7 + s * 0.01) + "\"";
  }
  // Closes the profile, then "objects", then the report.
  json += "}}}\n";
  return json;
}

namespace {

// Adds the quotes but escapes nothing, so the text must hold no quote, backslash or control
// character.
std::string quoted(const std::string& text) { return "\"" + text + "\""; }

// Six significant digits at most, without trailing zeros: 44.0 becomes 44 and -5.0e6 becomes
// -5e+06, both valid JSON numbers. The value must be finite, since JSON has no form for infinity.
std::string number(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.6g", value);
  return text;
}

std::string with_units(double value, const char* units) {
  return "{\"value\": " + number(value) + ", \"units\": \"" + units + "\"}";
}

// Values that vary from stage to stage without a random source.
double wobble(int stage, int salt) { return static_cast<double>((stage * 7919 + salt * 104729) % 1000) / 1000.0; }

// Appends one column's objects, each followed by a comma except the block, which comes last; the
// caller separates the columns. Needs at least one stage, because stream temperatures divide by
// the count.
void append_column(std::string& json, const std::string& name, int stages) {
  struct Profile {
    const char* slot;
    double (*value)(int stage, int stages);
  };
  // The lambdas capture nothing, so they convert to the table's plain function pointers. The
  // temperature climbs to 400 at the last stage: of 120 stages, stage 60 gets 250.
  static const Profile profiles[] = {
      {"STAGE PRESSURE", [](int s, int) { return 20 + 0.1 * s; }},
      {"STAGE TEMPERATURE", [](int s, int n) { return 100 + 300.0 * s / n; }},
      {"STAGE VAPOR FLOW RATES", [](int s, int) { return 500 + 50 * wobble(s, 1); }},
      {"STAGE LIQUID FLOW RATES", [](int s, int) { return 400 + 50 * wobble(s, 2); }},
      {"STAGE LIQUID DENSITY", [](int, int) { return 0.0; }},
      {"STAGE VAPOUR DENSITY", [](int, int) { return 0.0; }},
      {"TRAY DUTY", [](int, int) { return 0.0; }},
  };
  std::string block = "\"ITEM MODEL\": \"RADFRAC\"";
  for (const Profile& profile : profiles) {
    const std::string object = name + " " + profile.slot;
    json += quoted(object) + ": {";
    for (int s = 1; s <= stages; ++s) {
      if (s > 1) json += ", ";
      json += quoted(std::to_string(s)) + ": " + quoted(number(profile.value(s, stages)));
    }
    json += "},\n";
    // The block's slot holds the profile object's name, not its values, so both must be built from
    // the same string.
    block += ", " + quoted(profile.slot) + ": " + quoted(object);
  }
  std::string streams, stream_stages;
  // Writes a stream object and adds its name and stage to two lists that must stay in step, entry
  // by entry. The mass flow depends on the stage alone: at stage 1 the wobble is 0.106, so both
  // overhead products get 1954 LB/H.
  auto stream = [&](const std::string& stream_name, int stage, double vapour, double weight, double density) {
    json += quoted(stream_name) + ": {\"VAPOR FRACTION\": " + number(vapour) +
            ", \"MOLECULAR WEIGHT\": " + number(weight) +
            ", \"TOTAL MASS FLOW\": " + with_units(1000 + 9000 * wobble(stage, 3), "LB/H") +
            ", \"TOTAL MASS DENSITY\": " + with_units(density, "PCF") +
            ", \"VAPOR MASS DENSITY\": " + with_units(0.3, "PCF") +
            ", \"TEMPERATURE\": " + with_units(100 + 300.0 * stage / stages, "DEG F") +
            ", \"PRESSURE\": " + with_units(20 + 0.1 * stage, "PSIA") +
            ", \"PRIMARY FLUID COMPONENT\": " +
            quoted(vapour > 0.1 ? "Hydrocarbon Gas" : "Light Hydrocarbon Liquid") + "},\n";
    streams += (streams.empty() ? "" : ", ") + quoted(stream_name);
    stream_stages += (stream_stages.empty() ? "" : ", ") + quoted(std::to_string(stage));
  };
  stream(name + "-OVHD-V", 1, 1.0, 44.0, 0.2);
  stream(name + "-OVHD-L", 1, 0.0, 58.0, 35.0);
  // 120 stages give 11 draws, at stages 10 to 110; the strict comparison leaves the last stage to
  // the bottoms product.
  for (int k = 0, stage = 10; stage < stages; ++k, stage += 10) {
    stream(name + "-DRAW-" + std::to_string(k), stage, 0.0, 80.0 + k, 40.0);
  }
  stream(name + "-BTMS", stages, 0.0, 120.0, 45.0);
  std::string feeds;
  for (int k = 0; k < 2; ++k) {
    const std::string feed = name + "-FEED-" + std::to_string(k);
    json += quoted(feed) + ": {\"VAPOR FRACTION\": 0.3, \"MOLECULAR WEIGHT\": 70.0, " +
            "\"TOTAL MASS FLOW\": " + with_units(20000.0, "LB/H") + "},\n";
    feeds += (feeds.empty() ? "" : ", ") + quoted(feed);
  }
  block += ", \"Exit Stream\": [" + streams + "], \"Exit Stream Stage\": [" + stream_stages +
           "], \"Inlet Stream\": [" + feeds + "], \"Number of stages\": " + std::to_string(stages) +
           ", \"CONDENSER DUTY W/O SUBCOOL\": " + with_units(-5.0e6, "BTU/H") +
           ", \"SUBCOOLED REFLUX DUTY\": " + with_units(-2.0e5, "BTU/H") +
           ", \"Reboiler Duty\": " + with_units(6.0e6, "BTU/H") +
           ", \"Reflux Rate\": " + with_units(300.0, "LBMOL/H") +
           ", \"stage pressure units\": \"PSIA\", \"stage temperature units\": \"DEG F\"" +
           ", \"stage flow rate units\": \"LBMOL/H\", \"STAGE DENSITY UNITS\": \"PCF\"";
  json += quoted(name) + ": {" + block + "}";
}

}  // namespace

std::string generate_columns(int blocks, int stages) {
  std::string json = R"({"format": "tw-init-report", "version": 1,
"project": {"name": "BENCH", "unit_set": "english"}, "simulator": {"file": "bench.rep", "type": 1},
"flowsheet_area": "AREA-1", "blocks": [)";
  for (int b = 0; b < blocks; ++b) {
    // These names must match the ones passed to append_column below, or the listed blocks would
    // have no objects.
    json += (b > 0 ? ", " : "") + std::string("{\"name\": \"T-") + std::to_string(100 + b) + "\", \"kind\": \"tower\"}";
  }
  json += "],\n\"objects\": {\n";
  for (int b = 0; b < blocks; ++b) {
    if (b > 0) json += ",\n";
    append_column(json, "T-" + std::to_string(100 + b), stages);
  }
  json += "}}\n";
  return json;
}

// Writes one object more than asked: for 2, O0 inherits from O1 and O1 from O2, which is empty and
// ends the chain. Each parent stands after its child in the text.
std::string generate_inheriting(int objects) {
  std::string json = "{\"format\": \"tw-init-report\", \"version\": 1, \"objects\": {\n";
  for (int i = 0; i < objects; ++i) {
    json += "\"O" + std::to_string(i) + "\": {\"@inherits\": \"O" + std::to_string(i + 1) +
            "\", \"X\": " + std::to_string(i) + "},\n";
  }
  json += "\"O" + std::to_string(objects) + "\": {}}}\n";
  return json;
}

}  // namespace tw::bench
