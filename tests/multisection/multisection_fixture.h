// A small multi-section block for the tests of the multi-section model: the
// block "C-1" with its inlet and outlet tables and units objects, its main
// column item "C-1 - MAIN COLUMN", and helpers that give a section item its
// connection-stream tables.
//
//   Report r;
//   MultisectionBlock c1(r);
//   c1.inlet("CRUDE", "MAIN COLUMN", "22");
//   c1.connections("C-1 - KERO", {{"STRIPPER FEED", 1000, 10, 20, 10}});
#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/report_builder.h"

namespace tw::test {

// One row of a section item's connection-stream tables, in the block's
// connection units ("LB/H", "LBMOL/H", "CFH", "DEG F", "PSIA").
struct ConnectionRow {
  std::string kind;
  double mass_flow;
  double mole_flow;
  double volumetric_flow;
  std::string stage;
  double vapour_fraction = 0.0;
  double pressure = 30.0;
  double temperature = 400.0;
};

class MultisectionBlock {
 public:
  static constexpr const char* kBlock = "C-1";
  static constexpr const char* kMain = "C-1 - MAIN COLUMN";

  explicit MultisectionBlock(Report& r) : r_(r) {
    r.object(kBlock)
        .display_name("C-1")
        .set("ITEM MODEL", "MULTICOL")
        .set("__UNITOP_GUID", "guid-c1")
        .set("INLET COLUMN NAMES", "C-1 IN SECTIONS")
        .set("INLET STAGE NO.", "C-1 IN STAGES")
        .set("INLET STREAM TYPE", "C-1 IN TYPES")
        .set("OUTLET COLUMN NAMES", "C-1 OUT SECTIONS")
        .set("OUTLET STAGE NO.", "C-1 OUT STAGES")
        .set("OUTLET STREAM TYPE", "C-1 OUT TYPES")
        .set("CON. STREAM UNITS", "C-1 CON UNITS")
        .set("PUMPAROUND UNITS", "C-1 PA UNITS");
    for (const char* table : {"C-1 IN SECTIONS", "C-1 IN STAGES", "C-1 IN TYPES",
                              "C-1 OUT SECTIONS", "C-1 OUT STAGES", "C-1 OUT TYPES"}) {
      r.object(table);
    }
    r.object("C-1 CON UNITS")
        .set("CON. STREAM MASS FLOW UNITS", "LB/H")
        .set("CON. STREAM MOLE FLOW UNITS", "LBMOL/H")
        .set("CON. STREAM VOL. FLOW UNITS", "CFH")
        .set("CON. STREAM TEMP. UNITS", "DEG F")
        .set("CON. STREAM PRESS. UNITS", "PSIA");
    r.object("C-1 PA UNITS")
        .set("MASS FLOW UNITS", "LB/H")
        .set("FLOW UNITS", "LBMOL/H")
        .set("VOLUMETRIC FLOW UNITS", "CFH")
        .set("TEMPERATURE UNITS", "DEG F")
        .set("PRESSURE UNITS", "PSIA")
        .set("DUTY UNITS", "MMBTU/H");
    r.object(kMain)
        .set("ITEM MODEL", "MULTICOL")
        .set("SECTION NAME", "MAIN COLUMN")
        .set("PARENT BLOCK NAME", kBlock);
  }

  // A row of the block's inlet (outlet) tables.
  MultisectionBlock& inlet(const std::string& stream, const std::string& section,
                           const std::string& stage, const std::string& type = "MATERIAL") {
    return row("C-1 IN", stream, section, stage, type);
  }
  MultisectionBlock& outlet(const std::string& stream, const std::string& section,
                            const std::string& stage, const std::string& type = "MATERIAL") {
    return row("C-1 OUT", stream, section, stage, type);
  }

  // A section item of the block with these connection-stream rows.
  ObjectBuilder section(const std::string& item, const std::string& section_name,
                        const std::vector<ConnectionRow>& rows) {
    ObjectBuilder builder = r_.object(item);
    builder.set("ITEM MODEL", "MULTICOL")
        .set("SECTION NAME", section_name)
        .set("PARENT BLOCK NAME", kBlock);
    connections(item, rows);
    return builder;
  }

  // Gives the item its eight connection-stream tables, one row per entry.
  void connections(const std::string& item, const std::vector<ConnectionRow>& rows) {
    const std::pair<const char*, double ConnectionRow::*> numbers[] = {
        {"CON. STREAM MASS FLOW", &ConnectionRow::mass_flow},
        {"CON. STREAM MOLE FLOW", &ConnectionRow::mole_flow},
        {"CON. STREAM VOL. FLOW", &ConnectionRow::volumetric_flow},
        {"CON. STREAM PRESSURE", &ConnectionRow::pressure},
        {"CON. STREAM TEMPERATURE", &ConnectionRow::temperature},
        {"CON. STREAM VAPOR FRAC.", &ConnectionRow::vapour_fraction}};
    const std::pair<const char*, std::string ConnectionRow::*> texts[] = {
        {"CON. STREAM STAGE", &ConnectionRow::stage}, {"CON. STREAM TYPE", &ConnectionRow::kind}};
    for (const auto& [slot, member] : numbers) {
      ObjectBuilder table = table_of(item, slot);
      for (std::size_t i = 0; i < rows.size(); ++i) table.set(std::to_string(i + 1), rows[i].*member);
    }
    for (const auto& [slot, member] : texts) {
      ObjectBuilder table = table_of(item, slot);
      for (std::size_t i = 0; i < rows.size(); ++i) table.set(std::to_string(i + 1), rows[i].*member);
    }
  }

 private:
  // The item's table named for `slot`, made empty and named by the item.
  ObjectBuilder table_of(const std::string& item, const char* slot) {
    const std::string table = item + " " + slot;
    r_.object(item).set(slot, table);
    return r_.object(table);
  }

  MultisectionBlock& row(const std::string& prefix, const std::string& stream,
                         const std::string& section, const std::string& stage,
                         const std::string& type) {
    r_.object(prefix + " SECTIONS").set(stream, section);
    r_.object(prefix + " STAGES").set(stream, stage);
    r_.object(prefix + " TYPES").set(stream, type);
    return *this;
  }

  Report& r_;
};

}  // namespace tw::test
